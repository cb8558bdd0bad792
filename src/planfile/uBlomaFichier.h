#pragma once
// The plan as one XML text (the exchange form of files, undo snapshots, the
// crash-recovery copy and online saves), and the plan file that holds it,
// plain or enciphered.

#include <stdexcept>
#include <string>

#include "common/FichierOctets.h"
#include "common/uCommun.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

class TBlomaFichier {
 public:
  explicit TBlomaFichier(TBlomaPlan& plan) : plan_(plan) {}

  // The pass phrase of enciphered files (setting CleChiffrement).
  std::string CleChiffrement = kCleChiffrementDefaut;

  // The plan as an ISO-8859-1 XML document, CR LF line ends.
  std::string EcrireXml() const;
  // Replaces the plan's walls, openings and objects by the text's and adds
  // its room properties; progress goes to the plan's Status. Returns false
  // on unreadable XML. The legacy line format raises std::invalid_argument
  // when its scale is not a number and std::out_of_range when a table fills.
  bool LireXml(const std::string& texte);

  // Reads a plan file, deciphering it unless it begins with "<?xml", and
  // gives LireXml's answer (the program shows the status texts instead).
  // Throws TFileError when the file cannot be read, and whatever LireXml
  // raises.
  bool ChargerFichier(const std::string& nomFichier);
  // Writes the plan beside the target then renames it over, so the previous
  // file stays whole when anything fails. Throws TFileError.
  void EnregistrerFichier(const std::string& nomFichier, bool chiffre);

 private:
  TBlomaPlan& plan_;
};

}  // namespace ostralune

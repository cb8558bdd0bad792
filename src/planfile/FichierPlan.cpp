// The plan file: the plan text as bytes, plain or enciphered, with no header.

#include "common/FichierOctets.h"
#include "planfile/PlanTexte.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune {

bool TBlomaFichier::ChargerFichier(const std::string& nomFichier) {
  std::string texte = LireFichierOctets(nomFichier);
  if (!planfile::CommenceParXml(texte)) texte = Dechiffrer(texte, CleChiffrement);
  return LireXml(texte);
}

void TBlomaFichier::EnregistrerFichier(const std::string& nomFichier, bool chiffre) {
  std::string texte = EcrireXml();
  if (chiffre) texte = Chiffrer(texte, CleChiffrement);
  RemplacerFichier(nomFichier, texte);
}

}  // namespace ostralune

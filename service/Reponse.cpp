/*
 * Builds the program's answers. Ajouter turns each value into Windows-1252 and blanks its line
 * breaks. Signee joins the lines and appends the signature, Refus makes a two-line signed failure,
 * and ReponseTexte only converts.
 */
#include "service/Reponse.h"

#include "common/Encodage.h"
#include "common/uCommun.h"
#include "protocole/Protocole.h"

namespace ostralune {

ReponseValeurs& ReponseValeurs::Ajouter(std::string nom, std::string valeur) {
  // Only the value is converted and cleaned; the name goes out as given.
  std::string octets = Utf8VersWindows1252(valeur);
  for (char& c : octets) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  lignes_.emplace_back(std::move(nom), std::move(octets));
  return *this;
}

std::string ReponseValeurs::Signee(const CleSignature& cle) const {
  std::string texte;
  for (size_t i = 0; i < lignes_.size(); ++i) {
    if (i > 0) texte += "\r\n";
    texte += lignes_[i].first + "=" + lignes_[i].second;
  }
  return texte + "\r\ncrc=" + Signature(SansBlancsAutourOctets(texte), cle.prefixe, cle.suffixe);
}

std::string Refus(const CleSignature& cle, const char* code, const std::string& message) {
  return ReponseValeurs().Ajouter("code", code).Ajouter("message", message).Signee(cle);
}

std::string ReponseTexte(const std::string& texte) { return Utf8VersWindows1252(texte); }

}  // namespace ostralune

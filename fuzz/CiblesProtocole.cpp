// The program's reading of answers, checked against the service's writing
// of them: both sides must agree on the signed text and on every value.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Cibles.h"
#include "common/Encodage.h"
#include "protocole/Protocole.h"
#include "service/Reponse.h"

namespace ostralune::fuzz {

namespace {

// Names the service writes; the first byte of each piece picks one.
constexpr std::array<const char*, 8> kNoms = {"code",   "message", "url",      "userid",
                                              "planid", "titre",   "nom_soft", "date_modification"};

// What the program should read back of a value the service wrote: its
// Windows-1252 bytes, line breaks as blanks, in UTF-8 again.
std::string ValeurAttendue(const std::string& valeur) {
  std::string octets = Utf8VersWindows1252(valeur);
  for (char& c : octets)
    if (c == '\r' || c == '\n') c = ' ';
  return Windows1252VersUtf8(octets);
}

void VerifierReponseSignee(std::string_view entree) {
  const CleSignature cle;
  ReponseValeurs reponse;
  std::vector<std::pair<std::string, std::string>> ecrites;
  while (!entree.empty()) {
    const size_t fin = std::min(entree.find('\0'), entree.size());
    const std::string_view piece = entree.substr(0, fin);
    entree.remove_prefix(std::min(fin + 1, entree.size()));
    if (piece.empty()) continue;
    const std::string nom = kNoms[static_cast<unsigned char>(piece[0]) % kNoms.size()];
    const std::string valeur(piece.substr(1));
    reponse.Ajouter(nom, valeur);
    ecrites.emplace_back(nom, valeur);
  }
  if (ecrites.empty()) return;
  // An empty value removes its name from the list read, so a refused
  // signature shows as a missing value.
  const NameValueList lues = ValeursSignees(reponse.Signee(cle), cle.prefixe, cle.suffixe);
  for (size_t i = 0; i < ecrites.size(); ++i) {
    const auto& [nom, valeur] = ecrites[i];
    bool premier = true;
    for (size_t j = 0; j < i; ++j) premier = premier && ecrites[j].first != nom;
    if (premier && lues.Value(nom) != ValeurAttendue(valeur)) Echec("chaque valeur écrite se relit");
  }
}

}  // namespace

int FuzzProtocole(const uint8_t* data, size_t size) {
  const std::string_view corps(reinterpret_cast<const char*>(data), size);
  // Any answer at all, as a values answer and as a text answer.
  const CleSignature cle;
  ValeursSignees(corps, cle.prefixe, cle.suffixe);
  TexteReponse(corps);
  // The same bytes as the values of an answer the service signs.
  VerifierReponseSignee(corps);
  return 0;
}

}  // namespace ostralune::fuzz

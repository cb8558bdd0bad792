#pragma once
// The fields of a form-encoded request body.

#include <map>
#include <string>
#include <string_view>

namespace ostralune {

// "%XX" becomes its byte and "+" a blank; a "%" without two hexadecimal
// digits stays as it is.
std::string DecoderPourcent(std::string_view texte);

class Formulaire {
 public:
  // Fields are separated by "&"; a field's name runs to its first "=".
  // Values are Windows-1252 bytes on the wire and UTF-8 here. When a name
  // comes twice, the first one counts, so nothing appended to a body can
  // replace a field that came before it.
  explicit Formulaire(std::string_view corps);

  // Empty when the field is missing.
  const std::string& Valeur(const std::string& nom) const;

 private:
  std::map<std::string, std::string> champs_;
};

}  // namespace ostralune

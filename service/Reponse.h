#pragma once
// The two kinds of answers the program reads: signed name=value lines, and
// plain text. Both leave as Windows-1252 bytes.

#include <string>
#include <utility>
#include <vector>

namespace ostralune {

// The two texts around a signed answer, shared with the program.
struct CleSignature {
  std::string prefixe = "Ol";
  std::string suffixe = "Vx";
};

class ReponseValeurs {
 public:
  // `valeur` in UTF-8. A line break inside it would cut the answer, so it
  // leaves as a blank: texts that need their lines escape them first.
  ReponseValeurs& Ajouter(std::string nom, std::string valeur);

  // The lines joined with CR LF, then "crc=" and the signature of the text
  // the program will check: the lines without "crc", joined with CR LF,
  // without the blanks and control characters around them.
  std::string Signee(const CleSignature& cle) const;

 private:
  std::vector<std::pair<std::string, std::string>> lignes_;
};

// A failure the program shows: "code" and the French "message".
std::string Refus(const CleSignature& cle, const char* code, const std::string& message);

// A text answer: the UTF-8 text as Windows-1252 bytes.
std::string ReponseTexte(const std::string& texte);

}  // namespace ostralune

#include "app/Logins.h"

#include <unicode/unistr.h>

namespace ostralune {

namespace {

// Full case folding, so that a letter that folds to two ("ß" to "ss")
// matches them.
icu::UnicodeString Replie(const std::string& login) {
  icu::UnicodeString texte = icu::UnicodeString::fromUTF8(login);
  texte.foldCase();
  return texte;
}

}  // namespace

bool MemeLogin(const std::string& a, const std::string& b) { return Replie(a) == Replie(b); }

}  // namespace ostralune

/*
 * Uses ICU for logins: UTF-8 texts become UTF-16 strings that are walked by code point so
 * surrogate pairs stay whole. The account key is the NFKC case-folded form, returned as UTF-8, and
 * MemeLogin compares two such keys.
 */
#include "common/Logins.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace ostralune {

std::string SansBlancsAutour(const std::string& texte) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(texte);
  int32_t debut = 0;
  int32_t fin = unicode.length();
  while (debut < fin && u_isUWhiteSpace(unicode.char32At(debut))) debut = unicode.moveIndex32(debut, 1);
  while (fin > debut && u_isUWhiteSpace(unicode.char32At(unicode.moveIndex32(fin, -1)))) {
    fin = unicode.moveIndex32(fin, -1);
  }
  std::string resultat;
  unicode.tempSubStringBetween(debut, fin).toUTF8String(resultat);
  return resultat;
}

bool CaracteresVisibles(const std::string& texte) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(texte);
  for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
    const UChar32 c = unicode.char32At(i);
    const int8_t genre = u_charType(c);
    // A single disallowed code point rejects the whole text, while an empty text passes.
    if (genre == U_CONTROL_CHAR || genre == U_FORMAT_CHAR || genre == U_UNASSIGNED || genre == U_PRIVATE_USE_CHAR ||
        genre == U_SURROGATE || genre == U_LINE_SEPARATOR || genre == U_PARAGRAPH_SEPARATOR ||
        u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      return false;
    }
  }
  return true;
}

std::string CleLogin(const std::string& texte) {
  UErrorCode erreur = U_ZERO_ERROR;
  const icu::Normalizer2* forme = icu::Normalizer2::getNFKCCasefoldInstance(erreur);
  const icu::UnicodeString cle =
      U_SUCCESS(erreur) ? forme->normalize(icu::UnicodeString::fromUTF8(texte), erreur) : icu::UnicodeString();
  // An empty key would make every failed name one account.
  if (U_FAILURE(erreur)) throw std::runtime_error(u_errorName(erreur));
  std::string resultat;
  cle.toUTF8String(resultat);
  return resultat;
}

// Each call normalises both texts, and a failure on either one throws instead of answering false.
bool MemeLogin(const std::string& a, const std::string& b) { return CleLogin(a) == CleLogin(b); }

}  // namespace ostralune

// The service's side of the wire: request fields decoded from Windows-1252
// bytes without loss, answers signed exactly as the program checks them,
// and the small readers (Base64, numbers, versions) total on any input.
#include <gtest/gtest.h>

#include "BancService.h"
#include "common/Encodage.h"
#include "protocole/Protocole.h"
#include "service/Base64.h"
#include "service/Formulaire.h"
#include "service/Reponse.h"
#include "service/Validation.h"

namespace ostralune {
namespace {

// All 256 byte values go to UTF-8 and back unchanged, so Windows1252VersUtf8 must give each byte,
// 0x80–0x9F included, a form that Utf8VersWindows1252 maps back to that same byte.
TEST(Windows1252, EveryByteSurvivesTheTripThroughUtf8) {
  std::string octets;
  for (int i = 0; i < 256; ++i) octets += static_cast<char>(i);
  EXPECT_EQ(Utf8VersWindows1252(Windows1252VersUtf8(octets)), octets);
  EXPECT_EQ(Windows1252VersUtf8("\x80\xE9\x9C"), "€éœ");
  // The arrow has no Windows-1252 byte and a lone 0xFF is not valid UTF-8, so each becomes "?"
  // while the blanks pass through.
  EXPECT_EQ(Utf8VersWindows1252("€ œ → \xFF"), "\x80 \x9C ? ?");
}

TEST(Formulaire, DecodesFieldsFromWindows1252AndKeepsTheFirstOfAName) {
  // Each pair is split at the first "=" and percent-decoded as Windows-1252. Hex digits may be
  // lower case, "+" reads as a blank, and a name with no "=" reads as empty.
  const Formulaire f("action=sauver&titre=a%20b%26c%2F%E9&titre=pirate&vide=&seul&plus=a+b&casse=%e9");
  EXPECT_EQ(f.Valeur("action"), "sauver");
  // %26 and %2F are decoded only after the body is split, so they stay inside the value. %E9 comes
  // back as UTF-8 "é", and the later "titre=pirate" is ignored.
  EXPECT_EQ(f.Valeur("titre"), "a b&c/é");
  EXPECT_EQ(f.Valeur("vide"), "");
  EXPECT_EQ(f.Valeur("seul"), "");
  EXPECT_EQ(f.Valeur("plus"), "a b");
  EXPECT_EQ(f.Valeur("casse"), "é");
  EXPECT_EQ(f.Valeur("absent"), "");
}

TEST(Formulaire, MalformedPercentSequencesStayAsTheyAre) {
  // A "%" with fewer than two hex digits after it is kept as literal text and is not dropped.
  EXPECT_EQ(DecoderPourcent("100%"), "100%");
  EXPECT_EQ(DecoderPourcent("%4"), "%4");
  // The bad "%G1" is left alone, and decoding carries on past it, so "%41" still becomes "A".
  EXPECT_EQ(DecoderPourcent("%G1%41"), "%G1A");
  // "%00" yields a real NUL byte inside the string; it does not end the value.
  EXPECT_EQ(DecoderPourcent("%00"), std::string(1, '\0'));
  // Empty names and the empty pairs between "&&" give no crash; the empty name still reads as an
  // empty value.
  EXPECT_EQ(Formulaire("&&=x&").Valeur(""), "");
}

TEST(Signature, MatchesTheDigestOfPrefixTextAndSuffix) {
  // Computed apart: MD5("Ol" + "code=200\r\nuserid=7" + "Vx").
  const CleSignature cle;
  EXPECT_EQ(Signature("code=200\r\nuserid=7", cle.prefixe, cle.suffixe), "D47BB19DC1A5311323144356F6EB0FA5");
  // Signee joins the pairs with CRLF, signs that text without a trailing CRLF, then appends a
  // "crc" line holding the uppercase hex digest.
  EXPECT_EQ(ReponseValeurs().Ajouter("code", "200").Ajouter("userid", "7").Signee(cle),
            "code=200\r\nuserid=7\r\ncrc=D47BB19DC1A5311323144356F6EB0FA5");
}

TEST(Signature, ValuesLeaveAsWindows1252OnOneLineAndTheProgramAcceptsThem) {
  const CleSignature cle{"Ab", "Yz"};
  const std::string reponse =
      ReponseValeurs().Ajouter("code", "403").Ajouter("message", "Privé\r\nligne\rdeux\n ").Signee(cle);
  // "é" leaves as byte 0xE9 and each CR or LF becomes one blank. "\r\n" gives two blanks, "\r"
  // one, and "\n" plus the final blank gives two, so the value stays on its line.
  EXPECT_NE(reponse.find("message=Priv\xE9  ligne deux  \r\ncrc="), std::string::npos);
  const Valeurs lues = LireValeurs(reponse, cle);
  EXPECT_TRUE(lues.signee);
  EXPECT_EQ(lues["message"], "Privé  ligne deux  ");
  // The default key differs from {"Ab","Yz"}, so the same answer fails its signature check.
  EXPECT_FALSE(LireValeurs(reponse, CleSignature{}).signee);
}

TEST(Base64, DecodesPaddedTextAndReadsBlanksAsPlus) {
  EXPECT_EQ(DecoderBase64("TWFu"), "Man");
  EXPECT_EQ(DecoderBase64("TWE="), "Ma");
  EXPECT_EQ(DecoderBase64("TQ=="), "M");
  EXPECT_EQ(DecoderBase64("TW\r\nFu"), "Man");
  // A "+" that form decoding turned into a blank still decodes as "+", so both texts give the same
  // bytes.
  EXPECT_EQ(DecoderBase64("+/8="), DecoderBase64(" /8="));
  EXPECT_EQ(DecoderBase64(""), "");
  // Each of these must yield no value: a length that is not a multiple of four, data after "=",
  // three pads, or a character outside the alphabet.
  for (const char* invalide : {"TWF", "TQ=a", "TQ===", "T*Fu", "TWFu%"}) {
    EXPECT_FALSE(DecoderBase64(invalide)) << invalide;
  }
}

TEST(Validation, IdentifiersAreBarePositiveDecimals) {
  EXPECT_EQ(Identifiant("1"), 1);
  EXPECT_EQ(Identifiant("9223372036854775807"), INT64_MAX);
  // Only plain digits of a value from 1 to INT64_MAX pass. Signs, blanks, a hex prefix and
  // INT64_MAX + 1 all fail.
  for (const char* invalide : {"", "0", "-1", "+1", " 1", "1 ", "1x", "0x10", "9223372036854775808", "1;DROP"}) {
    EXPECT_FALSE(Identifiant(invalide)) << invalide;
  }
}

TEST(Validation, VersionsCompareNumberByNumber) {
  struct Cas {
    const char* version;
    const char* minimale;
    bool anterieure;
  };
  // Parts are compared as numbers, so 2 < 10, and missing parts count as zero. An unreadable
  // version counts as earlier; an unreadable minimum makes nothing earlier.
  for (const Cas& c :
       {Cas{"3.2", "3.10", true}, Cas{"3.10", "3.2", false}, Cas{"3.2", "3.2.0", false}, Cas{"3", "3.0.1", true},
        Cas{"4", "3.9", false}, Cas{"", "1", true}, Cas{"3.x", "1", true}, Cas{"3.2", "pas une version", false}}) {
    EXPECT_EQ(VersionAnterieure(c.version, c.minimale), c.anterieure) << c.version << " / " << c.minimale;
  }
}

TEST(Validation, TextsOnOneLineAndCharacterCounts) {
  // Counts UTF-8 characters, not bytes: "été" is 5 bytes but 3 characters.
  EXPECT_EQ(NombreCaracteres("été"), 3u);
  EXPECT_TRUE(SurUneLigne("Salon d'été"));
  EXPECT_FALSE(SurUneLigne("a\nb"));
  // DEL (0x7F) counts as a control character, just as LF does.
  EXPECT_FALSE(SurUneLigne("a\x7F"));
  EXPECT_TRUE(EstBlanc(" \t\r\n"));
  EXPECT_FALSE(EstBlanc(" a "));
}

}  // namespace
}  // namespace ostralune

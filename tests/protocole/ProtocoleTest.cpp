// The wire format the service and the program share: percent-encoding of
// Windows-1252 bytes, request addresses and bodies whose values cannot
// change the request's fields, and answers accepted only with a matching
// signature.
#include <gtest/gtest.h>

#include "protocole/Protocole.h"

namespace ostralune {
namespace {

const std::string kPrefixe = "Ab";
const std::string kSuffixe = "Yz";

// An answer signed the way the service signs it, its "crc" line first or
// last.
std::string Signee(const std::string& lignes, bool crcEnTete = false) {
  const std::string crc = "crc=" + Signature(lignes, kPrefixe, kSuffixe);
  return crcEnTete ? crc + "\r\n" + lignes : lignes + "\r\n" + crc;
}

TEST(EncoderUrl, KeepsOnlyUnreservedAsciiAndEncodesWindows1252Bytes) {
  EXPECT_EQ(EncoderUrl("a b&c/é"), "a%20b%26c%2F%E9");
  EXPECT_EQ(EncoderUrl("Az09-._~+=€"), "Az09-._%7E%2B%3D%80");
  EXPECT_EQ(EncoderUrl(""), "");
  EXPECT_EQ(EncoderUrl("\r\n"), "%0D%0A");
}

TEST(AdresseRequete, AddsTheTickAfterQuestionMarkOrAmpersand) {
  EXPECT_EQ(AdresseRequete("http://h/soft2.php", 1234), "http://h/soft2.php?t=1234");
  EXPECT_EQ(AdresseRequete("http://h/soft2.php?x=1", 18446744073709551615u),
            "http://h/soft2.php?x=1&t=18446744073709551615");
}

TEST(CorpsRequete, EveryValueIsEncodedSoItCannotAddFields) {
  EXPECT_EQ(CorpsRequete("test_connexion", {}), "action=test_connexion");
  EXPECT_EQ(CorpsRequete("sauver", {{"userid", "u1"}, {"titre", "Salon&partage=0"}, {"data", "iVBO+w=="}}),
            "action=sauver&userid=u1&titre=Salon%26partage%3D0&data=iVBO%2Bw%3D%3D");
}

// The plan text is already ISO-8859-1 bytes: converted again as UTF-8
// text, its accented letters would become "?".
TEST(CorpsRequete, TextsGoAsWindows1252AndBytesAsTheyAre) {
  EXPECT_EQ(CorpsRequete("sauver", {{"titre", "Été"}, {"fichier", "S\xE9jour \xC3\xA9", TGenreChamp::Octets}}),
            "action=sauver&titre=%C9t%E9&fichier=S%E9jour%20%C3%A9");
}

TEST(ValeursSignees, AcceptsTheCrcLineAnywhereAndInEitherCase) {
  const std::string lignes = "code=200\r\nuserid=7";
  for (const std::string& reponse :
       {Signee(lignes), Signee(lignes, true), Signee(lignes) + "\r\n", "\r\n" + Signee(lignes, true) + "\r\n\r\n"}) {
    const NameValueList valeurs = ValeursSignees(reponse, kPrefixe, kSuffixe);
    EXPECT_EQ(valeurs.Value("code"), "200") << reponse;
    EXPECT_EQ(valeurs.Value("USERID"), "7");
    EXPECT_FALSE(valeurs.Contains("crc"));
  }
  std::string minuscules = Signee(lignes);
  for (size_t i = minuscules.find("crc=") + 4; i < minuscules.size(); ++i)
    minuscules[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(minuscules[i])));
  EXPECT_EQ(ValeursSignees(minuscules, kPrefixe, kSuffixe).Value("code"), "200");
}

TEST(ValeursSignees, RefusesAChangedMissingOrForeignSignature) {
  const std::string lignes = "code=200\r\nuserid=7\r\nmessage=Bienvenue";
  const std::string bonne = Signee(lignes);
  for (size_t i = 0; i < lignes.size(); ++i) {
    std::string changee = bonne;
    changee[i] = changee[i] == 'x' ? 'y' : 'x';
    EXPECT_TRUE(ValeursSignees(changee, kPrefixe, kSuffixe).Empty()) << "changed at " << i;
  }
  EXPECT_TRUE(ValeursSignees(lignes, kPrefixe, kSuffixe).Empty()) << "no crc line";
  EXPECT_TRUE(ValeursSignees("", kPrefixe, kSuffixe).Empty());
  EXPECT_TRUE(ValeursSignees(bonne, "Zz", kSuffixe).Empty()) << "signed with other texts";
  EXPECT_TRUE(ValeursSignees("crc=" + Signature("", kPrefixe, kSuffixe), kPrefixe, kSuffixe).Empty());
}

TEST(ValeursSignees, ReadsLinesAsTheServiceWritesThem) {
  // Lines end in CR LF, LF or CR; the first line of a name wins; values
  // arrive in Windows-1252 and "=" may stand inside them.
  const std::string lignes = "code=200\nmessage=D\xE9j\xE0 pris\rcode=500\r\nfichier=<a b=\"1\"/>\\r\\n<c/>\r\nvide";
  // The signature covers the lines joined with CR LF.
  const std::string signe = "code=200\r\nmessage=D\xE9j\xE0 pris\r\ncode=500\r\nfichier=<a b=\"1\"/>\\r\\n<c/>\r\nvide";
  const NameValueList valeurs =
      ValeursSignees(lignes + "\ncrc=" + Signature(signe, kPrefixe, kSuffixe), kPrefixe, kSuffixe);
  EXPECT_EQ(valeurs.Value("code"), "200");
  EXPECT_EQ(valeurs.Value("message"), "Déjà pris");
  EXPECT_EQ(valeurs.Value("fichier"), "<a b=\"1\"/>\\r\\n<c/>");
  EXPECT_EQ(valeurs.Value("vide"), "");
  EXPECT_EQ(valeurs.Value("absent"), "");
}

TEST(TexteReponse, JoinsLinesWithCrLfAndTrimsBlanks) {
  EXPECT_EQ(TexteReponse("\r\n\r\n 200 Connexion r\xE9ussie\nsuite\r\n\t \r\n"), "200 Connexion réussie\r\nsuite");
  EXPECT_EQ(TexteReponse(""), "");
  EXPECT_EQ(TexteReponse("http://127.0.0.1:8765/images/a.jpg"), "http://127.0.0.1:8765/images/a.jpg");
}

}  // namespace
}  // namespace ostralune

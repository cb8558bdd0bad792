// Pictures and reports: a plan's preview is kept only when it is a PNG of
// the stated size sent right after its plan's save, picture addresses get
// one stable key each, and error reports are stored; the text actions
// answer the plain texts the program reads.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "BancService.h"
#include "service/Windows1252.h"

namespace ostralune {
namespace {

// The first bytes of a PNG file: signature and header chunk, then a tail
// whose Base64 text holds "+" and "/".
std::string Png(uint32_t large, uint32_t haut) {
  std::string png = "\x89PNG\r\n\x1A\n";
  png += std::string("\0\0\0\x0DIHDR", 8);
  for (const uint32_t mot : {large, haut}) {
    for (int decalage = 24; decalage >= 0; decalage -= 8) png += static_cast<char>((mot >> decalage) & 0xFF);
  }
  return png + std::string("\x08\x06\0\0\0\0", 6) + "\xFB\xEF\xBE\xFF\xFF\xFF";
}

std::string Base64(const std::string& octets) {
  std::string texte(4 * ((octets.size() + 2) / 3) + 1, '\0');
  const int taille =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(texte.data()),
                      reinterpret_cast<const unsigned char*>(octets.data()), static_cast<int>(octets.size()));
  texte.resize(static_cast<size_t>(taille));
  return texte;
}

class Images : public ::testing::Test {
 protected:
  Valeurs Apercu(const std::string& planid, const std::string& data, const std::string& large,
                 const std::string& haut) {
    return banc.Envoyer(
        {{"action", "sauver_png"}, {"planid", planid}, {"data", data}, {"large", large}, {"haut", haut}});
  }
  std::string Texte(std::initializer_list<std::pair<std::string, std::string>> champs) {
    return Utf8DepuisWindows1252(banc.Brut(Corps(champs)));
  }

  BancService banc;
  const std::string alice = banc.Compte("Alice");
};

TEST_F(Images, APreviewSentAfterTheSaveIsStoredWithThePlan) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  const std::string png = Png(120, 80);
  const Valeurs r = Apercu(id, Base64(png), "120", "80");
  EXPECT_TRUE(r.signee);
  EXPECT_EQ(r["code"], "200");
  const auto stocke = banc.magasin.ApercuDuPlan(std::stoll(id));
  ASSERT_TRUE(stocke);
  EXPECT_EQ(stocke->png, png);
  EXPECT_EQ(stocke->large, 120);
  EXPECT_EQ(stocke->haut, 80);
}

TEST_F(Images, ARawPlusThatArrivedAsABlankStillDecodes) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  const std::string png = Png(3, 3);
  const std::string data = Base64(png);
  ASSERT_NE(data.find('+'), std::string::npos);
  // A body with the Base64 text inserted unencoded: each "+" reads as a blank.
  const std::string corps = "action=sauver_png&planid=" + id + "&data=" + data + "&large=3&haut=3";
  EXPECT_EQ(LireValeurs(banc.Brut(corps))["code"], "200");
  EXPECT_EQ(banc.magasin.ApercuDuPlan(std::stoll(id))->png, png);
}

TEST_F(Images, PreviewsThatAreNotTheStatedPngOrComeLateAreRefused) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  struct Cas {
    std::string planid;
    std::string data;
    std::string large;
    std::string haut;
    const char* code;
  };
  for (const Cas& c : {Cas{"999", Base64(Png(2, 2)), "2", "2", "404"}, Cas{"", Base64(Png(2, 2)), "2", "2", "404"},
                       Cas{id, Base64("GIF89a pas un png du tout"), "2", "2", "400"},
                       Cas{id, Base64(Png(2, 2)), "3", "2", "400"}, Cas{id, Base64(Png(2, 2)), "2", "", "400"},
                       Cas{id, Base64(Png(0, 0)), "0", "0", "400"}, Cas{id, Base64(Png(30000, 2)), "30000", "2", "400"},
                       Cas{id, "%%%", "2", "2", "400"}, Cas{id, "", "2", "2", "400"}}) {
    const Valeurs r = Apercu(c.planid, c.data, c.large, c.haut);
    EXPECT_TRUE(r.signee);
    EXPECT_EQ(r["code"], c.code) << c.planid << " " << c.large << "x" << c.haut;
    EXPECT_FALSE(r["message"].empty());
  }
  EXPECT_FALSE(banc.magasin.ApercuDuPlan(std::stoll(id)));

  banc.maintenant += std::chrono::minutes(11);
  EXPECT_EQ(Apercu(id, Base64(Png(2, 2)), "2", "2")["code"], "403");
  EXPECT_FALSE(banc.magasin.ApercuDuPlan(std::stoll(id)));
}

TEST_F(Images, PictureAddressesGetOneStableKeyEach) {
  const std::string url = "https://images.exemple.fr/chaise.jpg?taille=grande&format=jpg";
  const std::string cle = Texte({{"action", "obj_add_url"}, {"url", url}, {"userid", alice}});
  EXPECT_EQ(cle, "1");
  EXPECT_EQ(Texte({{"action", "obj_add_url"}, {"url", url}, {"userid", ""}}), cle);
  EXPECT_EQ(Texte({{"action", "obj_add_url"}, {"url", "http://exemple.fr/table basse.jpg"}, {"userid", ""}}), "2");
  EXPECT_EQ(Texte({{"action", "obj_url"}, {"cle", cle}}), url);
  for (const char* inconnue : {"", "0", "3", "1 OR 1=1", "abc"}) {
    EXPECT_EQ(Texte({{"action", "obj_url"}, {"cle", inconnue}}), "") << inconnue;
  }
  for (const std::string& refusee :
       {std::string(), std::string("javascript:alert(1)"), std::string("file:///etc/passwd"), std::string("http://"),
        std::string("http://exemple.fr/\r\nx.jpg"), "http://exemple.fr/" + std::string(2100, 'x')}) {
    EXPECT_EQ(Texte({{"action", "obj_add_url"}, {"url", refusee}, {"userid", alice}}), "") << refusee;
  }
}

TEST_F(Images, TextActionsAnswerPlainTextsInWindows1252) {
  const std::string test = banc.Brut("action=test_connexion");
  EXPECT_EQ(test.substr(0, 4), "200 ");
  EXPECT_EQ(Utf8DepuisWindows1252(test.substr(4)), "Le service Ostralune répond : la connexion fonctionne.");

  // The program sends its reports unencoded: blanks and "=" arrive as they are.
  EXPECT_EQ(banc.Brut("action=erreur&msg=Erreur 1 param2=12 planid=3 userid=x"), "200");
  EXPECT_EQ(Texte({{"action", "erreur"}, {"msg", "Erreur 2 de chargement du plan 3 par é"}}), "200");
  EXPECT_EQ(Texte({{"action", "erreur"}, {"msg", std::string(10000, 'x')}}), "200");
  EXPECT_EQ(banc.Brut("action=erreur&msg=").rfind("400", 0), 0u);
  EXPECT_EQ(banc.magasin.NombreErreurs(), 3);
}

}  // namespace
}  // namespace ostralune

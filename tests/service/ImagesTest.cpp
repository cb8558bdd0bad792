// Pictures and reports: a plan's preview is kept only when it is a PNG of
// the stated, sane size that decodes, sent right after its plan's save by
// the user who saved it, picture addresses get
// one stable key each, and error reports are stored; the text actions
// answer the plain texts the program reads.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <png.h>

#include <vector>

#include "BancService.h"
#include "common/Encodage.h"

namespace ostralune {
namespace {

// A real PNG of that size, whose Base64 text holds "+" and "/".
std::string Png(uint32_t large, uint32_t haut) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = large;
  image.height = haut;
  image.format = PNG_FORMAT_RGBA;
  // Holds width × height RGBA pixels. The pattern i*37+251, truncated to a byte, varies the bytes.
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<png_byte>(i * 37 + 251);
  png_alloc_size_t taille = 0;
  // The first call, with no buffer, only measures the PNG size into taille; the second call writes
  // it.
  png_image_write_to_memory(&image, nullptr, &taille, 0, pixels.data(), 0, nullptr);
  std::string png(taille, '\0');
  png_image_write_to_memory(&image, png.data(), &taille, 0, pixels.data(), 0, nullptr);
  png.resize(taille);
  return png;
}

// Only the header chunk of a PNG, declaring any size.
std::string EntetePng(uint32_t large, uint32_t haut) {
  std::string png = "\x89PNG\r\n\x1A\n";
  // The IHDR chunk length (13) and type come first, then width and height big-endian.
  png += std::string("\0\0\0\x0DIHDR", 8);
  for (const uint32_t mot : {large, haut}) {
    for (int decalage = 24; decalage >= 0; decalage -= 8) png += static_cast<char>((mot >> decalage) & 0xFF);
  }
  // Bit depth 8 and colour type 6 (RGBA) follow, and then zero bytes; no image data follows.
  return png + std::string("\x08\x06\0\0\0\0", 6);
}

std::string Base64(const std::string& octets) {
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. For example, 5 bytes need
  // 4×2+1 = 9.
  std::string texte(4 * ((octets.size() + 2) / 3) + 1, '\0');
  const int taille =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(texte.data()),
                      reinterpret_cast<const unsigned char*>(octets.data()), static_cast<int>(octets.size()));
  // Resizing to the returned length drops that NUL.
  texte.resize(static_cast<size_t>(taille));
  return texte;
}

class Images : public SurChaqueMagasin {
 protected:
  Valeurs Apercu(const std::string& planid, const std::string& data, const std::string& large, const std::string& haut,
                 const std::string& userid) {
    return banc.Envoyer({{"action", "sauver_png"},
                         {"planid", planid},
                         {"data", data},
                         {"large", large},
                         {"haut", haut},
                         {"userid", userid}});
  }
  std::string Texte(std::initializer_list<std::pair<std::string, std::string>> champs) {
    // Text actions answer in Windows-1252; the answer is turned into UTF-8 for comparison.
    return Windows1252VersUtf8(banc.Brut(Corps(champs)));
  }

  // Each test gets a fresh bench on its store, with Alice already created.
  BancService banc{GetParam()};
  const std::string alice = banc.Compte("Alice");
};

TEST_P(Images, APreviewSentAfterTheSaveIsStoredWithThePlan) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  const std::string png = Png(120, 80);
  const Valeurs r = Apercu(id, Base64(png), "120", "80", alice);
  EXPECT_TRUE(r.signee);
  EXPECT_EQ(r["code"], "200");
  const auto stocke = banc.magasin.ApercuDuPlan(std::stoll(id));
  ASSERT_TRUE(stocke);
  // The preview is stored byte for byte with the width and height that were sent.
  EXPECT_EQ(stocke->png, png);
  EXPECT_EQ(stocke->large, 120);
  EXPECT_EQ(stocke->haut, 80);
}

TEST_P(Images, ARawPlusThatArrivedAsABlankStillDecodes) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  uint32_t cote = 3;
  std::string png = Png(cote, cote);
  // Grows the side from 3 until the Base64 text holds a "+".
  while (Base64(png).find('+') == std::string::npos) {
    ++cote;
    png = Png(cote, cote);
  }
  const std::string taille = std::to_string(cote);
  // A body with the Base64 text inserted unencoded: each "+" reads as a blank.
  const std::string corps = "action=sauver_png&planid=" + id + "&data=" + Base64(png) + "&large=" + taille +
                            "&haut=" + taille + "&userid=" + alice;
  // The form reads each raw "+" as a blank, and the Base64 reader must map it back.
  EXPECT_EQ(LireValeurs(banc.Brut(corps))["code"], "200");
  EXPECT_EQ(banc.magasin.ApercuDuPlan(std::stoll(id))->png, png);
}

TEST_P(Images, PreviewsThatAreNotTheStatedPngOrComeLateAreRefused) {
  const std::string id = banc.NouveauPlan(alice, "Plan", 3)["planid"];
  struct Cas {
    std::string planid;
    std::string data;
    std::string large;
    std::string haut;
    const char* code;
  };
  // An unknown or empty planid gives 404. Every other flaw gives 400: wrong bytes, a mismatched or
  // empty size, 0×0, 30000 wide, 20000×20000, a header only, a cut PNG, bad Base64 or empty data.
  for (const Cas& c :
       {Cas{"999", Base64(Png(2, 2)), "2", "2", "404"}, Cas{"", Base64(Png(2, 2)), "2", "2", "404"},
        Cas{id, Base64("GIF89a pas un png du tout"), "2", "2", "400"}, Cas{id, Base64(Png(2, 2)), "3", "2", "400"},
        Cas{id, Base64(Png(2, 2)), "2", "", "400"}, Cas{id, Base64(EntetePng(0, 0)), "0", "0", "400"},
        Cas{id, Base64(EntetePng(30000, 2)), "30000", "2", "400"},
        Cas{id, Base64(EntetePng(20000, 20000)), "20000", "20000", "400"},
        Cas{id, Base64(EntetePng(2, 2)), "2", "2", "400"},  // a header and no picture
        Cas{id, Base64(Png(2, 2).substr(0, 40)), "2", "2", "400"}, Cas{id, "%%%", "2", "2", "400"},
        Cas{id, "", "2", "2", "400"}}) {
    const Valeurs r = Apercu(c.planid, c.data, c.large, c.haut, alice);
    EXPECT_TRUE(r.signee);
    EXPECT_EQ(r["code"], c.code) << c.planid << " " << c.large << "x" << c.haut;
    EXPECT_FALSE(r["message"].empty());
  }
  // None of the refused previews was stored.
  EXPECT_FALSE(banc.magasin.ApercuDuPlan(std::stoll(id)));

  // Moves the bench clock 11 minutes past the save, and a preview sent then is refused.
  banc.maintenant += std::chrono::minutes(11);
  EXPECT_EQ(Apercu(id, Base64(Png(2, 2)), "2", "2", alice)["code"], "403");
  EXPECT_FALSE(banc.magasin.ApercuDuPlan(std::stoll(id)));
}

// The preview of a plan comes only from the user who has just saved it:
// nobody else replaces it, even of a plan they may see.
TEST_P(Images, OnlyTheUserWhoSavedThePlanGivesItsPreview) {
  const std::string bruno = banc.Compte("Bruno");
  const std::string id = banc.NouveauPlan(alice, "Plan", 1)["planid"];
  // Another account, an empty id and an unknown id are all refused, even though they could see
  // this plan.
  for (const std::string& autre : {bruno, std::string(), std::string("0123456789abcdef0123456789abcdef")})
    EXPECT_EQ(Apercu(id, Base64(Png(2, 2)), "2", "2", autre)["code"], "403") << autre;
  EXPECT_FALSE(banc.magasin.ApercuDuPlan(std::stoll(id)));
  // The refusals do not use up Alice's chance to send the preview.
  EXPECT_EQ(Apercu(id, Base64(Png(2, 2)), "2", "2", alice)["code"], "200");
}

TEST_P(Images, PictureAddressesGetOneStableKeyEach) {
  const std::string url = "https://images.exemple.fr/chaise.jpg?taille=grande&format=jpg";
  // The first address gets key "1". The same address sent again gets the same key even with no
  // user, and a new address gets "2".
  const std::string cle = Texte({{"action", "obj_add_url"}, {"url", url}, {"userid", alice}});
  EXPECT_EQ(cle, "1");
  EXPECT_EQ(Texte({{"action", "obj_add_url"}, {"url", url}, {"userid", ""}}), cle);
  EXPECT_EQ(Texte({{"action", "obj_add_url"}, {"url", "http://exemple.fr/table basse.jpg"}, {"userid", ""}}), "2");
  EXPECT_EQ(Texte({{"action", "obj_url"}, {"cle", cle}}), url);
  // An empty, zero, unused or non-numeric key gives empty text.
  for (const char* inconnue : {"", "0", "3", "1 OR 1=1", "abc"}) {
    EXPECT_EQ(Texte({{"action", "obj_url"}, {"cle", inconnue}}), "") << inconnue;
  }
  // Refused addresses are empty, non-http, without a host, holding CR/LF, or very long. Each gets
  // empty text.
  for (const std::string& refusee :
       {std::string(), std::string("javascript:alert(1)"), std::string("file:///etc/passwd"), std::string("http://"),
        std::string("http://exemple.fr/\r\nx.jpg"), "http://exemple.fr/" + std::string(2100, 'x')}) {
    EXPECT_EQ(Texte({{"action", "obj_add_url"}, {"url", refusee}, {"userid", alice}}), "") << refusee;
  }
}

TEST_P(Images, TextActionsAnswerPlainTextsInWindows1252) {
  const std::string test = banc.Brut("action=test_connexion");
  // The answer is "200 " followed by the message in Windows-1252.
  EXPECT_EQ(test.substr(0, 4), "200 ");
  EXPECT_EQ(Windows1252VersUtf8(test.substr(4)), "Le service Ostralune répond : la connexion fonctionne.");

  // The program sends its reports unencoded: blanks and "=" arrive as they are.
  EXPECT_EQ(banc.Brut("action=erreur&msg=Erreur 1 param2=12 planid=3 userid=x"), "200");
  EXPECT_EQ(Texte({{"action", "erreur"}, {"msg", "Erreur 2 de chargement du plan 3 par é"}}), "200");
  EXPECT_EQ(Texte({{"action", "erreur"}, {"msg", std::string(10000, 'x')}}), "200");
  // An empty message is refused with an answer starting "400".
  EXPECT_EQ(banc.Brut("action=erreur&msg=").rfind("400", 0), 0u);
  // The three accepted reports are stored and the refused one is not.
  EXPECT_EQ(banc.magasin.NombreErreurs(), 3);
}

INSTANTIATE_TEST_SUITE_P(Magasins, Images, ChaqueMagasin(), NomMagasin);

}  // namespace
}  // namespace ostralune

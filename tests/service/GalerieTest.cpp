// The picture search: an object's name finds the gallery's furniture
// pictures however it is written, each result links through the program's
// picture prefix with the picture's own address up to the first "&", the
// gallery serves its own JPEG files and nothing outside its folder.
#include <regex>

#include "ServeurReel.h"
#include "service/Comparaison.h"
#include "service/Options.h"

namespace ostralune {
namespace {

TEST(FormeComparable, IgnoresCaseAccentsAndPunctuation) {
  const struct {
    const char* texte;
    const char* forme;
  } cas[] = {
      {"Canapé", "canape"},
      {"CANAPÉ d'angle", "canape d angle"},
      {"  Lit   double!! ", "lit double"},
      {"Œuvre Ærée Çà ÿ ß", "oeuvre aeree ca y ss"},
      {"Table\xE9", "table"},  // a Windows-1252 byte is no letter
      {"", ""},
      {"–…", ""},
  };
  // Letters are lowered and stripped of accents, ligatures are spelled out (Œ→oe, ß→ss), and any
  // other run of characters becomes one blank, trimmed at both ends.
  for (const auto& c : cas) EXPECT_EQ(FormeComparable(c.texte), c.forme) << c.texte;
}

TEST(Galerie, OnlyPlainJpegNamesAreNamesOfTheGallery) {
  // Accepted names are lower-case letters, digits, "_" or "-" in front of a lower-case ".jpg".
  for (const char* nom : {"canape.jpg", "table_ronde.jpg", "lit-2.jpg", "9.jpg"}) {
    EXPECT_TRUE(Galerie::NomValide(nom)) << nom;
  }
  // Refused here are an empty stem, capitals, other extensions, path separators, dots, percent
  // escapes, blanks and non-ASCII letters.
  for (const char* nom :
       {"", ".jpg", "Canape.jpg", "canape.JPG", "canape.jpeg", "../secret.jpg", "..\\secret.jpg", "a/b.jpg",
        "/etc/x.jpg", "canape.jpg/", "canape .jpg", "%2e%2e.jpg", "canapé.jpg", "x.jpg.png"}) {
    EXPECT_FALSE(Galerie::NomValide(nom)) << nom;
  }
}

// Runs against a live server; port and client come from ServeurReel.
class Recherche : public ServeurReel {
 protected:
  std::string Site() const { return "http://127.0.0.1:" + std::to_string(port); }

  // The page's result links, as the browser reads them.
  static std::vector<std::string> Resultats(const std::string& html) {
    std::vector<std::string> liens;
    // Captures the href of each result anchor. Undoing "&amp;" gives the text a browser would
    // follow.
    const std::regex lien("<a class=\"image\" href=\"([^\"]*)\">");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), lien); it != std::sregex_iterator(); ++it) {
      liens.push_back(std::regex_replace((*it)[1].str(), std::regex("&amp;"), "&"));
    }
    return liens;
  }

  std::string Lien(const std::string& fichier, const std::string& q) const {
    // The picture's full address goes after "url=" without encoding, and the query is appended as
    // "&q=".
    return Site() + "/fr/image?url=" + Site() + "/galerie/" + fichier + "&q=" + q;
  }
};

TEST_F(Recherche, ResultsLinkThroughThePrefixWithTheRawPictureAddress) {
  ASSERT_GT(port, 0);
  // Sent as a browser sends the program's unencoded name.
  client.set_url_encode(false);
  const struct {
    const char* requete;
    std::vector<std::string> fichiers;
    const char* q;
    bool toutes;  // nothing matched: the whole gallery, with a note
  } cas[] = {
      {"q=Canap%C3%A9%20d'angle", {"canape.jpg"}, "Canap%C3%A9%20d%27angle", false},
      {"q=CHAISES", {"chaise.jpg"}, "CHAISES", false},
      {"q=Table%20&%20chaises", {"chaise.jpg", "table_ronde.jpg"}, "Table%20%26%20chaises", false},
      {"q=canap%E9", {"canape.jpg"}, "canap%C3%A9", false},
      {"q=lit&t=5", {"lit.jpg"}, "lit", false},
      {"t=5&q=sofa", {"canape.jpg"}, "sofa", false},
      {"q=piano", {"canape.jpg", "chaise.jpg", "lit.jpg", "table_ronde.jpg"}, "piano", true},
      {"t=1", {"canape.jpg", "chaise.jpg", "lit.jpg", "table_ronde.jpg"}, "", false},
  };
  // "t=5" is ignored wherever it stands. The bare "&" in "Table%20&%20chaises" must stay part of
  // q, which the link re-encodes as %26. The Windows-1252 "%E9" comes back as UTF-8 "%C3%A9".
  for (const auto& c : cas) {
    SCOPED_TRACE(c.requete);
    const auto page = client.Get(std::string("/soft2.php?action=cat_recherche&") + c.requete);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    std::vector<std::string> attendus;
    for (const std::string& fichier : c.fichiers) attendus.push_back(Lien(fichier, c.q));
    const std::vector<std::string> liens = Resultats(page->body);
    EXPECT_EQ(liens, attendus);
    // The note appears only when a query matched nothing. An absent q lists every picture without
    // it.
    EXPECT_EQ(page->body.find("Aucune image ne correspond") != std::string::npos, c.toutes);

    // What the program takes from a link: the address after the prefix up
    // to the first "&", which the service then serves.
    const std::string prefixe = Site() + "/fr/image?url=";
    for (const std::string& lien : liens) {
      ASSERT_EQ(lien.rfind(prefixe, 0), 0u);
      // Takes the text from the end of the prefix up to the first "&", the one before "q=". For
      // canape this gives Site() + "/galerie/canape.jpg".
      const std::string adresse = lien.substr(prefixe.size(), lien.find('&') - prefixe.size());
      // Dropping Site() leaves the path, which is then requested from the same server.
      const auto image = client.Get(adresse.substr(Site().size()));
      ASSERT_TRUE(image);
      EXPECT_EQ(image->status, 200);
      EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
      const std::string fichier = adresse.substr(adresse.rfind('/') + 1);
      // Dropping ".jpg" (4 characters) gives the stem that OctetsImage takes.
      EXPECT_EQ(image->body, OctetsImage(fichier.substr(0, fichier.size() - 4)));
    }
  }
}

TEST_F(Recherche, LinksStartWithTheHostTheBrowserNamed) {
  ASSERT_GT(port, 0);
  // Both the image page prefix and the picture address must use the host named in the Host header.
  const auto nomme =
      client.Get("/soft2.php?action=cat_recherche&q=lit", {{"Host", "localhost:" + std::to_string(port)}});
  ASSERT_TRUE(nomme);
  const std::string localhost = "http://localhost:" + std::to_string(port);
  EXPECT_EQ(Resultats(nomme->body),
            std::vector<std::string>{localhost + "/fr/image?url=" + localhost + "/galerie/lit.jpg&q=lit"});

  // A header that is no host name of the service gets no page at all.
  const auto hostile = client.Get("/soft2.php?action=cat_recherche&q=lit", {{"Host", "x\"><script>alert(1)</script>"}});
  ASSERT_TRUE(hostile);
  EXPECT_EQ(hostile->status, 403);
  EXPECT_EQ(hostile->body.find("<script>"), std::string::npos);
}

TEST_F(Recherche, TheGalleryServesItsOwnPicturesAndNothingElse) {
  ASSERT_GT(port, 0);
  const auto canape = client.Get("/galerie/canape.jpg");
  ASSERT_TRUE(canape);
  EXPECT_EQ(canape->status, 200);
  EXPECT_EQ(canape->get_header_value("Content-Type"), "image/jpeg");
  EXPECT_EQ(canape->get_header_value("X-Content-Type-Options"), "nosniff") << "a picture is never taken for a page";
  EXPECT_EQ(canape->body, OctetsImage("canape"));

  client.set_url_encode(false);
  // These paths cover raw, single- and double-encoded traversal, a backslash, an empty name, a
  // wrong case or extension, a trailing NUL and the bare folder. Each must end in 404 or 400.
  for (const char* chemin : {"/galerie/../secret.jpg", "/galerie/..%2fsecret.jpg", "/galerie/%2e%2e/secret.jpg",
                             "/galerie/%2e%2e%2fsecret.jpg", "/galerie/%2E%2E%2Fsecret.jpg", "/galerie/..%5csecret.jpg",
                             "/galerie/%252e%252e%252fsecret.jpg", "/galerie//secret.jpg", "/galerie/%2fsecret.jpg",
                             "/galerie/notes.txt", "/galerie/inconnu.jpg", "/galerie/CANAPE.jpg",
                             "/galerie/canape.jpg%00", "/galerie/canape.jpeg", "/galerie/", "/galerie"}) {
    const auto refus = client.Get(chemin);
    ASSERT_TRUE(refus) << chemin;
    EXPECT_TRUE(refus->status == 404 || refus->status == 400) << chemin << " " << refus->status;
    EXPECT_EQ(refus->body.find("hors de la galerie"), std::string::npos) << chemin;
  }
}

TEST_F(Recherche, TheImagePageShowsThePictureOfAResultLink) {
  ASSERT_GT(port, 0);
  client.set_url_encode(false);
  // The url ends at the unencoded "&q=". The page shows that picture and links back to the search,
  // keeping q percent-encoded and writing "&" as "&amp;".
  const auto page = client.Get("/fr/image?url=" + Site() + "/galerie/canape.jpg&q=canap%C3%A9");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("<img class=\"apercu\" src=\"" + Site() + "/galerie/canape.jpg\""), std::string::npos);
  EXPECT_NE(page->body.find("href=\"/soft2.php?action=cat_recherche&amp;q=canap%C3%A9\""), std::string::npos);

  // An address with a non-http scheme, an empty one, or a bare file name gets no page.
  for (const char* url : {"javascript:alert(1)", "", "file:///etc/passwd", "canape.jpg"}) {
    const auto refus = client.Get(std::string("/fr/image?url=") + url);
    ASSERT_TRUE(refus) << url;
    EXPECT_EQ(refus->status, 404) << url;
  }
  // The decoded quote and angle brackets in the address must come back as entities inside src.
  const auto echappe = client.Get("/fr/image?url=http://h/%22%3E%3Cscript%3E.jpg&q=%3Cb%3E");
  ASSERT_TRUE(echappe);
  EXPECT_EQ(echappe->body.find("<script>"), std::string::npos);
  EXPECT_NE(echappe->body.find("src=\"http://h/&quot;&gt;&lt;script&gt;.jpg\""), std::string::npos);
}

// The pictures drawn by tools/galerie are committed beside the service,
// each under a French label.
TEST(Galerie, TheCommittedGalleryHoldsLabelledJpegPictures) {
  // Reads the gallery folder that is committed beside the service, not a copy made for the test.
  const Galerie galerie(kGalerieDefaut);
  const std::vector<ImageGalerie> images = galerie.Images();
  std::vector<std::string> fichiers;
  for (const ImageGalerie& image : images) {
    fichiers.push_back(image.fichier);
    // A label equal to the bare file name would mean no label was found.
    EXPECT_NE(image.libelle + ".jpg", image.fichier) << "no label for " << image.fichier;
    const auto octets = galerie.Contenu(image.fichier);
    ASSERT_TRUE(octets) << image.fichier;
    ASSERT_GT(octets->size(), 1000u) << image.fichier;
    // Checks the JPEG start marker FF D8 FF and the end marker FF D9 on each file, after a minimum
    // size of 1000 bytes.
    EXPECT_EQ(octets->substr(0, 3), "\xFF\xD8\xFF") << image.fichier;
    EXPECT_EQ(octets->substr(octets->size() - 2), "\xFF\xD9") << image.fichier;
  }
  for (const char* attendu : {"armoire.jpg", "baignoire.jpg", "bureau.jpg", "canape.jpg", "chaise.jpg", "fauteuil.jpg",
                              "lit.jpg", "table.jpg"}) {
    EXPECT_NE(std::find(fichiers.begin(), fichiers.end(), attendu), fichiers.end()) << attendu;
  }
  // A two-word query must match exactly one picture.
  EXPECT_EQ(galerie.Chercher("Fauteuil club").size(), 1u);
}

}  // namespace
}  // namespace ostralune

// Pictures reach the cache only whole and only as images, whether the user
// chose them or a plan read names them; those a plan names come in the
// background, one fetch per key, a few at once, bounded in time and size.
#include <QTest>

#include "ClientFixture.h"
#include "common/FichierOctets.h"
#include "net/ChargeurImages.h"
#include "render/ObjectPicture.h"
#include "support/ServeurImages.h"

namespace ostralune::testing {
namespace {

namespace fs = std::filesystem;
using Envoi = ServeurImages::Envoi;

std::string ImageRouge() { return LireFichierOctets(OSTRALUNE_TEST_DATA "/red_picture.png"); }

class ChargeurImagesTest : public DonneesTemporaires {
 protected:
  void SetUp() override {
    DonneesTemporaires::SetUp();
    ancienService_ = std::exchange(UrlService, serveur.Adresse());
    cache = DossierCacheDe(DossierDonnees);
  }
  void TearDown() override {
    chargeur.reset();
    UrlService = ancienService_;
    DonneesTemporaires::TearDown();
  }
  void Creer(std::chrono::milliseconds delai = TChargeurImages::kDelaiDefaut) {
    chargeur = std::make_unique<TChargeurImages>(cache, nullptr, delai);
    chargeur->OnImageArrivee = [this](const std::string& cle) { arrivees.push_back(cle); };
  }
  // Asks for the keys and waits, bounded, until nothing is left to do.
  void Charger(std::initializer_list<std::string> cles) {
    for (const std::string& cle : cles) chargeur->Demander(cle);
    EXPECT_TRUE(QTest::qWaitFor([this] { return chargeur->EnCours() == 0; }, 30000));
  }
  bool EnCache(const std::string& cle) const { return IsPictureCached(cache, cle); }

  ServeurImages serveur;
  std::unique_ptr<TChargeurImages> chargeur;
  std::string cache;
  std::vector<std::string> arrivees;

 private:
  std::string ancienService_;
};

TEST_F(ChargeurImagesTest, OneFetchPerKeyHoweverManyAsk) {
  Creer();
  serveur.Servir("chaise", {ImageRouge()});
  serveur.Servir("table", {ImageRouge()});
  Charger({"chaise", "chaise", "table", "chaise"});
  EXPECT_EQ(serveur.Adresses("chaise"), 1);
  EXPECT_EQ(serveur.Telechargements("chaise"), 1);
  EXPECT_EQ(serveur.Telechargements("table"), 1);
  std::sort(arrivees.begin(), arrivees.end());
  EXPECT_EQ(arrivees, (std::vector<std::string>{"chaise", "table"}));
  EXPECT_EQ(LireFichierOctets(cache + "chaise.img"), ImageRouge());
}

// Whatever went wrong, nothing is cached and nothing arrives; the key may be
// asked again, and a good answer then gives the picture.
TEST_F(ChargeurImagesTest, ABadAnswerCachesNothingAndALaterGoodOneDoes) {
  Creer();
  // An image past the size limit that would still decode: the PNG, then
  // padding its reader ignores.
  const std::string tropGrande = ImageRouge() + std::string(TChargeurImages::kTailleMax, '\0');
  ASSERT_NE(PictureFromBytes(tropGrande), nullptr);
  const struct {
    const char* cle;
    std::optional<ServeurImages::Reponse> reponse;  // none: the service knows no address
  } cas[] = {
      {"coupee", ServeurImages::Reponse{ImageRouge(), 200, Envoi::Coupe}},
      {"pas-une-image", ServeurImages::Reponse{"<html>Introuvable</html>"}},
      {"introuvable", ServeurImages::Reponse{ImageRouge(), 404}},
      {"erreur", ServeurImages::Reponse{ImageRouge(), 500}},
      {"trop-grande", ServeurImages::Reponse{tropGrande}},
      {"sans-adresse", std::nullopt},
  };
  for (const auto& c : cas)
    if (c.reponse) serveur.Servir(c.cle, *c.reponse);
  for (const auto& c : cas) Charger({c.cle});
  for (const auto& c : cas) {
    EXPECT_FALSE(fs::exists(cache + c.cle + ".img")) << c.cle;
    EXPECT_EQ(serveur.Adresses(c.cle), 1) << c.cle;
  }
  EXPECT_TRUE(arrivees.empty());

  for (const auto& c : cas) {
    serveur.Servir(c.cle, {ImageRouge()});
    Charger({c.cle});
    EXPECT_TRUE(EnCache(c.cle)) << c.cle;
  }
  EXPECT_EQ(arrivees.size(), std::size(cas));
}

TEST_F(ChargeurImagesTest, AHangingServerIsGivenUpAfterTheTimeout) {
  Creer(std::chrono::milliseconds(300));
  serveur.Servir("muette", {ImageRouge(), 200, Envoi::Jamais});
  Charger({"muette"});
  EXPECT_EQ(serveur.Telechargements("muette"), 1);
  EXPECT_FALSE(fs::exists(cache + "muette.img"));
  EXPECT_TRUE(arrivees.empty());
}

TEST_F(ChargeurImagesTest, AtMostThreeFetchesAtOnce) {
  Creer();
  const std::vector<std::string> cles = {"a", "b", "c", "d", "e", "f", "g"};
  for (const std::string& cle : cles)
    serveur.Servir(cle, {ImageRouge(), 200, Envoi::Entier, std::chrono::milliseconds(300)});
  for (const std::string& cle : cles) chargeur->Demander(cle);
  ASSERT_TRUE(QTest::qWaitFor([this] { return chargeur->EnCours() == 0; }, 30000));
  EXPECT_EQ(serveur.EnAttenteMax(), TChargeurImages::kSimultanes);
  EXPECT_EQ(arrivees.size(), cles.size());
}

// The picture the user chose on the service's pages: the same rule.
using ImageChoisie = ClientFixture;

TEST_F(ImageChoisie, IsCachedOnlyWholeAndFetchedAgainUntilItIs) {
  SeConnecter("alice");
  ServeurImages images;
  const std::string adresse = images.AdresseImage("canape");
  for (const ServeurImages::Reponse& mauvaise :
       {ServeurImages::Reponse{ImageRouge(), 200, Envoi::Coupe}, ServeurImages::Reponse{"pas une image"}}) {
    images.Servir("canape", mauvaise);
    const std::string cle = Net().AjouterUrlObjet(adresse);
    ASSERT_FALSE(cle.empty());
    EXPECT_FALSE(fs::exists(DossierCache + cle + ".img")) << mauvaise.corps.size();
  }
  images.Servir("canape", {ImageRouge()});
  const std::string cle = Net().AjouterUrlObjet(adresse);
  const std::string fichier = DossierCache + cle + ".img";
  EXPECT_EQ(LireFichierOctets(fichier), ImageRouge());
  Net().AjouterUrlObjet(adresse);
  EXPECT_EQ(images.Telechargements("canape"), 3) << "a whole picture is not fetched again";

  // What an older version cached from a broken download counts as missing.
  RemplacerFichier(fichier, "pas une image");
  EXPECT_EQ(Net().AjouterUrlObjet(adresse), cle);
  EXPECT_EQ(LireFichierOctets(fichier), ImageRouge());
  EXPECT_EQ(images.Telechargements("canape"), 4);
}

}  // namespace
}  // namespace ostralune::testing

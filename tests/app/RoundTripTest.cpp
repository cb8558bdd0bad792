// A furnished plan with accents and pictures survives every road a user
// takes with it: saved and opened again, saved online and loaded back,
// recovered after a crash, and a panel edit undone; at every step the
// document equals the original. Online, it does so too when the service is
// two instances on one PostgreSQL database and the requests go to either.
#include <QLineEdit>

#include "OnlineFixture.h"
#include "support/EcartsDePlans.h"
#include "support/ServeurPostgres.h"

namespace ostralune::testing {
namespace {

class RoundTrip : public OnlineFixture {
 protected:
  // Walls, every opening kind with shutters and sides, objects with names
  // and pictures in the cache, rooms with names, kinds and colours.
  void Furnish() {
    TBlomaPlan& plan = Editor().Plan;
    AddRectangle(plan, {5000, 5000}, {11000, 9000});
    plan.AddWall({8000, 5000}, {8000, 9000});
    plan.UpdateGeometry();
    const int32_t kinds[] = {kSorteOuverture,   kSortePorteDroite,   kSortePorteGauche,
                             kSortePorteDouble, kSorteFenetreCentre, kSorteFenetreDecale};
    for (int32_t i = 0; i < 6; ++i) plan.AddOpening(1 + i % 4, 800, 1000 + 200 * (i / 4), kinds[i], i % 4, i % 2);
    std::filesystem::create_directories(DossierCache);
    for (const char* cle : {"canape", "lit"})
      std::filesystem::copy_file(OSTRALUNE_TEST_DATA "/red_picture.png", DossierCache + cle + ".img");
    plan.AddObject(6000, 6000, 2000, 900, 90, 1, 1, "Canapé d'angle", "canape");
    plan.AddObject(9500, 7000, 1600, 2000, 0, 1, 0, "Lit à baldaquin", "lit");
    plan.AddObject(7000, 8000, 600, 600, 400, 0, 1, "Étagère", "");
    plan.ShowRooms = true;
    plan.UpdateGeometry();
    ASSERT_EQ(plan.RoomCount, 2);
    const char* noms[] = {"Séjour", "Chambre d'été"};
    const char* sortes[] = {"Double séjour", "Chambre"};
    const char* couleurs[] = {"C86432", "E6F0FF"};
    for (int32_t r = 1; r <= 2; ++r) {
      const std::string& cle = plan.Room(r).hash;
      plan.RoomNames.SetValue(cle, noms[r - 1]);
      plan.RoomKinds.SetValue(cle, sortes[r - 1]);
      plan.RoomColours.SetValue(cle, couleurs[r - 1]);
    }
    Editor().AddUndo("Plan de départ");
    Editor().Repaint();
    ASSERT_NE(plan.Objects[1].picture, nullptr);
    original_.ResetToEmpty();
    TBlomaFichier(original_).LireXml(PlanText());
    for (int32_t k = 1; k <= 2; ++k) original_.Object(k).picture = std::make_unique<TPicture>();
  }
  void ExpectOriginal(const char* step) const {
    for (const std::string& ecart : EcartsDePlans(original_, Editor().Plan)) ADD_FAILURE() << step << " : " << ecart;
  }

  void LoadOnline(const std::string& id, const char* step) {
    prompts().choices = {TReponse::Non};
    window->vmlNouveauOfflineClick();
    TPlanInfo charge;
    std::string message;
    Net().ChargerPlan(id, charge, message);
    EXPECT_EQ(message, "") << step;
    EXPECT_TRUE(window->ChargerPlanInternet(charge)) << step;
  }

  TBlomaPlan original_;
};

TEST_F(RoundTrip, TheDocumentSurvivesEveryPath) {
  StartOnline();
  Furnish();
  ExpectOriginal("dessiné");

  // Saved, a new plan, opened again.
  const auto fichier = Base() / "Maison d'été.Ostralune";
  prompts().saveFiles = {fichier.string()};
  ASSERT_TRUE(window->vmlEnregistrerOfflineClick());
  prompts().choices = {TReponse::Non};
  window->vmlNouveauOfflineClick();
  ASSERT_EQ(Editor().Plan.WallCount, 0);
  ASSERT_TRUE(window->OuvrirPlan(fichier.string()));
  ExpectOriginal("ouvert");

  // Saved online, a new plan, loaded back from the service.
  LogInAs("élodie");
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison d'été", partageLecture}};
  ASSERT_TRUE(window->SauverPlanInternet());
  const std::string id = Editor().PlanInfo.PlanId;
  LoadOnline(id, "chargé en ligne");
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison d'été");
  ExpectOriginal("chargé en ligne");

  // A crash: what survives it is the recovery copy; the next start offers it.
  Editor().WaitForRecoveryCopy();
  const std::string copie = ReadBytes(RecoveryCopy());
  window.reset();
  WriteBytes(RecoveryCopy(), copie);
  prompts().answers = {true};
  Start();
  ExpectOriginal("récupéré");

  // A panel edit, undone: exactly that edit goes.
  Click({5000, 7000});
  const int32_t mur = Editor().Plan.Selected(selWall);
  ASSERT_GT(mur, 0);
  Type(window->Panneaux->pMur->ueMurEpais, "32");
  ASSERT_EQ(Editor().Plan.Wall(mur).epais, 320);
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  ExpectOriginal("modification annulée");
}

// Behind a proxy each request may reach another instance: the user logged
// in on the first saves there and loads through the second, which then
// saves the next version that the first gives back.
TEST_F(RoundTrip, TwoInstancesOnOnePostgresDatabaseServeOneUserAlike) {
  const ServeurPostgres& serveur = ServeurPostgres::Partage();
  if (serveur.Absent()) GTEST_SKIP() << *serveur.Absent();
  const std::string uri = serveur.NouvelleBase();
  ASSERT_FALSE(uri.empty());
  const QStringList base = {"--database", QString::fromStdString(uri)};
  StartOnline(true, base);
  Furnish();
  LogInAs("élodie");
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison d'été", partageLecture}};
  ASSERT_TRUE(window->SauverPlanInternet());
  const std::string id = Editor().PlanInfo.PlanId;

  {
    const ServiceLocal seconde(Base(), base);  // the addresses now lead to it
    LoadOnline(id, "chargé par la seconde instance");
    ExpectOriginal("chargé par la seconde instance");
    EXPECT_EQ(Telecharger(UrlSite + "/apercu/" + id + ".png").value_or("").substr(1, 3), "PNG");
    Editor().Plan.Object(3).nom = "Étagère à épices";
    Editor().AddUndo("Renommer");
    original_.Object(3).nom = "Étagère à épices";
    prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison d'été", partageLecture, false}};
    ASSERT_TRUE(window->SauverPlanInternet());
    EXPECT_EQ(Editor().PlanInfo.PlanId, id);
  }
  LoadOnline(id, "rechargé par la première");
  ExpectOriginal("rechargé par la première");
}

}  // namespace
}  // namespace ostralune::testing

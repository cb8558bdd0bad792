// What the service's pages look like in the program, and a picture of the
// picture search given to an object: writes
// screenshots/Site-<page>.png beside the test program, for a person to look
// at.
#include <optional>

#include "Captures.h"
#include "MainWindowFixture.h"
#include "common/Utilisateur.h"
#include "net/uNet.h"
#include "support/ServiceLocal.h"

namespace ostralune::testing {
namespace {

using WebScreenshot = MainWindowFixture;

TEST_F(WebScreenshot, HomePlansAndPictureSearch) {
  Start({}, false);
  ServiceLocal service(Base());
  Utilisateur = TUserInfo{};
  Net().Dialogues = &prompts();
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "secret-alice", true}};
  ASSERT_TRUE(Net().Connecter(true));
  AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
  Editor().Plan.AddWall({7000, 5000}, {7000, 8000});
  Editor().Plan.UpdateGeometry();
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Appartement", partageLecture}};
  ASSERT_TRUE(window->SauverPlanInternet());
  Editor().Plan.AddObject(6000, 6500, 2000, 900, 0, 0, 0, "Canapé", "");

  const QString folder = DossierCaptures();
  const auto shot = [&](const char* name) {
    QTest::qWait(500);  // the page paints after it completes
    EXPECT_TRUE(window->grab().save(folder + "/Site-" + name + ".png"));
  };
  window->vmlMajClick();
  window->Naviguer(
      UrlService + "?action=site_accueil&email=alice%40exemple.fr&version=3.2&userid=" + Utilisateur.UserId, true);
  shot("Accueil");
  window->mlChargerPlanClick();
  shot("MesPlans");
  window->vrelMenuLabel8Click();
  window->Panneaux->pAffichage->cbVoirObjet->click();
  Click({6000, 6500});
  ASSERT_EQ(window->Panneaux->pObjet->eObjetNom->text(), "Canapé");
  window->RechercherImageClick();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->PageChargee; }, 3000));
  shot("RechercheImage");

  // The user clicks the sofa: it becomes the object's picture.
  window->PageService->runJavaScript("document.querySelector('a.image').click();");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().Plan.Objects[1].picture != nullptr; }, 5000));
  EXPECT_FALSE(window->ModeSite());
  shot("ImageSurLePlan");
}

}  // namespace
}  // namespace ostralune::testing

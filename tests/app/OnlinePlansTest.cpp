// The main window's online plans against the real reference service: a plan
// saved with its preview and loaded back whole, accented names included,
// failures always told in words, plans of other users opened under the
// rules of their sharing level (a login in other capitals being no other
// user), a broken one leaving the plan being edited alone.
#include <QTcpServer>

#include "OnlineFixture.h"
#include "common/Formater.h"
#include "common/uCommun.h"
#include "common/uMultilangue.h"
#include "protocole/Protocole.h"
#include "support/ServeurFactice.h"

namespace ostralune::testing {
namespace {

class OnlinePlans : public OnlineFixture {
 protected:
  // Draws a room and saves it online under that title and level.
  std::string SaveRoom(const std::string& titre, uint8_t partage) {
    window->ViderPlan();
    AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
    Editor().Plan.UpdateGeometry();
    prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{titre, partage}};
    EXPECT_TRUE(window->SauverPlanInternet()) << titre;
    return Editor().PlanInfo.PlanId;
  }
  TPlanInfo Load(const std::string& cle) {
    TPlanInfo plan;
    std::string message;
    Net().ChargerPlan(cle, plan, message);
    EXPECT_TRUE(message.empty()) << message;
    return plan;
  }
  const ScriptedPrompts::Call& LastCall() const { return prompts().calls.back(); }
  // The message dialogs shown with that text.
  std::vector<ScriptedPrompts::Call> Shown(const std::string& text) const {
    std::vector<ScriptedPrompts::Call> shown;
    for (const auto& call : prompts().calls)
      if (call.kind == ScriptedPrompts::Kind::Help && call.text == text) shown.push_back(call);
    return shown;
  }
  bool SaveDialogShown() const {
    for (const auto& call : prompts().calls)
      if (call.kind == ScriptedPrompts::Kind::OnlineSave) return true;
    return false;
  }
};

TEST_F(OnlinePlans, AnEmptyPlanIsNotSent) {
  StartOnline();
  EXPECT_FALSE(window->SauverPlanInternet());
  EXPECT_EQ(LastCall().text, "Il n'y a rien à sauvegarder car votre plan est vide.");
  EXPECT_FALSE(LastCall().withBox);
  EXPECT_FALSE(SaveDialogShown());
}

TEST_F(OnlinePlans, APlanIsSavedWithItsPreviewAndKeepsItsIdentity) {
  StartOnline();
  LogInAs("alice");
  Editor().Plan.AddWall({5000, 5000}, {9000, 5000});
  Editor().Plan.Select(1, selWall);
  const std::string id = SaveRoom("Maison", partageLecture);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(LastCall().text, "Le plan \"Maison\" est sauvegardé.");
  EXPECT_TRUE(LastCall().withBox);
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison");
  EXPECT_EQ(Editor().PlanInfo.Partage, partageLecture);
  EXPECT_EQ(Editor().Plan.SelKind, selNone) << "the preview shows no selection";
  EXPECT_FALSE(window->PlanModifie());
  EXPECT_EQ(Telecharger(UrlSite + "/apercu/" + id + ".png").value_or("").substr(1, 3), "PNG");

  // The dialog cancelled: nothing changes, and the user is told.
  prompts().sauvegardes.clear();
  EXPECT_FALSE(window->SauverPlanInternet());
  EXPECT_EQ(LastCall().text, "Le plan \"Maison\" est n'a pas été sauvegardé correctement. Veuillez réésayer.");
  EXPECT_EQ(Editor().PlanInfo.PlanId, id);
}

// The plan text is ISO-8859-1 bytes: they travel as they are, so accented
// names come back unchanged, and the service holds them as the same text.
TEST_F(OnlinePlans, AccentedNamesComeBackAsTheyWereSaved) {
  StartOnline();
  LogInAs("alice");
  AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
  Editor().Plan.ShowRooms = true;
  Editor().Plan.UpdateGeometry();
  ASSERT_EQ(Editor().Plan.RoomCount, 1);
  Editor().Plan.RoomNames.SetValue(Editor().Plan.Rooms[1].hash, "Séjour");
  Editor().Plan.AddObject(6000, 6000, 2000, 900, 0, 0, 0, "Canapé", "");
  const std::string original = PlanText();
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison d'été", partageAucun}};
  ASSERT_TRUE(window->SauverPlanInternet());
  const std::string id = Editor().PlanInfo.PlanId;

  const std::string servi =
      RequeteValeurs(AdresseService(), "", CorpsRequete("charger", {{"userid", Utilisateur.UserId}, {"plancle", id}}))
          .Value("fichier");
  EXPECT_NE(servi.find("nom=\"Séjour\""), std::string::npos) << servi;
  EXPECT_NE(servi.find("nom=\"Canapé\""), std::string::npos) << servi;

  window->ViderPlan();
  ASSERT_TRUE(window->ChargerPlanInternet(Load(id)));
  EXPECT_EQ(PlanText(), original);
  EXPECT_EQ(Editor().Plan.Objects[1].nom, "Canapé");
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison d'été");
}

// A save or a load whose exchange fails says why in words, never in an
// empty dialog.
TEST_F(OnlinePlans, AFailedExchangeIsToldInWords) {
  StartOnline();
  LogInAs("alice");
  AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
  QTcpServer ferme;
  ferme.listen(QHostAddress::LocalHost);
  const std::string sansService = "http://127.0.0.1:" + std::to_string(ferme.serverPort()) + "/soft2.php";
  ferme.close();
  ServeurFactice brouillon(200, "<html>Erreur interne</html>", "text/html");
  const std::string connexion = Traduire("NET_CONNEXION_ERROR");
  ASSERT_FALSE(connexion.empty());

  for (const std::string& adresse : {sansService, brouillon.Adresse()}) {
    UrlService = adresse;
    prompts().calls.clear();
    prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison", partageUtilisation}};
    EXPECT_FALSE(window->SauverPlanInternet()) << adresse;
    EXPECT_EQ(Shown(connexion).size(), 1u) << adresse;
    for (const auto& call : prompts().calls) EXPECT_FALSE(call.text.empty()) << adresse;

    TPlanInfo plan;
    std::string message;
    Net().ChargerPlan("1", plan, message);
    EXPECT_EQ(message, connexion) << adresse;
  }
}

// Only tips can be silenced: a failure or a refusal shows every time,
// without the box, even when a tip of the same text was ticked.
TEST_F(OnlinePlans, FailuresAndRefusalsShowEvenAfterTheBoxWasTicked) {
  StartOnline();
  LogInAs("alice");
  const std::string lecture = SaveRoom("Lecture", partageLecture);
  const std::string echec = "Le plan \"Lecture\" est n'a pas été sauvegardé correctement. Veuillez réésayer.";
  // As ticked by an earlier version that offered the box on failures.
  EcrireParametre(CleNePlusAfficher(echec), "1");
  prompts().calls.clear();
  prompts().ticks = {true, true};
  prompts().sauvegardes.clear();  // the save dialog cancelled: a failure
  EXPECT_FALSE(window->SauverPlanInternet());
  EXPECT_FALSE(window->SauverPlanInternet());
  ASSERT_EQ(Shown(echec).size(), 2u);
  for (const auto& call : Shown(echec)) EXPECT_FALSE(call.withBox);

  LogInAs("bruno");
  prompts().ticks = {true};  // the tip after loading: not again
  ASSERT_TRUE(window->ChargerPlanInternet(Load(lecture)));
  const std::string refus = "Ce plan créé par alice est partagé en Lecture. Vous ne pouvez pas l'enregistrer.";
  ASSERT_EQ(Shown(refus).size(), 1u);
  EXPECT_TRUE(Shown(refus)[0].withBox);
  prompts().calls.clear();
  prompts().ticks = {true, true};
  window->SauverPlanClick();
  window->SauverPlanClick();
  ASSERT_EQ(Shown(refus).size(), 2u);
  for (const auto& call : Shown(refus)) EXPECT_FALSE(call.withBox);
  EXPECT_FALSE(SaveDialogShown());
}

// The service knows logins without case: typed in other capitals, the
// login still owns its plans, which are saved in place at any level.
TEST_F(OnlinePlans, ALoginInOtherCapitalsStillOwnsItsPlans) {
  StartOnline();
  LogInAs("alice");
  const struct {
    std::string id;
    uint8_t partage;
  } plans[] = {{SaveRoom("Utilisation", partageUtilisation), partageUtilisation},
               {SaveRoom("Lecture", partageLecture), partageLecture}};
  Net().Connecte = false;
  EcrireParametre("Login", "");
  prompts().comptes = {ScriptedPrompts::Compte{"Alice", "alice@exemple.fr", "secret-alice", true}};
  ASSERT_TRUE(Net().Connecter(true));
  ASSERT_EQ(Utilisateur.Login, "Alice");

  for (const auto& plan : plans) {
    prompts().calls.clear();
    Editor().WaitForRecoveryCopy();
    std::filesystem::remove(RecoveryCopy());
    ASSERT_TRUE(window->ChargerPlanInternet(Load(plan.id)));
    EXPECT_EQ(Editor().PlanInfo.PlanId, plan.id) << "her own plan keeps its id";
    Editor().WaitForRecoveryCopy();
    EXPECT_TRUE(std::filesystem::exists(RecoveryCopy())) << "her own plan is kept against a crash";
    for (const auto& call : prompts().calls) EXPECT_EQ(call.text.find("partagé en"), std::string::npos) << call.text;
    prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Le sien", plan.partage}};
    window->SauverPlanClick();
    EXPECT_TRUE(SaveDialogShown()) << plan.id;
    EXPECT_EQ(Editor().PlanInfo.PlanId, plan.id) << "saved in place";
    EXPECT_EQ(LastCall().text, "Le plan \"Le sien\" est sauvegardé.");
  }
}

TEST_F(OnlinePlans, OtherUsersPlansOpenUnderTheirSharingLevel) {
  StartOnline();
  LogInAs("alice");
  const std::string lecture = SaveRoom("Lecture", partageLecture);
  const std::string modification = SaveRoom("Modification", partageModification);
  const std::string utilisation = SaveRoom("Utilisation", partageUtilisation);
  LogInAs("bruno");

  ASSERT_TRUE(window->ChargerPlanInternet(Load(lecture)));
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Lecture");
  const std::string refus = "Ce plan créé par alice est partagé en Lecture. Vous ne pouvez pas l'enregistrer.";
  EXPECT_EQ(LastCall().text, refus);
  EXPECT_TRUE(LastCall().withBox);
  prompts().calls.clear();
  window->SauverPlanClick();
  EXPECT_EQ(LastCall().text, refus);
  EXPECT_FALSE(SaveDialogShown());

  ASSERT_TRUE(window->ChargerPlanInternet(Load(modification)));
  EXPECT_NE(LastCall().text.find("partagé en Modification"), std::string::npos);
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Modification", partageModification}};
  ASSERT_TRUE(window->SauverPlanInternet());
  EXPECT_EQ(Editor().PlanInfo.PlanId, modification) << "the same online plan is updated";

  ASSERT_TRUE(window->ChargerPlanInternet(Load(utilisation)));
  EXPECT_EQ(LastCall().text,
            "Ce plan créé par alice est partagé en Utilisation. Vous pouvez l'utiliser et l'enregistrer à votre nom.");
  EXPECT_EQ(Editor().PlanInfo.PlanId, "");
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Utilisation");
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"A moi", partageUtilisation}};
  ASSERT_TRUE(window->SauverPlanInternet());
  EXPECT_NE(Editor().PlanInfo.PlanId, utilisation) << "saved as a new plan";
  EXPECT_EQ(Editor().Journal.Label(0), "Plan de départ");
}

TEST_F(OnlinePlans, APlanThatDoesNotReadLeavesThePlanBeingEdited) {
  StartOnline();
  LogInAs("alice");
  Editor().Plan.AddWall({5000, 5000}, {9000, 5000});
  Editor().PlanInfo.Titre = "En cours";
  TPlanInfo casse;
  casse.PlanId = "99";
  casse.Titre = "Cassé";
  for (const std::string& texte :
       {std::string(), std::string("<pas un plan"), std::string("<?xml version=\"1.0\"?><autre/>")}) {
    casse.Fichier = texte;
    prompts().calls.clear();
    EXPECT_FALSE(window->ChargerPlanInternet(casse)) << texte;
    EXPECT_EQ(LastCall().text,
              "Une erreur s'est produite durant le chargement du plan. Veuillez recharger ce plan un peu plus tard.");
    EXPECT_EQ(Editor().Plan.WallCount, 1);
    EXPECT_EQ(Editor().PlanInfo.Titre, "En cours");
  }
}

TEST_F(OnlinePlans, NewPlanFromTheSideMenuSavesOnlineFirstOnYes) {
  StartOnline();
  LogInAs("alice");
  AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
  prompts().choices = {TReponse::Oui};
  prompts().sauvegardes.clear();  // the save dialog cancelled: the plan stays
  ClickCommand(window->Panneaux->pFichier->mlNouveauPlan);
  EXPECT_EQ(Editor().Plan.WallCount, 4);

  prompts().choices = {TReponse::Oui};
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Avant", partageAucun}};
  ClickCommand(window->Panneaux->pFichier->mlNouveauPlan);
  EXPECT_EQ(Editor().Plan.WallCount, 0);
  EXPECT_EQ(LastCall().text, "Nouveau plan. Vous pouvez maintenant tracer des murs et ajouter des ouvertures.");
}

}  // namespace
}  // namespace ostralune::testing

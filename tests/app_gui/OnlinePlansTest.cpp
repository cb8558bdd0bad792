// The main window's online plans against the real reference service: a plan
// saved with its preview, the failure tips, and plans of other users opened
// under the rules of their sharing level, a broken one leaving the plan
// being edited alone.
#include "OnlineFixture.h"
#include "app/Formater.h"

namespace ostralune::testing {
namespace {

// Fixture helpers. SaveRoom, Load and the two prompt queries all act on the scripted prompts that
// the window uses in place of real dialogs.
class OnlinePlans : public OnlineFixture {
 protected:
  // Draws a room and saves it online under that title and level.
  std::string SaveRoom(const std::string& titre, uint8_t partage) {
    // Emptying the plan first makes each saved plan hold only this rectangle, so a plan opened
    // later has exactly the four walls the tests count.
    window->ViderPlan();
    AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
    Editor().Plan.UpdateGeometry();
    // A single scripted answer for the save dialog. A second save finds the list empty, and the
    // tests treat that as the dialog being cancelled.
    prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{titre, partage}};
    // This is EXPECT rather than ASSERT, so the id is still returned when the save fails. Callers
    // check that it is not empty, and the title in the message shows which save failed.
    EXPECT_TRUE(window->SauverPlanInternet()) << titre;
    return Editor().PlanInfo.PlanId;
  }
  // Fetches a stored plan by key through the network layer. A non-empty error message fails the
  // test, but whatever plan was filled in is still returned.
  TPlanInfo Load(const std::string& cle) {
    TPlanInfo plan;
    std::string message;
    Net().ChargerPlan(cle, plan, message);
    EXPECT_TRUE(message.empty()) << message;
    return plan;
  }
  // Precondition: at least one prompt has been recorded, since back() is taken without a check.
  const ScriptedPrompts::Call& LastCall() const { return prompts().calls.back(); }
  // Scans every recorded call. Clearing prompts().calls therefore limits the search to what
  // happens afterwards.
  bool SaveDialogShown() const {
    for (const auto& call : prompts().calls)
      if (call.kind == ScriptedPrompts::Kind::OnlineSave) return true;
    return false;
  }
};

// With no walls the save stops before the dialog and shows a plain message without a box.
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
  // A wall is selected before the save, so the later check that SelKind is selNone shows the saved
  // plan carries no selection.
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
  // A PNG file's signature holds the letters "PNG" at bytes 1 to 3, so this checks that the
  // preview the server returns is a real image.
  EXPECT_EQ(Telecharger(UrlSite + "/apercu/" + id + ".png").value_or("").substr(1, 3), "PNG");

  // The dialog cancelled: nothing changes, and the user is told.
  prompts().sauvegardes.clear();
  // The cancelled dialog makes the save fail, but the plan keeps its online id.
  EXPECT_FALSE(window->SauverPlanInternet());
  EXPECT_EQ(LastCall().text, "Le plan \"Maison\" est n'a pas été sauvegardé correctement. Veuillez réésayer.");
  EXPECT_EQ(Editor().PlanInfo.PlanId, id);
}

TEST_F(OnlinePlans, OtherUsersPlansOpenUnderTheirSharingLevel) {
  StartOnline();
  LogInAs("alice");
  // Each SaveRoom empties the plan and saves it afresh, so the three levels end up as three
  // distinct plans owned by alice.
  const std::string lecture = SaveRoom("Lecture", partageLecture);
  const std::string modification = SaveRoom("Modification", partageModification);
  const std::string utilisation = SaveRoom("Utilisation", partageUtilisation);
  LogInAs("bruno");

  // At the read-only level the plan still opens. It is named after its title, and the refusal
  // message is shown at once.
  ASSERT_TRUE(window->ChargerPlanInternet(Load(lecture)));
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Lecture");
  const std::string refus = "Ce plan créé par alice est partagé en Lecture. Vous ne pouvez pas l'enregistrer.";
  EXPECT_EQ(LastCall().text, refus);
  EXPECT_TRUE(LastCall().withBox);
  // Clearing the calls makes SaveDialogShown look only at what SauverPlanClick does.
  prompts().calls.clear();
  window->SauverPlanClick();
  EXPECT_EQ(LastCall().text, refus);
  EXPECT_FALSE(SaveDialogShown());

  // At the modification level bruno may save, and the same online id is written over.
  ASSERT_TRUE(window->ChargerPlanInternet(Load(modification)));
  EXPECT_NE(LastCall().text.find("partagé en Modification"), std::string::npos);
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Modification", partageModification}};
  ASSERT_TRUE(window->SauverPlanInternet());
  EXPECT_EQ(Editor().PlanInfo.PlanId, modification) << "the same online plan is updated";

  // At the use level the online id is cleared, so the next save creates a plan in bruno's name.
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
  // This plan is built by hand, not fetched, so its file text can be any of the broken forms
  // below.
  TPlanInfo casse;
  casse.PlanId = "99";
  casse.Titre = "Cassé";
  // The three cases are an empty text, text that is not XML, and XML whose root is not a plan.
  for (const std::string& texte :
       {std::string(), std::string("<pas un plan"), std::string("<?xml version=\"1.0\"?><autre/>")}) {
    casse.Fichier = texte;
    // Clearing the calls on each round makes LastCall that round's message.
    prompts().calls.clear();
    EXPECT_FALSE(window->ChargerPlanInternet(casse)) << texte;
    EXPECT_EQ(LastCall().text,
              "Une erreur s'est produite durant le chargement du plan. Veuillez recharger ce plan un peu plus tard.");
    // The plan already being edited, with its one wall and its title, is left untouched by the
    // failed load.
    EXPECT_EQ(Editor().Plan.WallCount, 1);
    EXPECT_EQ(Editor().PlanInfo.Titre, "En cours");
  }
}

TEST_F(OnlinePlans, NewPlanFromTheSideMenuSavesOnlineFirstOnYes) {
  StartOnline();
  LogInAs("alice");
  AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
  // One queued answer, Oui, to the new-plan question. Because the save dialog is cancelled, the
  // four walls stay.
  prompts().choices = {TReponse::Oui};
  prompts().sauvegardes.clear();  // the save dialog cancelled: the plan stays
  ClickCommand(window->pFichier->mlNouveauPlan);
  EXPECT_EQ(Editor().Plan.WallCount, 4);

  prompts().choices = {TReponse::Oui};
  // This time the save goes through, at the no-sharing level, so the plan is then emptied.
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Avant", partageAucun}};
  ClickCommand(window->pFichier->mlNouveauPlan);
  EXPECT_EQ(Editor().Plan.WallCount, 0);
  EXPECT_EQ(LastCall().text, "Nouveau plan. Vous pouvez maintenant tracer des murs et ajouter des ouvertures.");
}

}  // namespace
}  // namespace ostralune::testing

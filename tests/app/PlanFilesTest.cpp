// The plan commands: a new plan asks before dropping walls, a saved plan
// reads back the same, a file that is no plan never replaces the plan being
// edited, and closing never loses unsaved changes without asking.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using Kind = ScriptedPrompts::Kind;
using PlanFiles = MainWindowFixture;

// These texts are compared verbatim against prompts().asked and the last prompt call, so any
// change to the window's wording must be mirrored here.
const std::string kNewPlanQuestion = "Voulez vous sauvegarder ce plan avant d'en commencer un nouveau ?";
const std::string kNewPlanTip = "Nouveau plan. Vous pouvez maintenant tracer des murs et ajouter des ouvertures.";
const std::string kQuitQuestion = "Voulez vous sauvegarder ce plan avant de quitter ?";

// Scans the recorded prompt calls in order and reports whether any has the given kind; with no
// call recorded it returns false.
bool Called(const ScriptedPrompts& prompts, Kind kind) {
  for (const auto& call : prompts.calls)
    if (call.kind == kind) return true;
  return false;
}

TEST_F(PlanFiles, OpeningNamesThePlanAfterItsFile) {
  Start();
  // The title comes from the file name: "Maison.Ostralune" gives "Maison" and, further down,
  // "Maison.v2.Ostralune" gives "Maison.v2", so only the last extension is removed.
  const auto maison = WritePlan(Base() / "Maison.Ostralune");
  ASSERT_TRUE(window->OuvrirPlan(maison.string()));
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Maison");
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  // A freshly opened plan has the starting plan as its latest journal entry and counts as
  // unmodified.
  EXPECT_EQ(Editor().Journal.LastLabel(), "Plan de départ");
  EXPECT_FALSE(window->PlanModifie());

  ASSERT_TRUE(window->OuvrirPlan(WritePlan(Base() / "Maison.v2.Ostralune").string()));
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison.v2");
}

TEST_F(PlanFiles, OpenCommandTakesTheChosenFile) {
  Start();
  prompts().openFiles = {WritePlan(Base() / "Maison.Ostralune").string()};
  window->vmlOuvrirOfflineClick();
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  // The one scripted name was used by the first click, so this dialog gets none and acts as
  // cancelled.
  window->vmlOuvrirOfflineClick();  // cancelled: nothing changes
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison");
}

// Opening another plan over unsaved work asks first, as closing does: Yes
// saves, No lets the work go, Cancel keeps it and opens nothing.
TEST_F(PlanFiles, OpeningOverUnsavedWorkAsksFirst) {
  const std::string question = "Voulez vous sauvegarder ce plan avant d'en ouvrir un autre ?";
  struct Case {
    TReponse answer;
    bool saved;
    bool opened;
  };
  // Each case gets a fresh window from Start after clearing the prompts, and drops it at the end;
  // the file is removed first so exists() reflects only this case's save.
  for (const Case& c :
       {Case{TReponse::Oui, true, true}, Case{TReponse::Non, false, true}, Case{TReponse::Annuler, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    prompts().Clear();
    Start();
    DrawWall();
    const std::string work = PlanText();
    const auto travail = Base() / "Travail.Ostralune";
    std::filesystem::remove(travail);
    prompts().choices = {c.answer};
    prompts().saveFiles = {travail.string()};
    prompts().openFiles = {WritePlan(Base() / "Maison.Ostralune").string()};
    window->vmlOuvrirOfflineClick();
    // Exactly one question, whatever the answer, and no second one such as a replace prompt.
    EXPECT_EQ(prompts().asked, std::vector<std::string>{question});
    EXPECT_EQ(std::filesystem::exists(travail), c.saved);
    // A freshly started plan has an empty title, so an empty title here means the open did not
    // happen.
    EXPECT_EQ(Editor().PlanInfo.Titre, c.opened ? "Maison" : "");
    if (!c.opened) {
      // Cancel must leave the drawn wall in place, checked against the text taken before the
      // click.
      EXPECT_EQ(PlanText(), work);
    }
    window.reset();
  }
  // Nothing unsaved: nothing asked.
  prompts().Clear();
  Start();
  // The file written inside the loop is still on disk, so it is opened again without being
  // rewritten.
  prompts().openFiles = {(Base() / "Maison.Ostralune").string()};
  window->vmlOuvrirOfflineClick();
  EXPECT_TRUE(prompts().asked.empty());
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison");
}

// A plan with objects only is work too.
TEST_F(PlanFiles, NewPlanAsksForUnsavedObjectsWithoutWalls) {
  Start();
  // The object is recorded in the journal as an edit while the plan has no wall at all.
  Editor().Plan.AddObject(6000, 6000, 600, 600, 0, 0, 1, "Canapé", "");
  Editor().AddUndo("Ajout d'un objet");
  prompts().choices = {TReponse::Annuler};
  window->vmlNouveauOfflineClick();
  EXPECT_EQ(prompts().asked, std::vector<std::string>{kNewPlanQuestion});
  // Cancel keeps the object, so the plan was not emptied.
  EXPECT_EQ(Editor().Plan.ObjectCount, 1);
}

// The selection belonged to the previous plan: its panel must not stay on
// and write into an element of the new one.
TEST_F(PlanFiles, OpeningClearsTheSelectionAndItsPanel) {
  Start();
  // Six walls so that index 6 exists; SelectionChange is called so the panels follow the selection
  // before the open.
  for (int i = 0; i < 6; ++i) Editor().Plan.AddWall({5000, 5000 + 1000 * i}, {9000, 5000 + 1000 * i});
  Editor().Plan.Select(6, selWall);
  window->Panneaux->SelectionChange();
  ASSERT_TRUE(window->Panneaux->pMur->Panneau->isVisible());
  ASSERT_TRUE(window->OuvrirPlan(WritePlan(Base() / "Maison.Ostralune").string()));
  // After the open nothing is selected and the display panel takes the wall panel's place.
  EXPECT_EQ(Editor().Plan.SelKind, selNone);
  EXPECT_FALSE(window->Panneaux->pMur->Panneau->isVisible());
  EXPECT_TRUE(window->Panneaux->pAffichage->Panneau->isVisible());
}

TEST_F(PlanFiles, NewPlanAsksOnlyWhenThePlanHasWalls) {
  struct Case {
    std::optional<TReponse> answer;  // none: no walls, so no question
    bool emptied;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{TReponse::Non, true}, Case{TReponse::Annuler, false},
                        // Yes, then the save dialog cancelled.
                        Case{TReponse::Oui, false}}) {
    // The case without a question shows as -1 in the trace.
    SCOPED_TRACE(c.answer ? static_cast<int>(*c.answer) : -1);
    prompts().Clear();
    Start();
    ASSERT_TRUE(window->OuvrirPlan(WritePlan(Base() / "Maison.Ostralune").string()));
    // Without a file name, Yes goes through the save dialog.
    Editor().PlanInfo.NomFichier.clear();
    if (!c.answer) {
      // Dropping the walls while adding an object leaves a plan that is not empty but has no wall:
      // no question is expected, yet the plan is still emptied.
      Editor().Plan.WallCount = 0;
      Editor().Plan.AddObject(6000, 6000, 800, 600, 0, 0, 0, "Table", "");
    } else {
      prompts().choices = {*c.answer};
    }
    window->vmlNouveauOfflineClick();
    // One question in the three cases with an answer, none in the case without walls.
    EXPECT_EQ(prompts().asked, c.answer ? std::vector<std::string>{kNewPlanQuestion} : std::vector<std::string>{});
    EXPECT_EQ(Editor().PlanInfo.Titre.empty(), c.emptied);
    EXPECT_EQ(Editor().Plan.ObjectCount == 0 && Editor().Plan.WallCount == 0, c.emptied);
    EXPECT_EQ(Caption(), c.emptied ? "Ostralune - V3.2 - Nouveau plan" : "Ostralune - V3.2 - Maison");
    // Only an emptied plan ends with the help tip in a box as the last prompt call.
    const bool tip = !prompts().calls.empty() && prompts().calls.back().kind == Kind::Help &&
                     prompts().calls.back().text == kNewPlanTip && prompts().calls.back().withBox;
    EXPECT_EQ(tip, c.emptied);
    window.reset();
  }
}

TEST_F(PlanFiles, NewPlanAnsweredYesSavesFirst) {
  Start();
  DrawWall();
  const auto path = Base() / "Garage.Ostralune";
  const std::string drawn = PlanText();
  prompts().choices = {TReponse::Oui};
  prompts().saveFiles = {path.string()};
  window->vmlNouveauOfflineClick();
  EXPECT_EQ(Editor().Plan.WallCount, 0);
  // Yes writes the drawn plan under the chosen name before emptying: the file equals the text
  // taken before the click.
  EXPECT_EQ(ReadBytes(path), drawn);
}

TEST_F(PlanFiles, SavedPlanReadsBackTheSame) {
  Start();
  ASSERT_TRUE(window->OuvrirPlan(WritePlan(Base() / "Maison.Ostralune").string()));
  DrawWall();
  window->ViderPlan();
  // ViderPlan drops the file name as well as the contents.
  EXPECT_EQ(Editor().PlanInfo.NomFichier, "");
  window->OuvrirPlan((Base() / "Maison.Ostralune").string());
  DrawWall();
  const std::string drawn = PlanText();
  const auto copy = Base() / "Copie.Ostralune";
  prompts().saveFiles = {copy.string()};
  // Save As to a new name renames the caption, clears the modified state and asks nothing.
  ASSERT_TRUE(window->vmlEnregistrerSousOfflineClick());
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Copie");
  EXPECT_FALSE(window->PlanModifie());
  EXPECT_TRUE(prompts().asked.empty());

  window->ViderPlan();
  ASSERT_TRUE(window->OuvrirPlan(copy.string()));
  // Reading the copy back gives the same text that was saved.
  EXPECT_EQ(PlanText(), drawn);
}

TEST_F(PlanFiles, SaveAsksForANameOnlyWhenThePlanHasNone) {
  Start();
  DrawWall();
  const auto path = Base() / "Plan.Ostralune";
  prompts().saveFiles = {path.string()};
  ASSERT_TRUE(window->vmlEnregistrerOfflineClick());
  EXPECT_TRUE(Called(prompts(), Kind::SaveFile));
  // The plan had no name, so the save went through the dialog and showed no confirmation.
  EXPECT_FALSE(Called(prompts(), Kind::Error));  // no confirmation after a new name
  EXPECT_TRUE(std::filesystem::exists(path));

  prompts().Clear();
  DrawWall();
  // The name is now known, so no dialog opens and the only call is the confirmation.
  ASSERT_TRUE(window->vmlEnregistrerOfflineClick());
  EXPECT_FALSE(Called(prompts(), Kind::SaveFile));
  ASSERT_EQ(prompts().calls.size(), 1u);
  EXPECT_EQ(prompts().calls[0].text, "Le plan est enregistré.");
  EXPECT_EQ(ReadBytes(path), PlanText());

  // Cancelled dialog: nothing written, nothing said.
  window->ViderPlan();
  prompts().Clear();
  // After ViderPlan the name is gone and no file is scripted, so the dialog cancels; that dialog
  // is then the only call.
  EXPECT_FALSE(window->vmlEnregistrerOfflineClick());
  EXPECT_EQ(prompts().calls.size(), 1u);
}

TEST_F(PlanFiles, ReplacingAnExistingFileIsAsked) {
  Start();
  const auto maison = WritePlan(Base() / "Maison.Ostralune");
  const std::string before = ReadBytes(maison);
  DrawWall();
  // No first, then Yes, on the same existing file; after No the file keeps its old bytes and the
  // plan stays untitled.
  for (const bool yes : {false, true}) {
    prompts().Clear();
    prompts().saveFiles = {maison.string()};
    prompts().answers = {yes};
    EXPECT_EQ(window->vmlEnregistrerSousOfflineClick(), yes);
    EXPECT_EQ(prompts().asked, std::vector<std::string>{"Le fichier \"" + maison.string() +
                                                        "\" existe déjà.\r\nEtes-vous certain(e) de le remplacer ?"});
    EXPECT_EQ(ReadBytes(maison), yes ? PlanText() : before);
    // Only an accepted replacement gives the plan the file's title.
    EXPECT_EQ(Editor().PlanInfo.Titre, yes ? "Maison" : "");
  }
}

TEST_F(PlanFiles, FileThatIsNoPlanKeepsThePlanBeingEdited) {
  struct Case {
    const char* name;
    const char* bytes;  // null: the file does not exist
  };
  // Three kinds of bad input: noise bytes, XML with another root, and a file that does not exist.
  for (const Case& c : {Case{"Bruit.Ostralune", "\x01\x9f garbage \xff\x00 bytes"},
                        Case{"Autre.Ostralune", "<?xml version=\"1.0\"?>\r\n<Autre><plan/></Autre>\r\n"},
                        Case{"Absent.Ostralune", nullptr}}) {
    SCOPED_TRACE(c.name);
    prompts().Clear();
    Start();
    const auto maison = WritePlan(Base() / "Maison.Ostralune");
    ASSERT_TRUE(window->OuvrirPlan(maison.string()));
    DrawWall();
    const std::string text = PlanText();
    const size_t journal = Editor().Journal.Count();
    const auto broken = Base() / c.name;
    // The absent case writes nothing, so the path stays missing.
    if (c.bytes) WriteBytes(broken, c.bytes);

    // Each must end in a single help call without a box that names the path, with the plan, title,
    // file name, journal and caption unchanged.
    EXPECT_FALSE(window->OuvrirPlan(broken.string()));
    ASSERT_EQ(prompts().calls.size(), 1u);
    EXPECT_EQ(prompts().calls[0].kind, Kind::Help);
    EXPECT_FALSE(prompts().calls[0].withBox);
    EXPECT_NE(prompts().calls[0].text.find(broken.string()), std::string::npos) << prompts().calls[0].text;
    EXPECT_EQ(PlanText(), text);
    EXPECT_EQ(Editor().PlanInfo.Titre, "Maison");
    EXPECT_EQ(Editor().PlanInfo.NomFichier, maison.string());
    EXPECT_EQ(Editor().Journal.Count(), journal);
    EXPECT_EQ(Caption(), "Ostralune - V3.2 - Maison");
    window.reset();
  }
}

TEST_F(PlanFiles, ClosingWithUnsavedChangesAsks) {
  struct Case {
    TReponse answer;
    bool chooseFile;
    bool closes;
  };
  // Yes with a file saves and closes; Yes with the dialog cancelled writes nothing and stays open;
  // No closes; Cancel stays open.
  for (const Case& c : {Case{TReponse::Oui, true, true}, Case{TReponse::Oui, false, false},
                        Case{TReponse::Non, false, true}, Case{TReponse::Annuler, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    prompts().Clear();
    Start();
    DrawWall();
    const auto path = Base() / "Fermeture.Ostralune";
    std::filesystem::remove(path);
    prompts().choices = {c.answer};
    if (c.chooseFile) prompts().saveFiles = {path.string()};
    // close() reports whether the window accepted closing.
    EXPECT_EQ(window->close(), c.closes);
    EXPECT_EQ(prompts().asked, std::vector<std::string>{kQuitQuestion});
    EXPECT_EQ(std::filesystem::exists(path), c.chooseFile);
    window.reset();
  }
}

TEST_F(PlanFiles, AnUndoAfterSavingThenAnotherEditStillCountsAsUnsaved) {
  Start();
  DrawWall();
  DrawWall();
  ASSERT_TRUE(window->EnregistrerPlan((Base() / "Maison.Ostralune").string()));
  Editor().Undo();
  // The plan is judged unsaved by its contents, not by its journal length: the count matches the
  // saved one, yet closing must still ask.
  DrawWall();  // as many journal entries as when saved, but another plan
  prompts().choices = {TReponse::Annuler};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(prompts().asked, std::vector<std::string>{kQuitQuestion});
}

TEST_F(PlanFiles, ClosingASavedPlanAsksNothing) {
  Start();
  // A fresh window with nothing drawn closes without asking, and so does one holding a plan just
  // opened.
  EXPECT_TRUE(window->close());
  Start();
  ASSERT_TRUE(window->OuvrirPlan(WritePlan(Base() / "Maison.Ostralune").string()));
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompts().asked.empty());
}

}  // namespace
}  // namespace ostralune::testing

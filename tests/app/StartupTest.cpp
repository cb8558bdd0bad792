// The main window's life: folders and settings taken over at creation, the
// caption, the crash-recovery offer or the command line's plan at showing,
// and the recovery copy gone after a normal exit.
#include <gtest/gtest.h>

#include <QStatusBar>

#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using Startup = MainWindowFixture;

TEST_F(Startup, CreatesTheDataFolderAndNamesTheUntitledPlan) {
  Start();
  EXPECT_EQ(DossierDonnees, Data().string() + "/");
  EXPECT_EQ(DossierCache, Data().string() + "/cache/");
  EXPECT_TRUE(std::filesystem::is_directory(Data()));
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Nouveau plan");
  EXPECT_EQ(window->size(), QSize(1000, 612));
  EXPECT_TRUE(Editor().Plan.ShowProblems);
  EXPECT_EQ(Editor().Plan.zx, 0.05);
  EXPECT_TRUE(prompts().calls.empty());
  QStringList sections;
  for (const TvrelMenuItem* section : window->Menu->Sections()) sections << section->Caption;
  EXPECT_EQ(sections, QStringList({"Fichier", "Action", "Affichage", "Mur", "Ouverture", "Objet", "Pièce", "Editeur"}));
  EXPECT_TRUE(window->SectionEditeur->isHidden());
}

TEST_F(Startup, EditorCallbacksReachTheWindow) {
  Start();
  Editor().Plan.Status("Chargement du plan");
  EXPECT_EQ(window->statusBar()->currentMessage(), "Chargement du plan");
  EXPECT_TRUE(Editor().SettingsLogin().empty());
}

TEST_F(Startup, OlderSettingsAreTakenOverOnlyWhenNoneExist) {
  const auto old = Base() / "Vandreck" / "Ostralune" / "parametres.ini";
  std::filesystem::create_directories(old.parent_path());
  WriteBytes(old, "[Ostralune]\r\nLogin=ancien\r\n");
  Start();
  EXPECT_EQ(ReadBytes(Data() / "parametres.ini"), "[Ostralune]\r\nLogin=ancien\r\n");
  EXPECT_TRUE(std::filesystem::exists(old));

  window.reset();
  WriteBytes(Data() / "parametres.ini", "[Ostralune]\r\nLogin=nouveau\r\n");
  Start();
  EXPECT_EQ(ReadBytes(Data() / "parametres.ini"), "[Ostralune]\r\nLogin=nouveau\r\n");
}

TEST_F(Startup, CommandLinePlanIsOpenedWithoutTheRecoveryOffer) {
  std::filesystem::create_directories(Data());
  WritePlan(RecoveryCopy(), true);
  const auto maison = WritePlan(Base() / "Maison.Ostralune");
  Start(maison.string());
  EXPECT_TRUE(prompts().asked.empty());
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Maison");
  EXPECT_EQ(Editor().PlanInfo.NomFichier, maison.string());
  EXPECT_EQ(Editor().Plan.WallCount, 4);
}

// The copies "Plan de secours <date>.Ostralune" set aside in the data folder.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& data) {
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    if (entry.path().filename().string().rfind("Plan de secours ", 0) == 0) copies.push_back(entry.path());
  return copies;
}

// A recovered plan is the user's unsaved work, not a file of theirs: the
// copy is deleted at exit, so saving into it would lose the plan.
TEST_F(Startup, ARecoveredPlanIsUnsavedWorkWithoutAFileName) {
  std::filesystem::create_directories(Data());
  WritePlan(RecoveryCopy(), true);
  prompts().answers = {true};
  Start();
  EXPECT_EQ(prompts().asked, std::vector<std::string>{kRecoveryQuestion});
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Plan récupéré (non enregistré)");
  EXPECT_EQ(Editor().PlanInfo.NomFichier, "");
  EXPECT_TRUE(window->PlanModifie());

  // "Enregistrer" asks where; closing asks whether to save.
  const auto saved = Base() / "Récupéré.Ostralune";
  prompts().saveFiles = {saved.string()};
  EXPECT_TRUE(window->vmlEnregistrerOfflineClick());
  EXPECT_EQ(prompts().calls.back().kind, ScriptedPrompts::Kind::SaveFile);
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Récupéré");
  const std::string text = PlanText();
  window.reset();
  EXPECT_FALSE(std::filesystem::exists(RecoveryCopy()));
  TBlomaPlan reread;
  ASSERT_TRUE(TBlomaFichier(reread).ChargerFichier(saved.string()));
  EXPECT_EQ(TBlomaFichier(reread).EcrireXml(), text);
}

TEST_F(Startup, ClosingARecoveredPlanAsks) {
  std::filesystem::create_directories(Data());
  WritePlan(RecoveryCopy(), true);
  prompts().answers = {true};
  Start();
  prompts().choices = {TReponse::Annuler};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(prompts().asked.back(), "Voulez vous sauvegarder ce plan avant de quitter ?");
}

// "Non" to the offer keeps the only copy aside, under a dated name, until
// the user has saved a plan again.
TEST_F(Startup, ARecoveryCopyDeclinedIsSetAsideUntilThePlanIsSaved) {
  std::filesystem::create_directories(Data());
  const std::string copy = ReadBytes(WritePlan(RecoveryCopy(), true));
  prompts().answers = {false};
  Start();
  EXPECT_EQ(prompts().asked, std::vector<std::string>{kRecoveryQuestion});
  EXPECT_EQ(Editor().Plan.WallCount, 0);
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Nouveau plan");
  EXPECT_FALSE(std::filesystem::exists(RecoveryCopy()));
  const auto aside = SetAside(Data());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].extension(), ".Ostralune");
  EXPECT_EQ(ReadBytes(aside[0]), copy);

  // A restart offers nothing; the copy opens like any plan file.
  window.reset();
  prompts().Clear();
  Start();
  EXPECT_TRUE(prompts().asked.empty());
  EXPECT_EQ(SetAside(Data()).size(), 1u);
  ASSERT_TRUE(window->OuvrirPlan(aside[0].string()));
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  EXPECT_EQ(SetAside(Data()).size(), 1u) << "opening is not saving";

  prompts().saveFiles = {(Base() / "Maison.Ostralune").string()};
  ASSERT_TRUE(window->vmlEnregistrerSousOfflineClick());
  EXPECT_TRUE(SetAside(Data()).empty());
}

TEST_F(Startup, RecoveryCopyIsDeletedAtExit) {
  Start();
  DrawWall();
  Editor().WaitForRecoveryCopy();
  ASSERT_TRUE(std::filesystem::exists(RecoveryCopy()));
  DrawWall();  // still being written when the window closes
  window.reset();
  EXPECT_FALSE(std::filesystem::exists(RecoveryCopy()));
}

}  // namespace
}  // namespace ostralune::testing

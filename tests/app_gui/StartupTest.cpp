// The main window's life: folders and settings taken over at creation, the
// caption, the crash-recovery offer or the command line's plan at showing,
// and the recovery copy gone after a normal exit.
#include <gtest/gtest.h>

#include <QStatusBar>

#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using Startup = MainWindowFixture;

// The data folder path ends with a slash, and the cache is a subfolder of it.
TEST_F(Startup, CreatesTheDataFolderAndNamesTheUntitledPlan) {
  Start();
  EXPECT_EQ(DossierDonnees, Data().string() + "/");
  EXPECT_EQ(DossierCache, Data().string() + "/cache/");
  EXPECT_TRUE(std::filesystem::is_directory(Data()));
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Nouveau plan");
  EXPECT_EQ(window->size(), QSize(1000, 612));
  EXPECT_TRUE(Editor().Plan.ShowProblems);
  // The default zoom is 0.05.
  EXPECT_EQ(Editor().Plan.zx, 0.05);
  // A first start with no recovery copy asks nothing.
  EXPECT_TRUE(prompts().calls.empty());
  QStringList sections;
  // The side menu's sections are checked in their order on screen. The editor section exists but
  // starts hidden.
  for (const TvrelMenuItem* section : window->Menu->Sections()) sections << section->Caption;
  EXPECT_EQ(sections, QStringList({"Fichier", "Action", "Affichage", "Mur", "Ouverture", "Objet", "Pièce", "Editeur"}));
  EXPECT_TRUE(window->SectionEditeur->isHidden());
}

// Status text sent by the editor reaches the window's status bar. The editor also sees the same
// data folder, and an empty login while the settings are fresh.
TEST_F(Startup, EditorCallbacksReachTheWindow) {
  Start();
  Editor().Plan.Status("Chargement du plan");
  EXPECT_EQ(window->statusBar()->currentMessage(), "Chargement du plan");
  EXPECT_EQ(Editor().DataFolder, DossierDonnees);
  EXPECT_TRUE(Editor().SettingsLogin().empty());
}

TEST_F(Startup, OlderSettingsAreTakenOverOnlyWhenNoneExist) {
  // Settings at an older location are copied byte for byte, CRLF line ends included, and the old
  // file is left in place.
  const auto old = Base() / "Vandreck" / "Ostralune" / "parametres.ini";
  std::filesystem::create_directories(old.parent_path());
  WriteBytes(old, "[Ostralune]\r\nLogin=ancien\r\n");
  Start();
  EXPECT_EQ(ReadBytes(Data() / "parametres.ini"), "[Ostralune]\r\nLogin=ancien\r\n");
  EXPECT_TRUE(std::filesystem::exists(old));

  // Destroying the window ends the run as a normal exit would. The second start then finds a
  // settings file that already exists, and it is not overwritten.
  window.reset();
  WriteBytes(Data() / "parametres.ini", "[Ostralune]\r\nLogin=nouveau\r\n");
  Start();
  EXPECT_EQ(ReadBytes(Data() / "parametres.ini"), "[Ostralune]\r\nLogin=nouveau\r\n");
}

TEST_F(Startup, CommandLinePlanIsOpenedWithoutTheRecoveryOffer) {
  std::filesystem::create_directories(Data());
  // A recovery copy is present, yet a plan named on the command line opens without the recovery
  // question.
  WritePlan(RecoveryCopy(), true);
  const auto maison = WritePlan(Base() / "Maison.Ostralune");
  Start(maison.string());
  EXPECT_TRUE(prompts().asked.empty());
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Maison");
  EXPECT_EQ(Editor().PlanInfo.NomFichier, maison.string());
  EXPECT_EQ(Editor().Plan.WallCount, 4);
}

TEST_F(Startup, RecoveryCopyIsOfferedAndReopenedOnYes) {
  // Both answers are tried. The prompts are cleared on each round, so the asked list holds only
  // that round's question.
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    prompts().Clear();
    std::filesystem::create_directories(Data());
    WritePlan(RecoveryCopy(), true);
    prompts().answers = {yes};
    Start();
    EXPECT_EQ(prompts().asked, std::vector<std::string>{kRecoveryQuestion});
    EXPECT_EQ(Editor().Plan.WallCount, yes ? 4 : 0);
    EXPECT_EQ(Caption(), yes ? "Ostralune - V3.2 - LastUndo" : "Ostralune - V3.2 - Nouveau plan");
    EXPECT_EQ(Editor().PlanInfo.NomFichier, yes ? RecoveryCopy().string() : "");
    // The recovery copy stays on disk whether the user accepts or refuses it.
    EXPECT_TRUE(std::filesystem::exists(RecoveryCopy()));
    // The window is destroyed before the next round, so each round is a fresh start.
    window.reset();
  }
}

TEST_F(Startup, RecoveryCopyIsDeletedAtExit) {
  Start();
  // Drawing a wall writes the recovery copy. A normal destruction of the window removes it again.
  DrawWall();
  ASSERT_TRUE(std::filesystem::exists(RecoveryCopy()));
  window.reset();
  EXPECT_FALSE(std::filesystem::exists(RecoveryCopy()));
}

}  // namespace
}  // namespace ostralune::testing

// A user's whole session with the keyboard and the mouse: a furnished room
// drawn, named and saved with the menu's shortcuts, a new plan, the saved
// one reopened whole, and undo going back through the reopened plan.
#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using Workflow = MainWindowFixture;

TEST_F(Workflow, DrawSaveStartAgainReopenAndUndo) {
  Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  Trace({9000, 8000}, {5000, 8000});
  Trace({5000, 8000}, {5000, 5000});
  ASSERT_EQ(Editor().Plan.WallCount, 4);

  ClickCommand(window->Panneaux->pAction->vrelMenuLabel3);
  Click({7000, 5000});
  ASSERT_EQ(Editor().Plan.OpeningCount, 1);
  ClickCommand(window->Panneaux->pAction->vmlAddObjet);
  Click({6000, 6500});
  ASSERT_EQ(Editor().Plan.ObjectCount, 1);

  QTest::mouseClick(window->Panneaux->pAffichage->cbPiece, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  Click({8000, 7500});
  ASSERT_EQ(Editor().Plan.Selected(selRoom), 1);
  window->Panneaux->pPiece->ePieceNom->setFocus();
  QTest::keyClicks(window->Panneaux->pPiece->ePieceNom, "Chambre");
  Click({4000, 4000});

  const std::string file = (Base() / "Chambre.Ostralune").string();
  prompts().saveFiles = {file};
  QTest::keySequence(window.get(), QKeySequence::Save);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Chambre");
  EXPECT_FALSE(window->PlanModifie());

  prompts().choices = {TReponse::Non};
  QTest::keySequence(window.get(), QKeySequence::New);
  EXPECT_EQ(Editor().Plan.WallCount, 0);
  EXPECT_EQ(Caption(), "Ostralune - V3.2 - Nouveau plan");

  prompts().openFiles = {file};
  QTest::keySequence(window.get(), QKeySequence::Open);
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  EXPECT_EQ(Editor().Plan.OpeningCount, 1);
  EXPECT_EQ(Editor().Plan.ObjectCount, 1);
  Editor().Plan.UpdateGeometry();
  ASSERT_EQ(Editor().Plan.RoomCount, 1);
  EXPECT_EQ(Editor().Plan.RoomNames.Value(Editor().Plan.Rooms[1].hash), "Chambre");

  // An edit after reopening, then undo: back to the plan as it was read.
  Trace({5000, 6500}, {9000, 6500});
  const int32_t walls = Editor().Plan.WallCount;
  ASSERT_GT(walls, 4);
  ClickCommand(window->Panneaux->pAction->vmlUndo);
  EXPECT_EQ(Editor().Plan.WallCount, 4);
  EXPECT_EQ(Editor().Plan.ObjectCount, 1);
}

}  // namespace
}  // namespace ostralune::testing

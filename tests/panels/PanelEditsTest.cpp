// A panel edits only the element it shows and only the field the user
// changed, what it shows is the plan's value exactly, entering and leaving
// a box records nothing, and the side menu does not jump back to its top.
#include <QScrollBar>
#include <QSlider>

#include "PanneauxFixture.h"

namespace ostralune::testing {
namespace {

using PanelEdits = PanneauxFixture;

// The opening tool selects the wall under the pointer without refilling
// the panels: the panel still shows the wall the user clicked.
TEST_F(PanelEdits, AHoveredWallIsNotTheOneThePanelEdits) {
  Plan().AddWall({5000, 5000}, {9000, 5000});
  Plan().AddWall({9000, 5000}, {9000, 8000});
  Refresh();
  Click({7000, 5000});
  ASSERT_EQ(Plan().Selected(selWall), 1);
  QTest::keyClick(&Editor(), Qt::Key_O);
  QTest::mouseMove(&Editor(), At({9000, 6500}));
  ASSERT_EQ(Plan().Selected(selWall), 2) << "the hover selects the other wall";
  const TPoint c2 = Plan().Corners[Plan().Walls[2].cornerB];

  Type(panneaux->pMur->ueMurEpais, "30");
  EXPECT_EQ(Plan().Walls[1].epais, 300);
  EXPECT_EQ(Plan().Walls[2].epais, 250);
  EXPECT_EQ(Plan().WallLength(2), 3000);
  EXPECT_EQ(Plan().Corners[Plan().Walls[2].cornerB], c2);
}

TEST_F(PanelEdits, ValuesAreShownExactlyAndOnlyTheChangedFieldIsWritten) {
  Plan().AddWall({5000, 5000}, {8000, 5000});             // 3000
  Plan().AddWall({5000, 7000}, {5600, 7000});             // 600
  Plan().AddOpening(1, 900, 450, kSorteOuverture, 0, 0);  // flush with corner A
  Refresh();

  // "3 m" typed once; a 600 mm wall then shows in full.
  Click({6500, 5000});
  Type(panneaux->pMur->ueMurLong, "3 m");
  Click({5300, 7000});
  ASSERT_EQ(Plan().Selected(selWall), 2);
  EXPECT_EQ(Shown(panneaux->pMur->ueMurLong), "0,60 m");
  Type(panneaux->pMur->ueMurEpais, "0,2 m");
  EXPECT_EQ(Plan().Walls[2].epais, 200) << "20 cm is a thickness like any other";
  EXPECT_EQ(Plan().WallLength(2), 600) << "the thickness alone was changed";

  // The opening flush with its corner shows 0 and stays put when its kind
  // changes.
  Click({5450, 5000});
  ASSERT_EQ(Plan().Selected(selOpening), 1);
  EXPECT_EQ(Shown(panneaux->pTrou->ueTroudCoin1), "0,00 cm");
  Choose(panneaux->pTrou->cbTrouSorte, 1);
  EXPECT_EQ(Plan().Openings[1].sorte, kSortePorteDroite);
  EXPECT_EQ(Plan().Openings[1].dcoin1, 450);
}

TEST_F(PanelEdits, AnObjectShowsItsOwnSizeAndRotationAndKeepsThem) {
  ClickBox(panneaux->pAffichage->cbVoirObjet);
  Plan().AddObject(6000, 6000, 800, 800, 0, 0, 1, "Table", "");
  Plan().AddObject(9000, 6000, 600, 600, 400, 0, 1, "Buffet", "");
  Refresh();
  Click({6000, 6000});
  Type(panneaux->pObjet->ueObjetL, "450 mm");
  ASSERT_EQ(Plan().Objects[1].l, 450);

  Click({9000, 6000});
  ASSERT_EQ(Plan().Selected(selObject), 2);
  EXPECT_EQ(Shown(panneaux->pObjet->ueObjetL), "600,00 mm");
  EXPECT_EQ(panneaux->pObjet->seObjetA->value(), 400);
  panneaux->pObjet->eObjetNom->setFocus();
  QTest::keyClicks(panneaux->pObjet->eObjetNom, " bas");
  const TObjet& buffet = Plan().Objects[2];
  EXPECT_EQ(buffet.nom, "Buffet bas");
  EXPECT_EQ(buffet.l, 600);
  EXPECT_EQ(buffet.h, 600);
  EXPECT_EQ(buffet.a, 400) << "a rotation beyond a turn is kept";
}

TEST_F(PanelEdits, EnteringAndLeavingABoxRecordsNothing) {
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Refresh();
  Click({6500, 5000});
  const size_t entries = Editor().Journal.Count();
  const uint64_t revision = Editor().Journal.Revision();
  for (TUnitEdit* entry : {panneaux->pMur->ueMurLong, panneaux->pMur->ueMurEpais}) {
    auto* box = entry->findChild<QLineEdit*>("boite");
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_Return);
  }
  Editor().setFocus();
  EXPECT_EQ(Editor().Journal.Count(), entries);
  EXPECT_EQ(Editor().Journal.Revision(), revision) << "the plan counts as changed";
}

TEST_F(PanelEdits, TheSideMenuStaysWhereTheUserScrolled) {
  Host().resize(1000, 300);
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Plan().AddWall({5000, 7000}, {8000, 7000});
  Refresh();
  Click({6500, 5000});
  QScrollBar* bar = menu->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum());
  const int value = bar->value();
  Click({6500, 7000});
  ASSERT_EQ(Plan().Selected(selWall), 2);
  EXPECT_EQ(bar->value(), value);
}

}  // namespace
}  // namespace ostralune::testing

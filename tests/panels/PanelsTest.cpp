// The property panels drive the plan: each shows for its kind of selection,
// is filled from the element exactly, and writes back only the field the
// user changed, to the element it shows, journalled when it is made;
// lengths from either end of a wall, display options and zoom.
#include <QSlider>

#include "PanneauxFixture.h"
#include "common/uCommun.h"

namespace ostralune::testing {
namespace {

using Panels = PanneauxFixture;

// On an empty plan only the File, Action and Display sections show; the element panels, undo and
// save stay hidden.
TEST_F(Panels, NothingSelectedShowsTheFileActionAndDisplaySections) {
  EXPECT_TRUE(panneaux->pFichier->Panneau->isVisible());
  EXPECT_TRUE(panneaux->pAction->Panneau->isVisible());
  EXPECT_TRUE(panneaux->pAffichage->Panneau->isVisible());
  for (QWidget* panel :
       {panneaux->pMur->Panneau, panneaux->pTrou->Panneau, panneaux->pObjet->Panneau, panneaux->pPiece->Panneau})
    EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(panneaux->pAction->vmlUndo->isVisible());
  EXPECT_FALSE(panneaux->pFichier->mlSauverPlan->isVisible());
  // The label shows zx × 1000 as a percentage: 0.05 gives 50 %.
  EXPECT_EQ(panneaux->pAffichage->lZoom->text(), "Zoom : 50 %");
  EXPECT_EQ(panneaux->pAffichage->tbZoom->value(), 50);
  EXPECT_EQ(panneaux->pAction->vrelMenuLabel2->toolTip(), "Ajouter un mur au plan");
}

TEST_F(Panels, TracingWithTheMouseBringsTheCommandsThatNeedWalls) {
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  Trace({9000, 8000}, {5000, 8000});
  ASSERT_EQ(Plan().WallCount, 3);
  EXPECT_FALSE(panneaux->pFichier->mlSauverPlan->isHidden());
  // Three walls are not yet closed, so the object and laser commands stay hidden; the fourth
  // closes the rectangle and brings them, and undoing it hides them again.
  EXPECT_FALSE(panneaux->pAction->vmlAddObjet->isVisible());
  EXPECT_FALSE(panneaux->pAction->vmlTelemetreLaser->isVisible());
  EXPECT_TRUE(panneaux->pAction->vmlUndo->isVisible());
  EXPECT_EQ(panneaux->pAction->vmlUndo->toolTip().toStdString(), LastUndoLabel());

  Trace({5000, 8000}, {5000, 5000});
  EXPECT_EQ(Plan().WallCount, 4);
  EXPECT_TRUE(panneaux->pAction->vmlAddObjet->isVisible());
  EXPECT_TRUE(panneaux->pAction->vmlTelemetreLaser->isVisible());

  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Plan().WallCount, 3);
  EXPECT_FALSE(panneaux->pAction->vmlAddObjet->isVisible());
}

TEST_F(Panels, WallLengthIsKeptFromTheChosenEnd) {
  Plan().AddWall({5000, 5000}, {9000, 5000});
  Plan().Walls[1].epais = 150;
  Refresh();
  Click({7000, 5000});
  ASSERT_EQ(Plan().Selected(selWall), 1);
  EXPECT_TRUE(panneaux->pMur->Panneau->isVisible());
  EXPECT_FALSE(panneaux->pAffichage->Panneau->isVisible());
  EXPECT_EQ(panneaux->pMur->cbMurPointAB->currentText(), "A");
  // The 4000 mm wall is shown in cm with two decimals.
  EXPECT_EQ(Shown(panneaux->pMur->ueMurLong), "400,00 cm");
  EXPECT_EQ(Shown(panneaux->pMur->ueMurEpais), "15,00 cm");
  // Selecting the wall makes its thickness the default for new walls.
  EXPECT_EQ(Plan().DefaultThickness, 150);

  // A bare "250" is read in cm, giving 2500 mm: end A stays and B moves to 5000 + 2500 = 7500.
  Type(panneaux->pMur->ueMurLong, "250");
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerA], (TPoint{5000, 5000}));
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerB], (TPoint{7500, 5000}));

  // With end B chosen, B stays: "3 m" gives 3000, so A moves to 7500 - 3000 = 4500.
  Choose(panneaux->pMur->cbMurPointAB, 1);
  EXPECT_EQ(Shown(panneaux->pMur->ueMurLong), "250,00 cm");
  Type(panneaux->pMur->ueMurLong, "3 m");
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerA], (TPoint{4500, 5000}));
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerB], (TPoint{7500, 5000}));

  Type(panneaux->pMur->ueMurEpais, "20");
  EXPECT_EQ(Plan().Walls[1].epais, 200);
  // Each edit is one journal entry, made at once.
  EXPECT_EQ(Editor().Journal.Count(), 3u);
  EXPECT_EQ(LastUndoLabel(), "Modification mur");
  EXPECT_EQ(Editor().Journal.Snapshot(2), PlanText());
  EXPECT_TRUE(panneaux->pAction->vmlUndo->isVisible());

  // The next traced wall takes the thickness last given.
  Trace({5000, 7000}, {9000, 7000});
  ASSERT_EQ(Plan().WallCount, 2);
  // The new wall takes 200, the default set by the last thickness edit.
  EXPECT_EQ(Plan().Walls[2].epais, 200);
}

TEST_F(Panels, OpeningDistanceIsMeasuredFromTheChosenEnd) {
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Plan().AddOpening(1, 900, 1200, kSorteOuverture, 0, 0);
  Refresh();
  Click({6200, 5000});
  ASSERT_EQ(Plan().Selected(selOpening), 1);
  EXPECT_TRUE(panneaux->pTrou->Panneau->isVisible());
  EXPECT_EQ(Shown(panneaux->pTrou->ueTrouLarge), "90,00 cm");
  // dcoin1 is the centre's distance from A, and the panel shows the near edge instead: 1200 - 900
  // / 2 = 750.
  EXPECT_EQ(Shown(panneaux->pTrou->ueTroudCoin1), "75,00 cm");
  EXPECT_EQ(panneaux->pTrou->cbTrouSorte->currentText(), "Ouverture");
  EXPECT_FALSE(panneaux->pTrou->cbTrouCote->isVisible());

  Choose(panneaux->pTrou->cbTrouPointAB, 1);
  // Measured from B: 3000 - 1200 - 450 = 1350.
  EXPECT_EQ(Shown(panneaux->pTrou->ueTroudCoin1), "135,00 cm");
  Type(panneaux->pTrou->ueTroudCoin1, "100");
  EXPECT_EQ(Plan().Openings[1].dcoin1, 3000 - 1000 - 450);

  // A wider opening keeps its near edge where it was from that end.
  Type(panneaux->pTrou->ueTrouLarge, "120");
  // The width grows to 1200 and the half-width to 600, while the near edge stays 1000 from B: 3000
  // - 1000 - 600 = 1400.
  EXPECT_EQ(Plan().Openings[1].large, 1200);
  EXPECT_EQ(Plan().Openings[1].dcoin1, 3000 - 1000 - 600);
  EXPECT_EQ(Shown(panneaux->pTrou->ueTroudCoin1), "100,00 cm");

  // Past the wall's other end, the opening is held within the wall and the
  // panel shows where it went.
  Type(panneaux->pTrou->ueTroudCoin1, "280");
  // 280 cm from B would give 3000 - 2800 - 600 = -400, so the centre is held at 600, one
  // half-width from A, and B then reads 3000 - 600 - 600 = 1800.
  EXPECT_EQ(Plan().Openings[1].dcoin1, 600);
  EXPECT_EQ(Shown(panneaux->pTrou->ueTroudCoin1), "180,00 cm");
}

TEST_F(Panels, OpeningKindShuttersAndSide) {
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Plan().AddOpening(1, 900, 1500, kSorteOuverture, 0, 0);
  Refresh();
  Click({6500, 5000});
  ASSERT_EQ(Plan().Selected(selOpening), 1);
  const struct {
    int index;
    int32_t code;
  } kinds[] = {{2, kSortePorteGauche}, {5, kSorteFenetreDecale}, {1, kSortePorteDroite},
               {3, kSortePorteDouble}, {4, kSorteFenetreCentre}, {0, kSorteOuverture}};
  for (const auto& kind : kinds) {
    Choose(panneaux->pTrou->cbTrouSorte, kind.index);
    EXPECT_EQ(Plan().Openings[1].sorte, kind.code) << kind.index;
    // The side box shows for every kind except the plain opening at index 0.
    EXPECT_EQ(panneaux->pTrou->cbTrouCote->isVisible(), kind.index > 0) << kind.index;
  }
  // Setting the shutter on a plain opening brings the side box too.
  Choose(panneaux->pTrou->cbTrouVolet, 3);
  EXPECT_EQ(Plan().Openings[1].volet, 3);
  ASSERT_TRUE(panneaux->pTrou->cbTrouCote->isVisible()) << "a shutter alone brings the side box";
  ClickBox(panneaux->pTrou->cbTrouCote);
  EXPECT_EQ(Plan().Openings[1].cote, 1);
  EXPECT_EQ(LastUndoLabel(), "Modification ouverture");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());
}

TEST_F(Panels, ObjectEditsAreJournalledWhenMadeANameTypedIsOneEntry) {
  AddRectangle(Plan(), {5000, 5000}, {9000, 8000});
  Plan().AddObject(6500, 6500, 1000, 600, 0, 0, 0, "Table", "");
  Refresh();
  // A base entry is recorded first, so undo later has a state to return to.
  Editor().AddUndo("Plan de départ");
  ClickBox(panneaux->pAffichage->cbVoirObjet);
  ASSERT_TRUE(Plan().ShowObjects);
  Click({6500, 6500});
  ASSERT_EQ(Plan().Selected(selObject), 1);
  EXPECT_EQ(panneaux->pObjet->eObjetNom->text(), "Table");
  EXPECT_EQ(Shown(panneaux->pObjet->ueObjetL), "100,00 cm");
  EXPECT_EQ(Shown(panneaux->pObjet->ueObjetH), "60,00 cm");
  EXPECT_TRUE(panneaux->pObjet->vmlObjetDuplique->isVisible());
  EXPECT_FALSE(panneaux->pObjet->cbObjetBordure->isVisible()) << "no picture";
  EXPECT_FALSE(panneaux->pObjet->vmlObjetSupprimeImage->isVisible());

  const size_t entries = Editor().Journal.Count();
  // Bare numbers are read in cm: "80" gives 800 and "45" gives 450.
  Type(panneaux->pObjet->ueObjetL, "80");
  Type(panneaux->pObjet->ueObjetH, "45");
  panneaux->pObjet->eObjetNom->setFocus();
  QTest::keyClicks(panneaux->pObjet->eObjetNom, " basse");
  panneaux->pObjet->seObjetA->setFocus();
  // The arrow key raises the rotation from 0 to 1.
  QTest::keyClick(panneaux->pObjet->seObjetA, Qt::Key_Up);
  const TObjet& o = Plan().Objects[1];
  EXPECT_EQ(o.l, 800);
  EXPECT_EQ(o.h, 450);
  EXPECT_EQ(o.nom, "Table basse");
  EXPECT_EQ(o.a, 1);
  // Width, depth, the name typed letter by letter, the rotation.
  EXPECT_EQ(Editor().Journal.Count(), entries + 4);
  EXPECT_EQ(LastUndoLabel(), "Modification objet");
  EXPECT_EQ(Editor().Journal.Snapshot(entries + 3), PlanText());
  Click({8500, 7500});
  EXPECT_EQ(Editor().Journal.Count(), entries + 4) << "a click records nothing more";

  // Undo takes back exactly the last edit.
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Plan().Objects[1].a, 0);
  EXPECT_EQ(Plan().Objects[1].nom, "Table basse");
  QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Plan().Objects[1].nom, "Table");
  EXPECT_EQ(Plan().Objects[1].h, 450);
}

TEST_F(Panels, DuplicatingAnObjectAndRemovingItsPicture) {
  std::filesystem::create_directories(DossierCache);
  // The picture is copied into the cache under the key "rouge", which the object then uses.
  std::filesystem::copy_file(OSTRALUNE_TEST_DATA "/red_picture.png", DossierCache + "rouge.img");
  Plan().AddObject(6500, 6500, 1000, 600, 0, 0, 1, "Tapis", "rouge");
  Editor().AttachObjectPicture(1, "rouge");
  ASSERT_NE(Plan().Objects[1].picture, nullptr);
  ClickBox(panneaux->pAffichage->cbVoirObjet);
  Click({6500, 6500});
  ASSERT_EQ(Plan().Selected(selObject), 1);
  EXPECT_TRUE(panneaux->pObjet->cbObjetBordure->isVisible());
  EXPECT_TRUE(panneaux->pObjet->cbObjetBordure->isChecked());

  ClickCommand(panneaux->pObjet->vmlObjetDuplique);
  ASSERT_EQ(Plan().ObjectCount, 2);
  // The copy is placed 100 further along x, keeps the same key, and the selection stays on the
  // original.
  EXPECT_EQ(Plan().Objects[2].x, 6600);
  EXPECT_EQ(Plan().Objects[2].cle, "rouge");
  EXPECT_EQ(Plan().Selected(selObject), 1);
  EXPECT_EQ(LastUndoLabel(), "Dupliquer un objet");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());

  // Answers are used in order: No to the first question, Yes to the second.
  prompts.answers = {false, true};
  ClickCommand(panneaux->pObjet->vmlObjetSupprimeImage);
  EXPECT_NE(Plan().Objects[1].picture, nullptr) << "answered No";
  ClickCommand(panneaux->pObjet->vmlObjetSupprimeImage);
  EXPECT_EQ(prompts.asked.back(), "Etes vous sur de supprimer l'image de cet objet ?");
  EXPECT_EQ(Plan().Objects[1].picture, nullptr);
  // Removing the picture also clears the object's key.
  EXPECT_EQ(Plan().Objects[1].cle, "");
  EXPECT_EQ(LastUndoLabel(), "Supprimer l'image");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());
  EXPECT_FALSE(panneaux->pObjet->cbObjetBordure->isVisible());
  EXPECT_FALSE(panneaux->pObjet->vmlObjetSupprimeImage->isVisible());
}

TEST_F(Panels, RoomNameKindAndColour) {
  AddRectangle(Plan(), {5000, 5000}, {9000, 8000});
  Refresh();
  Editor().AddUndo("Plan de départ");
  ClickBox(panneaux->pAffichage->cbPiece);
  Click({7000, 6500});
  ASSERT_EQ(Plan().Selected(selRoom), 1);
  const std::string key = Plan().Rooms[1].hash;
  EXPECT_TRUE(panneaux->pPiece->Panneau->isVisible());
  EXPECT_EQ(panneaux->pPiece->ePieceNom->text(), "");
  // A new room has no name, the blank kind " " and a light grey colour.
  EXPECT_EQ(panneaux->pPiece->cbPieceSorte->currentText(), " ");
  EXPECT_EQ(panneaux->pPiece->sPieceCouleur->Couleur(), QColor(230, 230, 230));

  const size_t entries = Editor().Journal.Count();
  panneaux->pPiece->ePieceNom->setFocus();
  QTest::keyClicks(panneaux->pPiece->ePieceNom, "Salon");
  Choose(panneaux->pPiece->cbPieceSorte, 7);
  // The first pick is cancelled (nullopt), the second gives 200, 100, 50.
  prompts.colours = {std::nullopt, RGB(200, 100, 50)};
  QTest::mouseClick(panneaux->pPiece->sPieceCouleur, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Plan().RoomColours.Value(key), "") << "cancelled: nothing written";
  QTest::mouseClick(panneaux->pPiece->sPieceCouleur, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Plan().RoomNames.Value(key), "Salon");
  EXPECT_EQ(Plan().RoomKinds.Value(key), "Double séjour");
  // The colour is stored as hex: 200, 100, 50 gives C8, 64, 32.
  EXPECT_EQ(Plan().RoomColours.Value(key), "C86432");
  EXPECT_EQ(panneaux->pPiece->sPieceCouleur->Couleur(), QColor(200, 100, 50));

  // The name typed, the kind stepped through the list, the colour chosen.
  EXPECT_EQ(LastUndoLabel(), "Modification pièce");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());
  const size_t afterEdits = Editor().Journal.Count();
  // Only a lower bound is checked, because choosing the kind steps through the list and can record
  // more than one entry.
  EXPECT_GE(afterEdits, entries + 3);
  Click({4000, 4000});
  EXPECT_EQ(Editor().Journal.Count(), afterEdits);
  Click({7000, 6500});
  EXPECT_EQ(panneaux->pPiece->ePieceNom->text(), "Salon");
  EXPECT_EQ(panneaux->pPiece->cbPieceSorte->currentText(), "Double séjour");
}

TEST_F(Panels, DisplayOptionsReachThePlanAndSubOptionsFollowTheirOption) {
  TpAffichage& d = *panneaux->pAffichage;
  const auto click = [](QCheckBox* box) { ClickBox(box); };
  EXPECT_TRUE(Plan().ShowProblems);
  click(d.cbDimension);
  EXPECT_TRUE(Plan().ShowDimensions);
  click(d.cbProbleme);
  EXPECT_FALSE(Plan().ShowProblems);

  // A sub-option shows only while its parent is checked, but it keeps its state and still reaches
  // the plan while hidden.
  EXPECT_FALSE(d.cbPieceNom->isVisible());
  click(d.cbPiece);
  EXPECT_TRUE(Plan().ShowRooms);
  ASSERT_TRUE(d.cbPieceNom->isVisible());
  ASSERT_TRUE(d.cbPieceSurface->isVisible());
  click(d.cbPieceNom);
  click(d.cbPieceSurface);
  EXPECT_TRUE(Plan().ShowRoomNames);
  EXPECT_TRUE(Plan().ShowRoomSurfaces);
  // Hidden sub-options keep their state, which the plan still takes.
  click(d.cbPiece);
  EXPECT_FALSE(d.cbPieceNom->isVisible());
  EXPECT_FALSE(Plan().ShowRooms);
  EXPECT_TRUE(Plan().ShowRoomNames);
  EXPECT_TRUE(Plan().ShowRoomSurfaces);

  click(d.cbVoirObjet);
  ASSERT_TRUE(d.cbVoirNomObjet->isVisible());
  click(d.cbVoirNomObjet);
  EXPECT_TRUE(Plan().ShowObjects);
  EXPECT_TRUE(Plan().ShowObjectNames);
}

TEST_F(Panels, WheelZoomKeepsThePlanPointUnderThePointer) {
  const QPoint pointer(300, 200);
  const TPoint under{Plan().PlanX(pointer.x()), Plan().PlanY(pointer.y())};
  Wheel(pointer, 120);
  // One notch from 0.05 gives 0.05 × 1.1 = 0.055.
  EXPECT_DOUBLE_EQ(Plan().zx, 0.055);
  EXPECT_DOUBLE_EQ(Plan().zy, 0.055);
  // The plan point under the pointer moves by at most 20 mm.
  EXPECT_NEAR(Plan().PlanX(pointer.x()), under.x, 20);
  EXPECT_NEAR(Plan().PlanY(pointer.y()), under.y, 20);
  EXPECT_EQ(panneaux->pAffichage->lZoom->text(), "Zoom : 55 %");
  EXPECT_EQ(panneaux->pAffichage->tbZoom->value(), 55);
  Wheel(pointer, -120);
  EXPECT_NEAR(Plan().zx, 0.05, 1e-9);

  // At the limits the wheel changes nothing.
  panneaux->ShowZoom(0.5);
  // 0.5 is the highest zoom and 0.006 the lowest, so a notch beyond either changes nothing.
  Wheel(pointer, 120);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.5);
  panneaux->ShowZoom(0.006);
  Wheel(pointer, -120);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.006);
}

TEST_F(Panels, ZoomLabelResetsTo100AboutTheViewCentre) {
  const TPoint centre{Plan().ViewWidth / 2, Plan().ViewHeight / 2};
  const TPoint under{Plan().PlanX(centre.x), Plan().PlanY(centre.y)};
  // Clicking the label sets zx to 0.1 (100 %) and keeps the plan point at the view's centre.
  ClickCommand(panneaux->pAffichage->lZoom);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.1);
  EXPECT_EQ(panneaux->pAffichage->tbZoom->value(), 100);
  EXPECT_EQ(panneaux->pAffichage->lZoom->text(), "Zoom : 100 %");
  EXPECT_NEAR(Plan().PlanX(centre.x), under.x, 10);
  EXPECT_NEAR(Plan().PlanY(centre.y), under.y, 10);

  panneaux->pAffichage->tbZoom->setFocus();
  // One step of the slider adds 10 %: 0.1 becomes 0.11.
  QTest::keyClick(panneaux->pAffichage->tbZoom, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.11);
  EXPECT_EQ(panneaux->pAffichage->lZoom->text(), "Zoom : 110 %");
}

}  // namespace
}  // namespace ostralune::testing

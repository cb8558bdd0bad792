// The property panels drive the plan: each shows for its kind of selection,
// is filled from the element exactly, and writes back only the field the
// user changed, to the element it shows, journalled when it is made;
// lengths from either end of a wall, display options and zoom.
#include <QSlider>
#include <QStatusBar>

#include "PanelsFixture.h"
#include "common/uCommun.h"

namespace ostralune::testing {
namespace {

using Panels = PanelsFixture;

// A new window has an empty plan and an empty journal, so undo and save stay hidden.
TEST_F(Panels, NothingSelectedShowsTheFileActionAndDisplaySections) {
  Start();
  EXPECT_TRUE(window->pFichier->Panneau->isVisible());
  EXPECT_TRUE(window->pAction->Panneau->isVisible());
  EXPECT_TRUE(window->pAffichage->Panneau->isVisible());
  for (QWidget* panel :
       {window->pMur->Panneau, window->pTrou->Panneau, window->pObjet->Panneau, window->pPiece->Panneau})
    EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(window->pAction->vmlUndo->isVisible());
  EXPECT_FALSE(window->pFichier->mlSauverPlan->isVisible());
  // The zoom label and slider show the scale × 1000: the starting scale 0.05 reads 50.
  EXPECT_EQ(window->pAffichage->lZoom->text(), "Zoom : 50 %");
  EXPECT_EQ(window->pAffichage->tbZoom->value(), 50);
  // A zero wake-up delay makes tooltips show at once.
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
  EXPECT_EQ(window->pAction->vrelMenuLabel2->toolTip(), "Ajouter un mur au plan");
}

// Three walls are enough for save and undo, but adding an object and the laser rangefinder appear
// only at the fourth wall and go again when undo takes it back.
TEST_F(Panels, TracingWithTheMouseBringsTheCommandsThatNeedWalls) {
  Start();
  Trace({5000, 5000}, {9000, 5000});
  Trace({9000, 5000}, {9000, 8000});
  Trace({9000, 8000}, {5000, 8000});
  ASSERT_EQ(Plan().WallCount, 3);
  EXPECT_FALSE(window->pFichier->mlSauverPlan->isHidden());
  EXPECT_FALSE(window->pAction->vmlAddObjet->isVisible());
  EXPECT_FALSE(window->pAction->vmlTelemetreLaser->isVisible());
  EXPECT_TRUE(window->pAction->vmlUndo->isVisible());
  // Undo's tooltip names the edit it would take back: the journal's last label.
  EXPECT_EQ(window->pAction->vmlUndo->toolTip().toStdString(), LastUndoLabel());

  Trace({5000, 8000}, {5000, 5000});
  EXPECT_EQ(Plan().WallCount, 4);
  EXPECT_TRUE(window->pAction->vmlAddObjet->isVisible());
  EXPECT_TRUE(window->pAction->vmlTelemetreLaser->isVisible());

  ClickCommand(window->pAction->vmlUndo);
  EXPECT_EQ(Plan().WallCount, 3);
  EXPECT_FALSE(window->pAction->vmlAddObjet->isVisible());
}

// Each action command sets the editor's mode, puts its instruction in the status bar and shows a
// tip that can be ticked off.
TEST_F(Panels, ActionCommandsSetTheToolAndExplainIt) {
  Start();
  // With no wall yet, the opening tool's tip asks for one to be traced first.
  ClickCommand(window->pAction->vrelMenuLabel3);
  EXPECT_EQ(Editor().Mode, modeAjouterOuverture);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Cliquez sur un mur du plan pour placer une ouverture.");
  EXPECT_EQ(prompts().calls.back().text, "Avant de placer une ouverture, vous devez tracer un mur.");
  EXPECT_TRUE(prompts().calls.back().withBox);

  ClickCommand(window->pAction->vrelMenuLabel2);
  EXPECT_EQ(Editor().Mode, modeTracerMur);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Cliquez sur le plan et déplacez la souris pour tracer le mur.");
  EXPECT_EQ(prompts().calls.back().text,
            "Pour tracer un mur, cliquez sur le plan puis déplacez la souris en la maintenant appuyé.");

  // Once the tracing tip is switched off, a plan of more than three walls
  // gets the keyboard shortcut's tip instead.
  prompts().ticks = {true};
  ClickCommand(window->pAction->vrelMenuLabel2);
  AddRectangle(Plan(), {5000, 5000}, {9000, 8000});
  // Counting the calls before the click proves that it shows exactly one tip, the shortcut's, and
  // not the tracing tip that was ticked off.
  const size_t before = prompts().calls.size();
  ClickCommand(window->pAction->vrelMenuLabel2);
  ASSERT_EQ(prompts().calls.size(), before + 1);
  EXPECT_EQ(prompts().calls.back().text,
            "Vous pouvez cliquer sur la touche \"M\" du clavier pour tracer un nouveau mur.");

  // The rectangle was added straight to the plan, so the geometry and the selection change are run
  // by hand for the window to count its four walls and show the commands that need them.
  Refresh();
  window->SelectionChange();
  ClickCommand(window->pAction->vmlTelemetreLaser);
  EXPECT_EQ(Editor().Mode, modeTelemetre);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Placez la souris sur un mur pour mesurer la distance.");

  // Choosing to add an object also turns on the objects' display, in the box and in the plan.
  ClickCommand(window->pAction->vmlAddObjet);
  EXPECT_EQ(Editor().Mode, modeAjouterObjet);
  EXPECT_TRUE(window->pAffichage->cbVoirObjet->isChecked());
  EXPECT_TRUE(Plan().ShowObjects);
}

// The wall runs from x 5000 to 9000, so it shows 4000 mm as "400,00 cm", and its 150 mm thickness
// as "15,00 cm".
TEST_F(Panels, WallLengthIsKeptFromTheChosenEnd) {
  Start();
  Plan().AddWall({5000, 5000}, {9000, 5000});
  Plan().Walls[1].epais = 150;
  Refresh();
  Click({7000, 5000});
  ASSERT_EQ(Plan().Selected(selWall), 1);
  EXPECT_TRUE(window->pMur->Panneau->isVisible());
  EXPECT_FALSE(window->pAffichage->Panneau->isVisible());
  EXPECT_EQ(window->pMur->cbMurPointAB->currentText(), "A");
  EXPECT_EQ(Shown(window->pMur->ueMurLong), "400,00 cm");
  EXPECT_EQ(Shown(window->pMur->ueMurEpais), "15,00 cm");
  // Selecting the wall makes its thickness the default for the next one.
  EXPECT_EQ(Plan().DefaultThickness, 150);

  // A number typed without a unit is read in centimetres: with end A kept, B moves from 9000 to
  // 5000 + 2500 = 7500.
  Type(window->pMur->ueMurLong, "250");
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerA], (TPoint{5000, 5000}));
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerB], (TPoint{7500, 5000}));

  // With end B chosen, the length still reads 250 cm, but "3 m" now keeps B at 7500 and moves A to
  // 7500 − 3000 = 4500.
  Choose(window->pMur->cbMurPointAB, 1);
  EXPECT_EQ(Shown(window->pMur->ueMurLong), "250,00 cm");
  Type(window->pMur->ueMurLong, "3 m");
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerA], (TPoint{4500, 5000}));
  EXPECT_EQ(Plan().Corners[Plan().Walls[1].cornerB], (TPoint{7500, 5000}));

  // 20 cm is stored as 200 mm.
  Type(window->pMur->ueMurEpais, "20");
  EXPECT_EQ(Plan().Walls[1].epais, 200);
  // Each edit is one journal entry, made at once.
  EXPECT_EQ(Editor().Journal.Count(), 3u);
  EXPECT_EQ(LastUndoLabel(), "Modification mur");
  // The last snapshot equals the plan's text, so the entry is taken after the edit and holds its
  // result.
  EXPECT_EQ(Editor().Journal.Snapshot(2), PlanText());
  EXPECT_TRUE(window->pAction->vmlUndo->isVisible());

  // The next traced wall takes the thickness last given.
  Trace({5000, 7000}, {9000, 7000});
  // The wall traced after the panel edit takes 200, the thickness last typed.
  ASSERT_EQ(Plan().WallCount, 2);
  EXPECT_EQ(Plan().Walls[2].epais, 200);
}

// The wall is 3000 long, and the opening, 900 wide, is stored with dcoin1 1200; the panel shows
// its nearest edge, 1200 − 450 = 750 mm from A.
TEST_F(Panels, OpeningDistanceIsMeasuredFromTheChosenEnd) {
  Start();
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Plan().AddOpening(1, 900, 1200, kSorteOuverture, 0, 0);
  Refresh();
  Click({6200, 5000});
  ASSERT_EQ(Plan().Selected(selOpening), 1);
  EXPECT_TRUE(window->pTrou->Panneau->isVisible());
  EXPECT_EQ(Shown(window->pTrou->ueTrouLarge), "90,00 cm");
  EXPECT_EQ(Shown(window->pTrou->ueTroudCoin1), "75,00 cm");
  EXPECT_EQ(window->pTrou->cbTrouSorte->currentText(), "Ouverture");
  // The side box stays hidden for a plain opening without a shutter.
  EXPECT_FALSE(window->pTrou->cbTrouCote->isVisible());

  // From end B the same edge is 3000 − 1200 − 450 = 1350 mm away.
  Choose(window->pTrou->cbTrouPointAB, 1);
  EXPECT_EQ(Shown(window->pTrou->ueTroudCoin1), "135,00 cm");
  // 100 cm from B is stored back as dcoin1 3000 − 1000 − 450 = 1550.
  Type(window->pTrou->ueTroudCoin1, "100");
  EXPECT_EQ(Plan().Openings[1].dcoin1, 3000 - 1000 - 450);

  // A wider opening keeps its near edge where it was from that end.
  Type(window->pTrou->ueTrouLarge, "120");
  // At 1200 wide, dcoin1 becomes 3000 − 1000 − 600 = 1400, so the near edge stays 100 cm from B.
  EXPECT_EQ(Plan().Openings[1].large, 1200);
  EXPECT_EQ(Plan().Openings[1].dcoin1, 3000 - 1000 - 600);
  EXPECT_EQ(Shown(window->pTrou->ueTroudCoin1), "100,00 cm");

  // Past the wall's other end, the opening is held within the wall and the
  // panel shows where it went.
  Type(window->pTrou->ueTroudCoin1, "280");
  EXPECT_EQ(Plan().Openings[1].dcoin1, 600);
  EXPECT_EQ(Shown(window->pTrou->ueTroudCoin1), "180,00 cm");
}

TEST_F(Panels, OpeningKindShuttersAndSide) {
  Start();
  Plan().AddWall({5000, 5000}, {8000, 5000});
  Plan().AddOpening(1, 900, 1500, kSorteOuverture, 0, 0);
  Refresh();
  Click({6500, 5000});
  ASSERT_EQ(Plan().Selected(selOpening), 1);
  // The list positions are visited out of order, so the choices move both up and down the list;
  // the side box shows for every kind but the plain opening at index 0.
  const struct {
    int index;
    int32_t code;
  } kinds[] = {{2, kSortePorteGauche}, {5, kSorteFenetreDecale}, {1, kSortePorteDroite},
               {3, kSortePorteDouble}, {4, kSorteFenetreCentre}, {0, kSorteOuverture}};
  for (const auto& kind : kinds) {
    Choose(window->pTrou->cbTrouSorte, kind.index);
    EXPECT_EQ(Plan().Openings[1].sorte, kind.code) << kind.index;
    EXPECT_EQ(window->pTrou->cbTrouCote->isVisible(), kind.index > 0) << kind.index;
  }
  // The kind is back to a plain opening here, so the side box showing again is due to the shutter
  // alone.
  Choose(window->pTrou->cbTrouVolet, 3);
  EXPECT_EQ(Plan().Openings[1].volet, 3);
  ASSERT_TRUE(window->pTrou->cbTrouCote->isVisible()) << "a shutter alone brings the side box";
  QTest::mouseClick(window->pTrou->cbTrouCote, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  EXPECT_EQ(Plan().Openings[1].cote, 1);
  EXPECT_EQ(LastUndoLabel(), "Modification ouverture");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());
}

TEST_F(Panels, ObjectEditsAreJournalledWhenMadeANameTypedIsOneEntry) {
  Start();
  AddRectangle(Plan(), {5000, 5000}, {9000, 8000});
  Plan().AddObject(6500, 6500, 1000, 600, 0, 0, 0, "Table", "");
  Refresh();
  Editor().AddUndo("Plan de départ");
  QTest::mouseClick(window->pAffichage->cbVoirObjet, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  ASSERT_TRUE(Plan().ShowObjects);
  Click({6500, 6500});
  ASSERT_EQ(Plan().Selected(selObject), 1);
  EXPECT_EQ(window->pObjet->eObjetNom->text(), "Table");
  EXPECT_EQ(Shown(window->pObjet->ueObjetL), "100,00 cm");
  EXPECT_EQ(Shown(window->pObjet->ueObjetH), "60,00 cm");
  EXPECT_TRUE(window->pObjet->vmlObjetDuplique->isVisible());
  // Without a picture, the border box and the picture removal stay hidden.
  EXPECT_FALSE(window->pObjet->cbObjetBordure->isVisible()) << "no picture";
  EXPECT_FALSE(window->pObjet->vmlObjetSupprimeImage->isVisible());

  // The width at 80 cm, the depth at 45 cm, the name typed letter by letter and one step of the
  // rotation should give exactly four journal entries.
  const size_t entries = Editor().Journal.Count();
  Type(window->pObjet->ueObjetL, "80");
  Type(window->pObjet->ueObjetH, "45");
  window->pObjet->eObjetNom->setFocus();
  QTest::keyClicks(window->pObjet->eObjetNom, " basse");
  window->pObjet->seObjetA->setFocus();
  QTest::keyClick(window->pObjet->seObjetA, Qt::Key_Up);
  const TObjet& o = Plan().Objects[1];
  EXPECT_EQ(o.l, 800);
  EXPECT_EQ(o.h, 450);
  EXPECT_EQ(o.nom, "Table basse");
  EXPECT_EQ(o.a, 1);
  // Width, depth, the name typed letter by letter, the rotation.
  EXPECT_EQ(Editor().Journal.Count(), entries + 4);
  EXPECT_EQ(LastUndoLabel(), "Modification objet");
  EXPECT_EQ(Editor().Journal.Snapshot(entries + 3), PlanText());
  // A click on empty floor changes the selection but writes no entry.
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
  Start();
  // The picture is put in the cache folder as the key followed by ".img", under the key the object
  // then names.
  std::filesystem::create_directories(DossierCache);
  std::filesystem::copy_file(OSTRALUNE_TEST_DATA "/red_picture.png", DossierCache + "rouge.img");
  Plan().AddObject(6500, 6500, 1000, 600, 0, 0, 1, "Tapis", "rouge");
  Editor().AttachObjectPicture(1, "rouge");
  ASSERT_NE(Plan().Objects[1].picture, nullptr);
  QTest::mouseClick(window->pAffichage->cbVoirObjet, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  Click({6500, 6500});
  ASSERT_EQ(Plan().Selected(selObject), 1);
  EXPECT_TRUE(window->pObjet->cbObjetBordure->isVisible());
  EXPECT_TRUE(window->pObjet->cbObjetBordure->isChecked());

  // The copy is placed 100 to the right of the original at 6500, keeps its picture key, and the
  // original stays selected.
  ClickCommand(window->pObjet->vmlObjetDuplique);
  ASSERT_EQ(Plan().ObjectCount, 2);
  EXPECT_EQ(Plan().Objects[2].x, 6600);
  EXPECT_EQ(Plan().Objects[2].cle, "rouge");
  EXPECT_EQ(Plan().Selected(selObject), 1);
  EXPECT_EQ(LastUndoLabel(), "Dupliquer un objet");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());

  // One answer for each confirmation: No to the first removal, Yes to the second.
  prompts().answers = {false, true};
  ClickCommand(window->pObjet->vmlObjetSupprimeImage);
  EXPECT_NE(Plan().Objects[1].picture, nullptr) << "answered No";
  ClickCommand(window->pObjet->vmlObjetSupprimeImage);
  EXPECT_EQ(prompts().asked.back(), "Etes vous sur de supprimer l'image de cet objet ?");
  EXPECT_EQ(Plan().Objects[1].picture, nullptr);
  // Removing the picture also clears the object's key.
  EXPECT_EQ(Plan().Objects[1].cle, "");
  EXPECT_EQ(LastUndoLabel(), "Supprimer l'image");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());
  EXPECT_FALSE(window->pObjet->cbObjetBordure->isVisible());
  EXPECT_FALSE(window->pObjet->vmlObjetSupprimeImage->isVisible());
}

TEST_F(Panels, RoomNameKindAndColour) {
  Start();
  AddRectangle(Plan(), {5000, 5000}, {9000, 8000});
  Refresh();
  Editor().AddUndo("Plan de départ");
  QTest::mouseClick(window->pAffichage->cbPiece, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
  Click({7000, 6500});
  ASSERT_EQ(Plan().Selected(selRoom), 1);
  const std::string key = Plan().Rooms[1].hash;
  EXPECT_TRUE(window->pPiece->Panneau->isVisible());
  // A room never named shows an empty name, the blank kind and light grey.
  EXPECT_EQ(window->pPiece->ePieceNom->text(), "");
  EXPECT_EQ(window->pPiece->cbPieceSorte->currentText(), " ");
  EXPECT_EQ(window->pPiece->sPieceCouleur->Couleur(), QColor(230, 230, 230));

  const size_t entries = Editor().Journal.Count();
  window->pPiece->ePieceNom->setFocus();
  QTest::keyClicks(window->pPiece->ePieceNom, "Salon");
  // Position 7 in the kind list is "Double séjour".
  Choose(window->pPiece->cbPieceSorte, 7);
  // The first colour dialog is cancelled and the second returns red 200, green 100, blue 50, which
  // is stored as the hex text "C86432".
  prompts().colours = {std::nullopt, RGB(200, 100, 50)};
  QTest::mouseClick(window->pPiece->sPieceCouleur, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Plan().RoomColours.Value(key), "") << "cancelled: nothing written";
  QTest::mouseClick(window->pPiece->sPieceCouleur, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Plan().RoomNames.Value(key), "Salon");
  EXPECT_EQ(Plan().RoomKinds.Value(key), "Double séjour");
  EXPECT_EQ(Plan().RoomColours.Value(key), "C86432");
  EXPECT_EQ(window->pPiece->sPieceCouleur->Couleur(), QColor(200, 100, 50));

  // The name typed, the kind stepped through the list, the colour chosen.
  EXPECT_EQ(LastUndoLabel(), "Modification pièce");
  EXPECT_EQ(Editor().Journal.Snapshot(Editor().Journal.Count() - 1), PlanText());
  const size_t afterEdits = Editor().Journal.Count();
  // Stepping the kind list from the keyboard passes through several positions, so the count is
  // only bounded below: at least the name, the kind and the colour.
  EXPECT_GE(afterEdits, entries + 3);
  // Leaving the room and coming back records nothing, and the panel refills from the values stored
  // in the plan.
  Click({4000, 4000});
  EXPECT_EQ(Editor().Journal.Count(), afterEdits);
  Click({7000, 6500});
  EXPECT_EQ(window->pPiece->ePieceNom->text(), "Salon");
  EXPECT_EQ(window->pPiece->cbPieceSorte->currentText(), "Double séjour");
}

TEST_F(Panels, DisplayOptionsReachThePlanAndSubOptionsFollowTheirOption) {
  Start();
  TpAffichage& d = *window->pAffichage;
  const auto click = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 8)); };
  // Problems are shown from the start, so clicking their box turns them off.
  EXPECT_TRUE(Plan().ShowProblems);
  click(d.cbDimension);
  EXPECT_TRUE(Plan().ShowDimensions);
  click(d.cbProbleme);
  EXPECT_FALSE(Plan().ShowProblems);

  // Room names and areas are offered only while rooms are shown.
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

  // Showing objects brings the option for their names.
  click(d.cbVoirObjet);
  ASSERT_TRUE(d.cbVoirNomObjet->isVisible());
  click(d.cbVoirNomObjet);
  EXPECT_TRUE(Plan().ShowObjects);
  EXPECT_TRUE(Plan().ShowObjectNames);
}

// One notch up from the starting 0.05 gives 0.055 on both axes, shown as 55; the plan point under
// the pointer moves by at most 20 plan units.
TEST_F(Panels, WheelZoomKeepsThePlanPointUnderThePointer) {
  Start();
  const QPoint pointer(300, 200);
  const TPoint under{Plan().PlanX(pointer.x()), Plan().PlanY(pointer.y())};
  Wheel(pointer, 120);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.055);
  EXPECT_DOUBLE_EQ(Plan().zy, 0.055);
  EXPECT_NEAR(Plan().PlanX(pointer.x()), under.x, 20);
  EXPECT_NEAR(Plan().PlanY(pointer.y()), under.y, 20);
  EXPECT_EQ(window->pAffichage->lZoom->text(), "Zoom : 55 %");
  EXPECT_EQ(window->pAffichage->tbZoom->value(), 55);
  // The notch down returns to 0.05 only to within rounding, hence the tolerance.
  Wheel(pointer, -120);
  EXPECT_NEAR(Plan().zx, 0.05, 1e-9);

  // At the limits the wheel changes nothing.
  window->ShowZoom(0.5);
  Wheel(pointer, 120);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.5);
  window->ShowZoom(0.006);
  Wheel(pointer, -120);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.006);
}

// Clicking the zoom label sets the scale to 0.1, shown as 100, and keeps the plan point at the
// centre of the view within 10 plan units.
TEST_F(Panels, ZoomLabelResetsTo100AboutTheViewCentre) {
  Start();
  const TPoint centre{Plan().ViewWidth / 2, Plan().ViewHeight / 2};
  const TPoint under{Plan().PlanX(centre.x), Plan().PlanY(centre.y)};
  ClickCommand(window->pAffichage->lZoom);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.1);
  EXPECT_EQ(window->pAffichage->tbZoom->value(), 100);
  EXPECT_EQ(window->pAffichage->lZoom->text(), "Zoom : 100 %");
  EXPECT_NEAR(Plan().PlanX(centre.x), under.x, 10);
  EXPECT_NEAR(Plan().PlanY(centre.y), under.y, 10);

  // One step of the slider from 100 gives 0.11, shown as 110.
  window->pAffichage->tbZoom->setFocus();
  QTest::keyClick(window->pAffichage->tbZoom, Qt::Key_Right);
  EXPECT_DOUBLE_EQ(Plan().zx, 0.11);
  EXPECT_EQ(window->pAffichage->lZoom->text(), "Zoom : 110 %");
}

}  // namespace
}  // namespace ostralune::testing

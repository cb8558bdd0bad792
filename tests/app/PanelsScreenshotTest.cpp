// What the window looks like with each panel: writes
// screenshots/MainWindow-<panel>.png beside the test program, for a person
// to look at.
#include <QPixmap>

#include "Captures.h"
#include "MainWindowFixture.h"

namespace ostralune::testing {
namespace {

using PanelsScreenshot = MainWindowFixture;

// The plan file given as the argument opens at start, so a saved room is on screen; the opening,
// the bed and the three display options give each panel something to show, and the zoom and
// offsets frame the room in the view.
TEST_F(PanelsScreenshot, WindowWithEachPanel) {
  Start(WritePlan(Base() / "Studio.Ostralune").string());
  TBlomaPlan& plan = Editor().Plan;
  plan.AddOpening(1, 900, 2000, kSortePorteGauche, 0, 0);
  plan.AddObject(6500, 6500, 1600, 2000, 0, 0, 0, "Lit", "");
  window->Panneaux->pAffichage->cbPiece->click();
  window->Panneaux->pAffichage->cbVoirObjet->click();
  window->Panneaux->pAffichage->cbDimension->click();
  window->Panneaux->ShowZoom(0.1);
  plan.x0 = -350;
  plan.y0 = -400;
  Editor().Repaint();
  const QString folder = DossierCaptures();
  const struct {
    const char* name;
    TPoint at;
  } shots[] = {{"Affichage", {4000, 4000}},
               {"Mur", {6500, 5000}},
               {"Ouverture", {7000, 5000}},
               {"Objet", {6500, 6500}},
               {"Piece", {8000, 7000}}};
  // Each point lands on the element whose panel the shot is named after, the first on empty floor
  // outside the room; events are processed before the grab so that the panel just chosen is the
  // one captured.
  for (const auto& shot : shots) {
    Click(shot.at);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(folder + "/MainWindow-" + shot.name + ".png"));
  }
}

}  // namespace
}  // namespace ostralune::testing

// The user guide's pictures (docs/images, with `make guide`): every scene is
// set up through the window as its user would, so the guide shows the
// program as it is and a scene that no longer works fails here.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <map>

#include "Captures.h"
#include "OnlineFixture.h"
#include "common/uCommun.h"
#include "net/fNetEnregistrement.h"
#include "net/fNetSauverPlan.h"
#include "widgets/QtPrompts.h"
#include "widgets/QtTranslations.h"

namespace ostralune::testing {
namespace {

const std::filesystem::path kGalerie = std::filesystem::path(OSTRALUNE_TEST_DATA) / ".." / ".." / "service" / "galerie";

class GuideScreenshot : public OnlineFixture {
 protected:
  static void Shot(const char* name, QWidget& widget) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(DossierCaptures() + "/guide-" + name + ".png")) << name;
  }
  void ShowAll() {
    const TpAffichage& affichage = *window->Panneaux->pAffichage;
    for (QCheckBox* box : {affichage.cbDimension, affichage.cbPiece, affichage.cbPieceNom, affichage.cbPieceSurface,
                           affichage.cbVoirObjet})
      if (!box->isChecked()) box->click();
  }
  // The plan point `corner` at the view's top left, 20 pixels in.
  void Frame(double zoom, TPoint corner) {
    window->Panneaux->ShowZoom(zoom);
    Editor().Plan.x0 = static_cast<int32_t>(20 - corner.x * zoom);
    Editor().Plan.y0 = static_cast<int32_t>(20 - corner.y * zoom);
    Editor().Repaint();
  }
  // The furnished flat, its furniture wearing the gallery's pictures, as the
  // picture search would have given them.
  void OpenFurnishedFlat() {
    Start((std::filesystem::path(OSTRALUNE_TEST_DATA) / "furnished_flat.Ostralune").string());
    std::filesystem::create_directories(DossierCacheDe(DossierDonnees));
    TBlomaPlan& plan = Editor().Plan;
    const std::map<std::string, std::string> keys = {
        {"Canapé", "canape"},   {"Table", "table"},         {"Chaise", "chaise"}, {"Lit", "lit"},
        {"Armoire", "armoire"}, {"Baignoire", "baignoire"}, {"Lavabo", "lavabo"}};
    for (int32_t i = 1; i <= plan.ObjectCount; ++i) {
      const std::string& key = keys.at(plan.Object(i).nom);
      std::filesystem::copy_file(kGalerie / (key + ".jpg"), DossierCacheDe(DossierDonnees) + key + ".img",
                                 std::filesystem::copy_options::overwrite_existing);
      Editor().AttachObjectPicture(i, key);
    }
    ShowAll();
    Frame(0.065, {4700, 4700});
  }
  void Select(int32_t index, TSelKind kind) {
    Editor().Plan.Select(index, kind);
    Editor().Repaint();
    window->Panneaux->SelectionChange();
  }
};

TEST_F(GuideScreenshot, DrawingWalls) {
  Start();
  ShowAll();
  Frame(0.09, {4500, 4500});
  Trace({5000, 5000}, {11000, 5000});
  Trace({11000, 5000}, {11000, 10000});
  Trace({11000, 10000}, {5000, 10000});
  Trace({5000, 10000}, {5000, 5000});
  // A partition on its way: the button is still held.
  ClickCommand(window->Panneaux->pAction->vrelMenuLabel2);
  QTest::mousePress(&Editor(), Qt::LeftButton, Qt::NoModifier, At({8000, 5000}));
  QTest::mouseEvent(QTest::MouseMove, &Editor(), Qt::NoButton, Qt::NoModifier, At({8000, 6500}));
  QTest::mouseEvent(QTest::MouseMove, &Editor(), Qt::NoButton, Qt::NoModifier, At({8000, 8200}));
  Shot("tracer-mur", *window);
  QTest::mouseRelease(&Editor(), Qt::LeftButton, Qt::NoModifier, At({8000, 8200}));
  ASSERT_EQ(Editor().Plan.WallCount, 6);
  Click({5000, 7500});
  ASSERT_EQ(Editor().Plan.SelKind, selWall);
  Shot("mur", *window);
}

TEST_F(GuideScreenshot, ChainedWallsWithATypedLength) {
  Start();
  ShowAll();
  Frame(0.09, {4500, 4500});
  QTest::keyClick(&Editor(), Qt::Key_M, Qt::ShiftModifier);
  Drag({5000, 5000}, {11000, 5000});
  QTest::mouseClick(&Editor(), Qt::LeftButton, Qt::NoModifier, At({11000, 10000}));
  // The next wall, dashed, towards the pointer, away from the guides.
  QTest::mouseMove(&Editor(), At({7500, 9200}));
  QTest::keyClicks(&Editor(), "6 m");
  ASSERT_EQ(Editor().TypedLength(), "6 m");
  Shot("chaine", *window);
  QTest::mouseMove(&Editor(), At({7000, 10000}));
  QTest::keyClick(&Editor(), Qt::Key_Return);
  QTest::keyClick(&Editor(), Qt::Key_Escape);
  ASSERT_EQ(Editor().Plan.WallCount, 3);
  EXPECT_EQ(Editor().Plan.WallLength(3), 6000);
}

TEST_F(GuideScreenshot, FurnishedFlat) {
  OpenFurnishedFlat();
  TBlomaPlan& plan = Editor().Plan;
  ASSERT_GT(plan.OpeningCount, 0);
  Select(1, selOpening);
  Shot("ouverture", *window);

  Click({12300, 6300});
  ASSERT_EQ(window->Panneaux->pObjet->eObjetNom->text(), "Lit");
  ASSERT_NE(plan.Objects[plan.Selected(selObject)].picture, nullptr);
  Shot("objet", *window);

  Select(2, selRoom);
  ASSERT_EQ(window->Panneaux->pPiece->ePieceNom->text(), "Chambre");
  Shot("piece", *window);
}

TEST_F(GuideScreenshot, RangeFinder) {
  OpenFurnishedFlat();
  TBlomaPlan& plan = Editor().Plan;
  ClickCommand(window->Panneaux->pAction->vmlTelemetreLaser);
  // Just inside the living room's west wall, whose inner face is 125 mm
  // from its axis.
  const int32_t west = plan.Corners[1].x;
  QTest::mouseEvent(QTest::MouseMove, &Editor(), Qt::NoButton, Qt::NoModifier, At({west + 140, 9000}));
  ASSERT_NE(plan.MeasureEnd, kNoPoint);
  Shot("telemetre", *window);
}

TEST_F(GuideScreenshot, PrintPreview) {
  OpenFurnishedFlat();
  prompts().outputs = {TChoixSortie{50, "A4", std::nullopt}};
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* apercu = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(apercu, nullptr);
    apercu->resize(900, 640);
    auto* page = apercu->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(page, nullptr);
    page->setLandscapeOrientation();
    page->fitInView();
    QTest::qWait(100);
    shown = page->pageCount() == 1;
    Shot("apercu", *apercu);
    apercu->reject();
  });
  window->ApercuClick();
  EXPECT_TRUE(shown);
}

TEST_F(GuideScreenshot, FilesAndRecovery) {
  Start();
  QMenu* fichier = window->menuBar()->findChild<QMenu*>();
  ASSERT_NE(fichier, nullptr);
  fichier->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
  Shot("menu-fichier", *fichier);
  fichier->hide();

  // The question of the next start after a crash, in its real box, with
  // the buttons in French as the program shows them.
  InstallerTraductionsQt(*qApp);
  TQtPrompts real(window.get());
  bool shown = false;
  QTimer::singleShot(100, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = true;
    Shot("recuperation", *box);
    box->reject();
  });
  real.AskYesNo(kRecoveryQuestion);
  EXPECT_TRUE(shown);
}

TEST_F(GuideScreenshot, OnlineAccountAndSharing) {
  TfmNetEnregistrement compte(nullptr);
  compte.eLogin->setText("marie.dupont");
  compte.ePass->setText("secret");
  compte.eEmail->setText("marie.dupont@exemple.fr");
  compte.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&compte));
  Shot("compte", compte);

  TfmNetSauverPlan partage;
  TPlanInfo plan;
  plan.Partage = partageLecture;
  partage.Preparer("marie.dupont", plan);
  partage.eTitre->setText("Appartement rue des Lilas");
  partage.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&partage));
  Shot("partage", partage);

  // The plan saved, then "Voir mes plans" with its preview.
  StartOnline();
  ASSERT_TRUE(window->OuvrirPlan((std::filesystem::path(OSTRALUNE_TEST_DATA) / "furnished_flat.Ostralune").string()));
  LogInAs("marie.dupont");
  prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Appartement rue des Lilas", partageLecture}};
  ASSERT_TRUE(window->SauverPlanInternet());
  // A real plan's preview is over the HTTP library's 8 KB for forms.
  EXPECT_EQ(prompts().calls.back().text, "Le plan \"Appartement rue des Lilas\" est sauvegardé.");
  window->mlChargerPlanClick();
  QTest::qWait(500);  // the page paints after it completes
  Shot("mes-plans", *window);
}

}  // namespace
}  // namespace ostralune::testing

// The main window's editing commands: the side menu's "Action" section
// and the menu bar's "Édition" and "Affichage".

#include <QMenu>
#include <QMenuBar>

#include "app/fMain.h"
#include "common/Aide.h"

namespace ostralune {

// Runs after the panels and vrelMenuLabel8 exist, and before RendreClavierAuPlan. That later step
// wraps the OnClick set here so each command hands the keyboard back; a handler set after it would
// lose that.
void TfmMain::RelierAction() {
  Panneaux->pFichier->mlVoirPlans->OnClick = [this] { mlChargerPlanClick(); };
  Panneaux->pFichier->mlSauverPlan->OnClick = [this] { SauverPlanClick(); };
  Panneaux->pFichier->mlNouveauPlan->OnClick = [this] { mlNouveauPlanClick(); };
  Panneaux->pFichier->mlAideSite->OnClick = [this] { vmlEditeurClick(); };
  Panneaux->pAction->vrelMenuLabel2->OnClick = [this] { vrelMenuLabel2Click(); };
  Panneaux->pAction->vrelMenuLabel3->OnClick = [this] { vrelMenuLabel3Click(); };
  Panneaux->pAction->vmlAddObjet->OnClick = [this] { vmlAddObjetClick(); };
  Panneaux->pAction->vmlTelemetreLaser->OnClick = [this] { vmlTelemetreLaserClick(); };
  Panneaux->pAction->vmlUndo->OnClick = [this] { vmlUndoClick(); };
  Panneaux->pAction->vmlRedo->OnClick = [this] { vmlRedoClick(); };
  vrelMenuLabel8->OnClick = [this] { vrelMenuLabel8Click(); };
}

// Shows the plan, chooses the wall tool, and gives its status line and tip.
void TfmMain::vrelMenuLabel2Click() {
  AfficherEditeur();
  Editeur->ChooseTool(modeTracerMur);
  AfficherStatut("Cliquez sur le plan et déplacez la souris pour tracer le mur.");
  // The tip about the M key is given only when the first call returns false and the plan already
  // has more than three walls.
  if (!AfficherAide(true, "Pour tracer un mur, cliquez sur le plan puis déplacez la souris en la maintenant appuyé.") &&
      Editeur->Plan.WallCount > 3)
    AfficherAide(true, "Vous pouvez cliquer sur la touche \"M\" du clavier pour tracer un nouveau mur.");
}

void TfmMain::vrelMenuLabel3Click() {
  AfficherEditeur();
  Editeur->ChooseTool(modeAjouterOuverture);
  AfficherStatut("Cliquez sur un mur du plan pour placer une ouverture.");
  // The opening tool is chosen even with no wall, and the tip then says to draw a wall first.
  AfficherAide(true, Editeur->Plan.WallCount > 0 ? "Pour placer une ouverture, cliquez sur un mur du plan."
                                                 : "Avant de placer une ouverture, vous devez tracer un mur.");
}

// Shows the objects panel so the user can pick what to place.
void TfmMain::vmlAddObjetClick() {
  Editeur->ChooseTool(modeAjouterObjet);
  Panneaux->MontrerObjets();
  AfficherStatut("Cliquez sur le plan pour placer un objet.");
  AfficherAide(true, "Pour placer un objet, cliquez sur le plan ou vous souhaitez le poser.");
}

void TfmMain::vmlTelemetreLaserClick() {
  Editeur->ChooseTool(modeTelemetre);
  AfficherStatut("Placez la souris sur un mur pour mesurer la distance.");
  AfficherAide(true, "Placez la souris sur la face d'un mur pour mesurer la distance du mur d'en face.");
}

// The plan view is shown first so the undone change is seen.
void TfmMain::vmlUndoClick() {
  AfficherEditeur();
  Editeur->Undo();
}

void TfmMain::vmlRedoClick() {
  AfficherEditeur();
  Editeur->Redo();
}

// The plan view takes these keys itself while it has the keyboard; the
// menu's serve everywhere else in the window.
void TfmMain::CreerMenuEdition() {
  QMenu* edition = menuBar()->addMenu(QStringLiteral("Édition"));
  edition->setToolTipsVisible(true);
  // Undo takes the platform's standard sequence (Ctrl+Z on most systems).
  QAction* annuler =
      edition->addAction(QStringLiteral("Annuler"), QKeySequence::Undo, this, [this] { vmlUndoClick(); });
  QAction* retablir = edition->addAction(QStringLiteral("Rétablir"), this, [this] { vmlRedoClick(); });
  // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
  retablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // Enabling and tooltips are worked out from the journal at each opening, e.g. "Annuler : "
  // followed by the journal's last label.
  connect(edition, &QMenu::aboutToShow, this, [this, annuler, retablir] {
    const TUndoJournal& journal = Editeur->Journal;
    annuler->setEnabled(journal.CanUndo());
    retablir->setEnabled(journal.CanRedo());
    annuler->setToolTip(journal.CanUndo() ? QString::fromStdString("Annuler : " + journal.LastLabel()) : QString());
    retablir->setToolTip(journal.CanRedo() ? QString::fromStdString("Rétablir : " + journal.RedoLabel()) : QString());
  });
  // Shortcuts of a disabled action do nothing: the menu is up to date only
  // while it is open.
  connect(edition, &QMenu::aboutToHide, this, [annuler, retablir] {
    annuler->setEnabled(true);
    retablir->setEnabled(true);
  });
}

void TfmMain::CreerMenuAffichage() {
  QMenu* affichage = menuBar()->addMenu(QStringLiteral("Affichage"));
  // Fitting switches to the plan view first, since it acts on the plan's view.
  affichage->addAction(QStringLiteral("Ajuster à la fenêtre"), QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] {
    AfficherEditeur();
    Panneaux->AjusterALaFenetre();
  });
  QAction* avant = affichage->addAction(QStringLiteral("Zoom avant"), this, [this] { Panneaux->ZoomerDe(1); });
  // Ctrl+= works as well as Ctrl++, for keyboards where + needs Shift.
  avant->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  // Zooms one step out, the mirror of the step of +1 above.
  affichage->addAction(QStringLiteral("Zoom arrière"), QKeySequence(Qt::CTRL | Qt::Key_Minus), this,
                       [this] { Panneaux->ZoomerDe(-1); });
}

}  // namespace ostralune

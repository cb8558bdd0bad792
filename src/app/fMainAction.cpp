// The main window's commands of the side menu's "Action" section.

#include "app/fMain.h"
#include "common/Aide.h"

namespace ostralune {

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
  vrelMenuLabel8->OnClick = [this] { vrelMenuLabel8Click(); };
}

void TfmMain::vrelMenuLabel2Click() {
  AfficherEditeur();
  Editeur->SetTool(modeTracerMur);
  AfficherStatut("Cliquez sur le plan et déplacez la souris pour tracer le mur.");
  if (!AfficherAide(true, "Pour tracer un mur, cliquez sur le plan puis déplacez la souris en la maintenant appuyé.") &&
      Editeur->Plan.WallCount > 3)
    AfficherAide(true, "Vous pouvez cliquer sur la touche \"M\" du clavier pour tracer un nouveau mur.");
}

void TfmMain::vrelMenuLabel3Click() {
  AfficherEditeur();
  Editeur->SetTool(modeAjouterOuverture);
  AfficherStatut("Cliquez sur un mur du plan pour placer une ouverture.");
  AfficherAide(true, Editeur->Plan.WallCount > 0 ? "Pour placer une ouverture, cliquez sur un mur du plan."
                                                 : "Avant de placer une ouverture, vous devez tracer un mur.");
}

void TfmMain::vmlAddObjetClick() {
  Editeur->SetTool(modeAjouterObjet);
  Panneaux->MontrerObjets();
  AfficherStatut("Cliquez sur le plan pour placer un objet.");
  AfficherAide(true, "Pour placer un objet, cliquez sur le plan ou vous souhaitez le poser.");
}

void TfmMain::vmlTelemetreLaserClick() {
  Editeur->SetTool(modeTelemetre);
  AfficherStatut("Placez la souris sur un mur pour mesurer la distance.");
  AfficherAide(true, "Placez la souris sur la face d'un mur pour mesurer la distance du mur d'en face.");
}

void TfmMain::vmlUndoClick() {
  AfficherEditeur();
  Editeur->Undo();
}

}  // namespace ostralune

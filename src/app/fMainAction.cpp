// The main window's "Action" commands and the side menu's arrangement.

#include "app/fMain.h"
#include "common/Aide.h"

namespace ostralune {

void TfmMain::RelierAction() {
  pFichier->mlVoirPlans->OnClick = [this] { mlChargerPlanClick(); };
  pFichier->mlSauverPlan->OnClick = [this] { SauverPlanClick(); };
  pFichier->mlNouveauPlan->OnClick = [this] { mlNouveauPlanClick(); };
  pFichier->mlAideSite->OnClick = [this] { vmlEditeurClick(); };
  pAction->vrelMenuLabel2->OnClick = [this] { vrelMenuLabel2Click(); };
  pAction->vrelMenuLabel3->OnClick = [this] { vrelMenuLabel3Click(); };
  pAction->vmlAddObjet->OnClick = [this] { vmlAddObjetClick(); };
  pAction->vmlTelemetreLaser->OnClick = [this] { vmlTelemetreLaserClick(); };
  pAction->vmlUndo->OnClick = [this] { vmlUndoClick(); };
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
  if (!pAffichage->cbVoirObjet->isChecked()) {
    pAffichage->cbVoirObjet->setChecked(true);
    cbVoirClick();
  }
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

void TfmMain::MenuArrangeItems() {
  Menu->FitSection(*SectionAction);
  Menu->FitSection(*SectionFichier);
  for (TvrelMenuItem* section : Menu->Sections())
    if (section != SectionAction && section != SectionFichier) Menu->FitSection(*section);
  Menu->Arrange(true);
}

}  // namespace ostralune

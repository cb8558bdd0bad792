/*
 * Builds the display panel's check boxes and zoom controls, and carries the boxes' state into the
 * plan's display flags. The sub-options start hidden and indented. Appliquer shows each one under
 * its checked parent, then copies every box, hidden or not, into the plan. Cases hands out all
 * seven boxes, and AfficherZoom writes a slider position into the zoom label.
 */
#include "panels/pAffichage.h"

#include "panels/Panneau.h"

namespace ostralune {

namespace {

// Indent passed to AjouterCase for the three sub-options.
constexpr int kRetrait = 16;

}  // namespace

TpAffichage::TpAffichage()
    : Panneau(NouveauPanneau()),
      cbDimension(AjouterCase(*Panneau, "Voir les dimensions des murs")),
      cbPiece(AjouterCase(*Panneau, "Voir les pièces")),
      cbPieceNom(AjouterCase(*Panneau, "Le nom des pièces", kRetrait)),
      cbPieceSurface(AjouterCase(*Panneau, "La surface des pièces", kRetrait)),
      cbVoirObjet(AjouterCase(*Panneau, "Voir les objets")),
      cbVoirNomObjet(AjouterCase(*Panneau, "Le nom des objets", kRetrait)),
      cbProbleme(AjouterCase(*Panneau, "Voir les problèmes en rouge")),
      lZoom(new TLibelleCliquable(Panneau)),
      tbZoom(new QSlider(Qt::Horizontal, Panneau)) {
  // The sub-options stay hidden until Appliquer finds their parent checked.
  for (QCheckBox* sousOption : {cbPieceNom, cbPieceSurface, cbVoirNomObjet}) sousOption->hide();
  // Problems are shown from the start.
  cbProbleme->setChecked(true);
  lZoom->setCursor(Qt::PointingHandCursor);
  lZoom->setGeometry(6, 0, kLargeurPanneau - 12, lZoom->sizeHint().height());
  // Positions run from 10 to 500, and the arrows and paging both move them by 10.
  tbZoom->setRange(10, 500);
  tbZoom->setSingleStep(10);
  tbZoom->setPageStep(10);
  tbZoom->setTickPosition(QSlider::NoTicks);
  tbZoom->setGeometry(6, 0, kLargeurPanneau - 12, tbZoom->sizeHint().height());
}

// Parents come before their sub-options, in the order the boxes were added to the panel.
std::array<QCheckBox*, 7> TpAffichage::Cases() const {
  return {cbDimension, cbPiece, cbPieceNom, cbPieceSurface, cbVoirObjet, cbVoirNomObjet, cbProbleme};
}

void TpAffichage::Appliquer(TBlomaPlan& plan) const {
  // Visibility is settled first, but the values below are copied whether a box is visible or not.
  cbVoirNomObjet->setVisible(cbVoirObjet->isChecked());
  cbPieceNom->setVisible(cbPiece->isChecked());
  cbPieceSurface->setVisible(cbPiece->isChecked());
  plan.ShowDimensions = cbDimension->isChecked();
  plan.ShowProblems = cbProbleme->isChecked();
  plan.ShowRooms = cbPiece->isChecked();
  plan.ShowRoomNames = cbPieceNom->isChecked();
  plan.ShowRoomSurfaces = cbPieceSurface->isChecked();
  plan.ShowObjects = cbVoirObjet->isChecked();
  plan.ShowObjectNames = cbVoirNomObjet->isChecked();
}

// Shows the position as a percentage: 150 reads "Zoom : 150 %".
void TpAffichage::AfficherZoom(int position) { lZoom->setText(QStringLiteral("Zoom : %1 %").arg(position)); }

}  // namespace ostralune

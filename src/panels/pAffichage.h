#pragma once
// The display panel: what the plan shows, and the zoom.

#include <QCheckBox>
#include <QSlider>
#include <QWidget>
#include <array>

#include "plan/uBlomaPlan.h"
#include "widgets/LibelleCliquable.h"

namespace ostralune {

class TpAffichage {
 public:
  TpAffichage();

  QWidget* Panneau;
  QCheckBox* cbDimension;
  QCheckBox* cbPiece;
  QCheckBox* cbPieceNom;
  QCheckBox* cbPieceSurface;
  QCheckBox* cbVoirObjet;
  QCheckBox* cbVoirNomObjet;
  QCheckBox* cbProbleme;
  TLibelleCliquable* lZoom;
  // The scale times 1000.
  QSlider* tbZoom;

  std::array<QCheckBox*, 7> Cases() const;
  // The sub-options show under their checked option; hidden ones keep
  // their state, which the plan still takes.
  void Appliquer(TBlomaPlan& plan) const;
  void AfficherZoom(int position);
};

}  // namespace ostralune

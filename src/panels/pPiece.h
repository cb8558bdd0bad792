#pragma once
// The room panel: the room's name, kind and colour, kept in the plan's
// room lists under the room's key.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "plan/uBlomaPlan.h"
#include "widgets/FormeCouleur.h"

namespace ostralune {

class TpPiece {
 public:
  TpPiece();

  QWidget* Panneau;
  QLineEdit* ePieceNom;
  QComboBox* cbPieceSorte;
  TFormeCouleur* sPieceCouleur;

  void Remplir(const TBlomaPlan& plan, int32_t piece);
  void Appliquer(TBlomaPlan& plan, int32_t piece) const;
};

}  // namespace ostralune

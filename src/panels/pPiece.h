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
  // Writes the one property the user changed, `source`; true when the
  // plan changed.
  bool Appliquer(TBlomaPlan& plan, int32_t piece, const QObject* source) const;
};

}  // namespace ostralune

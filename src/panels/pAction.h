#pragma once
// The editing commands: the tools and undo.

#include <QWidget>

#include "widgets/vrelMenuLabel.h"

namespace ostralune {

class TpAction {
 public:
  TpAction();

  QWidget* Panneau;
  TvrelMenuLabel* vrelMenuLabel2;
  TvrelMenuLabel* vrelMenuLabel3;
  TvrelMenuLabel* vmlAddObjet;
  TvrelMenuLabel* vmlTelemetreLaser;
  // Its tip names the edit it would undo.
  TvrelMenuLabel* vmlUndo;
};

}  // namespace ostralune

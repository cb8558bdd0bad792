#pragma once
// The editing commands: the tools, undo and redo.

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
  // Their tips name the edit they would undo and redo.
  TvrelMenuLabel* vmlUndo;
  TvrelMenuLabel* vmlRedo;
};

}  // namespace ostralune

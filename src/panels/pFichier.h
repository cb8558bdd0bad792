#pragma once
// The "Fichier" section: the plans on the service, a new plan, the help
// site.

#include <QWidget>

#include "widgets/vrelMenuLabel.h"

namespace ostralune {

class TpFichier {
 public:
  TpFichier();

  QWidget* Panneau;
  TvrelMenuLabel* mlVoirPlans;
  TvrelMenuLabel* mlSauverPlan;
  TvrelMenuLabel* mlNouveauPlan;
  TvrelMenuLabel* mlAideSite;
};

}  // namespace ostralune

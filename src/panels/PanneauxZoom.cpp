// The zoom: the display panel's track bar and label, and the mouse wheel,
// each keeping a point of the plan where it was on the screen.

#include <cmath>

#include "panels/Panneaux.h"

namespace ostralune {

namespace {

// Under a scale change, moves the view origin so that the plan point that
// was under the view pixel `ecran` is there again.
template <typename Changement>
void ZoomerAutour(TBlomaPlan& plan, TPoint ecran, Changement&& changer) {
  const TPoint avant{plan.PlanX(ecran.x), plan.PlanY(ecran.y)};
  changer();
  const TPoint apres{plan.PlanX(ecran.x), plan.PlanY(ecran.y)};
  plan.x0 = plan.ScreenX(apres.x - avant.x);
  plan.y0 = plan.ScreenY(apres.y - avant.y);
}

}  // namespace

void TPanneaux::cbZoomChange() {
  if (application_) return;
  TBlomaPlan& plan = editeur_.Plan;
  const int position = pAffichage->tbZoom->value();
  pAffichage->AfficherZoom(position);
  ZoomerAutour(plan, {plan.ViewWidth / 2, plan.ViewHeight / 2}, [&] { plan.zx = plan.zy = position / 1000.0; });
  editeur_.Repaint();
}

bool TPanneaux::Molette(int delta, TPoint pointer) {
  TBlomaPlan& plan = editeur_.Plan;
  ZoomerAutour(plan, pointer, [&] {
    if (delta > 0 && plan.zx < 0.5) plan.zx += 0.005;
    if (delta < 0 && plan.zx > 0.006) plan.zx -= 0.005;
    plan.zy = plan.zx;
  });
  ShowZoom(plan.zx);
  editeur_.Repaint();
  return true;
}

void TPanneaux::ShowZoom(double zoom) {
  editeur_.Plan.zx = editeur_.Plan.zy = zoom;
  const bool avant = application_;
  application_ = true;
  const int position = static_cast<int>(std::lround(zoom * 1000));
  pAffichage->tbZoom->setValue(position);
  pAffichage->AfficherZoom(position);
  application_ = avant;
}

}  // namespace ostralune

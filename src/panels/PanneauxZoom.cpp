// The zoom: the display panel's track bar and label, the mouse wheel and
// the zoom keys, each keeping a point of the plan where it was on the
// screen, and the whole plan fitted to the view.

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

#include "panels/Panneaux.h"

namespace ostralune {

namespace {

// The scales the wheel and the keys stay within.
constexpr double kZoomMin = 0.006;
constexpr double kZoomMax = 0.5;
// One notch of the wheel, or one zoom key, zooms by a tenth.
constexpr double kCran = 1.1;
// Around the fitted plan, in view pixels.
constexpr int kMarge = 40;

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

// A notch is 120; a touchpad's smaller steps zoom by their share of one.
bool TPanneaux::Molette(int delta, TPoint pointer) {
  Zoomer(std::pow(kCran, delta / 120.0), pointer);
  return true;
}

void TPanneaux::ZoomerDe(int crans) {
  const TBlomaPlan& plan = editeur_.Plan;
  Zoomer(std::pow(kCran, crans), {plan.ViewWidth / 2, plan.ViewHeight / 2});
}

void TPanneaux::Zoomer(double ratio, TPoint centre) {
  TBlomaPlan& plan = editeur_.Plan;
  // At a limit the zoom stays; beyond one, it is not pulled back.
  if ((ratio > 1 && plan.zx >= kZoomMax) || (ratio < 1 && plan.zx <= kZoomMin)) return;
  ZoomerAutour(plan, centre, [&] { plan.zx = plan.zy = std::clamp(plan.zx * ratio, kZoomMin, kZoomMax); });
  ShowZoom(plan.zx);
  editeur_.Repaint();
}

void TPanneaux::AjusterALaFenetre() {
  TBlomaPlan& plan = editeur_.Plan;
  const int32_t objets = plan.ShowObjects ? plan.ObjectCount : 0;
  if (plan.CornerCount == 0 && objets == 0) return;
  double gauche = 1e18, haut = 1e18, droite = -1e18, bas = -1e18;
  const auto inclure = [&](TPoint p) {
    gauche = std::min(gauche, static_cast<double>(p.x));
    haut = std::min(haut, static_cast<double>(p.y));
    droite = std::max(droite, static_cast<double>(p.x));
    bas = std::max(bas, static_cast<double>(p.y));
  };
  for (int32_t c = 1; c <= plan.CornerCount; ++c) inclure(plan.Corner(c));
  for (int32_t k = 1; k <= objets; ++k)
    for (const TPoint& p : plan.ObjectCorners(k)) inclure(p);
  const double largeur = std::max(droite - gauche, 1.0), hauteur = std::max(bas - haut, 1.0);
  const double place = std::min((plan.ViewWidth - 2 * kMarge) / largeur, (plan.ViewHeight - 2 * kMarge) / hauteur);
  const double zoom = std::clamp(place, kZoomMin, kZoomMax);
  ShowZoom(zoom);
  plan.x0 = static_cast<int32_t>(std::lround(plan.ViewWidth / 2.0 - (gauche + droite) / 2 * zoom));
  plan.y0 = static_cast<int32_t>(std::lround(plan.ViewHeight / 2.0 - (haut + bas) / 2 * zoom));
  editeur_.Repaint();
}

void TPanneaux::ShowZoom(double zoom) {
  editeur_.Plan.zx = editeur_.Plan.zy = zoom;
  const QScopedValueRollback application(application_, true);
  const int position = static_cast<int>(std::lround(zoom * 1000));
  pAffichage->tbZoom->setValue(position);
  pAffichage->AfficherZoom(position);
}

}  // namespace ostralune

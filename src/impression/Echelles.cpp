/*
 * Decides whether the plan's drawing at 1:K fits a place given in millimetres. The drawing is the
 * walls' bounds widened by 1000 on each side, divided by K. A fit allows a hundredth of a
 * millimetre of slack. The scales of kEchelles are tried in their order, and the first that fits
 * is the answer.
 */
#include "impression/Echelles.h"

#include <stdexcept>

namespace ostralune {

namespace {

// Rounding of the page's size in device units must not refuse an exact fit.
constexpr double kJeuMm = 0.01;

// The slack applies on both axes: a drawing 200.005 mm wide fits a place 200 mm wide.
bool Tient(QSizeF dessin, QSizeF place) {
  return dessin.width() <= place.width() + kJeuMm && dessin.height() <= place.height() + kJeuMm;
}

}  // namespace

// Walls spanning 10000 by 6000 at K of 50 give (12000/50, 8000/50), that is 240 by 160 mm. The
// subtraction is done in double, so a wide span does not overflow int32.
QSizeF TailleDessinMm(const TBlomaPlan& plan, int k) {
  if (plan.CornerCount == 0) throw std::runtime_error("Le plan n'a aucun mur : il n'y a rien à dessiner.");
  const TRect box = plan.Bounds();
  const double largeur = static_cast<double>(box.right) - box.left + 2000;
  const double hauteur = static_cast<double>(box.bottom) - box.top + 2000;
  return {largeur / k, hauteur / k};
}

std::optional<int> EchelleQuiTient(const TBlomaPlan& plan, QSizeF placeMm) {
  for (int k : kEchelles)
    if (Tient(TailleDessinMm(plan, k), placeMm)) return k;
  return std::nullopt;
}

void ExigerQueLePlanTienne(const TBlomaPlan& plan, int k, QSizeF placeMm) {
  if (Tient(TailleDessinMm(plan, k), placeMm)) return;
  const std::optional<int> tient = EchelleQuiTient(plan, placeMm);
  std::string message = "Le plan ne tient pas sur la page à l'échelle 1:" + std::to_string(k) + ". ";
  message += tient ? "La plus grande échelle qui tient est 1:" + std::to_string(*tient) + "."
                   : "Il ne tient à aucune des échelles proposées : choisissez un plus grand papier.";
  throw std::runtime_error(message);
}

}  // namespace ostralune

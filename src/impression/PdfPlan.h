#pragma once
// The plan as a PDF of one page: the paper, the plan at 1:K centred with its
// title, date and scale.

#include <QPageLayout>
#include <QPageSize>
#include <optional>
#include <string>

#include "impression/PagePlan.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {

struct TPapier {
  QPageSize taille{QPageSize::A4};
  // Nothing: the orientation the plan fits best.
  std::optional<QPageLayout::Orientation> orientation;
};

// "A4", "A3", "A5", "Letter"; A4 for any other name.
QPageSize PapierNomme(const std::string& nom);

// The margins left round a page's printable area.
inline constexpr double kMargePageMm = 5;

// The orientation of the paper in which the plan fits at 1:K (K of 0: at
// the largest scale); portrait when both or neither do.
QPageLayout::Orientation OrientationQuiTient(const TBlomaPlan& plan, const QPageSize& taille, int k);

// The PDF's bytes. Throws std::runtime_error, in French, when the plan does
// not fit on the paper at 1:K.
std::string PlanPdf(TBlomaPlan& plan, int k, const TPapier& papier, const TCartouche& cartouche);

}  // namespace ostralune

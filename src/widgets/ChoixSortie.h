#pragma once
// The dialog that asks how a plan is printed or exported: its scale, and for
// a PDF its paper and orientation.

#include <QWidget>
#include <optional>

#include "common/Prompts.h"

namespace ostralune {

// Nothing when cancelled.
std::optional<TChoixSortie> ChoisirSortie(QWidget* parent, TSortie sortie);

}  // namespace ostralune

#pragma once
// Pieces of the plan text shared by its writer and its two readers.

#include <optional>
#include <string>

#include "plan/uBlomaPlan.h"

namespace ostralune::planfile {

// A plan text is XML when it begins exactly with "<?xml"; anything else is
// the legacy line format or, in a file, enciphered.
inline bool CommenceParXml(const std::string& texte) { return texte.compare(0, 5, "<?xml") == 0; }

// A scale as the file writes it: "." as separator whatever the locale,
// shortest general form of up to 15 significant digits (0.05 -> "0.05").
std::string TexteDecimal(double valeur);
// A scale as the file may hold it: "," or "." as separator, blanks around;
// nothing unless the whole text is one finite number.
std::optional<double> LireDecimal(const std::string& texte);

// The older line format "key=value". Raises std::invalid_argument when zx or
// zy is not a number and std::out_of_range when a table fills.
void LireTexteAncien(TBlomaPlan& plan, const std::string& texte);

}  // namespace ostralune::planfile

#pragma once
// Numbers shown to the user: two decimals with the user's decimal separator
// (2,50 under a French locale), whatever the C library's locale says.

#include <string>

namespace ostralune {

// The separator of the user's locale (from the environment at first use),
// or the one chosen since.
char SeparateurDecimal();
void ChoisirSeparateurDecimal(char separateur);

// The value with exactly two decimals, correctly rounded, e.g. "-0,50".
std::string DeuxDecimales(double valeur);

}  // namespace ostralune

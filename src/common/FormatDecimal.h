#pragma once
// Numbers shown to the user: two decimals with the user's decimal separator
// (2,50 under a French locale), whatever the C library's locale says.

#include <string>

namespace ostralune {

// The separator of the user's locale (from the environment at first use),
// or the one chosen since.
char SeparateurDecimal();
void ChoisirSeparateurDecimal(char separateur);

// The value with exactly that many decimals, correctly rounded, with the
// user's separator: Decimales(-0.5, 2) is "-0,50" under a French locale.
std::string Decimales(double valeur, int decimales);
inline std::string DeuxDecimales(double valeur) { return Decimales(valeur, 2); }

}  // namespace ostralune

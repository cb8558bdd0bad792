#pragma once
// Texts compared the way people read them: without regard to case or to
// French accents, so that "CANAPE", "canapé" and "Canapé" are one word.

#include <string>
#include <string_view>

namespace ostralune {

// The UTF-8 text in small letters without accents ("Œ" gives "oe"), every
// run of other characters (blanks, punctuation, malformed bytes) as one
// blank, none at either end.
std::string FormeComparable(std::string_view texte);

}  // namespace ostralune

#pragma once
// Fills the "%s" of a message in order. The values are inserted as they
// are and never read as formats themselves, so a title or an address
// holding "%s" or "%n" stays plain text.

#include <initializer_list>
#include <string>

namespace ostralune {

// A "%s" left without a value stays as it is.
std::string Formater(const std::string& modele, std::initializer_list<std::string> valeurs);

}  // namespace ostralune

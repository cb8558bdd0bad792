#pragma once
// The settings file: "parametres.ini" in the data folder, one section named
// after the product, "key=value" lines with key names compared without
// regard to case. Nothing is cached: every call opens the file anew.

#include <string>

namespace ostralune {

// The value of a key, or empty text when the file, the section or the key is
// missing.
std::string LireParametre(const std::string& cle);
// Writes the key (an empty value writes the key with an empty value). The
// value is kept on one line: line breaks are dropped.
void EcrireParametre(const std::string& cle, const std::string& valeur);

// The setting, or `defaut` when it is empty or no data folder is known yet.
std::string ParametreOuDefaut(const std::string& cle, const std::string& defaut);

// The pass phrase of enciphered plan files: the setting "CleChiffrement",
// or the program's own when it is not set.
std::string CleChiffrementParametree();

}  // namespace ostralune

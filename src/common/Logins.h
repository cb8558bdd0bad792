#pragma once
// How logins and e-mail addresses are read and compared, by the program
// and the service alike. All texts are UTF-8.

#include <string>

namespace ostralune {

// The text without the blanks around it, the no-break ones included.
std::string SansBlancsAutour(const std::string& texte);

// False when the text holds a character nobody sees or types on purpose:
// controls, format and invisible characters, unassigned or private ones,
// line breaks.
bool CaracteresVisibles(const std::string& texte);

// The form under which two names are one account: compatibility
// normalisation and case folding over the whole of Unicode, so that
// "Élise" is "élise", "Straße" is "STRASSE" and a decomposed accent is the
// composed one.
std::string CleLogin(const std::string& texte);

// Whether two logins name the same account: the program must see the same
// user where the service does, or it takes her for a stranger to her own
// plans.
bool MemeLogin(const std::string& a, const std::string& b);

}  // namespace ostralune

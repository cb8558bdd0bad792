#pragma once
// The per-user folders of the program.

#include <string>

namespace ostralune {

// The folders of this run, set once at start-up: the data folder ending with
// '/' (empty until then) and the picture cache inside it.
inline std::string DossierDonnees;
inline std::string DossierCache;

// The per-user data folder, ending with '/': $XDG_DATA_HOME (or
// ~/.local/share) followed by the product name. Not created here.
std::string DossierDonneesUtilisateur();
// The picture cache inside a data folder: one file per picture key,
// named key + ".img".
std::string DossierCacheDe(const std::string& dossierDonnees);

}  // namespace ostralune

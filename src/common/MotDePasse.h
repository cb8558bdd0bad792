#pragma once
// The remembered password, kept protected in the settings: enciphered with a
// random key of this user, kept beside the settings in its own file that only
// the user may read, so that the settings file alone does not give it away.

#include <string>

namespace ostralune {

// One line of Base64 to store as the "Pass" setting; empty for an empty
// password. Creates the key file in DossierDonnees on first use. Throws
// std::runtime_error (French message) when there is no usable key, so that
// the caller can remember nothing rather than a clear password.
std::string ProtegerMotDePasse(const std::string& clair);

// The password behind a stored value. A value that does not decipher with
// this user's key (a clear password from an older file, a damaged value, no
// key file) comes back unchanged. Never creates the key file.
std::string DeprotegerMotDePasse(const std::string& stocke);

}  // namespace ostralune

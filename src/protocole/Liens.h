#pragma once
// What the service's pages ask of the program through the addresses they
// follow: action links of the program's own scheme, and picture addresses
// of the picture search. No Qt here.

#include <optional>
#include <string>

namespace ostralune {

inline constexpr const char* kSchemaProgramme = "ostralune://";

struct TLienAction {
  std::string Action;
  std::string Parametre;
};

// "ostralune://open/123" gives "open" and "123"; nothing when the address
// does not begin with the scheme exactly as written.
std::optional<TLienAction> LireLienAction(const std::string& adresse);

// The picture address carried by a picture-search result: the text after
// the prefix up to the first "&" (empty without one); nothing when the
// address does not begin with the prefix.
std::optional<std::string> AdresseImageRecherche(const std::string& adresse, const std::string& prefixe);

// A direct link to a JPEG picture: ending in ".jpg", whatever its case.
bool EstLienJpg(const std::string& adresse);

}  // namespace ostralune

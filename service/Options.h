#pragma once
// The command line of ostralune-service.

#include <optional>
#include <string>
#include <vector>

#include "service/Serveur.h"
#include "service/Service.h"

namespace ostralune {

inline constexpr int kPortDefaut = 8765;
inline constexpr const char* kBaseDefaut = "ostralune-service.db";
// The gallery's pictures in the source tree, where they are committed.
inline constexpr const char* kGalerieDefaut = OSTRALUNE_GALERIE;

struct OptionsService {
  int port = kPortDefaut;
  std::string ecoute = kAdresseLocale;  // an IPv4 or IPv6 address
  std::string base = kBaseDefaut;
  std::string galerie = kGalerieDefaut;
  ConfigurationService configuration;
  bool aide = false;
};

// The options, or the French reason why they do not read in `erreur`.
std::optional<OptionsService> LireOptions(const std::vector<std::string>& arguments, std::string& erreur);

extern const char* const kAideOptions;

}  // namespace ostralune

#pragma once
// The command line of ostralune-service.

#include <optional>
#include <string>
#include <vector>

#include "service/Service.h"

namespace ostralune {

inline constexpr int kPortDefaut = 8765;
inline constexpr const char* kBaseDefaut = "ostralune-service.db";

struct OptionsService {
  int port = kPortDefaut;
  std::string base = kBaseDefaut;
  ConfigurationService configuration;
  bool aide = false;
};

// The options, or the French reason why they do not read in `erreur`.
std::optional<OptionsService> LireOptions(const std::vector<std::string>& arguments, std::string& erreur);

extern const char* const kAideOptions;

}  // namespace ostralune

#pragma once
// The identity of the plan being edited: its title, its identity on the
// online service and its local file.

#include <cstdint>
#include <string>

namespace ostralune {

// Sharing levels of a plan on the service.
enum TPartage : uint8_t { partageAucun = 0, partageLecture = 1, partageModification = 2, partageUtilisation = 3 };

struct TPlanInfo {
  std::string Titre;
  std::string PlanId;
  std::string LoginCree;
  std::string LoginModif;
  std::string DateCreation;
  std::string DateModification;
  uint8_t Partage = partageUtilisation;
  std::string Fichier;
  std::string NomFichier;
};

}  // namespace ostralune

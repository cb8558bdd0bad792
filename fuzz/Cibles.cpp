/*
 * Lists the eight fuzz targets by name with their functions, and stops the process with the broken
 * property's name when a target finds one.
 */
#include "Cibles.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace ostralune::fuzz {

std::span<const Cible> Cibles() {
  // The table has static storage, so the returned span stays valid for the whole run.
  static constexpr std::array<Cible, 8> kCibles = {{
      {"lire_xml", FuzzLireXml},
      {"lire_ancien", FuzzLireAncien},
      {"charger_fichier", FuzzChargerFichier},
      {"texte_liste", FuzzTexteListe},
      {"protocole", FuzzProtocole},
      {"unite_saisie", FuzzUniteSaisie},
      {"formulaire", FuzzFormulaire},
      {"service", FuzzService},
  }};
  return kCibles;
}

void Echec(const char* propriete) {
  std::fprintf(stderr, "Propriété non tenue : %s\n", propriete);
  std::abort();
}

}  // namespace ostralune::fuzz

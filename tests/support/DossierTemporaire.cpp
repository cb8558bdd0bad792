/*
 * Creates a uniquely named folder under the system's temporary folder, writes and lists files in
 * it, and on destruction gives the owner full rights on the folder and each subfolder before
 * removing everything. The error_code overloads keep the destructor from throwing.
 */
#include "support/DossierTemporaire.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace ostralune {

DossierTemporaire::DossierTemporaire(const std::string& prefixe) {
  std::string modele = (std::filesystem::temp_directory_path() / (prefixe + "-XXXXXX")).string();
  // mkdtemp fills the six trailing X of the template in place, hence the writable buffer; on
  // failure it throws rather than leave chemin_ empty.
  if (mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp: " + modele);
  chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  // A test may have taken its rights away to see a write fail.
  std::error_code ignoree;
  // The root's rights come back first, or the iterator below could not list its content.
  std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, ignoree);
  for (auto entree = std::filesystem::recursive_directory_iterator(chemin_, ignoree);
       entree != std::filesystem::recursive_directory_iterator(); entree.increment(ignoree)) {
    if (entree->is_directory(ignoree))
      std::filesystem::permissions(entree->path(), std::filesystem::perms::owner_all, ignoree);
  }
  std::filesystem::remove_all(chemin_, ignoree);
}

void DossierTemporaire::Ecrire(const std::string& relatif, const std::string& octets) const {
  const std::filesystem::path chemin = chemin_ / relatif;
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << octets;
}

std::vector<std::string> DossierTemporaire::Noms() const {
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(chemin_))
    noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

}  // namespace ostralune

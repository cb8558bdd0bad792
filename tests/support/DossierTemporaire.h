#pragma once
// A fresh folder in the temporary folder that no other test uses, removed
// with its content when the object goes, read-only parts included.

#include <filesystem>
#include <string>
#include <vector>

namespace ostralune {

class DossierTemporaire {
 public:
  explicit DossierTemporaire(const std::string& prefixe = "ostralune");
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& Chemin() const { return chemin_; }
  std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }
  // The path of a file of the folder, as text.
  std::string Fichier(const std::string& nom) const { return (chemin_ / nom).string(); }
  // Writes a file of the folder, creating the folders on its way.
  void Ecrire(const std::string& relatif, const std::string& octets) const;
  // The names in the folder, sorted.
  std::vector<std::string> Noms() const;

 private:
  std::filesystem::path chemin_;
};

}  // namespace ostralune

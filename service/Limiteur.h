#pragma once
// Counts events per key (a login, an address) and closes a key that has
// had too many: past `seuil` events, each further one closes it for a
// delay that doubles from `delaiInitial` up to `delaiMaximal`. A key left
// quiet for `delaiMaximal` starts again from nothing, and so is forgotten.
// Any thread may call it.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ostralune {

class Limiteur {
 public:
  using Instant = std::chrono::system_clock::time_point;

  Limiteur(size_t seuil, std::chrono::seconds delaiInitial, std::chrono::seconds delaiMaximal);

  // How long the key stays closed; zero when it is open.
  std::chrono::seconds Attente(const std::string& cle, Instant maintenant);
  void Noter(const std::string& cle, Instant maintenant);
  void Oublier(const std::string& cle);

 private:
  struct Etat {
    size_t nombre = 0;
    Instant dernier;
    Instant reouverture;
  };

  void OublierLesAnciens(Instant maintenant);

  size_t seuil_;
  std::chrono::seconds delaiInitial_;
  std::chrono::seconds delaiMaximal_;
  std::mutex verrou_;
  std::unordered_map<std::string, Etat> etats_;
  size_t tailleAuDernierTri_ = 0;
};

}  // namespace ostralune

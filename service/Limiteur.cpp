/*
 * Keeps one Etat per key in a map that one mutex guards. Attente only reads a key, Noter counts an
 * event and may close the key, and Oublier erases a key outright. Noter also triggers the pruning
 * of quiet keys.
 */
#include "service/Limiteur.h"

#include <algorithm>

namespace ostralune {

Limiteur::Limiteur(size_t seuil, std::chrono::seconds delaiInitial, std::chrono::seconds delaiMaximal)
    : seuil_(seuil), delaiInitial_(delaiInitial), delaiMaximal_(delaiMaximal) {}

std::chrono::seconds Limiteur::Attente(const std::string& cle, Instant maintenant) {
  const std::lock_guard<std::mutex> garde(verrou_);
  const auto etat = etats_.find(cle);
  // Unknown keys and keys whose reopening has passed are open.
  if (etat == etats_.end() || etat->second.reouverture <= maintenant) return std::chrono::seconds(0);
  // Rounded up so that a fraction of a second left reads as 1, never 0.
  return std::chrono::ceil<std::chrono::seconds>(etat->second.reouverture - maintenant);
}

void Limiteur::Noter(const std::string& cle, Instant maintenant) {
  const std::lock_guard<std::mutex> garde(verrou_);
  Etat& etat = etats_[cle];
  // A key quiet for delaiMaximal and already open starts again from zero, before this event is
  // counted.
  if (etat.nombre > 0 && maintenant - etat.dernier >= delaiMaximal_ && etat.reouverture <= maintenant) etat = Etat{};
  ++etat.nombre;
  etat.dernier = maintenant;
  // With seuil 5 and delaiInitial 1 s, the fifth event closes the key for 1 s, the sixth for 2 s
  // and the seventh for 4 s, up to delaiMaximal.
  if (etat.nombre >= seuil_) {
    // Doubling stops well before the delay could overflow.
    const size_t doublements = std::min<size_t>(etat.nombre - seuil_, 30);
    etat.reouverture = maintenant + std::min(delaiMaximal_, delaiInitial_ * (int64_t{1} << doublements));
  }
  OublierLesAnciens(maintenant);
}

void Limiteur::Oublier(const std::string& cle) {
  const std::lock_guard<std::mutex> garde(verrou_);
  etats_.erase(cle);
}

// Keys noted once and never again would otherwise pile up: whenever the
// table has doubled, those quiet long enough go.
void Limiteur::OublierLesAnciens(Instant maintenant) {
  // Prunes once the map reaches 1024 entries, then only each time its size has doubled since the
  // last prune, keeping the cost per Noter low.
  if (etats_.size() < std::max<size_t>(1024, 2 * tailleAuDernierTri_)) return;
  std::erase_if(etats_, [&](const auto& paire) {
    return maintenant - paire.second.dernier >= delaiMaximal_ && paire.second.reouverture <= maintenant;
  });
  tailleAuDernierTri_ = etats_.size();
}

}  // namespace ostralune

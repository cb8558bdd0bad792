#pragma once
// The program's data folder (and its picture cache) set to a folder of the
// test for as long as the object lives, then given back.

#include <string>

#include "common/Dossiers.h"

namespace ostralune {

class DossierDonneesTemporaire {
 public:
  // `dossier` ends with "/"; empty means no data folder.
  explicit DossierDonneesTemporaire(const std::string& dossier) : donnees_(DossierDonnees), cache_(DossierCache) {
    Changer(dossier);
  }
  ~DossierDonneesTemporaire() {
    DossierDonnees = donnees_;
    DossierCache = cache_;
  }
  DossierDonneesTemporaire(const DossierDonneesTemporaire&) = delete;
  DossierDonneesTemporaire& operator=(const DossierDonneesTemporaire&) = delete;

  static void Changer(const std::string& dossier) {
    DossierDonnees = dossier;
    DossierCache = dossier.empty() ? std::string() : DossierCacheDe(dossier);
  }

 private:
  std::string donnees_;
  std::string cache_;
};

}  // namespace ostralune

/*
 * Builds the per-user data folder from XDG_DATA_HOME, or from HOME, or from /tmp, and derives the
 * cache folder from it.
 */
#include "common/Dossiers.h"

#include <cstdlib>

#include "common/Identite.h"

namespace ostralune {

namespace {

std::string Variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur ? valeur : "";
}

}  // namespace

std::string DossierDonneesUtilisateur() {
  std::string base = Variable("XDG_DATA_HOME");
  // The XDG rule: a relative value is invalid and ignored.
  if (base.empty() || base.front() != '/') {
    const std::string home = Variable("HOME");
    // With HOME=/home/a and no usable XDG_DATA_HOME this gives /home/a/.local/share/ followed by
    // the product name and '/'.
    base = (home.empty() ? std::string("/tmp") : home) + "/.local/share";
  }
  if (base.back() != '/') base += '/';
  return base + NomLogiciel + '/';
}

std::string DossierCacheDe(const std::string& dossierDonnees) { return dossierDonnees + "cache/"; }

}  // namespace ostralune

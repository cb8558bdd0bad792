#include "common/Aide.h"

#include "common/Dossiers.h"
#include "common/Parametres.h"
#include "common/Prompts.h"
#include "common/uCommun.h"

namespace ostralune {

namespace {

constexpr const char* kAdresseSupportDefaut = "support@ostralune.example";

// Without a data folder, reading the setting would report this very error
// again: the default answers then.
std::string AdresseSupport() { return ParametreOuDefaut("AdresseSupport", kAdresseSupportDefaut); }

}  // namespace

bool AfficherAide(bool afficherCase, const std::string& texte) {
  const std::string cle = CleNePlusAfficher(texte);
  if (LireParametre(cle) == "1") return false;
  if (Prompts().ShowHelp(texte, afficherCase)) EcrireParametre(cle, "1");
  return true;
}

void AfficherMessage(const std::string& texte) { Prompts().ShowHelp(texte, false); }

// The program runs on more than Windows, so the sentence asks for the
// version of the system rather than of Windows.
void AfficherErreur(const std::string& texte) {
  Prompts().ShowError(texte + "\r\n" + "Si vous rencontrez ce message, vous pouvez le signaler en envoyant un mail à " +
                      AdresseSupport() + " et en indiquant votre version du système et du logiciel.");
}

}  // namespace ostralune

// The crash-recovery copy at start-up: offered back as an unsaved plan, or
// set aside under a dated name when the user declines, so that a "Non" never
// destroys the only copy of a plan; the copies set aside go once the user
// has saved a plan again.

#include <QDateTime>
#include <filesystem>

#include "app/fMain.h"
#include "common/Dossiers.h"

namespace ostralune {

namespace {

constexpr const char* kPrefixeMisDeCote = "Plan de secours ";
constexpr const char* kExtensionPlan = ".Ostralune";

}  // namespace

std::string TfmMain::CopieDeSecours() const { return RecoveryCopyPath(DossierDonnees); }

void TfmMain::ProposerRecuperation() {
  // The copy of the crashed run, not one this run is still writing.
  Editeur->WaitForRecoveryCopy();
  std::error_code erreur;
  if (!std::filesystem::exists(CopieDeSecours(), erreur)) return;
  if (!prompts_.AskYesNo(kQuestionRecuperation)) {
    MettreDeCoteCopieDeSecours();
    return;
  }
  if (RecupererPlan()) AfficherEditeur();
}

void TfmMain::MettreDeCoteCopieDeSecours() {
  const std::string date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")).toStdString();
  const std::string cible = DossierDonnees + kPrefixeMisDeCote + date + kExtensionPlan;
  std::error_code erreur;
  if (!std::filesystem::exists(cible, erreur)) std::filesystem::rename(CopieDeSecours(), cible, erreur);
}

void TfmMain::OublierCopiesMisesDeCote() {
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator(DossierDonnees, erreur)) {
    const std::string nom = entree.path().filename().string();
    if (nom.rfind(kPrefixeMisDeCote, 0) == 0 && entree.path().extension() == kExtensionPlan)
      std::filesystem::remove(entree.path(), erreur);
  }
}

}  // namespace ostralune

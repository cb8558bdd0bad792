// The undo journal of the plan view, the crash-recovery copy, and object
// pictures from the picture cache or the service.

#include <filesystem>

#include "app/Dossiers.h"
#include "app/FichierOctets.h"
#include "app/uCommun.h"
#include "editor/uBloma.h"
#include "render/ObjectPicture.h"

namespace ostralune {

void TBloma::AddUndo(const std::string& label) {
  const std::string text = PlanFile.EcrireXml();
  Journal.Add(label, text);
  WriteRecoveryCopy(text);
}

// The latest state on disk, enciphered, so that a crash loses nothing. Only
// the user's own plans are written, and a failure never interrupts the user:
// the copy is written beside and renamed, so the previous copy survives it.
void TBloma::WriteRecoveryCopy(const std::string& planText) {
  if (DataFolder.empty()) return;
  if (!PlanInfo.LoginCree.empty() && (!SettingsLogin || PlanInfo.LoginCree != SettingsLogin())) return;
  try {
    RemplacerFichier(DataFolder + "LastUndo.plan", Chiffrer(planText, PlanFile.CleChiffrement));
  } catch (const std::exception&) {
  }
}

void TBloma::Undo() {
  if (!Journal.CanUndo()) return;
  PlanFile.LireXml(Journal.StepBack());
  Plan.Select(0, selNone);
  Repaint();
  SelectionChanged();
}

void TBloma::ClearUndo() { Journal.Clear(); }

void TBloma::AttachObjectPicture(int32_t object, const std::string& key) {
  if (key.empty() || object < 1 || object > Plan.ObjectCount || DataFolder.empty() || !IsCacheFileName(key)) return;
  const std::string cache = DossierCacheDe(DataFolder);
  const std::string file = cache + key + ".img";
  std::error_code error;
  if (!std::filesystem::exists(file, error) && PictureAddress && Download) {
    const std::string address = PictureAddress(key);
    const std::string bytes = address.empty() ? std::string() : Download(address);
    if (!bytes.empty()) {
      std::filesystem::create_directories(cache, error);
      try {
        RemplacerFichier(file, bytes);
      } catch (const TFileError&) {
        return;  // no picture, silently
      }
    }
  }
  AttachPictureFromCache(Plan, object, key, cache);
}

}  // namespace ostralune

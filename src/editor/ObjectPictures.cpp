// Pictures of the objects a plan names: shown from the cache as the plan is
// read, and otherwise asked for in the background and shown on arrival, so
// that reading a plan never waits on the network.

#include "common/Dossiers.h"
#include "editor/uBloma.h"
#include "render/ObjectPicture.h"

namespace ostralune {

void TBloma::PictureNeeded(int32_t object, const std::string& key) {
  if (!Plan.HasObject(object) || DossierDonnees.empty() || !IsCacheFileName(key)) return;
  if (!AttachPictureFromCache(Plan, object, key, DossierCache) && OnPictureMissing) OnPictureMissing(key);
}

void TBloma::PictureArrived(const std::string& key) {
  if (DossierDonnees.empty()) return;
  // The objects are matched by key, not by number: meanwhile they may have
  // been renumbered, deleted or copied, or the plan replaced.
  if (AttachCachedPictureToKey(Plan, key, DossierCache) > 0) Repaint();
}

}  // namespace ostralune

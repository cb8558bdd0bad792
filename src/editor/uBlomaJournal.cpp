// The undo journal of the plan view, the crash-recovery copy, and object
// pictures from the picture cache or the service.

#include <tuple>

#include "common/Dossiers.h"
#include "common/FichierOctets.h"
#include "common/Logins.h"
#include "common/uCommun.h"
#include "editor/uBloma.h"
#include "plan/Arith32.h"
#include "render/ObjectPicture.h"

namespace ostralune {

void TBloma::AddUndo(const std::string& label, const std::string& mergeKey) {
  const std::string text = PlanFile.EcrireXml();
  if (!mergeKey.empty() && mergeKey == mergeKey_)
    Journal.ReplaceLast(label, text, decalage_);
  else
    Journal.Add(label, text, decalage_);
  mergeKey_ = mergeKey;
  WriteRecoveryCopy(text);
}

std::string RecoveryCopyPath(const std::string& dataFolder) { return dataFolder + "LastUndo.plan"; }

// The latest state on disk, enciphered, so that a crash loses at most the
// edit being written. Only the user's own plans are written, by the writer's
// thread, and a failure never interrupts the user: the copy is written
// beside and renamed, so the previous copy survives it.
void TBloma::WriteRecoveryCopy(const std::string& planText) {
  if (DossierDonnees.empty()) return;
  if (!PlanInfo.LoginCree.empty() && (!SettingsLogin || !MemeLogin(PlanInfo.LoginCree, SettingsLogin()))) return;
  recoveryWriter_.Deposer(RecoveryCopyPath(DossierDonnees), planText, PlanFile.CleChiffrement);
}

void TBloma::WaitForRecoveryCopy() { recoveryWriter_.Attendre(); }

void TBloma::Undo() {
  if (!Journal.CanUndo()) return;
  const std::string text = Journal.StepBack();
  RestoreSnapshot(text, Journal.LastDecalage());
}

void TBloma::Redo() {
  if (!Journal.CanRedo()) return;
  const std::string text = Journal.StepForward();
  RestoreSnapshot(text, Journal.LastDecalage());
}

// The snapshot holds the view of its time; undo and redo give back the plan
// only. A chain's last wall may be gone: the chain ends.
void TBloma::RestoreSnapshot(const std::string& planText, TDecalage decalage) {
  EndChain();
  Plan.MeasureStart = Plan.MeasureEnd = kNoPoint;
  const auto [x0, y0, zx, zy] = std::tuple(Plan.x0, Plan.y0, Plan.zx, Plan.zy);
  PlanFile.LireXml(planText);
  try {
    // The snapshot's coordinates lie where the releases since then moved
    // the plan from: the view follows them back.
    const int32_t ex = Add32(x0, Round(static_cast<double>(decalage_.x - decalage.x) * zx));
    const int32_t ey = Add32(y0, Round(static_cast<double>(decalage_.y - decalage.y) * zy));
    std::tie(Plan.x0, Plan.y0, Plan.zx, Plan.zy) = std::tuple(ex, ey, zx, zy);
  } catch (const std::overflow_error&) {
    // Too far to follow: the snapshot's own view.
  }
  decalage_ = decalage;
  mergeKey_.clear();
  Plan.Select(0, selNone);
  Repaint();
  SelectionChanged();
}

void TBloma::Recentre() {
  const TPoint d = Plan.Recentre();
  // Every element moved, by less than a pixel maybe: the next pass paints
  // them all.
  if (d != TPoint{0, 0}) drawn_.valide = false;
  decalage_.x += d.x;
  decalage_.y += d.y;
  if (chainEnd_) chainEnd_ = TPoint{Add32(chainEnd_->x, d.x), Add32(chainEnd_->y, d.y)};
}

void TBloma::ClearUndo() {
  Journal.Clear();
  mergeKey_.clear();
}

void TBloma::AttachObjectPicture(int32_t object, const std::string& key) {
  if (!Plan.HasObject(object) || DossierDonnees.empty() || !IsCacheFileName(key)) return;
  const std::string cache = DossierCache;
  if (AttachPictureFromCache(Plan, object, key, cache)) return;
  // The user waits for the picture chosen. Only a whole image is cached, so
  // a broken download is fetched again next time instead of staying.
  const std::string address = PictureAddress ? PictureAddress(key) : std::string();
  if (!address.empty() && Download && StorePictureInCache(cache, key, Download(address)))
    AttachPictureFromCache(Plan, object, key, cache);
}

}  // namespace ostralune

/*
 * Fills a fresh plan from a file through TBlomaFichier, collecting every status text through a
 * callback and loading pictures when a loader is given.
 */
#include "OpenedPlan.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "common/Parametres.h"
#include "planfile/uBlomaFichier.h"

namespace ostralune::cli {

OpenedPlan::OpenedPlan(const std::string& fileName, bool showRooms, PictureLoader pictures) {
  plan.ShowRooms = showRooms;
  // The handlers capture this, so the object must stay where the plan's handlers point.
  plan.OnStatusText = [this](const std::string& text) { status.push_back(text); };
  if (pictures)
    plan.OnPictureNeeded = [this, pictures = std::move(pictures)](int32_t object, const std::string& key) {
      pictures(plan, object, key);
    };
  try {
    TBlomaFichier file(plan);
    file.CleChiffrement = CleChiffrementParametree();
    ok = file.ChargerFichier(fileName);
  } catch (const TFileError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    error = e.what();
  }
}

}  // namespace ostralune::cli

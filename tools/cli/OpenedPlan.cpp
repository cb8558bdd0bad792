#include "OpenedPlan.h"

#include <new>
#include <stdexcept>

#include "planfile/uBlomaFichier.h"

namespace ostralune::cli {

OpenedPlan::OpenedPlan(const std::string& fileName, bool showRooms) {
  plan.ShowRooms = showRooms;
  plan.OnStatusText = [this](const std::string& text) { status.push_back(text); };
  try {
    ok = TBlomaFichier(plan).ChargerFichier(fileName);
  } catch (const TFileError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    error = e.what();
  }
}

}  // namespace ostralune::cli

#pragma once
// A fresh plan filled from a file exactly as the program opens a plan file,
// with everything the reading reported on the way.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune::cli {

class OpenedPlan {
 public:
  // Finds the picture of an object while the plan is read, as the editor's
  // picture loader does.
  using PictureLoader = std::function<void(TBlomaPlan& plan, int32_t object, const std::string& key)>;

  // Throws TFileError when the file cannot be read from disk; any other
  // error of the reader is kept in `error`. Without a loader, objects get
  // no pictures.
  OpenedPlan(const std::string& fileName, bool showRooms, PictureLoader pictures = {});
  OpenedPlan(const OpenedPlan&) = delete;
  OpenedPlan& operator=(const OpenedPlan&) = delete;

  TBlomaPlan plan;
  // Whether the plan text was read (LireXml's answer).
  bool ok = false;
  // What the reader raised, if it did.
  std::optional<std::string> error;
  // Every status text of the plan, in order, for as long as this lives.
  std::vector<std::string> status;
};

}  // namespace ostralune::cli

#pragma once
// A fresh plan filled from a file exactly as the program opens a plan file,
// with everything the reading reported on the way.

#include <optional>
#include <string>
#include <vector>

#include "plan/uBlomaPlan.h"

namespace ostralune::cli {

class OpenedPlan {
 public:
  // Throws TFileError when the file cannot be read from disk; any other
  // error of the reader is kept in `error`.
  OpenedPlan(const std::string& fileName, bool showRooms);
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

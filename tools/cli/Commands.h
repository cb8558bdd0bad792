#pragma once
// The commands of the tool.

#include "CommandLine.h"

namespace ostralune::cli {

// Runs the command and returns the exit code. Throws TFileError for a file
// that cannot be read or written, std::runtime_error for a plan that cannot
// be computed or output that cannot be written.
int Run(const CommandLine& line);

}  // namespace ostralune::cli

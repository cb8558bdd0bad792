#pragma once
// Running the built tool as a child process, and the files around it.

#include <string>
#include <vector>

#include "JsonValue.h"
#include "support/DossierTemporaire.h"

namespace ostralune::testing {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs ostralune-cli with the arguments, standard input empty, and captures
// both outputs and the exit code. `environment` holds NAME=value entries
// set for the tool on top of this process's environment.
CliResult RunCli(const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

// Runs "dump" with the arguments and reads its output; throws unless the
// tool succeeded quietly.
Json RunDump(const std::vector<std::string>& args);

// A fixture of the test data folder.
std::string DataFile(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace ostralune::testing

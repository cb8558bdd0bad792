#pragma once
// Starting another program from a test, without a shell.

#include <sys/types.h>

#include <string>
#include <vector>

namespace ostralune::testing {

// Starts `ligne` (the program's path, then its arguments) with its standard
// output on the descriptor `sortie` and its errors on `erreurs`; -1 leaves
// either as this process's. Its pid, or 0 when it could not start.
pid_t LancerProgramme(std::vector<std::string> ligne, int sortie = -1, int erreurs = -1);

}  // namespace ostralune::testing

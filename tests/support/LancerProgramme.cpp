/*
 * Starts a program with posix_spawn, passing this process's environment, after redirecting its
 * standard output and errors as asked.
 */
#include "support/LancerProgramme.h"

#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace ostralune::testing {

pid_t LancerProgramme(std::vector<std::string> ligne, int sortie, int erreurs) {
  std::vector<char*> argv;
  for (std::string& mot : ligne) argv.push_back(mot.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (sortie >= 0) posix_spawn_file_actions_adddup2(&actions, sortie, STDOUT_FILENO);
  if (erreurs >= 0) posix_spawn_file_actions_adddup2(&actions, erreurs, STDERR_FILENO);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first word must be a path.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace ostralune::testing

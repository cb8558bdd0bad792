#include "ProcessusService.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

extern char** environ;

namespace ostralune {

namespace {

// The first line of `sortie` that names the service's address, read for at
// most a few seconds: "Service Ostralune : http://ADDRESS:PORT/soft2.php".
int PortAnnonce(int sortie) {
  std::string lu;
  char tampon[256];
  pollfd attente{sortie, POLLIN, 0};
  while (lu.find('\n') == std::string::npos && poll(&attente, 1, 10000) > 0) {
    const ssize_t n = read(sortie, tampon, sizeof tampon);
    if (n <= 0) break;
    lu.append(tampon, static_cast<size_t>(n));
  }
  std::smatch port;
  return std::regex_search(lu, port, std::regex(R"(:(\d+)/soft2\.php)")) ? std::stoi(port[1]) : 0;
}

}  // namespace

ProcessusService::ProcessusService(std::vector<std::string> options) {
  options.insert(options.begin(), OSTRALUNE_SERVICE);
  std::vector<char*> argv;
  for (std::string& mot : options) argv.push_back(mot.data());
  argv.push_back(nullptr);
  int tube[2];
  if (pipe(tube) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_addclose(&actions, tube[1]);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  sortie_ = tube[0];
  if (pid_ > 0) port_ = PortAnnonce(sortie_);
}

ProcessusService::~ProcessusService() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int etat = 0;
    waitpid(pid_, &etat, 0);
  }
  if (sortie_ >= 0) close(sortie_);
}

}  // namespace ostralune

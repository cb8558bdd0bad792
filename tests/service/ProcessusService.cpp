/*
 * Starts the service program as a child whose output goes into a pipe, reads the port it announces
 * on its first line, and on destruction sends SIGTERM, waits for the child and closes the pipe.
 * When the pipe cannot be made or the child does not start, pid_ and port_ stay 0 and the
 * destructor only closes what was opened.
 */
#include "ProcessusService.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "support/LancerProgramme.h"

namespace ostralune {

using testing::LancerProgramme;

namespace {

// The first line of `sortie` that names the service's address, read for at
// most a few seconds: "Service Ostralune : http://ADDRESS:PORT/soft2.php".
int PortAnnonce(int sortie) {
  std::string lu;
  char tampon[256];
  pollfd attente{sortie, POLLIN, 0};
  // Reading stops at the first newline, after 10 seconds with nothing to read, or at end of file
  // or a read error.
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
  int tube[2];
  if (pipe2(tube, O_CLOEXEC) != 0) return;
  pid_ = LancerProgramme(std::move(options), tube[1]);
  // The parent closes its copy of the write end, so that once the child exits a read meets end of
  // file instead of waiting out the poll.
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

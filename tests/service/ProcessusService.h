#pragma once
// The ostralune-service program itself, started with its options, asked to
// stop (SIGTERM) and awaited when the object goes.

#include <sys/types.h>

#include <string>
#include <vector>

namespace ostralune {

class ProcessusService {
 public:
  // Waits for the startup line; with "--port 0" the system picks the port.
  explicit ProcessusService(std::vector<std::string> options);
  ~ProcessusService();
  ProcessusService(const ProcessusService&) = delete;
  ProcessusService& operator=(const ProcessusService&) = delete;

  // The port it serves on; 0 when it did not start.
  int Port() const { return port_; }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
  // Kept open while it runs, so that a later line never meets a closed pipe.
  int sortie_ = -1;
};

}  // namespace ostralune

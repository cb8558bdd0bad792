#pragma once
// cpp-httplib's server with every connection bounded, so that slow or idle
// clients cannot take the service from honest ones:
// - a connection waits for its next request without a thread (see
//   SalleDAttente.h): idle ones and heads trickling in cost no worker;
// - a request's head and body must arrive within `delaiRequete` of its
//   first byte; a new connection that sends nothing goes after as long;
// - an address keeps at most `connexionsParAdresse` connections open; the
//   next ones get a short refusal and are closed; the addresses of
//   `proxys`, which carry many clients' requests, are not limited;
// - `ouvriers` threads serve the requests whose head has come.

#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/SalleDAttente.h"

namespace ostralune {

class ServeurBorne : public httplib::Server {
 public:
  ServeurBorne(std::chrono::milliseconds delaiRequete, size_t connexionsParAdresse, std::vector<std::string> proxys,
               size_t ouvriers);
  ~ServeurBorne() override;

  // Binds `hote`; port 0 takes a free one. The port, or -1.
  int Attacher(const std::string& hote, int port);
  // Stops listening, closes the waiting connections and lets the requests
  // being served finish; idempotent.
  void Arreter();

 private:
  // Called by the library for each accepted connection.
  bool process_and_close_socket(socket_t sock) override;
  // Serves the requests of a connection whose head has come, then lets
  // it wait for the next one.
  void Servir(ConnexionEnAttente&& connexion);
  void Fermer(ConnexionEnAttente&& connexion);
  bool Admettre(const std::string& adresse);

  std::chrono::milliseconds delaiRequete_;
  size_t connexionsParAdresse_;
  std::vector<std::string> proxys_;
  std::mutex verrou_;
  std::map<std::string, size_t> ouvertes_;  // connections open per address
  bool arrete_ = false;
  std::unique_ptr<httplib::ThreadPool> ouvriers_;
  SalleDAttente salle_;
};

}  // namespace ostralune

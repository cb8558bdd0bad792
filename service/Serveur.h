#pragma once
// The HTTP side of the service, on one address (loopback unless told
// otherwise): every path
// ending in "/soft2.php" takes the program's POST requests, and the pages
// answer GET requests. Requests are served in parallel; see ServeurBorne.h
// for what bounds each connection.
//
// The session of the pages travels in the cookie "ostralune_session"
// (HttpOnly, SameSite=Lax, Path=/): a random token, never the user id.

#include <atomic>
#include <memory>
#include <string>

namespace ostralune {

class Pages;
class ServeurBorne;
class Service;

class Serveur {
 public:
  Serveur(Service& service, Pages& pages);
  ~Serveur();
  Serveur(const Serveur&) = delete;
  Serveur& operator=(const Serveur&) = delete;

  // Binds the address (an IP literal, 127.0.0.1 by default); port 0 takes
  // a free one. The port, or -1.
  int Attacher(int port, const std::string& adresse = "127.0.0.1");
  // Serves until `Arreter`, from any thread; false when it could not start.
  bool Servir();
  // Stops a server that serves, or is about to: a stop that came before
  // the server began would otherwise be lost and leave it serving.
  void Arreter();

 private:
  void Router();

  Service& service_;
  Pages& pages_;
  std::unique_ptr<ServeurBorne> http_;
  std::atomic<bool> fini_{false};  // Servir has returned
};

}  // namespace ostralune

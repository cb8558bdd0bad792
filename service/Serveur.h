#pragma once
// The HTTP side of the service, on one address (loopback unless told
// otherwise): every path ending in "/soft2.php" takes the program's POST
// requests, and the pages answer GET requests. Requests are served in
// parallel; see ServeurBorne.h for what bounds each connection.
//
// The session of the pages travels in the cookie "ostralune_session"
// (HttpOnly, SameSite=Lax, Path=/): a random token, never the user id.

#include <atomic>
#include <memory>
#include <string>

namespace ostralune {

// Where the service listens unless a deployment behind a reverse proxy
// says otherwise.
inline constexpr const char* kAdresseLocale = "127.0.0.1";

class Pages;
class ServeurBorne;
class Service;

class Serveur {
 public:
  Serveur(Service& service, Pages& pages);
  ~Serveur();
  Serveur(const Serveur&) = delete;
  Serveur& operator=(const Serveur&) = delete;

  // Binds the address (an IP literal); port 0 takes a free one. The port,
  // or -1.
  int Attacher(int port, const std::string& adresse = kAdresseLocale);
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

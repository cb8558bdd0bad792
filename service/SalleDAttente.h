#pragma once
// Where connections wait, without a thread, until their next request's
// head has arrived whole: one thread watches them all with epoll, so idle
// connections and heads trickling in byte by byte cost the service no
// worker. A connection whose head does not arrive by its deadline is
// closed; one whose head is complete goes to `pret`.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace ostralune {

struct ConnexionEnAttente {
  using Instant = std::chrono::steady_clock::time_point;

  int prise = -1;
  std::string adresse;
  std::string lu;  // bytes of the next request already read
  // Until the first byte, the delay a connection may stay idle; from it,
  // the deadline of the whole request.
  Instant echeance;
  bool entamee = false;
};

class SalleDAttente {
 public:
  using Suite = std::function<void(ConnexionEnAttente&&)>;

  // `pret` takes a connection whose head is whole, `fermer` one that has
  // to go (deadline passed, client gone, service stopping).
  SalleDAttente(std::chrono::milliseconds delaiRequete, Suite pret, Suite fermer);
  ~SalleDAttente();
  SalleDAttente(const SalleDAttente&) = delete;
  SalleDAttente& operator=(const SalleDAttente&) = delete;

  // Takes the connection until its head is whole; after `Arreter`, closes it.
  void Accueillir(ConnexionEnAttente&& connexion);
  // Closes every waiting connection; idempotent.
  void Arreter();

 private:
  void Veiller();
  // Reads what the socket holds; false when the client is gone.
  bool Lire(ConnexionEnAttente& connexion);
  void Sortir(int prise, bool prete);
  void FermerLesEchues();

  std::chrono::milliseconds delaiRequete_;
  Suite pret_;
  Suite fermer_;
  int epoll_ = -1;
  int reveil_ = -1;
  std::mutex verrou_;
  std::unordered_map<int, ConnexionEnAttente> attente_;
  bool arretee_ = false;
  std::thread veilleur_;
};

// Whether `lu` holds a request's whole head, or more than any head may be.
bool EnteteComplete(const std::string& lu);

}  // namespace ostralune

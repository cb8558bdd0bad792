/*
 * Holds accepted connections on one watcher thread until their request head has arrived.
 * Accueillir adds a socket to the epoll set and to `attente_`. Veiller reads what arrives and
 * gives a connection with a complete head to `pret_`. It gives one that closed, failed or ran past
 * its deadline to `fermer_`. The mutex guards `attente_` and `arretee_`, and the two callbacks are
 * called outside it. Arreter, also run by the destructor, stops the watcher and hands each
 * connection still waiting to `fermer_`.
 */
#include "service/SalleDAttente.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace ostralune {

namespace {

// More than any head the server reads (8 KiB): such a request goes on to
// be refused by the server, not kept waiting.
constexpr size_t kTailleMaxEntete = 16 * 1024;
// How often deadlines are looked at: a closing comes at most this late.
constexpr int kPeriodeMs = 100;

}  // namespace

// A blank line, with CR LF or a bare LF, ends a head. Reaching 16 KiB also counts, so an oversized
// head goes on to the server to be refused.
bool EnteteComplete(const std::string& lu) {
  return lu.size() >= kTailleMaxEntete || lu.find("\r\n\r\n") != std::string::npos ||
         lu.find("\n\n") != std::string::npos;
}

SalleDAttente::SalleDAttente(std::chrono::milliseconds delaiRequete, Suite pret, Suite fermer)
    : delaiRequete_(delaiRequete), pret_(std::move(pret)), fermer_(std::move(fermer)) {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  reveil_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (epoll_ < 0 || reveil_ < 0) throw std::runtime_error("epoll indisponible");
  epoll_event evenement{};
  evenement.events = EPOLLIN;
  evenement.data.fd = reveil_;
  // With the eventfd in the set, Arreter can wake epoll_wait at once rather than after the 100 ms
  // period.
  epoll_ctl(epoll_, EPOLL_CTL_ADD, reveil_, &evenement);
  veilleur_ = std::thread([this] { Veiller(); });
}

SalleDAttente::~SalleDAttente() {
  Arreter();
  close(reveil_);
  close(epoll_);
}

void SalleDAttente::Accueillir(ConnexionEnAttente&& connexion) {
  std::unique_lock<std::mutex> garde(verrou_);
  // After a stop the connection is closed at once, and the lock is released first so `fermer_` is
  // not called under it.
  if (arretee_) {
    garde.unlock();
    fermer_(std::move(connexion));
    return;
  }
  epoll_event evenement{};
  evenement.events = EPOLLIN | EPOLLRDHUP;
  evenement.data.fd = connexion.prise;
  const int prise = connexion.prise;
  // The lock covers both the map insertion and the epoll registration, and the watcher looks
  // events up under the same lock.
  attente_[prise] = std::move(connexion);
  epoll_ctl(epoll_, EPOLL_CTL_ADD, prise, &evenement);
}

void SalleDAttente::Arreter() {
  std::vector<ConnexionEnAttente> restantes;
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    // A second call returns at once. The flag is set before the wake-up, so the watcher sees it
    // when epoll_wait returns.
    if (arretee_) return;
    arretee_ = true;
  }
  const uint64_t un = 1;
  [[maybe_unused]] const ssize_t ecrit = write(reveil_, &un, sizeof un);
  // The watcher is joined before the map is drained, so it no longer touches any connection.
  veilleur_.join();
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    for (auto& [prise, connexion] : attente_) {
      epoll_ctl(epoll_, EPOLL_CTL_DEL, prise, nullptr);
      restantes.push_back(std::move(connexion));
    }
    attente_.clear();
  }
  for (ConnexionEnAttente& connexion : restantes) fermer_(std::move(connexion));
}

void SalleDAttente::Veiller() {
  std::array<epoll_event, 64> evenements{};
  for (;;) {
    const int n = epoll_wait(epoll_, evenements.data(), static_cast<int>(evenements.size()), kPeriodeMs);
    {
      const std::lock_guard<std::mutex> garde(verrou_);
      if (arretee_) return;
    }
    for (int i = 0; i < n; ++i) {
      const int prise = evenements[static_cast<size_t>(i)].data.fd;
      if (prise == reveil_) continue;
      bool vivante = true;
      bool prete = false;
      {
        const std::lock_guard<std::mutex> garde(verrou_);
        const auto connexion = attente_.find(prise);
        // A socket already taken out is skipped.
        if (connexion == attente_.end()) continue;
        vivante = Lire(connexion->second);
        prete = vivante && EnteteComplete(connexion->second.lu);
      }
      if (!vivante || prete) Sortir(prise, prete);
    }
    FermerLesEchues();
  }
}

// Reads without blocking until nothing is left, which returns true, or until 16 KiB. A read of 0
// bytes (the peer closing) or any other error returns false. The deadline starts at the first
// bytes: with a 10 s delay, first bytes at t must complete the head before t + 10 s.
bool SalleDAttente::Lire(ConnexionEnAttente& connexion) {
  std::array<char, 4096> tampon{};
  while (connexion.lu.size() < kTailleMaxEntete) {
    const ssize_t lus = recv(connexion.prise, tampon.data(), tampon.size(), MSG_DONTWAIT);
    if (lus > 0) {
      if (!connexion.entamee) {
        connexion.entamee = true;
        connexion.echeance = std::chrono::steady_clock::now() + delaiRequete_;
      }
      connexion.lu.append(tampon.data(), static_cast<size_t>(lus));
    } else if (lus < 0 && errno == EINTR) {
      continue;
    } else {
      return lus < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }
  return true;
}

void SalleDAttente::Sortir(int prise, bool prete) {
  ConnexionEnAttente connexion;
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    const auto trouvee = attente_.find(prise);
    // The socket is looked up again under the lock, because both an event and a deadline may try
    // to take out the same one.
    if (trouvee == attente_.end()) return;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, prise, nullptr);
    connexion = std::move(trouvee->second);
    attente_.erase(trouvee);
  }
  (prete ? pret_ : fermer_)(std::move(connexion));
}

void SalleDAttente::FermerLesEchues() {
  std::vector<int> echues;
  {
    const auto maintenant = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> garde(verrou_);
    for (const auto& [prise, connexion] : attente_) {
      if (connexion.echeance <= maintenant) echues.push_back(prise);
    }
  }
  for (const int prise : echues) Sortir(prise, false);
}

}  // namespace ostralune

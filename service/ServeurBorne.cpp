#include "service/ServeurBorne.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace ostralune {

namespace {

using Horloge = std::chrono::steady_clock;

// Enough for a browser's parallel connections and the program's.
constexpr int kFileAttente = 128;
constexpr const char kRefusConnexion[] =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 49\r\n"
    "Connection: close\r\n\r\nTrop de connexions ouvertes depuis votre adresse.";

std::chrono::milliseconds Duree(time_t secondes, time_t microsecondes) {
  return std::chrono::seconds(secondes) +
         std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(microsecondes));
}

// Whether the socket has `evenement` within `delai` (none when negative).
bool Attendre(socket_t socket, short evenement, std::chrono::milliseconds delai) {
  pollfd attente{socket, evenement, 0};
  const int ms = static_cast<int>(std::max<int64_t>(0, delai.count()));
  int resultat;
  while ((resultat = poll(&attente, 1, ms)) < 0 && errno == EINTR) {
  }
  return resultat > 0;
}

// The numeric address and port of one end of a connection: `lire` is
// getpeername for the client's, getsockname for the service's.
void Extremite(socket_t socket, int (*lire)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
  sockaddr_storage adresse{};
  socklen_t taille = sizeof adresse;
  std::array<char, NI_MAXHOST> hote{};
  std::array<char, NI_MAXSERV> service{};
  if (lire(socket, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0 &&
      getnameinfo(reinterpret_cast<const sockaddr*>(&adresse), taille, hote.data(), hote.size(), service.data(),
                  service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = hote.data();
    port = std::atoi(service.data());
  }
}

std::string AdresseDistante(socket_t socket) {
  std::string ip;
  int port = 0;
  Extremite(socket, getpeername, ip, port);
  return ip;
}

// A connection's socket whose reads end at the current request's deadline
// as well as after the read timeout. It starts with the bytes already
// read, and is buffered, as the library reads a head one byte at a time.
class FluxBorne : public httplib::Stream {
 public:
  FluxBorne(socket_t socket, std::string lu, std::chrono::milliseconds delaiLecture,
            std::chrono::milliseconds delaiEcriture)
      : socket_(socket), tampon_(std::move(lu)), delaiLecture_(delaiLecture), delaiEcriture_(delaiEcriture) {}

  void FixerEcheance(Horloge::time_point echeance) { echeance_ = echeance; }
  // What was read beyond the requests served: the next one's beginning.
  std::string Restant() const { return tampon_.substr(debut_); }
  // Whether a read failed: the client gone, silent or past its deadline.
  // What follows on the connection cannot be told from the rest of the
  // request, so the connection ends.
  bool LectureEchouee() const { return lectureEchouee_; }

  bool is_readable() const override {
    if (debut_ < tampon_.size()) return true;
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance_ - Horloge::now());
    return reste.count() > 0 && Attendre(socket_, POLLIN, std::min(delaiLecture_, reste));
  }

  bool is_writable() const override { return Attendre(socket_, POLLOUT, delaiEcriture_); }

  ssize_t read(char* donnees, size_t taille) override {
    if (debut_ == tampon_.size()) {
      lectureEchouee_ = !is_readable();
      if (lectureEchouee_) return -1;
      std::array<char, 4096> recus{};
      ssize_t lus;
      while ((lus = recv(socket_, recus.data(), recus.size(), 0)) < 0 && errno == EINTR) {
      }
      lectureEchouee_ = lus <= 0;
      if (lectureEchouee_) return lus;
      tampon_.assign(recus.data(), static_cast<size_t>(lus));
      debut_ = 0;
    }
    const size_t copies = std::min(taille, tampon_.size() - debut_);
    std::memcpy(donnees, tampon_.data() + debut_, copies);
    debut_ += copies;
    return static_cast<ssize_t>(copies);
  }

  ssize_t write(const char* donnees, size_t taille) override {
    if (!is_writable()) return -1;
    ssize_t ecrits;
    while ((ecrits = send(socket_, donnees, taille, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
    }
    return ecrits;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Extremite(socket_, getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Extremite(socket_, getsockname, ip, port); }

  socket_t socket() const override { return socket_; }

 private:
  socket_t socket_;
  std::string tampon_;
  size_t debut_ = 0;
  std::chrono::milliseconds delaiLecture_;
  std::chrono::milliseconds delaiEcriture_;
  Horloge::time_point echeance_ = Horloge::time_point::max();
  bool lectureEchouee_ = false;
};

}  // namespace

ServeurBorne::ServeurBorne(std::chrono::milliseconds delaiRequete, size_t connexionsParAdresse,
                           std::vector<std::string> proxys, size_t ouvriers)
    : delaiRequete_(delaiRequete),
      connexionsParAdresse_(connexionsParAdresse),
      proxys_(std::move(proxys)),
      ouvriers_(std::make_unique<httplib::ThreadPool>(ouvriers)),
      salle_(
          delaiRequete,
          [this](ConnexionEnAttente&& pret) {
            // The pool's tasks are copied: the connection travels shared.
            auto connexion = std::make_shared<ConnexionEnAttente>(std::move(pret));
            ouvriers_->enqueue([this, connexion] { Servir(std::move(*connexion)); });
          },
          [this](ConnexionEnAttente&& partante) { Fermer(std::move(partante)); }) {}

ServeurBorne::~ServeurBorne() { Arreter(); }

int ServeurBorne::Attacher(const std::string& hote, int port) {
  const int attache = port == 0 ? bind_to_any_port(hote) : (bind_to_port(hote, port) ? port : -1);
  // The library listens with a queue of five: a burst of connections would
  // leave the next client waiting for its connection to be retried.
  if (attache >= 0) ::listen(svr_sock_, kFileAttente);
  return attache;
}

void ServeurBorne::Arreter() {
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    if (arrete_) return;
    arrete_ = true;
  }
  stop();
  salle_.Arreter();
  ouvriers_->shutdown();
}

bool ServeurBorne::Admettre(const std::string& adresse) {
  const std::lock_guard<std::mutex> garde(verrou_);
  size_t& ouvertes = ouvertes_[adresse];
  const bool proxy = std::find(proxys_.begin(), proxys_.end(), adresse) != proxys_.end();
  if (ouvertes >= connexionsParAdresse_ && !proxy) return false;
  ++ouvertes;
  return true;
}

void ServeurBorne::Fermer(ConnexionEnAttente&& connexion) {
  ::shutdown(connexion.prise, SHUT_RDWR);
  ::close(connexion.prise);
  const std::lock_guard<std::mutex> garde(verrou_);
  if (--ouvertes_[connexion.adresse] == 0) ouvertes_.erase(connexion.adresse);
}

bool ServeurBorne::process_and_close_socket(socket_t sock) {
  ConnexionEnAttente connexion{sock, AdresseDistante(sock), {}, Horloge::now() + delaiRequete_, false};
  if (!Admettre(connexion.adresse)) {
    send(sock, kRefusConnexion, sizeof kRefusConnexion - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return false;
  }
  salle_.Accueillir(std::move(connexion));
  return true;
}

void ServeurBorne::Servir(ConnexionEnAttente&& connexion) {
  FluxBorne flux(connexion.prise, std::move(connexion.lu), Duree(read_timeout_sec_, read_timeout_usec_),
                 Duree(write_timeout_sec_, write_timeout_usec_));
  flux.FixerEcheance(connexion.echeance);
  for (;;) {
    bool fermee = false;
    if (!process_request(flux, false, fermee, nullptr) || fermee || flux.LectureEchouee() ||
        svr_sock_ == INVALID_SOCKET) {
      Fermer(std::move(connexion));
      return;
    }
    connexion.lu = flux.Restant();
    if (!EnteteComplete(connexion.lu)) break;
    // The client sent its next request at once: it is served here.
    flux.FixerEcheance(Horloge::now() + delaiRequete_);
  }
  connexion.entamee = !connexion.lu.empty();
  connexion.echeance =
      Horloge::now() + (connexion.entamee ? delaiRequete_ : std::chrono::seconds(keep_alive_timeout_sec_));
  salle_.Accueillir(std::move(connexion));
}

}  // namespace ostralune

#include "PriseBrute.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace ostralune {

int Connecter(int port, const char* source) {
  const int prise = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in depart{};
  depart.sin_family = AF_INET;
  // Binding first to `source` with port 0 makes the server see that address, with a local port
  // chosen by the kernel.
  inet_pton(AF_INET, source, &depart.sin_addr);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(static_cast<uint16_t>(port));
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(prise, reinterpret_cast<const sockaddr*>(&depart), sizeof depart) != 0 ||
      connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
    close(prise);
    return -1;
  }
  return prise;
}

std::string LireJusquALaFermeture(int prise, int secondes, bool& ferme) {
  timeval delai{secondes, 0};
  setsockopt(prise, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  std::string recu;
  char tampon[4096];
  ssize_t n;
  while ((n = recv(prise, tampon, sizeof tampon, 0)) > 0) recu.append(tampon, static_cast<size_t>(n));
  // A timeout also gives a negative result, but with an errno other than ECONNRESET, so `ferme`
  // stays false when the server is still holding the connection.
  ferme = n == 0 || (n < 0 && errno == ECONNRESET);
  return recu;
}

std::string EchangeBrut(int port, const std::string& octets, bool partir, const char* source) {
  const int prise = Connecter(port, source);
  if (prise < 0) return {};
  for (size_t envoye = 0; envoye < octets.size();) {
    // MSG_NOSIGNAL makes a server that has already closed turn the send into an error return
    // instead of a SIGPIPE that would end the test process.
    const ssize_t n = send(prise, octets.data() + envoye, octets.size() - envoye, MSG_NOSIGNAL);
    // On an error the loop stops with the bytes sent so far, and the reply is still read.
    if (n <= 0) break;
    envoye += static_cast<size_t>(n);
  }
  std::string recu;
  if (partir) {
    // Gone in the middle: the server has begun to read the body.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  } else {
    bool ferme = false;
    recu = LireJusquALaFermeture(prise, 10, ferme);
  }
  close(prise);
  return recu;
}

}  // namespace ostralune

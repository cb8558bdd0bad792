// Whole files as bytes. Writing goes through a file beside the target
// renamed over it, so a failed write never leaves a partly written file at
// the target's path and the previous file stays whole.

#include "common/FichierOctets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ostralune {

namespace {

std::string Raison(int erreur) { return std::generic_category().message(erreur); }

[[noreturn]] void EchecLecture(const std::string& nom, const std::string& raison) {
  throw TFileError("Impossible de lire le fichier « " + nom + " » : " + raison);
}

[[noreturn]] void EchecEcriture(const std::string& nom, int erreur) {
  throw TFileError("Impossible d'enregistrer le fichier « " + nom + " » : " + Raison(erreur));
}

class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close can be told apart; 0 or errno.
  int Fermer() {
    const int resultat = ::close(fd_);
    fd_ = -1;
    return resultat == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

std::string LireFichierOctets(const std::string& nom) {
  // Non-blocking so that a named pipe given as a plan cannot hang the open.
  Descripteur fd(::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) EchecLecture(nom, Raison(errno));
  struct stat etat {};
  if (::fstat(fd.get(), &etat) != 0) EchecLecture(nom, Raison(errno));
  if (S_ISDIR(etat.st_mode)) EchecLecture(nom, Raison(EISDIR));
  if (!S_ISREG(etat.st_mode)) EchecLecture(nom, "ce n'est pas un fichier ordinaire");
  std::string octets;
  octets.reserve(static_cast<size_t>(etat.st_size));
  char tampon[1 << 16];
  for (;;) {
    const ssize_t lus = ::read(fd.get(), tampon, sizeof tampon);
    if (lus > 0)
      octets.append(tampon, static_cast<size_t>(lus));
    else if (lus == 0)
      return octets;
    else if (errno != EINTR)
      EchecLecture(nom, Raison(errno));
  }
}

int EcrireTout(int fd, std::string_view octets) {
  size_t fait = 0;
  while (fait < octets.size()) {
    const ssize_t ecrits = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (ecrits >= 0)
      fait += static_cast<size_t>(ecrits);
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

void RemplacerFichier(const std::string& nom, std::string_view octets) {
  std::string temporaire = nom + ".XXXXXX";
  Descripteur fd(::mkostemp(temporaire.data(), O_CLOEXEC));
  if (fd.get() < 0) EchecEcriture(nom, errno);
  // mkstemp creates 0600; a plan file gets the usual rights of a new file.
  const mode_t masque = ::umask(0);
  ::umask(masque);
  int erreur = ::fchmod(fd.get(), 0666 & ~masque) == 0 ? 0 : errno;
  if (!erreur) erreur = EcrireTout(fd.get(), octets);
  if (!erreur && ::fsync(fd.get()) != 0) erreur = errno;
  if (const int fermeture = fd.Fermer(); !erreur) erreur = fermeture;
  if (!erreur && ::rename(temporaire.c_str(), nom.c_str()) != 0) erreur = errno;
  if (erreur) {
    ::unlink(temporaire.c_str());
    EchecEcriture(nom, erreur);
  }
}

}  // namespace ostralune

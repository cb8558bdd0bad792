/*
 * Hands the newest plan text to one worker thread that enciphers and writes it; the mutex guards a
 * single pending slot, a busy flag and a stop flag, and the condition variable wakes both the
 * worker and Attendre.
 */
#include "editor/EcrivainSecours.h"

#include <exception>
#include <utility>

#include "common/FichierOctets.h"
#include "common/uCommun.h"

namespace ostralune {

TEcrivainSecours::TEcrivainSecours() : fil_([this] { Boucle(); }) {}

TEcrivainSecours::~TEcrivainSecours() {
  {
    const std::lock_guard garde(verrou_);
    fin_ = true;
  }
  signal_.notify_all();
  fil_.join();
}

void TEcrivainSecours::Deposer(std::string chemin, std::string texte, std::string cle) {
  {
    const std::lock_guard garde(verrou_);
    enAttente_ = Travail{std::move(chemin), std::move(texte), std::move(cle)};
  }
  signal_.notify_all();
}

void TEcrivainSecours::Attendre() {
  std::unique_lock garde(verrou_);
  signal_.wait(garde, [this] { return !enAttente_ && !occupe_; });
}

void TEcrivainSecours::Boucle() {
  std::unique_lock garde(verrou_);
  for (;;) {
    signal_.wait(garde, [this] { return enAttente_ || fin_; });
    // At stop with nothing pending the thread exits; a job still pending is written first.
    if (!enAttente_) return;
    Travail travail = std::move(*enAttente_);
    enAttente_.reset();
    occupe_ = true;
    // Unlocked while writing so that Deposer can replace the pending job meanwhile.
    garde.unlock();
    try {
      // Written beside and renamed: a failure leaves the previous copy.
      RemplacerFichier(travail.chemin, Chiffrer(travail.texte, travail.cle));
    } catch (const std::exception&) {
    }
    garde.lock();
    occupe_ = false;
    signal_.notify_all();
  }
}

}  // namespace ostralune

#pragma once
// Writes the crash-recovery copy on a thread of its own, so that an edit
// never waits for the disk nor for the cipher: it writes the newest state it
// was handed, and a state handed while it was writing replaces any that had
// not been written yet.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ostralune {

class TEcrivainSecours {
 public:
  TEcrivainSecours();
  // Writes what is still pending, then stops.
  ~TEcrivainSecours();
  TEcrivainSecours(const TEcrivainSecours&) = delete;
  TEcrivainSecours& operator=(const TEcrivainSecours&) = delete;

  // The plan text to write to `chemin`, enciphered with `cle`. A failed
  // write is silent: the copy written before stays whole.
  void Deposer(std::string chemin, std::string texte, std::string cle);
  // Returns once everything handed over is on disk (or failed).
  void Attendre();

 private:
  struct Travail {
    std::string chemin, texte, cle;
  };
  void Boucle();

  std::mutex verrou_;
  std::condition_variable signal_;
  std::optional<Travail> enAttente_;
  bool occupe_ = false;
  bool fin_ = false;
  std::thread fil_;
};

}  // namespace ostralune

/*
 * Runs password hashing and checking on a fixed pool of threads. Faire queues a task under the
 * mutex and blocks on its future. Each worker loops in Travailler, popping tasks, until the
 * destructor sets fini_ and the queue is empty.
 */
#include "service/AtelierScrypt.h"

#include <malloc.h>

#include <exception>
#include <future>

#include "service/Secret.h"

namespace ostralune {

AtelierScrypt::AtelierScrypt(size_t fils) {
  for (size_t i = 0; i < fils; ++i) fils_.emplace_back([this] { Travailler(); });
}

AtelierScrypt::~AtelierScrypt() {
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    fini_ = true;
  }
  signal_.notify_all();
  for (std::thread& fil : fils_) fil.join();
}

std::string AtelierScrypt::Hacher(const std::string& motDePasse, uint64_t cout) {
  std::string empreinte;
  Faire([&] { empreinte = HacherMotDePasse(motDePasse, cout); });
  return empreinte;
}

bool AtelierScrypt::Verifier(const std::string& motDePasse, const std::string& empreinte) {
  bool juste = false;
  Faire([&] { juste = VerifierMotDePasse(motDePasse, empreinte); });
  return juste;
}

// Runs the work on a workshop thread and waits for it; its exception, if
// any, comes back to the caller.
void AtelierScrypt::Faire(const std::function<void()>& travail) {
  std::packaged_task<void()> tache(travail);
  std::future<void> fin = tache.get_future();
  {
    const std::lock_guard<std::mutex> garde(verrou_);
    // The lambda holds tache by reference, which stays valid only because Faire does not return
    // before the task has run.
    travaux_.emplace_back([&tache] { tache(); });
  }
  signal_.notify_one();
  // Rethrows any exception the work threw, here in the caller's thread.
  fin.get();
}

void AtelierScrypt::Travailler() {
  for (;;) {
    std::function<void()> travail;
    {
      std::unique_lock<std::mutex> garde(verrou_);
      signal_.wait(garde, [this] { return fini_ || !travaux_.empty(); });
      // A worker woken with fini_ set still runs queued work first, and returns only once the
      // queue is empty.
      if (travaux_.empty()) return;
      travail = std::move(travaux_.front());
      travaux_.pop_front();
    }
    // Runs outside the lock so other workers can take tasks meanwhile.
    travail();
  }
}

void GarderLaMemoireDeScrypt() {
  // Blocks under 64 MiB then come from the heap rather than fresh mappings, and free heap is
  // returned only past 128 MiB.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}  // namespace ostralune

#pragma once
// Where passwords are hashed and checked: a few threads, as many as the
// machine has cores, make every scrypt derivation. However many logins
// come at once, they share the cores with the other requests instead of
// taking them all, and only these threads need scrypt's memory (32 MiB at
// the default cost), which they keep from one login to the next.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ostralune {

class AtelierScrypt {
 public:
  explicit AtelierScrypt(size_t fils = std::max(1u, std::thread::hardware_concurrency()));
  ~AtelierScrypt();
  AtelierScrypt(const AtelierScrypt&) = delete;
  AtelierScrypt& operator=(const AtelierScrypt&) = delete;

  // As HacherMotDePasse and VerifierMotDePasse, on the workshop's threads;
  // the caller waits for the result.
  std::string Hacher(const std::string& motDePasse, uint64_t cout);
  bool Verifier(const std::string& motDePasse, const std::string& empreinte);

 private:
  void Faire(const std::function<void()>& travail);
  void Travailler();

  std::mutex verrou_;
  std::condition_variable signal_;
  std::deque<std::function<void()>> travaux_;
  bool fini_ = false;
  std::vector<std::thread> fils_;
};

// Lets the threads that hash keep scrypt's memory in their heap from one
// login to the next: mapped afresh each time, its pages would cost more
// than the hashing itself. For the whole process; called once at start.
void GarderLaMemoireDeScrypt();

}  // namespace ostralune

#pragma once
// One running program per user: a lock file named after the program file,
// held for the whole life of the process. A second start finds it taken.

#include <QLockFile>
#include <QString>
#include <string>

namespace ostralune {

class TInstanceUnique {
 public:
  // The lock "<programme>.lock" in the folder, which must exist.
  TInstanceUnique(const QString& dossier, const QString& programme);
  // The per-user runtime folder, or the temporary folder when the system
  // has none.
  static QString DossierParDefaut();

  // False when another process (or another lock object) holds the lock.
  bool Premiere() const { return premiere_; }

 private:
  QLockFile verrou_;
  bool premiere_;
};

// What a second start tells the user; the plan it was given is not opened
// anywhere.
std::string MessageDejaLance(bool avecPlan);

}  // namespace ostralune

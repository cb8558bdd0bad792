#pragma once
// Where the screenshot tests put their pictures: the folder named by
// OSTRALUNE_CAPTURES (the user guide's images, for `make guide`), otherwise
// screenshots/ beside the test program.

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace ostralune::testing {

inline QString DossierCaptures() {
  const QString choisi = qEnvironmentVariable("OSTRALUNE_CAPTURES");
  const QString dossier = choisi.isEmpty() ? QCoreApplication::applicationDirPath() + "/screenshots" : choisi;
  QDir().mkpath(dossier);
  return dossier;
}

}  // namespace ostralune::testing

#include "app/InstanceUnique.h"

#include <QDir>
#include <QStandardPaths>

namespace ostralune {

TInstanceUnique::TInstanceUnique(const QString& dossier, const QString& programme)
    : verrou_(QDir(dossier).filePath(programme + QStringLiteral(".lock"))) {
  // Held for hours, so never stale by age; the file a crashed run leaves
  // names a dead process and is taken over.
  verrou_.setStaleLockTime(0);
  premiere_ = verrou_.tryLock(0);
}

QString TInstanceUnique::DossierParDefaut() {
  const QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return dossier.isEmpty() ? QDir::tempPath() : dossier;
}

std::string MessageDejaLance(bool avecPlan) {
  return avecPlan ? "Ostralune est déjà lancé. Veuillez fermer Ostralune pour ouvrir ce plan."
                  : "Ostralune est déjà lancé.";
}

}  // namespace ostralune

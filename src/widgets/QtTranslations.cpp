#include "widgets/QtTranslations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace ostralune {

bool InstallerTraductionsQt(QApplication& application) {
  // French whatever the user's locale: the whole program speaks French.
  auto* traducteur = new QTranslator(&application);
  if (!traducteur->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducteur;
    return false;
  }
  return QApplication::installTranslator(traducteur);
}

}  // namespace ostralune

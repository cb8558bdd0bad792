#pragma once
// Qt's own texts in French: the standard buttons of message boxes read
// "Oui", "Non", "Annuler".

#include <QApplication>

namespace ostralune {

// Loads Qt's French catalogue from the system's Qt translations; false when
// it is not installed (Qt's texts then stay English).
bool InstallerTraductionsQt(QApplication& application);

}  // namespace ostralune

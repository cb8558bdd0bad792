/*
 * Runs the whole program in a fixed order: the browser is prepared before the QApplication exists,
 * then the icon, desktop name and Qt translations are set, a second instance is turned away with a
 * message and exit code 1, and only then are the prompts and online dialogs installed, the main
 * window shown, the optional callback run and the event loop entered.
 */
#include "app/fProgramme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <string>

#include "app/InstanceUnique.h"
#include "app/Navigateur.h"
#include "app/fMain.h"
#include "net/QtPromptsEnLigne.h"
#include "net/uNet.h"
#include "widgets/QtPrompts.h"
#include "widgets/QtTranslations.h"
#include "widgets/TexteAffiche.h"

namespace ostralune {

int LancerOstralune(int argc, char** argv, const std::function<void(TfmMain&)>& apresAffichage) {
  PreparerNavigateur();
  QApplication app(argc, argv);
  // The embedded icons serve an uninstalled build; the desktop file name lets
  // Wayland desktops match the window to its launcher.
  QIcon icon;
  for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
    icon.addFile(file.filePath());
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral("ostralune"));
  InstallerTraductionsQt(app);
  // With no argument the string stays empty, so the window gets no file and the already-running
  // message takes its other wording.
  const std::string argument = argc > 1 ? argv[1] : "";
  // The lock stays held until the process ends.
  const TInstanceUnique instance(TInstanceUnique::DossierParDefaut(),
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  if (!instance.Premiere()) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ostralune"), TexteAffiche(MessageDejaLance(!argument.empty())),
                    QMessageBox::Ok);
    box.exec();
    return 1;
  }
  TQtPrompts prompts;
  InstallPrompts(prompts);
  TQtPromptsEnLigne dialoguesEnLigne(TesterConnexion);
  // Net() keeps a pointer to this local object, which stays alive only because the function does
  // not return before the event loop ends.
  Net().Dialogues = &dialoguesEnLigne;
  TfmMain window(prompts, argument);
  window.show();
  if (apresAffichage) apresAffichage(window);
  return app.exec();
}

}  // namespace ostralune

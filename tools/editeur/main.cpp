// A bare window holding only the plan editor, to draw a plan with the mouse
// until the main window exists: M traces walls, O places openings, Delete
// deletes, Ctrl+Z undoes. A plan file given as argument is opened.

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <filesystem>

#include "common/Dossiers.h"
#include "common/uCommun.h"
#include "common/uMultilangue.h"
#include "editor/uBloma.h"
#include "widgets/QtPrompts.h"
#include "widgets/QtTranslations.h"

int main(int argc, char** argv) {
  using namespace ostralune;
  QApplication app(argc, argv);
  InstallerTraductionsQt(app);
  ChargerMessages();
  DossierDonnees = DossierDonneesUtilisateur();
  DossierCache = DossierCacheDe(DossierDonnees);
  std::error_code error;
  std::filesystem::create_directories(DossierDonnees, error);
  QMainWindow window;
  TQtPrompts prompts(&window);
  InstallPrompts(prompts);
  auto* editor = new TBloma(prompts, &window);
  window.setCentralWidget(editor);
  window.resize(1000, 612);
  editor->Plan.OnStatusText = [&](const std::string& text) {
    window.statusBar()->showMessage(QString::fromStdString(text));
  };
  editor->Plan.OnPictureNeeded = [editor](int32_t object, const std::string& key) {
    editor->PictureNeeded(object, key);
  };
  editor->SettingsLogin = [] { return LireParametre("Login"); };
  editor->Plan.ResetToEmpty();
  editor->Plan.ShowProblems = true;
  editor->Plan.ShowRooms = editor->Plan.ShowObjects = true;
  if (argc > 1) {
    try {
      editor->PlanFile.ChargerFichier(argv[1]);
      editor->AddUndo("Plan de départ");
    } catch (const std::exception& e) {
      window.statusBar()->showMessage(QString::fromUtf8(e.what()));
    }
  }
  window.show();
  editor->setFocus();
  return app.exec();
}

#pragma once
// The plan view of the program's main window holding a generated plan, its
// top-left corner in view at zoom 50, with a data folder so that every edit
// also writes the recovery copy; driven with real mouse events.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "BenchPlans.h"
#include "common/uMultilangue.h"
#include "editor/uBloma.h"
#include "planfile/uBlomaFichier.h"
#include "support/DossierDonneesTemporaire.h"
#include "support/ScriptedPrompts.h"

namespace ostralune::bench {

struct BenchEditor {
  testing::ScriptedPrompts prompts;
  // Before the editor, so that it goes after it: the editor's last recovery
  // copy is written as it goes.
  QTemporaryDir dataFolder;
  DossierDonneesTemporaire donnees{""};
  TBloma editor{prompts};

  BenchEditor(int32_t walls, QSize view) {
    ChargerMessages();
    editor.resize(view);
    editor.PlanFile.LireXml(PlanText(walls));
    editor.Plan.zx = editor.Plan.zy = 0.05;
    editor.Plan.x0 = 20 - 250;
    editor.Plan.y0 = 20 - 250;
    editor.Plan.ShowProblems = editor.Plan.ShowObjects = true;
    DossierDonneesTemporaire::Changer(QDir(dataFolder.path()).absolutePath().toStdString() + "/");
    editor.show();
    editor.Repaint();
  }

  void Mouse(QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, editor.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &event);
  }
};

}  // namespace ostralune::bench

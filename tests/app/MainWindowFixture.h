#pragma once
// The real main window on the offscreen platform, with its data folder in a
// fresh temporary folder and scripted prompts answering its questions.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/fMain.h"
#include "common/Dossiers.h"
#include "common/FormatDecimal.h"
#include "common/Prompts.h"
#include "support/DossierTemporaire.h"
#include "support/MainSurLePlan.h"
#include "support/PlanGenerator.h"
#include "support/ScriptedPrompts.h"

namespace ostralune::testing {

// What the program asks at a start that follows a crash.
inline const std::string kRecoveryQuestion =
    "Ostralune à planté à la dernière utilisation. Votre plan n'est pas perdu.\r\nVoulez vous recharger votre plan ?";

class MainWindowFixture : public ::testing::Test, protected MainSurLePlan {
 protected:
  void SetUp() override {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ancienXdg_ = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    setenv("XDG_DATA_HOME", base_.Chemin().c_str(), 1);
    ancienDossier_ = DossierDonnees;
    prompts().Clear();
    InstallPrompts(prompts());
    // The panels show lengths as a French user sees them.
    ChoisirSeparateurDecimal(',');
  }
  void TearDown() override {
    window.reset();
    DossierDonnees = ancienDossier_;
    DossierCache = DossierCacheDe(ancienDossier_);
    if (ancienXdg_)
      setenv("XDG_DATA_HOME", ancienXdg_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }

  // One set for the whole program, so the installed prompts never dangle.
  static ScriptedPrompts& prompts() {
    static ScriptedPrompts scripted;
    return scripted;
  }

  // The window starts on the service's home page; most tests go on to the
  // plan view, as the user does with the page's link to the editor.
  TfmMain& Start(const std::string& argument = {}, bool toEditor = true) {
    window = std::make_unique<TfmMain>(prompts(), argument);
    window->PauseApresEnregistrement = 0;
    window->show();
    if (toEditor) window->vrelMenuLabel8Click();
    return *window;
  }

  const std::filesystem::path& Base() const { return base_.Chemin(); }
  std::filesystem::path Data() const { return base_ / "Ostralune"; }
  std::filesystem::path RecoveryCopy() const { return Data() / "LastUndo.plan"; }
  std::string Caption() const { return window->windowTitle().toStdString(); }
  TBloma& Editor() const override { return *window->Editeur; }

  // A plan file of one rectangular room, plain or enciphered like the
  // recovery copy.
  std::filesystem::path WritePlan(const std::filesystem::path& path, bool enciphered = false) const {
    TBlomaPlan plan;
    AddRectangle(plan, {5000, 5000}, {9000, 8000});
    TBlomaFichier(plan).EnregistrerFichier(path.string(), enciphered);
    return path;
  }
  static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // An edit as the tools journal it.
  void DrawWall() {
    Editor().Plan.AddWall({5000, 5000}, {5000 + 3000 * ++walls_, 5000});
    Editor().AddUndo("Tracer un mur");
  }

  // The window as the one the user works in: its shortcuts answer.
  void Activate() const {
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The menu bar's command of that caption, or null.
  QAction* MenuAction(const QString& caption) const {
    for (QAction* action : window->menuBar()->findChildren<QAction*>())
      if (action->text() == caption) return action;
    return nullptr;
  }

  // A wall traced with the "Tracer un mur" command.
  void Trace(TPoint from, TPoint to) const {
    ClickCommand(window->Panneaux->pAction->vrelMenuLabel2);
    Drag(from, to);
  }

  std::unique_ptr<TfmMain> window;

 private:
  DossierTemporaire base_{"ostralune-main"};
  std::optional<std::string> ancienXdg_;
  std::string ancienDossier_;
  int32_t walls_ = 0;
};

}  // namespace ostralune::testing

#pragma once
// The main window with the real reference service beside it, the scripted
// prompts answering the online dialogs too.

#include <optional>
#include <string>

#include "MainWindowFixture.h"
#include "common/Parametres.h"
#include "common/Utilisateur.h"
#include "net/uNet.h"
#include "support/ServiceLocal.h"

namespace ostralune::testing {

class OnlineFixture : public MainWindowFixture {
 protected:
  // The service starts after the window, which reads the service's address
  // from the settings at creation.
  // `options`: more command-line options of the service.
  void StartOnline(bool toEditor = true, const QStringList& options = {}) {
    Start({}, toEditor);
    service.emplace(Base(), options);
    Utilisateur = TUserInfo{};
    Net().Dialogues = &prompts();
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    service.reset();
  }
  // A user of the service, logged in through the account dialog.
  void LogInAs(const std::string& login) {
    Net().Connecte = false;
    EcrireParametre("Login", "");
    prompts().comptes = {ScriptedPrompts::Compte{login, login + "@exemple.fr", "secret-" + login, true}};
    ASSERT_TRUE(Net().Connecter(true)) << login;
  }

  std::optional<ServiceLocal> service;
};

}  // namespace ostralune::testing

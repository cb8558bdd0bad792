#pragma once
// The service client against the real reference service: a fresh data
// folder, scripted dialogs, and the service on a free loopback port.

#include <QApplication>
#include <optional>

#include "common/Identite.h"
#include "common/Parametres.h"
#include "common/Utilisateur.h"
#include "common/uMultilangue.h"
#include "net/uNet.h"
#include "support/DonneesTemporaires.h"
#include "support/ServiceLocal.h"

namespace ostralune::testing {

class ClientFixture : public DonneesTemporaires {
 protected:
  void SetUp() override {
    DonneesTemporaires::SetUp();
    ChargerMessages();
    service.emplace(Dossier(), OptionsService());
    Utilisateur = TUserInfo{};
    Net().Dialogues = &prompts();
    Net().OnConnect = [this] { ++connexions; };
  }
  void TearDown() override {
    LibererNet();
    service.reset();
    NomLogiciel = "Ostralune";
    DonneesTemporaires::TearDown();
  }
  virtual QStringList OptionsService() const { return {}; }

  // A user of the service, logged in (the settings then hold their login).
  void SeConnecter(const std::string& login) {
    Net().Connecte = false;
    EcrireParametre("Login", "");
    prompts().comptes.push_back(ScriptedPrompts::Compte{login, login + "@exemple.fr", "secret-" + login, true});
    ASSERT_TRUE(Net().Connecter(true)) << login << ": " << (Aides().empty() ? "" : Aides().back());
  }

  std::vector<std::string> Aides() const {
    std::vector<std::string> textes;
    for (const auto& call : prompts().calls)
      if (call.kind == ScriptedPrompts::Kind::Help) textes.push_back(call.text);
    return textes;
  }
  bool DialogueCompteOuvert() const {
    for (const auto& call : prompts().calls)
      if (call.kind == ScriptedPrompts::Kind::Account) return true;
    return false;
  }

  std::optional<ServiceLocal> service;
  int connexions = 0;
};

}  // namespace ostralune::testing

#pragma once
// The online questions shown in the program's real dialogs, and addresses
// handed to the system's browser.

#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>

#include "net/PromptsEnLigne.h"

namespace ostralune {

// True for an absolute http or https address with a host: the only kind the
// program hands to the system, whatever a service answer holds.
bool EstAdresseWeb(const std::string& adresse);

class TQtPromptsEnLigne : public TPromptsEnLigne {
 public:
  using TOuvreur = std::function<bool(const QUrl&)>;

  // `testerConnexion` serves the account dialog's connection test; `ouvrir`
  // hands an address to the system (the desktop's default when empty).
  explicit TQtPromptsEnLigne(std::function<std::string()> testerConnexion, QWidget* parent = nullptr,
                             TOuvreur ouvrir = {});

  bool DemanderCompte(std::string& login, std::string& email, std::string& pass, bool& memoriser) override;
  bool DemanderSauvegarde(const std::string& login, TPlanInfo& plan) override;
  // Anything but a web address is ignored.
  void OuvrirAdresse(const std::string& adresse) override;

 private:
  std::function<std::string()> testerConnexion_;
  QWidget* parent_;
  TOuvreur ouvrir_;
};

}  // namespace ostralune

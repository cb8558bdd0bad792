#pragma once
// The questions of the online features: the account dialog, the online
// save dialog, and the addresses the user is sent to. The program shows
// real dialogs; tests answer them.

#include <string>

#include "common/PlanInfo.h"

namespace ostralune {

class TPromptsEnLigne {
 public:
  virtual ~TPromptsEnLigne() = default;
  // The account dialog pre-filled with the three texts. OK: true, with the
  // texts as edited and whether to remember the password. Cancel: false,
  // the arguments unchanged.
  virtual bool DemanderCompte(std::string& login, std::string& email, std::string& pass, bool& memoriser) = 0;
  // The online save dialog for the plan's title and sharing level, as the
  // user `login` sees it. OK: true, with the record's Titre, Partage and
  // (when the user keeps the old plan) PlanId updated. Cancel: false, the
  // record unchanged.
  virtual bool DemanderSauvegarde(const std::string& login, TPlanInfo& plan) = 0;
  // Opens an http or https address with the system's browser.
  virtual void OuvrirAdresse(const std::string& adresse) = 0;
};

}  // namespace ostralune

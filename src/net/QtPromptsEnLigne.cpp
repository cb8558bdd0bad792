/*
 * Answers the online questions by handing them to the two dialog functions with the stored parent
 * and connection test, and passes an address to the opener only after EstAdresseWeb accepts it.
 */
#include "net/QtPromptsEnLigne.h"

#include <QDesktopServices>
#include <utility>

#include "net/fNetEnregistrement.h"
#include "net/fNetSauverPlan.h"

namespace ostralune {

namespace {

// Strict parsing leaves a malformed address invalid rather than repairing it.
QUrl Adresse(const std::string& adresse) { return QUrl(QString::fromStdString(adresse), QUrl::StrictMode); }

}  // namespace

bool EstAdresseWeb(const std::string& adresse) {
  const QUrl url = Adresse(adresse);
  return url.isValid() && (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https")) &&
         !url.host().isEmpty();
}

TQtPromptsEnLigne::TQtPromptsEnLigne(std::function<std::string()> testerConnexion, QWidget* parent, TOuvreur ouvrir)
    : testerConnexion_(std::move(testerConnexion)),
      parent_(parent),
      ouvrir_(ouvrir ? std::move(ouvrir) : TOuvreur(&QDesktopServices::openUrl)) {}

bool TQtPromptsEnLigne::DemanderCompte(std::string& login, std::string& email, std::string& pass, bool& memoriser) {
  return ostralune::DemanderCompte(login, email, pass, memoriser, testerConnexion_, parent_);
}

bool TQtPromptsEnLigne::DemanderSauvegarde(const std::string& login, TPlanInfo& plan) {
  return ostralune::DemanderSauvegarde(login, plan, parent_);
}

void TQtPromptsEnLigne::OuvrirAdresse(const std::string& adresse) {
  // The address is parsed again in the same strict way, so the opener receives exactly the URL
  // that passed the check; the opener's result is ignored.
  if (EstAdresseWeb(adresse)) ouvrir_(Adresse(adresse));
}

}  // namespace ostralune

// Requests to the service: one HTTP client per request, waited for in a
// local event loop so the window keeps repainting and taking input, the
// proxy of the settings read anew each time, and every failure ending as an
// empty result.

#include "net/uNet.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <chrono>
#include <memory>

#include "common/Identite.h"
#include "common/Parametres.h"
#include "common/uMultilangue.h"
#include "net/EchangeHttp.h"
#include "protocole/Protocole.h"
#include "widgets/CurseurOccupe.h"

namespace ostralune {

namespace {

// The texts around a signed answer, shared with the service.
constexpr const char* kSignaturePrefixeDefaut = "Ol";
constexpr const char* kSignatureSuffixeDefaut = "Vx";

// The body of the exchange, or nothing (see CorpsReponse).
std::optional<std::string> Echanger(const std::string& adresse, const std::string* corps) {
  CurseurOccupe occupe;
  QNetworkAccessManager client;
  std::unique_ptr<QNetworkReply> reponse(EnvoyerHttp(client, adresse, corps));
  QEventLoop attente;
  QObject::connect(reponse.get(), &QNetworkReply::finished, &attente, &QEventLoop::quit);
  // A program that closes meanwhile abandons the request.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, reponse.get(), &QNetworkReply::abort);
  if (!reponse->isFinished()) attente.exec();
  return CorpsReponse(*reponse);
}

std::unique_ptr<TBlomaNet>& Instance() {
  static std::unique_ptr<TBlomaNet> instance;
  return instance;
}

}  // namespace

std::string AdresseService() {
  const auto tick =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return AdresseRequete(UrlService, static_cast<uint64_t>(tick.count()));
}

std::string RequeteTexte(const std::string& adresse, const std::string&, const std::string& corps) {
  const std::optional<std::string> reponse = Echanger(adresse, &corps);
  return reponse ? TexteReponse(*reponse) : std::string();
}

NameValueList RequeteValeurs(const std::string& adresse, const std::string&, const std::string& corps) {
  const std::optional<std::string> reponse = Echanger(adresse, &corps);
  if (!reponse) return {};
  return ValeursSignees(*reponse, ParametreOuDefaut("SignaturePrefixe", kSignaturePrefixeDefaut),
                        ParametreOuDefaut("SignatureSuffixe", kSignatureSuffixeDefaut));
}

std::optional<std::string> Telecharger(const std::string& adresse) { return Echanger(adresse, nullptr); }

std::string MessageReponse(const NameValueList& reponse) {
  const std::string message = reponse.Value("message");
  return message.empty() ? Traduire("NET_CONNEXION_ERROR") : message;
}

TBlomaNet& Net() {
  if (!Instance()) Instance() = std::make_unique<TBlomaNet>();
  return *Instance();
}

void LibererNet() { Instance().reset(); }

}  // namespace ostralune

// Requests to the service: one HTTP client per request, waited for in a
// local event loop so the window keeps repainting and taking input, the
// proxy of the settings read anew each time, and every failure ending as an
// empty result.

#include "net/uNet.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <chrono>
#include <memory>

#include "app/Identite.h"
#include "app/Parametres.h"
#include "net/Protocole.h"
#include "widgets/CurseurOccupe.h"

namespace ostralune {

namespace {

// The texts around a signed answer, shared with the service.
constexpr const char* kSignaturePrefixeDefaut = "Ol";
constexpr const char* kSignatureSuffixeDefaut = "Vx";

QNetworkProxy ProxyParametre() {
  const std::string hote = LireParametre("Proxy");
  if (hote.empty()) return QNetworkProxy(QNetworkProxy::NoProxy);
  bool nombre = false;
  const uint port = QString::fromStdString(LireParametre("ProxyPort")).toUInt(&nombre);
  return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(hote),
                       static_cast<quint16>(nombre && port <= 65535 ? port : 0));
}

// The body of the exchange, or nothing: no answer, or an error status
// other than 401 and 407, whose bodies the service may still fill.
std::optional<std::string> Echanger(const std::string& adresse, const std::string* corps) {
  CurseurOccupe occupe;
  QNetworkAccessManager client;
  client.setProxy(ProxyParametre());
  QNetworkRequest requete(QUrl(QString::fromStdString(adresse)));
  requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/4.0"));
  requete.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  std::unique_ptr<QNetworkReply> reponse;
  if (corps) {
    requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    reponse.reset(client.post(requete, QByteArray::fromStdString(*corps)));
  } else {
    reponse.reset(client.get(requete));
  }
  QEventLoop attente;
  QObject::connect(reponse.get(), &QNetworkReply::finished, &attente, &QEventLoop::quit);
  // A program that closes meanwhile abandons the request.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, reponse.get(), &QNetworkReply::abort);
  if (!reponse->isFinished()) attente.exec();

  const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (statut == 0 || (statut >= 400 && statut != 401 && statut != 407)) return std::nullopt;
  return reponse->readAll().toStdString();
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

TBlomaNet& Net() {
  if (!Instance()) Instance() = std::make_unique<TBlomaNet>();
  return *Instance();
}

void LibererNet() { Instance().reset(); }

}  // namespace ostralune

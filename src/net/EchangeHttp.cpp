/*
 * Builds every outgoing request from the settings and judges every finished reply. EnvoyerHttp
 * sets the proxy on the client, the headers, the redirect policy and any transfer timeout, then
 * sends a GET or a POST. Once the reply has finished, CorpsReponse pairs its HTTP status with the
 * one network error Qt should report for that status, and gives the body only when the two match.
 */
#include "net/EchangeHttp.h"

#include <QNetworkProxy>
#include <QNetworkRequest>

#include "common/Parametres.h"

namespace ostralune {

namespace {

QNetworkProxy ProxyParametre() {
  const std::string hote = LireParametre("Proxy");
  // An empty Proxy setting means a direct connection, whatever ProxyPort holds.
  if (hote.empty()) return QNetworkProxy(QNetworkProxy::NoProxy);
  bool nombre = false;
  // A port that is not a number, or is above 65535, becomes 0: "8080" gives 8080, while "80a" or
  // "70000" gives 0.
  const uint port = QString::fromStdString(LireParametre("ProxyPort")).toUInt(&nombre);
  return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(hote),
                       static_cast<quint16>(nombre && port <= 65535 ? port : 0));
}

// The error Qt reports along with a status whose body is an answer; any
// other error means the exchange itself failed, whatever the status line
// said (a cut-off body still carries its 200).
std::optional<QNetworkReply::NetworkError> ErreurAttendue(int statut) {
  if (statut == 401) return QNetworkReply::AuthenticationRequiredError;
  if (statut == 407) return QNetworkReply::ProxyAuthenticationRequiredError;
  if (statut > 0 && statut < 400) return QNetworkReply::NoError;
  return std::nullopt;
}

}  // namespace

QNetworkReply* EnvoyerHttp(QNetworkAccessManager& client, const std::string& adresse, const std::string* corps,
                           std::chrono::milliseconds delai) {
  // The proxy is set on the whole client, so later requests through the same client use it too.
  client.setProxy(ProxyParametre());
  QNetworkRequest requete(QUrl(QString::fromStdString(adresse)));
  requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/4.0"));
  requete.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  if (delai.count() > 0) requete.setTransferTimeout(static_cast<int>(delai.count()));
  if (!corps) return client.get(requete);
  requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
  return client.post(requete, QByteArray::fromStdString(*corps));
}

std::optional<std::string> CorpsReponse(QNetworkReply& reponse) {
  // A reply that never got a status line reads as 0, which has no expected error. A 200 cut short
  // by a timeout reports an error other than NoError, so the comparison fails.
  const auto attendue = ErreurAttendue(reponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
  if (!attendue || reponse.error() != *attendue) return std::nullopt;
  return reponse.readAll().toStdString();
}

}  // namespace ostralune

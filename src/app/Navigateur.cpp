#include "app/Navigateur.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace ostralune {

void PreparerNavigateur() {
  QWebEngineUrlScheme schema("ostralune");
  schema.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  QWebEngineUrlScheme::registerScheme(schema);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Chromium refuses to run its sandbox as root; ordinary users keep it.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

namespace {

// The program's links are taken before they are followed; one that gets
// through leads nowhere.
class TSchemaProgramme : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

}  // namespace

TPageService::TPageService(QObject* parent) : QWebEnginePage(parent) {
  // Known to the browser, the scheme's links come to the navigation check
  // instead of being refused as an unknown protocol.
  if (!profile()->urlSchemeHandler("ostralune"))
    profile()->installUrlSchemeHandler("ostralune", new TSchemaProgramme(profile()));
  QWebEngineCookieStore* magasin = profile()->cookieStore();
  connect(magasin, &QWebEngineCookieStore::cookieAdded, this,
          [this](const QNetworkCookie& cookie) { cookies_.append(cookie); });
  connect(magasin, &QWebEngineCookieStore::cookieRemoved, this, [this](const QNetworkCookie& cookie) {
    cookies_.removeIf([&](const QNetworkCookie& connu) { return connu.hasSameIdentifier(cookie); });
  });
}

void TPageService::OublierCookies(const QUrl& site) {
  const QString hote = site.host();
  for (const QNetworkCookie& cookie : QList<QNetworkCookie>(cookies_)) {
    // A host-only cookie names its host; a domain cookie, with or without
    // its leading dot, covers the hosts below the domain.
    const QString domaine = cookie.domain().startsWith('.') ? cookie.domain().mid(1) : cookie.domain();
    if (hote == domaine || hote.endsWith('.' + domaine)) profile()->cookieStore()->deleteCookie(cookie);
  }
}

bool TPageService::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
  return !(AvantNavigation && AvantNavigation(url, this->url()));
}

}  // namespace ostralune

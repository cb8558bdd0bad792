#pragma once
// The embedded browser's pieces: the program's own address scheme, and a
// page that asks the program before every navigation and can forget a
// site's cookies.

#include <QList>
#include <QNetworkCookie>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace ostralune {

// To call before the application object exists: registers the scheme so
// that its links reach the navigation check, and sets what QtWebEngine
// needs.
void PreparerNavigateur();

class TPageService : public QWebEnginePage {
 public:
  explicit TPageService(QObject* parent);

  // Asked before every navigation with its target and the page it leaves;
  // true cancels it.
  std::function<bool(const QUrl& cible, const QUrl& origine)> AvantNavigation;

  // Deletes the cookies the pages of that site's host have set, its session
  // among them.
  void OublierCookies(const QUrl& site);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  // The browser keeps its cookies to itself; those it announced are known.
  QList<QNetworkCookie> cookies_;
};

}  // namespace ostralune

#pragma once
// The embedded browser's pieces: the program's own address scheme, and a
// page that asks the program before every navigation.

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

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace ostralune

#pragma once
// The real reference service, started for one test on a free loopback port
// with a fresh database, and the program pointed at it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <string>

#include "common/Identite.h"

namespace ostralune::testing {

class ServiceLocal {
 public:
  // `options`: more command-line options of the service; without
  // "--database", a SQLite file in `dossier`.
  explicit ServiceLocal(const std::filesystem::path& dossier, QStringList options = {}) {
    options << "--port"
            << "0";
    if (!options.contains("--database"))
      options << "--database" << QString::fromStdString((dossier / "service.db").string());
    process_.start(QStringLiteral(OSTRALUNE_SERVICE), options);
    std::string ligne;
    while (process_.waitForReadyRead(5000) || process_.canReadLine()) {
      ligne = process_.readLine().toStdString();
      if (ligne.find("/soft2.php") != std::string::npos) break;
    }
    const QRegularExpressionMatch adresse =
        QRegularExpression("(http://127\\.0\\.0\\.1:\\d+)/soft2\\.php").match(QString::fromStdString(ligne));
    if (!adresse.hasMatch()) {
      ADD_FAILURE() << "the service did not start: " << process_.readAllStandardError().toStdString();
      return;
    }
    ancienSite_ = UrlSite;
    ancienService_ = UrlService;
    UrlSite = adresse.captured(1).toStdString();
    UrlService = UrlSite + "/soft2.php";
  }
  ~ServiceLocal() {
    process_.terminate();
    process_.waitForFinished(5000);
    if (!ancienSite_.empty()) {
      UrlSite = ancienSite_;
      UrlService = ancienService_;
    }
  }
  ServiceLocal(const ServiceLocal&) = delete;
  ServiceLocal& operator=(const ServiceLocal&) = delete;

 private:
  QProcess process_;
  std::string ancienSite_;
  std::string ancienService_;
};

}  // namespace ostralune::testing

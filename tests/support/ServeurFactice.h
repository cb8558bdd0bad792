#pragma once
// A small web server on loopback for tests: every request gets the same
// status, type and body (or no answer at all), and the server records what
// it received.

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>

#include "support/RequeteHttp.h"

namespace ostralune::testing {

class ServeurFactice {
 public:
  // A status of 0: the connection is accepted and never answered.
  ServeurFactice(int statut, std::string corps, std::string type = "text/plain")
      : statut_(statut), corps_(std::move(corps)), type_(std::move(type)) {
    serveur_.listen(QHostAddress::LocalHost);
    QObject::connect(&serveur_, &QTcpServer::newConnection, [this] {
      LireRequetes(serveur_.nextPendingConnection(), [this](QTcpSocket* client, const std::string& requete) {
        requete_ = requete;
        ++requetes_;
        if (statut_ == 0) return;
        client->write(QByteArray::fromStdString(Entete() + corps_));
        client->disconnectFromHost();
      });
    });
  }

  std::string Site() const { return "http://127.0.0.1:" + std::to_string(serveur_.serverPort()); }
  std::string Adresse() const { return Site() + "/soft2.php"; }
  // The last request, whole, and how many came.
  const std::string& Requete() const { return requete_; }
  int Requetes() const { return requetes_; }

 private:
  std::string Entete() const {
    return "HTTP/1.0 " + std::to_string(statut_) + " X\r\nContent-Type: " + type_ +
           "\r\nContent-Length: " + std::to_string(corps_.size()) + "\r\n\r\n";
  }

  QTcpServer serveur_;
  int statut_;
  std::string corps_;
  std::string type_;
  std::string requete_;
  int requetes_ = 0;
};

}  // namespace ostralune::testing

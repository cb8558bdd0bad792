#pragma once
// The test servers' reading of a request: the bytes of a connection gathered
// until the headers and the body their Content-Length announces are in.

#include <QObject>
#include <QTcpSocket>
#include <functional>
#include <string>
#include <utility>

namespace ostralune::testing {

// Calls `traiter` with each whole request of the connection (headers and
// body), then waits for the next one.
inline void LireRequetes(QTcpSocket* client, std::function<void(QTcpSocket*, const std::string&)> traiter) {
  auto* recu = new std::string;
  QObject::connect(client, &QTcpSocket::disconnected, [client, recu] {
    delete recu;
    client->deleteLater();
  });
  QObject::connect(client, &QTcpSocket::readyRead, [client, recu, traiter = std::move(traiter)] {
    *recu += client->readAll().toStdString();
    const size_t fin = recu->find("\r\n\r\n");
    if (fin == std::string::npos) return;
    const size_t en = recu->find("Content-Length: ");
    const size_t longueur = en == std::string::npos || en > fin ? 0 : std::stoul(recu->substr(en + 16));
    if (recu->size() < fin + 4 + longueur) return;
    traiter(client, std::exchange(*recu, std::string()));
  });
}

}  // namespace ostralune::testing

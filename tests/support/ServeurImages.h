#pragma once
// A picture service on loopback for tests: "obj_url" gives each key served
// the address of its picture on this same server, and each picture is
// answered as the test set it up: whole, cut off before its announced
// length, late, or never. It counts what it received and the most picture
// requests that waited for their answer at once.

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>

#include "support/RequeteHttp.h"

namespace ostralune::testing {

class ServeurImages {
 public:
  enum class Envoi { Entier, Coupe, Jamais };
  struct Reponse {
    std::string corps;
    int statut = 200;
    Envoi envoi = Envoi::Entier;
    std::chrono::milliseconds retard{0};
  };

  ServeurImages() {
    serveur_.listen(QHostAddress::LocalHost);
    QObject::connect(&serveur_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* client = serveur_.nextPendingConnection()) Accueillir(client);
    });
  }

  // The picture of a key; a key not served has no address.
  void Servir(const std::string& cle, Reponse reponse) { images_[cle] = std::move(reponse); }

  std::string Site() const { return "http://127.0.0.1:" + std::to_string(serveur_.serverPort()); }
  std::string Adresse() const { return Site() + "/soft2.php"; }
  std::string AdresseImage(const std::string& cle) const { return Site() + "/images/" + cle; }

  // Requests received: addresses asked for a key, downloads of a key.
  int Adresses(const std::string& cle) const { return Compte(adresses_, cle); }
  int Telechargements(const std::string& cle) const { return Compte(telechargements_, cle); }
  int Adresses() const { return Total(adresses_); }
  // Picture answers sent, whole or not; the most picture requests that
  // waited at once.
  int Envoyees() const { return envoyees_; }
  int EnAttenteMax() const { return enAttenteMax_; }

 private:
  void Accueillir(QTcpSocket* client) {
    LireRequetes(client, [this](QTcpSocket* c, const std::string& requete) {
      const size_t fin = requete.find("\r\n\r\n");
      Traiter(c, requete.substr(0, requete.find(' ', requete.find(' ') + 1)), requete.substr(fin + 4));
    });
  }

  // `ligne`: the method and the path.
  void Traiter(QTcpSocket* client, const std::string& ligne, const std::string& corps) {
    if (ligne.rfind("POST /soft2.php", 0) == 0 && corps.find("action=obj_url&") == 0) {
      const std::string cle = Champ(corps, "cle");
      ++adresses_[cle];
      Envoyer(client, 200, images_.count(cle) ? AdresseImage(cle) : std::string());
      return;
    }
    const std::string prefixe = "GET /images/";
    const auto image = ligne.rfind(prefixe, 0) == 0 ? images_.find(ligne.substr(prefixe.size())) : images_.end();
    if (image == images_.end()) {
      Envoyer(client, 404, "");
      return;
    }
    ++telechargements_[image->first];
    enAttenteMax_ = std::max(enAttenteMax_, ++enAttente_);
    const Reponse reponse = image->second;
    QTimer::singleShot(reponse.retard, &serveur_, [this, client = QPointer<QTcpSocket>(client), reponse] {
      --enAttente_;
      if (!client || reponse.envoi == Envoi::Jamais) return;
      ++envoyees_;
      const size_t envoi = reponse.envoi == Envoi::Coupe ? reponse.corps.size() / 2 : reponse.corps.size();
      Envoyer(client, reponse.statut, reponse.corps, envoi);
    });
  }

  // The header announces the whole body; only `envoi` bytes of it follow.
  static void Envoyer(QTcpSocket* client, int statut, const std::string& corps, size_t envoi = std::string::npos) {
    client->write(QByteArray::fromStdString("HTTP/1.0 " + std::to_string(statut) +
                                            " X\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                            std::to_string(corps.size()) + "\r\n\r\n" + corps.substr(0, envoi)));
    client->disconnectFromHost();
  }
  static std::string Champ(const std::string& corps, const std::string& nom) {
    const size_t debut = corps.find("&" + nom + "=");
    if (debut == std::string::npos) return {};
    const size_t valeur = debut + nom.size() + 2;
    return corps.substr(valeur, corps.find('&', valeur) - valeur);
  }
  static int Compte(const std::map<std::string, int>& comptes, const std::string& cle) {
    const auto it = comptes.find(cle);
    return it == comptes.end() ? 0 : it->second;
  }
  static int Total(const std::map<std::string, int>& comptes) {
    int total = 0;
    for (const auto& [cle, n] : comptes) total += n;
    return total;
  }

  QTcpServer serveur_;
  std::map<std::string, Reponse> images_;
  std::map<std::string, int> adresses_, telechargements_;
  int envoyees_ = 0;
  int enAttente_ = 0;
  int enAttenteMax_ = 0;
};

}  // namespace ostralune::testing

/*
 * Fetches object pictures into the picture cache in two steps: the service gives a picture's
 * address, then the picture is downloaded and stored. A key is queued only while it is not already
 * pending, and at most kSimultanes keys are in flight, counted by actives_. Each key that was
 * started reaches Terminer, which frees the key and its slot and starts the next one waiting.
 * OnImageArrivee is called only when the picture reached the cache.
 */
#include "net/ChargeurImages.h"

#include <QNetworkReply>
#include <optional>
#include <utility>

#include "net/EchangeHttp.h"
#include "net/uNet.h"
#include "protocole/Protocole.h"
#include "render/ObjectPicture.h"

namespace ostralune {

TChargeurImages::TChargeurImages(std::string dossierCache, QObject* parent, std::chrono::milliseconds delai)
    : QObject(parent),
      dossierCache_(std::move(dossierCache)),
      delai_(delai),
      client_(new QNetworkAccessManager(this)) {}

void TChargeurImages::Demander(const std::string& cle) {
  // A pending key is ignored; once it has finished, a new request fetches it again.
  if (!IsCacheFileName(cle) || !demandees_.insert(cle).second) return;
  attente_.push_back(cle);
  Lancer();
}

void TChargeurImages::Lancer() {
  while (actives_ < kSimultanes && !attente_.empty()) {
    const std::string cle = std::move(attente_.front());
    attente_.pop_front();
    ++actives_;
    DemanderAdresse(cle);
  }
}

void TChargeurImages::DemanderAdresse(const std::string& cle) {
  const std::string corps = CorpsRequete("obj_url", {{"cle", cle}});
  QNetworkReply* reponse = EnvoyerHttp(*client_, AdresseService(), &corps, delai_);
  // The reply is deleted later rather than at once, since this runs inside its own signal.
  connect(reponse, &QNetworkReply::finished, this, [this, reponse, cle] {
    reponse->deleteLater();
    const std::optional<std::string> texte = CorpsReponse(*reponse);
    const std::string adresse = texte ? TexteReponse(*texte) : std::string();
    if (adresse.empty())
      Terminer(cle, false);
    else
      Telecharger(cle, adresse);
  });
}

void TChargeurImages::Telecharger(const std::string& cle, const std::string& adresse) {
  QNetworkReply* reponse = EnvoyerHttp(*client_, adresse, nullptr, delai_);
  // Past the limit, announced or received, the picture is given up at once.
  connect(reponse, &QNetworkReply::downloadProgress, this, [reponse](qint64 recus, qint64 annonces) {
    // Aborting ends the reply, which then reaches the finished handler below.
    if (recus > kTailleMax || annonces > kTailleMax) reponse->abort();
  });
  connect(reponse, &QNetworkReply::finished, this, [this, reponse, cle] {
    reponse->deleteLater();
    const std::optional<std::string> octets = CorpsReponse(*reponse);
    Terminer(cle, octets && StorePictureInCache(dossierCache_, cle, *octets));
  });
}

void TChargeurImages::Terminer(const std::string& cle, bool enCache) {
  demandees_.erase(cle);
  // This balances the increment made in Lancer, so the slot is free before the queue is served
  // again.
  --actives_;
  if (enCache && OnImageArrivee) OnImageArrivee(cle);
  Lancer();
}

}  // namespace ostralune

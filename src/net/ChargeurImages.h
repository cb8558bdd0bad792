#pragma once
// The pictures a plan names but the cache lacks, fetched in the background
// while the user works: the service gives the address of a key ("obj_url"),
// then the picture is fetched from there. A few fetches run at once, one per
// key however many objects ask, each bounded in time and size; only a whole
// answer that decodes as an image reaches the cache.

#include <QNetworkAccessManager>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace ostralune {

class TChargeurImages : public QObject {
 public:
  static constexpr int kSimultanes = 3;
  static constexpr int64_t kTailleMax = 4 << 20;
  static constexpr std::chrono::milliseconds kDelaiDefaut{15000};

  // `delai`: how long one exchange may go without receiving anything.
  explicit TChargeurImages(std::string dossierCache, QObject* parent = nullptr,
                           std::chrono::milliseconds delai = kDelaiDefaut);

  // Called with a key once its picture is in the cache.
  std::function<void(const std::string& cle)> OnImageArrivee;

  // Asks for the picture of a key. A key already asked for and not done is
  // not asked again; once done, successfully or not, it may be.
  void Demander(const std::string& cle);
  // How many keys are asked for and not done, waiting or being fetched.
  size_t EnCours() const { return demandees_.size(); }

 private:
  void Lancer();
  void DemanderAdresse(const std::string& cle);
  void Telecharger(const std::string& cle, const std::string& adresse);
  void Terminer(const std::string& cle, bool enCache);

  std::string dossierCache_;
  std::chrono::milliseconds delai_;
  // A child, so that its replies go with it only after this object is
  // disconnected from them.
  QNetworkAccessManager* client_;
  std::deque<std::string> attente_;
  std::set<std::string> demandees_;
  int actives_ = 0;
};

}  // namespace ostralune

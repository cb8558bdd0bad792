// The reference service over loopback, as users meet it: the latency of
// an honest "test_connexion" and "charger" at rest and while eight threads
// guess a password, and the requests per second of a mixed load. The
// service runs with its real settings: scrypt at its configured cost,
// guesses limited and their refusals paused.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "protocole/Protocole.h"
#include "service/AtelierScrypt.h"
#include "service/Galerie.h"
#include "service/MagasinSqlite.h"
#include "service/Options.h"
#include "service/Pages.h"
#include "service/Serveur.h"
#include "service/Service.h"
#include "support/DossierTemporaire.h"

namespace ostralune {
namespace {

constexpr int kDevineurs = 8;
constexpr const char* kForm = "application/x-www-form-urlencoded";

// A service of its own on a free port, with Alice's account and a plan of
// some 20 KB.
class ServiceEnMarche {
 public:
  ServiceEnMarche()
      : magasin_((dossier_ / "service.db").string()),
        service_(magasin_, ConfigurationService{}),
        galerie_(kGalerieDefaut),
        pages_(magasin_, galerie_),
        serveur_(service_, pages_),
        port_(serveur_.Attacher(0)),
        ecoute_([this] { serveur_.Servir(); }) {
    httplib::Client client("127.0.0.1", port_);
    const auto compte = client.Post(
        "/soft2.php", "action=enregistrement&login=Alice&email=alice@exemple.fr&pass=secret&version=3.2", kForm);
    userid_ = Valeur(compte, "userid");
    std::string plan = "<plan>";
    while (plan.size() < 20000) plan += "<mur x1=\"100\" y1=\"200\" x2=\"300\" y2=\"400\" epais=\"20\"/>";
    plan += "</plan>";
    const auto sauve = client.Post(
        "/soft2.php",
        "action=sauver&userid=" + userid_ + "&titre=Maison&planid=&partage=0&date_modification=&fichier=" + plan,
        kForm);
    planid_ = Valeur(sauve, "planid");
  }

  ~ServiceEnMarche() {
    serveur_.Arreter();
    ecoute_.join();
  }

  int Port() const { return port_; }
  std::string Corps(int64_t action) const {
    return action == 0 ? "action=test_connexion" : "action=charger&userid=" + userid_ + "&plancle=" + planid_;
  }

 private:
  // A value of a signed answer, read as the program reads it.
  static std::string Valeur(const httplib::Result& reponse, const std::string& nom) {
    const CleSignature cle;
    return reponse ? ValeursSignees(reponse->body, cle.prefixe, cle.suffixe).Value(nom) : std::string();
  }

  DossierTemporaire dossier_{"ostralune-bench"};
  MagasinSqlite magasin_;
  Service service_;
  Galerie galerie_;
  Pages pages_;
  Serveur serveur_;
  int port_;
  std::thread ecoute_;
  std::string userid_;
  std::string planid_;
};

// Eight threads sending wrong passwords for Alice as fast as answers come.
class Devineurs {
 public:
  Devineurs(int port, bool actifs) {
    for (int i = 0; actifs && i < kDevineurs; ++i) {
      fils_.emplace_back([this, port, i] {
        httplib::Client client("127.0.0.1", port);
        client.set_tcp_nodelay(true);
        for (int essai = 0; !fini_; ++essai) {
          client.Post("/soft2.php",
                      "action=connect&login=Alice&pass=devine" + std::to_string(i) + "-" + std::to_string(essai),
                      kForm);
        }
      });
    }
    // Past their first guesses, the ones scrypt checks.
    if (actifs) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  ~Devineurs() {
    fini_ = true;
    for (std::thread& fil : fils_) fil.join();
  }

 private:
  std::atomic<bool> fini_{false};
  std::vector<std::thread> fils_;
};

// Arguments: the action (0 "test_connexion", 1 "charger"), and whether the
// guessers run. Reports the median latency in ms (`mediane_ms`).
void HonestRequest(benchmark::State& state) {
  ServiceEnMarche service;
  const std::string corps = service.Corps(state.range(0));
  const Devineurs devineurs(service.Port(), state.range(1) != 0);
  httplib::Client client("127.0.0.1", service.Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  std::vector<double> durees;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    const auto reponse = client.Post("/soft2.php", corps, kForm);
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (!reponse || reponse->status != 200) state.SkipWithError("no answer");
    state.SetIterationTime(duree);
    durees.push_back(duree * 1e3);
  }
  std::nth_element(durees.begin(), durees.begin() + static_cast<ptrdiff_t>(durees.size() / 2), durees.end());
  state.counters["mediane_ms"] = durees.empty() ? 0 : durees[durees.size() / 2];
}
BENCHMARK(HonestRequest)
    ->ArgNames({"action", "devineurs"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A login with the right password at the configured scrypt cost, as the
// service binary runs it; goal: under 100 ms.
void Login(benchmark::State& state) {
  GarderLaMemoireDeScrypt();
  ServiceEnMarche service;
  httplib::Client client("127.0.0.1", service.Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  for (auto _ : state) {
    const auto reponse = client.Post("/soft2.php", "action=connect&login=Alice&pass=secret&version=3.2", kForm);
    if (!reponse || reponse->body.find("code=200") == std::string::npos) state.SkipWithError("login refused");
  }
}
BENCHMARK(Login)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

// Four honest clients, each alternating "test_connexion" and "charger",
// while the guessers run: requests per second of the honest load.
void MixedLoad(benchmark::State& state) {
  ServiceEnMarche service;
  const Devineurs devineurs(service.Port(), true);
  constexpr int kClients = 4;
  constexpr int kRequetes = 100;
  for (auto _ : state) {
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&] {
        httplib::Client client("127.0.0.1", service.Port());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        for (int r = 0; r < kRequetes; ++r) client.Post("/soft2.php", service.Corps(r % 2), kForm);
      });
    }
    for (std::thread& client : clients) client.join();
  }
  state.SetItemsProcessed(state.iterations() * kClients * kRequetes);
}
BENCHMARK(MixedLoad)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune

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
#include "service/Magasin.h"
#include "service/Options.h"
#include "service/Pages.h"
#include "service/Serveur.h"
#include "service/Service.h"
#include "support/DossierTemporaire.h"
#include "support/ServeurPostgres.h"

namespace ostralune {
namespace {

constexpr int kDevineurs = 8;
constexpr const char* kForm = "application/x-www-form-urlencoded";

// One instance of the service: a store of its own on the database `base`,
// its service, pages and server on a free port. Several instances on one
// database behave as processes behind a proxy do.
class Instance {
 public:
  Instance(const std::string& base, const Galerie& galerie)
      : magasin_(OuvrirMagasin(base)),
        service_(*magasin_, ConfigurationService{}),
        pages_(*magasin_, galerie),
        serveur_(service_, pages_),
        port_(serveur_.Attacher(0)),
        ecoute_([this] { serveur_.Servir(); }) {}
  ~Instance() {
    serveur_.Arreter();
    ecoute_.join();
  }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  int Port() const { return port_; }

 private:
  std::unique_ptr<Magasin> magasin_;
  Service service_;
  Pages pages_;
  Serveur serveur_;
  int port_;
  std::thread ecoute_;
};

// A value of a signed answer, read as the program reads it.
std::string Valeur(const httplib::Result& reponse, const std::string& nom) {
  const CleSignature cle;
  return reponse ? ValeursSignees(reponse->body, cle.prefixe, cle.suffixe).Value(nom) : std::string();
}

// A plan of some 20 KB.
std::string Plan20Ko() {
  std::string plan = "<plan>";
  while (plan.size() < 20000) plan += "<mur x1=\"100\" y1=\"200\" x2=\"300\" y2=\"400\" epais=\"20\"/>";
  return plan + "</plan>";
}

// An account `login` and its plan at `partage`, made through `port`.
struct CompteEtPlan {
  CompteEtPlan(int port, const std::string& login, int partage) {
    httplib::Client client("127.0.0.1", port);
    userid = Valeur(
        client.Post("/soft2.php",
                    "action=enregistrement&login=" + login + "&email=" + login + "@exemple.fr&pass=secret&version=3.2",
                    kForm),
        "userid");
    const auto sauve =
        client.Post("/soft2.php",
                    "action=sauver&userid=" + userid + "&titre=Maison&planid=&partage=" + std::to_string(partage) +
                        "&date_modification=&fichier=" + Plan20Ko(),
                    kForm);
    planid = Valeur(sauve, "planid");
    date = Valeur(sauve, "date_modification");
  }
  std::string userid;
  std::string planid;
  std::string date;
};

// A service of its own on a free port, with Alice's account and a plan of
// some 20 KB.
class ServiceEnMarche {
 public:
  int Port() const { return instance_.Port(); }
  std::string Corps(int64_t action) const {
    return action == 0 ? "action=test_connexion"
                       : "action=charger&userid=" + alice_.userid + "&plancle=" + alice_.planid;
  }

 private:
  DossierTemporaire dossier_{"ostralune-bench"};
  Galerie galerie_{kGalerieDefaut};
  Instance instance_{(dossier_.Chemin() / "service.db").string(), galerie_};
  CompteEtPlan alice_{instance_.Port(), "Alice", 0};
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

// The --database value of a new empty store: a SQLite file in `dossier`,
// or a database of a PostgreSQL server of the benchmark's own; empty with
// the reason in `absent` when that server cannot run.
std::string NouvelleBase(bool postgres, const DossierTemporaire& dossier, std::string& absent) {
  if (!postgres) return (dossier.Chemin() / "service.db").string();
  const auto& serveur = testing::ServeurPostgres::Partage();
  if (serveur.Absent()) {
    absent = *serveur.Absent();
    return {};
  }
  const std::string uri = serveur.NouvelleBase();
  if (uri.empty()) absent = "la base PostgreSQL n'a pas pu être créée";
  return uri;
}

// Four clients, each with an account and a plan of its own shared for
// reading, cycling through "test_connexion", loading its plan, saving it
// again from its last date and loading the next client's plan; client c
// talks to instance c % N, as a proxy spreads its connections. Arguments:
// the store (0 a SQLite file, 1 PostgreSQL) and the number of instances on
// it. `items_per_second` is the requests per second.
void SharedStoreLoad(benchmark::State& state) {
  constexpr int kClients = 4;
  constexpr int kRequetes = 100;
  const DossierTemporaire dossier{"ostralune-bench"};
  std::string absent;
  const std::string base = NouvelleBase(state.range(0) != 0, dossier, absent);
  if (base.empty()) {
    state.SkipWithError(absent.c_str());
    return;
  }
  const Galerie galerie(kGalerieDefaut);
  std::vector<std::unique_ptr<Instance>> instances;
  for (int64_t i = 0; i < state.range(1); ++i) instances.push_back(std::make_unique<Instance>(base, galerie));
  std::vector<CompteEtPlan> comptes;
  for (int c = 0; c < kClients; ++c) comptes.emplace_back(instances[0]->Port(), "Client" + std::to_string(c), 1);
  const std::string plan = Plan20Ko();
  std::atomic<int> refus = 0;
  for (auto _ : state) {
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        CompteEtPlan& moi = comptes[c];
        const CompteEtPlan& autre = comptes[(c + 1) % kClients];
        httplib::Client client("127.0.0.1", instances[c % instances.size()]->Port());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        for (int r = 0; r < kRequetes; ++r) {
          std::string corps = "action=test_connexion";
          if (r % 4 == 1) corps = "action=charger&userid=" + moi.userid + "&plancle=" + moi.planid;
          if (r % 4 == 2) {
            corps = "action=sauver&userid=" + moi.userid + "&titre=Maison&planid=" + moi.planid +
                    "&partage=1&date_modification=" + EncoderUrl(moi.date) + "&fichier=" + plan;
          }
          if (r % 4 == 3) corps = "action=charger&userid=" + moi.userid + "&plancle=" + autre.planid;
          const auto reponse = client.Post("/soft2.php", corps, kForm);
          // "test_connexion" answers a plain text, the others signed values.
          const bool servie =
              r % 4 == 0 ? reponse && reponse->body.starts_with("200 ") : Valeur(reponse, "code") == "200";
          if (!servie) ++refus;
          if (r % 4 == 2) moi.date = Valeur(reponse, "date_modification");
        }
      });
    }
    for (std::thread& client : clients) client.join();
  }
  if (refus > 0) state.SkipWithError("a request of the load was refused");
  state.SetItemsProcessed(state.iterations() * kClients * kRequetes);
}
BENCHMARK(SharedStoreLoad)
    ->ArgNames({"postgres", "instances"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostralune

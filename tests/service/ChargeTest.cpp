// The real server under a bounded load from several client threads, and
// two service processes on one PostgreSQL database under the same load: no
// acknowledged save is lost, concurrent saves of one plan form a single
// chain, every answer is signed, the sharing levels still hold, and a kept
// connection is answered without stalls.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <set>
#include <thread>

#include "ClientCharge.h"
#include "ProcessusService.h"
#include "ServeurReel.h"
#include "service/MagasinPostgres.h"

namespace ostralune {
namespace {

using namespace std::chrono_literals;

constexpr size_t kComptes = 4;
// Half the threads keep their connection, half open one per request.
constexpr size_t kFils = 6;
constexpr int kRequetesParFil = 500;
// Past this the threads stop and the test fails rather than hanging.
constexpr auto kDureeMax = 60s;

// The load of kFils client threads over services sharing one store, and
// the checks of what they were answered and what the store holds after.
class EpreuveCharge {
 public:
  // The services at `ports` store in `magasin`'s database.
  EpreuveCharge(std::vector<int> ports, const CleSignature& cle, Magasin& magasin)
      : ports_(std::move(ports)), cle_(cle), magasin_(magasin), client_("127.0.0.1", ports_.front()) {
    client_.set_read_timeout(10);
  }

  // The accounts and their showcase plans, one per level.
  void Preparer() {
    for (const char* login : {"Alice", "Bernard", "Chloé", "Denis"}) {
      const Valeurs compte = Poster(Corps({{"action", "enregistrement"},
                                           {"login", login},
                                           {"email", std::string(login) + "@exemple.fr"},
                                           {"pass", "secret"},
                                           {"version", "3.2"}}));
      ASSERT_EQ(compte["code"], "200");
      comptes.push_back({login, compte["userid"]});
    }
    ASSERT_EQ(comptes.size(), kComptes);
    for (size_t createur = 0; createur < kComptes; ++createur) {
      for (int partage = 0; partage <= 3; ++partage) {
        PlanVitrine plan{createur, partage, "", "<vitrine niveau=\"" + std::to_string(partage) + "\"/>\r\n", ""};
        const Valeurs sauve = Poster(Corps({{"action", "sauver"},
                                            {"userid", comptes[createur].userid},
                                            {"titre", "Vitrine de " + comptes[createur].login},
                                            {"planid", ""},
                                            {"partage", std::to_string(partage)},
                                            {"date_modification", ""},
                                            {"fichier", plan.fichier}}));
        ASSERT_EQ(sauve["code"], "200");
        plan.planid = sauve["planid"];
        plan.date = sauve["date_modification"];
        vitrines.push_back(plan);
      }
    }
  }

  void LancerEtVerifier();

 private:
  Valeurs Poster(const std::string& corps) {
    const auto reponse = client_.Post("/soft2.php?t=12345", corps, "application/x-www-form-urlencoded");
    EXPECT_TRUE(reponse && reponse->status == 200);
    return reponse ? LireValeurs(reponse->body, cle_) : Valeurs{};
  }

  Valeurs ChargerCommeCreateur(size_t createur, const std::string& planid) {
    return Poster(Corps({{"action", "charger"}, {"userid", comptes[createur].userid}, {"plancle", planid}}));
  }

  // Each thread's plans hold their last acknowledged save, and the store
  // holds no plan the threads were not told of.
  void VerifierPlansDesFils(const std::vector<std::unique_ptr<ClientCharge>>& clients) {
    std::set<std::string> planids;
    std::vector<size_t> parCompte(kComptes, 4);  // the showcase plans, one per level
    for (size_t fil = 0; fil < clients.size(); ++fil) {
      const size_t createur = fil % kComptes;
      for (const PlanSuivi& plan : clients[fil]->plans) {
        SCOPED_TRACE("plan " + plan.planid + " du fil " + std::to_string(fil));
        EXPECT_TRUE(planids.insert(plan.planid).second);
        ++parCompte[createur];
        const Valeurs relu = ChargerCommeCreateur(createur, plan.planid);
        EXPECT_EQ(relu["code"], "200");
        EXPECT_EQ(relu["fichier"], TexteTransmis(plan.fichier));
        EXPECT_EQ(relu["titre"], plan.titre);
        EXPECT_EQ(relu["partage"], std::to_string(plan.partage));
        EXPECT_EQ(relu["date_modification"], plan.dates.back());
      }
    }
    for (size_t createur = 0; createur < kComptes; ++createur) {
      const auto compte = magasin_.CompteParUserId(comptes[createur].userid);
      ASSERT_TRUE(compte);
      EXPECT_EQ(magasin_.PlansDe(compte->id).size(), parCompte[createur]) << comptes[createur].login;
    }
  }

  // Plans others may only read are as created; the acknowledged saves of
  // a "Modification" plan each started from the one before, so none was
  // overwritten unseen, and the plan holds the last.
  void VerifierVitrines(const std::vector<std::unique_ptr<ClientCharge>>& clients) {
    std::map<std::string, std::vector<Maillon>> chaines;
    for (const auto& charge : clients) {
      for (const Maillon& maillon : charge->maillons) chaines[maillon.planid].push_back(maillon);
    }
    for (const PlanVitrine& plan : vitrines) {
      SCOPED_TRACE("vitrine " + plan.planid + " de niveau " + std::to_string(plan.partage));
      std::vector<Maillon>& chaine = chaines[plan.planid];
      EXPECT_TRUE(plan.partage == 2 || chaine.empty());
      std::sort(chaine.begin(), chaine.end(), [](const Maillon& a, const Maillon& b) { return a.date < b.date; });
      std::string date = plan.date;
      for (const Maillon& maillon : chaine) {
        EXPECT_EQ(maillon.depuis, date) << "sauvegarde du " << maillon.date << " par " << maillon.login;
        date = maillon.date;
      }
      const Valeurs relu = ChargerCommeCreateur(plan.createur, plan.planid);
      EXPECT_EQ(relu["code"], "200");
      EXPECT_EQ(relu["date_modification"], date);
      EXPECT_EQ(relu["fichier"], TexteTransmis(chaine.empty() ? plan.fichier : chaine.back().fichier));
      EXPECT_EQ(relu["login_modif"], chaine.empty() ? comptes[plan.createur].login : chaine.back().login);
      EXPECT_EQ(relu["titre"], "Vitrine de " + comptes[plan.createur].login);
      EXPECT_EQ(relu["partage"], std::to_string(plan.partage));
    }
  }

  std::vector<int> ports_;
  CleSignature cle_;
  Magasin& magasin_;
  httplib::Client client_;
  std::vector<CompteCharge> comptes;
  std::vector<PlanVitrine> vitrines;
};

void EpreuveCharge::LancerEtVerifier() {
  std::vector<std::unique_ptr<ClientCharge>> clients;
  for (size_t fil = 0; fil < kFils; ++fil) {
    clients.push_back(
        std::make_unique<ClientCharge>(ports_, fil % 2 == 0, cle_, fil, fil % kComptes, comptes, vitrines));
  }
  const auto debut = std::chrono::steady_clock::now();
  std::vector<std::thread> fils;
  for (const auto& charge : clients) {
    fils.emplace_back([&charge, limite = debut + kDureeMax] { charge->Lancer(kRequetesParFil, limite); });
  }
  for (std::thread& fil : fils) fil.join();
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

  int requetes = 0;
  std::map<std::string, std::map<std::string, int>> issues;
  for (const auto& charge : clients) {
    requetes += charge->envoyees;
    EXPECT_FALSE(charge->horsDelai) << "la charge a dépassé " << kDureeMax.count() << " s";
    for (const std::string& faute : charge->fautes) ADD_FAILURE() << faute;
    for (const auto& [sorte, codes] : charge->issues) {
      for (const auto& [code, nombre] : codes) issues[sorte][code] += nombre;
    }
  }
  const double parSeconde = requetes / secondes;
  std::cout << "Service : " << requetes << " requêtes en " << std::fixed << std::setprecision(2) << secondes << " s, "
            << std::setprecision(0) << parSeconde << " req/s" << std::endl;
  ::testing::Test::RecordProperty("requetes", requetes);
  ::testing::Test::RecordProperty("requetes_par_seconde", static_cast<int>(parSeconde));

  // Every kind of request was sent and got only the codes its rules allow.
  const std::map<std::string, std::set<std::string>> attendus = {{"nouveau", {"200"}},
                                                                 {"resauver", {"200"}},
                                                                 {"charger sien", {"200"}},
                                                                 {"sauver périmé", {"409"}},
                                                                 {"charger autre 0", {"403"}},
                                                                 {"charger autre 1", {"200"}},
                                                                 {"charger autre 2", {"200"}},
                                                                 {"charger autre 3", {"200"}},
                                                                 {"sauver autre 0", {"403"}},
                                                                 {"sauver autre 1", {"403"}},
                                                                 {"sauver autre 2", {"200", "409"}},
                                                                 {"sauver autre 3", {"403"}},
                                                                 {"page accueil", {"200"}},
                                                                 {"page sienne", {"200"}},
                                                                 {"page autre 0", {"404"}}};
  int comptees = 0;
  for (const auto& [sorte, codes] : attendus) {
    int nombre = 0;
    for (const auto& [code, fois] : issues[sorte]) {
      EXPECT_TRUE(codes.contains(code)) << sorte << " : " << fois << " fois le code \"" << code << "\"";
      nombre += fois;
    }
    EXPECT_GT(nombre, 0) << sorte;
    comptees += nombre;
  }
  EXPECT_EQ(comptees, requetes);
  EXPECT_GT(issues["sauver autre 2"]["200"], 0);

  VerifierPlansDesFils(clients);
  VerifierVitrines(clients);
}

class Charge : public ServeurReel {};

TEST_F(Charge, ConcurrentClientsLoseNoSaveAndStillMeetTheSharingRules) {
  ASSERT_GT(port, 0);
  EpreuveCharge epreuve({port}, banc.service.Configuration().signature, banc.magasin);
  ASSERT_NO_FATAL_FAILURE(epreuve.Preparer());
  epreuve.LancerEtVerifier();
}

// Two service processes on one PostgreSQL database, each client's requests
// going to each in turn: every guarantee above holds across the two.
TEST(DeuxServices, ClientsAlternatingBetweenThemLoseNoSaveAndStillMeetTheSharingRules) {
  const FichierTemporaire inutile;
  const std::string uri = BaseDeTest(SorteMagasin::Postgres, inutile);
  if (uri.empty()) return;
  const ProcessusService un({"--port", "0", "--database", uri});
  const ProcessusService deux({"--port", "0", "--database", uri});
  ASSERT_GT(un.Port(), 0);
  ASSERT_GT(deux.Port(), 0);
  MagasinPostgres magasin(uri);
  EpreuveCharge epreuve({un.Port(), deux.Port()}, CleSignature{}, magasin);
  ASSERT_NO_FATAL_FAILURE(epreuve.Preparer());
  epreuve.LancerEtVerifier();
}

// A server that lets its answer's body wait for the client's delayed
// acknowledgement costs some 40 ms per request on a kept connection.
TEST_F(ServeurReel, AKeptConnectionGetsEachAnswerWithoutWaiting) {
  ASSERT_GT(port, 0);
  httplib::Client garde("127.0.0.1", port);
  garde.set_keep_alive(true);
  garde.set_tcp_nodelay(true);
  std::vector<double> millisecondes;
  for (int i = 0; i < 21; ++i) {
    const auto debut = std::chrono::steady_clock::now();
    const auto reponse = garde.Post("/soft2.php", "action=test_connexion", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reponse);
    millisecondes.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
  }
  // The median: a busy machine may slow a few requests, not most.
  std::nth_element(millisecondes.begin(), millisecondes.begin() + 10, millisecondes.end());
  EXPECT_LT(millisecondes[10], 20.0);
}

}  // namespace
}  // namespace ostralune

// Services sharing one database, each through a store of its own as
// services in separate processes do: what one makes the other sees, of
// saves made at once from one version exactly one wins, names and ids never
// repeat, and a PostgreSQL server may restart under a running service.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <thread>

#include "BancService.h"
#include "ValeurPostgres.h"
#include "service/MagasinPostgres.h"
#include "service/Secret.h"
#include "support/ServeurPostgres.h"

namespace ostralune {
namespace {

// Eight threads, and De(fil) alternates between the two stores, so four of them go through each
// store.
constexpr int kFils = 8;

// Runs `travail(fil)` on kFils threads released together.
template <typename Travail>
void EnMemeTemps(Travail travail) {
  // No thread starts its work until all eight have arrived, so the calls race as closely as
  // possible.
  std::latch depart(kFils);
  std::vector<std::thread> fils;
  for (int fil = 0; fil < kFils; ++fil) {
    // `fil` is copied because the loop variable keeps changing. The rest is captured by reference,
    // which holds because every thread is joined before the function returns.
    fils.emplace_back([&, fil] {
      depart.arrive_and_wait();
      travail(fil);
    });
  }
  // Joining here keeps the latch and `travail` alive for as long as any thread uses them.
  for (std::thread& fil : fils) fil.join();
}

class MagasinPartage : public SurChaqueMagasin {
 protected:
  void SetUp() override {
    // If the value is empty, SetUp returns with both stores left null.
    const std::string valeur = BaseDeTest(GetParam(), fichier);
    if (valeur.empty()) return;
    // Two opens on the same value give two separate stores over one database, as two processes
    // would have.
    magasins[0] = OuvrirMagasin(valeur);
    magasins[1] = OuvrirMagasin(valeur);
  }

  // Even threads get store 0 and odd threads store 1.
  Magasin& De(int fil) { return *magasins[fil % 2]; }

  Compte UnCompte(const std::string& login) {
    Compte compte{0, login, login + "@exemple.fr", HacherMotDePasse("secret", 1024), JetonAleatoire()};
    // The account is created through store 0 with id 0, and callers use the id in the returned
    // account.
    return magasins[0]->CreerCompte(compte, 1);
  }

  // Members are destroyed in reverse order, so both stores close before the temporary file goes.
  FichierTemporaire fichier;
  std::unique_ptr<Magasin> magasins[2];
};

TEST_P(MagasinPartage, WhatOneServiceMakesTheOtherSees) {
  // A fixed clock, shared by both services, so their dates cannot differ by when each call ran.
  auto horloge = [] {
    return std::chrono::system_clock::time_point(std::chrono::sys_days{std::chrono::year{2026} / 12 / 15});
  };
  Service un(*magasins[0], BancService::Configuration(), horloge);
  Service deux(*magasins[1], BancService::Configuration(), horloge);
  // Builds the body from the fields, sends it from loopback, and parses the reply against that
  // service's own signature.
  const auto envoyer = [](Service& service, std::initializer_list<std::pair<std::string, std::string>> champs) {
    return LireValeurs(service.Traiter(Corps(champs), "127.0.0.1"), service.Configuration().signature);
  };

  const Valeurs cree = envoyer(un, {{"action", "enregistrement"},
                                    {"login", "Élodie"},
                                    {"email", "elodie@exemple.fr"},
                                    {"pass", "mot de passe é"},
                                    {"version", "3.2"}});
  ASSERT_EQ(cree["code"], "200");
  // Logs in on the other service with the login in a different case, including the non-ASCII É,
  // and expects success.
  const Valeurs connecte = envoyer(deux, {{"action", "connect"}, {"login", "ÉLODIE"}, {"pass", "mot de passe é"}});
  ASSERT_EQ(connecte["code"], "200");
  const std::string userid = connecte["userid"];

  const Valeurs sauve = envoyer(deux, {{"action", "sauver"},
                                       {"userid", userid},
                                       {"titre", "Été à Noël"},
                                       {"planid", ""},
                                       {"partage", "2"},
                                       {"date_modification", ""},
                                       {"fichier", "<plan titre=\"œuvre\"/>"}});
  ASSERT_EQ(sauve["code"], "200");
  // Loads through service one with the userid its own registration returned, which is the same
  // account service two used to save.
  const Valeurs charge = envoyer(un, {{"action", "charger"}, {"userid", cree["userid"]}, {"plancle", sauve["planid"]}});
  EXPECT_EQ(charge["titre"], "Été à Noël");
  EXPECT_EQ(charge["login_cree"], "Élodie");
  EXPECT_EQ(charge["fichier"], "<plan titre=\"œuvre\"/>");
  EXPECT_EQ(charge["date_modification"], sauve["date_modification"]);

  const std::string jeton = JetonAleatoire();
  const auto compte = magasins[0]->CompteParUserId(userid);
  ASSERT_TRUE(compte);
  magasins[0]->OuvrirSession(jeton, compte->id, 10);
  // A session opened through store 0 at time 10 is found through store 1.
  EXPECT_EQ(magasins[1]->CompteDeSession(jeton, 10)->login, "Élodie");
  magasins[1]->OublierSessions(11);
  // After store 1 forgets sessions with the cutoff 11, store 0 no longer finds the token even when
  // asked at time 0. The removal therefore reached the shared database.
  EXPECT_FALSE(magasins[0]->CompteDeSession(jeton, 0));
}

TEST_P(MagasinPartage, OfSavesFromOneVersionMadeAtOnceExactlyOneWins) {
  const Compte alice = UnCompte("Alice");
  PlanEnLigne plan{0, "Maison", alice.id, alice.id, "", "", kPartageModification, 100, 100, "<v0/>", false};
  // The id is written back so every thread's copy carries it.
  plan.planid = magasins[0]->CreerPlan(plan);
  // Each of the 20 rounds starts from the version read back after the previous round.
  for (int tour = 0; tour < 20; ++tour) {
    std::atomic<int> gagnants = 0;
    std::atomic<int> gagnant = -1;
    EnMemeTemps([&](int fil) {
      PlanEnLigne mien = plan;
      mien.fichier = "<v" + std::to_string(tour) + "-" + std::to_string(fil) + "/>";
      // Each thread proposes its own date. With a base of 100, thread 3 proposes 104, so the
      // stored date identifies the winner as well as the text does.
      mien.dateModification = plan.dateModification + 1 + fil;
      // All eight pass the same base date. The test expects the save to succeed for exactly one of
      // them and the other seven to be refused.
      if (De(fil).ModifierPlan(mien, plan.dateModification)) {
        ++gagnants;
        gagnant = fil;
      }
    });
    ASSERT_EQ(gagnants, 1) << "tour " << tour;
    // Reads back through alternating stores, so each store is shown to see writes made through
    // either one.
    const auto lu = magasins[tour % 2]->Plan(plan.planid);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->fichier, "<v" + std::to_string(tour) + "-" + std::to_string(gagnant) + "/>");
    EXPECT_EQ(lu->dateModification, plan.dateModification + 1 + gagnant);
    // The next round is based on the stored version, including the winner's date.
    plan = *lu;
  }
}

TEST_P(MagasinPartage, NamesAndIdsNeverRepeat) {
  std::atomic<int> comptes = 0;
  std::atomic<int> refus = 0;
  EnMemeTemps([&](int fil) {
    // Logins alternate "Zoé" and "ZOÉ", each with its own email. The only clash is the login
    // compared regardless of case, so one account is expected and seven ErreurContrainte.
    Compte zoe{0, fil % 2 ? "Zoé" : "ZOÉ", "zoe" + std::to_string(fil) + "@exemple.fr", "x", JetonAleatoire()};
    try {
      De(fil).CreerCompte(zoe, 1);
      ++comptes;
    } catch (const ErreurContrainte&) {
      ++refus;
    }
  });
  EXPECT_EQ(comptes, 1);
  EXPECT_EQ(refus, kFils - 1);

  const Compte bruno = UnCompte("Bruno");
  // One vector per thread, so each thread writes only its own slot and needs no lock.
  std::vector<std::vector<int64_t>> planids(kFils);
  std::vector<std::vector<int64_t>> cles(kFils);
  EnMemeTemps([&](int fil) {
    for (int i = 0; i < 25; ++i) {
      PlanEnLigne plan{0, "Plan", bruno.id, bruno.id, "", "", kPartageAucun, 1, 1, "<plan/>", false};
      planids[fil].push_back(De(fil).CreerPlan(plan));
      // De(fil + i) switches store on every iteration. i % 5 picks one of five addresses, so each
      // address is requested 40 times (8 threads × 5), and all requests are expected to share one
      // key.
      cles[fil].push_back(De(fil + i).CleImage("https://exemple.fr/" + std::to_string(i % 5) + ".jpg", bruno.id, 1));
    }
  });
  std::set<int64_t> uniques;
  for (const auto& ids : planids) uniques.insert(ids.begin(), ids.end());
  // 8 threads × 25 plans = 200 ids, all of them distinct.
  EXPECT_EQ(uniques.size(), kFils * 25u);
  EXPECT_EQ(magasins[1]->PlansDe(bruno.id).size(), kFils * 25u);
  for (int i = 0; i < 25; ++i) {
    // cles[0][i % 5] is thread 0's key for that address from its first pass (i < 5).
    for (int fil = 0; fil < kFils; ++fil) EXPECT_EQ(cles[fil][i], cles[0][i % 5]) << "adresse " << i % 5;
    // Each key resolves back to its address from either store.
    EXPECT_EQ(magasins[i % 2]->UrlImage(cles[0][i]), "https://exemple.fr/" + std::to_string(i % 5) + ".jpg");
  }
}

// Runs every test of the fixture once for each store kind that ChaqueMagasin gives, named by
// NomMagasin.
INSTANTIATE_TEST_SUITE_P(Magasins, MagasinPartage, ChaqueMagasin(), NomMagasin);

// Runs one statement on a fresh connection and returns what ValeurPg reads from it. For the UPDATE
// below, that is the command tag.
std::string Valeur(const std::string& uri, const char* requete) { return ValeurPg(ConnecterPg(uri).get(), requete); }

TEST(SchemaPostgres, MadeOnceByServicesStartingTogetherAndRefusedWhenNewer) {
  // BaseDeTest takes a file for every kind; this test only uses the returned uri.
  const FichierTemporaire inutile;
  const std::string uri = BaseDeTest(SorteMagasin::Postgres, inutile);
  if (uri.empty()) return;
  std::atomic<int> ouverts = 0;
  // Eight stores open at the same moment on one database, and every constructor must return.
  EnMemeTemps([&](int) {
    MagasinPostgres magasin(uri);
    ++ouverts;
  });
  EXPECT_EQ(ouverts, kFils);
  // string_agg joins every row of the table, so two rows would read "1,1" rather than "1".
  EXPECT_EQ(Valeur(uri, "SELECT string_agg(version::text, ',') FROM ostralune_schema"), "1");

  // Raising the version to 2 makes the tables newer than the store, and opening must then throw
  // ErreurBase naming that version.
  EXPECT_EQ(Valeur(uri, "UPDATE ostralune_schema SET version = 2"), "UPDATE 1");
  try {
    MagasinPostgres magasin(uri);
    ADD_FAILURE() << "une base plus récente a été ouverte";
  } catch (const ErreurBase& erreur) {
    EXPECT_NE(std::string(erreur.what()).find("version 2 des tables"), std::string::npos) << erreur.what();
  }
}

TEST(SchemaPostgres, AServerRestartFailsNoCallOfARunningService) {
  const testing::ServeurPostgres serveur;
  if (serveur.Absent()) GTEST_SKIP() << *serveur.Absent();
  ASSERT_TRUE(serveur.CreerBase("redemarrage"));
  MagasinPostgres magasin(serveur.Uri("redemarrage"));
  // The explicit length 8 keeps the embedded NUL and both bytes of é: 5 + 1 + 2.
  magasin.AjouterErreur(std::string("avant\0é", 8), 1);
  ASSERT_TRUE(serveur.Redemarrer());
  // The call after the restart is expected to succeed without throwing.
  EXPECT_NO_THROW(magasin.AjouterErreur("après", 2));
  // Two errors are counted, so the write made before the restart survived it.
  EXPECT_EQ(magasin.NombreErreurs(), 2);
}

}  // namespace
}  // namespace ostralune

// The real server on a free loopback port: the program's requests over
// HTTP reach the endpoint at any path ending in "/soft2.php", oversized
// bodies are refused, and the pages show plans to those who may see them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "BancService.h"
#include "service/Options.h"
#include "service/Pages.h"
#include "service/Serveur.h"

namespace ostralune {
namespace {

class ServeurReel : public ::testing::Test {
 protected:
  ServeurReel() {
    if (port > 0) ecoute = std::thread([this] { serveur.Servir(); });
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
  }
  ~ServeurReel() override {
    serveur.Arreter();
    if (ecoute.joinable()) ecoute.join();
  }

  // A POST as the program sends it, with its "t=" suffix.
  Valeurs Poster(const std::string& corps) {
    const auto reponse = client.Post("/soft2.php?t=12345", corps, "application/x-www-form-urlencoded");
    EXPECT_TRUE(reponse);
    if (!reponse) return {};
    EXPECT_EQ(reponse->status, 200);
    return LireValeurs(reponse->body);
  }

  static ConfigurationService Configuration() {
    ConfigurationService configuration = BancService::Configuration();
    configuration.tailleMaxCorps = 64 * 1024;
    return configuration;
  }

  BancService banc{Configuration()};
  Pages pages{banc.magasin};
  Serveur serveur{banc.service, pages};
  int port = serveur.Attacher(0);
  std::thread ecoute;
  httplib::Client client{"127.0.0.1", port};
};

TEST_F(ServeurReel, AnAccountSavesAPlanThatAnotherUserLoadsOverHttp) {
  ASSERT_GT(port, 0);
  const auto test = client.Post("/soft2.php?t=1", "action=test_connexion", "application/x-www-form-urlencoded");
  ASSERT_TRUE(test);
  EXPECT_EQ(test->body.substr(0, 3), "200");
  EXPECT_NE(test->get_header_value("Content-Type").find("windows-1252"), std::string::npos);

  const Valeurs alice = Poster(Corps({{"action", "enregistrement"},
                                      {"login", "Alice"},
                                      {"email", "alice@exemple.fr"},
                                      {"pass", "secret"},
                                      {"version", "3.2"}}));
  ASSERT_TRUE(alice.signee);
  ASSERT_EQ(alice["code"], "200");
  const Valeurs bernard = Poster(Corps({{"action", "enregistrement"},
                                        {"login", "Bernard"},
                                        {"email", "bernard@exemple.fr"},
                                        {"pass", "secret"},
                                        {"version", "3.2"}}));
  const Valeurs sauve = Poster(Corps({{"action", "sauver"},
                                      {"userid", alice["userid"]},
                                      {"titre", "Salon & cuisine"},
                                      {"planid", ""},
                                      {"partage", "1"},
                                      {"date_modification", ""},
                                      {"fichier", "<plan>\r\n<mur/>\r\n</plan>"}}));
  ASSERT_EQ(sauve["code"], "200");

  const Valeurs charge =
      Poster(Corps({{"action", "charger"}, {"userid", bernard["userid"]}, {"plancle", sauve["planid"]}}));
  EXPECT_TRUE(charge.signee);
  EXPECT_EQ(charge["titre"], "Salon & cuisine");
  EXPECT_EQ(charge["login_cree"], "Alice");
  EXPECT_EQ(charge["partage"], "1");
  EXPECT_EQ(charge["fichier"], "<plan>\\r\\n<mur/>\\r\\n</plan>");

  // Any folder before the endpoint's name serves.
  const auto ailleurs =
      client.Post("/service/v2/soft2.php", "action=test_connexion", "application/x-www-form-urlencoded");
  ASSERT_TRUE(ailleurs);
  EXPECT_EQ(ailleurs->body.substr(0, 3), "200");
}

TEST_F(ServeurReel, OversizedBodiesAndUnknownPathsAreRefusedCleanly) {
  ASSERT_GT(port, 0);
  const auto gros = client.Post("/soft2.php", "action=erreur&msg=" + std::string(64 * 1024, 'x'),
                                "application/x-www-form-urlencoded");
  ASSERT_TRUE(gros);
  EXPECT_EQ(gros->status, 413);
  EXPECT_EQ(banc.magasin.NombreErreurs(), 0);

  const auto inconnu = client.Get("/admin.php");
  ASSERT_TRUE(inconnu);
  EXPECT_EQ(inconnu->status, 404);

  // The server still answers after both.
  EXPECT_EQ(Poster("action=inconnue")["code"], "400");
}

TEST_F(ServeurReel, PagesListPlansAndHideOtherUsersPrivateOnes) {
  ASSERT_GT(port, 0);
  const std::string alice = banc.Compte("Alice");
  const std::string bernard = banc.Compte("Bernard");
  const std::string partage = banc.NouveauPlan(alice, "<script>alert(1)</script>", 3)["planid"];
  const std::string prive = banc.NouveauPlan(alice, "Secret d'Alice", 0)["planid"];

  const auto accueil = client.Get("/");
  ASSERT_TRUE(accueil);
  EXPECT_EQ(accueil->status, 200);
  EXPECT_NE(accueil->body.find("lang=\"fr\""), std::string::npos);
  EXPECT_NE(accueil->body.find("ostralune://open/" + partage), std::string::npos);
  EXPECT_NE(accueil->body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_EQ(accueil->body.find("<script>"), std::string::npos);
  EXPECT_EQ(accueil->body.find("Secret d"), std::string::npos);

  // The home page after a login keeps the user for the pages that follow.
  const auto connecte =
      client.Get("/soft2.php?action=site_accueil&email=a%40b.fr&version=3.2&userid=" + alice + "&t=7");
  ASSERT_TRUE(connecte);
  EXPECT_NE(connecte->body.find("Secret d&#39;Alice"), std::string::npos);
  const std::string cookie = connecte->get_header_value("Set-Cookie");
  EXPECT_EQ(cookie.rfind("ostralune_userid=" + alice + ";", 0), 0u) << cookie;
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);

  const httplib::Headers deAlice = {{"Cookie", "autre=1; ostralune_userid=" + alice}};
  const httplib::Headers deBernard = {{"Cookie", "ostralune_userid=" + bernard}};
  const auto mesPlans = client.Get("/fr/mesplans?t=42", deAlice);
  ASSERT_TRUE(mesPlans);
  EXPECT_NE(mesPlans->body.find("ostralune://open/" + prive), std::string::npos);

  const auto voirPrive = client.Get("/soft2.php?action=voir_plan&planid=" + prive, deBernard);
  ASSERT_TRUE(voirPrive);
  EXPECT_EQ(voirPrive->status, 404);
  const auto voir = client.Get("/soft2.php?action=voir_plan&planid=" + prive, deAlice);
  ASSERT_TRUE(voir);
  EXPECT_EQ(voir->status, 200);
  EXPECT_NE(voir->body.find("ostralune://open/" + prive), std::string::npos);

  banc.magasin.EnregistrerApercu(std::stoll(prive), Apercu{"\x89PNG...", 1, 1});
  const auto apercuCache = client.Get("/apercu/" + prive + ".png", deBernard);
  ASSERT_TRUE(apercuCache);
  EXPECT_EQ(apercuCache->status, 404);
  const auto apercu = client.Get("/apercu/" + prive + ".png", deAlice);
  ASSERT_TRUE(apercu);
  EXPECT_EQ(apercu->status, 200);
  EXPECT_EQ(apercu->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(apercu->body, "\x89PNG...");
}

TEST(OptionsService, CommandLineGivesPortDatabaseAndSettings) {
  std::string erreur;
  const auto defaut = LireOptions({}, erreur);
  ASSERT_TRUE(defaut);
  EXPECT_EQ(defaut->port, 8765);
  EXPECT_EQ(defaut->base, "ostralune-service.db");

  const auto lues = LireOptions({"--port", "0", "--database", "/tmp/x.db", "--min-version", "3.3", "--update-url",
                                 "https://exemple.fr", "--signature-prefix", "Ab", "--max-body", "2048"},
                                erreur);
  ASSERT_TRUE(lues);
  EXPECT_EQ(lues->port, 0);
  EXPECT_EQ(lues->base, "/tmp/x.db");
  EXPECT_EQ(lues->configuration.versionMinimale, "3.3");
  EXPECT_EQ(lues->configuration.urlMiseAJour, "https://exemple.fr");
  EXPECT_EQ(lues->configuration.signature.prefixe, "Ab");
  EXPECT_EQ(lues->configuration.signature.suffixe, "Vx");
  EXPECT_EQ(lues->configuration.tailleMaxCorps, 2048u);

  for (const std::vector<std::string>& invalide : {std::vector<std::string>{"--port"},
                                                   {"--port", "65536"},
                                                   {"--port", "-1"},
                                                   {"--port", "80x"},
                                                   {"--database", ""},
                                                   {"--verbose"},
                                                   {"--max-body", "10"}}) {
    EXPECT_FALSE(LireOptions(invalide, erreur)) << invalide[0];
    EXPECT_FALSE(erreur.empty());
  }
}

}  // namespace
}  // namespace ostralune

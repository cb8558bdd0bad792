// The real server on a free loopback port: the program's requests over
// HTTP reach the endpoint at any path ending in "/soft2.php", oversized
// bodies are refused, and the command line reads.
#include "ServeurReel.h"
#include "service/Options.h"

namespace ostralune {
namespace {

TEST_F(ServeurReel, AnAccountSavesAPlanThatAnotherUserLoadsOverHttp) {
  ASSERT_GT(port, 0);
  const auto test = client.Post("/soft2.php?t=1", "action=test_connexion", "application/x-www-form-urlencoded");
  ASSERT_TRUE(test);
  EXPECT_EQ(test->body.substr(0, 3), "200");
  EXPECT_NE(test->get_header_value("Content-Type").find("windows-1252"), std::string::npos);

  const Valeurs alice = Inscrire("Alice");
  ASSERT_TRUE(alice.signee);
  ASSERT_EQ(alice["code"], "200");
  const Valeurs bernard = Inscrire("Bernard");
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

// A real plan's text runs to tens of kilobytes: a form body longer than
// the HTTP library's own 8 KB limit for forms still reaches the service.
TEST_F(ServeurReel, APlanLongerThanEightKilobytesIsSavedAndLoaded) {
  ASSERT_GT(port, 0);
  const Valeurs alice = Inscrire("Alice");
  std::string plan = "<plan>";
  for (int i = 0; i < 500; ++i) plan += "<mur id=\"" + std::to_string(i) + "\" x1=\"5000\" y1=\"5000\"/>";
  plan += "</plan>";
  ASSERT_GT(plan.size(), 16u * 1024);
  const Valeurs sauve = Poster(Corps({{"action", "sauver"},
                                      {"userid", alice["userid"]},
                                      {"titre", "Grande maison"},
                                      {"planid", ""},
                                      {"partage", "0"},
                                      {"date_modification", ""},
                                      {"fichier", plan}}));
  ASSERT_EQ(sauve["code"], "200");
  const Valeurs charge =
      Poster(Corps({{"action", "charger"}, {"userid", alice["userid"]}, {"plancle", sauve["planid"]}}));
  EXPECT_EQ(charge["fichier"], plan);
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

TEST(OptionsService, CommandLineGivesPortDatabaseAndSettings) {
  std::string erreur;
  const auto defaut = LireOptions({}, erreur);
  ASSERT_TRUE(defaut);
  EXPECT_EQ(defaut->port, 8765);
  EXPECT_EQ(defaut->base, "ostralune-service.db");
  EXPECT_EQ(defaut->galerie, kGalerieDefaut);

  const auto lues =
      LireOptions({"--port", "0", "--database", "/tmp/x.db", "--gallery", "/tmp/g", "--min-version", "3.3",
                   "--update-url", "https://exemple.fr", "--signature-prefix", "Ab", "--max-body", "2048"},
                  erreur);
  ASSERT_TRUE(lues);
  EXPECT_EQ(lues->port, 0);
  EXPECT_EQ(lues->base, "/tmp/x.db");
  EXPECT_EQ(lues->galerie, "/tmp/g");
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
                                                   {"--gallery", ""},
                                                   {"--verbose"},
                                                   {"--max-body", "10"}}) {
    EXPECT_FALSE(LireOptions(invalide, erreur)) << invalide[0];
    EXPECT_FALSE(erreur.empty());
  }
}

}  // namespace
}  // namespace ostralune

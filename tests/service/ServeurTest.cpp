// The real server on a free loopback port: the program's requests over
// HTTP reach the endpoint at any path ending in "/soft2.php", oversized
// bodies are refused, and the command line reads.
#include "PriseBrute.h"
#include "ServeurReel.h"
#include "service/Options.h"

namespace ostralune {
namespace {

// Runs the whole flow over HTTP: a connection test, two sign-ups, Alice's save with sharing "1",
// then Bernard loading her plan by its id.
TEST_F(ServeurReel, AnAccountSavesAPlanThatAnotherUserLoadsOverHttp) {
  ASSERT_GT(port, 0);
  const auto test = client.Post("/soft2.php?t=1", "action=test_connexion", "application/x-www-form-urlencoded");
  ASSERT_TRUE(test);
  EXPECT_EQ(test->body.substr(0, 3), "200");
  // Answers declare the windows-1252 charset in their Content-Type.
  EXPECT_NE(test->get_header_value("Content-Type").find("windows-1252"), std::string::npos);

  const Valeurs alice = Inscrire("Alice");
  ASSERT_TRUE(alice.signee);
  ASSERT_EQ(alice["code"], "200");
  const Valeurs bernard = Inscrire("Bernard");
  // The "&" in the title checks that Corps encodes form values so the title arrives whole.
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
  // The CR LF pairs of the saved file come back written as the two characters backslash and r,
  // then backslash and n.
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
  // Each wall is about 34 bytes, so 500 of them make some 17 000 bytes, twice the library's 8 KB
  // form limit.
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
  // The prefix "action=erreur&msg=" is 18 bytes, so the body is 64 KiB + 18, just over the 64 KiB
  // limit of ServeurReel::Configuration().
  const auto gros = client.Post("/soft2.php", "action=erreur&msg=" + std::string(64 * 1024, 'x'),
                                "application/x-www-form-urlencoded");
  ASSERT_TRUE(gros);
  EXPECT_EQ(gros->status, 413);
  // The refused report was never stored.
  EXPECT_EQ(banc.magasin.NombreErreurs(), 0);

  // A path that does not end in "/soft2.php" gets 404.
  const auto inconnu = client.Get("/admin.php");
  ASSERT_TRUE(inconnu);
  EXPECT_EQ(inconnu->status, 404);

  // The server still answers after both.
  EXPECT_EQ(Poster("action=inconnue")["code"], "400");
}

// A save whose body did not arrive whole changes nothing: the plan stays as
// it was, and so does its date, so the owner's next save is not stale.
TEST_F(ServeurReel, ACutOffUploadChangesNothing) {
  ASSERT_GT(port, 0);
  const Valeurs alice = Inscrire("Alice");
  // The first plan is 4013 bytes, and the second, below, has 8000 'n' in its place.
  const std::string plan = "<plan>" + std::string(4000, 'm') + "</plan>";
  const Valeurs sauve = Poster(Corps({{"action", "sauver"},
                                      {"userid", alice["userid"]},
                                      {"titre", "Maison"},
                                      {"planid", ""},
                                      {"partage", "0"},
                                      {"date_modification", ""},
                                      {"fichier", plan}}));
  ASSERT_EQ(sauve["code"], "200");
  const std::string corps = Corps({{"action", "sauver"},
                                   {"userid", alice["userid"]},
                                   {"titre", "Maison"},
                                   {"planid", sauve["planid"]},
                                   {"partage", "0"},
                                   {"date_modification", sauve["date_modification"]},
                                   {"fichier", "<plan>" + std::string(8000, 'n') + "</plan>"}});
  // Content-Length announces the whole second body, but only its first half is written to the
  // socket, so the server never sees a complete request.
  EchangeBrut(port,
              "POST /soft2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
              "Content-Length: " +
                  std::to_string(corps.size()) + "\r\n\r\n" + corps.substr(0, corps.size() / 2),
              true);

  const Valeurs charge =
      Poster(Corps({{"action", "charger"}, {"userid", alice["userid"]}, {"plancle", sauve["planid"]}}));
  // Both the file and its modification date are those of the first save, so a later save built on
  // that date is not refused as stale.
  EXPECT_EQ(charge["fichier"], plan);
  EXPECT_EQ(charge["date_modification"], sauve["date_modification"]);
}

// The limit holds for a chunked body too, and is checked as it arrives.
TEST_F(ServeurReel, AChunkedBodyOverTheLimitIsRefused) {
  ASSERT_GT(port, 0);
  // "Connection: close" lets the raw exchange end when the server closes after its answer.
  std::string requete =
      "POST /soft2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string debut = "action=erreur&msg=";
  // The chunk size is hexadecimal: 0x12 is 18, the length of "action=erreur&msg=".
  requete += "12\r\n" + debut + "\r\n";
  const std::string morceau(4096, 'x');
  // Each chunk is 0x1000 bytes, which is 4096, and 64 of them make 256 KiB, four times the 64 KiB
  // limit, so the refusal must come from counting while the data arrives.
  for (int i = 0; i < 64; ++i) requete += "1000\r\n" + morceau + "\r\n";
  requete += "0\r\n\r\n";
  const std::string reponse = EchangeBrut(port, requete);
  // The status line is checked raw, and the first 80 bytes of the reply are printed when it
  // differs.
  EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 413") << reponse.substr(0, 80);
  EXPECT_EQ(banc.magasin.NombreErreurs(), 0);
  // The server still answers after it, so the oversized stream did not leave it stuck.
  const auto apres = client.Post("/soft2.php", "action=test_connexion", "application/x-www-form-urlencoded");
  ASSERT_TRUE(apres) << "the server answers after it";
  EXPECT_EQ(apres->body.substr(0, 3), "200");
}

// A second service on the same port fails instead of sharing it.
TEST_F(ServeurReel, ASecondServerCannotTakeThePort) {
  ASSERT_GT(port, 0);
  Serveur autre{banc.service, pages};
  // Attacher returns -1 when the port is already held by the fixture's server.
  EXPECT_EQ(autre.Attacher(port), -1);
}

// A service told to listen on another address answers there, and not on
// 127.0.0.1 (any address of 127.0.0.0/8 is this machine's).
TEST_F(ServeurReel, AServiceListensOnTheAddressItIsGiven) {
  Serveur ailleurs{banc.service, pages};
  // Port 0 lets the system pick a free port on 127.0.0.2.
  const int autrePort = ailleurs.Attacher(0, "127.0.0.2");
  ASSERT_GT(autrePort, 0);
  std::thread servir([&] { ailleurs.Servir(); });
  httplib::Client la("127.0.0.2", autrePort), pasLa("127.0.0.1", autrePort);
  pasLa.set_connection_timeout(2);
  // As a reverse proxy would pass it on: a host name the service accepts.
  const auto reponse =
      la.Post("/soft2.php", {{"Host", "localhost"}}, "action=test_connexion", "application/x-www-form-urlencoded");
  ASSERT_TRUE(reponse);
  EXPECT_EQ(reponse->body.substr(0, 3), "200") << reponse->status;
  EXPECT_FALSE(pasLa.Post("/soft2.php", "action=test_connexion", "application/x-www-form-urlencoded"));
  // The server is stopped before its thread is joined.
  ailleurs.Arreter();
  servir.join();
}

// Pages under a name rebound to this machine, and posts from pages of
// another site, are refused; the program (no origin), the service's own
// pages and the names it is given are served.
TEST_F(ServeurReel, ForeignHostsAndOriginsAreRefused) {
  ASSERT_GT(port, 0);
  const std::string corps = "action=erreur&msg=intrus";
  // Sends one raw POST with the given headers, adding the content type, "Connection: close" and
  // the length. It returns the three status digits that follow "HTTP/1.1 ", which are characters 9
  // to 11 of the reply.
  const auto requete = [&](const std::string& entetes) {
    const std::string reponse = EchangeBrut(port, "POST /soft2.php HTTP/1.1\r\n" + entetes +
                                                      "Content-Type: application/x-www-form-urlencoded\r\n"
                                                      "Connection: close\r\nContent-Length: " +
                                                      std::to_string(corps.size()) + "\r\n\r\n" + corps);
    // A reply shorter than 9 characters would make substr throw, so the test expects the server to
    // always answer.
    return reponse.substr(9, 3);
  };
  const std::string ici = std::to_string(port);
  const struct {
    std::string entetes;
    const char* statut;
  } cas[] = {
      {"Host: 127.0.0.1:" + ici + "\r\n", "200"},
      {"Host: localhost:" + ici + "\r\n", "200"},
      {"Host: plans.exemple.fr\r\n", "200"},  // given on the command line
      {"Host: 127.0.0.1:" + ici + "\r\nOrigin: http://127.0.0.1:" + ici + "\r\n", "200"},
      {"Host: intrus.exemple.com:" + ici + "\r\n", "403"},
      {"Host: 127.0.0.1:" + ici + "\r\nOrigin: http://intrus.exemple.com\r\n", "403"},
      {"Host: 127.0.0.1:" + ici + "\r\nOrigin: null\r\n", "403"},
  };
  // Every accepted request stores one error report and a refused one stores none, so the count of
  // 200 cases must match the number of reports.
  int acceptees = 0;
  for (const auto& c : cas) {
    EXPECT_EQ(requete(c.entetes), c.statut) << c.entetes;
    acceptees += std::string(c.statut) == "200";
  }
  EXPECT_EQ(banc.magasin.NombreErreurs(), acceptees) << "a refused request does nothing";
}

TEST(OptionsService, CommandLineGivesPortDatabaseAndSettings) {
  std::string erreur;
  const auto defaut = LireOptions({}, erreur);
  ASSERT_TRUE(defaut);
  EXPECT_EQ(defaut->port, 8765);
  EXPECT_EQ(defaut->ecoute, "127.0.0.1");
  EXPECT_EQ(defaut->base, "ostralune-service.db");
  EXPECT_EQ(defaut->galerie, kGalerieDefaut);

  const auto lues = LireOptions({"--port",
                                 "0",
                                 "--listen",
                                 "10.1.2.3",
                                 "--database",
                                 "/tmp/x.db",
                                 "--gallery",
                                 "/tmp/g",
                                 "--min-version",
                                 "3.3",
                                 "--update-url",
                                 "https://exemple.fr",
                                 "--signature-prefix",
                                 "Ab",
                                 "--max-body",
                                 "2048",
                                 "--host-name",
                                 "plans.exemple.fr",
                                 "--host-name",
                                 "ostralune.exemple.fr",
                                 "--trusted-proxy",
                                 "10.0.0.1",
                                 "--request-timeout",
                                 "30",
                                 "--connections-per-address",
                                 "64",
                                 "--quota-mb",
                                 "250"},
                                erreur);
  ASSERT_TRUE(lues);
  EXPECT_EQ(lues->port, 0);
  EXPECT_EQ(lues->ecoute, "10.1.2.3");
  // "::", the IPv6 any address, is accepted as a listen address as written.
  EXPECT_EQ(LireOptions({"--listen", "::"}, erreur)->ecoute, "::");
  EXPECT_EQ(lues->base, "/tmp/x.db");
  EXPECT_EQ(lues->galerie, "/tmp/g");
  EXPECT_EQ(lues->configuration.versionMinimale, "3.3");
  EXPECT_EQ(lues->configuration.urlMiseAJour, "https://exemple.fr");
  EXPECT_EQ(lues->configuration.signature.prefixe, "Ab");
  EXPECT_EQ(lues->configuration.signature.suffixe, "Vx");
  EXPECT_EQ(lues->configuration.tailleMaxCorps, 2048u);
  // "--host-name" may be repeated, and the names are kept in the order given.
  EXPECT_EQ(lues->configuration.nomsHote, (std::vector<std::string>{"plans.exemple.fr", "ostralune.exemple.fr"}));
  EXPECT_EQ(lues->configuration.proxys, (std::vector<std::string>{"10.0.0.1"}));
  EXPECT_EQ(lues->configuration.delaiRequete, std::chrono::seconds(30));
  EXPECT_EQ(lues->configuration.connexionsParAdresse, 64u);
  // 250 MB shifted by 20 bits is 250 × 1 048 576 = 262 144 000 bytes.
  EXPECT_EQ(lues->configuration.quotaOctets, int64_t{250} << 20);

  // Each list is refused on its own. The cases are a missing value, a port out of range, negative
  // or followed by letters, empty values, a host name or an octet of 300 where an IP address is
  // needed, an unknown flag, a body limit of 10, a zero timeout and a negative quota.
  for (const std::vector<std::string>& invalide : {std::vector<std::string>{"--port"},
                                                   {"--port", "65536"},
                                                   {"--port", "-1"},
                                                   {"--port", "80x"},
                                                   {"--database", ""},
                                                   {"--listen", "localhost"},
                                                   {"--listen", "300.1.2.3"},
                                                   {"--listen", ""},
                                                   {"--gallery", ""},
                                                   {"--verbose"},
                                                   {"--max-body", "10"},
                                                   {"--request-timeout", "0"},
                                                   {"--quota-mb", "-5"}}) {
    EXPECT_FALSE(LireOptions(invalide, erreur)) << invalide[0];
    // Every refusal also leaves a message in `erreur`.
    EXPECT_FALSE(erreur.empty());
  }
}

}  // namespace
}  // namespace ostralune

// Slow and idle clients against the real server: they cost it no worker,
// are closed by their request's deadline, and an address cannot hold more
// than its share of connections; honest requests are answered meanwhile.
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "BancService.h"
#include "PriseBrute.h"
#include "ServeurReel.h"

namespace ostralune {
namespace {

// Sockets closed when the test ends.
struct Prises {
  std::vector<int> ouvertes;
  ~Prises() {
    for (const int prise : ouvertes) close(prise);
  }
};

// An honest request, by a client that waits a second at most.
bool RepondVite(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(1);
  client.set_read_timeout(1);
  const auto reponse = client.Post("/soft2.php", "action=test_connexion", "application/x-www-form-urlencoded");
  return reponse && reponse->body.rfind("200", 0) == 0;
}

TEST_F(ServeurReel, SlowAndIdleClientsLeaveHonestRequestsAnswered) {
  ASSERT_GT(port, 0);
  Prises prises;
  // 400 idle connections from 25 addresses, each within its share.
  for (int a = 0; a < 25; ++a) {
    const std::string source = "127.0.1." + std::to_string(a + 1);
    for (int i = 0; i < 16; ++i) {
      const int prise = Connecter(port, source.c_str());
      ASSERT_GE(prise, 0);
      prises.ouvertes.push_back(prise);
    }
  }
  // And 40 connections whose head trickles in a byte at a time.
  const std::string tete = "POST /soft2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lent: ";
  std::vector<int> lentes;
  for (int i = 0; i < 40; ++i) {
    const int prise = Connecter(port, ("127.0.2." + std::to_string(i % 8 + 1)).c_str());
    ASSERT_GE(prise, 0);
    lentes.push_back(prise);
    prises.ouvertes.push_back(prise);
  }
  std::atomic<bool> fini{false};
  std::thread goutte([&] {
    for (size_t octet = 0; !fini && octet < tete.size(); ++octet) {
      for (const int prise : lentes) send(prise, &tete[octet], 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });

  for (int i = 0; i < 5; ++i) EXPECT_TRUE(RepondVite(port)) << "request " << i;
  fini = true;
  goutte.join();
}

TEST_F(ServeurReel, AHeadOrBodyStillComingAtItsDeadlineEndsTheConnection) {
  ASSERT_GT(port, 0);
  const int tete = Connecter(port);
  const int corps = Connecter(port);
  const int muette = Connecter(port);
  ASSERT_GE(tete, 0);
  ASSERT_GE(corps, 0);
  ASSERT_GE(muette, 0);
  const std::string debut = "POST /soft2.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  send(tete, debut.data(), debut.size(), MSG_NOSIGNAL);
  const std::string envoi = debut + "Content-Length: 100\r\n\r\naction=erreur&msg=";
  send(corps, envoi.data(), envoi.size(), MSG_NOSIGNAL);

  // The deadline is 2 s; each waits 4 s at most to see its connection end.
  for (const int prise : {tete, corps, muette}) {
    bool ferme = false;
    LireJusquALaFermeture(prise, 4, ferme);
    EXPECT_TRUE(ferme) << "connection " << prise;
    close(prise);
  }
  EXPECT_EQ(banc.magasin.NombreErreurs(), 0);
}

TEST_F(ServeurReel, AnAddressGetsNoMoreThanItsShareOfConnections) {
  ASSERT_GT(port, 0);
  Prises prises;
  for (size_t i = 0; i < Configuration().connexionsParAdresse; ++i) {
    prises.ouvertes.push_back(Connecter(port, "127.0.3.1"));
    ASSERT_GE(prises.ouvertes.back(), 0);
  }
  // The server takes them in before the next comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int deTrop = Connecter(port, "127.0.3.1");
  ASSERT_GE(deTrop, 0);
  bool ferme = false;
  const std::string refus = LireJusquALaFermeture(deTrop, 4, ferme);
  close(deTrop);
  EXPECT_TRUE(ferme);
  EXPECT_EQ(refus.substr(0, 12), "HTTP/1.1 503");
  EXPECT_NE(refus.find("Trop de connexions ouvertes depuis votre adresse."), std::string::npos);
  EXPECT_TRUE(RepondVite(port)) << "other addresses are served";

  // A connection closed frees its place.
  close(prises.ouvertes.back());
  prises.ouvertes.pop_back();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int revenue = Connecter(port, "127.0.3.1");
  ASSERT_GE(revenue, 0);
  const std::string requete =
      "POST /soft2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 21\r\nConnection: "
      "close\r\n\r\naction=test_connexion";
  send(revenue, requete.data(), requete.size(), MSG_NOSIGNAL);
  const std::string reponse = LireJusquALaFermeture(revenue, 4, ferme);
  close(revenue);
  EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 200") << reponse.substr(0, 80);
}

// The real server over a service of the test's own settings.
struct ServeurSur {
  explicit ServeurSur(BancService& banc) : pages(banc.magasin, galerie), serveur(banc.service, pages) {}
  ~ServeurSur() {
    serveur.Arreter();
    ecoute.join();
  }
  DossierTemporaire dossier;
  const Galerie galerie{dossier.Chemin()};
  Pages pages;
  Serveur serveur;
  const int port = serveur.Attacher(0);
  std::thread ecoute{[this] { serveur.Servir(); }};
};

// A POST of `corps` from `source` with more `entetes`; the answer's body.
std::string PosterDepuis(int port, const char* source, const std::string& corps, const std::string& entetes = "") {
  const std::string reponse =
      EchangeBrut(port,
                  "POST /soft2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + entetes +
                      "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps,
                  false, source);
  const size_t corpsReponse = reponse.find("\r\n\r\n");
  return corpsReponse == std::string::npos ? reponse : reponse.substr(corpsReponse + 4);
}

// Behind a reverse proxy every request comes from the proxy: its
// connections are not limited, and its clients are told apart by the
// address it forwards, which nobody else can make up.
TEST(Proxy, ItsConnectionsAreNotLimitedAndItsClientsAreCountedByTheirOwnAddress) {
  ConfigurationService configuration = BancService::Configuration();
  configuration.proxys = {"127.0.4.1"};
  configuration.connexionsParAdresse = 2;
  BancService banc(configuration);
  banc.Compte("Alice", "secret");
  ServeurSur serveur(banc);
  const int port = serveur.port;
  ASSERT_GT(port, 0);

  Prises prises;
  for (int i = 0; i < 4; ++i) prises.ouvertes.push_back(Connecter(port, "127.0.4.1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(PosterDepuis(port, "127.0.4.1", "action=test_connexion").substr(0, 3), "200");

  const auto connexion = [&](const char* source, const std::string& login, const std::string& pass,
                             const std::string& client) {
    const std::string corps = "action=connect&login=" + login + "&pass=" + pass;
    return LireValeurs(PosterDepuis(port, source, corps, "X-Forwarded-For: " + client + "\r\n"))["code"];
  };
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(connexion("127.0.4.1", "inconnu" + std::to_string(i), "devine", "10.9.9.9, 203.0.113.5"), "401");
  }
  EXPECT_EQ(connexion("127.0.4.1", "Alice", "secret", "203.0.113.5"), "429");
  EXPECT_EQ(connexion("127.0.4.1", "Alice", "secret", "203.0.113.5, 198.51.100.7"), "200");
  // Another peer's "X-Forwarded-For" names no client.
  EXPECT_EQ(connexion("127.0.0.1", "Alice", "secret", "203.0.113.5"), "200");
}

// Behind a TLS proxy the picture search's links start with "https://", as
// the program's addresses of the service do, and a session's cookie goes
// back over TLS only; nobody but the proxy can ask for either.
TEST(Proxy, ItsTlsGivesHttpsLinksAndSecureSessionsThatNobodyElseCanAskFor) {
  ConfigurationService configuration = BancService::Configuration();
  configuration.proxys = {"127.0.4.1"};
  configuration.nomsHote = {"plans.exemple.fr"};
  BancService banc(configuration);
  ServeurSur serveur(banc);
  ASSERT_GT(serveur.port, 0);
  serveur.dossier.Ecrire("lit.jpg", "\xFF\xD8\xFF\xE0 lit");
  const auto lien = [&](const char* source) {
    const std::string reponse = EchangeBrut(serveur.port,
                                            "GET /soft2.php?action=cat_recherche&q=lit HTTP/1.1\r\n"
                                            "Host: plans.exemple.fr\r\nX-Forwarded-Proto: https\r\n"
                                            "Connection: close\r\n\r\n",
                                            false, source);
    const std::string marque = "<a class=\"image\" href=\"";
    const size_t debut = reponse.find(marque) + marque.size();
    return debut < marque.size() ? reponse : reponse.substr(debut, reponse.find('"', debut) - debut);
  };
  EXPECT_EQ(lien("127.0.4.1"),
            "https://plans.exemple.fr/fr/image?url=https://plans.exemple.fr/galerie/lit.jpg&amp;q=lit");
  EXPECT_EQ(lien("127.0.0.1"),
            "http://plans.exemple.fr/fr/image?url=http://plans.exemple.fr/galerie/lit.jpg&amp;q=lit");

  const std::string userid = banc.Compte("Alice");
  const auto cookie = [&](const char* source) {
    const std::string reponse = EchangeBrut(serveur.port,
                                            "GET /soft2.php?action=site_accueil&userid=" + userid +
                                                " HTTP/1.1\r\nHost: plans.exemple.fr\r\n"
                                                "X-Forwarded-Proto: https\r\nConnection: close\r\n\r\n",
                                            false, source);
    const size_t debut = reponse.find("Set-Cookie: ");
    return debut == std::string::npos ? reponse : reponse.substr(debut, reponse.find("\r\n", debut) - debut);
  };
  EXPECT_TRUE(cookie("127.0.4.1").ends_with("; HttpOnly; SameSite=Lax; Secure")) << cookie("127.0.4.1");
  EXPECT_TRUE(cookie("127.0.0.1").ends_with("; HttpOnly; SameSite=Lax")) << cookie("127.0.0.1");
}

// Passwords are hashed while other requests go on: none of them waits for
// a login, however slow its hashing.
TEST(Parallele, ALoginBeingHashedHoldsUpNoOtherRequest) {
  ConfigurationService configuration = BancService::Configuration();
  configuration.coutScrypt = 1 << 16;  // some 150 ms and more a derivation
  BancService banc(configuration);
  ServeurSur serveur(banc);
  ASSERT_GT(serveur.port, 0);

  std::atomic<int> inscriptionsFinies{0};
  std::vector<std::thread> inscriptions;
  for (int i = 0; i < 4; ++i) {
    inscriptions.emplace_back([&, i] {
      PosterDepuis(serveur.port, "127.0.0.1",
                   "action=enregistrement&login=Compte" + std::to_string(i) + "&email=c" + std::to_string(i) +
                       "@exemple.fr&pass=secret&version=3.2");
      ++inscriptionsFinies;
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const std::string reponse = PosterDepuis(serveur.port, "127.0.0.1", "action=test_connexion");
  const int finiesAvant = inscriptionsFinies;
  for (std::thread& inscription : inscriptions) inscription.join();
  EXPECT_EQ(reponse.substr(0, 3), "200");
  EXPECT_EQ(finiesAvant, 0) << "the test was answered only after a sign-up";
}

}  // namespace
}  // namespace ostralune

/*
 * Builds the fixture. It brings up the bench with a tighter configuration, fills a gallery folder
 * with four pictures, a text file and a file beside the folder, serves on its own thread, and
 * gives a client with timeouts. The header's members are declared in an order that matters: the
 * server is attached, which sets port, before the thread starts and before the client is built on
 * that port.
 */
#include "ServeurReel.h"

namespace ostralune {

ServeurReel::ServeurReel(SorteMagasin sorte) : banc(Configuration(), sorte) {
  for (const char* nom : {"canape", "chaise", "lit", "table_ronde"}) {
    dossier.Ecrire(std::string("galerie/") + nom + ".jpg", OctetsImage(nom));
  }
  dossier.Ecrire("galerie/notes.txt", "pas une image");
  dossier.Ecrire("secret.jpg", "hors de la galerie");
  // port is 0 or less when Attacher fails. No thread then starts, and each test's ASSERT_GT(port,
  // 0) stops it.
  if (port > 0) ecoute = std::thread([this] { serveur.Servir(); });
  // The client gives up after 5 seconds connecting and 10 seconds reading, so a silent server
  // fails a test instead of hanging it.
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
}

ServeurReel::~ServeurReel() {
  serveur.Arreter();
  if (ecoute.joinable()) ecoute.join();
}

Valeurs ServeurReel::Poster(const std::string& corps) {
  const auto reponse = client.Post("/soft2.php?t=12345", corps, "application/x-www-form-urlencoded");
  EXPECT_TRUE(reponse);
  // When there is no reply at all, the failure is recorded and an empty Valeurs is returned.
  if (!reponse) return {};
  EXPECT_EQ(reponse->status, 200);
  return LireValeurs(reponse->body);
}

Valeurs ServeurReel::Inscrire(const std::string& login) {
  return Poster(Corps({{"action", "enregistrement"},
                       {"login", login},
                       {"email", login + "@exemple.fr"},
                       {"pass", "secret"},
                       {"version", "3.2"}}));
}

httplib::Result ServeurReel::Obtenir(const std::string& chemin, const std::string& cookie) {
  httplib::Headers entetes;
  if (!cookie.empty()) entetes.emplace("Cookie", cookie);
  return client.Get(chemin.c_str(), entetes);
}

ConfigurationService ServeurReel::Configuration() {
  ConfigurationService configuration = BancService::Configuration();
  // With 64 KiB as the limit, a body of 64 KiB of 'x' plus its prefix goes just over it.
  configuration.tailleMaxCorps = 64 * 1024;
  // The name is set in mixed case, while a test sends "plans.exemple.fr" and expects 200, so host
  // names are matched without regard to case.
  configuration.nomsHote = {"Plans.Exemple.fr"};
  // Short, so that slow clients are seen closed within a test.
  configuration.delaiRequete = std::chrono::seconds(2);
  return configuration;
}

}  // namespace ostralune

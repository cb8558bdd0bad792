#pragma once
// The real server on a free loopback port, over a temporary store and a
// gallery folder of its own: "galerie/" holds a few pictures, and a file
// beside that folder must never be served.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>

#include "BancService.h"
#include "service/Galerie.h"
#include "service/Pages.h"
#include "service/Serveur.h"

namespace ostralune {

class ServeurReel : public ::testing::Test {
 protected:
  explicit ServeurReel(SorteMagasin sorte = SorteMagasin::Sqlite);
  ~ServeurReel() override;

  // A POST as the program sends it, with its "t=" suffix.
  Valeurs Poster(const std::string& corps);
  // A new account, its e-mail made from the login, as the program's first
  // use creates it.
  Valeurs Inscrire(const std::string& login);
  // A GET as the browser sends it; `cookie` is the "Cookie" header.
  httplib::Result Obtenir(const std::string& chemin, const std::string& cookie = "");

  static ConfigurationService Configuration();
  // The bytes of the gallery's picture `nom` (a stand-in, not a real JPEG).
  static std::string OctetsImage(const std::string& nom) { return "\xFF\xD8\xFF\xE0 " + nom; }

  DossierTemporaire dossier;
  BancService banc;
  Galerie galerie{dossier.Chemin() / "galerie"};
  Pages pages{banc.magasin, galerie, [this] { return banc.maintenant; }};
  Serveur serveur{banc.service, pages};
  int port = serveur.Attacher(0);
  std::thread ecoute;
  httplib::Client client{"127.0.0.1", port};
};

}  // namespace ostralune

#pragma once
// The service's endpoint without its transport: a request body in, the
// answer's bytes out, for every action the program sends.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/Dates.h"
#include "service/Formulaire.h"
#include "service/Magasin.h"
#include "service/Reponse.h"
#include "service/Secret.h"

namespace ostralune {

// Values of "code". The program knows "200" and "402"; every other value is
// a refusal whose "message" it shows.
inline constexpr const char* kCodeOk = "200";
inline constexpr const char* kCodeRequeteInvalide = "400";
inline constexpr const char* kCodeNonConnecte = "401";
inline constexpr const char* kCodeNouvelleVersion = "402";
inline constexpr const char* kCodeInterdit = "403";
inline constexpr const char* kCodeIntrouvable = "404";
inline constexpr const char* kCodeConflit = "409";
inline constexpr const char* kCodeTropVolumineux = "413";
inline constexpr const char* kCodeErreurInterne = "500";

struct ConfigurationService {
  CleSignature signature;
  // Empty: every version of the program is welcome; otherwise older ones
  // get "402" with `urlMiseAJour`.
  std::string versionMinimale;
  std::string urlMiseAJour;
  // "nom_soft" of a login; empty leaves the program's name as it is.
  std::string nomLogiciel;
  size_t tailleMaxCorps = size_t{8} << 20;
  uint64_t coutScrypt = kCoutScryptDefaut;
  // A preview is taken only this long after its plan's last save: the
  // request names no user, so older plans keep theirs.
  std::chrono::seconds delaiApercu{600};
  // Host names the service answers to besides the loopback ones (those a
  // reverse proxy forwards); a request naming another host, or sent from a
  // page of another origin, is refused.
  std::vector<std::string> nomsHote;
};

class Service {
 public:
  Service(
      Magasin& magasin, ConfigurationService configuration,
      Horloge horloge = [] { return std::chrono::system_clock::now(); });

  // Never throws: a failure of the store becomes a "500" answer.
  std::string Traiter(std::string_view corps);

  const ConfigurationService& Configuration() const { return configuration_; }

 private:
  std::string Executer(const Formulaire& requete);

  std::string Enregistrement(const Formulaire& requete);
  std::string Connect(const Formulaire& requete);
  std::string TestConnexion(const Formulaire& requete);
  std::string Charger(const Formulaire& requete);
  std::string Sauver(const Formulaire& requete);
  std::string SauverPng(const Formulaire& requete);
  std::string Erreur(const Formulaire& requete);
  std::string ObjUrl(const Formulaire& requete);
  std::string ObjAddUrl(const Formulaire& requete);

  std::string Refuser(const char* code, const std::string& message) const;
  std::string Bienvenue(const Compte& compte) const;
  std::optional<std::string> VersionRefusee(const Formulaire& requete) const;
  std::optional<Compte> CompteConnecte(const Formulaire& requete);
  std::string SauverNouveau(const Formulaire& requete, const Compte& compte, int64_t partage);
  int64_t Maintenant() const { return Microsecondes(horloge_()); }

  Magasin& magasin_;
  ConfigurationService configuration_;
  Horloge horloge_;
};

}  // namespace ostralune

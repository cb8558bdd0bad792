#pragma once
// The service's endpoint without its transport: a request body in, the
// answer's bytes out, for every action the program sends.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/AtelierScrypt.h"
#include "service/Dates.h"
#include "service/Formulaire.h"
#include "service/Limiteur.h"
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
inline constexpr const char* kCodeTropDeRequetes = "429";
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
  // A refused guess of a password is answered only after this pause, which
  // slows a guesser down without costing the service any work.
  std::chrono::milliseconds pauseEssaiRefuse{1000};
  // What the plans an account created may take, texts and previews.
  int64_t quotaOctets = int64_t{100} << 20;
  // A preview is taken only this long after its plan's last save: the
  // request names no user, so older plans keep theirs.
  std::chrono::seconds delaiApercu{600};
  // Host names the service answers to besides the loopback ones (those a
  // reverse proxy forwards); a request naming another host, or sent from a
  // page of another origin, is refused.
  std::vector<std::string> nomsHote;
  // Addresses of reverse proxies in front of the service: their
  // connections are not limited per address (the proxy limits its
  // clients), and the client of a request they forward is the last address
  // of its "X-Forwarded-For". Anyone else's "X-Forwarded-For" is ignored.
  std::vector<std::string> proxys;
  // A request's head and body must arrive within this delay of its first
  // byte; an address keeps at most this many connections open.
  std::chrono::milliseconds delaiRequete{10000};
  size_t connexionsParAdresse = 16;
};

class Service {
 public:
  Service(
      Magasin& magasin, ConfigurationService configuration,
      Horloge horloge = [] { return std::chrono::system_clock::now(); });

  // `adresse` is the client's, which some limits count by. Never throws: a
  // failure of the store becomes a "500" answer.
  std::string Traiter(std::string_view corps, const std::string& adresse);

  const ConfigurationService& Configuration() const { return configuration_; }

 private:
  // `adresse` is the client's, for the actions limited per address.
  std::string Executer(const Formulaire& requete, const std::string& adresse);

  std::string Enregistrement(const Formulaire& requete, const std::string& adresse);
  std::string Connect(const Formulaire& requete, const std::string& adresse);
  std::string TestConnexion(const Formulaire& requete, const std::string& adresse);
  std::string Charger(const Formulaire& requete, const std::string& adresse);
  std::string Sauver(const Formulaire& requete, const std::string& adresse);
  std::string SauverPng(const Formulaire& requete, const std::string& adresse);
  std::string Erreur(const Formulaire& requete, const std::string& adresse);
  std::string ObjUrl(const Formulaire& requete, const std::string& adresse);
  std::string ObjAddUrl(const Formulaire& requete, const std::string& adresse);

  std::string Refuser(const char* code, const std::string& message) const;
  // Logs the account in with a new user id.
  std::string Bienvenue(Compte compte);
  // The refusal of a guess while the login or the address has had too
  // many wrong ones.
  std::optional<std::string> EssaisEpuises(const std::string& cleLogin, const std::string& adresse);
  // Whether `pass` opens the account, counted against the login and the
  // address when it does not. Always one scrypt derivation, so that the
  // answer's time tells nobody whether the account exists.
  bool MotDePasseJuste(const std::optional<Compte>& compte, const std::string& pass, const std::string& cleLogin,
                       const std::string& adresse);
  // The refusal of a save that would take the account past its quota.
  std::optional<std::string> QuotaDepasse(int64_t compte, int64_t octetsEnPlus);
  std::optional<std::string> VersionRefusee(const Formulaire& requete) const;
  std::optional<Compte> CompteConnecte(const Formulaire& requete);
  std::string SauverNouveau(const Formulaire& requete, const Compte& compte, int64_t partage);
  int64_t Maintenant() const { return Microsecondes(horloge_()); }

  Magasin& magasin_;
  ConfigurationService configuration_;
  Horloge horloge_;
  AtelierScrypt atelier_;
  // Checked when the login is unknown, so that it costs what a known one does.
  std::string empreinteFactice_;
  Limiteur essaisParLogin_;
  Limiteur essaisParAdresse_;
  Limiteur rapportsParAdresse_;
};

}  // namespace ostralune

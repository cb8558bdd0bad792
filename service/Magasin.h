#pragma once
// Everything the service keeps, in one SQLite file: accounts, the web
// pages' sessions, plans with their previews, registered picture addresses
// and the program's error reports. Texts are UTF-8.
//
// Any thread may call it: each has its own connection to the file, which
// SQLite keeps in WAL mode, so reads never wait for a write.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "service/BaseSqlite.h"

namespace ostralune {

struct Compte {
  int64_t id = 0;
  std::string login;
  std::string email;
  std::string empreinte;  // of the password, see Secret.h
  std::string userid;     // only when just made: the store keeps its digest
};

enum NiveauPartage : int64_t {
  kPartageAucun = 0,
  kPartageLecture = 1,
  kPartageModification = 2,
  kPartageUtilisation = 3
};

struct PlanEnLigne {
  int64_t planid = 0;
  std::string titre;
  int64_t createur = 0;
  int64_t modificateur = 0;
  std::string loginCree;   // filled when read
  std::string loginModif;  // filled when read
  int64_t partage = kPartageUtilisation;
  int64_t dateCreation = 0;
  int64_t dateModification = 0;
  std::string fichier;  // left empty by the lists
  bool aApercu = false;
};

struct Apercu {
  std::string png;
  int64_t large = 0;
  int64_t haut = 0;
};

class Magasin {
 public:
  // Opens or creates the file and its tables.
  explicit Magasin(const std::string& chemin);
  ~Magasin();

  // Logins and e-mail addresses compare by their key (`CleLogin`).
  std::optional<Compte> CompteParLogin(const std::string& login);
  std::optional<Compte> CompteParEmail(const std::string& email);
  std::optional<Compte> CompteParUserId(const std::string& userid);
  // Throws ErreurContrainte when the login, e-mail or user id is taken.
  Compte CreerCompte(const Compte& compte, int64_t date);
  // One more user id for the account (a login's); the oldest ones beyond
  // a few go.
  void AjouterUserId(int64_t compte, const std::string& userid, int64_t date);
  void ChangerEmpreinte(int64_t compte, const std::string& empreinte);

  std::optional<PlanEnLigne> Plan(int64_t planid);
  // The new plan's id.
  int64_t CreerPlan(const PlanEnLigne& plan);
  // Title, level, text, last modifier and date, only while the stored date
  // is still `dateLue`: false when another save came first.
  bool ModifierPlan(const PlanEnLigne& plan, int64_t dateLue);
  // Newest first.
  std::vector<PlanEnLigne> PlansDe(int64_t compte);
  std::vector<PlanEnLigne> PlansPartages(int64_t saufCompte, int64_t limite);

  void EnregistrerApercu(int64_t planid, const Apercu& apercu);
  // The bytes of the texts and previews of the plans the account created.
  int64_t OctetsDuCompte(int64_t compte);
  std::optional<Apercu> ApercuDuPlan(int64_t planid);

  // The web pages' sessions: a random token for an account. Tokens opened
  // before `depuis` no longer count.
  void OuvrirSession(const std::string& jeton, int64_t compte, int64_t date);
  std::optional<Compte> CompteDeSession(const std::string& jeton, int64_t depuis);
  void OublierSessions(int64_t avant);

  // The key of the address, the same for the same address.
  int64_t CleImage(const std::string& url, std::optional<int64_t> compte, int64_t date);
  std::optional<std::string> UrlImage(int64_t cle);

  void AjouterErreur(const std::string& texte, int64_t date);
  int64_t NombreErreurs();

 private:
  std::vector<PlanEnLigne> Plans(Requete& requete);
  // The calling thread's connection, opened at its first call.
  BaseSqlite& Base();

  std::string chemin_;
  std::mutex verrou_;
  std::map<std::thread::id, std::unique_ptr<BaseSqlite>> connexions_;
};

}  // namespace ostralune

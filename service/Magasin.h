#pragma once
// Everything the service keeps: accounts, the web pages' sessions, plans with
// their previews, registered picture addresses and the program's error
// reports. Texts are UTF-8. The rules (sharing levels, stale saves, ids) are
// the service's; a store keeps and finds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "service/ErreurBase.h"

namespace ostralune {

struct Compte {
  int64_t id = 0;
  std::string login;
  std::string email;
  std::string empreinte;  // of the password, see Secret.h
  std::string userid;     // only when just made: the store keeps its digest
};

// A user keeps this many user ids: one per login, and a program running
// since an older login still gets its requests served.
inline constexpr int64_t kUserIdsParCompte = 32;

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

// What the service keeps, whatever holds it. Any thread may call it.
class Magasin {
 public:
  virtual ~Magasin() = default;

  // Logins and e-mail addresses compare by their key (`CleLogin`).
  virtual std::optional<Compte> CompteParLogin(const std::string& login) = 0;
  virtual std::optional<Compte> CompteParEmail(const std::string& email) = 0;
  virtual std::optional<Compte> CompteParUserId(const std::string& userid) = 0;
  // Throws ErreurContrainte when the login, e-mail or user id is taken.
  virtual Compte CreerCompte(const Compte& compte, int64_t date) = 0;
  // One more user id for the account (a login's); the oldest ones beyond
  // kUserIdsParCompte go.
  virtual void AjouterUserId(int64_t compte, const std::string& userid, int64_t date) = 0;
  virtual void ChangerEmpreinte(int64_t compte, const std::string& empreinte) = 0;

  virtual std::optional<PlanEnLigne> Plan(int64_t planid) = 0;
  // The new plan's id.
  virtual int64_t CreerPlan(const PlanEnLigne& plan) = 0;
  // Title, level, text, last modifier and date, only while the stored date
  // is still `dateLue`, checked and written at once: false when another
  // save came first.
  virtual bool ModifierPlan(const PlanEnLigne& plan, int64_t dateLue) = 0;
  // Newest first.
  virtual std::vector<PlanEnLigne> PlansDe(int64_t compte) = 0;
  virtual std::vector<PlanEnLigne> PlansPartages(int64_t saufCompte, int64_t limite) = 0;

  virtual void EnregistrerApercu(int64_t planid, const Apercu& apercu) = 0;
  // The bytes of the texts and previews of the plans the account created.
  virtual int64_t OctetsDuCompte(int64_t compte) = 0;
  virtual std::optional<Apercu> ApercuDuPlan(int64_t planid) = 0;

  // The web pages' sessions: a random token for an account. Tokens opened
  // before `depuis` no longer count.
  virtual void OuvrirSession(const std::string& jeton, int64_t compte, int64_t date) = 0;
  virtual std::optional<Compte> CompteDeSession(const std::string& jeton, int64_t depuis) = 0;
  virtual void OublierSessions(int64_t avant) = 0;

  // The key of the address, the same for the same address.
  virtual int64_t CleImage(const std::string& url, std::optional<int64_t> compte, int64_t date) = 0;
  virtual std::optional<std::string> UrlImage(int64_t cle) = 0;

  virtual void AjouterErreur(const std::string& texte, int64_t date) = 0;
  virtual int64_t NombreErreurs() = 0;
};

// The store a --database value names: a PostgreSQL database for a libpq
// URI ("postgresql://..." or "postgres://..."), else a SQLite file.
std::unique_ptr<Magasin> OuvrirMagasin(const std::string& base);

}  // namespace ostralune

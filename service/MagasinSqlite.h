#pragma once
// The service's store in one SQLite file.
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
#include "service/Magasin.h"

namespace ostralune {

class MagasinSqlite : public Magasin {
 public:
  // Opens or creates the file and its tables.
  explicit MagasinSqlite(const std::string& chemin);
  ~MagasinSqlite() override;
  std::optional<Compte> CompteParLogin(const std::string& login) override;
  std::optional<Compte> CompteParEmail(const std::string& email) override;
  std::optional<Compte> CompteParUserId(const std::string& userid) override;
  Compte CreerCompte(const Compte& compte, int64_t date) override;
  void AjouterUserId(int64_t compte, const std::string& userid, int64_t date) override;
  void ChangerEmpreinte(int64_t compte, const std::string& empreinte) override;
  std::optional<PlanEnLigne> Plan(int64_t planid) override;
  int64_t CreerPlan(const PlanEnLigne& plan) override;
  bool ModifierPlan(const PlanEnLigne& plan, int64_t dateLue) override;
  std::vector<PlanEnLigne> PlansDe(int64_t compte) override;
  std::vector<PlanEnLigne> PlansPartages(int64_t saufCompte, int64_t limite) override;
  void EnregistrerApercu(int64_t planid, const Apercu& apercu) override;
  int64_t OctetsDuCompte(int64_t compte) override;
  std::optional<Apercu> ApercuDuPlan(int64_t planid) override;
  void OuvrirSession(const std::string& jeton, int64_t compte, int64_t date) override;
  std::optional<Compte> CompteDeSession(const std::string& jeton, int64_t depuis) override;
  void OublierSessions(int64_t avant) override;
  int64_t CleImage(const std::string& url, std::optional<int64_t> compte, int64_t date) override;
  std::optional<std::string> UrlImage(int64_t cle) override;
  void AjouterErreur(const std::string& texte, int64_t date) override;
  int64_t NombreErreurs() override;

 private:
  std::vector<PlanEnLigne> Plans(Requete& requete);
  // The calling thread's connection, opened at its first call.
  BaseSqlite& Base();

  std::string chemin_;
  std::mutex verrou_;
  std::map<std::thread::id, std::unique_ptr<BaseSqlite>> connexions_;
};

}  // namespace ostralune

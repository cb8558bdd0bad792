#pragma once
// The service's store in a PostgreSQL database, which several services may
// share: every rule that spans requests (unique names and ids, the
// stale-save check) is the database's, not one process's.
//
// Any thread may call it: each call borrows a connection of its own from a
// pool that grows to the number of calls running at once.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "service/BasePostgres.h"
#include "service/Magasin.h"

namespace ostralune {

class MagasinPostgres : public Magasin {
 public:
  // Connects with a libpq URI and creates the tables when missing.
  explicit MagasinPostgres(std::string uri);
  ~MagasinPostgres() override;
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
  // A connection lent for one call, given back after it unless it broke.
  class Emprunt {
   public:
    Emprunt(MagasinPostgres& magasin, std::unique_ptr<BasePostgres> base);
    ~Emprunt();
    Emprunt(const Emprunt&) = delete;
    Emprunt& operator=(const Emprunt&) = delete;
    BasePostgres* operator->() { return base_.get(); }
    BasePostgres& operator*() { return *base_; }

   private:
    MagasinPostgres& magasin_;
    std::unique_ptr<BasePostgres> base_;
  };

  Emprunt Base();
  ResultatPg Executer(const char* sql, const ParametresPg& parametres = {});
  std::optional<Compte> UnCompte(const std::string& suite, const ParametresPg& parametres);
  std::vector<PlanEnLigne> Plans(const std::string& suite, const ParametresPg& parametres);

  std::string uri_;
  std::mutex verrou_;
  std::vector<std::unique_ptr<BasePostgres>> libres_;
};

}  // namespace ostralune

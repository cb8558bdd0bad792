#pragma once
// One thread of the load test: a client of the real server that mixes the
// program's saves and loads from a fixed seed, checks every answer as it
// comes, and keeps what each acknowledged save must have left in the store.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BancService.h"

namespace ostralune {

struct CompteCharge {
  std::string login;
  std::string userid;
};

// A plan that every user's threads target but its creator's: one per
// account and sharing level, as it was created.
struct PlanVitrine {
  size_t createur = 0;  // index in the accounts
  int partage = 0;
  std::string planid;
  std::string fichier;
  std::string date;
};

// One acknowledged save of a "Modification" plan by another user: the
// date it started from, the one it got, and its text.
struct Maillon {
  std::string planid;
  std::string depuis;
  std::string date;
  std::string login;
  std::string fichier;
};

// A plan the thread created: what its last acknowledged save holds, and
// every date it got, the last one current.
struct PlanSuivi {
  std::string planid;
  std::string titre;
  int partage = 0;
  std::string fichier;
  std::vector<std::string> dates;
};

// The plan's text as a load gives it: line breaks as the four characters \r\n.
std::string TexteTransmis(const std::string& fichier);

class ClientCharge {
 public:
  // Acts as `comptes[moi]`; `fil` seeds its choices and marks its texts.
  // Its requests go to each service of `ports` in turn.
  ClientCharge(const std::vector<int>& ports, bool garderConnexion, const CleSignature& cle, size_t fil, size_t moi,
               const std::vector<CompteCharge>& comptes, const std::vector<PlanVitrine>& vitrines);

  // Sends `requetes` requests, or fewer when `limite` passes first.
  void Lancer(int requetes, std::chrono::steady_clock::time_point limite);

  int envoyees = 0;
  bool horsDelai = false;
  // Answers by kind of request ("charger autre 2") and code.
  std::map<std::string, std::map<std::string, int>> issues;
  // What went wrong, the first ones only.
  std::vector<std::string> fautes;
  std::vector<PlanSuivi> plans;
  std::vector<Maillon> maillons;

 private:
  Valeurs Poster(const std::string& corps);
  // The service whose turn it is.
  httplib::Client& Client();
  // Counts the answer under `sorte` and checks its code and message.
  bool Noter(const std::string& sorte, const Valeurs& reponse, const std::string& code, const std::string& message);
  void Faute(const std::string& texte);
  Valeurs Sauver(const std::string& planid, const std::string& titre, int partage, const std::string& date,
                 const std::string& fichier);
  std::string NouveauTexte();

  void Nouveau();
  void Resauver(PlanSuivi& plan);
  void ChargerSien(const PlanSuivi& plan);
  void SauverPerime(const PlanSuivi& plan);
  Valeurs ChargerAutre(const PlanVitrine& plan);
  void SauverAutre(const PlanVitrine& plan);
  // The pages: the first opens the thread's session, the later ones show
  // its own plan and hide another user's private one.
  void Page(const PlanSuivi& mien, const PlanVitrine& autre);

  std::vector<std::unique_ptr<httplib::Client>> clients_;
  CleSignature cle_;
  size_t fil_;
  const CompteCharge& moi_;
  const std::vector<CompteCharge>& comptes_;
  std::vector<const PlanVitrine*> autres_;  // the showcase plans of the other accounts
  std::mt19937 hasard_;
  int textes_ = 0;
  std::string session_;
};

}  // namespace ostralune

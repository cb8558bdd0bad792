#include "service/Magasin.h"

namespace ostralune {

namespace {

constexpr const char* kSchema = R"(
PRAGMA foreign_keys = ON;
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS comptes (
  id INTEGER PRIMARY KEY,
  login TEXT NOT NULL UNIQUE COLLATE NOCASE,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  empreinte TEXT NOT NULL,
  userid TEXT NOT NULL UNIQUE,
  date_creation INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  jeton TEXT PRIMARY KEY,
  compte INTEGER NOT NULL REFERENCES comptes(id),
  date INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS plans (
  planid INTEGER PRIMARY KEY AUTOINCREMENT,
  titre TEXT NOT NULL,
  createur INTEGER NOT NULL REFERENCES comptes(id),
  modificateur INTEGER NOT NULL REFERENCES comptes(id),
  partage INTEGER NOT NULL CHECK (partage BETWEEN 0 AND 3),
  date_creation INTEGER NOT NULL,
  date_modification INTEGER NOT NULL,
  fichier TEXT NOT NULL,
  apercu BLOB,
  apercu_large INTEGER,
  apercu_haut INTEGER);
CREATE INDEX IF NOT EXISTS plans_createur ON plans(createur);
CREATE TABLE IF NOT EXISTS images (
  cle INTEGER PRIMARY KEY AUTOINCREMENT,
  url TEXT NOT NULL UNIQUE,
  compte INTEGER REFERENCES comptes(id),
  date INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS erreurs (
  id INTEGER PRIMARY KEY,
  texte TEXT NOT NULL,
  date INTEGER NOT NULL);
)";

constexpr const char* kColonnesCompte = "SELECT id, login, email, empreinte, userid FROM comptes ";
constexpr const char* kColonnesCompteSession =
    "SELECT c.id, c.login, c.email, c.empreinte, c.userid FROM sessions s JOIN comptes c ON c.id = s.compte ";

// A query of plans whose columns `LirePlan` reads in this order, the
// preview's presence last; lists put an empty text in place of the plan's
// text.
std::string RequetePlans(const char* colonneTexte, const char* suite) {
  return std::string(
             "SELECT p.planid, p.titre, p.createur, p.modificateur, c.login, m.login, p.partage, p.date_creation, "
             "p.date_modification, ") +
         colonneTexte + ", p.apercu IS NOT NULL " +
         "FROM plans p JOIN comptes c ON c.id = p.createur JOIN comptes m ON m.id = p.modificateur " + suite;
}

std::optional<Compte> LireCompte(Requete& requete) {
  if (!requete.Ligne()) return std::nullopt;
  return Compte{requete.Entier(0), requete.Texte(1), requete.Texte(2), requete.Texte(3), requete.Texte(4)};
}

PlanEnLigne LirePlan(const Requete& r) {
  PlanEnLigne plan;
  plan.planid = r.Entier(0);
  plan.titre = r.Texte(1);
  plan.createur = r.Entier(2);
  plan.modificateur = r.Entier(3);
  plan.loginCree = r.Texte(4);
  plan.loginModif = r.Texte(5);
  plan.partage = r.Entier(6);
  plan.dateCreation = r.Entier(7);
  plan.dateModification = r.Entier(8);
  plan.fichier = r.Texte(9);
  plan.aApercu = r.Entier(10) != 0;
  return plan;
}

}  // namespace

Magasin::Magasin(const std::string& chemin) : base_(chemin) { base_.ExecuterScript(kSchema); }

std::optional<Compte> Magasin::CompteParLogin(const std::string& login) {
  Requete r = base_.Preparer((std::string(kColonnesCompte) + "WHERE login = ?").c_str());
  return LireCompte(r.Lier(1, login));
}

std::optional<Compte> Magasin::CompteParEmail(const std::string& email) {
  Requete r = base_.Preparer((std::string(kColonnesCompte) + "WHERE email = ?").c_str());
  return LireCompte(r.Lier(1, email));
}

std::optional<Compte> Magasin::CompteParUserId(const std::string& userid) {
  Requete r = base_.Preparer((std::string(kColonnesCompte) + "WHERE userid = ?").c_str());
  return LireCompte(r.Lier(1, userid));
}

Compte Magasin::CreerCompte(const Compte& compte, int64_t date) {
  base_.Preparer("INSERT INTO comptes (login, email, empreinte, userid, date_creation) VALUES (?, ?, ?, ?, ?)")
      .Lier(1, compte.login)
      .Lier(2, compte.email)
      .Lier(3, compte.empreinte)
      .Lier(4, compte.userid)
      .Lier(5, date)
      .Executer();
  Compte cree = compte;
  cree.id = base_.DernierId();
  return cree;
}

std::optional<PlanEnLigne> Magasin::Plan(int64_t planid) {
  Requete r = base_.Preparer(RequetePlans("p.fichier", "WHERE p.planid = ?").c_str());
  if (!r.Lier(1, planid).Ligne()) return std::nullopt;
  return LirePlan(r);
}

int64_t Magasin::CreerPlan(const PlanEnLigne& plan) {
  base_
      .Preparer(
          "INSERT INTO plans (titre, createur, modificateur, partage, date_creation, date_modification, fichier) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)")
      .Lier(1, plan.titre)
      .Lier(2, plan.createur)
      .Lier(3, plan.modificateur)
      .Lier(4, plan.partage)
      .Lier(5, plan.dateCreation)
      .Lier(6, plan.dateModification)
      .Lier(7, plan.fichier)
      .Executer();
  return base_.DernierId();
}

bool Magasin::ModifierPlan(const PlanEnLigne& plan, int64_t dateLue) {
  Requete r = base_.Preparer(
      "UPDATE plans SET titre = ?, partage = ?, fichier = ?, modificateur = ?, date_modification = ? "
      "WHERE planid = ? AND date_modification = ? RETURNING planid");
  return r.Lier(1, plan.titre)
      .Lier(2, plan.partage)
      .Lier(3, plan.fichier)
      .Lier(4, plan.modificateur)
      .Lier(5, plan.dateModification)
      .Lier(6, plan.planid)
      .Lier(7, dateLue)
      .Ligne();
}

std::vector<PlanEnLigne> Magasin::Plans(Requete& requete) {
  std::vector<PlanEnLigne> plans;
  while (requete.Ligne()) plans.push_back(LirePlan(requete));
  return plans;
}

std::vector<PlanEnLigne> Magasin::PlansDe(int64_t compte) {
  Requete r = base_.Preparer(RequetePlans("''", "WHERE p.createur = ? ORDER BY p.date_modification DESC").c_str());
  return Plans(r.Lier(1, compte));
}

std::vector<PlanEnLigne> Magasin::PlansPartages(int64_t saufCompte, int64_t limite) {
  Requete r = base_.Preparer(
      RequetePlans("''", "WHERE p.partage <> 0 AND p.createur <> ? ORDER BY p.date_modification DESC LIMIT ?").c_str());
  return Plans(r.Lier(1, saufCompte).Lier(2, limite));
}

void Magasin::EnregistrerApercu(int64_t planid, const Apercu& apercu) {
  base_.Preparer("UPDATE plans SET apercu = ?, apercu_large = ?, apercu_haut = ? WHERE planid = ?")
      .LierOctets(1, apercu.png)
      .Lier(2, apercu.large)
      .Lier(3, apercu.haut)
      .Lier(4, planid)
      .Executer();
}

std::optional<Apercu> Magasin::ApercuDuPlan(int64_t planid) {
  Requete r = base_.Preparer("SELECT apercu, apercu_large, apercu_haut FROM plans WHERE planid = ?");
  if (!r.Lier(1, planid).Ligne() || r.EstNul(0)) return std::nullopt;
  return Apercu{r.Octets(0), r.Entier(1), r.Entier(2)};
}

void Magasin::OuvrirSession(const std::string& jeton, int64_t compte, int64_t date) {
  base_.Preparer("INSERT INTO sessions (jeton, compte, date) VALUES (?, ?, ?)")
      .Lier(1, jeton)
      .Lier(2, compte)
      .Lier(3, date)
      .Executer();
}

std::optional<Compte> Magasin::CompteDeSession(const std::string& jeton, int64_t depuis) {
  Requete r = base_.Preparer((std::string(kColonnesCompteSession) + "WHERE s.jeton = ? AND s.date >= ?").c_str());
  return LireCompte(r.Lier(1, jeton).Lier(2, depuis));
}

void Magasin::OublierSessions(int64_t avant) {
  base_.Preparer("DELETE FROM sessions WHERE date < ?").Lier(1, avant).Executer();
}

int64_t Magasin::CleImage(const std::string& url, std::optional<int64_t> compte, int64_t date) {
  Requete existante = base_.Preparer("SELECT cle FROM images WHERE url = ?");
  if (existante.Lier(1, url).Ligne()) return existante.Entier(0);
  Requete ajout = base_.Preparer("INSERT INTO images (url, compte, date) VALUES (?, ?, ?)");
  ajout.Lier(1, url).Lier(3, date);
  if (compte) ajout.Lier(2, *compte);
  ajout.Executer();
  return base_.DernierId();
}

std::optional<std::string> Magasin::UrlImage(int64_t cle) {
  Requete r = base_.Preparer("SELECT url FROM images WHERE cle = ?");
  if (!r.Lier(1, cle).Ligne()) return std::nullopt;
  return r.Texte(0);
}

void Magasin::AjouterErreur(const std::string& texte, int64_t date) {
  base_.Preparer("INSERT INTO erreurs (texte, date) VALUES (?, ?)").Lier(1, texte).Lier(2, date).Executer();
}

int64_t Magasin::NombreErreurs() {
  Requete r = base_.Preparer("SELECT COUNT(*) FROM erreurs");
  return r.Ligne() ? r.Entier(0) : 0;
}

}  // namespace ostralune

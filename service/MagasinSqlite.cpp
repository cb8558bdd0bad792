/*
 * Keeps the same kinds of data as the PostgreSQL store, in one SQLite file, behind the `Magasin`
 * interface. `Base()` gives each calling thread its own connection, opened on first use and kept
 * in `connexions_`. Each method prepares a statement on that connection, binds parameters by
 * position with `Lier`, and steps it with `Ligne` or `Executer`. The constructor prepares the
 * schema before anything else. It creates the tables in a new file, or rewrites a version-0 file
 * and recomputes the keys and digests of its accounts, then turns foreign key checks on.
 */
#include "service/MagasinSqlite.h"

#include <iostream>

#include "common/Logins.h"
#include "service/Secret.h"

namespace ostralune {

namespace {

// Settings of every connection: what is deleted (user ids, sessions) is
// overwritten, not left in free pages.
constexpr const char* kReglages = "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON;";

// The tables. Logins and e-mail addresses are found by their key
// (`CleLogin`); user ids and session tokens are kept only as digests
// (`EmpreinteJeton`), so a copy of the file logs nobody in. `taille` is
// what a plan takes of its creator's space: its text and preview.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS comptes (
  id INTEGER PRIMARY KEY,
  login TEXT NOT NULL,
  login_cle TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL,
  email_cle TEXT NOT NULL UNIQUE,
  empreinte TEXT NOT NULL,
  date_creation INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS userids (
  empreinte TEXT PRIMARY KEY,
  compte INTEGER NOT NULL REFERENCES comptes(id),
  date INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS userids_compte ON userids(compte, date);
CREATE TABLE IF NOT EXISTS sessions (
  empreinte TEXT PRIMARY KEY,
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
  apercu_haut INTEGER,
  taille INTEGER NOT NULL DEFAULT 0);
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

// The schema's version, in SQLite's "user_version": 0 is the first one,
// with user ids and session tokens in clear and logins compared in ASCII.
constexpr int64_t kVersionSchema = 1;

// What the first schema's tables become, apart from the accounts, which
// need their keys and digests computed here.
constexpr const char* kMiseAJourVersion1 = R"(
ALTER TABLE comptes RENAME TO comptes_v0;
DROP TABLE sessions;
ALTER TABLE plans ADD COLUMN taille INTEGER NOT NULL DEFAULT 0;
UPDATE plans SET taille = length(CAST(fichier AS BLOB)) + COALESCE(length(apercu), 0);
)";

// The column order `LireCompte` reads. The trailing space lets the caller append its clause
// directly.
constexpr const char* kColonnesCompte = "SELECT c.id, c.login, c.email, c.empreinte FROM comptes c ";

// A query of plans whose columns `LirePlan` reads in this order, the
// preview's presence last; lists put an empty text in place of the plan's
// text.
std::string RequetePlans(const char* colonneTexte, const char* suite) {
  // In SQLite, `p.apercu IS NOT NULL` already yields 0 or 1, which `LirePlan` reads with `Entier`
  // from column 10.
  return std::string(
             "SELECT p.planid, p.titre, p.createur, p.modificateur, c.login, m.login, p.partage, p.date_creation, "
             "p.date_modification, ") +
         colonneTexte + ", p.apercu IS NOT NULL " +
         "FROM plans p JOIN comptes c ON c.id = p.createur JOIN comptes m ON m.id = p.modificateur " + suite;
}

// Steps the statement once: no row gives no account, and only the first row is read. The fifth
// member is left value-initialized.
std::optional<Compte> LireCompte(Requete& requete) {
  if (!requete.Ligne()) return std::nullopt;
  return Compte{requete.Entier(0), requete.Texte(1), requete.Texte(2), requete.Texte(3), {}};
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

// A new file and a first-schema file both report 0 here, and `TableExiste` tells them apart.
int64_t VersionSchema(BaseSqlite& base) {
  Requete r = base.Preparer("PRAGMA user_version");
  return r.Ligne() ? r.Entier(0) : 0;
}

bool TableExiste(BaseSqlite& base, const char* nom) {
  return base.Preparer("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?").Lier(1, nom).Ligne();
}

// The key of a first-schema account. Two accounts whose logins (or
// e-mails) now make one key both stay: the older keeps the key, the newer
// gets one of its own that no name folds to (it is found by its user id,
// or by its other field), and the operator hears of it.
std::string CleSansConflit(BaseSqlite& base, const char* colonne, const std::string& texte, int64_t id) {
  const std::string cle = CleLogin(texte);
  // The key is looked up in the new `comptes`, which holds only the accounts copied so far.
  // Accounts are copied in id order, so the lower id keeps a shared key. For example, if account
  // 9's login gives the key already held by account 4, account 9 gets that key followed by `#9`.
  // `colonne` is pasted into the SQL and comes only from `MettreAJourVersion1`.
  const std::string sql = std::string("SELECT 1 FROM comptes WHERE ") + colonne + " = ?";
  if (!base.Preparer(sql.c_str()).Lier(1, cle).Ligne()) return cle;
  std::cerr << "ostralune-service : le compte " << id << " (" << texte
            << ") ressemble à un compte plus ancien ; il garde une clé à lui.\n";
  return cle + "#" + std::to_string(id);
}

// The order matters. The old accounts table is renamed out of the way, sessions with clear tokens
// are dropped, and plans gain a `taille` computed from their text and preview bytes. Then
// `kSchema` creates the new `comptes` and `sessions` and leaves the existing tables alone. Foreign
// key checks stay off throughout, as set by `PreparerSchema`.
void MettreAJourVersion1(BaseSqlite& base) {
  base.ExecuterScript(kMiseAJourVersion1);
  base.ExecuterScript(kSchema);
  Requete anciens =
      base.Preparer("SELECT id, login, email, empreinte, userid, date_creation FROM comptes_v0 ORDER BY id");
  // Each old account keeps its id, so rows pointing at it still match. Its clear user id becomes
  // its first digest row, dated at the account's creation.
  while (anciens.Ligne()) {
    const int64_t id = anciens.Entier(0);
    base.Preparer(
            "INSERT INTO comptes (id, login, login_cle, email, email_cle, empreinte, date_creation) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Lier(1, id)
        .Lier(2, anciens.Texte(1))
        .Lier(3, CleSansConflit(base, "login_cle", anciens.Texte(1), id))
        .Lier(4, anciens.Texte(2))
        .Lier(5, CleSansConflit(base, "email_cle", anciens.Texte(2), id))
        .Lier(6, anciens.Texte(3))
        .Lier(7, anciens.Entier(5))
        .Executer();
    base.Preparer("INSERT INTO userids (empreinte, compte, date) VALUES (?, ?, ?)")
        .Lier(1, EmpreinteJeton(anciens.Texte(4)))
        .Lier(2, id)
        .Lier(3, anciens.Entier(5))
        .Executer();
  }
  // The old table, with its clear user ids, goes only after every account has been copied.
  base.ExecuterScript("DROP TABLE comptes_v0;");
}

// Creates the tables, or brings a file of the first schema up to date in
// one transaction: an interrupted update leaves the file as it was.
void PreparerSchema(BaseSqlite& base) {
  // Foreign keys stay off while tables are rebuilt and come back on with `kReglages` at the end.
  // WAL mode is stored in the file itself, so it needs setting only here.
  base.ExecuterScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = OFF; PRAGMA secure_delete = ON;");
  if (VersionSchema(base) < kVersionSchema) {
    {
      Transaction transaction(base);
      if (TableExiste(base, "comptes")) {
        MettreAJourVersion1(base);
      } else {
        base.ExecuterScript(kSchema);
      }
      // Set inside the transaction, so the version changes only together with the tables.
      base.ExecuterScript(("PRAGMA user_version = " + std::to_string(kVersionSchema)).c_str());
      transaction.Valider();
    }
    // The clear texts of the old tables leave the write-ahead log too.
    base.ExecuterScript("PRAGMA wal_checkpoint(TRUNCATE);");
  }
  base.ExecuterScript(kReglages);
}

}  // namespace

// Uses the constructing thread's connection; other threads open their own on their first call.
MagasinSqlite::MagasinSqlite(const std::string& chemin) : chemin_(chemin) { PreparerSchema(Base()); }

MagasinSqlite::~MagasinSqlite() = default;

BaseSqlite& MagasinSqlite::Base() {
  const std::lock_guard<std::mutex> garde(verrou_);
  // The mutex guards only the map. Each entry is one thread's connection, created on that thread's
  // first call and never removed here, so the returned reference stays valid while the store
  // lives.
  std::unique_ptr<BaseSqlite>& base = connexions_[std::this_thread::get_id()];
  if (!base) {
    base = std::make_unique<BaseSqlite>(chemin_);
    base->ExecuterScript(kReglages);
  }
  return *base;
}

std::optional<Compte> MagasinSqlite::CompteParLogin(const std::string& login) {
  Requete r = Base().Preparer((std::string(kColonnesCompte) + "WHERE c.login_cle = ?").c_str());
  return LireCompte(r.Lier(1, CleLogin(login)));
}

std::optional<Compte> MagasinSqlite::CompteParEmail(const std::string& email) {
  Requete r = Base().Preparer((std::string(kColonnesCompte) + "WHERE c.email_cle = ?").c_str());
  return LireCompte(r.Lier(1, CleLogin(email)));
}

std::optional<Compte> MagasinSqlite::CompteParUserId(const std::string& userid) {
  Requete r = Base().Preparer(
      (std::string(kColonnesCompte) + "JOIN userids u ON u.compte = c.id WHERE u.empreinte = ?").c_str());
  return LireCompte(r.Lier(1, EmpreinteJeton(userid)));
}

Compte MagasinSqlite::CreerCompte(const Compte& compte, int64_t date) {
  BaseSqlite& base = Base();
  Transaction transaction(base);
  base.Preparer(
          "INSERT INTO comptes (login, login_cle, email, email_cle, empreinte, date_creation) "
          "VALUES (?, ?, ?, ?, ?, ?)")
      .Lier(1, compte.login)
      .Lier(2, CleLogin(compte.login))
      .Lier(3, compte.email)
      .Lier(4, CleLogin(compte.email))
      .Lier(5, compte.empreinte)
      .Lier(6, date)
      .Executer();
  Compte cree = compte;
  // `DernierId` is the rowid last inserted on this thread's connection. `AjouterUserId` gets the
  // same connection back from `Base()`, so it runs inside this transaction.
  cree.id = base.DernierId();
  AjouterUserId(cree.id, cree.userid, date);
  transaction.Valider();
  return cree;
}

// Keeps only the account's `kUserIdsParCompte` most recent ids. Equal dates are ordered by
// `rowid`, which grows with insertion, so the earliest inserted is dropped first.
void MagasinSqlite::AjouterUserId(int64_t compte, const std::string& userid, int64_t date) {
  BaseSqlite& base = Base();
  base.Preparer("INSERT INTO userids (empreinte, compte, date) VALUES (?, ?, ?)")
      .Lier(1, EmpreinteJeton(userid))
      .Lier(2, compte)
      .Lier(3, date)
      .Executer();
  base.Preparer(
          "DELETE FROM userids WHERE compte = ? AND empreinte NOT IN "
          "(SELECT empreinte FROM userids WHERE compte = ? ORDER BY date DESC, rowid DESC LIMIT ?)")
      .Lier(1, compte)
      .Lier(2, compte)
      .Lier(3, kUserIdsParCompte)
      .Executer();
}

void MagasinSqlite::ChangerEmpreinte(int64_t compte, const std::string& empreinte) {
  Base().Preparer("UPDATE comptes SET empreinte = ? WHERE id = ?").Lier(1, empreinte).Lier(2, compte).Executer();
}

std::optional<PlanEnLigne> MagasinSqlite::Plan(int64_t planid) {
  Requete r = Base().Preparer(RequetePlans("p.fichier", "WHERE p.planid = ?").c_str());
  if (!r.Lier(1, planid).Ligne()) return std::nullopt;
  return LirePlan(r);
}

// A new plan has no preview, so its `taille` is the text's byte count alone.
int64_t MagasinSqlite::CreerPlan(const PlanEnLigne& plan) {
  BaseSqlite& base = Base();
  base.Preparer(
          "INSERT INTO plans (titre, createur, modificateur, partage, date_creation, date_modification, fichier, "
          "taille) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
      .Lier(1, plan.titre)
      .Lier(2, plan.createur)
      .Lier(3, plan.modificateur)
      .Lier(4, plan.partage)
      .Lier(5, plan.dateCreation)
      .Lier(6, plan.dateModification)
      .Lier(7, plan.fichier)
      .Lier(8, static_cast<int64_t>(plan.fichier.size()))
      .Executer();
  return base.DernierId();
}

bool MagasinSqlite::ModifierPlan(const PlanEnLigne& plan, int64_t dateLue) {
  // The `RETURNING` row exists only when the plan's `date_modification` still equals `dateLue`. So
  // `Ligne` is true for an applied save and false for a stale save or a missing plan. `taille`
  // becomes the new text's bytes plus the stored preview's bytes.
  Requete r = Base().Preparer(
      "UPDATE plans SET titre = ?, partage = ?, fichier = ?, modificateur = ?, date_modification = ?, "
      "taille = ? + COALESCE(length(apercu), 0) WHERE planid = ? AND date_modification = ? RETURNING planid");
  return r.Lier(1, plan.titre)
      .Lier(2, plan.partage)
      .Lier(3, plan.fichier)
      .Lier(4, plan.modificateur)
      .Lier(5, plan.dateModification)
      .Lier(6, static_cast<int64_t>(plan.fichier.size()))
      .Lier(7, plan.planid)
      .Lier(8, dateLue)
      .Ligne();
}

// Steps the bound statement to its end, producing one plan per row.
std::vector<PlanEnLigne> MagasinSqlite::Plans(Requete& requete) {
  std::vector<PlanEnLigne> plans;
  while (requete.Ligne()) plans.push_back(LirePlan(requete));
  return plans;
}

std::vector<PlanEnLigne> MagasinSqlite::PlansDe(int64_t compte) {
  Requete r = Base().Preparer(RequetePlans("''", "WHERE p.createur = ? ORDER BY p.date_modification DESC").c_str());
  return Plans(r.Lier(1, compte));
}

std::vector<PlanEnLigne> MagasinSqlite::PlansPartages(int64_t saufCompte, int64_t limite) {
  // Any non-zero `partage` counts as shared, and the caller's own plans are left out.
  Requete r = Base().Preparer(
      RequetePlans("''", "WHERE p.partage <> 0 AND p.createur <> ? ORDER BY p.date_modification DESC LIMIT ?").c_str());
  return Plans(r.Lier(1, saufCompte).Lier(2, limite));
}

void MagasinSqlite::EnregistrerApercu(int64_t planid, const Apercu& apercu) {
  // The old preview's bytes leave `taille` as the new one's enter. For example, a `taille` of 1500
  // with a 300-byte preview becomes 1700 for a 500-byte replacement.
  Base()
      .Preparer(
          "UPDATE plans SET taille = taille - COALESCE(length(apercu), 0) + ?, apercu = ?, apercu_large = ?, "
          "apercu_haut = ? WHERE planid = ?")
      .Lier(1, static_cast<int64_t>(apercu.png.size()))
      .LierOctets(2, apercu.png)
      .Lier(3, apercu.large)
      .Lier(4, apercu.haut)
      .Lier(5, planid)
      .Executer();
}

std::optional<Apercu> MagasinSqlite::ApercuDuPlan(int64_t planid) {
  Requete r = Base().Preparer("SELECT apercu, apercu_large, apercu_haut FROM plans WHERE planid = ?");
  // A missing plan and a plan without a preview both give no preview.
  if (!r.Lier(1, planid).Ligne() || r.EstNul(0)) return std::nullopt;
  return Apercu{r.Octets(0), r.Entier(1), r.Entier(2)};
}

void MagasinSqlite::OuvrirSession(const std::string& jeton, int64_t compte, int64_t date) {
  Base()
      .Preparer("INSERT INTO sessions (empreinte, compte, date) VALUES (?, ?, ?)")
      .Lier(1, EmpreinteJeton(jeton))
      .Lier(2, compte)
      .Lier(3, date)
      .Executer();
}

std::optional<Compte> MagasinSqlite::CompteDeSession(const std::string& jeton, int64_t depuis) {
  Requete r = Base().Preparer(
      (std::string(kColonnesCompte) + "JOIN sessions s ON s.compte = c.id WHERE s.empreinte = ? AND s.date >= ?")
          .c_str());
  // Sessions dated before `depuis` count as expired even before `OublierSessions` deletes them.
  return LireCompte(r.Lier(1, EmpreinteJeton(jeton)).Lier(2, depuis));
}

void MagasinSqlite::OublierSessions(int64_t avant) {
  Base().Preparer("DELETE FROM sessions WHERE date < ?").Lier(1, avant).Executer();
}

int64_t MagasinSqlite::CleImage(const std::string& url, std::optional<int64_t> compte, int64_t date) {
  // Looks the address up first, inserts it only if unknown, then reads back whichever row holds
  // it.
  BaseSqlite& base = Base();
  const auto cle = [&]() -> std::optional<int64_t> {
    Requete r = base.Preparer("SELECT cle FROM images WHERE url = ?");
    if (!r.Lier(1, url).Ligne()) return std::nullopt;
    return r.Entier(0);
  };
  if (const auto existante = cle()) return *existante;
  // Another request may register the same address meanwhile: its key is
  // then this one's.
  Requete ajout = base.Preparer("INSERT INTO images (url, compte, date) VALUES (?, ?, ?) ON CONFLICT (url) DO NOTHING");
  ajout.Lier(1, url).Lier(3, date);
  // Parameter 2 stays unbound when there is no account, and SQLite treats an unbound parameter as
  // NULL.
  if (compte) ajout.Lier(2, *compte);
  ajout.Executer();
  if (const auto nouvelle = cle()) return *nouvelle;
  throw ErreurBase("adresse d'image introuvable après son ajout");
}

std::optional<std::string> MagasinSqlite::UrlImage(int64_t cle) {
  Requete r = Base().Preparer("SELECT url FROM images WHERE cle = ?");
  if (!r.Lier(1, cle).Ligne()) return std::nullopt;
  return r.Texte(0);
}

int64_t MagasinSqlite::OctetsDuCompte(int64_t compte) {
  Requete r = Base().Preparer("SELECT COALESCE(SUM(taille), 0) FROM plans WHERE createur = ?");
  // The aggregate always returns one row, and COALESCE makes an account without plans report 0.
  return r.Lier(1, compte).Ligne() ? r.Entier(0) : 0;
}

void MagasinSqlite::AjouterErreur(const std::string& texte, int64_t date) {
  Base().Preparer("INSERT INTO erreurs (texte, date) VALUES (?, ?)").Lier(1, texte).Lier(2, date).Executer();
}

int64_t MagasinSqlite::NombreErreurs() {
  Requete r = Base().Preparer("SELECT COUNT(*) FROM erreurs");
  return r.Ligne() ? r.Entier(0) : 0;
}

}  // namespace ostralune

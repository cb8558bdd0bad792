/*
 * Keeps the service's accounts, user ids, sessions, plans with their previews, image addresses and
 * error reports in PostgreSQL, behind the `Magasin` interface. Each public method borrows a
 * connection through `Base()`, which reuses an idle one from `libres_` or opens a new one from
 * `uri_`. The returned `Emprunt` puts the connection back when it goes out of scope, unless the
 * connection is no longer alive. The constructor brings the tables to `kVersionSchema` before any
 * other call. Statements that must commit together run on one borrowed connection inside a
 * `TransactionPg`.
 */
#include "service/MagasinPostgres.h"

#include <iterator>
#include <utility>

#include "common/Logins.h"
#include "service/Secret.h"

namespace ostralune {

namespace {

// Taken for the schema's creation and updates, so that services starting
// together on a new database do not create the tables twice.
constexpr int64_t kVerrouSchema = 0x4f7374726131;

// What takes the schema from version N to N + 1 is kMisesAJour[N]: a new
// version adds a step, and a database stays on the version it has reached
// until a service that knows the next one starts.
//
// As in the SQLite file, logins and e-mail addresses are found by their key
// (`CleLogin`), user ids and session tokens are kept only as digests, and
// `taille` is what a plan takes of its creator's space. Error reports keep
// their bytes as sent, whatever they hold.
constexpr const char* kMisesAJour[] = {R"(
CREATE TABLE comptes (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  login text NOT NULL,
  login_cle text NOT NULL UNIQUE,
  email text NOT NULL,
  email_cle text NOT NULL UNIQUE,
  empreinte text NOT NULL,
  date_creation bigint NOT NULL);
CREATE TABLE userids (
  empreinte text PRIMARY KEY,
  compte bigint NOT NULL REFERENCES comptes(id),
  date bigint NOT NULL,
  ordre bigint GENERATED ALWAYS AS IDENTITY);
CREATE INDEX userids_compte ON userids(compte, date);
CREATE TABLE sessions (
  empreinte text PRIMARY KEY,
  compte bigint NOT NULL REFERENCES comptes(id),
  date bigint NOT NULL);
CREATE INDEX sessions_date ON sessions(date);
CREATE TABLE plans (
  planid bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  titre text NOT NULL,
  createur bigint NOT NULL REFERENCES comptes(id),
  modificateur bigint NOT NULL REFERENCES comptes(id),
  partage bigint NOT NULL CHECK (partage BETWEEN 0 AND 3),
  date_creation bigint NOT NULL,
  date_modification bigint NOT NULL,
  fichier text NOT NULL,
  apercu bytea,
  apercu_large bigint,
  apercu_haut bigint,
  taille bigint NOT NULL DEFAULT 0);
CREATE INDEX plans_createur ON plans(createur);
CREATE INDEX plans_date ON plans(date_modification);
CREATE TABLE images (
  cle bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  url text NOT NULL UNIQUE,
  compte bigint REFERENCES comptes(id),
  date bigint NOT NULL);
CREATE TABLE erreurs (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  texte bytea NOT NULL,
  date bigint NOT NULL);
)"};

// The number of update steps, which is also the version a fully updated database records. With the
// single step above it is 1, and a new database at version 0 runs `kMisesAJour[0]` to reach it.
constexpr int64_t kVersionSchema = std::size(kMisesAJour);

constexpr const char* kColonnesCompte = "SELECT c.id, c.login, c.email, c.empreinte FROM comptes c ";

// The columns `LirePlan` reads, in its order; lists put an empty text in
// place of the plan's text.
std::string RequetePlans(const char* colonneTexte, const std::string& suite) {
  // Column 10 is cast to int so that `LirePlan` reads the preview's presence with `Entier`, as 0
  // or 1. `suite` supplies the WHERE, ORDER and LIMIT clauses and their `$n` parameters.
  return std::string(
             "SELECT p.planid, p.titre, p.createur, p.modificateur, c.login, m.login, p.partage, p.date_creation, "
             "p.date_modification, ") +
         colonneTexte + ", (p.apercu IS NOT NULL)::int " +
         "FROM plans p JOIN comptes c ON c.id = p.createur JOIN comptes m ON m.id = p.modificateur " + suite;
}

// Reads one row by column position, so this order must match the select list of `RequetePlans`. In
// a list row, `fichier` comes out empty because column 9 is `''`.
PlanEnLigne LirePlan(const ResultatPg& r, int ligne) {
  PlanEnLigne plan;
  plan.planid = r.Entier(ligne, 0);
  plan.titre = r.Texte(ligne, 1);
  plan.createur = r.Entier(ligne, 2);
  plan.modificateur = r.Entier(ligne, 3);
  plan.loginCree = r.Texte(ligne, 4);
  plan.loginModif = r.Texte(ligne, 5);
  plan.partage = r.Entier(ligne, 6);
  plan.dateCreation = r.Entier(ligne, 7);
  plan.dateModification = r.Entier(ligne, 8);
  plan.fichier = r.Texte(ligne, 9);
  plan.aApercu = r.Entier(ligne, 10) != 0;
  return plan;
}

// Creates the tables, or brings them to this service's version, in one
// transaction: an interrupted update leaves the database as it was.
void PreparerSchema(BasePostgres& base) {
  TransactionPg transaction(base);
  // Serializes schema preparation among all services on the same database. PostgreSQL releases a
  // transaction-level advisory lock when the transaction ends, whether it commits or not.
  base.Executer("SELECT pg_advisory_xact_lock($1)", ParametresPg().Entier(kVerrouSchema));
  base.Executer("CREATE TABLE IF NOT EXISTS ostralune_schema (version bigint NOT NULL)");
  const ResultatPg lue = base.Executer("SELECT version FROM ostralune_schema");
  const int64_t version = lue.Lignes() > 0 ? lue.Entier(0, 0) : 0;
  // A database written by a newer service is refused rather than used with tables this code does
  // not know.
  if (version > kVersionSchema) {
    throw ErreurBase("la base a la version " + std::to_string(version) + " des tables, plus récente que ce service (" +
                     std::to_string(kVersionSchema) + ") : installez la version du service qui l'a créée");
  }
  // The schema is already current, so there is nothing to write and the function returns before
  // `Valider`.
  if (version == kVersionSchema) return;
  // Steps run in order from the stored version, so a database at version N runs steps N through
  // kVersionSchema - 1, and no step runs twice.
  for (int64_t etape = version; etape < kVersionSchema; ++etape) base.ExecuterScript(kMisesAJour[etape]);
  base.Executer("DELETE FROM ostralune_schema");
  base.Executer("INSERT INTO ostralune_schema (version) VALUES ($1)", ParametresPg().Entier(kVersionSchema));
  transaction.Valider();
}

// Stores only the digest of `userid`, then trims the account to its `kUserIdsParCompte` most
// recent ids. Ties on `date` are broken by `ordre`, which follows insertion order. For example,
// with a limit of 3 and three ids stored at one date, adding a fourth drops the first one
// inserted. A user id whose digest is already stored fails on the primary key.
void AjouterUnUserId(BasePostgres& base, int64_t compte, const std::string& userid, int64_t date) {
  base.Executer("INSERT INTO userids (empreinte, compte, date) VALUES ($1, $2, $3)",
                ParametresPg().Texte(EmpreinteJeton(userid)).Entier(compte).Entier(date));
  base.Executer(
      "DELETE FROM userids WHERE compte = $1 AND empreinte NOT IN "
      "(SELECT empreinte FROM userids WHERE compte = $1 ORDER BY date DESC, ordre DESC LIMIT $2)",
      ParametresPg().Entier(compte).Entier(kUserIdsParCompte));
}

}  // namespace

MagasinPostgres::Emprunt::Emprunt(MagasinPostgres& magasin, std::unique_ptr<BasePostgres> base)
    : magasin_(magasin), base_(std::move(base)) {}

MagasinPostgres::Emprunt::~Emprunt() {
  // A dead connection is simply destroyed along with `base_`. Only live ones return to the pool,
  // under `verrou_`, since any thread may give one back.
  if (!base_->Vivante()) return;  // the next call opens a new one
  const std::lock_guard<std::mutex> garde(magasin_.verrou_);
  magasin_.libres_.push_back(std::move(base_));
}

MagasinPostgres::MagasinPostgres(std::string uri) : uri_(std::move(uri)) { PreparerSchema(*Base()); }

MagasinPostgres::~MagasinPostgres() = default;

// Takes the most recently returned idle connection first, holding the mutex only while popping it,
// so liveness checks and new connections happen outside the lock. Dead pooled connections are
// discarded one by one until a live one appears or the pool is empty. Only then is a fresh
// connection opened.
MagasinPostgres::Emprunt MagasinPostgres::Base() {
  for (;;) {
    std::unique_ptr<BasePostgres> base;
    {
      const std::lock_guard<std::mutex> garde(verrou_);
      if (libres_.empty()) break;
      base = std::move(libres_.back());
      libres_.pop_back();
    }
    // A connection the server closed while it waited here is dropped
    // rather than failing the call.
    if (base->Vivante()) return Emprunt(*this, std::move(base));
  }
  return Emprunt(*this, std::make_unique<BasePostgres>(uri_));
}

// The temporary `Emprunt` lives until the end of this full expression, so the connection goes back
// to the pool right after the statement has run.
ResultatPg MagasinPostgres::Executer(const char* sql, const ParametresPg& parametres) {
  return Base()->Executer(sql, parametres);
}

// Only the first row is read. The fifth member of `Compte` is left value-initialized rather than
// read from the database.
std::optional<Compte> MagasinPostgres::UnCompte(const std::string& suite, const ParametresPg& parametres) {
  const ResultatPg r = Executer((kColonnesCompte + suite).c_str(), parametres);
  if (r.Lignes() == 0) return std::nullopt;
  return Compte{r.Entier(0, 0), r.Texte(0, 1), r.Texte(0, 2), r.Texte(0, 3), {}};
}

std::optional<Compte> MagasinPostgres::CompteParLogin(const std::string& login) {
  return UnCompte("WHERE c.login_cle = $1", ParametresPg().Texte(CleLogin(login)));
}

std::optional<Compte> MagasinPostgres::CompteParEmail(const std::string& email) {
  return UnCompte("WHERE c.email_cle = $1", ParametresPg().Texte(CleLogin(email)));
}

std::optional<Compte> MagasinPostgres::CompteParUserId(const std::string& userid) {
  return UnCompte("JOIN userids u ON u.compte = c.id WHERE u.empreinte = $1",
                  ParametresPg().Texte(EmpreinteJeton(userid)));
}

// The account row and its first user id commit together, through one borrowed connection and one
// transaction. A login or e-mail whose key is already taken fails on the UNIQUE constraint of
// `login_cle` or `email_cle`, and `RETURNING id` supplies the new id.
Compte MagasinPostgres::CreerCompte(const Compte& compte, int64_t date) {
  Emprunt base = Base();
  TransactionPg transaction(*base);
  const ResultatPg r = base->Executer(
      "INSERT INTO comptes (login, login_cle, email, email_cle, empreinte, date_creation) "
      "VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
      ParametresPg()
          .Texte(compte.login)
          .Texte(CleLogin(compte.login))
          .Texte(compte.email)
          .Texte(CleLogin(compte.email))
          .Texte(compte.empreinte)
          .Entier(date));
  Compte cree = compte;
  cree.id = r.Entier(0, 0);
  AjouterUnUserId(*base, cree.id, cree.userid, date);
  transaction.Valider();
  return cree;
}

void MagasinPostgres::AjouterUserId(int64_t compte, const std::string& userid, int64_t date) {
  // `*Base()` keeps one connection borrowed for the whole call, so the insert and the trim run on
  // the same connection, though not in one transaction.
  AjouterUnUserId(*Base(), compte, userid, date);
}

void MagasinPostgres::ChangerEmpreinte(int64_t compte, const std::string& empreinte) {
  Executer("UPDATE comptes SET empreinte = $1 WHERE id = $2", ParametresPg().Texte(empreinte).Entier(compte));
}

std::optional<PlanEnLigne> MagasinPostgres::Plan(int64_t planid) {
  const ResultatPg r =
      Executer(RequetePlans("p.fichier", "WHERE p.planid = $1").c_str(), ParametresPg().Entier(planid));
  if (r.Lignes() == 0) return std::nullopt;
  return LirePlan(r, 0);
}

// A new plan has no preview yet, so its `taille` starts as the byte length of its text.
int64_t MagasinPostgres::CreerPlan(const PlanEnLigne& plan) {
  const ResultatPg r = Executer(
      "INSERT INTO plans (titre, createur, modificateur, partage, date_creation, date_modification, fichier, taille) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) RETURNING planid",
      ParametresPg()
          .Texte(plan.titre)
          .Entier(plan.createur)
          .Entier(plan.modificateur)
          .Entier(plan.partage)
          .Entier(plan.dateCreation)
          .Entier(plan.dateModification)
          .Texte(plan.fichier)
          .Entier(static_cast<int64_t>(plan.fichier.size())));
  return r.Entier(0, 0);
}

// One statement: a save that waits on another's row lock sees its new date
// when that one commits, and then changes nothing.
bool MagasinPostgres::ModifierPlan(const PlanEnLigne& plan, int64_t dateLue) {
  // The save applies only while `date_modification` still equals `dateLue`, so it returns false
  // both for a stale save and for a plan that no longer exists. `taille` is recomputed as the new
  // text's bytes plus the stored preview's bytes. For example, a 1200-byte text with a 300-byte
  // preview gives 1500.
  const ResultatPg r = Executer(
      "UPDATE plans SET titre = $1, partage = $2, fichier = $3, modificateur = $4, date_modification = $5, "
      "taille = $6 + COALESCE(octet_length(apercu), 0) WHERE planid = $7 AND date_modification = $8 "
      "RETURNING planid",
      ParametresPg()
          .Texte(plan.titre)
          .Entier(plan.partage)
          .Texte(plan.fichier)
          .Entier(plan.modificateur)
          .Entier(plan.dateModification)
          .Entier(static_cast<int64_t>(plan.fichier.size()))
          .Entier(plan.planid)
          .Entier(dateLue));
  return r.Lignes() == 1;
}

std::vector<PlanEnLigne> MagasinPostgres::Plans(const std::string& suite, const ParametresPg& parametres) {
  // `''` stands in for the text column, so lists never fetch a plan's body.
  const ResultatPg r = Executer(RequetePlans("''", suite).c_str(), parametres);
  std::vector<PlanEnLigne> plans;
  for (int ligne = 0; ligne < r.Lignes(); ++ligne) plans.push_back(LirePlan(r, ligne));
  return plans;
}

std::vector<PlanEnLigne> MagasinPostgres::PlansDe(int64_t compte) {
  return Plans("WHERE p.createur = $1 ORDER BY p.date_modification DESC", ParametresPg().Entier(compte));
}

std::vector<PlanEnLigne> MagasinPostgres::PlansPartages(int64_t saufCompte, int64_t limite) {
  return Plans("WHERE p.partage <> 0 AND p.createur <> $1 ORDER BY p.date_modification DESC LIMIT $2",
               ParametresPg().Entier(saufCompte).Entier(limite));
}

void MagasinPostgres::EnregistrerApercu(int64_t planid, const Apercu& apercu) {
  // Swaps the old preview's bytes for the new one's in `taille`, within the same statement. For
  // example, a `taille` of 1500 that includes a 300-byte preview becomes 1500 - 300 + 500 = 1700
  // with a 500-byte replacement. A first preview subtracts 0, and an unknown planid updates no
  // row.
  Executer(
      "UPDATE plans SET taille = taille - COALESCE(octet_length(apercu), 0) + $1, apercu = $2, apercu_large = $3, "
      "apercu_haut = $4 WHERE planid = $5",
      ParametresPg()
          .Entier(static_cast<int64_t>(apercu.png.size()))
          .Octets(apercu.png)
          .Entier(apercu.large)
          .Entier(apercu.haut)
          .Entier(planid));
}

std::optional<Apercu> MagasinPostgres::ApercuDuPlan(int64_t planid) {
  const ResultatPg r =
      Executer("SELECT apercu, apercu_large, apercu_haut FROM plans WHERE planid = $1", ParametresPg().Entier(planid));
  if (r.Lignes() == 0 || r.EstNul(0, 0)) return std::nullopt;
  return Apercu{r.Octets(0, 0), r.Entier(0, 1), r.Entier(0, 2)};
}

int64_t MagasinPostgres::OctetsDuCompte(int64_t compte) {
  // SUM over no rows is NULL, so COALESCE makes an account with no plans report 0.
  return Executer("SELECT COALESCE(SUM(taille), 0) FROM plans WHERE createur = $1", ParametresPg().Entier(compte))
      .Entier(0, 0);
}

void MagasinPostgres::OuvrirSession(const std::string& jeton, int64_t compte, int64_t date) {
  Executer("INSERT INTO sessions (empreinte, compte, date) VALUES ($1, $2, $3)",
           ParametresPg().Texte(EmpreinteJeton(jeton)).Entier(compte).Entier(date));
}

std::optional<Compte> MagasinPostgres::CompteDeSession(const std::string& jeton, int64_t depuis) {
  // Sessions dated before `depuis` are ignored, even while `OublierSessions` has not yet deleted
  // them.
  return UnCompte("JOIN sessions s ON s.compte = c.id WHERE s.empreinte = $1 AND s.date >= $2",
                  ParametresPg().Texte(EmpreinteJeton(jeton)).Entier(depuis));
}

void MagasinPostgres::OublierSessions(int64_t avant) {
  Executer("DELETE FROM sessions WHERE date < $1", ParametresPg().Entier(avant));
}

// Looks the address up first and inserts only when it is unknown. The second lookup then returns
// whichever row now holds the address, whether inserted here or by a concurrent request. These
// statements run outside a transaction, so that lookup sees a row another connection committed in
// between.
int64_t MagasinPostgres::CleImage(const std::string& url, std::optional<int64_t> compte, int64_t date) {
  Emprunt base = Base();
  const auto cle = [&]() -> std::optional<int64_t> {
    const ResultatPg r = base->Executer("SELECT cle FROM images WHERE url = $1", ParametresPg().Texte(url));
    if (r.Lignes() == 0) return std::nullopt;
    return r.Entier(0, 0);
  };
  if (const auto existante = cle()) return *existante;
  // Another request may register the same address meanwhile, here or in
  // another service: its key is then this one's.
  base->Executer("INSERT INTO images (url, compte, date) VALUES ($1, $2, $3) ON CONFLICT (url) DO NOTHING",
                 ParametresPg().Texte(url).Entier(compte).Entier(date));
  if (const auto nouvelle = cle()) return *nouvelle;
  throw ErreurBase("adresse d'image introuvable après son ajout");
}

std::optional<std::string> MagasinPostgres::UrlImage(int64_t cle) {
  const ResultatPg r = Executer("SELECT url FROM images WHERE cle = $1", ParametresPg().Entier(cle));
  if (r.Lignes() == 0) return std::nullopt;
  return r.Texte(0, 0);
}

void MagasinPostgres::AjouterErreur(const std::string& texte, int64_t date) {
  Executer("INSERT INTO erreurs (texte, date) VALUES ($1, $2)", ParametresPg().Octets(texte).Entier(date));
}

int64_t MagasinPostgres::NombreErreurs() { return Executer("SELECT COUNT(*) FROM erreurs").Entier(0, 0); }

}  // namespace ostralune

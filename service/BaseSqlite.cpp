/*
 * Wraps the SQLite C interface. Requete owns one prepared statement: values are bound by position,
 * and rows are stepped and then read by column. BaseSqlite owns the connection, and before opening
 * it creates or tightens the file so only its owner can read it. Transaction begins with BEGIN
 * IMMEDIATE and rolls back in its destructor unless Valider committed. Every failing SQLite code
 * goes through Echouer. A Requete keeps the raw connection pointer, so it must not outlive the
 * BaseSqlite that prepared it.
 */
#include "service/BaseSqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostralune {

namespace {

[[noreturn]] void Echouer(sqlite3* base, int resultat) {
  // The connection's message is more precise when a handle exists; without one only the generic
  // text for the code is available.
  const std::string texte = base ? sqlite3_errmsg(base) : sqlite3_errstr(resultat);
  // Masking keeps the primary code, so an extended constraint code such as 2067 (19 with a
  // sub-code in the high byte) also becomes ErreurContrainte.
  if ((resultat & 0xFF) == SQLITE_CONSTRAINT) throw ErreurContrainte(texte);
  throw ErreurBase(texte);
}

// The store holds accounts: only its owner may read it. SQLite gives its
// journal and WAL files the mode of the database file.
void ReserverAuProprietaire(const std::string& chemin) {
  // Neither names a file to restrict.
  if (chemin.empty() || chemin == ":memory:") return;
  // Creating the file here with mode 0600 means SQLite never creates it with the process's wider
  // default mode.
  const int fichier = open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fichier < 0) return;  // the opening below reports why
  // Also narrows a file that already existed with a wider mode.
  fchmod(fichier, S_IRUSR | S_IWUSR);
  close(fichier);
}

}  // namespace

Requete::Requete(sqlite3* base, const char* sql) : base_(base) {
  const int resultat = sqlite3_prepare_v2(base_, sql, -1, &requete_, nullptr);
  if (resultat != SQLITE_OK) Echouer(base_, resultat);
}

// A null statement, left by a failed prepare, is harmless to finalize.
Requete::~Requete() { sqlite3_finalize(requete_); }

void Requete::Verifier(int resultat) const {
  if (resultat != SQLITE_OK) Echouer(base_, resultat);
}

Requete& Requete::Lier(int position, int64_t valeur) {
  Verifier(sqlite3_bind_int64(requete_, position, valeur));
  return *this;
}

Requete& Requete::Lier(int position, const std::string& texte) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may die before the step; the
  // explicit size keeps embedded NUL bytes.
  Verifier(sqlite3_bind_text64(requete_, position, texte.data(), texte.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

Requete& Requete::LierOctets(int position, std::string_view octets) {
  Verifier(sqlite3_bind_blob64(requete_, position, octets.data(), octets.size(), SQLITE_TRANSIENT));
  return *this;
}

bool Requete::Ligne() {
  const int resultat = sqlite3_step(requete_);
  if (resultat == SQLITE_ROW) return true;
  if (resultat == SQLITE_DONE) return false;
  // Any other code throws; Echouer never returns, so no value is needed here.
  Echouer(base_, resultat);
}

void Requete::Executer() {
  // Steps until SQLITE_DONE; any row the statement yields is dropped.
  while (Ligne()) {
  }
}

int64_t Requete::Entier(int colonne) const { return sqlite3_column_int64(requete_, colonne); }

std::string Requete::Texte(int colonne) const {
  const auto* texte = reinterpret_cast<const char*>(sqlite3_column_text(requete_, colonne));
  // A NULL column gives a null pointer and so an empty string; EstNul tells it apart from an empty
  // text.
  return texte ? std::string(texte, static_cast<size_t>(sqlite3_column_bytes(requete_, colonne))) : std::string();
}

std::string Requete::Octets(int colonne) const {
  const auto* octets = static_cast<const char*>(sqlite3_column_blob(requete_, colonne));
  return octets ? std::string(octets, static_cast<size_t>(sqlite3_column_bytes(requete_, colonne))) : std::string();
}

bool Requete::EstNul(int colonne) const { return sqlite3_column_type(requete_, colonne) == SQLITE_NULL; }

BaseSqlite::BaseSqlite(const std::string& chemin) {
  ReserverAuProprietaire(chemin);
  // FULLMUTEX serializes calls on this one connection, so several threads may share it.
  const int resultat = sqlite3_open_v2(chemin.c_str(), &base_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (resultat != SQLITE_OK) {
    const std::string texte = base_ ? sqlite3_errmsg(base_) : sqlite3_errstr(resultat);
    // SQLite may hand back a handle even on failure; its message is read first, then it is closed.
    sqlite3_close(base_);
    throw ErreurBase(chemin + " : " + texte);
  }
  // A locked database is retried for up to 5000 ms before SQLITE_BUSY is returned.
  sqlite3_busy_timeout(base_, 5000);
}

BaseSqlite::~BaseSqlite() { sqlite3_close(base_); }

void BaseSqlite::ExecuterScript(const char* sql) {
  const int resultat = sqlite3_exec(base_, sql, nullptr, nullptr, nullptr);
  if (resultat != SQLITE_OK) Echouer(base_, resultat);
}

// The result is ignored, so this may run in a destructor even when no transaction is open.
void BaseSqlite::AnnulerTransaction() noexcept { sqlite3_exec(base_, "ROLLBACK", nullptr, nullptr, nullptr); }

// The rowid of this connection's most recent successful INSERT; read it right after the insert.
int64_t BaseSqlite::DernierId() const { return sqlite3_last_insert_rowid(base_); }

// The write lock is taken now, so later statements cannot fail half-way on it; if it cannot be
// had, the constructor throws and no rollback runs.
Transaction::Transaction(BaseSqlite& base) : base_(base) { base_.ExecuterScript("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!validee_) base_.AnnulerTransaction();
}

void Transaction::Valider() {
  base_.ExecuterScript("COMMIT");
  // Set only after COMMIT succeeded: a failed COMMIT throws first and the destructor still rolls
  // back.
  validee_ = true;
}

}  // namespace ostralune

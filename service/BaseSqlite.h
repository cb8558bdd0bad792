#pragma once
// A thin SQLite layer: one connection, statements whose values are always
// bound, never spliced into the SQL text.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "service/ErreurBase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ostralune {

class Requete {
 public:
  Requete(sqlite3* base, const char* sql);
  ~Requete();
  Requete(const Requete&) = delete;
  Requete& operator=(const Requete&) = delete;

  // Positions count from 1, as in the SQL text's "?" marks.
  Requete& Lier(int position, int64_t valeur);
  Requete& Lier(int position, const std::string& texte);
  Requete& LierOctets(int position, std::string_view octets);

  // True while a row is there to read.
  bool Ligne();
  // Runs a statement that returns no row.
  void Executer();

  int64_t Entier(int colonne) const;
  std::string Texte(int colonne) const;
  std::string Octets(int colonne) const;
  bool EstNul(int colonne) const;

 private:
  void Verifier(int resultat) const;

  sqlite3* base_;
  sqlite3_stmt* requete_ = nullptr;
};

class BaseSqlite {
 public:
  // Creates the file when missing.
  explicit BaseSqlite(const std::string& chemin);
  ~BaseSqlite();
  BaseSqlite(const BaseSqlite&) = delete;
  BaseSqlite& operator=(const BaseSqlite&) = delete;

  // SQL without values: the schema and settings of the connection.
  void ExecuterScript(const char* sql);
  Requete Preparer(const char* sql) { return Requete(base_, sql); }
  int64_t DernierId() const;
  // Undoes the open transaction, if any; never fails.
  void AnnulerTransaction() noexcept;

 private:
  sqlite3* base_ = nullptr;
};

// A write transaction, taken at once so that it never fails half-way for
// a lock; rolled back unless validated.
class Transaction {
 public:
  explicit Transaction(BaseSqlite& base);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Valider();

 private:
  BaseSqlite& base_;
  bool validee_ = false;
};

}  // namespace ostralune

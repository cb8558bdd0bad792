#pragma once
// A thin libpq layer: one connection, statements whose values always travel
// apart from the SQL text, in binary, so that no byte of a value is lost
// or read as SQL.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/ErreurBase.h"

struct pg_conn;
struct pg_result;

namespace ostralune {

// The values of a statement, in the order of its $1, $2... marks.
class ParametresPg {
 public:
  ParametresPg& Entier(int64_t valeur);
  ParametresPg& Entier(std::optional<int64_t> valeur);
  ParametresPg& Texte(std::string_view texte);
  ParametresPg& Octets(std::string_view octets);

 private:
  friend class BasePostgres;
  ParametresPg& Ajouter(unsigned type, std::optional<std::string> octets);

  std::vector<unsigned> types_;
  std::vector<std::optional<std::string>> octets_;
};

// The rows a statement returned, read as text.
class ResultatPg {
 public:
  explicit ResultatPg(pg_result* resultat);
  int Lignes() const;
  int64_t Entier(int ligne, int colonne) const;
  std::string Texte(int ligne, int colonne) const;
  // A bytea column.
  std::string Octets(int ligne, int colonne) const;
  bool EstNul(int ligne, int colonne) const;

 private:
  std::unique_ptr<pg_result, void (*)(pg_result*)> resultat_;
};

class BasePostgres {
 public:
  // Connects with a libpq URI; throws ErreurBase with libpq's reason.
  explicit BasePostgres(const std::string& uri);
  ~BasePostgres();
  BasePostgres(const BasePostgres&) = delete;
  BasePostgres& operator=(const BasePostgres&) = delete;

  // Throws ErreurContrainte when an integrity rule refused the change,
  // ErreurBase for anything else.
  ResultatPg Executer(const char* sql, const ParametresPg& parametres = {});
  // SQL without values, several statements: the schema.
  void ExecuterScript(const char* sql);
  // False once the server is gone, even while the connection was idle.
  bool Vivante();

 private:
  // The result, or what went wrong thrown.
  ResultatPg Verifier(pg_result* brut) const;

  pg_conn* connexion_ = nullptr;
  bool perdue_ = false;  // the server said it ended the session
};

// A transaction, rolled back unless validated.
class TransactionPg {
 public:
  explicit TransactionPg(BasePostgres& base);
  ~TransactionPg();
  TransactionPg(const TransactionPg&) = delete;
  TransactionPg& operator=(const TransactionPg&) = delete;
  void Valider();

 private:
  BasePostgres& base_;
  bool validee_ = false;
};

}  // namespace ostralune

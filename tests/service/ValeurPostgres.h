#pragma once
// Reading a PostgreSQL database in a test, around the service's store.

#include <libpq-fe.h>

#include <memory>
#include <string>

namespace ostralune {

using ConnexionPg = std::unique_ptr<PGconn, decltype(&PQfinish)>;

inline ConnexionPg ConnecterPg(const std::string& uri) { return {PQconnectdb(uri.c_str()), &PQfinish}; }

// What a statement gives: its one row's first value, or its command tag
// ("UPDATE 1"); "?" for anything else.
inline std::string ValeurPg(PGconn* connexion, const char* requete) {
  const std::unique_ptr<PGresult, decltype(&PQclear)> resultat(PQexec(connexion, requete), &PQclear);
  const ExecStatusType etat = PQresultStatus(resultat.get());
  if (etat == PGRES_COMMAND_OK) return PQcmdStatus(resultat.get());
  return etat == PGRES_TUPLES_OK && PQntuples(resultat.get()) == 1 ? PQgetvalue(resultat.get(), 0, 0) : "?";
}

}  // namespace ostralune

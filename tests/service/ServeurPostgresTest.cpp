// The tests' own PostgreSQL server: started without root's rights, reached
// through its socket only, with databases of the tests' making.

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

#include "support/ServeurPostgres.h"

namespace ostralune::testing {
namespace {

using Connexion = std::unique_ptr<PGconn, decltype(&PQfinish)>;

std::string Valeur(PGconn* connexion, const char* requete) {
  std::unique_ptr<PGresult, decltype(&PQclear)> resultat(PQexec(connexion, requete), &PQclear);
  if (PQresultStatus(resultat.get()) != PGRES_TUPLES_OK || PQntuples(resultat.get()) != 1) return "?";
  return PQgetvalue(resultat.get(), 0, 0);
}

TEST(ServeurPostgres, AnswersOnItsSocketWithADatabaseOfItsOwnAndNoTcp) {
  const ServeurPostgres serveur;
  if (serveur.Absent()) GTEST_SKIP() << *serveur.Absent();
  ASSERT_TRUE(serveur.CreerBase("essai"));
  const Connexion connexion(PQconnectdb(serveur.Uri("essai").c_str()), &PQfinish);
  ASSERT_EQ(PQstatus(connexion.get()), CONNECTION_OK) << PQerrorMessage(connexion.get());
  EXPECT_EQ(Valeur(connexion.get(), "SELECT current_database()"), "essai");
  EXPECT_EQ(Valeur(connexion.get(), "SHOW listen_addresses"), "");
  EXPECT_EQ(Valeur(connexion.get(), "SHOW server_version_num").substr(0, 2), "15");
}

}  // namespace
}  // namespace ostralune::testing

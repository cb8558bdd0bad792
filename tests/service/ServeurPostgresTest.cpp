// The tests' own PostgreSQL server: started without root's rights, reached
// through its socket only, with databases of the tests' making.

#include <gtest/gtest.h>

#include "ValeurPostgres.h"
#include "support/ServeurPostgres.h"

namespace ostralune::testing {
namespace {

TEST(ServeurPostgres, AnswersOnItsSocketWithADatabaseOfItsOwnAndNoTcp) {
  const ServeurPostgres serveur;
  if (serveur.Absent()) GTEST_SKIP() << *serveur.Absent();
  ASSERT_TRUE(serveur.CreerBase("essai"));
  const ConnexionPg connexion = ConnecterPg(serveur.Uri("essai"));
  ASSERT_EQ(PQstatus(connexion.get()), CONNECTION_OK) << PQerrorMessage(connexion.get());
  EXPECT_EQ(ValeurPg(connexion.get(), "SELECT current_database()"), "essai");
  EXPECT_EQ(ValeurPg(connexion.get(), "SHOW listen_addresses"), "");
  EXPECT_EQ(ValeurPg(connexion.get(), "SHOW server_version_num").substr(0, 2), "15");
}

}  // namespace
}  // namespace ostralune::testing

// A database of the first schema, with user ids and session tokens in
// clear and logins compared in ASCII only, opens as the current one: its
// accounts keep their user ids and passwords, the clear texts go, and two
// logins that now make one key both stay usable.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "BancService.h"
#include "service/MagasinSqlite.h"

namespace ostralune {
namespace {

// Login and email are UNIQUE with COLLATE NOCASE, which in SQLite folds ASCII letters only. User
// ids and session tokens are stored as plain text.
constexpr const char* kPremierSchema = R"(
PRAGMA journal_mode = WAL;
CREATE TABLE comptes (id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE COLLATE NOCASE,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE, empreinte TEXT NOT NULL, userid TEXT NOT NULL UNIQUE,
  date_creation INTEGER NOT NULL);
CREATE TABLE sessions (jeton TEXT PRIMARY KEY, compte INTEGER NOT NULL REFERENCES comptes(id),
  date INTEGER NOT NULL);
CREATE TABLE plans (planid INTEGER PRIMARY KEY AUTOINCREMENT, titre TEXT NOT NULL,
  createur INTEGER NOT NULL REFERENCES comptes(id), modificateur INTEGER NOT NULL REFERENCES comptes(id),
  partage INTEGER NOT NULL CHECK (partage BETWEEN 0 AND 3), date_creation INTEGER NOT NULL,
  date_modification INTEGER NOT NULL, fichier TEXT NOT NULL, apercu BLOB, apercu_large INTEGER,
  apercu_haut INTEGER);
CREATE INDEX plans_createur ON plans(createur);
CREATE TABLE images (cle INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT NOT NULL UNIQUE,
  compte INTEGER REFERENCES comptes(id), date INTEGER NOT NULL);
CREATE TABLE erreurs (id INTEGER PRIMARY KEY, texte TEXT NOT NULL, date INTEGER NOT NULL);
)";

// Known values, so the test can look for them in the raw file bytes afterwards.
constexpr const char* kUserIdElise = "0123456789abcdef0123456789abcdef";
constexpr const char* kUserIdSosie = "fedcba9876543210fedcba9876543210";
constexpr const char* kJeton = "00112233445566778899aabbccddeeff";

void Executer(sqlite3* base, const std::string& sql) {
  char* erreur = nullptr;
  ASSERT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, &erreur), SQLITE_OK) << (erreur ? erreur : "");
}

void EcrirePremierSchema(const std::string& chemin) {
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(chemin.c_str(), &base), SQLITE_OK);
  Executer(base, kPremierSchema);
  const std::string empreinte = HacherMotDePasse("secret", 1024);
  // The two logins differ only in the case of É, which NOCASE does not fold, so the first schema
  // takes both.
  Executer(base, "INSERT INTO comptes VALUES (1, 'Élise', 'elise@exemple.fr', '" + empreinte + "', '" + kUserIdElise +
                     "', 1), (2, 'élise', 'sosie@exemple.fr', '" + empreinte + "', '" + kUserIdSosie + "', 2);");
  Executer(base, std::string("INSERT INTO sessions VALUES ('") + kJeton + "', 1, 5);");
  Executer(base,
           "INSERT INTO plans (titre, createur, modificateur, partage, date_creation, date_modification, fichier, "
           "apercu) VALUES ('Maison', 1, 1, 3, 1, 1, 'é<plan/>', x'00010203040506070809');");
  sqlite3_close(base);
}

std::string Octets(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  // Reads the whole file unchanged. A missing file gives an empty string.
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

TEST(Migration, AFirstSchemaDatabaseKeepsItsAccountsAndLosesItsClearSecrets) {
  FichierTemporaire fichier;
  EcrirePremierSchema(fichier.Chemin());
  // The first open converts the database; the second checks that an already converted one opens
  // the same way.
  for (int ouverture = 0; ouverture < 2; ++ouverture) {
    MagasinSqlite magasin(fichier.Chemin());
    const auto elise = magasin.CompteParUserId(kUserIdElise);
    const auto sosie = magasin.CompteParUserId(kUserIdSosie);
    ASSERT_TRUE(elise && sosie) << ouverture;
    EXPECT_EQ(elise->login, "Élise");
    EXPECT_EQ(sosie->login, "élise");
    // "ÉLISE" now matches both logins, and the lookup gives the older account, id 1.
    EXPECT_EQ(magasin.CompteParLogin("ÉLISE")->id, 1) << "the older account keeps the key";
    EXPECT_EQ(magasin.CompteParEmail("SOSIE@exemple.fr")->id, 2);
    // Password hashes are carried over unchanged and still verify.
    EXPECT_TRUE(VerifierMotDePasse("secret", sosie->empreinte));
    // The old session token no longer opens a session, even at time 0.
    EXPECT_FALSE(magasin.CompteDeSession(kJeton, 0));
    EXPECT_EQ(magasin.OctetsDuCompte(1), 9 + 10) << "the plan's text in bytes, and its preview";
    EXPECT_EQ(magasin.Plan(1)->fichier, "é<plan/>");
  }
  // The schema uses WAL, so recent writes may sit only in the "-wal" file. Both files are
  // searched.
  const std::string octets = Octets(fichier.Chemin()) + Octets(fichier.Chemin() + "-wal");
  // Each account is still found by its userid, yet neither userid nor the token appears anywhere
  // in the bytes.
  for (const char* secret : {kUserIdElise, kUserIdSosie, kJeton}) {
    EXPECT_EQ(octets.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace ostralune

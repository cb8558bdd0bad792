// Hostile requests: whatever bytes arrive, the service answers without
// crashing, signs its refusals, keeps SQL out of field values, and stores
// nothing for a request it refuses.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "BancService.h"
#include "service/MagasinSqlite.h"

namespace ostralune {
namespace {

TEST(Hostile, UnknownOrMissingActionsAreRefusedWithASignedCode) {
  BancService banc;
  // The bodies cover an empty body, an empty action, an unknown action, a name or value in other
  // case, a trailing NUL, empty names and a name with no value. Each must get a signed 400 with
  // the same message.
  for (const std::string& corps :
       {std::string(), std::string("action="), std::string("action=supprimer_tout"), std::string("ACTION=connect"),
        std::string("action=CONNECT"), std::string("action=connect%00"), std::string("=&=&&"), std::string("action")}) {
    const Valeurs r = LireValeurs(banc.Brut(corps));
    EXPECT_TRUE(r.signee) << corps;
    EXPECT_EQ(r["code"], "400") << corps;
    EXPECT_EQ(r["message"], "Action inconnue du service.");
  }
}

TEST(Hostile, OversizedBodiesAreRefusedBeforeBeingRead) {
  ConfigurationService configuration = BancService::Configuration();
  configuration.tailleMaxCorps = 4096;
  BancService banc(configuration);
  const std::string userid = banc.Compte("Alice");
  const std::string sauver = "action=sauver&userid=" + userid + "&titre=Gros&planid=&partage=3&date_modification=";
  // The "x" count is chosen so the whole body is exactly 4096 bytes. That size is accepted; one
  // byte more is refused with a signed 413.
  const std::string fichier(4096 - sauver.size() - std::string("&fichier=").size(), 'x');
  EXPECT_EQ(LireValeurs(banc.Brut(sauver + "&fichier=" + fichier))["code"], "200");
  const Valeurs trop = LireValeurs(banc.Brut(sauver + "&fichier=" + fichier + "x"));
  EXPECT_TRUE(trop.signee);
  EXPECT_EQ(trop["code"], "413");
  // Only the 4096-byte save reached the store.
  EXPECT_EQ(banc.magasin.PlansDe(1).size(), 1u);
}

// Runs once for each store that ChaqueMagasin provides.
class InjectionSql : public SurChaqueMagasin {};

TEST_P(InjectionSql, FieldsAreStoredAndComparedAsPlainText) {
  BancService banc(GetParam());
  const std::vector<std::string> injections = {"x' OR '1'='1", "Robert'); DROP TABLE comptes;--", "\" OR 1=1 --",
                                               "'; UPDATE plans SET partage=3; --"};
  for (const std::string& injection : injections) {
    // No account answers to a login or user id that is SQL.
    EXPECT_EQ(banc.Envoyer({{"action", "connect"}, {"login", injection}, {"pass", injection}})["code"], "401");
    EXPECT_EQ(banc.Envoyer({{"action", "charger"}, {"userid", injection}, {"plancle", "1"}})["code"], "401");
  }
  // Creates an account whose login and password are themselves SQL text.
  const std::string pirate = banc.Compte("Robert'); DROP TABLE comptes;--", "x' OR '1'='1");
  ASSERT_FALSE(pirate.empty());
  const std::string alice = banc.Compte("Alice");
  const std::string prive = banc.NouveauPlan(alice, "Privé", 0)["planid"];

  const Valeurs plan =
      banc.NouveauPlan(pirate, "'; UPDATE plans SET partage=3; --", 3, "<p a=\"'); DELETE FROM plans;--\"/>");
  ASSERT_EQ(plan["code"], "200");
  // Title, creator login and file must come back exactly as stored.
  const Valeurs relu = banc.Envoyer({{"action", "charger"}, {"userid", pirate}, {"plancle", plan["planid"]}});
  EXPECT_EQ(relu["titre"], "'; UPDATE plans SET partage=3; --");
  EXPECT_EQ(relu["login_cree"], "Robert'); DROP TABLE comptes;--");
  EXPECT_EQ(relu["fichier"], "<p a=\"'); DELETE FROM plans;--\"/>");
  // The login with SQL text must still work as an ordinary login.
  EXPECT_EQ(
      banc.Envoyer(
          {{"action", "connect"}, {"login", "Robert'); DROP TABLE comptes;--"}, {"pass", "x' OR '1'='1"}})["code"],
      "200");
  // Alice's private plan is still private and still there.
  EXPECT_EQ(banc.Envoyer({{"action", "charger"}, {"userid", pirate}, {"plancle", prive}})["code"], "403");
  EXPECT_EQ(banc.Envoyer({{"action", "charger"}, {"userid", alice}, {"plancle", prive}})["code"], "200");
}

INSTANTIATE_TEST_SUITE_P(Magasins, InjectionSql, ChaqueMagasin(), NomMagasin);

TEST(Hostile, AFieldRepeatedAfterwardsCannotReplaceTheFirst) {
  BancService banc;
  const std::string alice = banc.Compte("Alice");
  const std::string bernard = banc.Compte("Bernard");
  const std::string prive = banc.NouveauPlan(alice, "Privé", 0)["planid"];
  // The first userid (Bernard) is the one that counts, so Alice's private plan is refused.
  const std::string corps = "action=charger&userid=" + bernard + "&plancle=" + prive + "&userid=" + alice;
  EXPECT_EQ(LireValeurs(banc.Brut(corps))["code"], "403");
}

TEST(Hostile, RandomBodiesAlwaysGetAnAnswer) {
  BancService banc;
  const std::string alice = banc.Compte("Alice");
  banc.NouveauPlan(alice, "Plan", 3);
  const std::vector<std::string> debuts = {"action=sauver&",
                                           "action=charger&",
                                           "action=sauver_png&",
                                           "action=connect&",
                                           "action=obj_add_url&",
                                           "action=erreur&",
                                           "",
                                           "action=enregistrement&"};
  // A fixed seed makes the same 2000 bodies on every run.
  std::mt19937 hasard(20261215);
  std::uniform_int_distribution<int> octet(0, 255);
  std::uniform_int_distribution<size_t> taille(0, 300);
  const std::string morceaux[] = {
      "&",        "=",         "%",        "%E9",    "%00",   "%0D%0A",  "+",     "userid=" + alice,
      "planid=1", "partage=2", "fichier=", "titre=", "data=", "large=1", "haut=1"};
  for (int essai = 0; essai < 2000; ++essai) {
    // Each body starts with one of the eight openings, taken in turn.
    std::string corps = debuts[static_cast<size_t>(essai) % debuts.size()];
    const size_t n = taille(hasard);
    for (size_t i = 0; i < n; ++i) {
      const int tirage = octet(hasard);
      // A draw below 200 appends that byte; a higher draw appends morceaux[draw % 15]. For
      // example, 207 % 15 = 12 appends "data=".
      corps += tirage < 200 ? std::string(1, static_cast<char>(tirage)) : morceaux[static_cast<size_t>(tirage) % 15];
    }
    const std::string reponse = banc.Brut(corps);
    // Brut must always return. Only signed values answers are checked; plain text answers are not
    // checked.
    const Valeurs lues = LireValeurs(reponse);
    // Values answers are signed and never a "500"; text answers are short texts.
    if (lues.signee) {
      EXPECT_NE(lues["code"], "500") << corps;
    }
  }
}

TEST(Hostile, AStoreFailureBecomesASignedInternalError) {
  BancService banc;
  const std::string alice = banc.Compte("Alice");
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open(banc.base.Chemin().c_str(), &base), SQLITE_OK);
  // Drops the plans table through a second SQLite connection on the same file, so the next save
  // fails inside the store.
  ASSERT_EQ(sqlite3_exec(base, "DROP TABLE plans", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(base);
  const Valeurs r = banc.NouveauPlan(alice, "Plan", 3);
  EXPECT_TRUE(r.signee);
  EXPECT_EQ(r["code"], "500");
  EXPECT_EQ(r["message"], "Le service a rencontré une erreur. Veuillez réessayer plus tard.");
}

// The store holds accounts and plans: nobody but its owner reads it,
// whether the service creates it or finds it readable by all.
TEST(Hostile, TheStoreIsReadableByItsOwnerOnly) {
  DossierTemporaire dossier;
  // Keeps only the permission bits and drops the file-type and special bits.
  const auto mode = [](const std::filesystem::path& chemin) {
    return std::filesystem::status(chemin).permissions() & std::filesystem::perms::all;
  };
  const auto neuve = dossier.Chemin() / "neuve.db";
  { MagasinSqlite magasin(neuve.string()); }
  EXPECT_EQ(mode(neuve), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  const auto ancienne = dossier.Chemin() / "ancienne.db";
  { MagasinSqlite magasin(ancienne.string()); }
  // Widens the file to owner read and write plus read for group and others. Opening it again must
  // narrow it back to owner read and write.
  std::filesystem::permissions(ancienne, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  { MagasinSqlite magasin(ancienne.string()); }
  EXPECT_EQ(mode(ancienne), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace ostralune

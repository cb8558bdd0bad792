// What protects accounts from guessing and from a copy of the database:
// look-alike logins are one account, wrong passwords are limited per login
// and per address, every answer costs the same work whether the login
// exists or not, older digests are made again at the configured cost, and
// the file keeps no user id or session token in clear.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BancService.h"

namespace ostralune {
namespace {

// Each test of this fixture runs once for every store that ChaqueMagasin() yields, and GetParam()
// names the store for the bench.
class SecuriteComptes : public SurChaqueMagasin {};

Valeurs Compte(BancService& banc, const char* action, const std::string& login, const std::string& email,
               const std::string& pass, const std::string& adresse = "127.0.0.1") {
  return LireValeurs(
      banc.service.Traiter(
          Corps({{"action", action}, {"login", login}, {"email", email}, {"pass", pass}, {"version", "3.2"}}), adresse),
      banc.service.Configuration().signature);
}

// A file that cannot be opened gives an empty string, so a missing "-wal" file adds nothing to the
// bytes that are searched.
std::string Octets(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

TEST_P(SecuriteComptes, LookAlikeLoginsAndEmailsAreOneAccount) {
  BancService banc(GetParam());
  ASSERT_EQ(Compte(banc, "enregistrement", "Élise", "elise@exemple.fr", "secret")["code"], "200");
  ASSERT_EQ(Compte(banc, "enregistrement", "Straße", "strasse@exemple.fr", "secret")["code"], "200");
  // The look-alikes differ from a stored login only by surrounding blanks, a tab, letter case,
  // no-break spaces, or "ß" written as "SS". Each must hit the existing account, and rfind(..., 0)
  // == 0 checks that the message starts with the given text.
  for (const char* sosie : {" élise", "élise\t", "ÉLISE", "\u00A0Élise\u00A0", "STRASSE"}) {
    const Valeurs refus = Compte(banc, "enregistrement", sosie, "autre@exemple.fr", "autre-secret");
    EXPECT_EQ(refus["code"], "409") << sosie;
    EXPECT_EQ(refus["message"].rfind("Ce pseudo est déjà utilisé", 0), 0u) << refus["message"];
  }
  // The e-mail alone makes the clash here: the new login is free, but blanks and letter case
  // around the address are ignored.
  EXPECT_EQ(Compte(banc, "enregistrement", "Élisabeth", " ELISE@Exemple.FR ", "secret")["code"], "409");

  // The blanks typed around a login do not stand between a user and her
  // account, and the login she chose is the one she is welcomed with.
  const Valeurs connecte = Compte(banc, "connect", "  élise ", "", "secret");
  EXPECT_EQ(connecte["code"], "200");
  // The welcome uses the spelling stored at registration, "Élise", and not the "  élise " that was
  // typed.
  EXPECT_EQ(connecte["message"], "Bienvenue Élise.");
  // An e-mail in capitals with an empty login also finds the account.
  EXPECT_EQ(Compte(banc, "connect", "", "ELISE@EXEMPLE.FR", "secret")["code"], "200");
  EXPECT_EQ(Compte(banc, "connect", "strasse", "", "secret")["code"], "200");
}

// Five failures close the login for 1 second. One more failure after that second closes it for 2
// seconds, and a success resets the count.
TEST_P(SecuriteComptes, WrongPasswordsCloseTheLoginForAGrowingDelay) {
  BancService banc(GetParam());
  banc.Compte("Alice", "secret");
  for (int essai = 0; essai < 5; ++essai) EXPECT_EQ(Compte(banc, "connect", "Alice", "", "devine")["code"], "401");

  // Even the right password waits now, and the answer says so in French.
  const Valeurs ferme = Compte(banc, "connect", "alice", "", "secret");
  EXPECT_TRUE(ferme.signee);
  EXPECT_EQ(ferme["code"], "429");
  EXPECT_EQ(
      ferme["message"],
      "Trop d'essais de mot de passe pour ce compte ou depuis votre adresse. Veuillez réessayer dans 1 secondes.");
  // While the login is closed, a registration from the same address gets 429 instead of the 409
  // its taken login would give.
  EXPECT_EQ(Compte(banc, "enregistrement", "Alice", "alice@exemple.fr", "secret")["code"], "429");
  EXPECT_EQ(ferme["userid"], "");

  // banc.maintenant is the clock the service reads, so moving it forward takes the place of
  // waiting.
  banc.maintenant += std::chrono::seconds(1);
  EXPECT_EQ(Compte(banc, "connect", "Alice", "", "encore")["code"], "401");
  EXPECT_NE(Compte(banc, "connect", "Alice", "", "secret")["message"].find("dans 2 secondes"), std::string::npos);

  banc.maintenant += std::chrono::seconds(2);
  EXPECT_EQ(Compte(banc, "connect", "Alice", "", "secret")["code"], "200");
  // A success starts the count again.
  EXPECT_EQ(Compte(banc, "connect", "Alice", "", "devine")["code"], "401");
  EXPECT_EQ(Compte(banc, "connect", "Alice", "", "secret")["code"], "200");
}

TEST_P(SecuriteComptes, AnAddressGuessingManyLoginsIsClosedButNotTheOthers) {
  BancService banc(GetParam());
  banc.Compte("Alice", "secret");
  // Twenty failures on twenty different unknown logins are enough to close this one address, even
  // though no single login was tried twice.
  for (int essai = 0; essai < 20; ++essai) {
    EXPECT_EQ(Compte(banc, "connect", "inconnu" + std::to_string(essai), "", "devine", "10.0.0.66")["code"], "401");
  }
  // Alice's correct password is refused from the closed address, yet accepted from 10.0.0.7.
  EXPECT_EQ(Compte(banc, "connect", "Alice", "", "secret", "10.0.0.66")["code"], "429");
  EXPECT_EQ(Compte(banc, "connect", "Alice", "", "secret", "10.0.0.7")["code"], "200");
}

TEST_P(SecuriteComptes, EveryAnswerCostsOneDerivationWhetherTheLoginExistsOrNot) {
  BancService banc(GetParam());
  banc.Compte("Alice", "secret");
  struct Cas {
    const char* action;
    const char* login;
    const char* email;
    const char* pass;
    const char* code;
  };
  // Every case spends exactly one derivation, whether it succeeds, has a wrong password, names an
  // unknown login or e-mail, or is a registration refused for a taken login or e-mail. A success
  // therefore costs no more or less than any refusal.
  for (const Cas& c :
       {Cas{"connect", "Alice", "", "secret", "200"}, Cas{"connect", "Alice", "", "devine", "401"},
        Cas{"connect", "Personne", "", "devine", "401"}, Cas{"connect", "", "personne@exemple.fr", "devine", "401"},
        Cas{"enregistrement", "Alice", "autre@exemple.fr", "devine", "409"},
        Cas{"enregistrement", "Autre", "Alice@exemple.fr", "devine", "409"},
        Cas{"enregistrement", "Bernard", "bernard@exemple.fr", "secret", "200"}}) {
    // NombreDerivations() is read before and after each request, so only the work of that one
    // request is counted.
    const uint64_t avant = NombreDerivations();
    EXPECT_EQ(Compte(banc, c.action, c.login, c.email, c.pass)["code"], c.code) << c.action << " " << c.login;
    EXPECT_EQ(NombreDerivations() - avant, 1u) << c.action << " " << c.login << " " << c.email;
  }
}

TEST_P(SecuriteComptes, ALoginMakesAnOlderDigestAgainAtTheConfiguredCost) {
  BancService banc(GetParam());
  banc.Compte("Alice", "secret");
  // The bench's own configuration derives digests at cost 1024.
  ASSERT_EQ(CoutDeLEmpreinte(banc.magasin.CompteParLogin("Alice")->empreinte), 1024u);

  ConfigurationService plusCher = BancService::Configuration();
  plusCher.coutScrypt = 2048;
  // A second Service over the same store, with cost 2048, plays the server after its setting was
  // raised.
  Service service(banc.magasin, plusCher);
  const std::string corps = Corps({{"action", "connect"}, {"login", "Alice"}, {"pass", "devine"}});
  EXPECT_EQ(LireValeurs(service.Traiter(corps, "127.0.0.1"))["code"], "401");
  // A wrong password leaves the stored digest as it was.
  EXPECT_EQ(CoutDeLEmpreinte(banc.magasin.CompteParLogin("Alice")->empreinte), 1024u);

  const std::string juste = Corps({{"action", "connect"}, {"login", "Alice"}, {"pass", "secret"}});
  EXPECT_EQ(LireValeurs(service.Traiter(juste, "127.0.0.1"))["code"], "200");
  const std::string empreinte = banc.magasin.CompteParLogin("Alice")->empreinte;
  // After a right password the stored digest is made again at 2048, and it still verifies
  // "secret".
  EXPECT_EQ(CoutDeLEmpreinte(empreinte), 2048u);
  EXPECT_TRUE(VerifierMotDePasse("secret", empreinte));
}

// This test takes no store parameter and uses the bench's default store. It reads the raw bytes of
// the database file and its "-wal" file.
TEST(FichierSqlite, KeepsNoUserIdOrSessionTokenInClear) {
  BancService banc;
  const std::string userid = banc.Compte("Alice");
  // A second connection gives Alice another user id, and both ids must be absent from the file.
  const std::string autre = banc.Envoyer({{"action", "connect"}, {"login", "Alice"}, {"pass", "motdepasse"}})["userid"];
  const std::string jeton = JetonAleatoire();
  banc.magasin.OuvrirSession(jeton, banc.magasin.CompteParUserId(userid)->id, 0);
  ASSERT_EQ(banc.magasin.CompteDeSession(jeton, 0)->login, "Alice");

  const std::string octets = Octets(banc.base.Chemin()) + Octets(banc.base.Chemin() + "-wal");
  for (const std::string& secret : {userid, autre, jeton}) {
    // Each secret is first checked to be 32 characters long, so the search below looks for a full
    // value.
    ASSERT_EQ(secret.size(), 32u);
    EXPECT_EQ(octets.find(secret), std::string::npos) << secret;
  }
}

// Quotas and SecuriteComptes both use ChaqueMagasin() to pick their stores, and NomMagasin to name
// each instance.
INSTANTIATE_TEST_SUITE_P(Magasins, SecuriteComptes, ChaqueMagasin(), NomMagasin);

}  // namespace
}  // namespace ostralune

// Accounts: a login or e-mail belongs to one account, only the right
// password logs in, passwords are kept as salted slow digests, and the user
// id is a random token; old versions are sent to the update address.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>

#include "BancService.h"

namespace ostralune {
namespace {

// Each test gets its store from GetParam, so it runs once per store listed by ChaqueMagasin.
class Comptes : public SurChaqueMagasin {};

// Sends one account request; version defaults to "3.2", which the default configuration accepts.
Valeurs Compte(BancService& banc, const char* action, const std::string& login, const std::string& email,
               const std::string& pass, const std::string& version = "3.2") {
  return banc.Envoyer({{"action", action}, {"login", login}, {"email", email}, {"pass", pass}, {"version", version}});
}

TEST_P(Comptes, CreationAnswersARandomUserIdThatLoginGivesBack) {
  BancService banc(GetParam());
  const Valeurs cree = Compte(banc, "enregistrement", "Alice", "alice@exemple.fr", "secret");
  ASSERT_TRUE(cree.signee);
  EXPECT_EQ(cree["code"], "200");
  // A user id is 32 lowercase hex characters.
  EXPECT_TRUE(std::regex_match(cree["userid"], std::regex("[0-9a-f]{32}"))) << cree["userid"];
  // The default configuration sets no program name, so nom_soft is empty.
  EXPECT_EQ(cree["nom_soft"], "");

  // Each login gets a user id of its own; the earlier ones keep working.
  const Valeurs connecte = Compte(banc, "connect", "alice", "", "secret");
  EXPECT_EQ(connecte["code"], "200");
  EXPECT_TRUE(std::regex_match(connecte["userid"], std::regex("[0-9a-f]{32}"))) << connecte["userid"];
  for (const std::string& userid : {cree["userid"], connecte["userid"]}) {
    const auto compte = banc.magasin.CompteParUserId(userid);
    ASSERT_TRUE(compte);
    EXPECT_EQ(compte->login, "Alice");
  }

  // banc.Compte returns the new account's user id.
  const std::string autre = banc.Compte("Bernard");
  EXPECT_TRUE(std::regex_match(autre, std::regex("[0-9a-f]{32}")));
  EXPECT_NE(autre, cree["userid"]);
}

// Logins made within the same microsecond still go oldest first.
TEST_P(Comptes, AnAccountKeepsItsNewestUserIdsOnly) {
  BancService banc(GetParam());
  std::vector<std::string> userids = {banc.Compte("Alice", "secret")};
  // Creation gives one id and the loop kUserIdsParCompte more, one over the limit, so only the
  // first must be gone.
  for (int64_t i = 0; i < kUserIdsParCompte; ++i)
    userids.push_back(Compte(banc, "connect", "Alice", "", "secret")["userid"]);
  EXPECT_FALSE(banc.magasin.CompteParUserId(userids[0])) << "the oldest one went";
  for (size_t i = 1; i < userids.size(); ++i) EXPECT_TRUE(banc.magasin.CompteParUserId(userids[i])) << i;
}

TEST_P(Comptes, LoginOrEmailOfAnotherAccountIsRefused) {
  BancService banc(GetParam());
  ASSERT_EQ(Compte(banc, "enregistrement", "Alice", "alice@exemple.fr", "secret")["code"], "200");
  struct Cas {
    const char* login;
    const char* email;
    const char* message;
  };
  // The same login, the login in other case, and the e-mail in other case are each refused as
  // taken.
  for (const Cas& c : {Cas{"Alice", "autre@exemple.fr", "Ce pseudo est déjà utilisé"},
                       Cas{"ALICE", "autre@exemple.fr", "Ce pseudo est déjà utilisé"},
                       Cas{"Alicia", "ALICE@exemple.fr", "Cet Email est déjà utilisé"}}) {
    const Valeurs refus = Compte(banc, "enregistrement", c.login, c.email, "autre-secret");
    EXPECT_TRUE(refus.signee);
    EXPECT_EQ(refus["code"], "409") << c.login;
    // rfind at position 0 returning 0 checks that the message begins with the expected text.
    EXPECT_EQ(refus["message"].rfind(c.message, 0), 0u) << refus["message"];
    EXPECT_EQ(refus["userid"], "");
  }
}

TEST_P(Comptes, CreatingAnExistingAccountWithItsPasswordLogsIn) {
  // What the program sends on a computer whose settings hold no login yet.
  BancService banc(GetParam());
  const std::string userid = banc.Compte("Alice", "secret");
  // Registering an existing login with its password answers 200 with a user id of the same
  // account.
  const Valeurs retour = Compte(banc, "enregistrement", "alice", "alice@exemple.fr", "secret");
  EXPECT_EQ(retour["code"], "200");
  const auto compte = banc.magasin.CompteParUserId(retour["userid"]);
  ASSERT_TRUE(compte);
  EXPECT_EQ(compte->id, banc.magasin.CompteParUserId(userid)->id);
}

TEST_P(Comptes, WrongPasswordAndUnknownLoginGetTheSameRefusal) {
  BancService banc(GetParam());
  banc.Compte("Alice", "secret");
  // Wrong-case password, empty password, unknown login, empty login and a trailing space all get
  // the same 401 text, so a refusal does not tell which field was wrong.
  for (const auto& [login, pass] :
       {std::pair{"Alice", "Secret"}, std::pair{"Alice", ""}, std::pair{"Inconnu", "secret"}, std::pair{"", "secret"},
        std::pair{"Alice", "secret "}}) {
    const Valeurs refus = Compte(banc, "connect", login, "", pass);
    EXPECT_TRUE(refus.signee);
    EXPECT_EQ(refus["code"], "401") << login << "/" << pass;
    EXPECT_EQ(refus["message"], "Pseudo ou mot de passe incorrect.");
    EXPECT_EQ(refus["userid"], "");
  }
  // The e-mail can stand in for the login.
  EXPECT_EQ(Compte(banc, "connect", "", "alice@exemple.fr", "secret")["code"], "200");
}

TEST_P(Comptes, FieldsThatCannotMakeAnAccountAreRefusedWithTheirReason) {
  BancService banc(GetParam());
  struct Cas {
    const char* login;
    const char* email;
    const char* pass;
    const char* debutMessage;
  };
  // "Ali" has three characters; spaces alone, or non-breaking spaces around "Ali", are also too
  // short. A soft hyphen inside is refused, as are control characters and line breaks.
  for (const Cas& c : {Cas{"Ali", "alice@exemple.fr", "secret", "Votre pseudo est trop court"},
                       Cas{"    ", "alice@exemple.fr", "secret", "Votre pseudo est trop court"},
                       Cas{"\u00A0Ali\u00A0", "alice@exemple.fr", "secret", "Votre pseudo est trop court"},
                       Cas{"Ali\u00ADce", "alice@exemple.fr", "secret", "Votre pseudo ne peut contenir"},
                       Cas{"Ali\x01"
                           "ce",
                           "alice@exemple.fr", "secret", "Votre pseudo doit tenir"},
                       Cas{"Alice", "alice\u00AD@exemple.fr", "secret", "Votre Email n'est pas valide"},
                       Cas{"Ali\nce", "alice@exemple.fr", "secret", "Votre pseudo doit tenir"},
                       Cas{"Alice", "a@b.fr", "secret", "Votre Email n'est pas valide"},
                       Cas{"Alice", "alice.exemple.fr", "secret", "Votre Email n'est pas valide"},
                       Cas{"Alice", "alice@exemplefr", "secret", "Votre Email n'est pas valide"},
                       Cas{"Alice", "alice@exemple.fr", "abc", "Votre mot de passe est trop court"}}) {
    const Valeurs refus = Compte(banc, "enregistrement", c.login, c.email, c.pass);
    EXPECT_EQ(refus["code"], "400") << c.login << " " << c.email;
    EXPECT_EQ(refus["message"].rfind(c.debutMessage, 0), 0u) << refus["message"];
  }
  // 51 characters are refused; non-ASCII login and password go through.
  EXPECT_EQ(Compte(banc, "enregistrement", std::string(51, 'a'), "alice@exemple.fr", "secret")["code"], "400");
  EXPECT_EQ(Compte(banc, "enregistrement", "Élodie", "elodie@exemple.fr", "mot de passe é")["code"], "200");
  EXPECT_EQ(Compte(banc, "connect", "Élodie", "", "mot de passe é")["code"], "200");
}

TEST_P(Comptes, PasswordsAreStoredOnlyAsSaltedScryptDigests) {
  BancService banc(GetParam());
  banc.Compte("Alice", "meme-secret");
  banc.Compte("Bernard", "meme-secret");
  const std::vector<std::string> empreintes = {banc.magasin.CompteParLogin("Alice")->empreinte,
                                               banc.magasin.CompteParLogin("Bernard")->empreinte};
  ASSERT_EQ(empreintes.size(), 2u);
  for (const std::string& e : empreintes) {
    // Format: scrypt, the cost, then 8 and 1, a 32-hex salt and a 64-hex digest.
    EXPECT_TRUE(std::regex_match(e, std::regex(R"(scrypt\$\d+\$8\$1\$[0-9a-f]{32}\$[0-9a-f]{64})"))) << e;
    EXPECT_EQ(e.find("meme-secret"), std::string::npos);
  }
  // The same password gives two digests, so each account gets its own salt.
  EXPECT_NE(empreintes[0], empreintes[1]);
}

TEST(Empreintes, VerifyOnlyTheirPasswordAndRejectDamagedText) {
  // Cost 1024 keeps the test fast.
  const std::string empreinte = HacherMotDePasse("secret", 1024);
  EXPECT_TRUE(VerifierMotDePasse("secret", empreinte));
  EXPECT_FALSE(VerifierMotDePasse("secreT", empreinte));
  // Each is damaged or foreign text, and must verify false rather than match.
  const std::vector<std::string> abimees = {"",
                                            "secret",
                                            empreinte.substr(0, empreinte.size() - 1),
                                            "scrypt$1024$8$1$zz$00",
                                            "scrypt$1000$8$1$00$00",
                                            "scrypt$1099511627776$8$1$00$00",
                                            "pbkdf2$1$2$3$4$5"};
  for (const std::string& abimee : abimees) {
    EXPECT_FALSE(VerifierMotDePasse("secret", abimee)) << abimee;
  }
}

TEST_P(Comptes, OlderVersionsGetTheUpdateAddressAndNoLogin) {
  ConfigurationService configuration = BancService::Configuration();
  // "3.2" is refused while "3.10" passes, so versions are compared part by part as numbers: as
  // strings "3.2" sorts after "3.10".
  configuration.versionMinimale = "3.10";
  configuration.urlMiseAJour = "https://exemple.fr/telecharger";
  configuration.nomLogiciel = "Ostralune Pro";
  BancService banc(configuration, GetParam());

  for (const char* action : {"enregistrement", "connect"}) {
    const Valeurs ancienne = Compte(banc, action, "Alice", "alice@exemple.fr", "secret", "3.2");
    EXPECT_TRUE(ancienne.signee);
    EXPECT_EQ(ancienne["code"], "402") << action;
    EXPECT_EQ(ancienne["url"], "https://exemple.fr/telecharger");
    EXPECT_EQ(ancienne["userid"], "");
  }
  const Valeurs recente = Compte(banc, "enregistrement", "Alice", "alice@exemple.fr", "secret", "3.10");
  EXPECT_EQ(recente["code"], "200");
  // nom_soft carries the configured program name once the version is accepted.
  EXPECT_EQ(recente["nom_soft"], "Ostralune Pro");
}

// Names each instance by its store through NomMagasin.
INSTANTIATE_TEST_SUITE_P(Magasins, Comptes, ChaqueMagasin(), NomMagasin);

}  // namespace
}  // namespace ostralune

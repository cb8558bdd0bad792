// Logging in to the real service: an account made at first use, the
// password remembered only in protected form and forgotten after a refusal,
// the account dialog when nothing is remembered or after logging out, and
// the new-version answer.
#include "ClientFixture.h"
#include "common/MotDePasse.h"

namespace ostralune::testing {
namespace {

using Compte = ClientFixture;

// The last field set to true keeps the password; the test below sets it to false and is asked
// again.
TEST_F(Compte, FirstUseCreatesTheAccountAndRemembersThePasswordProtected) {
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "s3cret é", true}};
  ASSERT_TRUE(Net().Connecter(true));
  EXPECT_TRUE(Net().Connecte);
  EXPECT_EQ(connexions, 1);
  // The user id is filled in after login; the last test shows it never reaches the settings.
  EXPECT_EQ(Utilisateur.UserId.size(), 32u);
  EXPECT_EQ(LireParametre("Login"), "alice");
  EXPECT_EQ(LireParametre("EMail"), "alice@exemple.fr");
  // Only the protected form is stored, and DeprotegerMotDePasse turns it back into the typed text,
  // accented character included.
  EXPECT_EQ(Contenu().find("s3cret"), std::string::npos) << "no clear password in the settings";
  EXPECT_EQ(DeprotegerMotDePasse(LireParametre("Pass")), "s3cret é");

  // Already logged in: nothing more happens.
  EXPECT_FALSE(Net().Connecter(true));
  // Connecter returns true only for a new login, and OnConnect is not called again.
  EXPECT_EQ(connexions, 1);

  // The remembered password logs in silently.
  Net().Connecte = false;
  // Clear empties the recorded calls, so DialogueCompteOuvert sees only the next Connecter.
  prompts().Clear();
  ASSERT_TRUE(Net().Connecter(true));
  EXPECT_FALSE(DialogueCompteOuvert());
  EXPECT_EQ(connexions, 2);
}

TEST_F(Compte, LoggingOutOpensTheDialogPrefilledAndCancelStaysOut) {
  SeConnecter("alice");
  Net().Connecte = false;
  prompts().Clear();
  // Unlike Connecter(true) in the first test, Connecter(false) ignores the remembered password and
  // opens the dialog, which is cancelled here.
  EXPECT_FALSE(Net().Connecter(false));
  ASSERT_TRUE(DialogueCompteOuvert());
  EXPECT_EQ(prompts().calls.front().text, "alice") << "pre-filled with the stored login";
  EXPECT_FALSE(Net().Connecte);
}

// Logging out ends the silent logins: the next command that needs the
// account asks for it, until the user logs in again through the dialog.
TEST_F(Compte, AfterLoggingOutTheRememberedPasswordNoLongerLogsInSilently) {
  SeConnecter("alice");
  // After Deconnecter, unlike only resetting Connecte, Connecter(true) no longer logs in silently.
  Net().Deconnecter();
  EXPECT_FALSE(Net().Connecte);
  prompts().Clear();
  EXPECT_FALSE(Net().Connecter(true));
  ASSERT_TRUE(DialogueCompteOuvert()) << "the account dialog, cancelled";
  EXPECT_EQ(prompts().calls.front().text, "alice") << "pre-filled";
  EXPECT_FALSE(Net().Connecte);

  // One login through the dialog makes the remembered password serve silently again.
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "secret-alice", true}};
  ASSERT_TRUE(Net().Connecter(true));
  Net().Connecte = false;
  prompts().Clear();
  EXPECT_TRUE(Net().Connecter(true));
  EXPECT_FALSE(DialogueCompteOuvert()) << "logged in again, the remembered password serves again";
}

TEST_F(Compte, WithoutRememberingThePasswordTheNextLoginAsksAgain) {
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "secret", false}};
  ASSERT_TRUE(Net().Connecter(true));
  // The Pass key is still written, but left empty.
  EXPECT_NE(Contenu().find("Pass="), std::string::npos) << "written, empty";
  EXPECT_EQ(LireParametre("Pass"), "");
  Net().Connecte = false;
  prompts().Clear();
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "secret", false}};
  EXPECT_TRUE(Net().Connecter(true)) << "connect with the typed password";
  EXPECT_TRUE(DialogueCompteOuvert());
}

TEST_F(Compte, ARefusedLoginForgetsThePasswordAndShowsTheServicesMessage) {
  SeConnecter("alice");
  Net().Connecte = false;
  // A protected wrong password makes the service refuse. One help message shows the service's own
  // text, not the generic error, and Pass is cleared without opening the dialog.
  EcrireParametre("Pass", ProtegerMotDePasse("faux"));
  prompts().Clear();
  EXPECT_FALSE(Net().Connecter(true));
  ASSERT_EQ(Aides().size(), 1u);
  EXPECT_FALSE(Aides()[0].empty());
  EXPECT_NE(Aides()[0], Traduire("NET_CONNEXION_ERROR"));
  EXPECT_EQ(LireParametre("Pass"), "");
  EXPECT_FALSE(DialogueCompteOuvert());

  prompts().Clear();
  EXPECT_FALSE(Net().Connecter(true));
  EXPECT_TRUE(DialogueCompteOuvert()) << "nothing remembered any more";
}

// Someone guessing Alice's password closes her login for a while: her
// remembered password is not wrong, and stays.
TEST_F(Compte, ALoginClosedByWrongGuessesKeepsTheRememberedPassword) {
  SeConnecter("alice");
  const std::string memorise = LireParametre("Pass");
  // Five refused guesses close the login, so the right password also fails, with a different
  // message, and Pass is kept.
  for (int essai = 0; essai < 5; ++essai) {
    Net().Connecte = false;
    EcrireParametre("Pass", ProtegerMotDePasse("devine"));
    prompts().Clear();
    EXPECT_FALSE(Net().Connecter(true));
  }
  Net().Connecte = false;
  EcrireParametre("Pass", memorise);
  prompts().Clear();
  EXPECT_FALSE(Net().Connecter(true));
  ASSERT_EQ(Aides().size(), 1u);
  EXPECT_NE(Aides()[0].find("Trop d'essais de mot de passe"), std::string::npos) << Aides()[0];
  EXPECT_EQ(LireParametre("Pass"), memorise);
}

TEST_F(Compte, AnExistingLoginOrEmailCannotBeTakenAgain) {
  SeConnecter("alice");
  Net().Connecte = false;
  // With no login stored, Connecter goes through the dialog, which tries to create "alice" again
  // with another email.
  EcrireParametre("Login", "");
  prompts().Clear();
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "autre@exemple.fr", "autre-mot", true}};
  EXPECT_FALSE(Net().Connecter(true));
  EXPECT_EQ(Aides().size(), 1u);
  EXPECT_FALSE(Net().Connecte);
}

TEST_F(Compte, ThePasswordNeverTravelsOrStaysInClear) {
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "motdepasse-unique", true}};
  ASSERT_TRUE(Net().Connecter(true));
  // Every dialog text is checked, as well as the settings file.
  for (const auto& call : prompts().calls) EXPECT_EQ(call.text.find("motdepasse-unique"), std::string::npos);
  EXPECT_EQ(Contenu().find("motdepasse-unique"), std::string::npos);
  EXPECT_EQ(Contenu().find(Utilisateur.UserId), std::string::npos) << "the user id stays in memory";
}

class CompteNouvelleVersion : public ClientFixture {
 protected:
  // SetUp reads OptionsService when it starts the service, so this override starts it with these
  // arguments.
  QStringList OptionsService() const override {
    return {"--min-version", "9.0", "--update-url", "http://127.0.0.1:9/nouvelle version"};
  }
};

TEST_F(CompteNouvelleVersion, AnswersWithTheAddressAndOpensItOnYes) {
  EcrireParametre("Login", "alice");
  EcrireParametre("EMail", "alice@exemple.fr");
  const std::string memorise = ProtegerMotDePasse("secret");
  EcrireParametre("Pass", memorise);
  // In both rounds the user stays logged out and Pass is kept; only the yes answer opens the
  // address.
  for (const bool oui : {false, true}) {
    prompts().Clear();
    prompts().answers = {oui};
    EXPECT_FALSE(Net().Connecter(true));
    ASSERT_EQ(prompts().asked.size(), 1u);
    EXPECT_NE(prompts().asked[0].find("disponible à http://127.0.0.1:9/nouvelle version."), std::string::npos);
    EXPECT_EQ(prompts().adressesOuvertes.size(), oui ? 1u : 0u);
    EXPECT_EQ(LireParametre("Pass"), memorise) << "the remembered password stays";
    EXPECT_FALSE(Net().Connecte);
  }
}

class CompteAutreNom : public ClientFixture {
 protected:
  QStringList OptionsService() const override { return {"--software-name", "Ostralune Pro"}; }
};

TEST_F(CompteAutreNom, TheServiceNamesTheProduct) {
  SeConnecter("alice");
  // The name set by the service stays in the global NomLogiciel; TearDown resets it to "Ostralune"
  // for later tests.
  EXPECT_EQ(NomLogiciel, "Ostralune Pro");
}

}  // namespace
}  // namespace ostralune::testing

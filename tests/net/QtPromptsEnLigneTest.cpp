// The program's online prompts show the real dialogs, wired to the
// connection test they were given, and hand only web addresses to the
// system: an answer of the service must never start a local program.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "DialoguesEnLigne.h"
#include "net/QtPromptsEnLigne.h"
#include "net/fNetEnregistrement.h"
#include "net/fNetSauverPlan.h"
#include "widgets/ModalDialog.h"

namespace ostralune::testing {
namespace {

struct CasAdresse {
  const char* adresse;
  bool web;
};

class AdresseWeb : public ::testing::TestWithParam<CasAdresse> {};

TEST_P(AdresseWeb, OnlyHttpAndHttpsWithAHostAreOpened) {
  const CasAdresse& c = GetParam();
  EXPECT_EQ(EstAdresseWeb(c.adresse), c.web);

  std::vector<QUrl> ouvertes;
  // The third argument stands in for the system's opener: the lambda records each address it is
  // handed and returns true, so nothing is launched and the test can see exactly what would have
  // been opened.
  TQtPromptsEnLigne dialogues(nullptr, nullptr, [&](const QUrl& url) {
    ouvertes.push_back(url);
    return true;
  });
  dialogues.OuvrirAdresse(c.adresse);
  // An accepted address reaches the opener once and unchanged; a refused one never reaches it at
  // all.
  if (c.web) {
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(ouvertes.front(), QUrl(c.adresse));
  } else {
    EXPECT_TRUE(ouvertes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AdresseWeb,
    ::testing::Values(CasAdresse{"http://ostralune.example/telecharger", true},
                      CasAdresse{"https://ostralune.example/setup.exe?v=2", true},
                      CasAdresse{"HTTPS://ostralune.example/", true},
                      CasAdresse{"https://ostralune.example:8443/a%20b", true}, CasAdresse{"", false},
                      CasAdresse{"ostralune.example/telecharger", false}, CasAdresse{"file:///usr/bin/xterm", false},
                      CasAdresse{"/usr/bin/xterm", false}, CasAdresse{"C:\\Windows\\System32\\calc.exe", false},
                      CasAdresse{"javascript:alert(1)", false}, CasAdresse{"mailto:support@ostralune.example", false},
                      CasAdresse{"ostralune://open?cle=12", false}, CasAdresse{"ftp://ostralune.example/", false},
                      CasAdresse{"http:telecharger", false}, CasAdresse{"http://", false},
                      CasAdresse{"https://ostralune example/", false}));

using QtPromptsEnLigne = DialoguesEnLigne;

TEST_F(QtPromptsEnLigne, AccountDialogUsesTheGivenConnectionTest) {
  int appels = 0;
  // The connection test counts its calls, so the test shows that the dialog's Tester button runs
  // this function, once.
  TQtPromptsEnLigne dialogues([&] {
    ++appels;
    return std::string("200 Connexion réussie");
  });
  // The script runs on the next modal TfmNetEnregistrement: it tests the connection, types the
  // password, then confirms.
  OnNextModal<TfmNetEnregistrement>([](TfmNetEnregistrement& d) {
    QTest::mouseClick(d.bTester, Qt::LeftButton);
    Saisir(d.ePass, "secret");
    QTest::mouseClick(d.bOK, Qt::LeftButton);
  });
  std::string login = "marie", email = "marie@exemple.fr", pass;
  bool memoriser = false;
  ASSERT_TRUE(dialogues.DemanderCompte(login, email, pass, memoriser));
  EXPECT_EQ(appels, 1);
  // The message shown is the answer without its leading "200 " code.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Connexion réussie"});
  EXPECT_EQ(login, "marie");
  EXPECT_EQ(email, "marie@exemple.fr");
  EXPECT_EQ(pass, "secret");
  // memoriser goes in false and comes back true, though the script never touched it.
  EXPECT_TRUE(memoriser);
}

TEST_F(QtPromptsEnLigne, SaveDialogIsTheRealOne) {
  // Only a null connection test is given, since the save dialog does not use one.
  TQtPromptsEnLigne dialogues(nullptr);
  OnNextModal<TfmNetSauverPlan>([](TfmNetSauverPlan& d) {
    Saisir(d.eTitre, "Maison");
    QTest::mouseClick(d.bSauver, Qt::LeftButton);
  });
  TPlanInfo plan;
  ASSERT_TRUE(dialogues.DemanderSauvegarde("marie", plan));
  EXPECT_EQ(plan.Titre, "Maison");
}

}  // namespace
}  // namespace ostralune::testing

// The account dialog hands back a login, e-mail and password only once they
// pass their checks, in order, and nothing on Cancel; a failing connection
// test offers the proxy panel, whose OK stores the proxy and tests again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <deque>
#include <functional>

#include "DialoguesEnLigne.h"
#include "common/Parametres.h"
#include "net/fNetEnregistrement.h"
#include "widgets/ModalDialog.h"

namespace ostralune::testing {
namespace {

// Messages() compares the shown texts byte for byte with these constants, so a change of wording
// in the dialog must be repeated here.
constexpr const char* kPseudoCourt = "Votre pseudo est trop court et doit faire 4 caractères minimum.";
constexpr const char* kEmailInvalide = "Votre Email n'est pas invalide. Veuillez un Email correct.";
constexpr const char* kPassCourt = "Votre mot de passe est trop court et doit faire 4 caractères minimum.";
// In the cases below, this text answers an empty reply, an error status and a "200" that does not
// open the reply; the "\r\n" is part of the expected text.
constexpr const char* kConnexionImpossible =
    "Impossible de se connecter au serveur. Veuillez vérifier que vous avez autorisé Ostralune à se connecter à "
    "Internet.\r\nVous allez pouvoir indiquer un proxy.";

// A connection test answering from a queue (empty: no service) and counting
// its calls.
struct ServiceSimule {
  // Replies handed out front first, one per call; once the queue is empty each call returns "",
  // which the dialog must treat as no service.
  std::deque<std::string> reponses;
  // Counts every call, answered or not, so a test can tell that one click tested once and the
  // proxy panel's OK tested again.
  int appels = 0;
  // The closure captures this, so the ServiceSimule must outlive the dialog it is given to; each
  // test declares it before the dialog, so the dialog is destroyed first.
  std::function<std::string()> Tester() {
    return [this] {
      ++appels;
      if (reponses.empty()) return std::string();
      // Copied out before pop_front, which destroys the front element.
      std::string reponse = reponses.front();
      reponses.pop_front();
      return reponse;
    };
  }
};

using NetEnregistrement = DialoguesEnLigne;

// The dialog is built with no connection test and never shown, which is enough to read its
// geometry, captions and opening state.
TEST_F(NetEnregistrement, LayoutCaptionsAndOpeningState) {
  TfmNetEnregistrement dialogue(nullptr);
  EXPECT_EQ(dialogue.windowTitle(), "Création d'un compte Ostralune");
  // The size and each rectangle below are exact pixels, so a change of layout must update these
  // numbers.
  EXPECT_EQ(dialogue.size(), QSize(577, 274));
  // Equal minimum and maximum sizes are how this test reads a fixed size.
  EXPECT_EQ(dialogue.minimumSize(), dialogue.maximumSize()) << "the dialog must not be resizable";

  // Each control with the rectangle it must occupy; on failure the class name printed tells which
  // control moved.
  const struct {
    QWidget* controle;
    QRect place;
  } places[] = {{dialogue.Image1, {8, 8, 213, 241}},     {dialogue.eLogin, {376, 40, 177, 21}},
                {dialogue.ePass, {376, 72, 89, 21}},     {dialogue.cbMemorise, {376, 96, 177, 17}},
                {dialogue.eEmail, {376, 128, 177, 21}},  {dialogue.pProxy, {240, 160, 321, 57}},
                {dialogue.bTester, {264, 224, 121, 25}}, {dialogue.bOK, {400, 224, 75, 25}},
                {dialogue.Button2, {488, 224, 75, 25}}};
  for (const auto& p : places) EXPECT_EQ(p.controle->geometry(), p.place) << p.controle->metaObject()->className();
  EXPECT_EQ(dialogue.Label3->pos(), QPoint(240, 8));
  EXPECT_EQ(dialogue.Label5->x(), 240);
  EXPECT_EQ(dialogue.Label4->x(), 240);
  // bottom() is the last pixel row, so the long caption must end above the buttons' row at y 224.
  EXPECT_LT(dialogue.Label4->geometry().bottom(), dialogue.bTester->y());
  EXPECT_TRUE(dialogue.Label3->font().bold());
  // A null pixmap would mean the picture was not loaded.
  EXPECT_FALSE(dialogue.Image1->pixmap().isNull());

  // Texts paired with what the user must read; "&OK" and "&Annuler" make Alt+O and Alt+A the
  // accelerators used by the closing cases below.
  const struct {
    QString texte;
    QString attendu;
  } textes[] = {
      {dialogue.Label3->text(), "Vous devez créer un compte pour effectuer cette action."},
      {dialogue.Label5->text(), "Choisissez un nom   d'utilisateur ou un pseudo :"},
      {dialogue.Label2->text(), "Mot de passe :"},
      {dialogue.cbMemorise->text(), "Mémoriser le mot de passe"},
      {dialogue.Label1->text(), "Votre E-Mail :"},
      {dialogue.Label4->text(),
       "Ce compte vous donnera accès à la galerie des plans et au forum de discussion. Votre E-Mail est confidentiel "
       "et ne sera pas diffusé.\n Si vous avez déjà un compte, veuillez resaisir vos informations."},
      {dialogue.Label6->text(), "Adresse IP et port d'un proxy. Par exemple : 192.168.0.1 et 8080"},
      {dialogue.Label7->text(), "Adresse IP :"},
      {dialogue.Label8->text(), "Port :"},
      {dialogue.Button3->text(), "OK"},
      {dialogue.bTester->text(), "Tester la connexion"},
      {dialogue.bOK->text(), "&OK"},
      {dialogue.Button2->text(), "&Annuler"},
  };
  for (const auto& t : textes) EXPECT_EQ(t.texte, t.attendu);

  // The labels before the boxes end where their boxes begin.
  for (const auto* libelle : {dialogue.Label5, dialogue.Label2, dialogue.Label1}) {
    // Right-aligned, with the right edge at most 376 where the boxes start, so each caption ends
    // next to its box.
    EXPECT_TRUE(libelle->alignment() & Qt::AlignRight);
    EXPECT_LE(libelle->geometry().right(), 376);
  }
  // Every QLabel child is checked, those of the hidden proxy panel included; Image1 is skipped
  // since it shows a picture, not text.
  for (const QLabel* libelle : dialogue.findChildren<QLabel*>()) {
    if (libelle == dialogue.Image1) continue;
    // TientDansSaBoite compares the label's size hint, or its height for its width when wrapping,
    // with its actual box.
    EXPECT_TRUE(TientDansSaBoite(libelle));
  }

  EXPECT_EQ(dialogue.ePass->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(dialogue.cbMemorise->isChecked());
  // isVisibleTo rather than isVisible: the dialog is not shown, so isVisible would be false for
  // every control; this asks whether the panel would show once the dialog does.
  EXPECT_FALSE(dialogue.pProxy->isVisibleTo(&dialogue));
  // No proxy stored: the boxes are empty, the example is in the caption only.
  EXPECT_EQ(dialogue.eProxy->text(), "");
  EXPECT_EQ(dialogue.eProxyPort->text(), "");
}

// One case of the OK checks: what is typed in the three boxes and the single message expected, or
// nullptr when every check passes.
struct CasOK {
  const char* nom;
  QString login;
  QString email;
  QString pass;
  const char* message;  // nullptr: the dialog closes with OK
  // Lets gtest print a case by its name instead of dumping its bytes.
  friend void PrintTo(const CasOK& c, std::ostream* os) { *os << c.nom; }
};

class NetEnregistrementOK : public NetEnregistrement, public ::testing::WithParamInterface<CasOK> {};

// Each failing check shows its own text alone and keeps the dialog open.
TEST_P(NetEnregistrementOK, ChecksInOrder) {
  const CasOK& c = GetParam();
  bool resteOuvert = false;
  // The handler runs inside the modal dialog that DemanderCompte opens: it types, clicks OK and,
  // when a check kept the dialog open, clicks Annuler so that DemanderCompte can return.
  OnNextModal<TfmNetEnregistrement>([&](TfmNetEnregistrement& dialogue) {
    Saisir(dialogue.eLogin, c.login);
    Saisir(dialogue.eEmail, c.email);
    Saisir(dialogue.ePass, c.pass);
    QTest::mouseClick(dialogue.bOK, Qt::LeftButton);
    // Read right after the click: a failing check leaves the dialog visible, a passing one has
    // already closed it.
    resteOuvert = dialogue.isVisible();
    if (resteOuvert) QTest::mouseClick(dialogue.Button2, Qt::LeftButton);
  });
  std::string login, email, pass;
  bool memoriser = false;
  // memoriser goes in false yet the success branch below expects it true, so the handed-back value
  // is the tick's state, which opens checked.
  const bool ok = DemanderCompte(login, email, pass, memoriser, nullptr);

  // A message means DemanderCompte returned false with the dialog left open; no message means it
  // returned true.
  EXPECT_EQ(ok, c.message == nullptr);
  EXPECT_EQ(resteOuvert, c.message != nullptr);
  if (c.message) {
    // Exactly one text: the first failing check stops the others, so "ab", "x", "y" shows only the
    // login's message.
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  } else {
    EXPECT_TRUE(Messages().empty());
    // toStdString gives UTF-8, so the accented case also checks that the outputs are encoded that
    // way.
    EXPECT_EQ(login, c.login.toStdString());
    EXPECT_EQ(email, c.email.toStdString());
    EXPECT_EQ(pass, c.pass.toStdString());
    EXPECT_TRUE(memoriser);
  }
}

// Each pair sits on a boundary: a login of three characters fails and four passes, even four
// blanks; an e-mail of seven fails even with "@" and ".", eight passes, and both "@" and "." are
// required; a password of three fails, four passes. The last cases fix the order login, e-mail,
// password.
INSTANTIATE_TEST_SUITE_P(
    Cas, NetEnregistrementOK,
    ::testing::Values(CasOK{"LoginOfThree", "abc", "marie@exemple.fr", "secret", kPseudoCourt},
                      // Characters count, not bytes: "Zoé" takes four bytes.
                      CasOK{"LoginOfThreeAccented", "Zoé", "marie@exemple.fr", "secret", kPseudoCourt},
                      CasOK{"LoginOfFourBlanks", "    ", "marie@exemple.fr", "secret", nullptr},
                      CasOK{"EmailOfSevenWithAtAndDot", "marie", "a@b.com", "secret", kEmailInvalide},
                      CasOK{"EmailOfEight", "marie", "a@bc.com", "secret", nullptr},
                      CasOK{"EmailWithoutAt", "marie", "marie.exemple.fr", "secret", kEmailInvalide},
                      CasOK{"EmailWithoutDot", "marie", "marie@exemplefr", "secret", kEmailInvalide},
                      CasOK{"PassOfThree", "marie", "marie@exemple.fr", "abc", kPassCourt},
                      CasOK{"PassOfFour", "marie", "marie@exemple.fr", "abcd", nullptr},
                      CasOK{"LoginCheckedFirst", "ab", "x", "y", kPseudoCourt},
                      CasOK{"EmailCheckedBeforePass", "marie", "x", "y", kEmailInvalide},
                      CasOK{"AccentedTexts", "Zoé Ädèle", "zoé@exemple.fr", "mötdepasse", nullptr}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Values passed in must fill the boxes and the tick; only the login and the tick are changed, so
// the e-mail and password must come back as they went in.
TEST_F(NetEnregistrement, OpensPrefilledAndReturnsTheEditsAndTheTick) {
  bool prerempli = false;
  OnNextModal<TfmNetEnregistrement>([&](TfmNetEnregistrement& dialogue) {
    // Read inside the handler, while the dialog is open; the result is checked only after
    // DemanderCompte returns.
    prerempli = dialogue.eLogin->text() == "marie" && dialogue.eEmail->text() == "marie@exemple.fr" &&
                dialogue.ePass->text() == "secret" && dialogue.cbMemorise->isChecked();
    Saisir(dialogue.eLogin, "marie2");
    // The tick opened checked from memoriser true, so one click unchecks it and memoriser comes
    // back false.
    Cocher(dialogue.cbMemorise);
    QTest::mouseClick(dialogue.bOK, Qt::LeftButton);
  });
  std::string login = "marie", email = "marie@exemple.fr", pass = "secret";
  bool memoriser = true;
  ASSERT_TRUE(DemanderCompte(login, email, pass, memoriser, nullptr));
  EXPECT_TRUE(prerempli);
  EXPECT_EQ(login, "marie2");
  EXPECT_EQ(email, "marie@exemple.fr");
  EXPECT_EQ(pass, "secret");
  EXPECT_FALSE(memoriser);
}

// One way of closing the dialog and what DemanderCompte must return for it.
struct CasFermeture {
  const char* nom;
  std::function<void(TfmNetEnregistrement&)> fermer;
  bool ok;
  friend void PrintTo(const CasFermeture& c, std::ostream* os) { *os << c.nom; }
};

class NetEnregistrementFermeture : public NetEnregistrement, public ::testing::WithParamInterface<CasFermeture> {};

// Whatever was typed, only OK hands it back; the accelerators and the
// Enter key act as their buttons.
TEST_P(NetEnregistrementFermeture, OnlyOkHandsTheEditsBack) {
  const CasFermeture& c = GetParam();
  OnNextModal<TfmNetEnregistrement>([&](TfmNetEnregistrement& dialogue) {
    Saisir(dialogue.eLogin, "paul");
    Saisir(dialogue.eEmail, "paul@exemple.fr");
    Saisir(dialogue.ePass, "autre secret");
    // Space on the checkbox toggles the tick, so the success cases expect memoriser to come back
    // false.
    QTest::keyClick(dialogue.cbMemorise, Qt::Key_Space);
    c.fermer(dialogue);
    // A way of closing that failed leaves the dialog modal; reject() ends it so DemanderCompte
    // returns and the other checks still run.
    if (dialogue.isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      dialogue.reject();
    }
  });
  std::string login = "marie", email = "marie@exemple.fr", pass = "secret";
  bool memoriser = true;
  // The fields hold valid values, so on the OK ways no check can keep the dialog open.
  EXPECT_EQ(DemanderCompte(login, email, pass, memoriser, nullptr), c.ok);
  if (c.ok) {
    EXPECT_EQ(login, "paul");
    EXPECT_EQ(email, "paul@exemple.fr");
    EXPECT_EQ(pass, "autre secret");
    EXPECT_FALSE(memoriser);
  } else {
    EXPECT_EQ(login, "marie");
    EXPECT_EQ(email, "marie@exemple.fr");
    EXPECT_EQ(pass, "secret");
    EXPECT_TRUE(memoriser);
  }
  EXPECT_TRUE(Messages().empty());
}

// Escape, Alt+A and the title bar's close all act as Annuler; Enter in the e-mail box acts as OK.
INSTANTIATE_TEST_SUITE_P(
    Cas, NetEnregistrementFermeture,
    ::testing::Values(CasFermeture{"ClickCancel", [](auto& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }, false},
                      CasFermeture{"Escape", [](auto& d) { QTest::keyClick(d.eLogin, Qt::Key_Escape); }, false},
                      CasFermeture{"AltA", [](auto& d) { FermerParAccelerateur(d, Qt::Key_A); }, false},
                      CasFermeture{"TitleBar", [](auto& d) { d.close(); }, false},
                      CasFermeture{"ClickOk", [](auto& d) { QTest::mouseClick(d.bOK, Qt::LeftButton); }, true},
                      CasFermeture{"AltO", [](auto& d) { FermerParAccelerateur(d, Qt::Key_O); }, true},
                      CasFermeture{"EnterInTheEmailBox", [](auto& d) { QTest::keyClick(d.eEmail, Qt::Key_Return); },
                                   true}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// One reply of the connection test, the text it must produce, and whether the proxy panel replaces
// the caption.
struct CasTest {
  const char* nom;
  std::string reponse;
  std::string message;
  bool proxy;  // the proxy panel is offered
  friend void PrintTo(const CasTest& c, std::ostream* os) { *os << c.nom; }
};

class NetEnregistrementTest : public NetEnregistrement, public ::testing::WithParamInterface<CasTest> {};

TEST_P(NetEnregistrementTest, ShowsTheAnswerOrOffersTheProxy) {
  const CasTest& c = GetParam();
  // The queue holds only this case's reply, used by the single click.
  ServiceSimule service{{c.reponse}};
  // Given the simulated test and shown directly, not modally, so the test can click and then read
  // the dialog while it stays open.
  TfmNetEnregistrement dialogue(service.Tester());
  dialogue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
  QTest::mouseClick(dialogue.bTester, Qt::LeftButton);

  EXPECT_EQ(service.appels, 1);
  // On success the message is the reply after its status: "200 Connexion réussie" gives "Connexion
  // réussie" and "200" alone gives an empty message.
  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  // The panel takes Label4's place: exactly one of the two is visible.
  EXPECT_EQ(dialogue.pProxy->isVisible(), c.proxy);
  EXPECT_EQ(dialogue.Label4->isVisible(), !c.proxy);
  // Testing the connection never closes the dialog.
  EXPECT_TRUE(dialogue.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cas, NetEnregistrementTest,
                         ::testing::Values(CasTest{"Success", "200 Connexion réussie", "Connexion réussie", false},
                                           CasTest{"SuccessWithoutText", "200", "", false},
                                           CasTest{"NoAnswer", "", kConnexionImpossible, true},
                                           CasTest{"ErrorStatus", "500 Erreur interne", kConnexionImpossible, true},
                                           CasTest{"TwoHundredNotFirst", "OK 200", kConnexionImpossible, true}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The panel must open with the stored proxy, and its OK must store the edited values and test
// again.
TEST_F(NetEnregistrement, ProxyOkStoresTheProxyAndTestsAgain) {
  // The boxes open with the proxy in use.
  EcrireParametre("Proxy", "10.1.1.1");
  EcrireParametre("ProxyPort", "3129");
  // The first click gets "" and opens the panel; the panel's OK gets the proxy's success.
  ServiceSimule service{{"", "200 Connexion réussie par le proxy"}};
  TfmNetEnregistrement dialogue(service.Tester());
  dialogue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
  QTest::mouseClick(dialogue.bTester, Qt::LeftButton);
  ASSERT_TRUE(dialogue.pProxy->isVisible());
  EXPECT_EQ(dialogue.eProxy->text(), "10.1.1.1");
  EXPECT_EQ(dialogue.eProxyPort->text(), "3129");

  Saisir(dialogue.eProxy, "proxy.local");
  Saisir(dialogue.eProxyPort, "3128");
  // Button3 is the panel's own OK, not the dialog's.
  QTest::mouseClick(dialogue.Button3, Qt::LeftButton);

  EXPECT_EQ(LireParametre("Proxy"), "proxy.local");
  EXPECT_EQ(LireParametre("ProxyPort"), "3128");
  // One call per test: the button's click, then the panel's OK.
  EXPECT_EQ(service.appels, 2);
  // After a success the panel is hidden and the caption is back.
  EXPECT_FALSE(dialogue.pProxy->isVisible());
  EXPECT_TRUE(dialogue.Label4->isVisible());
  // Both texts, in the order of the two tests.
  EXPECT_EQ(Messages(), (std::vector<std::string>{kConnexionImpossible, "Connexion réussie par le proxy"}));
}

// Emptying both boxes and pressing the panel's OK removes the stored proxy.
TEST_F(NetEnregistrement, ProxyOkWithEmptyBoxesClearsTheProxy) {
  EcrireParametre("Proxy", "10.1.1.1");
  EcrireParametre("ProxyPort", "3129");
  // With an empty queue every call returns "", so both tests fail.
  ServiceSimule service;
  TfmNetEnregistrement dialogue(service.Tester());
  dialogue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
  QTest::mouseClick(dialogue.bTester, Qt::LeftButton);
  // Saisir selects all and deletes before typing, so typing nothing empties the box.
  Saisir(dialogue.eProxy, "");
  Saisir(dialogue.eProxyPort, "");
  QTest::mouseClick(dialogue.Button3, Qt::LeftButton);

  EXPECT_EQ(LireParametre("Proxy"), "");
  EXPECT_EQ(LireParametre("ProxyPort"), "");
  EXPECT_EQ(service.appels, 2);
  // Still no service: the panel is offered again.
  EXPECT_TRUE(dialogue.pProxy->isVisible());
  EXPECT_EQ(Messages(), (std::vector<std::string>{kConnexionImpossible, kConnexionImpossible}));
}

// Without a proxy, OK on the untouched panel keeps the program without one:
// the example of the caption is no value.
TEST_F(NetEnregistrement, ProxyOkWithUntouchedBoxesStoresNoProxy) {
  // No proxy stored and no service: the panel opens with empty boxes.
  ServiceSimule service;
  TfmNetEnregistrement dialogue(service.Tester());
  dialogue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
  QTest::mouseClick(dialogue.bTester, Qt::LeftButton);
  ASSERT_TRUE(dialogue.pProxy->isVisible());
  // Nothing is typed before the panel's OK.
  QTest::mouseClick(dialogue.Button3, Qt::LeftButton);

  // Only empty values are stored; the sample address and port live in Label6's caption alone.
  EXPECT_EQ(LireParametre("Proxy"), "");
  EXPECT_EQ(LireParametre("ProxyPort"), "");
  EXPECT_EQ(service.appels, 2);
}

// Pictures of the dialog as it opens and with its proxy panel, beside the
// test program, to look at after a change of layout or font.
TEST_F(NetEnregistrement, Screenshots) {
  // No connection test is needed, since bTester is never clicked here.
  TfmNetEnregistrement dialogue(nullptr);
  // setText instead of Saisir: only the picture matters, not how the text got there.
  dialogue.eLogin->setText("marie.dupont");
  dialogue.ePass->setText("secret");
  dialogue.eEmail->setText("marie.dupont@exemple.fr");
  dialogue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
  const QString dossier = QCoreApplication::applicationDirPath() + "/screenshots";
  // mkpath also succeeds when the folder already exists.
  ASSERT_TRUE(QDir().mkpath(dossier));
  EXPECT_TRUE(dialogue.grab().save(dossier + "/fNetEnregistrement.png"));
  // Shows the panel without a failed test, for the second picture.
  dialogue.MontrerProxy(true);
  EXPECT_TRUE(dialogue.grab().save(dossier + "/fNetEnregistrement-proxy.png"));
}

}  // namespace
}  // namespace ostralune::testing

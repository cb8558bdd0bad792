// The service's pages in the embedded browser drive the program: action
// links open a plan or show the editor, but only from the service's own
// pages; picture links give the selected object its picture; other links
// are followed; the wait for a page never exceeds its 3 seconds much; and
// logging out ends the pages' session.
#include <QAction>
#include <QElapsedTimer>
#include <QMenuBar>
#include <optional>

#include "OnlineFixture.h"
#include "support/ServeurFactice.h"

namespace ostralune::testing {
namespace {

class WebView : public OnlineFixture {
 protected:
  void StartOnline() { OnlineFixture::StartOnline(false); }
  void LogIn() { LogInAs("alice"); }
  // A room saved online as "Maison" by alice; its plan id.
  std::string SaveRoom() {
    LogIn();
    AddRectangle(Editor().Plan, {5000, 5000}, {9000, 8000});
    prompts().sauvegardes = {ScriptedPrompts::Sauvegarde{"Maison", partageUtilisation}};
    EXPECT_TRUE(window->SauverPlanInternet());
    return Editor().PlanInfo.PlanId;
  }
  // Shows a page and waits for it.
  void Show(const std::string& address) {
    window->AfficherSite(false);
    window->Naviguer(address, true);
    ASSERT_TRUE(window->PageChargee) << address;
  }
  // The user clicks a link to that address on the page shown.
  void ClickLink(const std::string& address) {
    window->PageService->runJavaScript(QString::fromStdString("var a = document.createElement('a'); a.href = '" +
                                                              address + "'; document.body.appendChild(a); a.click();"));
  }
  // The value of a script run in the page shown.
  QString Eval(const std::string& script) const {
    std::optional<QString> value;
    window->PageService->runJavaScript(QString::fromStdString(script),
                                       [&](const QVariant& v) { value = v.toString(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return value.has_value(); }, 3000)) << script;
    return value.value_or(QString());
  }
  std::string PageAddress() const { return window->PageService->requestedUrl().toString().toStdString(); }
  // Lets the page and the program act for a while.
  static void Wait(int ms) { QTest::qWait(ms); }
};

TEST_F(WebView, StartsOnTheHomePageAndSwitchesViews) {
  StartOnline();
  EXPECT_TRUE(window->ModeSite());
  EXPECT_EQ(window->Vues->currentWidget(), window->WebBrowser);
  EXPECT_NE(PageAddress().find("/soft2.php?action=site_accueil&email=&version=3.2&t="), std::string::npos);
  EXPECT_FALSE(window->Panneaux->pAction->Panneau->isVisible());
  EXPECT_FALSE(window->SectionEditeur->isVisible()) << "from the home page, its own link leads to the editor";
  window->vmlEditeurClick();
  EXPECT_TRUE(window->SectionEditeur->isVisible());
  window->vrelMenuLabel8Click();
  EXPECT_FALSE(window->ModeSite());
  EXPECT_EQ(window->Vues->currentWidget(), &Editor());
  EXPECT_TRUE(window->Panneaux->pAction->Panneau->isVisible());
  EXPECT_FALSE(window->SectionEditeur->isVisible());
}

TEST_F(WebView, ActionLinksOfTheServicesPagesOpenAPlanAndShowTheEditor) {
  StartOnline();
  const std::string id = SaveRoom();
  ASSERT_FALSE(id.empty());
  prompts().choices = {TReponse::Non};
  window->mlNouveauPlanClick();
  ASSERT_EQ(Editor().Plan.WallCount, 0);

  Show(UrlSite + "/");
  const std::string page = PageAddress();
  ClickLink("ostralune://open/");
  Wait(300);
  EXPECT_EQ(Editor().Plan.WallCount, 0) << "no key: nothing";
  EXPECT_EQ(PageAddress(), page) << "and not followed";
  EXPECT_TRUE(window->ModeSite());

  ClickLink("ostralune://open/" + id);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().Plan.WallCount == 4; }, 5000));
  EXPECT_EQ(Editor().PlanInfo.Titre, "Maison");
  EXPECT_FALSE(window->ModeSite()) << "the plan shows in the editor";

  Show(UrlSite + "/");
  ClickLink("ostralune://editeur");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->ModeSite(); }, 5000));
}

// A plan opened from the pages replaces the plan being edited: unsaved work
// is asked about first, and Cancel keeps it.
TEST_F(WebView, AnOpenLinkOverUnsavedWorkAsksFirst) {
  StartOnline();
  const std::string id = SaveRoom();
  ASSERT_FALSE(id.empty());
  Editor().Plan.AddWall({5000, 9000}, {9000, 9000});
  Editor().AddUndo("Déplacer un coin");
  const std::string work = PlanText();

  Show(UrlSite + "/");
  prompts().choices = {TReponse::Annuler};
  ClickLink("ostralune://open/" + id);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts().asked.empty(); }, 5000));
  Wait(300);
  EXPECT_EQ(prompts().asked, std::vector<std::string>{"Voulez vous sauvegarder ce plan avant d'en ouvrir un autre ?"});
  EXPECT_EQ(PlanText(), work);
  Editor().WaitForRecoveryCopy();
  EXPECT_TRUE(std::filesystem::exists(RecoveryCopy()));

  prompts().choices = {TReponse::Non};
  ClickLink("ostralune://open/" + id);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().Plan.WallCount == 4; }, 5000));
  EXPECT_EQ(prompts().asked.size(), 2u);
}

// Whatever goes wrong while an "open" link is obeyed ends as the French
// message, not as an exception out of the event loop.
TEST_F(WebView, AnOpenLinkThatFailsSaysSo) {
  // The account dialog of a user who is not logged in fails on the way.
  struct PromptsEnPanne : TPromptsEnLigne {
    bool DemanderCompte(std::string&, std::string&, std::string&, bool&) override { throw std::runtime_error("panne"); }
    bool DemanderSauvegarde(const std::string&, TPlanInfo&) override { return false; }
    void OuvrirAdresse(const std::string&) override {}
  } enPanne;
  StartOnline();
  Net().Connecte = false;
  Net().Dialogues = &enPanne;
  Show(UrlSite + "/");
  ClickLink("ostralune://open/123");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !prompts().calls.empty() && prompts().calls.back().text == kErreurChargementPlan; }, 5000));
  Net().Dialogues = &prompts();
}

TEST_F(WebView, ActionLinksOfAForeignPageAreRefused) {
  StartOnline();
  ASSERT_FALSE(SaveRoom().empty());
  Editor().Plan.AddWall({5000, 9000}, {9000, 9000});

  ServeurFactice etranger(200, "<html><body>Ailleurs</body></html>", "text/html");
  Show(etranger.Site() + "/");
  ClickLink("ostralune://open/" + Editor().PlanInfo.PlanId);
  ClickLink("ostralune://editeur");
  Wait(500);
  EXPECT_EQ(Editor().Plan.WallCount, 5) << "the plan being edited stays";
  EXPECT_TRUE(window->ModeSite());
  EXPECT_EQ(PageAddress(), etranger.Site() + "/");
}

TEST_F(WebView, PictureLinksGiveTheSelectedObjectItsPictureOnce) {
  StartOnline();
  LogIn();
  const std::string jpeg = ReadBytes(OSTRALUNE_TEST_DATA "/red_picture.png");
  ServeurFactice images(200, jpeg, "image/jpeg");
  Editor().Plan.AddObject(6500, 6500, 1000, 600, 0, 0, 0, "Chaise", "");
  Editor().Plan.Select(1, selObject);
  Show(UrlSite + "/");

  const std::string prefix = UrlSite + "/fr/image?url=";
  ClickLink(prefix + images.Site() + "/chaise.jpg&q=chaise");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().Plan.Objects[1].picture != nullptr; }, 5000));
  const std::string key = Editor().Plan.Objects[1].cle;
  EXPECT_TRUE(std::filesystem::exists(Data() / "cache" / (key + ".img")));
  EXPECT_EQ(images.Requetes(), 1);
  EXPECT_FALSE(window->ModeSite());

  // The same picture again: taken from the cache.
  Show(UrlSite + "/");
  ClickLink(prefix + images.Site() + "/chaise.jpg&q=autre");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->ModeSite(); }, 5000));
  EXPECT_EQ(images.Requetes(), 1);
  EXPECT_EQ(Editor().Plan.Objects[1].cle, key);

  // A direct link to a JPEG picture, in capitals, is taken too.
  Editor().Plan.Objects[1].picture.reset();
  Show(UrlSite + "/");
  ClickLink(images.Site() + "/GRANDE.JPG");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Editor().Plan.Objects[1].picture != nullptr; }, 5000));
  EXPECT_NE(Editor().Plan.Objects[1].cle, key);
}

TEST_F(WebView, OtherLinksAreFollowed) {
  StartOnline();
  ServeurFactice images(200, "<html><body>jpeg</body></html>", "text/html");
  Editor().Plan.AddObject(6500, 6500, 1000, 600, 0, 0, 0, "Chaise", "");
  Editor().Plan.Select(1, selObject);
  Show(UrlSite + "/");
  ClickLink(images.Site() + "/chaise.jpeg");
  ASSERT_TRUE(QTest::qWaitFor([&] { return PageAddress() == images.Site() + "/chaise.jpeg"; }, 5000));
  EXPECT_EQ(Editor().Plan.Objects[1].picture, nullptr);
  EXPECT_TRUE(window->ModeSite());

  // Without a selected object a picture result is an ordinary link.
  Editor().Plan.Select(0, selNone);
  Show(UrlSite + "/");
  const std::string result = UrlSite + "/fr/image?url=" + images.Site() + "/chaise.jpg&q=chaise";
  ClickLink(result);
  EXPECT_TRUE(QTest::qWaitFor([&] { return PageAddress() == result; }, 5000));
}

TEST_F(WebView, WaitingForAPageThatNeverCompletesEndsAfterThreeSeconds) {
  StartOnline();
  ServeurFactice muet(0, "");
  window->AfficherSite(false);
  QElapsedTimer chrono;
  chrono.start();
  window->Naviguer(muet.Site() + "/", true);
  EXPECT_GE(chrono.elapsed(), 2900);
  EXPECT_LT(chrono.elapsed(), 6000);
  EXPECT_FALSE(window->PageChargee);
}

// Editing keys typed in a page's field stay with the page.
TEST_F(WebView, TheKeyboardReachesThePagesFields) {
  StartOnline();
  Show(UrlService + "?action=cat_recherche&q=lit");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->WebBrowser->setFocus();
  Eval("var f = document.querySelector('input[name=q]'); f.focus(); f.value = 'abc'; f.setSelectionRange(3, 3);");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Eval("document.activeElement.name") == "q"; }, 3000));
  QWidget* target = window->WebBrowser->focusProxy() ? window->WebBrowser->focusProxy() : window->WebBrowser;
  for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_X, Qt::Key_Right, Qt::Key_Y})
    QTest::keyClick(target, key);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Eval("document.activeElement.value") == "axby"; }, 3000))
      << Eval("document.activeElement.value").toStdString();
  EXPECT_TRUE(window->ModeSite()) << "Backspace did not leave the page";
}

TEST_F(WebView, SeeMyPlansNeedsALogin) {
  StartOnline();
  window->vrelMenuLabel8Click();
  window->mlChargerPlanClick();
  EXPECT_EQ(prompts().calls.back().text, "Vous devez être connecté pour charger un plan.");
  EXPECT_FALSE(window->ModeSite());
  LogIn();
  window->mlChargerPlanClick();
  EXPECT_TRUE(window->ModeSite());
  EXPECT_NE(PageAddress().find("/fr/mesplans?t="), std::string::npos) << PageAddress();
}

// "Se déconnecter" ends the session: the pages no longer know the user,
// the remembered password no longer logs her in behind her back, and
// cancelling the account dialog leaves her logged out.
TEST_F(WebView, LoggingOutEndsTheSession) {
  StartOnline();
  LogIn();
  const auto pageText = [this] { return Eval("document.body.innerText").toStdString(); };
  Show(UrlSite + "/fr/mesplans");
  ASSERT_NE(pageText().find("Connecté en tant que alice"), std::string::npos) << pageText();

  prompts().calls.clear();
  QAction* seDeconnecter = MenuAction("Se déconnecter");
  ASSERT_NE(seDeconnecter, nullptr);
  seDeconnecter->trigger();  // the account dialog cancelled
  ASSERT_EQ(prompts().calls.size(), 1u);
  EXPECT_EQ(prompts().calls[0].kind, ScriptedPrompts::Kind::Account);
  EXPECT_EQ(prompts().calls[0].text, "alice") << "pre-filled";
  EXPECT_FALSE(Net().Connecte);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pageText().find("Bienvenue !") != std::string::npos; }, 5000)) << pageText();
  EXPECT_EQ(pageText().find("alice"), std::string::npos) << pageText();
  Show(UrlSite + "/fr/mesplans");
  EXPECT_NE(pageText().find("Vous n'êtes pas connecté"), std::string::npos) << pageText();

  prompts().calls.clear();
  window->mlChargerPlanClick();
  ASSERT_FALSE(prompts().calls.empty());
  EXPECT_EQ(prompts().calls[0].kind, ScriptedPrompts::Kind::Account) << "the account dialog, not a silent login";
  EXPECT_EQ(prompts().calls[0].text, "alice");
  EXPECT_FALSE(Net().Connecte);
}

}  // namespace
}  // namespace ostralune::testing

// The web pages over HTTP: a login seen by the home page opens a session
// whose cookie holds a random token, never the user id; the user's plans
// and a plan's page show what that session may see, each plan with its
// "ostralune://open/<id>" link, and every stored text is escaped.
#include <regex>

#include "ServeurReel.h"

namespace ostralune {
namespace {

// Each test gets a real server, started by ServeurReel over the store kind of the parameter.
class PagesWeb : public ::testing::WithParamInterface<SorteMagasin>, public ServeurReel {
 protected:
  PagesWeb() : ServeurReel(GetParam()) {}

  // The home page address for a login, carrying the userid in the query.
  static std::string Accueil(const std::string& userid) {
    return "/soft2.php?action=site_accueil&email=a%40exemple.fr&version=3.2&userid=" + userid + "&t=7";
  }

  // The "Cookie" header a browser sends after the home page of this login.
  std::string Session(const std::string& userid) {
    const auto page = Obtenir(Accueil(userid));
    if (!page) return {};
    const std::string cookie = page->get_header_value("Set-Cookie");
    // Keeps only the name=value pair that a browser sends back. A missing header makes find return
    // npos, and substr then keeps the empty string.
    return cookie.substr(0, cookie.find(';'));
  }

  // Checks the status and returns the body, or an empty string when no response came.
  std::string VoirPlan(const std::string& planid, const std::string& cookie, int statut) {
    const auto page = Obtenir("/soft2.php?action=voir_plan&planid=" + planid, cookie);
    EXPECT_TRUE(page);
    if (!page) return {};
    EXPECT_EQ(page->status, statut) << planid << " " << cookie;
    return page->body;
  }

  static bool Contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
  }
  // The exact link markup expected for a plan's open button.
  static std::string Ouvrir(const std::string& planid) { return "href=\"ostralune://open/" + planid + "\">Ouvrir</a>"; }
};

TEST_P(PagesWeb, ALoginOnTheHomePageOpensAnHttpOnlySessionThatIsNotTheUserId) {
  // A port of 0 or less means the server did not start.
  ASSERT_GT(port, 0);
  const std::string alice = banc.Compte("Alice");
  const std::string bernard = banc.Compte("Bernard");

  const auto accueil = Obtenir(Accueil(alice));
  ASSERT_TRUE(accueil);
  EXPECT_EQ(accueil->status, 200);
  EXPECT_TRUE(Contient(accueil->body, "lang=\"fr\""));
  EXPECT_TRUE(Contient(accueil->body, "Bonjour Alice"));
  for (const char* lien : {"href=\"/fr/mesplans\"", "href=\"ostralune://editeur\"", "action=cat_recherche"}) {
    EXPECT_TRUE(Contient(accueil->body, lien)) << lien;
  }
  EXPECT_FALSE(Contient(accueil->body, alice)) << "the page never shows the user id";

  const std::string cookie = accueil->get_header_value("Set-Cookie");
  // After the name, the value must be exactly 32 lowercase hex digits, followed by the attributes.
  EXPECT_TRUE(std::regex_match(cookie, std::regex("ostralune_session=[0-9a-f]{32}; .*"))) << cookie;
  EXPECT_FALSE(Contient(cookie, alice)) << cookie;
  for (const char* attribut : {"; HttpOnly", "; SameSite=Lax", "; Path=/"}) {
    EXPECT_TRUE(Contient(cookie, attribut)) << attribut;
  }
  const std::string session = cookie.substr(0, cookie.find(';'));

  // The session names the user on pages whose address carries no user id,
  // and the same login does not open another one.
  const auto racine = Obtenir("/", session);
  ASSERT_TRUE(racine);
  EXPECT_TRUE(Contient(racine->body, "Bonjour Alice"));
  // A valid session is neither replaced nor renewed on pages that carry no userid, nor on the same
  // login's home page.
  EXPECT_FALSE(racine->has_header("Set-Cookie"));
  const auto encore = Obtenir(Accueil(alice), session);
  ASSERT_TRUE(encore);
  EXPECT_FALSE(encore->has_header("Set-Cookie"));

  // Another login in the same browser replaces the session.
  const auto autre = Obtenir(Accueil(bernard), session);
  ASSERT_TRUE(autre);
  EXPECT_TRUE(Contient(autre->body, "Bonjour Bernard"));
  EXPECT_TRUE(autre->has_header("Set-Cookie"));
  // The new cookie's leading characters differ from the old pair, so the token changed.
  EXPECT_NE(autre->get_header_value("Set-Cookie").substr(0, session.size()), session);

  // Unknown user ids and visitors get the welcome, and no cookie.
  for (const std::string& chemin : {Accueil("0123456789abcdef0123456789abcdef"), std::string("/"), std::string("/fr/"),
                                    std::string("/soft2.php?action=site_accueil&t=3")}) {
    const auto visiteur = Obtenir(chemin);
    ASSERT_TRUE(visiteur);
    EXPECT_EQ(visiteur->status, 200) << chemin;
    EXPECT_TRUE(Contient(visiteur->body, "Bienvenue !")) << chemin;
    EXPECT_FALSE(visiteur->has_header("Set-Cookie")) << chemin;
  }
}

TEST_P(PagesWeb, MyPlansListsTheSessionUsersPlansThenThoseOthersShare) {
  ASSERT_GT(port, 0);
  const std::string alice = banc.Compte("Alice");
  // Bernard's login holds a quote and a tag, to show that logins are escaped too.
  const std::string bernard = banc.Compte("Bernard\"<b>");
  const std::string salon = banc.NouveauPlan(alice, "Salon & cuisine", 0)["planid"];
  const std::string garage = banc.NouveauPlan(alice, "Garage", 3)["planid"];
  // Only the salon gets a preview.
  banc.magasin.EnregistrerApercu(std::stoll(salon), Apercu{"\x89PNG...", 1, 1});
  const std::string prive = banc.NouveauPlan(bernard, "Privé de Bernard", 0)["planid"];
  std::vector<std::string> partages;
  for (int partage = 1; partage <= 3; ++partage) {
    partages.push_back(
        banc.NouveauPlan(bernard, "<script>alert(" + std::to_string(partage) + ")</script>", partage)["planid"]);
  }

  // Without a session, or with the user id put in the cookie by hand,
  // nobody is logged in.
  for (const std::string& cookie : {std::string(), "ostralune_session=" + alice, "ostralune_userid=" + alice}) {
    const auto anonyme = Obtenir("/fr/mesplans?t=42", cookie);
    ASSERT_TRUE(anonyme);
    EXPECT_EQ(anonyme->status, 200);
    EXPECT_TRUE(Contient(anonyme->body, "Connectez-vous depuis Ostralune")) << cookie;
    EXPECT_FALSE(Contient(anonyme->body, "ostralune://open/")) << cookie;
  }

  // The session cookie comes after another cookie, so the server must find it among several.
  const auto page = Obtenir("/fr/mesplans?t=42", "autre=1; " + Session(alice));
  ASSERT_TRUE(page);
  const std::string& html = page->body;
  // Everything before this heading is Alice's own list, and everything after it is the shared
  // list.
  const size_t partagesDebut = html.find("Plans partagés par les autres utilisateurs");
  ASSERT_NE(partagesDebut, std::string::npos);
  const std::string miens = html.substr(0, partagesDebut);
  const std::string autres = html.substr(partagesDebut);

  EXPECT_TRUE(Contient(miens, "Salon &amp; cuisine"));
  EXPECT_TRUE(Contient(miens, Ouvrir(salon)));
  EXPECT_TRUE(Contient(miens, Ouvrir(garage)));
  EXPECT_TRUE(Contient(miens, "Partage : Aucun"));
  EXPECT_TRUE(Contient(miens, "<img src=\"/apercu/" + salon + ".png\""));
  // The garage has no preview, so no picture is shown for it anywhere on the page.
  EXPECT_FALSE(Contient(html, "/apercu/" + garage + ".png")) << "no preview, no picture";

  for (const std::string& planid : partages) EXPECT_TRUE(Contient(autres, Ouvrir(planid))) << planid;
  // Bernard's level-0 plan appears in neither list.
  EXPECT_FALSE(Contient(html, "ostralune://open/" + prive));
  // The garage is at level 3, yet it is listed only under Alice's own plans.
  EXPECT_FALSE(Contient(autres, Ouvrir(garage))) << "her own plans are not among the shared ones";
  EXPECT_TRUE(Contient(autres, "&lt;script&gt;alert(3)&lt;/script&gt;"));
  EXPECT_TRUE(Contient(autres, "Par Bernard&quot;&lt;b&gt;"));
  EXPECT_FALSE(Contient(html, "<script>"));
  EXPECT_FALSE(Contient(html, "<b>"));

  // A session ends after a month.
  const std::string session = Session(alice);
  // Moves the server's clock forward 31 days; the same cookie must then be ignored.
  banc.maintenant += std::chrono::days(31);
  const auto expiree = Obtenir("/fr/mesplans", session);
  ASSERT_TRUE(expiree);
  EXPECT_TRUE(Contient(expiree->body, "Connectez-vous depuis Ostralune"));
}

TEST_P(PagesWeb, APlanPageAndItsPreviewShowPrivatePlansToTheirCreatorOnly) {
  ASSERT_GT(port, 0);
  const std::string alice = banc.Compte("Alice");
  const std::string bernard = banc.Compte("Bernard");
  const std::string prive = banc.NouveauPlan(alice, "Secret d'Alice", 0)["planid"];
  // A level-1 plan, which the test expects to show to anyone.
  const std::string lecture = banc.NouveauPlan(alice, "Ouvert", 1)["planid"];
  banc.magasin.EnregistrerApercu(std::stoll(prive), Apercu{"\x89PNG...", 1, 1});
  const std::string deAlice = Session(alice);
  const std::string deBernard = Session(bernard);

  const std::string page = VoirPlan(prive, deAlice, 200);
  // The apostrophe is escaped as &#39;.
  EXPECT_TRUE(Contient(page, "Secret d&#39;Alice"));
  EXPECT_TRUE(Contient(page, "href=\"ostralune://open/" + prive + "\""));
  EXPECT_TRUE(Contient(page, "src=\"/apercu/" + prive + ".png\""));
  EXPECT_TRUE(Contient(page, "Créé par Alice"));
  EXPECT_TRUE(Contient(page, "<strong>Aucun</strong>"));
  // Another user and a visitor both get a 404, the same answer as for a plan that does not exist.
  for (const std::string& cookie : {deBernard, std::string()}) {
    EXPECT_FALSE(Contient(VoirPlan(prive, cookie, 404), "Secret"));
    const auto apercu = Obtenir("/apercu/" + prive + ".png", cookie);
    ASSERT_TRUE(apercu);
    EXPECT_EQ(apercu->status, 404);
  }
  const auto apercu = Obtenir("/apercu/" + prive + ".png", deAlice);
  ASSERT_TRUE(apercu);
  EXPECT_EQ(apercu->status, 200);
  EXPECT_EQ(apercu->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(apercu->body, "\x89PNG...");

  // A shared plan shows to anyone, with no preview when it has none.
  const std::string ouvert = VoirPlan(lecture, "", 200);
  EXPECT_TRUE(Contient(ouvert, "href=\"ostralune://open/" + lecture + "\""));
  EXPECT_TRUE(Contient(ouvert, "Ce plan n'a pas d'aperçu."));
  // Empty, zero, negative, non-numeric, absent, a trailing character and an encoded space must all
  // give 404.
  for (const std::string& invalide : {std::string(), std::string("0"), std::string("-1"), std::string("abc"),
                                      std::string("999"), lecture + "x", std::string("1%20")}) {
    VoirPlan(invalide, deAlice, 404);
  }
}

INSTANTIATE_TEST_SUITE_P(Magasins, PagesWeb, ChaqueMagasin(), NomMagasin);

}  // namespace
}  // namespace ostralune

// What reaches the client from the wire: answers taken only with a valid
// signature, error statuses and unreachable proxies ending as empty results
// with the cursor back to normal, and the request as the service expects it.
#include <QTcpServer>

#include "ClientFixture.h"
#include "protocole/Protocole.h"
#include "support/ServeurFactice.h"
#include "support/ServeurImages.h"

namespace ostralune::testing {
namespace {

// Appends a crc line computed by Signature over the lines with the two texts; the client accepts
// "Ol" and "Vx" unless settings change them, as TheSignatureTextsAreSettings shows.
std::string Signee(const std::string& lignes, const std::string& prefixe = "Ol", const std::string& suffixe = "Vx") {
  return lignes + "\r\ncrc=" + Signature(lignes, prefixe, suffixe);
}

using Transport = ClientFixture;

TEST_F(Transport, ValuesAreTakenOnlyWithTheirSignature) {
  const std::string lignes = "code=200\r\nuserid=7";
  std::string minuscules = Signee(lignes);
  // The lines are already lower case, so only the signature's letters change; its acceptance shows
  // the crc is compared without regard to case.
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string changee = Signee(lignes);
  // Index 6 is the second '0' of "code=200", so the signed lines now read code=210 and the
  // signature no longer matches.
  changee[6] = '1';
  const struct {
    const char* nom;
    std::string corps;
    bool accepte;
  } cas[] = {
      {"signed", Signee(lignes), true},
      {"crc first", "crc=" + Signature(lignes, "Ol", "Vx") + "\r\n" + lignes, true},
      {"lower-case crc", minuscules, true},
      {"changed character", changee, false},
      {"no crc", lignes, false},
      {"other signature texts", Signee(lignes, "Zz", "Vx"), false},
  };
  for (const auto& c : cas) {
    ServeurFactice faux(200, c.corps);
    // A rejected answer yields no values at all, so code reads empty rather than 200.
    const NameValueList valeurs = RequeteValeurs(faux.Adresse(), "", "action=connect");
    EXPECT_EQ(valeurs.Value("code"), c.accepte ? "200" : "") << c.nom;
  }
}

TEST_F(Transport, TheSignatureTextsAreSettings) {
  EcrireParametre("SignaturePrefixe", "Ab");
  EcrireParametre("SignatureSuffixe", "Cd");
  ServeurFactice faux(200, Signee("code=200", "Ab", "Cd"));
  EXPECT_EQ(RequeteValeurs(faux.Adresse(), "", "action=connect").Value("code"), "200");
}

TEST_F(Transport, TheRequestCarriesTheHeadersAndTheBodyAsGiven) {
  // The body is padded with CR LF and spaces, and RequeteTexte must return "200 ok", so the text
  // is trimmed at both ends.
  ServeurFactice faux(200, "\r\n  200 ok \r\n\r\n");
  EXPECT_EQ(RequeteTexte(faux.Adresse() + "?t=12", "", "action=test_connexion"), "200 ok");
  const std::string& r = faux.Requete();
  // rfind from position 0 tests a prefix: the request is a POST to /soft2.php that keeps the query
  // string of the address, with any HTTP/1.x version.
  EXPECT_EQ(r.rfind("POST /soft2.php?t=12 HTTP/1.", 0), 0u) << r;
  EXPECT_NE(r.find("User-Agent: Mozilla/4.0\r\n"), std::string::npos);
  EXPECT_NE(r.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
  EXPECT_NE(r.find("Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"), std::string::npos);
  // 21 is the length of "action=test_connexion", and the request's last 21 bytes must be that body
  // unchanged.
  EXPECT_NE(r.find("Content-Length: 21\r\n"), std::string::npos);
  EXPECT_EQ(r.substr(r.size() - 21), "action=test_connexion");
}

TEST_F(Transport, ErrorStatusesFailExceptAuthentication) {
  for (const int statut : {400, 404, 500, 503}) {
    // The body is validly signed, so only the status can make these calls fail.
    ServeurFactice faux(statut, Signee("code=200"));
    EXPECT_TRUE(RequeteValeurs(faux.Adresse(), "", "action=connect").Empty()) << statut;
    EXPECT_EQ(RequeteTexte(faux.Adresse(), "", "action=erreur&msg=x"), "") << statut;
    EXPECT_FALSE(Telecharger(faux.Adresse())) << statut;
  }
  // 401 is the exception: its signed body is still read, so the service's message value is
  // available.
  ServeurFactice refus(401, Signee("code=401\r\nmessage=Mot de passe incorrect"));
  EXPECT_EQ(RequeteValeurs(refus.Adresse(), "", "action=connect").Value("message"), "Mot de passe incorrect");
  // Checked after all the failures, so none of them may leave an override cursor set.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The status line of a cut-off answer still says 200: the missing bytes
// make it a failure, not a shorter body.
TEST_F(Transport, AnAnswerCutOffBeforeItsLengthFails) {
  ServeurImages serveur;
  const std::string corps(5000, 'x');
  serveur.Servir("coupee", {corps, 200, ServeurImages::Envoi::Coupe});
  serveur.Servir("entiere", {corps});
  EXPECT_FALSE(Telecharger(serveur.AdresseImage("coupee")));
  EXPECT_EQ(Telecharger(serveur.AdresseImage("entiere")), corps);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Transport, AnUnreachableProxyGivesEmptyResultsAndTheNormalCursor) {
  // Listening and then closing at once gives a local port that now refuses connections, used as
  // the proxy port.
  QTcpServer ferme;
  ferme.listen(QHostAddress::LocalHost);
  const quint16 port = ferme.serverPort();
  ferme.close();
  EcrireParametre("Proxy", "127.0.0.1");
  EcrireParametre("ProxyPort", std::to_string(port));
  EXPECT_EQ(TesterConnexion(), "");
  EXPECT_TRUE(RequeteValeurs(AdresseService(), "", "action=connect").Empty());
  EXPECT_FALSE(Telecharger(UrlSite + "/"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  prompts().comptes = {ScriptedPrompts::Compte{"alice", "alice@exemple.fr", "secret", true}};
  // With the proxy still unreachable, the login fails and shows only the translated
  // connection-error text.
  EXPECT_FALSE(Net().Connecter(true));
  EXPECT_EQ(Aides(), std::vector<std::string>{Traduire("NET_CONNEXION_ERROR")});

  // The proxy is read anew for every request.
  EcrireParametre("Proxy", "");
  // Only the setting changes before this call, yet the service is reached and answers with a text
  // starting with 200.
  EXPECT_EQ(TesterConnexion().substr(0, 3), "200");
}

}  // namespace
}  // namespace ostralune::testing

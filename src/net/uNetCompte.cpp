// Logging in to the service, silently with the remembered password or
// through the account dialog, logging out, and the error reports.

#include <stdexcept>

#include "common/Aide.h"
#include "common/Formater.h"
#include "common/Identite.h"
#include "common/MotDePasse.h"
#include "common/Parametres.h"
#include "common/Prompts.h"
#include "common/Utilisateur.h"
#include "common/uMultilangue.h"
#include "net/uNet.h"
#include "protocole/Protocole.h"

namespace ostralune {

namespace {

// The password is remembered only in protected form; when it cannot be
// protected, it is not remembered at all.
std::string PassAMemoriser(const std::string& pass) {
  try {
    return ProtegerMotDePasse(pass);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::string TesterConnexion() { return RequeteTexte(AdresseService(), "", CorpsRequete("test_connexion", {})); }

bool TBlomaNet::SignalerErreur(const std::string& texte) {
  return RequeteTexte(AdresseService(), "", CorpsRequete("erreur", {{"msg", texte}})).rfind("200", 0) == 0;
}

void TBlomaNet::Deconnecter() {
  Connecte = false;
  deconnecte_ = true;
}

bool TBlomaNet::Connecter(bool memoriseAutorise) {
  if (Connecte) return false;
  TUserInfo& u = Utilisateur;
  u.Login = LireParametre("Login");
  u.Email = LireParametre("EMail");
  u.Pass = DeprotegerMotDePasse(LireParametre("Pass"));

  const char* action = "connect";
  bool memoriser = true;
  if (u.Email.empty() || u.Login.empty()) {
    if (!Dialogues || !Dialogues->DemanderCompte(u.Login, u.Email, u.Pass, memoriser)) return false;
    action = "enregistrement";
  } else if (u.Pass.empty() || !memoriseAutorise || deconnecte_) {
    if (!Dialogues || !Dialogues->DemanderCompte(u.Login, u.Email, u.Pass, memoriser)) return false;
  }

  const NameValueList reponse = RequeteValeurs(
      AdresseService(), "",
      CorpsRequete(action, {{"login", u.Login}, {"email", u.Email}, {"pass", u.Pass}, {"version", VersionLogiciel}}));
  const std::string code = reponse.Value("code");
  if (code == "200") {
    EcrireParametre("Login", u.Login);
    EcrireParametre("Email", u.Email);
    EcrireParametre("Pass", memoriser ? PassAMemoriser(u.Pass) : std::string());
    u.UserId = reponse.Value("userid");
    if (!reponse.Value("nom_soft").empty()) NomLogiciel = reponse.Value("nom_soft");
    Connecte = true;
    deconnecte_ = false;
    if (OnConnect) OnConnect();
    return true;
  }
  if (code == "402") {
    const std::string url = reponse.Value("url");
    // Only a web address is opened (the dialogs check it).
    if (Prompts().AskYesNo(Formater(Traduire("NET_NEW_VERSION"), {url})) && Dialogues) Dialogues->OuvrirAdresse(url);
    return false;
  }
  AfficherMessage(MessageReponse(reponse));
  // A password the service refused is forgotten; one it could not check
  // (too many tries lately, a failure of its own) stays remembered.
  if (code != "429" && code != "500") EcrireParametre("Pass", "");
  return false;
}

}  // namespace ostralune

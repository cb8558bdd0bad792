#pragma once
// The service client: requests posted to the endpoint and waited for while
// the window keeps serving its events, downloads, and the logged-in state
// with the operations on accounts, plans and pictures.

#include <functional>
#include <optional>
#include <string>

#include "common/NameValueList.h"
#include "common/PlanInfo.h"
#include "net/PromptsEnLigne.h"

namespace ostralune {

// A text request: the answer's text, empty on any failure. The body is sent
// as it is (its values already encoded).
std::string RequeteTexte(const std::string& adresse, const std::string& cookie, const std::string& corps);
// A values request: the answer's lines when its signature holds, an empty
// list on any failure.
NameValueList RequeteValeurs(const std::string& adresse, const std::string& cookie, const std::string& corps);
// The "message" of a refused values answer; when it has none (no answer, a
// broken one), the text saying the service could not be reached.
std::string MessageReponse(const NameValueList& reponse);
// A plain GET: the body, or nothing on any failure.
std::optional<std::string> Telecharger(const std::string& adresse);

// The answer to "test_connexion", empty when the service does not answer.
std::string TesterConnexion();

// The endpoint's address for one request, "t=" included.
std::string AdresseService();

class TBlomaNet {
 public:
  bool Connecte = false;
  // After each successful login.
  std::function<void()> OnConnect;
  // The online dialogs; installed by the program, or by tests.
  TPromptsEnLigne* Dialogues = nullptr;

  bool SignalerErreur(const std::string& texte);
  // True only when this call logged in.
  bool Connecter(bool memoriseAutorise);
  // Logged out: until the user logs in again through the account dialog,
  // the remembered password no longer logs in silently.
  void Deconnecter();
  // Fills the plan, or the message.
  void ChargerPlan(const std::string& cle, TPlanInfo& plan, std::string& message);
  bool SauverPlan(TPlanInfo& plan);
  // The preview, as PNG bytes.
  bool SauverApercu(const std::string& planId, const std::string& png);
  // The address of a picture key; empty when the service gives none.
  std::string UrlObjet(const std::string& cle);
  // The key of a picture address, the picture downloaded into the cache
  // unless the cache holds it already (only a whole image is cached); empty
  // when the service gives no key fit for a cache file name.
  std::string AjouterUrlObjet(const std::string& url);

 private:
  bool deconnecte_ = false;
};

// The one instance, created at first use; LibererNet ends it.
TBlomaNet& Net();
void LibererNet();

}  // namespace ostralune

#pragma once
// The service's web pages, in French, that the program's browser shows:
// the home page, the user's plans, a plan's page with its preview, and the
// search among the gallery's furniture pictures. Plans open in the program
// through "ostralune://open/<id>" links.
//
// The program names its user only on the home page it loads after a login;
// that page opens a session whose random token the browser keeps in a
// cookie, so the pages that follow know her without a user id.

#include <chrono>
#include <optional>
#include <string>

#include "service/Dates.h"
#include "service/Galerie.h"
#include "service/Html.h"
#include "service/Magasin.h"

namespace ostralune {

class Pages {
 public:
  Pages(
      Magasin& magasin, const Galerie& galerie, Horloge horloge = [] { return std::chrono::system_clock::now(); });

  // A known `userid` greets its user and opens a session, unless `session`
  // already is hers; without one, `session` may name the user.
  PageWeb Accueil(const std::string& userid, const std::string& session, const std::string& version);
  PageWeb MesPlans(const std::string& session);
  PageWeb VoirPlan(const std::string& planid, const std::string& session);
  // The PNG of a plan its reader may see.
  PageWeb ApercuPlan(const std::string& planid, const std::string& session);

  // The gallery's pictures for an object's name. Each result links to
  // `site` + "/fr/image?url=" + the picture's own address + "&q=" + the
  // encoded name; `site` ("http://host:port") is how the browser reaches
  // the service, so that the program recognises the links.
  PageWeb RechercheImages(const std::string& nom, const std::string& site);
  // A picture alone, for a result link the program did not take.
  PageWeb Image(const std::string& url, const std::string& nom);
  // A JPEG file of the gallery.
  PageWeb FichierGalerie(const std::string& fichier);

  PageWeb Introuvable();

 private:
  std::optional<Compte> CompteDeSession(const std::string& jeton);
  // The new session's token.
  std::string OuvrirSession(const Compte& compte);
  // The plan when this user may see it.
  std::optional<PlanEnLigne> PlanVisible(const std::string& planid, const std::optional<Compte>& compte);
  int64_t Maintenant() const { return Microsecondes(horloge_()); }

  Magasin& magasin_;
  const Galerie& galerie_;
  Horloge horloge_;
};

}  // namespace ostralune

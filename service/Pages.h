#pragma once
// The service's web pages, in French, that the program's browser shows:
// the home page, the user's plans, one plan's page and its preview. Each
// plan is opened in the program through an "ostralune://open/<id>" link.

#include <optional>
#include <string>

#include "service/Magasin.h"

namespace ostralune {

struct PageWeb {
  int statut = 200;
  std::string type = "text/html; charset=utf-8";
  std::string contenu;
  // The user id that named a known account, for the browser to keep.
  std::string userIdAMemoriser;
};

class Pages {
 public:
  explicit Pages(Magasin& magasin) : magasin_(magasin) {}

  // `userid` may be empty or unknown: the page then greets a visitor.
  PageWeb Accueil(const std::string& userid);
  PageWeb MesPlans(const std::string& userid);
  PageWeb VoirPlan(const std::string& planid, const std::string& userid);
  // The PNG of a plan its reader may see.
  PageWeb ApercuPlan(const std::string& planid, const std::string& userid);
  PageWeb RechercheImages();
  PageWeb Introuvable();

 private:
  std::optional<Compte> Utilisateur(const std::string& userid);
  // The plan when this user may see it.
  std::optional<PlanEnLigne> PlanVisible(const std::string& planid, const std::optional<Compte>& compte);

  Magasin& magasin_;
};

// The text with "&", "<", ">", '"' and "'" written as HTML entities.
std::string EchapperHtml(const std::string& texte);

}  // namespace ostralune

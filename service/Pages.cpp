#include "service/Pages.h"

#include <vector>

#include "service/Dates.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

constexpr int64_t kPlansPartagesMax = 50;
constexpr const char* kNomsPartage[] = {"Aucun", "Lecture", "Modification", "Utilisation"};

std::string Gabarit(const std::string& titre, const std::string& corps) {
  return "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>" + EchapperHtml(titre) +
         "</title><style>body{font-family:sans-serif;margin:2em;max-width:50em}"
         "li{margin:.4em 0}.details{color:#666}</style></head><body>\n<h1>" +
         EchapperHtml(titre) + "</h1>\n" + corps +
         "<p><a href=\"/\">Accueil</a> · <a href=\"ostralune://editeur\">Retour à l'éditeur</a></p>\n</body></html>\n";
}

std::string Jour(int64_t date) { return TexteDate(date).substr(0, 16); }

std::string ListePlans(const std::vector<PlanEnLigne>& plans) {
  if (plans.empty()) return "<p>Aucun plan pour l'instant.</p>\n";
  std::string liste = "<ul>\n";
  for (const PlanEnLigne& plan : plans) {
    const std::string id = std::to_string(plan.planid);
    liste += "<li><a href=\"ostralune://open/" + id + "\">" + EchapperHtml(plan.titre) +
             "</a> <span class=\"details\">par " + EchapperHtml(plan.loginCree) + ", partage " +
             kNomsPartage[plan.partage] + ", modifié le " + Jour(plan.dateModification) +
             "</span> — <a href=\"/soft2.php?action=voir_plan&amp;planid=" + id + "\">voir</a></li>\n";
  }
  return liste + "</ul>\n";
}

PageWeb Page(int statut, const std::string& titre, const std::string& corps) {
  return PageWeb{statut, "text/html; charset=utf-8", Gabarit(titre, corps), ""};
}

}  // namespace

std::string EchapperHtml(const std::string& texte) {
  std::string echappe;
  echappe.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '&':
        echappe += "&amp;";
        break;
      case '<':
        echappe += "&lt;";
        break;
      case '>':
        echappe += "&gt;";
        break;
      case '"':
        echappe += "&quot;";
        break;
      case '\'':
        echappe += "&#39;";
        break;
      default:
        echappe += c;
    }
  }
  return echappe;
}

std::optional<Compte> Pages::Utilisateur(const std::string& userid) {
  return userid.empty() ? std::nullopt : magasin_.CompteParUserId(userid);
}

std::optional<PlanEnLigne> Pages::PlanVisible(const std::string& planid, const std::optional<Compte>& compte) {
  const auto id = Identifiant(planid);
  auto plan = id ? magasin_.Plan(*id) : std::nullopt;
  if (plan && plan->partage == kPartageAucun && (!compte || compte->id != plan->createur)) return std::nullopt;
  return plan;
}

PageWeb Pages::Accueil(const std::string& userid) {
  const auto compte = Utilisateur(userid);
  std::string corps =
      "<p>Bienvenue sur le service local d'Ostralune. Les plans sauvegardés en ligne y sont conservés et partagés "
      "selon le niveau choisi par leur auteur.</p>\n";
  if (compte) {
    corps += "<p>Bonjour " + EchapperHtml(compte->login) + ".</p>\n<h2>Mes plans</h2>\n" +
             ListePlans(magasin_.PlansDe(compte->id));
  } else {
    corps +=
        "<p>Pour sauvegarder vos plans, créez un compte depuis Ostralune avec la commande « Sauver ce plan ».</p>\n";
  }
  corps += "<h2>Plans partagés</h2>\n" + ListePlans(magasin_.PlansPartages(compte ? compte->id : 0, kPlansPartagesMax));
  PageWeb page = Page(200, "Ostralune", corps);
  if (compte) page.userIdAMemoriser = compte->userid;
  return page;
}

PageWeb Pages::MesPlans(const std::string& userid) {
  const auto compte = Utilisateur(userid);
  if (!compte) {
    return Page(200, "Mes plans",
                "<p>Connectez-vous depuis Ostralune pour voir vos plans : commande « Voir mes plans ».</p>\n");
  }
  return Page(200, "Mes plans", ListePlans(magasin_.PlansDe(compte->id)));
}

PageWeb Pages::VoirPlan(const std::string& planid, const std::string& userid) {
  const auto plan = PlanVisible(planid, Utilisateur(userid));
  if (!plan) return Page(404, "Plan introuvable", "<p>Ce plan n'existe pas ou il est privé.</p>\n");
  const std::string id = std::to_string(plan->planid);
  std::string corps = "<p class=\"details\">Créé par " + EchapperHtml(plan->loginCree) + " le " +
                      Jour(plan->dateCreation) + ", modifié par " + EchapperHtml(plan->loginModif) + " le " +
                      Jour(plan->dateModification) + ", partage " + kNomsPartage[plan->partage] + ".</p>\n";
  if (magasin_.ApercuDuPlan(plan->planid)) {
    corps += "<p><img src=\"/apercu/" + id + ".png\" alt=\"Aperçu du plan\"></p>\n";
  }
  corps += "<p><a href=\"ostralune://open/" + id + "\">Ouvrir ce plan dans Ostralune</a></p>\n";
  return Page(200, plan->titre, corps);
}

PageWeb Pages::ApercuPlan(const std::string& planid, const std::string& userid) {
  const auto plan = PlanVisible(planid, Utilisateur(userid));
  const auto apercu = plan ? magasin_.ApercuDuPlan(plan->planid) : std::nullopt;
  if (!apercu) return Introuvable();
  return PageWeb{200, "image/png", apercu->png, ""};
}

PageWeb Pages::RechercheImages() {
  return Page(200, "Recherche d'images",
              "<p>Le service local ne cherche pas d'images. Un lien vers une image JPEG de n'importe quel site "
              "peut être donné à l'objet sélectionné.</p>\n");
}

PageWeb Pages::Introuvable() { return Page(404, "Page introuvable", "<p>Cette page n'existe pas.</p>\n"); }

}  // namespace ostralune

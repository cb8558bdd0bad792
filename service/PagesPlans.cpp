// The pages of plans: the user's own and those others share, and one
// plan's page with its preview. A private plan shows to its creator only.

#include <ctime>

#include "service/Pages.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

// At most this many plans of others are listed under "Mes plans".
constexpr int64_t kPlansPartagesMax = 50;
// Both tables are indexed by `plan.partage`, so a plan's level must lie between 0 and 3, and their
// order must follow the levels' numbering.
constexpr const char* kNomsPartage[] = {"Aucun", "Lecture", "Modification", "Utilisation"};
constexpr const char* kExplicationsPartage[] = {
    "Privé : seul son auteur peut le voir.",
    "Tout le monde peut le voir ; seul son auteur peut l'enregistrer.",
    "Tout le monde peut le voir et le modifier ; seul son auteur choisit son nom et son partage.",
    "Tout le monde peut le voir et l'utiliser ; un autre utilisateur l'enregistre à son nom.",
};

// "15/12/2026 à 14:39" in the time of the computer, which is the user's.
std::string DateLisible(int64_t microsecondes) {
  // Microseconds are cut down to whole seconds, then broken down in local time. The 32-byte buffer
  // holds the 19 bytes of the text, "à" taking two.
  const std::time_t secondes = static_cast<std::time_t>(microsecondes / 1000000);
  std::tm heure{};
  localtime_r(&secondes, &heure);
  char texte[32];
  std::strftime(texte, sizeof texte, "%d/%m/%Y à %H:%M", &heure);
  return texte;
}

std::string AdressePlan(const PlanEnLigne& plan) {
  // Written with "&amp;" because each use puts it in an href attribute.
  return "/soft2.php?action=voir_plan&amp;planid=" + std::to_string(plan.planid);
}

std::string LienOuvrir(const PlanEnLigne& plan, const char* texte) {
  return "<a class=\"bouton\" href=\"ostralune://open/" + std::to_string(plan.planid) + "\">" + texte + "</a>";
}

// The thumbnail link appears only when the plan has a preview. The author's login is added only
// for lists of others' plans, and the title and login are escaped.
std::string CartePlan(const PlanEnLigne& plan, bool avecAuteur) {
  const std::string id = std::to_string(plan.planid);
  std::string carte = "<li class=\"plan\">";
  carte += plan.aApercu ? "<a class=\"vignette\" href=\"" + AdressePlan(plan) + "\"><img src=\"/apercu/" + id +
                              ".png\" alt=\"Aperçu\"></a>"
                        : std::string("<span class=\"vignette\">Pas d'aperçu</span>");
  carte +=
      "<div><h3><a href=\"" + AdressePlan(plan) + "\">" + EchapperHtml(plan.titre) + "</a></h3><div class=\"details\">";
  if (avecAuteur) carte += "Par " + EchapperHtml(plan.loginCree) + " · ";
  carte += "Partage : " + std::string(kNomsPartage[plan.partage]) + " · modifié le " +
           DateLisible(plan.dateModification) + "</div></div>" + LienOuvrir(plan, "Ouvrir") + "</li>\n";
  return carte;
}

std::string ListePlans(const std::vector<PlanEnLigne>& plans, bool avecAuteur, const char* siVide) {
  // An empty list shows the given sentence instead of an empty list element.
  if (plans.empty()) return "<p class=\"details\">" + std::string(siVide) + "</p>\n";
  std::string liste = "<ul class=\"plans\">\n";
  for (const PlanEnLigne& plan : plans) liste += CartePlan(plan, avecAuteur);
  return liste + "</ul>\n";
}

}  // namespace

std::optional<PlanEnLigne> Pages::PlanVisible(const std::string& planid, const std::optional<Compte>& compte) {
  // An id that does not read as a number gives no plan, without asking the store.
  const auto id = Identifiant(planid);
  auto plan = id ? magasin_.Plan(*id) : std::nullopt;
  // Only a private plan is hidden, from everyone but its creator, visitors without a session
  // included. Plans at any other sharing level show to anyone.
  if (plan && plan->partage == kPartageAucun && (!compte || compte->id != plan->createur)) return std::nullopt;
  return plan;
}

PageWeb Pages::MesPlans(const std::string& session) {
  const auto compte = CompteDeSession(session);
  // Without a valid session the page still answers 200, with a note on logging in from the
  // program.
  if (!compte) {
    return PageHtml(200, "Mes plans",
                    "<p class=\"note\">Vous n'êtes pas connecté. Connectez-vous depuis Ostralune, avec la commande "
                    "« Voir mes plans », pour retrouver ici vos plans.</p>\n");
  }
  // First the user's own plans without their author, then up to 50 shared plans, with this account
  // passed as `saufCompte`.
  std::string corps = "<p class=\"details\">Connecté en tant que " + EchapperHtml(compte->login) + ".</p>\n" +
                      ListePlans(magasin_.PlansDe(compte->id), false,
                                 "Vous n'avez pas encore de plan en ligne : la commande « Sauver ce plan » de "
                                 "l'éditeur en ajoute un.") +
                      "<h2>Plans partagés par les autres utilisateurs</h2>\n" +
                      ListePlans(magasin_.PlansPartages(compte->id, kPlansPartagesMax), true,
                                 "Personne ne partage de plan pour l'instant.");
  return PageHtml(200, "Mes plans", corps);
}

PageWeb Pages::VoirPlan(const std::string& planid, const std::string& session) {
  const auto plan = PlanVisible(planid, CompteDeSession(session));
  // A missing plan and a private one get the same 404, so the page does not tell them apart.
  if (!plan) return PageHtml(404, "Plan introuvable", "<p>Ce plan n'existe pas ou il est privé.</p>\n");
  std::string corps = "<p class=\"details\">Créé par " + EchapperHtml(plan->loginCree) + " le " +
                      DateLisible(plan->dateCreation) + " · modifié par " + EchapperHtml(plan->loginModif) + " le " +
                      DateLisible(plan->dateModification) + "</p>\n<p>Partage : <strong>" +
                      kNomsPartage[plan->partage] + "</strong>. " + kExplicationsPartage[plan->partage] + "</p>\n";
  corps += plan->aApercu ? "<p><img class=\"apercu\" src=\"/apercu/" + std::to_string(plan->planid) +
                               ".png\" alt=\"Aperçu du plan\"></p>\n"
                         : std::string("<p class=\"details\">Ce plan n'a pas d'aperçu.</p>\n");
  corps += "<div class=\"boutons\">" + LienOuvrir(*plan, "Ouvrir dans l'éditeur") +
           "<a class=\"bouton second\" href=\"/fr/mesplans\">Mes plans</a></div>\n";
  return PageHtml(200, plan->titre, corps);
}

PageWeb Pages::ApercuPlan(const std::string& planid, const std::string& session) {
  // The preview follows the same visibility rule as the plan's page. A hidden plan and a plan
  // without a preview both give the ordinary 404.
  const auto plan = PlanVisible(planid, CompteDeSession(session));
  const auto apercu = plan ? magasin_.ApercuDuPlan(plan->planid) : std::nullopt;
  if (!apercu) return Introuvable();
  return PageWeb{200, "image/png", apercu->png, ""};
}

}  // namespace ostralune

// The home page and the sessions it opens.

#include "service/Pages.h"

#include <utility>

#include "service/Secret.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

// A session outlives many runs of the program, not a month; microseconds.
constexpr int64_t kDureeSession =
    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::hours{24 * 30}).count();
// A token of any other length is refused before the store is asked.
constexpr size_t kTailleJeton = 32;
constexpr size_t kTailleMaxVersion = 20;

// Adds an "s" above one: 1 gives "1 plan", 3 gives "3 plans".
std::string Pluriel(size_t nombre, const std::string& mot) {
  return std::to_string(nombre) + " " + mot + (nombre > 1 ? "s" : "");
}

}  // namespace

Pages::Pages(Magasin& magasin, const Galerie& galerie, Horloge horloge)
    : magasin_(magasin), galerie_(galerie), horloge_(std::move(horloge)) {}

std::optional<Compte> Pages::CompteDeSession(const std::string& jeton) {
  if (jeton.size() != kTailleJeton) return std::nullopt;
  // The store is handed now minus 30 days, in microseconds, as `depuis`, the cutoff for the
  // session's date.
  return magasin_.CompteDeSession(jeton, Maintenant() - kDureeSession);
}

std::string Pages::OuvrirSession(const Compte& compte) {
  // Sessions older than the same 30-day cutoff are dropped each time one opens, so the store is
  // pruned without a separate task.
  magasin_.OublierSessions(Maintenant() - kDureeSession);
  std::string jeton = JetonAleatoire();
  magasin_.OuvrirSession(jeton, compte.id, Maintenant());
  return jeton;
}

PageWeb Pages::Accueil(const std::string& userid, const std::string& session, const std::string& version) {
  auto compte = userid.empty() ? std::nullopt : magasin_.CompteParUserId(userid);
  std::string ouverte;
  if (compte) {
    const auto deSession = CompteDeSession(session);
    // A userid the store knows opens a session only when the cookie's session is missing, expired
    // or another account's. Otherwise `ouverte` stays empty and no new token leaves.
    if (!deSession || deSession->id != compte->id) ouverte = OuvrirSession(*compte);
  } else {
    // With no known userid, the session cookie alone may name the user, and no session is opened.
    compte = CompteDeSession(session);
  }

  std::string corps = compte ? "<p><strong>Bonjour " + EchapperHtml(compte->login) + " !</strong></p>\n"
                             : std::string("<p><strong>Bienvenue !</strong></p>\n");
  corps +=
      "<p>Ostralune dessine le plan de votre logement en deux dimensions : tracez les murs à la souris, posez les "
      "portes, les fenêtres et les meubles ; le logiciel trouve les pièces et calcule leurs surfaces.</p>\n"
      "<p>Ce service conserve les plans que vous sauvegardez en ligne, avec leur aperçu, et les partage selon le "
      "niveau que vous choisissez : Aucun, Lecture, Modification ou Utilisation. Sa galerie propose des images de "
      "meubles vus de dessus pour les objets de vos plans.</p>\n"
      "<div class=\"boutons\"><a class=\"bouton\" href=\"/fr/mesplans\">Mes plans</a>"
      "<a class=\"bouton second\" href=\"/soft2.php?action=cat_recherche\">Rechercher une image de meuble</a>"
      "<a class=\"bouton second\" href=\"ostralune://editeur\">Retour à l'éditeur</a></div>\n";
  if (compte) {
    // Counts the user's plans by fetching them all.
    const size_t nombre = magasin_.PlansDe(compte->id).size();
    corps += nombre == 0 ? "<p>Vous n'avez pas encore de plan en ligne : la commande « Sauver ce plan » de "
                           "l'éditeur en ajoute un.</p>\n"
                         : "<p>Vous avez " + Pluriel(nombre, "plan") + " en ligne.</p>\n";
  } else {
    corps +=
        "<p class=\"note\">Pour sauvegarder vos plans en ligne, créez un compte depuis Ostralune avec la commande "
        "« Sauver ce plan ».</p>\n";
  }
  // The version from the request is shown only when it is non-empty, at most 20 bytes and on one
  // line, and it is always escaped.
  if (!version.empty() && version.size() <= kTailleMaxVersion && SurUneLigne(version)) {
    corps += "<p class=\"details\">Ostralune " + EchapperHtml(version) + "</p>\n";
  }
  PageWeb page = PageHtml(200, "Bienvenue sur Ostralune", corps);
  // Carries the token of a session opened here, empty otherwise.
  page.sessionOuverte = std::move(ouverte);
  return page;
}

PageWeb Pages::Introuvable() { return PageHtml(404, "Page introuvable", "<p>Cette page n'existe pas.</p>\n"); }

}  // namespace ostralune

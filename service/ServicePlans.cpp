// Plans: load and save under the rules of their sharing level, which the
// service enforces whatever the program shows.

#include <algorithm>

#include "service/Service.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

constexpr size_t kTitreMax = 200;
constexpr const char* kTitreRefuse = "Le nom du plan doit tenir sur une ligne et faire de 1 à 200 caractères.";

// The plan's lines travel in one answer line: each break becomes the four
// characters \r\n, which the program turns back into CR LF.
std::string EchapperLignes(const std::string& texte) {
  // Reserving the input size covers a text without breaks; each break adds bytes beyond that.
  std::string echappe;
  echappe.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    // A CR LF pair yields one escape, and a lone CR or LF yields one each. For example,
    // "a\r\nb\nc" becomes a, then \r\n, then b, then \r\n, then c.
    if (texte[i] == '\r' || texte[i] == '\n') {
      echappe += "\\r\\n";
      if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else {
      echappe += texte[i];
    }
  }
  return echappe;
}

// "0" to "3" only.
std::optional<int64_t> Partage(const std::string& texte) {
  // Exactly one character from '0' to '3'; "", "01" and "4" are all refused.
  if (texte.size() != 1 || texte[0] < '0' || texte[0] > '3') return std::nullopt;
  return texte[0] - '0';
}

bool TitreValide(const std::string& titre) {
  return !EstBlanc(titre) && SurUneLigne(titre) && NombreCaracteres(titre) <= kTitreMax;
}

// A plan's text is XML: line breaks and tabs, no other control character.
bool TextePlanValide(const std::string& texte) {
  return !EstBlanc(texte) && std::none_of(texte.begin(), texte.end(), [](char c) {
    // The cast keeps bytes of 128 and above from turning negative. Without it, every non-ASCII
    // character would count as a control character.
    const auto octet = static_cast<unsigned char>(c);
    return octet < 32 && c != '\r' && c != '\n' && c != '\t';
  });
}

std::string Remplacer(std::string texte, const std::string& login) {
  // Only the first "%s" is replaced, by the login as stored.
  const size_t marque = texte.find("%s");
  return marque == std::string::npos ? texte : texte.replace(marque, 2, login);
}

// Why this user may not replace the plan, when he may not.
std::optional<std::string> RefusPartage(const PlanEnLigne& plan, bool createur) {
  // The creator may always save. Anyone else is judged by the level, and any value other than the
  // two shared ones gets the private message.
  if (createur) return std::nullopt;
  switch (plan.partage) {
    case kPartageModification:
      return std::nullopt;
    case kPartageLecture:
      return Remplacer("Ce plan créé par %s est partagé en Lecture. Vous ne pouvez pas l'enregistrer.", plan.loginCree);
    case kPartageUtilisation:
      return Remplacer(
          "Ce plan créé par %s est partagé en Utilisation : vous pouvez l'enregistrer à votre nom comme un nouveau "
          "plan, pas remplacer le sien.",
          plan.loginCree);
    default:
      return "Ce plan est privé : seul son auteur peut l'enregistrer.";
  }
}

// What the program keeps of a save: the plan's id and the date to send back.
std::string PlanSauve(const CleSignature& signature, int64_t planid, int64_t date) {
  // The date is sent in TexteDate form, the same form Sauver compares "date_modification" against
  // on the next save.
  return ReponseValeurs()
      .Ajouter("code", kCodeOk)
      .Ajouter("message", "")
      .Ajouter("date_modification", TexteDate(date))
      .Ajouter("planid", std::to_string(planid))
      .Signee(signature);
}

}  // namespace

std::string Service::Charger(const Formulaire& requete, const std::string&) {
  const auto compte = CompteConnecte(requete);
  if (!compte) return Refuser(kCodeNonConnecte, "Vous devez être connecté pour charger un plan.");
  const auto planid = Identifiant(requete.Valeur("plancle"));
  const auto plan = planid ? magasin_.Plan(*planid) : std::nullopt;
  if (!plan) return Refuser(kCodeIntrouvable, "Ce plan n'existe pas ou plus sur le service.");
  // Only a private plan is limited to its creator; any connected account may load the other
  // levels.
  if (plan->partage == kPartageAucun && plan->createur != compte->id) {
    return Refuser(kCodeInterdit, "Ce plan est privé : seul son auteur peut l'ouvrir.");
  }
  return ReponseValeurs()
      .Ajouter("code", kCodeOk)
      .Ajouter("message", "")
      .Ajouter("planid", std::to_string(plan->planid))
      .Ajouter("titre", plan->titre)
      .Ajouter("login_cree", plan->loginCree)
      .Ajouter("login_modif", plan->loginModif)
      .Ajouter("partage", std::to_string(plan->partage))
      .Ajouter("date_creation", TexteDate(plan->dateCreation))
      .Ajouter("date_modification", TexteDate(plan->dateModification))
      .Ajouter("fichier", EchapperLignes(plan->fichier))
      .Signee(configuration_.signature);
}

std::string Service::Sauver(const Formulaire& requete, const std::string&) {
  const auto compte = CompteConnecte(requete);
  if (!compte) return Refuser(kCodeNonConnecte, "Vous devez être connecté pour sauvegarder un plan.");
  const auto partage = Partage(requete.Valeur("partage"));
  if (!partage) return Refuser(kCodeRequeteInvalide, "Le niveau de partage de ce plan est inconnu.");
  // The text is checked before deciding between a new plan and a replacement, so both paths refuse
  // the same texts.
  if (!TextePlanValide(requete.Valeur("fichier"))) {
    return Refuser(kCodeRequeteInvalide, "Le texte de ce plan est vide ou invalide : il n'a pas été sauvegardé.");
  }
  const std::string& titre = requete.Valeur("titre");
  // An empty planid means a new plan. A non-numeric one fails in Identifiant and gets "404" below.
  if (requete.Valeur("planid").empty()) {
    if (!TitreValide(titre)) return Refuser(kCodeRequeteInvalide, kTitreRefuse);
    return SauverNouveau(requete, *compte, *partage);
  }

  const auto planid = Identifiant(requete.Valeur("planid"));
  const auto plan = planid ? magasin_.Plan(*planid) : std::nullopt;
  if (!plan) {
    return Refuser(kCodeIntrouvable,
                   "Ce plan n'existe plus sur le service. Pour le sauvegarder comme un nouveau plan, changez son "
                   "nom et cochez \"Conserver l'ancien plan et ne pas le remplacer\".");
  }
  const bool createur = plan->createur == compte->id;
  // The order is sharing rights, then staleness, then title, then quota; the first failure is the
  // answer.
  if (const auto refus = RefusPartage(*plan, createur)) return Refuser(kCodeInterdit, *refus);
  const std::string refusDate = Remplacer(
      "Ce plan a été modifié par %s depuis que vous l'avez chargé. Votre version n'a pas été sauvegardée pour ne "
      "pas effacer ses changements : rechargez le plan, puis refaites vos modifications.",
      plan->loginModif);
  // The client must send back exactly the date it loaded. Any later save changes the stored date,
  // so the stale copy is refused.
  if (requete.Valeur("date_modification") != TexteDate(plan->dateModification)) {
    return Refuser(kCodeConflit, refusDate);
  }

  PlanEnLigne modifie = *plan;
  // Others may change a "Modification" plan's drawing, not its title or level.
  if (createur) {
    // The title is checked only for the creator, because anyone else's title is ignored.
    if (!TitreValide(titre)) return Refuser(kCodeRequeteInvalide, kTitreRefuse);
    modifie.titre = titre;
    modifie.partage = *partage;
  }
  modifie.fichier = requete.Valeur("fichier");
  // The difference can be negative, and QuotaDepasse lets a shrinking save through. The growth is
  // charged to the plan's creator, not to the saver.
  const auto octets = static_cast<int64_t>(modifie.fichier.size()) - static_cast<int64_t>(plan->fichier.size());
  if (auto refus = QuotaDepasse(plan->createur, octets)) return *refus;
  modifie.modificateur = compte->id;
  // Every save gets a later date, even within the same microsecond, so a
  // copy loaded before it can never pass for the newest.
  modifie.dateModification = std::max(Maintenant(), plan->dateModification + 1);
  // ModifierPlan receives the date read above. A false result gets the same conflict answer as a
  // stale date.
  if (!magasin_.ModifierPlan(modifie, plan->dateModification)) return Refuser(kCodeConflit, refusDate);
  return PlanSauve(configuration_.signature, modifie.planid, modifie.dateModification);
}

std::string Service::SauverNouveau(const Formulaire& requete, const Compte& compte, int64_t partage) {
  PlanEnLigne plan;
  plan.titre = requete.Valeur("titre");
  plan.createur = compte.id;
  plan.modificateur = compte.id;
  plan.partage = partage;
  plan.dateCreation = Maintenant();
  plan.dateModification = plan.dateCreation;
  plan.fichier = requete.Valeur("fichier");
  // A new plan's whole size counts against the saver's quota.
  if (auto refus = QuotaDepasse(compte.id, static_cast<int64_t>(plan.fichier.size()))) return *refus;
  return PlanSauve(configuration_.signature, magasin_.CreerPlan(plan), plan.dateModification);
}

std::optional<std::string> Service::QuotaDepasse(int64_t compte, int64_t octetsEnPlus) {
  // A save that adds no bytes passes without reading the account's usage from the store.
  if (octetsEnPlus <= 0 || magasin_.OctetsDuCompte(compte) + octetsEnPlus <= configuration_.quotaOctets) {
    return std::nullopt;
  }
  // The quota is shown in whole MiB, rounded down. For example, 100 << 20 shows "100", and a quota
  // under 1 MiB shows "0".
  const int64_t mio = configuration_.quotaOctets >> 20;
  return Refuser(kCodeTropVolumineux,
                 "L'espace en ligne de l'auteur de ce plan est plein (" + std::to_string(mio) +
                     " Mo) : le plan n'a pas été sauvegardé. Enregistrez-le sur votre ordinateur.");
}

}  // namespace ostralune

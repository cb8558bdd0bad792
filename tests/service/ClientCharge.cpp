/*
 * Drives one load-test thread against the running service: Lancer draws a kind of request from the
 * seeded generator, and each kind posts a save or load, checks the signed answer and counts it in
 * issues. Poster and Page take their connection from Client, which turns through the ports by the
 * count of requests sent. The thread's own plans live in plans, each with every date its saves
 * got, so later saves can start from the current date or from a stale one. Acknowledged saves of
 * other users' level-2 plans go to maillons, and failures to fautes.
 */
#include "ClientCharge.h"

#include <algorithm>

namespace ostralune {

namespace {

// Caps fautes so a failing run keeps the first faults without growing without bound.
constexpr size_t kFautesGardees = 20;

std::string PrivePourOuvrir() { return "Ce plan est privé : seul son auteur peut l'ouvrir."; }

// The refusal of a save by someone other than the creator, by level.
std::string RefusPartage(int partage, const std::string& createur) {
  // Levels 1 and 3 name the creator in the refusal; 0 and any other value give the private
  // refusal.
  switch (partage) {
    case 1:
      return "Ce plan créé par " + createur + " est partagé en Lecture. Vous ne pouvez pas l'enregistrer.";
    case 3:
      return "Ce plan créé par " + createur +
             " est partagé en Utilisation : vous pouvez l'enregistrer à votre nom comme un nouveau plan, pas "
             "remplacer le sien.";
    default:
      return "Ce plan est privé : seul son auteur peut l'enregistrer.";
  }
}

// The 409 text names the last modifier, so a stale save of the thread's own plan expects its own
// login.
std::string RefusPerime(const std::string& modificateur) {
  return "Ce plan a été modifié par " + modificateur +
         " depuis que vous l'avez chargé. Votre version n'a pas été sauvegardée pour ne pas effacer ses "
         "changements : rechargez le plan, puis refaites vos modifications.";
}

}  // namespace

// Replaces each CRLF pair with the four characters backslash, r, backslash, n and copies every
// other byte, a lone \r or \n included; "a\r\nb" becomes a 6-character string.
std::string TexteTransmis(const std::string& fichier) {
  std::string transmis;
  for (size_t i = 0; i < fichier.size(); ++i) {
    // compare clamps its count at the end, so the last byte is checked against only one character
    // and never matches.
    if (fichier.compare(i, 2, "\r\n") == 0) {
      transmis += "\\r\\n";
      ++i;
    } else {
      transmis += fichier[i];
    }
  }
  return transmis;
}

// Keeps references to comptes and a pointer into vitrines, so both vectors must outlive the
// object; the generator is seeded with fil + 1, so each thread's run can be replayed.
ClientCharge::ClientCharge(const std::vector<int>& ports, bool garderConnexion, const CleSignature& cle, size_t fil,
                           size_t moi, const std::vector<CompteCharge>& comptes,
                           const std::vector<PlanVitrine>& vitrines)
    : cle_(cle), fil_(fil), moi_(comptes[moi]), comptes_(comptes), hasard_(fil + 1) {
  for (const int port : ports) {
    auto& client = *clients_.emplace_back(std::make_unique<httplib::Client>("127.0.0.1", port));
    client.set_keep_alive(garderConnexion);
    // Each request leaves at once, as the program's network layer sends it.
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
  }
  for (const PlanVitrine& plan : vitrines) {
    // Only other users' plans are targeted; Lancer needs at least one.
    if (plan.createur != moi) autres_.push_back(&plan);
  }
}

void ClientCharge::Lancer(int requetes, std::chrono::steady_clock::time_point limite) {
  std::uniform_int_distribution<int> tirage(0, 99);
  while (envoyees < requetes) {
    if (std::chrono::steady_clock::now() > limite) {
      horsDelai = true;
      return;
    }
    // With no plan yet, sorte is 0 and Nouveau runs, so the null mien is never used.
    const int sorte = plans.empty() ? 0 : tirage(hasard_);
    PlanSuivi* mien = plans.empty() ? nullptr : &plans[hasard_() % plans.size()];
    const PlanVitrine& autre = *autres_[hasard_() % autres_.size()];
    if (sorte < 12) {
      Nouveau();
    } else if (sorte < 30) {
      ChargerSien(*mien);
    } else if (sorte < 40 && mien->dates.size() > 1) {
      SauverPerime(*mien);
    } else if (sorte < 55) {
      Resauver(*mien);
    } else if (sorte < 70) {
      ChargerAutre(autre);
    } else if (sorte < 78) {
      Page(*mien, autre);
    } else {
      SauverAutre(autre);
    }
  }
}

Valeurs ClientCharge::Poster(const std::string& corps) {
  ++envoyees;
  const auto reponse = Client().Post("/soft2.php?t=1", corps, "application/x-www-form-urlencoded");
  if (!reponse) {
    Faute("pas de réponse : " + httplib::to_string(reponse.error()));
    return {};
  }
  if (reponse->status != 200) {
    Faute("statut HTTP " + std::to_string(reponse->status) + " : " + reponse->body);
    return {};
  }
  Valeurs valeurs = LireValeurs(reponse->body, cle_);
  if (!valeurs.signee) Faute("réponse mal signée : " + reponse->body);
  return valeurs;
}

bool ClientCharge::Noter(const std::string& sorte, const Valeurs& reponse, const std::string& code,
                         const std::string& message) {
  // The answer is counted before checking, so issues holds wrong codes too.
  ++issues[sorte][reponse["code"]];
  if (reponse["code"] == code && reponse["message"] == message) return true;
  Faute(sorte + " : code " + reponse["code"] + " au lieu de " + code + ", message \"" + reponse["message"] + "\"");
  return false;
}

void ClientCharge::Faute(const std::string& texte) {
  if (fautes.size() < kFautesGardees) fautes.push_back("fil " + std::to_string(fil_) + ", " + texte);
}

Valeurs ClientCharge::Sauver(const std::string& planid, const std::string& titre, int partage, const std::string& date,
                             const std::string& fichier) {
  return Poster(Corps({{"action", "sauver"},
                       {"userid", moi_.userid},
                       {"titre", titre},
                       {"planid", planid},
                       {"partage", std::to_string(partage)},
                       {"date_modification", date},
                       {"fichier", fichier}}));
}

// Each text is unique by thread and counter, and carries CRLF and non-ASCII bytes, so loads test
// TexteTransmis and encoding.
std::string ClientCharge::NouveauTexte() {
  const std::string n = std::to_string(++textes_);
  return "<plan fil=\"" + std::to_string(fil_) + "\" n=\"" + n + "\" pièce=\"été\">\r\n<mur/>\r\n</plan>";
}

void ClientCharge::Nouveau() {
  PlanSuivi plan;
  plan.fichier = NouveauTexte();
  plan.titre = "Plan é n° " + std::to_string(textes_) + " du fil " + std::to_string(fil_);
  plan.partage = static_cast<int>(hasard_() % 4);
  // Empty planid and date ask for a new plan; on failure it is not tracked.
  const Valeurs reponse = Sauver("", plan.titre, plan.partage, "", plan.fichier);
  if (!Noter("nouveau", reponse, "200", "")) return;
  plan.planid = reponse["planid"];
  plan.dates.push_back(reponse["date_modification"]);
  plans.push_back(std::move(plan));
}

void ClientCharge::Resauver(PlanSuivi& plan) {
  const std::string fichier = NouveauTexte();
  const std::string titre = "Plan é n° " + std::to_string(textes_) + " du fil " + std::to_string(fil_);
  const int partage = static_cast<int>(hasard_() % 4);
  const Valeurs reponse = Sauver(plan.planid, titre, partage, plan.dates.back(), fichier);
  if (!Noter("resauver", reponse, "200", "")) return;
  // The id must stay and the date must grow as a string; the save is still recorded after a fault,
  // since the server acknowledged it.
  if (reponse["planid"] != plan.planid || reponse["date_modification"] <= plan.dates.back()) {
    Faute("resauver " + plan.planid + " : plan " + reponse["planid"] + ", date " + reponse["date_modification"]);
  }
  plan.titre = titre;
  plan.partage = partage;
  plan.fichier = fichier;
  plan.dates.push_back(reponse["date_modification"]);
}

void ClientCharge::ChargerSien(const PlanSuivi& plan) {
  const Valeurs reponse = Poster(Corps({{"action", "charger"}, {"userid", moi_.userid}, {"plancle", plan.planid}}));
  if (!Noter("charger sien", reponse, "200", "")) return;
  // The answer gives line breaks escaped, so the text is compared through TexteTransmis; both
  // logins must be the thread's own.
  if (reponse["planid"] != plan.planid || reponse["titre"] != plan.titre ||
      reponse["partage"] != std::to_string(plan.partage) || reponse["fichier"] != TexteTransmis(plan.fichier) ||
      reponse["date_modification"] != plan.dates.back() || reponse["login_cree"] != moi_.login ||
      reponse["login_modif"] != moi_.login) {
    Faute("charger sien " + plan.planid + " : pas la dernière sauvegarde, " + reponse["titre"] + " " +
          reponse["date_modification"] + " " + reponse["fichier"]);
  }
}

void ClientCharge::SauverPerime(const PlanSuivi& plan) {
  // Draws among all dates but the last: with {d1, d2, d3}, index is hasard_() % 2, so d1 or d2.
  const std::string& ancienne = plan.dates[hasard_() % (plan.dates.size() - 1)];
  const Valeurs reponse = Sauver(plan.planid, "Périmé", plan.partage, ancienne, NouveauTexte());
  Noter("sauver périmé", reponse, "409", RefusPerime(moi_.login));
}

Valeurs ClientCharge::ChargerAutre(const PlanVitrine& plan) {
  const std::string sorte = "charger autre " + std::to_string(plan.partage);
  const Valeurs reponse = Poster(Corps({{"action", "charger"}, {"userid", moi_.userid}, {"plancle", plan.planid}}));
  // A private plan must be refused with no text in the answer.
  if (plan.partage == 0) {
    Noter(sorte, reponse, "403", PrivePourOuvrir());
    if (!reponse["fichier"].empty()) Faute(sorte + " : texte d'un plan privé envoyé");
    return reponse;
  }
  if (!Noter(sorte, reponse, "200", "")) return reponse;
  const std::string& createur = comptes_[plan.createur].login;
  // Level-2 plans change under other threads' saves, so only their id, creator and level are
  // checked.
  const bool inchange =
      plan.partage == 2 || (reponse["fichier"] == TexteTransmis(plan.fichier) &&
                            reponse["date_modification"] == plan.date && reponse["login_modif"] == createur);
  if (reponse["planid"] != plan.planid || reponse["login_cree"] != createur ||
      reponse["partage"] != std::to_string(plan.partage) || !inchange) {
    Faute(sorte + " " + plan.planid + " : " + reponse["login_cree"] + " " + reponse["date_modification"] + " " +
          reponse["fichier"]);
  }
  // The answer is returned so SauverAutre can start from the date it gives.
  return reponse;
}

void ClientCharge::SauverAutre(const PlanVitrine& plan) {
  const std::string sorte = "sauver autre " + std::to_string(plan.partage);
  if (plan.partage != 2) {
    // The level refuses before the date is even read.
    const Valeurs reponse = Sauver(plan.planid, "Pas le mien", 2, plan.date, NouveauTexte());
    Noter(sorte, reponse, "403", RefusPartage(plan.partage, comptes_[plan.createur].login));
    return;
  }
  // The load gives the current date to save from.
  const Valeurs charge = ChargerAutre(plan);
  if (charge["code"] != "200") return;
  const std::string fichier = NouveauTexte();
  const Valeurs reponse = Sauver(plan.planid, "Pas le mien", 0, charge["date_modification"], fichier);
  // Counted here rather than through Noter, since both 200 and a 409 are acceptable.
  ++issues[sorte][reponse["code"]];
  if (reponse["code"] == "200" && reponse["message"].empty()) {
    if (reponse["planid"] != plan.planid || reponse["date_modification"] <= charge["date_modification"]) {
      Faute(sorte + " " + plan.planid + " : plan " + reponse["planid"] + ", date " + reponse["date_modification"]);
    }
    // Records the chain link: the date loaded, the date got, and the text, for later checks of the
    // store.
    maillons.push_back({plan.planid, charge["date_modification"], reponse["date_modification"], moi_.login, fichier});
    return;
  }
  // Another thread saved between the load and this save: refused, naming one of the users.
  const bool refusPerime = reponse["code"] == "409" && std::any_of(comptes_.begin(), comptes_.end(), [&](auto& c) {
                             return reponse["message"] == RefusPerime(c.login);
                           });
  if (!refusPerime) Faute(sorte + " : code " + reponse["code"] + ", message \"" + reponse["message"] + "\"");
}

// envoyees is raised before each call, so with two ports the first request goes to index 1.
httplib::Client& ClientCharge::Client() { return *clients_[static_cast<size_t>(envoyees) % clients_.size()]; }

void ClientCharge::Page(const PlanSuivi& mien, const PlanVitrine& autre) {
  ++envoyees;
  // The first page call only opens the session and counts as one request.
  if (session_.empty()) {
    const auto accueil = Client().Get(("/soft2.php?action=site_accueil&userid=" + moi_.userid + "&t=1").c_str());
    ++issues["page accueil"][accueil ? std::to_string(accueil->status) : "sans réponse"];
    const std::string cookie = accueil ? accueil->get_header_value("Set-Cookie") : "";
    const std::string debut = "ostralune_session=";
    if (!accueil || accueil->status != 200 || accueil->body.find("Bonjour " + moi_.login + " !") == std::string::npos ||
        cookie.rfind(debut, 0) != 0) {
      Faute("page accueil : cookie \"" + cookie + "\"");
      return;
    }
    // Takes the value up to the first ';': "ostralune_session=abc; HttpOnly" gives "abc".
    session_ = cookie.substr(debut.size(), cookie.find(';') - debut.size());
    return;
  }
  const bool prive = autre.partage == 0;
  const std::string sorte = prive ? "page autre 0" : "page sienne";
  const std::string& planid = prive ? autre.planid : mien.planid;
  const auto page = Client().Get(("/soft2.php?action=voir_plan&planid=" + planid).c_str(),
                                 {{"Cookie", "ostralune_session=" + session_}});
  ++issues[sorte][page ? std::to_string(page->status) : "sans réponse"];
  const bool montre =
      page && page->status == 200 && page->body.find("<h1>" + mien.titre + "</h1>") != std::string::npos;
  // Another user's private plan must answer 404; otherwise the thread's own plan page must show
  // its title in an h1.
  if (prive ? !page || page->status != 404 : !montre) Faute(sorte + " " + planid + " : " + (page ? page->body : ""));
}

}  // namespace ostralune

/*
 * Turns a request body into the answer's bytes. Traiter refuses an oversize body, parses the form
 * and dispatches on its "action" value through a fixed table to one member per action, turning any
 * std::exception into a "500" refusal. The constructor builds three per-key limiters: wrong
 * passwords per login, wrong passwords per address, and error reports per address. It also hashes
 * a random token once at the configured scrypt cost. That works only because `atelier_` and
 * `configuration_` are declared before `empreinteFactice_`, so both exist when its initializer
 * runs.
 */
#include "service/Service.h"

#include <algorithm>
#include <exception>
#include <map>
#include <thread>
#include <utility>

#include "service/Validation.h"

namespace ostralune {

namespace {

// Reports longer than this are cut: they are sentences, not files.
constexpr size_t kTailleMaxRapport = 4000;

// Wrong passwords before a login, or an address, must wait; an address
// serves several users, and a lost password costs a few tries.
constexpr size_t kEssaisParLogin = 5;
constexpr size_t kEssaisParAdresse = 20;
constexpr std::chrono::seconds kPremiereAttente{1};
constexpr std::chrono::seconds kAttenteMaximale{15 * 60};
// A program reports its failures one at a time, not by the hundred.
constexpr size_t kRapportsParAdresse = 20;
constexpr std::chrono::seconds kPremiereAttenteRapports{60};
constexpr std::chrono::seconds kAttenteMaximaleRapports{60 * 60};

}  // namespace

Service::Service(Magasin& magasin, ConfigurationService configuration, Horloge horloge)
    : magasin_(magasin),
      configuration_(std::move(configuration)),
      horloge_(std::move(horloge)),
      empreinteFactice_(atelier_.Hacher(JetonAleatoire(), configuration_.coutScrypt)),
      essaisParLogin_(kEssaisParLogin, kPremiereAttente, kAttenteMaximale),
      essaisParAdresse_(kEssaisParAdresse, kPremiereAttente, kAttenteMaximale),
      rapportsParAdresse_(kRapportsParAdresse, kPremiereAttenteRapports, kAttenteMaximaleRapports) {}

// The size is checked before the form is parsed, so an oversize body is never decoded at all.
std::string Service::Traiter(std::string_view corps, const std::string& adresse) {
  if (corps.size() > configuration_.tailleMaxCorps) {
    return Refuser(kCodeTropVolumineux, "La requête est trop volumineuse pour le service.");
  }
  try {
    return Executer(Formulaire(corps), adresse);
  } catch (const std::exception&) {
    return Refuser(kCodeErreurInterne, "Le service a rencontré une erreur. Veuillez réessayer plus tard.");
  }
}

std::string Service::Executer(const Formulaire& requete, const std::string& adresse) {
  using Action = std::string (Service::*)(const Formulaire&, const std::string&);
  // std::less<> lets find take the form's value without building a key; the table is built once,
  // on first use.
  static const std::map<std::string, Action, std::less<>> kActions = {
      {"enregistrement", &Service::Enregistrement},
      {"connect", &Service::Connect},
      {"test_connexion", &Service::TestConnexion},
      {"charger", &Service::Charger},
      {"sauver", &Service::Sauver},
      {"sauver_png", &Service::SauverPng},
      {"erreur", &Service::Erreur},
      {"obj_url", &Service::ObjUrl},
      {"obj_add_url", &Service::ObjAddUrl},
  };
  // A missing or misspelled action finds nothing and gets "400" rather than reaching any handler.
  const auto action = kActions.find(requete.Valeur("action"));
  if (action == kActions.end()) return Refuser(kCodeRequeteInvalide, "Action inconnue du service.");
  return (this->*action->second)(requete, adresse);
}

std::string Service::Refuser(const char* code, const std::string& message) const {
  return Refus(configuration_.signature, code, message);
}

std::string Service::TestConnexion(const Formulaire&, const std::string&) {
  return ReponseTexte("200 Le service Ostralune répond : la connexion fonctionne.");
}

std::string Service::Erreur(const Formulaire& requete, const std::string& adresse) {
  const std::string& texte = requete.Valeur("msg");
  if (EstBlanc(texte)) return ReponseTexte("400 Rapport vide.");
  // The wait is checked before the report is noted, so a refused report does not extend its own
  // wait.
  if (rapportsParAdresse_.Attente(adresse, horloge_()).count() > 0) {
    return ReponseTexte("429 Trop de rapports d'erreur envoyés depuis votre adresse : réessayez plus tard.");
  }
  rapportsParAdresse_.Noter(adresse, horloge_());
  // The cut steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx). For
  // example, a two-byte character at bytes 3999 and 4000 moves the cut to 3999, keeping 3999
  // bytes. A text of 4000 bytes or fewer is kept whole.
  size_t taille = std::min(texte.size(), kTailleMaxRapport);
  while (taille < texte.size() && (static_cast<unsigned char>(texte[taille]) & 0xC0) == 0x80) --taille;
  magasin_.AjouterErreur(texte.substr(0, taille), Maintenant());
  return ReponseTexte("200");
}

}  // namespace ostralune

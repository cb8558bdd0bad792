// Accounts: creation and login. A login answers with the account's user
// id, the token that every later request of that user carries.

#include <thread>

#include "common/Logins.h"
#include "service/Service.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

// Each bound is compared with NombreCaracteres rather than the byte size. The refusal messages
// below quote 4, 50 and 256, so changing a bound means changing its message too.
constexpr size_t kLoginMin = 4;
constexpr size_t kLoginMax = 50;
constexpr size_t kEmailMin = 8;
constexpr size_t kEmailMax = 254;
constexpr size_t kPassMin = 4;
constexpr size_t kPassMax = 256;

// The French reason why these fields cannot make an account, if any.
std::optional<std::string> RaisonRefus(const std::string& login, const std::string& email, const std::string& pass) {
  // The checks run login, then email, then password, and the first failure is the one reported.
  const size_t longueurLogin = NombreCaracteres(login);
  if (longueurLogin < kLoginMin) return "Votre pseudo est trop court et doit faire 4 caractères minimum.";
  if (longueurLogin > kLoginMax) return "Votre pseudo est trop long et doit faire 50 caractères maximum.";
  if (!SurUneLigne(login) || EstBlanc(login)) return "Votre pseudo doit tenir sur une ligne et ne pas être vide.";
  if (!CaracteresVisibles(login)) {
    return "Votre pseudo ne peut contenir que des lettres, des chiffres, des signes et des espaces visibles.";
  }
  const size_t longueurEmail = NombreCaracteres(email);
  // The email test is coarse: 8 to 254 characters on one line, with an '@' and a '.' anywhere in
  // it.
  if (longueurEmail < kEmailMin || longueurEmail > kEmailMax || !SurUneLigne(email) ||
      email.find('@') == std::string::npos || email.find('.') == std::string::npos || !CaracteresVisibles(email)) {
    return "Votre Email n'est pas valide. Veuillez saisir un Email correct.";
  }
  const size_t longueurPass = NombreCaracteres(pass);
  if (longueurPass < kPassMin) return "Votre mot de passe est trop court et doit faire 4 caractères minimum.";
  if (longueurPass > kPassMax) return "Votre mot de passe est trop long et doit faire 256 caractères maximum.";
  return std::nullopt;
}

// "12 secondes", "3 minutes".
std::string Duree(std::chrono::seconds duree) {
  // Under two minutes the wait is given in seconds, otherwise in minutes rounded up. For example,
  // 90 s gives "90 secondes" and 121 s gives "3 minutes".
  if (duree < std::chrono::minutes(2)) return std::to_string(duree.count()) + " secondes";
  return std::to_string(std::chrono::ceil<std::chrono::minutes>(duree).count()) + " minutes";
}

}  // namespace

std::optional<std::string> Service::VersionRefusee(const Formulaire& requete) const {
  // No refusal when no minimum is configured, or when the sent "version" is not earlier than it.
  if (configuration_.versionMinimale.empty() ||
      !VersionAnterieure(requete.Valeur("version"), configuration_.versionMinimale)) {
    return std::nullopt;
  }
  return ReponseValeurs()
      .Ajouter("code", kCodeNouvelleVersion)
      .Ajouter("message", "Une nouvelle version d'Ostralune est nécessaire pour utiliser le service.")
      .Ajouter("url", configuration_.urlMiseAJour)
      .Signee(configuration_.signature);
}

std::string Service::Bienvenue(Compte compte) {
  // An account that already has a userid keeps it, so every login of that account answers with the
  // same token. Only an account without one gets a fresh token, which is stored with the current
  // time.
  if (compte.userid.empty()) {
    compte.userid = JetonAleatoire();
    magasin_.AjouterUserId(compte.id, compte.userid, Maintenant());
  }
  return ReponseValeurs()
      .Ajouter("code", kCodeOk)
      .Ajouter("message", "Bienvenue " + compte.login + ".")
      .Ajouter("url", "")
      .Ajouter("userid", compte.userid)
      .Ajouter("nom_soft", configuration_.nomLogiciel)
      .Signee(configuration_.signature);
}

std::optional<std::string> Service::EssaisEpuises(const std::string& cleLogin, const std::string& adresse) {
  // One clock reading serves both limiters. The longer wait wins, and zero means neither the login
  // nor the address is held back.
  const auto maintenant = horloge_();
  const auto attente =
      std::max(essaisParLogin_.Attente(cleLogin, maintenant), essaisParAdresse_.Attente(adresse, maintenant));
  if (attente.count() == 0) return std::nullopt;
  // The pause blocks the serving thread before the refusal is returned.
  std::this_thread::sleep_for(configuration_.pauseEssaiRefuse);
  return Refuser(kCodeTropDeRequetes,
                 "Trop d'essais de mot de passe pour ce compte ou depuis votre adresse. "
                 "Veuillez réessayer dans " +
                     Duree(attente) + ".");
}

bool Service::MotDePasseJuste(const std::optional<Compte>& compte, const std::string& pass, const std::string& cleLogin,
                              const std::string& adresse) {
  // Verifier is the left operand, so the scrypt derivation runs even when there is no account.
  // Swapping the operands would short-circuit and make unknown logins answer faster.
  const bool juste = atelier_.Verifier(pass, compte ? compte->empreinte : empreinteFactice_) && compte;
  if (!juste) {
    // A wrong guess counts against both keys. A right one clears only the login's count, so the
    // address keeps its record.
    essaisParLogin_.Noter(cleLogin, horloge_());
    essaisParAdresse_.Noter(adresse, horloge_());
    return false;
  }
  essaisParLogin_.Oublier(cleLogin);
  // A digest made at an older, cheaper cost is made again now that the
  // password is known.
  if (CoutDeLEmpreinte(compte->empreinte) < configuration_.coutScrypt) {
    magasin_.ChangerEmpreinte(compte->id, atelier_.Hacher(pass, configuration_.coutScrypt));
  }
  return true;
}

std::optional<Compte> Service::CompteConnecte(const Formulaire& requete) {
  const std::string& userid = requete.Valeur("userid");
  // An empty userid is refused without asking the store.
  if (userid.empty()) return std::nullopt;
  return magasin_.CompteParUserId(userid);
}

std::string Service::Enregistrement(const Formulaire& requete, const std::string& adresse) {
  if (auto refus = VersionRefusee(requete)) return *refus;
  // Login and email are trimmed before validation and lookup; the password is used exactly as
  // sent.
  const std::string login = SansBlancsAutour(requete.Valeur("login"));
  const std::string email = SansBlancsAutour(requete.Valeur("email"));
  const std::string& pass = requete.Valeur("pass");
  if (auto raison = RaisonRefus(login, email, pass)) return Refuser(kCodeRequeteInvalide, *raison);

  const std::string cleLogin = CleLogin(login);
  // An existing login turns the registration into a login. It is subject to the same limits and
  // the same password check as Connect.
  if (const auto existant = magasin_.CompteParLogin(login)) {
    // The program asks for a new account whenever its settings hold no
    // login, as on a second computer: the owner's password logs in.
    if (auto refus = EssaisEpuises(cleLogin, adresse)) return *refus;
    if (MotDePasseJuste(existant, pass, cleLogin, adresse)) return Bienvenue(*existant);
    return Refuser(kCodeConflit, "Ce pseudo est déjà utilisé par un autre compte. Veuillez en choisir un autre.");
  }
  if (magasin_.CompteParEmail(email)) {
    // The same work as the other answers: the time tells nothing more.
    atelier_.Verifier(pass, empreinteFactice_);
    return Refuser(kCodeConflit, "Cet Email est déjà utilisé par un autre compte.");
  }
  // The new account already carries its userid, which Bienvenue hands back.
  const Compte nouveau{0, login, email, atelier_.Hacher(pass, configuration_.coutScrypt), JetonAleatoire()};
  try {
    return Bienvenue(magasin_.CreerCompte(nouveau, Maintenant()));
  } catch (const ErreurContrainte&) {
    return Refuser(kCodeConflit, "Ce pseudo ou cet Email est déjà utilisé par un autre compte.");
  }
}

std::string Service::Connect(const Formulaire& requete, const std::string& adresse) {
  if (auto refus = VersionRefusee(requete)) return *refus;
  const std::string login = SansBlancsAutour(requete.Valeur("login"));
  const std::string email = SansBlancsAutour(requete.Valeur("email"));
  // Guesses are counted by login, or by email when no login is given.
  const std::string cleLogin = CleLogin(login.empty() ? email : login);
  if (auto refus = EssaisEpuises(cleLogin, adresse)) return *refus;
  // The account may be absent. MotDePasseJuste then returns false, so `*compte` below is only
  // reached with a value.
  const auto compte = login.empty() ? magasin_.CompteParEmail(email) : magasin_.CompteParLogin(login);
  // One message for an unknown login and a wrong password, which tells
  // nobody which logins exist.
  if (!MotDePasseJuste(compte, requete.Valeur("pass"), cleLogin, adresse)) {
    return Refuser(kCodeNonConnecte, "Pseudo ou mot de passe incorrect.");
  }
  return Bienvenue(*compte);
}

}  // namespace ostralune

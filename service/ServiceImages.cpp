// Pictures: the preview of a saved plan, and the picture addresses that
// objects refer to by key.

#include <array>
#include <chrono>

#include "service/Base64.h"
#include "service/Service.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

constexpr int64_t kCoteMaxApercu = 20000;

uint32_t Mot(const std::string& octets, size_t position) {
  uint32_t mot = 0;
  for (size_t i = position; i < position + 4; ++i) mot = (mot << 8) | static_cast<unsigned char>(octets[i]);
  return mot;
}

// A PNG file whose header chunk gives these dimensions.
bool PngDeTaille(const std::string& png, int64_t large, int64_t haut) {
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24) return false;
  for (size_t i = 0; i < kSignature.size(); ++i) {
    if (static_cast<unsigned char>(png[i]) != kSignature[i]) return false;
  }
  return png.compare(12, 4, "IHDR") == 0 && Mot(png, 16) == large && Mot(png, 20) == haut;
}

}  // namespace

std::string Service::SauverPng(const Formulaire& requete) {
  const auto planid = Identifiant(requete.Valeur("planid"));
  const auto plan = planid ? magasin_.Plan(*planid) : std::nullopt;
  if (!plan) return Refuser(kCodeIntrouvable, "Ce plan n'existe pas sur le service.");
  const auto delai = std::chrono::duration_cast<std::chrono::microseconds>(configuration_.delaiApercu).count();
  if (Maintenant() - plan->dateModification > delai) {
    return Refuser(kCodeInterdit, "L'aperçu d'un plan s'envoie juste après la sauvegarde du plan.");
  }
  const auto large = Identifiant(requete.Valeur("large"));
  const auto haut = Identifiant(requete.Valeur("haut"));
  const auto png = DecoderBase64(requete.Valeur("data"));
  if (!large || !haut || *large > kCoteMaxApercu || *haut > kCoteMaxApercu || !png ||
      !PngDeTaille(*png, *large, *haut)) {
    return Refuser(kCodeRequeteInvalide, "L'aperçu reçu n'est pas une image PNG valide.");
  }
  magasin_.EnregistrerApercu(plan->planid, Apercu{*png, *large, *haut});
  return ReponseValeurs().Ajouter("code", kCodeOk).Ajouter("message", "").Signee(configuration_.signature);
}

std::string Service::ObjUrl(const Formulaire& requete) {
  const auto cle = Identifiant(requete.Valeur("cle"));
  const auto url = cle ? magasin_.UrlImage(*cle) : std::nullopt;
  return ReponseTexte(url.value_or(""));
}

std::string Service::ObjAddUrl(const Formulaire& requete) {
  const std::string& url = requete.Valeur("url");
  // The program downloads what it registers: web addresses only.
  if (!AdresseWeb(url)) return ReponseTexte("");
  // Pictures need no account; a known user is noted beside the address.
  const auto compte = CompteConnecte(requete);
  const auto id = compte ? std::optional<int64_t>(compte->id) : std::nullopt;
  return ReponseTexte(std::to_string(magasin_.CleImage(url, id, Maintenant())));
}

}  // namespace ostralune

// Pictures: the preview of a saved plan, and the picture addresses that
// objects refer to by key.

#include <png.h>

#include <chrono>
#include <vector>

#include "service/Base64.h"
#include "service/Service.h"
#include "service/Validation.h"

namespace ostralune {

namespace {

// A preview is a plan drawn at 50 pixels a metre: a side of 4096 pixels
// is 80 metres, more than a plan can hold.
constexpr int64_t kCoteMaxApercu = 4096;

// A PNG of these dimensions that decodes whole; the dimensions are checked
// before any pixel is decoded, so a header declaring a huge picture costs
// nothing.
bool PngDeTaille(const std::string& png, int64_t large, int64_t haut) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
  if (image.width != large || image.height != haut) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  const bool lue = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return lue;
}

}  // namespace

std::string Service::SauverPng(const Formulaire& requete, const std::string&) {
  const auto planid = Identifiant(requete.Valeur("planid"));
  const auto plan = planid ? magasin_.Plan(*planid) : std::nullopt;
  if (!plan) return Refuser(kCodeIntrouvable, "Ce plan n'existe pas sur le service.");
  // Only the user who has just saved the plan gives it its preview.
  const auto compte = CompteConnecte(requete);
  if (!compte || compte->id != plan->modificateur) {
    return Refuser(kCodeInterdit, "Seul l'auteur de la dernière sauvegarde de ce plan peut en envoyer l'aperçu.");
  }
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
  const auto ancien = magasin_.ApercuDuPlan(plan->planid);
  const auto octets = static_cast<int64_t>(png->size()) - (ancien ? static_cast<int64_t>(ancien->png.size()) : 0);
  if (auto refus = QuotaDepasse(plan->createur, octets)) return *refus;
  magasin_.EnregistrerApercu(plan->planid, Apercu{*png, *large, *haut});
  return ReponseValeurs().Ajouter("code", kCodeOk).Ajouter("message", "").Signee(configuration_.signature);
}

std::string Service::ObjUrl(const Formulaire& requete, const std::string&) {
  const auto cle = Identifiant(requete.Valeur("cle"));
  const auto url = cle ? magasin_.UrlImage(*cle) : std::nullopt;
  return ReponseTexte(url.value_or(""));
}

std::string Service::ObjAddUrl(const Formulaire& requete, const std::string&) {
  const std::string& url = requete.Valeur("url");
  // The program downloads what it registers: web addresses only.
  if (!AdresseWeb(url)) return ReponseTexte("");
  // Pictures need no account; a known user is noted beside the address.
  const auto compte = CompteConnecte(requete);
  const auto id = compte ? std::optional<int64_t>(compte->id) : std::nullopt;
  return ReponseTexte(std::to_string(magasin_.CleImage(url, id, Maintenant())));
}

}  // namespace ostralune

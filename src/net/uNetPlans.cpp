// Plans and pictures on the service: load, save, preview, picture
// addresses.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "common/Aide.h"
#include "common/Dossiers.h"
#include "common/Encodage.h"
#include "common/FichierOctets.h"
#include "common/Utilisateur.h"
#include "common/uCommun.h"
#include "common/uMultilangue.h"
#include "net/uNet.h"
#include "protocole/Protocole.h"
#include "render/ObjectPicture.h"

namespace ostralune {

namespace {

// Only the low 8 bits of the level count; what is not a number is 0.
uint8_t LirePartage(const std::string& texte) {
  char* fin = nullptr;
  const long niveau = std::strtol(texte.c_str(), &fin, 10);
  return texte.empty() || *fin != '\0' ? 0 : static_cast<uint8_t>(niveau & 0xFF);
}

// Width and height from the PNG's header chunk, which follows the 8-byte
// signature; 0 for bytes too short to hold it.
std::pair<uint32_t, uint32_t> TaillePng(const std::string& png) {
  if (png.size() < 24) return {0, 0};
  const auto mot = [&](size_t i) {
    uint32_t n = 0;
    for (size_t k = i; k < i + 4; ++k) n = (n << 8) | static_cast<unsigned char>(png[k]);
    return n;
  };
  return {mot(16), mot(20)};
}

}  // namespace

void TBlomaNet::ChargerPlan(const std::string& cle, TPlanInfo& plan, std::string& message) {
  if (!Connecte) Connecter(true);
  if (!Connecte) {
    message = Traduire("NET_CONNECTER_CHARGE");
    return;
  }
  const NameValueList r =
      RequeteValeurs(AdresseService(), "", CorpsRequete("charger", {{"userid", Utilisateur.UserId}, {"plancle", cle}}));
  if (r.Value("code") != "200") {
    message = MessageReponse(r);
    return;
  }
  plan.PlanId = r.Value("planid");
  plan.Titre = r.Value("titre");
  plan.LoginCree = r.Value("login_cree");
  plan.LoginModif = r.Value("login_modif");
  plan.Partage = LirePartage(r.Value("partage"));
  plan.DateCreation = r.Value("date_creation");
  plan.DateModification = r.Value("date_modification");
  // The plan text's own bytes, as they were sent: the answer's reading as
  // Windows-1252 text gives each byte back.
  plan.Fichier = Utf8VersWindows1252(RemplacerTout(r.Value("fichier"), "\\r\\n", "\r\n"));
  plan.NomFichier.clear();
}

bool TBlomaNet::SauverPlan(TPlanInfo& plan) {
  if (!Connecte) Connecter(true);
  if (!Connecte) {
    AfficherMessage(Traduire("NET_CONNECTER_SAUVE"));
    return false;
  }
  if (!Dialogues || !Dialogues->DemanderSauvegarde(Utilisateur.Login, plan)) return false;
  const NameValueList r = RequeteValeurs(AdresseService(), "",
                                         CorpsRequete("sauver", {{"userid", Utilisateur.UserId},
                                                                 {"titre", plan.Titre},
                                                                 {"planid", plan.PlanId},
                                                                 {"partage", std::to_string(plan.Partage)},
                                                                 {"date_modification", plan.DateModification},
                                                                 {"fichier", plan.Fichier, TGenreChamp::Octets}}));
  if (r.Value("code") != "200") {
    AfficherMessage(MessageReponse(r));
    return false;
  }
  plan.DateModification = r.Value("date_modification");
  plan.PlanId = r.Value("planid");
  return true;
}

bool TBlomaNet::SauverApercu(const std::string& planId, const std::string& png) {
  const auto [largeur, hauteur] = TaillePng(png);
  const NameValueList r = RequeteValeurs(AdresseService(), "",
                                         CorpsRequete("sauver_png", {{"planid", planId},
                                                                     {"data", FluxVersBase64(png)},
                                                                     {"large", std::to_string(largeur)},
                                                                     {"haut", std::to_string(hauteur)},
                                                                     // Beyond the classic fields: a service
                                                                     // takes a preview only from the saver.
                                                                     {"userid", Utilisateur.UserId}}));
  if (r.Value("code") == "200") return true;
  if (!r.Value("message").empty()) AfficherMessage(r.Value("message"));
  return false;
}

std::string TBlomaNet::UrlObjet(const std::string& cle) {
  return RequeteTexte(AdresseService(), "", CorpsRequete("obj_url", {{"cle", cle}}));
}

std::string TBlomaNet::AjouterUrlObjet(const std::string& url) {
  const std::string cle =
      RequeteTexte(AdresseService(), "", CorpsRequete("obj_add_url", {{"url", url}, {"userid", Utilisateur.UserId}}));
  // The key names a cache file: anything but a plain name is refused.
  if (!IsCacheFileName(cle)) return {};
  if (!IsPictureCached(DossierCache, cle))
    if (const std::optional<std::string> octets = Telecharger(url)) StorePictureInCache(DossierCache, cle, *octets);
  return cle;
}

}  // namespace ostralune

// The main window's online plans: saving to the service with a preview,
// loading a plan received from it under the rules of its sharing level, and
// the account commands.

#include "app/fMain.h"
#include "common/Aide.h"
#include "common/Dossiers.h"
#include "common/Formater.h"
#include "common/Identite.h"
#include "common/Logins.h"
#include "common/Utilisateur.h"
#include "net/ChargeurImages.h"
#include "net/uNet.h"

namespace ostralune {

namespace {

// What another user may do with a plan, by sharing level; empty: nothing
// to say.
std::string ConseilPartage(uint8_t partage) {
  switch (partage) {
    case partageLecture:
      return "Ce plan créé par %s est partagé en Lecture. Vous ne pouvez pas l'enregistrer.";
    case partageModification:
      return "Ce plan créé par %s est partagé en Modification. Vous pouvez modifier son plan mais vous ne pouvez pas "
             "vous l'aproprier.";
    case partageUtilisation:
      return "Ce plan créé par %s est partagé en Utilisation. Vous pouvez l'utiliser et l'enregistrer à votre nom.";
    default:
      return {};
  }
}

}  // namespace

void TfmMain::RelierService() {
  Net().OnConnect = [this] { OnConnect(); };
  Editeur->PictureAddress = [](const std::string& cle) { return Net().UrlObjet(cle); };
  Editeur->Download = [](const std::string& adresse) { return Telecharger(adresse).value_or(std::string()); };
  // The pictures a plan read names come in the background and show as they
  // arrive; the loader goes with the editor it serves.
  auto* images = new TChargeurImages(DossierCache, Editeur);
  images->OnImageArrivee = [this](const std::string& cle) { Editeur->PictureArrived(cle); };
  Editeur->OnPictureMissing = [images](const std::string& cle) { images->Demander(cle); };
}

void TfmMain::OnConnect() {
  Naviguer(PageAccueil(true), true);
  MettreAJourTitre();
  Panneaux->Arranger();
}

bool TfmMain::SauverPlanInternet() {
  if (Editeur->Plan.WallCount == 0) {
    AfficherMessage("Il n'y a rien à sauvegarder car votre plan est vide.");
    return false;
  }
  TPlanInfo copie = Editeur->PlanInfo;
  copie.Fichier = Editeur->PlanFile.EcrireXml();
  if (!Net().SauverPlan(copie)) {
    AfficherMessage(
        Formater("Le plan \"%s\" est n'a pas été sauvegardé correctement. Veuillez réésayer.", {copie.Titre}));
    return false;
  }
  // The preview shows no selection.
  Editeur->ClearSelection();
  Editeur->Repaint();
  bool apercu = false;
  try {
    apercu = Net().SauverApercu(copie.PlanId, Editeur->Draw.MakeImage(50, false));
  } catch (const std::exception&) {
  }
  // Only a full success is a tip; a lost preview is a failure to tell.
  if (apercu)
    AfficherAide(true, Formater("Le plan \"%s\" est sauvegardé.", {copie.Titre}));
  else
    AfficherMessage(Formater("Le plan \"%s\" est sauvegardé mais pas son aperçu.", {copie.Titre}));
  Editeur->PlanInfo = copie;
  MarquerEnregistre();
  OublierCopiesMisesDeCote();
  return true;
}

void TfmMain::SauverPlanClick() {
  const TPlanInfo& info = Editeur->PlanInfo;
  if (!info.PlanId.empty() && !MemeLogin(info.LoginCree, Utilisateur.Login) && info.Partage == partageLecture) {
    AfficherMessage(Formater(ConseilPartage(partageLecture), {info.LoginCree}));
    return;
  }
  if (SauverPlanInternet()) {
    AfficherSite(false);
    Naviguer(UrlService + "?action=voir_plan&planid=" + Editeur->PlanInfo.PlanId, false);
  }
  MettreAJourTitre();
}

bool TfmMain::ChargerPlanInternet(const TPlanInfo& plan) {
  // Read aside first: a text that is no plan must not cost the plan being
  // edited.
  const char* rapport = nullptr;
  std::string texte;
  try {
    TBlomaPlan essai;
    TBlomaFichier fichier(essai);
    if (fichier.LireXml(plan.Fichier))
      texte = fichier.EcrireXml();
    else
      rapport = "Erreur 2 de chargement du plan %s par %s";
  } catch (const std::exception&) {
    rapport = "Erreur 3 de chargement du plan %s par %s";
  }
  if (rapport) {
    // The user id is a credential: the report names the user by login.
    Net().SignalerErreur(Formater(rapport, {plan.PlanId, Utilisateur.Login}));
    AfficherMessage(kErreurChargementPlan);
    return false;
  }
  ViderPlan();
  Editeur->PlanInfo = plan;
  Editeur->PlanFile.LireXml(texte);
  Panneaux->ShowZoom(Editeur->Plan.zx);
  Editeur->AddUndo("Plan de départ");
  MarquerEnregistre();
  AfficherEditeur();
  Editeur->Repaint();
  TPlanInfo& info = Editeur->PlanInfo;
  if (!MemeLogin(info.LoginCree, Utilisateur.Login)) {
    if (info.Partage == partageUtilisation) info.PlanId.clear();
    if (const std::string conseil = ConseilPartage(info.Partage); !conseil.empty())
      AfficherAide(true, Formater(conseil, {info.LoginCree}));
  }
  MettreAJourTitre();
  return true;
}

void TfmMain::mlChargerPlanClick() {
  if (!Net().Connecte) Net().Connecter(true);
  if (!Net().Connecte) {
    AfficherMessage("Vous devez être connecté pour charger un plan.");
    return;
  }
  Naviguer(UrlSite + "/fr/mesplans?t=" + std::to_string(NombreAuHasard()), true);
  AfficherSite(false);
}

void TfmMain::vrelMenuLabel1Click() {
  Net().Deconnecter();
  // The pages know the user by the session cookie of the home page loaded
  // at login: without it, and on a home page without the user id, they
  // know nobody.
  for (const std::string& adresse : {UrlService, UrlSite})
    PageService->OublierCookies(QUrl(QString::fromStdString(adresse)));
  Naviguer(PageAccueil(false), true);
  Net().Connecter(false);
}

}  // namespace ostralune

// The main window's web view: the service's pages over the plan view, the
// wait for a page, and the links by which the pages drive the program
// (action links, pictures for the selected object).

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <random>

#include "app/fMain.h"
#include "common/Aide.h"
#include "common/Formater.h"
#include "common/Identite.h"
#include "common/Parametres.h"
#include "common/Utilisateur.h"
#include "common/uMultilangue.h"
#include "net/uNet.h"
#include "protocole/Liens.h"
#include "widgets/CurseurOccupe.h"

namespace ostralune {

namespace {

constexpr int kAttentePage = 3000;  // milliseconds

// Page addresses carry their values percent-encoded as UTF-8.
std::string Encoder(const std::string& texte) {
  return QUrl::toPercentEncoding(QString::fromStdString(texte)).toStdString();
}

// The page belongs to the configured service: same scheme, host and port as
// its endpoint or its site.
bool PageDuService(const QUrl& page) {
  const auto meme = [&](const std::string& adresse) {
    const QUrl service(QString::fromStdString(adresse));
    return page.scheme() == service.scheme() && page.host() == service.host() &&
           page.port(page.scheme() == "https" ? 443 : 80) == service.port(service.scheme() == "https" ? 443 : 80);
  };
  return meme(UrlService) || meme(UrlSite);
}

std::string PrefixeRechercheImage() { return ParametreOuDefaut("PrefixeRechercheImage", UrlSite + "/fr/image?url="); }

}  // namespace

int TfmMain::NombreAuHasard() {
  static std::mt19937 generateur(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  return std::uniform_int_distribution<int>(0, 9999)(generateur);
}

void TfmMain::CreerNavigateur() {
  WebBrowser = new QWebEngineView(Vues);
  PageService = new TPageService(WebBrowser);
  WebBrowser->setPage(PageService);
  PageService->AvantNavigation = [this](const QUrl& cible, const QUrl& origine) {
    return WebBrowserBeforeNavigate2(cible.toString().toStdString(), origine);
  };
  connect(WebBrowser, &QWebEngineView::loadFinished, this, [this] { PageChargee = true; });
  Vues->addWidget(WebBrowser);
}

std::string TfmMain::PageAccueil(bool avecUserId) const {
  return UrlService + "?action=site_accueil&email=" + Encoder(LireParametre("EMail")) + "&version=" + VersionLogiciel +
         (avecUserId ? "&userid=" + Encoder(Utilisateur.UserId) : std::string()) +
         "&t=" + std::to_string(NombreAuHasard());
}

void TfmMain::Naviguer(const std::string& adresse, bool attendre) {
  PageChargee = false;
  QEventLoop attente;
  // Only the end of this page ends the wait, not that of a page still
  // loading before it.
  bool commencee = false;
  const auto debut = connect(WebBrowser, &QWebEngineView::loadStarted, &attente, [&] { commencee = true; });
  const auto fin = connect(WebBrowser, &QWebEngineView::loadFinished, &attente, [&] {
    if (commencee) attente.quit();
  });
  WebBrowser->load(QUrl(QString::fromStdString(adresse)));
  if (attendre) {
    QTimer::singleShot(kAttentePage, Qt::PreciseTimer, &attente, &QEventLoop::quit);
    attente.exec();
  }
  disconnect(debut);
  disconnect(fin);
}

bool TfmMain::ModeSite() const { return Vues->currentWidget() == WebBrowser; }

void TfmMain::AfficherSite(bool charger) {
  if (charger) Naviguer(PageAccueil(false), false);
  Panneaux->MontrerSite(true);
  SectionEditeur->Panel->show();
  Vues->setCurrentWidget(WebBrowser);
  Panneaux->Arranger();
}

void TfmMain::AfficherEditeur() {
  Vues->setCurrentWidget(Editeur);
  Panneaux->MontrerSite(false);
  SectionEditeur->Panel->hide();
  Panneaux->Arranger();
}

void TfmMain::vrelMenuLabel8Click() {
  AfficherEditeur();
  Panneaux->SelectionChange();
}

void TfmMain::vmlEditeurClick() { AfficherSite(false); }

void TfmMain::vmlMajClick() { AfficherSite(true); }

void TfmMain::RechercherImageClick() {
  const std::string nom = Panneaux->pObjet->eObjetNom->text().toStdString();
  if (nom.empty()) {
    AfficherAide(false, Traduire("BLOMA_OBJET_MANQUE_NOM"));
    return;
  }
  AfficherSite(false);
  Naviguer(UrlService + "?action=cat_recherche&q=" + Encoder(nom), false);
}

// The navigation is only decided here: what a link asks of the program
// runs once the browser has its answer, outside its callback.
bool TfmMain::WebBrowserBeforeNavigate2(const std::string& adresse, const QUrl& origine) {
  if (LireLienAction(adresse)) {
    // A page of another site must not replace the user's plan.
    if (PageDuService(origine)) QTimer::singleShot(0, this, [this, adresse] { ObeirLienAction(adresse); });
    return true;
  }
  if (const int32_t objet = Editeur->Plan.Selected(selObject); objet > 0) {
    std::optional<std::string> image = AdresseImageRecherche(adresse, PrefixeRechercheImage());
    const char* echec = "Cette image n'a pas pu être chargé.";
    if (!image && EstLienJpg(adresse)) {
      image = adresse;
      echec = "Cette image n'a pas pu être chargé correctement.";
    }
    if (image) {
      QTimer::singleShot(0, this, [this, image = *image, echec, objet] { PrendreImage(image, echec, objet); });
      return true;
    }
  }
  PageChargee = false;
  return false;
}

void TfmMain::ObeirLienAction(const std::string& adresse) {
  const TLienAction lien = *LireLienAction(adresse);
  if (lien.Action == "open" && !lien.Parametre.empty()) {
    if (PeutRemplacerPlan(kQuestionAutrePlan)) OuvrirPlanDuService(lien.Parametre);
  } else if (lien.Action == "editeur") {
    AfficherEditeur();
  }
}

void TfmMain::OuvrirPlanDuService(const std::string& cle) {
  TPlanInfo plan;
  try {
    std::string message;
    Net().ChargerPlan(cle, plan, message);
    if (!message.empty())
      AfficherMessage(message);
    else
      ChargerPlanInternet(plan);
  } catch (const std::exception&) {
    // The user id is a credential: the report names the user by login.
    Net().SignalerErreur(Formater("Erreur 1 param2=%s planid=%s userid=%s", {cle, plan.PlanId, Utilisateur.Login}));
    AfficherMessage(kErreurChargementPlan);
  }
}

void TfmMain::PrendreImage(const std::string& image, const char* echec, int32_t objet) {
  {
    CurseurOccupe occupe;
    const std::string cle = Net().AjouterUrlObjet(image);
    if (cle.empty()) {
      prompts_.ShowError(echec);
    } else if (Editeur->Plan.HasObject(objet)) {
      const std::string avant = Editeur->Plan.Object(objet).cle;
      Editeur->AttachObjectPicture(objet, cle);
      if (Editeur->Plan.Object(objet).cle != avant) Panneaux->Journaliser("Image de l'objet");
    }
    AfficherEditeur();
    Panneaux->SelectionChange();
  }
  Editeur->Repaint();
}

}  // namespace ostralune

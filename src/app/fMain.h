#pragma once
// The main window: the side menu on the left, the plan view filling the
// rest, the status bar, and the commands on local plan files. Creation sets
// up the data folder, the settings and the message table; showing offers the
// crash-recovery copy or opens the command line's plan; destruction deletes
// the recovery copy of a normal exit.

#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Navigateur.h"
#include "common/Prompts.h"
#include "editor/uBloma.h"
#include "impression/PagePlan.h"
#include "panels/Panneaux.h"
#include "widgets/vrelMenu.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune {

// The questions asked before the plan being edited is replaced or the
// program recovers a plan after a crash, and the failure of an online load.
inline constexpr const char* kQuestionAutrePlan = "Voulez vous sauvegarder ce plan avant d'en ouvrir un autre ?";
inline constexpr const char* kErreurChargementPlan =
    "Une erreur s'est produite durant le chargement du plan. Veuillez recharger ce plan un peu plus tard.";
inline constexpr const char* kQuestionRecuperation =
    "Ostralune à planté à la dernière utilisation. Votre plan n'est pas perdu.\r\nVoulez vous recharger votre plan ?";

class TfmMain : public QMainWindow {
 public:
  // The window and its editor put their questions through the prompts;
  // planArgument is the command line's plan file, or empty.
  explicit TfmMain(TPrompts& prompts, std::string planArgument = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  TBloma* Editeur;

  // The side menu: the plan's sections, then "Editeur" with the way back
  // from the web view.
  TvrelMenu* Menu;
  std::unique_ptr<TPanneaux> Panneaux;
  TvrelMenuItem* SectionEditeur;
  TvrelMenuLabel* vrelMenuLabel8;

  // The service's pages, shown instead of the plan view in the same place.
  QStackedWidget* Vues;
  QWebEngineView* WebBrowser;
  TPageService* PageService;
  // The browser has completed its last document.
  bool PageChargee = false;

  // How long a save keeps the interface waiting, in milliseconds.
  int PauseApresEnregistrement = 500;

  void ViderPlan();
  // False, with a message naming the file, when the file does not read as
  // a plan: the plan being edited then stays as it was.
  bool OuvrirPlan(const std::string& path);
  // False, with a message, when the file could not be written.
  bool EnregistrerPlan(const std::string& path);
  void MettreAJourTitre();
  // True while the web view is shown instead of the plan.
  bool ModeSite() const;
  void AfficherEditeur();
  // The web view, with the home page loading when asked.
  void AfficherSite(bool charger);
  // Loads the address; with waiting, returns when the page is complete or
  // after 3 seconds, serving events meanwhile.
  void Naviguer(const std::string& adresse, bool attendre);
  // Every navigation of the browser, from the page `origine`; true cancels
  // it. Action links and pictures for the selected object are the
  // program's: cancelled, and acted upon just after.
  bool WebBrowserBeforeNavigate2(const std::string& adresse, const QUrl& origine);
  void AfficherStatut(const std::string& text);
  // Whether the journal moved since the last open, save or new plan.
  bool PlanModifie() const;
  // Before the plan is replaced: true when it is unchanged, or the user
  // saved it or chose to let it go; false when the user cancelled.
  bool PeutRemplacerPlan(const std::string& question);

  // Online plans.
  void OnConnect();
  // False, with a message, when the plan was not saved.
  bool SauverPlanInternet();
  void SauverPlanClick();
  // A plan received from the service; false, with a report to the service
  // and a message, when its text does not read as a plan (the plan being
  // edited then stays).
  bool ChargerPlanInternet(const TPlanInfo& plan);
  // "Se déconnecter": the account dialog opens again.
  void vrelMenuLabel1Click();
  // "Voir mes plans".
  void mlChargerPlanClick();
  // The web view's commands: "Retour à l'éditeur", "Aide et site Internet"
  // of the side menu (the last page) and of the menu bar (the home page),
  // "Rechercher une image sur Internet".
  void vrelMenuLabel8Click();
  void vmlEditeurClick();
  void vmlMajClick();
  void RechercherImageClick();

  void mlNouveauPlanClick();
  void vmlNouveauOfflineClick();
  // The plan on paper and in other formats, at a true scale.
  void ImprimerClick();
  void ApercuClick();
  void ExporterPdfClick();
  void ExporterSvgClick();
  void ExporterPngClick();
  // One page on the printer, at 1:K (0: the largest scale that fits); false,
  // with a message, when the plan does not fit the page at 1:K.
  bool ImprimerPlan(QPrinter& imprimante, int k);
  void vmlOuvrirOfflineClick();
  // True when the plan was written.
  bool vmlEnregistrerOfflineClick();
  bool vmlEnregistrerSousOfflineClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void CreerMenu();
  void RelierAction();
  void RelierService();
  void CreerBarreDeMenus();
  // The new plan of both "Nouveau plan" commands, once the old one is dealt
  // with.
  void NouveauPlan();

  // The "Action" commands.
  void vrelMenuLabel2Click();
  void vrelMenuLabel3Click();
  void vmlAddObjetClick();
  void vmlTelemetreLaserClick();
  void vmlUndoClick();
  void vmlRedoClick();
  // The menu bar's "Édition" (undo, redo) and "Affichage" (zoom).
  void CreerMenuEdition();
  void CreerMenuAffichage();
  void AjouterCommandesImpression(QMenu& fichier);
  // The title of the plan and today's date, above the plan on paper.
  TCartouche Cartouche() const;
  // The scale a print is made at; nothing, with a message, when there is
  // nothing to print or the user cancelled.
  std::optional<int> EchelleAImprimer();
  // Asks for the file and writes the document made by `document` there.
  void Exporter(const std::string& extension, const std::function<std::string()>& document);
  void CreerNavigateur();
  std::string PageAccueil(bool avecUserId) const;
  // From 0 to 9999: keeps page addresses out of caches.
  static int NombreAuHasard();
  // An "ostralune://" link followed by a page of the service.
  void ObeirLienAction(const std::string& adresse);
  // The plan of that key on the service, in place of the plan being edited.
  void OuvrirPlanDuService(const std::string& cle);
  // The picture of a link followed while the object was selected; `echec`
  // tells the user when the service gives no picture.
  void PrendreImage(const std::string& image, const char* echec, int32_t objet);
  // The plan as it is now counts as saved.
  void MarquerEnregistre();
  std::string CopieDeSecours() const;
  // Reads a plan file, checked aside first; false, with a message, when
  // it is no plan (the plan being edited then stays).
  bool LireFichierPlan(const std::string& path);
  // What follows every plan read: the view, the journal's first entry,
  // the panels and the caption.
  void PlanLu();
  void ProposerRecuperation();
  bool RecupererPlan();
  void MettreDeCoteCopieDeSecours();
  void OublierCopiesMisesDeCote();
  void RendreClavierAuPlan();

  TPrompts& prompts_;
  std::string planArgument_;
  bool montre_ = false;
  // The plan came back from the crash-recovery copy and has no file yet.
  bool planRecupere_ = false;
  uint64_t journalEnregistre_ = 0;
};

}  // namespace ostralune

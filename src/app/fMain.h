#pragma once
// The main window: the side menu on the left, the plan view filling the
// rest, the status bar, and the commands on local plan files. Creation sets
// up the data folder, the settings and the message table; showing offers the
// crash-recovery copy or opens the command line's plan; destruction deletes
// the recovery copy of a normal exit.

#include <QMainWindow>
#include <QStackedWidget>
#include <QWebEngineView>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "app/Navigateur.h"
#include "common/Prompts.h"
#include "editor/uBloma.h"
#include "panels/pAction.h"
#include "panels/pAffichage.h"
#include "panels/pFichier.h"
#include "panels/pMur.h"
#include "panels/pObjet.h"
#include "panels/pPiece.h"
#include "panels/pTrou.h"
#include "widgets/UnitEditBase.h"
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
  // The unit table the panels' length entries share.
  TUnitEditBase Unites;

  // The side menu and the panels of its sections.
  TvrelMenu* Menu;
  TvrelMenuItem* SectionFichier;
  TvrelMenuItem* SectionAction;
  TvrelMenuItem* SectionEditeur;
  std::unique_ptr<TpFichier> pFichier;
  std::unique_ptr<TpAction> pAction;
  std::unique_ptr<TpAffichage> pAffichage;
  std::unique_ptr<TpMur> pMur;
  std::unique_ptr<TpTrou> pTrou;
  std::unique_ptr<TpObjet> pObjet;
  std::unique_ptr<TpPiece> pPiece;
  TvrelMenuLabel* vrelMenuLabel8;

  // The service's pages, shown instead of the plan view in the same place.
  QStackedWidget* Vues;
  QWebEngineView* WebBrowser;
  TPageService* PageService;
  // True while the web view is shown instead of the plan.
  bool ModeSite = false;
  // The browser has completed its last document.
  bool PageChargee = false;
  // Set while SelectionChange writes into the panels, and while an edit
  // handler or ShowZoom writes, so the change events those writes raise
  // are not taken for the user's.
  bool Filling = false;
  bool Applying = false;

  // How long a save keeps the interface waiting, in milliseconds.
  int PauseApresEnregistrement = 500;

  void ViderPlan();
  // False, with a message naming the file, when the file does not read as
  // a plan: the plan being edited then stays as it was.
  bool OuvrirPlan(const std::string& path);
  // False, with a message, when the file could not be written.
  bool EnregistrerPlan(const std::string& path);
  void MettreAJourTitre();
  // Fills the panels from the selection and shows those that apply.
  void SelectionChange();
  void MenuArrangeItems();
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
  void ShowZoom(double zoom);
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
  void CreerPanneaux();
  void RelierPanneaux();
  void RelierAction();
  void RelierService();
  void CreerBarreDeMenus();
  // The new plan of both "Nouveau plan" commands, once the old one is dealt
  // with.
  void NouveauPlan();

  // The panels' edits: `source` is the control the user changed, and only
  // its field is written, to the element the panels show.
  void MurChange(const QObject* source);
  void TrouChange(const QObject* source);
  void ObjetChange(const QObject* source);
  void PieceChange(const QObject* source);
  // The element of that kind the panels were last filled with; 0 when they
  // show none (a tool's hover selects walls without refilling them).
  int32_t ElementAffiche(TSelKind kind) const;
  // Runs `ecrire` on the element of that kind the panels show, unless the
  // panels are being filled; true when it changed the plan, which is then
  // repainted.
  bool EcrirePanneau(TSelKind kind, const std::function<bool(int32_t)>& ecrire);
  // Every edit of the plan is journalled when it is made; edits of one
  // field given the same `fusion` in a row make one entry.
  void JournaliserPanneau(const std::string& label, const std::string& fusion = {});
  // "Annuler" with the last entry's label, when there is one to undo; true
  // when it came or went.
  bool MontrerAnnuler();
  void sPieceCouleurMouseDown();
  void cbVoirClick();
  void vmlObjetDupliqueClick();
  void vmlObjetSupprimeImageClick();
  void vmlMurSupprimeClick();
  // The "Action" commands.
  void vrelMenuLabel2Click();
  void vrelMenuLabel3Click();
  void vmlAddObjetClick();
  void vmlTelemetreLaserClick();
  void vmlUndoClick();
  // The zoom.
  void cbZoomChange();
  void lZoomClick();
  bool EditorMouseWheel(int delta, TPoint pointer);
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
  TSelKind kindAffiche_ = selNone;
  int32_t indexAffiche_ = 0;
  uint64_t journalEnregistre_ = 0;
};

}  // namespace ostralune

#include "app/fMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <filesystem>

#include "common/Dossiers.h"
#include "common/Identite.h"
#include "common/Parametres.h"
#include "common/uMultilangue.h"
#include "net/uNet.h"
#include "panels/Panneau.h"

namespace ostralune {

namespace {

constexpr const char* kTitreSansNom = "Nouveau plan";
constexpr const char* kTitreRecupere = "Plan récupéré (non enregistré)";
constexpr int kLargeurMenu = 262;

// The settings of the versions that kept them under the publisher's folder
// are taken over once; an existing file is never overwritten.
void ReprendreAnciensParametres(const std::filesystem::path& base, const std::string& dossierDonnees) {
  const auto ancien = base / "Vandreck" / NomLogiciel / "parametres.ini";
  const auto nouveau = std::filesystem::path(dossierDonnees) / "parametres.ini";
  std::error_code erreur;
  if (std::filesystem::exists(ancien, erreur) && !std::filesystem::exists(nouveau, erreur))
    std::filesystem::copy_file(ancien, nouveau, erreur);
}

// The commands' tips show as soon as the pointer rests on them.
class StyleBullesImmediates : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TfmMain::TfmMain(TPrompts& prompts, std::string planArgument, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), planArgument_(std::move(planArgument)) {
  FormCreate();
}

TfmMain::~TfmMain() { FormDestroy(); }

void TfmMain::FormCreate() {
  const std::string dossier = DossierDonneesUtilisateur();
  std::error_code erreur;
  std::filesystem::create_directories(dossier, erreur);
  // The data folder is <base>/<product>/.
  ReprendreAnciensParametres(std::filesystem::path(dossier).parent_path().parent_path(), dossier);
  DossierDonnees = dossier;
  DossierCache = DossierCacheDe(DossierDonnees);
  UrlSite = ParametreOuDefaut("UrlSite", kUrlSiteDefaut);
  UrlService = ParametreOuDefaut("UrlService", UrlSite + "/soft2.php");
  ChargerMessages();

  auto* centre = new QWidget(this);
  auto* disposition = new QHBoxLayout(centre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  Menu = new TvrelMenu(centre);
  Menu->setFixedWidth(kLargeurMenu);
  Vues = new QStackedWidget(centre);
  Editeur = new TBloma(prompts_, Vues);
  Vues->addWidget(Editeur);
  // The panels exist before any handler runs.
  Panneaux = std::make_unique<TPanneaux>(*Editeur, prompts_, *Menu);
  Panneaux->OnRechercheImage = [this] { RechercherImageClick(); };
  CreerNavigateur();
  disposition->addWidget(Menu);
  disposition->addWidget(Vues, 1);
  setCentralWidget(centre);
  statusBar();

  Editeur->Plan.OnStatusText = [this](const std::string& text) { AfficherStatut(text); };
  Editeur->Plan.OnPictureNeeded = [this](int32_t object, const std::string& key) {
    Editeur->PictureNeeded(object, key);
  };
  Editeur->SettingsLogin = [] { return LireParametre("Login"); };
  Editeur->PlanFile.CleChiffrement = CleChiffrementParametree();

  ViderPlan();
  Editeur->Plan.ShowProblems = true;
  QApplication::setStyle(new StyleBullesImmediates);

  CreerMenu();
  RelierAction();
  RelierService();
  CreerBarreDeMenus();
  RendreClavierAuPlan();
  resize(1000, 612);
  move(screen()->availableGeometry().center() - rect().center());
  MettreAJourTitre();
}

// After the plan's sections, the way back from the web view.
void TfmMain::CreerMenu() {
  auto* pEditeur = NouveauPanneau();
  vrelMenuLabel8 = AjouterCommande(*pEditeur, "Retour à l'éditeur");
  SectionEditeur = Menu->AddSection(pEditeur, QStringLiteral("Editeur"), true);
  for (TvrelMenuItem* section : Menu->Sections()) Menu->FitSection(*section);
}

// A command of the side menu hands the keyboard back to the plan, so that
// its keys (M, O, Delete, Ctrl+Z) work at once.
void TfmMain::RendreClavierAuPlan() {
  Menu->setFocusPolicy(Qt::NoFocus);
  // The labels have no meta-object of their own, so findChildren cannot
  // tell them from other widgets.
  for (QWidget* enfant : Menu->findChildren<QWidget*>())
    if (auto* commande = dynamic_cast<TvrelMenuLabel*>(enfant))
      commande->OnClick = [this, action = std::move(commande->OnClick)] {
        if (action) action();
        if (!ModeSite()) Editeur->setFocus();
      };
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (montre_) return;
  montre_ = true;
  FormShow();
}

void TfmMain::FormShow() {
  Editeur->setFocus();
  AfficherSite(true);
  if (planArgument_.empty())
    ProposerRecuperation();
  else
    OuvrirPlan(planArgument_);
  SectionEditeur->Panel->hide();
  Panneaux->SelectionChange();
  MettreAJourTitre();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (PeutRemplacerPlan("Voulez vous sauvegarder ce plan avant de quitter ?"))
    event->accept();
  else
    event->ignore();
}

void TfmMain::FormDestroy() {
  if (!DossierDonnees.empty()) {
    // A copy still being written would outlive its deletion.
    Editeur->WaitForRecoveryCopy();
    std::error_code erreur;
    std::filesystem::remove(CopieDeSecours(), erreur);
  }
  LibererNet();
  LibererMessages();
}

void TfmMain::MettreAJourTitre() {
  const std::string& titre = Editeur->PlanInfo.Titre;
  const char* sansTitre = planRecupere_ ? kTitreRecupere : kTitreSansNom;
  setWindowTitle(QString::fromStdString(NomLogiciel + " - V" + VersionLogiciel + " - " +
                                        (titre.empty() ? std::string(sansTitre) : titre)));
}

void TfmMain::AfficherStatut(const std::string& text) { statusBar()->showMessage(QString::fromStdString(text)); }

}  // namespace ostralune

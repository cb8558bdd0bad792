#include "app/fMain.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <filesystem>

#include "app/Dossiers.h"
#include "app/Identite.h"
#include "app/Parametres.h"
#include "app/uMultilangue.h"

namespace ostralune {

namespace {

constexpr const char* kTitreSansNom = "Nouveau plan";
constexpr int kLargeurMenu = 230;

// The settings of the versions that kept them under the publisher's folder
// are taken over once; an existing file is never overwritten.
void ReprendreAnciensParametres(const std::filesystem::path& base, const std::string& dossierDonnees) {
  const auto ancien = base / "Vandreck" / NomLogiciel / "parametres.ini";
  const auto nouveau = std::filesystem::path(dossierDonnees) / "parametres.ini";
  std::error_code erreur;
  if (std::filesystem::exists(ancien, erreur) && !std::filesystem::exists(nouveau, erreur))
    std::filesystem::copy_file(ancien, nouveau, erreur);
}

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
  ChargerMessages();
  EnregistrerUnitesDeLongueur(Unites);

  auto* centre = new QWidget(this);
  auto* disposition = new QHBoxLayout(centre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  Menu = new TvrelMenu(centre);
  Menu->setFixedWidth(kLargeurMenu);
  Editeur = new TBloma(prompts_, centre);
  disposition->addWidget(Menu);
  disposition->addWidget(Editeur, 1);
  setCentralWidget(centre);
  statusBar();

  Editeur->Plan.OnStatusText = [this](const std::string& text) { AfficherStatut(text); };
  Editeur->Plan.OnPictureNeeded = [this](int32_t object, const std::string& key) {
    Editeur->AttachObjectPicture(object, key);
  };
  Editeur->DataFolder = DossierDonnees;
  Editeur->SettingsLogin = [] { return LireParametre("Login"); };
  Editeur->PlanFile.CleChiffrement = CleChiffrementParametree();

  ViderPlan();
  Editeur->Plan.ShowProblems = true;
  // Until the display options panel sets them.
  Editeur->Plan.ShowRooms = Editeur->Plan.ShowObjects = true;

  CreerMenu();
  CreerBarreDeMenus();
  resize(1000, 612);
  move(screen()->availableGeometry().center() - rect().center());
  MettreAJourTitre();
}

// The sections' panels are filled by the property panels; "Fichier" holds
// the commands that exist so far.
void TfmMain::CreerMenu() {
  auto* pFichier = new QWidget;
  mlNouveauPlan = new TvrelMenuLabel(pFichier);
  mlNouveauPlan->SetCaption(QStringLiteral("Nouveau plan"));
  mlNouveauPlan->OnClick = [this] { mlNouveauPlanClick(); };
  SectionFichier = Menu->AddSection(pFichier, QStringLiteral("Fichier"), true);
  SectionAction = Menu->AddSection(new QWidget, QStringLiteral("Action"), true);
  for (const char* caption : {"Affichage", "Mur", "Ouverture", "Objet", "Pièce"})
    Menu->AddSection(new QWidget, QString::fromUtf8(caption), true);
  SectionEditeur = Menu->AddSection(new QWidget, QStringLiteral("Editeur"), true);
  for (TvrelMenuItem* section : Menu->Sections()) Menu->FitSection(*section);
}

// The local plan files' commands.
void TfmMain::CreerBarreDeMenus() {
  QMenu* fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
  fichier->addAction(QStringLiteral("Nouveau plan"), QKeySequence::New, this, [this] { vmlNouveauOfflineClick(); });
  fichier->addAction(QStringLiteral("Ouvrir..."), QKeySequence::Open, this, [this] { vmlOuvrirOfflineClick(); });
  fichier->addAction(QStringLiteral("Enregistrer"), QKeySequence::Save, this, [this] { vmlEnregistrerOfflineClick(); });
  fichier->addAction(QStringLiteral("Enregistrer sous..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                     [this] { vmlEnregistrerSousOfflineClick(); });
  fichier->addSeparator();
  fichier->addAction(QStringLiteral("Quitter"), this, &QWidget::close);
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (montre_) return;
  montre_ = true;
  FormShow();
}

void TfmMain::FormShow() {
  Editeur->setFocus();
  if (planArgument_.empty() && std::filesystem::exists(CopieDeSecours()) &&
      prompts_.AskYesNo("Ostralune à planté à la dernière utilisation. Votre plan n'est pas perdu.\r\n"
                        "Voulez vous recharger votre plan ?"))
    OuvrirPlan(CopieDeSecours());
  if (!planArgument_.empty()) OuvrirPlan(planArgument_);
  SectionEditeur->Panel->hide();
  Menu->Arrange(false);
  MettreAJourTitre();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (PlanModifie()) {
    const TReponse reponse = prompts_.AskYesNoCancel("Voulez vous sauvegarder ce plan avant de quitter ?");
    if (reponse == TReponse::Annuler || (reponse == TReponse::Oui && !vmlEnregistrerOfflineClick())) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

void TfmMain::FormDestroy() {
  if (!DossierDonnees.empty()) {
    std::error_code erreur;
    std::filesystem::remove(CopieDeSecours(), erreur);
  }
  LibererMessages();
}

std::string TfmMain::CopieDeSecours() const { return DossierDonnees + "LastUndo.plan"; }

void TfmMain::MettreAJourTitre() {
  const std::string& titre = Editeur->PlanInfo.Titre;
  setWindowTitle(QString::fromStdString(NomLogiciel + " - V" + VersionLogiciel + " - " +
                                        (titre.empty() ? std::string(kTitreSansNom) : titre)));
}

void TfmMain::AfficherStatut(const std::string& text) { statusBar()->showMessage(QString::fromStdString(text)); }

}  // namespace ostralune

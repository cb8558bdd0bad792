// The main window's plan commands: a new plan, and the local plan files.

#include <QMenuBar>
#include <QThread>
#include <filesystem>

#include "app/fMain.h"
#include "common/Aide.h"
#include "widgets/CurseurOccupe.h"

namespace ostralune {

namespace {

constexpr const char* kQuestionNouveauPlan = "Voulez vous sauvegarder ce plan avant d'en commencer un nouveau ?";

// Keeps only the last path component without its last extension, so "plans/Maison.Ostralune" gives
// "Maison" and "a.b.c" gives "a.b".
std::string TitreDuFichier(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

// Leaves the editor with no walls, a 0.05 zoom, blank plan info, an empty journal and no recovery
// flag; MarquerEnregistre comes last so the revision after ClearUndo is the saved point and an
// empty plan counts as unchanged.
void TfmMain::ViderPlan() {
  Editeur->Plan.ResetToEmpty();
  Panneaux->ShowZoom(0.05);
  Editeur->PlanInfo = TPlanInfo{};
  Editeur->ClearUndo();
  planRecupere_ = false;
  MarquerEnregistre();
}

void TfmMain::MarquerEnregistre() { journalEnregistre_ = Editeur->Journal.Revision(); }

// A plan is changed exactly when the journal's revision differs from the one recorded at the last
// save or load.
bool TfmMain::PlanModifie() const { return Editeur->Journal.Revision() != journalEnregistre_; }

// True with no unsaved changes, on "Non" (changes dropped), or on "Oui" followed by a successful
// local save; "Annuler", or a save that fails or whose dialog is cancelled, keeps the current
// plan.
bool TfmMain::PeutRemplacerPlan(const std::string& question) {
  if (!PlanModifie()) return true;
  const TReponse reponse = prompts_.AskYesNoCancel(question);
  return reponse == TReponse::Non || (reponse == TReponse::Oui && vmlEnregistrerOfflineClick());
}

// The file is read into a scratch plan and written back as XML, and only that XML is read into the
// editor's file; an empty text stands for any failure of the first read.
bool TfmMain::LireFichierPlan(const std::string& path) {
  // Read aside first: a file that is no plan must not cost the plan being
  // edited.
  std::string texte;
  std::string raison = "ce fichier n'est pas un plan Ostralune.";
  try {
    TBlomaPlan essai;
    TBlomaFichier fichier(essai);
    // The scratch reader takes the editor's key so that files the editor can decrypt can be read
    // aside too.
    fichier.CleChiffrement = Editeur->PlanFile.CleChiffrement;
    if (fichier.ChargerFichier(path)) texte = fichier.EcrireXml();
  } catch (const TFileError& e) {
    // A file error carries a message the user can act on, so it replaces the default reason.
    raison = e.what();
  } catch (const std::exception&) {
    // What the reader says of a text that is no plan means nothing to the
    // user: the reason above stands.
  }
  if (texte.empty() || !Editeur->PlanFile.LireXml(texte)) {
    AfficherMessage("Impossible d'ouvrir le plan \"" + path + "\" :\r\n" + raison);
    return false;
  }
  return true;
}

// The finish shared by a plan opened from a file and a recovered copy: the loaded state becomes
// the journal's first entry, then the panels and title follow it.
void TfmMain::PlanLu() {
  // A selection of the previous plan would name another plan's element.
  Editeur->Plan.Select(0, selNone);
  Panneaux->ShowZoom(Editeur->Plan.zx);
  Editeur->AddUndo("Plan de départ");
  Editeur->Repaint();
  Panneaux->SelectionChange();
  MettreAJourTitre();
}

bool TfmMain::OuvrirPlan(const std::string& path) {
  if (!LireFichierPlan(path)) return false;
  Editeur->PlanInfo.NomFichier = path;
  Editeur->PlanInfo.Titre = TitreDuFichier(path);
  planRecupere_ = false;
  PlanLu();
  // After PlanLu, so the baseline includes the "Plan de départ" entry and the opened file counts
  // as unchanged.
  MarquerEnregistre();
  return true;
}

bool TfmMain::RecupererPlan() {
  // An unreadable copy is renamed under a dated name, so the recovery path stops existing.
  if (!LireFichierPlan(CopieDeSecours())) {
    MettreDeCoteCopieDeSecours();
    return false;
  }
  // The copy is no file of the user's: "Enregistrer" asks where to save,
  // and the plan counts as changed until it is saved.
  Editeur->PlanInfo.NomFichier.clear();
  Editeur->PlanInfo.Titre.clear();
  planRecupere_ = true;
  PlanLu();
  return true;
}

bool TfmMain::EnregistrerPlan(const std::string& path) {
  {
    CurseurOccupe occupe;
    // The name and title are set before the write and stay set even when it throws.
    Editeur->PlanInfo.NomFichier = path;
    Editeur->PlanInfo.Titre = TitreDuFichier(path);
    try {
      Editeur->PlanFile.EnregistrerFichier(path, false);
    } catch (const std::exception& e) {
      prompts_.ShowError(std::string("Le plan n'a pas pu être enregistré.\r\n") + e.what());
      return false;
    }
    MarquerEnregistre();
    OublierCopiesMisesDeCote();
    // The busy cursor stays up for the pause, since occupe lives until the end of this block.
    QThread::msleep(static_cast<unsigned long>(PauseApresEnregistrement));
  }
  // Runs after the cursor is restored, with the new name and saved state in place.
  MettreAJourTitre();
  return true;
}

// The local group, where a desktop user looks for it.
void TfmMain::CreerBarreDeMenus() {
  QMenu* fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
  fichier->addAction(QStringLiteral("Nouveau plan"), QKeySequence::New, this, [this] { vmlNouveauOfflineClick(); });
  fichier->addAction(QStringLiteral("Ouvrir..."), QKeySequence::Open, this, [this] { vmlOuvrirOfflineClick(); });
  fichier->addAction(QStringLiteral("Enregistrer"), QKeySequence::Save, this, [this] { vmlEnregistrerOfflineClick(); });
  fichier->addAction(QStringLiteral("Enregistrer sous..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                     [this] { vmlEnregistrerSousOfflineClick(); });
  fichier->addSeparator();
  AjouterCommandesImpression(*fichier);
  fichier->addSeparator();
  fichier->addAction(QStringLiteral("Voir mes plans sur internet"), this, [this] { mlChargerPlanClick(); });
  fichier->addAction(QStringLiteral("Enregistrer sur Internet"), this, [this] { SauverPlanClick(); });
  fichier->addAction(QStringLiteral("Aide et site Internet"), this, [this] { vmlMajClick(); });
  fichier->addAction(QStringLiteral("Se déconnecter"), this, [this] { vrelMenuLabel1Click(); });
  fichier->addSeparator();
  fichier->addAction(QStringLiteral("Quitter"), this, &QWidget::close);
  CreerMenuEdition();
  CreerMenuAffichage();
}

void TfmMain::mlNouveauPlanClick() {
  // The question also comes when the plan has walls but no unsaved change; "Oui" saves to the
  // service, and a failed save cancels the new plan.
  if (Editeur->Plan.WallCount > 0 || PlanModifie()) {
    const TReponse reponse = prompts_.AskYesNoCancel(kQuestionNouveauPlan);
    if (reponse == TReponse::Annuler || (reponse == TReponse::Oui && !SauverPlanInternet())) return;
  }
  AfficherEditeur();
  NouveauPlan();
}

void TfmMain::vmlNouveauOfflineClick() {
  // Same rule as mlNouveauPlanClick, except that "Oui" saves to a local file and the editor view
  // is left as it is.
  if (Editeur->Plan.WallCount > 0 || PlanModifie()) {
    const TReponse reponse = prompts_.AskYesNoCancel(kQuestionNouveauPlan);
    if (reponse == TReponse::Annuler || (reponse == TReponse::Oui && !vmlEnregistrerOfflineClick())) return;
  }
  NouveauPlan();
}

void TfmMain::NouveauPlan() {
  ViderPlan();
  MettreAJourTitre();
  // The journal was just emptied, so there is nothing to undo.
  Panneaux->pAction->vmlUndo->hide();
  Panneaux->SelectionChange();
  Editeur->Repaint();
  AfficherAide(true, "Nouveau plan. Vous pouvez maintenant tracer des murs et ajouter des ouvertures.");
}

void TfmMain::vmlOuvrirOfflineClick() {
  if (!PeutRemplacerPlan(kQuestionAutrePlan)) return;
  const std::string path = prompts_.AskOpenFile();
  // An empty path means the file dialog was cancelled.
  if (!path.empty()) OuvrirPlan(path);
}

bool TfmMain::vmlEnregistrerOfflineClick() {
  const std::string path = Editeur->PlanInfo.NomFichier;
  // A plan with no file yet goes through "Enregistrer sous"; the result is returned so
  // PeutRemplacerPlan and the new-plan commands can stop on failure.
  if (path.empty()) return vmlEnregistrerSousOfflineClick();
  if (!EnregistrerPlan(path)) return false;
  prompts_.ShowError("Le plan est enregistré.");
  return true;
}

bool TfmMain::vmlEnregistrerSousOfflineClick() {
  const std::string path = prompts_.AskSaveFile();
  if (path.empty()) return false;
  std::error_code erreur;
  // With the error_code overload, a failed check throws nothing and counts as no file, so no
  // confirmation is asked.
  if (std::filesystem::exists(path, erreur) &&
      !prompts_.AskYesCancel("Le fichier \"" + path + "\" existe déjà.\r\nEtes-vous certain(e) de le remplacer ?"))
    return false;
  return EnregistrerPlan(path);
}

}  // namespace ostralune

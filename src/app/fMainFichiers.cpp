// The main window's plan commands: a new plan, and the local plan files.

#include <QApplication>
#include <QThread>
#include <filesystem>

#include "app/Aide.h"
#include "app/fMain.h"

namespace ostralune {

namespace {

constexpr const char* kQuestionNouveauPlan = "Voulez vous sauvegarder ce plan avant d'en commencer un nouveau ?";

std::string TitreDuFichier(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The busy cursor for the length of a scope.
class CurseurOccupe {
 public:
  CurseurOccupe() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CurseurOccupe() { QApplication::restoreOverrideCursor(); }
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

}  // namespace

void TfmMain::ViderPlan() {
  Editeur->Plan.ResetToEmpty();
  ShowZoom(0.05);
  Editeur->PlanInfo = TPlanInfo{};
  Editeur->ClearUndo();
  MarquerEnregistre();
}

// The zoom controls come with the display panel; until then the zoom is
// the plan's alone.
void TfmMain::ShowZoom(double zoom) { Editeur->Plan.zx = Editeur->Plan.zy = zoom; }

void TfmMain::MarquerEnregistre() { journalEnregistre_ = Editeur->Journal.Revision(); }

bool TfmMain::PlanModifie() const { return Editeur->Journal.Revision() != journalEnregistre_; }

bool TfmMain::OuvrirPlan(const std::string& path) {
  // Read aside first: a file that is no plan must not cost the plan being
  // edited.
  std::string texte;
  std::string raison = "ce fichier n'est pas un plan Ostralune.";
  try {
    TBlomaPlan essai;
    TBlomaFichier fichier(essai);
    fichier.CleChiffrement = Editeur->PlanFile.CleChiffrement;
    if (fichier.ChargerFichier(path)) texte = fichier.EcrireXml();
  } catch (const TFileError& e) {
    raison = e.what();
  } catch (const std::exception&) {
    // What the reader says of a text that is no plan means nothing to the
    // user: the reason above stands.
  }
  if (texte.empty() || !Editeur->PlanFile.LireXml(texte)) {
    AfficherAide(false, "Impossible d'ouvrir le plan \"" + path + "\" :\r\n" + raison);
    return false;
  }
  Editeur->PlanInfo.NomFichier = path;
  Editeur->PlanInfo.Titre = TitreDuFichier(path);
  ShowZoom(Editeur->Plan.zx);
  Editeur->AddUndo("Plan de départ");
  MarquerEnregistre();
  Editeur->Repaint();
  MettreAJourTitre();
  return true;
}

bool TfmMain::EnregistrerPlan(const std::string& path) {
  {
    CurseurOccupe occupe;
    Editeur->PlanInfo.NomFichier = path;
    Editeur->PlanInfo.Titre = TitreDuFichier(path);
    try {
      Editeur->PlanFile.EnregistrerFichier(path, false);
    } catch (const std::exception& e) {
      prompts_.ShowError(std::string("Le plan n'a pas pu être enregistré.\r\n") + e.what());
      return false;
    }
    MarquerEnregistre();
    QThread::msleep(static_cast<unsigned long>(PauseApresEnregistrement));
  }
  MettreAJourTitre();
  return true;
}

// Until plans are saved online, the section's command saves like the local
// one; the web view it switches away from does not exist yet.
void TfmMain::mlNouveauPlanClick() { vmlNouveauOfflineClick(); }

void TfmMain::vmlNouveauOfflineClick() {
  if (Editeur->Plan.WallCount > 0) {
    const TReponse reponse = prompts_.AskYesNoCancel(kQuestionNouveauPlan);
    if (reponse == TReponse::Annuler || (reponse == TReponse::Oui && !vmlEnregistrerOfflineClick())) return;
  }
  ViderPlan();
  MettreAJourTitre();
  Editeur->SelectionChanged();
  Editeur->Repaint();
  AfficherAide(true, "Nouveau plan. Vous pouvez maintenant tracer des murs et ajouter des ouvertures.");
}

void TfmMain::vmlOuvrirOfflineClick() {
  const std::string path = prompts_.AskOpenFile();
  if (!path.empty()) OuvrirPlan(path);
}

bool TfmMain::vmlEnregistrerOfflineClick() {
  const std::string path = Editeur->PlanInfo.NomFichier;
  if (path.empty()) return vmlEnregistrerSousOfflineClick();
  if (!EnregistrerPlan(path)) return false;
  prompts_.ShowError("Le plan est enregistré.");
  return true;
}

bool TfmMain::vmlEnregistrerSousOfflineClick() {
  const std::string path = prompts_.AskSaveFile();
  if (path.empty()) return false;
  std::error_code erreur;
  if (std::filesystem::exists(path, erreur) &&
      !prompts_.AskYesNo("Le fichier \"" + path + "\" existe déjà.\r\nEtes-vous certain(e) de le remplacer ?"))
    return false;
  return EnregistrerPlan(path);
}

}  // namespace ostralune

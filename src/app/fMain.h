#pragma once
// The main window: the side menu on the left, the plan view filling the
// rest, the status bar, and the commands on local plan files. Creation sets
// up the data folder, the settings and the message table; showing offers the
// crash-recovery copy or opens the command line's plan; destruction deletes
// the recovery copy of a normal exit.

#include <QMainWindow>
#include <cstddef>
#include <string>

#include "app/Prompts.h"
#include "editor/uBloma.h"
#include "widgets/UnitEditBase.h"
#include "widgets/vrelMenu.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune {

class TfmMain : public QMainWindow {
 public:
  // The window and its editor put their questions through the prompts;
  // planArgument is the command line's plan file, or empty.
  explicit TfmMain(TPrompts& prompts, std::string planArgument = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  TBloma* Editeur;
  // The unit table the panels' length entries share.
  TUnitEditBase Unites;

  // The side menu; the property panels fill its sections.
  TvrelMenu* Menu;
  TvrelMenuItem* SectionFichier;
  TvrelMenuItem* SectionAction;
  TvrelMenuItem* SectionEditeur;
  TvrelMenuLabel* mlNouveauPlan;

  // How long a save keeps the interface waiting, in milliseconds.
  int PauseApresEnregistrement = 500;

  void ViderPlan();
  // False, with a message naming the file, when the file does not read as
  // a plan: the plan being edited then stays as it was.
  bool OuvrirPlan(const std::string& path);
  // False, with a message, when the file could not be written.
  bool EnregistrerPlan(const std::string& path);
  void MettreAJourTitre();
  void AfficherStatut(const std::string& text);
  // Whether the journal moved since the last open, save or new plan.
  bool PlanModifie() const;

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
  void CreerBarreDeMenus();
  void ShowZoom(double zoom);
  // The plan as it is now counts as saved.
  void MarquerEnregistre();
  std::string CopieDeSecours() const;

  TPrompts& prompts_;
  std::string planArgument_;
  bool montre_ = false;
  uint64_t journalEnregistre_ = 0;
};

}  // namespace ostralune

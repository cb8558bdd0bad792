#include "Enfant.h"

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iostream>

#include "app/fMain.h"
#include "app/fProgramme.h"
#include "support/Souris.h"
#include "widgets/fAide.h"

namespace ostralune::testing {

namespace {

// The pre-routine that watches the dialogs is a plain function.
TSortie gSortie;
int gDialogues = 0;

void Ecrire(const std::filesystem::path& fichier, const std::string& texte) {
  std::ofstream(fichier, std::ios::binary) << texte;
}

void Cliquer(QAbstractButton* bouton) {
  // Posted: a click that opened another dialog from inside the watching
  // timer would never see that one answered.
  QTimer::singleShot(0, bouton, [bouton] { QTest::mouseClick(bouton, Qt::LeftButton); });
}

// A user who agrees to every question and reads every tip, and notes them.
void RepondreAuxDialogues() {
  for (QWidget* fenetre : QApplication::topLevelWidgets()) {
    if (!fenetre->isVisible() || fenetre->property("repondu").toBool()) continue;
    if (auto* boite = qobject_cast<QMessageBox*>(fenetre)) {
      QAbstractButton* oui = boite->button(QMessageBox::Yes);
      Ecrire(gSortie.Dialogue(++gDialogues), boite->text().toStdString());
      fenetre->setProperty("repondu", true);
      Cliquer(oui ? oui : boite->buttons().front());
    } else if (auto* aide = dynamic_cast<TfmAide*>(fenetre)) {
      Ecrire(gSortie.Dialogue(++gDialogues), aide->Texte);
      fenetre->setProperty("repondu", true);
      Cliquer(aide->Button1);
    }
  }
}

// Runs from the application's constructor: the program's own first dialogs
// come before any hook of LancerOstralune.
void SurveillerDialogues() {
  auto* minuterie = new QTimer(QCoreApplication::instance());
  QObject::connect(minuterie, &QTimer::timeout, RepondreAuxDialogues);
  minuterie->start(50);
}

int Lancer(char* programme, const TSortie& sortie, const std::function<void(TfmMain&)>& apresAffichage) {
  gSortie = sortie;
  qAddPreRoutine(SurveillerDialogues);
  // No plan on the command line, as a user starts the program.
  char* arguments[] = {programme, nullptr};
  return LancerOstralune(1, arguments, apresAffichage);
}

// Traces walls with the mouse on command, each below the last, and reports
// the journal after each command.
class TTraceur {
 public:
  TTraceur(TfmMain& fenetre, TSortie sortie)
      : fenetre_(fenetre), sortie_(std::move(sortie)), entree_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&entree_, &QSocketNotifier::activated, [this] { LireCommandes(); });
    fenetre_.vrelMenuLabel8Click();
    Repondre();
  }

 private:
  void LireCommandes() {
    char octets[256];
    const ssize_t lus = read(STDIN_FILENO, octets, sizeof octets);
    if (lus <= 0) {
      entree_.setEnabled(false);
      return;
    }
    commandes_.append(octets, static_cast<size_t>(lus));
    for (size_t fin; (fin = commandes_.find('\n')) != std::string::npos;) {
      const std::string commande = commandes_.substr(0, fin);
      commandes_.erase(0, fin + 1);
      Executer(commande);
    }
  }

  void Executer(const std::string& commande) {
    const int32_t y = 5000 + 700 * ++murs_;
    Commande(fenetre_.Panneaux->pAction->vrelMenuLabel2);
    GlisserSouris(fenetre_.Editeur, Ecran({5000, y}), Ecran({9000, y}), commande == kMur);
    Repondre();
  }

  // The copy is written off the user's path, within moments of the edit;
  // the answer waits for it, so the kill that may follow finds it written.
  void Repondre() {
    fenetre_.Editeur->WaitForRecoveryCopy();
    const TUndoJournal& journal = fenetre_.Editeur->Journal;
    Ecrire(sortie_.DerniereEntree(), journal.Count() ? journal.Snapshot(journal.Count() - 1) : std::string());
    Ecrire(sortie_.PlanEnCours(), fenetre_.Editeur->PlanFile.EcrireXml());
    std::cout << kPret << std::endl;
  }

  QPoint Ecran(TPoint p) const {
    const TPoint ecran = fenetre_.Editeur->Plan.ScreenPoint(p);
    return {ecran.x, ecran.y};
  }
  static void Commande(QWidget* libelle) { QTest::mouseClick(libelle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
  TfmMain& fenetre_;
  TSortie sortie_;
  QSocketNotifier entree_;
  std::string commandes_;
  int32_t murs_ = 0;
};

}  // namespace

int Tracer(char* programme, const TSortie& sortie) {
  std::unique_ptr<TTraceur> traceur;
  return Lancer(programme, sortie, [&](TfmMain& fenetre) { traceur = std::make_unique<TTraceur>(fenetre, sortie); });
}

int Reprendre(char* programme, const TSortie& sortie) {
  return Lancer(programme, sortie, [&](TfmMain& fenetre) {
    Ecrire(sortie.PlanRepris(), fenetre.Editeur->PlanFile.EcrireXml());
    Ecrire(sortie.Titre(), fenetre.windowTitle().toStdString());
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  });
}

}  // namespace ostralune::testing

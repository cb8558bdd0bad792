#include "net/fNetSauverPlan.h"

#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <iterator>

#include "common/Logins.h"

namespace ostralune {

namespace {

// Item index = level.
const struct {
  const char* nom;
  const char* explication;
} kNiveaux[] = {
    {"Aucun", "Personne ne peut voir ou utiliser votre plan. Il est privé."},
    {"Lecture", "Votre plan peut etre vu par tout le monde mais personne ne peut le modifier ou l'enregistrer."},
    {"Modification", "Votre plan peut etre vu et modifié par tout le monde mais personne ne peut se l'aproporier."},
    {"Utilisation", "Votre plan peut etre vu et utilisé par tout le monde mais personne ne peut modifier le votre."},
};
constexpr int kNombreNiveaux = static_cast<int>(std::size(kNiveaux));

constexpr Qt::Alignment kAvantSaisie = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TfmNetSauverPlan::TfmNetSauverPlan(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(QStringLiteral("Nom du plan :"), this)),
      eTitre(new QLineEdit(this)),
      cbNouveau(new QCheckBox(QStringLiteral("Conserver l'ancien plan et ne pas le remplacer"), this)),
      Label2(new QLabel(QStringLiteral("Partage :"), this)),
      cbPartage(new QComboBox(this)),
      Label3(new QLabel(this)),
      bSauver(new QPushButton(QStringLiteral("&Sauver"), this)),
      Button2(new QPushButton(QStringLiteral("&Annuler"), this)) {
  setWindowTitle(QStringLiteral("Sauver le plan"));
  setFixedSize(338, 164);
  // The places were drawn for an 8-point font (11 pixels); the desktop's
  // usual 9 points do not fit them.
  QFont police = font();
  police.setPixelSize(11);
  setFont(police);

  Label1->setGeometry(0, 8, 78, 21);
  Label1->setAlignment(kAvantSaisie);
  eTitre->setGeometry(80, 8, 249, 21);
  // Its caption is wider than the box under the title in today's fonts: it
  // then starts further left, keeping its right edge.
  const int largeurNouveau = std::max(249, cbNouveau->sizeHint().width());
  cbNouveau->setGeometry(std::min(80, 329 - largeurNouveau), 32, largeurNouveau, 17);
  cbNouveau->hide();
  Label2->setGeometry(0, 56, 78, 21);
  Label2->setAlignment(kAvantSaisie);
  cbPartage->setGeometry(80, 56, 145, 21);
  for (const auto& niveau : kNiveaux) cbPartage->addItem(QString::fromUtf8(niveau.nom));
  // Three lines in today's fonts: the room down to the buttons.
  Label3->setGeometry(80, 80, 249, 44);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  bSauver->setGeometry(168, 128, 75, 25);
  bSauver->setDefault(true);
  Button2->setGeometry(256, 128, 75, 25);

  connect(eTitre, &QLineEdit::textChanged, this, [this] { eTitreChange(); });
  connect(cbPartage, &QComboBox::currentIndexChanged, this, [this] { cbPartageChange(); });
  connect(bSauver, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  // On the screen's centre, not on its owner's: the owner may be anywhere.
  if (const QScreen* ecran = screen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), ecran->availableGeometry()));
}

void TfmNetSauverPlan::Preparer(const std::string& login, const TPlanInfo& plan) {
  eTitre->setText(QString::fromStdString(plan.Titre));
  TitreInitial = plan.Titre;
  // A level the list does not hold selects nothing.
  cbPartage->setCurrentIndex(plan.Partage < kNombreNiveaux ? plan.Partage : -1);
  cbNouveau->hide();

  if (!plan.LoginCree.empty() && !MemeLogin(plan.LoginCree, login)) {
    eTitre->setEnabled(false);
    cbPartage->setEnabled(false);
    Label3->setText(QStringLiteral(
        "Vous ne pouvez pas modifier le nom et le partage de ce plan car ce n'est pas vous qui l'avez créé."));
    // The title is not this user's to fix, so its length must not block
    // the save.
    bSauver->setEnabled(true);
  } else {
    cbPartageChange();
    bSauver->setEnabled(eTitre->text().length() > 3);
  }
}

void TfmNetSauverPlan::eTitreChange() {
  const QString titre = eTitre->text();
  bSauver->setEnabled(titre.length() > 3);
  cbNouveau->setVisible(!TitreInitial.empty() && titre.toStdString() != TitreInitial);
}

void TfmNetSauverPlan::cbPartageChange() {
  const int niveau = cbPartage->currentIndex();
  Label3->setText(niveau >= 0 && niveau < kNombreNiveaux ? QString::fromUtf8(kNiveaux[niveau].explication) : QString());
}

bool DemanderSauvegarde(const std::string& login, TPlanInfo& plan, QWidget* parent) {
  TfmNetSauverPlan dialogue(parent);
  dialogue.Preparer(login, plan);
  if (dialogue.exec() != QDialog::Accepted) return false;
  plan.Titre = dialogue.eTitre->text().toStdString();
  // With no level selected, the plan keeps the one it had.
  if (const int niveau = dialogue.cbPartage->currentIndex(); niveau >= 0) plan.Partage = static_cast<uint8_t>(niveau);
  if (dialogue.cbNouveau->isChecked()) plan.PlanId.clear();
  return true;
}

}  // namespace ostralune

#include "net/fNetEnregistrement.h"

#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <iterator>
#include <utility>

#include "common/Aide.h"
#include "common/Parametres.h"

namespace ostralune {

namespace {

// A small floor plan of a flat: what the account lets the user keep online.
QPixmap CroquisPlan(QSize taille) {
  QPixmap image(taille);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor mur(64, 64, 64);

  const struct {
    QRect sol;
    QColor couleur;
    const char* nom;
  } pieces[] = {{{14, 16, 106, 104}, {243, 227, 195}, "Séjour"},
                {{120, 16, 79, 104}, {214, 234, 205}, "Cuisine"},
                {{14, 120, 126, 106}, {210, 226, 242}, "Chambre"},
                {{140, 120, 59, 106}, {230, 220, 242}, "Bain"}};
  QFont police = p.font();
  police.setPixelSize(11);
  p.setFont(police);
  p.setPen(QColor(96, 96, 96));
  for (const auto& piece : pieces) {
    p.fillRect(piece.sol, piece.couleur);
    p.drawText(piece.sol, Qt::AlignCenter, QString::fromUtf8(piece.nom));
  }

  p.setPen(QPen(mur, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(14, 16, 185, 210);
  // Inner walls, broken where the doors are.
  p.setPen(QPen(mur, 4, Qt::SolidLine, Qt::FlatCap));
  const QLine cloisons[] = {{14, 120, 40, 120}, {64, 120, 150, 120}, {170, 120, 199, 120},
                            {120, 16, 120, 60}, {120, 84, 120, 120}, {140, 120, 140, 226}};
  p.drawLines(cloisons, static_cast<int>(std::size(cloisons)));

  // Each door: its leaf from the hinge and the arc it sweeps.
  p.setPen(QPen(mur, 1));
  const struct {
    QPoint gond;
    QPoint battant;
    int depart;
  } portes[] = {{{40, 120}, {40, 144}, 0}, {{120, 60}, {96, 60}, 180}, {{170, 120}, {170, 140}, 180}};
  for (const auto& porte : portes) {
    const int rayon = (porte.battant - porte.gond).manhattanLength();
    p.drawLine(porte.gond, porte.battant);
    const QRect cercle(porte.gond - QPoint(rayon, rayon), QSize(2 * rayon, 2 * rayon));
    p.drawArc(cercle, porte.depart * 16, (porte.depart == 0 ? -90 : 90) * 16);
  }

  // Windows: the wall cut and drawn as a thin frame with its pane.
  const QRect fenetres[] = {{40, 13, 50, 6}, {140, 13, 40, 6}, {11, 150, 6, 50}, {196, 150, 6, 40}};
  for (const QRect& fenetre : fenetres) {
    p.fillRect(fenetre, Qt::white);
    p.drawRect(fenetre);
    if (fenetre.width() > fenetre.height())
      p.drawLine(fenetre.left(), fenetre.center().y(), fenetre.right() + 1, fenetre.center().y());
    else
      p.drawLine(fenetre.center().x(), fenetre.top(), fenetre.center().x(), fenetre.bottom() + 1);
  }

  p.setPen(QColor(200, 200, 200));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawRect(image.rect().adjusted(0, 0, -1, -1));
  return image;
}

QLabel* Libelle(const char* texte, const QRect& place, Qt::Alignment alignement, QWidget* parent) {
  auto* libelle = new QLabel(QString::fromUtf8(texte), parent);
  libelle->setGeometry(place);
  libelle->setAlignment(alignement);
  return libelle;
}

QLineEdit* Saisie(const std::string& texte, const QRect& place, QWidget* parent) {
  auto* saisie = new QLineEdit(QString::fromStdString(texte), parent);
  saisie->setGeometry(place);
  return saisie;
}

QPushButton* Bouton(const char* texte, const QRect& place, QWidget* parent) {
  auto* bouton = new QPushButton(QString::fromUtf8(texte), parent);
  bouton->setGeometry(place);
  return bouton;
}

constexpr Qt::Alignment kAvantSaisie = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TfmNetEnregistrement::TfmNetEnregistrement(std::function<std::string()> testerConnexion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      TesterConnexion(std::move(testerConnexion)) {
  setWindowTitle(QStringLiteral("Création d'un compte Ostralune"));
  setFixedSize(577, 274);
  // The places were drawn for an 8-point font (11 pixels); the desktop's
  // usual 9 points do not fit them.
  QFont police = font();
  police.setPixelSize(11);
  setFont(police);

  Image1 = new QLabel(this);
  Image1->setGeometry(8, 8, 213, 241);
  Image1->setPixmap(CroquisPlan(Image1->size()));

  // Today's fonts are wider than the first design's: the title takes two
  // lines, and the login's caption three, which start a little higher.
  Label3 = Libelle("Vous devez créer un compte pour effectuer cette action.", {240, 8, 329, 26},
                   Qt::AlignLeft | Qt::AlignTop, this);
  QFont gras = Label3->font();
  gras.setBold(true);
  Label3->setFont(gras);
  Label3->setWordWrap(true);
  Label5 = Libelle("Choisissez un nom   d'utilisateur ou un pseudo :", {240, 34, 133, 39}, kAvantSaisie, this);
  Label5->setWordWrap(true);
  eLogin = Saisie("", {376, 40, 177, 21}, this);
  Label2 = Libelle("Mot de passe :", {240, 72, 133, 21}, kAvantSaisie, this);
  ePass = Saisie("", {376, 72, 89, 21}, this);
  ePass->setEchoMode(QLineEdit::Password);
  ePass->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  cbMemorise = new QCheckBox(QStringLiteral("Mémoriser le mot de passe"), this);
  cbMemorise->setGeometry(376, 96, 177, 17);
  cbMemorise->setChecked(true);
  Label1 = Libelle("Votre E-Mail :", {240, 128, 133, 21}, kAvantSaisie, this);
  eEmail = Saisie("", {376, 128, 177, 21}, this);

  // Five lines: the whole room down to the buttons.
  Label4 = Libelle(
      "Ce compte vous donnera accès à la galerie des plans et au forum de discussion. Votre E-Mail est confidentiel "
      "et ne sera pas diffusé.\n Si vous avez déjà un compte, veuillez resaisir vos informations.",
      {240, 158, 321, 65}, Qt::AlignLeft | Qt::AlignTop, this);
  Label4->setWordWrap(true);

  // Shown in Label4's stead (see MontrerProxy); its example wraps on two
  // lines above the boxes.
  pProxy = new QFrame(this);
  pProxy->setGeometry(240, 160, 321, 57);
  pProxy->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label6 = Libelle("Adresse IP et port d'un proxy. Par exemple : 192.168.0.1 et 8080", {6, 3, 309, 26},
                   Qt::AlignLeft | Qt::AlignTop, pProxy);
  Label6->setWordWrap(true);
  Label7 = Libelle("Adresse IP :", {6, 31, 68, 21}, kAvantSaisie, pProxy);
  // The proxy in use; empty boxes, no proxy. The caption's example is no
  // value: kept by an OK, it would route every request through an address
  // the user never chose.
  eProxy = Saisie(LireParametre("Proxy"), {78, 31, 105, 21}, pProxy);
  Label8 = Libelle("Port :", {186, 31, 36, 21}, kAvantSaisie, pProxy);
  eProxyPort = Saisie(LireParametre("ProxyPort"), {226, 31, 45, 21}, pProxy);
  Button3 = Bouton("OK", {276, 30, 39, 23}, pProxy);
  pProxy->hide();

  bTester = Bouton("Tester la connexion", {264, 224, 121, 25}, this);
  bOK = Bouton("&OK", {400, 224, 75, 25}, this);
  bOK->setDefault(true);
  Button2 = Bouton("&Annuler", {488, 224, 75, 25}, this);

  connect(bOK, &QPushButton::clicked, this, [this] { bOKClick(); });
  connect(bTester, &QPushButton::clicked, this, [this] { bTesterClick(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  // On the screen's centre, not on its owner's: the owner may be anywhere.
  if (const QScreen* ecran = screen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), ecran->availableGeometry()));
}

// Lengths count characters, blanks included: a login of four blanks passes.
void TfmNetEnregistrement::bOKClick() {
  const QString email = eEmail->text();
  if (eLogin->text().length() < 4) {
    AfficherAide(false, "Votre pseudo est trop court et doit faire 4 caractères minimum.");
  } else if (email.length() < 8 || !email.contains('@') || !email.contains('.')) {
    AfficherAide(false, "Votre Email n'est pas invalide. Veuillez un Email correct.");
  } else if (ePass->text().length() < 4) {
    AfficherAide(false, "Votre mot de passe est trop court et doit faire 4 caractères minimum.");
  } else {
    accept();
  }
}

void TfmNetEnregistrement::bTesterClick() {
  const QString reponse = QString::fromStdString(TesterConnexion ? TesterConnexion() : std::string());
  if (reponse.startsWith(QStringLiteral("200"))) {
    AfficherAide(false, reponse.mid(4).toStdString());
    return;
  }
  AfficherAide(false,
               "Impossible de se connecter au serveur. Veuillez vérifier que vous avez autorisé Ostralune à se "
               "connecter à Internet.\r\nVous allez pouvoir indiquer un proxy.");
  MontrerProxy(true);
}

// Empty boxes store empty values: no proxy from then on.
void TfmNetEnregistrement::Button3Click() {
  EcrireParametre("Proxy", eProxy->text().toStdString());
  EcrireParametre("ProxyPort", eProxyPort->text().toStdString());
  MontrerProxy(false);
  bTesterClick();
}

// Label4 is taller than the panel: hidden, it cannot show at its edges.
void TfmNetEnregistrement::MontrerProxy(bool montrer) {
  pProxy->setVisible(montrer);
  Label4->setVisible(!montrer);
}

bool DemanderCompte(std::string& login, std::string& email, std::string& pass, bool& memoriser,
                    std::function<std::string()> testerConnexion, QWidget* parent) {
  TfmNetEnregistrement dialogue(std::move(testerConnexion), parent);
  dialogue.eLogin->setText(QString::fromStdString(login));
  dialogue.eEmail->setText(QString::fromStdString(email));
  dialogue.ePass->setText(QString::fromStdString(pass));
  if (dialogue.exec() != QDialog::Accepted) return false;
  login = dialogue.eLogin->text().toStdString();
  email = dialogue.eEmail->text().toStdString();
  pass = dialogue.ePass->text().toStdString();
  memoriser = dialogue.cbMemorise->isChecked();
  return true;
}

}  // namespace ostralune

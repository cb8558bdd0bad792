#include "widgets/UnitEdit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace ostralune {

namespace {

// The entry box leaves this much room on its right for the up/down
// buttons, as wide as the platform's spin box buttons so that they can be
// clicked.
constexpr int kMargeBoutons = 14;
constexpr int kLargeurBoutons = kMargeBoutons;

const QColor kCouleurValide(0, 128, 0);
const QColor kCouleurRefusee(128, 0, 0);

// Keys that edit rather than type (Ctrl+A, Ctrl+V...) are left to the box;
// AltGr arrives as Ctrl+Alt on some systems and does type.
bool EstRaccourci(Qt::KeyboardModifiers m) {
  return (m & Qt::MetaModifier) || ((m & Qt::ControlModifier) && !(m & Qt::AltModifier));
}

}  // namespace

TUnitEdit::TUnitEdit(QWidget* parent)
    : QWidget(parent),
      legende_(new QLabel(this)),
      boite_(new QLineEdit(this)),
      boutons_(new QWidget(this)),
      haut_(new QToolButton(boutons_)),
      bas_(new QToolButton(boutons_)) {
  legende_->setObjectName("legende");
  boite_->setObjectName("boite");
  boutons_->setObjectName("boutons");
  haut_->setObjectName("haut");
  bas_->setObjectName("bas");

  // Every character then arrives as a key press, through the filter.
  boite_->setAttribute(Qt::WA_InputMethodEnabled, false);
  boite_->installEventFilter(this);
  setFocusProxy(boite_);
  connect(boite_, &QLineEdit::textChanged, this, [this] { TexteChange(); });
  connect(boite_, &QLineEdit::returnPressed, this, [this] {
    LireBoite();
    Commit(true);
  });

  for (QToolButton* bouton : {haut_, bas_}) {
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAutoRepeat(true);
  }
  haut_->setArrowType(Qt::UpArrow);
  bas_->setArrowType(Qt::DownArrow);
  connect(haut_, &QToolButton::clicked, this, [this] { Pas(1); });
  connect(bas_, &QToolButton::clicked, this, [this] { Pas(-1); });

  resize(50, 21);
  Disposer();
  Commit(false);
}

TUnitEdit::~TUnitEdit() { boite_->removeEventFilter(this); }

double TUnitEdit::Value() const { return VersBase(Valeur, UniteCourante); }

void TUnitEdit::SetValue(double x) {
  // What the program shows is shown exactly: the unit last typed when the
  // value fits it, another one otherwise, never a value held at a limit.
  UniteCourante = UniteExacte(x, EffectiveUnit(UniteCourante));
  Valeur = DepuisBase(x, UniteCourante);
  Commit(false);
}

int32_t TUnitEdit::ValueInt() const { return ArrondiInt32(Value()); }

void TUnitEdit::SetValueInt(int32_t n) {
  Valeur = n;
  Commit(false);
}

std::string TUnitEdit::ValueStr() const { return FormatValue(Valeur, UniteCourante); }

void TUnitEdit::SetValueStr(const std::string& texte) {
  const TTexteLu lu = ParseText(texte);
  Valeur = lu.Nombre;
  UniteCourante = lu.Unite;
  Commit(true);
}

void TUnitEdit::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  legende_->setText(QString::fromStdString(caption_));
  Disposer();
}

void TUnitEdit::Commit(bool borner) {
  garde_ = true;
  UniteCourante = EffectiveUnit(UniteCourante);
  if (borner) Valeur = Clamp(Valeur, UniteCourante);
  boite_->setText(QString::fromStdString(FormatValue(Valeur, UniteCourante)));
  Colorer(Qt::black);
  if (OnChange) OnChange(*this);
  garde_ = false;
}

void TUnitEdit::LireBoite() {
  const TTexteLu lu = ParseText(boite_->text().toStdString());
  Valeur = lu.Nombre;
  UniteCourante = lu.Unite;
}

void TUnitEdit::Pas(double pas) {
  LireBoite();
  Valeur += pas;
  Commit(true);
}

void TUnitEdit::Colorer(const QColor& couleur) {
  QPalette palette = boite_->palette();
  palette.setColor(QPalette::Active, QPalette::Text, couleur);
  palette.setColor(QPalette::Inactive, QPalette::Text, couleur);
  boite_->setPalette(palette);
}

void TUnitEdit::TexteChange() {
  if (garde_) return;
  // The value itself waits for Enter or for the user to leave the box.
  const TTexteLu lu = ParseText(boite_->text().toStdString());
  Colorer(UniteRefusee(lu.Unite) ? kCouleurRefusee : kCouleurValide);
}

bool TUnitEdit::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet != boite_) return QWidget::eventFilter(objet, evenement);
  if (evenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(evenement);
    const QList<uint> points = touche->text().toUcs4();
    const bool tape = !points.isEmpty() && points[0] >= 0x20 && points[0] != 0x7f;
    if (tape && !EstRaccourci(touche->modifiers())) {
      const std::optional<char> c =
          points.size() == 1 ? FiltrerTouche(points[0], boite_->text().toStdString(), boite_->cursorPosition() == 0)
                             : std::nullopt;
      if (!c) return true;
      if (static_cast<uint>(static_cast<unsigned char>(*c)) != points[0]) {
        // "." typed under a comma locale goes in as ",", the box's own way.
        QKeyEvent remplacee(QEvent::KeyPress, touche->key(), touche->modifiers(), QString(QChar::fromLatin1(*c)),
                            touche->isAutoRepeat(), static_cast<quint16>(touche->count()));
        QCoreApplication::sendEvent(boite_, &remplacee);
        return true;
      }
    }
  } else if (evenement->type() == QEvent::FocusOut) {
    // Switching to another window or opening a menu is not leaving the box.
    const Qt::FocusReason raison = static_cast<QFocusEvent*>(evenement)->reason();
    if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
      LireBoite();
      Commit(true);
    }
  }
  return false;
}

void TUnitEdit::resizeEvent(QResizeEvent* evenement) {
  QWidget::resizeEvent(evenement);
  Disposer();
}

void TUnitEdit::changeEvent(QEvent* evenement) {
  QWidget::changeEvent(evenement);
  if (evenement->type() == QEvent::FontChange) Disposer();
}

QSize TUnitEdit::sizeHint() const { return {50, HauteurVoulue()}; }

int TUnitEdit::HauteurLegende() const { return caption_.empty() ? 0 : fontMetrics().height(); }

int TUnitEdit::HauteurVoulue() const { return HauteurLegende() + boite_->sizeHint().height(); }

void TUnitEdit::Disposer() {
  const int c = HauteurLegende();
  const int h = boite_->sizeHint().height();
  const int w = width();
  legende_->setGeometry(0, 0, w, c);
  legende_->setVisible(c > 0);
  boite_->setGeometry(0, c, std::max(0, w - kMargeBoutons), h);
  boutons_->setGeometry(w - kMargeBoutons, c, kLargeurBoutons, h);
  haut_->setGeometry(0, 0, kLargeurBoutons, h / 2);
  bas_->setGeometry(0, h / 2, kLargeurBoutons, h - h / 2);
  setFixedHeight(c + h);
}

}  // namespace ostralune

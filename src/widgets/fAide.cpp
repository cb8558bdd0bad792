#include "widgets/fAide.h"

#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "common/Identite.h"
#include "widgets/TexteAffiche.h"

namespace ostralune {

TfmAide::TfmAide(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(this)),
      Button1(new QPushButton(QStringLiteral("OK"), this)),
      CheckBox1(new QCheckBox(QStringLiteral("Ne plus afficher"), this)) {
  setWindowTitle(QString::fromStdString(NomLogiciel));
  setFixedSize(303, 161);

  Label1->setGeometry(8, 8, 289, 113);
  Label1->setWordWrap(true);
  // A message is never markup, even when it holds a '<'.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont police = Label1->font();
  police.setPixelSize(16);
  Label1->setFont(police);

  Button1->setGeometry(216, 128, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  // 97 pixels held the caption in the narrow font of the first design; the
  // fonts of today's desktops need more, and the row is free up to the
  // button.
  CheckBox1->setGeometry(8, 128, std::max(97, CheckBox1->sizeHint().width()), 17);

  // On the screen's centre, not on its owner's: the owner may be anywhere.
  if (const QScreen* ecran = screen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), ecran->availableGeometry()));
}

void TfmAide::Preparer(const std::string& texte, bool afficherCase) {
  Texte = texte;
  CheckBox1->setVisible(afficherCase);
  Label1->setText(TexteAffiche(texte));
}

}  // namespace ostralune

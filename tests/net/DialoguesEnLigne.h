#pragma once
// What the online dialogs' tests share: a fresh data folder with scripted
// prompts, the messages they were asked to show, and a check that a label's
// text is not cut by its box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "support/DonneesTemporaires.h"

namespace ostralune::testing {

class DialoguesEnLigne : public DonneesTemporaires {
 protected:
  // The texts shown through the message dialog so far; the online dialogs
  // never offer its "Ne plus afficher" box.
  std::vector<std::string> Messages() {
    std::vector<std::string> textes;
    for (const auto& call : prompts().calls) {
      EXPECT_EQ(call.kind, ScriptedPrompts::Kind::Help);
      EXPECT_FALSE(call.withBox) << call.text;
      textes.push_back(call.text);
    }
    return textes;
  }
};

// Replaces the box's text as a user does: select all, then type. Each key
// carries its character, accented ones too (QTest::keyClicks knows ASCII
// only).
inline void Saisir(QLineEdit* champ, const QString& texte) {
  QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(champ, Qt::Key_Delete);
  for (const QChar c : texte)
    QTest::sendKeyEvent(QTest::Click, champ, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Clicks the box's tick, at its left end.
inline void Cocher(QCheckBox* caseACocher) {
  const QRect zone = caseACocher->rect();
  QTest::mouseClick(caseACocher, Qt::LeftButton, {}, QPoint(zone.left() + 6, zone.center().y()));
}

// Alt and the key, as the user presses them, for a button that closes the
// dialog. Accelerators act only in the active window, and the button they
// press is released a moment later.
inline void FermerParAccelerateur(QWidget& fenetre, Qt::Key touche) {
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &fenetre, touche, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fenetre.isVisible(); }, 2000));
}

// The label shows its whole text within its box, on one line or wrapped.
inline ::testing::AssertionResult TientDansSaBoite(const QLabel* libelle) {
  const QSize voulu = libelle->sizeHint();
  const QSize boite = libelle->size();
  const int hauteur = libelle->wordWrap() ? libelle->heightForWidth(boite.width()) : voulu.height();
  if ((libelle->wordWrap() || voulu.width() <= boite.width()) && hauteur <= boite.height())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << libelle->text().toStdString() << "\" needs " << voulu.width() << 'x'
                                       << hauteur << " in " << boite.width() << 'x' << boite.height();
}

}  // namespace ostralune::testing

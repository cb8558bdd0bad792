// The real prompts put their texts in French boxes with French buttons, and
// answer what the user clicked.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ModalDialog.h"
#include "widgets/QtPrompts.h"
#include "widgets/QtTranslations.h"

namespace ostralune::testing {
namespace {

// Drops the & that marks a shortcut. A missing button reads "(absent)", so the comparison fails
// with a message instead of dereferencing null.
QString Texte(QAbstractButton* bouton) { return bouton ? bouton->text().remove('&') : QString("(absent)"); }

class QtPrompts : public ::testing::Test {
 protected:
  // The translations are installed once for the suite, before any test builds a box.
  static void SetUpTestSuite() { ASSERT_TRUE(InstallerTraductionsQt(*qApp)); }
  TQtPrompts prompts;
};

TEST_F(QtPrompts, StandardButtonsReadFrench) {
  // The box is built directly, to check that the translations reach Qt's standard buttons.
  QMessageBox box(QMessageBox::Information, "Ostralune", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(Texte(box.button(QMessageBox::Yes)), "Oui");
  EXPECT_EQ(Texte(box.button(QMessageBox::No)), "Non");
  EXPECT_EQ(Texte(box.button(QMessageBox::Cancel)), "Annuler");
}

TEST_F(QtPrompts, YesNoQuestionAnswersTheButtonClicked) {
  for (const bool oui : {true, false}) {
    // The action is queued before AskYesNo, which returns only once the box is closed.
    OnNextModal<QMessageBox>([oui](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Ostralune");
      EXPECT_EQ(box.text(), "Etes vous sur de supprimer ce mur ?\nVraiment ?");
      EXPECT_EQ(box.icon(), QMessageBox::Information);
      EXPECT_EQ(Texte(box.button(QMessageBox::Yes)), "Oui");
      EXPECT_EQ(Texte(box.button(QMessageBox::No)), "Non");
      box.button(oui ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // The "\r\n" passed in is expected to appear as "\n" in the box.
    EXPECT_EQ(prompts.AskYesNo("Etes vous sur de supprimer ce mur ?\r\nVraiment ?"), oui);
  }
}

TEST_F(QtPrompts, ReplaceQuestionIsAWarningWithYesAndCancel) {
  for (const bool oui : {true, false}) {
    OnNextModal<QMessageBox>([oui](QMessageBox& box) {
      EXPECT_EQ(box.icon(), QMessageBox::Warning);
      EXPECT_EQ(Texte(box.button(QMessageBox::Yes)), "Oui");
      EXPECT_EQ(Texte(box.button(QMessageBox::Cancel)), "Annuler");
      // This box has no No button.
      EXPECT_EQ(box.button(QMessageBox::No), nullptr);
      box.button(oui ? QMessageBox::Yes : QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(prompts.AskYesCancel("Le fichier \"/tmp/a.Ostralune\" existe déjà."), oui);
  }
}

// Colours travel as Windows RGB values: red in the lowest byte.
TEST_F(QtPrompts, ColourDialogStartsOnTheColourAndGivesTheChosenOne) {
  OnNextModal<QColorDialog>([](QColorDialog& dialog) {
    EXPECT_EQ(dialog.currentColor(), QColor(0x12, 0x34, 0x56));
    dialog.setCurrentColor(QColor(200, 100, 50));
    dialog.accept();
  });
  // 0x563412 with red in the lowest byte is red 0x12, green 0x34 and blue 0x56. The chosen (200,
  // 100, 50) comes back as 50 × 65536 + 100 × 256 + 200 = 0x3264C8.
  EXPECT_EQ(prompts.AskColour(0x563412), std::optional<uint32_t>(0x3264C8));
  OnNextModal<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
  // Cancelling the dialog gives no colour.
  EXPECT_EQ(prompts.AskColour(0x563412), std::nullopt);
}

TEST_F(QtPrompts, ErrorIsAPlainBoxWithOneButton) {
  // shown proves the box appeared at all, since the action never runs otherwise.
  bool shown = false;
  OnNextModal<QMessageBox>([&](QMessageBox& box) {
    shown = true;
    EXPECT_EQ(box.text(), "Impossible d'ouvrir le plan.\nSi vous rencontrez ce message...");
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons().size(), 1);
    box.buttons().front()->click();
  });
  prompts.ShowError("Impossible d'ouvrir le plan.\r\nSi vous rencontrez ce message...");
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ostralune::testing

// The message dialog keeps its fixed layout, and only OK with the box ticked
// tells the caller not to show the text again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "ModalDialog.h"
#include "widgets/QtPrompts.h"
#include "widgets/fAide.h"

namespace ostralune::testing {
namespace {

// One advice text shared by the tests, so that the label and the kept Texte can both be compared
// with it.
constexpr const char* kConseil = "Pour placer un objet, cliquez sur le plan ou vous souhaitez le poser.";

// Preparer fills the dialog with its text and shows or hides the box. Equal minimum and maximum
// sizes are what stop the user from resizing it.
TEST(fAide, LayoutIsFixed) {
  TfmAide dialog;
  dialog.Preparer(kConseil, true);
  EXPECT_EQ(dialog.windowTitle(), "Ostralune");
  EXPECT_EQ(dialog.size(), QSize(303, 161));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the dialog must not be resizable";

  const struct {
    QWidget* widget;
    QRect geometry;
  } controls[] = {{dialog.Label1, {8, 8, 289, 113}}, {dialog.Button1, {216, 128, 75, 25}}};
  for (const auto& control : controls) {
    EXPECT_EQ(control.widget->parentWidget(), &dialog);
    EXPECT_EQ(control.widget->geometry(), control.geometry) << control.widget->metaObject()->className();
  }
  // The box keeps its place and grows only as far as its caption needs,
  // short of the button.
  const QRect box = dialog.CheckBox1->geometry();
  EXPECT_EQ(box.topLeft(), QPoint(8, 128));
  EXPECT_EQ(box.height(), 17);
  // The width must be at least 97 or the caption's own size hint, whichever is larger, so a wider
  // font does not cut the caption.
  EXPECT_GE(box.width(), std::max(97, dialog.CheckBox1->sizeHint().width()));
  EXPECT_LT(box.right(), dialog.Button1->x());

  EXPECT_TRUE(dialog.Label1->wordWrap());
  EXPECT_EQ(dialog.Label1->font().pixelSize(), 16);
  EXPECT_EQ(dialog.Label1->text(), kConseil);
  EXPECT_EQ(dialog.Texte, kConseil);
  EXPECT_EQ(dialog.Button1->text(), "OK");
  EXPECT_EQ(dialog.CheckBox1->text(), "Ne plus afficher");
  EXPECT_FALSE(dialog.CheckBox1->isChecked());
  EXPECT_TRUE(dialog.CheckBox1->isVisibleTo(&dialog));
}

TEST(fAide, TextLinesBreakWithoutCarriageReturns) {
  TfmAide dialog;
  // The "\r\n" breaks become "\n" in the label, and passing false hides the "do not show again"
  // box.
  dialog.Preparer("Première ligne\r\nSeconde ligne", false);
  EXPECT_EQ(dialog.Label1->text(), "Première ligne\nSeconde ligne");
  EXPECT_FALSE(dialog.CheckBox1->isVisibleTo(&dialog));
}

TEST(fAide, OpensOnTheCentreOfTheScreen) {
  TfmAide dialog;
  dialog.Preparer(kConseil, true);
  dialog.show();
  // The dialog must be exposed before its geometry and screen are read, otherwise the window
  // system may not have placed it yet.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The client area, within a pixel each way: the frame is known only to
  // the window system, which may nudge the window.
  const QPoint ecart = dialog.geometry().center() - dialog.screen()->availableGeometry().center();
  EXPECT_LE(std::abs(ecart.x()), 1);
  EXPECT_LE(std::abs(ecart.y()), 1);
}

// One way of closing the dialog. withBox is passed to ShowHelp, tick ticks the box before closing,
// close does the closing, and ticked is what ShowHelp must return. PrintTo gives each case its
// name in gtest output.
struct CloseCase {
  const char* name;
  bool withBox;
  bool tick;
  std::function<void(TfmAide&)> close;
  bool ticked;
  friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class fAideClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(fAideClose, OnlyOkWithTheBoxTickedSaysTicked) {
  const CloseCase& c = GetParam();
  bool boxShown = false;
  // The callback records whether the box was visible, ticks it if the case asks, then closes the
  // dialog the case's way while ShowHelp waits.
  OnNextModal<TfmAide>([&](TfmAide& dialog) {
    boxShown = dialog.CheckBox1->isVisible();
    if (c.tick) dialog.CheckBox1->setChecked(true);
    c.close(dialog);
  });
  TQtPrompts prompts;
  EXPECT_EQ(prompts.ShowHelp(kConseil, c.withBox), c.ticked);
  EXPECT_EQ(boxShown, c.withBox);
}

void ClickOk(TfmAide& dialog) { QTest::mouseClick(dialog.Button1, Qt::LeftButton); }
void PressEnter(TfmAide& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }
void PressEscape(TfmAide& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }
void CloseByTitleBar(TfmAide& dialog) { dialog.close(); }

// Only the accepting closes, a click on OK or Enter, with the box ticked, return true. Escape and
// the title bar return false even with the box ticked. The last argument names each instance after
// its case.
INSTANTIATE_TEST_SUITE_P(Cases, fAideClose,
                         ::testing::Values(CloseCase{"OkTicked", true, true, ClickOk, true},
                                           CloseCase{"OkNotTicked", true, false, ClickOk, false},
                                           CloseCase{"EnterTicked", true, true, PressEnter, true},
                                           CloseCase{"TitleBarTicked", true, true, CloseByTitleBar, false},
                                           CloseCase{"EscapeTicked", true, true, PressEscape, false},
                                           CloseCase{"OkWithoutBox", false, false, ClickOk, false}),
                         [](const auto& cas) { return std::string(cas.param.name); });

// A picture of the dialog beside the test program, to look at after a
// change of layout or font.
TEST(fAide, Screenshot) {
  TfmAide dialog;
  // A long text, so the picture also shows how the label wraps. It is saved in a screenshots
  // folder beside the test program.
  dialog.Preparer("Ce plan créé par marie.dupont est partagé en Lecture. Vous ne pouvez pas l'enregistrer.", true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QString dossier = QCoreApplication::applicationDirPath() + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(dossier));
  EXPECT_TRUE(dialog.grab().save(dossier + "/fAide.png"));
}

}  // namespace
}  // namespace ostralune::testing

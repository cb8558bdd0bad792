// A side-menu command label: underlined with the hand cursor while the
// pointer is over it, a click raises its one listener, and its caption wraps
// beside the glyph, centred as a block.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "widgets/vrelMenuLabel.h"

namespace ostralune::testing {
namespace {

// Ink is any pixel whose grey level is below 128.
bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

// Rows and columns holding the caption's dark pixels, within the label.
struct InkBox {
  // A value of -1 means no ink was found; an all-light picture keeps all four at -1.
  int top = -1, bottom = -1, left = -1, right = -1;
  bool fullRow = false;  // some row is dark across nearly the whole caption: an underline
};

class MenuLabel : public ::testing::Test {
 protected:
  // The label sits at (10, 10) inside a larger host, so the host's background surrounds it and the
  // pointer has somewhere to leave to.
  void SetUp() override {
    host.resize(300, 120);
    label = new TvrelMenuLabel(&host);
    label->move(10, 10);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  // Processes pending events so the label repaints, then grabs only its rectangle from the host.
  // Scanning row by row makes top the first inked row.
  InkBox Caption() {
    QApplication::processEvents();
    const QImage picture = host.grab(label->geometry()).toImage();
    InkBox box;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        if (!Dark(picture.pixel(x, y))) continue;
        if (box.top < 0) box.top = y;
        box.bottom = y;
        box.left = box.left < 0 ? x : std::min(box.left, x);
        box.right = std::max(box.right, x);
      }
    // With no ink, top is -1 and this loop does not run. Otherwise a row counts as an underline
    // when at least 90 percent of the box's width is dark, e.g. 45 of 50 columns.
    for (int y = box.top; y >= 0 && y <= box.bottom; ++y) {
      int dark = 0;
      for (int x = box.left; x <= box.right; ++x) dark += Dark(picture.pixel(x, y));
      box.fullRow = box.fullRow || dark * 10 >= (box.right - box.left + 1) * 9;
    }
    return box;
  }

  QWidget host;
  TvrelMenuLabel* label = nullptr;
};

TEST_F(MenuLabel, UnderlinedWithTheHandCursorWhileThePointerIsOver) {
  label->SetCaption("Tracer un mur");
  // A fresh label is expected to be 100 by 16 after SetCaption.
  EXPECT_EQ(label->size(), QSize(100, 16));
  EXPECT_FALSE(Caption().fullRow);
  EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);

  QTest::mouseMove(label, QPoint(20, 8));
  EXPECT_TRUE(Caption().fullRow);
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);

  // The host point (250, 100) lies outside the label, which spans x 10 to 109.
  QTest::mouseMove(&host, QPoint(250, 100));
  EXPECT_FALSE(Caption().fullRow);
  EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MenuLabel, ClickRaisesOnClickOnlyForALeftPressAndReleaseOnTheLabel) {
  label->SetCaption("Nouveau plan");
  int clicks = 0;
  // A click while OnClick is unset must pass without effect.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));  // nobody listening yet
  label->OnClick = [&clicks] { ++clicks; };

  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 8));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(label, Qt::RightButton, {}, QPoint(20, 8));
  EXPECT_EQ(clicks, 1);
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 8));
  // x 150 lies beyond the label's 100-pixel width.
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 8));
  EXPECT_EQ(clicks, 1) << "released off the label";
}

TEST_F(MenuLabel, LongCaptionWrapsAndStaysCentred) {
  label->resize(100, 60);
  label->SetCaption("Rechercher une image sur Internet");
  const InkBox box = Caption();
  ASSERT_GE(box.top, 0);
  // Three lines of text span more than two line heights from the top ink to the bottom ink.
  EXPECT_GT(box.bottom - box.top, 2 * label->fontMetrics().height()) << "three lines at least";
  EXPECT_GE(box.left, 4);
  EXPECT_LE(box.right, 99);
  // Row 59 is the last row of the 60-high label, so 59 - bottom is the free room below the ink.
  EXPECT_NEAR(box.top, 59 - box.bottom, 4) << "as much room above as below";

  label->SetCaption("Annuler");
  const InkBox line = Caption();
  EXPECT_LT(line.bottom - line.top, label->fontMetrics().height());
  EXPECT_NEAR(line.top, 59 - line.bottom, 4);
}

TEST_F(MenuLabel, GlyphCentredOnTheLeftAndTextBesideIt) {
  label->resize(150, 20);
  label->SetCaption("Ajouter un objet");
  QPixmap glyph(12, 12);
  glyph.fill(Qt::red);
  // The 12-high glyph in a 20-high label is centred at rows 4 to 15; the pixels below check both
  // ends and the rows just outside them.
  label->SetGlyph(glyph);
  QApplication::processEvents();
  const QImage picture = host.grab(label->geometry()).toImage();

  EXPECT_EQ(picture.pixelColor(0, 4), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(11, 15), QColor(Qt::red));
  EXPECT_NE(picture.pixelColor(0, 3), QColor(Qt::red));
  EXPECT_NE(picture.pixelColor(0, 16), QColor(Qt::red));
  // Columns 12 to 15 must hold no ink.
  for (int y = 0; y < 20; ++y)
    for (int x = 12; x < 16; ++x) EXPECT_FALSE(Dark(picture.pixel(x, y))) << "gap before the text at " << x << "," << y;
  bool text = false;
  for (int y = 0; y < 20; ++y) text = text || Dark(picture.pixel(17, y)) || Dark(picture.pixel(18, y));
  EXPECT_TRUE(text) << "the text starts 4 pixels after the glyph";
}

}  // namespace
}  // namespace ostralune::testing

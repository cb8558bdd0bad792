// A section header: a click in its strip opens or closes the section and
// re-arranges the ones below, the hand cursor marks the strip, and the
// picture shows the caption, the chevrons or glyph files, the icon files and
// the separator line.

#include <QDir>
#include <QTemporaryDir>

#include "MenuFixture.h"

namespace ostralune::testing {
namespace {

// Counts a pixel as ink when its red, green and blue are all below 100, so chevron strokes stand
// out from the light kHeader background.
bool Dark(QRgb pixel) { return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100; }

// None covers both a header with no drawn chevrons and one whose two probed columns first darken
// at the same row.
enum class Chevrons { Up, Down, None };

// Compares where the upper chevron starts in its middle column and at its
// left end: the middle higher means pointing up.
Chevrons ChevronDirection(const QImage& picture) {
  // Returns the first dark row from the top in column x, or -1 when there is none. It looks only
  // at rows 0 to 8, so just the upper chevron is seen.
  const auto topmostDark = [&picture](int x) {
    for (int y = 0; y < 9; ++y)
      if (Dark(picture.pixel(x, y))) return y;
    return -1;
  };
  // The two probes sit 16 and 20 pixels from the right edge. For example, a middle first dark at
  // row 3 and an end at row 6 give Up.
  const int middle = topmostDark(picture.width() - 16), end = topmostDark(picture.width() - 20);
  if (middle < 0 || end < 0 || middle == end) return Chevrons::None;
  return middle < end ? Chevrons::Up : Chevrons::Down;
}

// Writes a solid-colour bitmap, 8 by 8 unless a size is given, for the menu to load as an icon or
// glyph file. A failed save fails the test from inside this helper.
void SaveBmp(const QString& path, QColor colour, QSize size = {8, 8}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "BMP"));
}

const QColor kHeader(161, 202, 246);

// With the default settings a closed section is 22 high, and one with a 40-high panel is 63 high.
// The second section sits a 12-pixel margin below the first: at 12 + 22 + 12 = 46 when the first
// is closed, and 12 + 63 + 12 = 87 when it is open.
TEST_F(MenuFixture, ClickInTheStripClosesAndOpensAndMovesTheSectionsBelow) {
  TvrelMenuItem* first = Section("Fichier", 40);
  TvrelMenuItem* second = Section("Action", 30);
  Show();
  menu->Arrange(true);
  ASSERT_EQ(ChevronDirection(HeaderPicture(first)), Chevrons::Up);

  // Row 10 lies inside the header strip.
  QTest::mouseClick(first->Header, Qt::LeftButton, {}, QPoint(60, 10));
  EXPECT_FALSE(first->Expanded);
  EXPECT_EQ(first->height(), 22);
  EXPECT_EQ(second->y(), 12 + 22 + 12);
  const QImage closed = HeaderPicture(first);
  EXPECT_EQ(closed.height(), 22) << "the header is painted again at the new height";
  EXPECT_EQ(ChevronDirection(closed), Chevrons::Down);

  // The right button toggles too, and row 21, the last row of the 22-high closed section, still
  // belongs to the strip.
  QTest::mouseClick(first->Header, Qt::RightButton, {}, QPoint(60, 21));
  EXPECT_TRUE(first->Expanded);
  EXPECT_EQ(first->height(), 63);
  EXPECT_EQ(second->y(), 12 + 63 + 12);
  EXPECT_EQ(ChevronDirection(HeaderPicture(first)), Chevrons::Up);
}

TEST_F(MenuFixture, ClickBelowTheStripDoesNothing) {
  TvrelMenuItem* section = Section("Fichier", 40);
  Show();
  menu->Arrange(true);

  // The frame's left column belongs to the header, the rest to the panel.
  QTest::mouseClick(section->Header, Qt::LeftButton, {}, QPoint(0, 22));
  // Both points are below the strip, one in the frame's left column and one over the panel, so
  // neither toggles the section.
  QTest::mouseClick(section->Header, Qt::LeftButton, {}, QPoint(60, 30));
  EXPECT_TRUE(section->Expanded);
  EXPECT_TRUE(section->WantExpanded);
  EXPECT_EQ(section->height(), 63);
}

TEST_F(MenuFixture, HandCursorOnlyOverTheStrip) {
  TvrelMenuItem* section = Section("Fichier", 40);
  Show();
  menu->Arrange(true);

  // Row 21 is in the strip of the open section; row 22 is just below it.
  QTest::mouseMove(section->Header, QPoint(60, 21));
  EXPECT_EQ(section->Header->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(section->Header, QPoint(0, 22));
  EXPECT_EQ(section->Header->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MenuFixture, HeaderPictureShowsCaptionAndSeparatorInTextColour) {
  // The colour is set before the section exists, and its header is expected to paint with it.
  menu->TextColour = QColor(200, 0, 0);
  TvrelMenuItem* section = Section("Fichier", 40);
  Show();
  menu->Arrange(true);
  const QImage picture = HeaderPicture(section);

  ASSERT_EQ(picture.size(), section->size());
  EXPECT_EQ(picture.pixelColor(3, 3), kHeader) << "no icon file, no icon";
  // Row 30 crosses the separator line, which starts at x 6, so x 5 must still show the background.
  EXPECT_EQ(picture.pixelColor(6, 30), menu->TextColour);
  EXPECT_EQ(picture.pixelColor(180, 30), menu->TextColour);
  EXPECT_EQ(picture.pixelColor(5, 30), kHeader);
  // More than 20 text-coloured pixels between x 10 and 79 in the top 20 rows show that the caption
  // was drawn there.
  int captionPixels = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 80; ++x) captionPixels += picture.pixelColor(x, y) == menu->TextColour;
  EXPECT_GT(captionPixels, 20);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(picture.pixelColor(9, y), kHeader) << "the caption starts at x 10";
}

// Each test gets its own temporary folder, removed with the fixture; File names a file inside it.
class MenuIconFiles : public MenuFixture {
 protected:
  QTemporaryDir folder;
  QString File(const QString& name) const { return folder.path() + "/" + name; }
};

// A section takes "icone " plus its caption as its icon file and falls back to "icone defaut.bmp".
// The folder is given with its trailing slash.
TEST_F(MenuIconFiles, OwnIconElseDefaultIcon) {
  SaveBmp(File("icone Fichier.bmp"), Qt::green);
  SaveBmp(File("icone defaut.bmp"), Qt::red);
  menu->IconFolder = folder.path() + "/";
  TvrelMenuItem* own = Section("Fichier", 40);
  TvrelMenuItem* other = Section("Action", 40);
  TvrelMenuItem* third = Section("Affichage", 40, false);
  Show();
  menu->Arrange(true);

  EXPECT_EQ(HeaderPicture(own).pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(HeaderPicture(other).pixelColor(7, 7), QColor(Qt::red));
  // Closed sections show the icon too. At (8, 8), just past the 8 by 8 file, the background shows,
  // so the icon is not scaled.
  EXPECT_EQ(HeaderPicture(third).pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(HeaderPicture(third).pixelColor(8, 8), kHeader) << "drawn at its own size";
}

TEST_F(MenuIconFiles, EmptyIconFolderMeansTheWorkingFolder) {
  SaveBmp(File("icone defaut.bmp"), Qt::red);
  // The working folder is put back before the check, so a failure does not leave later tests
  // running in the temporary folder.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  TvrelMenuItem* section = Section("Fichier", 40);
  Show();
  menu->Arrange(true);
  const QColor corner = HeaderPicture(section).pixelColor(0, 0);
  QDir::setCurrent(before);
  EXPECT_EQ(corner, QColor(Qt::red));
}

TEST_F(MenuIconFiles, GlyphFilesReplaceTheChevrons) {
  // "updown1.bmp" is expected while the section is open, and "updown.bmp" once it is closed.
  SaveBmp(File("updown1.bmp"), Qt::blue, {10, 10});
  SaveBmp(File("updown.bmp"), Qt::green, {10, 10});
  menu->IconFolder = folder.path() + "/";
  TvrelMenuItem* section = Section("Fichier", 40);
  Show();
  menu->Arrange(true);

  QImage picture = HeaderPicture(section);
  const int w = picture.width();
  // These two pixels are opposite corners of the 10 by 10 glyph, which spans w - 40, 6 to w - 31,
  // 15.
  EXPECT_EQ(picture.pixelColor(w - 40, 6), QColor(Qt::blue));
  EXPECT_EQ(picture.pixelColor(w - 31, 15), QColor(Qt::blue));
  EXPECT_EQ(ChevronDirection(picture), Chevrons::None);

  // Closing keeps the header width, so w still points at the glyph.
  QTest::mouseClick(section->Header, Qt::LeftButton, {}, QPoint(60, 10));
  picture = HeaderPicture(section);
  EXPECT_EQ(picture.pixelColor(w - 40, 6), QColor(Qt::green));
}

}  // namespace
}  // namespace ostralune::testing

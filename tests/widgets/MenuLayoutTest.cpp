// The side menu's column: sections stacked Margin apart in creation order,
// hidden panels leaving no gap, content fitted to the shown controls, and
// arrangement only when something is out of date unless forced.

#include <QPointer>
#include <QScrollBar>

#include "MenuFixture.h"

namespace ostralune::testing {
namespace {

// Each rectangle is x, y, width, height, in the order QRect takes them.
struct LayoutCase {
  const char* name;
  int margin, border, headerHeight;
  QRect open, closed, panel;  // first section (panel 40 high) open, second (30) closed
};

class MenuLayout : public MenuFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MenuLayout, StacksOpenAndClosedSections) {
  const LayoutCase& c = GetParam();
  menu->Margin = c.margin;
  menu->Border = c.border;
  menu->HeaderHeight = c.headerHeight;
  TvrelMenuItem* open = Section("Fichier", 40);
  TvrelMenuItem* closed = Section("Action", 30, false);
  Show();
  menu->Arrange(true);
  Screen();

  EXPECT_EQ(open->geometry(), c.open);
  EXPECT_EQ(closed->geometry(), c.closed);
  EXPECT_EQ(open->Panel->geometry(), c.panel);
  // The header fills the whole section from its top-left corner, over the panel's area too.
  EXPECT_EQ(open->Header->geometry(), QRect(QPoint(0, 0), c.open.size()));
  EXPECT_EQ(open->ContentHeight, 40);
}

// For Defaults (margin 12, border 1, header 20), the open section is 185 + 2 = 187 wide, its panel
// starts at 20 + 2 = 22, and it ends at 22 + 40 + 1 = 63. The closed section is 20 + 2 = 22 high,
// at 12 + 63 + 12 = 87. WideBorder gives an open height of 24 + 40 + 2 = 66.
INSTANTIATE_TEST_SUITE_P(
    Settings, MenuLayout,
    ::testing::Values(LayoutCase{"Defaults", 12, 1, 20, {12, 12, 187, 63}, {12, 87, 187, 22}, {1, 22, 185, 40}},
                      LayoutCase{"MainWindow", 4, 1, 16, {4, 4, 187, 59}, {4, 67, 187, 18}, {1, 18, 185, 40}},
                      LayoutCase{"WideBorder", 12, 2, 20, {12, 12, 189, 66}, {12, 90, 189, 24}, {2, 24, 185, 40}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.name); });

TEST_F(MenuFixture, HiddenPanelRemovesItsSectionAndShowingPutsItBack) {
  TvrelMenuItem* first = Section("Fichier", 40);
  TvrelMenuItem* middle = Section("Action", 30);
  TvrelMenuItem* last = Section("Affichage", 20);
  Show();
  menu->Arrange(true);
  const QRect middleAt = middle->geometry();

  // Hiding the panel hides its section, parks it at y 0 and moves the next section up.
  middle->Panel->hide();
  menu->Arrange(true);
  EXPECT_TRUE(middle->isHidden());
  EXPECT_EQ(middle->y(), 0);
  EXPECT_EQ(last->y(), middleAt.y()) << "the gap is closed";
  EXPECT_EQ(first->geometry(), QRect(12, 12, 187, 63));

  middle->Panel->show();
  menu->Arrange(true);
  EXPECT_FALSE(middle->isHidden());
  EXPECT_EQ(middle->geometry(), middleAt);
  // Showing the panel puts the section back where it was, with the last section a 12 margin below
  // it.
  EXPECT_EQ(last->y(), middleAt.bottom() + 1 + 12);
}

// The panel is hidden before AddSection, to check that the section follows the panel from the
// start.
TEST_F(MenuFixture, PanelHiddenBeforeItsSectionIsMadeStaysHidden) {
  auto* hiddenPanel = new QWidget;
  hiddenPanel->resize(185, 40);
  hiddenPanel->hide();
  TvrelMenuItem* hidden = menu->AddSection(hiddenPanel, "Mur", true);
  TvrelMenuItem* shown = Section("Objet", 30);
  Show();
  menu->Arrange(true);
  EXPECT_TRUE(hidden->isHidden());
  EXPECT_EQ(shown->y(), 12);
  EXPECT_FALSE(shown->Panel->isHidden());
}

TEST_F(MenuFixture, DestroyingTheMenuFreesSectionsAndPanels) {
  // The QPointer turns null once the panel is deleted, which shows that the menu owns its sections
  // and panels.
  const QPointer<QWidget> panel = Section("Fichier", 40)->Panel;
  menu.reset();
  EXPECT_TRUE(panel.isNull());
}

TEST_F(MenuFixture, ArrangesUnforcedOnlyWhenOutOfDate) {
  TvrelMenuItem* first = Section("Fichier", 40);
  TvrelMenuItem* second = Section("Action", 30);
  Show();
  menu->Arrange(true);

  // A new content height alone is not out of date: the owner forces.
  auto* control = new QWidget(first->Panel);
  control->resize(100, 100);
  control->show();
  // FitSection returns true when the content height changes. Here it becomes 112: 6 above the
  // 100-high control and 6 below it.
  ASSERT_TRUE(menu->FitSection(*first));
  menu->Arrange(false);
  EXPECT_EQ(first->height(), 63);
  menu->Arrange(true);
  // For the defaults, a section's height is the 20 header plus the content plus 3: 20 + 112 + 3 =
  // 135.
  EXPECT_EQ(first->height(), 20 + 112 + 3);

  // A hidden panel is out of date, and a resize of the menu applies it.
  second->Panel->hide();
  // Processing events delivers the resize, which arranges the menu.
  menu->resize(230, 500);
  QApplication::processEvents();
  EXPECT_TRUE(second->isHidden());
}

TEST_F(MenuFixture, FitSectionStacksShownControlsSixPixelsApart) {
  TvrelMenuItem* section = Section("Action", 10);
  auto* a = new QWidget(section->Panel);
  auto* hidden = new QWidget(section->Panel);
  auto* b = new QWidget(section->Panel);
  // All three controls start at y 200; FitSection moves only the shown ones.
  for (QWidget* control : {a, hidden, b}) control->setGeometry(8, 200, 100, 16);
  hidden->hide();

  EXPECT_TRUE(menu->FitSection(*section));
  EXPECT_EQ(a->pos(), QPoint(8, 6));
  // b sits 6 below a's 16-high bottom: 6 + 16 + 6 = 28. The content ends 6 below b: 28 + 16 + 6 =
  // 50.
  EXPECT_EQ(b->pos(), QPoint(8, 28));
  EXPECT_EQ(hidden->pos(), QPoint(8, 200)) << "a hidden control keeps its place";
  EXPECT_EQ(section->ContentHeight, 50);
  EXPECT_FALSE(menu->FitSection(*section)) << "nothing changed the second time";

  Show();
  menu->Arrange(true);
  EXPECT_EQ(section->height(), 20 + 50 + 3);
  EXPECT_EQ(section->Panel->height(), 50);

  a->hide();
  b->hide();
  EXPECT_TRUE(menu->FitSection(*section));
  // With no control shown, only the top gap of 6 remains.
  EXPECT_EQ(section->ContentHeight, 6);
}

// A selection re-arranges the menu: the user stays where they scrolled to.
TEST_F(MenuFixture, ArrangeKeepsTheScrollAndTheRangeCoversTheSections) {
  Section("Fichier", 40);
  Section("Action", 60);
  TvrelMenuItem* last = Section("Affichage", 80);
  // The 150-high menu is shorter than its sections, so the scroll bar has a range.
  Show(220, 150);
  menu->Arrange(true);
  QApplication::processEvents();
  QScrollBar* bar = menu->verticalScrollBar();
  // The sections are 63, 83 and 103 high, each after a 12 margin: 12 + 63 + 12 + 83 + 12 + 103 =
  // 285.
  EXPECT_EQ(last->geometry().bottom() + 1, 285);
  EXPECT_EQ(bar->maximum(), 285 - menu->viewport()->height());

  bar->setValue(50);
  menu->Arrange(true);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 50);
}

}  // namespace
}  // namespace ostralune::testing

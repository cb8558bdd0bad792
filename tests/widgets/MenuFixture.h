#pragma once
// A side menu shown on the offscreen platform, with blank panels of chosen
// heights, and helpers to read what its headers painted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

#include "widgets/vrelMenu.h"

namespace ostralune::testing {

class MenuFixture : public ::testing::Test {
 protected:
  std::unique_ptr<TvrelMenu> menu = std::make_unique<TvrelMenu>();

  TvrelMenuItem* Section(const QString& caption, int panelHeight, bool expanded = true) {
    auto* panel = new QWidget;
    panel->resize(185, panelHeight);
    return menu->AddSection(panel, caption, expanded);
  }

  void Show(int width = 220, int height = 500) {
    menu->resize(width, height);
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
  }

  // Paints the whole menu now, as the screen would, so the headers are drawn.
  QImage Screen() {
    QApplication::processEvents();
    return menu->grab().toImage();
  }

  QImage HeaderPicture(const TvrelMenuItem* section) {
    Screen();
    return section->Header->pixmap().toImage();
  }
};

}  // namespace ostralune::testing

// Test main for the main window's programs: real widgets and the embedded
// browser, on the offscreen platform so that no display is needed.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/Navigateur.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ostralune::PreparerNavigateur();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

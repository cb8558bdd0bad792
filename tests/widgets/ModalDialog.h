#pragma once
// Acts on a modal dialog from inside its own event loop, the only place a
// test can reach a dialog that exec() is showing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace ostralune::testing {

// Runs `action` on the next modal dialog of type Dialog once it is shown.
// Should none show up, every dialog is rejected so the test fails instead of
// hanging.
template <typename Dialog>
void OnNextModal(std::function<void(Dialog&)> action, int attemptsLeft = 200) {
  QTimer::singleShot(10, [action = std::move(action), attemptsLeft]() mutable {
    if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
      action(*dialog);
    } else if (attemptsLeft > 0) {
      OnNextModal<Dialog>(std::move(action), attemptsLeft - 1);
    } else {
      ADD_FAILURE() << "no modal dialog of the expected kind was shown";
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* other = dynamic_cast<QDialog*>(widget)) other->reject();
    }
  });
}

}  // namespace ostralune::testing

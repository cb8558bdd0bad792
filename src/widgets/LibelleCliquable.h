#pragma once
// A text label that tells when it is clicked.

#include <QLabel>
#include <functional>

namespace ostralune {

class TLibelleCliquable : public QLabel {
 public:
  explicit TLibelleCliquable(QWidget* parent = nullptr) : QLabel(parent) {}

  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ostralune

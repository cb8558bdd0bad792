#pragma once
// A colour sample: a filled rectangle under a hand cursor, telling when a
// mouse button goes down on it.

#include <QColor>
#include <QWidget>
#include <functional>

namespace ostralune {

class TFormeCouleur : public QWidget {
 public:
  explicit TFormeCouleur(QWidget* parent = nullptr);

  const QColor& Couleur() const { return couleur_; }
  void SetCouleur(const QColor& couleur);

  QSize sizeHint() const override { return {40, 20}; }

  // Any button.
  std::function<void()> OnMouseDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QColor couleur_{Qt::white};
};

}  // namespace ostralune

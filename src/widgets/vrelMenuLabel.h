#pragma once
// A command of the side menu: a text with an optional glyph on its left,
// underlined under the pointer, raising OnClick when clicked.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace ostralune {

class TvrelMenuLabel : public QWidget {
 public:
  explicit TvrelMenuLabel(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  const QPixmap& Glyph() const { return glyph_; }
  // The label keeps its own copy.
  void SetGlyph(const QPixmap& glyph);

  // One listener; an empty callback is skipped.
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetHover(bool hover);

  QString caption_;
  QPixmap glyph_;
  bool hover_ = false;
  bool pressed_ = false;
};

}  // namespace ostralune

// The side menu's command label: painting, hover and click.

#include "widgets/vrelMenuLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace ostralune {

TvrelMenuLabel::TvrelMenuLabel(QWidget* parent) : QWidget(parent) { resize(100, 16); }

void TvrelMenuLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TvrelMenuLabel::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph.copy();
  update();
}

void TvrelMenuLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont font = this->font();
  font.setUnderline(hover_);
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::WindowText));

  if (!glyph_.isNull()) painter.drawPixmap(0, (height() - glyph_.height()) / 2, glyph_);

  // Measured first so that a caption wrapped on several lines stays
  // centred as a block.
  const int left = glyph_.width() + 4;
  const int textWidth = width() - left;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const int h = painter.boundingRect(QRect(left, 0, textWidth, height()), flags, caption_).height();
  const int top = (height() - h) / 2;
  painter.drawText(QRect(left, top, textWidth, height() - top), flags, caption_);
}

void TvrelMenuLabel::enterEvent(QEnterEvent*) { SetHover(true); }

void TvrelMenuLabel::leaveEvent(QEvent*) { SetHover(false); }

void TvrelMenuLabel::SetHover(bool hover) {
  hover_ = hover;
  if (hover)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  update();
}

// A click is a left press and a left release both on the label, as for a
// button: sliding off before releasing cancels it.
void TvrelMenuLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TvrelMenuLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && OnClick) OnClick();
}

}  // namespace ostralune

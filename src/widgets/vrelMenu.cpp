// The side menu: sections, their header painting and the column layout.

#include "widgets/vrelMenu.h"

#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

namespace ostralune {

namespace {

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

TvrelMenuItem::TvrelMenuItem(TvrelMenu& menu, QWidget* panel, const QString& caption, bool expanded)
    : QWidget(menu.widget()),
      Caption(caption),
      Panel(panel),
      Header(new QLabel(this)),
      ContentHeight(panel->height()),
      Expanded(expanded),
      WantExpanded(expanded),
      menu_(menu) {
  Header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Header->setMouseTracking(true);
  Header->installEventFilter(this);

  // Moved in after Header, so the panel lies above it. A parentless or
  // reparented widget counts as hidden until shown, so only an explicit
  // hide keeps the panel hidden here.
  const bool shown = !panel->isHidden() || !panel->testAttribute(Qt::WA_WState_ExplicitShowHide);
  panel->setParent(this);
  panel->setVisible(shown);
  if (auto* frame = qobject_cast<QFrame*>(panel)) frame->setFrameShape(QFrame::NoFrame);
  SetBackground(*panel, Qt::white);
}

int TvrelMenuItem::StripHeight() const { return menu_.HeaderHeight + 2 * menu_.Border; }

void TvrelMenuItem::resizeEvent(QResizeEvent*) {
  Header->setGeometry(rect());
  Panel->setGeometry(menu_.Border, StripHeight(), Panel->width(), ContentHeight);
  SetBackground(*this, menu_.HeaderColour);
}

// Opening or closing changes the height, and only then is the header drawn
// again (and its files read again).
void TvrelMenuItem::paintEvent(QPaintEvent*) {
  if (Header->pixmap().height() != height()) PaintHeader();
}

void TvrelMenuItem::PaintHeader() {
  QPixmap picture(size());
  picture.fill(menu_.HeaderColour);
  QPainter painter(&picture);
  const int w = picture.width();

  QString icon = menu_.IconFolder + "icone " + Caption + ".bmp";
  if (!QFileInfo::exists(icon)) icon = menu_.IconFolder + "icone defaut.bmp";
  if (QFileInfo::exists(icon)) painter.drawImage(0, 0, QImage(icon));

  if (Expanded) {
    painter.setPen(QPen(menu_.TextColour, 1));
    painter.drawLine(6, 30, w - 6, 30);
  }

  QFont font = this->font();
  font.setBold(true);
  font.setPointSize(10);
  painter.setFont(font);
  painter.setPen(menu_.TextColour);
  painter.drawText(menu_.CaptionX, painter.fontMetrics().ascent(), Caption);

  const QString glyph = menu_.IconFolder + "updown" + (Expanded ? "1" : "") + ".bmp";
  if (QFileInfo::exists(glyph)) {
    painter.drawImage(w - 40, 6, QImage(glyph));
  } else {
    // Two chevrons, pointing up when open and down when closed.
    const int s = Expanded ? 2 : -2;
    painter.setPen(QPen(Qt::black, 2));
    for (const int y : {10, 5}) {
      const QPoint chevron[] = {{w - 20, y + s}, {w - 16, y - s}, {w - 12, y + s}};
      painter.drawPolyline(chevron, 3);
    }
  }
  painter.end();
  Header->setPixmap(picture);
}

bool TvrelMenuItem::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Header) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    if (static_cast<QMouseEvent*>(event)->position().y() < StripHeight())
      Header->setCursor(Qt::PointingHandCursor);
    else
      Header->unsetCursor();
  } else if (event->type() == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(event)->position().y() < StripHeight()) {
      WantExpanded = !WantExpanded;
      menu_.Arrange(false);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

TvrelMenu::TvrelMenu(QWidget* parent) : QScrollArea(parent), contents_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  verticalScrollBar()->setTracking(true);
  setWidgetResizable(true);
  setWidget(contents_);
  const QColor background(240, 240, 240);
  SetBackground(*viewport(), background);
  SetBackground(*contents_, background);
}

TvrelMenuItem* TvrelMenu::AddSection(QWidget* panel, const QString& caption, bool expanded) {
  sections_.push_back(new TvrelMenuItem(*this, panel, caption, expanded));
  return sections_.back();
}

bool TvrelMenu::FitSection(TvrelMenuItem& section) {
  int y = 6;
  for (QWidget* child : section.Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->isHidden()) continue;
    child->move(child->x(), y);
    y += child->height() + 6;
  }
  if (y == section.ContentHeight) return false;
  section.ContentHeight = y;
  return true;
}

void TvrelMenu::Arrange(bool force) {
  const bool outOfDate = std::any_of(sections_.begin(), sections_.end(), [](const TvrelMenuItem* section) {
    return section->isHidden() != section->Panel->isHidden() || section->Expanded != section->WantExpanded;
  });
  if (!outOfDate && !force) return;

  // The scroll stays where the user left it (the range then clamps it):
  // a selection re-arranges the menu, and the panel the user works in must
  // not jump away.
  int bottom = 0;
  int right = 0;
  for (TvrelMenuItem* section : sections_) {
    const bool shown = !section->Panel->isHidden();
    section->setVisible(shown);
    section->Expanded = section->WantExpanded;
    if (!shown) {
      section->move(section->x(), 0);
      continue;
    }
    const int height = section->Expanded ? HeaderHeight + section->ContentHeight + 3 * Border : section->StripHeight();
    section->setGeometry(Margin, Margin + bottom, section->Panel->width() + 2 * Border, height);
    bottom = section->y() + section->height();
    right = std::max(right, section->x() + section->width());
  }
  // The scroll range covers the sections, as far as the last one's bottom.
  contents_->setMinimumSize(right, bottom);
}

void TvrelMenu::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Arrange(false);
}

}  // namespace ostralune

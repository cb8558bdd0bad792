#pragma once
// The side menu: a scrolling column of collapsible sections, each a painted
// header strip above a content panel that the owner fills and shows or
// hides.

#include <QColor>
#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <vector>

namespace ostralune {

class TvrelMenu;

// One section: the header strip (caption, optional icon, open/close glyph)
// painted into Header, which covers the whole section under the panel.
class TvrelMenuItem : public QWidget {
 public:
  // Takes the panel over: it becomes a child of the section.
  TvrelMenuItem(TvrelMenu& menu, QWidget* panel, const QString& caption, bool expanded);

  QString Caption;
  QWidget* Panel;
  QLabel* Header;
  int ContentHeight;
  // Expanded is how the section is laid out; a header click only changes
  // WantExpanded, which the next arrangement applies.
  bool Expanded;
  bool WantExpanded;

  int StripHeight() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintHeader();

  TvrelMenu& menu_;
};

class TvrelMenu : public QScrollArea {
 public:
  explicit TvrelMenu(QWidget* parent = nullptr);

  // Prefix of the icon file names ("/some/folder/"); empty: the working
  // folder.
  QString IconFolder;
  QColor HeaderColour{161, 202, 246};
  QColor TextColour{Qt::black};
  int Margin = 12;
  int Border = 1;
  int HeaderHeight = 20;
  int CaptionX = 10;

  // In creation order; the sections are owned through their Qt parent.
  const std::vector<TvrelMenuItem*>& Sections() const { return sections_; }

  TvrelMenuItem* AddSection(QWidget* panel, const QString& caption, bool expanded);
  // Stacks the panel's shown controls 6 pixels apart; true when the
  // section's content height changed.
  bool FitSection(TvrelMenuItem& section);
  // Lays the shown sections out in a column; without force, only when a
  // section is out of date with its panel or its wish to open or close.
  void Arrange(bool force);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* contents_;
  std::vector<TvrelMenuItem*> sections_;
};

}  // namespace ostralune

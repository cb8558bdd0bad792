// The view shows the current plan after it is shown or resized, and painting
// never nests a repaint inside a paint (Qt refuses it and warns).

#include <gtest/gtest.h>

#include <QScreen>

#include "EditorFixture.h"

namespace ostralune::testing {
namespace {

std::vector<std::string>* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (captured) captured->push_back(message.toStdString());
}

// A paint event that finds the off-screen image of another size renders it
// again, without asking for another repaint from inside the paint.
TEST(Paint, ShowingAndResizingRepaintWithoutWarnings) {
  std::vector<std::string> messages;
  captured = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(Capture);
  {
    EditorFixture f;
    f.Rectangle({5000, 5000}, {9000, 8000});
    f.editor->resize(900, 600);
    QTest::qWait(50);
    EXPECT_EQ(f.Plan().ViewWidth, 900);
    const QImage shown = f.editor->screen()->grabWindow(f.editor->winId()).toImage();
    ASSERT_EQ(shown.size(), QSize(900, 600));
    // The top wall's outline, a dark line at y 244 across the room.
    EXPECT_NE(shown.pixel(350, 244), QColor(Qt::white).rgb());
  }
  qInstallMessageHandler(previous);
  captured = nullptr;
  std::string logged;
  for (const std::string& m : messages) logged += m + "\n";
  EXPECT_TRUE(messages.empty()) << logged;
}

}  // namespace
}  // namespace ostralune::testing

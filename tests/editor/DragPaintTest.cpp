// A drag paints again only where the picture changed, yet the view shows,
// pixel for pixel, what a whole render pass of the plan shows: after the
// press that selects, every step, and the release of corner, wall, opening
// and object drags, with every display.

#include <gtest/gtest.h>

#include <QPainter>
#include <random>
#include <sstream>

#include "EditorFixture.h"
#include "render/ObjectPicture.h"
#include "render/QtGraphics2D.h"
#include "support/PlanGenerator.h"

namespace ostralune::testing {
namespace {

// An orange fill with a blue outline, so a picture drawn in the wrong place or at the wrong size
// shows up as differing pixels.
QImage Picture() {
  QImage image(40, 30, QImage::Format_ARGB32);
  QPainter painter(&image);
  painter.fillRect(image.rect(), QColor(200, 120, 40));
  painter.setPen(Qt::blue);
  painter.drawEllipse(4, 4, 30, 20);
  return image;
}

// Rooms with their doors, furniture with pictures and names, some grouped.
void Furnish(TBlomaPlan& plan) {
  AddRoomsPlan(plan, 40);
  const TRect box = plan.Bounds();
  for (int32_t k = 0; k < 12; ++k) {
    // Twelve objects in three rows of four, 2300 and 2100 mm apart, each turned 25 degrees more
    // than the last. The first four are in group 1 and the rest take -1.
    const int32_t n = plan.AddObject(box.left + 700 + (k % 4) * 2300, box.top + 900 + (k / 4) * 2100, 900, 600, k * 25,
                                     k < 4 ? 1 : -1, k % 2, "Meublé " + std::to_string(k), "");
    // Every third object has no picture, so drawing with and without one are both covered.
    if (k % 3 != 2) plan.Object(n).picture = std::make_unique<TObjectPicture>(Picture());
  }
  // LastGroup matches the only group number given above.
  plan.LastGroup = 1;
}

void NameTheRooms(TBlomaPlan& plan) {
  // Rooms are numbered from 1, and their names and colours are keyed by each room's hash. The two
  // colours alternate.
  for (int32_t g = 1; g <= plan.RoomCount; ++g) {
    plan.RoomNames.SetValue(plan.Room(g).hash, "Pièce " + std::to_string(g));
    plan.RoomColours.SetValue(plan.Room(g).hash, g % 2 ? "$00C0E0FF" : "$0080FFC0");
  }
}

// How many pixels differ, the first of them and the box round them all.
std::string Difference(const QImage& shown, const QImage& whole) {
  // The box starts empty, with left and top past the far edge and right and bottom at -1, so the
  // first differing pixel sets it.
  int count = 0, left = whole.width(), top = whole.height(), right = -1, bottom = -1;
  std::ostringstream first;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x) {
      if (shown.pixel(x, y) == whole.pixel(x, y)) continue;
      // Only the first differing pixel's values are written out; the count keeps going.
      if (count++ == 0)
        first << " first at " << x << "," << y << ": " << std::hex << shown.pixel(x, y) << " instead of "
              << whole.pixel(x, y) << std::dec;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  // An empty string means identical images, so the ASSERT_EQ prints the details only on a
  // mismatch.
  if (count == 0) return {};
  first << ", all within " << left << "," << top << " - " << right << "," << bottom;
  return std::to_string(count) + " pixels differ;" + first.str();
}

void ExpectTheWholePassPicture(EditorFixture& f, const std::string& step) {
  // The widget's picture is converted to the format of the reference, so pixels compare value for
  // value.
  const QImage shown = f.editor->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage whole(shown.size(), QImage::Format_ARGB32_Premultiplied);
  // The reference starts on white and is drawn from scratch by a new TBlomaDraw over the whole
  // plan.
  whole.fill(Qt::white);
  {
    TQtGraphics2D graphics(whole);
    TBlomaDraw(f.Plan()).DrawPlan(graphics);
  }
  // ASSERT stops at the first step that differs and names it.
  ASSERT_EQ(Difference(shown, whole), "") << step;
}

struct Display {
  bool dimensions, rooms, objectNames;
};

TEST(DragPaint, EveryStepShowsWhatAWholePassShows) {
  std::mt19937 random(23);
  // Nothing shown, everything shown, and rooms alone.
  for (const Display d : {Display{false, false, false}, Display{true, true, true}, Display{false, true, false}}) {
    EditorFixture f;
    Furnish(f.Plan());
    f.Plan().ShowDimensions = d.dimensions;
    f.Plan().ShowRooms = f.Plan().ShowRoomNames = f.Plan().ShowRoomSurfaces = d.rooms;
    f.Plan().ShowObjects = true;
    f.Plan().ShowObjectNames = d.objectNames;
    // A shifted view also tests drawing where the view origin is not 0.
    f.Plan().x0 = f.Plan().y0 = -150;
    f.Refresh();
    // Rooms exist only after Refresh's UpdateGeometry, so they are named in between and then shown
    // with a second Refresh.
    NameTheRooms(f.Plan());
    f.Refresh();
    std::uniform_int_distribution<int> offset(-40, 40);
    for (int drag = 0; drag < 20; ++drag) {
      TBlomaPlan& plan = f.Plan();
      // A corner, the middle of a wall, an object, an opening, a corner of
      // a wall with an opening.
      auto any = [&](int32_t count) { return static_cast<int32_t>(random() % static_cast<uint32_t>(count)) + 1; };
      const TTrou& opening = plan.Opening(any(plan.OpeningCount));
      QPoint from;
      switch (drag % 5) {
        case 0:
          from = f.At(plan.Corner(any(plan.CornerCount)));
          break;
        case 1: {
          const int32_t w = any(plan.WallCount);
          from = (f.At(plan.PointA(w)) + f.At(plan.PointB(w))) / 2;
          break;
        }
        case 2: {
          const TObjet& o = plan.Object(any(plan.ObjectCount));
          from = f.At({o.x, o.y});
          break;
        }
        case 3: {
          // The opening's number is its distance from entry 0 of the table. Corners 0 and 2 of its
          // rectangle are opposite, so their midpoint is the centre.
          const auto q = plan.OpeningRectangle(static_cast<int32_t>(&opening - &plan.Opening(0)));
          from = (f.At(q[0]) + f.At(q[2])) / 2;
          break;
        }
        default:
          // One end of the opening's wall, alternating between A and B with the drag's parity.
          from = f.At(drag % 2 ? plan.PointA(opening.imur) : plan.PointB(opening.imur));
      }
      // Every seventh drag, number 6 of each seven, holds Shift throughout.
      const Qt::KeyboardModifiers keys = drag % 7 == 6 ? Qt::ShiftModifier : Qt::NoModifier;
      f.Press(from, keys);
      // The press can change the selection and its highlight, so it is checked before any move.
      ExpectTheWholePassPicture(f, "drag " + std::to_string(drag) + ", pressed");
      QPoint at = from;
      for (int move = 0; move < 4; ++move) {
        // Each step moves up to 40 pixels on each axis, so the dragged element crosses others.
        at += QPoint(offset(random), offset(random));
        f.Move(at, keys);
        ExpectTheWholePassPicture(f, "drag " + std::to_string(drag) + ", move " + std::to_string(move));
      }
      f.Release(at, keys);
      ExpectTheWholePassPicture(f, "drag " + std::to_string(drag) + ", released");
    }
  }
}

}  // namespace
}  // namespace ostralune::testing

// The geometry helpers' rounding and special cases decide what the user sees:
// these pin them to the integer semantics the plan relies on.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include "plan/Arith32.h"
#include "plan/uBlomaMath.h"
#include "plan/uBlomaPlan.h"

namespace ostralune {
namespace {

// Round uses half-to-even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A value past the int32
// range, or NaN, throws overflow_error rather than wrapping.
TEST(Round, HalvesGoToTheEvenNeighbourAndOverflowIsAnError) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.4999), 2);
  EXPECT_THROW(Round(3e9), std::overflow_error);
  EXPECT_THROW(Round(std::nan("")), std::overflow_error);
}

// The library's nearest-even rounding, and its overflow, at the edges of
// the 32-bit range and far beyond, and at every scale in between.
TEST(Round, AgreesWithTheLibrarysNearestEven) {
  // The edge values pin the limits: 2147483647.5 rounds to the even 2147483648, which is out of
  // range, so Round throws. 2147483647.49 gives 2147483647, and -2147483648.5 gives the even
  // -2147483648, which still fits.
  std::vector<double> values{2147483647.5,
                             2147483647.49,
                             -2147483648.5,
                             -2147483648.49,
                             4503599627370496.0,
                             -6755399441055744.0 + 5,
                             1e300,
                             -1e300,
                             INFINITY,
                             -INFINITY,
                             -0.3,
                             0.5,
                             -0.5};
  // Adds 200 random values at each scale from 1e-3 upward, multiplying the scale by 7 each time,
  // up to 1e17.
  std::mt19937_64 random(5);
  for (double scale = 1e-3; scale < 1e17; scale *= 7)
    for (int i = 0; i < 200; ++i) values.push_back(std::uniform_real_distribution<double>(-scale, scale)(random));
  for (double v : values) {
    // std::nearbyint under the default rounding mode gives the reference half-to-even result;
    // whether that result lies within int32 decides whether Round must return it or throw.
    const double r = std::nearbyint(v);
    if (r >= -2147483648.0 && r <= 2147483647.0)
      EXPECT_EQ(Round(v), static_cast<int32_t>(r)) << v;
    else
      EXPECT_THROW(Round(v), std::overflow_error) << v;
  }
}

// Distance returns the rounded Euclidean length, so (1, 1) at 1.414 gives 1. It saturates at
// 2147483647 instead of throwing.
TEST(Distance, RoundsAndSaturatesBeyondThirtyTwoBits) {
  EXPECT_EQ(Distance({0, 0}, {3, 4}), 5);
  EXPECT_EQ(Distance({0, 0}, {1, 1}), 1);
  EXPECT_EQ(Distance({5000, 5000}, {5000, 5000}), 0);
  EXPECT_EQ(Distance({0, 0}, {46340, 0}), 46340);
  // 46340² = 2147395600 still fits in 32 bits but 50000² = 2.5e9 does not, so a length of 50000
  // saturates even though 50000 itself would fit.
  EXPECT_EQ(Distance({0, 0}, {50000, 0}), 2147483647);
  EXPECT_EQ(Distance({-2147483647, 0}, {2147483647, 0}), 2147483647);
}

// Angles are in degrees in [0, 360), with +y at 90. A point's direction to itself is 0.
TEST(Direction, QuadrantsAxesAndTheOriginItself) {
  struct Case {
    TPoint q;
    double degrees;
  } cases[] = {{{10, 0}, 0},   {{0, 10}, 90},    {{-10, 0}, 180},   {{0, -10}, 270}, {{0, 0}, 0},
               {{10, 10}, 45}, {{-10, 10}, 135}, {{-10, -10}, 225}, {{10, -10}, 315}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Direction({0, 0}, c.q), c.degrees, 1e-9) << c.q.x << "," << c.q.y;
    // Both ways at once: exactly what each way gives alone.
    EXPECT_EQ(Directions({3, -7}, {c.q.x + 3, c.q.y - 7}),
              std::make_pair(Direction({3, -7}, {c.q.x + 3, c.q.y - 7}), Direction({c.q.x + 3, c.q.y - 7}, {3, -7})));
  }
  // A far point just below the x axis gives an angle just under 360; the result must not reach 360
  // or go negative.
  const double tiny = Direction({0, 0}, {2000000000, -1});
  EXPECT_LT(tiny, 360.0);
  EXPECT_GE(tiny, 0.0);
}

// Since +y is at 90 degrees, turning (10, 0) by 90 degrees gives (0, 10), which is clockwise on a
// y-down screen.
TEST(RotatePoint, TurnsClockwiseOnScreen) {
  EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, 90), (TPoint{0, 10}));
  EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, 180), (TPoint{-10, 0}));
  EXPECT_EQ(RotatePoint({6000, 5000}, {5000, 5000}, 270), (TPoint{5000, 4000}));
  // Along the ray towards q, at the given distance.
  const TPoint c{5000, 5000}, q{8000, 9000};
  // From c to q is (3000, 4000), a length of 5000, so a point 5000 along +x turned by Direction(c,
  // q) lands exactly on q.
  EXPECT_EQ(RotatePoint({c.x + 5000, c.y}, c, Direction(c, q)), q);
}

// The foot is returned only when it lies strictly between the ends. A foot at either end, outside
// the segment or on a zero-length segment gives kNoPoint, and DistanceToSegment gives -1.
TEST(ProjectOnSegment, FootMustLieStrictlyInside) {
  const TPoint a{0, 0}, b{1000, 0};
  EXPECT_EQ(ProjectOnSegment({300, 200}, a, b), (TPoint{300, 0}));
  EXPECT_EQ(DistanceToSegment({300, 200}, a, b), 200);
  for (TPoint p : {TPoint{0, 50}, TPoint{1000, 50}, TPoint{-10, 0}, TPoint{1200, 3}, TPoint{0, 0}}) {
    EXPECT_EQ(ProjectOnSegment(p, a, b), kNoPoint);
    EXPECT_EQ(DistanceToSegment(p, a, b), -1);
  }
  EXPECT_EQ(ProjectOnSegment({5, 5}, a, a), kNoPoint);
  EXPECT_THROW(ProjectOnSegment({60000, 60000}, {0, 0}, {40000, 30000}), std::overflow_error);
}

// Half the thickness is truncated, so 251 gives 125, just as 250 does. The first two corners lie
// on the face at y -125 for a wall running +x.
TEST(ThickSegment, FaceOneOnTheLeftAndHalfThicknessTruncated) {
  using Corners = std::array<TPoint, 4>;
  EXPECT_EQ(ThickSegment({0, 0}, {1000, 0}, 250), (Corners{{{0, -125}, {1000, -125}, {1000, 125}, {0, 125}}}));
  EXPECT_EQ(ThickSegment({0, 0}, {1000, 0}, 251), ThickSegment({0, 0}, {1000, 0}, 250));
  EXPECT_EQ(ThickSegment({0, 0}, {0, 1000}, 200), (Corners{{{100, 0}, {100, 1000}, {-100, 1000}, {-100, 0}}}));
}

// Segment 1 gets a tolerance past its end B only: 1001 on a 1000 length, which is 0.1 %, still
// meets; 1002 does not, and -1 before A does not. Collinear overlap gives kNoPoint, as parallels
// do.
TEST(SegmentIntersection, CrossingsTouchingEndsParallelsAndTheOvershoot) {
  struct Case {
    TPoint a1, b1, a2, b2, expected;
  } cases[] = {
      {{0, 0}, {1000, 0}, {500, -500}, {500, 500}, {500, 0}},    // plain crossing
      {{0, 0}, {1000, 0}, {1000, 0}, {1000, 800}, {1000, 0}},    // meeting at ends
      {{0, 0}, {1000, 0}, {200, 0}, {700, 0}, kNoPoint},         // same line
      {{0, 0}, {1000, 0}, {0, 10}, {1000, 10}, kNoPoint},        // parallel
      {{0, 0}, {1000, 0}, {1000, -5}, {1000, 5}, {1000, 0}},     // crossing at the end
      {{0, 0}, {1000, 0}, {1001, -5}, {1001, 5}, {1001, 0}},     // 0.1 % past the end of segment 1
      {{0, 0}, {1000, 0}, {1002, -5}, {1002, 5}, kNoPoint},      // beyond it
      {{0, 0}, {1000, 0}, {-1, -5}, {-1, 5}, kNoPoint},          // before the start: no tolerance
      {{0, 0}, {1000, 1000}, {0, 1000}, {1000, 0}, {500, 500}},  // diagonals
  };
  for (const Case& c : cases)
    EXPECT_EQ(TBlomaPlan::SegmentIntersection(c.a1.x, c.a1.y, c.b1.x, c.b1.y, c.a2.x, c.a2.y, c.b2.x, c.b2.y),
              c.expected)
        << c.a2.x << "," << c.a2.y;
}

// The lines are extended without limit, so (500, 7)-(500, 9) still meets the x axis at (500, 0).
// Nearly perpendicular long lines throw overflow_error.
TEST(LineIntersection, AnywhereOnTheLinesOnlyParallelsHaveNone) {
  EXPECT_EQ(TBlomaPlan::LineIntersection({0, 0}, {10, 0}, {500, 7}, {500, 9}), (TPoint{500, 0}));
  EXPECT_EQ(TBlomaPlan::LineIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5}), kNoPoint);
  EXPECT_THROW(TBlomaPlan::LineIntersection({0, 0}, {100000, 1}, {0, 0}, {1, 100000}), std::overflow_error);
}

// The results match a half step from the first point truncated toward zero, so order matters: from
// {5, 5} the step -2.5 becomes -2, giving 3.
TEST(Middle, TruncatesTowardZero) {
  EXPECT_EQ(TBlomaPlan::Middle({0, 0}, {5, -5}), (TPoint{2, -2}));
  EXPECT_EQ(TBlomaPlan::Middle({5, 5}, {0, 0}), (TPoint{3, 3}));
}

TIndexList List(std::initializer_list<int32_t> values) {
  TIndexList list;
  for (int32_t v : values) list.Append(v);
  return list;
}

// Text starts with the count in parentheses. Empty text or an empty field reads as 0. "$", "0x"
// and "x" mean hex. "abc" reads as 0, and so does "7 " with its trailing space. The union sorts
// and drops duplicates, so {5, 2, 5} and {9} give {2, 5, 9}.
TEST(IndexList, TextFormsUnionAndCapacity) {
  EXPECT_EQ(ListToText(List({7, 25, 7})), "(3),7,25,7");
  EXPECT_EQ(ListToText(TIndexList{}), "(0)");
  EXPECT_EQ(TextToList("12,5"), List({12, 5}));
  EXPECT_EQ(TextToList(""), List({0}));
  EXPECT_EQ(TextToList("1,,3"), List({1, 0, 3}));
  EXPECT_EQ(TextToList(" -4,$1F,0x10,x10,abc,7 "), List({-4, 31, 16, 16, 0, 0}));
  EXPECT_EQ(ListUnion(List({5, 2, 5}), List({9})), List({2, 5, 9}));
  EXPECT_EQ(ListAppend(List({1}), 4), List({1, 4}));

  TIndexList full;
  for (int i = 0; i < TIndexList::kCapacity; ++i) full.Append(i);
  EXPECT_THROW(full.Append(1), std::out_of_range);
  EXPECT_EQ(full.Count(), TIndexList::kCapacity);
  // 1000 commas make 1001 empty fields, more than the list can hold, so parsing throws instead of
  // truncating.
  EXPECT_THROW(TextToList(std::string(1000, ',')), std::out_of_range);
}

// Leading spaces and a sign are accepted, trailing characters are not. Hex "$FFFFFFFF" wraps to
// -1, but a decimal past int32 fails. Fractions and exponents are rejected.
TEST(TryParseInt, PlanTextIntegerSyntax) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {{"42", true, 42},
               {"-42", true, -42},
               {"+7", true, 7},
               {"  12", true, 12},
               {"12 ", false, 0},
               {"", false, 0},
               {"-", false, 0},
               {"1.5", false, 0},
               {"$ff", true, 255},
               {"0X1a", true, 26},
               {"x10", true, 16},
               {"$FFFFFFFF", true, -1},
               {"2147483647", true, 2147483647},
               {"-2147483648", true, -2147483647 - 1},
               {"2147483648", false, 0},
               {"99999999999", false, 0},
               {"0x", false, 0},
               {"1e3", false, 0}};
  for (const Case& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(TryParseInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(ParseIntDef("nope", 600), 600);
}

}  // namespace
}  // namespace ostralune

// Openings stay inside their walls and follow them; objects keep their
// texts and pictures through copies and deletions.

#include <gtest/gtest.h>

#include "plan/uBlomaPlan.h"

namespace ostralune {
namespace {

// dcoin1 is the opening's centre measured from end A. For a width of 900, a centre at 200 moves to
// 450 and one at 2900 moves to 3000 - 450 = 2550. Half of 901 truncates to 450. A too-wide opening
// only shrinks to the wall length.
TEST(ClampOpening, KeepsTheOpeningWithinItsWall) {
  struct Case {
    int32_t wallLength, large, dcoin1, wantLarge, wantDcoin1;
  } cases[] = {
      {3000, 900, 200, 900, 450},                                 // touches end A
      {3000, 900, 2900, 900, 2550},                               // touches end B
      {3000, 900, 1500, 900, 1500},                               // already inside
      {3000, 901, 100, 901, 450},                                 // half of 901 is 450
      {3000, 901, 2900, 901, 2550}, {600, 900, 2000, 600, 2000},  // too wide: only the width changes
  };
  for (const Case& c : cases) {
    TBlomaPlan plan;
    plan.AddWall({5000, 5000}, {5000 + c.wallLength, 5000});
    const int32_t n = plan.AddOpening(1, c.large, c.dcoin1, kSortePorteGauche, 0, 0);
    plan.ClampOpening(n);
    EXPECT_EQ(plan.Opening(n).large, c.wantLarge) << c.large << "@" << c.dcoin1;
    EXPECT_EQ(plan.Opening(n).dcoin1, c.wantDcoin1) << c.large << "@" << c.dcoin1;
  }
}

// The first clamp only narrows the opening to 600. The second one, now seeing a fitting width,
// moves the centre to 300.
TEST(ClampOpening, ATooWideOpeningIsCentredByTheNextClamp) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {5600, 5000});
  plan.AddOpening(1, 900, 2000, 0, 0, 0);
  plan.ClampOpenings();
  plan.ClampOpenings();
  EXPECT_EQ(plan.Openings[1].large, 600);
  EXPECT_EQ(plan.Openings[1].dcoin1, 300);
}

// Wall 0 and any number past WallCount are refused with 0. Otherwise the new opening's number
// comes back, with sorte, volet and cote stored as given.
TEST(AddOpening, OnlyOnAnExistingWall) {
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  EXPECT_EQ(plan.AddOpening(0, 900, 1000, 0, 0, 0), 0);
  EXPECT_EQ(plan.AddOpening(2, 900, 1000, 0, 0, 0), 0);
  EXPECT_EQ(plan.AddOpening(1, 900, 1000, kSorteFenetreDecale, 3, 1), 1);
  const TTrou& t = plan.Openings[1];
  EXPECT_EQ(t.sorte, kSorteFenetreDecale);
  EXPECT_EQ(t.volet, 3);
  EXPECT_EQ(t.cote, 1);
}

TEST(OpeningRectangle, SpansTheWallThicknessSquareToItsAxis) {
  using Corners = std::array<TPoint, 4>;
  TBlomaPlan plan;
  plan.AddWall({5000, 5000}, {9000, 5000});
  plan.AddOpening(1, 900, 2000, 0, 0, 0);
  // Centre 2000 from (5000, 5000) with half width 450 gives x from 6550 to 7450. The default
  // thickness 250 gives y ±125.
  EXPECT_EQ(plan.OpeningRectangle(1), (Corners{{{6550, 4875}, {7450, 4875}, {7450, 5125}, {6550, 5125}}}));
  plan.AddWall({5000, 9000}, {5000, 6000});  // running up
  plan.AddOpening(2, 800, 1000, 0, 0, 0);
  // The wall runs from y 9000 toward 6000, so the centre 1000 from end A is at 8000, spanning 8400
  // down to 7600.
  EXPECT_EQ(plan.OpeningRectangle(2), (Corners{{{4875, 8400}, {4875, 7600}, {5125, 7600}, {5125, 8400}}}));
}

// The listener is set after the first add, so only the copy's request is recorded. The copy sits
// 100 further on each axis and takes a new number. Numbers 0 and 3 are refused with false.
TEST(Objects, DuplicateIsOffsetAndKeepsEverythingButThePicture) {
  TBlomaPlan plan;
  std::vector<std::pair<int32_t, std::string>> asked;
  plan.AddObject(6000, 7000, 800, 400, 30, 5, 1, "Canapé", "K1");
  plan.OnPictureNeeded = [&](int32_t n, const std::string& key) { asked.emplace_back(n, key); };
  EXPECT_TRUE(plan.DuplicateObject(1));
  EXPECT_FALSE(plan.DuplicateObject(3));
  EXPECT_FALSE(plan.DuplicateObject(0));
  ASSERT_EQ(plan.ObjectCount, 2);
  const TObjet& copy = plan.Objects[2];
  EXPECT_EQ(copy.x, 6100);
  EXPECT_EQ(copy.y, 7100);
  EXPECT_EQ(copy.l, 800);
  EXPECT_EQ(copy.h, 400);
  EXPECT_EQ(copy.a, 30);
  EXPECT_EQ(copy.groupe, 5);
  EXPECT_EQ(copy.bordure, 1);
  EXPECT_EQ(copy.nom, "Canapé");
  EXPECT_EQ(copy.cle, "K1");
  EXPECT_EQ(copy.picture, nullptr) << "asked for again";
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, std::string>>{{2, "K1"}}));
}

// The key is the plan's: a document read with no picture listener, or whose
// listener cannot find the picture now, must still write it back.
TEST(Objects, AddedObjectsKeepTheirKeyWhetherOrNotAPictureIsFound) {
  const struct {
    const char* name;
    bool listener;
  } cases[] = {{"no listener", false}, {"a listener that finds nothing", true}};
  // A non-empty key is passed to the listener once; an empty key asks for nothing. The stored key
  // is the same either way.
  for (const auto& c : cases) {
    TBlomaPlan plan;
    std::vector<std::string> asked;
    if (c.listener) plan.OnPictureNeeded = [&](int32_t, const std::string& key) { asked.push_back(key); };
    plan.AddObject(6000, 7000, 800, 400, 0, 0, 1, "Canapé", "canape-1");
    plan.AddObject(6000, 7000, 800, 400, 0, 0, 1, "Tapis", "");
    EXPECT_EQ(plan.Objects[1].cle, "canape-1") << c.name;
    EXPECT_EQ(plan.Objects[2].cle, "") << c.name;
    EXPECT_EQ(asked, c.listener ? std::vector<std::string>{"canape-1"} : std::vector<std::string>{}) << c.name;
  }
}

// Tags a picture with its object's name, so the test can tell which picture moved into which slot.
struct Tagged : TPicture {
  explicit Tagged(std::string t) : tag(std::move(t)) {}
  std::string tag;
};

// Deleting object 2 moves record 3 into its slot with its name, key and picture. Slot 3 then comes
// back from AddObject with an empty key and no picture.
TEST(Objects, DeletingMovesTheLastRecordWholeAndFreesTheSlot) {
  TBlomaPlan plan;
  for (const char* name : {"a", "b", "c"}) {
    const int32_t n = plan.AddObject(6000, 6000, 600, 600, 0, 0, 1, name, "");
    plan.Object(n).cle = std::string("key-") + name;
    plan.Object(n).picture = std::make_unique<Tagged>(name);
  }
  plan.DeleteObject(2);
  ASSERT_EQ(plan.ObjectCount, 2);
  EXPECT_EQ(plan.Objects[2].nom, "c");
  EXPECT_EQ(plan.Objects[2].cle, "key-c");
  EXPECT_EQ(static_cast<Tagged&>(*plan.Objects[2].picture).tag, "c");
  const int32_t n = plan.AddObject(0, 0, 600, 600, 0, 0, 1, "", "");
  EXPECT_EQ(plan.Object(n).cle, "");
  EXPECT_EQ(plan.Object(n).picture, nullptr);
  plan.DeleteObject(3);  // the last one: the others keep their numbers
  EXPECT_EQ(plan.Objects[1].nom, "a");
  EXPECT_EQ(plan.Objects[2].nom, "c");
}

// Corners start at (+l/2, -h/2) from the centre and go clockwise. At 90 degrees the first corner
// becomes (6250, 6500).
TEST(Objects, CornersTurnClockwiseAndHalvesRoundToEven) {
  using Corners = std::array<TPoint, 4>;
  TBlomaPlan plan;
  plan.AddObject(6000, 6000, 1000, 500, 0, 0, 1, "", "");
  EXPECT_EQ(plan.ObjectCorners(1), (Corners{{{6500, 5750}, {6500, 6250}, {5500, 6250}, {5500, 5750}}}));
  plan.Objects[1].a = 90;
  EXPECT_EQ(plan.ObjectCorners(1), (Corners{{{6250, 6500}, {5750, 6500}, {5750, 5500}, {6250, 5500}}}));
  plan.AddObject(0, 0, 25, 27, 0, 0, 1, "", "");
  // For 25 by 27, the halves 12.5 and 13.5 round to even as 12 and 14, giving (12, -14).
  EXPECT_EQ(plan.ObjectCorners(2)[0], (TPoint{12, -14}));
}

}  // namespace
}  // namespace ostralune

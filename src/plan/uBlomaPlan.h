#pragma once
// The plan document: fixed-capacity tables of corners, walls, openings,
// outline points, rooms and objects, numbered from 1, plus the view state,
// selection, overlays and display flags. Derived data (outlines, rooms) is
// rebuilt from the walls by UpdateGeometry and never edited elsewhere.
//
// Failures: adding to a full table throws std::out_of_range before anything
// is written; a 32-bit overflow of plan arithmetic throws std::overflow_error.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/NameValueList.h"
#include "plan/uBlomaTypes.h"

namespace ostralune {

enum TSelKind : uint8_t { selNone = 0, selCorner = 1, selWall = 2, selOpening = 3, selObject = 4, selRoom = 5 };

enum class TWallEnd { A, B };

// Opening kind codes (`sorte`).
inline constexpr int32_t kSorteOuverture = 0;
inline constexpr int32_t kSortePorteGauche = 1001;
inline constexpr int32_t kSortePorteDroite = 1002;
inline constexpr int32_t kSortePorteDouble = 1011;
inline constexpr int32_t kSorteFenetreCentre = 2001;
inline constexpr int32_t kSorteFenetreDecale = 2002;

struct TMur {
  int32_t cornerA = 0;
  int32_t cornerB = 0;
  int32_t epais = 0;
  // Computed: A, c0, c1, B, c2, c3. c0-c1 is face 1 (left of A->B on
  // screen), c2-c3 face 2.
  std::array<TPoint, 6> outline{};
  bool joinedA = false;
  bool joinedB = false;
};

struct TTrou {
  int32_t cote = 0;
  int32_t sorte = 0;
  int32_t volet = 0;
  int32_t imur = 0;
  int32_t dcoin1 = 0;
  int32_t large = 0;
};

struct TPiece {
  int32_t surface = 0;
  TPoint centre{};
  TIndexList outline;  // outline point numbers, first == last
  std::string hash;
};

// A loaded object picture. The document only owns it; the renderer knows
// what is inside.
struct TPicture {
  virtual ~TPicture() = default;
};

struct TObjet {
  int32_t x = 0;
  int32_t y = 0;
  int32_t l = 0;
  int32_t h = 0;
  int32_t a = 0;
  int32_t groupe = 0;
  std::string nom;
  std::string cle;
  std::unique_ptr<TPicture> picture;
  std::unique_ptr<TPicture> thumbnail;
  int32_t bordure = 0;
};

class TIndexMurs;

class TBlomaPlan {
 public:
  static constexpr int32_t kMaxCorners = 4000;
  static constexpr int32_t kMaxWalls = 2000;
  static constexpr int32_t kMaxOpenings = 2000;
  static constexpr int32_t kMaxOutlinePoints = 16000;
  static constexpr int32_t kMaxRooms = 1000;
  static constexpr int32_t kMaxObjects = 1000;
  // Rooms are detected only below 250 walls.
  static constexpr int32_t kMaxRoomWalls = 249;
  // A wall shorter than this is no wall: the clean-up removes it.
  static constexpr int32_t kShortestWall = 100;

  TBlomaPlan();
  TBlomaPlan(const TBlomaPlan&) = delete;
  TBlomaPlan& operator=(const TBlomaPlan&) = delete;

  // Single listeners; an empty one is skipped.
  std::function<void(const std::string&)> OnStatusText;
  std::function<void(int32_t object, const std::string& key)> OnPictureNeeded;

  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t ViewWidth = 0;
  int32_t ViewHeight = 0;
  double zx = 1.0;
  double zy = 1.0;
  int32_t HandleSize = 6;
  int32_t SelIndex = 0;
  TSelKind SelKind = selNone;
  int32_t GuideX = -1;
  int32_t GuideY = -1;
  TPoint MeasureStart = kNoPoint;
  TPoint MeasureEnd = kNoPoint;
  int32_t DefaultThickness = 250;
  bool ShowDimensions = false;
  bool ShowProblems = false;
  bool ShowRooms = false;
  bool ShowRoomNames = false;
  bool ShowRoomSurfaces = false;
  bool ShowObjects = false;
  bool ShowObjectNames = false;

  // Tables: entry 0 is never used, so each holds capacity + 1 slots.
  int32_t CornerCount = 0;
  std::vector<TPoint> Corners;
  int32_t WallCount = 0;
  std::vector<TMur> Walls;
  int32_t OpeningCount = 0;
  std::vector<TTrou> Openings;
  std::vector<TPoint> OutlinePoints;  // wall w owns 4w+1 .. 4w+4
  int32_t RoomCount = 0;
  std::vector<TPiece> Rooms;
  NameValueList RoomNames;
  NameValueList RoomKinds;
  NameValueList RoomColours;
  int32_t TotalSurface = 0;
  int32_t ObjectCount = 0;
  std::vector<TObjet> Objects;
  int32_t LastGroup = 0;

  // Entries by their number, from 1; Has… says whether a number names one.
  TPoint& Corner(int32_t c) { return Corners[static_cast<size_t>(c)]; }
  const TPoint& Corner(int32_t c) const { return Corners[static_cast<size_t>(c)]; }
  TMur& Wall(int32_t w) { return Walls[static_cast<size_t>(w)]; }
  const TMur& Wall(int32_t w) const { return Walls[static_cast<size_t>(w)]; }
  TTrou& Opening(int32_t n) { return Openings[static_cast<size_t>(n)]; }
  const TTrou& Opening(int32_t n) const { return Openings[static_cast<size_t>(n)]; }
  TPiece& Room(int32_t r) { return Rooms[static_cast<size_t>(r)]; }
  const TPiece& Room(int32_t r) const { return Rooms[static_cast<size_t>(r)]; }
  TObjet& Object(int32_t k) { return Objects[static_cast<size_t>(k)]; }
  const TObjet& Object(int32_t k) const { return Objects[static_cast<size_t>(k)]; }
  TPoint& OutlinePoint(int32_t p) { return OutlinePoints[static_cast<size_t>(p)]; }
  const TPoint& OutlinePoint(int32_t p) const { return OutlinePoints[static_cast<size_t>(p)]; }
  bool HasCorner(int32_t c) const { return c >= 1 && c <= CornerCount; }
  bool HasWall(int32_t w) const { return w >= 1 && w <= WallCount; }
  bool HasOpening(int32_t n) const { return n >= 1 && n <= OpeningCount; }
  bool HasRoom(int32_t r) const { return r >= 1 && r <= RoomCount; }
  bool HasObject(int32_t k) const { return k >= 1 && k <= ObjectCount; }

  // Selection and status.
  void Select(int32_t index, TSelKind kind);
  int32_t Selected(TSelKind kind) const;
  void Status(const std::string& text) const;

  // Throws std::out_of_range, changing nothing, unless the corner and wall
  // tables can take that many more elements: an edit that adds several
  // checks first, so it is never left half done.
  void RequireRoom(int32_t corners, int32_t walls) const;

  // The new-plan reset: empty tables and room lists, LastGroup 0, zoom 0.05,
  // no selection. View origin, flags, thickness, guides and measure stay.
  void ResetToEmpty();
  // Drops every object, releasing its texts and pictures.
  void ClearObjects();

  // View transform between plan millimetres and view pixels.
  int32_t ScreenX(int32_t x) const;
  int32_t ScreenY(int32_t y) const;
  int32_t PlanX(int32_t sx) const;
  int32_t PlanY(int32_t sy) const;
  TPoint ScreenPoint(TPoint p) const { return {ScreenX(p.x), ScreenY(p.y)}; }
  // A length for display: "2,50 m", "45,00 cm" or "80 mm".
  static std::string LengthText(int32_t d);

  // Intersection helpers that use no document data.
  static TPoint SegmentIntersection(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                                    int32_t y4);
  static TPoint LineIntersection(TPoint p1, TPoint p2, TPoint p3, TPoint p4);
  static bool SamePoint(TPoint p, TPoint q) { return p == q; }
  static TPoint Middle(TPoint p, TPoint q);

  // Corners and walls.
  TPoint PointA(int32_t w) const { return Corner(Wall(w).cornerA); }
  TPoint PointB(int32_t w) const { return Corner(Wall(w).cornerB); }
  int32_t FindOrAddCorner(TPoint p);
  int32_t AddCorner(TPoint p);
  int32_t AddWall(TPoint p1, TPoint p2);
  // A wall between two existing corners, appended as it is: no crossing is
  // cut (the editor's traced and duplicated walls are cut at their release).
  int32_t AddWallRecord(int32_t cornerA, int32_t cornerB, int32_t epais);
  void SplitCrossingWalls(int32_t w);
  void RemoveDegenerateWalls();
  void MergeCorners();
  void RemoveCorner(int32_t c);
  void ReplaceCorner(int32_t keep, int32_t drop);
  void DeleteWall(int32_t w);
  TIndexList CornerWalls(int32_t c) const;
  TIndexList CornerNeighbours(int32_t c) const;
  int32_t WallLength(int32_t w) const;
  void SetWallLength(int32_t w, int32_t length, TWallEnd fixedEnd);
  TPoint WallIntersection(int32_t i, int32_t w) const;
  // Moves the plan so its smallest corner coordinates are 5000, the view
  // following; gives how far the plan moved.
  TPoint Recentre();
  TRect Bounds() const;

  // Wall outlines.
  std::array<TPoint, 4> WallRectangle(int32_t w) const;
  // The literal joint rule: scans every wall for neighbours at that end.
  bool JoinWallEnd(std::array<TPoint, 4>& corners, int32_t w, TWallEnd end) const;
  void ComputeWallOutline(int32_t w);
  void UpdateGeometry();

  // Openings and objects.
  int32_t AddOpening(int32_t wall, int32_t large, int32_t dcoin1, int32_t sorte, int32_t volet, int32_t cote);
  void DeleteOpening(int32_t n);
  void ClampOpening(int32_t n);
  // Whether any opening moved or narrowed.
  bool ClampOpenings();
  std::array<TPoint, 4> OpeningRectangle(int32_t n) const;
  int32_t AddObject(int32_t x, int32_t y, int32_t l, int32_t h, int32_t a, int32_t groupe, int32_t bordure,
                    const std::string& nom, const std::string& cle);
  bool DuplicateObject(int32_t k);
  void DeleteObject(int32_t k);
  std::array<TPoint, 4> ObjectCorners(int32_t k) const;

  // Rooms.
  void DetectRooms();
  int32_t OutlineCorner(int32_t p) const;
  int32_t MatchingOutlinePoint(int32_t p) const;
  int32_t OutlineArea(const TIndexList& trace) const;
  TPoint OutlineCentre(const TIndexList& trace) const;
  static std::string RoomKey(const TIndexList& trace);

 private:
  // Wall numbers with an end at each corner, in wall order, each wall once:
  // the walls of corner c are walls[start[c] .. start[c + 1]).
  struct CornerIndex {
    std::vector<int32_t> start;
    std::vector<int32_t> walls;
    std::span<const int32_t> Of(int32_t c) const {
      return {walls.data() + start[static_cast<size_t>(c)],
              static_cast<size_t>(start[static_cast<size_t>(c) + 1] - start[static_cast<size_t>(c)])};
    }
  };
  CornerIndex BuildCornerIndex() const;
  template <typename Candidates>
  bool JoinWithNeighbours(std::array<TPoint, 4>& corners, int32_t w, TWallEnd end, const Candidates& walls) const;
  std::optional<std::array<TPoint, 2>> NearFace(int32_t wall, bool firstFace) const;
  // What a geometry pass works out once per wall instead of at every joint
  // that asks: its plain rectangle (nothing when it leaves 32-bit
  // arithmetic) and its direction from each end.
  struct WallMeasures {
    std::optional<std::array<TPoint, 4>> rectangle;
    double fromA = 0;
    double fromB = 0;
  };
  WallMeasures MeasureWall(int32_t w) const;
  double DirectionFrom(int32_t w, TWallEnd end) const;
  template <typename WallsAt>
  void BuildWallOutline(int32_t w, const WallsAt& wallsAt);
  // The outlines of these walls, from the walls' measures of this pass.
  void BuildOutlines(const CornerIndex& index, const std::vector<WallMeasures>& measures,
                     std::span<const int32_t> walls);
  // A new wall, cut where it crosses others; cut-off pieces keep the
  // thickness of the wall they come from.
  int32_t AppendWall(TPoint p1, TPoint p2, int32_t epais);
  void CutWallAt(int32_t wall, TPoint x, int32_t& corner);

  friend class TAjoutsIndexes;
  friend class TGeometrieLocale;
  TIndexMurs* index_ = nullptr;
  // Set during UpdateGeometry only.
  const std::vector<WallMeasures>* measures_ = nullptr;
};

// While one lives, the walls and corners added to the plan are indexed, so
// that adding a wall costs what the walls near it cost instead of what all
// of them do; the plan comes out exactly as without. Only additions may be
// made meanwhile: a plan being read.
class TAjoutsIndexes {
 public:
  explicit TAjoutsIndexes(TBlomaPlan& plan);
  ~TAjoutsIndexes();
  TAjoutsIndexes(const TAjoutsIndexes&) = delete;
  TAjoutsIndexes& operator=(const TAjoutsIndexes&) = delete;

 private:
  TBlomaPlan& plan_;
  std::unique_ptr<TIndexMurs> index_;
};

}  // namespace ostralune

#pragma once
// The renderer: draws the plan document through the 2D layer, one full pass
// at a time, and makes the plan image. It holds no plan data of its own.

#include <QImage>
#include <span>
#include <string>

#include "plan/uBlomaPlan.h"
#include "render/Graphics2D.h"

namespace ostralune {

// Colours of the plan drawing.
inline constexpr TArgb kBlanc = 0xFFFFFFFF;  // also "no box" for labels
inline constexpr TArgb kNoir = 0xFF000000;
inline constexpr TArgb kVertSelection = 0xFF008000;
inline constexpr TArgb kRouge = 0xFFFF0000;
inline constexpr TArgb kRoseMesure = 0xFFFFC8C8;
inline constexpr TArgb kVertGuide = 0xFF00FF00;
inline constexpr TArgb kGrisPiece = 0xFFF0F0F0;

// Where a window's glazing lies across the wall.
enum class TWindowVariant { Centred, OneSide, OtherSide };

class TBlomaDraw {
 public:
  explicit TBlomaDraw(TBlomaPlan& plan) : plan_(plan) {}

  // One full render pass onto a surface of at least ViewWidth x ViewHeight.
  void DrawPlan(TGraphics2D& graphics);

  // The last failing status of a drawing call; a failed call only leaves
  // its primitive undrawn.
  TStatus LastStatus() const { return lastStatus_; }

  // Text primitives, in view pixels.
  void DrawLabel(const std::string& text, int size, TArgb colour, float left, float top);
  void DrawCentredLabel(const std::string& text, int size, TArgb background, TArgb colour, float cx, float cy);
  void DrawRotatedLabel(const std::string& text, int size, TArgb background, TArgb colour, float angle, float cx,
                        float cy);

  // Walls and openings.
  void DrawWall(int32_t w);
  void DrawWallEnds(int32_t w);
  void DrawOpening(int32_t o);
  void DrawWindow(const TPen& pen, TWindowVariant variant, float width, float thickness);
  void DrawShutters(const TPen& pen, bool notFlipped, int32_t shutters, float width, float thickness);

  // Rooms, objects and overlays.
  void DrawRooms();
  void DrawObject(int32_t k);
  void DrawMeasure();
  void DrawProblems();
  void DrawScaleBar();

  // The whole plan at Scale pixels per metre with a one-metre margin round
  // the corners, as PNG bytes. Throws std::overflow_error for a plan
  // without corners. The view state is left as it was.
  std::string MakeImage(int scale, bool withFooter);
  // MakeImage(scale, true) written to a file; throws TFileError.
  void SaveImage(int scale, const std::string& fileName);

 private:
  TStatus Check(TStatus status);
  TGraphics2D& G() { return *graphics_; }
  void DrawDoor(const TPen& pen, int32_t sorte, bool flipped, int width, int thickness);
  void DrawDimensions(int32_t w);
  void DrawCornerPairMarks();
  static void DrawFooter(QImage& image);
  TPath ViewPath(std::span<const TPoint> points) const;
  bool OnView(std::span<const TPoint> points, int marginPixels) const;
  bool WallOnView(int32_t w) const;
  bool OpeningOnView(int32_t o) const;
  bool ObjectOnView(int32_t k) const;

  TBlomaPlan& plan_;
  TGraphics2D* graphics_ = nullptr;
  TStatus lastStatus_ = TStatus::Ok;
};

}  // namespace ostralune

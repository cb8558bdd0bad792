#pragma once
// The renderer: draws the plan document through the 2D layer, a full pass
// or, during a drag, only where the drag changed the picture; and makes the
// plan image. It holds no plan data of its own.

#include <QImage>
#include <span>
#include <string>

#include "plan/uBlomaPlan.h"
#include "render/EtenduesPasse.h"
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

  // One full render pass onto a surface of at least ViewWidth x ViewHeight;
  // where it drew each element goes to `drawn` when given.
  void DrawPlan(TGraphics2D& graphics, TEtenduesPasse* drawn = nullptr);
  // The pass after `drawn`'s, onto the same surface, when only `changed`,
  // the selection and the overlays may differ from it and the geometry is
  // up to date: the pixels where something changed are painted again, the
  // rest left as they are, and the picture is the one a full pass gives.
  // Returns the pixels painted. Any other change since (the view, the
  // display, the tables' sizes) makes it a full pass.
  std::vector<TRectI> DrawChanges(TGraphics2D& graphics, TEtenduesPasse& drawn, const TChangements& changed);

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
  void DrawRoom(int32_t g);
  void DrawObject(int32_t k);
  void DrawMeasure();
  void DrawScaleBar();

  // The whole plan at Scale pixels per metre with a one-metre margin round
  // the corners, as PNG bytes. Throws std::overflow_error for a plan
  // without corners. The view state is left as it was.
  std::string MakeImage(int scale, bool withFooter);
  // MakeImage(scale, true) written to a file; throws TFileError.
  void SaveImage(int scale, const std::string& fileName);

 private:
  // The pass's surface for the length of one pass, whatever happens in it.
  class PassScope {
   public:
    PassScope(TGraphics2D*& slot, TGraphics2D& graphics) : slot_(slot) { slot_ = &graphics; }
    ~PassScope() { slot_ = nullptr; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

   private:
    TGraphics2D*& slot_;
  };

  TStatus Check(TStatus status);
  TGraphics2D& G() { return *graphics_; }
  void DrawDoor(const TPen& pen, int32_t sorte, bool flipped, int width, int thickness);
  bool DrawsDimensions(int32_t w) const;
  void DrawDimensions(int32_t w);
  static void DrawFooter(QImage& image);
  TPath ViewPath(std::span<const TPoint> points) const;

  // Paints, within these pixels only, every element whose extent meets
  // them, in the pass's order, then the overlays.
  void PaintWithin(std::span<const TRectI> pixels, const TEtenduesPasse& drawn, const std::vector<TPoint>& marks);
  void DrawOverlays(const std::vector<TPoint>& marks);
  // The red marks of the problems shown, in the order they are drawn.
  std::vector<TPoint> ProblemMarks(const std::vector<TPaireCoins>& pairs) const;
  std::vector<TPaireCoins> CornerPairs() const;
  void PairsAgain(std::vector<TPaireCoins>& pairs, std::span<const int32_t> moved) const;
  bool TooClose(int32_t i, int32_t j) const;
  // What the overlays cover.
  std::vector<TRectI> OverlayRects(const std::vector<TPoint>& marks) const;

  // Where each element draws, in view pixels: its box widened by what is
  // drawn round it.
  TCadrePasse Cadre() const;
  TRectI ViewRect() const;
  TRectI Extent(std::span<const TPoint> points, int marginPixels) const;
  TRectI LabelBox(TPoint centre, size_t characters, int size) const;
  TRectI WallExtent(int32_t w) const;
  TRectI OpeningExtent(int32_t o) const;
  TRectI ObjectExtent(int32_t k) const;
  TPieceDessinee RoomDrawn(int32_t g) const;
  void Measure(TEtenduesPasse& drawn) const;
  void WholePictures(std::vector<TRectI>& damage, const TEtenduesPasse& drawn) const;
  std::vector<TRectI> ChangedPixels(TEtenduesPasse& drawn, const TChangements& changed,
                                    std::vector<TPoint>& marks) const;
  void RoomsAgain(TEtenduesPasse& drawn, std::vector<TRectI>& damage) const;
  void Selected(int32_t index, TSelKind kind, TChangements& changes) const;

  TBlomaPlan& plan_;
  TGraphics2D* graphics_ = nullptr;
  TStatus lastStatus_ = TStatus::Ok;
};

}  // namespace ostralune

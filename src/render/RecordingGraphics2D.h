#pragma once
// A 2D layer that draws nothing and logs every call, in order, one line of
// text each, so that tests can compare what a renderer asked for.
//
// Line format: the operation's name, then its arguments separated by spaces.
//   colours   #AARRGGBB                  pens     #AARRGGBB/width
//   brushes   #AARRGGBB or hatch#FORE/#BACK
//   points    x,y      sizes  wxh        paths    [x,y x,y ...]
//   fonts     12px     texts  "..." (\" and \\ escaped)   images  wxh
//   angles    start=0 sweep=-90; booleans on/off
//   clips     x,y wxh ... or none
// Numbers are in their shortest round-trip form (1, 0.05, -2.5).
// A failing call is logged too, with " -> " and its status at the end.
//
// Examples:
//   FillRectangleI #FFFFFFFF 0,0 1000x612
//   DrawArcI #FF000000/1 -900,-900 1800x1800 start=0 sweep=-90
//   DrawString "4,00 m" 10px #FF000000 at -20,-6
//   MeasureString "1 m" 0px at 65,592 -> InvalidParameter
//
// Text metrics are made up but fixed, so tests can work positions out:
// width = 0.5 x pixels x the number of UTF-8 code points, height = pixels + 2.
// Calls fail only for an invalid font (InvalidParameter) or a null image
// (InvalidParameter), as the drawing backend does.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "render/Graphics2D.h"

namespace ostralune {

class TRecordingGraphics2D : public TGraphics2D {
 public:
  const std::vector<std::string>& Calls() const { return calls_; }
  std::vector<std::string> CallsStartingWith(std::string_view prefix) const;
  void Clear() { calls_.clear(); }

  TStatus SetAntiAlias(bool on) override;
  TStatus SetClip(std::span<const TRectI> pixels) override;

  TStatus TranslateWorldTransform(float dx, float dy) override;
  TStatus RotateWorldTransform(float degrees) override;
  TStatus ScaleWorldTransform(float sx, float sy) override;
  TStatus ResetWorldTransform() override;

  TStatus DrawLine(const TPen& pen, float x1, float y1, float x2, float y2) override;
  TStatus DrawLineI(const TPen& pen, int x1, int y1, int x2, int y2) override;
  TStatus DrawArc(const TPen& pen, float x, float y, float w, float h, float start, float sweep) override;
  TStatus DrawArcI(const TPen& pen, int x, int y, int w, int h, float start, float sweep) override;
  TStatus DrawRectangle(const TPen& pen, float x, float y, float w, float h) override;
  TStatus DrawRectangleI(const TPen& pen, int x, int y, int w, int h) override;
  TStatus FillRectangle(const TBrush& brush, float x, float y, float w, float h) override;
  TStatus FillRectangleI(const TBrush& brush, int x, int y, int w, int h) override;
  TStatus FillPath(const TBrush& brush, const TPath& path) override;
  TStatus DrawPath(const TPen& pen, const TPath& path) override;

  TStatus MeasureString(const std::string& text, const TFont& font, float x, float y, TRectF& box) override;
  TStatus DrawString(const std::string& text, const TFont& font, const TRectF& layout, TArgb colour) override;

  TStatus DrawImageRect(const QImage& image, float x, float y, float w, float h) override;

 private:
  // Logs one call with its already formatted arguments.
  TStatus Log(TStatus status, std::string_view name, std::initializer_list<std::string> args);

  std::vector<std::string> calls_;
};

}  // namespace ostralune

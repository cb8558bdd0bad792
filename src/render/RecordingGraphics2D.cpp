#include "render/RecordingGraphics2D.h"

#include <charconv>
#include <cstdio>

#include "common/Encodage.h"

namespace ostralune {

namespace {

template <class T>
std::string Num(T value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

template <class T>
std::string Point(T x, T y) {
  return Num(x) + ',' + Num(y);
}

template <class T>
std::string Size(T w, T h) {
  return Num(w) + 'x' + Num(h);
}

std::string ColourText(TArgb argb) {
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%08X", static_cast<unsigned>(argb));
  return buffer;
}

std::string PenText(const TPen& pen) { return ColourText(pen.colour) + '/' + Num(pen.width); }

std::string BrushText(const TBrush& brush) {
  if (brush.hatch == THatch::None) return ColourText(brush.colour);
  return "hatch" + ColourText(brush.colour) + '/' + ColourText(brush.background);
}

std::string PathText(const TPath& path) {
  std::string text = "[";
  for (const TPointI& p : path) {
    if (text.size() > 1) text += ' ';
    text += Point(p.x, p.y);
  }
  return text + ']';
}

std::string AnglesText(float start, float sweep) { return "start=" + Num(start) + " sweep=" + Num(sweep); }

std::string FontText(const TFont& font) { return Num(font.pixels) + "px"; }

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

const char* StatusName(TStatus status) {
  switch (status) {
    case TStatus::Ok:
      return "Ok";
    case TStatus::InvalidParameter:
      return "InvalidParameter";
    case TStatus::GenericError:
      return "GenericError";
  }
  return "?";
}

TStatus FontStatus(const TFont& font) { return font.Valid() ? TStatus::Ok : TStatus::InvalidParameter; }

float CodePoints(const std::string& text) {
  size_t pos = 0;
  char32_t point;
  float count = 0;
  while (pos < text.size()) {
    LireUtf8(text, pos, point);
    ++count;
  }
  return count;
}

}  // namespace

std::vector<std::string> TRecordingGraphics2D::CallsStartingWith(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls_)
    if (call.starts_with(prefix)) found.push_back(call);
  return found;
}

TStatus TRecordingGraphics2D::Log(TStatus status, std::string_view name, std::initializer_list<std::string> args) {
  std::string line(name);
  for (const std::string& arg : args) line += ' ' + arg;
  if (status != TStatus::Ok) line += std::string(" -> ") + StatusName(status);
  calls_.push_back(std::move(line));
  return status;
}

TStatus TRecordingGraphics2D::SetAntiAlias(bool on) { return Log(TStatus::Ok, "SetAntiAlias", {on ? "on" : "off"}); }

TStatus TRecordingGraphics2D::SetClip(std::span<const TRectI> pixels) {
  std::string rects;
  for (const TRectI& r : pixels)
    rects += (rects.empty() ? "" : " ") + Point(r.left, r.top) + " " + Size(r.right - r.left, r.bottom - r.top);
  return Log(TStatus::Ok, "SetClip", {rects.empty() ? "none" : rects});
}

TStatus TRecordingGraphics2D::TranslateWorldTransform(float dx, float dy) {
  return Log(TStatus::Ok, "TranslateWorldTransform", {Point(dx, dy)});
}

TStatus TRecordingGraphics2D::RotateWorldTransform(float degrees) {
  return Log(TStatus::Ok, "RotateWorldTransform", {Num(degrees)});
}

TStatus TRecordingGraphics2D::ScaleWorldTransform(float sx, float sy) {
  return Log(TStatus::Ok, "ScaleWorldTransform", {Point(sx, sy)});
}

TStatus TRecordingGraphics2D::ResetWorldTransform() { return Log(TStatus::Ok, "ResetWorldTransform", {}); }

TStatus TRecordingGraphics2D::DrawLine(const TPen& pen, float x1, float y1, float x2, float y2) {
  return Log(TStatus::Ok, "DrawLine", {PenText(pen), Point(x1, y1), Point(x2, y2)});
}

TStatus TRecordingGraphics2D::DrawLineI(const TPen& pen, int x1, int y1, int x2, int y2) {
  return Log(TStatus::Ok, "DrawLineI", {PenText(pen), Point(x1, y1), Point(x2, y2)});
}

TStatus TRecordingGraphics2D::DrawArc(const TPen& pen, float x, float y, float w, float h, float start, float sweep) {
  return Log(TStatus::Ok, "DrawArc", {PenText(pen), Point(x, y), Size(w, h), AnglesText(start, sweep)});
}

TStatus TRecordingGraphics2D::DrawArcI(const TPen& pen, int x, int y, int w, int h, float start, float sweep) {
  return Log(TStatus::Ok, "DrawArcI", {PenText(pen), Point(x, y), Size(w, h), AnglesText(start, sweep)});
}

TStatus TRecordingGraphics2D::DrawRectangle(const TPen& pen, float x, float y, float w, float h) {
  return Log(TStatus::Ok, "DrawRectangle", {PenText(pen), Point(x, y), Size(w, h)});
}

TStatus TRecordingGraphics2D::DrawRectangleI(const TPen& pen, int x, int y, int w, int h) {
  return Log(TStatus::Ok, "DrawRectangleI", {PenText(pen), Point(x, y), Size(w, h)});
}

TStatus TRecordingGraphics2D::FillRectangle(const TBrush& brush, float x, float y, float w, float h) {
  return Log(TStatus::Ok, "FillRectangle", {BrushText(brush), Point(x, y), Size(w, h)});
}

TStatus TRecordingGraphics2D::FillRectangleI(const TBrush& brush, int x, int y, int w, int h) {
  return Log(TStatus::Ok, "FillRectangleI", {BrushText(brush), Point(x, y), Size(w, h)});
}

TStatus TRecordingGraphics2D::FillPath(const TBrush& brush, const TPath& path) {
  return Log(TStatus::Ok, "FillPath", {BrushText(brush), PathText(path)});
}

TStatus TRecordingGraphics2D::DrawPath(const TPen& pen, const TPath& path) {
  return Log(TStatus::Ok, "DrawPath", {PenText(pen), PathText(path)});
}

TStatus TRecordingGraphics2D::MeasureString(const std::string& text, const TFont& font, float x, float y, TRectF& box) {
  const TStatus status = FontStatus(font);
  if (status == TStatus::Ok)
    box = {x, y, 0.5f * static_cast<float>(font.pixels) * CodePoints(text), static_cast<float>(font.pixels + 2)};
  return Log(status, "MeasureString", {Quoted(text), FontText(font), "at", Point(x, y)});
}

TStatus TRecordingGraphics2D::DrawString(const std::string& text, const TFont& font, const TRectF& layout,
                                         TArgb colour) {
  return Log(FontStatus(font), "DrawString",
             {Quoted(text), FontText(font), ColourText(colour), "at", Point(layout.x, layout.y)});
}

TStatus TRecordingGraphics2D::DrawImageRect(const QImage& image, float x, float y, float w, float h) {
  const TStatus status = image.isNull() ? TStatus::InvalidParameter : TStatus::Ok;
  return Log(status, "DrawImageRect", {Size(image.width(), image.height()), Point(x, y), Size(w, h)});
}

}  // namespace ostralune

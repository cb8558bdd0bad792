#pragma once
// A small image drawn through the Qt 2D backend, and the pixel readings the
// backend's tests make on it.

#include <QImage>
#include <QPointF>
#include <optional>

#include "render/QtGraphics2D.h"

namespace ostralune {

class TCanvas {
 public:
  explicit TCanvas(QRgb paper = 0xFFFFFFFF, int size = 100) : image_(size, size, QImage::Format_ARGB32) {
    image_.fill(paper);
    graphics_.emplace(image_);
  }

  TQtGraphics2D& G() { return *graphics_; }

  // Ends the drawing: the backend is gone afterwards.
  const QImage& Image() {
    graphics_.reset();
    return image_;
  }

  QRgb At(int x, int y) { return Image().pixel(x, y); }

  // How much of a pixel is inked over white paper: 0 white, 1 black.
  double Ink(int x, int y) {
    const QRgb p = At(x, y);
    return 1 - (qRed(p) + qGreen(p) + qBlue(p)) / (3 * 255.0);
  }

  double InkInColumn(int x) {
    double sum = 0;
    for (int y = 0; y < Image().height(); ++y) sum += Ink(x, y);
    return sum;
  }

  // The ink-weighted mean pixel, in pixel indices (a pixel's centre is its
  // whole coordinate, as for the 2D layer).
  QPointF Centroid() {
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < Image().height(); ++y)
      for (int x = 0; x < Image().width(); ++x) {
        const double ink = Ink(x, y);
        sum += ink;
        sx += ink * x;
        sy += ink * y;
      }
    return sum > 0 ? QPointF(sx / sum, sy / sum) : QPointF(-1, -1);
  }

 private:
  QImage image_;
  std::optional<TQtGraphics2D> graphics_;
};

}  // namespace ostralune

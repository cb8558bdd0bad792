#pragma once
// The plan image as PNG bytes, for the online preview and image files.

#include <QImage>
#include <string>

namespace ostralune {

// The image as an 8-bit truecolour PNG without alpha: the plan image is
// opaque, so any alpha is dropped. Throws std::invalid_argument for a null
// image and std::runtime_error when libpng refuses to write it.
std::string EncodePng(const QImage& image);

}  // namespace ostralune

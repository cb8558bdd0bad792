#pragma once
// What an object's picture and thumbnail hold in this renderer: a QImage.
// The plan owns them as opaque TPicture; only the renderer looks inside.

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "plan/uBlomaPlan.h"

namespace ostralune {

class TObjectPicture : public TPicture {
 public:
  explicit TObjectPicture(QImage image);
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// The picture in any image format Qt reads (the cache holds whatever the
// download returned); nullptr when the bytes are not an image.
std::unique_ptr<TObjectPicture> PictureFromBytes(std::string_view bytes);

// The picture in a file; nullptr when it is missing, unreadable or not an
// image.
std::unique_ptr<TObjectPicture> PictureFromFile(const std::string& path);

// The image inside a picture; nullptr for no picture or another kind.
const QImage* PictureImage(const TPicture* picture);

// The picture stretched to exactly w x h pixels; nullptr when a side is
// below 1 or there is no image to scale.
std::unique_ptr<TObjectPicture> MakeThumbnail(const TPicture& picture, int w, int h);

// Whether a picture key may name a file of the cache folder: letters,
// digits, "-" and "_" only. Keys come from plan files and from the service,
// which are outside input.
bool IsCacheFileName(const std::string& key);

// Gives object number `object` the picture of cacheFolder + key + ".img"
// and the key, when that file decodes; otherwise leaves the object as it
// was. cacheFolder ends with its separator. Unknown object numbers and keys
// that could name a file outside the folder are ignored.
void AttachPictureFromCache(TBlomaPlan& plan, int32_t object, const std::string& key, const std::string& cacheFolder);

}  // namespace ostralune

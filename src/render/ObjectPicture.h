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

// The picture in any image format Qt reads (the cache holds the downloaded
// bytes unchanged); nullptr when the bytes are not an image.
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

// The picture cache: cacheFolder (ending with its separator) holds one file
// per key, key + ".img". Keys that could name a file outside the folder are
// refused everywhere below.

// Puts the bytes in the cache as the picture of the key, only when they
// decode as an image, and written beside then renamed, so that no partial
// or foreign file ever sits under a key's name. Creates the folder when
// needed. False when nothing was stored.
bool StorePictureInCache(const std::string& cacheFolder, const std::string& key, std::string_view bytes);

// Whether the cache holds a picture for the key; a file that does not
// decode counts as missing, so that it is fetched again.
bool IsPictureCached(const std::string& cacheFolder, const std::string& key);

// Gives object number `object` the cached picture of the key and the key,
// when that file decodes; otherwise leaves the object as it was and returns
// false. Unknown object numbers are ignored.
bool AttachPictureFromCache(TBlomaPlan& plan, int32_t object, const std::string& key, const std::string& cacheFolder);

// Gives the cached picture of the key to every object of that key still
// without a picture; how many got it.
int32_t AttachCachedPictureToKey(TBlomaPlan& plan, const std::string& key, const std::string& cacheFolder);

}  // namespace ostralune

/*
 * Wraps decoded QImages as the plan's opaque pictures and manages a folder cache holding one file
 * per picture key. Bytes are decoded before they are stored, and are written through
 * RemplacerFichier. Attaching rereads and decodes the key's file, then gives each object its own
 * picture copy and drops its thumbnail. Every key passes IsCacheFileName before a path is built
 * from it.
 */
#include "render/ObjectPicture.h"

#include <QByteArrayView>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "common/FichierOctets.h"

namespace ostralune {

TObjectPicture::TObjectPicture(QImage image) : image_(std::move(image)) {}

std::unique_ptr<TObjectPicture> PictureFromBytes(std::string_view bytes) {
  QImage image;
  if (!image.loadFromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))) || image.isNull())
    return nullptr;
  return std::make_unique<TObjectPicture>(std::move(image));
}

std::unique_ptr<TObjectPicture> PictureFromFile(const std::string& path) {
  // Read as bytes rather than through QImage::load, so the path is used as
  // given with no file-name encoding in between. istream::read reports a
  // failing read (a folder, an I/O error) as badbit, not as an exception.
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::string bytes;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) return nullptr;
  return PictureFromBytes(bytes);
}

const QImage* PictureImage(const TPicture* picture) {
  // dynamic_cast gives null both for a null picture and for any other kind of TPicture.
  const auto* own = dynamic_cast<const TObjectPicture*>(picture);
  return own != nullptr ? &own->Image() : nullptr;
}

std::unique_ptr<TObjectPicture> MakeThumbnail(const TPicture& picture, int w, int h) {
  const QImage* image = PictureImage(&picture);
  if (image == nullptr || image->isNull() || w < 1 || h < 1) return nullptr;
  QImage scaled = image->scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A size too large to allocate gives a null image.
  if (scaled.isNull()) return nullptr;
  return std::make_unique<TObjectPicture>(std::move(scaled));
}

bool IsCacheFileName(const std::string& key) {
  // Only ASCII letters, digits, "-" and "_" pass, so no separator or dot can enter the built path.
  // An empty key is refused.
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

namespace {

std::unique_ptr<TObjectPicture> CachedPicture(const std::string& cacheFolder, const std::string& key) {
  return IsCacheFileName(key) ? PictureFromFile(cacheFolder + key + ".img") : nullptr;
}

void GivePicture(TObjet& o, const TObjectPicture& picture) {
  // Each object gets a new TObjectPicture built from the shared image, so one decoded file serves
  // many objects.
  o.picture = std::make_unique<TObjectPicture>(picture.Image());
  // The old thumbnail shows the old picture, whatever its size.
  o.thumbnail.reset();
}

}  // namespace

bool StorePictureInCache(const std::string& cacheFolder, const std::string& key, std::string_view bytes) {
  if (!IsCacheFileName(key) || PictureFromBytes(bytes) == nullptr) return false;
  std::error_code error;
  // The error_code overload keeps create_directories from throwing; whether the folder exists is
  // left for the write to meet.
  std::filesystem::create_directories(cacheFolder, error);
  try {
    RemplacerFichier(cacheFolder + key + ".img", bytes);
  } catch (const TFileError&) {
    return false;
  }
  return true;
}

bool IsPictureCached(const std::string& cacheFolder, const std::string& key) {
  return CachedPicture(cacheFolder, key) != nullptr;
}

bool AttachPictureFromCache(TBlomaPlan& plan, int32_t object, const std::string& key, const std::string& cacheFolder) {
  if (!plan.HasObject(object)) return false;
  const std::unique_ptr<TObjectPicture> picture = CachedPicture(cacheFolder, key);
  if (picture == nullptr) return false;
  TObjet& o = plan.Object(object);
  GivePicture(o, *picture);
  o.cle = key;
  return true;
}

int32_t AttachCachedPictureToKey(TBlomaPlan& plan, const std::string& key, const std::string& cacheFolder) {
  const std::unique_ptr<TObjectPicture> picture = CachedPicture(cacheFolder, key);
  if (picture == nullptr) return 0;
  int32_t given = 0;
  // Object numbers run from 1 to ObjectCount. An object that already has a picture keeps it.
  for (int32_t k = 1; k <= plan.ObjectCount; ++k) {
    TObjet& o = plan.Object(k);
    if (o.cle != key || o.picture != nullptr) continue;
    GivePicture(o, *picture);
    ++given;
  }
  return given;
}

}  // namespace ostralune

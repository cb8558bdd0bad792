// Object pictures decode from whatever image bytes the cache holds, fail
// quietly on anything else, scale to exact thumbnail sizes, and are taken
// from the cache only under keys that stay inside the cache folder.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/ObjectPicture.h"

namespace ostralune {
namespace {

std::string Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes.toStdString();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// Left half red, right half blue: shows both the size and the placement of
// what was decoded or scaled.
QImage RedBlue(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  return image;
}

// JPEG is lossy: colours are compared with a margin.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 && std::abs(qBlue(a) - qBlue(b)) < 24;
}

struct OtherPicture : TPicture {};

class PictureFromBytesFormats : public testing::TestWithParam<const char*> {};

TEST_P(PictureFromBytesFormats, DecodesTheImage) {
  const auto picture = PictureFromBytes(Encode(RedBlue(32, 16), GetParam()));
  ASSERT_NE(picture, nullptr);
  const QImage& image = picture->Image();
  EXPECT_EQ(image.size(), QSize(32, 16));
  EXPECT_TRUE(Near(image.pixel(4, 8), qRgb(255, 0, 0)));
  EXPECT_TRUE(Near(image.pixel(28, 8), qRgb(0, 0, 255)));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFromBytesFormats, testing::Values("PNG", "JPG", "BMP"));

TEST(PictureFromBytes, NonImagesGiveNothing) {
  const std::string png = Encode(RedBlue(32, 16), "PNG");
  for (const std::string& bytes :
       {std::string(), std::string("not an image at all"), png.substr(0, 40), std::string("\x89PNG\r\n\x1a\n", 8)}) {
    EXPECT_EQ(PictureFromBytes(bytes), nullptr) << bytes.size() << " bytes";
  }
}

TEST(PictureFromFile, ReadsImagesAndGivesNothingOtherwise) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString() + "/";
  WriteFile(folder + "picture.img", Encode(RedBlue(10, 6), "PNG"));
  WriteFile(folder + "garbage.img", "plain text");

  const auto picture = PictureFromFile(folder + "picture.img");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Image().size(), QSize(10, 6));
  for (const char* name : {"missing.img", "garbage.img", ""}) {
    EXPECT_EQ(PictureFromFile(folder + name), nullptr) << name;
  }
}

TEST(PictureImage, SeesOnlyObjectPictures) {
  const TObjectPicture own(RedBlue(3, 2));
  const OtherPicture other;
  EXPECT_EQ(PictureImage(&own), &own.Image());
  EXPECT_EQ(PictureImage(&other), nullptr);
  EXPECT_EQ(PictureImage(nullptr), nullptr);
}

TEST(MakeThumbnail, StretchesToExactlyTheAskedSize) {
  const TObjectPicture picture(RedBlue(20, 10));
  for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(40, 5), QSize(10, 80)}) {
    const auto thumbnail = MakeThumbnail(picture, size.width(), size.height());
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Image().size(), size);
  }
  // Stretched, not cropped: the blue half still fills the right side.
  const auto wide = MakeThumbnail(picture, 40, 5);
  EXPECT_TRUE(Near(wide->Image().pixel(2, 2), qRgb(255, 0, 0)));
  EXPECT_TRUE(Near(wide->Image().pixel(37, 2), qRgb(0, 0, 255)));
}

TEST(MakeThumbnail, GivesNothingWithoutASizeOrAnImage) {
  const TObjectPicture picture(RedBlue(20, 10));
  for (const QSize size : {QSize(0, 5), QSize(5, 0), QSize(0, 0), QSize(-3, 5)}) {
    EXPECT_EQ(MakeThumbnail(picture, size.width(), size.height()), nullptr) << size.width() << "x" << size.height();
  }
  EXPECT_EQ(MakeThumbnail(TObjectPicture(QImage()), 5, 5), nullptr);
  EXPECT_EQ(MakeThumbnail(OtherPicture(), 5, 5), nullptr);
}

// A cache folder "cache/" inside a temporary folder, and a plan with one
// object that already has a picture, so that any change shows.
class AttachPictureFromCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tempDir_.isValid());
    std::filesystem::create_directories(cache_ + "a");
    object_ = plan_.AddObject(0, 0, 600, 600, 0, 0, 0, "Table", "");
    Object().picture = std::make_unique<TObjectPicture>(RedBlue(2, 2));
    Object().thumbnail = std::make_unique<TObjectPicture>(RedBlue(4, 4));
    Object().cle = "avant";
  }
  TObjet& Object() { return plan_.Object(object_); }
  void ExpectUnchanged(const TPicture* picture) {
    EXPECT_EQ(Object().picture.get(), picture);
    EXPECT_NE(Object().thumbnail, nullptr);
    EXPECT_EQ(Object().cle, "avant");
  }

  QTemporaryDir tempDir_;
  const std::string root_ = tempDir_.path().toStdString() + "/";
  const std::string cache_ = root_ + "cache/";
  const std::string png_ = Encode(RedBlue(12, 8), "PNG");
  TBlomaPlan plan_;
  int32_t object_ = 0;
};

TEST_F(AttachPictureFromCacheTest, TakesTheCachedPictureAndKey) {
  WriteFile(cache_ + "k123.img", png_);
  AttachPictureFromCache(plan_, object_, "k123", cache_);
  ASSERT_NE(PictureImage(Object().picture.get()), nullptr);
  EXPECT_EQ(PictureImage(Object().picture.get())->size(), QSize(12, 8));
  EXPECT_EQ(Object().cle, "k123");
  EXPECT_EQ(Object().thumbnail, nullptr);  // it showed the old picture
}

TEST_F(AttachPictureFromCacheTest, LeavesTheObjectWhenThereIsNoPicture) {
  WriteFile(cache_ + "garbage.img", "not an image");
  const TPicture* before = Object().picture.get();
  for (const char* key : {"missing", "garbage"}) {
    AttachPictureFromCache(plan_, object_, key, cache_);
    ExpectUnchanged(before);
  }
}

TEST_F(AttachPictureFromCacheTest, RefusesKeysThatLeaveTheFolder) {
  // Each key would name an existing image if it were used as a path.
  WriteFile(root_ + "x.img", png_);
  WriteFile(cache_ + "a/b.img", png_);
  WriteFile(cache_ + ".img", png_);
  WriteFile(cache_ + "..img", png_);
  WriteFile(cache_ + "...img", png_);
  WriteFile(cache_ + "a\\b.img", png_);
  const TPicture* before = Object().picture.get();
  for (const std::string& key : {std::string("../x"), std::string("a/b"), std::string(""), std::string("."),
                                 std::string(".."), std::string("a\\b"), std::string("a\0b", 3)}) {
    AttachPictureFromCache(plan_, object_, key, cache_);
    SCOPED_TRACE(key);
    ExpectUnchanged(before);
  }
}

TEST_F(AttachPictureFromCacheTest, IgnoresUnknownObjectNumbers) {
  WriteFile(cache_ + "k123.img", png_);
  for (const int32_t n : {0, -1, object_ + 1}) AttachPictureFromCache(plan_, n, "k123", cache_);
  EXPECT_EQ(plan_.Object(object_ + 1).picture, nullptr);
  EXPECT_EQ(Object().cle, "avant");
}

// Keys come from plan files and the service: only plain names reach the
// file system.
TEST(IsCacheFileName, AcceptsLettersDigitsDashAndUnderscoreOnly) {
  for (const char* key : {"12", "abc_D-9", "Z"}) EXPECT_TRUE(IsCacheFileName(key)) << key;
  for (const char* key : {"", ".", "..", "a/b", "..\\x", "a.b", "a b", "cl\xC3\xA9", "%2e%2e"})
    EXPECT_FALSE(IsCacheFileName(key)) << key;
}

}  // namespace
}  // namespace ostralune

// EncodePng writes a truecolour 8-bit PNG that decodes back to the very
// pixels it was given, whatever the source format and row padding.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "render/PngImage.h"

namespace ostralune {
namespace {

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
};

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The signature, then IHDR as the first chunk: length 13, type, data.
PngHeader ReadHeader(const std::string& png) {
  EXPECT_GE(png.size(), 33u);
  if (png.size() < 33) return {};
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(BigEndian32(png, 8), 13u);
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  return {BigEndian32(png, 16), BigEndian32(png, 20), static_cast<unsigned char>(png[24]),
          static_cast<unsigned char>(png[25])};
}

QImage Decode(const std::string& png) {
  return QImage::fromData(QByteArrayView(png.data(), static_cast<qsizetype>(png.size())));
}

void ExpectSamePixels(const QImage& decoded, const QImage& source) {
  ASSERT_FALSE(decoded.isNull());
  ASSERT_EQ(decoded.size(), source.size());
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      ASSERT_EQ(decoded.pixel(x, y) | 0xFF000000u, source.pixel(x, y) | 0xFF000000u) << "at " << x << "," << y;
}

constexpr QRgb kColours[] = {qRgb(255, 0, 0),  qRgb(0, 255, 0),   qRgb(0, 0, 255),   qRgb(255, 255, 255),
                             qRgb(0, 0, 0),    qRgb(1, 2, 3),     qRgb(254, 128, 7), qRgb(17, 200, 99),
                             qRgb(90, 0, 180), qRgb(255, 255, 0), qRgb(3, 250, 251), qRgb(128, 128, 128)};
constexpr int kSampleWidth = 4;
constexpr int kSampleHeight = 3;

// A 4 x 3 image whose twelve pixels all differ, in the given format.
QImage DistinctColours(QImage::Format format) {
  if (format == QImage::Format_Indexed8) {
    QImage image(kSampleWidth, kSampleHeight, format);
    image.setColorTable(QList<QRgb>(std::begin(kColours), std::end(kColours)));
    for (int i = 0; i < kSampleWidth * kSampleHeight; ++i)
      image.setPixel(i % kSampleWidth, i / kSampleWidth, static_cast<uint>(i));
    return image;
  }
  QImage image(kSampleWidth, kSampleHeight, format);
  for (int i = 0; i < kSampleWidth * kSampleHeight; ++i)
    image.setPixel(i % kSampleWidth, i / kSampleWidth, kColours[i]);
  return image;
}

// Every pixel different from its neighbours, so a wrong row stride or a
// swapped channel shows.
QImage Gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
  return image;
}

class EncodePngFormats : public testing::TestWithParam<QImage::Format> {};

TEST_P(EncodePngFormats, WritesRgb8AndRoundTripsEveryPixel) {
  const QImage source = DistinctColours(GetParam());
  const std::string png = EncodePng(source);
  const PngHeader header = ReadHeader(png);
  EXPECT_EQ(header.width, 4u);
  EXPECT_EQ(header.height, 3u);
  EXPECT_EQ(header.bitDepth, 8);
  EXPECT_EQ(header.colourType, 2);  // truecolour, no alpha
  ExpectSamePixels(Decode(png), source);
}

INSTANTIATE_TEST_SUITE_P(Sources, EncodePngFormats,
                         testing::Values(QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8));

TEST(EncodePng, RoundTripsSizes) {
  // 601 x 3 bytes is not a multiple of 4: rows are padded in the QImage.
  for (const QSize size : {QSize(1, 1), QSize(601, 499)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    const QImage source = Gradient(size.width(), size.height());
    const std::string png = EncodePng(source);
    const PngHeader header = ReadHeader(png);
    EXPECT_EQ(header.width, static_cast<uint32_t>(size.width()));
    EXPECT_EQ(header.height, static_cast<uint32_t>(size.height()));
    ExpectSamePixels(Decode(png), source);
  }
}

TEST(EncodePng, RefusesANullImage) { EXPECT_THROW(EncodePng(QImage()), std::invalid_argument); }

TEST(EncodePng, ReportsLibpngRefusalAsAnError) {
  // libpng's default limit is 1 000 000 pixels a side: a wider image makes
  // it fail, which must come back as an exception, not a crash.
  QImage wide(1'000'001, 1, QImage::Format_RGB888);
  ASSERT_FALSE(wide.isNull());
  wide.fill(Qt::white);
  EXPECT_THROW(EncodePng(wide), std::runtime_error);
}

}  // namespace
}  // namespace ostralune

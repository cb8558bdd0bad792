#include "render/PngImage.h"

#include <png.h>

#include <cstdio>
#include <new>
#include <stdexcept>

namespace ostralune {

namespace {

// Everything the libpng calls need, as plain data: it is reached after a
// longjmp, which skips destructors, so nothing here may own resources.
struct PngWriteJob {
  const unsigned char* pixels;  // RGB888 rows
  size_t stride;
  png_uint_32 width;
  png_uint_32 height;
  std::string* out;
  char error[256];
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngWriteJob*>(png_get_error_ptr(png));
  std::snprintf(job->error, sizeof job->error, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  bool outOfMemory = false;
  // An exception must not unwind through libpng's C frames: report it the
  // libpng way instead, once the handler is left.
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (outOfMemory) png_error(png, "out of memory");
}

// The one frame that calls setjmp: C-style, no object with a destructor.
bool WritePng(PngWriteJob& job) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning);
  if (png == nullptr) {
    std::snprintf(job.error, sizeof job.error, "%s", "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(job.error, sizeof job.error, "%s", "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, job.out, AppendBytes, nullptr);
  png_set_IHDR(png, info, job.width, job.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < job.height; ++y) png_write_row(png, job.pixels + y * job.stride);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string EncodePng(const QImage& image) {
  if (image.isNull()) throw std::invalid_argument("image vide : aucun PNG à écrire");
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) throw std::runtime_error("conversion de l'image en RGB impossible");
  std::string out;
  PngWriteJob job{rgb.constBits(),
                  static_cast<size_t>(rgb.bytesPerLine()),
                  static_cast<png_uint_32>(rgb.width()),
                  static_cast<png_uint_32>(rgb.height()),
                  &out,
                  {}};
  if (!WritePng(job)) throw std::runtime_error(std::string("écriture de l'image PNG impossible : ") + job.error);
  return out;
}

}  // namespace ostralune

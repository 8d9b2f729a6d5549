// Writing an image back to PNG or JPEG: encoded in memory, then stored through
// the one writer of the program's files (a temporary file of its own beside the
// target, renamed over it), so two saves of one name never share a file. A
// picture the engine's own reader would refuse (past its decode budget) is not
// written at all.
#include <png.h>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/Log.h"
#include "platform/StoredFile.h"
#include "renderer/Image.h"
#include "renderer/ImageInternal.h"
#include "renderer/ImageMeasure.h"

namespace gx {
namespace {

void pngWriteError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWriteWarning(png_structp, png_const_charp) {}

// Appends to the std::string the write pointer holds. A failed allocation
// cannot unwind through libpng's C frames: it leaves through the error jump.
void pngAppendBytes(png_structp png, png_bytep bytes, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    out->append(reinterpret_cast<const char*>(bytes), length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}
void pngFlushNothing(png_structp) {}

// Kept free of C++ objects with destructors between setjmp and longjmp.
bool encodePng(std::string* out, const unsigned char* pixels, int w, int h, int channels, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngWriteError, pngWriteWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, out, pngAppendBytes, pngFlushNothing);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (int y = 0; y < h; ++y) rows[y] = const_cast<png_bytep>(pixels + size_t(y) * w * channels);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct JpegWriteError {
  jpeg_error_mgr pub;
  jmp_buf jump;
};
void jpegWriteErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegWriteError*>(cinfo->err)->jump, 1); }

// The encoded bytes land in a buffer libjpeg allocates (`*buffer`, freed by the caller).
bool encodeJpeg(unsigned char** buffer, unsigned long* size, const unsigned char* rgb, int w, int h, int quality) {
  jpeg_compress_struct cinfo;
  JpegWriteError err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpegWriteErrorExit;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = JDIMENSION(w);
  cinfo.image_height = JDIMENSION(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row[1] = {const_cast<JSAMPROW>(rgb + size_t(cinfo.next_scanline) * w * 3)};
    jpeg_write_scanlines(&cinfo, row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

bool Image::saveToFile(const std::string& filename, bool isToRGB, int jpegQuality) {
  std::string lower = filename;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const Format format = lower.find(".png") != std::string::npos ? Format::PNG : Format::JPG;
  return saveToFileAs(filename, format, isToRGB, jpegQuality);
}

bool Image::saveToFileAs(const std::string& filename, Format format, bool isToRGB, int jpegQuality) {
  if (format != Format::PNG && format != Format::JPG) return false;
  // Only plain 8-bit RGB(A) pixels can be written; other layouts would be misread.
  if (!data_ || width_ <= 0 || height_ <= 0) return false;
  if (renderFormat_ != PixelFormat::RGBA8888 && renderFormat_ != PixelFormat::RGB888) return false;
  const bool alpha = renderFormat_ == PixelFormat::RGBA8888;
  const bool png = format == Format::PNG;
  const int channels = (!png || isToRGB || !alpha) ? 3 : 4;
  // Never a file the engine would refuse to read back; nothing is converted,
  // encoded or written for it.
  const ImageMeasure readBack = png ? measureWrittenPng(width_, height_, channels) : measureWrittenJpeg(width_, height_);
  if (readBack.bytes > kImageDecodeBudget) {
    log("Image: %s of %d x %d is not written: reading it back would take %llu MiB, more than the %llu MiB a picture "
        "may",
        filename.c_str(), width_, height_, static_cast<unsigned long long>(detail::imageWholeMiB(readBack.bytes)),
        static_cast<unsigned long long>(kImageDecodeBudget >> 20));
    return false;
  }

  const size_t pixels = size_t(width_) * size_t(height_);
  std::vector<unsigned char> converted;
  const unsigned char* src = data_;
  if (channels == 3 && alpha) {
    converted.resize(pixels * 3);
    for (size_t i = 0; i < pixels; ++i) {
      converted[i * 3] = data_[i * 4];
      converted[i * 3 + 1] = data_[i * 4 + 1];
      converted[i * 3 + 2] = data_[i * 4 + 2];
    }
    src = converted.data();
  } else if (channels == 4 && hasPremultipliedAlpha_) {
    // PNG stores straight alpha.
    converted.assign(data_, data_ + pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
      unsigned char* p = &converted[i * 4];
      if (p[3] == 0 || p[3] == 255) continue;
      for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::min(255u, (p[c] * 255u + p[3] / 2u) / p[3]));
    }
    src = converted.data();
  }

  std::string encoded;
  if (png) {
    std::vector<png_bytep> rows(static_cast<size_t>(height_));
    if (!encodePng(&encoded, src, width_, height_, channels, rows.data())) {
      log("Image: cannot encode %s as PNG", filename.c_str());
      return false;
    }
  } else {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = encodeJpeg(&buffer, &size, src, width_, height_, std::clamp(jpegQuality, 1, 100));
    if (ok) encoded.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    if (!ok) {
      log("Image: cannot encode %s as JPEG", filename.c_str());
      return false;
    }
  }
  // Whole or not at all: a reader, or another save of the same name, sees the
  // old picture or a new one. Not synced: a picture is no stored state, and a
  // capture must not wait on the disk.
  if (!writeStoredFile(filename, encoded, 0644, /*sync=*/false)) {
    log("Image: cannot write %s (%s)", filename.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace gx

/*
 * Decodes a JPEG held in memory into a malloc'd buffer of I8, RGB888 or RGB565 pixels.
 * Image::initWithJpgData owns a JpegDecode, decodeJpeg fills it, and the image takes over the
 * pixels only on success. A libjpeg error jumps back into decodeJpeg, which returns false, and the
 * JpegDecode destructor then releases whatever had been allocated.
 */
#include <cstdlib>

#include "renderer/Image.h"
#include "renderer/ImageInternal.h"
#include "renderer/ImageMeasure.h"
#include "renderer/JpegFailure.h"

namespace gx {
namespace {

// Lives in the caller's frame, so a longjmp inside decodeJpeg neither skips its destructor nor
// loses the pointers stored so far.
struct JpegDecode {
  jpeg_decompress_struct cinfo;
  JpegFailure err;
  bool created = false;
  unsigned char* pixels = nullptr;
  unsigned char* row = nullptr;

  ~JpegDecode() {
    std::free(pixels);
    std::free(row);
    if (created) jpeg_destroy_decompress(&cinfo);
  }
};

// Kept free of C++ objects with destructors between setjmp and longjmp.
bool decodeJpeg(JpegDecode& d, const unsigned char* data, size_t size, bool to565, PixelFormat* format,
                size_t* length) {
  failJpegByJump(&d.cinfo, &d.err);
  // Must come before the first libjpeg call that can fail, as errors land here.
  if (setjmp(d.err.jump)) return false;
  jpeg_create_decompress(&d.cinfo);
  d.created = true;
  jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d.cinfo, TRUE);
  const bool grey = d.cinfo.jpeg_color_space == JCS_GRAYSCALE;
  // Set between reading the header, which fills in defaults, and starting the decode. Grey stays
  // at one byte a pixel, even when RGB565 was requested; a colour space libjpeg cannot turn into
  // RGB ends as an error.
  d.cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // Gives the output size before the decode starts, so oversized sides are refused without
  // allocating pixels.
  jpeg_calc_output_dimensions(&d.cinfo);
  if (!detail::sidesAcceptable(d.cinfo.output_width, d.cinfo.output_height)) return false;
  // Measured before the decode; libjpeg is held to the budget all the same.
  d.cinfo.mem->max_memory_to_use = static_cast<long>(kImageDecodeBudget);
  jpeg_start_decompress(&d.cinfo);

  const size_t w = d.cinfo.output_width, h = d.cinfo.output_height;
  const size_t components = size_t(d.cinfo.output_components);
  if (!grey && to565) {
    *format = PixelFormat::RGB565;
    *length = w * h * 2;
    d.pixels = static_cast<unsigned char*>(std::malloc(*length));
    d.row = static_cast<unsigned char*>(std::malloc(w * components));
    if (!d.pixels || !d.row) return false;
    uint16_t* out = reinterpret_cast<uint16_t*>(d.pixels);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
      JSAMPROW rows[1] = {d.row};
      jpeg_read_scanlines(&d.cinfo, rows, 1);
      const unsigned char* p = d.row;
      // Keeps the top 5, 6 and 5 bits: (255, 128, 64) gives 0xF800 | 0x0400 | 0x0008 = 0xFC08.
      for (size_t x = 0; x < w; ++x, p += 3) *out++ = uint16_t((p[0] & 0xF8) << 8 | (p[1] & 0xFC) << 3 | p[2] >> 3);
    }
  } else {
    *format = grey ? PixelFormat::I8 : PixelFormat::RGB888;
    *length = w * h * components;
    d.pixels = static_cast<unsigned char*>(std::malloc(*length));
    if (!d.pixels) return false;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
      // Rows go straight into their place in the picture; output_scanline advances with each row
      // read.
      JSAMPROW rows[1] = {d.pixels + size_t(d.cinfo.output_scanline) * w * components};
      jpeg_read_scanlines(&d.cinfo, rows, 1);
    }
  }
  jpeg_finish_decompress(&d.cinfo);
  return true;
}

}  // namespace

bool Image::initWithJpgData(const unsigned char* data, ssize_t dataLen, PixelFormat requested) {
  if (!data || dataLen <= 0) return false;
  JpegDecode d;
  PixelFormat format = PixelFormat::NONE;
  size_t length = 0;
  if (!decodeJpeg(d, data, size_t(dataLen), requested == PixelFormat::RGB565, &format, &length)) return false;
  width_ = int(d.cinfo.output_width);
  height_ = int(d.cinfo.output_height);
  renderFormat_ = format;
  data_ = d.pixels;
  // Ownership has passed to data_; without this the destructor would free the image's pixels.
  d.pixels = nullptr;
  dataLen_ = int64_t(length);
  return true;
}

}  // namespace gx

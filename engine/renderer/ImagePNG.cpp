/*
 * Decodes a PNG held in memory into 8-bit channels and gives the pixels to the Image.
 * initWithPngData checks the signature, sets up libpng and maps the resulting colour type to a
 * pixel format, while decodePng makes the calls that may jump out on an error. PngDecode owns
 * every allocation until the Image takes the pixels, so an early return needs no cleanup of its
 * own.
 */
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "renderer/Image.h"
#include "renderer/ImageInternal.h"

namespace gx {
namespace {

// Read cursor over the caller's bytes; offset never passes size, so size - offset cannot wrap.
struct PngSource {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

void pngReadCallback(png_structp png, png_bytep out, png_size_t length) {
  PngSource* src = static_cast<PngSource*>(png_get_io_ptr(png));
  // png_error does not return: it jumps to the setjmp in decodePng, so the copy never runs past
  // the end.
  if (length > src->size - src->offset) png_error(png, "pngReaderCallback failed");
  std::memcpy(out, src->data + src->offset, length);
  src->offset += length;
}

void pngSilentWarning(png_structp, png_const_charp) {}
// Errors end the decode without printing: the caller reports failure.
void pngJumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Holds what must be freed when libpng jumps out with an error.
struct PngDecode {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_bytep* rows = nullptr;
  // Null again once the Image has taken the buffer, which turns the destructor's free into a
  // no-op.
  unsigned char* pixels = nullptr;

  ~PngDecode() {
    std::free(rows);
    std::free(pixels);
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

// Runs libpng; on success fills the output fields and hands the pixels over.
// Kept free of C++ objects with destructors between setjmp and longjmp.
bool decodePng(PngDecode& d, PngSource& src, bool premultiply, int* width, int* height, int* colorType,
               size_t* length) {
  // A jump lands here with d intact, because it lives in the caller's frame; buffers allocated
  // after this line are still freed by its destructor.
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_read_fn(d.png, &src, pngReadCallback);
  png_read_info(d.png, d.info);
  const png_uint_32 w = png_get_image_width(d.png, d.info), h = png_get_image_height(d.png, d.info);
  if (!detail::sidesAcceptable(w, h)) return false;
  const int bitDepth = png_get_bit_depth(d.png, d.info);
  const int type = png_get_color_type(d.png, d.info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
  if (type == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
  // Transparency becomes a real alpha channel, so a palette image with tRNS comes out as RGBA and
  // a gray one as gray with alpha.
  if (png_get_valid(d.png, d.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(d.png);
  if (bitDepth == 16) png_set_strip_16(d.png);
  if (bitDepth < 8) png_set_packing(d.png);
  // Must follow the transformations above and precede the queries below, so that row size and
  // colour type describe the output rather than the file.
  png_read_update_info(d.png, d.info);

  const size_t rowBytes = png_get_rowbytes(d.png, d.info);
  *colorType = png_get_color_type(d.png, d.info);
  d.pixels = static_cast<unsigned char*>(std::malloc(rowBytes * h));
  d.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
  if (!d.pixels || !d.rows) return false;
  // Reads the whole image in one call below, so every row pointer has to be ready first.
  for (png_uint_32 y = 0; y < h; ++y) d.rows[y] = d.pixels + size_t(y) * rowBytes;
  png_read_image(d.png, d.rows);

  // Gray with alpha keeps straight alpha; initWithPngData sets its flag under this same condition.
  if (premultiply && *colorType == PNG_COLOR_TYPE_RGB_ALPHA) {
    const size_t pixels = size_t(w) * h;
    unsigned char* p = d.pixels;
    for (size_t i = 0; i < pixels; ++i, p += 4) {
      // Adding 1 lets a shift replace the division by 255: alpha 255 keeps 200 as 200, alpha 128
      // gives 200 * 129 >> 8 = 100, alpha 0 gives 0.
      const unsigned a = p[3] + 1u;
      p[0] = uint8_t(p[0] * a >> 8);
      p[1] = uint8_t(p[1] * a >> 8);
      p[2] = uint8_t(p[2] * a >> 8);
    }
  }
  *width = int(w);
  *height = int(h);
  *length = rowBytes * h;
  return true;
}

}  // namespace

bool Image::initWithPngData(const unsigned char* data, ssize_t dataLen) {
  if (dataLen < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  PngDecode d;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngJumpOnError, pngSilentWarning);
  if (!d.png) return false;
  d.info = png_create_info_struct(d.png);
  if (!d.info) return false;
  const int cap = detail::maxImageSide();
  png_set_user_limits(d.png, png_uint_32(cap), png_uint_32(cap));

  PngSource src{data, size_t(dataLen), 0};
  const bool premultiply = detail::imageSwitches().pngPremultipliedAlpha;
  int w = 0, h = 0, colorType = 0;
  size_t length = 0;
  if (!decodePng(d, src, premultiply, &w, &h, &colorType, &length)) return false;

  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY: renderFormat_ = PixelFormat::I8; break;
    case PNG_COLOR_TYPE_GRAY_ALPHA: renderFormat_ = PixelFormat::AI88; break;
    case PNG_COLOR_TYPE_RGB: renderFormat_ = PixelFormat::RGB888; break;
    case PNG_COLOR_TYPE_RGB_ALPHA: renderFormat_ = PixelFormat::RGBA8888; break;
    default: return false;
  }
  width_ = w;
  height_ = h;
  // Ownership moves here; without the reset below, the destructor would free pixels the Image
  // still uses.
  data_ = d.pixels;
  d.pixels = nullptr;
  dataLen_ = int64_t(length);
  if (premultiply && colorType == PNG_COLOR_TYPE_RGB_ALPHA) hasPremultipliedAlpha_ = true;
  return true;
}

}  // namespace gx

/*
 * Decodes a WebP picture straight into the Image's own buffer, as premultiplied RGBA when the file
 * has alpha and as RGB otherwise.
 */
#include <webp/decode.h>

#include <cstdlib>

#include "renderer/Image.h"
#include "renderer/ImageInternal.h"

namespace gx {

bool Image::initWithWebpData(const unsigned char* data, ssize_t dataLen) {
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return false;
  if (WebPGetFeatures(data, size_t(dataLen), &config.input) != VP8_STATUS_OK) return false;
  const int w = config.input.width, h = config.input.height;
  if (!detail::sidesAcceptable(w, h)) return false;

  const bool alpha = config.input.has_alpha != 0;
  const size_t bpp = alpha ? 4 : 3;
  const size_t stride = size_t(w) * bpp, size = stride * size_t(h);
  if (!allocData(size)) return false;
  // The lower-case rgb in MODE_rgbA means premultiplied colours, which is why
  // hasPremultipliedAlpha_ follows alpha below.
  config.output.colorspace = alpha ? MODE_rgbA : MODE_RGB;
  // Makes libwebp write into data_; WebPFreeDecBuffer then leaves that memory alone, so the
  // failure path frees it itself.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = data_;
  config.output.u.RGBA.stride = int(stride);
  config.output.u.RGBA.size = size;
  if (WebPDecode(data, size_t(dataLen), &config) != VP8_STATUS_OK) {
    WebPFreeDecBuffer(&config.output);
    std::free(data_);
    data_ = nullptr;
    dataLen_ = 0;
    return false;
  }
  WebPFreeDecBuffer(&config.output);
  width_ = w;
  height_ = h;
  renderFormat_ = alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
  hasPremultipliedAlpha_ = alpha;
  return true;
}

}  // namespace gx

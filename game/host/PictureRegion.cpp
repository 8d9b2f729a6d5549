/*
 * Cuts a rectangle out of a decoded RGB or RGBA picture and scales it to the asked size by taking
 * the nearest source pixel, without blending. The result is a new image that the caller owns, or
 * null when the format or a size is refused.
 */
#include "host/PictureRegion.h"

#include <algorithm>
#include <new>
#include <vector>

#include "renderer/Image.h"
#include "renderer/ImageInternal.h"

namespace tolvik {

namespace {

// Bytes per source pixel; 0 stands for a format the copy does not read and makes the caller return
// null.
int pickedChannels(gx::Image* image) {
  const gx::PixelFormat format = image->getRenderFormat();
  return format == gx::PixelFormat::RGBA8888 ? 4 : format == gx::PixelFormat::RGB888 ? 3 : 0;
}

}  // namespace

gx::Image* copyPictureRegion(gx::Image* image, int left, int top, int regionWidth, int regionHeight, int width,
                             int height) {
  const int channels = pickedChannels(image);
  // The sizes come from scripts: a side no image may have is refused before its
  // pixels are allocated.
  if (channels == 0 || !image->getData() || regionWidth <= 0 || regionHeight <= 0 || left < 0 || top < 0 ||
      left + regionWidth > image->getWidth() || top + regionHeight > image->getHeight() ||
      !gx::detail::sidesAcceptable(width, height))
    return nullptr;
  const int stride = image->getWidth();
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Samples at the centre of each target row: with regionHeight 2 and height 4, rows 0 to 3 give
    // 0.25, 0.75, 1.25 and 1.75, so source rows 0, 0, 1, 1.
    const int sy = top + std::min(regionHeight - 1, static_cast<int>((y + 0.5) * regionHeight / height));
    for (int x = 0; x < width; ++x) {
      const int sx = left + std::min(regionWidth - 1, static_cast<int>((x + 0.5) * regionWidth / width));
      const unsigned char* from = image->getData() + (size_t(sy) * stride + sx) * channels;
      unsigned char* to = &pixels[(size_t(y) * width + x) * 4];
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      to[3] = channels == 4 ? from[3] : 255;
    }
  }
  gx::Image* copy = new (std::nothrow) gx::Image();
  if (copy && !copy->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), width, height, 8)) {
    copy->release();
    copy = nullptr;
  }
  return copy;
}

}  // namespace tolvik

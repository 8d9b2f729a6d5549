#include "renderer/NinePatchImageParser.h"

#include <algorithm>
#include <cstdint>

#include "base/Director.h"
#include "renderer/Image.h"

namespace gx {

namespace {

struct Margin {
  int start = 0;
  int end = 0;
};

// Walks `count` alpha bytes `stride` pixels apart from `first`: a mark starts
// where the alpha changes to non-zero and ends where it changes back to zero.
Margin scanAlpha(const uint8_t* pixels, int64_t first, int64_t stride, int count) {
  Margin margin;
  uint8_t previous = pixels[first * 4 + 3];
  for (int i = 0; i < count; ++i) {
    const uint8_t alpha = pixels[(first + stride * i) * 4 + 3];
    if (alpha == previous) continue;
    if (alpha == 0) {
      margin.end = i;
      return margin;
    }
    margin.start = i;
    previous = alpha;
  }
  margin.end = 0;
  return margin;
}

}  // namespace

bool NinePatchImageParser::isNinePatchImage(const std::string& filepath) {
  static const std::string kSuffix = ".9.png";
  return filepath.size() > kSuffix.size() &&
         filepath.compare(filepath.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

NinePatchImageParser::NinePatchImageParser(Image* image, const Rect& frame, bool rotated)
    : image_(image), imageFrame_(frame), isRotated_(rotated) {}

void NinePatchImageParser::setSpriteFrameInfo(Image* image, const Rect& frame, bool rotated) {
  image_ = image;
  imageFrame_ = frame;
  isRotated_ = rotated;
}

Rect NinePatchImageParser::parseCapInset() const {
  if (!image_ || !image_->getData() || image_->getRenderFormat() != PixelFormat::RGBA8888)
    return Rect::ZERO;
  const int width = image_->getWidth(), height = image_->getHeight();
  // The frame comes from a description file and may hold any float: a corner
  // outside the image (or not a number) is refused before it is converted, and
  // sides past the image, which all scan alike, are capped first.
  const Rect& frame = imageFrame_;
  if (!(frame.origin.x > -1 && frame.origin.x < width && frame.origin.y > -1 && frame.origin.y < height))
    return Rect::ZERO;
  const float cap = static_cast<float>(width) + static_cast<float>(height) + 1;
  auto side = [cap](float length) { return length > 0 ? static_cast<int>(std::min(length, cap)) : 0; };
  const int x = static_cast<int>(frame.origin.x), y = static_cast<int>(frame.origin.y);
  const int w = side(frame.size.width), h = side(frame.size.height);
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x >= width || y >= height) return Rect::ZERO;
  if (image_->getDataLen() < int64_t(width) * height * 4) return Rect::ZERO;
  const auto* pixels = image_->getData();

  // Each scan covers one pixel past the frame's side; it stops at the image's edge.
  const int column = isRotated_ ? x + h - 1 : x;
  if (column >= width) return Rect::ZERO;
  const int across = std::min((isRotated_ ? h : w) + 1, width - x);
  const int down = std::min((isRotated_ ? w : h) + 1, height - y);
  const Margin horizontal = scanAlpha(pixels, int64_t(y) * width + x, 1, across);
  const Margin vertical = scanAlpha(pixels, int64_t(y) * width + column, width, down);

  Rect insets;
  if (!isRotated_) {
    insets = Rect(float(horizontal.start), float(vertical.start), float(horizontal.end - horizontal.start),
                  float(vertical.end - vertical.start));
  } else {
    insets = Rect(float(vertical.end), imageFrame_.size.height - float(horizontal.end),
                  float(vertical.end - vertical.start), float(horizontal.end - horizontal.start));
  }
  Director* director = Director::peekInstance();
  const float scale = director ? director->getContentScaleFactor() : 1.0f;
  return Rect(insets.origin.x / scale, insets.origin.y / scale, insets.size.width / scale,
              insets.size.height / scale);
}

}  // namespace gx

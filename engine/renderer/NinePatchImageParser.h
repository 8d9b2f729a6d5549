#pragma once
// Reads the one-pixel border of a ".9.png" picture: the black marks along the top
// row and the left column become the cap insets of a nine-slice sprite.
#include <string>

#include "base/Rect.h"

namespace gx {

class Image;

class NinePatchImageParser {
 public:
  // True for a name longer than ".9.png" that ends with it (case-sensitive).
  static bool isNinePatchImage(const std::string& filepath);

  NinePatchImageParser() = default;
  NinePatchImageParser(Image* image, const Rect& frame, bool rotated);
  virtual ~NinePatchImageParser() = default;

  void setSpriteFrameInfo(Image* image, const Rect& frame, bool rotated);

  // Insets in points; the zero rectangle when the image is not RGBA8888 or the
  // frame does not lie inside it.
  Rect parseCapInset() const;

 private:
  Image* image_ = nullptr;  // not owned
  Rect imageFrame_;
  bool isRotated_ = false;
};

}  // namespace gx

#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Size.h"

namespace gx {

enum class TextHAlignment : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment : int32_t { TOP = 0, CENTER = 1, BOTTOM = 2 };

// A font size in whole pixels as the text renderers take it: 0 for a size that
// is not positive or not a number, INT32_MAX past it (a size from mark-up may
// be any float, and converting one out of range is undefined).
inline int32_t fontSizeInPixels(float size) {
  if (!(size > 0)) return 0;
  if (size >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(size);
}

// What a system-font label hands to the platform's text rendering.
struct FontDefinition {
  std::string fontName;
  int32_t fontSize = 0;
  TextHAlignment hAlignment = TextHAlignment::CENTER;
  TextVAlignment vAlignment = TextVAlignment::TOP;
  Size dimensions;  // zero: the extent of the text
  Color3B fontFillColor = Color3B(255, 255, 255);
  uint8_t fontAlpha = 255;
  bool shadowEnabled = false;
  Size shadowOffset;
  float shadowBlur = 0;
  float shadowOpacity = 0;
  bool strokeEnabled = false;
  Color3B strokeColor = Color3B(0, 0, 0);
  uint8_t strokeAlpha = 255;
  float strokeSize = 0;
  bool wrapEnabled = true;
  int32_t overflow = 0;  // 1 clamp, 2 shrink
};

}  // namespace gx

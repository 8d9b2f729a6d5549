#pragma once
// The ui helper as scripts reach it. Nine-slice inset clamping is computed here, in
// single-precision floats, so scripts get the same answer whatever the engine does.
#include "base/Rect.h"
#include "ui/UIHelper.h"

namespace gx {

// Insets wider or taller than the texture collapse to a one-pixel band at its middle
// (no band for an empty texture).
inline Rect luaRestrictCapInsetRect(const Rect& capInsets, const Size& textureSize) {
  float x = capInsets.origin.x;
  float y = capInsets.origin.y;
  float width = capInsets.size.width;
  float height = capInsets.size.height;
  if (textureSize.width < width) {
    x = textureSize.width / 2.0f;
    width = textureSize.width > 0 ? 1.0f : 0.0f;
  }
  if (textureSize.height < height) {
    y = textureSize.height / 2.0f;
    height = textureSize.height > 0 ? 1.0f : 0.0f;
  }
  return Rect(x, y, width, height);
}

}  // namespace gx

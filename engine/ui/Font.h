#pragma once
// A font behind font atlases: it makes the atlas of its configuration and answers
// the kerning and line-height queries of the label layout.
#include <memory>
#include <string>

#include "base/Ref.h"

namespace gx {

class FontAtlas;

class Font : public Ref {
 public:
  // A new atlas owned by the caller, or null.
  virtual FontAtlas* createFontAtlas() = 0;
  // One entry per character of the text: entry i + 1 is the kerning in pixels
  // between characters i and i + 1, entry 0 is 0. Null for an empty text (or
  // when the font has no kerning table of its own).
  virtual std::unique_ptr<int[]> getHorizontalKernings(const std::u32string& text, int& outCount) const = 0;
  // Line height in pixels; 0 for fonts drawn from a picture.
  virtual int getFontLineHeight() const { return 0; }
};

}  // namespace gx

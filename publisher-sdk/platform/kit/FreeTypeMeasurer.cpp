/*
 * Measures text by adding up advances from the shared FontFaces, with newlines counting as zero
 * width. characterAdvance keeps what it learns per font, while lineWidth asks the faces directly.
 */
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"

#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

FreeTypeMeasurer::FreeTypeMeasurer(std::shared_ptr<FontFaces> faces) : faces_(std::move(faces)) {}

double FreeTypeMeasurer::lineWidth(const std::string& text, const Font& font) const {
  double w = 0;
  for (char32_t c : utf8ToCodePoints(text)) {
    if (c != U'\n') w += faces_->advance(c, font);
  }
  return w;
}

double FreeTypeMeasurer::lineHeight(const Font& font) const { return faces_->lineHeight(font); }

double FreeTypeMeasurer::characterAdvance(char32_t c, const Font& font) const {
  if (!lastKnown_ || font != lastFont_) {
    // The pointer stays valid as other fonts are added, because a std::map does not move its
    // entries.
    lastKnown_ = &advances_[{font.size, static_cast<int>(font.weight)}];
    lastFont_ = font;
  }
  Advances& known = *lastKnown_;
  if (c < known.ascii.size()) {
    double& advance = known.ascii[c];
    // A negative entry has not been asked for yet; a missing glyph's 0 is kept like any other
    // advance.
    if (advance < 0) advance = c == U'\n' ? 0 : faces_->advance(c, font);
    return advance;
  }
  auto it = known.rest.find(c);
  if (it != known.rest.end()) return it->second;
  const double advance = faces_->advance(c, font);
  known.rest.emplace(c, advance);
  return advance;
}

}  // namespace vx::kit

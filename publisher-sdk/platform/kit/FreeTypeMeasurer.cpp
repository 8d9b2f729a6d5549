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

}  // namespace vx::kit

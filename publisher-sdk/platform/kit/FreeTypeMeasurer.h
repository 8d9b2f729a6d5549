#pragma once

#include <memory>

#include "publisher-sdk/platform/kit/TextMeasurer.h"

namespace vx::kit {

class FontFaces;

// Widths and heights from the screens' fonts; the rasteriser that shares the
// faces draws text exactly as wide as this measures it.
class FreeTypeMeasurer final : public TextMeasurer {
 public:
  explicit FreeTypeMeasurer(std::shared_ptr<FontFaces> faces);
  double lineWidth(const std::string& text, const Font& font) const override;
  double lineHeight(const Font& font) const override;
  const std::shared_ptr<FontFaces>& faces() const { return faces_; }

 private:
  std::shared_ptr<FontFaces> faces_;
};

}  // namespace vx::kit

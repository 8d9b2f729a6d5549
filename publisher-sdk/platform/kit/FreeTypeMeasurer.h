#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "publisher-sdk/platform/kit/TextMeasurer.h"

namespace vx::kit {

class FontFaces;

// Widths and heights from the screens' fonts; the rasteriser that shares the
// faces draws text exactly as wide as this measures it. Used on the main
// thread, as the kit is.
class FreeTypeMeasurer final : public TextMeasurer {
 public:
  explicit FreeTypeMeasurer(std::shared_ptr<FontFaces> faces);
  double lineWidth(const std::string& text, const Font& font) const override;
  double lineHeight(const Font& font) const override;
  // Kept per font: a field of 100,000 characters is laid out again at each key.
  double characterAdvance(char32_t c, const Font& font) const override;
  const std::shared_ptr<FontFaces>& faces() const { return faces_; }

 private:
  // One font's advances known so far: ASCII in a table (-1: not yet), the rest by character.
  struct Advances {
    Advances() { ascii.fill(-1); }
    std::array<double, 128> ascii;
    std::unordered_map<char32_t, double> rest;
  };
  std::shared_ptr<FontFaces> faces_;
  mutable std::map<std::pair<double, int>, Advances> advances_;
  mutable Font lastFont_;
  mutable Advances* lastKnown_ = nullptr;  // lastFont_'s, in advances_
};

}  // namespace vx::kit

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Font.h"

namespace vx {
class Settings;
}

namespace vx::kit {

// One glyph's coverage, placed relative to the pen on the baseline.
struct GlyphCoverage {
  int left = 0;  // pixels right of the pen's whole pixel
  int top = 0;   // pixels above the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> alpha;  // width × rows
};

// The screens' fonts, opened once and shared by the measurer and the
// rasteriser so that layout and pixels agree. A glyph comes from the first font
// of the chain that has it: the configured file (or the bold file for bold
// weights), the system's Chinese font, DejaVu Sans, then Symbola (emoji). Bold weights without a
// bold file are emboldened. Advances are unhinted and scale linearly.
class FontFaces {
 public:
  // Empty names: found through the system's font list.
  static std::shared_ptr<FontFaces> open(const std::string& regularFile, const std::string& boldFile);
  // From the settings "uiFontFile" and "uiBoldFontFile".
  static std::shared_ptr<FontFaces> fromSettings(const Settings& settings);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // The files in the chain, bold file first when there is one.
  std::vector<std::string> files() const;
  bool usable() const;

  // Advance of one character in points (0 for a glyph no font has).
  double advance(char32_t c, const Font& font) const;
  // Line height and ascender of the font in points.
  double lineHeight(const Font& font) const;
  double ascender(const Font& font) const;
  // Coverage of the glyph at `scale` pixels per point, shifted right by
  // `subPixel` (0 ≤ subPixel < 1). False when no font has it or it has no ink.
  bool render(char32_t c, const Font& font, double scale, double subPixel, GlyphCoverage* out) const;

 private:
  struct State;
  FontFaces();
  std::unique_ptr<State> state_;
};

}  // namespace vx::kit

#pragma once
// The bitmap font: a parsed ".fnt" configuration turned into a font atlas with
// one page (its glyph sheet), and its kerning pairs.
#include <string>

#include "base/Vec2.h"
#include "ui/Font.h"

namespace gx {

class BMFontConfiguration;

class FontFNT : public Font {
 public:
  // Null when the file gives no configuration or its sheet no texture (the
  // texture cache's placeholder for a missing sheet counts as a texture).
  static FontFNT* create(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO);
  // Drops every cached configuration; the next load parses its file again.
  static void purgeConfigurationCache();

  FontAtlas* createFontAtlas() override;
  std::unique_ptr<int[]> getHorizontalKernings(const std::u32string& text, int& outCount) const override;
  int getOriginalFontSize() const;
  BMFontConfiguration* getConfiguration() const { return configuration_; }

 private:
  FontFNT(BMFontConfiguration* configuration, const Vec2& imageOffset);
  ~FontFNT() override;

  BMFontConfiguration* configuration_;
  Vec2 imageOffset_;  // points
  float fontSize_ = 0;
};

}  // namespace gx

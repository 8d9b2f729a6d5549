// Breaking a text into lines that fit a pixel width, with the glyph metrics the
// labels use.
#include <cmath>

#include "Tolvik.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "ui/FontAtlas.h"
#include "ui/FontAtlasCache.h"

namespace {

// The labels' TrueType font atlas, held for one measurement.
class AtlasGlyphMetrics : public GlyphMetrics {
 public:
  // Takes a reference that the destructor hands back through the cache; the atlas must not be
  // null, which atlasGlyphMetrics checks first.
  explicit AtlasGlyphMetrics(gx::FontAtlas* atlas) : atlas_(atlas) { atlas_->retain(); }
  ~AtlasGlyphMetrics() override { gx::FontAtlasCache::releaseFontAtlas(atlas_); }
  void prepare(const std::u32string& text) override { atlas_->prepareLetterDefinitions(text); }
  bool advance(char32_t code, int* advance) override {
    gx::LetterDefinition letter;
    // On a missing glyph the output is left untouched.
    if (!atlas_->getLetterDefinitionForChar(code, letter)) return false;
    *advance = letter.xAdvance;
    return true;
  }
  float lineHeight() override { return atlas_->getLineHeight(); }

 private:
  gx::FontAtlas* atlas_;
};

std::unique_ptr<GlyphMetrics> atlasGlyphMetrics(const std::string& fontFile, float fontSize) {
  gx::TTFConfig config;
  config.fontFilePath = fontFile;
  // The fraction is cut, not rounded: 24.9 loads size 24.
  config.fontSize = std::trunc(fontSize);
  gx::FontAtlas* atlas = gx::FontAtlasCache::getFontAtlasTTF(config);
  if (!atlas) return nullptr;
  return std::make_unique<AtlasGlyphMetrics>(atlas);
}

GlyphMetricsSource& glyphMetricsSource() {
  static GlyphMetricsSource source = atlasGlyphMetrics;
  return source;
}

// Takes the characters from "from" up to but not including "to"; a piece that fails to convert
// adds no line.
void appendTextLine(std::vector<std::string>& lines, const std::u32string& text, size_t from, size_t to) {
  std::string utf8;
  if (gx::StringUtils::UTF32ToUTF8(text.substr(from, to - from), utf8)) lines.push_back(utf8);
}

}  // namespace

void Tolvik::setGlyphMetricsSource(GlyphMetricsSource source) {
  glyphMetricsSource() = source ? std::move(source) : GlyphMetricsSource(atlasGlyphMetrics);
}

// Fills lines greedily and may break before any character, without looking for spaces. Only the
// first line begins at startX. A failed conversion or a font without metrics gives an empty list.
std::vector<std::string> Tolvik::getTextNewlineInfoByPixel(int startX, int width, const std::string& text,
                                                           const std::string& fontFile, float fontSize) {
  std::vector<std::string> lines;
  std::u32string utf32;
  if (!gx::StringUtils::UTF8ToUTF32(text, utf32)) return lines;
  std::unique_ptr<GlyphMetrics> metrics = glyphMetricsSource()(fontFile, fontSize);
  if (!metrics) return lines;
  metrics->prepare(utf32);

  const size_t n = utf32.size() & 0xFFFF;
  // Lower bound for each advance, also used for missing glyphs: a line height of 20 gives 6.
  const float minAdvance = metrics->lineHeight() * 0.3f;
  float x = static_cast<float>(startX);
  size_t lineStart = 0;
  bool retried = false;
  for (size_t i = 0; i < n;) {
    int found = 0;
    float advance = metrics->advance(utf32[i] & 0xFFFF, &found) ? static_cast<float>(found) : minAdvance;
    if (advance < minAdvance) advance = minAdvance;
    if (x + advance <= static_cast<float>(width)) {
      // The fit test uses the full advance, but x grows by half a pixel less. With width 20 and
      // advances of 10, x goes 0, 9.5, 19; the third character would reach 29 and wraps.
      x += advance - 0.5f;
      retried = false;
      ++i;
    } else if (i == lineStart) {
      // Failing again from x = 0 means the width cannot hold the character. Without the break the
      // loop would never advance; the remaining text then goes out unbroken.
      if (retried) {
        gx::log("getTextNewlineInfoByPixel error!!!! w is too small!");
        break;
      }
      // The character does not fit after the start offset: the text starts on the next line.
      lines.emplace_back();
      // The index stays put, so the same character is tried again from the left edge.
      x = 0;
      retried = true;
    } else {
      appendTextLine(lines, utf32, lineStart, i);
      // The character that did not fit opens the new line and is already counted in x.
      x = advance - 0.5f;
      lineStart = i;
      retried = false;
      ++i;
    }
  }
  // The loop adds text only at a break, so the last line is added here.
  appendTextLine(lines, utf32, lineStart, n);
  return lines;
}

/*
 * Breaks text into lines one character at a time and sizes the result, using the line width and
 * line height a concrete measurer supplies. boundingSize measures each finished line again as a
 * whole, so its width is not a sum of single advances.
 */
#include "publisher-sdk/platform/kit/TextMeasurer.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

std::vector<std::string> TextMeasurer::wrapLines(const std::string& text, double width, const Font& font) const {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::u32string points = utf8ToCodePoints(text);
  std::u32string line;
  double lineW = 0;
  for (char32_t c : points) {
    if (c == U'\n') {
      lines.push_back(codePointsToUtf8(line));
      line.clear();
      lineW = 0;
      continue;
    }
    double w = lineWidth(codePointsToUtf8(std::u32string(1, c)), font);
    // An empty line takes its character however narrow the width, so each pass uses one up. With
    // width 25 and advances of 10, the third character starts a new line.
    if (width > 0 && !line.empty() && lineW + w > width) {
      lines.push_back(codePointsToUtf8(line));
      line.clear();
      lineW = 0;
    }
    line.push_back(c);
    lineW += w;
  }
  // Pushed even when empty: "a\n" gives two lines.
  lines.push_back(codePointsToUtf8(line));
  return lines;
}

double TextMeasurer::characterAdvance(char32_t c, const Font& font) const {
  return lineWidth(codePointsToUtf8(std::u32string(1, c)), font);
}

Size TextMeasurer::boundingSize(const std::string& text, double width, const Font& font) const {
  std::vector<std::string> lines = wrapLines(text, width, font);
  Size size;
  for (const std::string& line : lines) size.width = std::max(size.width, lineWidth(line, font));
  size.height = static_cast<double>(lines.size()) * lineHeight(font);
  return size;
}

double FixedAdvanceMeasurer::advance(char32_t c, const Font& font) {
  // A bold "a" at size 20 advances 0.5 × 1.1 × 20 = 11.
  double em = c < 0x80 ? 0.5 : 1.0;
  if (font.weight == FontWeight::kBold || font.weight == FontWeight::kSemibold) em *= 1.1;
  return em * font.size;
}

double FixedAdvanceMeasurer::lineWidth(const std::string& text, const Font& font) const {
  double w = 0;
  for (char32_t c : utf8ToCodePoints(text)) {
    if (c != U'\n') w += advance(c, font);
  }
  return w;
}

}  // namespace vx::kit

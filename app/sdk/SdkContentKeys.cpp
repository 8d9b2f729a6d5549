/*
 * Writes sizes, colours and text runs out in a fixed order as plain strings, the larger keys built
 * from the smaller ones.
 */
#include "sdk/SdkContentKeys.h"

#include <cstdio>

#include "publisher-sdk/platform/kit/TextRasteriser.h"

namespace tolvik::sdk {

std::string keyNumber(double v) {
  char text[32];
  // The closing comma keeps neighbours apart: 1 and 23 give "1,23,", while 12 and 3 give "12,3,".
  std::snprintf(text, sizeof text, "%.4g,", v);
  return text;
}

std::string rectKey(const vx::kit::Rect& r) {
  return keyNumber(r.origin.x) + keyNumber(r.origin.y) + keyNumber(r.size.width) + keyNumber(r.size.height);
}

std::string colorKey(const vx::kit::Color& c) {
  return keyNumber(c.red) + keyNumber(c.green) + keyNumber(c.blue) + keyNumber(c.alpha);
}

std::string textBlockKey(const vx::kit::TextBlock& block) {
  std::string key = "t" + keyNumber(block.font.size) + std::to_string(static_cast<int>(block.font.weight)) + "," +
                    colorKey(block.color) + std::to_string(static_cast<int>(block.alignment)) + "," +
                    std::to_string(block.numberOfLines) + "," + keyNumber(block.width);
  for (const vx::kit::TextRun& run : block.runs) {
    // The length before the text marks where it ends, so a run reading "as" differs from a
    // struck-through "a": "2:as" against "1:as".
    key += "|" + std::to_string(run.text.size()) + ":" + run.text;
    if (run.hasFont) key += "f" + keyNumber(run.font.size) + std::to_string(static_cast<int>(run.font.weight));
    if (run.hasColor) key += "c" + colorKey(run.color);
    if (run.strikethrough) key += "s";
  }
  return key;
}

}  // namespace tolvik::sdk

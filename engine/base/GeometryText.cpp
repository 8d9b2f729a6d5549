/*
 * Turns braced text into points, sizes and rectangles. splitBracedPair does the strict checking of
 * one pair, parsePair makes two floats of it, and the rectangle parser cuts its text into two
 * pairs and sends each through the same path.
 */
#include "base/GeometryText.h"

#include "base/NumberUtils.h"

namespace gx {

namespace {

float parseFloat(const std::string& s) { return static_cast<float>(utils::atof(s.c_str())); }

// On failure a and b are left untouched, so callers must test the result before using them.
bool parsePair(const std::string& text, float* a, float* b) {
  std::vector<std::string> parts;
  if (!splitBracedPair(text, parts)) return false;
  *a = parseFloat(parts[0]);
  *b = parseFloat(parts[1]);
  return true;
}

}  // namespace

// "{10,20}" gives "10" and "20". Text outside the braces is ignored, while "{1,2,3}", "{1,}" and
// "{{1,2}" all fail, the last because its inner text still holds a brace.
bool splitBracedPair(const std::string& text, std::vector<std::string>& parts) {
  parts.clear();
  if (text.empty()) return false;
  const size_t open = text.find('{');
  const size_t close = text.find('}');
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  const std::string inner = text.substr(open + 1, close - open - 1);
  if (inner.empty() || inner.find_first_of("{}") != std::string::npos) return false;
  const size_t comma = inner.find(',');
  if (comma == std::string::npos || inner.find(',', comma + 1) != std::string::npos) return false;
  std::string first = inner.substr(0, comma);
  std::string second = inner.substr(comma + 1);
  if (first.empty() || second.empty()) return false;
  parts.push_back(std::move(first));
  parts.push_back(std::move(second));
  return true;
}

Vec2 PointFromString(const std::string& text) {
  float x = 0.0f, y = 0.0f;
  if (!parsePair(text, &x, &y)) return Vec2(0.0f, 0.0f);
  return Vec2(x, y);
}

Size SizeFromString(const std::string& text) {
  float w = 0.0f, h = 0.0f;
  if (!parsePair(text, &w, &h)) return Size::ZERO;
  return Size(w, h);
}

Rect RectFromString(const std::string& text) {
  if (text.empty()) return Rect::ZERO;
  const size_t open = text.find('{');
  size_t close = text.find('}');
  // Moves on to the third closing brace, the one that ends the whole rectangle. In "{{1,2},{3,4}}"
  // close goes from 5 to 11 to 12, and inner becomes "{1,2},{3,4}". With fewer than three the
  // result is zero.
  for (int i = 0; i < 2 && close != std::string::npos; ++i) close = text.find('}', close + 1);
  if (open == std::string::npos || close == std::string::npos || close < open) return Rect::ZERO;
  const std::string inner = text.substr(open + 1, close - open - 1);
  const size_t pointEnd = inner.find('}');
  if (pointEnd == std::string::npos) return Rect::ZERO;
  // Searching from the first pair's closing brace skips the comma inside that pair: here pointEnd
  // is 4 and the comma found is at 5.
  const size_t comma = inner.find(',', pointEnd);
  if (comma == std::string::npos) return Rect::ZERO;
  // Left unset because they are read only when both pairs have parsed.
  float x, y, w, h;
  if (!parsePair(inner.substr(0, comma), &x, &y) || !parsePair(inner.substr(comma + 1), &w, &h))
    return Rect::ZERO;
  return Rect(x, y, w, h);
}

}  // namespace gx

#pragma once
// Parsers of the text forms of points, sizes and rectangles found in property
// lists: "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Malformed text gives the zero value.
#include <string>
#include <vector>

#include "base/Rect.h"

namespace gx {

// Fills parts with the two texts between the first "{" and the first "}" split at
// the one ","; false (parts left empty) unless there are exactly two non-empty parts.
bool splitBracedPair(const std::string& text, std::vector<std::string>& parts);

Vec2 PointFromString(const std::string& text);
Size SizeFromString(const std::string& text);
Rect RectFromString(const std::string& text);

}  // namespace gx

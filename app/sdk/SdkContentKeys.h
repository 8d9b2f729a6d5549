#pragma once
// The texts a mirror compares to tell whether what a view shows has changed:
// numbers, rectangles, colours and laid-out text written out.
#include <string>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
struct TextBlock;
}

namespace tolvik::sdk {

std::string keyNumber(double v);
std::string rectKey(const vx::kit::Rect& r);
std::string colorKey(const vx::kit::Color& c);
std::string textBlockKey(const vx::kit::TextBlock& block);

}  // namespace tolvik::sdk

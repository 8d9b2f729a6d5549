#pragma once

#include <string>

#include "publisher-sdk/platform/kit/Font.h"

namespace vx::URLEncode {

// Height in whole points that the text needs at a width in the system font of
// `fontSize`: an empty text measures as "无", a size of 0 or less as 13, a
// negative width as 0 (no wrapping). Needs an installed UI host.
double getHeightWithText(const std::string& text, double width, double fontSize);

// The text with its first character in `firstFont`; the rest keeps the
// owner's attributes. An empty text stays empty.
kit::AttributedText getPriceAttribute(const std::string& text, const kit::Font& firstFont);

}  // namespace vx::URLEncode

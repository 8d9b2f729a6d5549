/*
 * Wraps the UI host's text measuring and the styling of a price's leading character.
 */
#include "publisher-sdk/core/URLEncodeLayout.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::URLEncode {

double getHeightWithText(const std::string& text, double width, double fontSize) {
  const std::string& measured = text.empty() ? std::string("无") : text;
  kit::Font font = kit::Font::system(fontSize > 0 ? fontSize : 13);
  double h = kit::UiHost::get().measurer().boundingHeight(measured, std::max(0.0, width), font);
  // Narrowing to float first drops tiny excesses: 20.0000000001 becomes 20 and stays 20, where a
  // ceil of the double would give 21.
  return std::ceil(static_cast<float>(h));
}

kit::AttributedText getPriceAttribute(const std::string& text, const kit::Font& firstFont) {
  kit::AttributedText attributed(text);
  if (!attributed.empty()) attributed.setFont(0, 1, firstFont);
  return attributed;
}

}  // namespace vx::URLEncode

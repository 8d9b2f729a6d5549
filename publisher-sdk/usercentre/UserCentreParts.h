#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
class Button;
class Label;
class ScrollView;
class View;
class ViewController;
}  // namespace vx::kit

namespace vx {

// The system's grey tones the user-centre screens draw with.
inline kit::Color ucLightGray() { return {2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1}; }
inline kit::Color ucDarkGray() { return {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, 1}; }
// The list background of the coupon screens: 245/255 grey.
inline kit::Color ucListGray() {
  const double c = static_cast<float>(245.0f / 255.0f);
  return {c, c, c, 1};
}

// The fill under a card's picture: a picture that fails to load shows no
// placeholder, and the card must not read as empty.
inline kit::Color ucPictureFill() { return {235.0 / 255.0, 235.0 / 255.0, 238.0 / 255.0, 1}; }

// A form parameter from the session; an absent value is left out.
void ucPutParam(JsonValue& params, const char* key, const std::optional<std::string>& value);
// The session's sub-account id as text (absent when none).
std::optional<std::string> ucSubAccountId();

// Nib parts: a label or a button with an accessibility identifier, added to `parent`.
std::shared_ptr<kit::Label> ucLabel(kit::View& parent, const std::string& id, kit::Rect frame);
// The same in the system font of `fontSize` points.
std::shared_ptr<kit::Label> ucLabel(kit::View& parent, const std::string& id, kit::Rect frame, double fontSize);
std::shared_ptr<kit::Button> ucButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                      const std::string& title, std::function<void(kit::Button&)> action);

// A sideways pager of whole pages laid out at its present size: each page
// built so far fills its place, the content is as wide as all of them, and
// the page `shown` stays in view.
void ucLayoutPager(kit::ScrollView& pager, const std::vector<std::shared_ptr<kit::ViewController>>& pages, int shown);

// The list under `key` of a reply, or nothing.
const JsonValue* ucList(const JsonValue& reply, const char* key);
// The field `key` of a record as text ("" when absent).
std::string ucText(const JsonValue& record, const char* key);

}  // namespace vx

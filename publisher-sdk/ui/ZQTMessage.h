#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vx::kit {
class View;
}

namespace vx {

// The transient toast: a black rounded box with white text, shown 0.3 s, faded
// over 2 s and removed. Toasts do not queue; a second one lies on the first.
class ZQTMessage {
 public:
  static constexpr double kVisibleSeconds = 0.3;
  static constexpr double kFadeSeconds = 2.0;

  // On the top window. No text (nullopt) shows nothing; the box is returned.
  static std::shared_ptr<kit::View> showMessage(const std::optional<std::string>& text);
  static std::shared_ptr<kit::View> showMessage(const std::optional<std::string>& text, kit::View* superView);
  // One-line width of the text in the system font of the size (13 when 0 or
  // less); an empty text is measured as "无".
  static double getWidthWithText(const std::string& text, double height, double fontSize);
};

}  // namespace vx

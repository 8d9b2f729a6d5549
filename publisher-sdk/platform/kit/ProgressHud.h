#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class Label;

// A busy indicator covering a view and taking its touches. Several may be
// shown on one view; hiding takes the last one shown.
class ProgressHud : public View {
 public:
  // How long an animated show or hide takes on the SDK clock.
  static constexpr double kFadeSeconds = 0.3;

  static std::shared_ptr<ProgressHud> show(View& on, bool animated);
  // False when the view shows no HUD.
  static bool hide(View& on, bool animated);
  // The last HUD shown on the view (one being hidden does not count), or null.
  static ProgressHud* hudFor(const View& on);

  explicit ProgressHud(Rect frame);
  // Animated: fades out and leaves its superview when the fade is over.
  void hide(bool animated);
  bool isHiding() const { return hiding_; }
  void setText(const std::string& text);
  const std::string& text() const;

 private:
  std::shared_ptr<Label> label_;
  bool hiding_ = false;
};

}  // namespace vx::kit

/*
 * Covers a view with a subview that can carry a centred text, and finds it again by searching that
 * view's subviews. hiding_ marks a HUD on its way out, so lookups pass over it while its fade
 * still runs. Fades need both hosts installed; otherwise showing and hiding take effect at once.
 */
#include "publisher-sdk/platform/kit/ProgressHud.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

namespace {
// Fades need the clock and the animator; without them a change is at once.
bool hudCanAnimate() { return Host::installed() && UiHost::installed(); }
}  // namespace

ProgressHud::ProgressHud(Rect frame) : View(frame), label_(std::make_shared<Label>()) {
  label_->setAlignment(TextAlignment::kCenter);
  label_->setHidden(true);
  addSubview(label_);
}

std::shared_ptr<ProgressHud> ProgressHud::show(View& on, bool animated) {
  auto hud = std::make_shared<ProgressHud>(Rect(0, 0, on.width(), on.height()));
  hud->setAutoresizingMask(kFlexibleSize);
  on.addSubview(hud);
  if (animated && hudCanAnimate()) {
    hud->setAlpha(0);
    animate(kFadeSeconds, [hud] { hud->setAlpha(1); });
  }
  return hud;
}

ProgressHud* ProgressHud::hudFor(const View& on) {
  const auto& list = on.subviews();
  // Walks backwards, so with two HUDs up the later one is found; once that is hiding, the next
  // hide reaches the earlier one.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* hud = dynamic_cast<ProgressHud*>(it->get());
    if (hud && !hud->hiding_) return hud;
  }
  return nullptr;
}

bool ProgressHud::hide(View& on, bool animated) {
  ProgressHud* hud = hudFor(on);
  if (!hud) return false;
  hud->hide(animated);
  return true;
}

void ProgressHud::hide(bool animated) {
  if (hiding_) return;
  // Set before the fade starts, so a second hide during it does nothing.
  hiding_ = true;
  if (!animated || !hudCanAnimate()) {
    removeFromSuperview();
    return;
  }
  // The completion holds the HUD weakly: if it is gone when the fade ends, there is nothing to
  // remove.
  std::weak_ptr<View> weak = weak_from_this();
  animate(kFadeSeconds, [this] { setAlpha(0); }, [weak](bool) {
    if (auto self = weak.lock()) self->removeFromSuperview();
  });
}

void ProgressHud::setText(const std::string& text) {
  label_->setText(text);
  label_->setHidden(text.empty());
  label_->setFrame(bounds());
}

const std::string& ProgressHud::text() const { return label_->text(); }

}  // namespace vx::kit

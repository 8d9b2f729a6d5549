// The navigation controller's pop by a drag from the screen's left edge.
#include <algorithm>
#include <utility>

#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

bool NavigationController::edgePanShouldBegin() const {
  return stack_.size() >= 2 && !edgePan_.top && isViewLoaded() &&
         stack_.back()->isViewLoaded();
}

void NavigationController::edgePanBegan() {
  if (!edgePanShouldBegin()) return;
  edgePan_.top = stack_.back();
  edgePan_.below = stack_[stack_.size() - 2];
  // The page below shows under the top one as it moves aside.
  View& below = edgePan_.below->view();
  below.setFrame(view().bounds());
  below.setTranslation(Point{0, 0});
  const auto& views = view().subviews();
  auto at = std::find(views.begin(), views.end(), edgePan_.top->viewHandle());
  view().insertSubview(edgePan_.below->viewHandle(), static_cast<std::size_t>(at - views.begin()));
}

void NavigationController::edgePanMoved(double distance) {
  if (!edgePan_.top || edgePan_.settling) return;
  edgePan_.top->view().setTranslation(Point{std::clamp(distance, 0.0, view().width()), 0});
}

void NavigationController::edgePanEnded(double distance) {
  if (!edgePan_.top || edgePan_.settling) return;
  edgePanMoved(distance);
  const double width = view().width();
  const bool popping = distance > width / 2;
  edgePan_.settling = true;
  const std::uint64_t run = ++edgePanRun_;
  std::shared_ptr<View> page = edgePan_.top->viewHandle();
  std::weak_ptr<ViewController> weak = weak_from_this();
  auto settle = [page, popping, width] { page->setTranslation(Point{popping ? width : 0, 0}); };
  auto done = [weak, run, popping](bool) {
    if (auto self = std::static_pointer_cast<NavigationController>(weak.lock())) self->edgePanSettled(run, popping);
  };
  if (UiHost::installed()) {
    animate(kEdgePanSettleSeconds, settle, done);
  } else {
    settle();
    done(true);
  }
}

void NavigationController::edgePanSettled(std::uint64_t run, bool popping) {
  if (run != edgePanRun_ || !edgePan_.top) return;
  // Popping calls the pages' appearance methods, which may let this controller go.
  std::shared_ptr<ViewController> keep = shared_from_this();
  EdgePan pan = std::exchange(edgePan_, EdgePan{});
  if (popping && topViewController() == pan.top.get()) {
    // The page's own back action decides (a payment page reports its result
    // there); it stays slid off until it has left.
    edgePanPopping_ = true;
    const bool ownAction = pan.top->popByEdgeSwipe();
    edgePanPopping_ = false;
    if (!ownAction && topViewController() == pan.top.get()) pop(false);
  }
  pan.top->view().setTranslation(Point{0, 0});
  edgePanPutBelowAway(pan);
}

void NavigationController::edgePanAbandon() {
  if (!edgePan_.top) return;
  ++edgePanRun_;
  EdgePan pan = std::exchange(edgePan_, EdgePan{});
  pan.top->view().setTranslation(Point{0, 0});
  edgePanPutBelowAway(pan);
}

void NavigationController::edgePanPutBelowAway(const EdgePan& pan) {
  if (topViewController() != pan.below.get() && pan.below->isViewLoaded() && pan.below->view().superview() == &view())
    pan.below->view().removeFromSuperview();
}

}  // namespace vx::kit

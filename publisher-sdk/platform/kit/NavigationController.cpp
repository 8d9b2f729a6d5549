#include "publisher-sdk/platform/kit/NavigationController.h"

#include <algorithm>

namespace vx::kit {

NavigationController::NavigationController(const std::shared_ptr<ViewController>& root) {
  if (!root || root->parent()) return;
  addChild(root);
  stack_.push_back(root);
}

void NavigationController::viewDidLoad() {
  if (stack_.empty()) return;
  auto& v = stack_.back()->view();
  v.setFrame(view().bounds());
  view().addSubview(stack_.back()->viewHandle());
}

std::vector<ViewController*> NavigationController::childrenOnScreen() const {
  if (stack_.empty()) return {};
  return {stack_.back().get()};
}

bool NavigationController::bottomBarHidden() const {
  for (std::size_t i = 1; i < stack_.size(); ++i)
    if (stack_[i]->hidesBottomBarWhenPushed()) return true;
  return false;
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, bool animated,
                                      std::vector<std::shared_ptr<ViewController>> leaving) {
  const bool onScreen = isOnScreen();
  if (isViewLoaded() && to) {
    to->view().setFrame(view().bounds());
    view().addSubview(to->viewHandle());
  }
  if (onScreen) {
    if (from) from->beginAppearance(false, animated);
    if (to) to->beginAppearance(true, animated);
  }
  std::weak_ptr<ViewController> weakFrom = from;
  std::weak_ptr<ViewController> weakTo = to;
  std::weak_ptr<ViewController> weakNav = weak_from_this();
  afterTransition(animated, [weakFrom, weakTo, weakNav, onScreen, animated, leaving = std::move(leaving)] {
    auto f = weakFrom.lock();
    auto t = weakTo.lock();
    auto nav = std::static_pointer_cast<NavigationController>(weakNav.lock());
    // The view leaves unless its controller came back on top meanwhile.
    if (f && f->isViewLoaded() && (!nav || nav->topViewController() != f.get())) f->view().removeFromSuperview();
    if (onScreen) {
      if (f) f->endAppearance(animated);
      if (t) t->endAppearance(animated);
    }
  });
}

bool NavigationController::push(const std::shared_ptr<ViewController>& vc, bool animated) {
  if (!vc || vc->parent() || vc.get() == this) return false;
  auto from = stack_.empty() ? nullptr : stack_.back();
  addChild(vc);
  if (vc->parent() != this) return false;  // a controller above this one
  stack_.push_back(vc);
  transition(from, vc, animated && from != nullptr, {});
  return true;
}

std::shared_ptr<ViewController> NavigationController::pop(bool animated) {
  if (stack_.size() < 2) return nullptr;
  auto leaving = stack_.back();
  stack_.pop_back();
  leaving->removeFromParent();
  transition(leaving, stack_.back(), animated, {leaving});
  return leaving;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRoot(bool animated) {
  if (stack_.size() < 2) return {};
  std::vector<std::shared_ptr<ViewController>> gone(stack_.begin() + 1, stack_.end());
  auto top = stack_.back();
  stack_.resize(1);
  for (auto& vc : gone) {
    vc->removeFromParent();
    if (vc != top && vc->isViewLoaded()) vc->view().removeFromSuperview();
  }
  transition(top, stack_.back(), animated, gone);
  return gone;
}

}  // namespace vx::kit

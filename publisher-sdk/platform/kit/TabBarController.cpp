#include "publisher-sdk/platform/kit/TabBarController.h"

namespace vx::kit {

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> vcs,
                                          std::vector<TabBarItem> items) {
  auto* old = selectedViewController();
  if (old && isOnScreen()) {
    old->beginAppearance(false, false);
    old->endAppearance(false);
  }
  for (auto& vc : tabs_) {
    if (vc->isViewLoaded()) vc->view().removeFromSuperview();
    vc->removeFromParent();
  }
  tabs_.clear();
  for (auto& vc : vcs)
    if (vc && !vc->parent() && vc.get() != this) {
      addChild(vc);
      if (vc->parent() == this) tabs_.push_back(vc);  // not a controller above this one
    }
  items_ = std::move(items);
  items_.resize(tabs_.size());
  selected_ = tabs_.empty() ? -1 : 0;
  if (tabs_.empty()) return;
  if (isViewLoaded()) {
    tabs_[0]->view().setFrame(view().bounds());
    view().addSubview(tabs_[0]->viewHandle());
  }
  if (isOnScreen()) {
    tabs_[0]->beginAppearance(true, false);
    tabs_[0]->endAppearance(false);
  }
}

ViewController* TabBarController::selectedViewController() const {
  return selected_ < 0 ? nullptr : tabs_[selected_].get();
}

void TabBarController::viewDidLoad() {
  if (auto* vc = selectedViewController()) {
    vc->view().setFrame(view().bounds());
    view().addSubview(tabs_[selected_]->viewHandle());
  }
}

std::vector<ViewController*> TabBarController::childrenOnScreen() const {
  if (auto* vc = selectedViewController()) return {vc};
  return {};
}

bool TabBarController::setSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return false;
  if (index == selected_) return true;
  auto from = tabs_[selected_];
  auto to = tabs_[index];
  selected_ = index;
  if (isViewLoaded()) {
    to->view().setFrame(view().bounds());
    view().addSubview(to->viewHandle());
  }
  if (isOnScreen()) {
    from->beginAppearance(false, false);
    to->beginAppearance(true, false);
  }
  if (from->isViewLoaded()) from->view().removeFromSuperview();
  if (isOnScreen()) {
    from->endAppearance(false);
    to->endAppearance(false);
  }
  return true;
}

void TabBarController::tapTab(int index) {
  if (setSelectedIndex(index) && didSelect) didSelect(*this, index);
}

}  // namespace vx::kit

/*
 * Shows one child controller's view at a time, beneath a tab bar. Tabs can be set before the view
 * loads: viewDidLoad then places the selected page, while later changes place it directly. A tap
 * travels from the bar through tapTab to setSelectedIndex, which swaps the pages and redraws the
 * bar. selected_ is -1 exactly when there are no tabs once setViewControllers has finished.
 */
#include "publisher-sdk/platform/kit/TabBarController.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TabBar.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> vcs,
                                          std::vector<TabBarItem> items) {
  auto* old = selectedViewController();
  if (old && isOnScreen()) {
    old->beginAppearance(false, false);
    old->endAppearance(false);
  }
  for (auto& vc : tabs_) {
    // Asking for the view only when it is loaded avoids creating one just to remove it.
    if (vc->isViewLoaded()) vc->view().removeFromSuperview();
    vc->removeFromParent();
  }
  tabs_.clear();
  // Old tabs have lost their parent by now, so they may appear in the new list. A controller
  // listed twice is taken once, since it has a parent the second time.
  for (auto& vc : vcs)
    if (vc && !vc->parent() && vc.get() != this) {
      addChild(vc);
      if (vc->parent() == this) tabs_.push_back(vc);  // not a controller above this one
    }
  items_ = std::move(items);
  // Keeps one item per tab: blank items fill a shortage and extras are dropped.
  items_.resize(tabs_.size());
  selected_ = tabs_.empty() ? -1 : 0;
  if (tabs_.empty()) {
    updateTabBar();
    return;
  }
  if (isViewLoaded()) {
    tabs_[0]->view().setFrame(view().bounds());
    addPageView(tabs_[0]->viewHandle());
  }
  updateTabBar();
  if (isOnScreen()) {
    tabs_[0]->beginAppearance(true, false);
    tabs_[0]->endAppearance(false);
  }
}

ViewController* TabBarController::selectedViewController() const {
  return selected_ < 0 ? nullptr : tabs_[selected_].get();
}

void TabBarController::viewDidLoad() {
  // The bar must be in place before any page, because addPageView looks up its position.
  bar_ = std::make_shared<TabBar>();
  bar_->setAutoresizingMask(kFlexibleWidth | kFlexibleTopMargin);
  view().addSubview(bar_);
  if (auto* vc = selectedViewController()) {
    vc->view().setFrame(view().bounds());
    addPageView(tabs_[selected_]->viewHandle());
  }
  updateTabBar();
}

void TabBarController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // The colours are plain fields that redraw nothing when set, so changes made since the last
  // update are picked up here.
  updateTabBar();
}

void TabBarController::addPageView(const std::shared_ptr<View>& page) {
  // Pages go under the bar.
  page->setAutoresizingMask(kFlexibleSize);
  const auto& views = view().subviews();
  auto at = std::find(views.begin(), views.end(), bar_);
  view().insertSubview(page, static_cast<std::size_t>(at - views.begin()));
}

void TabBarController::updateTabBar() {
  if (!bar_) return;
  const double height = UiHost::installed() ? UiHost::get().profile().tabBarAllowance() : TabBar::kItemsHeight;
  bar_->setFrame(Rect(0, view().height() - height, view().width(), height));
  bar_->setBackgroundColor(barTintColor.alpha > 0 ? barTintColor : Color::white());
  auto* nav = dynamic_cast<NavigationController*>(selectedViewController());
  bar_->setHidden(nav && nav->bottomBarHidden());
  // The controller owns the bar and the bar keeps this callback, so a strong pointer would form a
  // cycle and neither would be freed.
  std::weak_ptr<ViewController> weak = weak_from_this();
  bar_->show(items_, selected_, {tintColor, unselectedTintColor, shadowImage}, [weak](int index) {
    if (auto self = std::static_pointer_cast<TabBarController>(weak.lock())) self->tapTab(index);
  });
}

std::vector<ViewController*> TabBarController::childrenOnScreen() const {
  if (auto* vc = selectedViewController()) return {vc};
  return {};
}

bool TabBarController::setSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return false;
  // Choosing the current tab counts as success, so tapTab reports a repeated tap to didSelect as
  // well.
  if (index == selected_) return true;
  // The shared pointers keep both controllers alive through the appearance calls. Both transitions
  // begin before the old page is removed and end after it.
  auto from = tabs_[selected_];
  auto to = tabs_[index];
  selected_ = index;
  if (isViewLoaded()) {
    to->view().setFrame(view().bounds());
    addPageView(to->viewHandle());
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
  updateTabBar();
  return true;
}

void TabBarController::tapTab(int index) {
  if (setSelectedIndex(index) && didSelect) didSelect(*this, index);
}

}  // namespace vx::kit

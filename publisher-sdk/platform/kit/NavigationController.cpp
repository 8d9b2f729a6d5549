/*
 * Keeps a stack of child controllers and shows the top one's view beneath a navigation bar. push,
 * pop and popToRoot change the stack and the parent links first, then call transition, which
 * brings in the new view, begins the appearance calls and leaves the ending to afterTransition.
 * updateNavigationBar rebuilds the bar from the current state, so it can be called repeatedly.
 * Work put off until later holds weak pointers and skips controllers that have gone.
 */
#include "publisher-sdk/platform/kit/NavigationController.h"

#include <algorithm>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/NavigationBar.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

NavigationController::NavigationController(const std::shared_ptr<ViewController>& root) {
  // A root that already has a parent is not taken over; the stack then stays empty, which the
  // other methods allow for.
  if (!root || root->parent()) return;
  addChild(root);
  stack_.push_back(root);
}

void NavigationController::viewDidLoad() {
  bar_ = std::make_shared<NavigationBar>();
  bar_->setAutoresizingMask(kFlexibleWidth);
  // The bar goes in before the page, because addPageView looks for it to insert the page beneath.
  view().addSubview(bar_);
  if (!stack_.empty()) {
    stack_.back()->view().setFrame(view().bounds());
    addPageView(stack_.back()->viewHandle());
  }
  updateNavigationBar();
  if (UiHost::installed()) {
    if (auto self = std::static_pointer_cast<NavigationController>(weak_from_this().lock()))
      UiHost::get().addEdgePanNavigation(self);
  }
}

void NavigationController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  updateNavigationBar();
  // The queued second update picks up changes made to the page's items after this call.
  updateNavigationBarSoon();
}

void NavigationController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  updateNavigationBar();
}

void NavigationController::addPageView(const std::shared_ptr<View>& page) {
  page->setAutoresizingMask(kFlexibleSize);
  const auto& views = view().subviews();
  auto at = std::find(views.begin(), views.end(), bar_);
  // Inserting at the bar's own index puts the page just below it, so the bar stays on top.
  view().insertSubview(page, static_cast<std::size_t>(at - views.begin()));
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
  // Remembered even before the bar exists; updateNavigationBar applies it once the view is loaded.
  barHidden_ = hidden;
  if (bar_) bar_->setHidden(hidden);
}

void NavigationController::updateNavigationBar() {
  if (!bar_) return;
  // Over the status bar's strip and the items' strip, as the pages allow for.
  double allowance = UiHost::installed() ? UiHost::get().profile().navigationBarAllowance()
                                         : NavigationBar::kItemsHeight + 20;
  bar_->setFrame(Rect(0, 0, view().width(), allowance));
  bar_->setBackgroundColor(barTintColor.alpha > 0 ? barTintColor : Color::white());
  bar_->setHidden(barHidden_);
  ViewController* top = topViewController();
  bar_->show(top ? &top->navigationItem() : nullptr, titleColor);
}

void NavigationController::updateNavigationBarSoon() {
  if (!Host::installed()) return;
  std::weak_ptr<ViewController> weak = weak_from_this();
  Host::get().mainQueue().post([weak] {
    if (auto nav = std::static_pointer_cast<NavigationController>(weak.lock())) nav->updateNavigationBar();
  });
}

std::vector<ViewController*> NavigationController::childrenOnScreen() const {
  if (stack_.empty()) return {};
  return {stack_.back().get()};
}

bool NavigationController::bottomBarHidden() const {
  // Starts at 1 because the root was not pushed. One such page anywhere above it is enough, even
  // when the top page does not ask for it.
  for (std::size_t i = 1; i < stack_.size(); ++i)
    if (stack_[i]->hidesBottomBarWhenPushed()) return true;
  return false;
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, bool animated,
                                      std::vector<std::shared_ptr<ViewController>> leaving) {
  // Read once and carried into the closure, so the begin and end calls stay paired even if this
  // controller leaves the screen in between.
  const bool onScreen = isOnScreen();
  // Before the view is loaded nothing is inserted; viewDidLoad adds the top page itself.
  if (isViewLoaded() && to) {
    to->view().setFrame(view().bounds());
    addPageView(to->viewHandle());
  }
  if (onScreen) {
    if (from) from->beginAppearance(false, animated);
    if (to) to->beginAppearance(true, animated);
  }
  updateNavigationBar();
  // A page pushed with the bottom bar hidden takes the tab bar away (and back on its pop).
  if (TabBarController* tabs = tabBarController()) tabs->updateTabBar();
  std::weak_ptr<ViewController> weakFrom = from;
  std::weak_ptr<ViewController> weakTo = to;
  std::weak_ptr<ViewController> weakNav = weak_from_this();
  // leaving is captured only to keep popped controllers alive until the end; the stack and parent
  // no longer hold them, and weakFrom could expire before its view is removed. A push passes none,
  // as the covered page stays on the stack.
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
    if (nav) nav->updateNavigationBar();
  });
}

bool NavigationController::push(const std::shared_ptr<ViewController>& vc, bool animated) {
  if (!vc || vc->parent() || vc.get() == this) return false;
  edgePanAbandon();
  auto from = stack_.empty() ? nullptr : stack_.back();
  addChild(vc);
  // Checked before the stack changes, so a refused child leaves it untouched.
  if (vc->parent() != this) return false;  // a controller above this one
  stack_.push_back(vc);
  // The first page of an empty stack has nothing to replace, so it is not animated.
  transition(from, vc, animated && from != nullptr, {});
  return true;
}

std::shared_ptr<ViewController> NavigationController::pop(bool animated) {
  // The root cannot be popped.
  if (stack_.size() < 2) return nullptr;
  edgePanAbandon();
  if (edgePanPopping_) animated = false;
  auto leaving = stack_.back();
  stack_.pop_back();
  leaving->removeFromParent();
  transition(leaving, stack_.back(), animated, {leaving});
  return leaving;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRoot(bool animated) {
  if (stack_.size() < 2) return {};
  edgePanAbandon();
  if (edgePanPopping_) animated = false;
  // For a stack of A, B, C this is B and C, in stack order, and the transition runs from C to A.
  std::vector<std::shared_ptr<ViewController>> gone(stack_.begin() + 1, stack_.end());
  auto top = stack_.back();
  stack_.resize(1);
  for (auto& vc : gone) {
    vc->removeFromParent();
    // Covered pages lose their views now; the top page's view stays until the transition ends.
    if (vc != top && vc->isViewLoaded()) vc->view().removeFromSuperview();
  }
  transition(top, stack_.back(), animated, gone);
  return gone;
}

}  // namespace vx::kit

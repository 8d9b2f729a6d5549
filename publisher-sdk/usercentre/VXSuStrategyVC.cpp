/*
 * Shows two pages side by side in a paging scroll view, with a two-button switch above them. Pages
 * and buttons are tied together by position: page `index` belongs to the button tagged `index +
 * 10`. A tap selects the button and scrolls to its page, while a swipe works the other way round
 * and selects the button of the page it stops on. A page's view is built when scrolling first ends
 * on it, and `nowBtn_` records the current choice, which layout uses to keep that page in view.
 */
#include "publisher-sdk/usercentre/VXSuStrategyVC.h"

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXPingVC.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXStrategyVC.h"

namespace vx {

namespace {

const kit::DeviceProfile& strategyProfile() {
  // Static, so the returned reference stays valid when there is no current host to ask.
  static const kit::DeviceProfile fallback;
  kit::UiHost* host = kit::UiHost::current();
  return host ? host->profile() : fallback;
}

}  // namespace

void VXSuStrategyVC::viewDidLoad() {
  setTitle("攻略");
  navigationItem().leftBarItem = backBtn();
  view().setBackgroundColor(colorWithHexString("#F9F9F9"));
  // The comma expression calls `topView()` first, which creates the view on first use, and then
  // yields the shared pointer member. Passing `topView_` alone would hand over null here.
  view().addSubview(std::shared_ptr<kit::View>((topView(), topView_)));
  // The order fixes the page indexes: this child is page 0 and the next is page 1, matching the
  // titles and tags of the switch's buttons.
  addChild(std::make_shared<VXStrategyVC>());
  addChild(std::make_shared<VXPingVC>());
  view().addSubview(std::shared_ptr<kit::View>((scrollView(), scrollView_)));
  // No scrolling has happened yet, so this is called by hand to build the page at offset 0.
  scrollViewDidEndScrollingAnimation();
}

kit::View& VXSuStrategyVC::topView() {
  if (!topView_) {
    const double y = strategyProfile().hasHomeIndicator() ? 109 : 85;
    topView_ = std::make_shared<kit::View>(kit::Rect(0, y, 240, 36));
    // Centres the switch across the view and keeps its height position: in a view 375 wide the
    // centre is at 187.5 and the left edge at 67.5.
    topView_->setCenter({view().width() / 2, topView_->center().y});
    topView_->setAutoresizingMask(kit::kFlexibleLeftMargin | kit::kFlexibleRightMargin);
    topView_->setBackgroundColor(kit::Color::white());
    setLayerBorderWidth(*topView_, 1, colorWithHexString("6137E7"));
    topView_->layer().cornerRadius = 18;
    topView_->setClipsToBounds(true);
    const char* titles[] = {"攻略", "评论"};
    for (int i = 0; i < 2; ++i) {
      auto btn = std::make_shared<kit::Button>(kit::Rect(i * 120.0, 0, 120, 36));
      // Tags are 10 and 11. `button()` adds the same 10, and `doBtnClick()` and the layout step
      // subtract it, so the offset has to change in all of them together.
      btn->setTag(i + 10);
      btn->setTitle(titles[i]);
      btn->setTitleColor(colorWithHexString("#333333"));
      btn->setTitleColor(kit::Color::white(), kit::kStateSelected);
      btn->titleLabel().setFont(kit::Font::system(14));
      btn->setBackgroundColorForState(kit::Color::white(), kit::kStateNormal);
      btn->setBackgroundColorForState(colorWithHexString("6137E7"), kit::kStateSelected);
      kit::Button* raw = btn.get();
      btn->addTarget(kit::ControlEvent::kTouchUpInside, [this, raw](kit::Control&) { doBtnClick(*raw); });
      topView_->addSubview(btn);
      if (i == 0) {
        btn->setSelected(true);
        // Set together with the selected state, so the first tap on the other button has one to
        // deselect.
        nowBtn_ = raw;
      }
    }
  }
  return *topView_;
}

const std::shared_ptr<kit::Button>& VXSuStrategyVC::backBtn() {
  if (!backBtn_) {
    backBtn_ = std::make_shared<kit::Button>(kit::Rect(0, 0, 25, 25));
    backBtn_->setAccessibilityIdentifier("goBack");
    backBtn_->setImage(sdkImageNamed("VX_nav_back.png"));
    // Held weakly because the button is also handed to the navigation item, so the handler does
    // not rely on the controller still being there.
    std::weak_ptr<kit::ViewController> weak = weak_from_this();
    backBtn_->addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control&) {
      if (auto self = std::static_pointer_cast<VXSuStrategyVC>(weak.lock())) self->goBack();
    });
  }
  return backBtn_;
}

void VXSuStrategyVC::goBack() {
  kit::NavigationController* nav = navigationController();
  // Dismissing the navigation controller closes the whole stack; without one, this controller is
  // dismissed itself.
  kit::ViewController& leaving = nav ? static_cast<kit::ViewController&>(*nav) : *this;
  // The completion captures nothing, since this controller may already be gone when it runs.
  leaving.dismiss(true, [] {
    if (!ShareVale::sharedInstance().isHideSuspend) ZQTHelperBtn::show();
  });
}

kit::Button* VXSuStrategyVC::button(int index) const {
  if (!topView_) return nullptr;
  for (const auto& sub : topView_->subviews())
    if (sub->tag() == index + 10) return dynamic_cast<kit::Button*>(sub.get());
  return nullptr;
}

kit::ScrollView& VXSuStrategyVC::scrollView() {
  if (!scrollView_) {
    // Calling `topView()` makes sure the switch exists before it is measured. Its bottom is 85 +
    // 36 = 121, or 145 with a home indicator, so the pages start at 142 or 166.
    const double y = topView().bottom() + 21;
    const double tabBar = strategyProfile().tabBarAllowance();
    scrollView_ = std::make_shared<kit::ScrollView>(kit::Rect(0, y, view().width(), view().height() - y - tabBar));
    // Two pages wide, matching the two child controllers; a third page would need a wider content
    // size as well as its own button.
    scrollView_->setContentSize({view().width() * 2, 0});
    scrollView_->setAutoresizingMask(kit::kFlexibleSize);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setBackgroundColor(kit::Color::clear());
    scrollView_->setPagingEnabled(true);
    scrollView_->setBounces(false);
    scrollView_->delegate.didEndScrollingAnimation = [this](kit::ScrollView&) { scrollViewDidEndScrollingAnimation(); };
    scrollView_->delegate.didEndDecelerating = [this](kit::ScrollView&) { scrollViewDidEndDecelerating(); };
  }
  return *scrollView_;
}

void VXSuStrategyVC::scrollViewDidEndScrollingAnimation() {
  kit::ScrollView& sv = scrollView();
  // A view without a width would cause a division by zero below.
  if (sv.width() <= 0) return;
  // The fraction is cut off: with a width of 375, offset 375 gives page 1 and anything from 0 up
  // to 375 gives page 0.
  const auto index = static_cast<std::size_t>(sv.contentOffset().x / sv.width());
  if (index >= children().size()) return;
  const auto& child = children()[index];
  // A built page is left alone, so it is added to the scroll view once.
  if (child->isViewLoaded()) return;
  child->view().setFrame(kit::Rect(sv.contentOffset().x, 0, sv.width(), sv.height()));
  // This shared pointer points at the page's view but shares ownership of the controller, so the
  // scroll view keeps the controller alive with it.
  sv.addSubview(std::shared_ptr<kit::View>(child, &child->view()));
  // A page built while the container shows appears at once (it lays itself out then).
  if (isOnScreen()) {
    child->beginAppearance(true, false);
    child->endAppearance(false);
  }
}

void VXSuStrategyVC::viewWillLayoutSubviews() {
  // Uses the member, not `scrollView()`, so a layout pass does not create the scroll view. Without
  // a chosen button, page 0 is kept in view.
  if (scrollView_) ucLayoutPager(*scrollView_, children(), nowBtn_ ? nowBtn_->tag() - 10 : 0);
}

std::vector<kit::ViewController*> VXSuStrategyVC::childrenOnScreen() const {
  std::vector<kit::ViewController*> loaded;
  for (const auto& child : children())
    if (child->isViewLoaded()) loaded.push_back(child.get());
  return loaded;
}

void VXSuStrategyVC::scrollViewDidEndDecelerating() {
  // Builds the page first, so it is there before the switch changes to it.
  scrollViewDidEndScrollingAnimation();
  kit::ScrollView& sv = scrollView();
  if (sv.width() <= 0) return;
  if (kit::Button* btn = button(static_cast<int>(sv.contentOffset().x / sv.width()))) doBtnClick(*btn);
}

void VXSuStrategyVC::doBtnClick(kit::Button& btn) {
  // Stops here when the page is already chosen, as after a swipe that springs back to the same
  // page.
  if (&btn == nowBtn_) return;
  btn.setSelected(true);
  if (nowBtn_) nowBtn_->setSelected(false);
  // Updated before scrolling starts, so a layout pass during the animation already aims for the
  // new page.
  nowBtn_ = &btn;
  kit::ScrollView& sv = scrollView();
  // Tag 11 in a view 375 wide gives 375 * 1 = 375. The move is animated, and the page's view is
  // built when the animation ends.
  sv.setContentOffset({sv.width() * (btn.tag() - 10), sv.contentOffset().y}, true);
}

}  // namespace vx

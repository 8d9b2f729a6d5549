/*
 * Builds a four-button switch over a horizontal pager and keeps the two in step. A tap goes to
 * doBtnClick, which moves the selection and scrolls; a swipe ends in scrollViewDidEndDecelerating,
 * which passes the matching button to doBtnClick. nowBtn_ is the shared record of the current
 * page, and layout reads it too. A page's view is loaded only when the scroll first comes to rest
 * on it. Child i, title i and button tag i + 10 must all stand for the same page.
 */
#include "publisher-sdk/usercentre/VXSuWelfareVC.h"

#include <cmath>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXActivityVC.h"
#include "publisher-sdk/usercentre/VXServerVC.h"
#include "publisher-sdk/usercentre/VXWelfareVC.h"

namespace vx {

void VXSuWelfareVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  _initUI();
}

void VXSuWelfareVC::_initUI() {
  setTitle("福利");
  navigationItem().leftBarItem = backBtn();
  view().setBackgroundColor(colorWithHexString("#F9F9F9"));
  view().addSubview(topView());
  // The children must exist before scrollView() is first called, because building it loads page 0
  // straight away.
  addVcs();
  view().addSubview(scrollView());
}

void VXSuWelfareVC::addVcs() {
  auto& builders = kit::UiHost::get().builders();
  // This order must match the titles in topView: index 2, for example, is both the third title and
  // the gift scene.
  std::shared_ptr<kit::ViewController> pages[kPages] = {
      builders.instantiateScene(VXWelfareVC::kStoryboard, VXWelfareVC::kScene),
      std::make_shared<VXActivityVC>(),
      builders.instantiateScene(VXGiftVC::kStoryboard, VXGiftVC::kScene),
      builders.instantiateScene(VXServerVC::kStoryboard, VXServerVC::kScene),
  };
  // A scene without a builder still takes its place, so page indices hold.
  for (auto& page : pages) addChild(page ? page : std::make_shared<kit::ViewController>());
}

const std::shared_ptr<kit::Button>& VXSuWelfareVC::backBtn() {
  if (!backBtn_) {
    backBtn_ = std::make_shared<kit::Button>(kit::Rect(0, 0, 25, 25));
    backBtn_->setAccessibilityIdentifier("goBack");
    backBtn_->setImage(sdkImageNamed("VX_nav_back.png"));
    // The page owns the button, so a strong capture here would keep the two alive through each
    // other.
    std::weak_ptr<kit::ViewController> weak = weak_from_this();
    backBtn_->addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control&) {
      if (auto self = std::static_pointer_cast<VXSuWelfareVC>(weak.lock())) self->goBack();
    });
  }
  return backBtn_;
}

void VXSuWelfareVC::goBack() {
  kit::NavigationController* nav = navigationController();
  kit::ViewController& leaving = nav ? static_cast<kit::ViewController&>(*nav) : *this;
  leaving.dismiss(true, [] {
    if (!ShareVale::sharedInstance().isHideSuspend) ZQTHelperBtn::show();
  });
}

const std::shared_ptr<kit::View>& VXSuWelfareVC::topView() {
  if (topView_) return topView_;
  // Leaves 32 on each side: a 375-wide view gives a 311-wide switch, and each button is 77.75
  // wide.
  const double width = view().width() - 64;
  topView_ = std::make_shared<kit::View>(kit::Rect(32, isHomeIndicatorDevice() ? 109 : 85, width, 36));
  topView_->setAccessibilityIdentifier("topView");
  topView_->setAutoresizingMask(kit::kFlexibleWidth);
  setCenterX(*topView_, view().width() / 2);
  topView_->setBackgroundColor(kit::Color::white());
  setLayerBorderWidth(*topView_, 1, colorWithHexString("6137E7"));
  topView_->layer().cornerRadius = 18;
  topView_->setClipsToBounds(true);
  const char* titles[kPages] = {"福利", "活动", "礼包", "开服"};
  const double w = width / kPages;
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  for (int i = 0; i < kPages; ++i) {
    auto button = ucButton(*topView_, titles[i], kit::Rect(i * w, 0, w, 36), titles[i], [weak](kit::Button& b) {
      if (auto self = std::static_pointer_cast<VXSuWelfareVC>(weak.lock())) self->doBtnClick(b);
    });
    // Button 2 carries tag 12. switchButton(2) searches for 12, and doBtnClick subtracts 10 to get
    // page 2, so the offset must change in all those places together, and in
    // viewWillLayoutSubviews.
    button->setTag(i + 10);
    // Quarters of the switch at any width.
    button->setAutoresizingMask(kit::kFlexibleLeftMargin | kit::kFlexibleWidth | kit::kFlexibleRightMargin);
    button->titleLabel().setFont(kit::Font::system(14));
    button->setTitleColor(colorWithHexString("#333333"));
    button->setTitleColor(kit::Color::white(), kit::kStateSelected);
    button->setBackgroundImage(kit::imageWithColor(kit::Color::white()));
    button->setBackgroundImage(kit::imageWithColor(colorWithHexString("6137E7")), kit::kStateSelected);
    // Selected by hand because doBtnClick would call scrollView() and build the pager before
    // addVcs has supplied its pages. nowBtn_ is a bare pointer; the button lives on as a subview
    // of topView_.
    if (i == 0) {
      button->setSelected(true);
      nowBtn_ = button.get();
    }
  }
  return topView_;
}

// Gives null before the switch is built or when no button has the index.
kit::Button* VXSuWelfareVC::switchButton(int index) const {
  if (!topView_) return nullptr;
  for (const auto& child : topView_->subviews())
    if (child->tag() == index + 10) return dynamic_cast<kit::Button*>(child.get());
  return nullptr;
}

const std::shared_ptr<kit::ScrollView>& VXSuWelfareVC::scrollView() {
  if (scrollView_) return scrollView_;
  // The pager starts 21 below the switch: 85 + 36 + 21 = 142, or 166 where the switch sits at 109.
  // Its height is what remains above the tab bar.
  const double y = topView()->bottom() + 21;
  scrollView_ = std::make_shared<kit::ScrollView>(
      kit::Rect(0, y, view().width(), view().height() - y - tabBarAllowance()));
  scrollView_->setAccessibilityIdentifier("pages");
  scrollView_->setAutoresizingMask(kit::kFlexibleSize);
  // Four view widths, so 1500 for a 375-wide view. The zero height leaves no vertical range.
  scrollView_->setContentSize(kit::Size{view().width() * kPages, 0});
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setBackgroundColor(kit::Color::clear());
  scrollView_->setPagingEnabled(true);
  scrollView_->setBounces(false);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  scrollView_->delegate.didEndScrollingAnimation = [weak](kit::ScrollView& s) {
    if (auto self = std::static_pointer_cast<VXSuWelfareVC>(weak.lock())) self->scrollViewDidEndScrollingAnimation(s);
  };
  scrollView_->delegate.didEndDecelerating = [weak](kit::ScrollView& s) {
    if (auto self = std::static_pointer_cast<VXSuWelfareVC>(weak.lock())) self->scrollViewDidEndDecelerating(s);
  };
  // No scroll event has happened yet, so this call loads the first page: offset 0 gives index 0.
  scrollViewDidEndScrollingAnimation(*scrollView_);
  return scrollView_;
}

void VXSuWelfareVC::viewWillLayoutSubviews() {
  // Tests the member instead of calling scrollView(), so a layout pass never builds the pager
  // early. The current index goes along so the layout can keep to the selected page.
  if (scrollView_) ucLayoutPager(*scrollView_, children(), nowBtn_ ? nowBtn_->tag() - 10 : 0);
}

void VXSuWelfareVC::scrollViewDidEndScrollingAnimation(kit::ScrollView& scroll) {
  // A pager without width would make the division below meaningless.
  if (scroll.width() <= 0) return;
  const double x = scroll.contentOffset().x;
  // With a width of 375, offset 750 gives page 2, while 749 still gives page 1.
  const double index = std::floor(x / scroll.width());
  // Written as a negated range so that a NaN index is turned away as well as one past the
  // children.
  if (!(index >= 0 && index < static_cast<double>(children().size()))) return;
  const auto& page = children()[static_cast<std::size_t>(index)];
  // A loaded view marks a page as already added. Code that touches page->view() before the first
  // visit would therefore stop the page from ever being added here.
  if (page->isViewLoaded()) return;
  page->view().setFrame(kit::Rect(x, 0, scroll.width(), scroll.height()));
  scroll.addSubview(page->viewHandle());
}

void VXSuWelfareVC::scrollViewDidEndDecelerating(kit::ScrollView& scroll) {
  // Loads the page first, then moves the selection. When doBtnClick scrolls afterwards, it aims at
  // the offset the swipe has already reached.
  scrollViewDidEndScrollingAnimation(scroll);
  if (scroll.width() <= 0) return;
  const double index = std::floor(scroll.contentOffset().x / scroll.width());
  if (!(index >= 0 && index < kPages)) return;
  if (kit::Button* button = switchButton(static_cast<int>(index))) doBtnClick(*button);
}

void VXSuWelfareVC::doBtnClick(kit::Button& button) {
  // Ends a repeated tap, and also a swipe that settles back on the same page, without scrolling.
  if (&button == nowBtn_) return;
  button.setSelected(true);
  if (nowBtn_) nowBtn_->setSelected(false);
  // Updated before the scroll starts, so a layout pass during the animation already uses the new
  // page.
  nowBtn_ = &button;
  kit::ScrollView& scroll = *scrollView();
  // Button tag 13 at a width of 375 scrolls to 1125. The page itself is loaded when the animation
  // ends, so pages passed on the way are not loaded by this jump.
  scroll.setContentOffset(kit::Point{scroll.width() * (button.tag() - 10), scroll.contentOffset().y}, true);
}

}  // namespace vx

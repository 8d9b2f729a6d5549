/*
 * Shows the guides tab, a switch over a scroll view with two child pages, on different device
 * profiles and checks layout, lazy loading and the comment bar. Each test calls open() first,
 * which sets the profile and loads the tab's view. Animations run on the fixture's clock, so a
 * test advances it before it looks at the state an animation leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingVC.h"
#include "publisher-sdk/usercentre/VXSuStrategyVC.h"

namespace vx::test {
namespace {

class GuidesTabTest : public LoginScreenTest {
 protected:
  // The profile is set before the tab exists, so that the layout is worked out for that screen.
  // The last call forces the tab's view to load.
  void open(kit::DeviceProfile profile) {
    kit::UiHost::get().setProfile(profile);
    tab = std::make_shared<VXSuStrategyVC>();
    nav = std::make_shared<kit::NavigationController>(tab);
    root->present(nav, false);
    tab->view();
  }
  void TearDown() override {
    tab.reset();
    nav.reset();
    LoginScreenTest::TearDown();
  }
  std::shared_ptr<VXSuStrategyVC> tab;
  std::shared_ptr<kit::NavigationController> nav;
};

TEST_F(GuidesTabTest, GeometryFollowsTheHomeIndicator) {
  struct Case {
    kit::DeviceProfile profile;
    // With a home indicator the switch sits 24 points lower (85 to 109) and the tab bar takes 34
    // more (49 to 83).
    double switchY, tabBar;
  } cases[] = {{kit::DeviceProfile{}, 85, 49}, {kit::DeviceProfile::withHomeIndicator(), 109, 83}};
  for (const auto& c : cases) {
    open(c.profile);
    EXPECT_EQ(tab->topView().y(), c.switchY);
    EXPECT_EQ(tab->scrollView().bottom(), tab->view().height() - c.tabBar);
    // Ends and restarts the fixture by hand so that the next profile starts afresh. The last
    // SetUp() leaves a live fixture for the TearDown() that GoogleTest runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(GuidesTabTest, CommentPageIsBuiltOnlyWhenShownAndTheSwitchFollows) {
  open(kit::DeviceProfile{});
  const auto& pages = tab->children();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0]->isViewLoaded());
  EXPECT_FALSE(pages[1]->isViewLoaded());
  kit::Button* guides = tab->button(0);
  kit::Button* comments = tab->button(1);
  tab->doBtnClick(*guides);  // already selected: nothing
  EXPECT_EQ(tab->scrollView().contentOffset().x, 0);
  tab->doBtnClick(*comments);
  EXPECT_EQ(tab->nowBtn(), comments);
  EXPECT_FALSE(guides->isSelected());
  clock->advance(1);  // the scrolling animation ends
  ASSERT_TRUE(pages[1]->isViewLoaded());
  EXPECT_EQ(pages[1]->view().x(), tab->scrollView().width());
  // Setting the offset and then reporting the end of deceleration stands for a finger swipe back;
  // the switch takes its selection from the offset.
  tab->scrollView().setContentOffset({0, 0});
  tab->scrollViewDidEndDecelerating();
  EXPECT_EQ(tab->nowBtn(), guides);
  EXPECT_TRUE(guides->isSelected());
}

// Under the switch the comment page is short: with four lines typed and the
// sticker keyboard up, the bar stays whole between the page's top and the
// board, its caret's line in sight, and its send button takes a tap.
TEST_F(GuidesTabTest, AFourLineCommentStaysWholeOverTheStickerKeyboardUnderTheSwitch) {
  open(kit::DeviceProfile{});
  tab->doBtnClick(*tab->button(1));
  clock->advance(1);
  auto page = std::dynamic_pointer_cast<VXPingVC>(tab->children()[1]);
  ASSERT_NE(page, nullptr);
  VXInputView& bar = page->inputView();
  ASSERT_TRUE(bar.textView().becomeFirstResponder());
  while (bar.textView().textLayout().lines().size() < 4) bar.textView().insertText("four lines ");
  clock->advance(1);
  bar.toggleKeyboardDidClick();
  clock->advance(1);
  kit::UiHost& host = kit::UiHost::get();
  // Top edge of the board in screen coordinates. The bar's edges are converted to the same space
  // before they are compared, with 1e-6 of slack for rounding.
  const double boardTop = host.profile().screenPoints.height - host.keyboardHeight();
  EXPECT_LE(bar.convertToScreen({0, bar.height()}).y, boardTop + 1e-6);
  EXPECT_GE(bar.convertToScreen({0, 0}).y, page->view().convertToScreen({0, 0}).y - 1e-6);
  kit::Button& send = bar.sendBtn();
  // The hit test must return the button itself, which fails if another view covers its middle or
  // it lies outside a parent.
  EXPECT_EQ(host.hitTest(send.convertToScreen({send.width() / 2, send.height() / 2})), &send);
  const kit::Rect caret = bar.textView().caretRect();
  // The caret is measured in the text's own coordinates, so it is in sight when it lies between
  // the scroll offset and that offset plus the visible height.
  EXPECT_GE(caret.minY(), bar.textView().contentOffset().y - 1e-6);
  EXPECT_LE(caret.maxY(), bar.textView().contentOffset().y + bar.textView().height() + 1e-6);
}

}  // namespace
}  // namespace vx::test

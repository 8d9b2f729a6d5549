#include <gtest/gtest.h>

#include <memory>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/usercentre/VXSuStrategyVC.h"

namespace vx::test {
namespace {

class GuidesTabTest : public LoginScreenTest {
 protected:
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
    double switchY, tabBar;
  } cases[] = {{kit::DeviceProfile{}, 85, 49}, {kit::DeviceProfile::withHomeIndicator(), 109, 83}};
  for (const auto& c : cases) {
    open(c.profile);
    EXPECT_EQ(tab->topView().y(), c.switchY);
    EXPECT_EQ(tab->scrollView().bottom(), tab->view().height() - c.tabBar);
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
  tab->scrollView().setContentOffset({0, 0});
  tab->scrollViewDidEndDecelerating();
  EXPECT_EQ(tab->nowBtn(), guides);
  EXPECT_TRUE(guides->isSelected());
}

}  // namespace
}  // namespace vx::test

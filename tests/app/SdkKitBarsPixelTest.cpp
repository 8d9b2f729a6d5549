#include <gtest/gtest.h>

#include <memory>

#include "SdkOverlayTestSupport.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/NavigationBar.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TabBar.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::test {
namespace {

// A phone-wide screen at scale 1, so bars and alerts fit.
class SdkKitBarsPixelTest : public SdkOverlayPixelTest {
 protected:
  SdkKitBarsPixelTest() : SdkOverlayPixelTest(320, 240, {320, 240}, 1) {}
};

TEST_F(SdkKitBarsPixelTest, TheNavigationBarAndAlertButtonsAreDrawn) {
  auto page = std::make_shared<kit::ViewController>();
  page->view().setBackgroundColor({0, 0, 1, 1});
  auto holder = std::make_shared<kit::View>(kit::Rect(0, 0, 30, 30));
  auto back = std::make_shared<kit::Button>(kit::Rect(0, 0, 30, 30));
  back->setBackgroundColor({0, 1, 0, 1});
  holder->addSubview(back);
  page->navigationItem().leftBarItem = holder;
  auto nav = std::make_shared<kit::NavigationController>(page);
  nav->barTintColor = {1, 0, 0, 1};
  kit::ViewController::showAsRoot(*window(), nav);
  const double bar = nav->navigationBar()->height();
  draw();
  EXPECT_TRUE(sdkNear(at(160, 5), 255, 0, 0)) << "the bar covers the status strip";
  EXPECT_TRUE(sdkNear(at(250, bar - 3), 255, 0, 0)) << "and the items' strip";
  EXPECT_TRUE(sdkNear(at(kit::NavigationBar::kSideMargin + 15, bar - 22), 0, 255, 0)) << "the back item";
  EXPECT_TRUE(sdkNear(at(160, bar + 20), 0, 0, 255)) << "the page below the bar";

  auto alert = std::make_shared<kit::AlertController>("", "");
  alert->addAction({"取消", kit::AlertActionStyle::kCancel, {}});
  alert->addAction({"确定", kit::AlertActionStyle::kDefault, {}});
  ASSERT_TRUE(page->present(alert, false));
  draw();
  const kit::Rect panel = alert->panel()->frame();
  EXPECT_TRUE(sdkNear(at(panel.origin.x + 3, panel.midY()), 255, 255, 255)) << "the panel";
  EXPECT_TRUE(sdkNear(at(160, panel.origin.y - 10), 0, 0, 153, 3)) << "the page dimmed around it";
  ASSERT_EQ(alert->actionButtons().size(), 2u);
  // Each action's title is drawn inside its button in the action colour.
  for (const auto& button : alert->actionButtons()) {
    const kit::Point o = button->convertToScreen({0, 0});
    const kit::Rect f(o.x, o.y, button->width(), button->height());
    int ink = 0;
    for (double y = f.origin.y; y < f.origin.y + f.size.height; ++y)
      for (double x = f.origin.x; x < f.origin.x + f.size.width; ++x) {
        gx::test::Rgba p = at(x + 0.5, y + 0.5);
        if (p.b > 200 && p.b - p.r > 60) ++ink;
      }
    EXPECT_GT(ink, 10) << button->currentTitle();
  }
}

TEST_F(SdkKitBarsPixelTest, TheTabBarIsDrawnOverThePagesAndATapSwitchesItsImages) {
  auto one = std::make_shared<kit::ViewController>();
  one->view().setBackgroundColor({0, 0, 1, 1});
  auto two = std::make_shared<kit::ViewController>();
  two->view().setBackgroundColor({1, 1, 0, 1});
  auto tabs = std::make_shared<kit::TabBarController>();
  tabs->shadowImage = kit::imageWithColor({1, 0, 0, 1});
  const auto on = kit::imageWithColor({0, 1, 0, 1});
  const auto off = kit::imageWithColor({1, 0, 1, 1});
  tabs->setViewControllers({one, two}, {{"一", "", "", off, on}, {"二", "", "", off, on}});
  kit::ViewController::showAsRoot(*window(), tabs);
  const kit::Rect bar = tabs->tabBar()->frame();
  ASSERT_EQ(bar.size.height, kit::TabBar::kItemsHeight);
  const double imageY = bar.origin.y + 6 + kit::TabBar::kImageSide / 2;
  draw();
  EXPECT_TRUE(sdkNear(at(160, bar.origin.y - 10), 0, 0, 255)) << "the page above the bar";
  EXPECT_TRUE(sdkNear(at(160, bar.origin.y + 0.5), 255, 0, 0)) << "the line along the top";
  EXPECT_TRUE(sdkNear(at(4, bar.origin.y + 4), 255, 255, 255)) << "the bar over the page";
  EXPECT_TRUE(sdkNear(at(80, imageY), 0, 255, 0)) << "the selected item's image";
  EXPECT_TRUE(sdkNear(at(240, imageY), 255, 0, 255)) << "the other item's image";

  kit::UiHost::get().tap({240, imageY});
  draw();
  EXPECT_EQ(tabs->selectedIndex(), 1);
  EXPECT_TRUE(sdkNear(at(160, bar.origin.y - 10), 255, 255, 0)) << "the second page";
  EXPECT_TRUE(sdkNear(at(80, imageY), 255, 0, 255));
  EXPECT_TRUE(sdkNear(at(240, imageY), 0, 255, 0));
  EXPECT_TRUE(sdkNear(at(4, bar.origin.y + 4), 255, 255, 255)) << "still over the new page";
}

}  // namespace
}  // namespace vx::test

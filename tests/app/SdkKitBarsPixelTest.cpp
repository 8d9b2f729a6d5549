/*
 * Pixel tests that put kit views into the overlay's window, draw a frame and read back colours at
 * chosen points. Each test follows the same path: build the views, attach them as the window's
 * root or as a subview, call draw, then sample with at. A sample shows the last frame drawn, so
 * every change of state needs another draw before it can be checked. The surfaces are given plain,
 * strongly different colours, so one sample tells which layer is on top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdkOverlayTestSupport.h"
#include "publisher-sdk/platform/kit/ActivityIndicatorView.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/DropdownMenu.h"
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
  // At scale 1 a kit point is one pixel, so whole numbers lie on pixel edges and adding 0.5
  // samples a pixel's middle.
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
  // Read once the controller is on screen; the samples below count from the bar's bottom edge, so
  // they do not depend on how tall the status strip is.
  const double bar = nav->navigationBar()->height();
  draw();
  EXPECT_TRUE(sdkNear(at(160, 5), 255, 0, 0)) << "the bar covers the status strip";
  EXPECT_TRUE(sdkNear(at(250, bar - 3), 255, 0, 0)) << "and the items' strip";
  // Half of the item's 30-point width past the margin, so the sample falls mid-button and not on
  // its edge.
  EXPECT_TRUE(sdkNear(at(kit::NavigationBar::kSideMargin + 15, bar - 22), 0, 255, 0)) << "the back item";
  EXPECT_TRUE(sdkNear(at(160, bar + 20), 0, 0, 255)) << "the page below the bar";

  auto alert = std::make_shared<kit::AlertController>("", "");
  alert->addAction({"取消", kit::AlertActionStyle::kCancel, {}});
  alert->addAction({"确定", kit::AlertActionStyle::kDefault, {}});
  // Presented without animation, so the very next draw already shows the panel and the dimming in
  // their final state.
  ASSERT_TRUE(page->present(alert, false));
  draw();
  const kit::Rect panel = alert->panel()->frame();
  EXPECT_TRUE(sdkNear(at(panel.origin.x + 3, panel.midY()), 255, 255, 255)) << "the panel";
  // The blue page under a 40% black veil: 255 × 0.6 = 153, with 3 levels allowed for rounding.
  EXPECT_TRUE(sdkNear(at(160, panel.origin.y - 10), 0, 0, 153, 3)) << "the page dimmed around it";
  ASSERT_EQ(alert->actionButtons().size(), 2u);
  // Each action's title is drawn inside its button in the action colour.
  for (const auto& button : alert->actionButtons()) {
    // The button's own frame is relative to its parent, while at takes screen points, so the
    // origin is converted first.
    const kit::Point o = button->convertToScreen({0, 0});
    const kit::Rect f(o.x, o.y, button->width(), button->height());
    int ink = 0;
    for (double y = f.origin.y; y < f.origin.y + f.size.height; ++y)
      for (double x = f.origin.x; x < f.origin.x + f.size.width; ++x) {
        gx::test::Rgba p = at(x + 0.5, y + 0.5);
        // Counts only clearly blue pixels: the white panel has b - r = 0 and fails the second
        // test, and the dimmed page's 153 fails the first.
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
  // The order of the two images matters: off is the one shown while an item is not selected, on
  // the one while it is.
  tabs->setViewControllers({one, two}, {{"一", "", "", off, on}, {"二", "", "", off, on}});
  kit::ViewController::showAsRoot(*window(), tabs);
  const kit::Rect bar = tabs->tabBar()->frame();
  ASSERT_EQ(bar.size.height, kit::TabBar::kItemsHeight);
  // The vertical middle of the item images, which start 6 points below the bar's top.
  const double imageY = bar.origin.y + 6 + kit::TabBar::kImageSide / 2;
  draw();
  EXPECT_TRUE(sdkNear(at(160, bar.origin.y - 10), 0, 0, 255)) << "the page above the bar";
  EXPECT_TRUE(sdkNear(at(160, bar.origin.y + 0.5), 255, 0, 0)) << "the line along the top";
  EXPECT_TRUE(sdkNear(at(4, bar.origin.y + 4), 255, 255, 255)) << "the bar over the page";
  // Two items share 320 points, 160 each, so their images are centred at x = 80 and x = 240.
  EXPECT_TRUE(sdkNear(at(80, imageY), 0, 255, 0)) << "the selected item's image";
  EXPECT_TRUE(sdkNear(at(240, imageY), 255, 0, 255)) << "the other item's image";

  // The tap goes straight to the kit's host, not through the GL view; the images are compared
  // again only after the redraw.
  kit::UiHost::get().tap({240, imageY});
  draw();
  EXPECT_EQ(tabs->selectedIndex(), 1);
  EXPECT_TRUE(sdkNear(at(160, bar.origin.y - 10), 255, 255, 0)) << "the second page";
  EXPECT_TRUE(sdkNear(at(80, imageY), 255, 0, 255));
  EXPECT_TRUE(sdkNear(at(240, imageY), 0, 255, 0));
  EXPECT_TRUE(sdkNear(at(4, bar.origin.y + 4), 255, 255, 255)) << "still over the new page";
}

TEST_F(SdkKitBarsPixelTest, DropdownOptionsAreDrawnCentredInTheirRows) {
  auto holder = std::make_shared<kit::View>(kit::Rect(0, 0, 320, 240));
  holder->setBackgroundColor(kit::Color::white());
  window()->addSubview(holder);
  auto menu = std::make_shared<kit::DropdownMenu>(kit::Rect(40, 20, 100, 30));
  menu->setTitle("后台代充");
  menu->optionFont = kit::Font::system(12);
  menu->optionTextColor = {0, 0, 0, 1};
  menu->optionIconSize = kit::Size{1, 1};
  const std::vector<std::string> options = {"后台代充", "金币兑换", "渠道代充中心"};
  // Both callbacks hold options by reference, so the menu may call them only while this test body
  // runs.
  menu->dataSource.numberOfOptions = [&](kit::DropdownMenu&) { return static_cast<int>(options.size()); };
  menu->dataSource.titleForOption = [&](kit::DropdownMenu&, int i) { return options[static_cast<std::size_t>(i)]; };
  holder->addSubview(menu);
  menu->open();
  draw();
  // Without this check a menu with no rows would skip the loop below and pass.
  ASSERT_EQ(menu->optionButtons().size(), options.size());
  for (const auto& row : menu->optionButtons()) {
    SCOPED_TRACE(row->currentTitle());
    const kit::Point o = row->convertToScreen({0, 0});
    // The first and last columns with ink, half a point in from the row's edges.
    double left = -1, right = -1;
    // Columns are scanned from left to right and each is left at its first dark pixel: the first
    // inked column sets left, and every inked one moves right along. In a 100-point row starting
    // at x = 40, ink from 60.5 to 119.5 has its midpoint at 90, the row's centre.
    for (double x = o.x + 0.5; x < o.x + row->width(); ++x) {
      for (double y = o.y + 0.5; y < o.y + row->height(); ++y) {
        if (at(x, y).r < 128) {
          if (left < 0) left = x;
          right = x;
          break;
        }
      }
    }
    // Left stays -1 when no column has ink, which would make the midpoint below meaningless.
    ASSERT_GE(left, 0) << "the title is drawn";
    EXPECT_NEAR((left + right) / 2, o.x + row->width() / 2, 1.5) << "centred: ink from " << left << " to " << right;
  }
}

TEST_F(SdkKitBarsPixelTest, AnActivityIndicatorDrawsAWheelOfSpokesOnlyWhileItTurns) {
  auto holder = std::make_shared<kit::View>(kit::Rect(0, 0, 320, 240));
  holder->setBackgroundColor(kit::Color::white());
  window()->addSubview(holder);
  auto wheel = std::make_shared<kit::ActivityIndicatorView>(kit::Rect(110, 70, 100, 100));
  wheel->setColor({1, 0, 0, 1});
  holder->addSubview(wheel);
  // Red ink in the wheel's box: how much, and whether the hub stays clear.
  auto redInk = [&] {
    int ink = 0;
    for (double y = 70.5; y < 170; ++y)
      for (double x = 110.5; x < 210; ++x) {
        const gx::test::Rgba p = at(x, y);
        // White fails on its green of 255, while a spoke's soft edge still counts: red covering
        // half a pixel over white gives about 255, 128, 128.
        if (p.r > 200 && p.g < 160) ++ink;
      }
    return ink;
  };
  draw();
  EXPECT_EQ(redInk(), 0) << "stopped, the wheel is hidden";
  wheel->startAnimating();
  draw();
  EXPECT_GT(redInk(), 60) << "the spokes";
  EXPECT_TRUE(sdkNear(at(160, 120), 255, 255, 255)) << "round an empty hub";
  // The wheel is 37 points across, so this is y = 120 - 18.5 + 2 = 103.5, two points inside its
  // top edge. The clock is not advanced after the start, so the leading spoke has not moved on.
  EXPECT_TRUE(sdkNear(at(160, 120 - 37.0 / 2 + 2), 255, 0, 0, 8)) << "the leading spoke at the top";
  // Inside the view's 100-point box but about 64 points from its centre, far beyond the wheel's
  // radius of 18.5: a larger frame must not stretch the wheel.
  EXPECT_TRUE(sdkNear(at(115, 75), 255, 255, 255)) << "the wheel keeps to its diameter";
  wheel->stopAnimating();
  draw();
  EXPECT_EQ(redInk(), 0);
}

}  // namespace
}  // namespace vx::test

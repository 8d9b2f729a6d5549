// Every screen of every road opened at 1136 × 640 and, while it is shown, the
// window resized to other shapes, as a player drags its edge: at each size the
// screen is whole (every rule of the audit) and has laid itself out again (its
// views follow the window the way they were placed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenAuditFixture.h"
#include "ScreenAuditViews.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/usercentre/VXActivityVC.h"

namespace vx::test {
namespace {

struct ResizeShape {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

constexpr ResizeShape kResizeOpened{1136, 640};
// Wider, smaller at the same shape, then taller than wide.
constexpr ResizeShape kResizeShapes[] = {{1800, 600}, {800, 450}, {700, 1000}};

// A window opened at 1136 × 640 with room to grow.
class ScreenAuditResizing : public ScreenAuditFixture {
 protected:
  ScreenAuditResizing() : ScreenAuditFixture(kit::DeviceProfile{}, 1800, 1000) {}

  // The pixels the overlay draws over the view's frame now.
  std::vector<std::uint8_t> drawnPixels(const kit::View& view) {
    stage.draw();
    const auto all = stage.read();
    const double scale = kit::UiHost::get().profile().scale;
    const kit::Point at = view.convertToScreen({0, 0});
    std::vector<std::uint8_t> out;
    const int x0 = static_cast<int>(at.x * scale), x1 = static_cast<int>((at.x + view.width()) * scale);
    const int y0 = static_cast<int>(at.y * scale), y1 = static_cast<int>((at.y + view.height()) * scale);
    for (int y = std::max(0, y0); y < std::min(stage.height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(stage.width(), x1); ++x) {
        const std::uint8_t* p = &all[(static_cast<std::size_t>(stage.height() - 1 - y) * stage.width() + x) * 4];
        out.insert(out.end(), p, p + 3);
      }
    return out;
  }

  void resizeWindow(const ResizeShape& shape) {
    ASSERT_TRUE(stage.resize(shape.width, shape.height)) << shape.name();
    stage.draw();  // the overlay fits the kit's screen to the window
    rest(1);
  }
};

class ScreenAuditResizeTest : public ScreenAuditResizing, public ::testing::WithParamInterface<int> {};
class ScreenAuditGiftsTest : public ScreenAuditResizing {};

TEST_P(ScreenAuditResizeTest, EveryScreenLaysOutAgainWhenTheWindowIsResizedWhileItShows) {
  const AuditRoad& road = screenAuditRoads().at(GetParam());
  const std::string folder = shotFolder("resized");
  walk(road, [&](const AuditScreen& screen, int index) {
    auditor->notePlaces();
    for (const ResizeShape& shape : kResizeShapes) {
      SCOPED_TRACE(shape.name());
      resizeWindow(shape);
      if (HasFatalFailure()) return false;
      const std::string name = std::string(screen.name) + "@" + shape.name();
      for (const AuditFailure& failure : auditor->check(name)) ADD_FAILURE() << failure.message();
      for (const AuditFailure& failure : auditor->checkPlacesFollow(name)) ADD_FAILURE() << failure.message();
      writeShot(folder, road, index, name);
    }
    // The road goes on at the size it was opened at.
    resizeWindow(kResizeOpened);
    return true;
  });
}

// A view that keeps its frame when the window widens is named: the cash
// desk's list of pay ways without its autoresizing.
TEST_F(ScreenAuditGiftsTest, AViewLeftWhereItWasWhenTheWindowWidensFailsFollows) {
  loggedIn();
  pay("100");
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find(world->coinBalanceText()) != nullptr; }));
  rest();
  kit::View* list = driver->find("tableView");
  ASSERT_NE(list, nullptr);
  list->setAutoresizingMask(kit::kAutoresizeNone);
  auditor->notePlaces();
  ASSERT_NO_FATAL_FAILURE(resizeWindow({1800, 600}));
  std::string all;
  bool named = false;
  for (const AuditFailure& f : auditor->checkPlacesFollow("cash-desk")) {
    all += f.message() + "\n";
    named = named || (f.rule == "follows" && f.message().find("#tableView") != std::string::npos);
  }
  EXPECT_TRUE(named) << all;
}

// The gift list of the welfare pages at every window shape: a player drags the
// page up until the last pack shows, and its copy button puts its code on the
// pasteboard.
TEST_F(ScreenAuditGiftsTest, EveryGiftIsScrolledToAndCopiedAtEveryWindowShape) {
  std::vector<ResizeShape> shapes{kResizeOpened};
  shapes.insert(shapes.end(), std::begin(kResizeShapes), std::end(kResizeShapes));
  // The user centre's road as far as the gifts.
  const AuditRoad* centre = nullptr;
  for (const AuditRoad& road : screenAuditRoads())
    if (std::string(road.name) == "centre") centre = &road;
  ASSERT_NE(centre, nullptr);
  walk(*centre, [](const AuditScreen& screen, int) { return std::string(screen.name) != "gifts"; });
  if (HasFatalFailure()) return;
  kit::UiHost& host = kit::UiHost::get();
  for (const ResizeShape& shape : shapes) {
    SCOPED_TRACE(shape.name());
    ASSERT_NO_FATAL_FAILURE(resizeWindow(shape));
    kit::View* code = driver->find("礼包码：CODE-2");
    ASSERT_NE(code, nullptr);
    auto* gift = dynamic_cast<VXGiftCell*>(code->superview());
    ASSERT_NE(gift, nullptr);
    kit::View* page = driver->find("giftScroll");
    ASSERT_NE(page, nullptr);
    // Dragged up from the middle of the page, as far as the page goes; what
    // scrolls away stays inside the page (the switch above it is drawn as before).
    kit::View* pageSwitch = driver->find("topView");
    ASSERT_NE(pageSwitch, nullptr);
    const std::vector<std::uint8_t> switchBefore = drawnPixels(*pageSwitch);
    const kit::Rect shown = page->bounds();
    const kit::Point middle = page->convertToScreen({shown.midX(), shown.midY()});
    host.drag({middle, {middle.x, middle.y - 10}, {middle.x, middle.y - 60}, {middle.x, middle.y - 200}});
    rest(1);
    EXPECT_TRUE(drawnPixels(*pageSwitch) == switchBefore) << "the gift list drew over the welfare switch";
    const kit::Rect button = gift->btn->bounds();
    const kit::Point at = gift->btn->convertToScreen({button.midX(), button.midY()});
    kit::View* hit = host.hitTest(at);
    ASSERT_TRUE(hit == gift->btn.get() || (hit && hit->isDescendantOf(gift->btn.get())))
        << "the copy button is covered at " << at.x << "," << at.y << " by "
        << (hit ? auditViewName(*hit) : std::string("nothing"));
    host.pasteboard().setString("");
    host.tap(at);
    rest(0.5);
    EXPECT_EQ(host.pasteboard().string(), "CODE-2");
    // Back to the top for the next shape.
    host.drag({middle, {middle.x, middle.y + 10}, {middle.x, middle.y + 60}, {middle.x, middle.y + 200}});
    rest(1);
  }
}

// The welfare page scrolled up under the fixed switch at every window shape:
// the switch is drawn as before (its clipped VIP table and cards stay inside
// the page), and a tap on 活动 reaches the switch it shows.
TEST_F(ScreenAuditGiftsTest, TheWelfarePageScrolledUpStaysUnderItsSwitch) {
  std::vector<ResizeShape> shapes{kResizeOpened};
  shapes.insert(shapes.end(), std::begin(kResizeShapes), std::end(kResizeShapes));
  const AuditRoad* centre = nullptr;
  for (const AuditRoad& road : screenAuditRoads())
    if (std::string(road.name) == "centre") centre = &road;
  ASSERT_NE(centre, nullptr);
  walk(*centre, [](const AuditScreen& screen, int) { return std::string(screen.name) != "welfare"; });
  if (HasFatalFailure()) return;
  kit::UiHost& host = kit::UiHost::get();
  for (const ResizeShape& shape : shapes) {
    SCOPED_TRACE(shape.name());
    ASSERT_NO_FATAL_FAILURE(resizeWindow(shape));
    kit::View* table = driver->find("vipTable");
    ASSERT_NE(table, nullptr);
    // The page's own scroll view, around the VIP table's card.
    kit::View* page = table->superview();
    while (page && !dynamic_cast<kit::ScrollView*>(page)) page = page->superview();
    ASSERT_NE(page, nullptr);
    kit::View* pageSwitch = driver->find("topView");
    ASSERT_NE(pageSwitch, nullptr);
    const std::vector<std::uint8_t> switchBefore = drawnPixels(*pageSwitch);
    const kit::Rect shown = page->bounds();
    const kit::Point middle = page->convertToScreen({shown.midX(), shown.midY()});
    host.drag({middle, {middle.x, middle.y - 10}, {middle.x, middle.y - 90}, {middle.x, middle.y - 180}});
    rest(1);
    // A window tall enough for the whole page has nothing to scroll.
    const auto* scroll = static_cast<kit::ScrollView*>(page);
    if (scroll->contentSize().height > shown.size.height + 60) {
      EXPECT_GT(page->bounds().origin.y, 60) << "the page scrolled up";
    }
    EXPECT_TRUE(drawnPixels(*pageSwitch) == switchBefore) << "the welfare page drew over its switch";
    kit::View* activities = driver->find("活动");
    while (activities && !dynamic_cast<kit::Button*>(activities)) activities = activities->superview();
    ASSERT_NE(activities, nullptr);
    const kit::Point at = activities->convertToScreen({activities->width() / 2, activities->height() / 2});
    kit::View* hit = host.hitTest(at);
    EXPECT_TRUE(hit == activities || (hit && hit->isDescendantOf(activities)))
        << "活动 is covered by " << (hit ? auditViewName(*hit) : std::string("nothing"));
    // Back to the top for the next shape.
    host.drag({middle, {middle.x, middle.y + 10}, {middle.x, middle.y + 90}, {middle.x, middle.y + 180}});
    rest(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Resize, ScreenAuditResizeTest,
                         ::testing::Range(0, static_cast<int>(screenAuditRoads().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return screenAuditTestName(info.param); });

}  // namespace
}  // namespace vx::test

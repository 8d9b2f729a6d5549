/*
 * Runs every road's screens through the audit on two device profiles, then turns the audit on
 * itself. The plant tests open a cash desk that must first pass, break it in known ways and expect
 * check() to report the matching rule and view, so a rule that stopped noticing its fault would
 * show up here. The remaining tests compare pixels with and without the docked helper button, and
 * check the contrast ratio against known values. Tests that need the desk log in, open the payment
 * and wait for the coin balance before they look at it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenAuditFixture.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx::test {
namespace {

struct AuditDevice {
  const char* name;
  kit::DeviceProfile profile;
};

// The position in this table is the device parameter of both ScreenAuditTest and
// HelperButtonDrawingTest. Their ranges are written as 0 to 2, so a device added here runs only
// once both ranges are raised.
const AuditDevice kAuditDevices[] = {
    {"default", kit::DeviceProfile{}},
    {"home-indicator", kit::DeviceProfile::withHomeIndicator()},
};

using AuditCase = std::tuple<int, int>;  // device, road

class ScreenAuditTest : public ScreenAuditFixture, public ::testing::WithParamInterface<AuditCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
  // read while the base class is being built.
  ScreenAuditTest() : ScreenAuditFixture(kAuditDevices[std::get<0>(GetParam())].profile) {}
};

TEST_P(ScreenAuditTest, EveryScreenOfTheRoadPassesTheAudit) {
  const AuditDevice& device = kAuditDevices[std::get<0>(GetParam())];
  audit(screenAuditRoads().at(std::get<1>(GetParam())), device.name);
}

// Combine pairs each device with each road, so a new road is picked up through size() without a
// change here.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAuditTest,
                         ::testing::Combine(::testing::Range(0, 2),
                                            ::testing::Range(0, static_cast<int>(screenAuditRoads().size()))),
                         [](const ::testing::TestParamInfo<AuditCase>& info) {
                           // Device and road are joined and hyphens replaced, as GoogleTest
                           // refuses them in names: "home-indicator" and "login" give
                           // "home_indicator_login".
                           std::string name = std::string(kAuditDevices[std::get<0>(info.param)].name) + "_" +
                                              screenAuditRoads().at(std::get<1>(info.param)).name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

class ScreenAuditPlantTest : public ScreenAuditFixture {
 protected:
  ScreenAuditPlantTest() : ScreenAuditFixture(kit::DeviceProfile{}) {}
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing view is
// reported and null is still returned, so callers have to name a view that the desk shows.
kit::View* plantFind(ScreenAuditFixture& t, const char* id) {
  kit::View* view = t.driver->find(id);
  EXPECT_NE(view, nullptr) << id;
  return view;
}

// A fault of each rule planted on the cash desk, which passes without them:
// the audit names the view (the picture) and the rule.
TEST_F(ScreenAuditPlantTest, EachRuleCatchesItsPlantedFaultAndNamesTheView) {
  loggedIn();
  pay("100");
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find(world->coinBalanceText()) != nullptr; }));
  rest();
  // The desk must pass untouched; otherwise a failure found later could not be put down to a
  // plant.
  for (const AuditFailure& f : auditor->check("cash-desk")) ADD_FAILURE() << "before planting: " << f.message();

  // The rule has to equal the reported rule exactly, while names need only occur somewhere in the
  // failure's message. The plants add up on one desk, so none may hide a view that another one
  // needs.
  struct Plant {
    const char* rule;
    const char* names;
    std::function<void(ScreenAuditFixture&)> plant;
  } plants[] = {
      {"contrast", "#goToCoupons:",
       [](ScreenAuditFixture& t) {
         auto* coupons = static_cast<kit::Button*>(plantFind(t, "goToCoupons:"));
         // White on white has a ratio of 1, the lowest there is, so this fails whatever minimum
         // the rule sets.
         coupons->setBackgroundColorForState(kit::Color::white(), kit::kStateNormal);
         coupons->setTitleColor(kit::Color::white());
       }},
      {"drawn", "#popAction",
       [](ScreenAuditFixture& t) {
         auto* back = static_cast<kit::Button*>(plantFind(t, "popAction"));
         // The picture is gone: the button still names it, nothing is drawn.
         auto blank = std::make_shared<kit::Image>(*back->currentImage());
         // The path is cleared on a copy, which leaves the button's original image unchanged for
         // anyone else holding it.
         blank->path.clear();
         back->setImage(blank);
       }},
      {"placed", "#doPay", [](ScreenAuditFixture& t) { plantFind(t, "doPay")->setX(-20); }},
      {"whole", "#productNameL",
       [](ScreenAuditFixture& t) {
         static_cast<kit::Label*>(plantFind(t, "productNameL"))
             ->setText("一个比它的标签长得多得多得多得多得多得多得多得多的商品名称");
       }},
      {"pictures", "vx_audit_planted.png", [](ScreenAuditFixture&) { sdkImageNamed("vx_audit_planted.png"); }},
      // A label that keeps no ink, as one whose drawing went stale.
      {"inked", "#realMoneyL",
       [](ScreenAuditFixture& t) { static_cast<kit::Label*>(plantFind(t, "realMoneyL"))->setTextColor(kit::Color::clear()); }},
      {"clipped", "#productNameL", [](ScreenAuditFixture& t) { plantFind(t, "productNameL")->setX(-10); }},
      {"pictured", "#iconView",
       [](ScreenAuditFixture& t) { static_cast<kit::ImageView*>(plantFind(t, "iconView"))->setImage(nullptr); }},
      {"opaque", "vx::VXPayVC",
       [](ScreenAuditFixture& t) {
         // The desk sits inside the presented navigation controller, so its background is reached
         // through the top controller. The ASSERT leaves only this lambda; the HasFatalFailure()
         // check in the planting loop ends the test.
         auto* nav = dynamic_cast<kit::NavigationController*>(t.root->presentedViewController());
         ASSERT_NE(nav, nullptr);
         nav->topViewController()->view().setBackgroundColor(kit::Color::clear());
       }},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.rule);
    p.plant(*this);
    if (HasFatalFailure()) return;
  }
  // A single check over all the plants together. Extra failures are allowed, since one plant may
  // break several rules; each plant only has to be found among them.
  const std::vector<AuditFailure> found = auditor->check("cash-desk");
  std::string all;
  for (const AuditFailure& f : found) all += f.message() + "\n";
  for (const Plant& p : plants) {
    bool named = false;
    for (const AuditFailure& f : found)
      named = named || (f.rule == p.rule && f.message().find(p.names) != std::string::npos);
    EXPECT_TRUE(named) << p.rule << " " << p.names << " in:\n" << all;
  }

  // The back button as one wired without the mark Escape looks for: it shows,
  // and Escape has nothing to press.
  plantFind(*this, "popAction")->setAccessibilityIdentifier("");
  // The identifier is cleared after the first check because the "drawn" plant is both found and
  // reported by "#popAction". From here on only the rule is compared, as the button no longer has
  // that name.
  all.clear();
  bool escape = false;
  for (const AuditFailure& f : auditor->check("cash-desk")) {
    all += f.message() + "\n";
    escape = escape || f.rule == "escape";
  }
  EXPECT_TRUE(escape) << all;
}

class ScreenAuditSafeAreaPlantTest : public ScreenAuditFixture {
 protected:
  ScreenAuditSafeAreaPlantTest() : ScreenAuditFixture(kit::DeviceProfile::withHomeIndicator()) {}
};

// Held sideways, a phone with a home indicator keeps its sides and its
// bottom band clear: the pay button moved into either fails.
TEST_F(ScreenAuditSafeAreaPlantTest, AControlInASideOrTheBottomBandFails) {
  loggedIn();
  pay("100");
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find(world->coinBalanceText()) != nullptr; }));
  rest();
  for (const AuditFailure& f : auditor->check("cash-desk")) ADD_FAILURE() << "before planting: " << f.message();
  kit::View* pay = plantFind(*this, "doPay");
  ASSERT_NE(pay, nullptr);
  const kit::Rect was = pay->frame();
  const double h = kit::UiHost::get().profile().screenPoints.height;
  // Each place moves the button along one axis only, so each band is tested alone. The second
  // leaves 5 points under the button: one 40 points high on a 400-point screen goes to y 355 and
  // ends at 395. Both are worked out from the frame it had at first, so the moves do not add up.
  for (kit::Point at : {kit::Point{20, was.minY()}, kit::Point{was.minX(), h - was.size.height - 5}}) {
    pay->setFrame(kit::Rect(at.x, at.y, was.size.width, was.size.height));
    bool named = false;
    std::string all;
    for (const AuditFailure& f : auditor->check("cash-desk")) {
      all += f.message() + "\n";
      named = named || (f.rule == "safe area" && f.message().find("#doPay") != std::string::npos);
    }
    EXPECT_TRUE(named) << at.x << "," << at.y << " in:\n" << all;
  }
  pay->setFrame(was);
}

class HelperButtonDrawingTest : public ScreenAuditFixture, public ::testing::WithParamInterface<int> {
 protected:
  HelperButtonDrawingTest() : ScreenAuditFixture(kAuditDevices[GetParam()].profile) {}

  // The share of the screen's outermost point column, over the button's rows,
  // that the button's drawing changes (its picture is 46 of the 90 points high).
  double edgeShareDrawn(ZQTHelperBtn& button, bool rightEdge) {
    // The button's frame is in points and the pixels read back are in device pixels, so every
    // bound below is multiplied by this scale.
    const int scale = static_cast<int>(kAuditDevices[GetParam()].profile.scale);
    const int w = stage.width(), h = stage.height();
    stage.draw();
    const auto shown = stage.context.readAll();
    // Hiding the button is the only change between the two readings, so a pixel that differs
    // belongs to its drawing. It is shown again before anything is measured.
    button.setHidden(true);
    stage.draw();
    const auto without = stage.context.readAll();
    button.setHidden(false);
    const int top = std::max(0, static_cast<int>(button.frame().minY() * scale));
    const int bottom = std::min(h, static_cast<int>(button.frame().maxY() * scale));
    // One point column is scale pixels wide: at a width of 1136 and a scale of 2, the right edge
    // covers x 1134 and 1135.
    const int first = rightEdge ? w - scale : 0;
    int changed = 0, all = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = first; x < first + scale; ++x) {
        // Rows are read from the bottom up, so y counted from the top is turned over: at a height
        // of 640, y 0 is row 639. Each pixel takes 4 bytes.
        const std::size_t at = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        bool differs = false;
        // Alpha is left out. A channel must differ by more than 8 to count, so slight differences
        // in blending are ignored.
        for (int c = 0; c < 3; ++c) differs = differs || std::abs(shown[at + c] - without[at + c]) > 8;
        changed += differs;
        ++all;
      }
    // With no rows on the screen the share is 0, which fails the callers' checks instead of
    // dividing by zero.
    return all ? static_cast<double>(changed) / all : 0;
  }
};

// Docked half hidden, the button's picture runs right up to the screen's edge.
TEST_P(HelperButtonDrawingTest, DockedPictureReachesTheScreenEdge) {
  loggedIn();
  auto button = ZQTHelperBtn::shared();
  ASSERT_FALSE(button->isHidden());
  EXPECT_EQ(button->center().x, button->keyWindowWidth());
  // A picture 46 points high in a button of 90 covers about 0.51 of the edge at most, so 0.4 asks
  // for nearly all of it while allowing for rounded corners.
  EXPECT_GT(edgeShareDrawn(*button, true), 0.4) << "right";

  // Moved near the left side first, then docked there; the rest lets the animation end before the
  // position is read.
  button->setCenter({30, 160});
  button->startAnimation(ZQTHelperBtn::kDockLeft);
  rest(1);
  // A sideways home-indicator device docks it fully visible instead.
  if (button->status() == 0) {
    EXPECT_EQ(button->center().x, 0);
    EXPECT_GT(edgeShareDrawn(*button, false), 0.4) << "left";
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, HelperButtonDrawingTest, ::testing::Range(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = kAuditDevices[info.param].name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(ScreenAuditContrast, RatiosFollowTheWcagFormula) {
  struct Row {
    kit::Color a, b;
    double ratio;
  } rows[] = {
      {kit::Color::black(), kit::Color::white(), 21},
      {kit::Color::white(), kit::Color::white(), 1},
      {{0.6, 0.6, 0.6, 1}, kit::Color::white(), 2.85},  // "#999999" on white
      {{0x61 / 255.0, 0x37 / 255.0, 0xE7 / 255.0, 1}, kit::Color::white(), 6.54},  // the accent
  };
  for (const Row& row : rows) {
    // Checked in both orders, because the ratio must not depend on which colour is the text and
    // which the background.
    EXPECT_NEAR(contrastRatio(row.a, row.b), row.ratio, 0.01);
    EXPECT_NEAR(contrastRatio(row.b, row.a), row.ratio, 0.01);
  }
}

}  // namespace
}  // namespace vx::test

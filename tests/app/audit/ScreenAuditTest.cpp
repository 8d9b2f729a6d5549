#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ScreenAuditFixture.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx::test {
namespace {

struct AuditDevice {
  const char* name;
  kit::DeviceProfile profile;
};

const AuditDevice kAuditDevices[] = {
    {"default", kit::DeviceProfile{}},
    {"home-indicator", kit::DeviceProfile::withHomeIndicator()},
};

using AuditCase = std::tuple<int, int>;  // device, road

class ScreenAuditTest : public ScreenAuditFixture, public ::testing::WithParamInterface<AuditCase> {
 protected:
  ScreenAuditTest() : ScreenAuditFixture(kAuditDevices[std::get<0>(GetParam())].profile) {}
};

TEST_P(ScreenAuditTest, EveryScreenOfTheRoadPassesTheAudit) {
  const AuditDevice& device = kAuditDevices[std::get<0>(GetParam())];
  audit(screenAuditRoads().at(std::get<1>(GetParam())), device.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenAuditTest,
                         ::testing::Combine(::testing::Range(0, 2),
                                            ::testing::Range(0, static_cast<int>(screenAuditRoads().size()))),
                         [](const ::testing::TestParamInfo<AuditCase>& info) {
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
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find("（余额:120平台币）") != nullptr; }));
  rest();
  for (const AuditFailure& f : auditor->check("cash-desk")) ADD_FAILURE() << "before planting: " << f.message();

  struct Plant {
    const char* rule;
    const char* names;
    std::function<void(ScreenAuditFixture&)> plant;
  } plants[] = {
      {"contrast", "#goToCoupons:",
       [](ScreenAuditFixture& t) {
         auto* coupons = static_cast<kit::Button*>(plantFind(t, "goToCoupons:"));
         coupons->setBackgroundColorForState(kit::Color::white(), kit::kStateNormal);
         coupons->setTitleColor(kit::Color::white());
       }},
      {"drawn", "#popAction",
       [](ScreenAuditFixture& t) {
         auto* back = static_cast<kit::Button*>(plantFind(t, "popAction"));
         // The picture is gone: the button still names it, nothing is drawn.
         auto blank = std::make_shared<kit::Image>(*back->currentImage());
         blank->path.clear();
         back->setImage(blank);
       }},
      {"placed", "#doPay", [](ScreenAuditFixture& t) { plantFind(t, "doPay")->setY(20); }},
      {"whole", "#productNameL",
       [](ScreenAuditFixture& t) {
         static_cast<kit::Label*>(plantFind(t, "productNameL"))
             ->setText("一个比它的标签长得多得多得多得多得多得多得多得多的商品名称");
       }},
      {"pictures", "vx_audit_planted.png", [](ScreenAuditFixture&) { sdkImageNamed("vx_audit_planted.png"); }},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.rule);
    p.plant(*this);
    if (HasFatalFailure()) return;
  }
  const std::vector<AuditFailure> found = auditor->check("cash-desk");
  std::string all;
  for (const AuditFailure& f : found) all += f.message() + "\n";
  for (const Plant& p : plants) {
    bool named = false;
    for (const AuditFailure& f : found)
      named = named || (f.rule == p.rule && f.message().find(p.names) != std::string::npos);
    EXPECT_TRUE(named) << p.rule << " " << p.names << " in:\n" << all;
  }
}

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
    EXPECT_NEAR(contrastRatio(row.a, row.b), row.ratio, 0.01);
    EXPECT_NEAR(contrastRatio(row.b, row.a), row.ratio, 0.01);
  }
}

}  // namespace
}  // namespace vx::test

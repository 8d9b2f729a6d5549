// Each rule of the screen audit proved by a fault planted on a small screen of
// the kit's own views: the screen passes, each fault fails with its rule and
// names the view, and once every fault is taken back the screen passes again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenAuditFixture.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TabBar.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx::test {
namespace {

// A page of a tab bar controller's navigation stack, laid out for the
// sideways home-indicator phone (812 × 375, navigation bar to y 88, tab bar
// from y 292, side bands of 44): a clipping panel with a title and two prices,
// a product name, a picture, a pay button, and a list of three rows that runs
// on under the tab bar and scrolls its end clear of it.
class AuditFixturePage : public kit::ViewController {
 public:
  void viewDidLoad() override {
    kit::View& root = view();
    root.setBackgroundColor(kit::Color::white());
    navigationItem().title = "审核";

    panel = std::make_shared<kit::View>(kit::Rect(60, 100, 300, 110));
    panel->setAccessibilityIdentifier("panel");
    panel->setBackgroundColor(colorWithHexString("#F4F4F4"));
    panel->setClipsToBounds(true);
    root.addSubview(panel);
    title = label(*panel, "titleL", "订单详情", kit::Rect(10, 10, 120, 22), 16);
    price = label(*panel, "priceL", "¥6.00", kit::Rect(10, 50, 80, 20), 14);
    oldPrice = label(*panel, "oldPriceL", "¥60.00", kit::Rect(120, 50, 80, 20), 14);

    name = label(root, "productNameL", "钻石礼包", kit::Rect(60, 220, 160, 20), 15);
    picture = std::make_shared<kit::ImageView>(kit::Rect(240, 216, 28, 28));
    picture->setAccessibilityIdentifier("pictureV");
    picture->setImage(sdkImageNamed("vx_user_msg.png"));
    root.addSubview(picture);

    pay = std::make_shared<kit::Button>(kit::Rect(400, 120, 120, 40));
    pay->setAccessibilityIdentifier("doPay");
    pay->setTitle("立即支付");
    pay->setTitleColor(kit::Color::white());
    pay->setBackgroundColor(colorWithHexString("#6137E7"));
    root.addSubview(pay);

    list = std::make_shared<kit::ScrollView>(kit::Rect(560, 100, 200, root.height() - 100));
    list->setAccessibilityIdentifier("list");
    // The rows scroll out from under the tab bar.
    list->setContentInset(kit::EdgeInsets{0, 0, kit::UiHost::get().profile().tabBarAllowance(), 0});
    root.addSubview(list);
    setRowCount(3);
  }

  // The list's rows, each with its label; its content as tall as they are.
  void setRowCount(std::size_t count) {
    for (; rows.size() > count; rows.pop_back(), rowLabels.pop_back()) rows.back()->removeFromSuperview();
    for (std::size_t i = rows.size(); i < count; ++i) {
      auto row = std::make_shared<kit::View>(kit::Rect(0, static_cast<double>(i) * kRowHeight, 200, kRowHeight));
      list->addSubview(row);
      rows.push_back(row);
      rowLabels.push_back(label(*row, "rowL" + std::to_string(i), "第" + std::to_string(i + 1) + "行",
                                kit::Rect(10, 20, 100, 20), 14));
    }
    list->setContentSize(kit::Size{200, static_cast<double>(count) * kRowHeight});
  }

  static constexpr double kRowHeight = 60;

  std::shared_ptr<kit::View> panel;
  std::shared_ptr<kit::ScrollView> list;
  std::shared_ptr<kit::Label> title, price, oldPrice, name;
  std::shared_ptr<kit::ImageView> picture;
  std::shared_ptr<kit::Button> pay;
  std::vector<std::shared_ptr<kit::View>> rows;
  std::vector<std::shared_ptr<kit::Label>> rowLabels;

 private:
  static std::shared_ptr<kit::Label> label(kit::View& parent, const std::string& id, const std::string& text,
                                           kit::Rect frame, double size) {
    auto label = std::make_shared<kit::Label>(frame);
    label->setAccessibilityIdentifier(id);
    label->setText(text);
    label->setFont(kit::Font::system(size));
    label->setTextColor(colorWithHexString("#333333"));
    parent.addSubview(label);
    return label;
  }
};

class ScreenAuditPlantTableTest : public ScreenAuditFixture {
 public:
  ScreenAuditPlantTableTest() : ScreenAuditFixture(fixtureProfile()) {}

  // The sideways home-indicator phone, drawn a pixel to the point: the rules
  // work in points, and the many drawings of the table stay quick.
  static kit::DeviceProfile fixtureProfile() {
    kit::DeviceProfile profile = kit::DeviceProfile::withHomeIndicator();
    profile.scale = 1;
    return profile;
  }

  void showFixture() {
    page = std::make_shared<AuditFixturePage>();
    tabs = std::make_shared<kit::TabBarController>();
    tabs->tintColor = colorWithHexString("#6137E7");
    tabs->unselectedTintColor = colorWithHexString("#555555");
    kit::TabBarItem item;
    item.title = "审核";
    item.image = "vx_tabbar_one0";
    item.selectedImage = "vx_tabbar_one1";
    item.imageRef = sdkImageNamed(item.image);
    item.selectedImageRef = sdkImageNamed(item.selectedImage);
    // Three tabs, as wide as the user centre's.
    tabs->setViewControllers({std::make_shared<kit::NavigationController>(page), std::make_shared<kit::ViewController>(),
                              std::make_shared<kit::ViewController>()},
                             {item, item, item});
    ASSERT_TRUE(root->present(tabs, false));
    rest(1);
  }

  // Checks the screen; the failures of `rule`.
  std::vector<AuditFailure> failuresOf(const std::string& rule, std::string& all) {
    std::vector<AuditFailure> found;
    for (const AuditFailure& f : auditor->check("fixture")) {
      all += f.message() + "\n";
      if (f.rule == rule) found.push_back(f);
    }
    return found;
  }

  std::shared_ptr<AuditFixturePage> page;
  std::shared_ptr<kit::TabBarController> tabs;
};

// A plant changes the screen and gives back what takes the change back.
using AuditPlant = std::function<std::function<void()>(ScreenAuditPlantTableTest&, AuditFixturePage&)>;

// Moves a view to `frame` and back.
std::function<void()> auditMove(kit::View& view, kit::Rect frame) {
  const kit::Rect was = view.frame();
  view.setFrame(frame);
  return [&view, was] { view.setFrame(was); };
}

// Adds `cover` over the pay button, a sibling drawn after it.
std::function<void()> auditCoverPay(AuditFixturePage& p, kit::Color colour) {
  auto cover = std::make_shared<kit::View>(p.pay->frame());
  cover->setAccessibilityIdentifier("coverV");
  cover->setBackgroundColor(colour);
  p.view().addSubview(cover);
  return [cover] { cover->removeFromSuperview(); };
}

TEST_F(ScreenAuditPlantTableTest, EachRuleFailsOnItsPlantedFaultAndPassesOnceItIsTakenBack) {
  ASSERT_NO_FATAL_FAILURE(showFixture());
  for (const AuditFailure& f : auditor->check("fixture")) ADD_FAILURE() << "before planting: " << f.message();

  struct Row {
    const char* rule;
    const char* names;  // in the failure's message
    AuditPlant plant;
  } rows[] = {
      // Where views lie, whatever covers them.
      {"placed", "#doPay", [](auto&, AuditFixturePage& p) { return auditMove(*p.pay, kit::Rect(760, 120, 120, 40)); }},
      {"off screen", "#productNameL",
       [](auto&, AuditFixturePage& p) { return auditMove(*p.name, kit::Rect(900, 220, 160, 20)); }},
      {"clipped", "#titleL",  // moved wholly outside its clipping panel
       [](auto&, AuditFixturePage& p) { return auditMove(*p.title, kit::Rect(320, 10, 120, 22)); }},
      {"clipped", "#rowL1",  // moved out of its list
       [](auto&, AuditFixturePage& p) { return auditMove(*p.rowLabels[1], kit::Rect(-300, 20, 100, 20)); }},
      {"under bar", "#productNameL",  // half under the navigation bar
       [](auto&, AuditFixturePage& p) { return auditMove(*p.name, kit::Rect(60, 78, 160, 20)); }},
      {"under bar", "#doPay",  // a bar under the tab bar, in no list
       [](auto&, AuditFixturePage& p) { return auditMove(*p.pay, kit::Rect(400, 300, 120, 40)); }},
      {"under bar", "#list",  // a list whose end stays under the tab bar
       [](auto&, AuditFixturePage& p) {
         kit::ScrollView* list = p.list.get();
         const kit::EdgeInsets was = list->contentInset();
         p.setRowCount(6);
         list->setContentInset(kit::EdgeInsets{});
         return std::function<void()>([&p, list, was] {
           list->setContentInset(was);
           p.setRowCount(3);
         });
       }},
      {"covered", "coveredBy vx::kit::View #coverV",  // an opaque sibling over the pay button
       [](auto&, AuditFixturePage& p) { return auditCoverPay(p, kit::Color::white()); }},
      {"covered", "coveredBy vx::kit::View #coverV",  // an invisible sibling that takes its taps
       [](auto&, AuditFixturePage& p) { return auditCoverPay(p, kit::Color::clear()); }},
      // What shows.
      {"overlap", "#priceL",  // two prices drawn over each other
       [](auto&, AuditFixturePage& p) { return auditMove(*p.oldPrice, kit::Rect(30, 50, 80, 20)); }},
      {"overlap", "#pictureV",  // a picture cutting into a text
       [](auto&, AuditFixturePage& p) { return auditMove(*p.picture, kit::Rect(100, 216, 28, 28)); }},
      {"overlap", "#doPay",  // a control's tappable area over part of a text
       [](auto&, AuditFixturePage& p) { return auditMove(*p.pay, kit::Rect(100, 210, 120, 40)); }},
      {"decoded", "#pictureV",
       [](ScreenAuditPlantTableTest& t, AuditFixturePage& p) {
         auto broken = std::make_shared<kit::Image>(*p.picture->image());
         broken->name = "vx_broken.png";
         broken->path = t.dir.write("vx_broken.png", "\x89PNG\r\n\x1a\n not a picture");
         const kit::ImageRef was = p.picture->image();
         p.picture->setImage(broken);
         return std::function<void()>([&p, was] { p.picture->setImage(was); });
       }},
      {"clipped", "#titleL",  // cut by its panel's edge
       [](auto&, AuditFixturePage& p) { return auditMove(*p.title, kit::Rect(240, 10, 120, 22)); }},
      {"whole", "#productNameL",
       [](auto&, AuditFixturePage& p) {
         p.name->setText("一个比它的标签长得多得多得多得多的商品名称");
         return std::function<void()>([&p] { p.name->setText("钻石礼包"); });
       }},
      {"contrast", "#productNameL",
       [](auto&, AuditFixturePage& p) {
         p.name->setTextColor(colorWithHexString("#DDDDDD"));
         return std::function<void()>([&p] { p.name->setTextColor(colorWithHexString("#333333")); });
       }},
      {"inked", "#priceL",
       [](auto&, AuditFixturePage& p) {
         p.price->setTextColor(kit::Color::clear());
         return std::function<void()>([&p] { p.price->setTextColor(colorWithHexString("#333333")); });
       }},
      {"drawn", "#doPay",  // white on the white page, with no fill of its own
       [](auto&, AuditFixturePage& p) {
         p.pay->setBackgroundColor(kit::Color::clear());
         return std::function<void()>([&p] { p.pay->setBackgroundColor(colorWithHexString("#6137E7")); });
       }},
      {"pictured", "#pictureV",
       [](auto&, AuditFixturePage& p) {
         const kit::ImageRef was = p.picture->image();
         p.picture->setImage(nullptr);
         return std::function<void()>([&p, was] { p.picture->setImage(was); });
       }},
      {"pictures", "vx_audit_planted.png",
       [](auto&, AuditFixturePage&) {
         sdkImageNamed("vx_audit_planted.png");
         return std::function<void()>([] {});
       }},
      {"opaque", "vx::test::(anonymous namespace)::AuditFixturePage",
       [](auto&, AuditFixturePage& p) {
         p.view().setBackgroundColor(kit::Color::clear());
         return std::function<void()>([&p] { p.view().setBackgroundColor(kit::Color::white()); });
       }},
      {"safe area", "#doPay",  // in a side band
       [](auto&, AuditFixturePage& p) { return auditMove(*p.pay, kit::Rect(20, 230, 120, 40)); }},
      {"bottom band", "#rowL2",  // a row in the band of a list that cannot move it
       [](ScreenAuditPlantTableTest& t, AuditFixturePage& p) {
         kit::TabBar* bar = t.tabs->tabBar();
         kit::ScrollView* list = p.list.get();
         bar->setHidden(true);
         list->setScrollEnabled(false);
         const auto back = auditMove(*p.rows[2], kit::Rect(0, 220, 200, AuditFixturePage::kRowHeight));
         return std::function<void()>([bar, list, back] {
           back();
           list->setScrollEnabled(true);
           bar->setHidden(false);
         });
       }},
      {"bottom band", "#list",  // a list whose end rests in the band
       [](ScreenAuditPlantTableTest& t, AuditFixturePage& p) {
         kit::TabBar* bar = t.tabs->tabBar();
         kit::ScrollView* list = p.list.get();
         const kit::EdgeInsets was = list->contentInset();
         bar->setHidden(true);
         // The band's own inset taken back off what the list adds for it.
         list->setContentInset(kit::EdgeInsets{0, 0, -kit::UiHost::get().profile().bottomSafeAreaInset, 0});
         p.setRowCount(6);
         return std::function<void()>([&p, bar, list, was] {
           p.setRowCount(3);
           list->setContentInset(was);
           bar->setHidden(false);
         });
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.rule) + " " + row.names);
    const std::function<void()> takeBack = row.plant(*this, *page);
    std::string all;
    bool named = false;
    for (const AuditFailure& f : failuresOf(row.rule, all)) named = named || f.message().find(row.names) != std::string::npos;
    EXPECT_TRUE(named) << "in:\n" << all;
    takeBack();
  }
  for (const AuditFailure& f : auditor->check("fixture")) ADD_FAILURE() << "after taking back: " << f.message();
}

}  // namespace
}  // namespace vx::test

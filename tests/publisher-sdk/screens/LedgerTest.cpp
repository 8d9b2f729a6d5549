/*
 * Opens the ledger screen against a fake server and checks what each tab and menu choice asks for
 * and shows. The fixture builds the page from its scene, sets the flags that choose the kind of
 * ledger, shows it and waits for it to settle. Tests then tap controls, settle again and compare
 * the newest recorded request as one value of path, screen and pagecode. The other tests cover
 * paging after an unreadable reply and the removal of the screen while its menu list is open.
 */
#include <gtest/gtest.h>

#include "UserCentreAccountTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/DropdownMenu.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/usercentre/VXSuBillVC.h"

namespace vx::test {
namespace {

struct LedgerSent {
  std::string path, screen, pagecode;
  bool operator==(const LedgerSent& o) const { return path == o.path && screen == o.screen && pagecode == o.pagecode; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LedgerSent; otherwise a failed comparison prints raw bytes instead of the three texts.
void PrintTo(const LedgerSent& s, std::ostream* os) { *os << s.path << " screen " << s.screen << " page " << s.pagecode; }

class LedgerTest : public UserCentreAccountTest {
 protected:
  using Sent = LedgerSent;
  std::shared_ptr<VXSuBillVC> open(bool isPtb, bool isStars) {
    auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuBillVC>("VXSuTabBarVC", "VXSuBillVC");
    EXPECT_NE(page, nullptr);
    // The first request already depends on both flags, so they are set before the page is shown.
    page->isPtb = isPtb;
    page->isStars = isStars;
    show(page);
    EXPECT_TRUE(settle());
    return page;
  }
  Sent last() const {
    auto all = fake->requests();
    // With no request recorded this gives three empty texts, which match no expected step, and
    // back() is not called on an empty list.
    if (all.empty()) return {};
    return {all.back().path, param(all.back(), "screen"), param(all.back(), "pagecode")};
  }
  static bool menuShown(VXSuBillVC& page) {
    // hasMenu() comes first, so menu() is not asked for on a page without one, as with the third
    // kind in the table below.
    return page.hasMenu() && page.menu().superview() && !page.menu().isHidden();
  }
};


TEST_F(LedgerTest, TabsAndMenuChoosePathAndScreen) {
  struct Step {
    const char* action;  // "open", "two", "one", "option N"
    Sent want;
    // Visibility and options are checked apart: on the second star coin tab the menu is not shown
    // while menuArr keeps its two entries.
    bool menu;
    std::vector<std::string> options;
  };
  struct Kind {
    bool isPtb, isStars;
    const char* title;
    // Opening sends screen 0 and a tab tap sends 1. A menu option sends its index plus one, so
    // "option 2" asks for screen 3 and "option 1" for screen 2.
    std::vector<Step> steps;
  } kinds[] = {
      {false, false, "代金券明细",
       {{"open", {"Sdkhome/getdjqlog", "0", "1"}, true, {"后台代充", "金币兑换", "渠道代充"}},
        {"option 2", {"Sdkhome/getdjqlog", "3", "1"}, true, {"后台代充", "金币兑换", "渠道代充"}},
        {"two", {"Sdkhome/paydjqlog", "1", "1"}, true, {"游戏充值", "代理撤回"}},
        {"option 1", {"Sdkhome/paydjqlog", "2", "1"}, true, {"游戏充值", "代理撤回"}}}},
      {false, true, "星币明细",
       {{"open", {"Sdkhome/getstarcoinlog", "0", "1"}, true, {"后台发放", "金币兑换"}},
        {"two", {"Sdkhome/paystarcoinlog", "1", "1"}, false, {"后台发放", "金币兑换"}},
        {"one", {"Sdkhome/getstarcoinlog", "1", "1"}, true, {"后台发放", "金币兑换"}}}},
      {true, false, "平台币明细",
       {{"open", {"Userexpand/getptblog", "0", "1"}, false, {}},
        {"two", {"Userexpand/payptblog", "1", "1"}, false, {}},
        {"one", {"Userexpand/getptblog", "1", "1"}, false, {}}}},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.title);
    auto page = open(kind.isPtb, kind.isStars);
    EXPECT_EQ(page->navTitleL()->text(), kind.title);
    for (const Step& step : kind.steps) {
      SCOPED_TRACE(step.action);
      std::string action = step.action;
      if (action == "two") tapControl(page->view(), "twoBtn");
      if (action == "one") tapControl(page->view(), "oneBtn");
      // rfind from position 0 can match only at the start, so this is a starts-with test.
      if (action.rfind("option ", 0) == 0) {
        // Taps on the screen: the list hangs below the header the menu sits in.
        auto centre = [](kit::View& v) { return v.convertToScreen({v.bounds().midX(), v.bounds().midY()}); };
        kit::UiHost::get().tap(centre(page->menu()));
        ASSERT_TRUE(page->menu().isOpen());
        // Seven characters make up "option ", so "option 2" leaves "2" and picks the third button;
        // at() throws if the list is shorter.
        kit::Button& option = *page->menu().optionButtons().at(std::stoul(action.substr(7)));
        // The tap goes through the screen point, so the result equals the option only if no other
        // view takes the touch there.
        ASSERT_EQ(kit::UiHost::get().tap(centre(option)), &option);
        EXPECT_FALSE(page->menu().isOpen());
      }
      ASSERT_TRUE(settle());
      EXPECT_EQ(last(), step.want);
      EXPECT_EQ(menuShown(*page), step.menu);
      EXPECT_EQ(page->menuArr, step.options);
      // A tab switch puts the title back to the first option. After an option step the title is
      // not compared.
      if (step.menu && action != "open" && action.rfind("option ", 0) != 0) {
        EXPECT_EQ(page->menu().title(), step.options[0]);
      }
      if (action == "open" && step.menu) {
        EXPECT_EQ(page->menu().title(), step.options[0]);
      }
    }
    // The selected tab again sends nothing.
    const std::size_t before = fake->requestCount();
    page->doTypeBtnClick(*page->nowBtn);
    settle();
    EXPECT_EQ(fake->requestCount(), before);
    // The next kind opens its own page, so this one is taken down first.
    root->dismiss(false);
    nav.reset();
  }
}

TEST_F(LedgerTest, AmountsTakeTheTabsSignAndAFailedLoadMoreRetriesItsPage) {
  // 45 entries at 20 a page make pages of 20, 20 and 5, hence the totalPage of 3 below.
  centre->addLedger("Sdkhome/getdjqlog", 0, 45, 100);
  centre->addLedger("Sdkhome/paydjqlog", 1, 1, 100);
  auto page = open(false, false);
  ASSERT_EQ(page->tableView().numberOfRows(0), 20);
  auto* row = dynamic_cast<VXSuBillCell*>(page->tableView().cellForRow({0, 0}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->numL->text(), "+100");
  EXPECT_EQ(page->totalPage, 3);

  fake->script("Sdkhome/getdjqlog", FakeReply::bytes("\x01garbage", "text/html"));
  pullUp(*page);
  ASSERT_TRUE(settle());
  // The failed load leaves the page number at 1, so the next pull asks for page 2 again instead of
  // skipping to 3.
  EXPECT_EQ(page->page, 1);
  page->tableView().setContentOffset({0, 0});
  pullUp(*page);
  ASSERT_TRUE(settle());
  auto asked = requestsOn("Sdkhome/getdjqlog");
  // Page 1, page 2 with the unreadable reply, then page 2 once more; the rows go from 20 to 40
  // without a gap.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(param(asked[2], "pagecode"), "2");
  EXPECT_EQ(page->tableView().numberOfRows(0), 40);

  tapControl(page->view(), "twoBtn");
  ASSERT_TRUE(settle());
  ASSERT_EQ(page->tableView().numberOfRows(0), 1);
  page->tableView().setContentOffset({0, 0});
  row = dynamic_cast<VXSuBillCell*>(page->tableView().cellForRow({0, 0}));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->numL->text(), "-100");
}

TEST_F(LedgerTest, RemovingTheScreenWithTheMenuOpenTakesTheListDown) {
  auto page = open(false, false);
  kit::DropdownMenu& menu = page->menu();
  menu.open();
  ASSERT_TRUE(menu.isOpen());
  ASSERT_EQ(menu.optionButtons().size(), 3u);
  // Taken while the list is open, so that the same button can still be pressed after the screen
  // has gone.
  auto option = menu.optionButtons()[2];
  const std::size_t before = fake->requestCount();
  root->dismiss(false);
  clock->advance(1);
  EXPECT_FALSE(menu.isOpen());
  // Passes whether the button has left its list or the list, still holding the button, has left
  // the view above it.
  EXPECT_EQ(option->superview() ? option->superview()->superview() : nullptr, nullptr);
  // A late press on the removed button must neither send a request nor change the chosen flag.
  option->sendActions(kit::ControlEvent::kTouchUpInside);
  settle();
  EXPECT_EQ(fake->requestCount(), before);
  EXPECT_EQ(page->flag, 0);
}

}  // namespace
}  // namespace vx::test

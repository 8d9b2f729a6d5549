/*
 * Works the page that lists a player's sub-accounts, where one can be renamed or added and the
 * player can log out. The fixture puts three accounts on the fake server, and open() shows the
 * page and waits until its list is as long as the server's. Renaming and adding share one path: an
 * alert with a name field, a tap on its confirm action, a request, and a reload of the list when
 * it succeeds. Row cells belong to the table and are looked up again after a row has changed.
 */
#include <gtest/gtest.h>

#include "UserCentreAccountTestSupport.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"

namespace vx::test {
namespace {

class SubAccountsTest : public UserCentreAccountTest {
 protected:
  void SetUp() override {
    UserCentreAccountTest::SetUp();
    // The order is name, id, role, server, level and the last-used flag. The three rows carry "1",
    // "0" and an empty flag, so each form of the mark is covered.
    centre->addSub({"一号", "sub-a", "剑客", "一区", "30", "1"});
    centre->addSub({"二号", "sub-b", "法师", "二区", "12", "0"});
    centre->addSub({"三号", "sub-c", "", "", "", ""});
  }
  std::shared_ptr<VXSuSubNameVC> open() {
    auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuSubNameVC>("VXSuTabBarVC", "VXSuSubNameVC");
    // The ASSERT_ macros need a function that returns void, so this helper can only record a
    // failure and carry on.
    EXPECT_NE(page, nullptr);
    show(page);
    EXPECT_TRUE(pumpUntil([&] { return page->dataSource.size() == centre->subs().size(); }));
    // Room for every row at once.
    page->tableView->setHeight(400);
    page->tableView->reloadData();
    return page;
  }
  static VXSuSuNameCell* cell(VXSuSubNameVC& page, int row) {
    // Null when the table has no cell for the row or the cell is of another type. The table owns
    // the result, so don't keep it across a reload.
    return dynamic_cast<VXSuSuNameCell*>(page.tableView->cellForRow({0, row}));
  }
  // The alert over the page (the presentation goes to its container).
  kit::AlertController* alertOver(VXSuSubNameVC& page) const {
    if (auto* a = dynamic_cast<kit::AlertController*>(page.presentedViewController())) return a;
    return dynamic_cast<kit::AlertController*>(nav->presentedViewController());
  }
  // The alert's name typed and "确认" tapped.
  void confirm(VXSuSubNameVC& page, const std::string& name) {
    auto* alert = alertOver(page);
    // A failed ASSERT_ here only leaves this helper; the calling test goes on to its next line.
    ASSERT_NE(alert, nullptr);
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields()[0]->placeholder(), "名称不能超过8个字符");
    alert->textFields()[0]->setText(name);
    ASSERT_TRUE(alert->tapAction("确认"));
    clock->advance(1);  // the handler runs once the alert has gone
  }
};

TEST_F(SubAccountsTest, RowsFoldOutOneAtATimeAndShowTheLastUsedMark) {
  auto page = open();
  EXPECT_EQ(page->navigationItem().title, "小号管理");
  EXPECT_EQ(page->nameL->text(), "player1");
  ASSERT_EQ(page->tableView->numberOfRows(0), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(page->tableView->rectForRow({0, row}).size.height, 66);
  EXPECT_FALSE(cell(*page, 0)->lastL->isHidden());  // "1"
  EXPECT_TRUE(cell(*page, 1)->lastL->isHidden());   // "0"
  EXPECT_TRUE(cell(*page, 2)->lastL->isHidden());   // ""

  std::vector<kit::IndexPath> asked;
  // The page's own callback is copied first, so the wrapper can note each row asked for and still
  // return the real cell.
  auto ask = page->tableView->dataSource.cellForRow;
  page->tableView->dataSource.cellForRow = [&asked, ask](kit::TableView& t, kit::IndexPath p) {
    asked.push_back(p);
    return ask(t, p);
  };
  VXSuSuNameCell* first = cell(*page, 0);
  ASSERT_TRUE(first->titlesView->isHidden());
  first->btn->sendActions(kit::ControlEvent::kTouchUpInside);
  // Unfolding a row must rebuild that row alone; reloading the table would ask for all three.
  EXPECT_EQ(asked, (std::vector<kit::IndexPath>{kit::IndexPath{0, 0}}));
  // The unfolded row grows by 30 to make room for the role, level and server line, while its
  // neighbour keeps its height.
  EXPECT_EQ(page->tableView->rectForRow({0, 0}).size.height, 96);
  EXPECT_EQ(page->tableView->rectForRow({0, 1}).size.height, 66);
  // Fetched again because the reload may have put a different cell in the row, so the earlier
  // pointer is not used after the tap.
  VXSuSuNameCell* open = cell(*page, 0);
  EXPECT_FALSE(open->titlesView->isHidden());
  EXPECT_TRUE(open->btn->isSelected());
  EXPECT_EQ(open->btnBottom(), 40);
  EXPECT_EQ(open->roleL->text(), "角色名：剑客");
  EXPECT_EQ(open->levelL->text(), "等级：30");
  EXPECT_EQ(open->serverL->text(), "区服：一区");
}

TEST_F(SubAccountsTest, HeldSidewaysWithAHomeIndicatorNothingReachesIntoTheSideOrBottomBands) {
  // Set before the page is built, so its first layout already uses the larger insets.
  kit::UiHost::get().setProfile(kit::DeviceProfile::withHomeIndicator());
  auto page = open();
  page->view().layoutIfNeeded();
  EXPECT_EQ(outsideSafeArea(page->view()), std::vector<std::string>{});
  // The buttons sit above the bottom band, not in it.
  const double h = kit::UiHost::get().profile().screenPoints.height;
  // The lower edge of the button in screen coordinates, which can be compared with the bands
  // whatever views lie between.
  const double bottom = page->addBtn->convertToScreen(kit::Point{0, page->addBtn->height()}).y;
  EXPECT_LE(bottom, h - kit::UiHost::get().profile().safeAreaInsets().bottom);
  // The upper check alone would also pass for a button laid out far too high, so this one holds it
  // near the foot.
  EXPECT_GT(bottom, h - 100) << "at the foot of the page";
  // The account's row starts below the taller navigation bar, not under it.
  EXPECT_GE(page->iconView->convertToScreen(kit::Point{0, 0}).y, 88);
  EXPECT_GE(page->tableView->y(), page->iconView->frame().maxY());
}

TEST_F(SubAccountsTest, RenamingChecksTheLengthAndReloadsTheList) {
  auto page = open();
  // The limit counts characters, not bytes: eight of them take 24 bytes in UTF-8 and are accepted,
  // while nine are refused. An empty name is refused with the same toast.
  struct Row {
    std::string name;
    bool sent;
  } rows[] = {{"", false}, {"九个字九个字九个字", false}, {"八个字八个字八个", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The fake's count runs on through the loop, so each row compares against its own starting
    // point.
    const std::size_t before = requestsTo("Sdkhome/editxiaohao");
    page->tableView->selectRow({0, 1});
    auto* alert = alertOver(*page);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "修改小号昵称");
    confirm(*page, row.name);
    // Gives a request that should not have been sent the time to arrive before it is counted.
    settle();
    EXPECT_EQ(requestsTo("Sdkhome/editxiaohao") - before, row.sent ? 1u : 0u);
    if (!row.sent) {
      EXPECT_EQ(lastToast(page->view()), "请输入有效字符");
    }
  }
  // The new name has to come back through the reloaded list. The empty check guards the index in
  // case the list is cleared while it reloads.
  ASSERT_TRUE(pumpUntil([&] { return !page->dataSource.empty() && page->dataSource[1]->nickname == "八个字八个字八个"; }));
  // The account is named by its id, which belongs to the second row, the one selected above.
  EXPECT_EQ(param(requestsOn("Sdkhome/editxiaohao").back(), "xiaohao"), "sub-b");
}

TEST_F(SubAccountsTest, AddingToastsARefusalAfterTheWordForSubAccount) {
  auto page = open();
  tapControl(page->view(), "addSubName");
  auto* alert = alertOver(*page);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->alertTitle(), "添加新小号");
  // The first seeded account already has this name, so the server refuses it.
  confirm(*page, "一号");
  ASSERT_TRUE(pumpUntil([&] { return lastToast(page->view()) == "小号名称已存在"; }));
  // A refusal must take the progress display down as well, or it would go on covering the page.
  EXPECT_EQ(kit::ProgressHud::hudFor(page->view()), nullptr);
  auto sent = requestsOn("loginxiao/addxiaohao").back();
  EXPECT_EQ(param(sent, "z"), "player1");
  EXPECT_EQ(param(sent, "x"), "一号");
  // param() reports a parameter that was not sent as "<absent>", which is different from one sent
  // empty.
  EXPECT_EQ(param(sent, "t"), "<absent>");

  clock->advance(1);
  tapControl(page->view(), "addSubName");
  confirm(*page, "四号");
  // Three seeded accounts and the new one: the page has loaded the list again by itself.
  ASSERT_TRUE(pumpUntil([&] { return page->dataSource.size() == 4; }));
}

TEST_F(SubAccountsTest, TheLogoutButtonCallsThePagesBlock) {
  auto page = open();
  int calls = 0;
  page->logoutBlock = [&calls] { ++calls; };
  tapControl(page->view(), "doLogout");
  // Checked right after the tap with nothing pumped, so the block is called directly and once.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vx::test

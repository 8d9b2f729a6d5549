/*
 * Checks the game reservation pages against records placed in a fake user centre. Each test shows
 * a page, and those about content wait for `settle` before reading cells, recorded requests or
 * opened addresses. The page of all reservations leads to the user's own list through its right
 * bar button, and both are expected to ask with the same keys on different paths.
 */
#include <gtest/gtest.h>

#include "UserCentreAccountTestSupport.h"
#include "publisher-sdk/platform/kit/Layer.h"
#include "publisher-sdk/usercentre/VXSuOrderVC.h"

namespace vx::test {
namespace {

class ReservationsTest : public UserCentreAccountTest {
 protected:
  void SetUp() override {
    UserCentreAccountTest::SetUp();
    // Selecting a row opens this address, so it must be set before a test taps one.
    ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/get");
  }
  static JsonValue gameRecord(int id, std::vector<const char*> fuli, const char* discount) {
    JsonValue tags = JsonValue::array();
    for (const char* t : fuli) tags.push(JsonValue(t));
    return replyObject({{"id", id},
                        {"pic1", "https://img.example/" + std::to_string(id) + ".png"},
                        {"gamename", "游戏" + std::to_string(id)},
                        {"welfare", "满V"},
                        {"gamesize", "1.2G"},
                        {"downloadnum", 300},
                        {"fuli", tags},
                        {"box_discount", discount}});
  }
  // Gives null when the table has no cell there or the cell is of another class, so check the
  // result before using it.
  static VXSuOrderCell* cell(VXSuOrderListVC& page, int row) {
    return dynamic_cast<VXSuOrderCell*>(page.tableView().cellForRow({0, row}));
  }
};

TEST_F(ReservationsTest, CellsShowThreeTagsTheBadgeAndTheModelsGameId) {
  centre->addGame(gameRecord(42, {"a", "b", "c", "d", "e"}, "0.1折"));
  centre->addGame(gameRecord(43, {"x"}, ""));
  auto page = show(std::make_shared<VXSuOrderVC>());
  ASSERT_TRUE(settle());
  EXPECT_EQ(page->navTitleL()->text(), "游戏预约");
  ASSERT_EQ(page->games.size(), 2u);
  EXPECT_EQ(integerReading(page->games[0]->gid), 42);
  VXSuOrderCell* first = cell(*page, 0);
  ASSERT_NE(first, nullptr);
  // The line joins three fields of the record: welfare "满V", gamesize "1.2G" and downloadnum 300.
  EXPECT_EQ(first->showL->text(), "满V 1.2G 300人在玩");
  // The record has five tags but the cell has room for three, with view tags 10 to 12. Each text
  // is padded by a space on both sides, so "a" reads " a ".
  for (int i = 0; i < 3; ++i) {
    auto* tag = dynamic_cast<kit::Label*>(first->viewWithTag(10 + i));
    ASSERT_NE(tag, nullptr);
    EXPECT_FALSE(tag->isHidden());
    EXPECT_EQ(tag->text(), std::string(" ") + "abc"[i] + " ");
  }
  EXPECT_FALSE(first->tagL->isHidden());
  EXPECT_EQ(first->tagL->text(), "  0.1折  ");
  ASSERT_TRUE(first->tagL->layer().mask.has_value());
  EXPECT_EQ(first->tagL->layer().mask->corners, unsigned(kit::kCornerTopRight | kit::kCornerBottomLeft));
  EXPECT_EQ(first->tagL->layer().mask->radius, 7);

  VXSuOrderCell* second = cell(*page, 1);
  EXPECT_TRUE(second->tagL->isHidden());
  EXPECT_EQ(second->tagL->text(), "");
  // This record has the single tag "x", which takes label 10, so label 11 has nothing to show and
  // is hidden.
  EXPECT_TRUE(second->viewWithTag(11)->isHidden());

  page->tableView().selectRow({0, 0});
  page->tableView().selectRow({0, 1});
  // Both rows open the same box address: the choice of game does not change it.
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://box.example/get", "https://box.example/get"}));
  EXPECT_EQ(page->tableView().y(), 64);
}

TEST_F(ReservationsTest, MyReservationsSendTheSameKeysToTheirOwnPath) {
  // The `true` puts the game among the user's own reservations, which is where the second page
  // finds it.
  centre->addGame(gameRecord(50, {}, ""), true);
  auto page = show(std::make_shared<VXSuOrderVC>());
  ASSERT_TRUE(settle());
  auto* button = dynamic_cast<kit::Button*>(page->navigationItem().rightBarItem->subviews().at(0).get());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->titleForState(kit::kStateNormal), "我的预约");
  button->sendActions(kit::ControlEvent::kTouchUpInside);
  clock->advance(1);
  auto* mine = dynamic_cast<VXSuMyOrderVC*>(nav->topViewController());
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(settle());
  EXPECT_EQ(mine->navTitleL()->text(), "我的预约");
  EXPECT_EQ(mine->games.size(), 1u);
  auto all = requestsOn("Sdkhome/bookinglist");
  auto own = requestsOn("Sdkhome/mybookinglist");
  ASSERT_EQ(all.size(), 1u);
  ASSERT_EQ(own.size(), 1u);
  // Comparing the two requests shows only that they agree, so type and username are also checked
  // against fixed values below.
  for (const char* key : {"username", "type", "cpsId", "pagecode"}) EXPECT_EQ(param(own[0], key), param(all[0], key)) << key;
  EXPECT_EQ(param(own[0], "type"), "ios");
  EXPECT_EQ(param(own[0], "username"), "player1");
}

TEST_F(ReservationsTest, AHomeIndicatorDeviceStartsTheListLower) {
  kit::DeviceProfile profile;
  profile.bottomSafeAreaInset = 34;
  // The device profile is given when the host is installed, so the host is replaced. What the old
  // one held has to be set again before a page is shown: the opener, the nibs and the root
  // controller.
  kit::UiHost::shutdown();
  kit::UiHost::install(profile);
  kit::UiHost::get().setUrlOpener(opener);
  registerUserCentreNibs(kit::UiHost::get().builders());
  root = std::make_shared<kit::ViewController>();
  game().setRootViewController(root);
  auto page = show(std::make_shared<VXSuMyOrderVC>());
  // The list starts at 88 with a bottom inset of 34, against 64 on the default profile in the
  // first test.
  EXPECT_EQ(page->tableView().y(), 88);
  settle();
}

}  // namespace
}  // namespace vx::test

/*
 * Checks the message list of the user centre: paging, the unread dot, opening a message and
 * marking it as read. Messages are put on the fake centre server before `open()` shows the page
 * and waits for its first load. Tests then select rows or pull up for more, let the traffic
 * settle, and compare the rows with the requests sent. Failed and refused replies must leave the
 * page number, rows and dots as they were.
 */
#include <gtest/gtest.h>

#include "UserCentreAccountTestSupport.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "publisher-sdk/usercentre/VXUserMsgVC.h"

namespace vx::test {
namespace {

// Adds opening the message page and reading its cells to the account fixture. `refreshed` counts
// the runs of the page's `refreshBlock`.
class MessagesTest : public UserCentreAccountTest {
 protected:
  std::shared_ptr<VXUserMsgVC> open() {
    auto page = show(std::make_shared<VXUserMsgVC>());
    page->refreshBlock = [this] { ++refreshed; };
    // EXPECT is used because a function that returns a value cannot use ASSERT; after a failure
    // the page is still returned.
    EXPECT_TRUE(settle());
    return page;
  }
  static VXUserMsgCell* cell(VXUserMsgVC& page, int row) {
    return dynamic_cast<VXUserMsgCell*>(page.tableView().cellForRow({0, row}));
  }
  int refreshed = 0;
};

TEST_F(MessagesTest, OneLastPageEndsTheListAtOnce) {
  centre->addMessage({7, "活动通知", "https://news.example/7"});
  // The last argument marks the message as read, so the dot in row 1 is hidden while row 0 shows
  // one.
  centre->addMessage({8, "维护", "https://news.example/8", true});
  auto page = open();
  EXPECT_EQ(page->navTitleL()->text(), "消息中心");
  EXPECT_EQ(page->tableView().y(), 64);
  EXPECT_EQ(page->tableView().rowHeight(), 82);
  ASSERT_EQ(page->tableView().numberOfRows(0), 2);
  EXPECT_EQ(page->page, 1);
  EXPECT_EQ(page->totalPage, 1);
  ASSERT_NE(page->refreshFooter(), nullptr);
  // Page 1 of 1 is already the last, so the footer reports the end without a pull.
  EXPECT_EQ(page->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
  EXPECT_EQ(page->refreshHeader(), nullptr);
  EXPECT_FALSE(cell(*page, 0)->pointView->isHidden());
  EXPECT_TRUE(cell(*page, 1)->pointView->isHidden());
  auto sent = requestsOn("Mynews/listnews").front();
  EXPECT_EQ(param(sent, "pagecode"), "1");
  EXPECT_EQ(param(sent, "username"), "player1");
}

TEST_F(MessagesTest, OpeningAnUnreadMessagePushesItsPageAndMarksItOnce) {
  centre->addMessage({7, "活动通知", "https://news.example/7"});
  auto page = open();
  page->tableView().selectRow({0, 0});
  auto* web = dynamic_cast<VXSuWebVC*>(nav->topViewController());
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->name, "活动通知");
  EXPECT_EQ(web->url, "https://news.example/7");
  EXPECT_TRUE(web->isShowSuperVc);
  ASSERT_TRUE(pumpUntil([&] { return refreshed == 1; }));
  settle();
  EXPECT_TRUE(cell(*page, 0)->pointView->isHidden());
  ASSERT_EQ(requestsTo("Mynews/news"), 1u);
  EXPECT_EQ(param(requestsOn("Mynews/news")[0], "id"), "7");
  EXPECT_EQ(param(requestsOn("Mynews/news")[0], "username"), "player1");

  // Going back and opening the same row again must send no second mark, since the message is read
  // by now; both counts stay at 1.
  nav->pop(false);
  clock->advance(1);
  page->tableView().selectRow({0, 0});
  settle();
  EXPECT_EQ(requestsTo("Mynews/news"), 1u);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(MessagesTest, ARefusedMarkLeavesTheDotAndTheNextOpeningAsksAgain) {
  FakeAccountCentreServer::Message refused{9, "退款", "https://news.example/9"};
  refused.refuseRead = true;
  centre->addMessage(refused);
  auto page = open();
  // `round` is also the expected number of mark requests: the dot survives the refusal, so the
  // second opening asks again.
  for (std::size_t round = 1; round <= 2; ++round) {
    page->tableView().selectRow({0, 0});
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("Mynews/news") == round; }));
    settle();
    EXPECT_FALSE(cell(*page, 0)->pointView->isHidden());
    nav->pop(false);
    clock->advance(1);
  }
  EXPECT_EQ(refreshed, 0);
  EXPECT_FALSE(centre->isRead(9));
}

TEST_F(MessagesTest, AFailedLoadMoreAsksForTheSamePageAgain) {
  // With 10 rows to a page, 25 messages make three pages of 10, 10 and 5.
  for (int i = 0; i < 25; ++i) centre->addMessage({100 + i, "m" + std::to_string(i), "https://news.example/m"});
  auto page = open();
  ASSERT_EQ(page->tableView().numberOfRows(0), 10);
  EXPECT_EQ(page->totalPage, 3);
  fake->script("Mynews/listnews", FakeReply::closed());
  pullUp(*page);
  ASSERT_TRUE(settle());
  // The page number moves on only with a loaded page. It is still 1 after the closed connection,
  // so the next pull asks for page 2 again.
  EXPECT_EQ(page->page, 1);
  // Back to the top first, so that the next pull starts from a fresh offset.
  page->tableView().setContentOffset({0, 0});
  pullUp(*page);
  ASSERT_TRUE(settle());
  auto asked = requestsOn("Mynews/listnews");
  // Three requests in all: page 1 on opening, the failed page 2 and its repeat, which brings the
  // rows from 10 to 20.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(param(asked[1], "pagecode"), "2");
  EXPECT_EQ(param(asked[2], "pagecode"), "2");
  EXPECT_EQ(page->tableView().numberOfRows(0), 20);
  // A refused page toasts its text and keeps the rows.
  fake->script("Mynews/listnews", FakeReply::plainJson(replyObject({{"a", 0}, {"b", "稍后再试"}})));
  page->tableView().setContentOffset({0, 0});
  pullUp(*page);
  ASSERT_TRUE(settle());
  EXPECT_EQ(lastToast(page->view()), "稍后再试");
  EXPECT_EQ(page->tableView().numberOfRows(0), 20);
}

}  // namespace
}  // namespace vx::test

/*
 * Runs the comment board and a comment's reply thread against a scripted fake server and checks
 * both what they show and which parameters they send. The fixture opens the board on its first
 * page of two comments; a test then scripts the next reply, triggers an action and pumps until its
 * effect shows. Replies must be scripted before the action that asks for them. Board, thread and
 * like calls share the same comment records, so a change made through one is read through the
 * others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXPingTwoVC.h"
#include "publisher-sdk/usercentre/VXPingVC.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"

namespace vx::test {
namespace {

// Every row starts with 7 likes and not yet liked, which is where the like tests' step from 7 to 8
// comes from.
JsonValue commentPage(std::initializer_list<int> ids, int nowPage, int totalPage) {
  JsonValue lists = JsonValue::array();
  for (int id : ids) lists.push(replyObject({{"id", id}, {"good", 7}, {"isgood", 0}, {"content", "c"}}));
  return replyObject({{"a", 1}, {"c", replyObject({{"lists", lists}, {"now_page", nowPage}, {"total_page", totalPage}})}});
}

class CommentBoardTest : public LoginScreenTest {
 protected:
  // The first page says 1 of 3 and holds ids 1 and 2; waiting for both rows lets tests index
  // models() straight away. The user name set here is the one a post later carries.
  void open() {
    ShareVale::sharedInstance().setUserName(std::string("player1"));
    fake->script(VXPingVC::kPath, FakeReply::plainJson(commentPage({1, 2}, 1, 3)));
    board = std::make_shared<VXPingVC>();
    nav = std::make_shared<kit::NavigationController>(board);
    root->present(nav, false);
    board->view();
    ASSERT_TRUE(pumpUntil([this] { return board->models().size() == 2; }));
  }
  // The fixture lets go of its screens before the base class tears down what they were shown on.
  void TearDown() override {
    board.reset();
    nav.reset();
    LoginScreenTest::TearDown();
  }
  std::shared_ptr<VXPingVC> board;
  std::shared_ptr<kit::NavigationController> nav;
};

TEST_F(CommentBoardTest, SortAndPagingAskForTheRightPages) {
  open();
  EXPECT_EQ(board->menuArr()[board->flag()], "按热度");
  fake->script(VXPingVC::kPath, FakeReply::plainJson(commentPage({9}, 1, 1)));
  board->didChooseSort(0);
  // Choosing a sort replaces the list, so two rows become one; paging below appends instead.
  ASSERT_TRUE(pumpUntil([this] { return board->models().size() == 1; }));
  EXPECT_EQ(board->models()[0]->Id, 9);
  fake->script(VXPingVC::kPath, FakeReply::closed());
  board->tableViewDidTriggerFooterRefresh();
  // Third request: the opening page, the re-sorted page, then this one. Its arrival alone does not
  // mean the failure has been handled, hence the further wait before asking again.
  ASSERT_TRUE(pumpUntil([this] { return requestsTo(VXPingVC::kPath) == 3; }));
  ASSERT_TRUE(pumpUntilAnswered());
  fake->script(VXPingVC::kPath, FakeReply::plainJson(commentPage({10}, 2, 3)));
  board->tableViewDidTriggerFooterRefresh();
  // Row 9 survived the failed request and row 10 joins it.
  ASSERT_TRUE(pumpUntil([this] { return board->models().size() == 2; }));
  auto sent = requestsOn(VXPingVC::kPath);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(param(sent[0], "px"), "1");
  EXPECT_EQ(param(sent[0], "pagecode"), "1");
  EXPECT_EQ(param(sent[1], "px"), "0");
  EXPECT_EQ(param(sent[1], "pagecode"), "1");
  EXPECT_EQ(param(sent[2], "pagecode"), "2");
  EXPECT_EQ(param(sent[3], "pagecode"), "2");  // the failed page is asked again
}

TEST_F(CommentBoardTest, LikeCountsOnlyWhenTheServerCountsIt) {
  open();
  auto model = board->models()[0];
  auto owner = std::make_shared<int>(0);
  int done = 0;
  fake->script("Sdkcomments/good", FakeReply::plainJson(replyObject({{"a", 0}})));
  sendCommentLike(model, owner, [&] { ++done; });
  // A refused like never runs the callback, so there is only the request to wait for; done
  // reaching 1 later belongs to the second like.
  ASSERT_TRUE(pumpUntil([this] { return requestsTo("Sdkcomments/good") == 1; }));
  ASSERT_TRUE(pumpUntilAnswered());
  EXPECT_EQ(model->good, 7);
  EXPECT_EQ(model->isgood, 0);
  fake->script("Sdkcomments/good", FakeReply::plainJson(replyObject({{"a", 1}})));
  sendCommentLike(model, owner, [&] { ++done; });
  ASSERT_TRUE(pumpUntil([&] { return done == 1; }));
  EXPECT_EQ(model->good, 8);
  EXPECT_EQ(model->isgood, 1);
  EXPECT_EQ(param(requestsOn("Sdkcomments/good").back(), "comments_id"), "1");
}

TEST_F(CommentBoardTest, EmptyPostIsSentAndTheAnswerToasted) {
  open();
  fake->script(VXPingVC::kCommitPath, FakeReply::plainJson(replyObject({{"a", 0}, {"b", "内容不能为空"}})));
  // Nothing was typed: the board does not stop an empty text itself, and the refusal shown is the
  // server's own.
  board->inputView().doSendBtnClick();
  ASSERT_TRUE(pumpUntil([this] { return lastToast(board->view()) == "内容不能为空"; }));
  auto sent = requestsOn(VXPingVC::kCommitPath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(param(sent[0], "content"), "");
  EXPECT_EQ(param(sent[0], "username"), "player1");
}

TEST_F(CommentBoardTest, ThreadAsksForItsRepliesAndSharesLikesWithTheList) {
  open();
  auto head = board->models()[0];
  // An id no scripted row has, so the 42 in the requests below can only come from headModel.
  head->Id = 42;
  // Three lines at the screen width less 32 in 13-point type.
  const double width = kit::UiHost::get().profile().screenPoints.width - 32;
  // Takes 6.5 points per character: on a 568-point wide screen, 536 / 6.5 gives 82 a line, and 82
  // * 3 - 2 = 244 characters fill two lines and most of a third.
  head->content = std::string(static_cast<std::size_t>(width / 6.5) * 3 - 2, 'x');
  const auto& measurer = kit::UiHost::get().measurer();
  ASSERT_EQ(measurer.wrapLines(head->content, width, kit::Font::system(13)).size(), 3u);
  fake->script(VXPingTwoVC::kPath, FakeReply::plainJson(commentPage({5}, 1, 1)));
  auto thread = std::make_shared<VXPingTwoVC>();
  thread->headModel = head;
  nav->push(thread, false);
  thread->view();
  ASSERT_TRUE(pumpUntil([&] { return thread->models().size() == 1; }));
  EXPECT_DOUBLE_EQ(head->headH, 3 * measurer.lineHeight(kit::Font::system(13)) + 147.5);
  // The height is worked out once and kept in headH; a later, shorter text does not change it.
  head->content = "changed";
  EXPECT_DOUBLE_EQ(pingTwoHeadHeight(*head), 3 * measurer.lineHeight(kit::Font::system(13)) + 147.5);
  auto sent = requestsOn(VXPingTwoVC::kPath);
  EXPECT_EQ(param(sent[0], "comments_id"), "42");
  EXPECT_EQ(param(sent[0], "pagecode"), "1");

  // A reply goes to the same path as a new comment, with pid naming the comment it answers.
  fake->script(VXPingVC::kCommitPath, FakeReply::plainJson(replyObject({{"a", 1}, {"b", "回复成功"}})));
  thread->inputView().textView().setText("re");
  thread->inputView().doSendBtnClick();
  ASSERT_TRUE(pumpUntil([&] { return lastToast(thread->view()) == "回复成功"; }));
  EXPECT_EQ(param(requestsOn(VXPingVC::kCommitPath).back(), "pid"), "42");
  EXPECT_EQ(param(requestsOn(VXPingVC::kCommitPath).back(), "content"), "re");

  fake->script("Sdkcomments/good", FakeReply::plainJson(replyObject({{"a", 1}})));
  thread->doHeadGood();
  ASSERT_TRUE(pumpUntil([&] { return head->isgood == 1; }));
  EXPECT_EQ(board->models()[0]->good, 8);  // the list's row reads the same record
}

}  // namespace
}  // namespace vx::test

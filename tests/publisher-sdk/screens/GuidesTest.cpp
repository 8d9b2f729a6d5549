/*
 * Tests the guide list against scripted server replies, and the comment model against hand-made
 * JSON. In the list tests open() loads the view, which sends the first page request; footer pulls
 * then ask for further pages, and the page numbers in each reply decide whether the footer goes
 * idle or reports no more data. Replies are scripted ahead of the request that is to consume them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXStrategyVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx::test {
namespace {

// Builds one page of `count` guides. guidePage(2, 1, 2) holds guide 0 and guide 1 as page 1 of 2,
// so one more page can be pulled. With nowPage equal to totalPage the list is at its end.
JsonValue guidePage(int count, int nowPage, int totalPage) {
  JsonValue lists = JsonValue::array();
  for (int i = 0; i < count; ++i)
    lists.push(replyObject({{"post_title", "<b>guide " + std::to_string(i) + "</b>"},
                            {"post_date", "2026-12-01"},
                            {"pic1", "not a url"},
                            {"openurl", "http://127.0.0.1/g" + std::to_string(i)}}));
  return replyObject({{"lists", lists}, {"now_page", nowPage}, {"total_page", totalPage}});
}

// The guide list inside a navigation controller over the game.
class GuidesTest : public LoginScreenTest {
 protected:
  // The user name and the reply must be in place before list->view(), because loading the view
  // sends the request. It returns once that single request has been answered.
  void open(FakeReply first) {
    ShareVale::sharedInstance().setUserName(std::string("player1"));
    fake->script(VXStrategyVC::kPath, std::move(first));
    list = std::make_shared<VXStrategyVC>();
    nav = std::make_shared<kit::NavigationController>(list);
    root->present(nav, false);
    list->view();
    ASSERT_TRUE(pumpUntil([this] { return requestsTo(VXStrategyVC::kPath) == 1; }));
    ASSERT_TRUE(pumpUntilAnswered());
  }
  // The list and its navigation controller are let go while the base fixture still stands.
  void TearDown() override {
    list.reset();
    nav.reset();
    LoginScreenTest::TearDown();
  }
  kit::RefreshState footerState() { return list->refreshFooter()->state(); }

  std::shared_ptr<VXStrategyVC> list;
  std::shared_ptr<kit::NavigationController> nav;
};

TEST_F(GuidesTest, EmptyFirstPageShowsPlaceholderAndNoMoreData) {
  // No rows on page 1 of 1: the placeholder and the end state of the footer come from the same
  // reply.
  open(FakeReply::plainJson(guidePage(0, 1, 1)));
  auto sent = requestsOn(VXStrategyVC::kPath);
  EXPECT_EQ(param(sent[0], "pagecode"), "1");
  EXPECT_EQ(param(sent[0], "username"), "player1");
  EXPECT_EQ(param(sent[0], "type"), "ios");
  EXPECT_EQ(list->tempView().superview(), &list->view());
  EXPECT_EQ(list->tempView().center(), list->tableView().center());
  // The text is expected in the placeholder's last subview.
  auto* label = dynamic_cast<kit::Label*>(list->tempView().subviews().back().get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), VXStrategyVC::kEmptyText);
  ASSERT_NE(list->refreshFooter(), nullptr);
  EXPECT_EQ(footerState(), kit::RefreshState::kNoMoreData);
}

TEST_F(GuidesTest, PagesAppendAndFailedPullAsksForTheSamePage) {
  open(FakeReply::plainJson(guidePage(2, 1, 2)));
  EXPECT_EQ(list->tempView().superview(), nullptr);
  EXPECT_EQ(list->numberOfRows(0), 2);
  EXPECT_EQ(footerState(), kit::RefreshState::kIdle);

  // The pull that follows meets a closed connection. The good page is scripted only after that
  // failure has been handled, so the two pulls cannot swap replies.
  fake->script(VXStrategyVC::kPath, FakeReply::closed());
  list->tableViewDidTriggerFooterRefresh();
  ASSERT_TRUE(pumpUntil([this] { return requestsTo(VXStrategyVC::kPath) == 2; }));
  ASSERT_TRUE(pumpUntilAnswered());
  fake->script(VXStrategyVC::kPath, FakeReply::plainJson(guidePage(1, 2, 2)));
  list->tableViewDidTriggerFooterRefresh();
  // Two rows from the first page and one from the second: pages are appended, not replaced.
  ASSERT_TRUE(pumpUntil([this] { return list->numberOfRows(0) == 3; }));
  ASSERT_TRUE(pumpUntilAnswered());
  auto sent = requestsOn(VXStrategyVC::kPath);
  // sent[0] is the opening request; the failed pull and the repeated one both ask for page 2. The
  // page number therefore moves on only with a page that arrived, or the retry would skip to 3.
  EXPECT_EQ(param(sent[1], "pagecode"), "2");
  EXPECT_EQ(param(sent[2], "pagecode"), "2");
  EXPECT_EQ(footerState(), kit::RefreshState::kNoMoreData);
}

TEST_F(GuidesTest, TapPushesTheGuidePageWithAnEmptyTitle) {
  open(FakeReply::plainJson(guidePage(2, 1, 1)));
  // Section 0, row 1 is the second guide, whose title ends in 1 and whose address ends in g1.
  auto cell = std::dynamic_pointer_cast<VXStrategyCell>(list->cellForRow({0, 1}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->nameL->text(), "<b>guide 1</b>");  // shown as typed, not as markup
  EXPECT_EQ(cell->timeL->text(), "发布时间：2026-12-01");
  list->didSelectRow({0, 1});
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  auto page = std::dynamic_pointer_cast<VXSuWebVC>(nav->viewControllers().back());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->name, "");
  EXPECT_EQ(page->url, "http://127.0.0.1/g1");
  EXPECT_TRUE(page->isShowSuperVc);
}

TEST(CommentModel, ReadsFieldsAndToleratesOddOnes) {
  JsonValue pay = JsonValue::object();
  pay.set("pic", "http://127.0.0.1/pay.png");
  // Numbers may come as JSON numbers or as text: "42" and "1" are read just as 7 and 3 are.
  auto m = VXPingModel::fromReply(replyObject({{"id", "42"}, {"good", 7}, {"isgood", "1"}, {"level", 3},
                                               {"goldcoin", 50}, {"content", "<i>hi</i>"}, {"paypic", pay}}));
  EXPECT_EQ(m->Id, 42);
  EXPECT_EQ(m->good, 7);
  EXPECT_EQ(m->isgood, 1);
  EXPECT_EQ(m->level, 3);
  EXPECT_EQ(m->goldcoin, 50);
  EXPECT_EQ(m->content, "<i>hi</i>");
  EXPECT_TRUE(m->hasPaypic);
  EXPECT_EQ(m->paypicUrl, "http://127.0.0.1/pay.png");
  EXPECT_EQ(m->headH, 0);
  // A field of the wrong kind falls back to its default without spoiling the rest: an array as id
  // gives 0, and a paypic that is text and not an object counts as no picture.
  auto odd = VXPingModel::fromReply(replyObject({{"id", JsonValue::array()}, {"paypic", "text"}}));
  EXPECT_EQ(odd->Id, 0);
  EXPECT_FALSE(odd->hasPaypic);
  // Even a reply that is no object yields a model with empty fields, not a null pointer.
  auto notObject = VXPingModel::fromReply(JsonValue::array());
  EXPECT_EQ(notObject->content, "");
}

}  // namespace
}  // namespace vx::test

/*
 * Drives the comment board, its reply threads and the guides tab against a fake server and checks
 * what a player would see: texts, icons, frames and the pages a tap opens. A typical test seeds
 * comments, shows a screen inside a navigation controller and pumps until a reply has changed the
 * models or views. What the screens sent is read back from the fake's recorded requests or from
 * the comments it holds. Tests that loop over device profiles call TearDown and SetUp by hand, so
 * that each round starts with fresh screens and an empty server.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FakeCommentServer.h"
#include "UserCentreTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/DropdownMenu.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingCell.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXPingTwoVC.h"
#include "publisher-sdk/usercentre/VXPingVC.h"
#include "publisher-sdk/usercentre/VXStrategyVC.h"
#include "publisher-sdk/usercentre/VXSuStrategyVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx::test {
namespace {

// Returns the bare file name, so expectations do not depend on where resourceRoot lies; a view
// without an image gives an empty string.
std::string commentImageFile(const kit::ImageView& view) {
  return view.image() ? std::filesystem::path(view.image()->path).filename().string() : std::string();
}

// The comment and guide screens on the fake's comment routes, as player "p1".
class CommentScreensTest : public UserCentreTest {
 protected:
  // The base set-up has to run first: the comment server is built on the inherited fake, and the
  // images are written below the inherited resourceRoot.
  void SetUp() override {
    UserCentreTest::SetUp();
    comments = std::make_unique<FakeCommentServer>(*fake, FakeUserCentreServer::kToken);
    // The files hold a single byte, since the tests compare image names and not pixels.
    for (const char* image : {"vx_tab_ping_good0.png", "vx_tab_ping_good1.png", "vx_tab_ping_gold1.png",
                              "vx_tab_ping_gold3.png", "vx_tab_ping_topPic.png", "VX_nav_back.png"})
      std::ofstream(resourceRoot + "/VXSDK.bundle/" + image) << "x";
  }
  // Screens are released before the server they talk to. The host is a singleton, so a profile set
  // by one test would carry over into the next if the default were not put back here.
  void TearDown() override {
    board.reset();
    nav.reset();
    comments.reset();
    kit::UiHost::get().setProfile(kit::DeviceProfile{});
    UserCentreTest::TearDown();
  }
  // A pid of 0 makes a top-level comment; any other value is the id of the comment it answers. The
  // likes are a starting count, to which a like from the player adds one. Returns the new
  // comment's id.
  int addComment(const std::string& content, int likes, int pid = 0, const std::string& pay = "") {
    FakeCommentServer::Comment c;
    c.author = "a";
    c.content = content;
    c.baseLikes = likes;
    c.pid = pid;
    c.paypic = pay;
    return comments->addComment(c);
  }
  // Needs at least one comment on the server beforehand, because it waits for the first model to
  // arrive. A failed ASSERT leaves this helper but not the calling test.
  void openBoard() {
    board = std::make_shared<VXPingVC>();
    nav = show(board);
    // In the centre the board lies below the guides tab's bar; here it is the page itself.
    nav->setNavigationBarHidden(true);
    ASSERT_TRUE(pumpUntil([this] { return !board->models().empty(); }));
    settle();
  }
  // Gives null when the table has no cell for the row or the cell is of another class, so callers
  // assert on the pointer before using it.
  VXPingCell* row(int i) {
    return dynamic_cast<VXPingCell*>(board->tableView().cellForRow({0, i}));
  }
  // Null when the page on top is not a web page, which is how the tests notice that a tap opened
  // nothing.
  std::shared_ptr<VXSuWebVC> topWebPage() const {
    return std::dynamic_pointer_cast<VXSuWebVC>(nav->viewControllers().back());
  }
  // Goes through the host at the view's midpoint in screen coordinates, so hit testing picks the
  // receiver. A view that is covered or lies off screen fails the test, which sendActions on the
  // view would not reveal.
  void tapView(kit::View& view) { kit::UiHost::get().tap(view.convertToScreen({view.bounds().midX(), view.bounds().midY()})); }

  std::unique_ptr<FakeCommentServer> comments;
  // Stays null in the tests that show the guides tab, where the board is the tab's second child
  // page instead.
  std::shared_ptr<VXPingVC> board;
  std::shared_ptr<kit::NavigationController> nav;
};

// One model is given to both the list cell and the thread's head. They expose the same like and
// author view groups, so a single set of expectations runs over both and they cannot drift apart
// unnoticed.
TEST_F(CommentScreensTest, RowAndHeadShowRibbonsMarksAndLikedState) {
  // Levels above 0 bring the ribbon. payLeft is the left edge of the pay picture: 60 when the vip
  // picture stands before it, 5 when it stands alone. Fields for something a case does not show,
  // such as payLeft in the level 3 row, are not compared.
  struct Case {
    int level, isgood;
    bool vip, pay;
    bool ribbon;
    std::string goldPic, goldColor;
    double payLeft;
    std::string likeIcon;
  } cases[] = {
      {0, 0, false, true, false, "", "", 5, "vx_tab_ping_good0.png"},
      {1, 1, true, true, true, "vx_tab_ping_gold1.png", "#6137E7", 60, "vx_tab_ping_good1.png"},
      {3, 0, true, false, true, "vx_tab_ping_gold3.png", "#e6a04d", 0, "vx_tab_ping_good0.png"},
  };
  for (const auto& c : cases) {
    // The two pictures are absent in different ways: paypic is an object without "pic", vippic an
    // empty string. The model has to read both as no picture.
    JsonValue pay = JsonValue::object();
    if (c.pay) pay.set("pic", "http://127.0.0.1/pay.png");
    auto model = VXPingModel::fromReply(replyObject({{"id", 1},
                                                     {"level", c.level},
                                                     {"goldcoin", 50},
                                                     {"isgood", c.isgood},
                                                     {"good", 7},
                                                     {"vippic", c.vip ? "http://127.0.0.1/vip.png" : ""},
                                                     {"paypic", pay}}));
    VXPingCell cell;
    cell.setModel(model);
    VXPingTwoHead head;
    head.setModel(model);
    for (const CommentLikeViews* like : {&cell.like, &head.like}) {
      EXPECT_EQ(like->goldView->isHidden(), !c.ribbon) << c.level;
      EXPECT_EQ(commentImageFile(*like->goodIcon), c.likeIcon);
      // The button is disabled once isgood is set, so a comment the player has liked cannot be
      // liked again.
      EXPECT_EQ(like->goodBtn->isEnabled(), c.isgood == 0);
      EXPECT_EQ(like->numberL->text(), "7");
      if (!c.ribbon) continue;
      EXPECT_EQ(commentImageFile(*like->goldPicView), c.goldPic);
      EXPECT_EQ(like->goldL->text(), "奖励50金币");
      EXPECT_EQ(like->goldL->textColor(), colorWithHexString(c.goldColor));
      // Picture and text lie across the corner, turned 45° anticlockwise.
      EXPECT_DOUBLE_EQ(like->goldPicView->layerRotation(), -M_PI / 4);
      EXPECT_DOUBLE_EQ(like->goldL->layerRotation(), -M_PI / 4);
    }
    for (const CommentAuthorViews* author : {&cell.author, &head.author}) {
      EXPECT_EQ(author->vipPic->isHidden(), !c.vip);
      EXPECT_EQ(author->payPic->isHidden(), !c.pay);
      if (c.pay) {
        EXPECT_EQ(author->payPicLeft, c.payLeft) << c.level;
      }
    }
  }
}

TEST_F(CommentScreensTest, BoardSortsLikesAndOpensItsPages) {
  // The comment with seven likes is the older one, so popularity and time give opposite orders and
  // the first id tells which is in force. Its pay picture is the mark tapped further down.
  const int liked = addComment("seven likes", 7, 0, "http://127.0.0.1/pay.png");
  addComment("newest", 0);
  openBoard();
  // By popularity first: the liked comment leads.
  EXPECT_EQ(board->menu().title(), "按热度");
  ASSERT_EQ(board->models().size(), 2u);
  EXPECT_EQ(board->models()[0]->Id, liked);
  VXPingCell* cell = row(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->author.showL->text(), "seven likes");

  cell->like.goodBtn->sendActions(kit::ControlEvent::kTouchUpInside);
  // Seven starting likes plus this one make 8. The count is awaited because it changes with the
  // server's answer; icon and button are then read from the same cell.
  ASSERT_TRUE(pumpUntil([&] { return cell->like.numberL->text() == "8"; }));
  EXPECT_EQ(commentImageFile(*cell->like.goodIcon), "vx_tab_ping_good1.png");
  EXPECT_FALSE(cell->like.goodBtn->isEnabled());

  // The pay-level mark opens the title levels, the banner the rules.
  tapView(*cell->author.payPic);
  settle(1);
  ASSERT_NE(topWebPage(), nullptr);
  EXPECT_EQ(topWebPage()->name, kCommentLevelsTitle);
  EXPECT_EQ(topWebPage()->url, apiUrl() + "Agreement/tx");
  // The web page has to leave the stack without animation, or the next tap would land on it
  // instead of the board.
  nav->pop(false);
  tapView(board->picView());
  settle(1);
  ASSERT_NE(topWebPage(), nullptr);
  EXPECT_EQ(topWebPage()->name, kCommentRulesTitle);
  EXPECT_EQ(topWebPage()->url, apiUrl() + "Agreement/yz");
  nav->pop(false);

  // "按时间" through the menu: page 1 again, newest first, rows replaced.
  board->menu().open();
  ASSERT_TRUE(board->menu().chooseOption(0));
  EXPECT_EQ(board->menu().title(), "按时间");
  // The request count rises when the server receives the request, before the reply has been
  // applied. Waiting for a new first row as well makes sure that the checks below see the new
  // order.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo(VXPingVC::kPath) == 2 && board->models()[0]->Id != liked; }));
  auto sent = requestsOn(VXPingVC::kPath);
  EXPECT_EQ(param(sent[1], "px"), "0");
  EXPECT_EQ(param(sent[1], "pagecode"), "1");
  // Appending the page instead of replacing the rows would give 4.
  EXPECT_EQ(board->models().size(), 2u);
}

TEST_F(CommentScreensTest, OnAShortPageTheBannerAndTitleRowScrollWithTheList) {
  // The first page fails, so the list never loads: its head must show all the same.
  fake->script(VXPingVC::kPath, FakeReply::closed());
  // openBoard cannot be used here, since it waits for models that a dropped connection does not
  // deliver.
  board = std::make_shared<VXPingVC>();
  nav = show(board);
  nav->setNavigationBarHidden(true);
  ASSERT_TRUE(pumpUntil([this] { return requestsTo(VXPingVC::kPath) == 1; }));
  settle();
  // At 129 points the banner and title row move into the table's header and the table starts at 0.
  // At 320 they are children of the page and the table starts below the title row. Going from
  // short to tall also covers moving them back out of the header.
  struct Case {
    double height;
    bool headed;  // banner and title row head the list
  } cases[] = {{129, true}, {320, false}};  // the landscape centre's page; a tall one
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    board->view().setFrame(kit::Rect(0, 0, 568, c.height));
    board->layoutPage();
    // The input bar ends at the page's bottom and the table ends where the bar begins, whichever
    // form the page takes.
    EXPECT_EQ(board->inputView().bottom(), c.height);
    EXPECT_EQ(board->tableView().bottom(), board->inputView().y());
    EXPECT_EQ(board->tableView().y(), c.headed ? 0 : board->topView().bottom());
    EXPECT_EQ(board->tableView().tableHeaderView() != nullptr, c.headed);
    EXPECT_EQ(board->picView().superview() == &board->view(), !c.headed);
    EXPECT_EQ(board->topView().superview() == &board->view(), !c.headed);
    // Two steps up from the banner is the table only when the banner sits in the header view,
    // which is itself a child of the table.
    EXPECT_EQ(board->picView().superview()->superview() == &board->tableView(), c.headed);
    // The banner must still take taps after it has changed its parent.
    tapView(board->picView());
    settle(1);
    ASSERT_NE(topWebPage(), nullptr);
    EXPECT_EQ(topWebPage()->name, kCommentRulesTitle);
    nav->pop(false);
  }
  // Back on a tall page the input bar still lies above everything.
  EXPECT_EQ(board->view().subviews().back().get(), &board->inputView());
}

TEST_F(CommentScreensTest, ThreadLayoutFollowsTheHomeIndicator) {
  // top is where the table begins and gap the strip left free below the input bar. With a home
  // indicator the page starts at 88 instead of 64 and the bar ends 34 points above the bottom.
  struct Case {
    kit::DeviceProfile profile;
    double top, gap;
  } cases[] = {{kit::DeviceProfile{}, 64, 0}, {kit::DeviceProfile::withHomeIndicator(), 88, 34}};
  for (const auto& c : cases) {
    // Set at the start of each round, because the TearDown that closes the previous one has put
    // the default profile back.
    kit::UiHost::get().setProfile(c.profile);
    const int id = addComment("head", 0);
    addComment("a reply", 0, id, "http://127.0.0.1/pay.png");
    openBoard();
    board->didSelectRow({0, 0});
    settle(1);
    auto thread = std::dynamic_pointer_cast<VXPingTwoVC>(nav->viewControllers().back());
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return thread->models().size() == 1; }));
    settle();
    EXPECT_EQ(thread->tableView().y(), c.top);
    EXPECT_EQ(thread->inputView().bottom(), thread->view().height() - c.gap);
    EXPECT_EQ(thread->tableView().bottom(), thread->inputView().y());
    // The head comment is the table's header view, so it scrolls with the replies, and its height
    // comes from headH in the model.
    ASSERT_EQ(thread->tableView().tableHeaderView(), &thread->headView());
    EXPECT_EQ(thread->headView().height(), thread->headModel->headH);
    // Scrolling by the head's height brings the first reply to the top of the table, so that its
    // cell exists and its pay mark can be tapped.
    thread->tableView().setContentOffset({0, thread->headView().height()});
    auto* reply = dynamic_cast<VXPingTwoCell*>(thread->tableView().cellForRow({0, 0}));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->author.showL->text(), "a reply");
    tapView(*reply->author.payPic);
    settle(1);
    ASSERT_NE(topWebPage(), nullptr);
    EXPECT_EQ(topWebPage()->name, kCommentLevelsTitle);
    // Closes the round and opens a new fixture. Google Test calls TearDown once more at the end,
    // which pairs with the last SetUp.
    TearDown();
    SetUp();
  }
}

TEST_F(CommentScreensTest, LikeInTheThreadShowsInTheListRowAndRepliesReachTheServer) {
  const int id = addComment("head", 7);
  openBoard();
  board->didSelectRow({0, 0});
  settle(1);
  auto thread = std::dynamic_pointer_cast<VXPingTwoVC>(nav->viewControllers().back());
  ASSERT_NE(thread, nullptr);
  settle();
  thread->headView().like.goodBtn->sendActions(kit::ControlEvent::kTouchUpInside);
  ASSERT_TRUE(pumpUntil([&] { return thread->headView().like.numberL->text() == "8"; }));
  EXPECT_FALSE(thread->headView().like.goodBtn->isEnabled());

  // The bytes are one emoji in UTF-8. It must reach the server unchanged, so the same bytes are
  // expected in the stored comment.
  thread->inputView().textView().setText("re \xF0\x9F\x98\x81");
  thread->inputView().doSendBtnClick();
  ASSERT_TRUE(pumpUntil([&] { return lastToast(thread->view()) == "回复成功"; }));
  const auto held = comments->comments();
  ASSERT_EQ(held.size(), 2u);
  // The reply carries the head comment's id as its pid, which is what ties it to this thread.
  EXPECT_EQ(held[1].pid, id);
  EXPECT_EQ(held[1].content, "re \xF0\x9F\x98\x81");
  EXPECT_TRUE(thread->inputView().plainText().empty());

  nav->pop(false);
  // Nothing pumps between the pop and the check and the table merely rebuilds its rows, so the 8
  // has to come from what the board already holds after the like in the thread.
  board->tableView().reloadData();
  VXPingCell* cell = row(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->like.numberL->text(), "8");
  EXPECT_EQ(commentImageFile(*cell->like.goodIcon), "vx_tab_ping_good1.png");
  EXPECT_FALSE(cell->like.goodBtn->isEnabled());
}

// While the player types, the board's and the thread's bar rides on the
// keyboard at the window's present size, whichever way it was resized, and the
// list ends at the bar; once the comment is sent the list ends at the idle bar
// again and still shows its rows.
TEST_F(CommentScreensTest, TheBarRidesOnTheKeyboardThroughResizesAndTheListEndsAtIt) {
  const int id = addComment("old", 0);
  addComment("a reply", 0, id);
  openBoard();
  kit::UiHost& host = kit::UiHost::get();
  // The profile is read on each call because every resize changes it. With a screen 320 points
  // high and a keyboard of 160, the bar's bottom edge has to be at 160. The tolerance absorbs
  // rounding in the coordinate conversion.
  auto expectRiding = [&](VXInputView& bar, kit::TableView& list, const std::string& where) {
    SCOPED_TRACE(where);
    const double screenH = host.profile().screenPoints.height;
    EXPECT_NEAR(bar.convertToScreen({0, bar.height()}).y, screenH - host.keyboardHeight(), 1e-6);
    EXPECT_EQ(bar.width(), host.profile().screenPoints.width);
    EXPECT_EQ(list.bottom(), bar.y());
    EXPECT_EQ(bar.bottomBGView().y(), bar.bottom());
  };
  // gap is the strip expected below the bar, 0 in both uses here. Asking for row 0 shows that the
  // list is not left blank after the keyboard has gone.
  auto expectIdle = [&](kit::ViewController& vc, VXInputView& bar, kit::TableView& list, double gap) {
    EXPECT_FALSE(bar.isEditingText());
    EXPECT_EQ(bar.bottom(), vc.view().height() - gap);
    EXPECT_EQ(list.bottom(), bar.y());
    EXPECT_NE(list.cellForRow({0, 0}), nullptr) << "the list shows its rows";
  };
  // Each size is applied on top of the one before, so the order matters: the window goes from
  // portrait to landscape, through wider and smaller landscape shapes, and back to portrait,
  // growing and shrinking on the way.
  const std::pair<int, int> sizes[] = {{1400, 2000}, {1136, 640}, {1800, 600}, {800, 450}, {700, 1000}};

  ASSERT_TRUE(board->inputView().textView().becomeFirstResponder());
  board->inputView().textView().insertText("new");
  settle();
  for (const auto& [w, h] : sizes) {
    host.fitScreenTo(w, h);
    settle();
    expectRiding(board->inputView(), board->tableView(), "board " + std::to_string(w) + "x" + std::to_string(h));
  }
  // Four lines on the sticker keyboard: the bar, whole between the page's top
  // and the board, keeps its send button where a tap reaches it.
  VXInputView& bar = board->inputView();
  while (bar.textView().textLayout().lines().size() < 4) bar.textView().insertText(" four lines");
  // Switches to the stickers while the text is still being edited; the second call after the loop
  // switches back before the comment is sent.
  bar.toggleKeyboardDidClick();
  for (const auto& [w, h] : sizes) {
    host.fitScreenTo(w, h);
    settle();
    expectRiding(bar, board->tableView(), "stickers " + std::to_string(w) + "x" + std::to_string(h));
    EXPECT_GE(bar.convertToScreen({0, 0}).y, board->view().convertToScreen({0, 0}).y - 1e-6);
    kit::Button& send = bar.sendBtn();
    // The hit test at the button's centre must return the button itself, which fails if the
    // sticker board covers it or the bar pushes it off the screen.
    EXPECT_EQ(host.hitTest(send.convertToScreen({send.width() / 2, send.height() / 2})), &send);
  }
  bar.toggleKeyboardDidClick();
  settle();
  board->inputView().doSendBtnClick();
  ASSERT_TRUE(pumpUntil([&] { return lastToast(board->view()) == "评论成功"; }));
  settle();
  expectIdle(*board, board->inputView(), board->tableView(), 0);

  board->didSelectRow({0, 0});
  settle(1);
  auto thread = std::dynamic_pointer_cast<VXPingTwoVC>(nav->viewControllers().back());
  ASSERT_NE(thread, nullptr);
  // The row opened is "old", which has one reply; the comment just sent has none, so this wait
  // would fail on it.
  ASSERT_TRUE(pumpUntil([&] { return thread->models().size() == 1; }));
  settle();
  ASSERT_TRUE(thread->inputView().textView().becomeFirstResponder());
  thread->inputView().textView().insertText("re");
  for (const auto& [w, h] : sizes) {
    host.fitScreenTo(w, h);
    settle();
    expectRiding(thread->inputView(), thread->tableView(), "thread " + std::to_string(w) + "x" + std::to_string(h));
  }
  thread->inputView().doSendBtnClick();
  ASSERT_TRUE(pumpUntil([&] { return lastToast(thread->view()) == "回复成功"; }));
  settle();
  expectIdle(*thread, thread->inputView(), thread->tableView(), 0);
  // The host outlives the test, so the portrait window of the last round is replaced before the
  // test ends.
  host.fitScreenTo(1136, 640);
}

TEST_F(CommentScreensTest, GuidesTabPagesOnTheServerAndBackClosesTheUserCentre) {
  // Three guides in pages of two: the first load gives 2 rows, the footer refresh brings the
  // third, and after that the footer reports no more data.
  comments->addGuides(3, 2);
  auto tab = std::make_shared<VXSuStrategyVC>();
  nav = show(tab);
  EXPECT_EQ(tab->topView().layer().borderWidth, 1);
  EXPECT_EQ(tab->topView().layer().borderColor, colorWithHexString("6137E7"));
  EXPECT_EQ(tab->topView().layer().cornerRadius, 18);
  EXPECT_EQ(tab->navigationItem().leftBarItem, tab->backBtn());

  // The child pages stand in button order: the guides are child 0, the comment board child 1.
  auto* guides = dynamic_cast<VXStrategyVC*>(tab->children()[0].get());
  ASSERT_NE(guides, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return guides->numberOfRows(0) == 2; }));
  settle();
  EXPECT_EQ(guides->tableView().frame(), kit::Rect(0, 0, tab->scrollView().width(), tab->scrollView().height()));
  guides->tableViewDidTriggerFooterRefresh();
  ASSERT_TRUE(pumpUntil([&] { return guides->numberOfRows(0) == 3; }));
  settle();
  EXPECT_EQ(guides->refreshFooter()->state(), kit::RefreshState::kNoMoreData);

  // The comment page lays itself out when it first shows: its bar at its bottom.
  addComment("c", 0);
  tab->doBtnClick(*tab->button(1));
  settle(1);
  auto* page = dynamic_cast<VXPingVC*>(tab->children()[1].get());
  ASSERT_TRUE(page && page->isViewLoaded());
  EXPECT_EQ(page->inputView().bottom(), tab->scrollView().height());
  EXPECT_EQ(page->inputView().width(), tab->scrollView().width());

  // Hidden by hand first, so that finding it visible at the end can only be the result of closing
  // the centre.
  ZQTHelperBtn::hide();
  tab->backBtn()->sendActions(kit::ControlEvent::kTouchUpInside);
  settle(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_FALSE(ZQTHelperBtn::shared()->isHidden());
}

TEST_F(CommentScreensTest, TheGuidesTabsShortCommentPageShowsItsFirstCommentWhole) {
  // The landscape centre leaves the board 129 (or 126) points over the tab bar:
  // the banner and title row scroll away and the rows take their compact form.
  struct Case {
    kit::DeviceProfile profile;
  } cases[] = {{kit::DeviceProfile{}}, {kit::DeviceProfile::withHomeIndicator()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile.screenPoints.width);
    kit::UiHost::get().setProfile(c.profile);
    // Keeps the game view the same size as the new profile's screen before the centre is shown.
    game().setFrame(c.profile.screenBounds());
    // Three likes against none put this comment in row 0 under the default order by popularity.
    addComment("这个游戏很好玩", 3);
    addComment("second", 0);
    auto tab = std::make_shared<VXSuStrategyVC>();
    nav = show(tab);
    tab->doBtnClick(*tab->button(1));
    settle(1);
    auto* page = dynamic_cast<VXPingVC*>(tab->children()[1].get());
    ASSERT_TRUE(page && page->isViewLoaded());
    ASSERT_TRUE(pumpUntil([&] { return page->models().size() == 2; }));
    settle();
    EXPECT_TRUE(page->compactRows());
    auto* first = dynamic_cast<VXPingCell*>(page->tableView().cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->compact());
    // The row, its text and its like button lie inside the table's visible part, above the input bar.
    const double tableTop = page->view().convertToScreen({0, page->tableView().y()}).y;
    // Everything is compared in screen coordinates, because the row lives in the scrolling table
    // and the bar in the page around it.
    const double barTop = page->inputView().convertToScreen({0, 0}).y;
    EXPECT_GE(first->convertToScreen({0, 0}).y, tableTop);
    // The casts give the three parts one common type, which the braced list needs for its element
    // type to be deduced.
    for (kit::View* part : {static_cast<kit::View*>(first), static_cast<kit::View*>(first->author.showL.get()),
                            static_cast<kit::View*>(first->like.goodBtn.get())})
      EXPECT_LE(part->convertToScreen({0, part->height()}).y, barTop);
    EXPECT_EQ(first->author.showL->text(), "这个游戏很好玩");
    // Drops the local reference, so that releasing nav in TearDown can free the screens before the
    // comment server goes.
    tab.reset();
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace vx::test

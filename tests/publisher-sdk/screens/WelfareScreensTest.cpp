/*
 * Drives the user centre's activity, gift, server and welfare screens, and the container that
 * pages between them, against a fake publisher server. A test first puts its data on the fake,
 * because showing a screen is what sends the first request, and then opens the screen in a
 * presented navigation controller. Replies arrive through the main queue, so a check on data waits
 * with a pumping helper, while timed work such as animations moves with the test clock through
 * settle. The checks compare what the screen shows with what the fake was asked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UserCentreTestSupport.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXShowLabel.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXActivityVC.h"
#include "publisher-sdk/usercentre/VXServerVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "publisher-sdk/usercentre/VXSuWelfareVC.h"
#include "publisher-sdk/usercentre/VXWelfareVC.h"

namespace vx::test {
namespace {

class WelfareScreensTest : public UserCentreTest {
 protected:
  // Waits for the refresh footer and not for rows, since an empty list never gets a row. The
  // settle after it runs what the reply left on the main queue.
  std::shared_ptr<VXActivityVC> openActivities() {
    auto vc = std::make_shared<VXActivityVC>();
    nav = show(vc);
    EXPECT_TRUE(pumpUntil([&] { return vc->showRefreshFooter(); }));
    settle();
    return vc;
  }
  // Waits for the request and its answer, not for a filled list.
  std::shared_ptr<VXGiftVC> openGifts() {
    auto vc = kit::UiHost::get().builders().instantiateSceneAs<VXGiftVC>("VXSuTabBarVC", "VXGiftVC");
    nav = show(vc);
    EXPECT_TRUE(waitRequests("Sdkdetail1/card", 1));
    EXPECT_TRUE(pumpUntilAnswered());
    return vc;
  }
  std::shared_ptr<VXServerVC> openServers() {
    auto vc = kit::UiHost::get().builders().instantiateSceneAs<VXServerVC>("VXSuTabBarVC", "VXServerVC");
    nav = show(vc);
    EXPECT_TRUE(pumpUntil([&] { return vc->showRefreshFooter(); }));
    settle();
    return vc;
  }
  // A good reply gives at least the header row, even with no VIP levels, so a non-empty source
  // marks its arrival. A refused reply leaves the source empty and would fail this wait, so a test
  // of one has to build the page itself.
  std::shared_ptr<VXWelfareVC> openWelfare() {
    auto vc = kit::UiHost::get().builders().instantiateSceneAs<VXWelfareVC>("VXSuTabBarVC", "VXWelfareVC");
    nav = show(vc);
    EXPECT_TRUE(pumpUntil([&] { return vc->dataSource.size() > 0; }));
    return vc;
  }
  // The controller of the screen opened last; each opener replaces it. The activity test reads its
  // top to see what a tap pushed.
  std::shared_ptr<kit::NavigationController> nav;
};

TEST_F(WelfareScreensTest, AnEmptyActivityListShowsThePlaceholderAndNoMoreData) {
  auto vc = openActivities();
  EXPECT_EQ(vc->numberOfRows(0), 0);
  ASSERT_EQ(vc->tempView()->superview(), &vc->view());
  EXPECT_EQ(vc->tempView()->center(), vc->tableView().center());
  auto* text = LoginScreenTest::control<kit::Label>(*vc->tempView(), "tempText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "此游戏暂无活动，敬请期待哦~");
  EXPECT_EQ(vc->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
  auto sent = requestsOn("Sdkdetail/gameActivity");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(pageOf(sent[0]), "1");
  EXPECT_EQ(param(sent[0], "type"), "ios");
}

TEST_F(WelfareScreensTest, ActivitiesPageOnAndAPullDownStartsAgain) {
  // Five activities, two to a page, come as pages of 2, 2 and 1.
  centre->setActivities(5, 2);
  auto vc = openActivities();
  EXPECT_EQ(vc->tempView()->superview(), nullptr);
  // Each pull on the footer appends one page: 2 + 2 = 4 rows, then 4 + 1 = 5. The third page is
  // the last, so the footer then reports no more data.
  for (std::size_t want : {4u, 5u}) {
    vc->refreshFooter()->beginRefreshing();
    ASSERT_TRUE(pumpUntil([&] { return vc->dataSource().size() == want; }));
    settle();
  }
  EXPECT_EQ(vc->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
  // The pull on the header replaces the rows instead of adding to them: 5 go down to the 2 of page
  // one, and the page counter goes back with them.
  vc->refreshHeader()->beginRefreshing();
  ASSERT_TRUE(pumpUntil([&] { return vc->dataSource().size() == 2; }));
  settle();
  EXPECT_EQ(vc->page, 1);
  EXPECT_EQ(requestsOn("Sdkdetail/gameActivity").back().params->find("pagecode")->asString(), "1");

  // A tap opens the activity's page, pushed with no title.
  vc->didSelectRow(kit::IndexPath{0, 1});
  auto* web = dynamic_cast<VXSuWebVC*>(nav->topViewController());
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->url, "http://127.0.0.1/act/1");
  EXPECT_EQ(web->name, "");
  EXPECT_TRUE(web->isShowSuperVc);

  // The card's texts.
  auto cell = VXActivityCell::fromNib();
  cell->setDic(vc->dataSource().at(0));
  EXPECT_EQ(cell->timeL->text(), "发布时间：" + ucText(vc->dataSource().at(0), "post_date"));
  EXPECT_EQ(cell->tagL->backgroundColor(), colorWithHexString("#FF0000"));
}

TEST_F(WelfareScreensTest, AnActivityRowIsAsTallAsItsWrappedTitle) {
  auto vc = openActivities();
  const kit::Font font = kit::Font::system(17);
  // The height of one line is measured here, not written as a number, so the expectations follow
  // the font in use.
  const double lineHeight = getLabelHeightByWidth(VXActivityCell::kTitleWidth, "开", font);
  // A title of three lines: it wraps once and breaks once.
  std::string longTitle;
  // Adds one character at a time until the text first grows past one line. The limit of 100 ends
  // the loop should the text never wrap; the title would then have two lines, about 2.0 line
  // heights, and miss the 2.5 asserted below.
  for (int i = 0; i < 100 && getLabelHeightByWidth(VXActivityCell::kTitleWidth, longTitle, font) <= lineHeight; ++i)
    longTitle += "开";
  longTitle += "\n限时福利";
  const double threeLineHeight = getLabelHeightByWidth(VXActivityCell::kTitleWidth, longTitle, font);
  ASSERT_GT(threeLineHeight, 2.5 * lineHeight);
  // The opened list is empty, so these records become rows 0 and 1. They go straight into the
  // screen's own source, with no reply involved.
  vc->dataSource().push(replyObject({{"post_title", "开服活动"}}));
  vc->dataSource().push(replyObject({{"post_title", longTitle}}));
  kit::TableView& table = vc->tableView();
  ASSERT_TRUE(table.delegate.heightForRow);
  const double oneLine = table.delegate.heightForRow(table, kit::IndexPath{0, 0});
  const double threeLines = table.delegate.heightForRow(table, kit::IndexPath{0, 1});
  // A row is 220 points plus the title, and the title counts for at least 20.
  EXPECT_EQ(oneLine, 220 + std::max(20.0, lineHeight));
  EXPECT_EQ(threeLines, 220 + threeLineHeight);
  // The factor is 1.5 and not 2 because of that minimum. With 16-point lines the rows differ by 48
  // - 20 = 28, less than two lines (32) but more than one and a half (24).
  EXPECT_GT(threeLines, oneLine + 1.5 * lineHeight) << "two lines taller";
  // The card itself: the whole title, the date under it, the card round both.
  auto cell = VXActivityCell::fromNib();
  cell->setDic(vc->dataSource().at(1));
  EXPECT_EQ(cell->nameL->height(), threeLineHeight);
  EXPECT_EQ(cell->nameL->numberOfLines(), 0);
  EXPECT_EQ(cell->timeL->y(), cell->nameL->bottom() + 10);
  // The card lays itself out apart from the table's height callback, so the two must agree: the
  // card's bottom plus a 10-point gap is exactly the row's height.
  EXPECT_EQ(cell->bgView->y() + cell->bgView->height() + 10, threeLines);
}

TEST_F(WelfareScreensTest, GiftsFillTheirTableAndClaimedOnesCopyTheirCode) {
  // The arguments are the kind, the card's number, its name, its code and whether it is claimed.
  // Kind 1 holds three gifts and kind 2 holds one.
  centre->addGift(1, 1, "新手礼包", "", false);
  centre->addGift(1, 2, "至尊礼包", "CODE-S3CRET-42", true);
  centre->addGift(1, 3, "回归礼包", "", false);
  centre->addGift(2, 4, "活动礼包", "", false);
  auto vc = openGifts();
  ASSERT_EQ(vc->dataSource.size(), 3u);
  // A gift takes 120 points: three make 360, and further down one makes 120 and none makes 0.
  EXPECT_EQ(vc->tableViewH(), 360);
  EXPECT_EQ(vc->tableView->height(), 360);
  EXPECT_EQ(param(requestsOn("Sdkdetail1/card")[0], "lx"), "1");

  auto claimed = VXGiftCell::fromNib();
  claimed->setDic(vc->dataSource.at(1));
  EXPECT_EQ(claimed->btn->titleForState(kit::kStateNormal), "复制");
  EXPECT_EQ(claimed->showL->text(), "礼包码：CODE-S3CRET-42");
  EXPECT_EQ(claimed->timeL->text(), "进游戏兑换");
  claimed->doBtnClick();
  EXPECT_EQ(kit::UiHost::get().pasteboard().string(), "CODE-S3CRET-42");
  kit::Window& top = *kit::UiHost::get().windows().front();
  // The toast comes with a delay after the tap: it is not there at 0.05 seconds and is there by
  // 0.11.
  settle(0.05);
  EXPECT_NE(lastToast(top), "复制成功");
  settle(0.06);
  EXPECT_EQ(lastToast(top), "复制成功");

  // Claiming: the server's message, then the list again with the code.
  auto open = VXGiftCell::fromNib();
  open->setDic(vc->dataSource.at(0));
  EXPECT_EQ(open->btn->titleForState(kit::kStateNormal), "领取");
  EXPECT_EQ(open->btn->backgroundColor(), colorWithHexString("#6137E7"));
  EXPECT_EQ(open->timeL->text(), "有效期至：2027-01-01");
  EXPECT_EQ(open->showL->text(), "钻石x100");
  int refreshed = 0;
  // The cell does not reload the list itself; it calls this hook after a claim, and the owner asks
  // again.
  open->doRefrsh = [&] { ++refreshed; vc->loadData(); };
  open->doBtnClick();
  ASSERT_TRUE(pumpUntil([&] { return refreshed == 1 && requestsTo("Sdkdetail1/card") == 2; }));
  EXPECT_EQ(lastToast(*kit::UiHost::get().windows().front()), "礼包领取成功");
  // The second list request has been sent by now, but its reply may still be on the way, so the
  // new status is waited for.
  ASSERT_TRUE(pumpUntil([&] { return booleanReading(replyValue(vc->dataSource.at(0), "status")); }));
  EXPECT_EQ(param(requestsOn("Card1/receive")[0], "cardid"), "1");

  // Another kind sends its number; the selected one sends nothing.
  auto* second = LoginScreenTest::control<kit::Button>(*vc->btnsView, "kind2");
  vc->doBtnClick(*second);
  ASSERT_TRUE(pumpUntil([&] { return vc->dataSource.size() == 1; }));
  vc->doBtnClick(*second);
  // Nothing can signal a request that is not sent, so the test gives one a short time to appear.
  // The three lists counted below are the opening, the reload after the claim and kind 2.
  pumpFor(std::chrono::milliseconds(20));
  auto lists = requestsOn("Sdkdetail1/card");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(param(lists[2], "lx"), "2");
  EXPECT_EQ(vc->tableViewH(), 120);

  // A reply that is not a list empties the table; a failure keeps it and says so.
  fake->script("Sdkdetail1/card", FakeReply::closed());
  vc->loadData();
  // This message appears on the page's own view, while the copy and claim messages above were read
  // from the front window.
  ASSERT_TRUE(pumpUntil([&] { return lastToast(vc->view()) == "服务器错误"; }));
  EXPECT_EQ(vc->dataSource.size(), 1u);
  fake->script("Sdkdetail1/card", FakeReply::plainJson(replyObject({{"a", 0}})));
  vc->loadData();
  ASSERT_TRUE(pumpUntil([&] { return vc->dataSource.size() == 0; }));
  EXPECT_EQ(vc->tableViewH(), 0);

  // The code never reaches the log.
  EXPECT_EQ(log.joined().find("S3CRET"), std::string::npos);
}

TEST_F(WelfareScreensTest, ServerListShowsItsHeaderAndBadges) {
  std::ofstream(resourceRoot + "/VXSDK.bundle/vx_tab_point.png") << "x";
  for (bool dynamic : {true, false}) {
    // Each pass starts with a reset fake and a new set of user-centre routes on it, made before
    // the servers are set and the screen asks for them.
    fake->reset();
    centre = std::make_unique<FakeUserCentreServer>(*fake);
    // Three servers at ten to a page fit on one page, so the footer is at its end after the first
    // reply.
    centre->setServers(3, 10, dynamic);
    auto vc = openServers();
    EXPECT_EQ(vc->dataSource.size(), 3u);
    EXPECT_EQ(vc->tableView->tableHeaderView() != nullptr, dynamic);
    EXPECT_EQ(vc->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
    EXPECT_EQ(vc->refreshFooter()->title(kit::RefreshState::kNoMoreData), "已全部加载完毕");
    // Frees the root controller, so that the next pass can present its own screen.
    root->dismiss(false);
  }
  auto cell = VXServerCell::fromNib();
  cell->setDic(replyObject({{"servername", "S1"}, {"day", "D"}, {"hour", "H"}, {"status", 1}}));
  EXPECT_EQ(cell->timeL->text(), "D H");
  EXPECT_EQ(cell->statusL->text(), "已开服");
  EXPECT_EQ(cell->statusL->backgroundColor(), ucLightGray());
  // Three ways to say a server is not open: the number 0, the text "0" and no status field at all,
  // for which the null value stands.
  for (JsonValue off : {JsonValue(0), JsonValue("0"), JsonValue()}) {
    JsonValue record = replyObject({{"servername", "S2"}});
    if (!off.isNull()) record.set("status", off);
    cell->setDic(record);
    EXPECT_EQ(cell->statusL->text(), "未开服");
    EXPECT_EQ(cell->statusL->backgroundColor(), colorWithHexString("#6137E7"));
    EXPECT_EQ(cell->statusL->textColor(), kit::Color::white());
  }
  // The point icon is a template in the accent colour, with no box behind it.
  ASSERT_NE(cell->pointIcon->image(), nullptr);
  EXPECT_EQ(cell->pointIcon->image()->templateTint, colorWithHexString("#6137E7"));
  EXPECT_EQ(cell->pointIcon->backgroundColor().alpha, 0);
}

TEST_F(WelfareScreensTest, AFailedServerPageIsAskedForAgain) {
  centre->setServers(5, 2, false);
  auto vc = openServers();
  // Five servers at two to a page need three pages, the last with one row.
  EXPECT_EQ(vc->totalPage, 3);
  fake->script("Server/lists2", FakeReply::bytes("<html>busy</html>", "text/plain", 502));
  vc->refreshFooter()->beginRefreshing();
  ASSERT_TRUE(waitRequests("Server/lists2", 2));
  // The wait before this sees the request arrive, not its answer. Without this one the checks
  // below could pass before the failure was handled.
  ASSERT_TRUE(pumpUntilAnswered());
  settle();
  // The counter must stay at the last page that loaded. Had it moved to 2, the next pull would ask
  // for page 3 and the third and fourth servers would be missing.
  EXPECT_EQ(vc->page, 1);
  EXPECT_EQ(vc->dataSource.size(), 2u);
  vc->refreshFooter()->beginRefreshing();
  ASSERT_TRUE(pumpUntil([&] { return vc->dataSource.size() == 4; }));
  auto sent = requestsOn("Server/lists2");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(pageOf(sent[1]), "2");
  EXPECT_EQ(pageOf(sent[2]), "2");
  EXPECT_EQ(vc->page, 2);
}

TEST_F(WelfareScreensTest, WelfareTextAndVipTableCollapse) {
  struct Case {
    int vips;
    double height;
    bool button;
  } cases[] = {{0, 44, false}, {2, 132, false}, {3, 176, true}, {10, 484, true}};
  // A row is 44 points and the header is one of them, so ten levels give 11 * 44 = 484. The button
  // appears from three levels on.
  for (const Case& c : cases) {
    centre->setWelfare("返利说明", c.vips, "一\n二\n三");
    auto vc = openWelfare();
    EXPECT_EQ(vc->tableViewH, c.height) << c.vips;
    EXPECT_EQ(vc->vipBtn->isHidden(), !c.button) << c.vips;
    // The cards stack down the page's scroll view, the table as tall as its
    // height, the button under it.
    EXPECT_EQ(vc->tableView->height(), c.height);
    EXPECT_GE(vc->vipView->y(), vc->fanliView->frame().maxY());
    EXPECT_GE(vc->fuliView->y(), vc->vipView->frame().maxY());
    EXPECT_GE(vc->scrollView->contentSize().height, vc->fuliView->frame().maxY());
    if (c.button) {
      EXPECT_GE(vc->vipBtn->y(), vc->tableView->frame().maxY());
      EXPECT_LE(vc->vipBtn->frame().maxY(), vc->vipView->height());
      // Selected means unfolded, which is how the table starts. The first click folds it to the
      // header and three levels, 4 * 44 = 176, and the second restores it; with exactly three
      // levels both heights are 176.
      EXPECT_TRUE(vc->vipBtn->isSelected());
      vc->doVipBtnClick(*vc->vipBtn);
      EXPECT_EQ(vc->tableViewH, 176);
      EXPECT_EQ(vc->tableView->height(), 176);
      vc->doVipBtnClick(*vc->vipBtn);
      EXPECT_EQ(vc->tableViewH, c.height);
    } else {
      EXPECT_EQ(vc->tableViewBottom, 0);
    }
    EXPECT_EQ(vc->fanliL->text(), "返利说明");
    // Three lines fit without folding, so the button stays hidden and the text takes its full
    // height.
    EXPECT_EQ(vc->fuliL->rows(), 3);
    EXPECT_TRUE(vc->fuliBtn->isHidden());
    EXPECT_EQ(vc->fuliH, vc->fuliL->maxHeight());
    EXPECT_EQ(vc->fuliBottom, 16);
    root->dismiss(false);
  }
  // The white space at both ends must go before the lines are counted, or the trailing newline
  // would add a fifth.
  centre->setWelfare("", 1, "  一\n二\n三\n四\n ");
  auto vc = openWelfare();
  EXPECT_EQ(vc->fuliL->text(), "一\n二\n三\n四");
  EXPECT_EQ(vc->fuliL->rows(), 4);
  EXPECT_FALSE(vc->fuliBtn->isHidden());
  // Unlike the VIP table, a long text starts folded, to three lines rounded up to whole points: a
  // line height of 20.3 would give 60.9, so 61.
  const double three = std::ceil(kit::UiHost::get().measurer().lineHeight(vc->fuliL->font()) * 3);
  EXPECT_EQ(vc->fuliH, three);
  vc->showFuliOrClose(*vc->fuliBtn);
  EXPECT_EQ(vc->fuliH, vc->fuliL->maxHeight());
  vc->showFuliOrClose(*vc->fuliBtn);
  EXPECT_EQ(vc->fuliH, three);

  // Header row and level rows.
  auto cell = VXWelfareVipCell::fromNib();
  cell->setIsFirst(true);
  cell->setDic(vc->dataSource.at(0));
  EXPECT_EQ(cell->column(10)->text(), "等级");
  EXPECT_EQ(cell->column(11)->text(), "充值");
  EXPECT_EQ(cell->column(10)->font(), kit::Font::ofWeight(16, kit::FontWeight::kSemibold));
  EXPECT_EQ(cell->column(11)->textColor(), colorWithHexString("#4816CA"));
  EXPECT_EQ(cell->column(11)->backgroundColor(), colorWithHexString("#E2EAFD"));
  // The same cell is used again, as a table does when it recycles rows, so turning the flag off
  // has to undo the header's font and colours.
  cell->setIsFirst(false);
  cell->setDic(vc->dataSource.at(1));
  EXPECT_EQ(cell->column(10)->text(), "VIP1");
  EXPECT_EQ(cell->column(10)->font(), kit::Font::ofWeight(16, kit::FontWeight::kRegular));
  EXPECT_EQ(cell->column(10)->textColor(), colorWithHexString("#666666"));
  EXPECT_EQ(cell->column(10)->backgroundColor(), colorWithHexString("#F2F3F1"));
}

TEST_F(WelfareScreensTest, ARefusedWelfareReplyShowsItsMessageAndChangesNothing) {
  fake->script("Sdkdetail/fuli", FakeReply::plainJson(replyObject({{"a", 0}, {"b", "活动未开始"}})));
  // Built here because openWelfare waits for rows, and a refused reply brings none.
  auto vc = kit::UiHost::get().builders().instantiateSceneAs<VXWelfareVC>("VXSuTabBarVC", "VXWelfareVC");
  show(vc);
  ASSERT_TRUE(pumpUntil([&] { return lastToast(vc->view()) == "活动未开始"; }));
  EXPECT_EQ(vc->dataSource.size(), 0u);
  fake->script("Sdkdetail/fuli", FakeReply::bytes("{{{", "application/json"));
  vc->loadData();
  // This message differs from the one before, so a toast left from the first reply cannot satisfy
  // the wait.
  ASSERT_TRUE(pumpUntil([&] { return lastToast(vc->view()) == "服务器错误"; }));
  EXPECT_EQ(vc->dataSource.size(), 0u);
}

TEST_F(WelfareScreensTest, TheContainerBuildsPagesWhenFirstShown) {
  for (bool inset : {false, true}) {
    kit::DeviceProfile profile;
    profile.bottomSafeAreaInset = inset ? 34 : 0;
    // Set before the container is made, since its layout depends on it: an inset of 34 moves the
    // top bar down by 24 and leaves 49 + 34 = 83 points under the pages. The second pass's profile
    // stays for the rest of the test.
    kit::UiHost::get().setProfile(profile);
    auto box = std::make_shared<VXSuWelfareVC>();
    EXPECT_EQ(box->topView()->y(), inset ? 109 : 85);
    EXPECT_EQ(box->topView()->width(), box->view().width() - 64);
    const auto& pages = *box->scrollView();
    EXPECT_EQ(pages.y(), box->topView()->bottom() + 21);
    EXPECT_EQ(box->view().height() - pages.frame().maxY(), inset ? 83 : 49);
  }

  centre->setWelfare("r", 0, "t");
  auto welfare = std::make_shared<VXSuWelfareVC>();
  auto navigation = std::make_shared<kit::NavigationController>(welfare);
  auto tabs = std::make_shared<kit::TabBarController>();
  std::vector<std::shared_ptr<kit::ViewController>> vcs;
  // The container sits in the second of five tabs. The other four are blank, but the fifth must
  // exist for the rebate button to switch to.
  for (int i = 0; i < 5; ++i) vcs.push_back(i == 1 ? navigation : std::make_shared<kit::ViewController>());
  tabs->setViewControllers(vcs, std::vector<kit::TabBarItem>(5));
  tabs->setSelectedIndex(1);
  ASSERT_TRUE(root->present(tabs, false));
  welfare->view();
  EXPECT_EQ(welfare->title(), "福利");
  ASSERT_EQ(welfare->children().size(), 4u);
  EXPECT_TRUE(welfare->children()[0]->isViewLoaded());
  // All four child controllers exist from the start, but their views do not; loading a view is
  // what makes a page send its request.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(welfare->children()[i]->isViewLoaded()) << i;
  ASSERT_TRUE(waitRequests("Sdkdetail/fuli", 1));
  ASSERT_TRUE(pumpUntilAnswered());
  EXPECT_EQ(requestsTo("Sdkdetail1/card"), 0u);

  // "礼包" builds the gift page once its scroll ends; only then does it ask.
  welfare->doBtnClick(*welfare->switchButton(2));
  EXPECT_FALSE(welfare->children()[2]->isViewLoaded());
  // Moves the clock past the scroll animation, whose end is what loads the page. It lies at its
  // index times the page width, and the page scrolled over on the way stays unloaded.
  settle(1);
  ASSERT_TRUE(welfare->children()[2]->isViewLoaded());
  EXPECT_EQ(welfare->children()[2]->view().x(), welfare->scrollView()->width() * 2);
  EXPECT_TRUE(waitRequests("Sdkdetail1/card", 1));
  EXPECT_FALSE(welfare->children()[1]->isViewLoaded());

  // The selected button does nothing; a swipe back selects "福利".
  const kit::Point at = welfare->scrollView()->contentOffset();
  welfare->doBtnClick(*welfare->switchButton(2));
  EXPECT_EQ(welfare->scrollView()->contentOffset(), at);
  welfare->scrollView()->setContentOffset(kit::Point{0, 0});
  // Setting the offset in code is not a swipe, so the test calls the end-of-swipe callback itself;
  // the selected button is worked out there.
  welfare->scrollViewDidEndDecelerating(*welfare->scrollView());
  EXPECT_EQ(welfare->nowBtn(), welfare->switchButton(0));
  EXPECT_TRUE(welfare->switchButton(0)->isSelected());
  EXPECT_FALSE(welfare->switchButton(2)->isSelected());

  // The rebate button opens the customer-service tab.
  auto* page = dynamic_cast<VXWelfareVC*>(welfare->children()[0].get());
  ASSERT_NE(page, nullptr);
  page->fanliBtn->sendActions(kit::ControlEvent::kTouchUpInside);
  EXPECT_EQ(tabs->selectedIndex(), 4);

  // Back closes the user centre and brings the assistant button back.
  ZQTHelperBtn::hide();
  // The assistant button was hidden just before, so finding it visible at the end shows that going
  // back did it.
  welfare->backBtn()->sendActions(kit::ControlEvent::kTouchUpInside);
  settle(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_FALSE(ZQTHelperBtn::shared()->isHidden());
}

}  // namespace
}  // namespace vx::test

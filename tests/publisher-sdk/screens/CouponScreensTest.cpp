/*
 * Drives the user centre's coupon screens against a fake server: the list of claimable coupons,
 * the panel that claims for a chosen sub-account, and the player's own coupons by state. Tests
 * seed coupons through centre, script failing or odd replies on fake, then pump until the screen's
 * models change and compare rows, texts and request parameters. centre is built on fake, so a test
 * that resets fake builds a new centre before seeding again. Cell texts and the flow layout are
 * also checked directly, without a request.
 */
#include <gtest/gtest.h>

#include "UserCentreTestSupport.h"
#include "publisher-sdk/platform/kit/CollectionView.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXSuCouponSubView.h"
#include "publisher-sdk/usercentre/VXSuCouponVC.h"
#include "publisher-sdk/usercentre/VXSuMyCouponVC.h"

namespace vx::test {
namespace {

using State = FakeUserCentreServer::CouponState;

// The two open helpers return once the first page has been applied, so a test can read the models
// at once. The panel helper merely builds the view and leaves loading to the test.
class CouponScreensTest : public UserCentreTest {
 protected:
  // Waits for exactly one page, so the seeded coupons have to fit on it. EXPECT is used because
  // Google Test's ASSERT macros cannot return from a function that yields a value.
  std::shared_ptr<VXSuCouponVC> openCentre() {
    auto vc = kit::UiHost::get().builders().instantiateSceneAs<VXSuCouponVC>("VXSuTabBarVC", "VXSuCouponVC");
    show(vc);
    EXPECT_TRUE(pumpUntil([&] { return vc->totalPage == 1; }));
    settle();
    return vc;
  }
  // Wraps the panel in a host view of its own, since closing the panel is expected to take the
  // host away with it. cid decides which routes the panel uses, so it is set before the test calls
  // loadData.
  std::shared_ptr<VXSuCouponSubView> panel(const std::string& cid) {
    auto host = std::make_shared<kit::View>(kit::Rect(0, 0, 568, 320));
    game().addSubview(host);
    auto view = kit::UiHost::get().builders().viewFromNibAs<VXSuCouponSubView>("VXSuCouponSubView");
    host->addSubview(view);
    view->cid = cid;
    return view;
  }
  // Any page count above 0 will do, because a test may seed several pages; the count shows that
  // the first reply has been applied.
  std::shared_ptr<VXSuMyCouponVC> openMine() {
    auto vc = std::make_shared<VXSuMyCouponVC>();
    show(vc);
    EXPECT_TRUE(pumpUntil([&] { return vc->totalPage > 0; }));
    settle();
    return vc;
  }
  static kit::IndexPath row(int r) { return kit::IndexPath{0, r}; }
};

TEST_F(CouponScreensTest, TheCentreListsClaimableCouponsAndClaimedOnesTakeNoRoom) {
  // The current sub-account is 501, so coupon 3, which belongs to 502, must not appear and two
  // claimed coupons remain.
  centre->addCoupon("501", 1, "10", "100", State::kClaimed);
  centre->addCoupon("501", 2, "20", "200", State::kClaimed);
  centre->addCoupon("502", 3, "30", "300", State::kClaimable);
  auto vc = openCentre();
  auto sent = requestsOn("Sdkdetailxiao/couponlists");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(param(sent[0], "xiaohao_id"), "501");
  EXPECT_EQ(param(sent[0], "type"), "ios");
  EXPECT_EQ(param(sent[0], "gid"), "g7");
  EXPECT_EQ(sent[0].header("authorization"), std::string("Bearer ") + FakeUserCentreServer::kToken);
  // Claimed coupons keep their rows and get a height of 0. Row numbers therefore go on matching
  // positions in the coupon list.
  ASSERT_EQ(vc->numberOfRows(0), 2);
  for (int r : {0, 1}) EXPECT_EQ(vc->tableView().rectForRow(row(r)).size.height, 0) << r;
  EXPECT_EQ(vc->navTitleL()->text(), "抵扣券领取");
  EXPECT_EQ(vc->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
  // The bar button leads to the holdings.
  EXPECT_EQ(vc->navBtn()->titleForState(kit::kStateNormal), "我的抵扣券");
  vc->navBtn()->sendActions(kit::ControlEvent::kTouchUpInside);
  // The holdings are pushed on the same navigation controller rather than presented over it.
  EXPECT_NE(dynamic_cast<VXSuMyCouponVC*>(vc->navigationController()->topViewController()), nullptr);

  // The ticket's texts.
  auto cell = VXSuCouponCell::fromNib();
  // The cell is filled by hand to pin which field goes into which text: a pay_money of "100", for
  // example, becomes the minimum spend in "满100元可用".
  VXSuCouponModel m;
  m.coupon_money = "10";
  m.pay_money = "100";
  m.gamename = "X";
  m.time = "2026-01-01至2026-02-01";
  cell->setModel(m);
  EXPECT_EQ(cell->moneyL->text(), "10");
  EXPECT_EQ(cell->unitL->text(), "元") << "the unit is the cell's own static text";
  EXPECT_EQ(cell->manL->text(), "满100元可用");
  EXPECT_EQ(cell->showL->text(), "适用于《X》");
  EXPECT_EQ(cell->timeL->text(), m.time);
}

TEST_F(CouponScreensTest, ClaimingHidesOnlyThatRowAndClaimAllEmptiesTheList) {
  for (int cid : {1, 2, 3}) centre->addCoupon("501", cid, "10", "100", State::kClaimable);
  auto vc = openCentre();
  ASSERT_EQ(vc->numberOfRows(0), 3);
  // Taken before the claim: once row 0 has collapsed, the third row must have moved up by exactly
  // one row height.
  const kit::Rect third = vc->tableView().rectForRow(row(2));

  vc->tableView().selectRow(row(0));
  ASSERT_TRUE(pumpUntil([&] { return vc->coupons[0].isClaimed(); }));
  EXPECT_EQ(lastToast(vc->view()), "领取成功");
  // The claimed coupon is still counted as a row; its height of 0 on the next line is what hides
  // it.
  EXPECT_EQ(vc->numberOfRows(0), 3);
  EXPECT_EQ(vc->tableView().rectForRow(row(0)).size.height, 0);
  EXPECT_EQ(vc->tableView().rectForRow(row(1)).size.height, VXSuCouponVC::kRowHeight);
  EXPECT_EQ(vc->tableView().rectForRow(row(2)).origin.y, third.origin.y - VXSuCouponVC::kRowHeight);
  auto claim = requestsOn("Sdkdetailxiao/getcoupon");
  ASSERT_EQ(claim.size(), 1u);
  EXPECT_EQ(param(claim[0], "cid"), "1");
  EXPECT_EQ(param(claim[0], "xiaohao_id"), "501");

  // The server refuses: its message shows and the row stays.
  fake->script("Sdkdetailxiao/getcoupon", FakeReply::scrambled(replyObject({{"a", 0}, {"b", "券已过期"}})));
  vc->tableView().selectRow(row(1));
  // In a refusal a is 0 and b holds the message, which the screen shows word for word.
  ASSERT_TRUE(pumpUntil([&] { return lastToast(vc->view()) == "券已过期"; }));
  EXPECT_FALSE(vc->coupons[1].isClaimed());
  // A garbage reply and a dropped connection change nothing either.
  fake->script("Sdkdetailxiao/getcoupon", FakeReply::bytes("%%%not base64", "text/html"));
  vc->tableView().selectRow(row(1));
  fake->script("Sdkdetailxiao/getcoupon", FakeReply::closed());
  vc->tableView().selectRow(row(1));
  ASSERT_TRUE(pumpUntil([&] { return lastToast(vc->view()) == "服务器错误"; }));
  EXPECT_FALSE(vc->coupons[1].isClaimed());

  // Unlike a single claim, this goes to a route of its own with the game id, and it empties the
  // coupon list instead of collapsing rows.
  vc->getAllCoupons();
  ASSERT_TRUE(pumpUntil([&] { return vc->coupons.empty(); }));
  EXPECT_EQ(vc->tableView().numberOfRows(0), 0);
  auto all = requestsOn("Sdkdetailxiao/getcouponall");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(param(all[0], "gid"), "g7");
}

TEST_F(CouponScreensTest, AFailedOrStalledListLeavesTheCentreAsItWas) {
  // The body breaks off after the key "c", so it cannot be parsed even though it begins like a
  // success with a set to 1.
  fake->script("Sdkdetailxiao/couponlists", FakeReply::bytes("{\"a\":1,\"c\":", "application/json"));
  // openCentre is of no use here, because it waits for a page count that a broken reply does not
  // deliver.
  auto vc = std::make_shared<VXSuCouponVC>();
  show(vc);
  ASSERT_TRUE(waitRequests("Sdkdetailxiao/couponlists", 1));
  // Nothing is supposed to change, so there is no condition to wait for. A fixed pause gives a
  // wrongly applied reply time to show itself.
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(vc->numberOfRows(0), 0);
  EXPECT_FALSE(vc->showRefreshFooter());
  EXPECT_TRUE(toasts(vc->view()).empty());
  fake->script("Sdkdetailxiao/couponlists", FakeReply::stall());
  vc->tableViewDidTriggerHeaderRefresh();
  ASSERT_TRUE(waitRequests("Sdkdetailxiao/couponlists", 2));
  // The server holds the second request until this call. Neither the wait nor its end may add
  // rows.
  fake->releaseStalls();
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(vc->numberOfRows(0), 0);
}

TEST_F(CouponScreensTest, TheTableLeavesTheBandsOfTheScene) {
  // An inset of 34 at the bottom changes both bands: the lower one grows by the inset, from 72 to
  // 106, and the table's top moves down by 24, from 131 to 155.
  for (bool inset : {false, true}) {
    kit::DeviceProfile profile;
    profile.bottomSafeAreaInset = inset ? 34 : 0;
    kit::UiHost::get().setProfile(profile);
    // The controller is not shown; asking for its view is enough to obtain the frames.
    auto vc = std::make_shared<VXSuCouponVC>();
    const double h = vc->view().height();
    const kit::Rect frame = vc->tableView().frame();
    EXPECT_EQ(frame.origin.y, inset ? 155 : 131);
    EXPECT_EQ(h - frame.maxY(), inset ? 106 : 72);
  }
}

TEST_F(CouponScreensTest, TheBandsCarryClaimAllAndTheBoxAppInReachOfATap) {
  // The address behind the box button has to be in place before the button is tapped.
  ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/wap");
  for (bool sideways : {false, true}) {
    SCOPED_TRACE(sideways ? "home indicator, sideways" : "plain phone");
    kit::UiHost::get().setProfile(sideways ? kit::DeviceProfile::withHomeIndicator() : kit::DeviceProfile{});
    // Clears the fake between rounds and rebuilds the centre on it. The check for exactly one
    // claim-all request depends on counting from zero again.
    fake->reset();
    centre = std::make_unique<FakeUserCentreServer>(*fake);
    centre->addCoupon("501", 1, "10", "100", State::kClaimable);
    auto vc = openCentre();
    const kit::Rect table = vc->tableView().frame();
    const double w = vc->view().width(), h = vc->view().height();
    // The bands fill the room the table leaves between the bar and the bottom.
    EXPECT_EQ(vc->claimBand->frame(), kit::Rect(0, navigationBarAllowance(), w, table.minY() - navigationBarAllowance()));
    EXPECT_EQ(vc->boxBand->frame(), kit::Rect(0, table.maxY(), w, h - table.maxY()));
    const kit::EdgeInsets safe = screenSafeAreaInsets();
    // Sideways, the insets also cut into the left and right edges. The rectangle starts at 0
    // vertically because the controls lie below the navigation bar anyway.
    const kit::Rect safeArea(safe.left, 0, w - safe.left - safe.right, h - safe.bottom);
    // Each control lies in its band and in the safe area, and a tap there reaches it.
    auto tap = [&](kit::View& control) {
      const kit::Point origin = control.convertToScreen(kit::Point{0, 0});
      const kit::Rect onScreen(origin.x, origin.y, control.width(), control.height());
      EXPECT_TRUE(safeArea.contains(onScreen)) << control.accessibilityIdentifier();
      EXPECT_TRUE(kit::Rect(0, 0, control.superview()->width(), control.superview()->height()).contains(control.frame()))
          << control.accessibilityIdentifier();
      // The host returns the view that took the tap, which may be a child of the control, so a
      // descendant counts as a hit too.
      kit::View* hit = kit::UiHost::get().tap(kit::Point{onScreen.midX(), onScreen.midY()});
      EXPECT_TRUE(hit && (hit == &control || hit->isDescendantOf(&control))) << control.accessibilityIdentifier();
    };
    tap(*vc->claimAllButton);
    ASSERT_TRUE(pumpUntil([&] { return vc->coupons.empty(); }));
    EXPECT_EQ(requestsTo("Sdkdetailxiao/getcouponall"), 1u);
    // The opener keeps its list across both rounds, so the tap is judged by growth of one and not
    // by a total.
    const std::size_t opened = opener->opened().size();
    tap(*vc->boxButton);
    ASSERT_EQ(opener->opened().size(), opened + 1);
    EXPECT_EQ(opener->opened().back(), "https://box.example/wap");
    // Closes the centre so that the next round can present a new one from root.
    root->dismiss(false);
  }
}

TEST_F(CouponScreensTest, ThePanelAsksAndClaimsByItsCoupon) {
  centre->addSubAccount("601", "小号一", "未领");
  centre->addSubAccount("602", "小号二", "已领");
  // A real coupon id claims that one coupon. Both "0" and an empty cid stand for all coupons: they
  // use the other pair of routes and send the game id as well.
  struct Case {
    const char* cid;
    const char* list;
    const char* claim;
    bool gid;
  } cases[] = {
      {"12", "Sdkdetailxiao/record", "Sdkdetailxiao/getcoupon", false},
      {"0", "Sdkdetailxiao/allRecord", "Sdkdetailxiao/getcouponall", true},
      {"", "Sdkdetailxiao/allRecord", "Sdkdetailxiao/getcouponall", true},
  };
  for (const Case& c : cases) {
    fake->reset();
    centre = std::make_unique<FakeUserCentreServer>(*fake);
    centre->addSubAccount("601", "小号一", "未领");
    centre->addCoupon("601", 12, "5", "50", State::kClaimable);
    auto view = panel(c.cid);
    // Holds on to the host, because after closing the panel has no superview through which to
    // reach it.
    auto host = view->superview()->handle();
    view->loadData();
    ASSERT_TRUE(pumpUntil([&] { return view->dataSource.size() == 1; })) << c.cid;
    EXPECT_EQ(requestsTo(c.list), 1u) << c.cid;

    // No pick: a toast and nothing sent.
    view->doGet();
    EXPECT_EQ(lastToast(*view), "请选择要领取的小号");
    // A request sent by mistake would need a moment to arrive, so the loop runs for 20 ms before
    // the count is expected to be 0.
    pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(requestsTo(c.claim), 0u);

    view->collectionView->layoutIfNeeded();
    // Selecting through the collection view fills selectDic, which is the pick that doGet sends;
    // without one, doGet just shows the toast above.
    view->collectionView->selectItem(kit::IndexPath{0, 0});
    ASSERT_TRUE(view->selectDic.has_value());
    view->doGet();
    // The panel removes itself from its host after a successful claim, so a missing superview
    // marks the end of the exchange.
    ASSERT_TRUE(pumpUntil([&] { return view->superview() == nullptr; })) << c.cid;
    auto sent = requestsOn(c.claim);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(param(sent[0], "xiaohao_id"), "601");
    EXPECT_EQ(param(sent[0], "cid"), c.cid);
    // "<absent>" is what param gives for a parameter that was not sent. The game id must be left
    // out for a single coupon, not sent empty.
    EXPECT_EQ(param(sent[0], "gid"), c.gid ? "g7" : "<absent>") << c.cid;
    // Closed: the host went with it and the panel is empty again.
    EXPECT_EQ(host->superview(), nullptr);
    EXPECT_FALSE(view->selectDic.has_value());
    EXPECT_EQ(view->dataSource.size(), 0u);
  }
}

TEST_F(CouponScreensTest, ThePanelCellsShowTheClaimState) {
  auto cell = VXSuCouponSubViewCol::fromNib();
  cell->setDic(replyObject({{"nickname", "小号一"}, {"status", "未领"}}));
  EXPECT_EQ(cell->subL->text(), "小号一");
  EXPECT_EQ(cell->statusL->textColor(), ucLightGray());
  EXPECT_EQ(cell->statusL->backgroundColor(), kit::Color::clear());
  // An empty status and "领取" get the same colours as "已领", so of the statuses tried here "未领"
  // alone is drawn in grey on a clear background.
  for (const char* status : {"已领", "", "领取"}) {
    cell->setDic(replyObject({{"nickname", "n"}, {"status", status}}));
    EXPECT_EQ(cell->statusL->textColor(), colorWithHexString("#4958A7")) << status;
    EXPECT_EQ(cell->statusL->backgroundColor(), colorWithHexString("#b5bcd5")) << status;
  }
  // Selection recolours the nickname, and deselecting must restore the grey, since a cell can be
  // used again for another item.
  cell->setSelected(true);
  EXPECT_EQ(cell->subL->textColor(), colorWithHexString("#4958A7"));
  cell->setSelected(false);
  EXPECT_EQ(cell->subL->textColor(), ucDarkGray());
}

TEST_F(CouponScreensTest, AStepThatIsNotPositivePlacesOneItemPerLine) {
  // The step from one item to the next is width plus spacing, so these values give 10 - 10 = 0, a
  // slightly negative step and a hugely negative one. Dividing the line width by such a step
  // yields no usable item count, and the layout has to fall back to one.
  for (double spacing : {-10.0, -10.0001, -1e308}) {
    kit::FlowLayout flow;
    flow.itemSize = kit::Size{10, 50};
    flow.minimumInteritemSpacing = spacing;
    flow.minimumLineSpacing = 10;
    double height = 0;
    auto frames = flow.frames(300, {3}, &height);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].size(), 3u);
    // One line takes 50 points of item and 10 of spacing, which puts the items at 0, 60 and 120.
    // The total is 120 + 50 = 170, with no spacing after the last line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frames[0][static_cast<std::size_t>(i)].origin.y, i * 60.0) << spacing;
    EXPECT_EQ(height, 170) << spacing;
  }
  // A tiny positive step is clamped, not converted out of range.
  kit::FlowLayout tiny;
  tiny.itemSize = kit::Size{10, 50};
  tiny.minimumInteritemSpacing = -10 + 1e-300;
  auto frames = tiny.frames(300, {2});
  ASSERT_EQ(frames[0].size(), 2u);

  // The claim panel's collection with such a layout.
  auto view = panel("12");
  view->collectionView->layout.minimumInteritemSpacing = -10;
  view->collectionView->layout.itemSize = kit::Size{10, 50};
  view->dataSource = JsonValue::array();
  // The items are put in without a request, so the collection has to be told to reload before it
  // is laid out.
  for (int i = 0; i < 3; ++i) view->dataSource.push(replyObject({{"id", i}, {"nickname", "n"}, {"status", "未领"}}));
  view->collectionView->reloadData();
  view->collectionView->layoutIfNeeded();
  // The second item starts a new line: 50 points of item height, and 10 more from the panel's own
  // layout, which the test leaves as it was.
  EXPECT_EQ(view->collectionView->frameForItem(kit::IndexPath{0, 1}).origin.y, 60);
}

TEST_F(CouponScreensTest, MyCouponsTabsSendTheirStateAndDrawTheirTickets) {
  // One coupon per state lets a tab be recognised by the id it shows. The status sent is not the
  // tab's index: tabs 0, 1 and 2 send "1", "2" and "0".
  centre->addCoupon("501", 1, "5", "50", State::kClaimed);
  centre->addCoupon("501", 2, "6", "60", State::kUsed);
  auto vc = openMine();
  auto sent = requestsOn("Sdkhomexiao/mycoupon");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(param(sent[0], "status"), "1");
  EXPECT_EQ(pageOf(sent[0]), "1");
  EXPECT_EQ(param(sent[0], "appid"), "a3");
  EXPECT_EQ(vc->nowBtn()->tag(), 10);
  EXPECT_EQ(centerX(*vc->indicator()), centerX(*vc->nowBtn()));
  EXPECT_EQ(vc->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
  // Laying out first makes sure that the visible cells exist before one is asked for.
  vc->tableView().layoutIfNeeded();
  auto* ticket = dynamic_cast<VXSuMyCouponCell*>(vc->tableView().cellForRow(kit::IndexPath{0, 0}));
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->bgPic->image()->name, "VXSDK.bundle/vx_tab_myCouponBg1.png");

  // The current tab sends nothing; the others their state.
  auto tab = [&](int i) { return dynamic_cast<kit::Button*>(vc->topView()->subviews()[static_cast<std::size_t>(i)].get()); };
  vc->btnClick(*tab(0));
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(requestsTo("Sdkhomexiao/mycoupon"), 1u);
  vc->btnClick(*tab(1));
  // The previous tab also held one coupon, so the size alone would be true at once; the id shows
  // that the list has changed.
  ASSERT_TRUE(pumpUntil([&] { return vc->coupons.size() == 1 && vc->coupons[0].cid == 2; }));
  settle();
  vc->tableView().layoutIfNeeded();
  ticket = dynamic_cast<VXSuMyCouponCell*>(vc->tableView().cellForRow(kit::IndexPath{0, 0}));
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->bgPic->image()->name, "VXSDK.bundle/vx_tab_myCouponBg0.png");
  vc->btnClick(*tab(2));
  ASSERT_TRUE(pumpUntil([&] { return vc->coupons.empty(); }));
  sent = requestsOn("Sdkhomexiao/mycoupon");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(param(sent[1], "status"), "2");
  EXPECT_EQ(param(sent[2], "status"), "0");
  EXPECT_EQ(pageOf(sent[2]), "1");
  // The current tab's button is disabled and the one left behind is enabled again.
  EXPECT_FALSE(tab(2)->isEnabled());
  EXPECT_TRUE(tab(0)->isEnabled());

  // Ticket texts.
  auto cell = VXSuMyCouponCell::fromNib();
  VXSuCouponModel m;
  m.coupon_money = "5";
  m.pay_money = "50";
  m.gamename = "X";
  m.end_time = "T";
  cell->setModel(m);
  ASSERT_TRUE(cell->moneyL->attributedText().has_value());
  EXPECT_EQ(cell->moneyL->attributedText()->string(), "¥5");
  // The first run of the text is the currency sign, which has a font size of its own.
  EXPECT_EQ(cell->moneyL->attributedText()->runAt(0)->font.size, 20);
  EXPECT_EQ(cell->manL->text(), "满50可用");
  EXPECT_EQ(cell->showL->text(), "满50减5");
  EXPECT_EQ(cell->nameL->text(), "X可用");
  EXPECT_EQ(cell->timeL->text(), "T到期");
}

TEST_F(CouponScreensTest, AReplyForThePreviousTabIsDropped) {
  centre->addCoupon("501", 1, "5", "50", State::kClaimed);
  centre->addCoupon("501", 2, "6", "60", State::kUsed);
  // Holds back replies for status "1" by 300 ms, so the second tab's answer overtakes the first
  // tab's.
  centre->delayMyCoupons("1", 300);
  auto vc = std::make_shared<VXSuMyCouponVC>();
  show(vc);
  // The first request has to be under way before the tab changes, or there would be no late reply
  // to drop.
  ASSERT_TRUE(waitRequests("Sdkhomexiao/mycoupon", 1));
  vc->btnClick(*dynamic_cast<kit::Button*>(vc->topView()->subviews()[1].get()));
  ASSERT_TRUE(pumpUntil([&] { return vc->coupons.size() == 1; }));
  // The usable tab's late page arrives now and is not applied.
  pumpFor(std::chrono::milliseconds(500));
  // The pause of 500 ms outlasts the 300 ms delay, so the late reply has come in by now. Either
  // list would have one entry, which is why the id and the status are checked too.
  ASSERT_EQ(vc->coupons.size(), 1u);
  EXPECT_EQ(vc->coupons[0].cid, 2);
  EXPECT_EQ(vc->status, "2");
}

TEST_F(CouponScreensTest, FooterPullsLoadTheFollowingPages) {
  for (int cid = 1; cid <= 5; ++cid) centre->addCoupon("501", cid, "5", "50", State::kClaimed);
  // Five coupons at two per page make three pages, so the list grows from 2 to 4 and then to 5.
  centre->setMyCouponPageSize(2);
  auto vc = openMine();
  EXPECT_EQ(vc->totalPage, 3);
  for (int want : {4, 5}) {
    vc->refreshFooter()->beginRefreshing();
    ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(vc->coupons.size()) == want; }));
    // Lets the footer finish its refresh before the next pull starts.
    settle();
  }
  auto sent = requestsOn("Sdkhomexiao/mycoupon");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(pageOf(sent[1]), "2");
  EXPECT_EQ(pageOf(sent[2]), "3");
  EXPECT_EQ(vc->page, 3);
  EXPECT_EQ(vc->refreshFooter()->state(), kit::RefreshState::kNoMoreData);
}

}  // namespace
}  // namespace vx::test

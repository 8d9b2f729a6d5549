/*
 * Tests the floating helper button: where it docks after a drag, how it opens the user centre, and
 * its two-minute upload of online time. Touches go through the UI host and uploads go to the fake
 * account server. Two kinds of time are at work: clock->advance() moves timers and animations,
 * while pumpUntil() and pumpFor() let network traffic really happen. The button is a shared object
 * living in the host's game window, so install() drops it before each change of host and the next
 * use of shared() supplies a new one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeAccountServer.h"
#include "TransportTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/ZQTWindowManager.h"

namespace vx::test {
namespace {

using kit::Point;
using std::chrono::milliseconds;

// The user centre until its own screen lands.
class UserCentreStandIn : public kit::ViewController, public VXLogoutBlockHolder {};

// A UI host over the transport fixture: the button's uploads reach the fake
// account server on loopback.
class HelperButtonTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    useSettings(transportSettings(fake->origin(), R"(,"VELMAR_GAMEID":"g7")"));
    accounts = std::make_unique<FakeAccountServer>(*fake);
    ShareVale::sharedInstance().setUserName(std::string("hank"));
    std::filesystem::create_directories(resourceRoot + "/VXSDK.bundle");
    // The files hold a single letter and no image; the tests compare only the name of the file an
    // image came from.
    for (const char* icon : {"vx_suIcon_right.png", "vx_suIcon_left.png", "vx_suIcon_center.png"})
      std::ofstream(resourceRoot + "/VXSDK.bundle/" + icon) << "x";
    install(kit::DeviceProfile{});
  }
  // Taken down in reverse: the button sits in the host's window, and the account server works on
  // the fake that the base fixture owns.
  void TearDown() override {
    ZQTHelperBtn::destroyShared();
    kit::UiHost::shutdown();
    accounts.reset();
    TransportTest::TearDown();
  }

  // Also called in the middle of a test to start over on another screen. It replaces the host, the
  // URL opener, the root controller and the scene registration together, since the last three hang
  // on the host.
  void install(kit::DeviceProfile profile) {
    ZQTHelperBtn::destroyShared();
    kit::UiHost::install(std::move(profile));
    kit::UiHost::get().setUrlOpener(std::make_shared<kit::RecordingUrlOpener>());
    root = std::make_shared<kit::ViewController>();
    game().setRootViewController(root);
    kit::UiHost::get().builders().registerScene(ZQTHelperBtn::kUserCentreScene, ZQTHelperBtn::kUserCentreScene, [this] {
      // Keeps hold of the controller the button is about to present, so a test can inspect it or
      // call its logout block.
      centre = std::make_shared<UserCentreStandIn>();
      return centre;
    });
  }
  kit::Window& game() { return *kit::UiHost::get().gameWindow(); }
  ZQTHelperBtn& button() { return *ZQTHelperBtn::shared(); }
  // File name of the icon now shown, or empty when the button has no image.
  std::string icon() {
    auto image = button().currentImage();
    return image ? std::filesystem::path(image->path).filename().string() : "";
  }
  // A drag from the button's visible half to `to`, let go there.
  void dragTo(Point to) {
    // Docked right on a 568-point screen the button spans 538 to 598, so 598 - 45 = 553 lies in
    // the half that shows. Docked left the sum gives 30 - 45 = -15, off the screen, so a drag must
    // start from the right edge or from mid-screen.
    const Point start{button().frame().maxX() - 45, button().center().y};
    kit::UiHost::get().drag({start, {start.x - 1, start.y + 1}, to, to});
  }
  // Counts all requests, whatever their path; a logout request counts too.
  std::size_t uploads() const { return fake->requestCount(); }
  bool waitUploads(std::size_t n) {
    // Waits for the nth request, pumps another 50 ms and then asks for exactly n, so one upload
    // too many fails as well.
    return pumpUntil([&] { return uploads() >= n; }) && (pumpFor(milliseconds(50)), uploads() == n);
  }
  VXGameOverView* cover() {
    for (const auto& v : game().subviews())
      if (auto* c = dynamic_cast<VXGameOverView*>(v.get())) return c;
    return nullptr;
  }

  std::unique_ptr<FakeAccountServer> accounts;
  std::shared_ptr<kit::ViewController> root;
  std::shared_ptr<UserCentreStandIn> centre;
};

TEST_F(HelperButtonTest, TheButtonStartsHalfShownAtTheRightEdge) {
  // The 60-point button is centred on the right edge at 568, so 30 points show. The right image
  // inset of 30 keeps the icon within that visible half.
  EXPECT_EQ(button().frame(), kit::Rect(568 - 30, 30, 60, 90));
  EXPECT_EQ(button().superview(), &game());
  EXPECT_EQ(button().alpha(), 0.5);
  EXPECT_EQ(button().status(), 0);
  EXPECT_EQ(button().screenFlag(), 0);
  EXPECT_EQ(icon(), "vx_suIcon_right.png");
  EXPECT_EQ(button().imageEdgeInsets(), (kit::EdgeInsets{0, 0, 0, 30}));
  ZQTHelperBtn::hide();
  EXPECT_TRUE(button().isHidden());
  ZQTHelperBtn::show();
  EXPECT_FALSE(button().isHidden());
}

// A desktop window changes its size: docked at the right edge the button stays
// there, and a drag lets it dock at the edges the window has now.
TEST_F(HelperButtonTest, TheButtonFollowsTheWindowsSize) {
  ASSERT_EQ(button().center().x, 568);
  kit::UiHost::get().fitScreenTo(1270, 700);  // 580.6 × 320 points
  const double wide = kit::UiHost::get().profile().screenPoints.width;
  ASSERT_GT(wide, 580);
  EXPECT_NEAR(button().center().x, wide, 1e-9);
  dragTo({wide - 40, 200});
  clock->advance(1);
  EXPECT_EQ(button().center(), (Point{wide, 200}));
  EXPECT_EQ(button().keyWindowWidth(), wide);
  // The screen shrinks back to 568 points wide. A button left at its old centre of about 580 would
  // have its middle beyond the edge.
  kit::UiHost::get().fitScreenTo(1136, 640);
  EXPECT_NEAR(button().center().x, 568, 1e-9) << "still on the screen";
  dragTo({30, 100});
  clock->advance(1);
  EXPECT_EQ(button().center(), (Point{0, 100}));
}

TEST_F(HelperButtonTest, ANewUiHostGetsANewButton) {
  // Watched, not held: a new button may well take the freed one's address.
  std::weak_ptr<ZQTHelperBtn> first = ZQTHelperBtn::shared();
  button().startTimer();
  kit::UiHost::install(kit::DeviceProfile{});  // the old host and its windows go
  root = std::make_shared<kit::ViewController>();
  game().setRootViewController(root);
  // Once the old button has gone lock() gives null, which differs from the new button; were it
  // still alive, the two would have to be different objects.
  EXPECT_NE(ZQTHelperBtn::shared(), first.lock());
  EXPECT_EQ(button().superview(), &game());
  EXPECT_FALSE(button().timerRunning());
  // Five intervals' worth of time: neither the old button's timer nor the new button may send
  // anything.
  clock->advance(600);
  pumpFor(milliseconds(100));
  EXPECT_EQ(uploads(), 0u);
}

TEST_F(HelperButtonTest, ReleasesDockAtTheNearestEdge) {
  const kit::DeviceProfile landscape;
  kit::DeviceProfile portrait;
  portrait.screenPoints = {320, 568};
  kit::DeviceProfile noInsetPortrait = portrait;
  const kit::DeviceProfile inset = kit::DeviceProfile::withHomeIndicator();  // 812 × 375
  struct Row {
    const char* name;
    kit::DeviceProfile profile;
    Point release;
    Point centre;
    // In these rows 0 goes with a centre lying on a screen edge, half the button hidden, and 1
    // with a button wholly on the screen. Side docks get alpha 0.5 and a left or right icon; all
    // other places get 0.51 and the centre icon.
    int status;
    double alpha;
    const char* icon;
  } rows[] = {
      {"right edge", landscape, {528, 160}, {568, 160}, 0, 0.5, "vx_suIcon_right.png"},
      {"middle", landscape, {284, 160}, {284, 160}, 1, 0.51, "vx_suIcon_center.png"},
      {"top, landscape", landscape, {284, 30}, {284, 0}, 0, 0.51, "vx_suIcon_center.png"},
      {"top, portrait", portrait, {160, 30}, {160, 60}, 1, 0.51, "vx_suIcon_center.png"},
      {"bottom", landscape, {284, 300}, {284, 320}, 0, 0.51, "vx_suIcon_center.png"},
      {"left, no inset", landscape, {30, 160}, {0, 160}, 0, 0.5, "vx_suIcon_left.png"},
      {"left, inset, landscape", inset, {30, 187}, {60, 187}, 1, 0.51, "vx_suIcon_center.png"},
      {"left, portrait", noInsetPortrait, {30, 284}, {0, 284}, 0, 0.5, "vx_suIcon_left.png"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh button for each row, since dragTo() needs to start from the right edge.
    install(row.profile);
    dragTo(row.release);
    // Read before the clock moves: position, alpha and icon already have their final values while
    // the docking animation is still to run.
    EXPECT_EQ(button().center(), row.centre);
    EXPECT_EQ(button().status(), row.status);
    EXPECT_EQ(button().alpha(), row.alpha);
    EXPECT_EQ(icon(), row.icon);
    EXPECT_EQ(root->presentedViewController(), nullptr);  // a drag is no tap
    clock->advance(1);
  }
}

TEST_F(HelperButtonTest, TheDragMovesAtSixHundredPointsASecond) {
  const Point start{button().frame().maxX() - 45, button().center().y};
  auto touch = kit::UiHost::get().touchDown(start);
  ASSERT_NE(touch, 0u);
  kit::UiHost::get().touchMove(touch, {start.x - 1, start.y});
  // Read after the first small move, so the offsets below give the exact distance of the next one.
  const Point from = button().center();
  kit::UiHost::get().touchMove(touch, {from.x - 300, from.y + 400});
  auto specs = kit::UiHost::get().animator().activeSpecs();
  ASSERT_FALSE(specs.empty());
  // 300 across and 400 down is 500 points, which at 600 points a second takes about 0.83 s. The
  // newest animation is the last in the list.
  EXPECT_DOUBLE_EQ(specs.back().duration, 500.0 / 600);
  EXPECT_TRUE(button().isMoving());
  kit::UiHost::get().touchUp(touch, {from.x - 300, from.y + 400});
  specs = kit::UiHost::get().animator().activeSpecs();
  EXPECT_EQ(specs.back().duration, 0.1);  // docking
}

TEST_F(HelperButtonTest, TapsAndSmallMovesOpenTheUserCentre) {
  const Point on{button().frame().maxX() - 45, button().center().y};
  ASSERT_EQ(kit::UiHost::get().tap(on), &button());
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(root->presentedViewController(), centre.get());
  EXPECT_EQ(centre->modalPresentationStyle, kit::ModalPresentationStyle::kFullScreen);
  EXPECT_TRUE(button().isHidden());
  // Puts things back for the second half: opening the user centre hid the button, and clearing
  // `centre` makes the next check prove that a new controller was made.
  root->dismiss(false);
  ZQTHelperBtn::show();
  centre.reset();

  // Ends 12 points away on both axes, in small steps, and still counts as a tap: the user centre
  // opens and the frame is unchanged.
  kit::UiHost::get().drag({on, {on.x - 5, on.y + 5}, {on.x - 10, on.y + 10}, {on.x - 12, on.y + 12}});
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(root->presentedViewController(), centre.get());
  EXPECT_EQ(button().frame(), kit::Rect(568 - 30, 30, 60, 90));  // never moved
}

TEST_F(HelperButtonTest, AMissingUserCentreLeavesTheButtonShown) {
  // An empty registry has no user centre scene. The button must not hide then, or the player would
  // be left with neither the screen nor a way to try again.
  kit::UiHost::get().builders() = kit::BuilderRegistry();
  button().doShowHelperVC();
  EXPECT_FALSE(button().isHidden());
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(HelperButtonTest, UploadsEveryTwoMinutesAfterTheLogin) {
  button().startTimer();
  EXPECT_NE(log.joined().find("开启定时器"), std::string::npos);
  // One second short of the interval. Pumping for 100 ms gives an early upload time to arrive
  // before zero is asserted.
  clock->advance(119);
  pumpFor(milliseconds(100));
  EXPECT_EQ(uploads(), 0u);
  clock->advance(1);
  ASSERT_TRUE(waitUploads(1));
  auto request = fake->requests().at(0);
  EXPECT_EQ(request.path, "login/setTime");
  ASSERT_TRUE(request.params.has_value());
  EXPECT_EQ(request.params->find("n")->asString(), "hank");
  EXPECT_EQ(request.params->find("g")->asString(), "g7");
  clock->advance(120);
  ASSERT_TRUE(waitUploads(2));

  // A second start replaces the running timer: one upload per interval, the
  // first again two minutes on.
  button().startTimer();
  clock->advance(119);
  pumpFor(milliseconds(100));
  EXPECT_EQ(uploads(), 2u);
  clock->advance(1);
  ASSERT_TRUE(waitUploads(3));
  clock->advance(120);
  ASSERT_TRUE(waitUploads(4));
}

TEST_F(HelperButtonTest, TheLimitCoversTheGameAndStopsTheUploads) {
  // With this status the reply to the first upload brings up the cover and ends the timer.
  accounts->setOnlineStatus(-2);
  button().startTimer();
  clock->advance(120);
  ASSERT_TRUE(pumpUntil([&] { return cover() != nullptr; }));
  VXGameOverView* over = cover();
  EXPECT_EQ(over->frame(), kit::UiHost::get().profile().screenBounds());
  // It lies over the button and takes every touch.
  EXPECT_EQ(kit::UiHost::get().tap({button().frame().maxX() - 45, button().center().y}), over);
  EXPECT_EQ(kit::UiHost::get().tap({284, 160}), over);
  // The tap on the button's place reached the cover, so no user centre was opened.
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_FALSE(button().timerRunning());
  // Five more intervals pass and the count stays at the one upload that brought the cover.
  clock->advance(600);
  pumpFor(milliseconds(150));
  EXPECT_EQ(uploads(), 1u);
}

TEST_F(HelperButtonTest, ALogoutStopsTheUploadsAndANewLoginStartsAfresh) {
  button().startTimer();
  clock->advance(120);
  ASSERT_TRUE(waitUploads(1));
  button().stopTimer();
  EXPECT_FALSE(button().timerRunning());
  clock->advance(600);
  pumpFor(milliseconds(100));
  EXPECT_EQ(uploads(), 1u);
  // The new timer counts from this start, with no credit for the time since the last upload:
  // nothing after 119 s, one upload after 120.
  button().startTimer();
  clock->advance(119);
  pumpFor(milliseconds(100));
  EXPECT_EQ(uploads(), 1u);
  clock->advance(1);
  ASSERT_TRUE(waitUploads(2));
}

TEST_F(HelperButtonTest, StalledAndGarbledRepliesChangeNothing) {
  // Scripted replies are used up in order: one that never comes, one of stray bytes, one array
  // where an object belongs. The fourth upload gets the account server's normal answer.
  fake->script("login/setTime", FakeReply::stall());
  fake->script("login/setTime", FakeReply::bytes(std::string("\x01\xff{not base64", 13), "text/html"));
  fake->script("login/setTime", FakeReply::plainJson(JsonValue::array()));
  button().startTimer();
  for (std::size_t n = 1; n <= 4; ++n) {
    clock->advance(120);
    // The second upload goes out although the first is still waiting, so a stalled reply does not
    // hold up the timer.
    ASSERT_TRUE(waitUploads(n)) << n;
  }
  EXPECT_EQ(cover(), nullptr);
  EXPECT_TRUE(button().timerRunning());
  // Lets the stalled request finish before the fixture is taken down.
  fake->releaseStalls();
}

TEST_F(HelperButtonTest, TheUserCentreLogoutReportsAndStopsTheTimer) {
  std::vector<std::pair<std::string, std::string>> failures;
  button().FailedBlock = [&](const std::string& m, const std::string& c) { failures.emplace_back(m, c); };
  button().startTimer();
  button().doShowHelperVC();
  ASSERT_NE(centre, nullptr);
  ASSERT_TRUE(centre->logoutBlock);
  // Stands for the player choosing logout in the user centre. The text and "-9" reach the game
  // through the button's FailedBlock, and the timer stops in the same call.
  centre->logoutBlock();
  EXPECT_EQ(failures, (std::vector<std::pair<std::string, std::string>>{{"注销", "-9"}}));
  EXPECT_FALSE(button().timerRunning());
  EXPECT_EQ(ShareVale::sharedInstance().loginStyle(), 2u);
  clock->advance(600);
  pumpFor(milliseconds(100));
  // The logout reached the server; no online time after it.
  std::size_t logouts = 0;
  for (const auto& r : fake->requests()) logouts += r.path == "login/logout";
  EXPECT_EQ(logouts, 1u);
  // The only request is the logout itself; an online-time upload during the 600 s would make it
  // two.
  EXPECT_EQ(uploads(), 1u);
  // The block holds the button weakly: once it has gone the block does nothing.
  auto block = centre->logoutBlock;
  root->dismiss(false);
  ZQTHelperBtn::destroyShared();
  block();
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(HelperButtonTest, TheTopWindowIsAFullScreenShownOpaqueOne) {
  EXPECT_EQ(ZQTWindowManager::topWindow(), &game());
  EXPECT_NE(log.joined().find("keyWindow = "), std::string::npos);
  // A smaller key window in front gives way to the game's.
  auto panel = std::make_shared<kit::Window>(kit::Rect(0, 0, 300, 200));
  panel->makeKeyAndVisible();
  EXPECT_EQ(ZQTWindowManager::topWindow(), &game());
  // A full-screen one in front wins, unless it is see-through.
  auto front = std::make_shared<kit::Window>(kit::UiHost::get().profile().screenBounds());
  // show() brings it to the front without making it key, so the panel stays the key window for the
  // last check.
  front->show();
  EXPECT_EQ(ZQTWindowManager::topWindow(), front.get());
  front->setOpaque(false);
  EXPECT_EQ(ZQTWindowManager::topWindow(), &game());
  // Nothing qualifies: the key window.
  game().setOpaque(false);
  EXPECT_EQ(ZQTWindowManager::topWindow(), panel.get());
  panel->hide();
  front->hide();
}

}  // namespace
}  // namespace vx::test

#include "ScreenAuditFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"

namespace vx::test {

namespace {

std::shared_ptr<kit::FontFaces> screenAuditFaces() {
  static std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
  return faces;
}

int screenAuditPixels(double points, double scale) { return static_cast<int>(std::lround(points * scale)); }

}  // namespace

ScreenAuditFixture::ScreenAuditFixture(kit::DeviceProfile device)
    : stage(screenAuditPixels(device.screenPoints.width, device.scale),
            screenAuditPixels(device.screenPoints.height, device.scale)),
      device_(std::move(device)) {}

void ScreenAuditFixture::SetUp() {
  // The program's folder, where the build draws the SDK's bundle.
  resourceRoot = TOLVIK_SDK_RESOURCE_ROOT;
  profile = device_;
  measurer = [] { return std::make_unique<kit::FreeTypeMeasurer>(screenAuditFaces()); };
  PublisherScenarioTest::SetUp();
  ASSERT_TRUE(stage.context.ok()) << stage.context.error();
  stage.start(screenAuditFaces());
  auditor = std::make_unique<ScreenAudit>(stage, device_.scale);

  // A player with something on every page.
  world->centre().addMessage({1, "系统维护通知", ""});
  world->centre().addMessage({2, "新服开启", ""});
  world->centre().addLedger("Sdkhome/getdjqlog", 0, 3, 100);
  world->centre().addLedger("Sdkhome/paydjqlog", 1, 2, 95);
  world->centre().addLedger("Userexpand/getptblog", 0, 4, 120);
  world->centre().addLedger("Sdkhome/getstarcoinlog", 0, 3, 50);
  world->coupons().setActivities(4, 10);
  world->coupons().setServers(4, 10, false);
  world->coupons().setWelfare("充值返利10%", 5, "每日登录领取福利");
  world->coupons().addGift(1, 1, "新手礼包", "CODE-1", false);
  world->coupons().addGift(1, 2, "至尊礼包", "CODE-2", true);
  world->comments().addGuides(3, 10);
  world->centre().addSub({"一号", "sub-a", "剑客", "一区", "30", "1"});
  JsonValue game = JsonValue::object();
  game.set("id", JsonValue(42));
  game.set("gamename", JsonValue("星辰大海"));
  game.set("welfare", JsonValue("满V"));
  game.set("gamesize", JsonValue("1.2G"));
  game.set("downloadnum", JsonValue(300));
  JsonValue tags = JsonValue::array();
  tags.push(JsonValue("首充"));
  tags.push(JsonValue("返利"));
  game.set("fuli", tags);
  game.set("box_discount", JsonValue("0.1折"));
  world->centre().addGame(game);
  world->centre().addGame(game, true);
  FakeCommentServer::Comment comment;
  comment.author = "老玩家";
  comment.content = "这个游戏很好玩";
  comment.baseLikes = 3;
  const int thread = world->comments().addComment(comment);
  // A reply, so the thread shows its rows too.
  FakeCommentServer::Comment reply;
  reply.author = "新玩家";
  reply.content = "同意，画面也很漂亮";
  reply.pid = thread;
  world->comments().addComment(reply);
}

void ScreenAuditFixture::TearDown() {
  auditor.reset();
  stage.stop();
  PublisherScenarioTest::TearDown();
}

void ScreenAuditFixture::audit(const AuditRoad& road, const std::string& profileName) {
  const char* shots = std::getenv("SDK_SHOTS");
  std::string folder;
  if (shots && *shots) {
    folder = std::string(shots) + "/" + profileName;
    std::filesystem::create_directories(folder);
  }
  int index = 0;
  for (const AuditScreen& screen : road.screens) {
    SCOPED_TRACE(screen.name);
    screen.reach(*this);
    if (HasFatalFailure()) return;
    rest();
    for (const AuditFailure& failure : auditor->check(screen.name)) ADD_FAILURE() << failure.message();
    if (!folder.empty()) {
      char name[32];
      std::snprintf(name, sizeof name, "%s-%02d-", road.name, ++index);
      EXPECT_TRUE(auditor->writeShot(folder + "/" + name + screen.name + ".png"));
    }
  }
}

void ScreenAuditFixture::loggedIn() {
  launch();
  login();
  phoneLogin();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);
  rest();
}

void ScreenAuditFixture::openCentre() {
  auto button = ZQTHelperBtn::shared();
  ASSERT_FALSE(button->isHidden());
  ASSERT_TRUE(driver->tapView(*button));
  ASSERT_TRUE(driver->waitUntil([this] { return dynamic_cast<VXSuTabBarVC*>(root->presentedViewController()); }));
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("goToCouponVc") != nullptr; }));
  rest();
}

void ScreenAuditFixture::tapTill(const std::string& key, const std::string& shown) {
  ASSERT_TRUE(driver->tap(key)) << key;
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find(shown) != nullptr; })) << shown;
}

void ScreenAuditFixture::back() {
  ASSERT_TRUE(driver->tap("backBtnClick"));
  rest(1);
}

void ScreenAuditFixture::rest(double seconds) {
  driver->advance(seconds);
  driver->settle();
}

}  // namespace vx::test

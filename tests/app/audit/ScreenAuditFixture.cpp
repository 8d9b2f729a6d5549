/*
 * Plays a road of screens on one device profile. The walk takes each screen's own step from
 * wherever the previous screen left the game, so the order of a road matters, lets it settle and
 * hands it to a callback; the audit is a walk whose callback checks the screen and then saves its
 * drawing. The shared steps at the end stop on fatal assertions, which the walk looks for after
 * each step.
 */
#include "ScreenAuditFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"

namespace vx::test {

namespace {

std::shared_ptr<kit::FontFaces> screenAuditFaces() {
  // Opened once per process, so every test's text measurer and stage share the same faces.
  static std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
  return faces;
}

// Rounds to the nearest pixel: 100.5 points at scale 3 are 301.5, so 302, where a bare cast would
// give 301.
int screenAuditPixels(double points, double scale) { return static_cast<int>(std::lround(points * scale)); }

}  // namespace

// The stage is declared before device_, so it reads the sizes before the move empties the
// parameter.
ScreenAuditFixture::ScreenAuditFixture(kit::DeviceProfile device, int roomWidth, int roomHeight)
    : stage(screenAuditPixels(device.screenPoints.width, device.scale),
            screenAuditPixels(device.screenPoints.height, device.scale), roomWidth, roomHeight),
      device_(std::move(device)) {}

std::string ScreenAuditFixture::shotFolder(const std::string& sub) {
  const char* shots = std::getenv("SDK_SHOTS");
  if (!shots || !*shots) return "";
  const std::string folder = std::string(shots) + "/" + sub;
  std::filesystem::create_directories(folder);
  return folder;
}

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
  world->furnish();
}

void ScreenAuditFixture::TearDown() {
  // The auditor holds a reference to the stage, so it goes first.
  auditor.reset();
  stage.stop();
  PublisherScenarioTest::TearDown();
}

// Saves what the auditor last drew, so call it after a check. Road "login", index 3 and name "pay"
// give login-03-pay.png; a road name over 27 characters would lose part of the number.
void ScreenAuditFixture::writeShot(const std::string& folder, const AuditRoad& road, int index,
                                   const std::string& name) {
  if (folder.empty()) return;
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%s-%02d-", road.name, index);
  EXPECT_TRUE(auditor->writeShot(folder + "/" + prefix + name + ".png"));
}

void ScreenAuditFixture::walk(const AuditRoad& road, const std::function<bool(const AuditScreen&, int)>& at) {
  int index = 0;
  for (const AuditScreen& screen : road.screens) {
    SCOPED_TRACE(screen.name);
    screen.reach(*this);
    // A failed ASSERT inside a step returns from that step only; without this test the walk would
    // go on from the wrong screen.
    if (HasFatalFailure()) return;
    rest();
    if (!at(screen, ++index) || HasFatalFailure()) return;
  }
}

void ScreenAuditFixture::audit(const AuditRoad& road, const std::string& profileName) {
  const std::string folder = shotFolder(profileName);
  walk(road, [&](const AuditScreen& screen, int index) {
    for (const AuditFailure& failure : auditor->check(screen.name)) ADD_FAILURE() << failure.message();
    writeShot(folder, road, index, screen.name);
    return true;
  });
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

// Choose a `shown` that the screen before the tap lacks, or the wait proves nothing.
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

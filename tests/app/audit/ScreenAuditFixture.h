#pragma once
// The publisher SDK's screens as a player meets them: the scenario world's
// game over the real bundle and fonts at one device profile, drawn through the
// overlay and audited screen by screen (ScreenAudit.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../SdkOverlayStage.h"
#include "ScenarioTestSupport.h"
#include "ScreenAudit.h"

namespace vx::test {

class ScreenAuditFixture;

// One screen: how the player gets there from the screen before it.
struct AuditScreen {
  const char* name;  // also the shot's file name
  std::function<void(ScreenAuditFixture&)> reach;
};

// A run of screens from a fresh game: the login road, or after a login.
struct AuditRoad {
  const char* name;
  std::vector<AuditScreen> screens;
};
const std::vector<AuditRoad>& screenAuditRoads();
// A road's name as a test's name takes it ("_" for "-").
std::string screenAuditTestName(int road);

class ScreenAuditFixture : public PublisherScenarioTest {
 public:
  // The window starts as the device's screen; it may be resized up to the room given.
  explicit ScreenAuditFixture(kit::DeviceProfile device, int roomWidth = 0, int roomHeight = 0);
  void SetUp() override;
  void TearDown() override;

  // Reaches and audits each screen in turn; every failure is reported.
  // Shots go to $SDK_SHOTS/<profile>/ when that is set.
  void audit(const AuditRoad& road, const std::string& profileName);
  // Reaches each screen of the road in turn and lets it settle, then calls
  // `at` with it and its number from 1; stops at a fatal failure, or when
  // `at` answers false.
  void walk(const AuditRoad& road, const std::function<bool(const AuditScreen&, int)>& at);
  // $SDK_SHOTS/<sub>/, made; empty when no shots are asked for.
  static std::string shotFolder(const std::string& sub);
  // The last audited drawing as <folder>/<road>-<NN>-<name>.png (nothing
  // without a folder).
  void writeShot(const std::string& folder, const AuditRoad& road, int index, const std::string& name);

  // Steps the screens share.
  void loggedIn();
  void openCentre();
  // Taps `key`, then waits until `shown` is on screen.
  void tapTill(const std::string& key, const std::string& shown);
  // The front page's back button.
  void back();
  // Lets animations, toasts and loads finish.
  void rest(double seconds = 2.5);

  SdkOverlayStage stage;
  std::unique_ptr<ScreenAudit> auditor;

 private:
  kit::DeviceProfile device_;
};

}  // namespace vx::test

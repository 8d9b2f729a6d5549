#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "support/FakePublisherWorld.h"
#include "support/RecordingAlipayClient.h"
#include "support/ScreenDriver.h"
#include "support/TempDir.h"

namespace vx::kit {
class RecordingUrlOpener;
class TextMeasurer;
class ViewController;
}  // namespace vx::kit

namespace vx::test {

// What reached the game through the facade's blocks, in order.
struct ScenarioOutcome {
  std::vector<std::string> loginSuccesses;  // "time|user|sign|rz"
  std::vector<std::string> loginFailures;   // "code|message"
  std::vector<std::string> pays;            // "ok message money" / "failed message code money"
  std::vector<std::int64_t> roles;
};

// The game over the SDK: a host with a virtual clock and a data folder of its
// own, the SDK's settings pointing at one fake publisher world served over TLS
// on loopback, the facade called as the channel adapter does, and a driver
// tapping the screens. One server for the program, reset per test.
class PublisherScenarioTest : public ::testing::Test {
 public:
  // Public: the scenario tables' steps drive the fixture from outside.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The SDK's settings over https with the test CA, plus `extra` fields.
  std::string settingsJson(const std::string& extra = "") const;
  // Ends this run of the game (the UI and the SDK's singletons go) and starts
  // another over the same data folder and keychain.
  void restartGame();

  // The facade's calls, their outcomes recorded.
  void launch();
  void login();
  void pay(const std::string& money);
  void reportRole(const std::string& zoneName);

  // The phone form filled with the code the world sent, and its login tapped.
  void submitPhoneLogin();
  // The password page filled with the world's account and `password`, and its login tapped.
  void submitPasswordLogin(const char* password);
  // submitPhoneLogin, then every step to the success block.
  void phoneLogin();
  // Closes the notice and picks the first sub-account once they show.
  void finishLoginSteps();
  bool loginScreenShown() const;

  std::vector<FakeRequest> requestsOn(const std::string& path) const { return world->requestsOn(path); }
  static std::string param(const FakeRequest& r, const char* key);

  // Settings of the next start: the in-game web hosts and any further fields.
  std::string webHosts = R"(["127.0.0.1","wx.example"])";
  std::string settingsExtra;
  // The device the next start lays out for, and the measurer of its texts
  // (the fixed-advance one when unset).
  kit::DeviceProfile profile;
  std::function<std::unique_ptr<kit::TextMeasurer>()> measurer;

  static PublisherFakeServer* server;
  static gx::test::TempDir* certFolder;
  static std::string caFile;

  gx::test::TempDir dir;
  std::shared_ptr<VirtualClock> clock;
  // A resource root set before SetUp is used as it is; otherwise one of the
  // test's own holds the few pictures the scenarios look for.
  std::string dataFolder, resourceRoot;
  LogCapture log;
  std::unique_ptr<FakePublisherWorld> world;
  std::unique_ptr<ScreenDriver> driver;
  std::shared_ptr<kit::RecordingUrlOpener> opener;
  std::shared_ptr<RecordingAlipayClient> alipay;
  std::shared_ptr<kit::ViewController> root;
  ScenarioOutcome out;

 private:
  void startGame();
  void endGame();
};

}  // namespace vx::test

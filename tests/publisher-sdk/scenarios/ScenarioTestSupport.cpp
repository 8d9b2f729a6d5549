/*
 * Builds and tears down the whole game around a scenario, and holds the player's common steps. The
 * fake server and its certificates live for a suite, the world and the clock for a test, and the
 * host, UI and driver for one run of the game. A restart therefore keeps stored data and the world
 * but begins with new singletons. The facade calls record their callbacks as strings in the shared
 * outcome, which the tests compare, and the step helpers wait on the driver until the screen is
 * ready.
 */
#include "ScenarioTestSupport.h"

#include <filesystem>
#include <fstream>

#include "TransportTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/net/ZQTNetTool.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "support/TestCertificates.h"

namespace vx::test {

// Static because one server and one certificate set serve a whole suite. Tests share them one
// after another, so whatever a test changes on the server must be undone in TearDown().
PublisherFakeServer* PublisherScenarioTest::server = nullptr;
gx::test::TempDir* PublisherScenarioTest::certFolder = nullptr;
std::string PublisherScenarioTest::caFile;

void PublisherScenarioTest::SetUpTestSuite() {
  // The folder holds the certificate files that the server and the settings name by path, so it is
  // made before the server and deleted after it.
  certFolder = new gx::test::TempDir();
  auto certs = gx::test::makeTestCertificates(certFolder->path());
  caFile = certs.caFile;
  PublisherFakeServer::Options options;
  options.keys = transportKeys();
  options.certificateFile = certs.serverFile;
  server = new PublisherFakeServer(options);
}

void PublisherScenarioTest::TearDownTestSuite() {
  delete server;
  server = nullptr;
  delete certFolder;
  certFolder = nullptr;
}

// webHosts is pasted in as raw JSON and extra follows it directly, so a non-empty extra must start
// with a comma, as in ,"key":1.
std::string PublisherScenarioTest::settingsJson(const std::string& extra) const {
  std::string json = "{\"scrambleKeys\":[";
  std::u16string keys = transportKeys();
  // Writes the first 64 keys as one-character strings. The cast keeps one byte and nothing is
  // escaped, so the keys must be plain ASCII without quotes or backslashes.
  for (int i = 0; i < 64; ++i) json += std::string(i ? "," : "") + "\"" + static_cast<char>(keys[i]) + "\"";
  return json + "],\"apiBaseUrl\":\"" + server->origin() + "\",\"caFile\":\"" + caFile +
         R"(","VELMAR_GAMEID":"g7","VELMAR_APPID":"a3","channel":"c9","refererHost":"pay.example",)"
         R"("boxDownloadPath":"/cdcloud/welcome/box","webHosts":)" + webHosts + extra + "}";
}

void PublisherScenarioTest::SetUp() {
  // Clock and data folder are set here and not in startGame(), so that restartGame() finds the
  // same time and the same stored data.
  clock = std::make_shared<VirtualClock>();
  dataFolder = dir.path() + "data";
  // A resource folder that is already set is left alone. Otherwise a bundle is made whose images
  // hold a single letter: the files exist, but they are not real pictures.
  if (resourceRoot.empty()) {
    resourceRoot = dir.path() + "resources";
    std::filesystem::create_directories(resourceRoot + "/VXSDK.bundle");
    for (const char* image : {"vx_noPic.png", "vx_tab_noPic.png", "vx_tab_myCouponBg0.png", "vx_tab_myCouponBg1.png"})
      std::ofstream(resourceRoot + "/VXSDK.bundle/" + image) << "x";
  }
  world = std::make_unique<FakePublisherWorld>(*server);
  startGame();
}

// The game ends first, so no client is left to send requests while the world goes. The world was
// built on the server and is destroyed before the reset that readies the server for the next test.
void PublisherScenarioTest::TearDown() {
  endGame();
  server->releaseStalls();
  world.reset();
  server->reset();
}

// The order matters: the host is installed before its settings are stored, and the UI host before
// the opener and the root controller are attached to it. The Alipay client and the opener are new
// for each run, so their records start empty after a restart.
void PublisherScenarioTest::startGame() {
  HostConfig config;
  config.clock = clock;
  config.dataFolder = dataFolder;
  config.resourceRoot = resourceRoot;
  alipay = std::make_shared<RecordingAlipayClient>();
  config.alipay = alipay;
  Host::install(std::move(config));
  auto settings = Settings::parse(settingsJson(settingsExtra));
  // Ends startGame() alone when the settings do not parse, and prints the log with the reason.
  ASSERT_TRUE(settings.has_value()) << log.joined();
  Host::get().setSettings(std::move(*settings));
  kit::UiHost::install(profile, measurer ? measurer() : nullptr);
  opener = std::make_shared<kit::RecordingUrlOpener>();
  kit::UiHost::get().setUrlOpener(opener);
  SdkWebPolicy::setWebViewMaker([](kit::Rect frame) { return std::make_shared<kit::ScriptedWebView>(frame); });
  root = std::make_shared<kit::ViewController>();
  kit::UiHost::get().gameWindow()->setRootViewController(root);
  driver = std::make_unique<ScreenDriver>(*clock);
}

void PublisherScenarioTest::endGame() {
  // Makes a second call harmless, for instance when a test has already ended its game before
  // TearDown().
  if (!Host::installed()) return;
  // Open login screens hold their own windows; let them go.
  for (const auto& w : kit::UiHost::get().windows()) {
    if (w == kit::UiHost::get().gameWindow()) continue;
    w->hide();
    w->setRootViewController(nullptr);
  }
  // Screens and singletons go while both hosts still stand; the UI host follows, and the main host
  // is shut down last. A new singleton that uses a host belongs above that host's shutdown.
  if (root && root->presentedViewController()) root->dismiss(false);
  root.reset();
  VXSdkInitUtil::distroyInstance();
  VXPayPlug::distroyInstance();
  // Overwritten with a fresh object, so no order data carries over into the next run.
  VXPayOrderContext::shared() = VXPayOrderContext();
  SdkWebPolicy::setWebViewMaker({});
  ZQTHelperBtn::destroyShared();
  kit::UiHost::shutdown();
  ShareVale::distroyInstance();
  ZQTNetTool::distroyInstance();
  Host::shutdown();
  driver.reset();
}

void PublisherScenarioTest::restartGame() {
  endGame();
  // Earlier results are dropped here, so a test that needs them must check them before the
  // restart.
  out = ScenarioOutcome();
  startGame();
}

void PublisherScenarioTest::launch() {
  VelmarSDK::didFinishLaunching();
  driver->settle();
}

void PublisherScenarioTest::login() {
  // A success is stored as four fields joined by '|', a failure as "code|message", for example
  // "-10|SDK需要更新". The callbacks write into the fixture, so they must not fire after it is gone.
  VelmarSDK::loadLoginViewResultSuccess(
      [this](const std::string& t, const std::string& u, const std::string& s, const std::string& rz) {
        out.loginSuccesses.push_back(t + "|" + u + "|" + s + "|" + rz);
      },
      [this](std::int64_t code, const std::string& message) {
        out.loginFailures.push_back(std::to_string(code) + "|" + message);
      });
}

void PublisherScenarioTest::pay(const std::string& money) {
  // Everything but the amount is fixed. The results read "ok 支付成功 100" or "failed 取消充值 1 100",
  // with the code between message and amount.
  VelmarSDK::loadToPayVCWithroleid(
      "r1", money, "s1", "宝石", "60颗宝石", "ext",
      [this](const std::string& m, const std::string& amount) { out.pays.push_back("ok " + m + " " + amount); },
      [this](const std::string& m, std::int64_t code, const std::string& amount) {
        out.pays.push_back("failed " + m + " " + std::to_string(code) + " " + amount);
      });
}

void PublisherScenarioTest::reportRole(const std::string& zoneName) {
  VelmarSDK::SetUserInfoDataWithRoleId("r1", "勇者", "10", "z1", zoneName, "",
                                       [this](std::int64_t r) { out.roles.push_back(r); });
}

void PublisherScenarioTest::submitPhoneLogin() {
  ASSERT_TRUE(driver->typeInto("phoneF", FakePublisherWorld::kPhone));
  ASSERT_TRUE(driver->tap("getCode:"));
  // The countdown label is the sign that the code request went through; only then is the code
  // typed in.
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("剩余30秒") != nullptr; }, 0.5));
  ASSERT_TRUE(driver->typeInto("codeF", FakeAccountServer::kSmsCode));
  ASSERT_TRUE(driver->tap("loginBtnClick:"));
}

void PublisherScenarioTest::submitPasswordLogin(const char* password) {
  // The password form lies behind the second tab, and half a second passes on the virtual clock
  // before its fields are used.
  ASSERT_TRUE(driver->tap("tab1"));
  driver->advance(0.5);
  ASSERT_TRUE(driver->typeInto("nameF", FakePublisherWorld::kAccount));
  ASSERT_TRUE(driver->typeInto("pwdF", password));
  ASSERT_TRUE(driver->tap("loginBtnClick:"));
}

void PublisherScenarioTest::phoneLogin() {
  ASSERT_NO_FATAL_FAILURE(submitPhoneLogin());
  finishLoginSteps();
}

// Takes a submitted login to its end: closes the notice if one is up, picks 大号 in the chooser and
// waits for an answer. It needs an account with a sub-account of that name.
void PublisherScenarioTest::finishLoginSteps() {
  // The notice (when due), then the chooser's first row.
  const std::size_t failures = out.loginFailures.size();
  // A new failure also ends this wait. Failures from before the call are not counted, so a refused
  // first attempt does not cut a second one short.
  ASSERT_TRUE(driver->waitUntil([this, failures] {
    return driver->find("doCloseBtnClick") || driver->find("大号") || out.loginFailures.size() > failures;
  }));
  if (driver->find("doCloseBtnClick")) {
    ASSERT_TRUE(driver->tap("doCloseBtnClick"));
  }
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("大号") != nullptr; }));
  ASSERT_TRUE(driver->tapRow("大号"));
  const std::size_t successes = out.loginSuccesses.size();
  // Success and failure both end the wait, so returning normally does not prove a login. Callers
  // check the recorded successes themselves.
  ASSERT_TRUE(driver->waitUntil([this, successes, failures] {
    return out.loginSuccesses.size() > successes || out.loginFailures.size() > failures;
  }));
  driver->advance(0.5);
}

// Looks for a window whose navigation stack has the login controller at the bottom, so pages
// pushed on top of it still count as the login screen. A window without a root gives null in the
// cast and is passed over.
bool PublisherScenarioTest::loginScreenShown() const {
  for (const auto& w : kit::UiHost::get().windows()) {
    auto* stack = dynamic_cast<kit::NavigationController*>(w->rootViewController().get());
    if (stack && !stack->viewControllers().empty() &&
        dynamic_cast<VXLoginVC*>(stack->viewControllers().front().get()))
      return true;
  }
  return false;
}

// Gives "<absent>" when the request has no parameters, lacks the key or holds something other than
// a string there. An empty string that was really sent stays distinguishable from a missing one.
std::string PublisherScenarioTest::param(const FakeRequest& r, const char* key) {
  const JsonValue* v = r.params ? r.params->find(key) : nullptr;
  return v && v->isString() ? v->asString() : "<absent>";
}

}  // namespace vx::test

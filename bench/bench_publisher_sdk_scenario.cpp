// 50 whole passes of the game over one fake publisher world: launch, a phone
// login through the screen's steps, a role report, a platform-coin payment at
// the cash desk, the user centre opened from the floating button and closed,
// and the facade's logout; against the very requests of one pass (taken from
// the world's log) chained through the bare transports.
// Each pass changes the session store three times (the login's values, the
// logout's style, the logout reply's cleared name), each a synced rewrite (write,
// fsync, rename) that must survive a crash; the baseline writes nothing. The
// comparison with the baseline keeps the data folder in memory, so it measures
// the SDK's own path; BM_ScenarioWholePassesOnDisk runs the same passes with the
// folder on disk (TOLVIK_BENCH_DATA_ROOT, else /var/tmp) and is reported beside
// it: the syncs' waits belong to the disk and the kernel's writeback threads, and
// they move with the load on the other cores.
// Each repetition runs a fixed number of iterations, so every repetition does the
// same work and the first, slower iteration cannot set the count. The CPU column
// is the whole process's (the fake servers and the transport's worker run beside
// the SDK), so on one pinned core the wall time less the CPU time is what the
// process waited for: on disk, the syncs.
// BM_ScenarioPairedRatio runs the comparison as alternating pairs of the two
// passes and reports the ratio within each pair, which the machine's slow and
// fast phases move far less than the ratio of the two separate benchmarks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PublisherBenchDataFolder.h"
#include "PublisherBenchPairedRatio.h"
#include "PublisherBenchPump.h"
#include "PublisherBenchSettings.h"
#include "publisher-sdk/core/SdkBuilders.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/VXLoginForms.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/login/VXSubView.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"
#include "support/FakePublisherWorld.h"
#include "support/PublisherFakeServer.h"

namespace {

constexpr int kScenarioBenchPasses = 50;
constexpr int kScenarioBenchIterations = 4;

struct ScenarioBenchGame {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::unique_ptr<vx::test::FakePublisherWorld> world;
  std::shared_ptr<vx::VirtualClock> clock = std::make_shared<vx::VirtualClock>();
  std::shared_ptr<vx::kit::ViewController> root = std::make_shared<vx::kit::ViewController>();
  PublisherBenchDataFolder dataFolder;
  vx::LogSink previousSink;

  explicit ScenarioBenchGame(PublisherBenchMedium medium) : dataFolder("scenario", medium) {
    vx::test::PublisherFakeServer::Options options;
    options.keys = publisherBenchKeys();
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    world = std::make_unique<vx::test::FakePublisherWorld>(*fake);
    world->pay().setBalances(1000000000, 1000000000, 1000000000);
    world->accounts().addSmsCode(vx::test::FakePublisherWorld::kPhone, vx::test::FakeAccountServer::kSmsCode);
    std::string json = publisherBenchSettings(fake->origin()) +
            ",\"VELMAR_GAMEID\":\"g7\",\"VELMAR_APPID\":\"a3\",\"channel\":\"c9\"}";
    std::filesystem::create_directories(dataFolder.path() + "/res/VXSDK.bundle");
    previousSink = vx::setLogSink([](const std::string&) {});
    vx::HostConfig config;
    config.clock = clock;
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = dataFolder.path();
    config.resourceRoot = dataFolder.path() + "/res";
    vx::Host::install(std::move(config));
    vx::kit::UiHost::install();
    vx::kit::UiHost::get().gameWindow()->setRootViewController(root);
    // The notice was seen once; later passes skip it, as a returning player would.
    vx::ShareVale::sharedInstance().setNoticeId(std::string("7"));
  }
  ~ScenarioBenchGame() {
    if (root->presentedViewController()) root->dismiss(false);
    vx::VXSdkInitUtil::distroyInstance();
    vx::VXPayPlug::distroyInstance();
    vx::ZQTHelperBtn::destroyShared();
    vx::kit::UiHost::shutdown();
    vx::ShareVale::distroyInstance();
    vx::Host::shutdown();
    vx::setLogSink(std::move(previousSink));
    world.reset();
    fake.reset();
  }

  // False when `done` does not come within two seconds.
  bool pumpUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      publisherBenchPump();
    }
    return true;
  }
  // As pumpUntil, moving the virtual clock on in small steps while no reply is on its way.
  bool waitAdvancing(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (vx::Host::get().mainQueue().pump() > 0) continue;
      if (vx::Host::get().http().inFlight() > 0) publisherBenchWaitForPost();
      else clock->advance(0.05);
    }
    return true;
  }
  void advance(double seconds) {
    clock->advance(seconds);
    vx::Host::get().mainQueue().pump();
  }
  // Requests the world has seen; the log's copy by path would cost more than the pass.
  std::size_t seen() const { return fake->requestCount(); }
};

std::shared_ptr<vx::VXLoginVC> scenarioBenchScreen() {
  for (const auto& w : vx::kit::UiHost::get().windows()) {
    auto* nav = dynamic_cast<vx::kit::NavigationController*>(w->rootViewController().get());
    if (nav && !nav->viewControllers().empty())
      if (auto screen = std::dynamic_pointer_cast<vx::VXLoginVC>(nav->viewControllers().front())) return screen;
  }
  return nullptr;
}

vx::kit::Control* scenarioBenchControl(vx::kit::View& view, const std::string& id) {
  if (view.accessibilityIdentifier() == id) return dynamic_cast<vx::kit::Control*>(&view);
  for (const auto& sub : view.subviews())
    if (auto* found = scenarioBenchControl(*sub, id)) return found;
  return nullptr;
}

std::string g_scenarioBenchFailure;

bool scenarioBenchFailed(const char* step) {
  g_scenarioBenchFailure = step;
  return false;
}

// One pass; false when a step did not complete (the step in g_scenarioBenchFailure).
bool scenarioBenchPass(ScenarioBenchGame& game) {
  const std::size_t settings = game.seen();
  vx::VelmarSDK::didFinishLaunching();
  if (!game.pumpUntil([&] { return game.seen() > settings; })) return scenarioBenchFailed("step 1");

  bool loggedIn = false;
  vx::VelmarSDK::loadLoginViewResultSuccess(
      [&](const std::string&, const std::string&, const std::string&, const std::string&) { loggedIn = true; },
      [](std::int64_t, const std::string&) {});
  auto screen = scenarioBenchScreen();
  if (!screen) return scenarioBenchFailed("step 2");
  game.advance(0.5);
  screen->phoneView->phoneF->setText(vx::test::FakePublisherWorld::kPhone);
  screen->phoneView->codeF->setText(vx::test::FakeAccountServer::kSmsCode);
  scenarioBenchControl(*screen->phoneView, "loginBtnClick:")->sendActions(vx::kit::ControlEvent::kTouchUpInside);
  if (!game.pumpUntil([&] { return screen->loginData != nullptr; })) return scenarioBenchFailed("step 3");
  game.advance(1);
  if (!game.pumpUntil([&] { return screen->subNameView && screen->subNameView->dataSource.size() > 0; })) return scenarioBenchFailed("step 4");
  screen->subNameView->tableView->selectRow({0, 0});
  if (!game.waitAdvancing([&] { return loggedIn; })) return scenarioBenchFailed("step 5");
  game.advance(0.6);

  std::int64_t role = -1;
  vx::VelmarSDK::SetUserInfoDataWithRoleId("r1", "hero", "10", "z1", "zone", "", [&](std::int64_t r) { role = r; });
  if (!game.pumpUntil([&] { return role >= 0; }) || role != 1) return scenarioBenchFailed("step 6");

  bool paid = false;
  vx::VelmarSDK::loadToPayVCWithroleid(
      "r1", "100", "s1", "gem", "60 gems", "ext", [&](const std::string&, const std::string&) { paid = true; },
      [](const std::string&, std::int64_t, const std::string&) {});
  auto* nav = dynamic_cast<vx::kit::NavigationController*>(game.root->presentedViewController());
  auto desk = nav ? std::dynamic_pointer_cast<vx::VXPayVC>(nav->viewControllers().front()) : nullptr;
  if (!desk || !game.pumpUntil([&] { return desk->selectedIndex >= 0; })) return scenarioBenchFailed("step 7");
  desk->doPay();
  if (!game.pumpUntil([&] { return paid; })) return scenarioBenchFailed("step 8");
  game.advance(1);
  desk.reset();

  const std::size_t homes = game.seen();
  vx::ZQTHelperBtn::shared()->doShowHelperVC();
  if (!dynamic_cast<vx::VXSuTabBarVC*>(game.root->presentedViewController())) return scenarioBenchFailed("step 9");
  game.advance(0.5);
  if (!game.pumpUntil([&] { return game.seen() > homes && vx::Host::get().http().inFlight() == 0; })) return scenarioBenchFailed("step 10");
  game.advance(0);
  auto* tabs = dynamic_cast<vx::VXSuTabBarVC*>(game.root->presentedViewController());
  auto& mine = dynamic_cast<vx::kit::NavigationController&>(*tabs->viewControllers().at(0));
  std::dynamic_pointer_cast<vx::VXSuUserVC>(mine.viewControllers().front())->goBack();
  game.advance(1);
  if (game.root->presentedViewController()) return scenarioBenchFailed("step 11");

  const std::size_t logouts = game.seen();
  vx::VelmarSDK::LoginOut();
  if (!game.pumpUntil([&] { return game.seen() > logouts && vx::Host::get().http().inFlight() == 0; })) return scenarioBenchFailed("logout");
  return true;
}

void scenarioBenchWholePasses(benchmark::State& state, PublisherBenchMedium medium) {
  ScenarioBenchGame game(medium);
  state.SetLabel(game.dataFolder.inMemory() ? "data in memory" : "data on disk");
  if (!scenarioBenchPass(game)) {
    state.SkipWithError(("the first pass stopped at " + g_scenarioBenchFailure).c_str());
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kScenarioBenchPasses; ++i) {
      if (!scenarioBenchPass(game)) {
        state.SkipWithError(("a pass stopped at " + g_scenarioBenchFailure).c_str());
        return;
      }
    }
  }
  state.counters["requests_per_pass"] = static_cast<double>(game.seen()) /
                                        ((state.iterations() * kScenarioBenchPasses) + 1);
}

void BM_ScenarioWholePasses(benchmark::State& state) { scenarioBenchWholePasses(state, PublisherBenchMedium::kMemory); }
BENCHMARK(BM_ScenarioWholePasses)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kScenarioBenchIterations);

void BM_ScenarioWholePassesOnDisk(benchmark::State& state) { scenarioBenchWholePasses(state, PublisherBenchMedium::kDisk); }
BENCHMARK(BM_ScenarioWholePassesOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kScenarioBenchIterations);

// The requests of one recorded pass, replayed as they were sent through the bare
// transports.
class ScenarioBenchReplay {
 public:
  explicit ScenarioBenchReplay(ScenarioBenchGame& game)
      : game_(game), recorded_(game.world->requests()), api_(game.fake->origin() + "/sdkapicoupon2/") {}

  const std::vector<vx::test::FakeRequest>& recorded() const { return recorded_; }

  // One pass of the recorded requests, each awaited; false when one did not finish.
  bool pass() {
    for (const auto& r : recorded_) {
      bool finished = false;
      const vx::JsonValue params = r.params ? *r.params : vx::JsonValue::object();
      if (vx::transportOfPath(r.path.c_str()) == vx::ServerTransport::kScrambled) {
        vx::NetWorkManager::sharedInstance().PostCouponURL(
            r.path, params, [&](std::optional<vx::JsonValue> reply) { benchmark::DoNotOptimize(reply); finished = true; },
            [&](const vx::NetError&) { finished = true; });
      } else {
        vx::ZQTSdpNetTool::sharedTool().requestWithURLString(
            api_ + r.path, params, r.method == "GET" ? 1 : 0,
            [&](const vx::JsonValue& reply) { benchmark::DoNotOptimize(reply); finished = true; },
            [&](const vx::NetError&) { finished = true; });
      }
      if (!game_.pumpUntil([&] { return finished; })) return false;
    }
    return true;
  }

 private:
  ScenarioBenchGame& game_;
  const std::vector<vx::test::FakeRequest> recorded_;
  const std::string api_;
};

// Labels the bench with where its data lies and records one whole pass whose
// requests the baseline replays; false (the bench skipped) when the pass stopped.
bool scenarioBenchRecordPass(benchmark::State& state, ScenarioBenchGame& game) {
  state.SetLabel(game.dataFolder.inMemory() ? "data in memory" : "data on disk");
  if (scenarioBenchPass(game)) return true;
  state.SkipWithError(("the recording pass stopped at " + g_scenarioBenchFailure).c_str());
  return false;
}

void BM_ScenarioRawRequestsBaseline(benchmark::State& state) {
  ScenarioBenchGame game(PublisherBenchMedium::kMemory);
  // One pass recorded, then its requests replayed as they were sent.
  if (!scenarioBenchRecordPass(state, game)) return;
  ScenarioBenchReplay replay(game);
  vx::ShareVale::sharedInstance().setLoginToken(std::string(vx::test::FakePublisherWorld::kToken));
  for (auto _ : state) {
    for (int i = 0; i < kScenarioBenchPasses; ++i) {
      if (!replay.pass()) {
        state.SkipWithError("a request did not finish");
        return;
      }
    }
  }
  state.counters["requests_per_pass"] = static_cast<double>(replay.recorded().size());
}
BENCHMARK(BM_ScenarioRawRequestsBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kScenarioBenchIterations);

// BM_ScenarioWholePasses against BM_ScenarioRawRequestsBaseline as pairs of one
// whole pass and one replay of its requests, in one game with the data in memory;
// the time is both sides', the counters the per-pair ratios.
void BM_ScenarioPairedRatio(benchmark::State& state) {
  ScenarioBenchGame game(PublisherBenchMedium::kMemory);
  if (!scenarioBenchRecordPass(state, game)) return;
  ScenarioBenchReplay replay(game);
  PublisherBenchPairedRatio ratio;
  auto sdkPass = [&] { return scenarioBenchPass(game); };
  // The pass's logout dropped the token the replayed requests carry.
  auto baselinePass = [&] {
    vx::ShareVale::sharedInstance().setLoginToken(std::string(vx::test::FakePublisherWorld::kToken));
    return replay.pass() || scenarioBenchFailed("a replayed request");
  };
  for (auto _ : state) {
    for (int i = 0; i < kScenarioBenchPasses; ++i) {
      if (!ratio.pair(sdkPass, baselinePass)) {
        state.SkipWithError(("a pair stopped at " + g_scenarioBenchFailure).c_str());
        return;
      }
    }
  }
  ratio.report(state);
}
BENCHMARK(BM_ScenarioPairedRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kScenarioBenchIterations);

}  // namespace

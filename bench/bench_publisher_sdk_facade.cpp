// 200 complete phone logins through the facade and the login screen (an account
// already real-named, the code typed without asking for one, the virtual clock
// moved past each delay) against a chain of the same four requests posted
// through the bare transport: login, notice, sub-account list, accept.
// A login here changes nothing in the session store, so neither side waits for a
// disk; the data folder is in memory all the same, as the scenario's comparison
// keeps it. Each repetition runs a fixed number of iterations: the same work in
// every repetition. The CPU column is the whole process's, fake server included.
// BM_FacadePairedRatio alternates one login and one chain and reports the ratio
// within each pair, which the machine's slow and fast phases move far less than
// the ratio of the two separate benchmarks.
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PublisherBenchDataFolder.h"
#include "PublisherBenchPairedRatio.h"
#include "PublisherBenchPump.h"
#include "PublisherBenchSettings.h"
#include "publisher-sdk/FakeAccountServer.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/LoginNibs.h"
#include "publisher-sdk/login/VXLoginForms.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/login/VXSubView.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "support/PublisherFakeServer.h"

namespace {

constexpr int kFacadeBenchLogins = 200;
constexpr int kFacadeBenchIterations = 4;
constexpr const char* kFacadeBenchPhone = "13800138000";

struct FacadeBenchWorld {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::unique_ptr<vx::test::FakeAccountServer> accounts;
  std::shared_ptr<vx::VirtualClock> clock = std::make_shared<vx::VirtualClock>();
  PublisherBenchDataFolder dataFolder{"facade", PublisherBenchMedium::kMemory};
  vx::LogSink previousSink;

  FacadeBenchWorld() {
    vx::test::PublisherFakeServer::Options options;
    options.keys = publisherBenchKeys();
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    accounts = std::make_unique<vx::test::FakeAccountServer>(*fake);
    accounts->addSmsCode(kFacadeBenchPhone, vx::test::FakeAccountServer::kSmsCode);
    // Real-named: each login finds the stored status unchanged and writes nothing.
    accounts->setRealNamed(kFacadeBenchPhone);
    accounts->addSubAccount(kFacadeBenchPhone, "main");
    // A notice already seen: it is not shown again.
    fake->route(vx::path::kSdkmsgGetmsg, [](const vx::test::FakeRequest&) {
      vx::JsonValue data = vx::JsonValue::object();
      data.set("content", "notice");
      data.set("status", 0);
      data.set("id", 7);
      vx::JsonValue reply = vx::JsonValue::object();
      reply.set("code", 1);
      reply.set("msg", "ok");
      reply.set("data", data);
      return vx::test::FakeReply::scrambled(reply);
    });
    std::string json = publisherBenchSettings(fake->origin()) +
            ",\"VELMAR_GAMEID\":\"g7\",\"VELMAR_APPID\":\"a3\",\"channel\":\"c9\"}";
    previousSink = vx::setLogSink([](const std::string&) {});
    vx::HostConfig config;
    config.clock = clock;
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = dataFolder.path();
    vx::Host::install(std::move(config));
    vx::kit::UiHost::install();
    vx::registerLoginNibs(vx::kit::UiHost::get().builders());
    vx::ShareVale::sharedInstance().setNoticeId(std::string("7"));
    // The player opens the screen and logs in by hand each time.
    vx::ShareVale::sharedInstance().setIsNotAutoLogin(true);
  }
  ~FacadeBenchWorld() {
    vx::ZQTHelperBtn::destroyShared();
    vx::kit::UiHost::shutdown();
    vx::ShareVale::distroyInstance();
    vx::Host::shutdown();
    vx::setLogSink(std::move(previousSink));
    accounts.reset();
    fake.reset();
  }

  void pumpUntil(const std::function<bool()>& done) {
    while (!done()) {
      publisherBenchPump();
    }
  }
  void advance(double seconds) {
    clock->advance(seconds);
    vx::Host::get().mainQueue().pump();
  }
};

vx::kit::Control* facadeBenchControl(vx::kit::View& view, const std::string& id) {
  if (view.accessibilityIdentifier() == id) return dynamic_cast<vx::kit::Control*>(&view);
  for (const auto& sub : view.subviews())
    if (auto* found = facadeBenchControl(*sub, id)) return found;
  return nullptr;
}

std::shared_ptr<vx::VXLoginVC> facadeBenchScreen() {
  for (const auto& w : vx::kit::UiHost::get().windows()) {
    auto* nav = dynamic_cast<vx::kit::NavigationController*>(w->rootViewController().get());
    if (nav && !nav->viewControllers().empty())
      if (auto screen = std::dynamic_pointer_cast<vx::VXLoginVC>(nav->viewControllers().front())) return screen;
  }
  return nullptr;
}

// One login through the facade; false when it did not complete.
bool facadeBenchLogin(FacadeBenchWorld& world) {
  bool done = false;
  vx::ShareVale::sharedInstance().xiaohao_id.reset();
  vx::VelmarSDK::loadLoginViewResultSuccess(
      [&done](const std::string&, const std::string&, const std::string&, const std::string&) { done = true; },
      [](std::int64_t, const std::string&) {});
  auto screen = facadeBenchScreen();
  if (!screen) return false;
  world.advance(0.5);
  screen->phoneView->phoneF->setText(kFacadeBenchPhone);
  screen->phoneView->codeF->setText(vx::test::FakeAccountServer::kSmsCode);
  facadeBenchControl(*screen->phoneView, "loginBtnClick:")->sendActions(vx::kit::ControlEvent::kTouchUpInside);
  world.pumpUntil([&] { return screen->loginData != nullptr; });
  world.advance(1);
  world.pumpUntil([&] { return screen->subNameView && screen->subNameView->dataSource.size() == 1; });
  screen->subNameView->tableView->selectRow({0, 0});
  world.pumpUntil([&] { return vx::ShareVale::sharedInstance().xiaohao_id.has_value(); });
  world.advance(0.3);
  world.advance(0.3);
  return done && !screen->keyWindow;
}

void BM_FacadePhoneLogins(benchmark::State& state) {
  FacadeBenchWorld world;
  facadeBenchLogin(world);
  for (auto _ : state) {
    for (int i = 0; i < kFacadeBenchLogins; ++i) {
      if (!facadeBenchLogin(world)) {
        state.SkipWithError("a login did not complete");
        return;
      }
    }
  }
}
BENCHMARK(BM_FacadePhoneLogins)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kFacadeBenchIterations);

// The login's four requests chained through the bare transports.
class FacadeBenchRawChain {
 public:
  explicit FacadeBenchRawChain(FacadeBenchWorld& world) : world_(world) {
    map_.set("z", kFacadeBenchPhone);
    map_.set("i", vx::test::FakeAccountServer::kSmsCode);
    map_.set("c", "3");
    map_.set("d", "g7");
    accept_.set("username", kFacadeBenchPhone);
    accept_.set("xh", "x");
  }

  // One chain, each request awaited; false when a post failed.
  bool pass() {
    // The accept goes through the form transport, as the chooser sends it.
    bool accepted = false;
    vx::ZQTSdpNetTool::sharedTool().PostWithURLString(
        vx::path::kIndexAdddllog, accept_, [&](const vx::JsonValue& reply) {
          benchmark::DoNotOptimize(reply);
          accepted = true;
        },
        [&](const vx::NetError&) { accepted = true; });
    world_.pumpUntil([&] { return accepted; });
    for (const char* path : {vx::path::kLoginTelregister, vx::path::kSdkmsgGetmsg, vx::path::kLoginxiaoXiaohao}) {
      bool ok = false, finished = false;
      vx::NetWorkManager::sharedInstance().PostCouponURL(
          path, map_, [&](std::optional<vx::JsonValue> reply) { ok = reply.has_value(); finished = true; },
          [&](const vx::NetError&) { finished = true; });
      world_.pumpUntil([&] { return finished; });
      if (!ok) return false;
    }
    return true;
  }

 private:
  FacadeBenchWorld& world_;
  vx::JsonValue map_ = vx::JsonValue::object();
  vx::JsonValue accept_ = vx::JsonValue::object();
};

void BM_FacadeRawRequestsBaseline(benchmark::State& state) {
  FacadeBenchWorld world;
  FacadeBenchRawChain chain(world);
  chain.pass();
  for (auto _ : state) {
    for (int i = 0; i < kFacadeBenchLogins; ++i) {
      if (!chain.pass()) {
        state.SkipWithError("a post failed");
        return;
      }
    }
  }
}
BENCHMARK(BM_FacadeRawRequestsBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kFacadeBenchIterations);

// BM_FacadePhoneLogins against BM_FacadeRawRequestsBaseline as pairs of one login
// and one chain in one world; the time is both sides', the counters the per-pair
// ratios.
void BM_FacadePairedRatio(benchmark::State& state) {
  FacadeBenchWorld world;
  FacadeBenchRawChain chain(world);
  facadeBenchLogin(world);
  chain.pass();
  PublisherBenchPairedRatio ratio;
  auto login = [&] { return facadeBenchLogin(world); };
  auto raw = [&] { return chain.pass(); };
  for (auto _ : state) {
    for (int i = 0; i < kFacadeBenchLogins; ++i) {
      if (!ratio.pair(login, raw)) {
        state.SkipWithError("a login or a post failed");
        return;
      }
    }
  }
  ratio.report(state);
}
BENCHMARK(BM_FacadePairedRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(kFacadeBenchIterations);

}  // namespace

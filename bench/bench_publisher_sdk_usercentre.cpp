// 100 openings of the user centre from the floating button (five tabs built,
// the mine page's request answered by the loopback fake, closed again) against
// the same 100 "sdkhomexiao/index" posts chained through the bare transport.
#include <benchmark/benchmark.h>

#include "PublisherBenchPump.h"
#include "PublisherBenchSettings.h"
#include "PublisherBenchUiHost.h"

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/FakeAccountCentreServer.h"
#include "publisher-sdk/core/SdkBuilders.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"
#include "support/PublisherFakeServer.h"

namespace {

// CentreBenchHost gives both benchmarks the same fake server, settings and signed-in session. The
// opening benchmark goes through the floating button, waits for the mine page to receive its data
// and closes it again, stepping the virtual clock over both transitions. The baseline sends its
// posts one at a time through NetWorkManager, with parameters that mirror the host's session and
// settings.
constexpr int kCentreBenchOpenings = 100;

class CentreBenchHost : public PublisherBenchUiHost {
 public:
  // The base class is constructed first, so Host and UiHost are already there to be changed here.
  // The fake server has to come before the settings, because its origin is written into them.
  CentreBenchHost() : PublisherBenchUiHost("usercentre") {
    vx::test::PublisherFakeServer::Options options;
    options.keys = publisherBenchKeys();
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    centre = std::make_unique<vx::test::FakeAccountCentreServer>(*fake);
    centre->setBoundPhone("13812341234");
    // publisherBenchSettings leaves its JSON object open; the text added here supplies the last
    // members and the closing brace, without which parse would have no complete object to read.
    std::string json = publisherBenchSettings(fake->origin()) +
            ",\"VELMAR_GAMEID\":\"g7\",\"VELMAR_APPID\":\"a3\",\"channel\":\"c9\","
            "\"taskWebKey\":\"Key-of-tasks\"}";
    vx::Host::get().setSettings(*vx::Settings::parse(json));
    vx::registerSdkBuilders(vx::kit::UiHost::get().builders());
    root = std::make_shared<vx::kit::ViewController>();
    vx::kit::UiHost::get().gameWindow()->setRootViewController(root);
    vx::ShareVale& share = vx::ShareVale::sharedInstance();
    share.setUserName(std::string("bench-user"));
    share.setLoginToken(std::string(vx::test::FakeAccountCentreServer::kToken));
    share.xiaohao_id = 501;
  }
  // This body runs before the base destructor, so the button, the root controller and the session
  // go while the base host still stands. centre was built on a reference to *fake and therefore
  // goes first.
  ~CentreBenchHost() {
    vx::ZQTHelperBtn::destroyShared();
    root.reset();
    vx::ShareVale::distroyInstance();
    centre.reset();
    fake.reset();
  }

  // Has no time limit, so a condition that never comes true keeps the benchmark here.
  void pumpUntil(const std::function<bool()>& done) {
    while (!done()) {
      publisherBenchPump();
    }
  }
  // Pumps after moving the clock, so that main-queue work made due by the step runs before the
  // caller goes on.
  void advance(double seconds) {
    clock->advance(seconds);
    vx::Host::get().mainQueue().pump();
  }

  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::unique_ptr<vx::test::FakeAccountCentreServer> centre;
  std::shared_ptr<vx::kit::ViewController> root;
};

void BM_UserCentreOpenings(benchmark::State& state) {
  CentreBenchHost host;
  for (auto _ : state) {
    for (int i = 0; i < kCentreBenchOpenings; ++i) {
      vx::ZQTHelperBtn::shared()->doShowHelperVC();
      auto* tabs = dynamic_cast<vx::VXSuTabBarVC*>(host.root->presentedViewController());
      if (!tabs) {
        state.SkipWithError("the user centre did not open");
        return;
      }
      host.advance(vx::kit::ViewController::kTransitionSeconds);
      // The reference cast throws std::bad_cast if the first tab is not a navigation controller,
      // while the pointer cast below gives null for another page type.
      auto& nav = dynamic_cast<vx::kit::NavigationController&>(*tabs->viewControllers().front());
      auto* mine = dynamic_cast<vx::VXSuUserVC*>(nav.viewControllers().front().get());
      // Waits for the reply's content, not just its arrival: a reply that puts no "uinfo" into dic
      // would not end the wait.
      host.pumpUntil([mine] { return mine->dic.find("uinfo") != nullptr; });
      benchmark::DoNotOptimize(mine->mobileL.get());
      mine->goBack();
      // Lets the closing transition finish, so the next turn opens the centre from an uncovered
      // root.
      host.advance(vx::kit::ViewController::kTransitionSeconds);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCentreBenchOpenings);
}
BENCHMARK(BM_UserCentreOpenings)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the page's request with the same parameters, chained, no screen.
void BM_UserCentreBarePostsBaseline(benchmark::State& state) {
  CentreBenchHost host;
  for (auto _ : state) {
    for (int i = 0; i < kCentreBenchOpenings; ++i) {
      vx::JsonValue params = vx::JsonValue::object();
      // These values repeat what the host set up: bench-user and 501 from the session, a3, g7 and
      // c9 from the settings. Change them together, or the two benchmarks no longer send the same
      // request.
      params.set("username", "bench-user");
      params.set("appid", "a3");
      params.set("gid", "g7");
      params.set("xiaohao_id", "501");
      params.set("cpsId", "c9");
      bool done = false;
      vx::NetWorkManager::sharedInstance().PostCouponURL(
          vx::path::kSdkhomexiaoIndex, params,
          [&done](std::optional<vx::JsonValue> reply) {
            benchmark::DoNotOptimize(reply);
            done = true;
          },
          [&done](const vx::NetError&) { done = true; });
      // Keeps one post in flight at a time, and keeps done alive until a callback has written to
      // it through its reference. A failed post ends the wait as well and counts as an item.
      host.pumpUntil([&] { return done; });
    }
  }
  state.SetItemsProcessed(state.iterations() * kCentreBenchOpenings);
}
BENCHMARK(BM_UserCentreBarePostsBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// 100 tab switches on "my coupons", each loading a 20-row page from the
// loopback fake server and reloading the table, against the same 100 form
// posts chained through the bare transport.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PublisherBenchPump.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/usercentre/UserCentreNibs.h"
#include "publisher-sdk/usercentre/VXSuMyCouponVC.h"
#include "support/PublisherFakeServer.h"

namespace {

// Times coupon pages fetched over loopback, once through the coupon screen's tabs and once as bare
// posts with the same parameters. CouponBenchWorld starts the fake server, installs a host and UI
// pointed at it and signs in a user. Both benchmarks start one request, pump until its reply has
// arrived and only then start the next, so requests never overlap. The difference between them is
// the work of the screen and its table.
constexpr int kCouponBenchSwitches = 100;
constexpr int kCouponBenchRows = 20;

struct CouponBenchWorld {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::string dataFolder;

  CouponBenchWorld() {
    vx::test::PublisherFakeServer::Options options;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // 64 characters without the terminating zero of the array.
    options.keys = std::u16string(alphabet, alphabet + 64);
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    // The handler ignores the request, so every tab and page gets the same 20 rows, the number the
    // tab benchmark waits for.
    fake->route("Sdkhomexiao/mycoupon", [](const vx::test::FakeRequest&) {
      vx::JsonValue lists = vx::JsonValue::array();
      for (int i = 0; i < kCouponBenchRows; ++i) {
        vx::JsonValue row = vx::JsonValue::object();
        row.set("cid", i + 1);
        row.set("gamename", "Tolvik");
        row.set("coupon_money", "5");
        row.set("pay_money", "50");
        row.set("end_time", "2027-01-01");
        lists.push(row);
      }
      vx::JsonValue reply = vx::JsonValue::object();
      reply.set("lists", lists);
      reply.set("now_page", 1);
      reply.set("total_page", 3);
      return vx::test::FakeReply::plainJson(reply);
    });
    // The origin is known only once the server exists, so the settings are composed here at run
    // time.
    std::string json = "{\"apiBaseUrl\":\"" + fake->origin() +
                       "\",\"allowLoopbackHttp\":true,\"VELMAR_GAMEID\":\"g7\",\"VELMAR_APPID\":\"app9\","
                       "\"channel\":\"ch3\"}";
    char folder[] = "/tmp/bench_coupons_XXXXXX";
    dataFolder = mkdtemp(folder) ? folder : "/tmp";
    vx::HostConfig config;
    // Real time, unlike the virtual clocks of the other benchmarks, because the replies cross real
    // sockets.
    config.clock = std::make_shared<vx::SystemClock>();
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = dataFolder;
    vx::Host::install(std::move(config));
    vx::kit::UiHost::install(vx::kit::DeviceProfile{});
    vx::registerUserCentreCouponNibs(vx::kit::UiHost::get().builders());
    vx::ShareVale::sharedInstance().setUserName(std::string("bench-user"));
    vx::ShareVale::sharedInstance().xiaohao_id = 501;
  }
  // The UI goes first, then the shared user state and the host, and the server last, so it
  // outlives everything that may still talk to it.
  ~CouponBenchWorld() {
    vx::kit::UiHost::shutdown();
    vx::ShareVale::distroyInstance();
    vx::Host::shutdown();
    fake.reset();
    // When mkdtemp failed the folder is /tmp itself, which must not be deleted.
    if (dataFolder != "/tmp") {
      std::error_code ec;
      std::filesystem::remove_all(dataFolder, ec);
    }
  }
};

// Spins without a time limit, so done has to become true through work that the pump carries out.
void couponBenchPumpUntil(const std::function<bool()>& done) {
  while (!done()) {
    publisherBenchPump();
  }
}

void BM_MyCouponsTabSwitches(benchmark::State& state) {
  CouponBenchWorld world;
  auto vc = std::make_shared<vx::VXSuMyCouponVC>();
  vc->view();
  // The screen loads its first page when the view is created; waiting for it here keeps that load
  // out of the timing.
  couponBenchPumpUntil([&] { return vc->coupons.size() == kCouponBenchRows; });
  auto tab = [&](int i) { return static_cast<vx::kit::Button*>(vc->topView()->subviews()[static_cast<std::size_t>(i)].get()); };
  // Tabs are pressed in the order 1, 2, 0, and the baseline's status values follow the same cycle.
  int next = 1;
  for (auto _ : state) {
    for (int i = 0; i < kCouponBenchSwitches; ++i) {
      // The old page also has 20 rows, so without clearing the wait below would end before the new
      // reply came in.
      vc->coupons.clear();
      vc->btnClick(*tab(next));
      next = (next + 1) % 3;
      couponBenchPumpUntil([&] { return vc->coupons.size() == kCouponBenchRows; });
      // The finish step reloads the table on the next pass.
      vx::Host::get().mainQueue().pump();
      benchmark::DoNotOptimize(vc->tableView().numberOfRows(0));
    }
  }
}
BENCHMARK(BM_MyCouponsTabSwitches)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MyCouponsBarePostsBaseline(benchmark::State& state) {
  CouponBenchWorld world;
  const char* states[] = {"1", "2", "0"};
  for (auto _ : state) {
    for (int i = 0; i < kCouponBenchSwitches; ++i) {
      vx::JsonValue params = vx::JsonValue::object();
      params.set("username", "bench-user");
      params.set("gid", "g7");
      // These values repeat the settings and user state of CouponBenchWorld, written out by hand;
      // change them together.
      params.set("cpsId", "ch3");
      params.set("appid", "app9");
      params.set("status", states[i % 3]);
      params.set("xiaohao_id", "501");
      params.set("pagecode", 1);
      // Both callbacks set this flag, so a failed request ends the wait too. They hold it by
      // reference, and the pump loop below keeps it in scope until one of them has run.
      bool done = false;
      vx::ZQTSdpNetTool::sharedTool().PostWithURLString(
          "Sdkhomexiao/mycoupon", params,
          [&done](const vx::JsonValue& reply) {
            benchmark::DoNotOptimize(reply);
            done = true;
          },
          [&done](const vx::NetError&) { done = true; });
      couponBenchPumpUntil([&] { return done; });
    }
  }
}
// Wall time, since much of a round trip is spent waiting for the reply and would not show as CPU
// time.
BENCHMARK(BM_MyCouponsBarePostsBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

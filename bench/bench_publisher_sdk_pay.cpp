// 1,000 platform-coin orders through the payment API against the loopback fake
// server, each sent from the previous callback, against 1,000 scrambled posts
// of the same parameter map through the bare transport.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PublisherBenchPump.h"
#include "PublisherBenchSettings.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/VXPayAPI.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "support/PublisherFakeServer.h"

namespace {

// Orders in one timed iteration; the two warm-up counts below are spent outside the timing.
constexpr int kPayBenchOrders = 1000;
constexpr int kPayBenchWarmUp = 300;
// The first couple of thousand loopback requests in a process run slower
// (whichever benchmark comes first); they are spent once before any round.
constexpr int kPayBenchProcessWarmUp = 2500;

// A host whose settings point at a fake server that accepts every platform-coin order.
struct PayBenchWorld {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::string dataFolder;

  // Starts the server first, since the settings need its origin, then installs the host, and only
  // then fills in the session names on the shared object.
  PayBenchWorld() {
    vx::test::PublisherFakeServer::Options options;
    options.keys = publisherBenchKeys();
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    // Each order gets the same fixed reply whatever was posted, so the server's share of the work
    // is alike on both sides.
    fake->route(vx::path::kTtbpayBillionTtbnew, [](const vx::test::FakeRequest&) {
      vx::JsonValue reply = vx::JsonValue::object();
      reply.set("z", 1);
      reply.set("b", "order-0123456789");
      reply.set("c", "支付成功");
      return vx::test::FakeReply::scrambled(reply);
    });
    // Continues the open object from the shared settings and closes it. The result must parse,
    // because it is dereferenced without a test.
    std::string json = publisherBenchSettings(fake->origin()) +
            ",\"VELMAR_GAMEID\":\"g7\",\"VELMAR_APPID\":\"app9\","
            "\"channel\":\"ch3\",\"advertisingId\":\"ad-id-1\",\"trackingEnabled\":true}";
    // The array is writable because mkdtemp replaces the X's in place. Each world gets a fresh
    // folder, or plain /tmp when none can be made.
    char folder[] = "/tmp/bench_pay_XXXXXX";
    dataFolder = mkdtemp(folder) ? folder : "/tmp";
    vx::HostConfig config;
    config.clock = std::make_shared<vx::SystemClock>();
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = dataFolder;
    vx::Host::install(std::move(config));
    // payBenchMap repeats these two names under "f" and "tr"; keep them in step.
    vx::ShareVale::sharedInstance().setUserName(std::string("bench-user"));
    vx::ShareVale::sharedInstance().setSubUserName(std::string("bench-user-1"));
  }
  // The session object and the host go while the server is still up, and the data folder is
  // deleted only after all of them. The comparison with /tmp keeps the fallback folder from being
  // wiped.
  ~PayBenchWorld() {
    vx::ShareVale::distroyInstance();
    vx::Host::shutdown();
    fake.reset();
    if (dataFolder != "/tmp") {
      std::error_code ec;
      std::filesystem::remove_all(dataFolder, ec);
    }
  }
};

vx::VXPayAPI::PayOrder payBenchOrder() {
  vx::VXPayAPI::PayOrder order;
  // The amounts agree with each other: 648 less the discount of 48 leaves the real 600.
  order.money = "648";
  order.realMoney = "600";
  order.cid = "c5";
  order.sb = "0";
  order.orderNumber = "2026121401000012345";
  order.discount = "48";
  order.roleId = "role-1";
  order.serverId = "s2";
  order.productName = "6480 gems";
  order.productDesc = "a chest of 6480 gems";
  order.cpExtend = "cp-pass-through";
  return order;
}

// The map the API sends for that order.
vx::JsonValue payBenchMap() {
  // Reads the shared session object and dereferences its idfaStr, so a PayBenchWorld must be alive
  // when this is called.
  vx::ShareVale& vale = vx::ShareVale::sharedInstance();
  const vx::VXPayAPI::PayOrder order = payBenchOrder();
  vx::JsonValue map = vx::JsonValue::object();
  map.set("z", "ptb");
  map.set("p", order.money);
  map.set("xx", order.discount);
  map.set("b", order.realMoney);
  map.set("cid", order.cid);
  map.set("sb", order.sb);
  map.set("c", *vale.idfaStr());
  // The literals here and below repeat the world's settings and session names, while the other
  // values come from the order. A change on one side needs the same change on the other for the
  // comparison to stay like for like.
  map.set("d", "app9");
  map.set("e", "ch3");
  map.set("f", "bench-user");
  map.set("x", order.roleId);
  map.set("y", order.cpExtend);
  map.set("j", "g7");
  map.set("k", order.productName);
  map.set("tr", "bench-user-1");
  map.set("h", order.serverId);
  map.set("l", order.productDesc);
  map.set("os", "ios");
  return map;
}

// Runs `count` steps in a chain, each started from the previous one's
// callback; `step` gets the continuation. The number of failures.
int payBenchChain(int count, const std::function<void(std::function<void(bool)>)>& step) {
  int done = 0;
  int failed = 0;
  // Declared before finished, which captures it by reference, and assigned after it, since each
  // needs the other.
  std::function<void()> next;
  std::function<void(bool)> finished = [&](bool ok) {
    if (!ok) ++failed;
    // Starts the next order from inside the reply callback of the last one, so one order is in
    // flight at a time. The final callback, where done equals count, starts nothing.
    if (++done < count) next();
  };
  next = [&] { step(finished); };
  next();
  // Keeps the locals alive for the callbacks that refer to them until the last has run. A step
  // that did not call its continuation would keep this loop from ending.
  while (done < count) {
    publisherBenchPump();
  }
  return failed;
}

// Shared by the process warm-up and the baseline. The map is only needed by reference for the call
// here, while the continuation is copied into both callbacks because just one of them will run.
void payBenchRawStep(const vx::JsonValue& map, std::function<void(bool)> finished) {
  vx::NetWorkManager::sharedInstance().PostCouponURL(
      vx::path::kTtbpayBillionTtbnew, map,
      [finished](std::optional<vx::JsonValue> reply) {
        benchmark::DoNotOptimize(reply);
        finished(reply.has_value());
      },
      [finished](const vx::NetError&) { finished(false); });
}

// Posts through the installed host, so it must be called with a PayBenchWorld in place. The flag
// outlives that world: whichever benchmark runs first spends the 2,500 posts, and later calls,
// also from the other benchmark, return at once.
void payBenchWarmProcess() {
  static bool warmed = false;
  if (warmed) return;
  warmed = true;
  const vx::JsonValue map = payBenchMap();
  payBenchChain(kPayBenchProcessWarmUp, [&map](std::function<void(bool)> finished) { payBenchRawStep(map, finished); });
}

void BM_PlatformCoinOrderChain(benchmark::State& state) {
  PayBenchWorld world;
  payBenchWarmProcess();
  const vx::VXPayAPI::PayOrder order = payBenchOrder();
  // Captures the order by reference, so the order is built once before the timing and must outlive
  // the chains below.
  auto step = [&order](std::function<void(bool)> finished) {
    vx::VXPayAPI::doPtbPayWithMoney(
        order,
        [finished](const vx::PtbPay& result) {
          benchmark::DoNotOptimize(result);
          finished(true);
        },
        [finished](const std::string&, const std::string&) { finished(false); });
  };
  // The world, and with it the server, is new on each call of this function, so this shorter
  // warm-up is repeated each time. The very first call thus sends 2,500 + 300 requests before
  // timing starts.
  payBenchChain(kPayBenchWarmUp, step);
  for (auto _ : state) {
    if (payBenchChain(kPayBenchOrders, step)) state.SkipWithError("an order failed");
  }
}
// Wall-clock time, because the wait for the server's reply is part of what an order costs.
BENCHMARK(BM_PlatformCoinOrderChain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlatformCoinOrderRawPostBaseline(benchmark::State& state) {
  PayBenchWorld world;
  payBenchWarmProcess();
  // Needs the world built above, and is made once so that the timed posts do not include building
  // it.
  const vx::JsonValue map = payBenchMap();
  auto step = [&map](std::function<void(bool)> finished) { payBenchRawStep(map, std::move(finished)); };
  payBenchChain(kPayBenchWarmUp, step);
  for (auto _ : state) {
    if (payBenchChain(kPayBenchOrders, step)) state.SkipWithError("a post failed");
  }
}
BENCHMARK(BM_PlatformCoinOrderRawPostBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

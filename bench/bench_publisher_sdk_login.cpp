// 1,000 password logins through the account API against the loopback fake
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
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "support/PublisherFakeServer.h"

namespace {

constexpr int kLoginBenchLogins = 1000;
// Run by each benchmark ahead of its timing loop, on top of the 1,000 logins per iteration.
constexpr int kLoginBenchWarmUp = 300;

// A host whose settings point at a fake server that accepts every password login.
struct LoginBenchWorld {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::string dataFolder;

  // The order matters: the fake server has to exist before the settings are written, because they
  // carry its origin, and the host is installed last from the finished settings.
  LoginBenchWorld() {
    vx::test::PublisherFakeServer::Options options;
    options.keys = publisherBenchKeys();
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    fake->route(vx::path::kLoginDologin, [](const vx::test::FakeRequest& request) {
      vx::JsonValue reply = vx::JsonValue::object();
      reply.set("z", 1);
      // Echoes the posted "z" back as "b", so the reply names whichever user logged in; without
      // parsed parameters "b" is left out.
      if (request.params) {
        if (const vx::JsonValue* name = request.params->find("z")) reply.set("b", *name);
      }
      reply.set("c", "");
      reply.set("d", "0123456789abcdef0123456789abcdef");
      reply.set("e", "1700000000");
      reply.set("x", "登录成功");
      reply.set("frz", "1");
      reply.set("url", "http://box.example/home");
      return vx::test::FakeReply::scrambled(reply);
    });
    // The shared settings text is an object left open; the part added here starts with a comma and
    // closes it. The joined text has to be valid JSON, since the parse result is dereferenced at
    // once.
    std::string json = publisherBenchSettings(fake->origin()) +
            ",\"VELMAR_GAMEID\":\"g7\",\"VELMAR_APPID\":\"app9\","
            "\"channel\":\"ch3\",\"osVersion\":\"12.1\",\"advertisingId\":\"ad-id-1\"}";
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal. If it fails, the shared /tmp serves as the data folder.
    char folder[] = "/tmp/bench_login_XXXXXX";
    dataFolder = mkdtemp(folder) ? folder : "/tmp";
    vx::HostConfig config;
    config.clock = std::make_shared<vx::SystemClock>();
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = dataFolder;
    vx::Host::install(std::move(config));
  }
  // Tears down in reverse: the shared session object goes before the host, the host before the
  // server it talks to, and the folder last. The /tmp fallback is not ours to delete, and the
  // error_code overload keeps a failed removal from throwing out of the destructor.
  ~LoginBenchWorld() {
    vx::ShareVale::distroyInstance();
    vx::Host::shutdown();
    fake.reset();
    if (dataFolder != "/tmp") {
      std::error_code ec;
      std::filesystem::remove_all(dataFolder, ec);
    }
  }
};

// The map the API sends for a password login.
vx::JsonValue loginBenchMap() {
  // "d", "f" and "x" repeat the game id, channel and app id from the world's settings, and "e" is
  // its advertising id in upper case. Change them together, or the two benchmarks stop posting the
  // same map.
  vx::JsonValue map = vx::JsonValue::object();
  map.set("z", "bench-user");
  map.set("b", "bench-password");
  map.set("c", "3");
  map.set("d", "g7");
  map.set("e", "AD-ID-1");
  map.set("f", "ch3");
  map.set("x", "app9");
  return map;
}

// Runs `count` steps in a chain, each started from the previous one's
// callback; `step` gets the continuation. The number of failures.
int loginBenchChain(int count, const std::function<void(std::function<void(bool)>)>& step) {
  int done = 0;
  int failed = 0;
  // The two functions refer to each other, so next is declared empty, captured by reference, and
  // filled in below before its first use.
  std::function<void()> next;
  std::function<void(bool)> finished = [&](bool ok) {
    // A failed step is counted but still moves the chain on, so the chain takes `count` steps
    // either way. With a count of 1,000, the callback that raises done to 1,000 starts no further
    // step.
    if (!ok) ++failed;
    if (++done < count) next();
  };
  next = [&] { step(finished); };
  next();
  // The callbacks hold references to this function's locals, so it must not return before the last
  // one has run. Each step therefore has to call its continuation exactly once: a missing call
  // would leave this loop pumping for good.
  while (done < count) {
    publisherBenchPump();
  }
  return failed;
}

void loginBenchApiStep(std::function<void(bool)> finished) {
  // The same user and password as in loginBenchMap; both outcomes continue the chain.
  vx::VXLoginAPI::LonginWithUsername(
      "bench-user", "bench-password",
      [finished](const vx::LoginResult& result) {
        benchmark::DoNotOptimize(result);
        finished(true);
      },
      [finished](const std::string&, const std::string&) { finished(false); });
}

void BM_PasswordLoginChain(benchmark::State& state) {
  LoginBenchWorld world;
  loginBenchChain(kLoginBenchWarmUp, loginBenchApiStep);
  for (auto _ : state) {
    if (loginBenchChain(kLoginBenchLogins, loginBenchApiStep)) state.SkipWithError("a login failed");
  }
}
// Real time is used because a login includes waiting for the loopback server, which the CPU time
// of this thread would miss.
BENCHMARK(BM_PasswordLoginChain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PasswordLoginRawPostBaseline(benchmark::State& state) {
  LoginBenchWorld world;
  // Built once outside the timing, so the baseline measures the post and its reply, not the making
  // of the map. The step keeps a reference to it, which holds because the map outlives both
  // chains.
  const vx::JsonValue map = loginBenchMap();
  auto step = [&map](std::function<void(bool)> finished) {
    vx::NetWorkManager::sharedInstance().PostCouponURL(
        vx::path::kLoginDologin, map,
        [finished](std::optional<vx::JsonValue> reply) {
          benchmark::DoNotOptimize(reply);
          // A reply can arrive here without a value; that counts as a failure just like a network
          // error.
          finished(reply.has_value());
        },
        [finished](const vx::NetError&) { finished(false); });
  };
  loginBenchChain(kLoginBenchWarmUp, step);
  for (auto _ : state) {
    if (loginBenchChain(kLoginBenchLogins, step)) state.SkipWithError("a post failed");
  }
}
BENCHMARK(BM_PasswordLoginRawPostBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

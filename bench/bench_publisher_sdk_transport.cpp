// 1,000 scrambled POSTs of a 1 KiB map to the loopback fake server, each sent
// from the previous callback, against the same maps encoded and posted in turn
// on one reused libcurl easy handle.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "PublisherBenchPump.h"
#include "PublisherBenchSettings.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "support/PublisherFakeServer.h"

namespace {

constexpr int kTransportPosts = 1000;
// Connections, allocator and server threads warmed before timing, in both.
constexpr int kTransportWarmUp = 300;

// About 1 KiB of JSON.
vx::JsonValue transportBenchMap() {
  vx::JsonValue map = vx::JsonValue::object();
  for (int i = 0; i < 16; ++i) map.set("k" + std::to_string(i), std::string(56, static_cast<char>('a' + i)));
  return map;
}

// A host whose settings point at a fake server answering "bench" with {"z":1}.
struct TransportBenchWorld {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;
  std::string url;

  TransportBenchWorld() {
    vx::test::PublisherFakeServer::Options options;
    options.keys = publisherBenchKeys();
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    vx::JsonValue reply = vx::JsonValue::object();
    reply.set("z", 1);
    fake->route("bench", [reply](const vx::test::FakeRequest&) { return vx::test::FakeReply::scrambled(reply); });
    std::string json = publisherBenchSettings(fake->origin()) + "}";
    vx::HostConfig config;
    config.clock = std::make_shared<vx::SystemClock>();
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = "/tmp";
    vx::Host::install(std::move(config));
    url = *vx::Host::get().settings().apiUrl() + "bench";
  }
  ~TransportBenchWorld() {
    vx::Host::shutdown();
    fake.reset();
  }
};

// Sends `count` posts in a chain and pumps until the last one answered; the
// number of failures.
int transportBenchChain(const TransportBenchWorld& world, const vx::JsonValue& map, int count) {
  int done = 0;
  int failed = 0;
  std::function<void()> next = [&] {
    vx::NetWorkManager::sharedInstance().POST(
        world.url, map,
        [&](std::optional<vx::JsonValue> reply) {
          benchmark::DoNotOptimize(reply);
          if (++done < count) next();
        },
        [&](const vx::NetError&) {
          ++failed;
          if (++done < count) next();
        });
  };
  next();
  while (done < count) {
    // An app pumps once a frame; here an idle pump waits for the next post.
    publisherBenchPump();
  }
  return failed;
}

void BM_ScrambledPostChain(benchmark::State& state) {
  TransportBenchWorld world;
  vx::JsonValue map = transportBenchMap();
  transportBenchChain(world, map, kTransportWarmUp);
  for (auto _ : state) {
    if (transportBenchChain(world, map, kTransportPosts)) state.SkipWithError("a request failed");
  }
}
BENCHMARK(BM_ScrambledPostChain)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t transportBenchCollect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

void BM_ScrambledPostReusedEasyHandleBaseline(benchmark::State& state) {
  TransportBenchWorld world;
  vx::JsonValue map = transportBenchMap();
  CURL* easy = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/html");
  headers = curl_slist_append(headers, "Expect:");
  std::string reply;
  curl_easy_setopt(easy, CURLOPT_URL, world.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &transportBenchCollect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
  for (int i = -kTransportWarmUp; i < 0; ++i) {
    std::string body = vx::DecodeGzipBase64::codingJSON(map).value_or("");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_perform(easy);
  }
  for (auto _ : state) {
    for (int i = 0; i < kTransportPosts; ++i) {
      std::string body = vx::DecodeGzipBase64::codingJSON(map).value_or("");
      reply.clear();
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("a request failed");
      auto decoded = vx::DecodeGzipBase64::decodingJSON(reply);
      benchmark::DoNotOptimize(decoded);
    }
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
}
BENCHMARK(BM_ScrambledPostReusedEasyHandleBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/ParsedUri.h"
#include "network/WebSocket.h"
#include "support/WsTestServer.h"

namespace {

std::vector<std::string> benchNetworkUrls() {
  const char* const kinds[] = {
      "wss://game.example.org:9443/live/room?id=%d&x=1",
      "ws://[::1]:8080/chat/%d#top",
      "localhost:%d/echo",
      "https://user:secret@cdn.example.com/assets/%d/pack.bin",
      "http:/index.html?u=https://other.example/%d",
  };
  std::vector<std::string> urls;
  urls.reserve(10000);
  char buffer[256];
  for (int i = 0; i < 10000; ++i) {
    std::snprintf(buffer, sizeof buffer, kinds[i % 5], i);
    urls.emplace_back(buffer);
  }
  return urls;
}

void BM_ParsedUriParse10k(benchmark::State& state) {
  const auto urls = benchNetworkUrls();
  for (auto _ : state) {
    for (const auto& url : urls) benchmark::DoNotOptimize(gx::network::ParsedUri::parse(url));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(urls.size()));
}
BENCHMARK(BM_ParsedUriParse10k)->Unit(benchmark::kMillisecond);

// Baseline: one match of the whole-URI expression, compiled once.
void BM_RegexMatchBaseline10k(benchmark::State& state) {
  const auto urls = benchNetworkUrls();
  const std::regex uriExpr(R"(([a-zA-Z][a-zA-Z0-9+.-]*):([^?#]*)(?:\?([^#]*))?(?:#(.*))?)");
  std::smatch match;
  for (auto _ : state) {
    for (const auto& url : urls) {
      const std::string subject = url.find("://") == std::string::npos ? "abc://" + url : url;
      benchmark::DoNotOptimize(std::regex_match(subject, match, uriExpr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(urls.size()));
}
BENCHMARK(BM_RegexMatchBaseline10k)->Unit(benchmark::kMillisecond);

class BenchEchoDelegate : public gx::network::WebSocket::Delegate {
 public:
  void handleOpen(gx::network::WebSocket*) override { open = true; }
  void handleMessage(gx::network::WebSocket*, const gx::network::WebSocket::Data&) override { ++received; }
  void handleClose(gx::network::WebSocket*) override {}
  void handleError(gx::network::WebSocket*, gx::network::WebSocket::ErrorCode) override {}
  bool open = false;
  int64_t received = 0;
};

// Runs engine frames until the condition holds (at most about 5 s).
template <class Condition>
bool benchNetworkPump(gx::Director* director, Condition condition) {
  for (int i = 0; i < 5000000; ++i) {
    if (condition()) return true;
    director->getScheduler()->update(0.0f);
    if (i % 64 == 63) std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return condition();
}

// One 1 KiB message out and its echo back, one at a time.
void BM_WebSocketEchoRoundTrip1KiB(benchmark::State& state) {
  gx::Director* director = gx::Director::getInstance();
  gxtest::WsTestServer server;
  BenchEchoDelegate delegate;
  {
    gx::network::WebSocket ws;
    ws.init(delegate, "ws://127.0.0.1:" + std::to_string(server.port()) + "/");
    if (!benchNetworkPump(director, [&] { return delegate.open; })) {
      state.SkipWithError("no connection");
      return;
    }
    const std::string payload(1024, 'p');
    for (auto _ : state) {
      const int64_t before = delegate.received;
      ws.send(payload);
      benchNetworkPump(director, [&] { return delegate.received > before; });
    }
  }
  state.SetItemsProcessed(state.iterations());
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}
BENCHMARK(BM_WebSocketEchoRoundTrip1KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Messages per second: 256 messages of 1 KiB in flight, all echoes awaited.
void BM_WebSocketEchoThroughput1KiB(benchmark::State& state) {
  gx::Director* director = gx::Director::getInstance();
  gxtest::WsTestServer server;
  BenchEchoDelegate delegate;
  {
    gx::network::WebSocket ws;
    ws.init(delegate, "ws://127.0.0.1:" + std::to_string(server.port()) + "/");
    if (!benchNetworkPump(director, [&] { return delegate.open; })) {
      state.SkipWithError("no connection");
      return;
    }
    const std::string payload(1024, 'q');
    for (auto _ : state) {
      const int64_t before = delegate.received;
      for (int i = 0; i < 256; ++i) ws.send(payload);
      benchNetworkPump(director, [&] { return delegate.received >= before + 256; });
    }
  }
  state.SetItemsProcessed(state.iterations() * 256);
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}
BENCHMARK(BM_WebSocketEchoThroughput1KiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

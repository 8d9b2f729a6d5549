#include <benchmark/benchmark.h>
#include <libwebsockets.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/ParsedUri.h"
#include "network/WebSocket.h"
#include "support/MemoryProbe.h"
#include "support/WsRawServer.h"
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
  void handleMessage(gx::network::WebSocket*, const gx::network::WebSocket::Data& data) override {
    ++received;
    lastLength = data.len;
  }
  void handleClose(gx::network::WebSocket*) override {}
  void handleError(gx::network::WebSocket*, gx::network::WebSocket::ErrorCode) override {}
  bool open = false;
  int64_t received = 0;
  int64_t lastLength = 0;
};

// Runs engine frames until the condition holds (at most about 60 s).
template <class Condition>
bool benchNetworkPump(gx::Director* director, Condition condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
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
    auto roundTrip = [&] {
      const int64_t before = delegate.received;
      ws.send(payload);
      benchNetworkPump(director, [&] { return delegate.received > before; });
    };
    roundTrip();  // warm-up: the first message's costs stay out of the figure
    for (auto _ : state) roundTrip();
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
    auto batch = [&] {
      const int64_t before = delegate.received;
      for (int i = 0; i < 256; ++i) ws.send(payload);
      benchNetworkPump(director, [&] { return delegate.received >= before + 256; });
    };
    batch();  // warm-up
    for (auto _ : state) batch();
  }
  state.SetItemsProcessed(state.iterations() * 256);
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}
BENCHMARK(BM_WebSocketEchoThroughput1KiB)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr size_t kBenchBigMessageBytes = size_t{16} << 20;
// Timed 16 MiB messages after one untimed warm-up message: the first message
// pays for buffers and pages the later ones reuse.
constexpr int kBenchBigMessageIterations = 8;

// One 16 MiB binary message from a loopback server to the engine's client,
// asked for with a two-byte message.
void BM_WebSocketReceive16MiB(benchmark::State& state) {
  gx::Director* director = gx::Director::getInstance();
  gxtest::WsRawServer::Options options;
  options.messageBytes = kBenchBigMessageBytes;
  gxtest::WsRawServer server(options);
  BenchEchoDelegate delegate;
  {
    gx::network::WebSocket ws;
    ws.init(delegate, server.url());
    if (!benchNetworkPump(director, [&] { return delegate.open; })) {
      state.SkipWithError("no connection");
      return;
    }
    auto receive = [&] {
      const int64_t before = delegate.received;
      ws.send(std::string("go"));
      return benchNetworkPump(director, [&] { return delegate.received > before; });
    };
    if (!receive()) state.SkipWithError("no message");  // warm-up
    for (auto _ : state) {
      if (!receive()) {
        state.SkipWithError("no message");
        break;
      }
    }
    if (delegate.lastLength != static_cast<int64_t>(kBenchBigMessageBytes)) state.SkipWithError("short message");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBenchBigMessageBytes));
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}
BENCHMARK(BM_WebSocketReceive16MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kBenchBigMessageIterations);

// What the plain client sees.
struct BenchPlainLwsState {
  bool open = false;
  bool failed = false;
  bool wantSend = false;
  int64_t gathered = 0;
  int64_t messages = 0;
  int64_t lastLength = 0;
};

int benchPlainLwsCallback(struct lws* wsi, enum lws_callback_reasons reason, void*, void* in, size_t len) {
  auto* plain = static_cast<BenchPlainLwsState*>(lws_context_user(lws_get_context(wsi)));
  if (!plain) return 0;
  switch (reason) {
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
      plain->open = true;
      break;
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
    case LWS_CALLBACK_CLIENT_CLOSED:
      plain->failed = true;
      break;
    case LWS_CALLBACK_CLIENT_WRITEABLE:
      if (plain->wantSend) {
        unsigned char frame[LWS_PRE + 2] = {};
        frame[LWS_PRE] = 'g';
        frame[LWS_PRE + 1] = 'o';
        plain->wantSend = false;
        if (lws_write(wsi, frame + LWS_PRE, 2, LWS_WRITE_TEXT) < 2) return -1;
      }
      break;
    case LWS_CALLBACK_CLIENT_RECEIVE:
      (void)in;
      plain->gathered += static_cast<int64_t>(len);
      if (lws_remaining_packet_payload(wsi) == 0 && lws_is_final_fragment(wsi)) {
        plain->lastLength = plain->gathered;
        plain->gathered = 0;
        ++plain->messages;
      }
      break;
    default:
      break;
  }
  return 0;
}

// A plain libwebsockets client with the library's defaults, connecting to the
// port on 127.0.0.1; null when the context cannot be made.
struct lws_context* benchPlainLwsConnect(int port, BenchPlainLwsState& plain, struct lws*& wsi) {
  static const struct lws_protocols kProtocols[] = {
      {"", &benchPlainLwsCallback, 0, 65536, 0, nullptr, 0},
      {nullptr, nullptr, 0, 0, 0, nullptr, 0},
  };
  struct lws_context_creation_info info;
  std::memset(&info, 0, sizeof info);
  info.port = CONTEXT_PORT_NO_LISTEN;
  info.protocols = kProtocols;
  info.gid = -1;
  info.uid = -1;
  info.user = &plain;
  struct lws_context* context = lws_create_context(&info);
  if (!context) return nullptr;
  struct lws_client_connect_info connect;
  std::memset(&connect, 0, sizeof connect);
  connect.context = context;
  connect.address = "127.0.0.1";
  connect.host = "127.0.0.1";
  connect.port = port;
  connect.path = "/";
  connect.origin = "127.0.0.1";
  connect.ietf_version_or_minus_one = -1;
  wsi = lws_client_connect_via_info(&connect);
  return context;
}

// Baseline: the same message to a plain libwebsockets client in this binary,
// with the library's defaults, servicing on the benchmark's thread.
void BM_WebSocketReceive16MiBPlainLws(benchmark::State& state) {
  gxtest::WsRawServer::Options options;
  options.messageBytes = kBenchBigMessageBytes;
  gxtest::WsRawServer server(options);
  BenchPlainLwsState plain;
  struct lws* wsi = nullptr;
  struct lws_context* context = benchPlainLwsConnect(server.port(), plain, wsi);
  if (!context) {
    state.SkipWithError("no context");
    return;
  }
  for (int i = 0; wsi && i < 100000 && !plain.open && !plain.failed; ++i) lws_service(context, 0);
  if (!plain.open) {
    lws_context_destroy(context);
    state.SkipWithError("no connection");
    return;
  }
  auto receive = [&] {
    const int64_t before = plain.messages;
    plain.wantSend = true;
    lws_callback_on_writable(wsi);
    while (plain.messages == before && !plain.failed) lws_service(context, 0);
  };
  receive();  // warm-up, as for the engine's client
  for (auto _ : state) receive();
  if (plain.failed || plain.lastLength != static_cast<int64_t>(kBenchBigMessageBytes)) {
    state.SkipWithError("short message");
  }
  lws_context_destroy(context);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBenchBigMessageBytes));
}
BENCHMARK(BM_WebSocketReceive16MiBPlainLws)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kBenchBigMessageIterations);

constexpr int64_t kBenchFloodFrames = 5000000;

gxtest::WsRawServer::Options benchFloodOptions() {
  gxtest::WsRawServer::Options options;
  options.mode = gxtest::WsRawServer::Mode::kFlood;
  options.floodFrames = static_cast<size_t>(kBenchFloodFrames);
  options.floodPayload = "abc";
  return options;
}

// Peak resident memory over the run, and its growth from the start.
void benchFloodMemory(benchmark::State& state, int64_t start) {
  state.counters["peak_rss_MB"] = static_cast<double>(gxtest::peakResidentBytes()) / (1 << 20);
  state.counters["peak_growth_MB"] = static_cast<double>(gxtest::peakResidentBytes() - start) / (1 << 20);
}

// `frames` three-byte messages from a server that sends as fast as the client
// takes them, through a new connection; the engine thread only counts them.
bool benchEngineFlood(gx::Director* director, int64_t frames) {
  gxtest::WsRawServer::Options options = benchFloodOptions();
  options.floodFrames = static_cast<size_t>(frames);
  gxtest::WsRawServer server(options);
  BenchEchoDelegate delegate;
  gx::network::WebSocket ws;
  ws.init(delegate, server.url());
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  while (delegate.received < frames && std::chrono::steady_clock::now() < until) director->getScheduler()->update(0.0f);
  return delegate.received == frames;
}

// The same to a plain libwebsockets client that counts the messages in its
// callback, servicing on the benchmark's thread.
bool benchPlainFlood(int64_t frames) {
  gxtest::WsRawServer::Options options = benchFloodOptions();
  options.floodFrames = static_cast<size_t>(frames);
  gxtest::WsRawServer server(options);
  BenchPlainLwsState plain;
  struct lws* wsi = nullptr;
  struct lws_context* context = benchPlainLwsConnect(server.port(), plain, wsi);
  while (wsi && plain.messages < frames && !plain.failed) lws_service(context, 0);
  if (context) lws_context_destroy(context);
  return plain.messages == frames;
}

// A short flood first, untimed, then timed floods of five million messages.
constexpr int64_t kBenchFloodWarmUpFrames = 100000;
constexpr int kBenchFloodIterations = 3;

// Five million three-byte messages (15 MB on the wire); the peak resident
// memory each adds, counted from its start.
void BM_WebSocketFlood5MTinyMessages(benchmark::State& state) {
  gx::Director* director = gx::Director::getInstance();
  if (!benchEngineFlood(director, kBenchFloodWarmUpFrames)) state.SkipWithError("messages missing");
  int64_t start = 0;
  for (auto _ : state) {
    gxtest::resetPeakResident();
    start = gxtest::residentBytes();
    if (!benchEngineFlood(director, kBenchFloodFrames)) state.SkipWithError("messages missing");
  }
  benchFloodMemory(state, start);
  state.SetItemsProcessed(state.iterations() * kBenchFloodFrames);
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}
BENCHMARK(BM_WebSocketFlood5MTinyMessages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kBenchFloodIterations);

// Baseline: the same floods to the plain libwebsockets client.
void BM_WebSocketFlood5MTinyMessagesPlainLws(benchmark::State& state) {
  if (!benchPlainFlood(kBenchFloodWarmUpFrames)) state.SkipWithError("messages missing");
  int64_t start = 0;
  for (auto _ : state) {
    gxtest::resetPeakResident();
    start = gxtest::residentBytes();
    if (!benchPlainFlood(kBenchFloodFrames)) state.SkipWithError("messages missing");
  }
  benchFloodMemory(state, start);
  state.SetItemsProcessed(state.iterations() * kBenchFloodFrames);
}
BENCHMARK(BM_WebSocketFlood5MTinyMessagesPlainLws)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kBenchFloodIterations);

// Frames while a peer floods tiny messages and each message's handler takes
// 50 µs, as a script's might: "longest_frame_ms" and "frames_over_16ms" are the
// engine thread's updates while the flood lasts, against the same flood to a
// handler that takes nothing (range 0).
class BenchCostlyDelegate : public BenchEchoDelegate {
 public:
  explicit BenchCostlyDelegate(std::chrono::microseconds cost) : cost_(cost) {}
  void handleMessage(gx::network::WebSocket* ws, const gx::network::WebSocket::Data& data) override {
    BenchEchoDelegate::handleMessage(ws, data);
    const auto until = std::chrono::steady_clock::now() + cost_;
    while (std::chrono::steady_clock::now() < until) {
    }
  }

 private:
  std::chrono::microseconds cost_;
};

void BM_WebSocketFloodFrames(benchmark::State& state) {
  constexpr int64_t kMessages = 20000;
  gx::Director* director = gx::Director::getInstance();
  double longest = 0;
  int64_t frames = 0;
  int64_t over16 = 0;
  for (auto _ : state) {
    gxtest::WsRawServer::Options options = benchFloodOptions();
    options.floodFrames = static_cast<size_t>(kMessages);
    gxtest::WsRawServer server(options);
    BenchCostlyDelegate delegate(std::chrono::microseconds(state.range(0)));
    gx::network::WebSocket ws;
    ws.init(delegate, server.url());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (delegate.received < kMessages && std::chrono::steady_clock::now() < until) {
      const auto start = std::chrono::steady_clock::now();
      director->getScheduler()->update(1.0f / 60);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (delegate.received == 0) continue;  // not yet connected
      longest = std::max(longest, took);
      ++frames;
      if (took > 0.016) ++over16;
    }
    if (delegate.received != kMessages) state.SkipWithError("messages missing");
  }
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["frames_over_16ms"] = static_cast<double>(over16);
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}
BENCHMARK(BM_WebSocketFloodFrames)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

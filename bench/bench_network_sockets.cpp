// Frames while several sockets are flooded at once with tiny messages and each
// message's handler takes 50 µs or 1 ms, as a script's might: 1, 4, 8 and 32
// sockets, each fed by its own loopback server. The engine's client delivers
// within one handler budget a frame shared by all its sockets; the baseline is
// a plain libwebsockets client in this binary with the same connections, whose
// callback runs the same handler and which services on the benchmark's thread,
// where one service call is its frame. Counters: "longest_frame_ms",
// "mean_frame_ms" and "frames_over_8ms" (twice the budget) over the frames that
// delivered, and "most_in_a_frame" messages.
// The 0 µs runs are for instructions per message: under callgrind, the engine
// thread's are the inclusive cost of gx::network::WsDeliveries::run divided by
// the messages (the handler only counts), the network thread's the inclusive
// cost of lws_service on it; the plain client's the inclusive cost of
// lws_service divided by the messages.
#include <benchmark/benchmark.h>
#include <libwebsockets.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/WebSocket.h"
#include "support/WsRawServer.h"

namespace {

using SocketsClock = std::chrono::steady_clock;

// One second of handler time in all, spread over the sockets (at least 200
// messages each with tiny handlers).
int64_t socketsFloodMessages(int64_t handlerMicros, int64_t sockets) {
  const int64_t total = handlerMicros > 0 ? 1000000 / handlerMicros : 200000;
  return std::max<int64_t>(total / sockets, 200);
}

void socketsSpin(int64_t micros) {
  if (micros <= 0) return;
  const auto until = SocketsClock::now() + std::chrono::microseconds(micros);
  while (SocketsClock::now() < until) {
  }
}

std::vector<std::unique_ptr<gxtest::WsRawServer>> socketsFloodServers(int64_t sockets, int64_t messages) {
  gxtest::WsRawServer::Options options;
  options.mode = gxtest::WsRawServer::Mode::kFlood;
  options.floodFrames = static_cast<size_t>(messages);
  options.floodPayload = "abc";
  std::vector<std::unique_ptr<gxtest::WsRawServer>> servers;
  for (int64_t i = 0; i < sockets; ++i) servers.push_back(std::make_unique<gxtest::WsRawServer>(options));
  return servers;
}

struct SocketsFrames {
  double longest = 0;
  double total = 0;
  int64_t frames = 0;
  int64_t over8ms = 0;
  int64_t most = 0;
  void add(double seconds, int64_t messages) {
    if (messages == 0) return;
    longest = std::max(longest, seconds);
    over8ms += seconds > 0.008;
    total += seconds;
    ++frames;
    most = std::max(most, messages);
  }
  void report(benchmark::State& state, int64_t messages) const {
    state.counters["longest_frame_ms"] = longest * 1000;
    state.counters["mean_frame_ms"] = frames ? total * 1000 / double(frames) : 0;
    state.counters["frames"] = double(frames);
    state.counters["frames_over_8ms"] = double(over8ms);
    state.counters["most_in_a_frame"] = double(most);
    state.counters["messages"] = double(messages);
  }
};

class SocketsSpinDelegate : public gx::network::WebSocket::Delegate {
 public:
  explicit SocketsSpinDelegate(int64_t micros) : micros_(micros) {}
  void handleOpen(gx::network::WebSocket*) override {}
  void handleMessage(gx::network::WebSocket*, const gx::network::WebSocket::Data&) override {
    ++received;
    socketsSpin(micros_);
  }
  void handleClose(gx::network::WebSocket*) override {}
  void handleError(gx::network::WebSocket*, gx::network::WebSocket::ErrorCode) override {}
  int64_t received = 0;

 private:
  int64_t micros_;
};

void BM_WebSocketFloodedSocketsFrames(benchmark::State& state) {
  const int64_t sockets = state.range(0);
  const int64_t micros = state.range(1);
  const int64_t each = socketsFloodMessages(micros, sockets);
  gx::Director* director = gx::Director::getInstance();
  SocketsFrames frames;
  for (auto _ : state) {
    auto servers = socketsFloodServers(sockets, each);
    SocketsSpinDelegate delegate(micros);
    std::vector<std::unique_ptr<gx::network::WebSocket>> clients;
    for (const auto& server : servers) {
      clients.push_back(std::make_unique<gx::network::WebSocket>());
      clients.back()->init(delegate, server->url());
    }
    const auto until = SocketsClock::now() + std::chrono::seconds(300);
    while (delegate.received < sockets * each && SocketsClock::now() < until) {
      const int64_t was = delegate.received;
      const auto start = SocketsClock::now();
      director->getScheduler()->update(1.0f / 60);
      frames.add(std::chrono::duration<double>(SocketsClock::now() - start).count(), delegate.received - was);
    }
    if (delegate.received != sockets * each) state.SkipWithError("messages missing");
  }
  frames.report(state, sockets * each);
  director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
}

// The plain client's state: messages so far, and the connections that failed.
struct SocketsPlainState {
  int64_t micros = 0;
  int64_t received = 0;
  int64_t failed = 0;
};

int socketsPlainCallback(struct lws* wsi, enum lws_callback_reasons reason, void*, void*, size_t) {
  auto* plain = static_cast<SocketsPlainState*>(lws_context_user(lws_get_context(wsi)));
  if (!plain) return 0;
  switch (reason) {
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
      ++plain->failed;
      break;
    case LWS_CALLBACK_CLIENT_RECEIVE:
      if (lws_remaining_packet_payload(wsi) == 0 && lws_is_final_fragment(wsi)) {
        ++plain->received;
        socketsSpin(plain->micros);
      }
      break;
    default:
      break;
  }
  return 0;
}

void BM_WebSocketFloodedSocketsFramesPlainLws(benchmark::State& state) {
  static const struct lws_protocols kProtocols[] = {
      {"", &socketsPlainCallback, 0, 65536, 0, nullptr, 0},
      {nullptr, nullptr, 0, 0, 0, nullptr, 0},
  };
  const int64_t sockets = state.range(0);
  const int64_t micros = state.range(1);
  const int64_t each = socketsFloodMessages(micros, sockets);
  SocketsFrames frames;
  for (auto _ : state) {
    auto servers = socketsFloodServers(sockets, each);
    SocketsPlainState plain;
    plain.micros = micros;
    struct lws_context_creation_info info;
    std::memset(&info, 0, sizeof info);
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    info.gid = -1;
    info.uid = -1;
    info.user = &plain;
    struct lws_context* context = lws_create_context(&info);
    if (!context) {
      state.SkipWithError("no context");
      return;
    }
    for (const auto& server : servers) {
      struct lws_client_connect_info connect;
      std::memset(&connect, 0, sizeof connect);
      connect.context = context;
      connect.address = "127.0.0.1";
      connect.host = "127.0.0.1";
      connect.port = server->port();
      connect.path = "/";
      connect.origin = "127.0.0.1";
      connect.ietf_version_or_minus_one = -1;
      if (!lws_client_connect_via_info(&connect)) ++plain.failed;
    }
    const auto until = SocketsClock::now() + std::chrono::seconds(300);
    while (plain.received < sockets * each && plain.failed == 0 && SocketsClock::now() < until) {
      const int64_t was = plain.received;
      const auto start = SocketsClock::now();
      lws_service(context, 0);
      frames.add(std::chrono::duration<double>(SocketsClock::now() - start).count(), plain.received - was);
    }
    lws_context_destroy(context);
    if (plain.received != sockets * each) state.SkipWithError("messages missing");
  }
  frames.report(state, sockets * each);
}

void socketsArgs(benchmark::internal::Benchmark* bench) {
  for (int64_t micros : {50, 1000, 0}) {
    for (int64_t sockets : {1, 4, 8, 32}) bench->Args({sockets, micros});
  }
  bench->ArgNames({"sockets", "handler_us"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
BENCHMARK(BM_WebSocketFloodedSocketsFrames)->Apply(socketsArgs);
BENCHMARK(BM_WebSocketFloodedSocketsFramesPlainLws)->Apply(socketsArgs);

}  // namespace

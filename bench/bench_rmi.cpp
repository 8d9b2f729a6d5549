// The network pass with many armed timers and idle connections (none due, and a tenth
// due on every pass), loopback throughput of 1 KiB frames through the framing layer
// against plain asio writing and reading the same bytes, and the framing layer's cost
// per frame when many small frames arrive in one read.
#include <benchmark/benchmark.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/ASIONetConnectionImpl.h"
#include "framework/net/IOHandler.h"
#include "framework/net/NetConnection.h"
#include "framework/net/NetConnector.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/reactor/AsioTimerReactorImpl.h"
#include "framework/reactor/IoService.h"
#include "framework/reactor/Reactor.h"

namespace {

using cdf::CHandle;

constexpr int kFrameBody = 1024;
constexpr int kFramesPerRound = 64;

// Loopback server on its own thread: echoes every connection, or just holds it.
class LoopbackServer {
 public:
  explicit LoopbackServer(bool echo) : echo_(echo) {
    asio::ip::tcp::endpoint where(asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(where.protocol());
    acceptor_.bind(where);
    acceptor_.listen(4096);
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { acceptLoop(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    asio::error_code ignored;
    // Wake the accept with one last connection, then close everything.
    asio::ip::tcp::socket poke(service_);
    poke.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ignored);
    thread_.join();
    for (auto& s : sockets_) s->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    for (auto& t : echoThreads_) t.join();
  }
  std::string endpoint() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  void acceptLoop() {
    while (!stop_) {
      auto socket = std::make_shared<asio::ip::tcp::socket>(service_);
      asio::error_code error;
      acceptor_.accept(*socket, error);
      if (error || stop_) break;
      socket->set_option(asio::ip::tcp::no_delay(true));
      sockets_.push_back(socket);
      if (echo_) echoThreads_.emplace_back([socket] { echoLoop(*socket); });
    }
  }
  static void echoLoop(asio::ip::tcp::socket& socket) {
    std::vector<char> buffer(65536);
    for (;;) {
      asio::error_code error;
      const size_t n = socket.read_some(asio::buffer(buffer), error);
      if (error) return;
      asio::write(socket, asio::buffer(buffer.data(), n), error);
      if (error) return;
    }
  }

  bool echo_;
  asio::io_context service_;
  asio::ip::tcp::acceptor acceptor_{service_};
  uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> sockets_;
  std::vector<std::thread> echoThreads_;
};

// A connection that runs the frame layer and counts the packets coming back.
class FramedConnection : public cdf::INetConnection, public cdf::IIOHandler, public cdf::IBusinessHandler {
 public:
  bool onConnected() override { return true; }
  void onClose(int) override {
    closed = true;
    closeImpl();
    setImpl(nullptr);
  }
  void onError(int32_t) override {}
  void onCallTimeout() override {}
  bool onRecv(const char* bytes, int32_t length) override {
    return protocol.handleData(bytes, length, this, this, nullptr) != -1;
  }
  int sendData(const char* bytes, int32_t length, void*) override { return send(bytes, length); }
  int handlePacket(const char*, int32_t length, void*) override {
    ++packets;
    return 1;
  }

  cdf::CCdfProtocol protocol{0x80000, 0x80000, false, 4096, false};
  int64_t packets = 0;
  bool closed = false;
};

class Connector : public cdf::INetConnector {
 public:
  bool createConnection(const CHandle<cdf::INetConnectionImpl>& impl, CHandle<cdf::INetConnection>& out) override {
    CHandle<FramedConnection> connection(new FramedConnection());
    connection->setImpl(impl);
    connection->setClient(true);
    out = connection;
    connections.push_back(connection);
    return true;
  }
  void onConnectError(int32_t, int) override { ++errors; }
  void onNotify() override {}

  std::vector<CHandle<FramedConnection>> connections;
  int errors = 0;
};

class IdleHandler : public cdf::IEventHandler {
 public:
  void handleTimeout(const cdf::CDateTime&, const void*) override {}
};

// The asio reactor as the process reactor for one benchmark.
struct ReactorScope {
  ReactorScope() : impl(new cdf::CAsioTimerReactorImpl(100, nullptr, nullptr)) {
    cdf::CReactor::setInstance(new cdf::CReactor(impl));
  }
  ~ReactorScope() { cdf::CReactor::destroyInstance(); }
  cdf::CAsioTimerReactorImpl* impl;
};

CHandle<Connector> connectMany(const std::string& endpoint, int count) {
  CHandle<Connector> connector(new Connector());
  cdf::ConnectState state;
  cdf::splitHostPort(state, endpoint);
  for (int i = 0; i < count; ++i) connector->connect(state, 0);
  while (static_cast<int>(connector->connections.size()) + connector->errors < count) {
    cdf::CReactor::getInstance()->runOnce();
  }
  return connector;
}

void closeAll(const CHandle<Connector>& connector) {
  for (auto& c : connector->connections) {
    c->closeImpl();
    c->setImpl(nullptr);
  }
  connector->close();
  for (int i = 0; i < 50; ++i) cdf::CReactor::getInstance()->runOnce();
}

void BM_ReactorPass(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ReactorScope scope;
  LoopbackServer server(false);
  auto connector = connectMany(server.endpoint(), n);
  CHandle<IdleHandler> handler(new IdleHandler());
  for (int i = 0; i < n; ++i) {
    scope.impl->schedule(handler, reinterpret_cast<const void*>(intptr_t(i)), cdf::CInterval(3600000 + i),
                         cdf::CInterval(0));
  }
  for (auto _ : state) scope.impl->runOnce();
  state.counters["connections"] = static_cast<double>(connector->connections.size());
  scope.impl->cancelAll(handler.get());
  closeAll(connector);
}
BENCHMARK(BM_ReactorPass)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A stand-in for the framework clock, moved on by the benchmark.
std::atomic<int64_t> benchClockMs{1700000000000};
int64_t readBenchClock() { return benchClockMs.load(std::memory_order_relaxed); }

class CountingHandler : public cdf::IEventHandler {
 public:
  void handleTimeout(const cdf::CDateTime&, const void*) override { ++expiries; }
  int64_t expiries = 0;
};

// The same pass where a tenth of the timers expire every time: each repeats every
// 10 ms, their first expiries are spread over 10 ms, and every pass moves the clock
// on by 1 ms. Expired timers are armed again by the queue, as repeating timers are.
void BM_ReactorPassTenthExpiring(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  cdf::CDateTime::setClockSource(&readBenchClock);
  {
    ReactorScope scope;
    LoopbackServer server(false);
    auto connector = connectMany(server.endpoint(), n);
    CHandle<CountingHandler> handler(new CountingHandler());
    for (int i = 0; i < n; ++i) {
      scope.impl->schedule(handler, reinterpret_cast<const void*>(intptr_t(i)), cdf::CInterval(1 + i % 10),
                           cdf::CInterval(10));
    }
    for (int i = 0; i < 10; ++i) {  // past the spread of first expiries
      benchClockMs.fetch_add(1, std::memory_order_relaxed);
      scope.impl->runOnce();
    }
    const int64_t before = handler->expiries;
    for (auto _ : state) {
      benchClockMs.fetch_add(1, std::memory_order_relaxed);
      scope.impl->runOnce();
    }
    state.counters["connections"] = static_cast<double>(connector->connections.size());
    state.counters["expired_per_pass"] =
        static_cast<double>(handler->expiries - before) / static_cast<double>(state.iterations());
    scope.impl->cancelAll(handler.get());
    closeAll(connector);
  }
  cdf::CDateTime::setClockSource(nullptr);
}
BENCHMARK(BM_ReactorPassTenthExpiring)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N frames of 16 bytes (a 5-byte header and 11 bytes of body) delivered to the
// framing layer in one read; per_frame is the cost of each.
void BM_SmallFramesInOneRead(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  constexpr int kBody = 11;
  std::string read;
  for (int i = 0; i < n; ++i) {
    read += static_cast<char>(0x10);
    read += static_cast<char>(kBody);
    read.append(3, '\0');
    read.append(kBody, static_cast<char>('a' + i % 26));
  }
  struct Counter : cdf::IBusinessHandler, cdf::IIOHandler {
    int handlePacket(const char*, int32_t, void*) override {
      ++packets;
      return 1;
    }
    int sendData(const char*, int32_t, void*) override { return 0; }
    int64_t packets = 0;
  } counter;
  cdf::CCdfProtocol protocol(0x80000, 0x80000, false, 4096, false);
  for (auto _ : state) {
    protocol.handleData(read.data(), static_cast<int32_t>(read.size()), &counter, &counter, nullptr);
  }
  if (counter.packets != n * state.iterations()) state.SkipWithError("frames lost");
  state.counters["per_frame"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SmallFramesInOneRead)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string frameBytes() {
  std::string frame(5 + kFrameBody, 'x');
  frame[0] = 0x10;
  frame[1] = static_cast<char>(kFrameBody & 0xFF);
  frame[2] = static_cast<char>(kFrameBody >> 8);
  frame[3] = frame[4] = 0;
  return frame;
}

// 64 frames of 1 KiB each way per round, through the framing layer and the
// framework's connection, driven by network passes.
void BM_FramedEcho(benchmark::State& state) {
  ReactorScope scope;
  LoopbackServer server(true);
  auto connector = connectMany(server.endpoint(), 1);
  FramedConnection& c = *connector->connections.at(0);
  const std::string body(kFrameBody, 'x');
  int64_t expected = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerRound; ++i) c.protocol.sendDataEncrypt(body.data(), kFrameBody, &c, nullptr);
    expected += kFramesPerRound;
    while (c.packets < expected && !c.closed) scope.impl->runOnce();
  }
  state.SetBytesProcessed(state.iterations() * kFramesPerRound * (kFrameBody + 5));
  closeAll(connector);
}
BENCHMARK(BM_FramedEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same bytes in the same write pattern (one write per frame, one write in
// flight) and the same 4 KiB reads, with plain asio and no framing.
void BM_PlainAsioEcho(benchmark::State& state) {
  LoopbackServer server(true);
  asio::io_context service;
  asio::ip::tcp::socket socket(service);
  cdf::ConnectState where;
  cdf::splitHostPort(where, server.endpoint());
  socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address(where.host), std::stoi(where.port)));
  socket.set_option(asio::ip::tcp::no_delay(true));
  const std::string frame = frameBytes();
  const size_t roundBytes = frame.size() * kFramesPerRound;
  std::vector<char> readBuffer(4096);
  size_t received = 0;
  int writesLeft = 0;
  std::function<void()> writeNext = [&] {
    if (writesLeft == 0) return;
    --writesLeft;
    asio::async_write(socket, asio::buffer(frame), [&](const asio::error_code& e, size_t) {
      if (!e) writeNext();
    });
  };
  std::function<void()> readNext = [&] {
    socket.async_read_some(asio::buffer(readBuffer), [&](const asio::error_code& e, size_t n) {
      if (e) return;
      received += n;
      readNext();
    });
  };
  readNext();
  size_t expected = 0;
  for (auto _ : state) {
    writesLeft = kFramesPerRound;
    writeNext();
    expected += roundBytes;
    while (received < expected) {
      service.poll();
      service.restart();
    }
  }
  state.SetBytesProcessed(state.iterations() * roundBytes);
  asio::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
  service.poll();
}
BENCHMARK(BM_PlainAsioEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

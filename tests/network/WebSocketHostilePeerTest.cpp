// The WebSocket client against peers that never end a message or a handshake,
// send more than the cap, or flood it with messages.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "WsTestSupport.h"
#include "base/EventDispatcher.h"
#include "network/WebSocket.h"
#include "network/WebSocketDeliveries.h"
#include "network/WebSocketInbox.h"
#include "support/MemoryProbe.h"
#include "support/WsRawServer.h"
#include "support/WsTestServer.h"

namespace {

using gx::network::WebSocket;
using gxtest::RecordingWsDelegate;
using gxtest::WsRawServer;

class WebSocketHostilePeerTest : public gxtest::WsFixture {};

TEST_F(WebSocketHostilePeerTest, AMessageThatNeverEndsIsCutAtTheCapWith1009) {
  EXPECT_EQ(WebSocket().getMaxMessageSize(), int64_t{16} << 20);
  for (int64_t cap : {int64_t{0}, int64_t{1} << 20}) {  // 0: the default
    SCOPED_TRACE(cap);
    WsRawServer::Options options;
    options.mode = WsRawServer::Mode::kEndless;
    options.endlessLimitBytes = size_t{40} << 20;
    WsRawServer server(options);
    RecordingWsDelegate delegate;
    WebSocket ws;
    if (cap) ws.setMaxMessageSize(cap);
    ASSERT_TRUE(ws.init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
    EXPECT_TRUE(delegate.messages.empty());
    EXPECT_EQ(ws.getReadyState(), WebSocket::State::CLOSED);
    EXPECT_TRUE(framesUntil([&] { return server.lastCloseStatus() == 1009; })) << server.lastCloseStatus();
  }
}

TEST_F(WebSocketHostilePeerTest, AMessageOfExactlyTheCapIsDeliveredAndOneByteLessRefusesIt) {
  WsRawServer::Options options;
  options.messageBytes = 1 << 20;
  WsRawServer server(options);
  for (bool fits : {true, false}) {
    SCOPED_TRACE(fits ? "fits" : "one byte over");
    RecordingWsDelegate delegate;
    WebSocket ws;
    ws.setMaxMessageSize(fits ? (1 << 20) : (1 << 20) - 1);
    ASSERT_TRUE(ws.init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    ws.send(std::string("go"));
    if (fits) {
      ASSERT_TRUE(framesUntil([&] { return delegate.messages.size() == 1; }));
      EXPECT_EQ(delegate.messages[0].bytes.size(), 1u << 20);
      ws.closeAsync();
    }
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    settle();
    const std::vector<std::string> expected = fits ? std::vector<std::string>{"open", "message", "close"}
                                                   : std::vector<std::string>{"open", "error1", "close"};
    EXPECT_EQ(delegate.events, expected);
    if (!fits) {
      EXPECT_TRUE(framesUntil([&] { return server.lastCloseStatus() == 1009; }));
    }
  }
}

TEST_F(WebSocketHostilePeerTest, AMessageOverTheCapInLargeFramesIsRefusedOnceWith1009) {
  // The library reads and services 64 KiB at a time: frames under, at and past
  // that (one byte past: the cap falls inside a frame) reach the cap at and in the
  // middle of a read. A 1 MiB cap is past every buffer on the path and keeps the
  // message small enough for a loaded machine.
  constexpr int64_t kCap = int64_t{1} << 20;
  for (size_t frameBytes :
       {size_t{16} << 10, size_t{64} << 10, (size_t{64} << 10) + 1, size_t{128} << 10, size_t{1} << 20}) {
    SCOPED_TRACE(frameBytes);
    WsRawServer::Options options;
    options.messageBytes = static_cast<size_t>(kCap) + (size_t{1} << 19);
    options.frameBytes = frameBytes;
    WsRawServer server(options);
    RecordingWsDelegate delegate;
    WebSocket ws;
    ws.setMaxMessageSize(kCap);
    ASSERT_TRUE(ws.init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    ws.send(std::string("go"));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    ASSERT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
    EXPECT_EQ(server.closeStatuses(), std::vector<int>{1009});
  }
}

// Counts messages, checks each holds `expected`, and spends a fixed time on
// each, like a script handler.
class SlowCountingDelegate : public RecordingWsDelegate {
 public:
  SlowCountingDelegate(std::chrono::microseconds cost, std::string expected)
      : cost_(cost), expected_(std::move(expected)) {}
  void handleMessage(WebSocket*, const WebSocket::Data& data) override {
    ++received;
    if (std::string(data.bytes, static_cast<size_t>(data.len)) != expected_ || data.bytes[data.len] != '\0') ++wrong;
    const auto until = std::chrono::steady_clock::now() + cost_;
    while (std::chrono::steady_clock::now() < until) {
    }
  }
  int64_t received = 0;
  int64_t wrong = 0;

 private:
  std::chrono::microseconds cost_;
  std::string expected_;
};

TEST_F(WebSocketHostilePeerTest, AFloodOfTinyMessagesWaitsInBoundedMemory) {
  constexpr int64_t kFrames = 200000;
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kFlood;
  options.floodFrames = kFrames;
  WsRawServer server(options);
  SlowCountingDelegate delegate(std::chrono::microseconds(20), options.floodPayload);
  WebSocket ws;
  EXPECT_EQ(ws.getMaxPendingMessages(), 1024);
  EXPECT_EQ(ws.getMaxPendingBytes(), int64_t{32} << 20);
  const bool peakResets = gxtest::resetPeakResident();
  const int64_t before = gxtest::residentBytes();
  ASSERT_TRUE(ws.init(delegate, server.url()));
  // The test is the engine thread: it runs the scheduler as fast as it can.
  int64_t mostInOneUpdate = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (delegate.received < kFrames && std::chrono::steady_clock::now() < until) {
    const int64_t was = delegate.received;
    frame();
    mostInOneUpdate = std::max(mostInOneUpdate, delegate.received - was);
  }
  EXPECT_EQ(delegate.received, kFrames);
  EXPECT_EQ(delegate.wrong, 0);
  // What waits for one update is bounded by the pending limit: the library keeps
  // the rest of a read once reading stops.
  EXPECT_LE(mostInOneUpdate, 1024);
  const int64_t growth = gxtest::peakResidentBytes() - before;
  RecordProperty("peak_resident_growth_bytes", std::to_string(growth));
  RecordProperty("most_messages_in_one_update", std::to_string(mostInOneUpdate));
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's quarantine keeps freed blocks: memory is asserted in the
  // Release build only.
  (void)growth;
  (void)peakResets;
#else
  if (peakResets) {
    EXPECT_LT(growth, int64_t{50} << 20);
  }
#endif
  ws.closeAsync();
  ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
}

// A slow handler under a flood: a frame stops delivering once its handlers have
// had their time, and the rest comes in the next frames, in order. The clock is
// read between runs of messages sized at the pace seen so far, so a frame holds
// no more messages than fit in its time at the handler's pace (one more at
// most, and one for the open event that may share it). What this costs a frame
// is measured in bench_network; here the count is checked, which holds however
// loaded the machine is (a handler held up only makes the frame's count smaller).
TEST_F(WebSocketHostilePeerTest, ASlowHandlerStopsTheFramesDeliveryAtItsTimeAndTheRestFollowsInOrder) {
  constexpr int kMessages = 300;
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kScript;
  for (int i = 0; i < kMessages; ++i) options.script += WsRawServer::frame(0x81, "m" + std::to_string(i));
  WsRawServer server(options);
  struct TimedDelegate : RecordingWsDelegate {
    std::vector<std::string> texts;
    std::vector<std::chrono::steady_clock::duration> costs;
    void handleMessage(WebSocket*, const WebSocket::Data& data) override {
      const auto start = std::chrono::steady_clock::now();
      texts.emplace_back(data.bytes, static_cast<size_t>(data.len));
      while (std::chrono::steady_clock::now() - start < std::chrono::microseconds(500)) {
      }
      costs.push_back(std::chrono::steady_clock::now() - start);
    }
  } delegate;
  WebSocket ws;
  ASSERT_TRUE(ws.init(delegate, server.url()));
  const size_t fit = gx::network::WsDeliveries::kHandlerTimePerFrame / std::chrono::microseconds(500);
  size_t mostInOneFrame = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (delegate.texts.size() < kMessages && std::chrono::steady_clock::now() < until) {
    const size_t was = delegate.costs.size();
    frame();
    const size_t now = delegate.costs.size();
    mostInOneFrame = std::max(mostInOneFrame, now - was);
    EXPECT_LE(now - was, fit + 2) << "messages in one frame";
  }
  ASSERT_EQ(delegate.texts.size(), static_cast<size_t>(kMessages));
  for (int i = 0; i < kMessages; ++i) EXPECT_EQ(delegate.texts[size_t(i)], "m" + std::to_string(i));
  EXPECT_LT(mostInOneFrame, static_cast<size_t>(kMessages)) << "the flood was spread over frames";
  ws.closeAsync();
  EXPECT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
}

// Sockets flooded together share one handler budget a frame: a frame holds no
// more messages than fit in it at the handler's pace, however many sockets
// wait. They take turns: every socket waiting when the frames start has a
// message within as many frames as there are sockets, and each socket's
// messages come in order, none lost.
constexpr std::chrono::microseconds kFloodHandlerCost{1000};

TEST_F(WebSocketHostilePeerTest, FloodedSocketsShareOneFrameBudgetInTurn) {
  using gx::network::WsDeliveries;
  constexpr std::chrono::microseconds kCost = kFloodHandlerCost;
  constexpr int64_t kMessages = 30;
  const size_t fit = WsDeliveries::kHandlerTimePerFrame / kCost;
  struct NumberedDelegate : RecordingWsDelegate {
    std::vector<int64_t> numbers;
    void handleMessage(WebSocket*, const WebSocket::Data& data) override {
      const auto until = std::chrono::steady_clock::now() + kFloodHandlerCost;
      numbers.push_back(std::strtoll(std::string(data.bytes, 10).c_str(), nullptr, 10));
      while (std::chrono::steady_clock::now() < until) {
      }
    }
  };
  for (size_t sockets : {1, 4, 8, 32}) {
    SCOPED_TRACE(std::to_string(sockets) + " sockets");
    WsRawServer::Options options;
    options.mode = WsRawServer::Mode::kFlood;
    options.floodFrames = kMessages;
    options.floodPayload = std::string(64, 'f');
    options.floodNumbered = true;
    std::vector<std::unique_ptr<WsRawServer>> servers;
    std::vector<std::unique_ptr<NumberedDelegate>> delegates;
    std::vector<std::unique_ptr<WebSocket>> flooded;
    for (size_t i = 0; i < sockets; ++i) {
      servers.push_back(std::make_unique<WsRawServer>(options));
      delegates.push_back(std::make_unique<NumberedDelegate>());
      flooded.push_back(std::make_unique<WebSocket>());
      ASSERT_TRUE(flooded[i]->init(*delegates[i], servers[i]->url()));
    }
    auto opened = [&] {
      return std::all_of(delegates.begin(), delegates.end(), [](const auto& d) { return d->count("open") == 1; });
    };
    ASSERT_TRUE(framesUntil(opened));
    // Every socket waits for a turn with its messages (the frames opened them
    // and may have taken some).
    auto left = [&](size_t i) { return delegates[i]->numbers.size() < static_cast<size_t>(kMessages); };
    size_t withMessagesLeft = 0;
    for (size_t i = 0; i < sockets; ++i) withMessagesLeft += left(i);
    ASSERT_TRUE(waitWithoutFrames([&] { return WsDeliveries::instance().waitingSockets() == withMessagesLeft; }));
    std::vector<size_t> firstFrame(sockets, 0);
    std::vector<size_t> before(sockets);
    for (size_t i = 0; i < sockets; ++i) before[i] = left(i) ? delegates[i]->numbers.size() : SIZE_MAX;
    size_t frames = 0;
    auto total = [&] {
      size_t n = 0;
      for (const auto& d : delegates) n += d->numbers.size();
      return n;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (total() < sockets * kMessages && std::chrono::steady_clock::now() < until) {
      const size_t was = total();
      frame();
      ++frames;
      EXPECT_LE(total() - was, fit + 1) << "messages in frame " << frames;
      for (size_t i = 0; i < sockets; ++i) {
        if (!firstFrame[i] && before[i] != SIZE_MAX && delegates[i]->numbers.size() > before[i]) firstFrame[i] = frames;
      }
    }
    for (size_t i = 0; i < sockets; ++i) {
      SCOPED_TRACE(i);
      if (before[i] != SIZE_MAX) {
        EXPECT_GE(firstFrame[i], 1u);
        EXPECT_LE(firstFrame[i], sockets) << "its first turn came late";
      }
      ASSERT_EQ(delegates[i]->numbers.size(), static_cast<size_t>(kMessages));
      for (int64_t n = 0; n < kMessages; ++n) EXPECT_EQ(delegates[i]->numbers[size_t(n)], n);
    }
    for (auto& ws : flooded) ws->closeAsync();
    EXPECT_TRUE(framesUntil([&] {
      return std::all_of(delegates.begin(), delegates.end(), [](const auto& d) { return d->count("close") == 1; });
    }));
  }
}

TEST_F(WebSocketHostilePeerTest, AFloodedSocketStopsReadingAloneAndCatchesUpInOrder) {
  constexpr size_t kFrames = 100000;
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kFlood;
  options.floodFrames = kFrames;
  options.floodPayload = std::string(1024, 'f');
  const size_t floodBytes = kFrames * (options.floodPayload.size() + 4);
  WsRawServer flood(options);
  gxtest::WsTestServer echo;
  RecordingWsDelegate quietDelegate;
  WebSocket quiet;
  ASSERT_TRUE(quiet.init(quietDelegate, "ws://127.0.0.1:" + std::to_string(echo.port()) + "/"));
  ASSERT_TRUE(framesUntil([&] { return quietDelegate.count("open") == 1; }));

  SlowCountingDelegate floodDelegate(std::chrono::microseconds(0), options.floodPayload);
  WebSocket flooded;
  // Bounded by bytes this time: 64 KiB are some 64 of these messages.
  flooded.setMaxPendingBytes(64 << 10);
  ASSERT_TRUE(flooded.init(floodDelegate, flood.url()));
  ASSERT_TRUE(framesUntil([&] { return floodDelegate.count("open") == 1; }));
  // The engine thread is busy: the flooded socket stops reading, the socket
  // buffers fill and the server can send no more; what it got out is what they hold.
  ASSERT_TRUE(waitWithoutFrames([&] { return flood.sendBlocked(); }));
  EXPECT_LT(flood.bytesSent(), floodBytes / 2);
  // The other socket still writes: the network thread does not wait.
  quiet.send(std::string("still here"));
  EXPECT_TRUE(waitWithoutFrames([&] { return !echo.frames().empty(); }));
  EXPECT_EQ(echo.frames().size(), 1u);
  // One update takes what waited for it: no more than the limit allows.
  const int64_t before = floodDelegate.received;
  frame();
  EXPECT_LE(floodDelegate.received - before, 64);

  ASSERT_TRUE(framesUntil([&] { return quietDelegate.messages.size() == 1 && floodDelegate.received > 0; }));
  EXPECT_EQ(quietDelegate.messages[0].bytes, "still here");
  // However slowly a loaded machine hands the messages over, each next one comes.
  while (floodDelegate.received < static_cast<int64_t>(kFrames) &&
         framesUntilWithin([&, was = floodDelegate.received] { return floodDelegate.received > was; },
                           std::chrono::seconds(30))) {
  }
  EXPECT_EQ(floodDelegate.received, static_cast<int64_t>(kFrames))
      << "the server sent " << flood.bytesSent() << " bytes" << (flood.connectionEnded() ? " and hung up" : "");
  EXPECT_EQ(floodDelegate.wrong, 0);
}

// Messages waiting for the engine thread go in one queued call per batch. When
// the engine's queue is emptied before that call runs, the batch goes with it,
// and the socket reads on instead of waiting for a call that will never come.
// The frames are numbered: what went is one run of them, all sent before the
// queue was emptied (however many a loaded machine gathered into that batch),
// and every one after it comes, in order.
TEST_F(WebSocketHostilePeerTest, MessagesDroppedWithTheEngineQueueLeaveTheSocketReading) {
  constexpr int64_t kFrames = 20000;  // 10 MB: more than the socket buffers hold
  constexpr int64_t kLimit = 100;
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kFlood;
  options.floodFrames = kFrames;
  options.floodPayload = std::string(512, 'f');
  options.floodNumbered = true;
  const int64_t frameBytes = static_cast<int64_t>(options.floodPayload.size() + 4);
  WsRawServer server(options);
  struct NumberingDelegate : RecordingWsDelegate {
    std::vector<int64_t> numbers;
    void handleMessage(WebSocket*, const WebSocket::Data& data) override {
      numbers.push_back(data.len == 512 ? std::strtoll(std::string(data.bytes, 10).c_str(), nullptr, 10) : -1);
    }
  } delegate;
  WebSocket ws;
  ws.setMaxPendingMessages(kLimit);
  ASSERT_TRUE(ws.init(delegate, server.url()));
  ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
  // Paused at the limit, with a call queued for what waits.
  ASSERT_TRUE(waitWithoutFrames([&] { return server.sendBlocked(); }));
  const int64_t sentBeforeTheDrop = static_cast<int64_t>(server.bytesSent()) / frameBytes;
  director_->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
  const int64_t total = kFrames * frameBytes;
  EXPECT_TRUE(framesUntil([&] { return static_cast<int64_t>(server.bytesSent()) == total; }))
      << "the server sent " << server.bytesSent() << " of " << total << " bytes";
  EXPECT_TRUE(framesUntil([&] { return !delegate.numbers.empty() && delegate.numbers.back() == kFrames - 1; }))
      << "the last frame came";
  // In order, with one run of them gone, from before the drop.
  int64_t expected = 0, gapFrom = -1, gapTo = -1, outOfOrder = 0;
  for (const int64_t number : delegate.numbers) {
    if (number != expected) {
      if (gapFrom < 0 && number > expected) {
        gapFrom = expected;
        gapTo = number;
      } else {
        ++outOfOrder;
      }
    }
    expected = number + 1;
  }
  EXPECT_EQ(outOfOrder, 0) << "a second gap, or a frame out of order";
  EXPECT_GE(gapFrom, 0) << "the dropped call held messages";
  EXPECT_GT(gapTo, gapFrom);
  EXPECT_LE(gapTo, sentBeforeTheDrop) << "a message sent after the drop went too";
  std::printf("dropped with the engine's queue: frames %lld to %lld of the %lld sent before\n",
              static_cast<long long>(gapFrom), static_cast<long long>(gapTo - 1),
              static_cast<long long>(sentBeforeTheDrop));
  ws.closeAsync();
  EXPECT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
}

TEST_F(WebSocketHostilePeerTest, AHandlerMayDestroyItsSocketWhileMessagesWait) {
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kFlood;
  options.floodFrames = 50000;
  WsRawServer server(options);
  struct DestroyingDelegate : RecordingWsDelegate {
    std::unique_ptr<WebSocket> socket;
    int received = 0;
    void handleMessage(WebSocket* ws, const WebSocket::Data& data) override {
      RecordingWsDelegate::handleMessage(ws, data);
      if (++received == 10) socket.reset();
    }
  } delegate;
  delegate.socket = std::make_unique<WebSocket>();
  delegate.socket->setMaxPendingMessages(100);
  ASSERT_TRUE(delegate.socket->init(delegate, server.url()));
  ASSERT_TRUE(framesUntil([&] { return delegate.received >= 10; }));
  settle(300);
  EXPECT_EQ(delegate.received, 10);
  EXPECT_EQ(delegate.socket, nullptr);
  // The destroyed socket's connection still closes properly.
  EXPECT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
  EXPECT_EQ(server.closeStatuses(), std::vector<int>{1000});
}

// The open event and the first messages reach the engine thread in one batch:
// an open handler that destroys its socket hears nothing more of it.
TEST_F(WebSocketHostilePeerTest, AnOpenHandlerMayDestroyItsSocketWithMessagesBehindIt) {
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kScript;
  options.script = WsRawServer::frame(0x81, "first", "") + WsRawServer::frame(0x82, "second", "");
  WsRawServer server(options);
  struct DestroyingDelegate : RecordingWsDelegate {
    std::unique_ptr<WebSocket> socket;
    void handleOpen(WebSocket* ws) override {
      RecordingWsDelegate::handleOpen(ws);
      socket.reset();
    }
  } delegate;
  delegate.socket = std::make_unique<WebSocket>();
  ASSERT_TRUE(delegate.socket->init(delegate, server.url()));
  // Both messages are in before the engine thread runs anything.
  ASSERT_TRUE(waitWithoutFrames([&] { return server.bytesSent() == options.script.size(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
  settle(200);
  EXPECT_EQ(delegate.events, std::vector<std::string>{"open"});
  EXPECT_EQ(delegate.socket, nullptr);
  EXPECT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
}

TEST_F(WebSocketHostilePeerTest, AHandshakeThatNeverCompletesReportsTheErrorThenTheClose) {
  gxtest::SilentListener silent;
  RecordingWsDelegate delegate;
  WebSocket ws;
  ASSERT_TRUE(ws.init(delegate, "ws://127.0.0.1:" + std::to_string(silent.port()) + "/"));
  ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
  settle();
  EXPECT_EQ(delegate.events, (std::vector<std::string>{"error1", "close"}));
}

class WebSocketStalledPeerTest : public gxtest::WsFixture {
 protected:
  // A raw server that sends `script` after the handshake; one that never reads
  // lets what the client sends fill the socket buffers.
  static WsRawServer::Options scriptPeer(bool neverRead, std::string script = std::string()) {
    WsRawServer::Options options;
    options.mode = WsRawServer::Mode::kScript;
    options.neverRead = neverRead;
    options.script = std::move(script);
    return options;
  }
};

TEST_F(WebSocketStalledPeerTest, DestroyingTheLastSocketOfAPeerThatNeverReadsWaitsOnlyTheCloseWait) {
  for (bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst ? "closeAsync, then destroyed" : "destroyed");
    WsRawServer server(scriptPeer(true));
    RecordingWsDelegate delegate;
    auto ws = std::make_unique<WebSocket>();
    ASSERT_TRUE(ws->init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    ws->send(std::string(size_t{8} << 20, 'q'));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (closeFirst) ws->closeAsync();
    const auto start = std::chrono::steady_clock::now();
    ws.reset();
    // About the close wait (1 s) on a quiet machine; the bound leaves room for a
    // loaded one and stays far below the library's own timer (about 25 s), which
    // is what teardown waited for before it woke the thread at its deadline.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The connection was dropped: once the server reads, it gets to the end.
    server.startDraining();
    EXPECT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
  }
}

TEST_F(WebSocketStalledPeerTest, ASendPastTheQueueCapFailsTheConnectionOnceWith1008) {
  WebSocket probe;
  EXPECT_EQ(probe.getMaxQueuedSendBytes(), int64_t{64} << 20);
  probe.setMaxMessageSize(1 << 20);
  EXPECT_EQ(probe.getMaxQueuedSendBytes(), int64_t{4} << 20);

  // A peer that reads: one send larger than the whole queue.
  {
    WsRawServer server(scriptPeer(false));
    RecordingWsDelegate delegate;
    WebSocket ws;
    ws.setMaxQueuedSendBytes(1 << 20);
    ASSERT_TRUE(ws.init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    ws.send(std::string("fits"));
    ws.send(std::string((1 << 20) + 1, 'a'));  // one byte more than the whole queue holds
    ws.send(std::string("ignored"));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    ASSERT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
    EXPECT_EQ(server.closeStatuses(), std::vector<int>{1008});
  }
  // A peer that never reads: the socket buffers fill, then the queue.
  {
    WsRawServer server(scriptPeer(true));
    RecordingWsDelegate delegate;
    WebSocket ws;
    ws.setMaxQueuedSendBytes(4 << 20);
    ASSERT_TRUE(ws.init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    for (int i = 0; i < 200 && ws.getReadyState() == WebSocket::State::OPEN; ++i) {
      ws.send(std::string(1 << 20, 'b'));
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(ws.getReadyState(), WebSocket::State::OPEN);
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
  }
}

TEST_F(WebSocketStalledPeerTest, AFrameAnnouncingMoreThanTheCapFailsAtItsFirstBytes) {
  // 2^62 bytes announced, 128 KiB sent: far below the cap, but the frame never fits.
  std::string script = std::string("\x82\x7f", 2) + std::string("\x40\0\0\0\0\0\0\0", 8);
  script += std::string(128 << 10, 'z');
  WsRawServer server(scriptPeer(false, script));
  RecordingWsDelegate delegate;
  WebSocket ws;
  ASSERT_TRUE(ws.init(delegate, server.url()));
  ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
  ASSERT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
  settle();
  EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
  EXPECT_EQ(server.closeStatuses(), std::vector<int>{1009});
}

// Ten peers that read nothing, each with 16 MiB the client could not write: a
// director reset closes all ten within one close wait. One after another they
// took at least ten (each waits for its peer until the close wait ends).
TEST_F(WebSocketStalledPeerTest, AResetClosesTenStalledSocketsTogetherInOneCloseWait) {
  constexpr int kSockets = 10;
  std::vector<std::unique_ptr<WsRawServer>> servers;
  std::vector<std::unique_ptr<RecordingWsDelegate>> delegates;
  std::vector<std::unique_ptr<WebSocket>> sockets;
  for (int i = 0; i < kSockets; ++i) {
    servers.push_back(std::make_unique<WsRawServer>(scriptPeer(true)));
    delegates.push_back(std::make_unique<RecordingWsDelegate>());
    sockets.push_back(std::make_unique<WebSocket>());
    ASSERT_TRUE(sockets.back()->init(*delegates.back(), servers.back()->url()));
  }
  ASSERT_TRUE(framesUntil([&] {
    return std::all_of(delegates.begin(), delegates.end(), [](const auto& d) { return d->count("open") == 1; });
  }));
  for (auto& ws : sockets) ws->send(std::string(size_t{16} << 20, 'q'));
  // The peers' buffers fill and stay full: part of what was sent never leaves.
  ASSERT_TRUE(waitWithoutFrames([] { return WebSocket::getTotalQueuedSendBytes() > 0; }));

  director_->getEventDispatcher()->setEnabled(true);
  const auto start = std::chrono::steady_clock::now();
  director_->getEventDispatcher()->dispatchCustomEvent(gx::Director::EVENT_RESET);
  const auto waited = std::chrono::steady_clock::now() - start;
  const auto waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
  RecordProperty("reset_ms", static_cast<int>(waitedMs));
  std::printf("reset of %d stalled sockets: %lld ms\n", kSockets, static_cast<long long>(waitedMs));
  // One after another the closes take at least ten close waits; together about
  // one, which a loaded machine under ThreadSanitizer stretched to 5.6 s.
  EXPECT_LT(waited, std::chrono::milliseconds(WebSocket::kCloseWaitMs) * (kSockets - 1));
  for (const auto& d : delegates) EXPECT_EQ(d->events, (std::vector<std::string>{"open", "close"}));
  // What could not be sent is dropped with the connections.
  EXPECT_TRUE(waitWithoutFrames([] { return WebSocket::getTotalQueuedSendBytes() == 0; }));
  for (auto& server : servers) server->startDraining();
  for (auto& server : servers) EXPECT_TRUE(framesUntil([&] { return server->connectionEnded(); }));
}

// The unsent bytes of all sockets share one cap besides each socket's own: a
// send that would pass it fails its own connection with 1008, and the others
// stay open.
TEST_F(WebSocketStalledPeerTest, TheUnsentBytesOfAllSocketsShareOneCap) {
  EXPECT_EQ(WebSocket::getMaxTotalQueuedSendBytes(), int64_t{128} << 20);
  struct CapRestore {
    ~CapRestore() { WebSocket::setMaxTotalQueuedSendBytes(0); }
  } restore;
  WebSocket::setMaxTotalQueuedSendBytes(int64_t{32} << 20);
  // The first peer reads nothing: the first socket's message, far more than
  // the loopback buffers take from a peer that never reads, stays queued whole.
  WsRawServer firstServer(scriptPeer(true));
  RecordingWsDelegate first;
  WebSocket firstSocket;
  ASSERT_TRUE(firstSocket.init(first, firstServer.url()));
  ASSERT_TRUE(framesUntil([&] { return first.count("open") == 1; }));
  firstSocket.send(std::string(size_t{24} << 20, 'a'));
  // The second peer ends a connection that stays quiet for 10 s, so it opens
  // once the slow part (making and copying megabytes, slower still under
  // ThreadSanitizer) is done; its send is within its own cap (64 MiB) and past
  // what the total leaves.
  const std::string pastTheTotal(size_t{9} << 20, 'b');
  WsRawServer secondServer(scriptPeer(false));
  RecordingWsDelegate second;
  WebSocket secondSocket;
  ASSERT_TRUE(secondSocket.init(second, secondServer.url()));
  ASSERT_TRUE(framesUntil([&] { return second.count("open") == 1; }));
  secondSocket.send(pastTheTotal);
  ASSERT_TRUE(framesUntil([&] { return second.count("close") == 1; }));
  EXPECT_EQ(second.events, (std::vector<std::string>{"open", "error1", "close"}));
  EXPECT_EQ(first.events, std::vector<std::string>{"open"});
  EXPECT_EQ(firstSocket.getReadyState(), WebSocket::State::OPEN);
  ASSERT_TRUE(framesUntil([&] { return secondServer.connectionEnded(); }));
  EXPECT_EQ(secondServer.closeStatuses(), std::vector<int>{1008});

  firstSocket.close();
  EXPECT_EQ(WebSocket::getTotalQueuedSendBytes(), 0);
  firstServer.startDraining();
  EXPECT_TRUE(framesUntil([&] { return firstServer.connectionEnded(); }));
}

}  // namespace

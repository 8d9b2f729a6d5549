// What all sockets together have received and not delivered: each socket under
// its own caps, together past the total.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "WsTestSupport.h"
#include "network/WebSocket.h"
#include "support/WsRawServer.h"

namespace {

using gx::network::WebSocket;
using gxtest::RecordingWsDelegate;
using gxtest::WsRawServer;

class WebSocketReceiveTotalTest : public gxtest::WsFixture {
 protected:
  void TearDown() override {
    WebSocket::setMaxTotalReceivedBytes(0);
    gxtest::WsFixture::TearDown();
  }
  static size_t count(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }
};

// Records the number each flood frame starts with.
struct NumberingDelegate : RecordingWsDelegate {
  std::vector<int64_t> numbers;
  void handleMessage(WebSocket*, const WebSocket::Data& data) override {
    numbers.push_back(std::strtoll(std::string(data.bytes, 10).c_str(), nullptr, 10));
  }
};

// Four peers flood while the engine thread is busy: each socket is far under
// its own pending limit, but together they reach the total and stop reading,
// past it by no more than the read that passed it; nothing is closed, and once
// the engine thread takes what waits every message comes, in order.
TEST_F(WebSocketReceiveTotalTest, SocketsPastTheTotalStopReadingAndCatchUpInOrder) {
  EXPECT_EQ(WebSocket::getMaxTotalReceivedBytes(), int64_t{128} << 20);
  constexpr int64_t kTotal = int64_t{1} << 20;
  constexpr size_t kSockets = 4;
  constexpr int64_t kFrames = 20000;  // 20 MB a peer: far more than the socket buffers hold
  WebSocket::setMaxTotalReceivedBytes(kTotal);
  WsRawServer::Options options;
  options.mode = WsRawServer::Mode::kFlood;
  options.floodFrames = kFrames;
  options.floodPayload = std::string(1024, 'f');
  options.floodNumbered = true;
  std::vector<std::unique_ptr<WsRawServer>> servers;
  std::vector<std::unique_ptr<NumberingDelegate>> delegates;
  std::vector<std::unique_ptr<WebSocket>> sockets;
  const auto start = std::chrono::steady_clock::now();
  ::testing::internal::CaptureStdout();
  for (size_t i = 0; i < kSockets; ++i) {
    servers.push_back(std::make_unique<WsRawServer>(options));
    delegates.push_back(std::make_unique<NumberingDelegate>());
    sockets.push_back(std::make_unique<WebSocket>());
    // Its own limits far past the total: only the total stops it.
    sockets[i]->setMaxPendingMessages(kFrames);
    ASSERT_TRUE(sockets[i]->init(*delegates[i], servers[i]->url()));
    EXPECT_GT(sockets[i]->getMaxPendingBytes(), kTotal);
  }
  ASSERT_TRUE(framesUntil([&] {
    return std::all_of(delegates.begin(), delegates.end(), [](const auto& d) { return d->count("open") == 1; });
  }));
  // The engine thread is busy: every peer is held back by the client.
  ASSERT_TRUE(waitWithoutFrames([&] {
    return std::all_of(servers.begin(), servers.end(), [](const auto& s) { return s->sendBlocked(); });
  }));
  const int64_t held = WebSocket::getTotalReceivedBytes();
  EXPECT_GE(held, kTotal);
  EXPECT_LE(held, kTotal + int64_t(kSockets) * 2048) << "one message past the total a socket at most";
  const std::string stopped = ::testing::internal::GetCapturedStdout();
  // One line a wave of stops, at most one a second (the frames that opened the
  // sockets may have ended a first wave).
  const size_t lines = count(stopped, "sockets stop reading until the game has taken them");
  EXPECT_GE(lines, 1u) << stopped;
  EXPECT_LE(lines, 1 + size_t(std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::steady_clock::now() - start).count())) << stopped;

  auto delivered = [&] {
    size_t n = 0;
    for (const auto& d : delegates) n += d->numbers.size();
    return n;
  };
  while (delivered() < kSockets * size_t(kFrames) &&
         framesUntilWithin([&, was = delivered()] { return delivered() > was; }, std::chrono::seconds(30))) {
  }
  for (size_t i = 0; i < kSockets; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(delegates[i]->events, std::vector<std::string>{"open"});
    ASSERT_EQ(delegates[i]->numbers.size(), size_t(kFrames));
    for (int64_t n = 0; n < kFrames; ++n) ASSERT_EQ(delegates[i]->numbers[size_t(n)], n);
  }
  EXPECT_EQ(WebSocket::getTotalReceivedBytes(), 0);
  for (auto& ws : sockets) ws->closeAsync();
  EXPECT_TRUE(framesUntil([&] {
    return std::all_of(delegates.begin(), delegates.end(), [](const auto& d) { return d->count("close") == 1; });
  }));
}

// Messages that never end, each under its socket's cap: one that the total can
// hold waits; one past it, or the one of two that takes their bytes together
// past it, fails its connection with 1009 and one log line, and the other
// socket goes on. The counts go when the sockets do.
TEST_F(WebSocketReceiveTotalTest, AMessageTheTotalCannotHoldFailsItsConnectionWith1009) {
  constexpr int64_t kTotal = int64_t{4} << 20;
  const struct {
    const char* name;
    std::vector<size_t> messageBytes;  // a socket each, never ended
    size_t failed;
  } cases[] = {
      {"one under the total", {size_t{3} << 20}, 0},
      {"one at the total", {size_t{4} << 20}, 0},
      {"one past the total", {(size_t{4} << 20) + 65536}, 1},
      {"two under it, together past it", {size_t{3} << 20, size_t{3} << 20}, 1},
  };
  WebSocket::setMaxTotalReceivedBytes(kTotal);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<WsRawServer>> servers;
    std::vector<std::unique_ptr<RecordingWsDelegate>> delegates;
    std::vector<std::unique_ptr<WebSocket>> sockets;
    ::testing::internal::CaptureStdout();
    for (size_t bytes : c.messageBytes) {
      WsRawServer::Options options;
      options.mode = WsRawServer::Mode::kEndless;
      options.endlessLimitBytes = bytes;
      servers.push_back(std::make_unique<WsRawServer>(options));
      delegates.push_back(std::make_unique<RecordingWsDelegate>());
      sockets.push_back(std::make_unique<WebSocket>());
      EXPECT_GT(sockets.back()->getMaxMessageSize(), int64_t(bytes));
      ASSERT_TRUE(sockets.back()->init(*delegates.back(), servers.back()->url()));
    }
    auto closed = [&] {
      size_t n = 0;
      for (const auto& d : delegates) n += d->count("close");
      return n;
    };
    // The message of every socket still open is received whole (its peer then
    // waits; it hangs up after 10 s of silence).
    ASSERT_TRUE(framesUntil([&] {
      int64_t open = 0;
      for (size_t i = 0; i < sockets.size(); ++i) open += delegates[i]->count("close") ? 0 : int64_t(c.messageBytes[i]);
      return closed() == c.failed && WebSocket::getTotalReceivedBytes() == open;
    }));
    settle();
    const std::string log = ::testing::internal::GetCapturedStdout();
    size_t failedWith1009 = 0;
    for (size_t i = 0; i < sockets.size(); ++i) {
      SCOPED_TRACE(i);
      if (delegates[i]->count("close") == 0) {
        EXPECT_EQ(delegates[i]->events, std::vector<std::string>{"open"});
        continue;
      }
      EXPECT_EQ(delegates[i]->events, (std::vector<std::string>{"open", "error1", "close"}));
      EXPECT_TRUE(framesUntil([&] { return servers[i]->lastCloseStatus() == 1009; }));
      failedWith1009 += servers[i]->lastCloseStatus() == 1009;
    }
    EXPECT_EQ(failedWith1009, c.failed);
    EXPECT_EQ(count(log, "its connection is closed (1009)"), c.failed) << log;
    EXPECT_LE(WebSocket::getTotalReceivedBytes(), kTotal);
    sockets.clear();
    EXPECT_EQ(WebSocket::getTotalReceivedBytes(), 0);
  }
}

}  // namespace

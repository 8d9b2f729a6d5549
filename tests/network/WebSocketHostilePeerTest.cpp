// The WebSocket client against peers that never end a message or a handshake.
#include <string>
#include <vector>

#include "WsTestSupport.h"
#include "network/WebSocket.h"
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
    if (!fits) EXPECT_TRUE(framesUntil([&] { return server.lastCloseStatus() == 1009; }));
  }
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

}  // namespace

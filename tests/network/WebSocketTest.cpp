#include <memory>

#include "base/EventDispatcher.h"
#include "network/WebSocket.h"
#include "WsTestSupport.h"
#include "support/WsTestServer.h"

namespace {

using gx::network::WebSocket;
using gxtest::RecordingWsDelegate;
using gxtest::WsTestServer;

class WebSocketTest : public gxtest::WsFixture {
 protected:
  std::string urlOf(const WsTestServer& server, const std::string& path = "/") {
    return "ws://127.0.0.1:" + std::to_string(server.port()) + path;
  }
  bool openSocket(WebSocket& ws, RecordingWsDelegate& delegate, const std::string& url) {
    if (!ws.init(delegate, url)) return false;
    return framesUntil([&] { return delegate.count("open") == 1; });
  }
};

TEST_F(WebSocketTest, TextAndBinaryMessagesRoundTripWithAndWithoutDeflate) {
  for (bool deflate : {false, true}) {
    SCOPED_TRACE(deflate ? "permessage-deflate" : "plain");
    WsTestServer::Options options;
    options.deflate = deflate;
    WsTestServer server(options);
    ASSERT_NE(server.port(), 0);
    RecordingWsDelegate delegate;
    {
      WebSocket ws;
      ASSERT_TRUE(openSocket(ws, delegate, urlOf(server)));
      EXPECT_EQ(ws.getReadyState(), WebSocket::State::OPEN);
      ws.send(std::string("hello"));
      const unsigned char binary[] = {0, 1, 2, 255, 0};
      ws.send(binary, sizeof binary);
      ws.send(nullptr, 0);
      ASSERT_TRUE(framesUntil([&] { return delegate.messages.size() == 3; }));
      EXPECT_EQ(delegate.messages[0].bytes, "hello");
      EXPECT_FALSE(delegate.messages[0].binary);
      EXPECT_TRUE(delegate.messages[0].zeroAfter);
      EXPECT_EQ(delegate.messages[1].bytes, std::string(reinterpret_cast<const char*>(binary), sizeof binary));
      EXPECT_TRUE(delegate.messages[1].binary);
      EXPECT_EQ(delegate.messages[2].bytes, "");
      EXPECT_TRUE(delegate.messages[2].binary);
    }
    EXPECT_EQ(delegate.count("error1"), 0);
  }
}

TEST_F(WebSocketTest, LongMessagesLeaveIn65536ByteFragments) {
  WsTestServer server;
  ASSERT_NE(server.port(), 0);
  RecordingWsDelegate delegate;
  WebSocket ws;
  ASSERT_TRUE(openSocket(ws, delegate, urlOf(server)));
  const std::string exact(65536, 'a');
  const std::string over(65537, 'b');
  ws.send(exact);
  ASSERT_TRUE(framesUntil([&] { return delegate.messages.size() == 1; }));
  ws.send(over);
  ASSERT_TRUE(framesUntil([&] { return delegate.messages.size() == 2; }));
  EXPECT_EQ(delegate.messages[0].bytes, exact);
  EXPECT_EQ(delegate.messages[1].bytes, over);

  const auto frames = server.frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].size, 65536u);
  EXPECT_TRUE(frames[0].fin);
  EXPECT_EQ(frames[1].size, 65536u);
  EXPECT_FALSE(frames[1].fin);
  EXPECT_EQ(frames[2].size, 1u);
  EXPECT_TRUE(frames[2].fin);
}

TEST_F(WebSocketTest, FragmentedReplyArrivesOnceWhole) {
  WsTestServer server;
  RecordingWsDelegate delegate;
  WebSocket ws;
  ASSERT_TRUE(openSocket(ws, delegate, urlOf(server)));
  ws.send(std::string("fragments"));
  ASSERT_TRUE(framesUntil([&] { return delegate.messages.size() == 1; }));
  settle();
  ASSERT_EQ(delegate.messages.size(), 1u);
  EXPECT_EQ(delegate.messages[0].bytes, "frag-ment-ed");
  EXPECT_TRUE(delegate.messages[0].zeroAfter);
}

TEST_F(WebSocketTest, SocketsShareOneThreadThatEndsWithTheLastAndStartsAgain) {
  WsTestServer server;
  for (int round = 0; round < 2; ++round) {
    RecordingWsDelegate first, second;
    auto a = std::make_unique<WebSocket>();
    auto b = std::make_unique<WebSocket>();
    ASSERT_TRUE(openSocket(*a, first, urlOf(server)));
    ASSERT_TRUE(openSocket(*b, second, urlOf(server)));
    a->send(std::string("to-a"));
    b->send(std::string("to-b"));
    ASSERT_TRUE(framesUntil([&] { return first.messages.size() == 1 && second.messages.size() == 1; }));
    EXPECT_EQ(first.messages[0].bytes, "to-a");
    EXPECT_EQ(second.messages[0].bytes, "to-b");
    a.reset();
    b->send(std::string("still"));
    ASSERT_TRUE(framesUntil([&] { return second.messages.size() == 2; }));
    b.reset();  // the last socket: the thread ends; the next round starts another
  }
}

TEST_F(WebSocketTest, SendOutsideOpenIsIgnoredAndCloseAsyncActsOnce) {
  WsTestServer server;
  RecordingWsDelegate delegate;
  WebSocket ws;
  ws.send(std::string("early"));  // CONNECTING: ignored
  ASSERT_TRUE(openSocket(ws, delegate, urlOf(server)));
  ws.closeAsync();
  ws.closeAsync();
  // The network thread may end the handshake with the loopback server before
  // this thread looks again: closing or closed, never open.
  const WebSocket::State afterClose = ws.getReadyState();
  EXPECT_TRUE(afterClose == WebSocket::State::CLOSING || afterClose == WebSocket::State::CLOSED);
  ws.send(std::string("late"));  // CLOSING or CLOSED: ignored
  ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
  settle();
  EXPECT_EQ(ws.getReadyState(), WebSocket::State::CLOSED);
  EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "close"}));
  EXPECT_TRUE(server.frames().empty());
}

TEST_F(WebSocketTest, CloseAsyncWhileConnectingDeliversNoOpen) {
  WsTestServer server;
  RecordingWsDelegate delegate;
  WebSocket ws;
  ASSERT_TRUE(ws.init(delegate, urlOf(server)));
  ws.closeAsync();
  ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
  settle();
  EXPECT_EQ(delegate.count("open"), 0);
  EXPECT_EQ(delegate.count("close"), 1);
}

TEST_F(WebSocketTest, FailedConnectionsReportErrorThenClose) {
  WsTestServer server;
  const std::string refused = urlOf(server, "/refuse");
  const std::string nothingListens = "ws://127.0.0.1:1/";
  for (const std::string& url : {refused, nothingListens, std::string("ws://")}) {
    SCOPED_TRACE(url);
    RecordingWsDelegate delegate;
    WebSocket ws;
    ASSERT_TRUE(ws.init(delegate, url));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"error1", "close"}));
  }
}

TEST_F(WebSocketTest, EmptyUrlIsRefused) {
  RecordingWsDelegate delegate;
  WebSocket ws;
  EXPECT_FALSE(ws.init(delegate, ""));
  EXPECT_EQ(ws.getReadyState(), WebSocket::State::CONNECTING);
}

TEST_F(WebSocketTest, DestroyedSocketDeliversNoPostedEvents) {
  WsTestServer server;
  RecordingWsDelegate delegate;
  auto ws = std::make_unique<WebSocket>();
  ASSERT_TRUE(ws->init(delegate, urlOf(server)));
  // Wait without running frames, so the open event stays posted.
  for (int i = 0; i < 400 && ws->getReadyState() != WebSocket::State::OPEN; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(ws->getReadyState(), WebSocket::State::OPEN);
  ws->send(std::string("x"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ws.reset();
  settle();
  EXPECT_TRUE(delegate.events.empty());
}

TEST_F(WebSocketTest, DirectorResetClosesEveryLiveSocketOnce) {
  WsTestServer server;
  gxtest::SilentListener silent;
  RecordingWsDelegate openDelegate, neverDelegate, queuedDelegate, hangingDelegate;
  WebSocket open, never, queued, hanging;
  ASSERT_TRUE(openSocket(open, openDelegate, urlOf(server)));
  EXPECT_FALSE(never.init(neverDelegate, ""));
  // Queued but maybe not yet connecting.
  ASSERT_TRUE(queued.init(queuedDelegate, urlOf(server)));
  ASSERT_TRUE(hanging.init(hangingDelegate, "ws://127.0.0.1:" + std::to_string(silent.port()) + "/"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  director_->getEventDispatcher()->setEnabled(true);
  director_->getEventDispatcher()->dispatchCustomEvent(gx::Director::EVENT_RESET);
  EXPECT_EQ(openDelegate.count("close"), 1);
  EXPECT_EQ(neverDelegate.count("close"), 1);
  EXPECT_EQ(queuedDelegate.count("close"), 1);
  EXPECT_EQ(hangingDelegate.count("close"), 1);
  settle();
  EXPECT_EQ(openDelegate.count("close"), 1);
  EXPECT_EQ(neverDelegate.count("close"), 1);
  EXPECT_EQ(queuedDelegate.count("close"), 1);
  EXPECT_EQ(hangingDelegate.count("close"), 1);
}

}  // namespace

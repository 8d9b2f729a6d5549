// The WebSocket client against a raw server that breaks the protocol, and the
// close handshakes the client starts itself.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "WsTestSupport.h"
#include "network/WebSocket.h"
#include "network/WebSocketFrameWatch.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/TlsFront.h"
#include "support/WsRawServer.h"

namespace {

using gx::network::WebSocket;
using gx::network::WsFrameFollower;
using gxtest::RecordingWsDelegate;
using gxtest::WsRawServer;

class WebSocketProtocolTest : public gxtest::WsFixture {
 protected:
  static std::string closePayload(int status, const std::string& reason = std::string()) {
    return std::string{static_cast<char>(status >> 8), static_cast<char>(status & 0xFF)} + reason;
  }
  // Connects to a raw server that sends `script` and treats the client's close
  // as `onClose` says; runs frames until both sides have ended. Returns the
  // statuses of the close frames the client sent.
  std::vector<int> runScript(const std::string& script, WsRawServer::OnClose onClose, RecordingWsDelegate& delegate,
                             bool acceptInvalidUtf8 = false) {
    WsRawServer::Options options;
    options.mode = WsRawServer::Mode::kScript;
    options.script = script;
    options.onClose = onClose;
    WsRawServer server(options);
    WebSocket ws;
    ws.setAcceptInvalidUtf8(acceptInvalidUtf8);
    EXPECT_TRUE(ws.init(delegate, server.url()));
    EXPECT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    EXPECT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
    settle();
    return server.closeStatuses();
  }
};

TEST_F(WebSocketProtocolTest, APeerBreakingTheProtocolIsFailedWithTheMatchingCloseCode) {
  const auto frame = &WsRawServer::frame;
  struct ProtocolCase {
    const char* name;
    std::string script;
    int closeSent;
  };
  const ProtocolCase cases[] = {
      {"close code 65535", frame(0x88, closePayload(65535), ""), 1002},
      {"close code 999", frame(0x88, closePayload(999), ""), 1002},
      {"close code 1005", frame(0x88, closePayload(1005), ""), 1002},
      {"close code 1015", frame(0x88, closePayload(1015), ""), 1002},
      {"close code 2999", frame(0x88, closePayload(2999), ""), 1002},
      {"one-byte close payload", frame(0x88, std::string(1, '\x03'), ""), 1002},
      {"close reason not UTF-8", frame(0x88, closePayload(1000, "\xff"), ""), 1007},
      {"text not UTF-8", frame(0x81, "ok\xc3\x28", ""), 1007},
      {"text ending inside a character", frame(0x81, "ok\xe2\x82", ""), 1007},
      {"bad character across fragments", frame(0x01, "\xe2\x82", "") + frame(0x80, "\x28", ""), 1007},
      {"surrogate half", frame(0x81, "\xed\xa0\x80", ""), 1007},
      {"overlong encoding", frame(0x81, "\xc0\xaf", ""), 1007},
      {"masked text", frame(0x81, "hi", "abcd"), 1002},
      {"masked ping", frame(0x89, "p", "\x01\x02\x03\x04"), 1002},
      {"masked close", frame(0x88, closePayload(1000), "abcd"), 1002},
  };
  for (const ProtocolCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A server that sent a close of its own does not answer the client's.
    const bool serverClosed = (c.script[0] & 0x0F) == 0x8;
    RecordingWsDelegate delegate;
    const std::vector<int> closesSent =
        runScript(c.script, serverClosed ? WsRawServer::OnClose::kHangUp : WsRawServer::OnClose::kAnswer, delegate);
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
    EXPECT_EQ(closesSent, std::vector<int>{c.closeSent});
  }
}

// Frames the library's own parser refuses: it drops the connection without a
// close frame, and the client reports the failure before the close.
TEST_F(WebSocketProtocolTest, FramesTheLibraryRefusesEndWithTheErrorThenTheClose) {
  const auto frame = &WsRawServer::frame;
  struct ParserCase {
    const char* name;
    std::string script;
  };
  const ParserCase cases[] = {
      {"reserved bit set", frame(0xC1, "x", "")},
      {"unknown opcode", frame(0x83, "x", "")},
      {"close frame without FIN", frame(0x08, closePayload(1000), "")},
      {"continuation of nothing", frame(0x80, "x", "")},
  };
  for (const ParserCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWsDelegate delegate;
    const std::vector<int> closesSent = runScript(c.script, WsRawServer::OnClose::kAnswer, delegate);
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "error1", "close"}));
    // None of them reaches the client's callbacks: the library ends the
    // connection itself, without a close frame, so no 1002 goes out.
    EXPECT_TRUE(closesSent.empty()) << ::testing::PrintToString(closesSent);
  }
}

TEST_F(WebSocketProtocolTest, WellFormedPeersAreHeardAndTheirCloseIsEchoed) {
  const auto frame = &WsRawServer::frame;
  struct PeerCase {
    const char* name;
    std::string script;
    std::vector<std::string> messages;
    int closeSent;  // -1: a close frame without a status
    bool acceptInvalidUtf8;
  };
  const PeerCase cases[] = {
      {"character across fragments, close 1000", frame(0x01, "\xe2\x82", "") + frame(0x80, "\xac", "") +
           frame(0x88, closePayload(1000), ""), {"\xe2\x82\xac"}, 1000, false},
      {"four-byte character, close 3000 with a reason", frame(0x81, "\xf0\x9f\x98\x80", "") +
           frame(0x88, closePayload(3000, "bye \xc3\xa9"), ""), {"\xf0\x9f\x98\x80"}, 3000, false},
      {"close 4999", frame(0x88, closePayload(4999), ""), {}, 4999, false},
      {"close without a status", frame(0x88, "", ""), {}, -1, false},
      {"text not UTF-8 from a server accepted as lenient", frame(0x81, "ok\xc3\x28", "") +
           frame(0x88, closePayload(1000), ""), {"ok\xc3\x28"}, 1000, true},
  };
  for (const PeerCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWsDelegate delegate;
    // The server closed first: it hangs up on the client's answer.
    const std::vector<int> closesSent =
        runScript(c.script, WsRawServer::OnClose::kHangUp, delegate, c.acceptInvalidUtf8);
    std::vector<std::string> expected{"open"};
    expected.insert(expected.end(), c.messages.size(), "message");
    expected.push_back("close");
    EXPECT_EQ(delegate.events, expected);
    ASSERT_EQ(delegate.messages.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(delegate.messages[i].bytes, c.messages[i]);
    EXPECT_EQ(closesSent, std::vector<int>{c.closeSent});
  }
}

TEST_F(WebSocketProtocolTest, EveryCloseSendsACloseFrameAndWaitsAtMostASecondForTheAnswer) {
  enum class How { kAsync, kSync, kDestroy };
  struct CloseCase {
    const char* name;
    How how;
    WsRawServer::OnClose reply;
  };
  const CloseCase cases[] = {
      {"closeAsync, answered", How::kAsync, WsRawServer::OnClose::kAnswer},
      {"close, answered", How::kSync, WsRawServer::OnClose::kAnswer},
      {"destroyed, answered", How::kDestroy, WsRawServer::OnClose::kAnswer},
      {"closeAsync, never answered", How::kAsync, WsRawServer::OnClose::kIgnore},
      {"close, never answered", How::kSync, WsRawServer::OnClose::kIgnore},
      {"destroyed, never answered", How::kDestroy, WsRawServer::OnClose::kIgnore},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    WsRawServer::Options options;
    options.mode = WsRawServer::Mode::kScript;
    options.onClose = c.reply;
    WsRawServer server(options);
    RecordingWsDelegate delegate;
    auto ws = std::make_unique<WebSocket>();
    ASSERT_TRUE(ws->init(delegate, server.url()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    const auto start = std::chrono::steady_clock::now();
    switch (c.how) {
      case How::kAsync:
        ws->closeAsync();
        ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
        break;
      case How::kSync:
        ws->close();
        break;
      case How::kDestroy:
        ws.reset();  // the last socket: its network thread ends with it
        break;
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::milliseconds(2500));
    ASSERT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
    settle();
    EXPECT_EQ(server.closeStatuses(), std::vector<int>{1000});
    const std::vector<std::string> expected =
        c.how == How::kDestroy ? std::vector<std::string>{"open"} : std::vector<std::string>{"open", "close"};
    EXPECT_EQ(delegate.events, expected);
  }
}

// The frames before a masked one are heard; the masked one is not, and the
// connection is failed with 1002, over ws and over wss alike.
TEST_F(WebSocketProtocolTest, AMaskedFrameFailsTheConnectionAfterTheFramesBeforeIt) {
  const auto frame = &WsRawServer::frame;
  gx::test::TempDir folder;
  const gx::test::TestCertificates certificates = gx::test::makeTestCertificates(folder.path());
  for (bool secure : {false, true}) {
    SCOPED_TRACE(secure ? "wss" : "ws");
    WsRawServer::Options options;
    options.mode = WsRawServer::Mode::kScript;
    options.script = frame(0x81, "before", "") + frame(0x82, std::string(300, 'b'), "") +
                     frame(0x81, "masked", "wxyz") + frame(0x81, "after", "");
    WsRawServer server(options);
    std::unique_ptr<gx::test::TlsFront> front;
    std::string url = server.url();
    if (secure) {
      front = std::make_unique<gx::test::TlsFront>(certificates.serverFile, server.port());
      url = "wss://127.0.0.1:" + std::to_string(front->port()) + "/";
    }
    RecordingWsDelegate delegate;
    WebSocket ws;
    ASSERT_TRUE(ws.init(delegate, url, nullptr, certificates.caFile));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    ASSERT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "message", "message", "error1", "close"}));
    ASSERT_EQ(delegate.messages.size(), 2u);
    EXPECT_EQ(delegate.messages[0].bytes, "before");
    EXPECT_EQ(delegate.messages[1].bytes, std::string(300, 'b'));
    EXPECT_EQ(server.closeStatuses(), std::vector<int>{1002});
  }
}

// The line ends the library takes in a handshake response: each line's, then the
// empty last line's.
struct HandshakeLineEnds {
  const char* name;
  const char* line;
  const char* end;
};
const HandshakeLineEnds kHandshakeLineEnds[] = {
    {"CRLF", "\r\n", "\r\n"},
    {"bare LF", "\n", "\n"},
    {"CRLF then LF", "\r\n", "\n"},
    {"LF then CRLF", "\n", "\r\n"},
};

// However the handshake response ends its lines, and however the reads cut its
// end, the frames after it are watched: a masked one fails the connection.
TEST_F(WebSocketProtocolTest, AMaskedFrameFailsTheConnectionWhateverLineEndsTheHandshake) {
  const auto frame = &WsRawServer::frame;
  for (const HandshakeLineEnds& ends : kHandshakeLineEnds) {
    for (size_t heldBack : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << ends.name << ", last " << heldBack << " bytes apart");
      WsRawServer::Options options;
      options.mode = WsRawServer::Mode::kScript;
      options.script = frame(0x81, "before", "") + frame(0x81, "masked", "wxyz") + frame(0x81, "after", "");
      options.responseLineEnd = ends.line;
      options.responseEnd = ends.end;
      options.responseHeldBack = heldBack;
      WsRawServer server(options);
      RecordingWsDelegate delegate;
      WebSocket ws;
      ASSERT_TRUE(ws.init(delegate, server.url()));
      ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
      ASSERT_TRUE(framesUntil([&] { return server.connectionEnded(); }));
      settle();
      EXPECT_EQ(delegate.events, (std::vector<std::string>{"open", "message", "error1", "close"}));
      ASSERT_EQ(delegate.messages.size(), 1u);
      EXPECT_EQ(delegate.messages[0].bytes, "before");
      EXPECT_EQ(server.closeStatuses(), std::vector<int>{1002});
    }
  }
}

// The watch follows frame headers wherever the reads cut them: the bytes it
// gives the library end exactly where the masked frame's header begins.
TEST(WsFrameFollowerTest, GivesTheBytesBeforeAMaskedFrameWhereverReadsAreCut) {
  const auto frame = &WsRawServer::frame;
  for (const HandshakeLineEnds& ends : kHandshakeLineEnds) {
    SCOPED_TRACE(ends.name);
    // A CR alone inside a line, and an LF CR CR LF, end nothing.
    const std::string response = std::string("HTTP/1.1 101 Switching Protocols") + ends.line + "X-Odd: a\rb" +
                                 ends.line + "X-Odd: \n\r\r" + ends.line + "Upgrade: websocket" + ends.line + ends.end;
    // Short, 16-bit and 64-bit lengths, an empty frame, a ping, then a masked frame.
    const std::string before = response + frame(0x81, "a", "") + frame(0x82, std::string(200, 'b'), "") +
                               frame(0x82, std::string(70000, 'c'), "") + frame(0x80, "", "") + frame(0x89, "", "");
    const std::string stream = before + frame(0x82, "masked", "abcd") + frame(0x81, "later", "");
    const std::vector<size_t> sizes = {1, 2, 3, 7, 64, 4096, stream.size()};
    for (size_t size : sizes) {
      for (size_t offset = 0; offset < std::min<size_t>(size, 16); ++offset) {
        SCOPED_TRACE(::testing::Message() << "reads of " << size << " after " << offset);
        WsFrameFollower follower(nullptr, 3, nullptr);
        std::string given;
        size_t at = 0;
        while (at < stream.size() && !follower.masked()) {
          const size_t length = std::min(at == 0 && offset ? offset : size, stream.size() - at);
          const auto* bytes = reinterpret_cast<const unsigned char*>(stream.data() + at);
          given.append(stream, at, follower.follow(bytes, length));
          at += length;
        }
        EXPECT_TRUE(follower.masked());
        // The header may have begun in an earlier read, which went to the library whole.
        ASSERT_GE(given.size(), before.size());
        EXPECT_LT(given.size(), before.size() + 2);
        EXPECT_EQ(given.substr(0, before.size()), before);
      }
    }
    // Without a masked frame everything goes through.
    WsFrameFollower follower(nullptr, 3, nullptr);
    const auto* bytes = reinterpret_cast<const unsigned char*>(before.data());
    EXPECT_EQ(follower.follow(bytes, before.size()), before.size());
    EXPECT_FALSE(follower.masked());
  }
}

}  // namespace

#include "WsTestSupport.h"
#include "network/WebSocket.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"
#include "support/WsTestServer.h"

namespace {

using gx::network::WebSocket;
using gxtest::RecordingWsDelegate;
using gxtest::WsTestServer;

class WebSocketTlsTest : public gxtest::WsFixture {
 protected:
  void SetUp() override {
    WsFixture::SetUp();
    ASSERT_TRUE(gxtest::makeTestCertificates(dir_.path(), certs_));
  }
  void TearDown() override {
    WsFixture::TearDown();
    gx::FileUtils::destroyInstance();
  }
  gx::test::TempDir dir_;
  gxtest::TestCertificates certs_;
};

TEST_F(WebSocketTlsTest, VerifiesTheServerAgainstTheGivenCaFile) {
  WsTestServer::Options options;
  options.certFile = certs_.certFile;
  options.keyFile = certs_.keyFile;
  WsTestServer server(options);
  ASSERT_NE(server.port(), 0);
  RecordingWsDelegate delegate;
  WebSocket ws;
  // User information in the url never reaches the Origin header.
  const std::string url = "wss://player:secret@127.0.0.1:" + std::to_string(server.port()) + "/";
  ASSERT_TRUE(ws.init(delegate, url, nullptr, certs_.caFile));
  ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
  ws.send(std::string("over tls"));
  ASSERT_TRUE(framesUntil([&] { return delegate.messages.size() == 1; }));
  EXPECT_EQ(delegate.messages[0].bytes, "over tls");
  const std::string origin = server.lastOrigin();
  EXPECT_NE(origin.find("127.0.0.1"), std::string::npos) << origin;
  EXPECT_EQ(origin.find("player"), std::string::npos) << origin;
  EXPECT_EQ(origin.find("secret"), std::string::npos) << origin;
  EXPECT_EQ(origin.find('@'), std::string::npos) << origin;
}

TEST_F(WebSocketTlsTest, RefusesServersTheTrustDoesNotCover) {
  struct TlsCase {
    const char* name;
    bool selfSigned;
    bool giveCa;
  };
  const TlsCase cases[] = {
      {"self-signed, no CA file", true, false},
      {"self-signed, other CA file", true, true},
      {"CA-signed, no CA file", false, false},
  };
  for (const TlsCase& c : cases) {
    SCOPED_TRACE(c.name);
    WsTestServer::Options options;
    options.certFile = c.selfSigned ? certs_.selfSignedCertFile : certs_.certFile;
    options.keyFile = c.selfSigned ? certs_.selfSignedKeyFile : certs_.keyFile;
    WsTestServer server(options);
    ASSERT_NE(server.port(), 0);
    RecordingWsDelegate delegate;
    WebSocket ws;
    ASSERT_TRUE(ws.init(delegate, "wss://127.0.0.1:" + std::to_string(server.port()) + "/", nullptr,
                        c.giveCa ? certs_.caFile : std::string()));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("close") == 1; }));
    settle();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"error1", "close"}));
  }
}

}  // namespace

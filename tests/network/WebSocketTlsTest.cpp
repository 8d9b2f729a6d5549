#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "WsTestSupport.h"
#include "network/WebSocket.h"
#include "platform/FileUtils.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/WsTestServer.h"

namespace {

using gx::network::WebSocket;
using gxtest::RecordingWsDelegate;
using gxtest::WsTestServer;
using gx::test::ScopedEnv;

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

// A plain ws:// connection has no TLS, so it never reads a certificate store
// (the system's is tens of milliseconds to load): the store the TLS library
// would read, named by SSL_CERT_FILE, is never opened.
TEST_F(WebSocketTlsTest, APlainConnectionNeverOpensACertificateStore) {
  const std::string store = dir_.path() + "store.pem";
  {
    std::ifstream ca(certs_.caFile, std::ios::binary);
    std::ofstream(store, std::ios::binary) << ca.rdbuf();
  }
  // The server (the library too, with TLS set up) is made before the store is named.
  WsTestServer server;
  const ScopedEnv named("SSL_CERT_FILE", store.c_str());
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  const std::unique_ptr<const int, void (*)(const int*)> closeWatch(&watch, [](const int* fd) { ::close(*fd); });
  ASSERT_GE(inotify_add_watch(watch, store.c_str(), IN_OPEN), 0);
  {
    RecordingWsDelegate delegate;
    WebSocket ws;
    ASSERT_TRUE(ws.init(delegate, "ws://127.0.0.1:" + std::to_string(server.port()) + "/"));
    ASSERT_TRUE(framesUntil([&] { return delegate.count("open") == 1; }));
    ws.send(std::string("hi"));
    ASSERT_TRUE(framesUntil([&] { return !delegate.messages.empty(); }));
  }
  char events[4096];
  const ssize_t read = ::read(watch, events, sizeof events);
  EXPECT_LT(read, 0) << "the store was opened";
}

}  // namespace

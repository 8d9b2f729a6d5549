// The HTTP client and the downloader against servers that stall, drip, lie about
// sizes or send them where they must not go.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "DownloaderTestSupport.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "support/TestCertificates.h"
#include "support/WsTestServer.h"

namespace {

using gx::network::DownloaderHints;
using gx::network::DownloadTask;
using gx::network::HttpClient;
using gx::network::HttpRequest;
using gx::network::HttpResponse;
using gx::test::HttpReply;

// A raw HTTP server on 127.0.0.1: for each connection it reads the request head,
// sends `head`, then `piece` again and again with `pauseMs` between, until
// `limitBytes` of body went out, the client left or the server stops.
class StreamingHttpPeer {
 public:
  StreamingHttpPeer(std::string head, std::string piece, int pauseMs, size_t limitBytes)
      : head_(std::move(head)), piece_(std::move(piece)), pauseMs_(pauseMs), limitBytes_(limitBytes) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(addr);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
      ::close(listener_);
      throw std::runtime_error("the streaming peer did not start");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~StreamingHttpPeer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  size_t bodyBytesSent() const { return sent_.load(); }

 private:
  bool ready(int fd, short events, int waitMs) {
    for (int waited = 0; !stop_ && waited <= waitMs; waited += 20) {
      pollfd p{fd, events, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }
  bool sendAll(int fd, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
      if (!ready(fd, POLLOUT, 10000)) return false;
      const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return false;
      at += static_cast<size_t>(n);
    }
    return true;
  }
  void run() {
    while (!stop_) {
      if (!ready(listener_, POLLIN, 100)) continue;
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request;
      char c = 0;
      while (request.find("\r\n\r\n") == std::string::npos && ready(fd, POLLIN, 5000) && ::recv(fd, &c, 1, 0) == 1) {
        request += c;
      }
      sent_ = 0;
      if (sendAll(fd, head_)) {
        while (!stop_ && sent_ < limitBytes_ && sendAll(fd, piece_)) {
          sent_ += piece_.size();
          // Sliced, so a stopping peer does not sleep out a long pause.
          for (int slept = 0; !stop_ && slept < pauseMs_; slept += 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }
      }
      ::close(fd);
    }
  }

  std::string head_;
  std::string piece_;
  int pauseMs_;
  size_t limitBytes_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> sent_{0};
  std::thread thread_;
};

struct HostileSeen {
  std::string tag;
  bool succeeded = false;
  int64_t code = 0;
  size_t bodySize = 0;
  std::string error;
  size_t bodyCapacity = 0;
};

class HttpHostilePeerTest : public gxtest::HttpFixture {
 protected:
  void TearDown() override {
    HttpClient::destroyInstance();
    // What a client detached earlier in the test left behind (destroyInstance
    // of no client releases nothing).
    HttpClient::releaseLeftRequests();
    gxtest::HttpFixture::TearDown();
  }
  void send(const std::string& tag, const std::string& url) {
    auto* request = new HttpRequest();
    request->setTag(tag);
    request->setUrl(url);
    request->setMethod(gx::network::RequestMethod::GET);
    request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
      seen_.push_back({response->getHttpRequest()->getTag(), response->isSucceed(), response->getResponseCode(),
                       response->getResponseData().size(), response->getErrorText(),
                       response->getResponseData().capacity()});
    });
    HttpClient::getInstance()->send(request);
    request->release();
  }
  // Serves the found "sslca.pem" from a search path of its own.
  void trustCa(const std::string& caFile) {
    search_.write("sslca.pem", gxtest::downloadTestRead(caFile));
    gx::FileUtils::getInstance()->setSearchPaths({search_.path()});
    gx::FileUtils::getInstance()->purgeCachedEntries();
  }
  std::vector<HostileSeen> seen_;
  gx::test::TempDir search_;
};

TEST_F(HttpHostilePeerTest, SilentAndDrippingServersFailAfterTheReadTimeoutAndTheQueueMovesOn) {
  gxtest::SilentListener silent;
  // Headers at once, then one body byte every 3 s of a promised thousand.
  StreamingHttpPeer drip("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", "x", 3000, 1000);
  server().on("/ok1", HttpReply{200, "first"});
  server().on("/ok2", HttpReply{200, "second"});
  HttpClient::getInstance()->setTimeoutForRead(1);
  send("silent", "http://127.0.0.1:" + std::to_string(silent.port()) + "/");
  send("drip", drip.url("/"));
  send("ok1", server().url("/ok1"));
  send("ok2", server().url("/ok2"));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 4; }));
  ASSERT_EQ(seen_[0].tag, "silent");
  ASSERT_EQ(seen_[1].tag, "drip");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(seen_[i].tag);
    EXPECT_FALSE(seen_[i].succeeded);
    EXPECT_EQ(seen_[i].code, -1);
    EXPECT_NE(seen_[i].error.find("too slow"), std::string::npos) << seen_[i].error;
  }
  for (int i = 2; i < 4; ++i) {
    SCOPED_TRACE(seen_[i].tag);
    EXPECT_TRUE(seen_[i].succeeded) << seen_[i].error;
    EXPECT_EQ(seen_[i].code, 200);
  }
}

TEST_F(HttpHostilePeerTest, ADripFastEnoughForTheIdleLimitIsCutAtTheTotalLimitAndTheQueueMovesOn) {
  EXPECT_EQ(HttpClient::getInstance()->getMaxRequestSeconds(), 120);
  // Headers at once, then two body bytes a second of a promised hundred thousand:
  // more than the idle limit's byte a second.
  StreamingHttpPeer drip("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "xx", 1000, 100000);
  server().on("/after", HttpReply{200, "after"});
  HttpClient::getInstance()->setMaxRequestSeconds(3);
  const auto start = std::chrono::steady_clock::now();
  send("drip", drip.url("/"));
  send("after", server().url("/after"));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 2; }, 20000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_GT(drip.bodyBytesSent(), 2u);
  ASSERT_EQ(seen_[0].tag, "drip");
  EXPECT_FALSE(seen_[0].succeeded);
  EXPECT_EQ(seen_[0].code, -1);
  EXPECT_NE(seen_[0].error.find("timed out"), std::string::npos) << seen_[0].error;
  EXPECT_TRUE(seen_[1].succeeded) << seen_[1].error;
  EXPECT_EQ(seen_[1].code, 200);
}

TEST_F(HttpHostilePeerTest, ABodyIsHeldInAboutItsOwnBytes) {
  HttpClient::getInstance()->setMaxBodyBytes(3000000);
  const size_t size = 2900000;
  server().on("/announced", HttpReply{200, std::string(size, 'a')});
  // No length: the body ends when the server closes.
  StreamingHttpPeer unannounced("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", std::string(100000, 'u'), 0, size);
  send("announced", server().url("/announced"));
  send("unannounced", unannounced.url("/"));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 2; }));
  for (const HostileSeen& seen : seen_) {
    SCOPED_TRACE(seen.tag);
    EXPECT_TRUE(seen.succeeded) << seen.error;
    EXPECT_EQ(seen.bodySize, size);
  }
  // A length the server announced is reserved at once (and one byte for a
  // terminator); a body of unknown length grows no further than the cap.
  EXPECT_LE(seen_[0].bodyCapacity, size + 1);
  EXPECT_LE(seen_[1].bodyCapacity, 3000001u);
}

TEST_F(HttpHostilePeerTest, BodiesPastTheInMemoryCapFail) {
  EXPECT_EQ(HttpClient::getInstance()->getMaxBodyBytes(), int64_t{64} << 20);
  // Claims 2 GiB and streams until the client gives up (bounded past the default cap).
  StreamingHttpPeer liar("HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n", std::string(1 << 16, 'L'), 0,
                         size_t{80} << 20);
  send("liar", liar.url("/huge"));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 1; }, 60000));
  EXPECT_FALSE(seen_[0].succeeded);
  EXPECT_EQ(seen_[0].code, -1);
  EXPECT_EQ(seen_[0].bodySize, 0u);
  EXPECT_NE(seen_[0].error.find("larger than 67108864 bytes"), std::string::npos) << seen_[0].error;

  HttpClient::getInstance()->setMaxBodyBytes(1000);
  server().on("/fits", HttpReply{200, std::string(1000, 'f')});
  server().on("/over", HttpReply{200, std::string(1001, 'o')});
  send("fits", server().url("/fits"));
  send("over", server().url("/over"));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 3; }));
  EXPECT_TRUE(seen_[1].succeeded) << seen_[1].error;
  EXPECT_EQ(seen_[1].bodySize, 1000u);
  EXPECT_FALSE(seen_[2].succeeded);
  EXPECT_EQ(seen_[2].code, -1);
  EXPECT_NE(seen_[2].error.find("larger than 1000 bytes"), std::string::npos) << seen_[2].error;
}

TEST_F(HttpHostilePeerTest, FetchesOnlyHttpAndHttpsAndNeverRedirectsFromHttpsToHttp) {
  gx::test::TempDir certDir;
  const gx::test::TestCertificates certs = gx::test::makeTestCertificates(certDir.path());
  gx::test::HttpTestServer::Options options;
  options.certificateFile = certs.serverFile;
  gx::test::HttpTestServer tlsServer(options);
  trustCa(certs.caFile);
  server().on("/plain", HttpReply{200, "plain"});
  tlsServer.on("/secure", HttpReply{200, "secure"});
  tlsServer.on("/down", HttpReply{302, "", {{"Location", server().url("/plain")}}});
  tlsServer.on("/across", HttpReply{302, "", {{"Location", tlsServer.url("/secure")}}});
  server().on("/up", HttpReply{302, "", {{"Location", tlsServer.url("/secure")}}});
  dir_.write("local.txt", "local");

  struct SchemeCase {
    const char* tag;
    std::string url;
    bool allowed;
  };
  const SchemeCase cases[] = {
      {"https to http", tlsServer.url("/down"), false},
      {"https to https", tlsServer.url("/across"), true},
      {"http to https", server().url("/up"), true},
      {"file", "file://" + dir_.path() + "local.txt", false},
      {"dict", "dict://127.0.0.1:" + std::to_string(server().port()) + "/d:word", false},
      {"gopher", "gopher://user:secret@127.0.0.1:" + std::to_string(server().port()) + "/", false},
  };
  testing::internal::CaptureStdout();
  for (const SchemeCase& c : cases) send(c.tag, c.url);
  const bool answered = framesUntil([&] { return seen_.size() == std::size(cases); });
  const std::string logged = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(answered);
  // One line per refusal, naming scheme and host but never the credentials.
  EXPECT_NE(logged.find("HttpClient: refused https://127.0.0.1 or a redirect from it"), std::string::npos) << logged;
  EXPECT_NE(logged.find("HttpClient: refused file://"), std::string::npos) << logged;
  EXPECT_NE(logged.find("HttpClient: refused gopher://127.0.0.1 "), std::string::npos) << logged;
  EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].tag);
    EXPECT_EQ(seen_[i].succeeded, cases[i].allowed) << seen_[i].error;
    EXPECT_EQ(seen_[i].code, cases[i].allowed ? 200 : -1);
  }
  // The plain server never heard of the refused redirect, nor of the other schemes.
  EXPECT_TRUE(server().requestsTo("/plain").empty());
  EXPECT_EQ(server().requests().size(), 1u);  // the allowed "/up"
}

TEST_F(HttpHostilePeerTest, DownloaderCapsDataTasksAndKeepsToHttpAndHttps) {
  gx::test::TempDir certDir;
  const gx::test::TestCertificates certs = gx::test::makeTestCertificates(certDir.path());
  gx::test::HttpTestServer::Options options;
  options.certificateFile = certs.serverFile;
  gx::test::HttpTestServer tlsServer(options);
  trustCa(certs.caFile);
  EXPECT_EQ(DownloaderHints().maxInMemoryBodyBytes, int64_t{64} << 20);
  server().on("/fits", HttpReply{200, std::string(1000, 'f')});
  server().on("/over", HttpReply{200, std::string(1001, 'o')});
  server().on("/plain", HttpReply{200, "plain"});
  tlsServer.on("/down", HttpReply{302, "", {{"Location", server().url("/plain")}}});
  dir_.write("local.txt", "local");

  DownloaderHints hints;
  hints.maxInMemoryBodyBytes = 1000;
  gxtest::RecordingDownloader rec(hints);  // finds sslca.pem when it is made
  rec.downloader->createDownloadDataTask(server().url("/fits"), "fits");
  rec.downloader->createDownloadDataTask(server().url("/over"), "over");
  // Files stream to disk: the cap is not theirs.
  const std::string path = dir_.path() + "over.bin";
  rec.downloader->createDownloadFileTask(server().url("/over"), path, "file");
  rec.downloader->createDownloadDataTask(tlsServer.url("/down"), "down");
  rec.downloader->createDownloadDataTask("file://" + dir_.path() + "local.txt", "local");
  ASSERT_TRUE(framesUntil([&] { return rec.events.size() == 5; }));

  ASSERT_TRUE(rec.find("fits") && rec.find("over") && rec.find("file") && rec.find("down") && rec.find("local"));
  EXPECT_EQ(rec.find("fits")->kind, "data");
  EXPECT_EQ(rec.find("fits")->bytes.size(), 1000u);
  EXPECT_EQ(rec.find("over")->code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
  EXPECT_NE(rec.find("over")->text.find("larger than 1000 bytes"), std::string::npos) << rec.find("over")->text;
  EXPECT_EQ(rec.find("file")->kind, "file");
  EXPECT_EQ(gxtest::downloadTestRead(path).size(), 1001u);
  for (const char* refused : {"down", "local"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(rec.find(refused)->code, DownloadTask::DOWNLOAD_TRANSFER_FAILED);
  }
  EXPECT_TRUE(server().requestsTo("/plain").empty());
}

}  // namespace

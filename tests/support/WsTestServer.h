#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct lws_context;

namespace gxtest {

// A loopback WebSocket server on a thread of its own. It echoes every message,
// answers the text "fragments" with "frag-ment-ed" in three fragments, refuses
// the handshake on the path "/refuse", and records the frames it receives and
// the Origin header of the last handshake.
class WsTestServer {
 public:
  struct Options {
    bool deflate = false;   // offer permessage-deflate
    std::string certFile;   // serve TLS when both are set
    std::string keyFile;
  };
  struct Frame {
    size_t size = 0;
    bool fin = false;
  };

  explicit WsTestServer(const Options& options);
  WsTestServer() : WsTestServer(Options()) {}
  ~WsTestServer();
  WsTestServer(const WsTestServer&) = delete;
  WsTestServer& operator=(const WsTestServer&) = delete;

  // The bound port on 127.0.0.1, 0 when the server could not start.
  int port() const { return port_; }
  std::vector<Frame> frames() const;
  std::string lastOrigin() const;

  // Library callback glue.
  void recordFrame(size_t size, bool fin);
  void recordOrigin(const std::string& origin);

 private:
  struct lws_context* context_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Frame> frames_;
  std::string origin_;
};

// A listening socket on 127.0.0.1 that never answers: connections to it hang.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A CA and a leaf certificate for 127.0.0.1 and localhost signed by it, as PEM
// files in the folder. False when OpenSSL refused any step.
struct TestCertificates {
  std::string caFile;
  std::string certFile;
  std::string keyFile;
  std::string selfSignedCertFile;  // a leaf signed by itself
  std::string selfSignedKeyFile;
};
bool makeTestCertificates(const std::string& folder, TestCertificates& out);

}  // namespace gxtest

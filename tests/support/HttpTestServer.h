#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/TlsFront.h"

struct mg_context;
struct mg_connection;

namespace gx::test {

// One request as the HTTP test server saw it.
struct HttpSeenRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;  // as received
  std::string body;
  std::chrono::steady_clock::time_point at;  // when its head was read
  // The value of the first header of that name (any case); empty when absent.
  std::string header(const std::string& name) const;
  bool hasHeader(const std::string& name) const;
};

// What a path answers.
struct HttpReply {
  int status = 200;
  std::string body{};
  // Extra header lines (ETag, Accept-Ranges, Last-Modified, Location...).
  std::vector<std::pair<std::string, std::string>> headers{};
  bool ranges = false;          // a "Range: bytes=N-" or "bytes=N-M" GET is answered 206 with those bytes
  int delayMs = 0;              // waits before answering
  int64_t stallAfter = -1;      // sends this many body bytes, then holds until released
  bool cutShort = false;        // announces the whole body, sends half and closes
  bool noLength = false;        // sends no Content-Length (the body ends with the connection)
  int chunkBytes = 0;           // with chunkDelayMs: the body in pieces of this size
  int chunkDelayMs = 0;
};

// An HTTP server on loopback (civetweb on 127.0.0.1, port chosen by the system;
// https through a TLS front when a certificate file is given) answering scripted
// replies per path and recording what it saw. Unknown paths get a 404.
class HttpTestServer {
 public:
  struct Options {
    std::string certificateFile;  // leaf certificate followed by its key: serve https
  };

  HttpTestServer();
  explicit HttpTestServer(Options options);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port><path>" (or https).
  std::string url(const std::string& path) const;

  void on(const std::string& path, HttpReply reply);
  std::vector<HttpSeenRequest> requests() const;
  std::vector<HttpSeenRequest> requestsTo(const std::string& path) const;
  // Ends every held reply (its connection closes).
  void releaseStalls();
  // Back to no replies and no record; held replies end.
  void reset();

 private:
  static int onRequest(mg_connection* conn);
  void handle(mg_connection* conn);
  bool holdUntilReleased();

  Options options_;
  mg_context* ctx_ = nullptr;
  int port_ = 0;
  std::unique_ptr<TlsFront> tls_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  uint64_t releaseGeneration_ = 0;
  bool stopping_ = false;
  std::map<std::string, std::shared_ptr<const HttpReply>> replies_;  // shared: bodies may be large
  std::vector<HttpSeenRequest> log_;
};

// A loopback port where nothing listens (connections are refused).
int closedLoopbackPort();

}  // namespace gx::test

/*
 * Serves scripted replies from civetweb worker threads and logs each request. A request enters
 * through onRequest(), which finds the server object and calls handle(); that reads the request,
 * logs it, looks up the reply by path and writes head and body by hand, so that broken or slow
 * answers can be staged. One mutex guards the replies, the log and the release state shared by the
 * workers and the test's thread. It is not held while a reply is sent, so a slow reply does not
 * block the others.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "CivetwebStop.h"

namespace gx::test {
namespace {

// Codes not listed still get a reason phrase, so a test may script any status.
const char* httpTestReason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// False once the peer is gone.
bool httpTestWrite(mg_connection* conn, const char* bytes, size_t length) {
  // mg_write takes at most an int's worth at a time.
  while (length > 0) {
    // At most 1 MiB a turn: a body of 2.5 MiB goes out in three pieces.
    const size_t piece = std::min(length, static_cast<size_t>(1) << 20);
    if (mg_write(conn, bytes, piece) <= 0) return false;
    bytes += piece;
    length -= piece;
  }
  return true;
}

}  // namespace

std::string HttpSeenRequest::header(const std::string& name) const {
  for (const auto& field : headers) {
    if (strcasecmp(field.first.c_str(), name.c_str()) == 0) return field.second;
  }
  return std::string();
}

bool HttpSeenRequest::hasHeader(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& field) { return strcasecmp(field.first.c_str(), name.c_str()) == 0; });
}

HttpTestServer::HttpTestServer() : HttpTestServer(Options()) {}

HttpTestServer::HttpTestServer(Options options) : options_(std::move(options)) {
  // Port 0 lets the system pick a free one. A delayed or held reply occupies its worker thread
  // throughout, so there are enough threads for others to be answered meanwhile.
  const char* opts[] = {"listening_ports", "127.0.0.1:0", "num_threads", "24", "enable_keep_alive", "no", nullptr};
  mg_callbacks callbacks;
  std::memset(&callbacks, 0, sizeof(callbacks));
  callbacks.begin_request = &HttpTestServer::onRequest;
  ctx_ = mg_start(&callbacks, this, opts);
  if (!ctx_) throw std::runtime_error("the HTTP test server did not start");
  mg_server_port ports[4];
  if (mg_get_server_ports(ctx_, 4, ports) < 1) {
    // The destructor does not run for a constructor that throws, so the server is stopped by hand
    // here and in the catch below.
    mg_stop(ctx_);
    throw std::runtime_error("the HTTP test server has no port");
  }
  port_ = ports[0].port;
  if (!options_.certificateFile.empty()) {
    try {
      tls_ = std::make_unique<TlsFront>(options_.certificateFile, port_);
    } catch (...) {
      mg_stop(ctx_);
      throw;
    }
    // From here on port() and url() name the TLS front, not the plain server behind it.
    port_ = tls_->port();
  }
}

HttpTestServer::~HttpTestServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that a worker about to wait cannot miss it. Held replies must be
    // woken before the server stops, or their workers would sit out the wait.
    stopping_ = true;
  }
  released_.notify_all();
  tls_.reset();
  gx::stopCivetwebPromptly(ctx_);
}

std::string HttpTestServer::url(const std::string& path) const {
  return std::string(options_.certificateFile.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_) +
         path;
}

void HttpTestServer::on(const std::string& path, HttpReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replacing a reply leaves a request already being answered with the old one, which its shared
  // pointer keeps alive.
  replies_[path] = std::make_shared<const HttpReply>(std::move(reply));
}

std::vector<HttpSeenRequest> HttpTestServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_;
}

std::vector<HttpSeenRequest> HttpTestServer::requestsTo(const std::string& path) const {
  std::vector<HttpSeenRequest> seen;
  // requests() returns a copy taken under the lock, so the loop runs without it.
  for (const HttpSeenRequest& request : requests()) {
    if (request.path == path) seen.push_back(request);
  }
  return seen;
}

void HttpTestServer::releaseStalls() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A counter rather than a flag: it frees the replies held now, while one that starts to wait
    // later remembers the new number and needs another release.
    ++releaseGeneration_;
  }
  released_.notify_all();
}

void HttpTestServer::reset() {
  // Called before the lock is taken, because it locks the same non-recursive mutex itself.
  releaseStalls();
  std::lock_guard<std::mutex> lock(mutex_);
  replies_.clear();
  log_.clear();
}

// Returns true when released or stopping and false when the time runs out.
bool HttpTestServer::holdUntilReleased() {
  std::unique_lock<std::mutex> lock(mutex_);
  const uint64_t generation = releaseGeneration_;
  // Bounded, so a forgotten release cannot hang a test run.
  return released_.wait_for(lock, std::chrono::seconds(30),
                            [&] { return stopping_ || releaseGeneration_ != generation; });
}

int HttpTestServer::onRequest(mg_connection* conn) {
  auto* self = static_cast<HttpTestServer*>(mg_get_user_data(mg_get_context(conn)));
  self->handle(conn);
  // A nonzero result tells civetweb that the request has been answered, so it adds no reply of its
  // own.
  return 1;
}

void HttpTestServer::handle(mg_connection* conn) {
  const mg_request_info* info = mg_get_request_info(conn);
  HttpSeenRequest seen;
  seen.at = std::chrono::steady_clock::now();
  seen.method = info->request_method ? info->request_method : "";
  seen.path = info->local_uri ? info->local_uri : "";
  for (int i = 0; i < info->num_headers; ++i) {
    seen.headers.emplace_back(info->http_headers[i].name, info->http_headers[i].value);
  }
  char chunk[4096];
  for (int n; (n = mg_read(conn, chunk, sizeof(chunk))) > 0;) seen.body.append(chunk, static_cast<size_t>(n));

  std::shared_ptr<const HttpReply> found;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged before any delay or reply, so a client that has its answer can rely on finding the
    // request in the log.
    log_.push_back(seen);
    auto it = replies_.find(seen.path);
    if (it != replies_.end()) found = it->second;
  }
  if (!found) {
    HttpReply missing;
    missing.status = 404;
    missing.body = "not found";
    found = std::make_shared<const HttpReply>(std::move(missing));
  }
  const HttpReply& reply = *found;
  if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));

  int status = reply.status;
  size_t from = 0;  // the body is sent from here
  // This end is exclusive, whereas the last byte in a Range or Content-Range header is inclusive.
  size_t to = reply.body.size();  // up to here
  std::string extra;
  const std::string range = seen.header("Range");
  if (reply.ranges && seen.method == "GET" && range.compare(0, 6, "bytes=") == 0) {
    size_t used = 0;
    from = std::stoul(range.substr(6), &used);
    const size_t dash = 6 + used;
    // For a 10-byte body, "bytes=2-5" gives from 2, dash 7 and to 6, so 4 bytes go out as "bytes
    // 2-5/10". With "bytes=2-" nothing follows the dash and to stays 10.
    if (dash + 1 < range.size() && range[dash] == '-') to = std::min(to, std::stoul(range.substr(dash + 1)) + 1);
    if (from >= to) {
      status = 416;
      // Both ends move to the end of the body, so the 416 has length 0.
      from = to = reply.body.size();
    } else {
      status = 206;
      extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(to - 1) + "/" +
              std::to_string(reply.body.size()) + "\r\n";
    }
  }
  const char* body = reply.body.data() + from;
  const size_t length = to - from;
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + httpTestReason(status) + "\r\n";
  if (!reply.noLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
  for (const auto& field : reply.headers) head += field.first + ": " + field.second + "\r\n";
  head += extra + "Connection: close\r\n\r\n";
  httpTestWrite(conn, head.data(), head.size());
  // The head still announces the length a GET would have had.
  if (seen.method == "HEAD") return;
  if (reply.cutShort) {
    // Closing after half the announced length makes the client see a truncated transfer; 7 bytes
    // announced means 3 sent.
    httpTestWrite(conn, body, length / 2);
    return;
  }
  // Zero counts too: the head goes out and the body is held back entirely. The order of these
  // branches means cutShort wins over a stall, and a stall over chunks.
  if (reply.stallAfter >= 0) {
    httpTestWrite(conn, body, std::min(length, static_cast<size_t>(reply.stallAfter)));
    holdUntilReleased();
    return;
  }
  if (reply.chunkBytes > 0) {
    for (size_t at = 0; at < length; at += static_cast<size_t>(reply.chunkBytes)) {
      // A client that went away ends the trickle rather than the server's shutdown.
      if (!httpTestWrite(conn, body + at, std::min(length - at, static_cast<size_t>(reply.chunkBytes)))) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(reply.chunkDelayMs));
    }
    return;
  }
  httpTestWrite(conn, body, length);
}

// Binds to port 0 to have the system choose a free port, reads the number back and closes the
// socket without ever listening. Returns 0 if binding fails. The port is not reserved afterwards,
// so use it promptly.
int closedLoopbackPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) {
    socklen_t length = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    port = ntohs(addr.sin_port);
  }
  ::close(fd);
  return port;
}

}  // namespace gx::test

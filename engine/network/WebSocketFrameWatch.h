#pragma once
// A server must never mask its frames (RFC 6455, 5.1), but libwebsockets
// unmasks and delivers them, and tells its callbacks nothing of the mask. So
// the library's own reads of client connections (recv for ws, SSL_read for wss)
// pass through a watch that follows each connection's frame headers from the
// end of the handshake response. At a masked frame the read ends just before
// it, and later reads of that connection only drain the socket: the library
// never parses the frame, and the network thread fails the connection (1002).
// Network thread only; other threads' reads pass through untouched.

#include <openssl/types.h>

#include <cstddef>
#include <cstdint>

struct lws;

namespace gx {
namespace network {

// One connection's frame headers, followed byte by byte through what the
// library reads, from the end of the handshake response on. Payload bytes are
// skipped without being looked at.
class WsFrameFollower {
 public:
  WsFrameFollower(const struct lws* wsi, int fd, SSL* ssl) : wsi_(wsi), fd_(fd), ssl_(ssl) {}

  const struct lws* wsi() const { return wsi_; }
  bool reads(int fd) const { return !ssl_ && fd == fd_; }
  bool reads(const SSL* ssl) const { return ssl_ && ssl == ssl_; }
  bool masked() const { return masked_; }

  // `length` bytes were read: how many of them the library may have. Fewer
  // when a masked frame begins among them: the bytes before its header.
  size_t follow(const unsigned char* bytes, size_t length);

 private:
  enum class Phase { kResponse, kHeader, kPayload };
  // Where the response's reading stands: inside a line, at the start of one,
  // or after a CR that starts one.
  enum class Line { kInside, kStart, kStartAfterCr };
  static constexpr size_t kEarlierRead = SIZE_MAX;
  void startPayload();

  const struct lws* wsi_;
  int fd_;
  SSL* ssl_;
  Phase phase_ = Phase::kResponse;
  Line line_ = Line::kInside;
  unsigned char header_[10] = {};
  int have_ = 0;
  int need_ = 2;
  size_t headerStart_ = kEarlierRead;  // where the header being read began in this read
  uint64_t payloadLeft_ = 0;
  bool masked_ = false;
};

class WsFrameWatch {
 public:
  // Puts the watch in the library's reads, once per process. False when the
  // library's imports could not be found (nothing is watched then).
  static bool install();
  // Starts following a connection whose handshake request is about to go out.
  static void watch(struct lws* wsi);
  static void forget(const struct lws* wsi);
  // True once the connection's peer sent a masked frame.
  static bool sawMaskedFrame(const struct lws* wsi);
};

}  // namespace network
}  // namespace gx

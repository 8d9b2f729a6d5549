#include "network/WebSocketFrameWatch.h"

#include <libwebsockets.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "network/WebSocketLibraryImports.h"

namespace gx {
namespace network {

namespace {

using RecvFunction = ssize_t (*)(int, void*, size_t, int);
using SslReadFunction = int (*)(SSL*, void*, int);

// The library's own targets, set before its slots lead here.
std::atomic<void*> g_libraryRecv{nullptr};
std::atomic<void*> g_librarySslRead{nullptr};

// The connections the network thread follows. The library reads them on that
// thread only, so each thread has its own list and others find theirs empty.
std::vector<std::unique_ptr<WsFrameFollower>>& followers() {
  static thread_local std::vector<std::unique_ptr<WsFrameFollower>> list;
  return list;
}

template <class Key>
WsFrameFollower* followerReading(Key key) {
  for (auto& follower : followers())
    if (follower->reads(key)) return follower.get();
  return nullptr;
}

// Reads and drops what the connection still has, then answers as the library
// expects of a connection with nothing to read now (or one the peer ended). A
// peer that keeps sending is drained a bounded amount per read.
constexpr int kDrainReads = 64;

ssize_t drainedRecv(RecvFunction read, int fd, void* buffer, size_t length, int flags) {
  for (int i = 0; i < kDrainReads; ++i) {
    const ssize_t n = read(fd, buffer, length, flags | MSG_DONTWAIT);
    if (n <= 0) return n;
  }
  errno = EAGAIN;  // the rest waits for the next read
  return -1;
}

int drainedSslRead(SslReadFunction read, SSL* ssl, void* buffer, int length) {
  for (int i = 0; i < kDrainReads; ++i) {
    const int n = read(ssl, buffer, length);
    if (n <= 0) return n;
  }
  return -1;  // without a reason to wait for, the library ends the connection
}

ssize_t watchedRecv(int fd, void* buffer, size_t length, int flags) {
  const auto read = reinterpret_cast<RecvFunction>(g_libraryRecv.load(std::memory_order_acquire));
  WsFrameFollower* follower = (flags & MSG_PEEK) ? nullptr : followerReading(fd);
  if (!follower) return read(fd, buffer, length, flags);
  if (follower->masked()) return drainedRecv(read, fd, buffer, length, flags);
  const ssize_t n = read(fd, buffer, length, flags);
  if (n <= 0) return n;
  const size_t given = follower->follow(static_cast<const unsigned char*>(buffer), static_cast<size_t>(n));
  if (given > 0) return static_cast<ssize_t>(given);
  return drainedRecv(read, fd, buffer, length, flags);
}

int watchedSslRead(SSL* ssl, void* buffer, int length) {
  const auto read = reinterpret_cast<SslReadFunction>(g_librarySslRead.load(std::memory_order_acquire));
  WsFrameFollower* follower = followerReading(static_cast<const SSL*>(ssl));
  if (!follower) return read(ssl, buffer, length);
  if (follower->masked()) return drainedSslRead(read, ssl, buffer, length);
  const int n = read(ssl, buffer, length);
  if (n <= 0) return n;
  const size_t given = follower->follow(static_cast<const unsigned char*>(buffer), static_cast<size_t>(n));
  if (given > 0) return static_cast<int>(given);
  return drainedSslRead(read, ssl, buffer, length);
}

}  // namespace

size_t WsFrameFollower::follow(const unsigned char* bytes, size_t length) {
  size_t at = 0;
  while (at < length && !masked_) {
    switch (phase_) {
      case Phase::kResponse: {
        // The handshake response ends with the first empty line. As the library
        // reads it, a line ends at LF with or without a CR before it: CRLF CRLF,
        // LF LF, CRLF LF and LF CRLF all end it.
        const unsigned char c = bytes[at++];
        if (c == '\n') {
          if (line_ != Line::kInside) phase_ = Phase::kHeader;
          line_ = Line::kStart;
        } else {
          line_ = c == '\r' && line_ == Line::kStart ? Line::kStartAfterCr : Line::kInside;
        }
        break;
      }
      case Phase::kHeader:
        if (have_ == 0) headerStart_ = at;
        header_[have_++] = bytes[at++];
        if (have_ == 2) {
          if (header_[1] & 0x80) {
            masked_ = true;
            // The library gets what came before the header, when it began in this read.
            return headerStart_ != kEarlierRead ? headerStart_ : 0;
          }
          const int shortLength = header_[1] & 0x7F;
          need_ = shortLength == 126 ? 4 : (shortLength == 127 ? 10 : 2);
        }
        if (have_ >= 2 && have_ == need_) startPayload();
        break;
      case Phase::kPayload: {
        const uint64_t take = std::min<uint64_t>(payloadLeft_, length - at);
        at += static_cast<size_t>(take);
        payloadLeft_ -= take;
        if (payloadLeft_ == 0) phase_ = Phase::kHeader;
        break;
      }
    }
  }
  headerStart_ = kEarlierRead;  // a header the next read goes on with began in this one
  return length;
}

void WsFrameFollower::startPayload() {
  const int shortLength = header_[1] & 0x7F;
  uint64_t length = static_cast<uint64_t>(shortLength);
  if (shortLength == 126) length = (uint64_t{header_[2]} << 8) | header_[3];
  if (shortLength == 127) {
    length = 0;
    for (int i = 2; i < 10; ++i) length = (length << 8) | header_[i];
  }
  have_ = 0;
  payloadLeft_ = length;
  phase_ = length > 0 ? Phase::kPayload : Phase::kHeader;
}

bool WsFrameWatch::install() {
  static bool installed = false;
  static std::once_flag once;
  std::call_once(once, [] {
    const bool recvFound = wsRedirectLibraryImport("recv", reinterpret_cast<void*>(&watchedRecv), g_libraryRecv);
    const bool sslReadFound =
        wsRedirectLibraryImport("SSL_read", reinterpret_cast<void*>(&watchedSslRead), g_librarySslRead);
    installed = recvFound && sslReadFound;
  });
  return installed;
}

void WsFrameWatch::watch(struct lws* wsi) {
  if (!wsi || (!g_libraryRecv.load() && !g_librarySslRead.load())) return;
  forget(wsi);
  SSL* ssl = lws_is_ssl(wsi) ? lws_get_ssl(wsi) : nullptr;
  followers().push_back(std::make_unique<WsFrameFollower>(wsi, ssl ? -1 : lws_get_socket_fd(wsi), ssl));
}

void WsFrameWatch::forget(const struct lws* wsi) {
  auto& list = followers();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->wsi() == wsi) {
      list.erase(it);
      return;
    }
  }
}

bool WsFrameWatch::sawMaskedFrame(const struct lws* wsi) {
  for (const auto& follower : followers())
    if (follower->wsi() == wsi) return follower->masked();
  return false;
}

}  // namespace network
}  // namespace gx

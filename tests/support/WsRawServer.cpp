/*
 * Speaks the server side of WebSocket by hand over a loopback TCP socket, so that tests can choose
 * the frames, their pace and how a close is met. One thread does the socket work: run() accepts a
 * connection and serve() handles it to its end, so a second client waits in the listen queue.
 * After handshake(), serve() sends what produce() builds for the chosen mode and takes in the
 * client's frames with readFrame(). Callers on other threads share the stop flag, the atomic
 * progress values and the mutex-guarded list of close statuses with it.
 */
#include "support/WsRawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <poll.h>
#include <linux/sockios.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace gxtest {
namespace {

using WsRawClock = std::chrono::steady_clock;

// Waits for the events in short slices so a stopping server never hangs.
bool wsRawWait(int fd, short events, int waitMs, const std::atomic<bool>& stop) {
  const auto until = WsRawClock::now() + std::chrono::milliseconds(waitMs);
  while (!stop.load()) {
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, 20);
    // A hang-up or error counts as ready too; the caller's next recv or send then reports it.
    if (n > 0) return true;
    if (n < 0 || WsRawClock::now() >= until) return false;
  }
  return false;
}

// The wait starts anew for each piece, so waitMs limits the silence between pieces, not the whole
// read. On false, part of out may already be filled.
bool wsRawReadExact(int fd, unsigned char* out, size_t length, int waitMs, const std::atomic<bool>& stop) {
  size_t got = 0;
  while (got < length) {
    if (!wsRawWait(fd, POLLIN, waitMs, stop)) return false;
    const ssize_t n = ::recv(fd, out + got, length - got, 0);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// Lengths up to 125 fit the second byte; 126 there announces two length bytes and 127 eight, high
// byte first. A length of 300 gives 126, 0x01, 0x2C.
std::string wsRawFrameHeader(int firstByte, size_t length, bool masked = false) {
  std::string head(1, static_cast<char>(firstByte));
  const char maskBit = masked ? static_cast<char>(0x80) : 0;
  if (length < 126) {
    head += static_cast<char>(length | maskBit);
  } else if (length <= 0xFFFF) {
    head += static_cast<char>(126 | maskBit);
    head += static_cast<char>(length >> 8);
    head += static_cast<char>(length & 0xFF);
  } else {
    head += static_cast<char>(127 | maskBit);
    for (int shift = 56; shift >= 0; shift -= 8) head += static_cast<char>((length >> shift) & 0xFF);
  }
  return head;
}

}  // namespace

// A key that is not empty sets the mask bit and goes between header and payload. It must be four
// bytes long, as the XOR goes through its indexes 0 to 3.
std::string WsRawServer::frame(int firstByte, const std::string& payload, const std::string& maskKey) {
  std::string bytes = wsRawFrameHeader(firstByte, payload.size(), !maskKey.empty()) + maskKey;
  const size_t start = bytes.size();
  bytes += payload;
  if (!maskKey.empty()) {
    for (size_t i = 0; i < payload.size(); ++i) bytes[start + i] = static_cast<char>(payload[i] ^ maskKey[i % 4]);
  }
  return bytes;
}

// Returns a copy taken under the lock, as readFrame() may be appending on the server thread.
std::vector<int> WsRawServer::closeStatuses() const {
  std::lock_guard<std::mutex> lock(closeMutex_);
  return closeStatuses_;
}

WsRawServer::WsRawServer(const Options& options) : options_(options) {
  // The port stays 0 in the address, so the system picks one, and getsockname() reads it back.
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(addr);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (listener_ >= 0) ::close(listener_);
    throw std::runtime_error("the raw WebSocket server did not start");
  }
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { run(); });
}

WsRawServer::~WsRawServer() {
  stop_.store(true);
  // The thread is joined before the listener closes, so run() never polls a closed descriptor.
  if (thread_.joinable()) thread_.join();
  ::close(listener_);
}

void WsRawServer::run() {
  while (!stop_.load()) {
    if (!wsRawWait(listener_, POLLIN, 100, stop_)) continue;
    const int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    serve(fd);
    ::close(fd);
  }
}

bool WsRawServer::sendAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    if (!wsRawWait(fd, POLLOUT, 10000, stop_)) return false;
    // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE could
    // end the test program.
    const ssize_t n = ::send(fd, bytes, length, MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

bool WsRawServer::handshake(int fd) {
  std::string request;
  char c = 0;
  while (request.size() < 16384 && request.find("\r\n\r\n") == std::string::npos) {
    // One byte at a time, so that a frame sent right behind the request stays in the socket for
    // readFrame().
    if (!wsRawWait(fd, POLLIN, 5000, stop_) || ::recv(fd, &c, 1, 0) != 1) return false;
    request += c;
  }
  std::string key;
  size_t at = 0;
  while ((at = request.find("\r\n", at)) != std::string::npos) {
    at += 2;
    if (strncasecmp(request.c_str() + at, "Sec-WebSocket-Key:", 18) == 0) {
      const size_t end = request.find("\r\n", at);
      // 18 is the length of "Sec-WebSocket-Key:". A value of spaces alone is erased whole and
      // fails the check below.
      key = request.substr(at + 18, end - at - 18);
      key.erase(0, key.find_first_not_of(' '));
      break;
    }
  }
  if (key.empty()) return false;
  const std::string accept = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(accept.data()), accept.size(), digest);
  unsigned char encoded[64] = {0};
  // The 20 digest bytes become 28 Base64 characters and a terminating zero, well within the 64.
  EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
  const std::string& eol = options_.responseLineEnd;
  const std::string reply = "HTTP/1.1 101 Switching Protocols" + eol + "Upgrade: websocket" + eol +
                            "Connection: Upgrade" + eol + "Sec-WebSocket-Accept: " +
                            reinterpret_cast<char*>(encoded) + eol + options_.responseEnd;
  // The last responseHeldBack bytes go out after a pause, so the client sees the reply in two
  // parts. With 129 bytes and 4 held back, 125 go first; min() keeps a larger setting from
  // wrapping below zero.
  const size_t first = reply.size() - std::min(options_.responseHeldBack, reply.size());
  if (!sendAll(fd, reply.data(), first)) return false;
  if (first == reply.size()) return true;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return sendAll(fd, reply.data() + first, reply.size() - first);
}

// Returns the opcode with the unmasked payload, or -1 on timeout, stop, lost connection or excess
// length. waitMs applies to the first two bytes; once a frame has begun, its other parts get 5 s.
int WsRawServer::readFrame(int fd, int waitMs, std::string& payload) {
  unsigned char head[2];
  if (!wsRawReadExact(fd, head, 2, waitMs, stop_)) return -1;
  uint64_t length = head[1] & 0x7F;
  unsigned char extended[8];
  if (length == 126) {
    if (!wsRawReadExact(fd, extended, 2, 5000, stop_)) return -1;
    length = (static_cast<uint64_t>(extended[0]) << 8) | extended[1];
  } else if (length == 127) {
    if (!wsRawReadExact(fd, extended, 8, 5000, stop_)) return -1;
    length = 0;
    for (unsigned char byte : extended) length = (length << 8) | byte;
  }
  if (length > (1u << 20)) return -1;  // clients here send short frames only
  // An all-zero mask leaves the bytes of an unmasked frame as they are in the XOR below.
  unsigned char mask[4] = {0, 0, 0, 0};
  if ((head[1] & 0x80) && !wsRawReadExact(fd, mask, 4, 5000, stop_)) return -1;
  std::vector<unsigned char> bytes(length);
  if (length && !wsRawReadExact(fd, bytes.data(), length, 5000, stop_)) return -1;
  payload.assign(bytes.size(), '\0');
  for (size_t i = 0; i < bytes.size(); ++i) payload[i] = static_cast<char>(bytes[i] ^ mask[i % 4]);
  const int opcode = head[0] & 0x0F;
  if (opcode == 0x8) {
    // A close frame without a status is listed as -1 and leaves closeStatus_ alone. The bytes 0x03
    // 0xE8 give 1000.
    int status = -1;
    if (payload.size() >= 2) {
      status = (static_cast<unsigned char>(payload[0]) << 8) | static_cast<unsigned char>(payload[1]);
      closeStatus_.store(status);
    }
    std::lock_guard<std::mutex> lock(closeMutex_);
    closeStatuses_.push_back(status);
  }
  return opcode;
}

std::string WsRawServer::bigMessage() const {
  const std::string payload(options_.messageBytes, 'm');
  // A frameBytes of 0 means one single frame; it must not reach the loop, which would never
  // advance.
  if (options_.frameBytes == 0 || options_.frameBytes >= payload.size()) return frame(0x82, payload);
  std::string bytes;
  for (size_t at = 0; at < payload.size(); at += options_.frameBytes) {
    const bool last = at + options_.frameBytes >= payload.size();
    // Ten bytes in frames of four give first bytes 0x02, 0x00 and 0x80, with payloads of 4, 4 and
    // 2.
    const int first = (at == 0 ? 0x02 : 0x00) | (last ? 0x80 : 0x00);
    bytes += frame(first, payload.substr(at, options_.frameBytes));
  }
  return bytes;
}

// Appends the next portion to out, or leaves it unchanged when nothing is due.
bool WsRawServer::produce(std::string& out) {
  switch (options_.mode) {
    case Mode::kAnswerBig:
      if (answersOwed_ == 0) return false;
      --answersOwed_;
      out += bigMessage();
      return true;
    case Mode::kEndless: {
      // Checked before each piece, so the total can pass the limit: 100000 lets two pieces out,
      // 131072 bytes. No frame has the final bit, so the message never completes.
      if (produced_ >= options_.endlessLimitBytes) return false;
      const std::string piece(65536, 'e');
      out += frame(produced_ == 0 ? 0x01 : 0x00, piece);
      produced_ += piece.size();
      return true;
    }
    case Mode::kScript:
      if (scriptSent_) return false;
      scriptSent_ = true;
      out += options_.script;
      return true;
    case Mode::kFlood: {
      // produced_ counts frames here, but payload bytes in kEndless.
      if (produced_ >= options_.floodFrames) return false;
      const std::string one = frame(0x81, options_.floodPayload);
      // In batches, so a send call carries many frames.
      for (int i = 0; i < 4096 && produced_ < options_.floodFrames; ++i, ++produced_) {
        out += one;
        // In a payload under ten characters the number would make the frame longer than its header
        // says.
        if (!options_.floodNumbered || options_.floodPayload.size() < 10) continue;
        // The payload ends the frame: its number over its first ten characters.
        char number[11];
        std::snprintf(number, sizeof number, "%010zu", produced_);
        out.replace(out.size() - options_.floodPayload.size(), 10, number);
      }
      return true;
    }
  }
  return false;
}

void WsRawServer::serve(int fd) {
  // Progress starts anew with each connection, while the close statuses add up over all of them.
  bytesSent_.store(0);
  sendBlocked_.store(false);
  ended_.store(false);
  produced_ = 0;
  answersOwed_ = 0;
  scriptSent_ = false;
  const bool open = handshake(fd);
  if (open && options_.neverRead) {
    std::string script;
    produce(script);
    sendAll(fd, script.data(), script.size());
    while (!stop_.load()) {
      // Until draining_ is set, only the client's hang-up is watched and its bytes stay unread, so
      // its sends can back up. The flag is looked at again on each round.
      pollfd p{fd, static_cast<short>(draining_.load() ? POLLIN : POLLRDHUP), 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      if (!draining_.load()) break;
      char buffer[65536];
      if (::recv(fd, buffer, sizeof buffer, 0) <= 0) break;
    }
  } else if (open) {
    std::string outgoing;
    size_t at = 0;
    std::string payload;
    // The connection ends once the client has said nothing and taken nothing
    // for 10 s: a client still reading what the socket buffers hold, however
    // slowly a loaded machine lets it, keeps it open.
    WsRawClock::time_point lastMove = WsRawClock::now();
    int unsentWas = -1;
    WsRawClock::time_point blockedSince{};
    bool closing = false;
    // Sends while the client reads, and reads whatever it says meanwhile: a
    // client that stopped reading to close must still be heard.
    while (!stop_.load() && WsRawClock::now() - lastMove <= std::chrono::seconds(10)) {
      if (at == outgoing.size() && !closing) {
        outgoing.clear();
        at = 0;
        produce(outgoing);
      }
      const bool sending = at < outgoing.size();
      // POLLOUT is asked for only with bytes to send; an idle socket is nearly always writable and
      // the loop would spin.
      pollfd p{fd, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
      if (::poll(&p, 1, 20) <= 0) {
        int unsent = 0;
        // A changed count of bytes in the send queue shows the client's side still taking data,
        // even when poll() reports nothing.
        if (::ioctl(fd, SIOCOUTQ, &unsent) == 0 && unsent != unsentWas) {
          unsentWas = unsent;
          lastMove = WsRawClock::now();
        }
        if (sending) {
          if (blockedSince == WsRawClock::time_point{}) blockedSince = WsRawClock::now();
          // One full buffer is normal for a moment; only 100 ms without a successful send counts
          // as blocked.
          if (WsRawClock::now() - blockedSince >= std::chrono::milliseconds(100)) sendBlocked_.store(true);
        }
        continue;
      }
      lastMove = WsRawClock::now();
      if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
        const int opcode = readFrame(fd, 1000, payload);
        if (opcode < 0) break;
        if (opcode == 0x8) {
          if (options_.onClose == OnClose::kAnswer) {
            const std::string close = frame(0x88, payload);
            sendAll(fd, close.data(), close.size());
          }
          if (options_.onClose != OnClose::kIgnore) break;
          // With kIgnore the connection stays open and is still read, but the rest of the output
          // is dropped and no more is produced.
          closing = true;
          outgoing.clear();
          at = 0;
        } else if (opcode <= 0x2 && options_.mode == Mode::kAnswerBig) {
          ++answersOwed_;
        }
        continue;
      }
      // Without waiting, so what went out is counted as it goes.
      const ssize_t n = ::send(fd, outgoing.data() + at, outgoing.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
      // The buffer filled up after poll(), so the loop goes back to waiting.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      if (n <= 0) break;
      at += static_cast<size_t>(n);
      bytesSent_ += static_cast<size_t>(n);
      blockedSince = WsRawClock::time_point{};
      sendBlocked_.store(false);
    }
  }
  // Set after a failed handshake too, just before run() closes the socket.
  ended_.store(true);
}

}  // namespace gxtest

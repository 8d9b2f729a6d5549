#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace gxtest {

// A WebSocket server on 127.0.0.1 written on plain sockets, for peers the
// library-based test server cannot play. It serves one connection at a time on
// its own thread:
// - kAnswerBig: every message from the client is answered with one binary
//   message of `messageBytes` bytes, sent as a single frame;
// - kEndless: right after the handshake it starts a text message and sends
//   continuation frames that never end it, until the client closes or
//   `endlessLimitBytes` have gone out.
// It records the status of the last close frame the client sent.
class WsRawServer {
 public:
  enum class Mode { kAnswerBig, kEndless };
  struct Options {
    Mode mode = Mode::kAnswerBig;
    size_t messageBytes = 16u << 20;
    size_t endlessLimitBytes = size_t{256} << 20;
  };

  explicit WsRawServer(const Options& options);
  ~WsRawServer();
  WsRawServer(const WsRawServer&) = delete;
  WsRawServer& operator=(const WsRawServer&) = delete;

  int port() const { return port_; }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(port_) + "/"; }
  // -1 until a close frame with a status arrived.
  int lastCloseStatus() const { return closeStatus_.load(); }
  // Payload bytes sent on the current or last connection.
  size_t bytesSent() const { return bytesSent_.load(); }

 private:
  void run();
  void serve(int fd);
  bool handshake(int fd);
  bool sendAll(int fd, const char* bytes, size_t length);
  // Reads one client frame (waiting at most waitMs); its opcode, or -1 on
  // time-out, error or end. A close frame's status is recorded.
  int readFrame(int fd, int waitMs, std::string& payload);

  Options options_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> closeStatus_{-1};
  std::atomic<size_t> bytesSent_{0};
  std::thread thread_;
};

}  // namespace gxtest

#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gxtest {

// A WebSocket server on 127.0.0.1 written on plain sockets, for peers the
// library-based test server cannot play. It serves one connection at a time on
// its own thread, reading the client's frames while it sends:
// - kAnswerBig: every message from the client is answered with one binary
//   message of `messageBytes` bytes, as one frame or in frames of `frameBytes`;
// - kEndless: right after the handshake it starts a text message and sends
//   continuation frames that never end it, until the client closes or
//   `endlessLimitBytes` have gone out;
// - kScript: right after the handshake it sends `script`, raw bytes as they are
//   (see frame() to write them);
// - kFlood: right after the handshake it sends `floodFrames` text frames that
//   each hold `floodPayload`, as fast as the client takes them (with
//   `floodNumbered`, its first ten characters are the frame's number).
// It records the status of every close frame the client sends; `onClose` says
// what it does with the first one.
class WsRawServer {
 public:
  enum class Mode { kAnswerBig, kEndless, kScript, kFlood };
  enum class OnClose {
    kAnswer,  // answer with the same status and end the connection
    kHangUp,  // end the connection without answering (it sent a close itself)
    kIgnore,  // neither: the client must give up by itself
  };
  struct Options {
    Mode mode = Mode::kAnswerBig;
    size_t messageBytes = 16u << 20;
    size_t frameBytes = 0;  // 0: the whole message in one frame
    size_t endlessLimitBytes = size_t{256} << 20;
    std::string script;
    size_t floodFrames = 0;
    std::string floodPayload = "abc";
    bool floodNumbered = false;
    OnClose onClose = OnClose::kAnswer;
    // How the handshake response ends its lines, and its last (empty) line: the
    // library takes LF alone as well as CRLF.
    std::string responseLineEnd = "\r\n";
    std::string responseEnd = "\r\n";
    // The last bytes of the response held back and sent 50 ms later, so the
    // client reads its end apart from the rest.
    size_t responseHeldBack = 0;
    // After the handshake (and the script) it reads nothing more, so what the
    // client sends fills the socket buffers; it waits for the client to hang up.
    bool neverRead = false;
  };

  explicit WsRawServer(const Options& options);
  ~WsRawServer();
  WsRawServer(const WsRawServer&) = delete;
  WsRawServer& operator=(const WsRawServer&) = delete;

  // One unmasked server frame: `firstByte` is FIN, the reserved bits and the
  // opcode; `maskKey` non-empty (4 bytes) masks the payload with it.
  static std::string frame(int firstByte, const std::string& payload, const std::string& maskKey = std::string());

  int port() const { return port_; }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(port_) + "/"; }
  // -1 until a close frame with a status arrived.
  int lastCloseStatus() const { return closeStatus_.load(); }
  // The status of each close frame the client sent (-1: none in the frame).
  std::vector<int> closeStatuses() const;
  // Bytes sent after the handshake on the current or last connection.
  size_t bytesSent() const { return bytesSent_.load(); }
  // True while the current connection has bytes to send and the client has
  // taken none for 100 ms: the socket buffers are full.
  bool sendBlocked() const { return sendBlocked_.load(); }
  // True once the current or last connection ended.
  bool connectionEnded() const { return ended_.load(); }
  // A server that never reads starts reading (and dropping) what the client
  // sent, so the client's end of the connection can reach it.
  void startDraining() { draining_.store(true); }

 private:
  void run();
  void serve(int fd);
  bool handshake(int fd);
  bool sendAll(int fd, const char* bytes, size_t length);
  // Reads one client frame (waiting at most waitMs); its opcode, or -1 on
  // time-out, error or end. A close frame's status is recorded.
  int readFrame(int fd, int waitMs, std::string& payload);
  // Adds the next bytes the mode sends to `out`; false when it has nothing more.
  bool produce(std::string& out);
  std::string bigMessage() const;

  Options options_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> closeStatus_{-1};
  std::atomic<size_t> bytesSent_{0};
  std::atomic<bool> sendBlocked_{false};
  std::atomic<bool> ended_{false};
  std::atomic<bool> draining_{false};
  mutable std::mutex closeMutex_;
  std::vector<int> closeStatuses_;
  // Serving thread only.
  size_t produced_ = 0;
  size_t answersOwed_ = 0;
  bool scriptSent_ = false;
  std::thread thread_;
};

}  // namespace gxtest

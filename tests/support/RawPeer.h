#pragma once
// A scripted loopback TCP peer for the RMI transport tests: it accepts one
// connection on 127.0.0.1 (port chosen by the system) and, on its own thread, sends
// and expects exact bytes as scripted. It knows nothing of the framework's
// encoders, so golden frames written here are an independent oracle.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gx::test {

class RawPeer {
 public:
  // receiveBuffer > 0 sets the listening socket's receive buffer (inherited by the
  // accepted one), to make a slow reader push back on the sender.
  explicit RawPeer(int receiveBuffer = 0);
  struct ClientMode {};
  RawPeer(ClientMode, uint16_t port);
  // Client mode: start() connects to the port on 127.0.0.1 instead of accepting.
  static std::unique_ptr<RawPeer> connectTo(uint16_t port);
  ~RawPeer();
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  uint16_t port() const { return port_; }
  std::string endpoint() const { return "127.0.0.1:" + std::to_string(port_); }

  // Script steps, run in order after the connection is accepted.
  RawPeer& send(const std::string& bytes);
  // One write per chunk with a pause after each, so every chunk arrives alone.
  RawPeer& sendSplit(const std::string& bytes, size_t chunk, int pauseMs);
  // Reads exactly bytes.size() bytes; a difference or a time-out is a failure.
  RawPeer& expect(const std::string& bytes);
  // Reads total bytes in reads of at most chunk bytes, pausing before each read.
  RawPeer& readSlowly(size_t total, size_t chunk, int pauseMs);
  // Reads until the other side closes; bytes before the close are a failure.
  RawPeer& expectClosed();
  RawPeer& pause(int ms);
  RawPeer& close();

  // Accepts and runs the script on the peer's thread.
  void start();
  bool done() const { return done_.load(); }
  // Blocks until the script has run or the time is up; false on time-out.
  bool waitDone(int timeoutMs) const;
  std::vector<std::string> failures() const;
  // Every byte read so far by expect, readSlowly and expectClosed.
  std::string received() const;

  static std::string hex(const std::string& bytes);
  static std::string unhex(const std::string& text);

 private:
  struct Impl;
  void fail(const std::string& what);
  void run();

  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
  bool client_ = false;
  std::vector<std::function<bool()>> steps_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  mutable std::mutex lock_;
  std::vector<std::string> failures_;
  std::string received_;
};

}  // namespace gx::test

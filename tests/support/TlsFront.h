#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gx::test {

// A TLS front for a plain loopback server: accepts TLS on 127.0.0.1 (port chosen
// by the system) with a PEM file holding certificate and key, and relays each
// connection's bytes to the backend port.
class TlsFront {
 public:
  // Throws std::runtime_error when the certificate or the socket cannot be set up.
  TlsFront(const std::string& certificateFile, int backendPort);
  ~TlsFront();
  TlsFront(const TlsFront&) = delete;
  TlsFront& operator=(const TlsFront&) = delete;

  int port() const { return port_; }

 private:
  void acceptLoop();
  void relay(int client);

  void* ctx_ = nullptr;  // SSL_CTX*
  int listener_ = -1;
  int port_ = 0;
  int backendPort_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::thread> relays_;
  std::thread acceptor_;
};

}  // namespace gx::test

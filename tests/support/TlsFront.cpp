/*
 * Accepts TLS connections on a loopback port, decrypts them and passes the bytes to a plain TCP
 * backend on the same machine, with replies encrypted on the way back. One thread accepts, and
 * each client gets a relay thread with its own backend connection. The threads share the SSL
 * context, the stopping flag and the relay list, which the mutex guards; they wait in short polls
 * so that destruction can end them.
 */
#include "support/TlsFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace gx::test {
namespace {

// Returns a negative value when either the socket or the connection fails, which relay() takes as
// having no backend.
int tlsFrontConnect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

TlsFront::TlsFront(const std::string& certificateFile, int backendPort) : backendPort_(backendPort) {
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  // The same PEM file is read twice, so it must hold both the certificate and its private key.
  if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, certificateFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx, certificateFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    SSL_CTX_free(ctx);
    throw std::runtime_error("tls front: certificate not usable");
  }
  ctx_ = ctx;
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // The port stays zero, so the system picks a free one; getsockname() then reads it back for
  // port_.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(addr);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::listen(listener_, 64) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (listener_ >= 0) ::close(listener_);
    SSL_CTX_free(ctx);
    throw std::runtime_error("tls front: cannot listen");
  }
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

TlsFront::~TlsFront() {
  stopping_ = true;
  // Joined before the listener is closed and the list is taken, so nothing still polls that
  // descriptor or adds a relay. The context goes last because relays create their sessions from
  // it.
  acceptor_.join();
  ::close(listener_);
  std::vector<std::thread> relays;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    relays.swap(relays_);
  }
  for (auto& t : relays) t.join();
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void TlsFront::acceptLoop() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    // Wakes every 20 ms without a client to look at the stopping flag.
    if (::poll(&p, 1, 20) <= 0) continue;
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    relays_.emplace_back([this, client] { relay(client); });
  }
}

void TlsFront::relay(int client) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
  SSL_set_fd(ssl, client);
  int backend = -1;
  // A failed handshake (the client refused the certificate) simply ends the connection.
  if (SSL_accept(ssl) == 1) backend = tlsFrontConnect(backendPort_);
  char buffer[16384];
  while (backend >= 0 && !stopping_) {
    pollfd p[2] = {{client, POLLIN, 0}, {backend, POLLIN, 0}};
    // Bytes already decrypted inside the SSL object do not show on the socket, so polling then
    // could wait for data that is already here. With the poll skipped, p[1].revents stays 0 and
    // the backend's turn comes on a later pass.
    if (SSL_pending(ssl) == 0 && ::poll(p, 2, 20) <= 0) continue;
    if (SSL_pending(ssl) > 0 || (p[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      int n = SSL_read(ssl, buffer, sizeof(buffer));
      // End of stream or an error on either side ends the whole relay, not just one direction.
      if (n <= 0) break;
      if (::send(backend, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
    }
    if (p[1].revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t n = ::recv(backend, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      if (SSL_write(ssl, buffer, static_cast<int>(n)) != n) break;
    }
  }
  if (backend >= 0) ::close(backend);
  SSL_shutdown(ssl);
  SSL_free(ssl);
  ::close(client);
}

}  // namespace gx::test

/*
 * Runs mg_stop on a helper thread while the calling thread opens and drops loopback connections to
 * the server's ports until the stop is complete. The ports are read before the stop begins, and
 * the caller stays blocked until the helper has been joined.
 */
#include "CivetwebStop.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace gx {
namespace {

// A connection that is opened and dropped: the listener wakes, sees the stop
// request and ends. Refused once the listener has closed.
void knockOnCivetwebPort(const mg_server_port& port) {
  const bool v6 = port.protocol == 2;
  // Non-blocking, so connect returns at once; its result is not needed, as the attempt itself is
  // the knock.
  const int fd = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  if (v6) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(static_cast<uint16_t>(port.port));
    address.sin6_addr = in6addr_loopback;
    connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } else {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  close(fd);
}

}  // namespace

void stopCivetwebPromptly(mg_context* context) {
  if (!context) return;
  std::vector<mg_server_port> ports(8);
  const int count = mg_get_server_ports(context, static_cast<int>(ports.size()), ports.data());
  // With no ports reported the loop below only waits for mg_stop.
  ports.resize(count > 0 ? static_cast<size_t>(count) : 0);
  std::atomic<bool> stopped{false};
  std::thread stopper([context, &stopped] {
    mg_stop(context);
    stopped = true;
  });
  // Repeated because a knock can land before mg_stop has made its request.
  while (!stopped) {
    for (const mg_server_port& port : ports) knockOnCivetwebPort(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  stopper.join();
}

}  // namespace gx

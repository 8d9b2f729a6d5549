// The loopback RMI server as a process of its own: listens on 127.0.0.1 (port
// chosen by the system), writes "port N" as its first line, serves until stdin
// closes or SIGTERM arrives, on the real clock.
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/rmi/RMIServer.h"
#include "framework/reactor/Reactor.h"
#include "framework/util/DateTime.h"
#include "support/RmiLoopbackServer.h"

namespace {
volatile std::sig_atomic_t gLoopbackServerStop = 0;
extern "C" void stopLoopbackServer(int) { gLoopbackServerStop = 1; }

// True once stdin reached its end (the parent closed it or went away).
bool loopbackStdinClosed() {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (::poll(&in, 1, 1) <= 0) return false;
  if (in.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  char buffer[256];
  return ::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0;
}
}  // namespace

int main() {
  std::signal(SIGTERM, stopLoopbackServer);
  std::signal(SIGPIPE, SIG_IGN);
  cde::CRMIServer* runtime = cde::CRMIServer::getInstance();
  runtime->init();
  runtime->start();
  {
    gx::test::RmiLoopbackServer server;
    std::printf("port %u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);
    while (!gLoopbackServerStop && !loopbackStdinClosed()) {
      cdf::CDateTime::refreshNow();
      cdf::CReactor::getInstance()->runOnce();
    }
  }
  runtime->release();
  return 0;
}

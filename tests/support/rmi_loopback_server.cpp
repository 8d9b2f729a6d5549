// The loopback RMI server as a process of its own: listens on 127.0.0.1 (on the
// port given as its one argument, or one the system picks), writes "port N" as
// its first line, serves until stdin closes or SIGTERM arrives, on the real clock.
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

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

// The port argument: digits only, at most 65535.
bool loopbackPortArgument(const char* text, uint16_t* port) {
  const std::string digits(text);
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const unsigned long value = std::strtoul(digits.c_str(), nullptr, 10);
  if (value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  uint16_t port = 0;
  if (argc > 2 || (argc == 2 && !loopbackPortArgument(argv[1], &port))) {
    std::fprintf(stderr, "usage: rmi_loopback_server [PORT]\n");
    return 2;
  }
  std::signal(SIGTERM, stopLoopbackServer);
  std::signal(SIGPIPE, SIG_IGN);
  cde::CRMIServer* runtime = cde::CRMIServer::getInstance();
  runtime->init();
  runtime->start();
  int status = 0;
  {
    std::unique_ptr<gx::test::RmiLoopbackServer> server;
    try {
      server = std::make_unique<gx::test::RmiLoopbackServer>(gx::test::RmiLoopbackServer::Framing::Cdf, false, port);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "rmi_loopback_server: cannot listen on port %u: %s\n", static_cast<unsigned>(port),
                   error.what());
      status = 1;
    }
    if (server) {
      std::printf("port %u\n", static_cast<unsigned>(server->port()));
      std::fflush(stdout);
      while (!gLoopbackServerStop && !loopbackStdinClosed()) {
        cdf::CDateTime::refreshNow();
        cdf::CReactor::getInstance()->runOnce();
      }
    }
  }
  runtime->release();
  return status;
}

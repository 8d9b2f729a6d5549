// The loopback RMI server as a process of its own: listens on 127.0.0.1 (on the
// port given as its argument, or one the system picks), writes "port N" as its
// first line and serves on the real clock until SIGINT or SIGTERM, then ends
// with status 0. A script that starts it in the background gives it /dev/null
// as standard input, which it never reads; the test helpers that start it
// pass --until-stdin-closes so that it also ends when they go away.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "engine/rmi/RMIServer.h"
#include "framework/reactor/Reactor.h"
#include "framework/util/DateTime.h"
#include "support/RmiLoopbackServer.h"

namespace {
volatile sig_atomic_t gLoopbackServerStop = 0;
extern "C" void stopLoopbackServer(int) { gLoopbackServerStop = 1; }

// Ctrl-C and kill end it even where it was started with SIGINT ignored, as a
// non-interactive shell starts a background job. No SA_RESTART: a signal cuts
// the rest between passes short.
void catchLoopbackServerStops() {
  struct sigaction stop = {};
  stop.sa_handler = stopLoopbackServer;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

// Rests up to a millisecond between passes (the reactor's pass only polls);
// with `watchStdin`, true once stdin reached its end (the parent closed it or
// went away).
bool loopbackRestSawStdinEnd(bool watchStdin) {
  if (!watchStdin) {
    ::poll(nullptr, 0, 1);
    return false;
  }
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
  bool watchStdin = false;
  int next = 1;
  if (next < argc && std::strcmp(argv[next], "--until-stdin-closes") == 0) {
    watchStdin = true;
    ++next;
  }
  if (argc - next > 1 || (next < argc && !loopbackPortArgument(argv[next], &port))) {
    std::fprintf(stderr, "usage: rmi_loopback_server [--until-stdin-closes] [PORT]\n");
    return 2;
  }
  catchLoopbackServerStops();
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
      while (!gLoopbackServerStop) {
        cdf::CDateTime::refreshNow();
        cdf::CReactor::getInstance()->runOnce();
        if (loopbackRestSawStdinEnd(watchStdin)) break;
      }
    }
  }
  runtime->release();
  return status;
}

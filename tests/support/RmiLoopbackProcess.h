#pragma once
// The loopback RMI server as a process of its own, with pipes on its stdin and
// stdout; its port is read from its first line ("port N"). It ends when
// terminated or when its stdin closes, so a test that dies leaves none behind.
#include <sys/types.h>

#include <cstdint>

namespace gx::test {

class RmiLoopbackProcess {
 public:
  explicit RmiLoopbackProcess(const char* serverPath);
  ~RmiLoopbackProcess();
  RmiLoopbackProcess(const RmiLoopbackProcess&) = delete;
  RmiLoopbackProcess& operator=(const RmiLoopbackProcess&) = delete;

  // Ends the process; its wait status.
  int terminate();
  // 0 when the process did not start or said no port.
  uint16_t port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  uint16_t port_ = 0;
};

}  // namespace gx::test

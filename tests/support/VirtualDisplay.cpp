#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/EnvironmentMissing.h"

extern char** environ;

namespace gx::test {
namespace {

// The X server writes its pid into the lock file before it opens its socket.
// Two programs that found the same number free both start a server; the socket
// that appears may be the other one's, which ends when that program is done.
bool lockHeldBy(const std::string& lock, pid_t pid) {
  std::ifstream in(lock);
  long owner = 0;
  return in >> owner && owner == static_cast<long>(pid);
}

}  // namespace

bool VirtualDisplay::start(const std::string& geometry) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) return false;
  for (int number = 90; number < 120; ++number) {
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
    display_ = ":" + std::to_string(number);
    std::string program = "/usr/bin/Xvfb", screen = "-screen", index = "0", size = geometry,
                noListen = "-nolisten", tcp = "tcp";
    char* argv[] = {program.data(), display_.data(), screen.data(), index.data(),
                    size.data(), noListen.data(), tcp.data(), nullptr};
    // Not on our output: a server left behind by a program that crashed would
    // keep the test runner's pipe open, and the runner waiting for it.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid_, argv[0], &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kEnvironmentStartSeconds);
    while (std::chrono::steady_clock::now() < end) {
      // Another test program may have taken the number first: our server then ends.
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      if (access(socket.c_str(), F_OK) == 0) {
        if (lockHeldBy(lock, pid_)) {
          setenv("DISPLAY", display_.c_str(), 1);
          return true;
        }
        if (access(lock.c_str(), F_OK) == 0) break;  // another program's server
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop();
  }
  return false;
}

void VirtualDisplay::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  kill(pid_, SIGCONT);  // a frozen server takes its end
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = 0;
}

void VirtualDisplay::freeze() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

}  // namespace gx::test

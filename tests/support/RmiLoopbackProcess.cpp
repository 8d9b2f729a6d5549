/*
 * Spawns the server program with its stdin and stdout on pipes, takes the port from the first line
 * it prints, and ends it with a signal and a wait. A failed pipe or spawn leaves the port at 0.
 */
#include "support/RmiLoopbackProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace gx::test {

RmiLoopbackProcess::RmiLoopbackProcess(const char* serverPath) {
  int in[2];
  int out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates lose close-on-exec, so the child keeps just these two ends; since it does not
  // inherit our write end, closing stdin_ reaches it as end of file.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  char untilStdinCloses[] = "--until-stdin-closes";
  char* argv[] = {const_cast<char*>(serverPath), untilStdinCloses, nullptr};
  if (posix_spawn(&pid_, serverPath, &actions, nullptr, argv, environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  stdin_ = in[1];
  stdout_ = out[0];
  std::string line;
  char c;
  pollfd ready{stdout_, POLLIN, 0};
  // Each byte gets up to ten seconds; silence, end of file or 64 characters also end the loop.
  while (pid_ > 0 && line.size() < 64 && ::poll(&ready, 1, 10000) > 0 && ::read(stdout_, &c, 1) == 1 && c != '\n') {
    line += c;
  }
  if (line.rfind("port ", 0) == 0) port_ = static_cast<uint16_t>(std::stoi(line.substr(5)));
}

RmiLoopbackProcess::~RmiLoopbackProcess() {
  if (pid_ > 0) terminate();
  if (stdin_ >= 0) ::close(stdin_);
  if (stdout_ >= 0) ::close(stdout_);
}

int RmiLoopbackProcess::terminate() {
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  int status = -1;
  ::waitpid(pid_, &status, 0);
  // Keeps a second call, or the destructor, from signalling a process id the system may have
  // reused.
  pid_ = -1;
  return status;
}

}  // namespace gx::test

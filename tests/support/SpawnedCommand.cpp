/*
 * Runs a child program with its standard input and output joined to this process by two pipes, and
 * gathers what it prints into output_. No thread reads in the background: bytes move only when a
 * call reaches drain(), as output(), running() and kill() do, so waiting through waitUntil() or
 * waitWhile() also empties the pipe the child writes to. A pid_ above zero marks a child not yet
 * reaped; running() or kill() reaps it and puts pid_ back to 0.
 */
#include "support/SpawnedCommand.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace gx::test {

SpawnedCommand::~SpawnedCommand() { kill(); }

bool SpawnedCommand::start(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  if (argv.empty() || pid_ > 0) return false;
  int input[2], output[2];
  // Close-on-exec keeps these four descriptors out of the child; the dup2 copies on its standard
  // streams lack the flag and survive. A child that inherited input[1] would hold its own input
  // open and never see it end.
  if (pipe2(input, O_CLOEXEC) != 0) return false;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return false;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const int spawned = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // While this process held a write end of the output pipe, drain() could never read end of file.
  close(output[1]);
  if (spawned != 0) {
    pid_ = 0;
    close(input[1]);
    close(output[0]);
    return false;
  }
  in_ = input[1];
  out_ = output[0];
  // Non-blocking, so drain() returns when the pipe is empty instead of stalling the test.
  fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
  status_ = -1;
  output_.clear();
  return true;
}

bool SpawnedCommand::send(const std::string& text) {
  if (in_ < 0) return false;
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = write(in_, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

void SpawnedCommand::closeInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void SpawnedCommand::drain() {
  if (out_ < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Zero means every write end is closed. Other failures, such as an empty pipe, leave out_ open
    // for the next call.
    if (n == 0) {
      close(out_);
      out_ = -1;
    }
    return;
  }
}

const std::string& SpawnedCommand::output() {
  drain();
  return output_;
}

bool SpawnedCommand::running() {
  drain();
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  pid_ = 0;
  // An exit with code 3 gives 3; death by a signal gives -1.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Picks up what the child wrote between the first drain and its exit.
  drain();
  return false;
}

bool SpawnedCommand::waitWhile(const std::function<void()>& between, double seconds) {
  // The condition never holds, so waitUntil() returns false both at the end and on timeout;
  // running() tells the two apart.
  return waitUntil([] { return false; }, between, seconds) || !running();
}

bool SpawnedCommand::waitUntil(const std::function<bool()>& done, const std::function<void()>& between,
                               double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    // Asked once more because running() has just collected the last output, which may be what
    // `done` looks for.
    if (!running()) return done();
    if (between) between();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

void SpawnedCommand::kill() {
  closeInput();
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  drain();
  if (out_ >= 0) close(out_);
  out_ = -1;
}

}  // namespace gx::test

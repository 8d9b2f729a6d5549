#pragma once
// A program run beside the test without a shell: its standard output is
// collected, lines can be written to its standard input, and the test waits for
// its end while doing its own work (pumping a window's events, say). Killed when
// it is still running at destruction.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace gx::test {

class SpawnedCommand {
 public:
  SpawnedCommand() = default;
  ~SpawnedCommand();
  SpawnedCommand(const SpawnedCommand&) = delete;
  SpawnedCommand& operator=(const SpawnedCommand&) = delete;

  // `argv[0]` is looked up on PATH; `environment` entries ("NAME=value") are
  // added to the test's own. Standard error goes to the test's.
  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});
  // Writes to its standard input; false once it is closed.
  bool send(const std::string& text);
  void closeInput();
  // Reads what it wrote so far without waiting.
  const std::string& output();
  // Calls `between` until the program ends or `seconds` pass; true when it ended.
  bool waitWhile(const std::function<void()>& between, double seconds);
  // Calls `between` until `done` holds or `seconds` pass (or the program ends
  // first); true when `done` held.
  bool waitUntil(const std::function<bool()>& done, const std::function<void()>& between, double seconds);
  bool running();
  // The exit status once it ended (-1 while running or when killed).
  int status() const { return status_; }
  void kill();
  pid_t pid() const { return pid_; }

 private:
  void drain();
  pid_t pid_ = 0;
  int in_ = -1;
  int out_ = -1;
  int status_ = -1;
  std::string output_;
};

}  // namespace gx::test

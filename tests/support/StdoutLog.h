#pragma once
// The process's standard output (where the engine's log goes) taken into a file
// while this lives, readable at any moment: a test waits for a log line as for
// any other condition. Should the test fail while it lives, what it took (the
// failure's report among it) is written back to the output when it ends.
#include <string>

namespace gx::test {

class StdoutLog {
 public:
  StdoutLog();
  ~StdoutLog();
  StdoutLog(const StdoutLog&) = delete;
  StdoutLog& operator=(const StdoutLog&) = delete;

  // Everything written so far.
  std::string text() const;
  bool has(const std::string& line) const { return text().find(line) != std::string::npos; }
  // How many times the text holds `line`.
  size_t count(const std::string& line) const;

 private:
  int saved_ = -1;
  std::string path_;
};

}  // namespace gx::test

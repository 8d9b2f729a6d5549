#pragma once
// Runs one test of this program in a fresh process of its own: a window test's
// GL driver, whose threads other tests may have started, does not survive a fork,
// and the display libraries keep process-lifetime blocks the leak checker cannot
// attribute. The child test finds its folder with freshProcessFolder() (it skips
// itself when that is null, as in an ordinary run) and hands its transcript back
// with writeFreshTranscript().
#include <string>

namespace gx::test {

struct FreshRun {
  int status = -1;         // the child's exit status
  std::string transcript;  // what it wrote with writeFreshTranscript
  std::string log;         // its standard output and error
};

// Runs the test named `childTest` ("Suite.Name") alone, without shards or the
// leak checker.
FreshRun runTestInFreshProcess(const std::string& childTest);

// In the child: its folder; null when the test was not started that way.
const char* freshProcessFolder();
void writeFreshTranscript(const std::string& transcript);

}  // namespace gx::test

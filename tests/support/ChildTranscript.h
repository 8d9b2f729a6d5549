#pragma once
// Runs a piece of a test in a forked child and hands back the text it returns.
// Window tests use it: the display libraries keep process-lifetime allocations
// the leak checker cannot attribute, and the child ends without that check.
#include <functional>
#include <string>

namespace gx::test {

struct ChildResult {
  bool exitedCleanly = false;  // the child wrote all its text and exited with 0
  std::string transcript;
};

ChildResult runInChild(const std::function<std::string()>& work);

}  // namespace gx::test

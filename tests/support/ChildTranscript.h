#pragma once
// Runs a piece of a test in a forked child and hands back the text it returns.
// Window tests use it: the display libraries keep process-lifetime allocations
// the leak checker cannot attribute, and the child ends without that check.
#include <functional>
#include <string>

namespace gx::test {

struct ChildResult {
  // The child wrote all its text, caused no GL error and exited with 0.
  bool exitedCleanly = false;
  std::string transcript;
};

ChildResult runInChild(const std::function<std::string()>& work);

}  // namespace gx::test

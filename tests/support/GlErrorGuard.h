#pragma once
// Every GL error a test program causes is reported against the test that caused
// it: each context made current gets a synchronous KHR_debug callback, so the
// report comes while the faulty call is still on the stack. The test programs
// make every context current through the guard (GlErrorGuardHooks.cpp) and
// report through GoogleTest; a test that provokes an error on purpose says so
// with an ExpectedGlErrors scope, which counts the errors instead.
#include <string>

namespace gx::test {

class GlErrorGuard {
 public:
  using Reporter = void (*)(const std::string& message);

  // Turns the check on for the context current on this thread; nothing without
  // one, or where the driver offers no KHR_debug (then false).
  static bool attachToCurrentContext();
  // Where unexpected errors go; by default they are printed to stderr.
  static void setReporter(Reporter reporter);
  // Errors reported (expected or not) since the process began.
  static int errorCount();
  // Of those, the ones no ExpectedGlErrors took.
  static int unexpectedCount();
};

// While one lives, GL errors on any thread are counted here and not reported.
class ExpectedGlErrors {
 public:
  ExpectedGlErrors();
  ~ExpectedGlErrors();
  ExpectedGlErrors(const ExpectedGlErrors&) = delete;
  ExpectedGlErrors& operator=(const ExpectedGlErrors&) = delete;

  int count() const;
  // The last error's text.
  std::string last() const;

  struct State;

 private:
  State* state_;
};

}  // namespace gx::test

#pragma once
// What a test needs around it and cannot start (Xvfb, the window manager, a
// private bus, a fake service, a sound server, headless GL) ends the test here:
//
//   if (!display.start()) return environmentMissing("Xvfb is not available");
//
// On a developer's machine the test is skipped with the reason. Under CI (CI set
// to anything but "", "0" or "false") it fails naming it: CI installs everything
// the tests use, so a missing piece there is a fault, never a pass. Use it only
// for the environment; a test that does not apply to a build (a sanitizer, the
// child half of a fresh-process test) skips with GTEST_SKIP as before.
#include <string>

namespace gx::test {

// How long a helper process (Xvfb, the window manager, a bus, a fake service, a
// sound server) may take to come up before it counts as missing: a CI machine
// under load starts them slowly, and a slow start is no missing environment.
constexpr int kEnvironmentStartSeconds = 60;

// Whether this run is CI's.
bool runningUnderCI();

// Records the skip or, under CI, the fatal failure at the caller's line; the
// caller returns at once (`return environmentMissing(...)` in a void function).
void environmentMissing(const std::string& reason, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE());

}  // namespace gx::test

/*
 * Reads CI anew on each call and records a missing environment as a gtest skip or fatal failure,
 * built directly so it carries the caller's location.
 */
#include "support/EnvironmentMissing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace gx::test {

bool runningUnderCI() {
  const char* ci = std::getenv("CI");
  // Null is ruled out before the dereference; matching is exact, so "False" or "no" still counts
  // as CI.
  return ci && *ci && std::strcmp(ci, "0") != 0 && std::strcmp(ci, "false") != 0;
}

void environmentMissing(const std::string& reason, const char* file, int line) {
  // What GTEST_SKIP and FAIL expand to, at the caller's file and line.
  if (runningUnderCI()) {
    const std::string message = "the test's environment is missing under CI: " + reason;
    ::testing::internal::AssertHelper(::testing::TestPartResult::kFatalFailure, file, line, message.c_str()) =
        ::testing::Message();
  } else {
    ::testing::internal::AssertHelper(::testing::TestPartResult::kSkip, file, line, reason.c_str()) =
        ::testing::Message();
  }
}

}  // namespace gx::test

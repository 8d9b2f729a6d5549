// A test whose environment is missing skips on a developer's machine and fails
// under CI, naming what is missing, and its body never runs either way.
#include <gtest/gtest.h>

#include <string>

#include "support/EnvironmentMissing.h"
#include "support/FreshProcess.h"
#include "support/ScopedEnv.h"

namespace gx::test {
namespace {

class EnvironmentMissingChild : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!freshProcessFolder()) GTEST_SKIP() << "run by EnvironmentMissingTest";
    return environmentMissing("the planted display is not available");
  }
};

TEST_F(EnvironmentMissingChild, BodyAfterAMissingEnvironment) { writeFreshTranscript("the body ran"); }

TEST(EnvironmentMissingTest, SkipsOutsideCIAndFailsUnderItNamingWhatIsMissing) {
  const struct {
    const char* ci;
    bool fails;
  } cases[] = {{nullptr, false}, {"", false}, {"false", false}, {"0", false}, {"true", true}, {"1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ci ? std::string("CI=") + c.ci : std::string("CI unset"));
    FreshRun run;
    {
      ScopedEnv ci("CI", c.ci);  // for the fresh process it starts
      EXPECT_EQ(runningUnderCI(), c.fails);
      run = runTestInFreshProcess("EnvironmentMissingChild.BodyAfterAMissingEnvironment");
    }
    EXPECT_EQ(run.transcript, "");
    EXPECT_NE(run.log.find("the planted display is not available"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("EnvironmentMissingTest.cpp"), std::string::npos) << "the caller's file: " << run.log;
    if (c.fails) {
      EXPECT_NE(run.status, 0) << run.log;
      EXPECT_NE(run.log.find("environment is missing under CI"), std::string::npos) << run.log;
      EXPECT_NE(run.log.find("[  FAILED  ]"), std::string::npos) << run.log;
    } else {
      EXPECT_EQ(run.status, 0) << run.log;
      EXPECT_NE(run.log.find("[  SKIPPED ]"), std::string::npos) << run.log;
    }
  }
}

}  // namespace
}  // namespace gx::test

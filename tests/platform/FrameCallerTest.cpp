/*
 * Steps the frame caller by hand and reads the outcome off the director. A test sets an interval
 * or a fixed step on the shared caller, then runs a counted loop or passes a time to doCaller, and
 * compares the delta or main loop time that the director ends up with. Caller, director and
 * active-at-start flag are shared state, so the fixture drops the old caller before a test and
 * puts things back after it. The last test enters one layer up, through the application object.
 */
#include "platform/host/DirectorCaller.h"

#include <gtest/gtest.h>

#include "base/Director.h"
#include "platform/Application.h"

namespace gx {
namespace {

class FrameCallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DirectorCaller::destroy();
    director_ = Director::getInstance();
  }
  void TearDown() override {
    DirectorCaller::destroy();
    // The flag is static and outlives the caller, so a test that switched it off must not pass
    // that on to the next one.
    DirectorCaller::setApplicationActiveAtStart(true);
    director_->release();
  }
  Director* director_ = nullptr;
};

TEST_F(FrameCallerTest, FrameIntervalIsSixtiethsTruncatedAndNeverZero) {
  // The interval is seconds times 60, cut to a whole number and raised to at least 1: 0.02 gives
  // 1.2 and so 1, 0.1 gives 6, 1/120 gives 0.5, which would truncate to 0.
  const struct {
    float seconds;
    int interval;
  } cases[] = {{1.0f / 60, 1}, {0.02f, 1}, {1.0f / 30, 2}, {0.1f, 6}, {1.0f / 120, 1}, {0, 1}};
  for (const auto& c : cases) {
    DirectorCaller* caller = DirectorCaller::sharedDirectorCaller();
    caller->setAnimationInterval(c.seconds);
    EXPECT_EQ(caller->getInterval(), c.interval) << c.seconds;
    EXPECT_TRUE(caller->isMainLoopRunning());
  }
}

TEST_F(FrameCallerTest, FixedStepTicksGiveDeterministicTimeSteps) {
  DirectorCaller* caller = DirectorCaller::sharedDirectorCaller();
  caller->setFixedTimeStep(0.025);
  EXPECT_EQ(caller->runLoop(4), 4);
  // The delta is that of the last frame alone, not the 0.1 s the four frames add up to.
  EXPECT_NEAR(director_->getDeltaTime(), 0.025f, 1e-6);
}

// The program runs its frames in several calls of the loop (taps, the last
// frame): each frame still steps exactly one fixed step, whatever animation
// interval the scripts set.
TEST_F(FrameCallerTest, EveryFixedStepFrameStepsOnceWhicheverCallOfTheLoopRunsIt) {
  DirectorCaller* caller = DirectorCaller::sharedDirectorCaller();
  caller->setFixedTimeStep(1.0 / 60);
  // Two sixtieths per frame would show up as a delta of 1/30 if the interval took part in fixed
  // stepping.
  caller->setInterval(2);
  ASSERT_EQ(caller->runLoop(1), 1);
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_EQ(caller->runLoop(1), 1);
    EXPECT_NEAR(director_->getDeltaTime(), 1.0f / 60, 1e-6) << pass;
  }
  ASSERT_EQ(caller->runLoop(3), 3);
  EXPECT_NEAR(director_->getDeltaTime(), 1.0f / 60, 1e-6);
}

TEST_F(FrameCallerTest, FixedStepDrivesTheMainLoopTimeInWholeMilliseconds) {
  DirectorCaller* caller = DirectorCaller::sharedDirectorCaller();
  caller->setFixedTimeStep(1.0 / 60);
  // One frame runs first so that the starting time below already comes from the fixed-step loop.
  ASSERT_EQ(caller->runLoop(1), 1);
  uint32_t previous = Director::getMainLoopTime();
  uint32_t sum = 0;
  for (int pass = 0; pass < 60; ++pass) {
    ASSERT_EQ(caller->runLoop(1), 1);
    const uint32_t step = Director::getMainLoopTime() - previous;
    // A step of 16.67 ms can't be a whole number, so the fraction has to carry over: 40 steps of
    // 17 and 20 of 16 make exactly 1000. Plain truncation would lose 40 ms a second.
    EXPECT_TRUE(step == 16 || step == 17) << step;
    sum += step;
    previous = Director::getMainLoopTime();
  }
  EXPECT_EQ(sum, 1000u);
}

TEST_F(FrameCallerTest, AHostTimeSourceIsReadOncePerPassAndNullRestoresTheWallClock) {
  uint32_t fake = 0xfffffff0u;
  int reads = 0;
  Director::setMainLoopTimeSource([&] {
    ++reads;
    return fake;
  });
  director_->mainLoop(0.0f);
  EXPECT_EQ(Director::getMainLoopTime(), 0xfffffff0u);
  EXPECT_EQ(reads, 1);
  fake += 0x20;  // wraps
  director_->mainLoop(0.0f);
  EXPECT_EQ(Director::getMainLoopTime(), 0x10u);
  Director::setMainLoopTimeSource(nullptr);
  director_->mainLoop(0.0f);
  // Still 2 after the third pass: the removed source is no longer asked.
  EXPECT_EQ(reads, 2);
  EXPECT_NE(Director::getMainLoopTime(), 0x10u);
}

TEST_F(FrameCallerTest, NoFramesWhileInactiveAndAResumeStepsOneInterval) {
  // Must come before the caller is first fetched, since this sets the state a new caller starts
  // in.
  DirectorCaller::setApplicationActiveAtStart(false);
  DirectorCaller* caller = DirectorCaller::sharedDirectorCaller();
  caller->setFixedTimeStep(1.0 / 60);
  EXPECT_FALSE(caller->isAppActive());
  EXPECT_FALSE(caller->doCaller(5.0));

  caller->appDidBecomeActive();
  const double now = caller->now();
  EXPECT_TRUE(caller->doCaller(now));
  EXPECT_NEAR(director_->getDeltaTime(), 1.0f / 60, 1e-6);

  caller->appDidBecomeInactive();
  // A time 100 s ahead makes a frame long overdue, so only the inactive state can hold it back.
  EXPECT_FALSE(caller->doCaller(now + 100));
  caller->appDidBecomeActive();
  EXPECT_TRUE(caller->doCaller(caller->now()));
  EXPECT_NEAR(director_->getDeltaTime(), 1.0f / 60, 1e-6);  // not the time spent away
}

// The application object: run starts the loop only when launching succeeds, and
// the director's interval reaches the frame caller through it.
class LaunchingApp : public Application {
 public:
  explicit LaunchingApp(bool ok) : ok_(ok) {}
  bool applicationDidFinishLaunching() override { return ok_; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  bool ok_;
};

TEST_F(FrameCallerTest, RunStartsTheLoopOnlyAfterASuccessfulLaunch) {
  {
    LaunchingApp failing(false);
    // run returns 0 for a failed launch as well, so the loop's state is what tells the two apart.
    EXPECT_EQ(failing.run(), 0);
    EXPECT_FALSE(DirectorCaller::sharedDirectorCaller()->isMainLoopRunning());
  }
  DirectorCaller::destroy();
  LaunchingApp app(true);
  EXPECT_EQ(Application::getInstance(), &app);
  director_->setAnimationInterval(1.0f / 30);
  EXPECT_EQ(DirectorCaller::sharedDirectorCaller()->getInterval(), 2);
  EXPECT_EQ(app.run(), 0);
  EXPECT_TRUE(DirectorCaller::sharedDirectorCaller()->isMainLoopRunning());
}

}  // namespace
}  // namespace gx

/*
 * Checks the order of work inside one reactor pass, what is left of a pass when its steps throw,
 * and how the process-wide reactor is replaced. Timeout checks, posted asio handlers, timers and
 * message handlers append a word to one shared vector, so a test compares the whole sequence at
 * once. Time comes from a fake clock that a test must advance between scheduling a timer and
 * running the pass, or the timer isn't due yet. Messages need two steps: they are posted to the
 * queue and then drained by the pass.
 */
#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/message/MessageQueue.h"
#include "framework/reactor/AsioTimerReactorImpl.h"
#include "framework/reactor/IoService.h"
#include "framework/reactor/Reactor.h"
#include "framework/reactor/TimerReactorImpl.h"
#include "support/FakeFrameworkClock.h"

namespace {

using cdf::CDateTime;
using cdf::CHandle;
using cdf::CInterval;
using gx::test::FakeFrameworkClock;

class StepHandler : public cdf::IEventHandler {
 public:
  explicit StepHandler(std::vector<std::string>* steps) : steps_(steps) {}
  void handleTimeout(const CDateTime&, const void*) override {
    steps_->push_back("timer");
    // The step is recorded before the throw, so a failing timer still appears in the list as
    // "timer".
    if (fail) throw std::runtime_error("timer failed");
  }
  bool fail = false;

 private:
  std::vector<std::string>* steps_;
};

class StepMessageHandler : public cdf::IMessageHandler {
 public:
  explicit StepMessageHandler(std::vector<std::string>* steps) : steps_(steps) {}
  void handle(const cdf::CMessageBlockPtr&, cdf::CSerializeStream*) override { steps_->push_back("drain"); }

 private:
  std::vector<std::string>* steps_;
};

// wait() returns at once, so a queue that waits for messages can't block the test thread.
class NoWake : public cdf::IWakeMessageLoopHandler {
 public:
  void wake() override {}
  void wait(int64_t) override {}
};

// Members are destroyed in reverse order: the queue goes first, while the waker it points to and
// the steps its handler writes to still exist. Keep queue last.
struct PassFixture : public ::testing::Test {
  void SetUp() override {
    queue.registerHandler(5, CHandle<cdf::IMessageHandler>(new StepMessageHandler(&steps)));
  }
  void post() {
    CHandle<cdf::CMessageBlock> block(new cdf::CMessageBlock());
    // Must match the id registered in SetUp, since that handler is what adds "drain".
    block->messageId = 5;
    queue.postMessage(block);
  }

  FakeFrameworkClock clock;
  std::vector<std::string> steps;
  NoWake waker;
  cdf::CMessageQueueBase queue{&waker};
};

TEST_F(PassFixture, OnePassRunsItsStepsInOrder) {
  cdf::CAsioTimerReactorImpl reactor(100, nullptr, &queue);
  std::vector<int64_t> checkTimes;
  reactor.setTimeoutChecks(
      [&](const CDateTime& now) {
        steps.push_back("channels");
        checkTimes.push_back(now.getTotalMill());
      },
      [&](const CDateTime& now) {
        steps.push_back("sessions");
        checkTimes.push_back(now.getTotalMill());
      });
  // A delay of 0 makes the timer due at the current instant, and it fires only in a pass strictly
  // later than that, hence the advance(1) below. The interval of 0 makes it fire once.
  reactor.schedule(CHandle<StepHandler>(new StepHandler(&steps)), nullptr, CInterval(0), CInterval(0));
  asio::post(cdf::ioService(), [&] { steps.push_back("poll"); });
  post();
  queue.drain();  // the posted block now waits in the read list
  clock.advance(1);
  reactor.runOnce();
  EXPECT_EQ(steps, (std::vector<std::string>{"channels", "sessions", "poll", "timer", "drain"}));
  // Both checks receive the time after the advance, not the time at which the reactor was built.
  EXPECT_EQ(checkTimes, (std::vector<int64_t>{clock.get(), clock.get()}));
}

TEST_F(PassFixture, FailuresInsideThePassAreDroppedAndThePassCompletes) {
  cdf::CAsioTimerReactorImpl reactor(100, nullptr, &queue);
  // Throws without recording anything, so "channels" is missing from the expected list, while the
  // session check and the timer record their step first and then fail.
  reactor.setTimeoutChecks([&](const CDateTime&) { throw std::runtime_error("channels"); },
                           [&](const CDateTime&) {
                             steps.push_back("sessions");
                             throw cdf::CException("sessions", 1);
                           });
  CHandle<StepHandler> timer(new StepHandler(&steps));
  timer->fail = true;
  reactor.schedule(timer, nullptr, CInterval(0), CInterval(0));
  // Posted ahead of the "poll" handler to show that polling goes on in the same pass after a
  // handler has thrown.
  asio::post(cdf::ioService(), [] { throw std::runtime_error("handler"); });
  asio::post(cdf::ioService(), [&] { steps.push_back("poll"); });
  post();
  queue.drain();
  clock.advance(1);
  reactor.runOnce();
  EXPECT_EQ(steps, (std::vector<std::string>{"sessions", "poll", "timer", "drain"}));
}

TEST_F(PassFixture, APassAfterStopPollsAgain) {
  cdf::CAsioTimerReactorImpl reactor(100, nullptr, nullptr);
  reactor.stop();
  asio::post(cdf::ioService(), [&] { steps.push_back("poll"); });
  // The handler posted after stop() is kept through this pass, so the next one runs it exactly
  // once.
  reactor.runOnce();  // the stopped service runs nothing, then is reset
  reactor.runOnce();
  EXPECT_EQ(steps, (std::vector<std::string>{"poll"}));
}

TEST_F(PassFixture, ProcessReactorIsATimerReactorUntilOneIsInstalled) {
  cdf::CReactor* reactor = cdf::CReactor::getInstance();
  EXPECT_NE(dynamic_cast<cdf::CTimerReactorImpl*>(reactor->impl()), nullptr);
  EXPECT_EQ(reactor->getMessageQueue(), nullptr);
  reactor->schedule(CHandle<StepHandler>(new StepHandler(&steps)), nullptr, CInterval(0), CInterval(0));
  clock.advance(1);
  reactor->runOnce();
  EXPECT_EQ(steps, (std::vector<std::string>{"timer"}));

  auto* asioImpl = new cdf::CAsioTimerReactorImpl(100, nullptr, &queue);
  // The queue passed to the new reactor belongs to the fixture, so destroyInstance() has to run
  // before the test ends and the queue goes away.
  cdf::CReactor::setInstance(new cdf::CReactor(asioImpl));
  EXPECT_EQ(cdf::CReactor::getInstance()->impl(), asioImpl);
  EXPECT_EQ(cdf::CReactor::getInstance()->getMessageQueue(), &queue);
  // The negative interval is refused with -1, and the reactor passes that result on to its caller.
  EXPECT_EQ(cdf::CReactor::getInstance()->schedule(nullptr, nullptr, CInterval(1), CInterval(-1)), -1);
  cdf::CReactor::destroyInstance();
}

}  // namespace

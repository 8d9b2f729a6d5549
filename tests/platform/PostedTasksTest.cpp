// Tasks handed from other threads to the main thread, run by the toolkit pump.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/host/ToolkitLoop.h"
#include "support/ToolkitPump.h"

namespace gx::test {
namespace {

TEST(PostedTasks, TasksFromAnotherThreadRunOnTheMainThreadInTheOrderPosted) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> ran;  // touched by the main thread alone
  bool allOnMain = true;
  constexpr int kTasks = 5000;
  std::thread poster([&] {
    for (int i = 0; i < kTasks; ++i) {
      // Made on this thread: the task sees it whole on the main thread.
      std::string made = "task " + std::to_string(i);
      host::postToMainThread([&, made] {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        ran.push_back(made);
      });
    }
  });
  poster.join();
  ASSERT_TRUE(pumpToolkitUntil([&] { return ran.size() == kTasks; }));
  EXPECT_TRUE(allOnMain);
  for (int i = 0; i < kTasks; ++i) ASSERT_EQ(ran[i], "task " + std::to_string(i));
}

TEST(PostedTasks, ATaskThatPostsAnotherHasItRunToo) {
  int step = 0;
  host::postToMainThread([&] {
    step = 1;
    host::postToMainThread([&] { step = 2; });
  });
  host::postToMainThread(nullptr);  // nothing to run: ignored
  EXPECT_TRUE(pumpToolkitUntil([&] { return step == 2; }));
}

}  // namespace
}  // namespace gx::test

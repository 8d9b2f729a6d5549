// Tasks handed from other threads to the main thread through the main context.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/host/ToolkitLoop.h"
#include "support/ToolkitPump.h"

namespace gx::test {
namespace {

TEST(MainContextTasks, TasksFromAnotherThreadRunOnTheMainThreadInTheOrderPosted) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> ran;  // touched by the main thread alone
  bool allOnMain = true;
  constexpr int kTasks = 5000;
  std::thread poster([&] {
    for (int i = 0; i < kTasks; ++i) {
      // Made on this thread: the task sees it whole on the main thread.
      std::string made = "task " + std::to_string(i);
      host::runOnMainContext([&, made] {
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

TEST(MainContextTasks, ATaskThatPostsAnotherHasItRunToo) {
  int step = 0;
  host::runOnMainContext([&] {
    step = 1;
    host::runOnMainContext([&] { step = 2; });
  });
  host::runOnMainContext(nullptr);  // nothing to run: ignored
  EXPECT_TRUE(pumpToolkitUntil([&] { return step == 2; }));
}

}  // namespace
}  // namespace gx::test

// The skin preloader: list and single jobs parsed off the main thread, handed
// back through the scheduler, and stopped by a director reset.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/EngineHooks.h"
#include "base/Scheduler.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinBundle3D.h"
#include "fx/SkinPreloader.h"
#include "fx/SkinSetting.h"
#include "fx/SkinSprite3DCache.h"

#include "3d/Sprite3DFixture.h"
#include "SkinFixture.h"

namespace gx::test {
namespace {

using Progress = std::vector<std::pair<int, int>>;

class SkinPreloaderTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    preloader = SkinPreloader::getInstance();
    ASSERT_NE(nullptr, preloader);
    ASSERT_FALSE(preloader->isBusy());
  }
  void TearDown() override {
    runEngineHook(EngineHook::StopSkinPreloader);  // joins and forgets whatever runs
    AsyncTaskPool::destroyInstance();
    director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    SkinSetting::setPreloadActionNames({});
    Sprite3DTest::TearDown();
  }
  void writeModels(const std::vector<std::string>& names) {
    const std::string bytes = skin::binary(skin::model());
    for (const std::string& name : names) dir.write(name + "/skin", bytes);
    FileUtils::getInstance()->purgeCachedEntries();
  }
  SkinPreloader::ProgressHandler recorder(Progress& into) {
    return [&into](int done, int total) { into.emplace_back(done, total); };
  }
  // Scheduler updates (the engine thread's hand-back) until the condition holds.
  template <class Condition>
  bool pumpUntil(Condition condition) {
    for (int i = 0; i < 3000; ++i) {
      if (condition()) return true;
      director->getScheduler()->update(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }
  void pumpFrames(int frames) {
    for (int i = 0; i < frames; ++i) director->getScheduler()->update(0.016f);
  }
  static SkinSpriteData* cached(const std::string& name) {
    return SkinSprite3DCache::getInstance()->getSpriteData(name);
  }

  SkinPreloader* preloader = nullptr;
};

TEST_F(SkinPreloaderTest, ListParsesOnlyUncachedModelsAndReportsProgress) {
  writeModels({"role/a", "role/b", "role/c", "role/old"});
  ASSERT_TRUE(SkinSprite3DCache::getInstance()->addSprite3DData("role/b"));
  ASSERT_TRUE(SkinSprite3DCache::getInstance()->addSprite3DData("role/old"));
  SkinSpriteData* kept = cached("role/b");

  Progress progress;
  preloader->preload({"role/a", "role/b", "role/c"}, recorder(progress));
  EXPECT_TRUE(preloader->isBusy());
  EXPECT_EQ(nullptr, cached("role/old"));  // neither listed nor shown
  // Nothing is stored from the worker: the cache changes only in the finish step.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(nullptr, cached("role/a"));

  ASSERT_TRUE(pumpUntil([&] { return !preloader->isBusy(); }));
  EXPECT_EQ((Progress{{1, 2}, {2, 2}}), progress);
  EXPECT_NE(nullptr, cached("role/a"));
  EXPECT_NE(nullptr, cached("role/c"));
  EXPECT_EQ(kept, cached("role/b"));

  // Cached names only: the worker still runs and reports (0, 0) in a later frame.
  Progress second;
  preloader->preload({"role/a", "role/c"}, recorder(second));
  EXPECT_TRUE(second.empty());
  ASSERT_TRUE(pumpUntil([&] { return !second.empty(); }));
  EXPECT_EQ((Progress{{0, 0}}), second);
  EXPECT_FALSE(preloader->isBusy());
}

TEST_F(SkinPreloaderTest, UnreadableModelsReportLikeOthersAndAreNotStored) {
  writeModels({"role/a"});
  dir.write("role/bad/skin", "not a model");
  Progress progress;
  preloader->preload({"role/bad", "role/missing", "role/a"}, recorder(progress));
  ASSERT_TRUE(pumpUntil([&] { return !preloader->isBusy(); }));
  EXPECT_EQ((Progress{{1, 3}, {2, 3}, {3, 3}}), progress);
  EXPECT_EQ(nullptr, cached("role/bad"));
  EXPECT_EQ(nullptr, cached("role/missing"));
  EXPECT_NE(nullptr, cached("role/a"));
}

TEST_F(SkinPreloaderTest, PreloadsAskedDuringAJobWaitTheirTurnInOrder) {
  writeModels({"role/a", "role/b", "role/c"});
  std::vector<std::string> order;
  const auto note = [&order](const char* name) {
    return [&order, name](int done, int total) {
      order.push_back(std::string(name) + " " + std::to_string(done) + "/" + std::to_string(total));
    };
  };
  preloader->preload({"role/a"}, note("first"));
  preloader->preload({"role/a", "role/b"}, note("second"));
  preloader->add("role/c", [&] { order.push_back("added"); });
  preloader->preload({"role/b", "role/c"}, note("third"));
  ASSERT_TRUE(pumpUntil([&] { return order.size() == 4; }));
  // Each list is parsed when its turn comes: what the jobs ahead stored is not parsed again.
  EXPECT_EQ((std::vector<std::string>{"first 1/1", "second 1/1", "added", "third 0/0"}), order);
  EXPECT_NE(nullptr, cached("role/b"));
  EXPECT_NE(nullptr, cached("role/c"));
  EXPECT_EQ(nullptr, cached("role/a"));  // the last list dropped it
  pumpFrames(3);
  EXPECT_EQ(4u, order.size());
  EXPECT_FALSE(preloader->isBusy());
}

TEST_F(SkinPreloaderTest, AddCallsBackAtOnceForCachedModelsAndWaitsBehindAListJob) {
  writeModels({"role/a", "role/b", "role/c"});
  ASSERT_TRUE(SkinSprite3DCache::getInstance()->addSprite3DData("role/a"));
  std::vector<std::string> order;
  preloader->add("role/a", [&] { order.push_back("cached"); });
  EXPECT_EQ((std::vector<std::string>{"cached"}), order);
  preloader->add("role/a", nullptr);  // no handler: nothing to call

  preloader->preload({"role/a", "role/b"}, [&](int done, int total) {
    if (done == total) order.push_back("list finished");
  });
  preloader->add("role/c", [&] {
    order.push_back("added");
    EXPECT_NE(nullptr, cached("role/c"));
  });
  ASSERT_TRUE(pumpUntil([&] { return order.size() == 3; }));
  EXPECT_EQ((std::vector<std::string>{"cached", "list finished", "added"}), order);
  EXPECT_TRUE(pumpUntil([&] { return !preloader->isBusy(); }));
}

TEST_F(SkinPreloaderTest, ModelLoadedByANodeMeanwhileKeepsTheNodesRecord) {
  writeModels({"role/a"});
  bool finished = false;
  preloader->preload({"role/a"}, [&](int done, int total) { finished = done == total; });
  // A node shows the model before the finish step runs (no update yet).
  ASSERT_TRUE(SkinSprite3DCache::getInstance()->addSprite3DData("role/a"));
  SkinSpriteData* nodes = cached("role/a");
  ASSERT_TRUE(pumpUntil([&] { return finished; }));
  EXPECT_EQ(nodes, cached("role/a"));  // the preloaded record is deleted (ASan: no leak)

  // The same for a single model.
  writeModels({"role/b"});
  bool added = false;
  preloader->add("role/b", [&] { added = true; });
  ASSERT_TRUE(SkinSprite3DCache::getInstance()->addSprite3DData("role/b"));
  SkinSpriteData* again = cached("role/b");
  ASSERT_TRUE(pumpUntil([&] { return added; }));
  EXPECT_EQ(again, cached("role/b"));
}

TEST_F(SkinPreloaderTest, PreloadActionsAreCachedAsKept) {
  writeModels({"role/a"});
  dir.write("role/run", skin::binary(skin::action(1.0)));
  SkinSetting::setPreloadActionNames({"run", "absent"});
  bool finished = false;
  preloader->preload({"role/a"}, [&](int done, int total) { finished = done == total; });
  // The list is copied when the job starts.
  SkinSetting::setPreloadActionNames({});
  ASSERT_TRUE(pumpUntil([&] { return finished; }));
  // The action's store step was queued before the finish step.
  SkinAnimation3D* run = SkinAnimation3D::findAnimation("role/", "run");
  ASSERT_NE(nullptr, run);
  EXPECT_TRUE(run->isKeep());
  EXPECT_EQ(nullptr, SkinAnimation3D::findAnimation("role/", "absent"));
  SkinAnimation3D::removeAllActions();
  EXPECT_EQ(run, SkinAnimation3D::findAnimation("role/", "run"));
}

TEST_F(SkinPreloaderTest, DirectorResetDuringAJobJoinsItAndCallsNoHandler) {
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) names.push_back("role/m" + std::to_string(i));
  writeModels(names);
  writeModels({"role/single"});
  dir.write("role/run", skin::binary(skin::action(1.0)));
  SkinSetting::setPreloadActionNames({"run"});
  int calls = 0;
  preloader->preload(names, [&](int, int) { ++calls; });
  preloader->add("role/single", [&] { ++calls; });
  pumpFrames(1);  // maybe a progress call
  const int before = calls;

  director->restart();
  director->mainLoop(1.0f / 60);  // resets: the worker is joined here
  EXPECT_FALSE(preloader->isBusy());
  pumpFrames(5);  // whatever the old jobs queued finds no job
  EXPECT_EQ(before, calls);

  // The preloader works in the new world.
  FileUtils::getInstance()->setSearchPaths({dir.path()});
  Progress progress;
  preloader->preload({"role/m0"}, recorder(progress));
  ASSERT_TRUE(pumpUntil([&] { return !preloader->isBusy(); }));
  EXPECT_EQ(before, calls);
  EXPECT_EQ((Progress{{1, 1}}), progress);
}

TEST_F(SkinPreloaderTest, EmptiedEngineThreadQueueLeavesThePreloaderUsable) {
  Scheduler* scheduler = director->getScheduler();
  writeModels({"role/a", "role/b", "role/c", "role/d"});
  dir.write("role/run", skin::binary(skin::action(1.0)));
  SkinSetting::setPreloadActionNames({"run"});

  // A list job whose finish step is dropped: the next entry point finishes it,
  // storing its models without calling its handler, and a preload then runs.
  ASSERT_TRUE(SkinSprite3DCache::getInstance()->addSprite3DData("role/d"));
  bool firstCalled = false;
  preloader->preload({"role/a", "role/d"}, [&](int, int) { firstCalled = true; });
  for (int i = 0; i < 3000 && !cached("role/a"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scheduler->removeAllFunctionsToBePerformedInEngineThread();
    preloader->add("role/d", nullptr);  // cached: only looks for an orphan
  }
  ASSERT_NE(nullptr, cached("role/a"));
  EXPECT_FALSE(preloader->isBusy());
  Progress second;
  preloader->preload({"role/a", "role/b"}, recorder(second));
  ASSERT_TRUE(pumpUntil([&] { return !preloader->isBusy(); }));
  EXPECT_FALSE(firstCalled);
  EXPECT_EQ((Progress{{1, 1}}), second);

  // A single job whose hand-back is dropped: the next add finishes it.
  bool thirdCalled = false;
  preloader->add("role/c", [&] { thirdCalled = true; });
  for (int i = 0; i < 3000 && !cached("role/c"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scheduler->removeAllFunctionsToBePerformedInEngineThread();
    preloader->add("role/a", nullptr);  // cached: only looks for an orphan
  }
  ASSERT_NE(nullptr, cached("role/c"));
  EXPECT_FALSE(preloader->isBusy());
  bool fourth = false;
  preloader->add("role/d", [&] { fourth = true; });
  ASSERT_TRUE(pumpUntil([&] { return fourth; }));
  EXPECT_FALSE(thirdCalled);
}

}  // namespace
}  // namespace gx::test

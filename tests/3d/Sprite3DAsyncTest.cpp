// Asynchronous 3D sprite loads: the worker reads, the engine thread builds and calls back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "3d/Mesh.h"
#include "3d/Sprite3D.h"
#include "base/ScriptEngineManager.h"
#include "support/RecordingScriptEngine.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

class Sprite3DAsyncTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    runScene();
    path = writeBinary("async.g3b", model3d::model({model3d::mesh("PNT", {{-1, -1, 1, 1}}, {"p"})}, {},
                                                   {model3d::node("r", {model3d::part("p", "m")})}));
  }
  // Runs frames until `done` or about five seconds passed.
  template <typename Done>
  void runFramesUntil(Done done, int frames = 5000) {
    for (int i = 0; i < frames && !done(); ++i) {
      director->mainLoop(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  struct Completion {
    std::vector<Sprite3D*> sprites;
    std::vector<ssize_t> meshCounts;
    std::vector<std::thread::id> threads;
    std::vector<void*> params;
  };
  Sprite3D::AsyncCallback record(Completion& completion) {
    return [&completion](Sprite3D* sprite, void* param) {
      sprite->retain();
      completion.sprites.push_back(sprite);
      completion.meshCounts.push_back(sprite->getMeshCount());
      completion.threads.push_back(std::this_thread::get_id());
      completion.params.push_back(param);
    };
  }
  void releaseAll(Completion& completion) {
    for (Sprite3D* sprite : completion.sprites) sprite->release();
  }

  std::string path;
};

TEST_F(Sprite3DAsyncTest, CachedPathCallsBackAtOnce) {
  ASSERT_NE(nullptr, Sprite3D::create(path));
  Completion done;
  int token = 0;
  Sprite3D::createAsync(path, record(done), &token);
  ASSERT_EQ(1u, done.sprites.size());
  EXPECT_EQ(1, done.meshCounts[0]);
  EXPECT_EQ(&token, done.params[0]);
  releaseAll(done);
}

TEST_F(Sprite3DAsyncTest, UncachedPathCompletesInALaterFrameOnTheEngineThread) {
  Completion done;
  Sprite3D::createAsync(path, record(done), nullptr);
  EXPECT_TRUE(done.sprites.empty());
  // The pending load keeps the sprite through autorelease-pool drains.
  PoolManager::getInstance()->getCurrentPool()->clear();
  runFramesUntil([&] { return !done.sprites.empty(); });
  ASSERT_EQ(1u, done.sprites.size());
  EXPECT_EQ(std::this_thread::get_id(), done.threads[0]);
  EXPECT_EQ(1, done.meshCounts[0]);
  EXPECT_NE(nullptr, Sprite3DCache::getInstance()->getSprite3DData(path));
  releaseAll(done);
}

TEST_F(Sprite3DAsyncTest, TwoPendingLoadsKeepTheFirstEntry) {
  Completion done;
  Sprite3D::createAsync(path, record(done), nullptr);
  Sprite3D::createAsync(path, record(done), nullptr);
  runFramesUntil([&] { return done.sprites.size() == 2; });
  ASSERT_EQ(2u, done.sprites.size());
  EXPECT_EQ(1, done.meshCounts[0]);
  EXPECT_EQ(1, done.meshCounts[1]);
  // The entry holds the first completion's states; the second's records were dropped.
  Sprite3DCache::Sprite3DData* entry = Sprite3DCache::getInstance()->getSprite3DData(path);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(1u, entry->programStates.size());
  EXPECT_EQ(done.sprites[0]->getMesh()->getGLProgramState(), entry->programStates[0]);
  releaseAll(done);
}

TEST_F(Sprite3DAsyncTest, FailedLoadCallsBackWithAnEmptySprite) {
  Completion done;
  Sprite3D::createAsync(dir.path() + "missing.g3b", "", record(done), nullptr);
  runFramesUntil([&] { return !done.sprites.empty(); });
  ASSERT_EQ(1u, done.sprites.size());
  EXPECT_EQ(0, done.meshCounts[0]);
  releaseAll(done);
}

TEST_F(Sprite3DAsyncTest, DroppedLoadsNeverCallBackAndLeakNothing) {
  // Hold the file worker so the loads stay queued.
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::promise<void> started;
  AsyncTaskPool::getInstance()->enqueue(AsyncTaskPool::TASK_FILE, nullptr, nullptr, [gate, &started] {
    started.set_value();
    gate.wait();
  });
  started.get_future().wait();

  // Each callback holds a token: it expires when the request that owns the callback is freed.
  std::atomic<int> calls{0};
  auto load = [&] {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    Sprite3D::createAsync(path, [&calls, token](Sprite3D*, void*) { ++calls; }, nullptr);
    return watch;
  };
  std::weak_ptr<int> stopped = load();
  EXPECT_FALSE(stopped.expired());
  AsyncTaskPool::getInstance()->stopTasks(AsyncTaskPool::TASK_FILE);
  EXPECT_TRUE(stopped.expired());

  // Dropped with the pool: the worker is let go only once the queue was emptied.
  std::weak_ptr<int> destroyed = load();
  std::thread opener([&] {
    while (!destroyed.expired()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    release.set_value();
  });
  AsyncTaskPool::destroyInstance();
  opener.join();
  runFramesUntil([] { return false; }, 20);
  EXPECT_EQ(0, calls.load());
  // The pending sprites and records went with the requests (LeakSanitizer checks at exit).
}

// The worker frees the bundle and reader of its load while the engine thread
// replaces and destroys the script engine: the worker never looks at an engine
// (one that wants every object included), and each engine dies exactly once.
TEST_F(Sprite3DAsyncTest, LoadsFinishingWhileTheScriptEngineIsReplacedTouchNoEngine) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    Sprite3DCache::getInstance()->removeSprite3DData(path);
    int engineDeaths = 0;
    int enginesMade = 0;
    Completion done;
    Sprite3D::createAsync(path, record(done), nullptr);
    runFramesUntil([&] {
      auto* engine = new RecordingScriptEngine(&engineDeaths, 2);
      engine->answer = 0;
      ScriptEngineManager::getInstance()->setScriptEngine(engine);
      if (++enginesMade % 2) ScriptEngineManager::destroyInstance();
      return !done.sprites.empty();
    });
    ScriptEngineManager::destroyInstance();
    ASSERT_EQ(1u, done.sprites.size());
    EXPECT_EQ(1, done.meshCounts[0]);
    EXPECT_EQ(enginesMade, engineDeaths);
    releaseAll(done);
  }
}

}  // namespace
}  // namespace gx::test

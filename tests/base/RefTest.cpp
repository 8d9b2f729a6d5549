/*
 * Follows reference-counted objects from creation to their last release and checks who is told
 * about it. Probes add to a counter when they die, and some run a callback at that moment, which
 * lets the tests autorelease from inside a destruction. The autorelease pools, the live set and
 * the script engine are shared by the whole process, so a test that installs an engine removes it
 * again. The later tests bring in worker threads, for object ids and for releases off the engine
 * thread.
 */
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/EngineThread.h"
#include "base/RefLiveSet.h"
#include "base/ScriptEngineManager.h"
#include "BaseFixture.h"
#include "support/RecordingScriptEngine.h"

namespace gx::test {
namespace {

using RefTest = BaseTest;

TEST_F(RefTest, NewObjectStartsOwnedByItsCreatorWithTheNextId) {
  auto* a = new Probe(nullptr);
  auto* b = new Probe(nullptr);
  EXPECT_EQ(a->getReferenceCount(), 1u);
  EXPECT_EQ(a->getScriptId(), 0);
  EXPECT_FALSE(a->isInLiveSet());
  EXPECT_EQ(b->getObjectId(), a->getObjectId() + 1);
  a->release();
  b->release();
}

// Each row: extra retains, autoreleases, then one pool clear.
struct PoolCase {
  const char* name;
  int retains;
  int autoreleases;
  // Equals 1 + retains: autorelease only defers a release, so the count stays put until the clear.
  uint32_t countBeforeClear;
  bool aliveAfterClear;
};

TEST_F(RefTest, PoolClearReleasesOncePerAutorelease) {
  const PoolCase cases[] = {
      {"autoreleased once", 0, 1, 1, false},
      {"retained then autoreleased", 1, 1, 2, true},
      {"autoreleased twice is released twice", 1, 2, 2, false},
      {"retained twice, autoreleased twice", 2, 2, 3, true},
  };
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.name);
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    for (int i = 0; i < c.retains; ++i) probe->retain();
    for (int i = 0; i < c.autoreleases; ++i) EXPECT_EQ(probe->autorelease(), probe);
    EXPECT_EQ(probe->getReferenceCount(), c.countBeforeClear);
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(deaths, c.aliveAfterClear ? 0 : 1);
    // Surviving rows end with one reference: 2 - 1 or 3 - 2. The loop watches deaths rather than
    // the probe's own count, because the probe may not be read once it is gone.
    if (c.aliveAfterClear) {
      EXPECT_EQ(probe->getReferenceCount(), c.countBeforeClear - c.autoreleases);
      while (deaths == 0) probe->release();
    }
  }
}

TEST_F(RefTest, ObjectAutoreleasedDuringAClearSurvivesToTheNextClear) {
  int deaths = 0;
  auto* late = new Probe(&deaths);
  (new Probe(&deaths, [late] { late->autorelease(); }))->autorelease();
  AutoreleasePool* pool = PoolManager::getInstance()->getCurrentPool();
  // Destroying the first probe adds late to the pool while that pool is being cleared. The new
  // entry has to wait, so late still holds its one reference afterwards.
  pool->clear();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(late->getReferenceCount(), 1u);
  pool->clear();
  EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, PoolsStackAroundTheFirstPool) {
  PoolManager* manager = PoolManager::getInstance();
  AutoreleasePool* first = manager->getCurrentPool();
  EXPECT_EQ(first->getName(), "gx autorelease pool");

  int deaths = 0;
  // Constructing a pool makes it current at once, so the autorelease below goes to inner and not
  // to first.
  auto* inner = new AutoreleasePool("inner");
  EXPECT_EQ(manager->getCurrentPool(), inner);
  (new Probe(&deaths))->autorelease();
  delete inner;  // clears, then pops
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(manager->getCurrentPool(), first);
}

TEST_F(RefTest, ManagerTeardownReleasesEvenWhatDestructorsAutorelease) {
  int deaths = 0;
  auto* late = new Probe(&deaths);
  (new Probe(&deaths, [late] { late->autorelease(); }))->autorelease();
  // Unlike a single clear, teardown has to go on until the pool stays empty; otherwise late, added
  // while the first probe dies, would leak and deaths would stop at 1.
  PoolManager::destroyInstance();
  EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, LiveSetAnswersNullOnceTheObjectIsGone) {
  int deaths = 0;
  auto* probe = new Probe(&deaths);
  EXPECT_EQ(RefLiveSet::contains(probe), nullptr);
  RefLiveSet::add(probe);
  RefLiveSet::add(probe);  // already in: no change
  RefLiveSet::add(nullptr);
  EXPECT_TRUE(probe->isInLiveSet());
  EXPECT_EQ(RefLiveSet::contains(probe), probe);
  // Used only as an address after the release; the lookup has to answer without reading the object
  // behind it.
  const Ref* stale = probe;
  probe->release();
  EXPECT_EQ(RefLiveSet::contains(stale), nullptr);
  EXPECT_EQ(RefLiveSet::contains(nullptr), nullptr);
}

// Which engine calls the last release of an object makes.
struct DropCase {
  const char* name;
  int engineKind;  // 0: no engine installed
  int scriptId;
  // Kind 1 expects a drop only for a nonzero script id. Kind 2 expects one even with id 0, unless
  // a worker makes the last release.
  size_t drops;
  size_t lastReleaseCalls;
  bool releasedByWorker = false;
};

TEST_F(RefTest, ScriptEngineDropsMappingsOnlyForObjectsScriptsSaw) {
  setMainThread();
  const DropCase cases[] = {
      {"no engine, script id set", 0, 7, 0, 0},
      {"script engine, never seen by scripts", 1, 0, 0, 0},
      {"script engine, seen by scripts", 1, 7, 1, 0},
      {"object-owning engine kind", 2, 0, 1, 1},
      // Script objects belong to the engine thread: what a worker frees is its own.
      {"object-owning engine kind, freed by a worker", 2, 0, 0, 0, true},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingScriptEngine* engine = nullptr;
    if (c.engineKind != 0) {
      engine = new RecordingScriptEngine(nullptr, c.engineKind);
      ScriptEngineManager::getInstance()->setScriptEngine(engine);
    }
    auto* probe = new Probe(nullptr);
    probe->setScriptId(c.scriptId);
    // A release that leaves references behind must not reach the engine; the emptiness check below
    // depends on this pair.
    probe->retain();
    probe->release();
    if (engine) {
      EXPECT_TRUE(engine->dropped.empty()) << "dropped before the last release";
    }
    if (c.releasedByWorker) {
      // Joined at once, so the engine's lists are read only after the worker has finished with the
      // probe.
      std::thread([probe] { probe->release(); }).join();
    } else {
      probe->release();
    }
    if (engine) {
      EXPECT_EQ(engine->dropped.size(), c.drops);
      // Compares addresses only, as the probe no longer exists.
      for (Ref* dropped : engine->dropped) EXPECT_EQ(dropped, probe);
      EXPECT_EQ(engine->lastReleased.size(), c.lastReleaseCalls);
    }
    // Deletes the engine too, so it comes after the last read of the engine's lists and gives the
    // next row a fresh start.
    ScriptEngineManager::destroyInstance();
  }
}

TEST_F(RefTest, ObjectIdsStayUniqueWhenWorkersConstructObjects) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 5000;
  // Sized up front, and each worker appends only to its own inner vector, so the pushes need no
  // lock.
  std::vector<std::vector<uint32_t>> ids(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&ids, t] {
      for (int i = 0; i < kPerThread; ++i) {
        auto* probe = new Probe(nullptr);
        ids[t].push_back(probe->getObjectId());
        probe->release();  // never seen by scripts, not in the live set: fine off the engine thread
      }
    });
  }
  for (auto& w : workers) w.join();
  std::set<uint32_t> all;
  for (auto& list : ids) all.insert(list.begin(), list.end());
  // A duplicate id would shrink the set below 4 * 5000 = 20000.
  EXPECT_EQ(all.size(), size_t{kThreads * kPerThread});
  // The span from lowest to highest id is also 20000, so no id was skipped.
  EXPECT_EQ(*all.rbegin() - *all.begin() + 1, uint32_t{kThreads * kPerThread});
}

TEST_F(RefTest, DestroyingAScriptVisibleObjectOffTheEngineThreadAsserts) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out";
#endif
  // This style runs the test binary afresh for the child process instead of only forking, which
  // suits statements that start threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        setMainThread();
        auto* probe = new Probe(nullptr);
        probe->setScriptId(3);
        std::thread([probe] { probe->release(); }).join();
      },
      "off the engine thread");
  // Here the script id stays unset; being in the live set is enough to trigger the assertion.
  EXPECT_DEATH(
      {
        setMainThread();
        auto* probe = new Probe(nullptr);
        RefLiveSet::add(probe);
        std::thread([probe] { probe->release(); }).join();
      },
      "off the engine thread");
}

}  // namespace
}  // namespace gx::test

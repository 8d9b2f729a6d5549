// The asynchronous file operations: work on the file worker, callbacks on the
// engine thread during scheduler updates.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FileUtilsFixture.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace gx::test {
namespace {

using namespace std::chrono_literals;
using Set = std::set<std::string>;
using Strings = std::vector<std::string>;

// The thread that runs the test body plays the engine thread. It has to drive the scheduler
// itself, because callbacks arrive only during an update; updatesUntil and await do this for the
// tests.
class FileAsync : public FileUtilsTest {
 protected:
  void SetUp() override {
    FileUtilsTest::SetUp();
    director = Director::getInstance();
    ASSERT_NE(director, nullptr);
    engineThread = std::this_thread::get_id();
  }
  // Takes things down in the reverse order of SetUp, with the base fixture last.
  void TearDown() override {
    AsyncTaskPool::destroyInstance();  // joins the worker before the singletons go
    director->release();
    PoolManager::destroyInstance();
    FileUtilsTest::TearDown();
  }

  // Runs scheduler updates until the condition holds.
  template <class Condition>
  bool updatesUntil(Condition condition) {
    // Bounds the wait at 2000 updates with a pause of at least 1 ms each, so a lost callback fails
    // the test after some seconds and does not hang it. The condition is checked once more after
    // the last update.
    for (int i = 0; i < 2000; ++i) {
      if (condition()) return true;
      director->getScheduler()->update(0.016f);
      std::this_thread::sleep_for(1ms);
    }
    return condition();
  }

  // Makes one request and waits for its callback, which must come on the engine thread.
  template <class T, class Request>
  T await(Request request) {
    // An optional tells "no callback yet" from a delivered false, 0 or empty string.
    std::optional<T> got;
    std::thread::id thread;
    request([&](T value) {
      thread = std::this_thread::get_id();
      got.emplace(std::move(value));
    });
    EXPECT_TRUE(updatesUntil([&] { return got.has_value(); }));
    EXPECT_EQ(thread, engineThread);
    // After a timeout the failure is already recorded, and a default value lets the caller carry
    // on.
    return got ? std::move(*got) : T{};
  }

  Director* director = nullptr;
  std::thread::id engineThread;
};

// Builds the string from the stated size, so the bytes need no terminating zero.
std::string text(const Data& data) {
  return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

// Runs each callback form once and checks its effect with the blocking calls. The type given to
// await is spelled out because it appears only in the return type and cannot be deduced from the
// request.
TEST_F(FileAsync, EveryFormDeliversItsResult) {
  const std::string root = bundle.path();
  bundle.write("text.txt", "hello");
  bundle.write("doomed.txt", "x");
  bundle.write("dir/a", "1");
  bundle.write("dir/sub/c", "2");

  using StringCb = std::function<void(std::string)>;
  using BoolCb = std::function<void(bool)>;
  using ListCb = std::function<void(Strings)>;

  // Reads and lookups.
  EXPECT_EQ(await<std::string>([&](StringCb cb) { fu->getStringFromFile("text.txt", cb); }), "hello");
  EXPECT_EQ(await<std::string>([&](StringCb cb) { fu->getStringFromFile("missing.txt", cb); }), "");
  EXPECT_EQ(text(await<Data>([&](std::function<void(Data)> cb) { fu->getDataFromFile("text.txt", cb); })), "hello");
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->isFileExist("text.txt", cb); }));
  EXPECT_FALSE(await<bool>([&](BoolCb cb) { fu->isFileExist("missing.txt", cb); }));
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->isDirectoryExist(root + "dir", cb); }));
  EXPECT_EQ(await<int64_t>([&](std::function<void(int64_t)> cb) { fu->getFileSize("text.txt", cb); }), 5);
  // The same answer as the blocking form gives for a relative name that is not found.
  EXPECT_EQ(await<int64_t>([&](std::function<void(int64_t)> cb) { fu->getFileSize("missing.txt", cb); }), 0);
  Strings flat = await<Strings>([&](ListCb cb) { fu->listFilesAsync("dir", cb); });
  // The flat listing keeps "./" and "../" here too, and the recursive one below leaves them out.
  EXPECT_EQ(Set(flat.begin(), flat.end()), (Set{root + "dir/./", root + "dir/../", root + "dir/a", root + "dir/sub/"}));
  Strings tree = await<Strings>([&](ListCb cb) { fu->listFilesRecursivelyAsync("dir", cb); });
  EXPECT_EQ(Set(tree.begin(), tree.end()), (Set{root + "dir/a", root + "dir/sub/", root + "dir/sub/c"}));

  // Writes.
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->writeStringToFile("written", root + "s.txt", cb); }));
  // The blocking read can follow at once, since the callback reports the result of a finished
  // write.
  EXPECT_EQ(fu->getStringFromFile(root + "s.txt"), "written");
  Data data;
  data.copy(reinterpret_cast<const unsigned char*>("bytes"), 5);
  // The bytes are handed over with a move, so data must not be used after this.
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->writeDataToFile(std::move(data), root + "d.bin", cb); }));
  EXPECT_EQ(fu->getStringFromFile(root + "d.bin"), "bytes");
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->writeValueMapToFile(ValueMap{{"k", Value(3)}}, root + "m.plist", cb); }));
  // at() throws on a missing key, so a map that was not written fails the test here.
  EXPECT_EQ(fu->getValueMapFromFile(root + "m.plist").at("k").asInt(), 3);
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->writeValueVectorToFile(ValueVector{Value("v")}, root + "v.plist", cb); }));
  EXPECT_EQ(fu->getValueVectorFromFile(root + "v.plist").at(0).asString(), "v");
  // A failed write still calls back, with false.
  EXPECT_FALSE(await<bool>([&](BoolCb cb) { fu->writeStringToFile("x", root + "no/such/dir/f", cb); }));

  // Directories, removal and renames.
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->createDirectory(root + "new/sub", cb); }));
  EXPECT_TRUE(fu->isDirectoryExist(root + "new/sub"));
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->removeDirectory(root + "new", cb); }));
  EXPECT_FALSE(fu->isDirectoryExist(root + "new"));
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->removeFile("doomed.txt", cb); }));  // looked up first
  EXPECT_FALSE(fu->isFileExist(root + "doomed.txt"));
  // The name can no longer be found, and the callback must report that too.
  EXPECT_FALSE(await<bool>([&](BoolCb cb) { fu->removeFile("doomed.txt", cb); }));
  // Folder and name are joined without a separator here as well, hence the slash after dir.
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->renameFile(root + "dir/", "a", "b", cb); }));
  EXPECT_TRUE(fu->isFileExist(root + "dir/b"));
  EXPECT_TRUE(await<bool>([&](BoolCb cb) { fu->renameFile(root + "dir/b", root + "dir/c", cb); }));
  EXPECT_TRUE(fu->isFileExist(root + "dir/c"));
}

// Shows that a finished job does not call back by itself. The pause gives the worker time to
// finish, but no update runs, so the flag must still be false.
TEST_F(FileAsync, CallbackWaitsForAnUpdate) {
  bundle.write("text.txt", "hello");
  bool called = false;
  fu->isFileExist("text.txt", [&](bool) { called = true; });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(called);
  EXPECT_TRUE(updatesUntil([&] { return called; }));
}

// The first write is 1 MiB and the second 6 bytes. Were they run side by side, the short one could
// finish first and be overwritten; in order, the file ends as "second" and the callbacks come as
// 1, 2.
TEST_F(FileAsync, WritesToOnePathKeepTheirOrder) {
  const std::string path = bundle.path() + "order.txt";
  std::vector<int> done;
  // A failed write pushes the negative number, so the comparison below checks order and success
  // together.
  fu->writeStringToFile(std::string(1 << 20, 'a'), path, [&](bool ok) { done.push_back(ok ? 1 : -1); });
  fu->writeStringToFile("second", path, [&](bool ok) { done.push_back(ok ? 2 : -2); });
  ASSERT_TRUE(updatesUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(done, (std::vector<int>{1, 2}));
  EXPECT_EQ(fu->getStringFromFile(path), "second");
}

// The caller changes its map straight after the request, when the job may not have run yet. The
// file must show the map as it was at the time of the call.
TEST_F(FileAsync, TheJobWritesItsOwnCopyOfTheMap) {
  const std::string path = bundle.path() + "map.plist";
  ValueMap map{{"k", Value("before")}, {"none", Value()}};
  bool done = false;
  // Takes over the result, so a failed write leaves it false and the wait below runs out.
  fu->writeValueMapToFile(map, path, [&](bool ok) { done = ok; });
  map["k"] = Value("after");
  map["added"] = Value(1);
  ASSERT_TRUE(updatesUntil([&] { return done; }));

  ValueMap written = fu->getValueMapFromFile(path);
  EXPECT_EQ(written.at("k").asString(), "before");
  EXPECT_EQ(written.count("added"), 0u);
  EXPECT_EQ(written.count("none"), 0u);  // compacted in the copy...
  EXPECT_EQ(map.count("none"), 1u);      // ...not in the caller's map
}

TEST_F(FileAsync, RequestFromAWorkerThreadCallsBackOnTheEngineThread) {
  bundle.write("text.txt", "hello");
  std::string got;
  std::thread::id thread;
  std::thread requester([&] {
    fu->getStringFromFile("text.txt", [&](std::string value) {
      thread = std::this_thread::get_id();
      got = std::move(value);
    });
  });
  // The requesting thread is gone before the first update, so the callback cannot depend on it.
  // The variables it fills belong to the test body and outlive that thread.
  requester.join();
  // got is written during an update on this same thread, so it can be checked here without a lock.
  ASSERT_TRUE(updatesUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got, "hello");
  EXPECT_EQ(thread, engineThread);
}

// A null callback means that nobody hears of the result, not that the write is left out.
TEST_F(FileAsync, UnsetCallbackStillRunsTheOperation) {
  const std::string path = bundle.path() + "quiet.txt";
  fu->writeStringToFile("quiet", path, nullptr);
  bool marker = false;
  // Serves as the signal that the write is over: file jobs run in order, so this one sees the
  // finished file.
  fu->isFileExist(path, [&](bool exists) { marker = exists; });  // runs after the write
  ASSERT_TRUE(updatesUntil([&] { return marker; }));
  EXPECT_EQ(fu->getStringFromFile(path), "quiet");
}

// Three threads keep making requests while this one destroys the pool a hundred times. Requests
// may be lost on the way; what counts is that nothing crashes or hangs and that the pool works
// again afterwards.
TEST_F(FileAsync, RequestsFromOtherThreadsRaceNoPoolDestruction) {
  bundle.write("text.txt", "hello");
  std::atomic<bool> stop{false};
  std::atomic<int> requests{0};
  std::vector<std::thread> requesters;
  for (int t = 0; t < 3; ++t) {
    requesters.emplace_back([&] {
      for (int n = 0; n < 2000 && !stop.load(); ++n) {
        // The callback captures nothing, so it does no harm whether it is dropped or runs late.
        fu->isFileExist("text.txt", [](bool) {});
        requests.fetch_add(1);
      }
    });
  }
  while (requests.load() < 10) std::this_thread::yield();
  // Each round destroys the pool, runs an update for callbacks already handed over, and pauses so
  // that the threads can bring up a new pool.
  for (int i = 0; i < 100; ++i) {
    AsyncTaskPool::destroyInstance();
    director->getScheduler()->update(0.016f);
    std::this_thread::sleep_for(100us);
  }
  stop.store(true);
  // Joined before the last destruction, so that no further request can add to the backlog.
  for (std::thread& requester : requesters) requester.join();
  AsyncTaskPool::destroyInstance();  // drops the backlog
  director->getScheduler()->update(0.016f);
  bool marker = false;
  fu->isFileExist("text.txt", [&](bool exists) { marker = exists; });
  EXPECT_TRUE(updatesUntil([&] { return marker; })) << "the pool is made again by the next request";
}

// Holds the worker at a gate so that a file job is certain to be waiting when the file utilities
// are destroyed. Once the gate opens, the job must notice this, log one line and drop its work
// without a callback.
TEST_F(FileAsync, AJobQueuedBeforeTheFileUtilitiesWentDropsItsWork) {
  std::mutex gateMutex;
  std::condition_variable gateOpened;
  bool open = false;
  std::atomic<bool> after{false};
  AsyncTaskPool* pool = AsyncTaskPool::getInstance();
  // Blocks the worker until open is set. The predicate covers the case that the gate opens before
  // the worker gets here, when the notification alone would be missed.
  pool->enqueue(AsyncTaskPool::TASK_FILE, nullptr, nullptr, [&] {
    std::unique_lock<std::mutex> lock(gateMutex);
    gateOpened.wait(lock, [&] { return open; });
  });
  bool called = false;
  fu->isFileExist(bundle.write("text.txt", "hello"), [&](bool) { called = true; });
  // Queued behind the job under test, so once after is true, that job has been dealt with.
  pool->enqueue(AsyncTaskPool::TASK_FILE, nullptr, nullptr, [&] { after.store(true); });

  // Has to happen while the gate is shut, or the job could still find the file utilities. The
  // capture then starts before the gate opens, so the log line cannot slip past it.
  FileUtils::destroyInstance();
  ::testing::internal::CaptureStdout();
  {
    std::lock_guard<std::mutex> lock(gateMutex);
    open = true;
  }
  gateOpened.notify_all();
  // Waits up to about 5 seconds. No scheduler update is needed, because the worker sets the flag
  // itself.
  for (int i = 0; i < 5000 && !after.load(); ++i) std::this_thread::sleep_for(1ms);
  // Ends the capture before the first ASSERT, so a failure does not leave the output redirected.
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(after.load());
  // Gives a callback that was queued by mistake the chance to run before the flag is checked.
  for (int i = 0; i < 5; ++i) director->getScheduler()->update(0.016f);
  EXPECT_FALSE(called);
  EXPECT_EQ(FileUtils::peekInstance(), nullptr) << "no file utilities are made for a late job";
  EXPECT_NE(out.find("FileUtils: no file utilities for a file job; it is dropped\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace gx::test

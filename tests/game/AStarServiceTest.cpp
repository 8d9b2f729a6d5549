// The path-search service: the cache ordered by use, loads on the service
// worker, waiting for downloads, and loads that outlive the service.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "MapWriter.h"
#include "ResourceManager.h"
#include "astar/AStarSearch.h"
#include "astar/MapAStar.h"
#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace gx::test {
namespace {

const std::string kMapOnDiskA(32, 'a');
const std::string kMapOnDiskB(32, 'b');

class AStarServiceTest : public GameFixture {
 protected:
  void TearDown() override {
    MapAStar::destroyInstance();
    MapAStar::setMaxCacheCount(2);
    AsyncTaskPool::destroyInstance();
    GameFixture::TearDown();
  }

  MapAStar* service() { return MapAStar::getInstance(); }

  // A 5 x 3 map of 10-pixel cells whose file declares `mapId`.
  std::string mapBytes(int mapId) {
    std::string bytes, error;
    EXPECT_TRUE(mapwriter::writeMapFile("mapId " + std::to_string(mapId) +
                                            "\ncellSize 10 10\ngrid\n.....\n.#.#.\n.....\nend\n",
                                        bytes, error))
        << error;
    return bytes;
  }
  void writeMap(const std::string& name, int mapId) { root.write(name, mapBytes(mapId)); }

  // Lets every queued load finish on the worker, then runs its delivery.
  void finishLoads() {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    AsyncTaskPool::getInstance()->enqueue(AsyncTaskPool::TASK_SERVICE, nullptr, nullptr,
                                          [&done] { done.set_value(); });
    ASSERT_EQ(finished.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    Director::getInstance()->getScheduler()->update(0.0f);
  }

  // A game file list naming the two map paths with on-disk names A and B.
  void loadGameFileList() {
    packList("files", root.path() + "files.list",
             kMapOnDiskA + "\tmaps/a.map,0,0\n" + kMapOnDiskB + "\tmaps/b.map,0,0\n");
    ResourceManager::getInstance()->updateGameFileList("files.list");
    ASSERT_TRUE(ResourceManager::getInstance()->isLoadedGameFileList());
  }

  struct Reply {
    int calls = 0;
    AStarSearch* search = nullptr;
  };
  MapAStar::SearchCallback replyTo(Reply& reply) {
    return [&reply](AStarSearch* search) {
      ++reply.calls;
      reply.search = search;
    };
  }
};

TEST_F(AStarServiceTest, TheCacheKeepsTheMostRecentlyUsedSearches) {
  for (int id : {1, 2, 3, 4}) writeMap("m" + std::to_string(id), id);
  AStarSearch* two = nullptr;
  for (int id : {1, 2, 3}) {
    AStarSearch* search = service()->getMapSearch(id, "m" + std::to_string(id));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getMapId(), id);
    if (id == 2) two = search;
  }
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({2, 3}));
  EXPECT_EQ(service()->getMapSearch(2, "m2"), two);
  ASSERT_NE(service()->getMapSearch(4, "m4"), nullptr);
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({2, 4}));

  // A count of 0 keeps the newest; a later count applies at the next insertion.
  MapAStar::setMaxCacheCount(0);
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({2, 4}));
  AStarSearch* one = service()->getMapSearch(1, "m1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({1}));
  EXPECT_FALSE(one->findPath(0, 1, 4, 1, 1).empty());

  // Destroying the service gives the nodes of its search back to the pool: 15
  // cells and the open list's sentinel.
  const size_t freeNodes = ObjectPool<SearchNode>::getInstace().freeCount();
  MapAStar::destroyInstance();
  EXPECT_EQ(ObjectPool<SearchNode>::getInstace().freeCount(), freeNodes + 16);
  EXPECT_TRUE(MapAStar::getInstance()->cachedMapIds().empty());
}

TEST_F(AStarServiceTest, AFileDeclaringAnotherIdLoadsAgainOnEveryRequest) {
  writeMap("seven.map", 7);
  AStarSearch* first = service()->getMapSearch(5, "seven.map");
  ASSERT_NE(first, nullptr);
  AStarSearch* second = service()->getMapSearch(5, "seven.map");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({7, 7}));
  // Asked by the id the file declares, the cache answers.
  EXPECT_EQ(service()->getMapSearch(7, "no such file"), first);
}

TEST_F(AStarServiceTest, UnusableFilesGiveNoSearch) {
  std::string onlyId, error;
  ASSERT_TRUE(mapwriter::writeMapFile("mapId 3\n", onlyId, error));
  root.write("only-id.map", onlyId);
  root.write("truncated.map", mapBytes(3).substr(0, 20));
  root.write("empty.map", "");
  for (const char* name : {"only-id.map", "truncated.map", "empty.map"}) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(service()->getMapSearch(3, name), nullptr);
    Reply reply;
    service()->getAStarAsync(3, name, replyTo(reply));
    finishLoads();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.search, nullptr);
    EXPECT_EQ(log.find("ERROR! Map data error!") != std::string::npos, std::string(name) != "empty.map") << log;
  }
  EXPECT_TRUE(service()->cachedMapIds().empty());
}

TEST_F(AStarServiceTest, AMissingFileIsRequestedAndGivesNull) {
  loadGameFileList();
  std::vector<std::string> requested;
  ResourceManager::getInstance()->addDownloadResEventHandler([&](const std::string& p) { requested.push_back(p); });
  EXPECT_EQ(service()->getMapSearch(1, "maps/a.map"), nullptr);
  EXPECT_EQ(requested, std::vector<std::string>{"maps/a.map"});
  // Once downloaded, the same request builds it.
  root.write(kMapOnDiskA, mapBytes(1));
  EXPECT_NE(service()->getMapSearch(1, "maps/a.map"), nullptr);
}

TEST_F(AStarServiceTest, AsynchronousRequestsAnswerAtOnceOrAfterALoad) {
  writeMap("m1", 1);
  // No game file list yet: the file is loaded on the worker, the answer comes with a frame.
  Reply first, second;
  service()->getAStarAsync(1, "m1", replyTo(first));
  service()->getAStarAsync(1, "m1", replyTo(second));
  EXPECT_EQ(first.calls + second.calls, 0);
  finishLoads();
  ASSERT_EQ(first.calls, 1);
  ASSERT_EQ(second.calls, 1);
  ASSERT_NE(first.search, nullptr);
  ASSERT_NE(second.search, nullptr);
  EXPECT_NE(first.search, second.search);
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({1, 1}));

  // A cached map answers before the call returns.
  Reply cached;
  service()->getAStarAsync(1, "m1", replyTo(cached));
  EXPECT_EQ(cached.calls, 1);
  EXPECT_NE(cached.search, nullptr);

  // With the game file list loaded, a path it does not know answers null at once.
  loadGameFileList();
  Reply unknown;
  service()->getAStarAsync(9, "maps/unknown.map", replyTo(unknown));
  EXPECT_EQ(unknown.calls, 1);
  EXPECT_EQ(unknown.search, nullptr);
}

TEST_F(AStarServiceTest, ALaterDownloadRequestAnswersTheEarlierNull) {
  loadGameFileList();
  std::vector<std::string> requested;
  ResourceManager::getInstance()->addDownloadResEventHandler([&](const std::string& p) { requested.push_back(p); });
  Reply a, b;
  service()->getAStarAsync(1, "maps/a.map", replyTo(a));
  EXPECT_EQ(a.calls, 0);
  service()->getAStarAsync(2, "maps/b.map", replyTo(b));
  EXPECT_EQ(requested, std::vector<std::string>({"maps/a.map", "maps/b.map"}));
  EXPECT_TRUE(service()->isWaitingForDownload());
  // The earlier request is not left waiting for ever: it hears null at once.
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(a.search, nullptr);
  EXPECT_EQ(b.calls, 0);

  root.write(kMapOnDiskA, mapBytes(1));
  root.write(kMapOnDiskB, mapBytes(2));
  ResourceManager::getInstance()->finishMissingRes("maps/a.map");
  finishLoads();
  EXPECT_EQ(a.calls + b.calls, 1);
  EXPECT_TRUE(service()->isWaitingForDownload());

  ResourceManager::getInstance()->finishMissingRes("maps/b.map");
  EXPECT_FALSE(service()->isWaitingForDownload());
  finishLoads();
  EXPECT_EQ(a.calls, 1);
  ASSERT_EQ(b.calls, 1);
  ASSERT_NE(b.search, nullptr);
  EXPECT_EQ(b.search->getMapId(), 2);
  EXPECT_EQ(service()->cachedMapIds(), std::vector<int32_t>({2}));

  // A file already on the device loads at once.
  Reply again;
  service()->getAStarAsync(1, "maps/a.map", replyTo(again));
  finishLoads();
  ASSERT_EQ(again.calls, 1);
  EXPECT_NE(again.search, nullptr);
}

TEST_F(AStarServiceTest, AReplacedRequestsAnswerMayAskAgainOrEndTheService) {
  loadGameFileList();
  // Answered null, the first request asks for its map again: that request now
  // waits, and the one that replaced it hears null in turn.
  Reply retried, second;
  int firstCalls = 0;
  service()->getAStarAsync(1, "maps/a.map", [&](AStarSearch* search) {
    ++firstCalls;
    EXPECT_EQ(search, nullptr);
    MapAStar::getInstance()->getAStarAsync(1, "maps/a.map", replyTo(retried));
  });
  service()->getAStarAsync(2, "maps/b.map", replyTo(second));
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(second.search, nullptr);
  EXPECT_EQ(retried.calls, 0);
  root.write(kMapOnDiskA, mapBytes(1));
  ResourceManager::getInstance()->finishMissingRes("maps/a.map");
  finishLoads();
  ASSERT_EQ(retried.calls, 1);
  EXPECT_NE(retried.search, nullptr);

  // Answered null, a request ends the service: the one that replaced it goes with it.
  Reply dropped;
  int ending = 0;
  service()->getAStarAsync(2, "maps/b.map", [&](AStarSearch*) {
    ++ending;
    MapAStar::destroyInstance();
  });
  service()->getAStarAsync(1, "maps/c.map", replyTo(dropped));
  EXPECT_EQ(ending, 0);  // not in the game file list: answered null, nothing replaced
  EXPECT_EQ(dropped.calls, 1);
  service()->getAStarAsync(3, "maps/b.map", replyTo(dropped));
  EXPECT_EQ(ending, 1);
  EXPECT_EQ(MapAStar::peekInstance(), nullptr);
  root.write(kMapOnDiskB, mapBytes(2));
  ResourceManager::getInstance()->finishMissingRes("maps/b.map");
  finishLoads();
  EXPECT_EQ(dropped.calls, 1);
}

TEST_F(AStarServiceTest, ALoadEndingAfterTheServiceWentIsDropped) {
  writeMap("m1", 1);
  // Hold the worker so the load ends after the service is gone.
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  AsyncTaskPool::getInstance()->enqueue(AsyncTaskPool::TASK_SERVICE, nullptr, nullptr, [opened] { opened.wait(); });
  Reply late, waiting;
  service()->getAStarAsync(1, "m1", replyTo(late));
  loadGameFileList();
  service()->getAStarAsync(2, "maps/b.map", replyTo(waiting));
  ASSERT_TRUE(service()->isWaitingForDownload());
  MapAStar::destroyInstance();
  // The waiting request's listener went with the service.
  ResourceManager::getInstance()->finishMissingRes("maps/b.map");
  MapAStar* fresh = MapAStar::getInstance();
  gate.set_value();
  finishLoads();
  EXPECT_EQ(late.calls, 0);
  EXPECT_EQ(waiting.calls, 0);
  EXPECT_TRUE(fresh->cachedMapIds().empty());
}

TEST(MapWriter, ReadableMapsBecomeMapFiles) {
  std::string bytes, error;
  ASSERT_TRUE(mapwriter::writeMapFile("# a map\nmapId 4\ncellSize 10 20\nmapSize 35 40\ngrid\n.#..\n..3.\nend\n"
                                      "boss 3 1 the boss\nfunc 0 0 go\ncover 0 0 -5\n",
                                      bytes, error))
      << error;
  MapRecord record;
  ASSERT_TRUE(astar::decodeMapData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), record));
  EXPECT_EQ(record.mapId, 4);
  EXPECT_EQ(record.gridWidth, 10);
  EXPECT_EQ(record.gridHeight, 20);
  EXPECT_EQ(record.totalWidth, 35);
  EXPECT_EQ(record.totalHeight, 40);
  EXPECT_EQ(record.gridDatas["1"]["0"].permit, 1);
  EXPECT_EQ(record.gridDatas["2"]["1"].permit, 3);
  EXPECT_EQ(record.gridDatas["3"]["1"].bossData, "the boss");
  EXPECT_EQ(record.gridDatas["0"]["0"].funcData, "go");
  EXPECT_EQ(record.gridDatas["0"]["0"].cover, -5);
  EXPECT_EQ(record.gridDatas["0"].count("1"), 0u);

  const struct {
    const char* text;
    const char* error;
  } refused[] = {
      {"mapId x\n", "line 1: mapId takes one integer"},
      {"mapId 1\ngrid\n..\n...\nend\n", "line 4: grid rows differ in length"},
      {"grid\n.x\nend\n", "line 2: unknown grid character 'x'"},
      {"grid\n..\n", "line 2: grid without \"end\""},
      {"cover 1 1 big\n", "line 1: cover takes an integer"},
      {"mapId 99999999999\n", "line 1: mapId takes one integer"},
      {"walls 1\n", "line 1: unknown line 'walls'"},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(mapwriter::writeMapFile(c.text, bytes, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace gx::test

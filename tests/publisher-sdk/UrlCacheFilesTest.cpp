// The URL cache's folder as others may leave it: its index written late and once
// for many replies, counted to the byte, damaged, or with FIFOs, devices and links
// where its files should be.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlantedFiles.h"
#include "SdkTestSupport.h"
#include "UrlCacheTestSupport.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "publisher-sdk/platform/UrlCacheIndex.h"
#include "support/TempDir.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;

// Changes gather this long: no index write happens unless a test asks for one.
constexpr int kNeverByItself = 3600 * 1000;

std::string filesSlurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class UrlCacheFilesTest : public ::testing::Test {
 protected:
  std::string url(int i) const { return "https://img.test/" + std::to_string(i) + ".png"; }
  // How many of the addresses 0..count-1 the cache still answers.
  int kept(UrlCache& cache, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += cache.lookup(url(i)).has_value();
    return n;
  }
  // The one body file the folder holds (the test kept one reply).
  std::string onlyBody() const {
    std::string found;
    for (const auto& f : fs::directory_iterator(folder)) {
      if (isUrlCacheBodyName(f.path().filename().string())) found = f.path().string();
    }
    return found;
  }

  gx::test::TempDir dir;
  VirtualClock clock;
  std::string folder = dir.path() + "nsurlcache";
  LogCapture log;
};

TEST_F(UrlCacheFilesTest, TheIndexIsWrittenByItsOwnThreadOnceForManyReplies) {
  {
    UrlCache cache(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    for (int i = 0; i < 50; ++i) {
      ASSERT_TRUE(cache.store(url(i), urlCacheResponse("body" + std::to_string(i), {{"cache-control", "max-age=60"}})));
    }
    // Nothing was written for any of the fifty on the thread that kept them.
    EXPECT_EQ(cache.indexWrites(), 0u);
    EXPECT_FALSE(fs::exists(folder + "/" + UrlCache::kIndexName));
    ASSERT_TRUE(cache.flush());
    EXPECT_EQ(cache.indexWrites(), 1u);
    EXPECT_TRUE(cache.flush());  // nothing new: no second write
    EXPECT_EQ(cache.indexWrites(), 1u);
    cache.remove(url(0));
  }
  // The change after the last flush went out when the cache closed.
  UrlCache again(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
  EXPECT_EQ(kept(again, 50), 49);
  EXPECT_FALSE(again.lookup(url(0)));
}

TEST_F(UrlCacheFilesTest, EscapedBytesAreCountedAndTheIndexStaysUnderItsCapAcrossARestart) {
  // Each backslash of an ETag takes two bytes in the index: 150 of these lines
  // come to 18 MB, more than the index may hold.
  const std::string etag = "\"" + std::string(60000, '\\') + "\"";
  std::uint64_t keptBefore = 0;
  {
    UrlCache cache(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    for (int i = 0; i < 150; ++i) {
      ASSERT_TRUE(cache.store(url(i), urlCacheResponse(std::string(1024, 'b'), {{"etag", etag}})));
      ASSERT_LE(cache.currentIndexSize(), UrlCache::kIndexCap);
      ASSERT_LE(cache.currentDiskUsage(), kUrlCacheTestDisk);
    }
    // The oldest went to make room; the newest are all there.
    EXPECT_FALSE(cache.lookup(url(0)));
    EXPECT_TRUE(cache.lookup(url(149)));
    ASSERT_TRUE(cache.flush());
    EXPECT_EQ(urlCacheFolderBytes(folder), cache.currentDiskUsage());
    EXPECT_EQ(fs::file_size(folder + "/" + UrlCache::kIndexName), cache.currentIndexSize());
    keptBefore = kept(cache, 150);
  }
  EXPECT_GT(keptBefore, 100u);
  EXPECT_LT(keptBefore, 150u);
  // The next start reads the index back whole, not as one past its cap.
  UrlCache again(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
  EXPECT_EQ(static_cast<std::uint64_t>(kept(again, 150)), keptBefore);
  auto reply = again.lookup(url(149));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->etag, etag);
}

TEST_F(UrlCacheFilesTest, ADamagedIndexKeepsItsSoundRecordsAndLosesTheRest) {
  // One record per case, each with a body of the size it states; only the sound
  // ones are taken.
  struct Case {
    const char* name;
    std::string fields;  // inside the record's braces, after "file" and "size"
    bool taken;
  };
  const std::vector<Case> cases = {
      {"sound", R"("status":200,"fresh":60,"age":0,"stored":1700000000,"used":3)", true},
      {"status past any integer", R"("status":1e300)", false},
      {"status not a status", R"("status":42)", false},
      {"negative status", R"("status":-200)", false},
      {"status as text", R"("status":"200")", false},
      {"fresh past any integer", R"("fresh":1e308)", false},
      {"fresh very long", R"("fresh":9e9)", true},  // within bounds: cut to the longest freshness
      {"negative age", R"("age":-5)", false},
      {"age past any integer", R"("age":1.7e308)", false},
      {"stored past any time", R"("stored":1e300)", false},
      {"used past 2^64", R"("used":1.8446744073709552e19)", false},
      {"used negative", R"("used":-1)", false},
      {"used highest", R"("used":18446744073709551615)", true},
      {"noCache a fraction", R"("noCache":0.5)", false},
      {"etag a number", R"("etag":7)", false},
  };
  fs::create_directories(folder);
  std::string index = "{";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = urlCacheBodyName(url(static_cast<int>(i)), 1);
    std::ofstream(folder + "/" + name) << "abc";
    if (i) index += ",";
    index += "\"" + url(static_cast<int>(i)) + "\":{\"file\":\"" + name + "\",\"size\":3," + cases[i].fields + "}";
  }
  index += ",\"https://img.test/size.png\":{\"size\":1e30},\"https://img.test/nested.png\":[[[[[[]]]]]]}";
  std::ofstream(folder + "/" + UrlCache::kIndexName) << index;

  {
    UrlCache cache(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(cases[i].name);
      auto reply = cache.lookup(url(static_cast<int>(i)));
      EXPECT_EQ(reply.has_value(), cases[i].taken);
      if (reply) {
        EXPECT_EQ(*reply->body, "abc");
      }
    }
    // The lost records' bodies went with them.
    int bodies = 0;
    for (const auto& f : fs::directory_iterator(folder)) bodies += isUrlCacheBodyName(f.path().filename().string());
    EXPECT_EQ(bodies, 3);
  }

  // Texts that are no index at all, or too deep to read, start an empty cache.
  const std::vector<std::string> broken = {std::string(200000, '['), "{\"a\":", "[]", std::string(1000, '\0'),
                                           "{\"https://img.test/1.png\":{\"size\":3,\"file\":\"../../etc\"}}"};
  for (const std::string& text : broken) {
    SCOPED_TRACE(text.substr(0, 40));
    std::ofstream(folder + "/" + UrlCache::kIndexName, std::ios::binary | std::ios::trunc) << text;
    UrlCache empty(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    EXPECT_EQ(empty.currentDiskUsage(), 2u);
    EXPECT_EQ(kept(empty, static_cast<int>(cases.size())), 0);
  }
}

TEST_F(UrlCacheFilesTest, RecencyFromTheIndexCannotRunTheCounterOver) {
  // Room for two of these bodies: a third evicts the least recently used.
  const std::string body(4000, 'x');
  const std::uint64_t disk = 2 * body.size() + 2 * 600;
  fs::create_directories(folder);
  const std::string newer = urlCacheBodyName(url(0), 1), older = urlCacheBodyName(url(1), 1);
  std::ofstream(folder + "/" + newer) << body;
  std::ofstream(folder + "/" + older) << body;
  std::ofstream(folder + "/" + UrlCache::kIndexName)
      << "{\"" << url(0) << "\":{\"file\":\"" << newer << "\",\"size\":4000,\"fresh\":60,\"used\":18446744073709551615},"
      << "\"" << url(1) << "\":{\"file\":\"" << older << "\",\"size\":4000,\"fresh\":60,\"used\":1}}";
  UrlCache cache(0, disk, folder, clock, kNeverByItself);
  ASSERT_GT(cache.currentDiskUsage(), 2 * body.size());  // both taken
  ASSERT_TRUE(cache.store(url(2), urlCacheResponse(body, {{"cache-control", "max-age=60"}})));
  ASSERT_TRUE(cache.store(url(3), urlCacheResponse(body, {{"cache-control", "max-age=60"}})));
  // The replies kept in this run are the newest, whatever the index said before.
  EXPECT_FALSE(cache.lookup(url(0)));
  EXPECT_FALSE(cache.lookup(url(1)));
  EXPECT_TRUE(cache.lookup(url(2)));
  EXPECT_TRUE(cache.lookup(url(3)));
}

// Both orders of recency, the bodies kept in memory and every reply in the
// folder, follow the uses: a body whose file is gone is still served while it is
// among the most recently used in memory, and a restart under a lower cap keeps
// exactly the most recently kept replies.
TEST_F(UrlCacheFilesTest, MemoryAndFolderEachKeepTheMostRecentlyUsed) {
  const std::string body(1000, 'b');
  const auto reply = [&] { return urlCacheResponse(body, {{"cache-control", "max-age=60"}}); };
  {
    // Memory for three bodies.
    UrlCache cache(3 * body.size(), 1u << 20, folder, clock, kNeverByItself);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(cache.store(url(i), reply()));
    ASSERT_TRUE(cache.lookup(url(0)));
    ASSERT_TRUE(cache.store(url(3), reply()));  // leaves memory: 1, the least recently used there
    for (const auto& f : fs::directory_iterator(folder)) {
      if (isUrlCacheBodyName(f.path().filename().string())) fs::remove(f.path());
    }
    EXPECT_TRUE(cache.lookup(url(0)));
    EXPECT_FALSE(cache.lookup(url(1)));
    EXPECT_TRUE(cache.lookup(url(2)));
    EXPECT_TRUE(cache.lookup(url(3)));
    EXPECT_EQ(cache.currentMemoryUsage(), 3 * body.size());
  }
  fs::remove_all(folder);
  constexpr int kReplies = 2000;
  std::uint64_t room = 0;
  {
    UrlCache cache(0, std::uint64_t{64} << 20, folder, clock, kNeverByItself);
    // Kept in this order: the odd ones, then the even ones.
    for (int i = 1; i < kReplies; i += 2) ASSERT_TRUE(cache.store(url(i), reply()));
    for (int i = 0; i < kReplies; i += 2) ASSERT_TRUE(cache.store(url(i), reply()));
    ASSERT_TRUE(cache.flush());
    room = cache.currentDiskUsage() / 2;
  }
  UrlCache lower(0, room, folder, clock, kNeverByItself);
  ASSERT_TRUE(lower.flush());
  EXPECT_LE(urlCacheFolderBytes(folder), room);
  EXPECT_LE(lower.currentDiskUsage(), room);
  // About half are left, all of them even: the most recently used.
  int left = 0;
  for (int i = 0; i < kReplies; ++i) {
    if (!lower.lookup(url(i))) continue;
    ++left;
    EXPECT_EQ(i % 2, 0) << i;
  }
  EXPECT_GT(left, kReplies / 2 - 100);
  EXPECT_LE(left, kReplies / 2);
}

// A reply looked up late is among the most recently used in the next run too:
// the index carries the use with its next write (the store after it), or, when
// nothing else changed, when the cache closes.
TEST_F(UrlCacheFilesTest, ARestartEvictsByTheUsesOfTheLastRun) {
  const auto reply = [] { return urlCacheResponse(std::string(1000, 'b'), {{"cache-control", "max-age=60"}}); };
  const struct {
    const char* what;
    bool storeAfter;
    std::set<int> kept;
  } cases[] = {
      {"a store after the lookup", true, {0, 9, 10}},
      {"the lookup alone before closing", false, {0, 8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    std::uint64_t room = 0;
    {
      UrlCache cache(0, 1u << 20, folder, clock, kNeverByItself);
      for (int i = 0; i < 10; ++i) ASSERT_TRUE(cache.store(url(i), reply()));
      ASSERT_TRUE(cache.flush());
      // Room for three and a half replies as the folder holds them.
      room = (cache.currentDiskUsage() - 2) * 35 / 100 + 2;
      ASSERT_TRUE(cache.lookup(url(0)));
      if (c.storeAfter) {
        ASSERT_TRUE(cache.store(url(10), reply()));
      }
    }
    UrlCache lower(0, room, folder, clock, kNeverByItself);
    std::set<int> kept;
    for (int i = 0; i <= 10; ++i) {
      if (lower.lookup(url(i))) kept.insert(i);
    }
    EXPECT_EQ(kept, c.kept);
  }
}

TEST_F(UrlCacheFilesTest, FifosDevicesAndLinksInPlaceOfItsFilesAreRefusedAtOnce) {
  const std::string outside = dir.write("outside.png", "abc");
  // The plain file elsewhere has the size the index states.
  for (const PlantedThing& c : plantedThings()) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    {
      // Nothing in memory: every lookup reads the body from the folder.
      UrlCache cache(0, kUrlCacheTestDisk, folder, clock, kNeverByItself);
      ASSERT_TRUE(cache.store(url(1), urlCacheResponse("abc", {{"cache-control", "max-age=60"}})));
      const std::string body = onlyBody();
      ASSERT_FALSE(body.empty());
      fs::remove(body);
      c.plant(body, outside);
      EXPECT_FALSE(cache.lookup(url(1)));
      EXPECT_EQ(cache.currentDiskUsage(), 2u);
      // The same planted at start: the record is forgotten and the thing removed,
      // a link without what it points to.
      ASSERT_TRUE(cache.store(url(2), urlCacheResponse("abc", {{"cache-control", "max-age=60"}})));
      const std::string second = onlyBody();
      ASSERT_TRUE(cache.flush());
      fs::remove(second);
      c.plant(second, outside);
    }
    UrlCache again(0, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    EXPECT_FALSE(again.lookup(url(2)));
    EXPECT_EQ(filesSlurp(outside), "abc");

    // In place of the index: the cache starts empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.plant(folder + "/" + UrlCache::kIndexName, outside);
    UrlCache fresh(0, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    EXPECT_EQ(fresh.currentDiskUsage(), 2u);
  }
  EXPECT_EQ(filesSlurp(outside), "abc");
}

TEST_F(UrlCacheFilesTest, ALinkPlantedAtTheTemporaryNameIsReplacedNotWrittenThrough) {
  const std::string victim = dir.write("victim.txt", "keep me");
  fs::create_directories(folder);
  fs::create_symlink(victim, folder + "/" + UrlCache::kIndexName + ".tmp");
  {
    UrlCache cache(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
    ASSERT_TRUE(cache.store(url(1), urlCacheResponse("abc", {{"cache-control", "max-age=60"}})));
    // Planted again after the start's clean-up, just before the write.
    fs::create_symlink(victim, folder + "/" + UrlCache::kIndexName + ".tmp");
    ASSERT_TRUE(cache.flush());
  }
  EXPECT_EQ(filesSlurp(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(folder + "/" + UrlCache::kIndexName));
  UrlCache again(kUrlCacheTestMemory, kUrlCacheTestDisk, folder, clock, kNeverByItself);
  EXPECT_TRUE(again.lookup(url(1)));

  // The same for any state file written whole.
  const std::string state = dir.path() + "state.json";
  fs::create_symlink(victim, state + ".tmp");
  ASSERT_TRUE(writeFileAtomically(state, "{}", 0600));
  EXPECT_EQ(filesSlurp(victim), "keep me");
  EXPECT_EQ(filesSlurp(state), "{}");
}

}  // namespace
}  // namespace vx::test

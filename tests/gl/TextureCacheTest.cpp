// The texture cache on Mesa llvmpipe: sharing by full path, the missing-texture
// fallback with the resource manager, asynchronous loads and the reports.
#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TextureFixture.h"
#include "base/Scheduler.h"
#include "renderer/TextureCache.h"
#include "support/BigPicture.h"

namespace gx::test {
namespace {

// Stands in for the game's resource manager: requests each listed path once and
// hands the loading image out once.
class ResourceManagerDouble : public MissingResourceReporter {
 public:
  // The paths that may be downloaded; a report of any other path is recorded but starts nothing.
  std::set<std::string> fileList;
  std::vector<std::string> reported;   // every toDownloadRes call
  std::vector<std::string> downloads;  // what the download hook was called with
  std::string loadingImage;

  void toDownloadRes(const std::string& path) override {
    reported.push_back(path);
    // The report was logged above, so this return limits downloads alone: an empty path, one
    // already requested or one outside the list goes no further.
    if (path.empty() || requested_.count(path) || !fileList.count(path)) return;
    requested_.insert(path);
    downloads.push_back(path);
  }
  std::string getDefaultLoadingImage() override {
    std::string name;
    // Swapping with an empty string returns the name and clears the member in one step, so the
    // next call gets an empty name.
    name.swap(loadingImage);
    return name;
  }

 private:
  std::set<std::string> requested_;
};

// Builds a fresh scheduler, cache and resource manager for each test, on top of the fixture that
// supplies the GL context and the file bundle. Asynchronous results arrive through the scheduler,
// so a test must run frames to see them.
class TextureCacheTest : public TextureTest {
 protected:
  void SetUp() override {
    TextureTest::SetUp();
    MissingResourceReporter::set(&resources);
    scheduler = new Scheduler();
    cache = new TextureCache(scheduler);
  }
  void TearDown() override {
    // The cache goes before the scheduler it was constructed with.
    TextureCache::destroyForDirector(cache);
    scheduler->release();
    TextureTest::TearDown();
  }

  // Runs frames until the cache has delivered every request (or gives up).
  void drain() {
    // Each update can deliver finished loads, and the short sleep gives the loading thread time to
    // work. The frame limit keeps a lost request from hanging the run: 20000 sleeps of 200
    // microseconds are at least 4 seconds.
    for (int frame = 0; frame < 20000 && cache->getAsyncRefCount() > 0; ++frame) {
      scheduler->update(1.0f / 60);
      if (cache->getAsyncRefCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  ResourceManagerDouble resources;
  Scheduler* scheduler = nullptr;
  TextureCache* cache = nullptr;
};

TEST_F(TextureCacheTest, RelativePathsToOneFileShareOneTexture) {
  writePNG("images/hero.png", 4, 4, {255, 0, 0, 255});
  // With this search path "hero.png" resolves to the same full path as "images/hero.png". The
  // cache is keyed by the full path, so the second call finds the first texture.
  FileUtils::getInstance()->addSearchPath(bundle.path() + "images");
  Texture2D* a = cache->addImage("images/hero.png");
  Texture2D* b = cache->addImage("hero.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a->isDefaultTexture());
  EXPECT_EQ(a->getReferenceCount(), 1u) << "the cache holds the only reference";
  EXPECT_EQ(cache->getTextureForKey("hero.png"), a);
  EXPECT_EQ(cache->getTextureFilePath(a), bundle.path() + "images/hero.png");
  EXPECT_TRUE(resources.reported.empty());
}

TEST_F(TextureCacheTest, MissesGetThePlaceholderAndAreReported) {
  resources.fileList = {"ui/missing.png"};
  Texture2D* first = cache->addImage("ui/missing.png");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isDefaultTexture());
  EXPECT_EQ(first->getPixelsWide(), 2);
  EXPECT_EQ(first->getPixelsHigh(), 2);
  EXPECT_EQ(cache->getTextureForKey(TextureCache::placeholderKey()), first);

  // The file exists, so this takes the road of a failed decode rather than a failed lookup.
  writeFile("broken.png", Bytes(40, 0x5A));
  EXPECT_EQ(cache->addImage("ui/missing.png"), first);
  EXPECT_EQ(cache->addImage("broken.png"), first) << "an undecodable file falls back too";
  EXPECT_EQ(cache->addImage(""), first);
  // Every miss is reported, repeats and the empty path included. Holding back repeated downloads
  // is the resource manager's job.
  EXPECT_EQ(resources.reported, (std::vector<std::string>{"ui/missing.png", "ui/missing.png", "broken.png", ""}));
  EXPECT_EQ(resources.downloads, (std::vector<std::string>{"ui/missing.png"}))
      << "downloaded once, and only what the file list knows";
}

// A picture whose decode would pass the budget is refused before it decodes, on
// every road through the cache, as one that does not decode: the placeholder,
// reported, or null for an asynchronous load; one log line a refusal.
TEST_F(TextureCacheTest, APicturePastTheDecodeBudgetFallsBackLikeOneThatDoesNotDecode) {
  bundle.write("huge.png", gzipped(pngClaiming(16384, 16384)));
  ::testing::internal::CaptureStdout();
  Texture2D* sync = cache->addImage("huge.png");
  // A non-null marker, compared but not dereferenced: finding null later shows that the callback
  // ran and delivered null, not that it was skipped.
  Texture2D* async = reinterpret_cast<Texture2D*>(1);
  cache->addImageAsync("huge.png", [&](Texture2D* t) { async = t; });
  drain();
  const std::string logged = ::testing::internal::GetCapturedStdout();
  ASSERT_NE(sync, nullptr);
  EXPECT_TRUE(sync->isDefaultTexture());
  EXPECT_EQ(sync->getPixelsWide(), 2);
  EXPECT_EQ(async, nullptr);
  EXPECT_EQ(resources.reported, (std::vector<std::string>{"huge.png"}));
  const std::string line = "huge.png\" of 16384 x 16384 would take 770 MiB to decode";
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << logged;
  // The first and last match lie at different places, so the message occurs twice, once for each
  // of the two loads.
  EXPECT_NE(logged.find(line), logged.rfind(line)) << logged;
}

TEST_F(TextureCacheTest, TheDefaultLoadingImageIsHandedOutOnce) {
  writePNG("loading.png", 8, 8, {0, 0, 255, 255});
  resources.loadingImage = "loading.png";
  // "a.png" does not exist, so the cache asks for the loading image, loads that file and marks its
  // texture as a default one.
  Texture2D* first = cache->addImage("a.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPixelsWide(), 8);
  EXPECT_TRUE(first->isDefaultTexture());
  EXPECT_EQ(cache->addImage("loading.png"), first) << "later users of the file get the marked texture";

  Texture2D* second = cache->addImage("b.png");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->getPixelsWide(), 2) << "the name was handed out once: now the placeholder";
  EXPECT_TRUE(second->isDefaultTexture());

  // A loading image that is itself missing ends in the placeholder too.
  resources.loadingImage = "gone.png";
  // The fallback has two steps: the loading image fails to load, then the placeholder is used. It
  // is the texture that "b.png" received, since there is one placeholder in the cache.
  EXPECT_EQ(cache->addImage("c.png"), second);
}

TEST_F(TextureCacheTest, NinePatchPicturesRecordTheirInsets) {
  Bytes pixels(12 * 12 * 4, 0);
  for (int i = 3; i < 7; ++i) {
    // A pixel's alpha byte sits at (row * 12 + column) * 4 + 3. Only alpha is set, so the marks
    // are opaque black on a transparent picture.
    pixels[(0 * 12 + i) * 4 + 3] = 255;  // top row mark: pixels 3..6
    pixels[(i * 12 + 0) * 4 + 3] = 255;  // left column mark: rows 3..6
  }
  writeFile("button.9.png", encodePNG(12, 12, 6, 8, pixels));
  Texture2D* texture = cache->addImage("button.9.png");
  ASSERT_TRUE(texture->isContain9PatchInfo());
  // Marks on pixels 3 to 6 give an origin of 3 and a length of 4. The origin counts from the edge
  // of the picture, with the marker row and column included.
  EXPECT_EQ(texture->getSpriteFrameCapInset(nullptr), Rect(3, 3, 4, 4));
}

TEST_F(TextureCacheTest, UnusedTexturesGoAndTheMemoryReportAddsUp) {
  writePNG("kept.png", 256, 128, {1, 2, 3, 255});
  writePNG("dropped.png", 4, 4, {1, 2, 3, 255});
  Texture2D* kept = cache->addImage("kept.png");
  Texture2D* dropped = cache->addImage("dropped.png");
  ASSERT_NE(dropped, nullptr);
  // Two references now, the cache's and this one. "dropped.png" has the cache's alone, which is
  // what makes it unused.
  kept->retain();  // as a sprite would
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureForKey("kept.png"), kept);
  EXPECT_EQ(cache->getTextureForKey("dropped.png"), nullptr);

  // 256 x 128 pixels of 4 bytes are 131072 bytes, which is 128 KB or 0.125 MB. The text report
  // below rounds that to 0.12.
  EXPECT_FLOAT_EQ(cache->getTotalTextureMemory(), 0.125f);
  const std::string info = cache->getCachedTextureInfo();
  EXPECT_NE(info.find("\"" + bundle.path() + "kept.png\" rc=2 id="), std::string::npos) << info;
  EXPECT_NE(info.find("256 x 128 @ 32 bpp => 128 KB\n"), std::string::npos) << info;
  EXPECT_NE(info.find("TextureCache dumpDebugInfo: 1 textures, for 128 KB (0.12 MB)\n"), std::string::npos)
      << info;
  EXPECT_EQ(cache->getDescription(), "<TextureCache | Number of textures = 1>");
  kept->release();
}

TEST_F(TextureCacheTest, RemovingAndReloading) {
  writePNG("one.png", 2, 2, {9, 9, 9, 255});
  writePNG("two.png", 4, 2, {9, 9, 9, 255});
  Texture2D* texture = cache->addImage("one.png");
  EXPECT_TRUE(cache->reloadTexture("one.png"));
  EXPECT_EQ(cache->getTextureForKey("one.png"), texture) << "reloaded in place";
  EXPECT_FALSE(cache->reloadTexture("nowhere.png"));

  // The texture object stays the same but takes its pixels from the new file: the width goes from
  // 2 to 4. Holders of the pointer see the new picture, and the old key is gone.
  cache->renameTextureWithKey("one.png", "two.png");
  EXPECT_EQ(cache->getTextureForKey("one.png"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("two.png"), texture);
  EXPECT_EQ(texture->getPixelsWide(), 4);

  cache->removeTexture(texture);
  EXPECT_EQ(cache->getTextureForKey("two.png"), nullptr);
  // The earlier rename removed this key, so the file is loaded afresh and gives removal by key
  // something to remove.
  cache->addImage("one.png");
  cache->removeTextureForKey("one.png");
  EXPECT_EQ(cache->getTextureForKey("one.png"), nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadsCallBackInRequestOrderOnTheMainThread) {
  constexpr int kFiles = 200;
  for (int i = 0; i < kFiles; ++i) writePNG("async/" + std::to_string(i) + ".png", 4, 4, {uint8_t(i), 0, 0, 255});
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> order;
  std::map<int, Texture2D*> delivered;
  for (int i = 0; i < kFiles; ++i) {
    // The index is captured by value because the loop moves on before the callback runs. The rest
    // is captured by reference, which holds because drain() runs while those locals still exist.
    cache->addImageAsync("async/" + std::to_string(i) + ".png", [&, i](Texture2D* texture) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      order.push_back(i);
      delivered[i] = texture;
    });
  }
  EXPECT_TRUE(order.empty()) << "nothing is delivered before the first frame";
  drain();
  ASSERT_EQ(order.size(), size_t(kFiles));
  // Loads may finish long before they are delivered, but the callbacks must still come in the
  // order of the requests.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  for (const auto& entry : delivered) {
    ASSERT_NE(entry.second, nullptr) << entry.first;
    EXPECT_EQ(cache->getTextureForKey("async/" + std::to_string(entry.first) + ".png"), entry.second);
  }

  // A cached file calls back before addImageAsync returns; a missing one with null.
  bool called = false;
  cache->addImageAsync("async/7.png", [&](Texture2D* t) { called = t == delivered[7]; });
  EXPECT_TRUE(called);
  Texture2D* missing = reinterpret_cast<Texture2D*>(1);
  cache->addImageAsync("async/none.png", [&](Texture2D* t) { missing = t; });
  // There is no drain() in between: a path that cannot be found is answered inside addImageAsync,
  // like a cached one.
  EXPECT_EQ(missing, nullptr);
  EXPECT_TRUE(resources.reported.empty()) << "asynchronous misses are not reported";
}

TEST_F(TextureCacheTest, UnboundAndUndecodableRequests) {
  writePNG("u1.png", 2, 2, {1, 1, 1, 255});
  writePNG("u2.png", 2, 2, {1, 1, 1, 255});
  writeFile("bad.png", Bytes(64, 0x33));
  int calls = 0;
  Texture2D* bad = reinterpret_cast<Texture2D*>(1);
  // The last argument is a name for the callback, by which it can be unbound later.
  cache->addImageAsync("u1.png", [&](Texture2D*) { ++calls; }, "sprite-a");
  cache->addImageAsync("u2.png", [&](Texture2D*) { ++calls; }, "sprite-b");
  cache->addImageAsync("bad.png", [&](Texture2D* t) { bad = t; });
  // Removes the callback but not the load, so "u1.png" still ends up in the cache.
  cache->unbindImageAsync("sprite-a");
  drain();
  EXPECT_EQ(calls, 1);
  EXPECT_NE(cache->getTextureForKey("u1.png"), nullptr) << "still loaded and cached";
  EXPECT_EQ(bad, nullptr);

  writePNG("u3.png", 2, 2, {1, 1, 1, 255});
  cache->addImageAsync("u3.png", [&](Texture2D*) { ++calls; });
  cache->unbindAllImageAsync();
  // The request is still counted after its callback is gone, so the frames must run before the
  // counter shows that nothing was called.
  drain();
  EXPECT_EQ(calls, 1);
}

TEST_F(TextureCacheTest, WaitForQuitMidFlightStopsCleanly) {
  for (int i = 0; i < 100; ++i) writePNG("q/" + std::to_string(i) + ".png", 32, 32, {5, 5, 5, 255});
  int calls = 0;
  for (int i = 0; i < 100; ++i)
    cache->addImageAsync("q/" + std::to_string(i) + ".png", [&](Texture2D* t) { calls += t != nullptr; });
  // How many files are decoded by now depends on timing, so the test fixes no number, only the
  // sums below.
  cache->waitForQuit();
  // What was decoded before the quit is still delivered; the rest is dropped with the cache.
  scheduler->update(1.0f / 60);
  EXPECT_LE(calls, 100);
  // Delivered and outstanding requests must add up to the 100 made: the quit neither loses a
  // request from the count nor counts one twice.
  EXPECT_EQ(calls + cache->getAsyncRefCount(), 100);
}

}  // namespace
}  // namespace gx::test

// Feeds arbitrary bytes to the URL cache as its stored index ("index.json"). The
// records it yields must write back and read again as themselves; bodies of the
// sizes they state are placed beside them, so the records pass the file check,
// and the cache over that folder is used: every record looked up, a reply kept,
// one refreshed, one removed, the index written and read by a second cache, which
// must stay inside both bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "publisher-sdk/platform/UrlCacheIndex.h"

namespace {

constexpr std::uint64_t kIndexFuzzDisk = 1u << 20;
constexpr std::size_t kIndexFuzzBodies = 16;
constexpr std::uint64_t kIndexFuzzBodyBytes = 4096;
// No index write unless the target asks for one.
constexpr int kIndexFuzzGather = 3600 * 1000;

constexpr const char* kIndexFuzzNew = "https://fuzz.example/new";

volatile std::size_t g_indexSink = 0;

bool indexFuzzSame(const vx::UrlCacheRecord& a, const vx::UrlCacheRecord& b) {
  return a.url == b.url && a.file == b.file && a.status == b.status && a.contentType == b.contentType &&
         a.size == b.size && a.storedAt == b.storedAt && a.freshFor == b.freshFor && a.age == b.age &&
         a.noCache == b.noCache && a.etag == b.etag && a.lastModified == b.lastModified && a.used == b.used;
}

void writeIndexSeed(const std::string& name, const std::string& text) {
  std::ofstream(fuzzseeds::seedFolder() + "/" + name, std::ios::binary) << text;
}

// Seeds: an index as the cache writes it, one from before bodies had their own
// names, and numbers at and past their bounds.
void writeIndexSeeds() {
  vx::UrlCacheRecord r;
  r.url = "https://img.example/a.png";
  r.file = vx::urlCacheBodyName(r.url, 7);
  r.size = 3;
  r.storedAt = 1700000000;
  r.freshFor = 600;
  r.etag = "\"v1\"";
  r.lastModified = "Tue, 15 Nov 1994 12:45:26 GMT";
  r.used = 4;
  vx::UrlCacheRecord s = r;
  s.url = "https://img.example/b.png?x=\xe4\xbd\xa0";
  s.file = vx::urlCacheBodyName(s.url, 8);
  s.freshFor.reset();
  s.noCache = true;
  writeIndexSeed("written", "{" + vx::urlCacheIndexLine(r) + "," + vx::urlCacheIndexLine(s) + "}");
  writeIndexSeed("old_names", R"({"https://img.example/c.png":{"status":200,"type":"image/png","size":0,)"
                              R"("stored":1700000000,"fresh":-1,"age":0,"noCache":0,"etag":"\"e\"","lastModified":"","used":1}})");
  writeIndexSeed("bounds", R"({"u":{"status":599,"size":1048576,"fresh":2147483648,"age":1e11,"used":18446744073709551615},)"
                           R"("v":{"status":1e300,"size":-1,"fresh":1e308,"used":1.9e19}})");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vx::setLogSink([](const std::string&) {});
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_url_cache_index_", [](const std::string&) { writeIndexSeeds(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<vx::UrlCacheRecord> records = vx::parseUrlCacheIndex(text, kIndexFuzzDisk);
  for (const vx::UrlCacheRecord& r : records) {
    const std::vector<vx::UrlCacheRecord> again =
        vx::parseUrlCacheIndex("{" + vx::urlCacheIndexLine(r) + "}", kIndexFuzzDisk);
    if (again.size() != 1 || !indexFuzzSame(again[0], r)) std::abort();
  }

  const std::string& folder = fuzzscratch::scratchFolder("fuzz_url_cache_index_");
  fuzzscratch::emptyScratchFolder();
  std::size_t placed = 0;
  for (const vx::UrlCacheRecord& r : records) {
    if (placed == kIndexFuzzBodies) break;
    if (r.size > kIndexFuzzBodyBytes) continue;
    const std::string body(r.size, 'b');
    fuzzscratch::writeScratchFile(folder + r.file, body.data(), body.size());
    ++placed;
  }
  fuzzscratch::writeScratchFile(folder + vx::UrlCache::kIndexName, data, size);

  vx::VirtualClock clock;
  {
    vx::UrlCache cache(1u << 14, kIndexFuzzDisk, folder, clock, kIndexFuzzGather);
    for (std::size_t i = 0; i < records.size() && i < 2 * kIndexFuzzBodies; ++i) {
      if (auto kept = cache.lookup(records[i].url)) g_indexSink = g_indexSink + kept->body->size() + kept->fresh;
    }
    vx::HttpResponse reply;
    reply.transferOk = true;
    reply.status = 200;
    reply.headers = {{"cache-control", "max-age=60"}, {"etag", "\"fuzz\""}};
    reply.body = "kept";
    cache.store(kIndexFuzzNew, reply);
    if (!records.empty()) {
      vx::HttpResponse notModified;
      notModified.transferOk = true;
      notModified.status = 304;
      notModified.headers = {{"cache-control", "max-age=30"}};
      cache.refresh(records.front().url, notModified);
      if (records.back().url != kIndexFuzzNew) cache.remove(records.back().url);
    }
    if (cache.currentDiskUsage() > kIndexFuzzDisk || cache.currentIndexSize() > vx::UrlCache::kIndexCap) std::abort();
    cache.flush();
  }
  vx::UrlCache reread(1u << 14, kIndexFuzzDisk, folder, clock, kIndexFuzzGather);
  if (reread.currentDiskUsage() > kIndexFuzzDisk || !reread.lookup(kIndexFuzzNew)) std::abort();
  return 0;
}

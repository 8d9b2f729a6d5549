#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "publisher-sdk/platform/UrlCacheIndex.h"

namespace vx {

class Clock;
struct HttpResponse;
class UrlCacheIndexWriter;

// A kept reply as the cache hands it back.
struct CachedReply {
  long status = 200;
  std::string contentType;
  std::shared_ptr<const std::string> body;
  bool fresh = false;  // usable without asking the server
  std::string etag;
  std::string lastModified;
};

// The shared URL cache: replies to GET requests kept by the rules of HTTP
// caching, the most recently used in memory up to one capacity and all of them
// in a folder up to another; over either, the least recently used go first.
// Each reply is a file named by a hash, and "index.json" lists them. The folder's
// size counts every byte as written, the index's lines too; the index is written
// on a thread of its own, changes gathered (see UrlCacheIndexWriter). Each
// record carries its use, so a restart evicts in the order the last run used:
// a lookup's use goes out with the next write, at the latest when the cache
// closes.
class UrlCache {
 public:
  static constexpr const char* kIndexName = "index.json";
  // The index never grows past this: the least recently used replies go first.
  // A larger file at start is not one the cache wrote: the cache starts empty.
  static constexpr std::uint64_t kIndexCap = 16u * 1024u * 1024u;

  // How long changes gather before the index is written.
  static constexpr int kIndexGatherMilliseconds = 1000;

  // The clock must outlive the cache.
  UrlCache(std::uint64_t memoryCapacity, std::uint64_t diskCapacity, std::string diskPath, const Clock& clock,
           int indexGatherMilliseconds = kIndexGatherMilliseconds);
  // Writes what the index still lacks.
  ~UrlCache();
  UrlCache(const UrlCache&) = delete;
  UrlCache& operator=(const UrlCache&) = delete;

  std::optional<CachedReply> lookup(const std::string& url);
  // Keeps a 200 reply when its fields allow and it fits; a reply that may not
  // be kept drops what was kept for the address. `reuseLimit`: seconds from now
  // past which the reply may not be used without asking again, whatever its own
  // fields say (the redirects it came through). True when kept.
  bool store(const std::string& url, const HttpResponse& response, std::optional<double> reuseLimit = std::nullopt);
  // A 304 answer to a revalidation: the kept reply takes its freshness and validators.
  void refresh(const std::string& url, const HttpResponse& notModified,
               std::optional<double> reuseLimit = std::nullopt);
  void remove(const std::string& url);
  // Returns once the index on disk holds every change made before the call; true
  // when it was written.
  bool flush();
  // How often the index was written so far.
  std::uint64_t indexWrites() const;

  std::uint64_t memoryCapacity() const { return memoryCapacity_; }
  std::uint64_t diskCapacity() const { return diskCapacity_; }
  std::uint64_t currentMemoryUsage() const;
  // The bodies and the index as the index file will hold it.
  std::uint64_t currentDiskUsage() const;
  std::uint64_t currentIndexSize() const;
  const std::string& diskPath() const { return diskPath_; }
  const Clock& clock() const { return clock_; }
  // Where the web view keeps its own disk cache: a folder beside this one.
  std::string webViewFolder() const;

 private:
  struct Entry {
    UrlCacheRecord record;
    std::shared_ptr<const std::string> line;    // the record as the index holds it
    std::shared_ptr<const std::string> memory;  // the body, while it is in memory
  };
  using Entries = std::map<std::string, Entry>;
  // Entries by recency (record.used), least recently used first: every entry,
  // and those with their body in memory.
  using Recency = std::map<std::uint64_t, Entries::iterator>;

  void loadIndex();
  void remakeLine(Entry& entry);
  // Adds the entry's body and line to the counts.
  void account(const Entry& entry);
  void unaccount(const Entry& entry);
  std::uint64_t indexSizeWith(std::uint64_t lineBytes) const;
  bool fits(std::uint64_t bodyBytes, std::uint64_t lineBytes) const;
  void dropEntry(Entries::iterator it);
  // Gives the entry the next use number, keeping both recency orders.
  void touch(Entries::iterator it);
  // Drops the least recently used until a body and a line of these sizes fit.
  void evictFor(std::uint64_t bodyBytes, std::uint64_t lineBytes);
  void evictMemory(std::uint64_t incoming);
  void keepInMemory(Entries::iterator it, std::shared_ptr<const std::string> body);
  std::string nextBodyName(const std::string& url);

  const std::uint64_t memoryCapacity_;
  const std::uint64_t diskCapacity_;
  const std::string diskPath_;
  const Clock& clock_;
  mutable std::mutex mutex_;
  Entries entries_;  // by address
  Recency byUse_;
  Recency inMemoryByUse_;
  std::uint64_t memoryUsage_ = 0;
  std::uint64_t bodyBytes_ = 0;
  std::uint64_t lineBytes_ = 0;  // each line and the comma or brace after it
  std::uint64_t useCounter_ = 0;
  std::uint64_t nameSeed_ = 0;  // new body names differ from every earlier run's
  std::uint64_t nameCounter_ = 0;
  // Last: it goes first, writing the index while the entries still exist.
  std::unique_ptr<UrlCacheIndexWriter> writer_;
};

}  // namespace vx

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vx {

class Clock;
struct HttpResponse;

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
// Each reply is a file named by a hash of its address, and "index.json" lists
// them. Sub-folders are left alone (the web view keeps its own cache in one).
class UrlCache {
 public:
  static constexpr const char* kIndexName = "index.json";
  static constexpr const char* kWebViewFolder = "WebKit";

  // The clock must outlive the cache.
  UrlCache(std::uint64_t memoryCapacity, std::uint64_t diskCapacity, std::string diskPath, const Clock& clock);
  ~UrlCache();
  UrlCache(const UrlCache&) = delete;
  UrlCache& operator=(const UrlCache&) = delete;

  std::optional<CachedReply> lookup(const std::string& url);
  // Keeps a 200 reply when its fields allow and it fits; a reply that may not
  // be kept drops what was kept for the address. True when kept.
  bool store(const std::string& url, const HttpResponse& response);
  // A 304 answer to a revalidation: the kept reply takes its freshness and validators.
  void refresh(const std::string& url, const HttpResponse& notModified);
  void remove(const std::string& url);

  std::uint64_t memoryCapacity() const { return memoryCapacity_; }
  std::uint64_t diskCapacity() const { return diskCapacity_; }
  std::uint64_t currentMemoryUsage() const;
  std::uint64_t currentDiskUsage() const;
  const std::string& diskPath() const { return diskPath_; }
  // Where the web view keeps its own disk cache, inside this folder.
  std::string webViewFolder() const { return diskPath_ + "/" + kWebViewFolder; }

 private:
  struct Entry {
    std::string file;  // name inside the folder
    long status = 200;
    std::string contentType;
    std::uint64_t size = 0;
    double storedAt = 0;  // seconds since 1970
    std::optional<double> freshFor;
    double age = 0;
    bool noCache = false;
    std::string etag;
    std::string lastModified;
    std::uint64_t used = 0;  // larger: used more recently
    std::shared_ptr<const std::string> memory;  // the body, while it is in memory
  };

  // What an entry takes of the disk capacity: its body and its line in the index.
  static std::uint64_t diskBytes(const std::string& url, const Entry& e);
  void loadIndex();
  bool writeIndex();
  void dropEntry(std::map<std::string, Entry>::iterator it);
  void evictDisk(std::uint64_t incoming);
  void evictMemory(std::uint64_t incoming);
  void keepInMemory(Entry& entry, std::shared_ptr<const std::string> body);

  const std::uint64_t memoryCapacity_;
  const std::uint64_t diskCapacity_;
  const std::string diskPath_;
  const Clock& clock_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;  // by address
  std::uint64_t memoryUsage_ = 0;
  std::uint64_t diskUsage_ = 0;
  std::uint64_t useCounter_ = 0;
};

}  // namespace vx

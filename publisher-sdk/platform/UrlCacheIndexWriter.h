#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx {

// Writes the URL cache's index on a thread of its own, never on the thread that
// changed it, and not once per change: the first change after a write starts a
// short gathering spell, and every change inside it goes into one write. The
// writer takes the records' index lines through `snapshot` (which takes the
// cache's lock), joins them outside any lock and writes the file, synced.
class UrlCacheIndexWriter {
 public:
  using Lines = std::vector<std::shared_ptr<const std::string>>;
  using Snapshot = std::function<Lines()>;

  // `gather`: how long changes gather before they are written.
  UrlCacheIndexWriter(std::string path, Snapshot snapshot, std::chrono::milliseconds gather);
  // Writes what is still pending (a use too), then stops.
  ~UrlCacheIndexWriter();
  UrlCacheIndexWriter(const UrlCacheIndexWriter&) = delete;
  UrlCacheIndexWriter& operator=(const UrlCacheIndexWriter&) = delete;

  // The index changed. Cheap, and safe under the cache's lock.
  void changed();
  // Only the order of use changed (a lookup): it goes out with the next write,
  // at the latest when the writer stops, and starts no write of its own.
  // Cheap, and safe under the cache's lock.
  void touched();
  // Returns once a write that began after this call has ended; true when the
  // file then held every change made before it. Never under the cache's lock.
  bool flush();
  // The index writes done so far (for tests and benchmarks).
  std::uint64_t writes() const;

 private:
  void startLocked();
  void run();
  bool writeNow();

  const std::string path_;
  const Snapshot snapshot_;
  const std::chrono::milliseconds gather_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::uint64_t changes_ = 0;      // changes made
  std::uint64_t writtenUpTo_ = 0;  // changes the last write held
  std::uint64_t attempts_ = 0;     // writes begun
  std::uint64_t finished_ = 0;     // writes ended
  std::uint64_t writes_ = 0;       // writes that succeeded
  bool touched_ = false;           // a use not yet in a write
  bool lastOk_ = true;
  bool hurry_ = false;  // a flush waits: no gathering
  bool stopping_ = false;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace vx

#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vx {

// The SDK's user defaults: typed values in one JSON file in the data folder.
// Every change is written at once (temporary file, then rename). A file that
// cannot be read as the store's JSON is set aside as ".bad", one its reader
// refuses (a FIFO, a link, too large, too deep) as ".refused", and the store
// starts empty. The file never grows past its reader's bound: a value that
// would push it past is refused. A file that cannot be read this moment (no
// descriptor left, an I/O error) is left as it is: the store reads empty, and a
// change first reads the file again and fails (with a log line) while it still
// cannot, so nothing is written over values it never read. Every call takes
// the store's lock, and its log lines go out after the lock is released, so any
// thread may write the store whatever another thread is doing.
class KeyValueStore {
 public:
  using Value = std::variant<std::string, std::int64_t, std::uint64_t, bool>;

  static constexpr const char* kFileName = "VXUserDefaults.json";

  explicit KeyValueStore(std::string folder);

  std::optional<Value> get(const std::string& key) const;
  bool contains(const std::string& key) const;
  // Typed reads convert between the number kinds and Booleans; absent or
  // unconvertible values read as absent / 0 / false.
  std::optional<std::string> getText(const std::string& key) const;
  std::int64_t getSigned(const std::string& key) const;
  std::uint64_t getUnsigned(const std::string& key) const;
  bool getBool(const std::string& key) const;

  // False (with a log line) when the file could not be written; the value is
  // kept in memory. False too (with a log line naming the key and the bound),
  // and the key keeps what it had, when the value would push the file past its
  // bound.
  bool set(const std::string& key, Value value);
  bool setText(const std::string& key, std::string text) { return set(key, Value(std::move(text))); }
  bool setSigned(const std::string& key, std::int64_t v) { return set(key, Value(v)); }
  bool setUnsigned(const std::string& key, std::uint64_t v) { return set(key, Value(v)); }
  bool setBool(const std::string& key, bool v) { return set(key, Value(v)); }
  bool remove(const std::string& key);

  const std::string& path() const { return path_; }

  // Writes what the file lacks (a write that failed) unless a batch is open,
  // whose values land together or not at all; false when the write failed.
  bool flush();

  // Values set while a batch is open reach the file together, in one synced
  // write when the outermost batch closes: the values of one event land all or
  // none, and an event changing several of them pays for one write.
  class Batch {
   public:
    explicit Batch(KeyValueStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    KeyValueStore& store_;
  };

 private:
  // False (`why` says so) when the file could not be read this moment.
  bool load(std::string* why);
  // Whether a change may be made: the file was read (now, if not before).
  bool loadedForChange(const std::string& key);
  bool save();
  bool saveOrDefer();
  // The store's lock, and the lines noted under it logged once it is released.
  class Locked;
  void note(std::string line) { notes_.push_back(std::move(line)); }

  mutable std::mutex mutex_;
  std::vector<std::string> notes_;

  std::string folder_;
  std::string path_;
  std::map<std::string, Value> values_;
  // The entries' bytes in the file, each with the comma or brace after it.
  std::uint64_t entryBytes_ = 0;
  // True while the file may lag behind values_ (its last write failed).
  bool unsaved_ = false;
  // A refused file that could not be set aside: never written over.
  bool keepFile_ = false;
  // False while the file could not be read: nothing is written.
  bool loaded_ = false;
  int batchDepth_ = 0;
  bool batchChanged_ = false;
};

}  // namespace vx

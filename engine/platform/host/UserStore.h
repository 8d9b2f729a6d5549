#pragma once
// The host's user-defaults store: typed values under string keys, kept in one file
// in the user's config folder. The file is read on first use and written whole
// (temporary file, then rename) by synchronize and at orderly process exit, so a
// crash never leaves it half-written. It never grows past what its reader takes
// (the user store's bound in platform/StoredFile.cpp): a value that would push it
// past is refused. Any thread may use it: each call takes the store's lock,
// whose log lines go out after it is released.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gx::host {

class UserStore {
 public:
  struct Bytes {
    std::string bytes;
    bool operator==(const Bytes& other) const { return bytes == other.bytes; }
  };
  using Item = std::variant<bool, int, float, double, std::string, Bytes>;

  static constexpr const char* kFileName = "user-defaults.xml";

  // The process-wide store; never destroyed, so the exit flush can always reach it.
  static UserStore& standard();

  // A file that cannot be read this moment (no descriptor left, an I/O error)
  // is left as it is: a get reads nothing, a set or remove changes nothing
  // (false), each with one log line, and the next use reads the file again.
  std::optional<Item> get(const std::string& key);
  // False, with one log line naming the key and the bound, when the file would
  // pass its bound with the value: the store keeps what it had.
  bool set(const std::string& key, Item value);
  bool remove(const std::string& key);
  // Writes the file when something changed since the last write; false when that
  // write failed (the file keeps its previous content).
  bool synchronize();
  // The file of the current config folder.
  static std::string filePath();

  // Writes pending changes to the file in use and forgets the values; the next use
  // loads from the (new) config folder.
  void folderChanged();

 private:
  UserStore() = default;
  // False (`why` says so) when the file could not be read this moment.
  bool loadLocked(std::string* why);
  bool writeLocked();
  class Locked;
  // A log line made under the lock, logged once the lock is released.
  void note(const char* format, ...) __attribute__((format(printf, 2, 3)));

  std::mutex lock_;
  std::vector<std::string> notes_;
  bool loaded_ = false;
  bool dirty_ = false;
  // A refused file that could not be set aside: never written over.
  bool keepFile_ = false;
  std::string path_;  // the file the values were loaded from
  // The file as read, while it holds entries the reader could not read: kept
  // as a copy beside it (".bad") before the next write leaves them out.
  std::string unreadFile_;
  std::map<std::string, Item> items_;
  std::uint64_t fileBytes_ = 0;  // the file's size with items_, as it will be written
};

}  // namespace gx::host

#pragma once
// The host's user-defaults store: typed values under string keys, kept in one file
// in the user's config folder. The file is read on first use and written whole
// (temporary file, then rename) by synchronize and at orderly process exit, so a
// crash never leaves it half-written.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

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

  std::optional<Item> get(const std::string& key);
  void set(const std::string& key, Item value);
  void remove(const std::string& key);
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
  void loadLocked();
  bool writeLocked();

  std::mutex lock_;
  bool loaded_ = false;
  bool dirty_ = false;
  std::string path_;  // the file the values were loaded from
  std::map<std::string, Item> items_;
};

}  // namespace gx::host

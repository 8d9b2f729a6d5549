#pragma once

#include <map>
#include <optional>
#include <string>

namespace vx {

// The outcome of reading one item: its text, absent, or unreadable with a reason
// (the reason never holds stored text).
struct SecretRead {
  std::optional<std::string> value;
  std::string error;
};

// The SDK's keychain: one plain text per service name.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretRead load(const std::string& service) const = 0;
  virtual bool save(const std::string& service, const std::string& text) = 0;
  virtual bool remove(const std::string& service) = 0;
};

class MemorySecretStore final : public SecretStore {
 public:
  SecretRead load(const std::string& service) const override;
  bool save(const std::string& service, const std::string& text) override;
  bool remove(const std::string& service) override;

 private:
  std::map<std::string, std::string> items_;
};

// Items in one JSON file of mode 0600 inside a folder of mode 0700, read afresh at
// each load so several instances over one folder agree. A few short texts live
// there: the file keeps within its reader's bound (a save that would pass it is
// refused), and a file its reader refuses (a FIFO, a link, too large, too deep)
// is set aside as ".refused" by the next save or removal, which starts afresh.
// A file that cannot be read this moment (no descriptor left, an I/O error)
// fails that load, save or removal and is neither moved nor written over.
class FileSecretStore final : public SecretStore {
 public:
  static constexpr const char* kFileName = "keychain.json";

  explicit FileSecretStore(std::string folder);
  SecretRead load(const std::string& service) const override;
  bool save(const std::string& service, const std::string& text) override;
  bool remove(const std::string& service) override;

  const std::string& path() const { return path_; }

 private:
  // kFailed: not readable this moment (no descriptor left, an I/O error).
  enum class ReadAll { kOk, kRefused, kUnreadable, kFailed };
  // `reason`: why the reader refused the file, for kRefused.
  ReadAll readAll(std::map<std::string, std::string>* items, std::string* error, std::string* reason = nullptr) const;
  // Reads the items for a change: a refused file is set aside (the items start
  // empty); false, with a log line, when they cannot be changed.
  bool readForChange(const char* what, const std::string& service, std::map<std::string, std::string>* items);
  bool writeAll(const std::string& service, const std::map<std::string, std::string>& items) const;

  std::string folder_;
  std::string path_;
};

}  // namespace vx

/*
 * Stores named secrets as text, either in a map in memory or in one JSON object in a file. The
 * file store caches nothing: each load parses the whole file, and each change reads it, alters the
 * map and writes everything back. readAll() sorts the outcome into four cases, and readForChange()
 * decides from them whether the change may go on, so that a file which could not be read is not
 * overwritten. Since a change is a read followed by a write, changes to one file must not overlap.
 */
#include "publisher-sdk/platform/SecretStore.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstring>

#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/Log.h"
#include "platform/StoredFile.h"

namespace vx {

SecretRead MemorySecretStore::load(const std::string& service) const {
  auto it = items_.find(service);
  // An unknown name gives neither a value nor an error.
  if (it == items_.end()) return {};
  return SecretRead{it->second, {}};
}

bool MemorySecretStore::save(const std::string& service, const std::string& text) {
  items_[service] = text;
  return true;
}

bool MemorySecretStore::remove(const std::string& service) {
  items_.erase(service);
  return true;
}

FileSecretStore::FileSecretStore(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/" + kFileName) {}

FileSecretStore::ReadAll FileSecretStore::readAll(std::map<std::string, std::string>* items, std::string* error,
                                                  std::string* reason) const {
  items->clear();
  std::string bytes;
  const gx::StoredFileRead read = gx::readStoredFile(path_, gx::StoredFileKind::kSdkKeychain, &bytes);
  // No file yet is an empty store, not an error, which lets the first save create it.
  if (read.missing()) return ReadAll::kOk;
  if (read.failed()) {
    *error = "cannot read the keychain file now (" + read.reason + ")";
    return ReadAll::kFailed;
  }
  if (read.refused()) {
    *error = "cannot read the keychain file (" + read.reason + ")";
    // Optional: load() passes no place for it, while readForChange() needs it for setting the file
    // aside.
    if (reason) *reason = read.reason;
    return ReadAll::kRefused;
  }
  rapidjson::Document doc;
  // The iterative parser keeps deeply nested input from using up the call stack.
  doc.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    *error = "the keychain file is not a JSON object";
    return ReadAll::kUnreadable;
  }
  for (const auto& m : doc.GetObject()) {
    // One value that is not text fails the whole file. The map may be partly filled by then, so
    // callers use it only after kOk.
    if (!m.value.IsString()) {
      *error = "the keychain file holds a value that is not text";
      return ReadAll::kUnreadable;
    }
    (*items)[std::string(m.name.GetString(), m.name.GetStringLength())] =
        std::string(m.value.GetString(), m.value.GetStringLength());
  }
  return ReadAll::kOk;
}

bool FileSecretStore::readForChange(const char* what, const std::string& service,
                                    std::map<std::string, std::string>* items) {
  std::string error;
  std::string reason;
  switch (readAll(items, &error, &reason)) {
    case ReadAll::kOk: return true;
    case ReadAll::kUnreadable:
      // Keep what cannot be read rather than overwrite it.
      logLine(std::string("keychain: not ") + what + " " + service + ": " + error);
      return false;
    case ReadAll::kFailed:
      // The file may be whole: nothing is moved or written over it.
      logLine(std::string("keychain: not ") + what + " " + service + ": " + error + "; the file is left as it is");
      return false;
    // The one failure that can still end in a write, once the file is out of the way.
    case ReadAll::kRefused: break;
  }
  // Not a file this store can read at all: aside whole, and a fresh file.
  bool moved = false;
  logLine("keychain: " + gx::setRefusedStoredFileAside(path_, gx::StoredFileKind::kSdkKeychain, reason, &moved));
  items->clear();
  // If the file could not be moved the change is given up, since writing would replace it.
  return moved;
}

bool FileSecretStore::writeAll(const std::string& service, const std::map<std::string, std::string>& items) const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  for (const auto& [name, text] : items) {
    w.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  w.EndObject();
  // Checked before the disk is touched, so a set that is too large leaves the present file as it
  // was.
  const std::string over = gx::storedFileOverBound(gx::StoredFileKind::kSdkKeychain, buffer.GetSize());
  if (!over.empty()) {
    logLine("keychain: \"" + service + "\" is not saved: " + over);
    return false;
  }
  // The folder comes first, and the file is tried only if that worked. The modes give access to
  // the owner alone.
  if (!ensureFolder(folder_, 0700) ||
      !writeFileAtomically(path_, std::string(buffer.GetString(), buffer.GetSize()), 0600)) {
    logLine("keychain: cannot write " + path_ + " (" + std::strerror(errno) + ")");
    return false;
  }
  return true;
}

SecretRead FileSecretStore::load(const std::string& service) const {
  std::map<std::string, std::string> items;
  SecretRead result;
  // A failed read returns with the error set; a name that is merely missing leaves both error and
  // value empty.
  if (readAll(&items, &result.error) != ReadAll::kOk) return result;
  auto it = items.find(service);
  if (it != items.end()) result.value = it->second;
  return result;
}

bool FileSecretStore::save(const std::string& service, const std::string& text) {
  std::map<std::string, std::string> items;
  if (!readForChange("saving", service, &items)) return false;
  items[service] = text;
  return writeAll(service, items);
}

bool FileSecretStore::remove(const std::string& service) {
  std::map<std::string, std::string> items;
  if (!readForChange("removing", service, &items)) return false;
  // Nothing to remove is a success and needs no write. This also covers a refused file that was
  // just set aside, which leaves the map empty.
  if (items.erase(service) == 0) return true;
  return writeAll(service, items);
}

}  // namespace vx

#include "publisher-sdk/platform/SecretStore.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/Log.h"
#include "platform/StoredFile.h"

namespace vx {

SecretRead MemorySecretStore::load(const std::string& service) const {
  auto it = items_.find(service);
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

bool FileSecretStore::readAll(std::map<std::string, std::string>* items, std::string* error) const {
  items->clear();
  std::string bytes;
  const gx::StoredFileRead read = gx::readStoredFile(path_, gx::StoredFileKind::kSdkKeychain, &bytes);
  if (read.missing()) return true;
  if (read.refused()) {
    *error = "cannot read the keychain file (" + read.reason + ")";
    return false;
  }
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    *error = "the keychain file is not a JSON object";
    return false;
  }
  for (const auto& m : doc.GetObject()) {
    if (!m.value.IsString()) {
      *error = "the keychain file holds a value that is not text";
      return false;
    }
    (*items)[std::string(m.name.GetString(), m.name.GetStringLength())] =
        std::string(m.value.GetString(), m.value.GetStringLength());
  }
  return true;
}

bool FileSecretStore::writeAll(const std::map<std::string, std::string>& items) const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  for (const auto& [service, text] : items) {
    w.Key(service.data(), static_cast<rapidjson::SizeType>(service.size()));
    w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  w.EndObject();
  if (buffer.GetSize() > kMaxFileBytes) {
    logLine("keychain: not writing " + path_ + ": the items would pass its size bound");
    return false;
  }
  if (!ensureFolder(folder_, 0700) ||
      !writeFileAtomically(path_, std::string(buffer.GetString(), buffer.GetSize()), 0600)) {
    logLine("keychain: cannot write " + path_);
    return false;
  }
  return true;
}

SecretRead FileSecretStore::load(const std::string& service) const {
  std::map<std::string, std::string> items;
  SecretRead result;
  if (!readAll(&items, &result.error)) return result;
  auto it = items.find(service);
  if (it != items.end()) result.value = it->second;
  return result;
}

bool FileSecretStore::save(const std::string& service, const std::string& text) {
  std::map<std::string, std::string> items;
  std::string error;
  if (!readAll(&items, &error)) {
    // Keep what cannot be read rather than overwrite it.
    logLine("keychain: not saving " + service + ": " + error);
    return false;
  }
  items[service] = text;
  return writeAll(items);
}

bool FileSecretStore::remove(const std::string& service) {
  std::map<std::string, std::string> items;
  std::string error;
  if (!readAll(&items, &error)) {
    logLine("keychain: not removing " + service + ": " + error);
    return false;
  }
  if (items.erase(service) == 0) return true;
  return writeAll(items);
}

}  // namespace vx

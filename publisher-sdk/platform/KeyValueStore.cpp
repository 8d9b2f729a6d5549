/*
 * Keeps typed values in a map and rewrites the whole map as one JSON file when it changes. A
 * change takes the lock through Locked, makes sure the file has been read, works out the size the
 * file would get, alters the map and then saves, or leaves the save to the outermost batch. A
 * running byte count spares building the whole file just to check its bound. Messages gather under
 * the lock and are logged by Locked's destructor.
 */
#include "publisher-sdk/platform/KeyValueStore.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "publisher-sdk/platform/JsonFile.h"
#include "publisher-sdk/platform/Log.h"
#include "platform/StoredFile.h"

namespace vx {
namespace {

// Each entry is stored as {"text": ...}, {"int": ...}, {"uint": ...} or {"bool": ...},
// so a value comes back with the type it was written with.
bool kvReadEntry(const rapidjson::Value& v, KeyValueStore::Value* out) {
  // Exactly one member is allowed: {"int":5,"bool":true} is rejected, and one rejected entry makes
  // load() treat the whole file as bad.
  if (!v.IsObject() || v.MemberCount() != 1) return false;
  const auto& m = *v.MemberBegin();
  std::string tag(m.name.GetString(), m.name.GetStringLength());
  if (tag == "text" && m.value.IsString()) {
    *out = std::string(m.value.GetString(), m.value.GetStringLength());
  } else if (tag == "int" && m.value.IsInt64()) {
    *out = static_cast<std::int64_t>(m.value.GetInt64());
  } else if (tag == "uint" && m.value.IsUint64()) {
    *out = static_cast<std::uint64_t>(m.value.GetUint64());
  } else if (tag == "bool" && m.value.IsBool()) {
    *out = m.value.GetBool();
  } else {
    // An unknown tag, or a value that does not fit its tag, such as a negative "uint".
    return false;
  }
  return true;
}

// One entry as the file holds it: `"key":{"tag":value}`.
template <class Writer>
void kvWriteEntry(Writer& w, const std::string& key, const KeyValueStore::Value& value) {
  // Lengths are passed explicitly, so zero bytes inside a key or text survive.
  w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
  w.StartObject();
  if (auto* s = std::get_if<std::string>(&value)) {
    w.Key("text");
    w.String(s->data(), static_cast<rapidjson::SizeType>(s->size()));
  } else if (auto* i = std::get_if<std::int64_t>(&value)) {
    w.Key("int");
    w.Int64(*i);
  } else if (auto* u = std::get_if<std::uint64_t>(&value)) {
    w.Key("uint");
    w.Uint64(*u);
  } else {
    // The only kind left in the variant.
    w.Key("bool");
    w.Bool(std::get<bool>(value));
  }
  w.EndObject();
}

// An entry's bytes in the file, with the comma or brace after it.
std::uint64_t kvEntryBytes(const std::string& key, const KeyValueStore::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  kvWriteEntry(w, key, value);
  w.EndObject();
  // Takes off the two outer braces and adds one separator. Key "a" with true is written as
  // {"a":{"bool":true}}, 19 bytes, so the entry counts 18 and a file holding only it is 1 + 18 =
  // 19.
  return buffer.GetSize() - 2 + 1;
}

// The file's size: "{", the entries, or "{}" when there are none.
std::uint64_t kvFileBytes(std::uint64_t entryBytes) { return entryBytes ? 1 + entryBytes : 2; }

// Turns a value of any kind into a signed number. Text is read up to its first non-digit: "12
// apples" gives 12 and "apples" gives 0.
struct KvNumberVisitor {
  std::int64_t operator()(const std::string& s) const { return std::strtoll(s.c_str(), nullptr, 10); }
  std::int64_t operator()(std::int64_t v) const { return v; }
  std::int64_t operator()(std::uint64_t v) const { return static_cast<std::int64_t>(v); }
  std::int64_t operator()(bool v) const { return v ? 1 : 0; }
};

}  // namespace

// Held for the length of a call that may note something. The mutex is not recursive, so a method
// called under it must not create another one.
class KeyValueStore::Locked {
 public:
  explicit Locked(KeyValueStore& store) : store_(store), lock_(store.mutex_) {}
  ~Locked() {
    std::vector<std::string> lines = std::move(store_.notes_);
    store_.notes_.clear();
    // Unlocked by hand, because lock_ would otherwise be released only after this body, with the
    // logging done under the lock.
    lock_.unlock();
    for (const std::string& line : lines) logLine(line);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  KeyValueStore& store_;
  std::unique_lock<std::mutex> lock_;
};

KeyValueStore::KeyValueStore(std::string folder)
    : folder_(std::move(folder)), path_(folder_ + "/" + kFileName) {
  // No other thread can know the store yet; this is here so that the lines noted while loading get
  // logged.
  const Locked locked(*this);
  std::string why;
  if (!load(&why)) note("user defaults: " + why + "; the store reads empty until it can be read");
}

// Needs the lock held. False means only that the file could not be read this moment; a missing,
// refused or malformed file gives true with an empty store.
bool KeyValueStore::load(std::string* why) {
  values_.clear();
  entryBytes_ = 0;
  std::string bytes;
  const gx::StoredFileRead read = gx::readStoredFile(path_, gx::StoredFileKind::kSdkUserDefaults, &bytes);
  loaded_ = !read.failed();
  if (!loaded_) {
    // Not readable this moment: nothing is moved, and nothing is written
    // until a later change reads it.
    *why = read.report;
    return false;
  }
  if (read.missing()) return true;
  if (read.refused()) {
    // Not a file of the store's own (a FIFO, a link, huge, too deep): set aside
    // whole, never written over; the store starts empty.
    bool moved = false;
    note("user defaults: " +
            gx::setRefusedStoredFileAside(path_, gx::StoredFileKind::kSdkUserDefaults, read.reason, &moved));
    // When the file could not be moved away, this makes save() refuse to write over it.
    keepFile_ = !moved;
    return true;
  }
  // Filled apart from values_, so a bad entry halfway through leaves the store empty and not half
  // loaded.
  std::map<std::string, Value> loaded;
  rapidjson::Document doc;
  // An empty file is a parse error and takes the ".bad" path.
  doc.Parse(bytes.data(), bytes.size());
  bool good = !doc.HasParseError() && doc.IsObject();
  if (good) {
    for (const auto& m : doc.GetObject()) {
      Value value;
      if (!kvReadEntry(m.value, &value)) {
        good = false;
        break;
      }
      // If a key appears twice, the later entry wins.
      loaded[std::string(m.name.GetString(), m.name.GetStringLength())] = std::move(value);
    }
  }
  if (!good) {
    const std::string bad = gx::setStoredFileAside(path_, ".bad");
    // An empty name is taken to mean the file was not moved.
    keepFile_ = bad.empty();
    note("user defaults: " + path_ + " is unreadable; kept as " + (keepFile_ ? path_ : bad) + ", starting empty");
    return true;
  }
  values_ = std::move(loaded);
  // Counted from the map and not from the file's length, which may include spaces or repeated keys
  // that the next save will not write.
  for (const auto& [key, value] : values_) entryBytes_ += kvEntryBytes(key, value);
  return true;
}

bool KeyValueStore::loadedForChange(const std::string& key) {
  std::string why;
  // Reloading loses nothing: values_ is empty for as long as loaded_ is false.
  if (loaded_ || load(&why)) return true;
  note("user defaults: " + why + "; \"" + key + "\" is not changed");
  return false;
}

// Needs the lock held. Each failure sets unsaved_, so a later set() or flush() tries the write
// again.
bool KeyValueStore::save() {
  if (keepFile_) {
    note("user defaults: not writing " + path_ + ": it holds a file that could not be set aside");
    unsaved_ = true;
    return false;
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  // The map is sorted by key, so equal contents always give the same bytes.
  for (const auto& [key, value] : values_) kvWriteEntry(w, key, value);
  w.EndObject();
  // The sets kept within the bound; this says so should a count ever drift.
  const std::string over = gx::storedFileOverBound(gx::StoredFileKind::kSdkUserDefaults, buffer.GetSize());
  if (!over.empty()) {
    note("user defaults: not writing " + path_ + ": " + over);
    unsaved_ = true;
    return false;
  }
  // The folder is checked at each write, so one deleted meanwhile is created again. Mode 0600 lets
  // only the owner read the file.
  if (!ensureFolder(folder_) ||
      !writeFileAtomically(path_, std::string(buffer.GetString(), buffer.GetSize()), 0600)) {
    note("user defaults: cannot write " + path_ + " (" + std::strerror(errno) + ")");
    unsaved_ = true;
    return false;
  }
  unsaved_ = false;
  return true;
}

bool KeyValueStore::contains(const std::string& key) const {
  // The reads note nothing, so a plain lock is enough.
  std::lock_guard<std::mutex> lock(mutex_);
  return values_.count(key) != 0;
}

std::optional<KeyValueStore::Value> KeyValueStore::get(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // Returned as a copy, so the caller holds nothing inside the map once the lock is released.
  return it->second;
}

std::optional<std::string> KeyValueStore::getText(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&it->second)) return std::to_string(*i);
  if (auto* u = std::get_if<std::uint64_t>(&it->second)) return std::to_string(*u);
  // Booleans read as "1" or "0", not as "true" or "false".
  return std::string(std::get<bool>(it->second) ? "1" : "0");
}

std::int64_t KeyValueStore::getSigned(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  return it == values_.end() ? 0 : std::visit(KvNumberVisitor{}, it->second);
}

std::uint64_t KeyValueStore::getUnsigned(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  // Returned directly, without passing through the visitor's signed number.
  if (auto* u = std::get_if<std::uint64_t>(&it->second)) return *u;
  return static_cast<std::uint64_t>(std::visit(KvNumberVisitor{}, it->second));
}

bool KeyValueStore::getBool(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return false;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  if (auto* s = std::get_if<std::string>(&it->second)) {
    // The spellings are matched exactly: "yes" and "2" are true, "no" and "TRUE" are false.
    return *s == "true" || *s == "YES" || *s == "yes" || std::strtoll(s->c_str(), nullptr, 10) != 0;
  }
  return std::visit(KvNumberVisitor{}, it->second) != 0;
}

bool KeyValueStore::set(const std::string& key, Value value) {
  const Locked locked(*this);
  if (!loadedForChange(key)) return false;
  // The comparison below includes the kind: a signed 1 and an unsigned 1 differ, so replacing one
  // with the other is written.
  auto it = values_.find(key);
  // Writing the same value again would leave the file byte for byte as it is,
  // only paying for another synced write.
  if (it != values_.end() && it->second == value && !unsaved_) return true;
  // Replaces the old entry's share of the count. Changing key "a" from true to false gives 18 - 18
  // + 19 = 19. entryBytes_ includes the old entry, so the subtraction cannot go below zero.
  const std::uint64_t before = it == values_.end() ? 0 : kvEntryBytes(key, it->second);
  const std::uint64_t entries = entryBytes_ - before + kvEntryBytes(key, value);
  const std::string over = gx::storedFileOverBound(gx::StoredFileKind::kSdkUserDefaults, kvFileBytes(entries));
  // Tested before the map is touched, so a refused value leaves both map and count as they were.
  if (!over.empty()) {
    note("user defaults: \"" + key + "\" is not set: " + over);
    return false;
  }
  values_.insert_or_assign(key, std::move(value));
  entryBytes_ = entries;
  return saveOrDefer();
}

// There is no bound check because removing an entry only shrinks the file. Removing an absent key
// succeeds without a write.
bool KeyValueStore::remove(const std::string& key) {
  const Locked locked(*this);
  if (!loadedForChange(key)) return false;
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  // Must come before the erase, which destroys the value being measured.
  entryBytes_ -= kvEntryBytes(key, it->second);
  values_.erase(it);
  return saveOrDefer();
}

// Inside a batch, true means only that the change is in memory; a write that fails later shows in
// the log and in unsaved_.
bool KeyValueStore::saveOrDefer() {
  if (batchDepth_ == 0) return save();
  batchChanged_ = true;
  return true;
}

bool KeyValueStore::flush() {
  const Locked locked(*this);
  // Without a loaded file there is nothing that may be written, so this too counts as success.
  if (!loaded_ || batchDepth_ > 0 || !unsaved_) return true;
  return save();
}

// The depth belongs to the store and not to a thread, so changes from other threads are also held
// back while a batch is open. The store must outlive the batch.
KeyValueStore::Batch::Batch(KeyValueStore& store) : store_(store) {
  std::lock_guard<std::mutex> lock(store_.mutex_);
  ++store_.batchDepth_;
}

KeyValueStore::Batch::~Batch() {
  const Locked locked(store_);
  // The count drops before anything is tested. With two nested batches, the inner one takes it
  // from 2 to 1 and writes nothing; the outer one reaches 0 and saves once.
  if (--store_.batchDepth_ > 0 || !store_.batchChanged_) return;
  // Cleared even if the save then fails, since unsaved_ remembers that from here on.
  store_.batchChanged_ = false;
  store_.save();
}

}  // namespace vx

#include "platform/host/UserStore.h"

#include <sys/stat.h>
#include <tinyxml2.h>

#include <cerrno>
#include <cstdarg>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Log.h"
#include "platform/Plist.h"
#include "platform/StoredFile.h"
#include "platform/XmlText.h"
#include "platform/host/UserFolders.h"

namespace gx::host {

namespace {

// File layout: <defaults> holding one element per key, named after the value's type,
// with the key in the "key" attribute. Data, and strings that XML text would not
// carry back unchanged (control characters, carriage returns), are written as hex
// with encoding="hex"; a string of blanks only begins with a character reference.

const char* tagOf(const UserStore::Item& item) {
  static const char* const kTags[] = {"bool", "integer", "float", "double", "string", "data"};
  return kTags[item.index()];
}

bool needsHex(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\t' && c != '\n') return true;
  }
  return false;
}

std::string toHex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

bool fromHex(const char* hex, std::string* bytes) {
  const size_t length = std::strlen(hex);
  if (length % 2) return false;
  bytes->clear();
  for (size_t i = 0; i < length; i += 2) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex + i, hex + i + 2, value, 16);
    if (error != std::errc() || end != hex + i + 2) return false;
    bytes->push_back(static_cast<char>(value));
  }
  return true;
}

template <class Number>
std::string numberText(Number value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <class Number>
bool parseNumber(const char* text, Number* value) {
  const char* end = text + std::strlen(text);
  auto result = std::from_chars(text, end, *value);
  return result.ec == std::errc() && result.ptr == end;
}

bool parseItem(const tinyxml2::XMLElement& element, UserStore::Item* item) {
  const char* tag = element.Name();
  const char* text = element.GetText() ? element.GetText() : "";
  const bool hex = element.Attribute("encoding", "hex") != nullptr;
  if (std::strcmp(tag, "bool") == 0) {
    if (std::strcmp(text, "true") != 0 && std::strcmp(text, "false") != 0) return false;
    *item = std::strcmp(text, "true") == 0;
    return true;
  }
  if (std::strcmp(tag, "integer") == 0) {
    int value = 0;
    if (!parseNumber(text, &value)) return false;
    *item = value;
    return true;
  }
  if (std::strcmp(tag, "float") == 0) {
    float value = 0;
    if (!parseNumber(text, &value)) return false;
    *item = value;
    return true;
  }
  if (std::strcmp(tag, "double") == 0) {
    double value = 0;
    if (!parseNumber(text, &value)) return false;
    *item = value;
    return true;
  }
  if (std::strcmp(tag, "string") == 0) {
    std::string value = text;
    if (hex && !fromHex(text, &value)) return false;
    *item = std::move(value);
    return true;
  }
  if (std::strcmp(tag, "data") == 0) {
    UserStore::Bytes value;
    if (!fromHex(text, &value.bytes)) return false;
    *item = std::move(value);
    return true;
  }
  return false;
}

// One entry: `<tag key="KEY">TEXT</tag>`, or with encoding="hex".
std::string printedEntry(const std::string& key, const UserStore::Item& item) {
  std::string text;
  bool hex = false;
  switch (item.index()) {
    case 0: text = std::get<bool>(item) ? "true" : "false"; break;
    case 1: text = numberText(std::get<int>(item)); break;
    case 2: text = numberText(std::get<float>(item)); break;
    case 3: text = numberText(std::get<double>(item)); break;
    case 4: {
      const std::string& value = std::get<std::string>(item);
      hex = needsHex(value);
      text = hex ? toHex(value) : value;
      break;
    }
    default: text = toHex(std::get<UserStore::Bytes>(item).bytes); break;
  }
  std::string entry = "<";
  entry += tagOf(item);
  entry += " key=\"";
  appendXmlText(entry, key, true);
  entry += hex ? "\" encoding=\"hex\">" : "\">";
  appendXmlText(entry, text, false);
  entry += "</";
  entry += tagOf(item);
  entry += ">";
  return entry;
}

// The file is written by hand around the entries, each element on a line of
// its own, so its size is known before it is written.
constexpr char kUserStoreHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<defaults>\n";
constexpr char kUserStoreTail[] = "</defaults>\n";

// An entry's bytes in the file, with its line end.
std::uint64_t entryBytes(const std::string& key, const UserStore::Item& item) {
  return printedEntry(key, item).size() + 1;
}

std::uint64_t emptyStoreBytes() { return sizeof kUserStoreHead - 1 + sizeof kUserStoreTail - 1; }

// A key as a log line shows it: a script's key may be any length.
std::string keyForLog(const std::string& key) {
  constexpr size_t kShown = 80;
  return key.size() <= kShown ? key : key.substr(0, kShown) + "...";
}

bool makeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string partial = path.substr(0, slash);
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

// The store's lock, and the lines noted under it logged once it is released:
// a log that waits (an output nobody reads) never holds the store.
class UserStore::Locked {
 public:
  explicit Locked(UserStore& store) : store_(store), lock_(store.lock_) {}
  ~Locked() {
    std::vector<std::string> lines = std::move(store_.notes_);
    store_.notes_.clear();
    lock_.unlock();
    for (const std::string& line : lines) log("%s", line.c_str());
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  UserStore& store_;
  std::unique_lock<std::mutex> lock_;
};

void UserStore::note(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, again);
  va_end(again);
  notes_.push_back(std::move(line));
}

UserStore& UserStore::standard() {
  static UserStore* store = [] {
    auto* created = new UserStore();
    std::atexit([] { UserStore::standard().synchronize(); });
    return created;
  }();
  return *store;
}

std::string UserStore::filePath() { return userConfigFolder() + kFileName; }

bool UserStore::loadLocked(std::string* why) {
  if (loaded_) return true;
  dirty_ = false;
  keepFile_ = false;
  unreadFile_.clear();
  items_.clear();
  fileBytes_ = emptyStoreBytes();
  path_ = filePath();

  std::string content;
  const StoredFileRead read = readStoredFile(path_, StoredFileKind::kUserStore, &content);
  if (read.failed()) {
    // Not readable this moment (no descriptor left, an I/O error): nothing is
    // moved or written, and the next use reads it again.
    *why = read.report;
    return false;
  }
  loaded_ = true;
  if (read.missing()) return true;  // nothing stored yet
  if (read.refused()) {
    // Not a store file this program can read (a FIFO, a link, huge): set aside
    // whole, never written over; the store starts empty.
    bool moved = false;
    const std::string line = setRefusedStoredFileAside(path_, StoredFileKind::kUserStore, read.reason, &moved);
    keepFile_ = !moved;
    note("UserStore: %s", line.c_str());
    return true;
  }

  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  const tinyxml2::XMLElement* root = nullptr;
  if (document.Parse(content.data(), content.size()) == tinyxml2::XML_SUCCESS) root = document.RootElement();
  if (!root || std::strcmp(root->Name(), "defaults") != 0) {
    // Keep the damaged file aside rather than overwrite it at the next write.
    const std::string aside = setStoredFileAside(path_, ".bad");
    keepFile_ = aside.empty();
    note("UserStore: %s cannot be read; it is kept as %s and the store starts empty", path_.c_str(),
        keepFile_ ? path_.c_str() : aside.c_str());
    return true;
  }
  size_t unread = 0;
  std::string unreadTags;
  for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* key = e->Attribute("key");
    Item item;
    if (key && parseItem(*e, &item)) {
      items_[key] = std::move(item);
    } else if (++unread <= 3) {
      unreadTags += std::string(unread > 1 ? ", <" : "<") + e->Name() + ">";
    }
  }
  for (const auto& [key, item] : items_) fileBytes_ += entryBytes(key, item);
  if (unread > 0) {
    // Another program's entries, or a newer one's: a copy of the whole file is
    // kept before the first write leaves them out.
    unreadFile_ = std::move(content);
    note("UserStore: %zu entr%s of %s cannot be read (%s%s); the file is copied aside before it is next written",
        unread, unread == 1 ? "y" : "ies", path_.c_str(), unreadTags.c_str(), unread > 3 ? ", ..." : "");
  }
  return true;
}

bool UserStore::writeLocked() {
  if (!loaded_ || !dirty_) return true;
  if (keepFile_) {
    note("UserStore: %s is not written: it holds a file that could not be set aside", path_.c_str());
    return false;
  }
  std::string content;
  content.reserve(static_cast<size_t>(fileBytes_));
  content += kUserStoreHead;
  for (const auto& [key, item] : items_) {
    content += printedEntry(key, item);
    content += '\n';
  }
  content += kUserStoreTail;
  // The sets kept within the bound; this says so should a count ever drift.
  const std::string over = storedFileOverBound(StoredFileKind::kUserStore, content.size());
  if (!over.empty()) {
    note("UserStore: %s is not written: %s", path_.c_str(), over.c_str());
    return false;
  }
  if (!makeFolders(path_)) {
    note("UserStore: cannot write %s (%s)", path_.c_str(), std::strerror(errno));
    return false;
  }
  if (!unreadFile_.empty()) {
    const std::string copy = keepStoredFileCopy(path_, unreadFile_, ".bad");
    if (copy.empty()) {
      note("UserStore: %s is not written: the copy of the entries it cannot read cannot be kept (%s)", path_.c_str(),
          std::strerror(errno));
      return false;
    }
    note("UserStore: %s is kept as %s before the entries it cannot read are left out", path_.c_str(), copy.c_str());
    unreadFile_.clear();
  }
  if (!plist::writeFileAtomically(path_, content)) {
    note("UserStore: cannot write %s (%s)", path_.c_str(), std::strerror(errno));
    return false;
  }
  dirty_ = false;
  return true;
}

std::optional<UserStore::Item> UserStore::get(const std::string& key) {
  const Locked guard(*this);
  std::string why;
  if (!loadLocked(&why)) {
    note("UserStore: %s; \"%s\" reads as not set this time", why.c_str(), keyForLog(key).c_str());
    return std::nullopt;
  }
  auto it = items_.find(key);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

bool UserStore::set(const std::string& key, Item value) {
  const Locked guard(*this);
  std::string why;
  if (!loadLocked(&why)) {
    note("UserStore: %s; \"%s\" is not set", why.c_str(), keyForLog(key).c_str());
    return false;
  }
  auto it = items_.find(key);
  const std::uint64_t before = it == items_.end() ? 0 : entryBytes(key, it->second);
  const std::uint64_t after = entryBytes(key, value);
  const std::uint64_t total = fileBytes_ - before + after;
  const std::string over = storedFileOverBound(StoredFileKind::kUserStore, total);
  if (!over.empty()) {
    note("UserStore: \"%s\" is not set: %s", keyForLog(key).c_str(), over.c_str());
    return false;
  }
  items_.insert_or_assign(key, std::move(value));
  fileBytes_ = total;
  dirty_ = true;
  return true;
}

bool UserStore::remove(const std::string& key) {
  const Locked guard(*this);
  std::string why;
  if (!loadLocked(&why)) {
    note("UserStore: %s; \"%s\" is not removed", why.c_str(), keyForLog(key).c_str());
    return false;
  }
  auto it = items_.find(key);
  if (it == items_.end()) return true;
  fileBytes_ -= entryBytes(key, it->second);
  items_.erase(it);
  dirty_ = true;
  return true;
}

bool UserStore::synchronize() {
  const Locked guard(*this);
  return writeLocked();
}

void UserStore::folderChanged() {
  const Locked guard(*this);
  writeLocked();
  loaded_ = false;
  dirty_ = false;
  items_.clear();
  unreadFile_.clear();
  fileBytes_ = 0;
}

}  // namespace gx::host

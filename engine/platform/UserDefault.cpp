#include "platform/UserDefault.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "base/EngineHooks.h"
#include "base/Base64.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "platform/StoredFile.h"
#include "platform/host/UserFolders.h"
#include "platform/host/UserStore.h"

namespace gx {

namespace {

using host::UserStore;
using Item = UserStore::Item;
using Document = std::unique_ptr<tinyxml2::XMLDocument>;

constexpr char kLegacyFileName[] = "UserDefault.xml";

UserDefault* s_userDefaultInstance = nullptr;
std::string s_xmlFilePath;

// --- the legacy XML file ---------------------------------------------------------------

// The key's element in the legacy file, with the document it belongs to. A file
// whose root has no children is deleted on the way.
tinyxml2::XMLElement* getXMLNodeForKey(const char* key, Document& document) {
  if (!key || !UserDefault::isXMLFileExist()) return nullptr;
  document.reset(new (std::nothrow) tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE));
  if (!document) return nullptr;
  std::string content;
  const StoredFileRead read = readStoredFile(s_xmlFilePath, StoredFileKind::kLegacyUserStore, &content);
  if (read.refused() || read.failed()) {
    // Not the old file (a FIFO, a link, huge): left where it is, said once; or
    // not readable this moment: left for the next look.
    if (!read.report.empty()) log("UserDefault: %s", read.report.c_str());
    return nullptr;
  }
  if (content.empty()) {
    log("can not read xml file");
    return nullptr;
  }
  document->Parse(content.data(), content.size());
  tinyxml2::XMLElement* root = document->RootElement();
  if (!root) {
    log("read root node error");
    return nullptr;
  }
  tinyxml2::XMLElement* element = root->FirstChildElement();
  if (!element) {
    std::remove(s_xmlFilePath.c_str());
    return nullptr;
  }
  for (; element; element = element->NextSiblingElement()) {
    if (std::strcmp(element->Name(), key) == 0) return element;
  }
  return nullptr;
}

// Removes the element and saves the document in place of the file. The file is
// replaced whole, so values not yet moved out are never lost to a torn write.
void deleteNode(Document& document, tinyxml2::XMLElement* element) {
  if (!element || !document) return;
  element->Parent()->DeleteChild(element);
  tinyxml2::XMLPrinter printer(nullptr, false);
  document->Print(&printer);
  const std::string content(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
  if (!plist::writeFileAtomically(s_xmlFilePath, content)) log("UserDefault: cannot rewrite %s", s_xmlFilePath.c_str());
  document.reset();
}

// The text of the key's legacy entry; an entry without one is removed. `element`
// is set when text was found, for the caller to delete after migrating.
const char* legacyText(const char* key, Document& document, tinyxml2::XMLElement** element) {
  *element = getXMLNodeForKey(key, document);
  if (!*element) return nullptr;
  if (const tinyxml2::XMLNode* first = (*element)->FirstChild()) return first->Value();
  deleteNode(document, *element);
  *element = nullptr;
  return nullptr;
}

// A value as the store keeps it.
Item itemOf(bool value) { return value; }
Item itemOf(int value) { return value; }
Item itemOf(float value) { return value; }
Item itemOf(double value) { return value; }
Item itemOf(const std::string& value) { return value; }
Item itemOf(const Data& value) {
  const auto* bytes = reinterpret_cast<const char*>(value.getBytes());
  return UserStore::Bytes{bytes ? std::string(bytes, static_cast<size_t>(value.getSize())) : std::string()};
}

// Moves the key's legacy entry into the store: `parse` reads its text (no value
// leaves the entry in the file), and the entry leaves the file only once the
// store holds the value on disk: a value the store refuses, or a flush that
// fails, leaves the entry where it was.
template <class T, class Parse>
std::optional<T> migrateLegacy(const char* key, Parse parse) {
  Document document;
  tinyxml2::XMLElement* element = nullptr;
  const char* text = legacyText(key, document, &element);
  if (!text) return std::nullopt;
  std::optional<T> value = parse(text);
  if (!value) return std::nullopt;
  if (UserStore::standard().set(key, itemOf(*value)) && UserStore::standard().synchronize()) {
    deleteNode(document, element);
  }
  return value;
}

// --- reading the store ----------------------------------------------------------------

// Number conversions clamp, as a stored value may not fit the asked type.
template <class Int>
Int clampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// A stored value as a number: numbers as they are, texts by their leading number.
bool numberOf(const Item& item, double* value) {
  switch (item.index()) {
    case 0: *value = std::get<bool>(item) ? 1 : 0; return true;
    case 1: *value = std::get<int>(item); return true;
    case 2: *value = std::get<float>(item); return true;
    case 3: *value = std::get<double>(item); return true;
    case 4: *value = std::strtod(std::get<std::string>(item).c_str(), nullptr); return true;
    default: return false;
  }
}

std::optional<Item> stored(const char* key) {
  if (!key) return std::nullopt;
  return UserStore::standard().get(key);
}

bool store(const char* key, Item value) { return key && UserStore::standard().set(key, std::move(value)); }


}  // namespace

// --- singleton -------------------------------------------------------------------------

UserDefault* UserDefault::getInstance() {
  if (!s_userDefaultInstance) {
    initXMLFilePath();
    s_userDefaultInstance = new (std::nothrow) UserDefault();
    // A director reset drops the defaults; the next getInstance reads the store again.
    if (s_userDefaultInstance) setEngineHook(EngineHook::DestroyUserDefault, &UserDefault::destroyInstance);
  }
  return s_userDefaultInstance;
}

UserDefault* UserDefault::peekInstance() { return s_userDefaultInstance; }

void UserDefault::destroyInstance() {
  delete s_userDefaultInstance;
  s_userDefaultInstance = nullptr;
}

UserDefault::~UserDefault() = default;

void UserDefault::initXMLFilePath() { s_xmlFilePath = host::userCacheFolder() + kLegacyFileName; }

const std::string& UserDefault::getXMLFilePath() { return s_xmlFilePath; }

bool UserDefault::isXMLFileExist() {
  FileUtils* files = FileUtils::getInstance();
  return files && !s_xmlFilePath.empty() && files->isFileExist(s_xmlFilePath);
}

// --- getters ---------------------------------------------------------------------------

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
  const auto legacy = migrateLegacy<bool>(key, [](const char* text) { return std::strcmp(text, "true") == 0; });
  if (legacy) return *legacy;
  const auto item = stored(key);
  if (!item) return defaultValue;
  if (item->index() == 4) {
    // A stored text counts as true when it starts with Y, y, T, t or a digit 1 to 9.
    const std::string& text = std::get<std::string>(*item);
    const size_t first = text.find_first_not_of(" \t\n\r");
    if (first == std::string::npos) return false;
    const char c = text[first];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
  }
  double number = 0;
  return numberOf(*item, &number) ? number != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
  const auto legacy = migrateLegacy<int>(key, [](const char* text) { return std::atoi(text); });
  if (legacy) return *legacy;
  const auto item = stored(key);
  if (!item) return defaultValue;
  if (item->index() == 1) return std::get<int>(*item);
  double number = 0;
  return numberOf(*item, &number) ? clampToInt<int>(number) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
  const auto legacy = migrateLegacy<float>(key, [](const char* text) { return static_cast<float>(std::atof(text)); });
  if (legacy) return *legacy;
  const auto item = stored(key);
  if (!item) return defaultValue;
  double number = 0;
  return numberOf(*item, &number) ? static_cast<float>(number) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
  const auto legacy = migrateLegacy<double>(key, [](const char* text) { return std::atof(text); });
  if (legacy) return *legacy;
  const auto item = stored(key);
  if (!item) return defaultValue;
  double number = 0;
  return numberOf(*item, &number) ? number : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
  auto legacy = migrateLegacy<std::string>(key, [](const char* text) { return std::string(text); });
  if (legacy) return std::move(*legacy);
  const auto item = stored(key);
  if (!item) return defaultValue;
  switch (item->index()) {
    case 0: return std::get<bool>(*item) ? "1" : "0";
    case 1: return std::to_string(std::get<int>(*item));
    case 2:
    case 3: {
      double number = 0;
      numberOf(*item, &number);
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.17g", number);
      return buffer;
    }
    case 4: return std::get<std::string>(*item);
    default: return defaultValue;
  }
}

Data UserDefault::getDataForKey(const char* key, const Data& defaultValue) {
  // Text that does not decode stays in the file.
  auto legacy = migrateLegacy<Data>(key, [](const char* text) -> std::optional<Data> {
    unsigned char* buffer = nullptr;
    const int length =
        base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(text), static_cast<unsigned>(std::strlen(text)),
                             &buffer);
    if (!buffer) return std::nullopt;
    Data value;
    value.adoptBytes(buffer, length);
    return std::optional<Data>(std::move(value));
  });
  if (legacy) return std::move(*legacy);
  const auto item = stored(key);
  if (!item || item->index() != 5) return defaultValue;
  const std::string& bytes = std::get<UserStore::Bytes>(*item).bytes;
  Data value;
  value.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(bytes.size()));
  return value;
}

// --- setters ---------------------------------------------------------------------------

namespace {

// A write takes the key out of the legacy file, so an older value there can
// never come back over it. A value the store refuses (it would pass the store's
// bound; the store says so) changes neither.
void storeReplacingLegacy(const char* key, Item value) {
  if (!store(key, std::move(value))) return;
  Document document;
  deleteNode(document, getXMLNodeForKey(key, document));
}

}  // namespace

void UserDefault::setBoolForKey(const char* key, bool value) { storeReplacingLegacy(key, value); }

void UserDefault::setIntegerForKey(const char* key, int value) { storeReplacingLegacy(key, value); }

void UserDefault::setFloatForKey(const char* key, float value) { storeReplacingLegacy(key, value); }

void UserDefault::setDoubleForKey(const char* key, double value) { storeReplacingLegacy(key, value); }

void UserDefault::setStringForKey(const char* key, const std::string& value) { storeReplacingLegacy(key, value); }

void UserDefault::setDataForKey(const char* key, const Data& value) { storeReplacingLegacy(key, itemOf(value)); }

const char* UserDefault::scriptKey(const std::string& key, const char* refused) {
  if (key.find('\0') == std::string::npos) return key.c_str();
  if (refused) {
    constexpr size_t kShown = 80;
    std::string shown;
    for (size_t i = 0; i < key.size() && i < kShown; ++i) shown += key[i] ? std::string(1, key[i]) : "\\0";
    if (key.size() > kShown) shown += "...";
    log("UserDefault: the key \"%s\" holds a NUL byte, which the store cannot keep; it is not %s", shown.c_str(),
        refused);
  }
  return nullptr;
}

void UserDefault::flush() { UserStore::standard().synchronize(); }

void UserDefault::deleteValueForKey(const char* key) {
  if (key) UserStore::standard().remove(key);
  flush();
}

}  // namespace gx

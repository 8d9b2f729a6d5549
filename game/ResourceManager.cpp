#include "ResourceManager.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "GameKeys.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/StatsDisplay.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"
#include "scripting/Xxtea.h"

namespace gx {

namespace {

// Names stand back to back in the header line without separators, so this width is the only way to
// tell them apart.
constexpr size_t kGameFileNameLength = 32;
const char* const kDefaultSPXSprite = "Model/Public/dan.sprite";

struct ResourceLists {
  // updateGameFileList holds this while it calls the file utilities; being recursive, it lets a
  // lookup made on the same thread meanwhile go through instead of deadlocking.
  std::recursive_mutex gameFileLock;
  std::unordered_map<std::string, Size> gameFiles;
  bool loaded = false;
  std::unordered_set<std::string> requested;
  std::function<void(const std::string&)> downloadHook;
  std::vector<std::string> pack1List;
  std::unordered_set<std::string> pack1Set;
  std::string defaultLoadingImage;
  std::string defaultSPXSprite = kDefaultSPXSprite;
  std::string missingFile;  // the path of the last arrival, any length
  std::vector<std::string> codeRenameWords;
};

// Built on the first call and kept until the process ends, which is why destroyInstance leaves the
// tables in place.
ResourceLists& resourceLists() {
  static ResourceLists lists;
  return lists;
}

ResourceManager* s_resourceManager = nullptr;

// Calls `line` for each line that ends with a line feed (a last line without one is ignored).
template <class F>
void forEachListLine(const std::string& text, size_t from, F line) {
  // Empty lines are passed on too: "a\n\nb" calls line with "a" and with "", and drops "b".
  while (from < text.size()) {
    const size_t end = text.find('\n', from);
    if (end == std::string::npos) return;
    line(text.substr(from, end - from));
    from = end + 1;
  }
}

}  // namespace

ResourceManager* ResourceManager::getInstance() {
  if (!s_resourceManager) s_resourceManager = new (std::nothrow) ResourceManager();
  return s_resourceManager;
}

ResourceManager* ResourceManager::peekInstance() { return s_resourceManager; }

void ResourceManager::destroyInstance() {
  delete s_resourceManager;
  s_resourceManager = nullptr;
}

ResourceManager::ResourceManager() {
  ResourceLists& lists = resourceLists();
  lists.downloadHook = nullptr;
  lists.defaultLoadingImage.clear();
  lists.defaultSPXSprite = kDefaultSPXSprite;
  lists.requested.clear();
  MissingResourceReporter::set(this);
}

ResourceManager::~ResourceManager() {
  // Another reporter may have been set since construction; only this object's own registration is
  // taken back.
  if (MissingResourceReporter::get() == this) MissingResourceReporter::set(nullptr);
}

void ResourceManager::resetListsForTests() {
  ResourceLists& lists = resourceLists();
  std::lock_guard<std::recursive_mutex> lock(lists.gameFileLock);
  lists.gameFiles.clear();
  lists.loaded = false;
  lists.pack1List.clear();
  lists.pack1Set.clear();
  lists.requested.clear();
  lists.downloadHook = nullptr;
  lists.missingFile.clear();
}

void ResourceManager::readPackedFile(const std::string& path, std::string& out, const std::string& key) {
  Data data = FileUtils::getInstance()->getDataFromFile(path);
  if (data.isNull()) return;
  // Stays null without a key; the archive then reads the file's own bytes, and the free at the end
  // does nothing.
  unsigned char* plain = nullptr;
  unsigned int length = static_cast<unsigned int>(data.getSize());
  if (!key.empty()) {
    // On success length changes from the enciphered size to the plain size, which openBuffer
    // needs. The returned block is owned here and must reach the free below.
    plain = xxtea_decrypt(data.getBytes(), length, reinterpret_cast<const unsigned char*>(key.data()),
                          static_cast<unsigned int>(key.size()), &length);
    if (!plain) return;
  }
  gx::ZipArchive archive;
  std::string entry;
  // The entry is read into a local and swapped in only after success, so a half-read archive never
  // reaches the caller.
  if (archive.openBuffer(plain ? plain : data.getBytes(), length) && archive.readEntry(entry)) out.swap(entry);
  // Closed before the free, because the archive was opened over that buffer.
  archive.close();
  std::free(plain);
}

void ResourceManager::updateFilenameLookupDictionary() {
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename("remap.list");
  if (fullPath.empty()) return;
  std::string text;
  readPackedFile(fullPath, text, tolvik::gameKeys().remapList);
  ValueMap dictionary;
  forEachListLine(text, 0, [&](const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return;  // not a remap line
    // Only the first equals sign splits, so "a=b=c" maps "a" to "b=c". A key that occurs twice
    // keeps its later line.
    dictionary[line.substr(0, equals)] = Value(line.substr(equals + 1));
  });
  files->setFilenameLookupDictionary(dictionary);
}

// The text is one header line of names, then a "path,width,height" line per file, and the n-th
// file gets the n-th name. All of it is parsed into locals first, so a refused list leaves the old
// table answering lookups while isLoadedGameFileList turns false.
void ResourceManager::updateGameFileList(const std::string& path) {
  ResourceLists& lists = resourceLists();
  std::lock_guard<std::recursive_mutex> lock(lists.gameFileLock);
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    lists.loaded = false;
    return;
  }
  std::string text;
  readPackedFile(fullPath, text, tolvik::gameKeys().gameFileList);
  const size_t headerEnd = text.find('\n');
  // A header of 64 characters gives two names, at offsets 0 and 32; one of 70 leaves a remainder
  // of 6 and is refused. An empty header passes with no names, and the count check below then
  // refuses it if there are files.
  if (headerEnd == std::string::npos || headerEnd % kGameFileNameLength != 0) {
    log("ResourceManager: game file list %s has no readable header; the previous list is kept", path.c_str());
    lists.loaded = false;
    return;
  }
  std::vector<std::string> names;
  names.reserve(headerEnd / kGameFileNameLength);
  for (size_t i = 0; i < headerEnd; i += kGameFileNameLength) names.push_back(text.substr(i, kGameFileNameLength));

  struct Entry {
    std::string path;
    Size size;
  };
  std::vector<Entry> entries;
  forEachListLine(text, headerEnd + 1, [&](const std::string& line) {
    const size_t comma = line.find(',');
    // A line without a comma takes no place in the count, so the next valid line gets the name
    // this one would have had.
    if (comma == std::string::npos) return;
    float width = 0, height = 0;
    // Numbers that are missing or unreadable stay 0: "a.png,64" gives width 64 and height 0.
    std::sscanf(line.c_str() + comma + 1, "%f,%f", &width, &height);
    entries.push_back({line.substr(0, comma), Size(width, height)});
  });
  // Spare names are harmless, but more files than names would make the loop below read past the
  // end of names.
  if (entries.size() > names.size()) {
    log("ResourceManager: game file list %s names %zu files but holds %zu; the previous list is kept", path.c_str(),
        names.size(), entries.size());
    lists.loaded = false;
    return;
  }
  lists.gameFiles.clear();
  ValueMap dictionary;
  // A path listed twice keeps the name and size of its last line, in both tables.
  for (size_t i = 0; i < entries.size(); ++i) {
    dictionary[entries[i].path] = Value(names[i]);
    lists.gameFiles[entries[i].path] = entries[i].size;
  }
  files->setFilenameLookupDictionary(dictionary);
  lists.loaded = true;
}

bool ResourceManager::isLoadedGameFileList() const {
  std::lock_guard<std::recursive_mutex> lock(resourceLists().gameFileLock);
  return resourceLists().loaded;
}

bool ResourceManager::isFileExistGame(const std::string& path) const {
  std::lock_guard<std::recursive_mutex> lock(resourceLists().gameFileLock);
  return resourceLists().gameFiles.count(path) != 0;
}

bool ResourceManager::getImageSizeCheck(const std::string& path, Size& out) const {
  std::lock_guard<std::recursive_mutex> lock(resourceLists().gameFileLock);
  auto it = resourceLists().gameFiles.find(path);
  // An unknown path leaves out as it was, so callers must look at the result before using the
  // size.
  if (it == resourceLists().gameFiles.end()) return false;
  out = it->second;
  return true;
}

bool ResourceManager::getImageSizeCheck(const std::string& path, Size* out) const {
  Size size;
  const bool known = getImageSizeCheck(path, size);
  if (known && out) *out = size;
  return known;
}

Size ResourceManager::getImageSize(const std::string& path) {
  Size size;
  // An unlisted path and a listed one without dimensions both give 0 by 0; getImageSizeCheck tells
  // them apart.
  return getImageSizeCheck(path, size) ? size : Size(0, 0);
}

void ResourceManager::updatePack1List(const std::string& path) {
  ResourceLists& lists = resourceLists();
  // The first list that yields a line stays: later calls return here whatever path they name. A
  // load that found nothing can be tried again.
  if (!lists.pack1List.empty()) return;
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) return;
  std::string text;
  readPackedFile(fullPath, text, tolvik::gameKeys().pack1List);
  lists.pack1List.reserve(6000);
  forEachListLine(text, 0, [&](const std::string& line) {
    // The vector keeps the file's order and its duplicates for getPack1List; the set serves the
    // lookups by path.
    lists.pack1List.push_back(line);
    lists.pack1Set.insert(line);
  });
}

std::vector<std::string> ResourceManager::getPack1List() const { return resourceLists().pack1List; }

bool ResourceManager::isFileExistPack1(const std::string& path) const { return resourceLists().pack1Set.count(path) != 0; }

void ResourceManager::addDownloadResEventHandler(std::function<void(const std::string&)> hook) {
  resourceLists().downloadHook = std::move(hook);
}

void ResourceManager::toDownloadRes(const std::string& path) {
  ResourceLists& lists = resourceLists();
  if (path.empty() || lists.requested.count(path) != 0) return;
  // An unlisted path is not marked as requested, so it can still be forwarded once a list that
  // names it is loaded.
  if (!isFileExistGame(path)) return;
  // Marked before the hook runs, so a hook that asks for the same path again stops at the check
  // above. finishMissingRes does not remove the mark.
  lists.requested.insert(path);
  if (lists.downloadHook) lists.downloadHook(path);
}

void ResourceManager::finishMissingRes(const std::string& path) {
  ResourceLists& lists = resourceLists();
  // The event carries a bare character pointer, so the path is first copied into storage that
  // outlives this call. The next arrival overwrites it, so a listener that needs the path later
  // must copy it.
  lists.missingFile = path;
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("missing_resource_get",
                                                                      &lists.missingFile[0]);
}

void ResourceManager::setDefaultLoadingImage(const std::string& name) { resourceLists().defaultLoadingImage = name; }

std::string ResourceManager::getDefaultLoadingImage() {
  std::string name;
  // Reading takes the name away: a second call returns an empty string until
  // setDefaultLoadingImage is called again.
  name.swap(resourceLists().defaultLoadingImage);
  return name;
}

void ResourceManager::setDefaultSPXSprite(const std::string& path) { resourceLists().defaultSPXSprite = path; }

std::string ResourceManager::getDefaultSPXSprite() {
  resourceLists().defaultSPXSprite = kDefaultSPXSprite;
  return kDefaultSPXSprite;
}

int ResourceManager::getCurrentMemory() const { return static_cast<int>(StatsDisplay::getResidentMemoryMB()); }

const std::vector<std::string>& ResourceManager::getCodeRenameWords() const {
  ResourceLists& lists = resourceLists();
  // Filled on the first call only. The returned reference points into the process-wide lists, so
  // it stays valid after the manager is destroyed.
  if (lists.codeRenameWords.empty()) {
    lists.codeRenameWords = {"ab",  "ko",  "zu",  "mi",  "ra",  "te",  "vo",  "lu",  "ne",  "sa",
                             "qi",  "po",  "dy",  "fe",  "gu",  "ha",  "ji",  "ke",  "lo",  "ma",
                             "nu",  "or",  "pe",  "ri",  "so",  "ta",  "ub",  "ve",  "wa",  "xo",
                             "ya",  "ze",  "bal", "cor", "dun", "fen", "gim", "hol", "jet", "kal",
                             "lim", "mor", "nix", "pak", "qua", "rud", "sil", "tov", "vek", "zan"};
  }
  return lists.codeRenameWords;
}

}  // namespace gx

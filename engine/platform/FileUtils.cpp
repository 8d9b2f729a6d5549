// FileUtils: path state, the full-path cache and name lookup.
#include "platform/FileUtils.h"

#include <sys/stat.h>

#include "platform/NameScrambler.h"

namespace gx {

std::atomic<bool> FileUtils::s_popupNotify{true};

namespace {

// An empty path stays empty, since adding "/" would turn it into the file system root.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// One step only: the mapped name is not looked up again.
std::string newFilenameIn(const ValueMap& dictionary, const std::string& filename) {
  auto it = dictionary.find(filename);
  return it == dictionary.end() ? filename : it->second.asString();
}

}  // namespace

// Both snapshots start as empty objects, not null, so readers can dereference them without a test.
FileUtils::FileUtils()
    : _paths(std::make_shared<const Paths>()), _dictionary(std::make_shared<const ValueMap>()) {}

FileUtils::~FileUtils() = default;

bool FileUtils::init() {
  // Runs before the guard is taken, so a getResExInfo override may call methods that lock _lock;
  // the mutex is not recursive.
  deriveNameKey(getResExInfo().c_str());
  std::lock_guard<std::mutex> guard(_lock);
  // A published snapshot is not altered: the path setters copy the current one, change the copy
  // and swap the pointer, so a running search keeps a consistent state.
  auto paths = std::make_shared<Paths>(*_paths);
  paths->searchPaths.push_back(paths->defaultRoot);
  // search walks pairs of search path and resolution directory, so each list needs an entry; the
  // empty one means no resolution folder.
  paths->resolutionDirectories.push_back("");
  _paths = std::move(paths);
  return true;
}

std::string FileUtils::getResExInfo() const { return {}; }

// --- snapshot and cache ----------------------------------------------------------

FileUtils::Snapshot FileUtils::snapshot() const {
  std::lock_guard<std::mutex> guard(_lock);
  return {_paths, _dictionary, _cacheGeneration};
}

// Callers that replace the paths or the dictionary do so under the same lock as this clear, so no
// search can pair the new generation with the old state.
void FileUtils::clearCacheLocked() const {
  _fullPathCache.clear();
  ++_cacheGeneration;
}

void FileUtils::storeInCache(const std::string& filename, const std::string& fullPath, uint64_t generation) const {
  std::lock_guard<std::mutex> guard(_lock);
  // A path from a search begun at generation 4 is dropped here if a clear has since made it 5.
  if (generation == _cacheGeneration) _fullPathCache.emplace(filename, fullPath);
}

void FileUtils::purgeCachedEntries() { removeAllFullPathCache(); }

void FileUtils::removeAllFullPathCache() {
  std::lock_guard<std::mutex> guard(_lock);
  clearCacheLocked();
}

std::vector<std::pair<std::string, std::string>> FileUtils::getFullPathCacheEntries() const {
  std::lock_guard<std::mutex> guard(_lock);
  return std::vector<std::pair<std::string, std::string>>(_fullPathCache.begin(),
                                                          _fullPathCache.end());
}

void FileUtils::removeFullPathCache(const std::string& filename) {
  std::lock_guard<std::mutex> guard(_lock);
  _fullPathCache.erase(filename);
}

// --- lookup ------------------------------------------------------------------------

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return {};
  // Absolute paths are returned without testing that the file exists.
  if (isAbsolutePath(filename)) return filename;

  Snapshot state;
  {
    std::lock_guard<std::mutex> guard(_lock);
    auto hit = _fullPathCache.find(filename);
    if (hit != _fullPathCache.end()) return hit->second;
    // Copied under the same lock as the cache miss, so the search and the later storeInCache refer
    // to the state in which the name was missing.
    state = {_paths, _dictionary, _cacheGeneration};
  }

  std::string found = search(filename, state);
  // Only hits are cached; a missing name is searched again on each call and is found once its file
  // appears.
  if (!found.empty()) {
    storeInCache(filename, found, state.generation);
    return found;
  }
  isPopupNotify();  // a miss is reported by the empty result only
  return {};
}

std::string FileUtils::search(const std::string& filename, const Snapshot& state) const {
  const Paths& paths = *state.paths;
  const std::string newName = newFilenameIn(*state.dictionary, filename);

  // The game's packages keep mapped names under three one-character folders taken
  // from the new name, and 32-character names possibly in scrambled form.
  if (newName != filename && newName.size() >= 3) {
    // "abc.png" gives "a/b/c/", so its first candidate is "a/b/c/abc.png".
    const std::string folders = {newName[0], '/', newName[1], '/', newName[2], '/'};
    const std::string inFolders = folders + newName;
    const std::string scrambled = scrambleFileName(newName);
    const std::string scrambledInFolders = scrambled.empty() ? std::string() : folders + scrambled;
    // Each pair is tried in full before the next: new name in folders, new name plain, scrambled
    // in folders, scrambled plain. A scrambled file in an earlier search path thus wins over a
    // plain one in a later path.
    for (const auto& searchPath : paths.searchPaths) {
      for (const auto& resolution : paths.resolutionDirectories) {
        std::string path = getPathForFilename(inFolders, resolution, searchPath);
        if (path.empty()) path = getPathForFilename(newName, resolution, searchPath);
        if (!path.empty()) return path;
        // With an empty name the candidate would be the directory itself.
        if (scrambled.empty()) continue;
        path = getPathForFilename(scrambledInFolders, resolution, searchPath);
        if (path.empty()) path = getPathForFilename(scrambled, resolution, searchPath);
        if (!path.empty()) return path;
      }
    }
    // Every pair has been tried with the plain new name already.
    return {};
  }

  // Unmapped names, and mapped ones under three characters, come here. Resolutions are the inner
  // loop, so the first search path at its last resolution wins over the second path at its first.
  for (const auto& searchPath : paths.searchPaths) {
    for (const auto& resolution : paths.resolutionDirectories) {
      std::string path = getPathForFilename(newName, resolution, searchPath);
      if (!path.empty()) return path;
    }
  }
  return {};
}

std::string FileUtils::getNewFilename(const std::string& filename) const {
  DictionaryPtr dictionary;
  {
    std::lock_guard<std::mutex> guard(_lock);
    // The shared pointer keeps this dictionary alive after the lock is released, even if a new one
    // is set meanwhile.
    dictionary = _dictionary;
  }
  return newFilenameIn(*dictionary, filename);
}

std::vector<std::string> FileUtils::getContentRoots() const {
  std::vector<std::string> roots;
  for (const std::string& path : snapshot().paths->searchPaths)
    if (isAbsolutePath(path)) roots.push_back(path);
  const std::string writable = getWritablePath();
  if (!writable.empty()) roots.push_back(writable);
  return roots;
}

// Only builds a path and does not test that it exists: "b.png" named in "maps/a.tmx" gives
// "maps/b.png" when the dictionary does not map it.
std::string FileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const {
  const auto slash = relativeFile.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : relativeFile.substr(0, slash + 1);
  return folder + getNewFilename(filename);
}

// The resolution directory goes between the name's folder and its file: "ui/a.png" with "hd/"
// under "/res/" becomes "/res/ui/hd/a.png".
std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                          const std::string& searchPath) const {
  const auto slash = filename.rfind('/');
  std::string directory, file = filename;
  if (slash != std::string::npos) {
    directory = filename.substr(0, slash + 1);
    file = filename.substr(slash + 1);
  }
  return getFullPathForDirectoryAndFilename(searchPath + directory + resolutionDirectory, file);
}

std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                          const std::string& filename) const {
  std::string path = directory;
  if (!path.empty() && path.back() != '/') path += '/';
  path += filename;
  return isFileExistInternal(path) ? path : std::string();
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

bool FileUtils::isFileExist(const std::string& filename) const {
  if (isAbsolutePath(filename)) return isFileExistInternal(filename);
  // A relative name found in the cache counts as existing without a new disk test.
  return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExistInternal(const std::string& dirPath) const {
  struct stat st;
  return stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (isAbsolutePath(dirPath)) return isDirectoryExistInternal(dirPath);

  Snapshot state;
  {
    std::lock_guard<std::mutex> guard(_lock);
    auto hit = _fullPathCache.find(dirPath);
    if (hit != _fullPathCache.end()) {
      std::string cached = hit->second;
      // Runs with _lock held, so an override of isDirectoryExistInternal must not call methods
      // that lock it. The directory is tested again, unlike a cached path in fullPathForFilename.
      return isDirectoryExistInternal(cached);
    }
    state = {_paths, _dictionary, _cacheGeneration};
  }
  for (const auto& searchPath : state.paths->searchPaths) {
    for (const auto& resolution : state.paths->resolutionDirectories) {
      // fullPathForFilename takes _lock, so the guard above has to end first. An absolute
      // candidate comes back untested, so the directory test after it decides.
      std::string candidate = fullPathForFilename(searchPath + dirPath + resolution);
      if (isDirectoryExistInternal(candidate)) {
        storeInCache(dirPath, candidate, state.generation);
        return true;
      }
    }
  }
  return false;
}

// --- lookup dictionary -------------------------------------------------------------

void FileUtils::setFilenameLookupDictionary(const ValueMap& dictionary) {
  auto copy = std::make_shared<const ValueMap>(dictionary);
  std::lock_guard<std::mutex> guard(_lock);
  clearCacheLocked();
  _dictionary = std::move(copy);
}

// The current dictionary stays in place unless the file is found, gives a non-empty map and
// carries a "metadata" map whose version is 1.
void FileUtils::loadFilenameLookupDictionaryFromFile(const std::string& filename) {
  const std::string fullPath = fullPathForFilename(filename);
  if (fullPath.empty()) return;
  ValueMap dict = getValueMapFromFile(fullPath);
  if (dict.empty()) return;
  auto metadata = dict.find("metadata");
  if (metadata == dict.end() || metadata->second.getType() != Value::Type::MAP) return;
  const ValueMap& meta = metadata->second.asValueMap();
  auto version = meta.find("version");
  if (version == meta.end() || version->second.asInt() != 1) return;
  auto names = dict.find("filenames");
  // An accepted file without a "filenames" map removes all mappings.
  if (names == dict.end() || names->second.getType() != Value::Type::MAP)
    setFilenameLookupDictionary(ValueMap());
  else
    setFilenameLookupDictionary(names->second.asValueMap());
}

// --- path state --------------------------------------------------------------------

void FileUtils::resolveSearchPaths(Paths& paths) {
  // Rebuilds the list from the paths as given. With the root "/res/", {"hd", "/dl"} becomes
  // "/res/hd/", "/dl/", "/res/".
  paths.searchPaths.clear();
  if (paths.originalSearchPaths.empty()) {
    paths.searchPaths.push_back(paths.defaultRoot);
    return;
  }
  bool rootPresent = false;
  for (const auto& original : paths.originalSearchPaths) {
    std::string candidate = (!original.empty() && original[0] == '/') ? original : paths.defaultRoot + original;
    if (!original.empty()) candidate = withSlash(candidate);
    paths.searchPaths.push_back(candidate);
    // A root listed by the caller keeps its place in the order; otherwise it is added last as the
    // fallback.
    if (original == paths.defaultRoot) rootPresent = true;
  }
  if (!rootPresent) paths.searchPaths.push_back(paths.defaultRoot);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
  std::lock_guard<std::mutex> guard(_lock);
  auto paths = std::make_shared<Paths>(*_paths);
  // Kept as given so that a later change of root can resolve the relative ones again.
  paths->originalSearchPaths = searchPaths;
  resolveSearchPaths(*paths);
  clearCacheLocked();
  _paths = std::move(paths);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::lock_guard<std::mutex> guard(_lock);
  auto paths = std::make_shared<Paths>(*_paths);
  std::string candidate = withSlash(isAbsolutePath(path) ? path : paths->defaultRoot + path);
  // Both lists are changed, so the path survives when resolveSearchPaths rebuilds the resolved
  // one.
  if (front) {
    paths->originalSearchPaths.insert(paths->originalSearchPaths.begin(), path);
    paths->searchPaths.insert(paths->searchPaths.begin(), candidate);
  } else {
    paths->originalSearchPaths.push_back(path);
    paths->searchPaths.push_back(candidate);
  }
  _paths = std::move(paths);  // names already cached keep their paths
}

std::vector<std::string> FileUtils::getSearchPaths() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _paths->searchPaths;
}

std::vector<std::string> FileUtils::getOriginalSearchPaths() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _paths->originalSearchPaths;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  std::lock_guard<std::mutex> guard(_lock);
  if (path == _paths->defaultRoot) return;
  auto paths = std::make_shared<Paths>(*_paths);
  // resolveSearchPaths joins by plain concatenation and relies on this slash.
  paths->defaultRoot = withSlash(path);
  resolveSearchPaths(*paths);
  clearCacheLocked();
  _paths = std::move(paths);
}

std::string FileUtils::getDefaultResourceRootPath() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _paths->defaultRoot;
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& orders) {
  std::lock_guard<std::mutex> guard(_lock);
  // Compared with the stored form, in which names end with "/" and an empty entry is present; a
  // match keeps the cache.
  if (orders == _paths->resolutionDirectories) return;
  auto paths = std::make_shared<Paths>(*_paths);
  paths->resolutionDirectories.clear();
  bool emptyPresent = false;
  for (const auto& order : orders) {
    if (order.empty()) emptyPresent = true;
    paths->resolutionDirectories.push_back(withSlash(order));
  }
  // Appended last, so a file outside the resolution folders is found when none of them has it:
  // {"hd", "sd"} becomes "hd/", "sd/", "".
  if (!emptyPresent) paths->resolutionDirectories.push_back("");
  clearCacheLocked();
  _paths = std::move(paths);
}

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
  std::lock_guard<std::mutex> guard(_lock);
  auto paths = std::make_shared<Paths>(*_paths);
  auto& dirs = paths->resolutionDirectories;
  // The cache is not cleared, so names already cached keep their paths.
  dirs.insert(front ? dirs.begin() : dirs.end(), withSlash(order));
  _paths = std::move(paths);
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _paths->resolutionDirectories;
}

// Search snapshots do not hold this path, so neither they nor the cache need to change.
void FileUtils::setWritablePath(const std::string& writablePath) {
  std::lock_guard<std::mutex> guard(_lock);
  _writablePath = writablePath;
}

std::string FileUtils::storedWritablePath() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _writablePath;
}

void FileUtils::setPopupNotify(bool notify) { s_popupNotify = notify; }
bool FileUtils::isPopupNotify() const { return s_popupNotify; }

void FileUtils::setLanguage(const std::string& language) {
  std::lock_guard<std::mutex> guard(_lock);
  _language = language;
}

std::string FileUtils::getLanguage() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _language;
}

void FileUtils::setLanguageBase(const std::string& languageBase) {
  std::lock_guard<std::mutex> guard(_lock);
  _languageBase = languageBase;
}

std::string FileUtils::getLanguageBase() const {
  std::lock_guard<std::mutex> guard(_lock);
  return _languageBase;
}

}  // namespace gx

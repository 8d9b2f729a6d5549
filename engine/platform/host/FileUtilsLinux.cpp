/*
 * Answers the program's file questions on Linux: whether a file exists, where it lies, what a
 * folder holds, how much space is free and what a value file contains. Relative names resolve
 * below one resource root, which each instance copies from the start-up settings when it is built,
 * so those settings must be in place before getInstance first runs. One lock guards making and
 * deleting the single instance, and a second, shared one keeps it alive while other threads work
 * on it. Lookups take a snapshot of the root, so it can be changed while they run. Value files
 * pass through the plist parser, and a bad one gives an empty result.
 */
#include "platform/host/FileUtilsLinux.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <shared_mutex>

#include "base/Log.h"
#include "platform/Plist.h"
#include "platform/host/UserFolders.h"

namespace gx {

namespace {

// Built on first call, so the settings can be used even while other files' statics are still being
// initialised.
std::mutex& startupLock() {
  static std::mutex lock;
  return lock;
}
std::string& startupBundlePath() {
  static std::string path;
  return path;
}
std::string& startupBundleIdentifier() {
  static std::string identifier;
  return identifier;
}

// An empty path stays empty: a slash there would turn "below the root" into the file system's own
// root.
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// readlink writes no terminator, so the string is built from the returned length. "/opt/game/run"
// gives "/opt/game/"; an unreadable link gives the current folder.
std::string executableFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "./";
  std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

// With the current folder "/home/u", "data" becomes "/home/u/data/". Parts such as ".." are kept
// as written, and if getcwd fails the path stays relative.
std::string absolute(const std::string& path) {
  if (path.empty()) return executableFolder();
  if (path[0] == '/') return withSlash(path);
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return withSlash(path);
  return withSlash(std::string(cwd) + "/" + path);
}

// True for folders too. stat follows links, so a link whose target is missing counts as absent.
bool exists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

// --- singleton -----------------------------------------------------------------------

std::mutex& instanceLock() {
  static std::mutex lock;
  return lock;
}
// Shared by work running on the instance from other threads; taken whole, before
// instanceLock, to destroy it.
std::shared_mutex& instanceUseLock() {
  static std::shared_mutex lock;
  return lock;
}
// Written under instanceLock; read without it by peekInstance, which script bindings
// call on every method to tell the live instance from a destroyed one.
std::atomic<FileUtils*> s_instance{nullptr};

}  // namespace

// A failed init leaves the pointer null, so the next call tries again from the start. The
// constructor takes startupLock while instanceLock is held here; code holding startupLock must
// therefore not call this.
FileUtils* FileUtils::getInstance() {
  std::lock_guard<std::mutex> guard(instanceLock());
  FileUtils* instance = s_instance.load(std::memory_order_relaxed);
  if (!instance) {
    instance = new (std::nothrow) FileUtilsLinux();
    if (instance && !instance->init()) {
      delete instance;
      instance = nullptr;
    }
    // Pairs with the acquire load in peekInstance: a thread that sees the pointer also sees the
    // finished object.
    s_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

// Waits until work begun by useExistingInstance has returned, so that work must not call this
// itself. The use lock comes first because work may call getInstance: with instanceLock already
// held here, each side would wait for the other. The pointer is null before the destructor starts,
// and a second call deletes null, which does nothing.
void FileUtils::destroyInstance() {
  std::unique_lock<std::shared_mutex> use(instanceUseLock());
  std::lock_guard<std::mutex> guard(instanceLock());
  delete s_instance.exchange(nullptr, std::memory_order_acq_rel);
}

// The pointer alone keeps nothing alive: another thread may destroy the instance right after this
// returns. Work off the owning thread goes through useExistingInstance.
FileUtils* FileUtils::peekInstance() { return s_instance.load(std::memory_order_acquire); }

// Never creates an instance. The shared lock is held until the work returns, so several threads
// can work at once while destruction waits.
bool FileUtils::useExistingInstance(const std::function<void(FileUtils&)>& work) {
  std::shared_lock<std::shared_mutex> use(instanceUseLock());
  FileUtils* files = peekInstance();
  if (!files) return false;
  work(*files);
  return true;
}

// --- FileUtilsLinux ------------------------------------------------------------------

void FileUtilsLinux::setDefaultBundle(const std::string& bundlePath, const std::string& bundleIdentifier) {
  std::lock_guard<std::mutex> guard(startupLock());
  startupBundlePath() = bundlePath;
  startupBundleIdentifier() = bundleIdentifier;
}

FileUtilsLinux::FileUtilsLinux() {
  std::lock_guard<std::mutex> guard(startupLock());
  _bundlePath = std::make_shared<const std::string>(absolute(startupBundlePath()));
  _bundleIdentifier = startupBundleIdentifier();
}

FileUtilsLinux::~FileUtilsLinux() = default;

// The caller gets its own reference, so a setBundlePath on another thread can't free the string
// while it is being read.
std::shared_ptr<const std::string> FileUtilsLinux::bundle() const { return std::atomic_load(&_bundlePath); }

void FileUtilsLinux::setBundlePath(const std::string& bundlePath) {
  std::atomic_store(&_bundlePath, std::shared_ptr<const std::string>(
                                      std::make_shared<const std::string>(absolute(bundlePath))));
  removeAllFullPathCache();  // after the store, so no search on the old folder is cached
}

std::string FileUtilsLinux::getBundlePath() const { return *bundle(); }

std::vector<std::string> FileUtilsLinux::getContentRoots() const {
  std::vector<std::string> roots = FileUtils::getContentRoots();
  // One copy serves the whole list, so all roots added here agree even if the bundle path changes
  // meanwhile. With the root "/opt/game/", the search path "res/" adds "/opt/game/res/".
  const std::string root = *bundle();
  for (const std::string& path : getSearchPaths())
    if (!isAbsolutePath(path)) roots.push_back(root + path);
  return roots;
}

std::string FileUtilsLinux::getResExInfo() const { return _bundleIdentifier; }

std::string FileUtilsLinux::getWritablePath() const {
  std::string stored = storedWritablePath();
  if (!stored.empty()) return stored;
  return host::xdgFolder("XDG_DATA_HOME", ".local/share");
}

bool FileUtilsLinux::isFileExistInternal(const std::string& path) const {
  if (path.empty()) return false;
  if (path[0] == '/') return exists(path);
  return exists(*bundle() + path);  // a bundle resource: its folder part and name under the root
}

std::string FileUtilsLinux::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                               const std::string& filename) const {
  // An absolute directory is joined as it stands and must bring its own trailing slash; a relative
  // one is given it below. A file that does not exist gives an empty string.
  if (!directory.empty() && directory[0] == '/') {
    std::string path = directory + filename;
    return exists(path) ? path : std::string();
  }
  std::string path = *bundle() + withSlash(directory) + filename;
  return exists(path) ? path : std::string();
}

// --- directory walk and free space ------------------------------------------------------

void FileUtilsLinux::listDirectoryEntries(const std::string& dirPath, std::vector<int32_t>& numbers,
                                          std::vector<bool>& isDirectory, std::vector<std::string>& paths,
                                          bool recursive, int32_t& counter) const {
  if (dirPath.empty()) return;
  const std::string directory = withSlash(dirPath);
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = directory + name;
    bool isDir = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat st;
      isDir = lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    // The three lists grow together, one entry each. A folder is numbered before its contents: "a"
    // holding "x", then "b", gives a, a/x, b as 0, 1, 2. The order is readdir's, which is not
    // sorted.
    numbers.push_back(counter++);
    isDirectory.push_back(isDir);
    paths.push_back(path);
    if (isDir && recursive) listDirectoryEntries(path, numbers, isDirectory, paths, recursive, counter);
  }
  closedir(dir);
}

uint64_t FileUtilsLinux::getAvailableSize() const {
  std::string path = getWritablePath();
  struct statvfs st;
  while (statvfs(path.c_str(), &st) != 0) {
    // The search starts before a trailing slash, so each round drops one whole folder:
    // "/home/u/new/" becomes "/home/u/". Only a missing folder is climbed past; other errors end
    // with 0.
    const auto slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
    if (errno != ENOENT || slash == std::string::npos) {
      log("Error Obtaining System Memory Info: Domain = %s, Code = %ldd", "POSIX", static_cast<long>(errno));
      return 0;
    }
    path.resize(slash + 1);
  }
  // Counts the blocks open to ordinary users, in units of f_frsize. Both factors are widened
  // first, as 2,000,000 blocks of 4096 bytes already exceed 32 bits.
  return static_cast<uint64_t>(st.f_bavail) * static_cast<uint64_t>(st.f_frsize);
}

// --- value files -----------------------------------------------------------------------

ValueMap FileUtilsLinux::getValueMapFromFile(const std::string& filename) const {
  Data data = getDataFromFile(filename);
  return getValueMapFromData(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

ValueMap FileUtilsLinux::getValueMapFromData(const char* bytes, int64_t size) const {
  Value root;
  // The size is tested before the cast, which would turn a negative one into a huge length.
  // Callers can't tell a failed parse from an empty dictionary.
  if (!bytes || size <= 0 ||
      !plist::parse(reinterpret_cast<const unsigned char*>(bytes), static_cast<std::size_t>(size), root) ||
      root.getType() != Value::Type::MAP)
    return {};
  return std::move(root.asValueMap());
}

bool FileUtilsLinux::writeToFile(const ValueMap& dictionary, const std::string& fullPath) {
  // The caller's dictionary is const; the copy is what writeValueMapToFile may change.
  ValueMap copy = dictionary;
  return writeValueMapToFile(copy, fullPath);
}

ValueVector FileUtilsLinux::getValueVectorFromFile(const std::string& filename) const {
  // Read directly: value vectors are never wrapped in the content envelope.
  const std::string fullPath = fullPathForFilename(filename);
  if (fullPath.empty()) return {};
  std::ifstream in(getSuitableFOpen(fullPath), std::ios::binary);
  if (!in) return {};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Value root;
  if (bytes.empty() || !plist::parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), root) ||
      root.getType() != Value::Type::VECTOR)
    return {};
  return std::move(root.asValueVector());
}

// Removes empty values in place at every depth, together with valueVectorCompact. After an erase,
// continue skips the increment, since erase already returned the next entry. Containers left empty
// are kept.
void FileUtilsLinux::valueMapCompact(ValueMap& dictionary) {
  for (auto it = dictionary.begin(); it != dictionary.end();) {
    switch (it->second.getType()) {
      case Value::Type::NONE: it = dictionary.erase(it); continue;
      case Value::Type::MAP: valueMapCompact(it->second.asValueMap()); break;
      case Value::Type::VECTOR: valueVectorCompact(it->second.asValueVector()); break;
      default: break;
    }
    ++it;
  }
}

// Later elements move down, so indexes change: [1, none, 2] becomes [1, 2].
void FileUtilsLinux::valueVectorCompact(ValueVector& vector) {
  for (auto it = vector.begin(); it != vector.end();) {
    switch (it->getType()) {
      case Value::Type::NONE: it = vector.erase(it); continue;  // the next element moves here
      case Value::Type::MAP: valueMapCompact(it->asValueMap()); break;
      case Value::Type::VECTOR: valueVectorCompact(it->asValueVector()); break;
      default: break;
    }
    ++it;
  }
}

}  // namespace gx

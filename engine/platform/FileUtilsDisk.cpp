// FileUtils: directories, removal, renaming, sizes, listings and extensions.
#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

constexpr std::size_t kMaxPath = 4096;
constexpr std::size_t kMaxName = 256;
constexpr int kMaxOpenDirectories = 64;

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  if (std::remove(path) != 0) {
    log("Fail to remove: %s ", path);
    return 1;  // stops the walk
  }
  return 0;
}

// Calls `onEntry(path, isDirectory)` for the entries of one directory in directory
// order. Entry paths are the directory (one trailing separator removed) + "/" + name.
// Ends early, keeping what was handed out, at a name or path over the limits or an
// entry that cannot be examined; `onEntry` returning false also ends the level.
template <class OnEntry>
void forEachEntry(const std::string& directory, bool withDots, OnEntry onEntry) {
  if (directory.size() >= kMaxPath) return;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  std::string prefix = directory;
  if (!prefix.empty() && (prefix.back() == '/' || prefix.back() == '\\')) prefix.pop_back();

  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!withDots && (name == "." || name == "..")) continue;
    if (name.size() >= kMaxName) break;
    std::string path = prefix + "/" + name;
    if (path.size() >= kMaxPath) break;
    struct stat st;
    // A dangling link cannot be followed; it is listed as what it is rather than
    // ending the listing.
    if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) break;
    if (!onEntry(std::move(path), S_ISDIR(st.st_mode))) break;
  }
  closedir(dir);
}

}  // namespace

bool FileUtils::createDirectory(const std::string& dirPath) {
  if (dirPath.empty()) return false;
  if (isDirectoryExist(dirPath)) return true;

  // Create each missing component in turn; components that exist are accepted.
  std::size_t position = 0;
  while (position < dirPath.size()) {
    std::size_t slash = dirPath.find('/', position + 1);
    if (slash == std::string::npos) slash = dirPath.size();
    const std::string partial = dirPath.substr(0, slash);
    if (mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return false;
    position = slash;
  }
  // A component that exists as a file makes mkdir answer EEXIST too.
  return isDirectoryExistInternal(dirPath);
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
  if (dirPath.empty()) return false;
  return nftw(dirPath.c_str(), removeEntry, kMaxOpenDirectories, FTW_DEPTH | FTW_PHYS) == 0;
}

bool FileUtils::removeFile(const std::string& filepath) { return std::remove(filepath.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name) {
  return renameFile(path + oldname, path + name);
}

bool FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath) {
  return std::rename(oldfullpath.c_str(), newfullpath.c_str()) == 0;
}

int64_t FileUtils::getFileSize(const std::string& filepath) const {
  std::string path = filepath;
  if (!isAbsolutePath(path)) {
    path = fullPathForFilename(path);
    if (path.empty()) return 0;
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
  std::vector<std::string> files;
  const std::string directory = fullPathForFilename(dirPath);
  if (directory.empty() || !isDirectoryExist(directory)) return files;
  forEachEntry(directory, true, [&files](std::string path, bool isDirectory) {
    if (isDirectory) path += '/';
    files.push_back(std::move(path));
    return true;
  });
  return files;
}

void FileUtils::listFilesRecursively(const std::string& dirPath, std::vector<std::string>* files) const {
  if (!files) return;
  const std::string directory = fullPathForFilename(dirPath);
  if (directory.empty() || !isDirectoryExist(directory)) return;
  forEachEntry(directory, false, [this, files](std::string path, bool isDirectory) {
    if (!isDirectory) {
      files->push_back(std::move(path));
      return true;
    }
    path += '/';
    files->push_back(path);
    listFilesRecursively(path, files);  // absolute: no search
    return true;
  });
}

void FileUtils::visitDirectory(const DirectoryVisitor& visitor, const std::string& dirPath, bool recursive) const {
  std::vector<int32_t> numbers;
  std::vector<bool> isDirectory;
  std::vector<std::string> paths;
  int32_t counter = 1;
  listDirectoryEntries(dirPath, numbers, isDirectory, paths, recursive, counter);
  if (visitor) visitor(numbers, isDirectory, paths);
}

void FileUtils::listDirectoryEntries(const std::string&, std::vector<int32_t>&, std::vector<bool>&,
                                     std::vector<std::string>&, bool, int32_t&) const {}

uint64_t FileUtils::getAvailableSize() const { return 0; }

std::string FileUtils::getFileExtension(const std::string& filePath) const {
  const auto dot = filePath.rfind('.');
  if (dot == std::string::npos) return {};
  std::string extension = filePath.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace gx

/*
 * Resolves script names to paths, reads whole files and decides whether a path lies in the
 * read-only resource root. One source searches plain folders itself, the other forwards to
 * FileUtils, and both leave the root decision to isPathInside(). A single installed source serves
 * all callers and is created on first use.
 */
#include "scripting/ScriptFileSource.h"

#include "platform/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gx {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<ScriptFileSource>& installedSource() {
  static std::unique_ptr<ScriptFileSource> source;
  return source;
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw on a failed status query; such a path simply counts as
  // no regular file.
  return !path.empty() && fs::is_regular_file(path, ec);
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

std::string DirectoryScriptFileSource::fullPathForFilename(const std::string& name) {
  if (name.empty()) return name;
  if (name[0] == '/') return name;
  for (const std::string& folder : searchPaths_) {
    std::string candidate = joinPath(folder, name);
    // The first folder holding the name wins, so the order of searchPaths_ decides which file
    // overrides another.
    if (isRegularFile(candidate)) return candidate;
  }
  return name;
}

bool DirectoryScriptFileSource::isFileExist(const std::string& name) {
  // An unresolved name comes back unchanged and is then tested relative to the working directory.
  return isRegularFile(fullPathForFilename(name));
}

Data DirectoryScriptFileSource::getDataFromFile(const std::string& name) {
  Data data;
  std::string path = fullPathForFilename(name);
  if (!isRegularFile(path)) return data;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return data;
  std::fseek(file, 0, SEEK_END);
  long size = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  // An empty file, or a failed ftell (-1), leaves the result empty.
  if (size > 0) {
    auto* bytes = static_cast<unsigned char*>(std::malloc(size_t(size)));
    if (bytes && std::fread(bytes, 1, size_t(size), file) == size_t(size)) {
      data.adoptBytes(bytes, size);
    } else {
      // Reached after a short read or a failed allocation, where freeing null does nothing.
      std::free(bytes);
    }
  }
  std::fclose(file);
  return data;
}

bool isPathInside(const std::string& rootPath, const std::string& path) {
  if (rootPath.empty() || path.empty()) return false;
  std::error_code ec;
  // Canonical paths have links and ".." resolved where they exist, so a link under the root is
  // judged by its target. An error on either path answers false.
  fs::path root = fs::weakly_canonical(rootPath, ec);
  if (ec) return false;
  fs::path file = fs::weakly_canonical(path, ec);
  if (ec) return false;
  // A root ending in a slash can keep an empty last component; dropping it makes both spellings
  // compare alike.
  if (!root.has_filename()) root = root.parent_path();
  fs::path relative = file.lexically_relative(root);
  // Components are compared, not characters: with root /res, /res/a/b.lua gives a/b.lua and
  // passes, /res2/b.lua gives ../res2/b.lua and fails, and the root itself gives "." and fails.
  return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

bool DirectoryScriptFileSource::isReadOnlyResource(const std::string& fullPath) {
  // While no resource root is set, this is false for every path.
  return isPathInside(resourceRoot_, fullPath);
}

bool FileUtilsScriptFileSource::isFileExist(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  return files && files->isFileExist(name);
}

std::string FileUtilsScriptFileSource::fullPathForFilename(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  if (!files) return name;
  std::string path = files->fullPathForFilename(name);
  // An empty answer is replaced by the name, as the interface promises for unmatched names.
  return path.empty() ? name : path;
}

Data FileUtilsScriptFileSource::getDataFromFile(const std::string& name) {
  FileUtils* files = FileUtils::getInstance();
  return files ? files->getDataFromFile(name) : Data();
}

bool FileUtilsScriptFileSource::isReadOnlyResource(const std::string& fullPath) {
  FileUtils* files = FileUtils::getInstance();
  return files && isPathInside(files->getDefaultResourceRootPath(), fullPath);
}

ScriptFileSource* scriptFileSource() {
  auto& source = installedSource();
  if (!source) source = std::make_unique<FileUtilsScriptFileSource>();
  return source.get();
}

// Replacing the source destroys the previous one, so pointers obtained earlier from
// scriptFileSource() must not be kept across this call.
void setScriptFileSource(std::unique_ptr<ScriptFileSource> source) { installedSource() = std::move(source); }

}  // namespace gx

/*
 * Turns a file name found inside content into a path to load, or into an empty string when the
 * name is refused. Folder and name are joined and normalised as text; a name that climbs out of
 * its folder is then checked against the start of a relative path or the roots FileUtils reports.
 */
#include "platform/ContentPath.h"

#include <filesystem>
#include <vector>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

// Whether a normalised relative path climbs above where it starts.
bool contentPathClimbs(const std::filesystem::path& relative) {
  // Normalising moves the remaining ".." steps to the front, so the first component decides:
  // "a/../../b" becomes "../b".
  return !relative.empty() && *relative.begin() == "..";
}

// Whether the absolute, normalised path lies in one of the roots.
bool contentPathInRoots(const std::filesystem::path& path, const std::vector<std::string>& roots) {
  for (const std::string& root : roots) {
    if (root.empty() || root[0] != '/') continue;
    // Compares whole components, so "/database/x" gives "../database/x" against "/data/" and does
    // not count as inside it.
    const std::filesystem::path within = path.lexically_relative(std::filesystem::path(root).lexically_normal());
    if (!within.empty() && !contentPathClimbs(within)) return true;
  }
  return false;
}

}  // namespace

std::string contentFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string resolveContentPath(const std::string& name, const std::string& folder) {
  if (name.empty()) return {};
  if (name[0] == '/') {
    log("ContentPath: \"%s\" named in content is an absolute path; refused", name.c_str());
    return {};
  }
  const std::filesystem::path resolved = (std::filesystem::path(folder) / name).lexically_normal();
  // A name that stays in its file's folder needs no other test.
  if (!contentPathClimbs(std::filesystem::path(name).lexically_normal())) return resolved.generic_string();
  // From "maps/", "../img/a.png" becomes "img/a.png" and passes, while "../../a.png" becomes
  // "../a.png" and is refused. With an absolute folder and no FileUtils instance, the name is
  // refused too.
  bool inside = false;
  if (folder.empty() || folder[0] != '/') {
    inside = !contentPathClimbs(resolved);
  } else if (FileUtils* files = FileUtils::getInstance()) {
    inside = contentPathInRoots(resolved, files->getContentRoots());
  }
  if (!inside) {
    log("ContentPath: \"%s\" named in content in \"%s\" leaves the folders content may name; refused", name.c_str(),
        folder.c_str());
    return {};
  }
  return resolved.generic_string();
}

std::string resolveContentPathFromFile(const std::string& name, const std::string& file) {
  FileUtils* files = FileUtils::getInstance();
  // Mapping comes first so that the checks see the name that will be loaded.
  return resolveContentPath(files ? files->getNewFilename(name) : name, contentFolderOf(file));
}

}  // namespace gx

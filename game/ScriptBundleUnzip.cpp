// Extraction of downloaded zip files. The entry names come from the network, so
// every name is checked before anything is written.
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "ScriptBundleManager.h"
#include "base/Data.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/ZipFile.h"
#include "scripting/ScriptFileSource.h"

namespace {

size_t s_maxUnzipEntries = 65536;
unsigned long long s_maxUnzipBytes = 1ull << 30;

// True when a component of the name below the folder is a link already there.
// A dangling link resolves nowhere, so the check below cannot see where it
// leads; extraction never goes through a link.
bool passesThroughLink(const std::string& folder, const std::string& name) {
  std::string path = folder;
  size_t start = 0;
  while (start < name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    path.append(name, start, end - start);
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return false;  // nothing there, nor below
    if (S_ISLNK(status.st_mode)) return true;
    path += '/';
    start = end + 1;
  }
  return false;
}

// Absolute names, ".." components, names through a link and names that resolve
// outside the folder are refused.
bool isSafeUnzipEntry(const std::string& folder, const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return !passesThroughLink(folder, name) && gx::isPathInside(folder, folder + name);
}

}  // namespace

void ScriptBundleManager::setUnzipLimits(size_t maxEntries, unsigned long long maxBytes) {
  s_maxUnzipEntries = maxEntries;
  s_maxUnzipBytes = maxBytes;
}

bool ScriptBundleManager::unzipFile(const std::string& zipPath, const std::string& folder) {
  std::unique_ptr<gx::ZipFile> zip(new (std::nothrow) gx::ZipFile(zipPath, std::string()));
  if (!zip) return false;
  gx::FileUtils* files = gx::FileUtils::getInstance();
  std::string root = folder;
  if (!root.empty() && root.back() != '/') root += '/';
  files->createDirectory(root);

  // The first entry that could not be extracted, and why; the archive stays
  // when there is one, so nothing the caller downloaded is lost.
  std::string failedEntry, failure;
  const auto fail = [&failedEntry, &failure](const std::string& name, const char* why) {
    if (failure.empty()) {
      failedEntry = name;
      failure = why;
    }
  };
  bool sawEntry = false;
  size_t entries = 0;
  unsigned long long written = 0;
  for (std::string name = zip->getFirstFilename(); !name.empty(); name = zip->getNextFilename()) {
    sawEntry = true;
    if (++entries > s_maxUnzipEntries) {
      fail(name, "past the entry limit");
      gx::log("unzipFile: %s has more than %zu entries; the rest is not extracted", zipPath.c_str(),
              s_maxUnzipEntries);
      break;
    }
    if (!isSafeUnzipEntry(root, name)) {
      fail(name, "would land outside the folder");
      continue;
    }
    if (name.back() == '/') {
      if (!files->createDirectory(root + name)) fail(name, "cannot be created");
      continue;
    }
    ssize_t size = 0;
    unsigned char* bytes = zip->getFileData(name, &size);
    if (!bytes) {
      fail(name, "cannot be read");
      continue;
    }
    if (size <= 0) {  // nothing to write
      std::free(bytes);
      continue;
    }
    if (written + static_cast<unsigned long long>(size) > s_maxUnzipBytes) {
      std::free(bytes);
      fail(name, "past the byte limit");
      gx::log("unzipFile: %s unpacks to more than %llu bytes; the rest is not extracted", zipPath.c_str(),
              s_maxUnzipBytes);
      break;
    }
    written += static_cast<unsigned long long>(size);
    gx::Data data;
    data.adoptBytes(bytes, size);
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) files->createDirectory(root + name.substr(0, slash + 1));
    if (!files->writeDataToFile(data, root + name)) fail(name, "cannot be written");
  }
  zip.reset();
  if (!sawEntry) {
    gx::log("unzipFile: %s holds no entry; it is kept", zipPath.c_str());
    return false;
  }
  if (!failure.empty()) {
    gx::log("unzipFile: entry \"%s\" of %s %s; the archive is kept", failedEntry.c_str(), zipPath.c_str(),
            failure.c_str());
    return false;
  }
  files->removeFile(zipPath);
  return true;
}

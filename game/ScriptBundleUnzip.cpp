// Extraction of downloaded zip files. The entry names come from the network, so
// every name is checked before anything is written.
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

// Absolute names, ".." components and names that resolve outside the folder
// (through a link already there, say) are refused.
bool isSafeUnzipEntry(const std::string& folder, const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return gx::isPathInside(folder, folder + name);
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

  bool sawEntry = false;
  size_t entries = 0;
  unsigned long long written = 0;
  for (std::string name = zip->getFirstFilename(); !name.empty(); name = zip->getNextFilename()) {
    sawEntry = true;
    if (++entries > s_maxUnzipEntries) {
      gx::log("unzipFile: %s has more than %zu entries; the rest is not extracted", zipPath.c_str(),
              s_maxUnzipEntries);
      break;
    }
    if (!isSafeUnzipEntry(root, name)) {
      gx::log("unzipFile: entry \"%s\" of %s would land outside %s; skipped", name.c_str(), zipPath.c_str(),
              root.c_str());
      continue;
    }
    if (name.back() == '/') {
      files->createDirectory(root + name);
      continue;
    }
    ssize_t size = 0;
    unsigned char* bytes = zip->getFileData(name, &size);
    if (!bytes || size <= 0) {
      std::free(bytes);
      continue;
    }
    if (written + static_cast<unsigned long long>(size) > s_maxUnzipBytes) {
      std::free(bytes);
      gx::log("unzipFile: %s unpacks to more than %llu bytes; the rest is not extracted", zipPath.c_str(),
              s_maxUnzipBytes);
      break;
    }
    written += static_cast<unsigned long long>(size);
    gx::Data data;
    data.adoptBytes(bytes, size);
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) files->createDirectory(root + name.substr(0, slash + 1));
    files->writeDataToFile(data, root + name);
  }
  zip.reset();
  files->removeFile(zipPath);
  return sawEntry;
}

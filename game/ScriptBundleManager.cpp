/*
 * Builds the table of Lua modules from enciphered zip bundles. A bundle goes from file bytes
 * through deciphering with the key from the settings and opening as a zip archive to parsing the
 * first entry into a module list. The base load replaces the manager's table and the update load
 * merges into it, so the base has to come first. Updates take effect only when the final bundle is
 * present and yields modules. The bundle names are settled once, in the constructor, by whether
 * the device is arm64.
 */
#include "ScriptBundleManager.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "DeviceUtil.h"
#include "GameKeys.h"
#include "Tolvik.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"
#include "platform/host/FileUtilsLinux.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/Xxtea.h"

namespace {

// Null until the first getInstance and again after destroyInstance; a later getInstance then
// builds a new manager with an empty table.
ScriptBundleManager* s_scriptBundleManager = nullptr;

// Copies of `source` replace the first module of the same name in `target`, and
// are appended at its end.
void mergeBundleModules(std::vector<ScriptModule>& target, const std::vector<ScriptModule>& source) {
  // With A, B, C in the target and a new B in the source, the result is A, C, new B. The loop must
  // stop right after the erase, because the erase invalidates the iterator.
  for (const ScriptModule& module : source) {
    for (auto it = target.begin(); it != target.end(); ++it) {
      if (it->name == module.name) {
        target.erase(it);
        break;
      }
    }
  }
  target.insert(target.end(), source.begin(), source.end());
}

// The read-only folder the program's own files are in.
std::string resourceRootFolder(gx::FileUtils* files) {
  // The Linux host names its bundle folder itself; other platforms answer with their default
  // resource root.
  if (auto* host = dynamic_cast<gx::FileUtilsLinux*>(files)) return host->getBundlePath();
  return files->getDefaultResourceRootPath();
}

// The length is tested before the bytes are read, and a null buffer counts as no archive.
bool bundleIsZipStart(const unsigned char* bytes, size_t length) {
  // A local file header, or the end record of an archive without entries.
  return bytes && length >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
         ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6));
}

void reportUnopenedBundle(const std::string& path) {
  // Says where the key came from, never the key.
  const tolvik::GameKeys& keys = tolvik::gameKeys();
  const char* file = keys.settingsFile.empty() ? "the settings" : keys.settingsFile.c_str();
  // An absent key and a key that does not fit get different messages, since the user has to
  // correct different things.
  if (keys.scriptBundle.empty()) {
    gx::log("tolvik: %s has no \"scriptBundleKey\", so %s cannot be deciphered", file, path.c_str());
  } else {
    gx::log("tolvik: the \"scriptBundleKey\" in %s does not open %s (it does not decipher to an archive)", file,
            path.c_str());
  }
}

}  // namespace

ScriptBundleManager* ScriptBundleManager::getInstance() {
  // Null when the allocation fails, because of nothrow.
  if (!s_scriptBundleManager) s_scriptBundleManager = new (std::nothrow) ScriptBundleManager();
  return s_scriptBundleManager;
}

void ScriptBundleManager::destroyInstance() {
  delete s_scriptBundleManager;
  s_scriptBundleManager = nullptr;
}

ScriptBundleManager::ScriptBundleManager() : updateFolderPath_(Tolvik::getInstance()->getUpdateFolderPath()) {
  const bool arm64 = QDDeviceUtil::isArm64Device();
  finalBundleName_ = arm64 ? "Morvane0_arm64" : "Morvane0";
  mainBundleName_ = arm64 ? "MorvaneS_arm64" : "MorvaneS";
  // The %d is filled in by updateBundleName: number 3 gives "MorvaneU3_arm64" on arm64 and
  // "MorvaneU3" elsewhere.
  updateBundlePattern_ = arm64 ? "MorvaneU%d_arm64" : "MorvaneU%d";
}

std::string ScriptBundleManager::updateBundleName(int number) const {
  char name[64];
  std::snprintf(name, sizeof name, updateBundlePattern_.c_str(), number);
  return name;
}

void ScriptBundleManager::loadAllBundles() {
  // A base load swaps out the whole table, so running it second would throw the merged updates
  // away.
  loadBaseBundle();
  loadUpdateBundles();
}

void ScriptBundleManager::loadBaseBundle() {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  // A main bundle in the update folder wins over the one found by its bare name. The path is
  // joined without a separator, so the folder has to end with one.
  std::string path = updateFolderPath_ + mainBundleName_;
  if (!files->isFileExist(path)) path = mainBundleName_;
  loadBundleFile(path, modules_);
}

void ScriptBundleManager::loadUpdateBundles() {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  std::vector<ScriptModule> accumulated, current;
  // Numbers 1 to 9 are update bundles and 10 stands for the final bundle. A higher number
  // overrides a lower one, since it is merged later.
  for (int i = 1; i <= 10; ++i) {
    const std::string name = i < 10 ? updateBundleName(i) : finalBundleName_;
    const bool present = files->isFileExist(name);
    // A failed load leaves its target untouched, so without this the modules of the previous
    // bundle would be merged a second time.
    current.clear();
    if (present) loadBundleFile(name, current);
    // A bundle that is there but cannot be read or holds no modules is treated like an absent one,
    // the final bundle included.
    if (!present || current.empty()) {
      // Without the final bundle none of the update bundles take effect.
      if (i == 10) return;
      continue;
    }
    mergeBundleModules(accumulated, current);
  }
  // The manager's table is first touched here, so the early return above leaves the base modules
  // as they were.
  mergeBundleModules(modules_, accumulated);
}

void ScriptBundleManager::loadBundleFile(const std::string& path, std::vector<ScriptModule>& target) {
  if (path.empty()) return;
  gx::FileUtils* files = gx::FileUtils::getInstance();
  gx::Data data = files->getDataFromFile(path);
  // An unreadable file leaves the target as it was and logs nothing here.
  if (data.isNull()) return;
  const std::string& key = tolvik::gameKeys().scriptBundle;
  unsigned int length = 0;
  // The plain bytes belong to this function until the free at its end; the archive is read from
  // them before that.
  unsigned char* plain = gx::xxtea_decrypt(data.getBytes(), static_cast<unsigned int>(data.getSize()),
                                           reinterpret_cast<const unsigned char*>(key.data()),
                                           static_cast<unsigned int>(key.size()), &length);
  // Precompiled code is taken only from the read-only resource root; update
  // bundles are downloaded and carry no signature.
  const bool fromResourceRoot =
      gx::isPathInside(resourceRootFolder(files), files->fullPathForFilename(path));
  if (!readBundleArchive(plain, length, target, fromResourceRoot)) {
    gx::logToNSLog("Error loading zip buffer from %s", path.c_str());
    // Bytes that do start like a zip show that the key fitted and the archive or its index is at
    // fault, so the key is not blamed.
    if (!bundleIsZipStart(plain, length)) reportUnopenedBundle(path);
  }
  std::free(plain);
}

bool ScriptBundleManager::readBundleArchive(const unsigned char* bytes, size_t length,
                                            std::vector<ScriptModule>& target, bool fromResourceRoot) {
  gx::ZipArchive archive;
  const bool opened = archive.openBuffer(bytes, length);
  // One reader for every load (main thread only): its storage is reused, so a
  // reload does not page in a fresh buffer of the index's size.
  static ScriptIndexReader reader;
  // A call that fails to open or read the archive returns without the second reset, so leftovers
  // are cleared here as well.
  reader.reset();
  if (!opened || !archive.readEntry(reader.buffer())) return false;
  // Parsing copies names and contents into the modules, so the reader can be emptied right
  // afterwards.
  const bool parsed = readModuleTable(reader, target, fromResourceRoot);
  reader.reset();
  archive.close();
  return parsed;
}

void ScriptBundleManager::removeUpdateBundles() {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  std::vector<std::string> paths;
  for (int i = 1; i <= 8; ++i) paths.push_back(updateFolderPath_ + updateBundleName(i));
  paths.push_back(updateFolderPath_ + mainBundleName_);
  paths.push_back(updateFolderPath_ + "MorvaneC0");
  paths.push_back(updateFolderPath_ + "MorvaneC1");
  // Only files are deleted; modules already loaded stay in the table until it is loaded again.
  for (const std::string& path : paths) {
    if (files->isFileExist(path)) files->removeFile(path);
  }
}

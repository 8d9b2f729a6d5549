#pragma once
// The game's Lua scripts ship in enciphered bundles: XXTEA (with its length word)
// over a zip archive whose first entry is the index of modules. The manager loads
// the main bundle, merges the update bundles and the final bundle over it, and
// keeps the resulting module table, which the package loader serves `require`
// from. Main thread only.
#include <cstddef>
#include <string>
#include <vector>

#include "ScriptIndexReader.h"

class ScriptBundleManager {
 public:
  static ScriptBundleManager* getInstance();
  static void destroyInstance();

  void loadAllBundles();
  void loadBaseBundle();
  void loadUpdateBundles();
  void loadBundleFile(const std::string& path, std::vector<ScriptModule>& target);
  // Opens decrypted bytes as a zip archive and parses its first entry's index into
  // `target`. False when the bytes are no archive, or the index is malformed
  // (target unchanged in both cases).
  bool readBundleArchive(const unsigned char* bytes, size_t length, std::vector<ScriptModule>& target,
                         bool fromResourceRoot);
  // Deletes update bundles 1 to 8, the update folder's main bundle, "MorvaneC0"
  // and "MorvaneC1" from the update folder.
  void removeUpdateBundles();

  // Extracts a downloaded zip file into the folder. True only when the archive
  // had entries and every one was extracted (folders and empty files count as
  // extracted); the zip file is then deleted. An entry fails when it cannot be
  // read or written, when its name is absolute, holds "..", passes through a
  // link or resolves outside the folder, or when it lies past the entry or byte
  // limit (the rest is then not extracted). On false the zip file is kept and the
  // log names the first failed entry.
  static bool unzipFile(const std::string& zipPath, const std::string& folder);
  // The limits of one extraction (65536 entries and 1 GiB by default).
  static void setUnzipLimits(size_t maxEntries, unsigned long long maxBytes);

  std::vector<ScriptModule>& modules() { return modules_; }
  const std::string& mainBundleName() const { return mainBundleName_; }
  const std::string& finalBundleName() const { return finalBundleName_; }
  std::string updateBundleName(int number) const;
  const std::string& updateFolderPath() const { return updateFolderPath_; }

 private:
  ScriptBundleManager();

  std::vector<ScriptModule> modules_;
  std::string updateFolderPath_;
  std::string finalBundleName_;
  std::string mainBundleName_;
  std::string updateBundlePattern_;
};

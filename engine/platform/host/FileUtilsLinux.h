#pragma once
// The Linux file service. The application bundle is a resource root folder (the
// executable's folder unless set at start-up); relative candidates are looked up
// below it. The writable path defaults to a per-user data folder.
#include <memory>
#include <string>
#include <vector>

#include "platform/FileUtils.h"

namespace gx {

class FileUtilsLinux : public FileUtils {
 public:
  // Start-up settings, taken by every instance created afterwards: the resource
  // root folder and the bundle identifier (the seed of the scrambled-name key).
  static void setDefaultBundle(const std::string& bundlePath, const std::string& bundleIdentifier);

  FileUtilsLinux();
  ~FileUtilsLinux() override;

  // The resource root folder (absolute, ends with "/"). Changing it empties the cache.
  void setBundlePath(const std::string& bundlePath);
  std::string getBundlePath() const;

  // The stored path when set, else $XDG_DATA_HOME/tolvik/ (or ~/.local/share/tolvik/);
  // the folder is not created.
  std::string getWritablePath() const override;
  // Also the resource root below each relative search path.
  std::vector<std::string> getContentRoots() const override;
  std::string getResExInfo() const override;

  // Directory test from the entry's type, with lstat where the file system leaves it
  // unknown; links are never followed.
  void listDirectoryEntries(const std::string& dirPath, std::vector<int32_t>& numbers,
                            std::vector<bool>& isDirectory, std::vector<std::string>& paths, bool recursive,
                            int32_t& counter) const override;
  // Free bytes of the file system under the writable path (or its nearest existing
  // parent, as the folder is created only when first written).
  uint64_t getAvailableSize() const override;

  ValueMap getValueMapFromFile(const std::string& filename) const override;
  ValueMap getValueMapFromData(const char* bytes, int64_t size) const override;
  bool writeToFile(const ValueMap& dictionary, const std::string& fullPath) override;
  ValueVector getValueVectorFromFile(const std::string& filename) const override;

 protected:
  bool isFileExistInternal(const std::string& path) const override;
  std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                 const std::string& filename) const override;
  void valueMapCompact(ValueMap& dictionary) override;
  void valueVectorCompact(ValueVector& vector) override;

 private:
  std::shared_ptr<const std::string> bundle() const;

  std::shared_ptr<const std::string> _bundlePath;  // read with atomic_load: lookups run on any thread
  std::string _bundleIdentifier;
};

}  // namespace gx

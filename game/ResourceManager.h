#pragma once
// The registry of the game's downloadable files: it reads the enciphered lists
// that name the game's files (with their image sizes and on-disk names), installs
// the on-disk names as the file utilities' lookup dictionary, forwards each
// missing file once to the scripts' download hook, and announces arrivals with
// "missing_resource_get". The lists are process-wide and survive the object.
#include <functional>
#include <string>
#include <vector>

#include "base/MissingResourceReporter.h"
#include "base/Size.h"

namespace gx {

class ResourceManager : public MissingResourceReporter {
 public:
  // Created on first use; it registers itself as the engine's missing-resource
  // reporter, and unregisters when destroyed.
  static ResourceManager* getInstance();
  static ResourceManager* peekInstance();
  static void destroyInstance();
  ~ResourceManager() override;

  // Reads a packed file: XXTEA under `key` (none for an empty key) over a zip
  // archive; `out` receives its first entry. `out` is untouched on any failure.
  static void readPackedFile(const std::string& path, std::string& out, const std::string& key);

  void updateFilenameLookupDictionary();
  void updateGameFileList(const std::string& path);
  bool isLoadedGameFileList() const override;
  bool isFileExistGame(const std::string& path) const override;
  bool getImageSizeCheck(const std::string& path, Size& out) const override;
  // The scripts' form: the size is written only when `out` is not null.
  bool getImageSizeCheck(const std::string& path, Size* out) const;
  Size getImageSize(const std::string& path) override;
  void updatePack1List(const std::string& path);
  std::vector<std::string> getPack1List() const;
  bool isFileExistPack1(const std::string& path) const;

  void addDownloadResEventHandler(std::function<void(const std::string&)> hook);
  void toDownloadRes(const std::string& path) override;
  void finishMissingRes(const std::string& path);

  void setDefaultLoadingImage(const std::string& name);
  std::string getDefaultLoadingImage() override;
  void setDefaultSPXSprite(const std::string& path);
  std::string getDefaultSPXSprite() override;
  int getCurrentMemory() const;
  const std::vector<std::string>& getCodeRenameWords() const;

  // Tests only: forgets the process-wide lists (table, loaded flag, pack-1 list).
  static void resetListsForTests();

 private:
  ResourceManager();
};

}  // namespace gx

#pragma once
// The game's resource manager as the engine sees it, for tests: answers from a
// table, records download requests and posts "missing_resource_get" the way the
// real manager does when a file arrives. Registers itself while it lives.
#include <map>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/MissingResourceReporter.h"

namespace gx::test {

class FakeMissingResources : public MissingResourceReporter {
 public:
  FakeMissingResources() { MissingResourceReporter::set(this); }
  ~FakeMissingResources() override {
    if (MissingResourceReporter::get() == this) MissingResourceReporter::set(nullptr);
  }

  void toDownloadRes(const std::string& path) override { downloads.push_back(path); }
  std::string getDefaultLoadingImage() override { return defaultLoadingImage; }
  Size getImageSize(const std::string& path) override {
    auto it = imageSizes.find(path);
    return it == imageSizes.end() ? Size() : it->second;
  }
  std::string getDefaultSPXSprite() override { return defaultSPXSprite; }
  bool isLoadedGameFileList() const override { return fileListLoaded; }
  bool isFileExistGame(const std::string& path) const override { return imageSizes.count(path) > 0; }
  bool getImageSizeCheck(const std::string& path, Size& out) const override {
    auto it = imageSizes.find(path);
    if (it == imageSizes.end()) return false;
    out = it->second;
    return true;
  }

  // What the real manager's finishMissingRes posts once the file has arrived.
  void arrive(const std::string& path) {
    arrived = path;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("missing_resource_get", &arrived[0]);
  }

  std::vector<std::string> downloads;
  std::string defaultLoadingImage;
  std::string defaultSPXSprite;
  bool fileListLoaded = false;
  std::map<std::string, Size> imageSizes;  // the game's file list: listed files and sizes

 private:
  std::string arrived;
};

}  // namespace gx::test

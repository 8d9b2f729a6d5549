#pragma once
// What the engine asks of the game's resource manager when a resource is
// missing: report the path for download and hand out the default loading image.
// The game shell registers its resource manager at start-up; tests register a
// double. Without one, nothing is reported and there is no loading image.
#include <string>

#include "base/Size.h"

namespace gx {

class MissingResourceReporter {
 public:
  virtual ~MissingResourceReporter() = default;

  // Asks for the path to be downloaded (the manager decides whether and how often).
  virtual void toDownloadRes(const std::string& path) = 0;
  // The loading image's name, handed out once; empty when none is set.
  virtual std::string getDefaultLoadingImage() = 0;
  // The image size the game's file list records for the file; zero when unlisted.
  virtual Size getImageSize(const std::string& path) { return Size(); }
  // The SPX file shown while a missing one downloads; empty when none.
  virtual std::string getDefaultSPXSprite() { return std::string(); }
  // Whether the game's file list has been read.
  virtual bool isLoadedGameFileList() const { return false; }
  // Whether the game's file list names the file.
  virtual bool isFileExistGame(const std::string& path) const { return false; }
  // The listed image size of the file into `out`; false (and `out` untouched) when unlisted.
  virtual bool getImageSizeCheck(const std::string& path, Size& out) const { return false; }

  // The registered reporter (not owned) or null. Engine thread only.
  static MissingResourceReporter* get() { return slot(); }
  static void set(MissingResourceReporter* reporter) { slot() = reporter; }

 private:
  static MissingResourceReporter*& slot() {
    static MissingResourceReporter* reporter = nullptr;
    return reporter;
  }
};

}  // namespace gx

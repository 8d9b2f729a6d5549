// Image and TGA entry points that read whole files through the file service.
#include "base/Data.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/TGAlib.h"

namespace gx {

bool Image::initWithImageFile(const std::string& path) {
  filePath_ = FileUtils::getInstance()->fullPathForFilename(path);
  const Data data = FileUtils::getInstance()->getDataFromFile(filePath_);
  if (data.isNull()) return false;
  return initWithImageData(data.getBytes(), ssize_t(data.getSize()));
}

bool Image::initWithImageFileThreadSafe(const std::string& fullpath) {
  filePath_ = fullpath;
  const Data data = FileUtils::getInstance()->getDataFromFile(fullpath);
  if (data.isNull()) return false;
  return initWithImageData(data.getBytes(), ssize_t(data.getSize()));
}

TGA* tgaLoad(const char* filename) {
  const Data data = FileUtils::getInstance()->getDataFromFile(filename ? filename : "");
  if (data.isNull()) return nullptr;
  return tgaDecodeBuffer(data.getBytes(), size_t(data.getSize()));
}

}  // namespace gx

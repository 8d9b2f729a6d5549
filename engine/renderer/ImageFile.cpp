// Image and TGA entry points that read whole files through the file service.
#include <cstdlib>
#include <mutex>
#include <set>

#include "base/Data.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"
#include "renderer/TGAlib.h"

namespace gx {
namespace {

// A "GXZ!"/"GXZp" or "FZ!" container whose payload does not open: a wrong or
// missing key, or a payload whose size or checksum does not check.
bool containerDoesNotOpen(const Data& data) {
  const unsigned char* bytes = data.getBytes();
  const ssize_t size = ssize_t(data.getSize());
  unsigned char* out = nullptr;
  int produced = 0;
  if (ZipUtils::isCCZBuffer(bytes, size)) produced = ZipUtils::inflateCCZBuffer(bytes, size, &out);
  else if (ZipUtils::isFZBuffer(bytes, size)) produced = ZipUtils::inflateFZBuffer(bytes, size, &out);
  else return false;
  std::free(out);
  return produced <= 0;
}

// Such a file would silently become the placeholder: it is named once per run
// (the async loader decodes on its own thread, hence the lock). The key is never
// logged.
void reportUnreadableContainer(const std::string& path) {
  static std::mutex guard;
  static std::set<std::string> named;
  {
    std::lock_guard<std::mutex> lock(guard);
    if (!named.insert(path).second) return;
  }
  log("Image: could not decipher or unpack the container \"%s\" (wrong containerKey, or a damaged file)",
      path.c_str());
}

bool initFromFileData(Image* image, const std::string& path, const Data& data) {
  if (data.isNull()) return false;
  if (image->initWithImageData(data.getBytes(), ssize_t(data.getSize()))) return true;
  if (containerDoesNotOpen(data)) reportUnreadableContainer(path);
  return false;
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
  filePath_ = FileUtils::getInstance()->fullPathForFilename(path);
  return initFromFileData(this, filePath_, FileUtils::getInstance()->getDataFromFile(filePath_));
}

bool Image::initWithImageFileThreadSafe(const std::string& fullpath) {
  filePath_ = fullpath;
  return initFromFileData(this, filePath_, FileUtils::getInstance()->getDataFromFile(fullpath));
}

TGA* tgaLoad(const char* filename) {
  const Data data = FileUtils::getInstance()->getDataFromFile(filename ? filename : "");
  if (data.isNull()) return nullptr;
  return tgaDecodeBuffer(data.getBytes(), size_t(data.getSize()));
}

}  // namespace gx

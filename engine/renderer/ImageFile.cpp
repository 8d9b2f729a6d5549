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

// A "GXZ!"/"GXZp" or "FZ!" container is opened here, once: a payload that does
// not open (a wrong or missing key, a size or checksum that does not check) is
// named; one that opens is decoded as the picture inside.
bool initFromFileData(Image* image, const std::string& path, const Data& data) {
  if (data.isNull()) return false;
  const unsigned char* bytes = data.getBytes();
  const ssize_t size = ssize_t(data.getSize());
  unsigned char* payload = nullptr;
  int produced = 0;
  if (ZipUtils::isCCZBuffer(bytes, size)) produced = ZipUtils::inflateCCZBuffer(bytes, size, &payload);
  else if (ZipUtils::isFZBuffer(bytes, size)) produced = ZipUtils::inflateFZBuffer(bytes, size, &payload);
  else return image->initWithImageData(bytes, size);
  if (!payload || produced <= 0) {
    std::free(payload);
    reportUnreadableContainer(path);
    return false;
  }
  // One wrapping only, as for pictures handed over in memory: a container inside is no picture.
  const bool nested = ZipUtils::isCCZBuffer(payload, produced) || ZipUtils::isFZBuffer(payload, produced) ||
                      ZipUtils::isGZipBuffer(payload, produced);
  const bool ok = !nested && image->initWithImageData(payload, produced);
  std::free(payload);
  return ok;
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

// Image and TGA entry points that read whole files through the file service.
#include <cstdlib>
#include <mutex>
#include <new>
#include <set>

#include "base/Data.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/ZipUtils.h"
#include "renderer/Image.h"
#include "renderer/ImageInternal.h"
#include "renderer/ImageMeasure.h"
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

}  // namespace

// A "GXZ!"/"GXZp" or "FZ!" container is opened here, once: a payload that does
// not open (a wrong or missing key, a size or checksum that does not check) is
// named; one that opens is decoded as the picture inside, the budget counting it.
bool Image::initWithFileBytes(const unsigned char* bytes, ssize_t size) {
  if (!bytes) return false;
  unsigned char* payload = nullptr;
  int produced = 0;
  if (ZipUtils::isCCZBuffer(bytes, size)) produced = ZipUtils::inflateCCZBuffer(bytes, size, &payload);
  else if (ZipUtils::isFZBuffer(bytes, size)) produced = ZipUtils::inflateFZBuffer(bytes, size, &payload);
  else return initWithImageData(bytes, size);
  if (!payload || produced <= 0) {
    std::free(payload);
    reportUnreadableContainer(filePath_);
    return false;
  }
  // One wrapping only, as for pictures handed over in memory: a container inside is no picture.
  const bool nested = ZipUtils::isCCZBuffer(payload, produced) || ZipUtils::isFZBuffer(payload, produced) ||
                      ZipUtils::isGZipBuffer(payload, produced);
  const bool ok = !nested && initWithUnwrappedData(payload, produced, uint64_t(produced));
  std::free(payload);
  return ok;
}

bool Image::initWithImageFile(const std::string& path) {
  filePath_ = FileUtils::getInstance()->fullPathForFilename(path);
  const Data data = FileUtils::getInstance()->getDataFromFile(filePath_);
  return initWithFileBytes(data.getBytes(), ssize_t(data.getSize()));
}

bool Image::initWithImageFileThreadSafe(const std::string& fullpath) {
  filePath_ = fullpath;
  const Data data = FileUtils::getInstance()->getDataFromFile(fullpath);
  return initWithFileBytes(data.getBytes(), ssize_t(data.getSize()));
}

TGA* tgaLoad(const char* filename) {
  const std::string path = filename ? filename : "";
  const Data data = FileUtils::getInstance()->getDataFromFile(path);
  if (data.isNull()) return nullptr;
  // Measured like every picture before its pixels are allocated.
  if (!detail::withinDecodeBudget(measureTgaImage(data.getBytes(), size_t(data.getSize())), 0, path)) {
    TGA* refused = new (std::nothrow) TGA;
    if (refused) refused->status = TGA_ERROR_MEMORY;
    return refused;
  }
  return tgaDecodeBuffer(data.getBytes(), size_t(data.getSize()));
}

}  // namespace gx

/*
 * Turns the bytes of a picture into pixels held by the image. initWithImageData unwraps fz, ccz or
 * gzip data where needed; initWithUnwrappedData then detects the format, checks the measured size
 * against the decode budget and passes the bytes to the matching decoder. Decoders leave their
 * result in the image's fields and report success. releaseData must run before new pixels are
 * allocated, because allocData overwrites the pointer without freeing the old buffer.
 */
#include "renderer/Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "base/Log.h"
#include "platform/ZipUtils.h"
#include "renderer/ImageInternal.h"
#include "renderer/ImageMeasure.h"
#include "renderer/TGAlib.h"

namespace gx {
namespace {

void logContainerFailure(int code) {
  logToNSLog("GXImage初始化纹理失败，error : %d", code);
}

std::string imageNameForLog(const std::string& path) { return path.empty() ? "a picture" : "\"" + path + "\""; }

// Enough of a gzip stream to hold a picture's header, unwrapped before the rest.
constexpr size_t kImageMeasureHead = 64 * 1024;

}  // namespace

Image::Image() = default;

Image::~Image() {
  releaseData();
  if (alphaImage_) alphaImage_->release();
}

void Image::releaseData() {
  // unpack_ tells who owns the memory: when it is set each level has its own buffer, otherwise the
  // levels are not freed one by one and only data_ is. The flag and the level count are needed
  // here with their old values, so they are reset afterwards.
  if (unpack_) {
    for (int i = 0; i < numberOfMipmaps_; ++i) std::free(mipmaps_[i].address);
  } else {
    std::free(data_);
  }
  data_ = nullptr;
  dataLen_ = 0;
  unpack_ = false;
  for (ImageMipmap& m : mipmaps_) m = ImageMipmap();
  numberOfMipmaps_ = 0;
}

bool Image::allocData(size_t size, bool zeroed) {
  // At least one byte is requested, because malloc may return null for zero and null has to mean
  // failure here.
  data_ = static_cast<unsigned char*>(zeroed ? std::calloc(size ? size : 1, 1) : std::malloc(size ? size : 1));
  dataLen_ = data_ ? int64_t(size) : 0;
  return data_ != nullptr;
}

bool Image::copyData(const unsigned char* bytes, size_t size) {
  if (!allocData(size)) return false;
  if (size) std::memcpy(data_, bytes, size);
  return true;
}

namespace detail {
bool levelDataHolds(const char* kind, int64_t have, int64_t need) {
  if (have >= need) return true;
  log("Image: %s data holds %lld of the %lld bytes its levels need", kind, static_cast<long long>(have > 0 ? have : 0),
      static_cast<long long>(need));
  return false;
}

bool withinDecodeBudget(const ImageMeasure& measure, uint64_t held, const std::string& path) {
  const uint64_t need = measure.bytes + held;
  if (need <= kImageDecodeBudget) return true;
  log("Image: %s of %lld x %lld would take %llu MiB to decode, more than the %llu MiB a picture may",
      imageNameForLog(path).c_str(), static_cast<long long>(measure.width), static_cast<long long>(measure.height),
      static_cast<unsigned long long>(detail::imageWholeMiB(need)), static_cast<unsigned long long>(kImageDecodeBudget >> 20));
  return false;
}

ImageSwitches& imageSwitches() {
  // Built on first use and shared by all images, so a changed switch affects whatever is decoded
  // afterwards.
  static ImageSwitches switches;
  return switches;
}
}  // namespace detail

void Image::setPVRImagesHavePremultipliedAlpha(bool v) { detail::imageSwitches().pvrHavePremultipliedAlpha = v; }
void Image::setLoadDecodeETC(bool v) { detail::imageSwitches().loadDecodeETC = v; }
void Image::setPNGPremultipliedAlphaEnabled(bool v) { detail::imageSwitches().pngPremultipliedAlpha = v; }
void Image::setDefaultJPGPixelFormat(PixelFormat format) {
  if (format == PixelFormat::RGB888 || format == PixelFormat::RGB565) {
    detail::imageSwitches().defaultJPGPixelFormat = format;
  }
}

int Image::getBitPerPixel() const {
  const PixelFormatEntry* e = pixelFormatEntry(renderFormat_);
  return e ? e->bitsPerPixel : 0;
}
bool Image::hasAlpha() const {
  const PixelFormatEntry* e = pixelFormatEntry(renderFormat_);
  return e && e->alpha;
}
bool Image::isCompressed() const {
  const PixelFormatEntry* e = pixelFormatEntry(renderFormat_);
  return e && e->compressed;
}

Image::Format Image::detectFormat(const unsigned char* data, ssize_t len) const {
  return detectImageFormat(data, len);
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < 1) return false;
  const bool fz = ZipUtils::isFZBuffer(data, dataLen), ccz = ZipUtils::isCCZBuffer(data, dataLen);
  if (!fz && !ccz && !ZipUtils::isGZipBuffer(data, dataLen)) return initWithUnwrappedData(data, dataLen, 0);

  // What is unwrapped stays in memory while it decodes: the budget counts it,
  // and a gzip stream is not inflated past it.
  unsigned char* unpacked = nullptr;
  ssize_t length = 0;
  if (fz) {
    length = ZipUtils::inflateFZBuffer(data, dataLen, &unpacked);
  } else if (ccz) {
    length = ZipUtils::inflateCCZBuffer(data, dataLen, &unpacked);
  } else {
    // Measured first from the head it unwraps to: a picture past the budget is
    // refused before its stream is inflated whole.
    std::vector<unsigned char> head(kImageMeasureHead);
    const size_t headLength = ZipUtils::inflateHead(data, dataLen, head.data(), head.size());
    // The full length is not known yet, so held is 0 here, and initWithUnwrappedData checks again
    // with the real one. If no head comes out, the full inflate below decides.
    if (headLength > 0 && !detail::withinDecodeBudget(measureImage(head.data(), headLength), 0, filePath_)) {
      return false;
    }
    length = ZipUtils::inflateMemoryWithin(data, dataLen, &unpacked, size_t(kImageDecodeBudget));
    if (length == -1) {
      log("Image: %s would unwrap to more than the %llu MiB a picture may take", imageNameForLog(filePath_).c_str(),
          static_cast<unsigned long long>(std::min<uint64_t>(kImageDecodeBudget, ZipUtils::getInflateLimit()) >> 20));
    }
  }
  const bool ok = unpacked && length > 0 && initWithUnwrappedData(unpacked, length, uint64_t(length));
  // Freed whether or not decoding worked, so a decoder has to copy whatever it keeps.
  std::free(unpacked);
  return ok;
}

bool Image::initWithUnwrappedData(const unsigned char* bytes, ssize_t length, uint64_t held) {
  // The old pixels go first, so a load that fails from here on does not leave the previous
  // picture's data behind.
  releaseData();
  fileType_ = detectFormat(bytes, length);
  // Measured from its header before anything is allocated for it.
  if (!detail::withinDecodeBudget(measureImage(bytes, size_t(length)), held, filePath_)) return false;
  bool ok = false;
  switch (fileType_) {
    case Format::JPG: ok = initWithJpgData(bytes, length, detail::imageSwitches().defaultJPGPixelFormat); break;
    case Format::PNG: ok = initWithPngData(bytes, length); break;
    case Format::TIFF: ok = initWithTiffData(bytes, length); break;
    case Format::WEBP: ok = initWithWebpData(bytes, length); break;
    case Format::PVR: ok = initWithPVRData(bytes, length); break;
    case Format::ETC: ok = initWithETCData(bytes, length); break;
    case Format::S3TC: ok = initWithS3TCData(bytes, length); break;
    case Format::ATITC: ok = initWithATITCData(bytes, length); break;
    // The 4 bytes before the JPEG stream are skipped, and RGB565 is requested whatever the default
    // JPG format is.
    case Format::FJPG: ok = initWithJpgData(bytes + 4, length - 4, PixelFormat::RGB565); break;
    case Format::SIZED_PVR:
    case Format::APPEND: {
      const int code = fileType_ == Format::SIZED_PVR ? initWithSizedPVRData(bytes, length)
                                                      : initWithAppendData(bytes, length);
      if (code != 0) logContainerFailure(code);
      ok = code == 0;
      break;
    }
    // Types without a case of their own are tried as TGA; initWithTGAData sets fileType_ to TGA
    // when that works.
    default: {
      // The header's sides are checked against the texture limit before any pixels
      // are allocated.
      TGA header;
      if (tgaReadHeader(bytes, size_t(length), &header) && !detail::sidesAcceptable(header.width, header.height)) {
        break;
      }
      TGA* tga = tgaDecodeBuffer(bytes, size_t(length));
      ok = tga && tga->status == TGA_OK && initWithTGAData(tga);
      // By now initWithTGAData, if it ran, has nulled the pixel pointer, so freeing tga cannot
      // take the image's pixels with it.
      TGA::free(tga);
      break;
    }
  }
  return ok;
}

bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                            int bitsPerComponent, bool preMulti) {
  if (!data || !detail::sidesAcceptable(width, height)) return false;
  // Widened before multiplying, so the product does not wrap at 32 bits. A 100 x 50 picture needs
  // 20000 bytes; more may be passed, but only those are copied.
  const uint64_t size = uint64_t(width) * uint64_t(height) * 4;
  if (dataLen < 0 || uint64_t(dataLen) < size) return false;
  // A call refused by the checks above keeps the current picture. From here it is gone, so data
  // must not point into this image's own pixels.
  releaseData();
  if (!copyData(data, size_t(size))) return false;
  width_ = width;
  height_ = height;
  hasPremultipliedAlpha_ = preMulti;
  renderFormat_ = PixelFormat::RGBA8888;
  return true;
}

// Takes over the decoded pixel buffer instead of copying it. On failure the buffer is freed here,
// so either way tga->imageData ends up null and the caller still frees tga itself.
bool Image::initWithTGAData(TGA* tga) {
  PixelFormat format = PixelFormat::NONE;
  // Types 2 and 10 are true colour, plain and run-length coded; type 3 is plain grey.
  if (tga->type == 2 || tga->type == 10) {
    if (tga->pixelDepth == 32) format = PixelFormat::RGBA8888;
    else if (tga->pixelDepth == 24) format = PixelFormat::RGB888;
    else if (tga->pixelDepth == 16) format = PixelFormat::RGB5A1;
  } else if (tga->type == 3 && tga->pixelDepth == 8) {
    format = PixelFormat::I8;
  }
  if (format == PixelFormat::NONE) {
    std::free(tga->imageData);
    tga->imageData = nullptr;
    return false;
  }
  const size_t pixels = size_t(tga->width) * size_t(tga->height);
  if (format == PixelFormat::RGB5A1) {
    // TGA stores A1 R5 G5 B5 (alpha in the top bit); GL wants R5 G5 B5 A1. The top
    // bit is alpha only when the descriptor declares an attribute bit; otherwise it
    // is unused and the picture is opaque.
    const uint16_t forceOpaque = tga->alphaBits == 0 ? 1 : 0;
    uint16_t* p = reinterpret_cast<uint16_t*>(tga->imageData);
    // Full red with the top bit set, 0xFC00, becomes (0x7C00 << 1) | 1 = 0xF801. With no attribute
    // bits declared, 0x7C00 ends as 0xF801 too.
    for (size_t i = 0; i < pixels; ++i) p[i] = uint16_t(((p[i] & 0x7FFF) << 1) | (p[i] >> 15) | forceOpaque);
  }
  releaseData();
  renderFormat_ = format;
  width_ = tga->width;
  height_ = tga->height;
  data_ = tga->imageData;
  tga->imageData = nullptr;
  dataLen_ = int64_t(pixels) * (tga->pixelDepth / 8);
  fileType_ = Format::TGA;
  return true;
}

}  // namespace gx

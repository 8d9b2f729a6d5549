// PKM (ETC1), DDS (S3TC) and KTX (ATITC) pictures, decoded in software where the
// device lacks the format, and the game's append container built on them.
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/Log.h"
#include "renderer/Image.h"
#include "renderer/ImageInternal.h"
#include "renderer/ImageMeasureParts.h"
#include "renderer/TextureATITC.h"
#include "renderer/TextureETC1.h"
#include "renderer/TextureS3TC.h"

namespace gx {
namespace {

using detail::readLE32;

constexpr size_t kDDSHeaderSize = 128;
constexpr size_t kKTXHeaderSize = 64;

int64_t blockLevelBytes(int w, int h, int blockBytes) {
  // Sides round up to whole 4 x 4 blocks: 5 x 3 pixels at 8 bytes a block take 2 * 1 * 8 = 16
  // bytes.
  return int64_t((w + 3) / 4) * int64_t((h + 3) / 4) * blockBytes;
}

// Bytes of block data for `count` levels halving from w x h (sides at least 1).
int64_t blockChainBytes(uint32_t w, uint32_t h, int count, int blockBytes) {
  // For 8 x 2, 3 levels and 8-byte blocks, the levels are 8 x 2, 4 x 1 and 2 x 1 and take 16 + 8 +
  // 8 = 32 bytes.
  int64_t total = 0;
  for (int i = 0; i < count; ++i, w >>= 1, h >>= 1) total += blockLevelBytes(w ? int(w) : 1, h ? int(h) : 1, blockBytes);
  return total;
}

}  // namespace

// Decodes a single ETC1 picture to RGB565. The checks run before releaseData, so refused data
// leaves the current pixels alone. No levels are recorded, so numberOfMipmaps_ stays 0.
bool Image::initWithETCData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < kPkmHeaderSize || !isPkmHeaderValid(data)) return false;
  const int w = getPkmWidth(data), h = getPkmHeight(data);
  if (w == 0 || h == 0 || !detail::sidesAcceptable(w, h)) return false;
  const detail::ImageDeviceCaps caps = detail::imageDeviceCaps();
  // Compressed upload of ETC is not implemented: such a device would need it.
  if (caps.etc && !detail::imageSwitches().loadDecodeETC && w * h > 16) return false;
  // A 10 x 6 picture needs 3 * 2 * 8 = 48 bytes after the header and decodes to 10 * 2 * 6 = 120.
  if (!detail::levelDataHolds("PKM", int64_t(dataLen) - kPkmHeaderSize, blockLevelBytes(w, h, 8))) return false;

  releaseData();
  if (!allocData(size_t(w) * 2 * size_t(h))) return false;
  renderFormat_ = PixelFormat::RGB565;
  width_ = w;
  height_ = h;
  if (decodeEtc1Image(data + kPkmHeaderSize, data_, uint32_t(w), uint32_t(h), 2, uint32_t(w) * 2) != 0) {
    releaseData();
    return false;
  }
  return true;
}

bool Image::initWithS3TCData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < ssize_t(kDDSHeaderSize)) return false;
  const uint32_t height = readLE32(data + 12), width = readLE32(data + 16);
  const uint32_t declaredLevels = readLE32(data + 28);
  if (!detail::sidesAcceptable(width, height)) return false;
  int variant = 0, blockBytes = 16;
  // DXT1 blocks take 8 bytes and the other two 16; the size check and the step from level to level
  // both depend on this.
  if (std::memcmp(data + 84, "DXT1", 4) == 0) { variant = S3TC_DXT1; blockBytes = 8; }
  else if (std::memcmp(data + 84, "DXT3", 4) == 0) variant = S3TC_DXT3;
  else if (std::memcmp(data + 84, "DXT5", 4) == 0) variant = S3TC_DXT5;
  if (!variant) {
    log("Image: DDS four-character code 0x%08x names no S3TC variant", unsigned(readLE32(data + 84)));
    return false;
  }

  // Declared counts of 0 and 1 both give one level, and mipmaps_ has room for 16, so 20 is cut to
  // 16.
  const int wanted = declaredLevels <= 1 ? 1 : (declaredLevels > uint32_t(MIPMAP_MAX) ? MIPMAP_MAX : int(declaredLevels));
  int levels = 0;
  const int64_t outBytes = int64_t(detail::measureChainBytes(width, height, 4, wanted, &levels));
  // Every level must be there before the output (4 bytes a pixel) is allocated.
  const int64_t need = blockChainBytes(width, height, levels, blockBytes);
  if (!detail::levelDataHolds("DDS", int64_t(dataLen) - int64_t(kDDSHeaderSize), need)) return false;
  releaseData();
  if (!allocData(size_t(outBytes), true)) return false;
  renderFormat_ = PixelFormat::RGBA8888;
  width_ = int(width);
  height_ = int(height);

  const unsigned char* src = data + kDDSHeaderSize;
  int64_t outOffset = 0;
  int w = int(width), h = int(height);
  // Source and output advance by different amounts: a 4 x 2 DXT1 picture with 3 levels reads 8
  // bytes for each, while the decoded levels start at offsets 0, 32 and 40.
  for (int i = 0; i < levels; ++i) {
    const int lw = w ? w : 1, lh = h ? h : 1;
    decodeS3TCImage(src, data_ + outOffset, lw, lh, variant);
    src += blockLevelBytes(lw, lh, blockBytes);
    // The levels point into data_ and unpack_ stays false, so releaseData frees them all with one
    // call.
    mipmaps_[i].address = data_ + outOffset;
    mipmaps_[i].len = lw * lh * 4;
    outOffset += int64_t(lw) * lh * 4;
    w >>= 1;
    h >>= 1;
  }
  numberOfMipmaps_ = levels;
  return true;
}

bool Image::initWithATITCData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < ssize_t(kKTXHeaderSize)) return false;
  const uint32_t internalFormat = readLE32(data + 28);
  const uint32_t width = readLE32(data + 36), height = readLE32(data + 40);
  const uint32_t declaredLevels = readLE32(data + 56), keyValueBytes = readLE32(data + 60);
  if (!detail::sidesAcceptable(width, height)) return false;
  int variant = 0, blockBytes = 16;
  if (internalFormat == 0x87EE) variant = ATITC_INTERPOLATED_ALPHA;
  else if (internalFormat == 0x8C93) variant = ATITC_EXPLICIT_ALPHA;
  else if (internalFormat == 0x8C92) { variant = ATITC_RGB; blockBytes = 8; }
  if (!variant) {
    log("Image: KTX internal format 0x%x names no ATITC variant", unsigned(internalFormat));
    return false;
  }

  const int wanted = declaredLevels <= 1 ? 1 : (declaredLevels > uint32_t(MIPMAP_MAX) ? MIPMAP_MAX : int(declaredLevels));
  int levels = 0;
  const int64_t outBytes = int64_t(detail::measureChainBytes(width, height, 4, wanted, &levels));
  // The key-value data, and each level with the 4-byte size before it, must be
  // there before the output (4 bytes a pixel) is allocated.
  const int64_t need = int64_t(keyValueBytes) + blockChainBytes(width, height, levels, blockBytes) + 4 * levels;
  if (!detail::levelDataHolds("KTX", int64_t(dataLen) - int64_t(kKTXHeaderSize), need)) return false;
  releaseData();
  if (!allocData(size_t(outBytes), true)) return false;
  renderFormat_ = PixelFormat::RGBA8888;
  width_ = int(width);
  height_ = int(height);

  // Each level is preceded by its 4-byte image size.
  int64_t pos = int64_t(kKTXHeaderSize) + int64_t(keyValueBytes) + 4, outOffset = 0;
  int w = int(width), h = int(height);
  for (int i = 0; i < levels; ++i) {
    const int lw = w ? w : 1, lh = h ? h : 1;
    decodeBlockCompressedImage(data + pos, data_ + outOffset, lw, lh, variant);
    // The stored sizes are stepped over unread, and positions follow from the sides alone. For
    // that 8 x 8 picture pos is 68, then 68 + 32 + 4 = 104.
    pos += blockLevelBytes(lw, lh, blockBytes) + 4;
    mipmaps_[i].address = data_ + outOffset;
    mipmaps_[i].len = lw * lh * 4;
    outOffset += int64_t(lw) * lh * 4;
    w >>= 1;
    h >>= 1;
  }
  numberOfMipmaps_ = levels;
  return true;
}

// The first byte picks the layout: types 4 to 6 carry raw pixels, 3 a colour and alpha pair, and
// the rest one PKM picture. Returns 0, -2 for missing data or bad raw pixels, or -30001 when an
// ETC part fails.
int Image::initWithAppendData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < 1) return -2;
  const int type = data[0];
  appendType_ = type;
  hasPremultipliedAlpha_ = type != 0;

  if (type == 4 || type == 5 || type == 6) {
    if (dataLen < 8) return -2;
    const int w = detail::readLE16s(data + 4), h = detail::readLE16s(data + 6);
    const int bytesPerPixel = type == 6 ? 4 : 2;
    const int64_t length = int64_t(dataLen) - 8;
    // Pixels start at byte 8: type 6 at 2 x 2 needs 16 bytes there, so 24 in all.
    if (!detail::sidesAcceptable(w, h) || length < int64_t(w) * h * bytesPerPixel) return -2;
    releaseData();
    if (!copyData(data + 8, size_t(length))) return -2;
    width_ = w;
    height_ = h;
    renderFormat_ = type == 4 ? PixelFormat::RGB565 : (type == 5 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888);
    // Raw pixels report type 0, while hasPremultipliedAlpha_ stays true from above.
    appendType_ = 0;
    return 0;
  }
  if (type == 3) {
    // After the type byte the first half is colour and the rest alpha: 102 bytes give half = 50,
    // with colour in bytes 1 to 50 and alpha in 51 to 101.
    const ssize_t half = (dataLen - 1) / 2;
    if (!initWithETCData(data + 1, half)) return -30001;
    // A later load into the same image reuses the alpha image; the destructor releases it.
    if (!alphaImage_) {
      alphaImage_ = new (std::nothrow) Image();
      if (!alphaImage_) return -30001;
    }
    return alphaImage_->initWithETCData(data + 1 + half, dataLen - 1 - half) ? 0 : -30001;
  }
  return initWithETCData(data + 1, dataLen - 1) ? 0 : -30001;
}

}  // namespace gx

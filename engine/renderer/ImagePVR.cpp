/*
 * Reads PVR textures with a version 2 or version 3 header into the Image's chain of mipmap levels.
 * Each reader validates the header, maps the file's format to one the device can upload, copies
 * the payload into data_ and walks the levels from largest to smallest. A level either points into
 * data_ or, when the GPU lacks the compressed format, owns a buffer decoded in software; unpack_
 * records the second case. Size and format are stored only after the walk succeeds.
 */
#include <cstdlib>
#include <cstring>

#include "renderer/Image.h"
#include "renderer/ImageInternal.h"
#include "renderer/TextureETC1.h"
#include "renderer/TexturePVRTC.h"

namespace gx {
namespace {

using detail::readLE32;
using detail::readLE64;
using detail::kPVRv3Magic;

// Both readers need this many bytes before touching a field: the version 3 metadata length, the
// last one read, occupies bytes 48 to 51.
constexpr size_t kPVRHeaderSize = 52;

// Version 2 pixel types.
enum : uint32_t {
  PVR2_RGBA4444 = 0x10, PVR2_RGBA5551 = 0x11, PVR2_RGBA8888 = 0x12, PVR2_RGB565 = 0x13,
  PVR2_RGB888 = 0x15, PVR2_I8 = 0x16, PVR2_AI88 = 0x17, PVR2_PVRTC2BPP_RGBA = 0x18,
  PVR2_PVRTC4BPP_RGBA = 0x19, PVR2_BGRA8888 = 0x1A, PVR2_A8 = 0x1B,
};

// Version 3 pixel formats: compressed codes, then channel layouts (channel names in
// the low word, bit counts in the high word).
enum : uint64_t {
  // Read as little-endian, the first channel is in the lowest byte of each word:
  // 0x0005060500626772 names r, g, b with 5, 6 and 5 bits.
  PVR3_PVRTC2BPP_RGB = 0, PVR3_PVRTC2BPP_RGBA = 1, PVR3_PVRTC4BPP_RGB = 2, PVR3_PVRTC4BPP_RGBA = 3,
  PVR3_ETC1 = 6, PVR3_DXT1 = 7, PVR3_DXT3 = 9, PVR3_DXT5 = 11,
  PVR3_BGRA8888 = 0x0808080861726762ULL, PVR3_RGBA8888 = 0x0808080861626772ULL,
  PVR3_RGBA4444 = 0x0404040461626772ULL, PVR3_RGBA5551 = 0x0105050561626772ULL,
  PVR3_RGB565 = 0x0005060500626772ULL, PVR3_RGB888 = 0x0008080800626772ULL,
  PVR3_A8 = 0x0000000800000061ULL, PVR3_L8 = 0x000000080000006cULL, PVR3_LA88 = 0x000008080000616cULL,
};

// Clearing the lowest set bit leaves zero for a power of two: 64 & 63 is 0, but 96 & 95 is 64.
// Zero itself is refused.
bool isPowerOfTwo(uint32_t v) { return v && (v & (v - 1)) == 0; }

bool isPVRTC(PixelFormat f) {
  return f == PixelFormat::PVRTC2 || f == PixelFormat::PVRTC2A || f == PixelFormat::PVRTC4 ||
         f == PixelFormat::PVRTC4A;
}

// What the device uploads for a file's format: PVRTC falls back to RGBA8888 and ETC
// to RGB888 when the GPU lacks them. NONE when the result has no table entry.
PixelFormat deviceFormat(PixelFormat f, const detail::ImageDeviceCaps& caps) {
  if (isPVRTC(f) && !caps.pvrtc) f = PixelFormat::RGBA8888;
  if (f == PixelFormat::ETC && !caps.etc) f = PixelFormat::RGB888;
  return pixelFormatEntry(f) ? f : PixelFormat::NONE;
}

// How one level is stored and whether it is decoded in software.
struct LevelShape {
  int blockSize;   // pixels per block (1 for plain pixel data)
  int bitsPerPixel;
  int64_t widthBlocks, heightBlocks;
};

// Decodes a PVRTC level into a new RGBA buffer; null when the input is short or the
// sides are not powers of two.
unsigned char* decodePVRTCLevel(const unsigned char* src, int64_t available, int w, int h, bool twoBit) {
  const uint64_t need = pvrtcLevelBytes(w, h, twoBit);
  if (need == 0 || uint64_t(available) < need) return nullptr;
  // On success the caller owns this buffer of four bytes per pixel and releases it with std::free.
  unsigned char* out = static_cast<unsigned char*>(std::malloc(size_t(w) * size_t(h) * 4));
  if (out) decompressPVRTC(src, w, h, out, twoBit);
  return out;
}

// The bytes a level really takes: plain pixels are width x height x bits / 8 (the
// two-block minimum only sizes the walk); block formats take their whole blocks.
int64_t pvrLevelNeed(int64_t blockSize, int64_t levelSize, int w, int h, int bpp) {
  // For a 1 x 1 RGBA8888 level the two-block minimum gives a levelSize of 2 * 2 * 4 = 16, while
  // the pixels need only 4 bytes.
  return blockSize == 1 ? int64_t(w) * h * bpp / 8 : levelSize;
}

}  // namespace

bool Image::initWithPVRData(const unsigned char* data, ssize_t dataLen) {
  // Data without the version 2 marker is turned away before any member changes, so the version 3
  // reader starts from the same state.
  return initWithPVRv2Data(data, dataLen) || initWithPVRv3Data(data, dataLen);
}

bool Image::initWithPVRv2Data(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < ssize_t(kPVRHeaderSize) || std::memcmp(data + 44, "PVR!", 4) != 0) return false;
  const detail::ImageDeviceCaps caps = detail::imageDeviceCaps();
  // Height comes before width in this header, and in the version 3 one too.
  const uint32_t height = readLE32(data + 4), width = readLE32(data + 8);
  const uint32_t pixelType = readLE32(data + 16) & 0xFF;
  const uint32_t declaredLength = readLE32(data + 20);
  if (!detail::sidesAcceptable(width, height)) return false;
  if (!caps.npot && (!isPowerOfTwo(width) || !isPowerOfTwo(height))) return false;

  PixelFormat fileFormat;
  switch (pixelType) {
    case PVR2_RGBA4444: fileFormat = PixelFormat::RGBA4444; break;
    case PVR2_RGBA5551: fileFormat = PixelFormat::RGB5A1; break;
    case PVR2_RGBA8888: fileFormat = PixelFormat::RGBA8888; break;
    case PVR2_RGB565: fileFormat = PixelFormat::RGB565; break;
    case PVR2_RGB888: fileFormat = PixelFormat::RGB888; break;
    case PVR2_I8: fileFormat = PixelFormat::I8; break;
    case PVR2_AI88: fileFormat = PixelFormat::AI88; break;
    case PVR2_PVRTC2BPP_RGBA: fileFormat = PixelFormat::PVRTC2A; break;
    case PVR2_PVRTC4BPP_RGBA: fileFormat = PixelFormat::PVRTC4A; break;
    case PVR2_BGRA8888: fileFormat = PixelFormat::BGRA8888; break;
    case PVR2_A8: fileFormat = PixelFormat::A8; break;
    default: return false;
  }
  // BGRA has no fallback in deviceFormat, so a device without it refuses the file.
  if (pixelType == PVR2_BGRA8888 && !caps.bgra8888) return false;
  const PixelFormat format = deviceFormat(fileFormat, caps);
  if (format == PixelFormat::NONE) return false;

  // The stated length is what the levels take; the file must hold all of it.
  const int64_t payload = int64_t(dataLen) - int64_t(kPVRHeaderSize);
  if (!detail::levelDataHolds("PVR", payload, declaredLength)) return false;
  // Version 2 takes this from a global switch, not from the file.
  hasPremultipliedAlpha_ = detail::imageSwitches().pvrHavePremultipliedAlpha;
  releaseData();
  if (!copyData(data + kPVRHeaderSize, size_t(payload))) return false;
  const int64_t dataLength = declaredLength;

  // This is the depth of the device format; after a PVRTC fallback it describes the decoded RGBA,
  // so the loop replaces it before sizing blocks.
  int bpp = pixelFormatEntry(format)->bitsPerPixel;
  int w = int(width), h = int(height);
  int64_t offset = 0;
  bool unpack = false, ok = true;
  // No level count is read from this header: levels are taken until the declared bytes run out or
  // mipmaps_ is full.
  while (offset < dataLength && numberOfMipmaps_ < MIPMAP_MAX) {
    int64_t blockSize, widthBlocks, heightBlocks;
    bool software = false, twoBit = false;
    if (pixelType == PVR2_PVRTC2BPP_RGBA) {
      blockSize = 8 * 4; widthBlocks = w / 8; heightBlocks = h / 4;
      software = !caps.pvrtc; twoBit = true;
      // Back to the file's own depth: a block of 32 pixels at 2 bits takes 8 bytes.
      if (software) bpp = 2;
    } else if (pixelType == PVR2_PVRTC4BPP_RGBA) {
      blockSize = 4 * 4; widthBlocks = w / 4; heightBlocks = h / 4;
      software = !caps.pvrtc;
      if (software) bpp = 4;
    } else {
      blockSize = 1; widthBlocks = w; heightBlocks = h;
    }
    // PVRTC stores at least 2 x 2 blocks, so a 4 x 4 level at 4 bits takes 4 * 8 = 32 bytes rather
    // than 8.
    if (widthBlocks < 2) widthBlocks = 2;
    if (heightBlocks < 2) heightBlocks = 2;
    const int64_t levelSize = widthBlocks * heightBlocks * ((blockSize * bpp) / 8);
    // Clipping lets a last 1 x 1 plain level pass: levelSize says 16 bytes for RGBA8888, 4 remain,
    // and the check below asks for only 4.
    const int64_t packet = dataLength - offset < levelSize ? dataLength - offset : levelSize;
    if (!detail::levelDataHolds("PVR", packet, pvrLevelNeed(blockSize, levelSize, w, h, bpp))) {
      ok = false;
      break;
    }
    ImageMipmap& level = mipmaps_[numberOfMipmaps_];
    if (software) {
      // Null means short input, sides that are not powers of two, or no memory; any of them fails
      // the whole file.
      level.address = decodePVRTCLevel(data_ + offset, dataLength - offset, w, h, twoBit);
      if (!level.address) {
        ok = false;
        break;
      }
      level.len = w * h * 4;
      unpack = true;
    } else {
      level.address = data_ + offset;
      level.len = int(packet);
    }
    // Counted only once the level is complete, so a failed one never enters the chain.
    ++numberOfMipmaps_;
    offset += packet;
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
  }
  // The choice of software decoding is the same for every level of a file, so no level points into
  // the compressed copy any more and it can go. data_ then aliases level 0 instead of owning a
  // separate block. This comes before the failure check so that releaseData meets members that
  // match the buffers.
  if (unpack) {
    std::free(data_);
    unpack_ = true;
    data_ = numberOfMipmaps_ > 0 ? mipmaps_[0].address : nullptr;
    dataLen_ = numberOfMipmaps_ > 0 ? mipmaps_[0].len : 0;
  }
  if (!ok || numberOfMipmaps_ == 0) {  // a level cut short, or a header without its data
    releaseData();
    return false;
  }
  width_ = int(width);
  height_ = int(height);
  renderFormat_ = format;
  return true;
}

bool Image::initWithPVRv3Data(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen < ssize_t(kPVRHeaderSize) || readLE32(data) != kPVRv3Magic) return false;
  const detail::ImageDeviceCaps caps = detail::imageDeviceCaps();
  const uint32_t flags = readLE32(data + 4);
  const uint64_t pixelFormat = readLE64(data + 8);
  const uint32_t height = readLE32(data + 24), width = readLE32(data + 28);
  const uint32_t mipmapCount = readLE32(data + 44), metadataLength = readLE32(data + 48);
  if (!detail::sidesAcceptable(width, height)) return false;

  PixelFormat fileFormat;
  switch (pixelFormat) {
    case PVR3_PVRTC2BPP_RGB: fileFormat = PixelFormat::PVRTC2; break;
    case PVR3_PVRTC2BPP_RGBA: fileFormat = PixelFormat::PVRTC2A; break;
    case PVR3_PVRTC4BPP_RGB: fileFormat = PixelFormat::PVRTC4; break;
    case PVR3_PVRTC4BPP_RGBA: fileFormat = PixelFormat::PVRTC4A; break;
    case PVR3_ETC1: fileFormat = PixelFormat::ETC; break;
    // The DXT formats have no software path here, so without S3TC support the file is refused.
    case PVR3_DXT1: case PVR3_DXT3: case PVR3_DXT5:
      if (!caps.s3tc) return false;
      fileFormat = pixelFormat == PVR3_DXT1 ? PixelFormat::S3TC_DXT1
                 : pixelFormat == PVR3_DXT3 ? PixelFormat::S3TC_DXT3 : PixelFormat::S3TC_DXT5;
      break;
    case PVR3_BGRA8888:
      if (!caps.bgra8888) return false;
      fileFormat = PixelFormat::BGRA8888;
      break;
    case PVR3_RGBA8888: fileFormat = PixelFormat::RGBA8888; break;
    case PVR3_RGBA4444: fileFormat = PixelFormat::RGBA4444; break;
    case PVR3_RGBA5551: fileFormat = PixelFormat::RGB5A1; break;
    case PVR3_RGB565: fileFormat = PixelFormat::RGB565; break;
    case PVR3_RGB888: fileFormat = PixelFormat::RGB888; break;
    case PVR3_A8: fileFormat = PixelFormat::A8; break;
    case PVR3_L8: fileFormat = PixelFormat::I8; break;
    case PVR3_LA88: fileFormat = PixelFormat::AI88; break;
    default: return false;
  }
  const PixelFormat format = deviceFormat(fileFormat, caps);
  if (format == PixelFormat::NONE) return false;
  // Must precede the subtraction for dataLength, which metadata longer than the file would make
  // negative and then a huge size_t.
  if (!detail::levelDataHolds("PVR", int64_t(dataLen) - int64_t(kPVRHeaderSize), metadataLength)) return false;

  // Here the file itself states premultiplied alpha, unlike version 2.
  if (flags & 0x02) hasPremultipliedAlpha_ = true;
  releaseData();
  const int64_t dataLength = int64_t(dataLen) - int64_t(metadataLength) - int64_t(kPVRHeaderSize);
  if (!copyData(data + kPVRHeaderSize + metadataLength, size_t(dataLength))) return false;

  // Tests the file's format, not the device's: after a fallback the latter says RGBA8888 or RGB888
  // and would hide that the data is in blocks.
  const bool pvrtc = isPVRTC(fileFormat), etc = fileFormat == PixelFormat::ETC;
  int bpp = pixelFormatEntry(format)->bitsPerPixel;
  int w = int(width), h = int(height);
  int64_t offset = 0;
  bool unpack = false, ok = true;
  // The header's count is capped to the array; a count of zero reads no level and fails after the
  // loop.
  const uint32_t levels = mipmapCount < uint32_t(MIPMAP_MAX) ? mipmapCount : uint32_t(MIPMAP_MAX);
  for (uint32_t i = 0; i < levels; ++i) {
    int64_t blockSize = 1, widthBlocks = w, heightBlocks = h;
    const bool twoBit = fileFormat == PixelFormat::PVRTC2 || fileFormat == PixelFormat::PVRTC2A;
    bool software = false;
    if (pvrtc) {
      // A block takes 8 bytes either way: 32 pixels at 2 bits or 16 pixels at 4 bits.
      blockSize = twoBit ? 8 * 4 : 4 * 4;
      widthBlocks = w / (twoBit ? 8 : 4);
      heightBlocks = h / 4;
      software = !caps.pvrtc;
      if (software) bpp = twoBit ? 2 : 4;
    } else if (etc) {
      blockSize = 4 * 4;
      // ETC1 rounds partial blocks up: a 10 x 10 level has 3 x 3 blocks, 72 bytes.
      widthBlocks = (w + 3) / 4;
      heightBlocks = (h + 3) / 4;
      // Replaces the 24 bits of RGB888 that the table gives after a fallback.
      bpp = 4;
      software = !caps.etc;
    }
    // ETC1 is left out because its small levels really are one block; a minimum of two would
    // overstate a 1 x 1 level as 32 bytes instead of 8.
    if (!etc) {
      if (widthBlocks < 2) widthBlocks = 2;
      if (heightBlocks < 2) heightBlocks = 2;
    }
    const int64_t levelSize = widthBlocks * heightBlocks * ((blockSize * bpp) / 8);
    const int64_t available = dataLength - offset;
    const int64_t packet = available < levelSize ? available : levelSize;
    // Every declared level must be there in full.
    if (!detail::levelDataHolds("PVR", available, pvrLevelNeed(blockSize, levelSize, w, h, bpp))) {
      ok = false;
      break;
    }
    ImageMipmap& level = mipmaps_[numberOfMipmaps_];
    if (software && pvrtc) {
      level.address = decodePVRTCLevel(data_ + offset, available, w, h, twoBit);
      if (!level.address) { ok = false; break; }
      level.len = w * h * 4;
      unpack = true;
    } else if (software && etc) {
      // Decoded as RGB888 with tightly packed rows, matching the format deviceFormat chose.
      level.address = static_cast<unsigned char*>(std::malloc(size_t(w) * size_t(h) * 3));
      if (!level.address || decodeEtc1Image(data_ + offset, level.address, uint32_t(w), uint32_t(h), 3,
                                            uint32_t(w) * 3) != 0) {
        // This level is not counted yet, so its buffer is freed here and the pointer cleared to
        // leave nothing dangling in mipmaps_.
        std::free(level.address);
        level.address = nullptr;
        ok = false;
        break;
      }
      level.len = w * h * 3;
      unpack = true;
    } else {
      level.address = data_ + offset;
      level.len = int(packet);
    }
    ++numberOfMipmaps_;
    offset += packet;
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
  }
  // As in the version 2 reader, the compressed copy is dropped and data_ becomes an alias of level
  // 0, before the failure check.
  if (unpack) {
    std::free(data_);
    unpack_ = true;
    data_ = numberOfMipmaps_ > 0 ? mipmaps_[0].address : nullptr;
    dataLen_ = numberOfMipmaps_ > 0 ? mipmaps_[0].len : 0;
  }
  if (!ok || numberOfMipmaps_ == 0) {  // no level read: a header without its data
    releaseData();
    return false;
  }
  width_ = int(width);
  height_ = int(height);
  renderFormat_ = format;
  return true;
}

// Reads a version 2 PVR behind a 12-byte prefix that holds a width at offset 4 and a height at
// offset 8. Returns 0 on success, -20002 for missing data and -20001 when the prefix is cut short
// or the texture is refused.
int Image::initWithSizedPVRData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen <= 0) return -20002;
  numberOfMipmaps_ = 0;
  width_ = 0;
  height_ = 0;
  hasPremultipliedAlpha_ = true;
  // The length test comes first, so the pointer and the remaining size never step past the input.
  // Version 3 data is not tried here.
  if (dataLen < 12 || !initWithPVRv2Data(data + 12, dataLen - 12)) return -20001;
  // Kept apart from width_ and height_, which hold the size in the PVR header.
  realSize_ = Size(float(readLE32(data + 4)), float(readLE32(data + 8)));
  return 0;
}

}  // namespace gx

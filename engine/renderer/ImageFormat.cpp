/*
 * Tells a picture's format by trying signatures in a fixed order, where the first match wins. Each
 * test checks the length before it touches the bytes, so short input falls through to UNKNOWN.
 * Only headers are looked at; a match does not mean that the rest decodes.
 */
#include "renderer/ImageFormat.h"

#include <cstring>

#include "renderer/ImageInternal.h"
#include "renderer/TextureETC1.h"

namespace gx {
namespace {

bool formatTagAt(const unsigned char* data, ssize_t len, ssize_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  // The length comparison comes first and short-circuits, which keeps memcmp inside the buffer.
  return len >= at + ssize_t(n) && std::memcmp(data + at, tag, n) == 0;
}

}  // namespace

ImageFormat detectImageFormat(const unsigned char* data, ssize_t len) {
  using Format = ImageFormat;
  if (!data || len <= 0) return Format::UNKNOWN;
  // The 12-byte prefix shifts both PVR marks: the tag from 44 to 56, the version 3 word from 0 to
  // 12. Hence 64 bytes at least, 12 + 52.
  if (len >= 64 && (formatTagAt(data, len, 56, "PVR!") || detail::readLE32(data + 12) == detail::kPVRv3Magic)) {
    return Format::SIZED_PVR;
  }
  if (len >= 1 + kPkmHeaderSize && isPkmHeaderValid(data + 1)) return Format::APPEND;
  if (len >= 9 && ((data[0] == 4 && formatTagAt(data, len, 1, "565")) ||
                   (data[0] == 5 && formatTagAt(data, len, 1, "4x4")) ||
                   (data[0] == 6 && formatTagAt(data, len, 1, "8x4")))) {
    return Format::APPEND;
  }
  if (len >= 9 && formatTagAt(data, len, 0, "FJPG") && data[4] == 0xFF && data[5] == 0xD8) return Format::FJPG;
  static const unsigned char kPNGSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (len >= 9 && std::memcmp(data, kPNGSignature, 8) == 0) return Format::PNG;
  if (len >= 5 && data[0] == 0xFF && data[1] == 0xD8) return Format::JPG;
  // Compared with memcmp because the signatures hold a zero byte, at which formatTagAt's strlen
  // would stop.
  if (len >= 5 && (std::memcmp(data, "II\x2A\x00", 4) == 0 || std::memcmp(data, "MM\x00\x2A", 4) == 0)) {
    return Format::TIFF;
  }
  if (len >= 13 && formatTagAt(data, len, 0, "RIFF") && formatTagAt(data, len, 8, "WEBP")) return Format::WEBP;
  if (len >= 52 && (formatTagAt(data, len, 44, "PVR!") || detail::readLE32(data) == detail::kPVRv3Magic)) {
    return Format::PVR;
  }
  if (len >= kPkmHeaderSize && isPkmHeaderValid(data)) return Format::ETC;
  if (formatTagAt(data, len, 0, "DDS")) return Format::S3TC;
  if (formatTagAt(data, len, 1, "KTX")) return Format::ATITC;
  return Format::UNKNOWN;
}

}  // namespace gx

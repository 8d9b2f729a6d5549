#pragma once
// A picture's format told from its first bytes: the one recognition every
// reader of pictures shares (the image decoder, the measure before it).
#include <sys/types.h>

#include <cstdint>

namespace gx {

// File type codes; the numbers are fixed.
enum class ImageFormat : int32_t {
  JPG = 0,
  PNG = 1,
  TIFF = 2,
  WEBP = 3,
  PVR = 4,
  ETC = 5,
  S3TC = 6,
  ATITC = 7,
  TGA = 8,
  RAW_DATA = 9,
  SIZED_PVR = 10,  // the game's PVR with a 12-byte real-size prefix
  APPEND = 11,     // the game's raw-pixel / ETC1 + alpha container
  FJPG = 12,       // the game's "FJPG"-tagged JPEG
  UNKNOWN = 13,
};

// The game's containers first, then the usual formats; UNKNOWN for the rest
// (which the decoder tries as TGA). No test reads past `len`.
ImageFormat detectImageFormat(const unsigned char* data, ssize_t len);

}  // namespace gx

#pragma once
// What decoding a picture whole with the engine's image decoder takes, read from
// its header alone, before any pixel is allocated: for the formats the picker
// does not decode a row at a time (TIFF, TGA, PVR, DDS, KTX and the game's
// containers of raw pixels).
#include <cstdint>
#include <string>

namespace tolvik::desktop {

struct WholePictureMeasure {
  // False for a picture whose header does not tell its size, one that decodes
  // to pixels the picker does not take (16 bits a pixel) and what is no picture.
  bool measured = false;
  int width = 0;
  int height = 0;
  // The most the decoder holds at once for it: its pixels (every level), its
  // own buffers and its copy of the file's bytes.
  uint64_t bytes = 0;
};

// `bytes` is the file's content, unwrapped (no gzip or container around it).
WholePictureMeasure measureWholePicture(const std::string& bytes);

}  // namespace tolvik::desktop

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gx::containers {

// Writers of the game's picture containers that Image reads; the resource packer
// and the tests use them. All integers little-endian.

// Size-prefixed PVR: 4 spare bytes, real width, real height, then a PVR v2 file.
std::vector<uint8_t> makeSizedPVR(uint32_t realWidth, uint32_t realHeight, const std::vector<uint8_t>& pvr);

// Append container with raw pixels: type 4 (RGB565, "565"), 5 (RGBA4444, "4x4") or
// 6 (RGBA8888, "8x4"), signed 16-bit sides, rows top first. Empty for other types.
std::vector<uint8_t> makeAppendRaw(uint8_t type, int16_t width, int16_t height, const std::vector<uint8_t>& pixels);

// Append container around PKM files: type 3 takes the colour and the alpha PKM (of
// equal length); any other type one PKM (alphaPkm empty).
std::vector<uint8_t> makeAppendETC1(uint8_t type, const std::vector<uint8_t>& pkm,
                                    const std::vector<uint8_t>& alphaPkm = {});

// "FJPG" followed by a complete JPEG stream.
std::vector<uint8_t> makeTaggedJPEG(const std::vector<uint8_t>& jpeg);

}  // namespace gx::containers

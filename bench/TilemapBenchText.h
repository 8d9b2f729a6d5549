#pragma once
// Map text for the tile-map benchmarks: cells packed as a layer's data element
// states them, and the folder of the fixture tileset the maps name.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gx {

// The cells as little-endian words, zlib-compressed and base64-encoded.
inline std::string tilemapBenchBase64(const std::vector<uint32_t>& cells) {
  std::vector<unsigned char> raw(cells.size() * 4);
  for (size_t i = 0; i < cells.size(); ++i)
    for (int b = 0; b < 4; ++b) raw[i * 4 + b] = static_cast<unsigned char>(cells[i] >> (8 * b));
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (uLongf i = 0; i < packedSize; i += 3) {
    uint32_t v = uint32_t(packed[i]) << 16;
    if (i + 1 < packedSize) v |= uint32_t(packed[i + 1]) << 8;
    if (i + 2 < packedSize) v |= packed[i + 2];
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += i + 1 < packedSize ? alphabet[(v >> 6) & 63] : '=';
    out += i + 2 < packedSize ? alphabet[v & 63] : '=';
  }
  return out;
}

// The fixture tileset's folder: maps name their image inside it.
inline std::string tilemapBenchFolder() {
  const std::string path = TOLVIK_TMX_TILESET;
  return path.substr(0, path.rfind('/'));
}

}  // namespace gx

#pragma once
// Where the tile-map fixtures live (written by tools/tmxwriter), a map text
// builder for small cases, and the engine log captured around a call.
#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace gx::test {

// The fixture folder as an absolute path ending in "/".
inline std::string tilemapFixtures() {
  const char* root = std::getenv("TOLVIK_TEST_DATA");
  std::string folder = std::string(root ? root : ".") + "/fixtures/tilemaps";
  char resolved[PATH_MAX];
  if (realpath(folder.c_str(), resolved)) folder = resolved;
  return folder + "/";
}

// A map of the 8 x 8 picture tileset (four 4 x 4 tiles, first gid 1) around the
// given layers; `attributes` go on the map element.
inline std::string tmxText(const std::string& layers, int width, int height, int tileWidth = 4, int tileHeight = 4,
                           const std::string& attributes = "orientation=\"orthogonal\"") {
  return "<map version=\"1.0\" " + attributes + " width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" tilewidth=\"" + std::to_string(tileWidth) + "\" tileheight=\"" +
         std::to_string(tileHeight) +
         "\">\n <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"4\" tileheight=\"4\">"
         "<image source=\"tiles.png\"/></tileset>\n" +
         layers + "</map>\n";
}

// One csv layer; `extra` goes inside the layer element before the data.
inline std::string csvLayer(const std::string& name, int width, int height, const std::vector<uint32_t>& cells,
                            const std::string& attributes = "", const std::string& extra = "") {
  std::string text;
  for (size_t i = 0; i < cells.size(); ++i) text += (i ? "," : "") + std::to_string(cells[i]);
  return " <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" " + attributes + ">" + extra + "<data encoding=\"csv\">" + text + "</data></layer>\n";
}

// A layer's data element text: the bytes zlib-compressed and base64-encoded.
inline std::string zlibBase64(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           static_cast<uLong>(bytes.size()));
  packed.resize(size);
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < packed.size(); i += 3) {
    const auto at = [&packed](size_t k) { return k < packed.size() ? static_cast<unsigned char>(packed[k]) : 0u; };
    const uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += i + 1 < packed.size() ? alphabet[(v >> 6) & 63] : '=';
    out += i + 2 < packed.size() ? alphabet[v & 63] : '=';
  }
  return out;
}

// A zlib layer of width x height cells that all hold `gid`.
// The data text is packed once per size and gid for the whole test program.
inline std::string fullZlibLayer(const std::string& name, int width, int height, uint32_t gid) {
  static std::map<std::tuple<int, int, uint32_t>, std::string> packed;
  std::string& data = packed[std::make_tuple(width, height, gid)];
  if (data.empty()) {
    std::string bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, '\0');
    for (size_t i = 0; i < bytes.size(); i += 4) bytes[i] = static_cast<char>(gid);
    data = zlibBase64(bytes);
  }
  return " <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\"><data encoding=\"base64\" compression=\"zlib\">" + data + "</data></layer>\n";
}

inline std::string captureLog(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace gx::test

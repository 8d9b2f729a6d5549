#pragma once
// Where the tile-map fixtures live (written by tools/tmxwriter), a map text
// builder for small cases, and the engine log captured around a call.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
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

inline std::string captureLog(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace gx::test

#pragma once
// Bundles from our model writer that the model fuzzers patch, so mutations reach
// deep inside every section instead of stopping at the header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ModelWriter.h"

namespace fuzzmodel {

inline std::string fuzzModelDescription(const std::string& version) {
  return R"({"version": ")" + version + R"(",
    "meshes": [{"attributes": [{"size": 3, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_POSITION"},
                               {"size": 2, "type": "GL_FLOAT", "attribute": "VERTEX_ATTRIB_TEX_COORD"}],
                "vertices": [0,0,0,0,0, 1,0,0,1,0, 0,2,0,0,1], "aabb": true,
                "parts": [{"id": "p", "indices": [0,1,2], "aabb": [0,0,0,1,2,0]}]}],
    "materials": [{"id": "m", "values": [1,2,3],
                   "textures": [{"id": "t", "filename": "a.png", "type": "DIFFUSE", "wrapModeU": "REPEAT", "wrapModeV": "CLAMP"}]}],
    "nodes": [{"id": "root", "skeleton": true, "children": [{"id": "c"}]},
              {"id": "body", "parts": [{"meshpartid": "p", "materialid": "m", "bones": [{"node": "root"}], "uvMappings": [[0]]}]}],
    "skin": {"bones": [{"node": "root"}, {"node": "c"}],
             "root": {"id": "root", "children": [{"id": "c", "children": [{"id": "tip"}]}]}},
    "animations": [{"id": "a", "length": 1, "bones": [{"boneId": "root", "keyframes": [
        {"keytime": 0, "rotation": [0,0,0,1], "translation": [1,2,3]}, {"keytime": 1, "scale": [2,2,2]}]}]}]})";
}

inline const std::vector<std::string>& fuzzModelSeeds(bool text) {
  static const char* const kVersions[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "1.2", "0.7"};
  static std::vector<std::string> binary, json;
  std::vector<std::string>& seeds = text ? json : binary;
  if (seeds.empty()) {
    for (const char* version : kVersions) {
      std::string out, error;
      if (text)
        modelwriter::writeTextModel(fuzzModelDescription(version), out, error);
      else
        modelwriter::writeBinaryModel(fuzzModelDescription(version), out, error);
      seeds.push_back(out);
    }
  }
  return seeds;
}

// Inputs with the top bit of the first byte set patch a seed: byte 0 picks the
// seed, bytes 1-2 give a length cut, then (offset low, offset high, value)
// triples overwrite bytes. Other inputs are used as they are.
inline std::string fuzzModelInput(const uint8_t* data, size_t size, bool text) {
  if (size < 3 || (data[0] & 0x80) == 0) return std::string(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string>& seeds = fuzzModelSeeds(text);
  std::string bytes = seeds[data[0] % seeds.size()];
  for (size_t i = 3; i + 2 < size; i += 3) {
    if (bytes.empty()) break;
    const size_t at = (data[i] | (data[i + 1] << 8)) % bytes.size();
    bytes[at] = static_cast<char>(data[i + 2]);
  }
  const size_t cut = data[1] | (data[2] << 8);
  if (cut != 0 && cut < bytes.size()) bytes.resize(bytes.size() - cut);
  return bytes;
}

}  // namespace fuzzmodel

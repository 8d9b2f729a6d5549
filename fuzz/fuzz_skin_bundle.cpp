// Feeds bytes to the skinned-model reader, plain or zipped, and runs every section
// reader on them, the bone and clip boxes included.
#include <cstddef>
#include <cstdint>

#include "fx/SkinBundle3D.h"
#include "fuzz_model_seeds.h"

namespace {

std::string fuzzSkinDescription(const std::string& version) {
  std::string description = fuzzmodel::fuzzModelDescription(version);
  // Drops the closing brace of the base description so more members can follow; the text added
  // below starts with a comma and brings its own brace. The base must therefore end exactly in
  // that brace, with no newline after it.
  description.pop_back();
  return description + R"(,
    "boneBoxes": [{"bone": "root", "min": [-1,-1,-1], "max": [1,1,1]},
                  {"bone": "c", "min": [0,0,0], "max": [1,2,3], "transform": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1]}],
    "clipBox": {"present": 1, "min": [-1,0,-1], "max": [1,2,1]}})";
}

// Plain seeds first, then the same zipped.
const std::vector<std::string>& fuzzSkinSeeds() {
  // Built on the first call and kept for later inputs, with entries 0-2 plain and 3-5 zipped in
  // the same version order.
  static std::vector<std::string> seeds;
  if (seeds.empty()) {
    for (const char* version : {"0.8", "0.3", "0.6"}) {
      std::string bytes, error;
      modelwriter::writeBinaryModel(fuzzSkinDescription(version), bytes, error);
      seeds.push_back(bytes);
    }
    // The count is taken before the loop because the loop appends to the same vector; testing
    // against seeds.size() would never end.
    const size_t plain = seeds.size();
    for (size_t i = 0; i < plain; ++i) {
      std::string zipped, error;
      modelwriter::writeZipped("skin.g3b", seeds[i], zipped, error);
      seeds.push_back(zipped);
    }
  }
  return seeds;
}

// As fuzzModelInput, over the skin seeds.
std::string fuzzSkinInput(const uint8_t* data, size_t size) {
  // The size test comes first so that data[0] is not read from an empty input. A clear top bit
  // means the bytes are used as they are.
  if (size < 3 || (data[0] & 0x80) == 0) return std::string(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string>& seeds = fuzzSkinSeeds();
  // A copy, so edits do not reach the shared seeds. With six seeds, 0x80 (128) picks entry 2 and
  // 0x81 picks entry 3, the first zipped one.
  std::string bytes = seeds[data[0] % seeds.size()];
  // Each triple is a low offset byte, a high offset byte and the new value: 05 01 FF sets byte 261
  // of a longer seed to FF. An incomplete triple at the end is ignored.
  for (size_t i = 3; i + 2 < size; i += 3) {
    if (bytes.empty()) break;
    const size_t at = (data[i] | (data[i + 1] << 8)) % bytes.size();
    bytes[at] = static_cast<char>(data[i + 2]);
  }
  // Bytes 1 and 2 say how many bytes to cut from the end, after the edits. Zero, or a cut as long
  // as the seed or longer, leaves it whole.
  const size_t cut = data[1] | (data[2] << 8);
  if (cut != 0 && cut < bytes.size()) bytes.resize(bytes.size() - cut);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzSkinInput(data, size);
  gx::SkinBundle3D bundle;
  // Refused bytes end the run here; the section readers below need a loaded bundle.
  if (!bundle.loadBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) return 0;
  gx::MeshDatas meshes;
  gx::MaterialDatas materials;
  gx::NodeDatas nodes;
  gx::SkinBoneBoxes boxes;
  std::vector<std::string> names;
  std::vector<gx::Mat4> transforms;
  bool clip = false;
  gx::Mat4 clipMatrix;
  gx::Animation3DData animation;
  bundle.loadMeshDatas(meshes);
  bundle.loadMaterials(materials);
  bundle.loadNodes(nodes);
  bundle.loadBoneBoxes(boxes, names, transforms);
  bundle.loadClipBox(clip, clipMatrix);
  bundle.loadAnimationData("", &animation);
  return 0;
}

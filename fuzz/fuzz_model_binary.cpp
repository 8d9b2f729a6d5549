// Feeds bytes to the binary model bundle and runs every section reader on them.
#include <cstddef>
#include <cstdint>

#include "3d/Bundle3D.h"
#include "fuzz_model_seeds.h"

// Inputs of at least three bytes with the first byte's top bit set become a patched seed model,
// others go in raw; one bundle then serves all the readers, whose results go unchecked, so only a
// crash or sanitizer report fails a run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzmodel::fuzzModelInput(data, size, false);
  gx::Bundle3D bundle;
  gx::Data input;
  input.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(bytes.size()));
  if (!bundle.loadBinaryData(std::move(input))) return 0;
  gx::MeshDatas meshes;
  gx::MaterialDatas materials;
  gx::NodeDatas nodes;
  gx::SkinData skin;
  gx::Animation3DData animation;
  bundle.loadMeshDatas(meshes);
  bundle.loadMaterials(materials);
  bundle.loadNodes(nodes);
  bundle.loadSkinData("", &skin);
  bundle.loadAnimationData("", &animation);
  // The seed models name their single animation "a", so this lookup by id has something to match;
  // it fills the same struct the previous call was given.
  bundle.loadAnimationData("a", &animation);
  return 0;
}

// Feeds text to the text model bundle and runs every section reader on it.
#include <cstddef>
#include <cstdint>

#include "3d/Bundle3D.h"
#include "fuzz_model_seeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gx::Bundle3D bundle;
  if (!bundle.loadJsonText(fuzzmodel::fuzzModelInput(data, size, true))) return 0;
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
  bundle.loadAnimationData("a", &animation);
  return 0;
}

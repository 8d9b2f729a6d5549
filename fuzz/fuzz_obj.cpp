// Reads the bytes as an OBJ model (and the material file it names) the way
// Sprite3D and the triangle list do. The OBJ library's own parsing is not the
// point: this covers the meshes, sub-meshes and materials we build from what it
// returns. A line "#mtl" splits the input: the rest is the file "m.mtl".
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "3d/Bundle3D.h"
#include "3d/Bundle3DData.h"
#include "FuzzSeedFolder.h"

namespace {

// Models a game ships as OBJ are small; larger inputs only repeat the same paths.
constexpr size_t kFuzzObjMaxBytes = 64 * 1024;

std::string g_objFolder;

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_objFolder = fuzzseeds::temporaryFolder("fuzz_obj_") + "/";
  return g_objFolder.size() > 1 ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kFuzzObjMaxBytes) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\n#mtl\n");
  writeFile(g_objFolder + "f.obj", input.substr(0, split));
  writeFile(g_objFolder + "m.mtl", split == std::string::npos ? std::string() : input.substr(split + 6));

  gx::MeshDatas meshes;
  gx::MaterialDatas materials;
  gx::NodeDatas nodes;
  if (gx::Bundle3D::loadObj(meshes, materials, nodes, g_objFolder + "f.obj")) {
    // Every sub-mesh names whole vertices of its mesh and every part a mesh's sub-mesh.
    for (const gx::MeshData* mesh : meshes.meshDatas) {
      const int stride = mesh->getPerVertexSize();  // bytes
      if (mesh->subMeshIndices.size() != mesh->subMeshIds.size()) __builtin_trap();
      for (const gx::MeshData::IndexArray& list : mesh->subMeshIndices)
        if (!gx::Bundle3D::indicesFitVertices(mesh->vertex, stride, list)) __builtin_trap();
    }
  }
  volatile size_t sink = gx::Bundle3D::getTrianglesList(g_objFolder + "f.obj").size();
  (void)sink;
  return 0;
}

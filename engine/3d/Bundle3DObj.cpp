// OBJ models with MTL materials. The OBJ library gives global attribute arrays and
// a (position, normal, texcoord) index triple per corner; each shape becomes one
// mesh with one vertex per distinct triple, in order of first use.
#include <tiny_obj_loader.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "3d/Bundle3D.h"
#include "base/Log.h"
#include "platform/ContentPath.h"

namespace gx {

namespace {

// 16-bit indices reach this many vertices.
constexpr size_t kBundleObjMaxVertices = 65536;

std::string bundleObjNumberText(int n) {
  // A 32-bit number needs at most 11 characters and the terminator, so nothing is cut off.
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

// Reads the material files an OBJ names ("mtllib") from its MTL folder only.
class BundleObjMaterialReader : public tinyobj::MaterialReader {
 public:
  explicit BundleObjMaterialReader(std::string folder) : folder_(std::move(folder)) {}
  bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                  std::map<std::string, int>* materialMap, std::string* warn, std::string* err) override {
    const std::string path = resolveContentPath(name, folder_);
    std::ifstream in(path);
    if (path.empty() || !in) {
      // An unreadable material file is reported as a warning and not as an error, because loadObj
      // refuses the model on any error text.
      if (warn) *warn += "material file " + name + " not read\n";
      return false;
    }
    tinyobj::LoadMtl(materialMap, materials, &in, warn, err);
    return true;
  }

 private:
  std::string folder_;
};

MeshVertexAttrib bundleObjAttrib(int size, int semantic) {
  MeshVertexAttrib attrib;
  attrib.size = size;
  attrib.type = 0x1406;  // GL_FLOAT
  attrib.vertexAttrib = semantic;
  attrib.attribSizeBytes = size * 4;
  return attrib;
}

}  // namespace

bool Bundle3D::loadObj(MeshDatas& meshdatas, MaterialDatas& materialdatas, NodeDatas& nodedatas,
                       const std::string& fullPath, const char* mtlBasePath) {
  // The outputs are emptied before anything can fail, and again when a shape proves too large, so
  // a false result leaves all three empty.
  meshdatas.resetData();
  materialdatas.resetData();
  nodedatas.resetData();

  std::string mtlBase;
  if (mtlBasePath != nullptr) {
    mtlBase = mtlBasePath;
    if (!mtlBase.empty() && mtlBase.back() != '/') mtlBase += '/';
  } else {
    // Without a given folder the OBJ's own is used, with its separator kept: "models/car.obj"
    // gives "models/".
    const size_t slash = fullPath.find_last_of("/\\");
    if (slash != std::string::npos) mtlBase = fullPath.substr(0, slash + 1);
  }
  tinyobj::attrib_t attrib;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warn;
  std::string err;
  std::ifstream objFile(fullPath);
  if (!objFile) return false;
  BundleObjMaterialReader materialReader(mtlBase);
  // The last argument asks the library to split faces into triangles, which the face loop below
  // relies on.
  const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &objFile, &materialReader, true);
  // Error text refuses the model even when the library reports success; warnings are not looked
  // at.
  if (!ok || !err.empty()) return false;

  const size_t slash = fullPath.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
  for (size_t k = 0; k < materials.size(); ++k) {
    MaterialData material;
    // Ids count from 1, so material 0 becomes "1". The parts built further down add the same 1 and
    // must stay in step.
    material.id = bundleObjNumberText(static_cast<int>(k + 1));
    TextureData texture;
    // Each material gets exactly one texture entry, even if it names no diffuse texture. The name
    // is resolved against the OBJ's folder, not against mtlBase.
    texture.filename = resolveContentPath(materials[k].diffuse_texname, dir);
    texture.type = TextureData::Diffuse;
    texture.wrapS = 0x812F;  // GL_CLAMP_TO_EDGE
    texture.wrapT = 0x812F;
    material.textures.push_back(texture);
    materialdatas.materials.push_back(material);
  }

  const size_t positionCount = attrib.vertices.size() / 3;
  const size_t normalCount = attrib.normals.size() / 3;
  const size_t texcoordCount = attrib.texcoords.size() / 2;
  int counter = 0;
  for (const tinyobj::shape_t& shape : shapes) {
    const tinyobj::mesh_t& source = shape.mesh;
    bool hasNormals = false;
    bool hasTexcoords = false;
    bool broken = false;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    const auto outside = [](int index, size_t count) {
      return index < 0 || static_cast<size_t>(index) >= count;
    };
    // All corners are checked before any vertex is built, because the vertex layout is fixed per
    // mesh: a single corner with a normal gives every vertex of the shape a normal.
    for (const tinyobj::index_t& corner : source.indices) {
      // A position is required, while -1 is accepted for the normal and the texcoord and means
      // that the corner has none.
      if (outside(corner.vertex_index, positionCount) ||
          (corner.normal_index != -1 && outside(corner.normal_index, normalCount)) ||
          (corner.texcoord_index != -1 && outside(corner.texcoord_index, texcoordCount))) {
        broken = true;
        break;
      }
      if (corner.normal_index >= 0) hasNormals = true;
      if (corner.texcoord_index >= 0) hasTexcoords = true;
    }
    if (broken) {
      gx::log("Bundle3D: %s: shape %s names a missing vertex; the mesh is dropped", fullPath.c_str(),
              shape.name.c_str());
      // Only this shape is lost. The counter has not moved, so the sub-mesh ids of later shapes
      // stay consecutive.
      continue;
    }

    std::unique_ptr<MeshData> mesh(new MeshData());
    // The attributes must be listed in the order in which the floats are appended below: position,
    // normal, texcoord. With all three, a vertex has 3 + 3 + 2 = 8 floats, or 32 bytes.
    mesh->attribs.push_back(bundleObjAttrib(3, 0));
    if (hasNormals) mesh->attribs.push_back(bundleObjAttrib(3, 6));
    if (hasTexcoords) mesh->attribs.push_back(bundleObjAttrib(2, 2));

    // Corners (0, 0, 0) and (0, 0, 1) share a position but differ in texcoord, so they become two
    // vertices; a repeat of either triple reuses its index.
    std::map<std::tuple<int, int, int>, unsigned short> vertexOf;
    std::map<int, MeshData::IndexArray> groups;  // ascending material index, -1 first
    size_t offset = 0;
    bool tooLarge = false;
    for (size_t face = 0; face < source.num_face_vertices.size() && !tooLarge; ++face) {
      const size_t corners = source.num_face_vertices[face];
      if (offset + corners > source.indices.size()) break;
      if (corners == 3) {
        int material = face < source.material_ids.size() ? source.material_ids[face] : -1;
        // A face whose material is absent or out of range joins the -1 group instead of being
        // lost.
        if (material < 0 || static_cast<size_t>(material) >= materials.size()) material = -1;
        MeshData::IndexArray& group = groups[material];
        for (size_t c = 0; c < 3; ++c) {
          const tinyobj::index_t& corner = source.indices[offset + c];
          const auto key = std::make_tuple(corner.vertex_index, corner.normal_index, corner.texcoord_index);
          auto found = vertexOf.find(key);
          if (found == vertexOf.end()) {
            // The test runs only for a new triple, so a full mesh can still reuse its vertices.
            // The 65536th vertex gets index 65535, the last one 16 bits can hold.
            if (vertexOf.size() >= kBundleObjMaxVertices) {
              tooLarge = true;
              break;
            }
            // The index is the map's size before the insertion, which equals the number of
            // vertices already written.
            const unsigned short index = static_cast<unsigned short>(vertexOf.size());
            found = vertexOf.emplace(key, index).first;
            const size_t p = static_cast<size_t>(corner.vertex_index) * 3;
            mesh->vertex.insert(mesh->vertex.end(), {attrib.vertices[p], attrib.vertices[p + 1],
                                                     attrib.vertices[p + 2]});
            if (hasNormals) {
              if (corner.normal_index >= 0) {
                const size_t n = static_cast<size_t>(corner.normal_index) * 3;
                mesh->vertex.insert(mesh->vertex.end(),
                                    {attrib.normals[n], attrib.normals[n + 1], attrib.normals[n + 2]});
              } else {
                // Zeros stand in for the missing normal, since leaving it out would shift every
                // later vertex off the stride.
                mesh->vertex.insert(mesh->vertex.end(), {0.0f, 0.0f, 0.0f});
              }
            }
            if (hasTexcoords) {
              if (corner.texcoord_index >= 0) {
                const size_t t = static_cast<size_t>(corner.texcoord_index) * 2;
                mesh->vertex.insert(mesh->vertex.end(), {attrib.texcoords[t], attrib.texcoords[t + 1]});
              } else {
                mesh->vertex.insert(mesh->vertex.end(), {0.0f, 0.0f});
              }
            }
          }
          group.push_back(found->second);
        }
      }
      // The offset advances for skipped faces too; otherwise the next face would read the wrong
      // corners.
      offset += corners;
    }
    // One oversized shape refuses the whole model, unlike a broken one, which is skipped. The
    // unfinished mesh is freed by its unique_ptr.
    if (tooLarge) {
      gx::log("Bundle3D: %s: shape %s has more than %zu vertices", fullPath.c_str(),
              shape.name.c_str(), kBundleObjMaxVertices);
      meshdatas.resetData();
      materialdatas.resetData();
      nodedatas.resetData();
      return false;
    }

    NodeData* node = new NodeData();
    node->id = shape.name;
    const int stride = mesh->getPerVertexSize();
    for (auto& group : groups) {
      // The counter runs on across shapes, so sub-mesh ids are unique in the model: if the first
      // shape uses two materials, its parts are "1" and "2" and the next shape starts at "3".
      ++counter;
      const std::string id = bundleObjNumberText(counter);
      // The box must be computed before the next line moves the index list away.
      mesh->subMeshAABB.push_back(calculateAABB(mesh->vertex, stride, group.second));
      mesh->subMeshIndices.push_back(std::move(group.second));
      mesh->subMeshIds.push_back(id);
      ModelData* part = new ModelData();
      part->subMeshId = id;
      // Group 0 refers to material id "1", as assigned above; the -1 group gets an empty id.
      part->materialId = group.first < 0 ? std::string() : bundleObjNumberText(group.first + 1);
      node->modelNodeDatas.push_back(part);
    }
    nodedatas.nodes.push_back(node);
    meshdatas.meshDatas.push_back(mesh.release());
  }
  return true;
}

}  // namespace gx

// The model bundle: loading, the created-bundle set, name tables and triangle lists.
#include "3d/Bundle3D.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

#include "3d/Bundle3DJson.h"
#include "base/Log.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

// Bundles made by createBundle and not yet destroyed. The asynchronous model load
// creates and destroys bundles on the file-job worker.
struct Bundle3DCreatedSet {
  std::mutex mutex;
  std::unordered_set<const Bundle3D*> live;
};

Bundle3DCreatedSet& bundle3DCreatedSet() {
  static Bundle3DCreatedSet* set = new Bundle3DCreatedSet();  // outlives static destructors
  return *set;
}

}  // namespace

Bundle3D::Bundle3D() : _jsonReader(new Bundle3DJson()) {}

Bundle3D::~Bundle3D() {
  clear();
  // In text mode clear leaves the table alone, so it is freed here. After a binary clear the
  // pointer is null and this does nothing.
  delete[] _references;
  _references = nullptr;
}

Bundle3D* Bundle3D::createBundle() {
  Bundle3D* bundle = new (std::nothrow) Bundle3D();
  if (bundle == nullptr) return nullptr;
  Bundle3DCreatedSet& set = bundle3DCreatedSet();
  std::lock_guard<std::mutex> lock(set.mutex);
  set.live.insert(bundle);
  return bundle;
}

void Bundle3D::destroyBundle(Bundle3D* bundle) {
  if (bundle == nullptr) return;
  {
    Bundle3DCreatedSet& set = bundle3DCreatedSet();
    std::lock_guard<std::mutex> lock(set.mutex);
    // The erase under the lock decides who deletes: of two threads passing the same pointer, one
    // goes on and the other only logs. The entry goes before the memory does, because a freed
    // address could be given to a new bundle, whose entry would then be the one removed.
    if (set.live.erase(bundle) == 0) {
      gx::log("Bundle3D::destroyBundle: %p was not made by createBundle or is already destroyed",
              static_cast<void*>(bundle));
      return;
    }
  }
  // Runs outside the lock, so the destructor's work does not hold up other threads.
  delete bundle;
}

bool Bundle3D::isCreatedBundle(const Bundle3D* bundle) {
  if (bundle == nullptr) return false;
  Bundle3DCreatedSet& set = bundle3DCreatedSet();
  std::lock_guard<std::mutex> lock(set.mutex);
  return set.live.count(bundle) != 0;
}

void Bundle3D::clear() {
  if (_isBinary) {
    _binaryBuffer.clear();
    // The reader still points into the bytes just dropped, so it is detached before anything can
    // read through it.
    _binaryReader.init(nullptr, 0);
    delete[] _references;
    _references = nullptr;
    _referenceCount = 0;
  } else {
    // The parsed document points into the text: it goes with it.
    _jsonReader.reset(new Bundle3DJson());
    _jsonBuffer.clear();
  }
  // Nothing of the file is left: a later load of the same path must read it again.
  _path.clear();
}

// The extension alone picks the reader: ".g3t" means text and anything else is read as binary.
bool Bundle3D::load(const std::string& path) {
  if (path.empty()) return false;
  if (path == _path) return true;
  setModelRelativePath(path);
  bool ok;
  if (FileUtils::getInstance()->getFileExtension(path) == ".g3t") {
    _isBinary = false;
    ok = loadJson(path);
  } else {
    _isBinary = true;
    ok = loadBinary(path);
  }
  // A failed load leaves _path empty, so the next call with the same path tries the file again.
  _path = ok ? path : std::string();
  return ok;
}

// loadBinaryData does not set this folder. A caller that passes bytes has to call this before
// loadMaterials if texture names are to resolve against the model's folder.
void Bundle3D::setModelRelativePath(const std::string& path) { _modelPath = contentFolderOf(path); }

std::string Bundle3D::textureFileName(const std::string& name) const { return resolveContentPath(name, _modelPath); }

bool Bundle3D::loadBinary(const std::string& path) {
  clear();
  _binaryBuffer.clear();
  return loadBinaryData(FileUtils::getInstance()->getDataFromFile(path));
}

// Reads four identifier bytes, two version bytes, a table count, then an id, type and offset per
// section. The section readers later jump through that table, so one that cannot be read whole is
// dropped together with the buffer.
bool Bundle3D::loadBinaryData(Data data) {
  _isBinary = true;
  clear();
  _binaryBuffer = std::move(data);
  if (_binaryBuffer.isNull()) {
    clear();
    return false;
  }
  _binaryReader.init(reinterpret_cast<const char*>(_binaryBuffer.getBytes()), _binaryBuffer.getSize());

  unsigned char identifier[4] = {0, 0, 0, 0};
  static const unsigned char kMagic[4] = {'G', '3', 'B', 0};
  if (_binaryReader.read(identifier, 1, 4) != 4 || std::memcmp(identifier, kMagic, 4) != 0) {
    clear();
    return false;
  }
  unsigned char version[2] = {0, 0};
  if (_binaryReader.read(version, 1, 2) != 2) return false;
  char text[16];
  // The section readers choose their layout by comparing this text, so its form matters: bytes 0
  // and 5 become "0.5". The longest result, "255.255", fits the array.
  std::snprintf(text, sizeof text, "%d.%d", version[0], version[1]);
  _version = text;

  uint32_t count = 0;
  if (_binaryReader.read(&count, 4, 1) != 1) {
    clear();
    return false;
  }
  // An entry takes at least 13 bytes (a one-byte id with its length, type, offset).
  if (static_cast<int64_t>(count) * 13 > _binaryReader.remaining()) {
    // With 100 bytes left, a count of 7 needs at least 91 and passes; 8 needs 104 and is refused
    // before the table is allocated.
    clear();
    return false;
  }
  delete[] _references;
  _references = new Reference[count];
  _referenceCount = count;
  for (uint32_t i = 0; i < count; ++i) {
    Reference& entry = _references[i];
    entry.id = _binaryReader.readString();
    if (entry.id.empty() || _binaryReader.read(&entry.type, 4, 1) != 1 ||
        _binaryReader.read(&entry.offset, 4, 1) != 1) {
      clear();
      return false;
    }
  }
  return true;
}

// Leaves the reader at the start of the section's data, so a section reader can go on at once. An
// empty id matches the first entry of the type. If the offset of the matching entry cannot be
// reached the result is null, and later matches are not tried. The pointer leads into _references
// and is valid only while that table lives.
Bundle3D::Reference* Bundle3D::seekToFirstType(unsigned int type, const std::string& id) {
  for (uint32_t i = 0; i < _referenceCount; ++i) {
    Reference* entry = &_references[i];
    if (entry->type != type) continue;
    if (!id.empty() && entry->id != id) continue;
    if (!_binaryReader.seek(entry->offset, 0)) return nullptr;
    return entry;
  }
  return nullptr;
}

bool Bundle3D::loadMeshDatas(MeshDatas& meshdatas) {
  meshdatas.resetData();
  if (!_isBinary) return loadMeshDatasJson(meshdatas);
  // These versions hold a single mesh with numbered attributes; later ones hold a counted list of
  // meshes whose attributes are named by words.
  if (_version == "0.1" || _version == "0.2") return loadMeshDatasBinaryOld(meshdatas);
  return loadMeshDatasBinary(meshdatas);
}

bool Bundle3D::loadMaterials(MaterialDatas& materialdatas) {
  materialdatas.resetData();
  if (!_isBinary) return loadMaterialsJson(materialdatas);
  if (_version == "0.1" || _version == "0.2") return loadMaterialsBinaryOld(materialdatas);
  return loadMaterialsBinary(materialdatas);
}

bool Bundle3D::loadNodes(NodeDatas& nodedatas) {
  // The version is tested before the format, so an old layout has its nodes rebuilt from the skin
  // whether the bundle is binary or text.
  if (usesOldNodeLayout()) {
    loadNodesFromSkin(nodedatas);
  } else if (_isBinary) {
    loadNodesBinary(nodedatas);
  } else {
    loadNodesJson(nodedatas);
  }
  return true;
}

bool Bundle3D::loadSkinData(const std::string& /*id*/, SkinData* skindata) {
  if (skindata == nullptr) return false;
  skindata->resetData();
  return _isBinary ? loadSkinDataBinary(skindata) : loadSkinDataJson(skindata);
}

bool Bundle3D::loadAnimationData(const std::string& id, Animation3DData* animationdata) {
  if (animationdata == nullptr) return false;
  animationdata->resetData();
  return _isBinary ? loadAnimationDataBinary(id, animationdata)
                   : loadAnimationDataJson(id, animationdata);
}

bool Bundle3D::usesOldNodeLayout() const {
  return _version == "0.1" || _version == "0.2" || _version == "1.2";
}

// In these versions parseNodesRecursivelyBinary replaces the stored transform of some nodes with
// the identity.
bool Bundle3D::usesIdentityRule() const {
  return _version == "0.1" || _version == "0.2" || _version == "0.3" || _version == "0.4" ||
         _version == "0.5" || _version == "0.6";
}

// Builds node records from the skin's bones. The tree made from the parent-child links goes to
// skeleton, and one plain node carrying the skin bone names and inverse bind poses goes to nodes.
// When the skin cannot be read or the tree is too deep, that plain node is added without bones, so
// there is one in every case.
void Bundle3D::loadNodesFromSkin(NodeDatas& nodedatas) {
  SkinData skin;
  const auto appendPlainNode = [&nodedatas](const SkinData* from) {
    NodeData* node = new NodeData();
    ModelData* part = new ModelData();
    if (from != nullptr) {
      part->bones = from->skinBoneNames;
      part->invBindPose = from->inverseBindPoseMatrices;
    }
    node->modelNodeDatas.push_back(part);
    nodedatas.nodes.push_back(node);
  };
  if (!loadSkinData("", &skin)) {
    appendPlainNode(nullptr);
    return;
  }
  // Bones share one numbering, skin bones first and node bones after them, and rootBoneIndex and
  // boneChild are read by it too. With 2 skin bones and 1 node bone, index 2 is nodeBoneNames[0].
  const size_t skinCount = skin.skinBoneNames.size();
  const size_t total = skinCount + skin.nodeBoneNames.size();
  std::vector<NodeData*> bones(total);
  for (size_t i = 0; i < total; ++i) {
    NodeData* node = new NodeData();
    if (i < skinCount) {
      node->id = skin.skinBoneNames[i];
      if (i < skin.skinBoneOriginMatrices.size()) node->transform = skin.skinBoneOriginMatrices[i];
    } else {
      const size_t j = i - skinCount;
      node->id = skin.nodeBoneNames[j];
      // A parent named before its own link has no matrix of its own.
      if (j < skin.nodeBoneOriginMatrices.size()) node->transform = skin.nodeBoneOriginMatrices[j];
    }
    bones[i] = node;
  }
  // Links from a file may repeat a child or close a loop: a node joins one parent
  // only, never one of its own ancestors, and the tree stays within the depth limit.
  std::vector<int> parentOf(total, -1);
  const int root = skin.rootBoneIndex;
  for (const auto& entry : skin.boneChild) {
    const int parent = entry.first;
    if (parent < 0 || static_cast<size_t>(parent) >= total) continue;
    for (int child : entry.second) {
      // Drops indices out of range and links that would give the root a parent or a bone a second
      // one: the first link met for a child wins.
      if (child < 0 || static_cast<size_t>(child) >= total || child == root || parentOf[child] >= 0)
        continue;
      bool loop = false;
      // Walks from the parent to the top. With 1 already under 0, a link that puts 0 under 1
      // visits 1, then 0, finds the child and is dropped. The walk ends because each link accepted
      // so far has passed this same test.
      for (int up = parent; up >= 0; up = parentOf[up]) {
        if (up == child) {
          loop = true;
          break;
        }
      }
      if (loop) continue;
      parentOf[child] = parent;
      bones[parent]->children.push_back(bones[child]);
    }
  }
  bool tooDeep = false;
  for (size_t i = 0; i < total && !tooDeep; ++i) {
    int depth = 0;
    for (int up = static_cast<int>(i); up >= 0; up = parentOf[up]) {
      // The count includes the bone itself, so a chain of 1024 bones passes and one of 1025 does
      // not.
      if (++depth > kMaxNodeDepth) {
        tooDeep = true;
        break;
      }
    }
  }
  const bool rootOk = root >= 0 && static_cast<size_t>(root) < total && !tooDeep;
  // Bones outside the root's tree have no owner: delete them.
  for (size_t i = 0; i < total; ++i) {
    // A bone with a parent is skipped because it belongs to that parent. When the tree is too deep
    // rootOk is false, so the root is deleted as well.
    if (parentOf[i] >= 0 || (rootOk && static_cast<int>(i) == root)) continue;
    delete bones[i];
  }
  if (tooDeep) {
    gx::log("Bundle3D: %s: bone tree deeper than %d levels", _path.c_str(), kMaxNodeDepth);
    appendPlainNode(nullptr);
    return;
  }
  if (rootOk) nodedatas.skeleton.push_back(bones[root]);
  appendPlainNode(&skin);
}

// Gives an empty list when the file cannot be read, and also for a path of four characters or
// fewer. OBJ files go through the static loadObj; the temporary bundle serves the other formats.
std::vector<Vec3> Bundle3D::getTrianglesList(const std::string& path) {
  std::vector<Vec3> triangles;
  if (path.size() <= 4) return triangles;
  Bundle3D* bundle = createBundle();
  if (bundle == nullptr) return triangles;
  MeshDatas meshes;
  bool ok;
  if (FileUtils::getInstance()->getFileExtension(path) == ".obj") {
    MaterialDatas materials;
    NodeDatas nodes;
    ok = loadObj(meshes, materials, nodes, path);
  } else {
    ok = bundle->load(path) && bundle->loadMeshDatas(meshes);
  }
  destroyBundle(bundle);
  if (!ok) return triangles;
  for (const MeshData* mesh : meshes.meshDatas) {
    // The vertex size is in bytes and the vertex list in floats: a 32-byte vertex spans 8 floats,
    // so index 2 starts at element 16. The first three floats are taken as the position.
    const int stride = mesh->getPerVertexSize() / 4;
    for (const MeshData::IndexArray& list : mesh->subMeshIndices) {
      for (unsigned short i : list) {
        const size_t at = static_cast<size_t>(i) * static_cast<size_t>(stride);
        if (stride <= 0 || at + 3 > mesh->vertex.size()) continue;  // readers refuse these
        triangles.emplace_back(mesh->vertex[at], mesh->vertex[at + 1], mesh->vertex[at + 2]);
      }
    }
  }
  return triangles;
}

// Vertices that no index names do not widen the box. A stride under 4 bytes or an empty index list
// gives the box as reset leaves it.
AABB Bundle3D::calculateAABB(const std::vector<float>& vertex, int stride,
                             const std::vector<unsigned short>& index) {
  AABB box;
  box.reset();
  const int floatStride = stride / 4;
  if (floatStride <= 0) return box;
  for (unsigned short i : index) {
    const size_t at = static_cast<size_t>(i) * static_cast<size_t>(floatStride);
    if (at + 3 > vertex.size()) continue;
    const Vec3 point(vertex[at], vertex[at + 1], vertex[at + 2]);
    box.updateMinMax(&point, 1);
  }
  return box;
}

// For example, 80 floats at a 32-byte stride make 10 vertices, so 9 is the largest index that
// passes. The second test covers vertices shorter than a position: 6 floats at an 8-byte stride
// make 3 vertices, but index 2 would read elements 4 to 6 and is refused.
bool Bundle3D::indicesFitVertices(const std::vector<float>& vertex, int stride,
                                  const std::vector<unsigned short>& index) {
  if (index.empty()) return true;
  const size_t floatStride = stride > 0 ? static_cast<size_t>(stride / 4) : 0;
  if (floatStride == 0) return false;
  // Only the largest index matters; a plain max loop vectorises.
  unsigned short largest = 0;
  for (unsigned short i : index) largest = i > largest ? i : largest;
  return largest < vertex.size() / floatStride && largest * floatStride + 3 <= vertex.size();
}

// Serves both component types and texture wrap words. An unknown word gives 0, which the binary
// readers store as it is.
unsigned int Bundle3D::parseGLType(const std::string& str) {
  static const struct {
    const char* word;
    unsigned int value;
  } kTypes[] = {{"GL_BYTE", 0x1400},  {"GL_UNSIGNED_BYTE", 0x1401}, {"GL_SHORT", 0x1402},
                {"GL_UNSIGNED_SHORT", 0x1403}, {"GL_INT", 0x1404}, {"GL_UNSIGNED_INT", 0x1405},
                {"GL_FLOAT", 0x1406}, {"REPEAT", 0x2901}, {"CLAMP", 0x812F}};
  for (const auto& entry : kTypes)
    if (str == entry.word) return entry.value;
  return 0;
}

// The place in the table is the result, so the order must stay: "VERTEX_ATTRIB_NORMAL" gives 6, a
// number loadMeshDatasBinaryOld also assigns by hand. Unknown names give -1.
int Bundle3D::parseGLProgramAttribute(const std::string& str) {
  static const char* const kNames[] = {
      "VERTEX_ATTRIB_POSITION",   "VERTEX_ATTRIB_COLOR",      "VERTEX_ATTRIB_TEX_COORD",
      "VERTEX_ATTRIB_TEX_COORD1", "VERTEX_ATTRIB_TEX_COORD2", "VERTEX_ATTRIB_TEX_COORD3",
      "VERTEX_ATTRIB_NORMAL",     "VERTEX_ATTRIB_BLEND_WEIGHT", "VERTEX_ATTRIB_BLEND_INDEX",
      "VERTEX_ATTRIB_TANGENT",    "VERTEX_ATTRIB_BINORMAL"};
  for (int i = 0; i < static_cast<int>(sizeof kNames / sizeof kNames[0]); ++i)
    if (str == kNames[i]) return i;
  return -1;
}

TextureData::Usage Bundle3D::parseGLTextureType(const std::string& str) {
  static const char* const kNames[] = {"NONE",      "DIFFUSE", "EMISSIVE", "AMBIENT",
                                       "SPECULAR",  "SHININESS", "NORMAL", "BUMP",
                                       "TRANSPARENCY", "REFLECTION"};
  // The enum values follow the table's order starting from 1: "DIFFUSE", at position 1, becomes 2.
  for (int i = 0; i < static_cast<int>(sizeof kNames / sizeof kNames[0]); ++i)
    if (str == kNames[i]) return static_cast<TextureData::Usage>(i + 1);
  return TextureData::Unknown;
}

}  // namespace gx

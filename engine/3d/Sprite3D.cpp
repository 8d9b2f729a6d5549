/*
 * Builds a model sprite from a file or from the cache. Both paths go through the same steps: take
 * the vertex data, create the skeleton, walk the node tree, then attach the parts that hang on
 * bones. The order matters, because parts find their index data in _meshVertexDatas and their
 * bones in _skeleton. Skinned parts and those of single nodes become meshes of this sprite; others
 * become child sprites, and nodes without parts become plain nodes. A fresh load then leaves a
 * cache entry from which later sprites share vertex data, while each gets its own skeleton and
 * cloned program states.
 */
#include "3d/Sprite3D.h"

#include "3d/AttachNode.h"
#include "3d/Bundle3D.h"
#include "3d/Bundle3DData.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3DCache.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"

namespace gx {
namespace {

constexpr const char* kSprite3DEffectModelFolder = "EffectSystem/Model/";
constexpr GLuint kSprite3DLinear = 0x2601;

// The result points into the material's own list, so it is valid only as long as that data is;
// null if no texture has the usage.
const TextureData* sprite3DFirstTexture(const MaterialData& material, TextureData::Usage usage) {
  for (const TextureData& texture : material.textures)
    if (texture.type == usage) return &texture;
  return nullptr;
}

const MaterialData* sprite3DMaterialById(const MaterialDatas& materials, const std::string& id) {
  for (const MaterialData& material : materials.materials)
    if (material.id == id) return &material;
  return nullptr;
}

void sprite3DApplyTransform(Node* node, const Mat4& transform) {
  Vec3 scale, translation;
  Quaternion rotation;
  transform.decompose(&scale, &rotation, &translation);
  node->setPosition3D(translation);
  node->setRotationQuat(rotation);
  node->setScaleX(scale.x);
  node->setScaleY(scale.y);
  node->setScaleZ(scale.z);
}

// A part without a material id takes the first material's first diffuse texture.
bool sprite3DSetFirstMaterialTexture(Mesh* mesh, const ModelData& part, const MaterialDatas& materials) {
  // False tells the caller to look the material up by its id. True means the part is settled, even
  // if there was no material or diffuse texture to set.
  if (!part.materialId.empty()) return false;
  if (!materials.materials.empty())
    if (const TextureData* texture = sprite3DFirstTexture(materials.materials[0], TextureData::Diffuse))
      mesh->setTexture(texture->filename);
  return true;
}

}  // namespace

Sprite3D* Sprite3D::create() {
  auto* sprite = new Sprite3D();
  if (!sprite->init()) {
    // Deleted directly, since the sprite has not yet been handed to the autorelease pool.
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite3D* Sprite3D::create(const std::string& modelPath) {
  auto* sprite = new Sprite3D();
  if (!sprite->initWithFile(modelPath)) {
    delete sprite;
    return nullptr;
  }
  // Set directly: loading marks nothing dirty.
  sprite->contentSize_ = sprite->getBoundingBox().size;
  sprite->autorelease();
  return sprite;
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath) {
  Sprite3D* sprite = create(modelPath);
  if (sprite) sprite->setTexture(texturePath);
  return sprite;
}

Sprite3D::Sprite3D() { _attachNodes.max_load_factor(1.0f); }

Sprite3D::~Sprite3D() { releaseModel(); }

bool Sprite3D::init() { return Node::init(); }

// Gives back the references taken while loading. It runs on destruction and also before a new
// load, so it leaves the lists empty and the skeleton null, ready to be filled again.
void Sprite3D::releaseModel() {
  for (Mesh* mesh : _meshes) {
    // A script may keep the mesh: its visibility must no longer reach this sprite.
    mesh->setVisibilityCallback(nullptr);
    mesh->release();
  }
  _meshes.clear();
  for (MeshVertexData* data : _meshVertexDatas) data->release();
  _meshVertexDatas.clear();
  if (_skeleton) _skeleton->release();
  _skeleton = nullptr;
  removeAllAttachNode();
}

// Fills the three containers according to the file extension; an unknown extension fails. On
// failure they may be partly filled, and the caller still owns them.
bool Sprite3D::loadFromFile(const std::string& path, NodeDatas* nodeDatas, MeshDatas* meshDatas,
                            MaterialDatas* materialDatas) {
  FileUtils* files = FileUtils::getInstance();
  if (!files->isFileExist(path)) {
    logMissingFile("Sprite3D", path);
    return false;
  }
  const std::string fullPath = files->fullPathForFilename(path);
  const std::string extension = files->getFileExtension(path);
  if (extension == ".obj") return Bundle3D::loadObj(*meshDatas, *materialDatas, *nodeDatas, fullPath);
  if (extension != ".g3b" && extension != ".g3t") return false;
  Bundle3D* bundle = Bundle3D::createBundle();
  if (!bundle) return false;
  if (!bundle->load(fullPath)) {
    Bundle3D::destroyBundle(bundle);
    return false;
  }
  bundle->setModelRelativePath(path);
  // Stops at the first part that fails; the bundle is destroyed either way.
  const bool ok = bundle->loadMeshDatas(*meshDatas) && bundle->loadMaterials(*materialDatas) &&
                  bundle->loadNodes(*nodeDatas);
  Bundle3D::destroyBundle(bundle);
  return ok;
}

bool Sprite3D::initWithFile(const std::string& path) {
  // Dropped before the cache is consulted, because both ways of loading append to the mesh and
  // vertex data lists.
  releaseModel();
  if (loadFromCache(path)) return true;

  auto* meshDatas = new MeshDatas();
  auto* materialDatas = new MaterialDatas();
  auto* nodeDatas = new NodeDatas();
  if (!loadFromFile(path, nodeDatas, meshDatas, materialDatas)) {
    delete meshDatas;
    delete materialDatas;
    delete nodeDatas;
    return false;
  }
  // Has to run before addCacheEntry, which copies the vertex data and program states this call
  // creates.
  initFromData(nodeDatas, meshDatas, materialDatas);

  addCacheEntry(path, nodeDatas, materialDatas);
  // Only the raw mesh data is freed here. The node and material data were handed to the cache
  // entry, because loadFromCache rebuilds the tree from them.
  delete meshDatas;
  contentSize_ = getBoundingBox().size;
  return true;
}

void Sprite3D::addCacheEntry(const std::string& path, NodeDatas* nodeDatas, MaterialDatas* materialDatas) {
  auto* data = new Sprite3DCache::Sprite3DData();
  data->nodeDatas = nodeDatas;
  data->materialDatas = materialDatas;
  data->meshVertexDatas = _meshVertexDatas;
  // The entry takes its own references, so the shared data outlives this sprite.
  for (MeshVertexData* vertexData : data->meshVertexDatas) vertexData->retain();
  for (Mesh* mesh : _meshes) {
    GLProgramState* state = mesh->getGLProgramState();
    if (state) state->retain();
    // A missing state is stored as null, which keeps entry i in step with mesh i when
    // loadFromCache reads the list.
    data->programStates.push_back(state);
  }
  if (!Sprite3DCache::getInstance()->addSprite3DData(path, data)) delete data;
}

bool Sprite3D::initFromData(NodeDatas* nodeDatas, MeshDatas* meshDatas, MaterialDatas* materialDatas) {
  for (MeshData* meshData : meshDatas->meshDatas) {
    if (!meshData) continue;
    if (MeshVertexData* vertexData = MeshVertexData::create(*meshData)) {
      vertexData->retain();
      _meshVertexDatas.push_back(vertexData);
    }
  }
  _skeleton = Skeleton3D::create(nodeDatas->skeleton);
  if (_skeleton) _skeleton->retain();

  // With exactly one root node its parts become meshes of this sprite instead of child sprites.
  // Two root nodes with a boneless part each give two child sprites.
  const bool single = nodeDatas->nodes.size() == 1;
  for (NodeData* node : nodeDatas->nodes)
    if (node) buildNodeTree(node, this, *materialDatas, single);
  for (NodeData* node : nodeDatas->skeleton)
    if (node) attachPartSprites(node, *materialDatas);
  // Comes last, when the meshes are in place; the cached path clones stored states instead.
  genDefaultProgramStates(false);
  return true;
}

bool Sprite3D::loadFromCache(const std::string& path) {
  Sprite3DCache::Sprite3DData* data = Sprite3DCache::getInstance()->getSprite3DData(path);
  if (!data) return false;
  for (MeshVertexData* vertexData : data->meshVertexDatas) {
    vertexData->retain();
    _meshVertexDatas.push_back(vertexData);
  }
  // Built anew from the cached node data, so sprites made from one file can be posed
  // independently.
  _skeleton = Skeleton3D::create(data->nodeDatas->skeleton);
  if (_skeleton) _skeleton->retain();

  const bool single = data->nodeDatas->nodes.size() == 1;
  for (NodeData* node : data->nodeDatas->nodes)
    if (node) buildNodeTree(node, this, *data->materialDatas, single);
  for (NodeData* node : data->nodeDatas->skeleton)
    if (node) attachPartSprites(node, *data->materialDatas);

  for (size_t i = 0; i < _meshes.size(); ++i) {
    GLProgramState* state = i < data->programStates.size() ? data->programStates[i] : nullptr;
    // Cloned, so a uniform set on one sprite does not show on others from the same file. A mesh
    // without a stored state is left as it is.
    if (state) _meshes[i]->setGLProgramState(state->clone());
  }
  return true;
}

// Handles one node and then its children, which are built under whatever node came out of this
// step. A part that has bones, or whose node is the only one at its level, becomes a mesh of this
// sprite; any other part becomes a child sprite under the parent.
void Sprite3D::buildNodeTree(NodeData* nodeData, Node* parent, const MaterialDatas& materialDatas,
                             bool singleSprite) {
  Node* node = nullptr;
  for (ModelData* part : nodeData->modelNodeDatas) {
    if (!part) continue;
    if (!part->bones.empty() || singleSprite) {
      if (parent && singleSprite) parent->setName(nodeData->id);
      // A part whose index data is not found adds no mesh, but the node's transform is still
      // applied below.
      if (MeshIndexData* indexData = getMeshIndexData(part->subMeshId)) {
        Mesh* mesh = Mesh::create(nodeData->id, indexData, nullptr);
        mesh->retain();
        _meshes.push_back(mesh);
        if (_skeleton && !part->bones.empty())
          mesh->setSkin(MeshSkin::create(_skeleton, part->bones, part->invBindPose));
        // Showing or hiding a mesh changes the sprite's bounds, so the cached box is marked stale.
        // The callback holds a bare pointer to the sprite, which is why releaseModel clears it.
        mesh->setVisibilityCallback([this] { _aabbDirty = true; });

        if (!sprite3DSetFirstMaterialTexture(mesh, *part, materialDatas)) {
          const MaterialData* material = sprite3DMaterialById(materialDatas, part->materialId);
          const TextureData* texture = material ? sprite3DFirstTexture(*material, TextureData::Diffuse) : nullptr;
          if (texture) {
            // Effect models bring their own textures later.
            const bool effectModel = texture->filename.find(kSprite3DEffectModelFolder) != std::string::npos;
            mesh->setTexture(effectModel ? std::string() : texture->filename);
            Texture2D* loaded = mesh->getTexture();
            // The wrap modes from the file go only to a texture that was really loaded; the
            // default texture keeps its own parameters.
            if (loaded && !loaded->isDefaultTexture())
              loaded->setTexParameters({kSprite3DLinear, kSprite3DLinear, texture->wrapS, texture->wrapT});
          }
        }
      }
      sprite3DApplyTransform(this, nodeData->transform);
      node = this;
    } else {
      node = createPartSprite(nodeData, part, materialDatas);
      if (parent && node) parent->addChild(node);
    }
  }
  // A node without parts still carries a name and a transform for what lies below it, so it
  // becomes a plain node.
  if (nodeData->modelNodeDatas.empty()) {
    node = Node::create();
    if (node) {
      node->setName(nodeData->id);
      sprite3DApplyTransform(node, nodeData->transform);
      if (parent) parent->addChild(node);
    }
  }
  // The single-node rule is decided again at each level from the number of children. The node
  // passed down is null if a part sprite could not be made, hence the tests on the parent above.
  const bool singleChild = nodeData->children.size() == 1;
  for (NodeData* child : nodeData->children)
    if (child) buildNodeTree(child, node, materialDatas, singleChild);
}

// Makes a separate sprite for one part, or returns null if its index data is unknown. The result
// is autoreleased, so the caller has to add it to a parent to keep it.
Sprite3D* Sprite3D::createPartSprite(NodeData* nodeData, ModelData* modelData,
                                     const MaterialDatas& materialDatas) {
  MeshIndexData* indexData = getMeshIndexData(modelData->subMeshId);
  if (!indexData) return nullptr;
  auto* sprite = new Sprite3D();
  sprite->setName(nodeData->id);
  Mesh* mesh = Mesh::create(nodeData->id, indexData, nullptr);
  if (!sprite3DSetFirstMaterialTexture(mesh, *modelData, materialDatas)) {
    const MaterialData* material = sprite3DMaterialById(materialDatas, modelData->materialId);
    const TextureData* texture = material ? sprite3DFirstTexture(*material, TextureData::Diffuse) : nullptr;
    if (texture) {
      mesh->setTexture(texture->filename);
      if (Texture2D* loaded = mesh->getTexture()) {
        loaded->setTexParameters({kSprite3DLinear, kSprite3DLinear, texture->wrapS, texture->wrapT});
        // A transparency texture in the material marks the mesh as transparent; this is decided
        // only when the diffuse texture is there.
        mesh->setTransparent(sprite3DFirstTexture(*material, TextureData::Transparency) != nullptr);
      }
    }
  }
  sprite3DApplyTransform(sprite, nodeData->transform);
  // Takes a reference to the mesh and its vertex data, so the part does not depend on the sprite
  // that loaded the file.
  sprite->addMesh(mesh);
  sprite->autorelease();
  sprite->genDefaultProgramStates(false);
  return sprite;
}

// Parts stored on skeleton nodes, such as an item held in a hand, are placed under the attach node
// of the bone with the node's name. Several parts on one bone share that attach node. Without a
// matching bone the part is skipped, but the children are still visited.
void Sprite3D::attachPartSprites(NodeData* nodeData, const MaterialDatas& materialDatas) {
  for (ModelData* part : nodeData->modelNodeDatas) {
    if (!part) continue;
    AttachNode* attach = getAttachNode(nodeData->id);
    if (!attach) continue;
    if (Sprite3D* sprite = createPartSprite(nodeData, part, materialDatas)) attach->addChild(sprite);
  }
  for (NodeData* child : nodeData->children)
    if (child) attachPartSprites(child, materialDatas);
}

// Searches the vertex data in load order and returns the first match. The result belongs to its
// vertex data and is not retained for the caller.
MeshIndexData* Sprite3D::getMeshIndexData(const std::string& indexId) const {
  for (MeshVertexData* vertexData : _meshVertexDatas)
    if (MeshIndexData* indexData = vertexData->getMeshIndexDataById(indexId)) return indexData;
  return nullptr;
}

// Expects a non-null mesh. Its vertex data is retained once per added mesh, so meshes that share
// it put it in the list more than once; releaseModel releases it once per entry, which balances.
void Sprite3D::addMesh(Mesh* mesh) {
  MeshIndexData* indexData = mesh->getMeshIndexData();
  MeshVertexData* vertexData = indexData ? indexData->getMeshVertexData() : nullptr;
  if (vertexData) {
    vertexData->retain();
    _meshVertexDatas.push_back(vertexData);
  }
  mesh->retain();
  _meshes.push_back(mesh);
}

Mesh* Sprite3D::getMesh() const { return _meshes.empty() ? nullptr : _meshes[0]; }

Mesh* Sprite3D::getMeshByIndex(int index) const {
  // The sign is tested first, because a negative index cast to size_t would become a huge value.
  if (index < 0 || static_cast<size_t>(index) >= _meshes.size()) return nullptr;
  return _meshes[index];
}

Mesh* Sprite3D::getMeshByName(const std::string& name) const {
  for (Mesh* mesh : _meshes)
    if (mesh->getName() == name) return mesh;
  return nullptr;
}

// Created on first request and then found by bone name. The node is held twice, as a child of the
// sprite and through the map's own reference. Null means there is no skeleton or no bone of that
// name.
AttachNode* Sprite3D::getAttachNode(const std::string& boneName) {
  auto it = _attachNodes.find(boneName);
  if (it != _attachNodes.end()) return it->second;
  if (!_skeleton) return nullptr;
  Bone3D* bone = _skeleton->getBoneByName(boneName);
  if (!bone) return nullptr;
  AttachNode* attach = AttachNode::create(bone);
  addChild(attach);
  attach->retain();
  _attachNodes[boneName] = attach;
  return attach;
}

void Sprite3D::removeAttachNode(const std::string& boneName) {
  auto it = _attachNodes.find(boneName);
  if (it == _attachNodes.end()) return;
  // The map's reference keeps the node alive while it is taken out of the child list, so it is
  // released only afterwards. The entry goes last, since the iterator is used until then.
  removeChild(it->second, true);
  it->second->release();
  _attachNodes.erase(it);
}

void Sprite3D::removeAllAttachNode() {
  for (auto& entry : _attachNodes) {
    removeChild(entry.second, true);
    entry.second->release();
  }
  // Cleared after the loop, because erasing entries inside it would invalidate the iteration.
  _attachNodes.clear();
}

}  // namespace gx

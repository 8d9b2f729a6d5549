/*
 * Loads a 3D model by name into a sprite, sharing the parsed data between sprites through a cache
 * record. loadModel gives back the use of the old record, clears the sprite, builds the new model
 * through loadFromCache and only then takes a use of the new record. The first load turns the
 * record's meshes into vertex data, which later loads reuse. Parts made by createPartSprite get no
 * model name and so hold no use of the cache.
 */
#include "fx/SkinSprite3D.h"

#include <new>

#include "3d/Bundle3DData.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "base/Director.h"
#include "base/Quaternion.h"
#include "fx/SkinSprite3DCache.h"
#include "renderer/Material.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

constexpr GLuint kSkinSpriteLinear = 0x2601;
constexpr int kSkinSpriteNormalSemantic = 6;

const TextureData* skinSpriteFirstTexture(const MaterialData& material, TextureData::Usage usage) {
  for (const TextureData& texture : material.textures)
    if (texture.type == usage) return &texture;
  return nullptr;
}

const MaterialData* skinSpriteMaterialById(const MaterialDatas& materials, const std::string& id) {
  for (const MaterialData& material : materials.materials)
    if (material.id == id) return &material;
  return nullptr;
}

bool skinSpriteHasNormals(const Sprite3D* sprite) {
  for (Mesh* mesh : sprite->getMeshes())
    if (mesh && mesh->hasVertexAttrib(kSkinSpriteNormalSemantic)) return true;
  return false;
}

TextureCache* skinSpriteTextureCache() {
  Director* director = Director::peekInstance();
  return director ? director->getTextureCache() : nullptr;
}

}  // namespace

SkinSprite3D* SkinSprite3D::create() {
  auto* sprite = new (std::nothrow) SkinSprite3D();
  if (!sprite) return nullptr;
  if (!sprite->init()) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

SkinSprite3D::~SkinSprite3D() {
  if (!_modelName.empty()) giveBackUse();
  if (_specularTexture) _specularTexture->release();
  _specularTexture = nullptr;
}

// The record under this name may have been replaced since it was taken, so a use is given back
// only if the serial still matches. A sprite that loaded serial 3 leaves a record with serial 4
// alone.
void SkinSprite3D::giveBackUse() {
  SkinSprite3DCache* cache = SkinSprite3DCache::getInstance();
  const SkinSpriteData* data = cache->getSpriteData(_modelName);
  if (data && data->serial == _recordSerial) cache->releaseSpriteData(_modelName);
  _recordSerial = 0;
}

bool SkinSprite3D::pixelFormatHasAlpha(PixelFormat format) {
  return format == PixelFormat::RGBA8888 || format == PixelFormat::RGBA4444 || format == PixelFormat::PVRTC4A ||
         format == PixelFormat::PVRTC2A;
}

// Stops at the first texture with alpha in its own format or in a companion texture; the textures
// looked at are loaded on the way.
bool SkinSprite3D::materialsHaveAlphaTexture(const MaterialDatas& materials) {
  TextureCache* cache = skinSpriteTextureCache();
  if (!cache) return false;
  for (const MaterialData& material : materials.materials) {
    for (const TextureData& texture : material.textures) {
      Texture2D* loaded = cache->addImage(texture.filename);
      if (loaded && (pixelFormatHasAlpha(loaded->getPixelFormat()) || loaded->getAlphaTexture())) return true;
    }
  }
  return false;
}

bool SkinSprite3D::loadModel(const std::string& name) {
  if (!_modelName.empty()) giveBackUse();
  clearModel();
  _modelName = name;
  // The folder ends at the last '/' that is neither the name's first character nor
  // the one that ends it.
  _modelFolder.clear();
  // "a/b/m" gives "a/b/", while "m" and "/m.x" give an empty folder. The length check also keeps
  // size() - 2 from wrapping around for an empty or one-letter name.
  if (name.size() > 2) {
    const size_t slash = name.find_last_of('/', name.size() - 2);
    if (slash != std::string::npos && slash > 0) _modelFolder = name.substr(0, slash + 1);
  }
  SkinSprite3DCache* cache = SkinSprite3DCache::getInstance();
  bool loaded = loadFromCache(name);
  if (!loaded && cache->addSprite3DData(name)) loaded = loadFromCache(name);
  // The base class fallback in loadFromCache can succeed without a record in this cache; that
  // counts as a failure too, since there is nothing to retain.
  const SkinSpriteData* data = loaded ? cache->getSpriteData(name) : nullptr;
  if (!data) {
    // An empty name marks a sprite that holds no use, so neither the destructor nor the next load
    // tries to give one back.
    clearModel();
    _modelName.clear();
    _modelFolder.clear();
    return false;
  }
  cache->retainSpriteData(name);
  _recordSerial = data->serial;
  return true;
}

bool SkinSprite3D::loadFromCache(const std::string& name) {
  SkinSpriteData* data = SkinSprite3DCache::getInstance()->getSpriteData(name);
  if (!data) return Sprite3D::loadFromCache(name);
  if (!data->nodeDatas || !data->materialDatas) return false;
  // Runs once per record: the parsed meshes become vertex data retained for the record, then the
  // source is deleted and its null pointer makes later loads skip this block.
  if (data->meshDatas) {
    for (MeshData* meshData : data->meshDatas->meshDatas) {
      if (!meshData) continue;
      if (MeshVertexData* vertexData = MeshVertexData::create(*meshData)) {
        vertexData->retain();
        data->meshVertexDatas.push_back(vertexData);
      }
    }
    data->hasAlphaTexture = materialsHaveAlphaTexture(*data->materialDatas);
    delete data->meshDatas;
    data->meshDatas = nullptr;
  }
  for (MeshVertexData* vertexData : data->meshVertexDatas) {
    // This second reference is the sprite's own, so the vertex data stays alive for it even if the
    // record goes first.
    vertexData->retain();
    _meshVertexDatas.push_back(vertexData);
  }
  _skeleton = Skeleton3D::create(data->nodeDatas->skeleton);
  if (_skeleton) _skeleton->retain();

  const bool single = data->nodeDatas->nodes.size() == 1;
  for (NodeData* node : data->nodeDatas->nodes)
    if (node) buildNodeTree(node, this, *data->materialDatas, single);

  _hasNormals = skinSpriteHasNormals(this);
  for (size_t i = 0; !_hasNormals && i < _partSprites.size(); ++i) _hasNormals = skinSpriteHasNormals(_partSprites[i]);

  _hasAlphaTexture = data->hasAlphaTexture;
  if (data->boneBoxes) _boneBoxes = *data->boneBoxes;
  if (data->boneBoxNames) _boneBoxNames = *data->boneBoxNames;
  if (data->boneBoxTransforms) _boneBoxTransforms = *data->boneBoxTransforms;
  _hasClipBox = data->hasClipBox;
  if (_hasClipBox) _clipBoxTransform = data->clipBoxTransform;

  _specularColor = Vec4(1, 1, 1, 1);
  if (_specularTexture) _specularTexture->release();
  _specularTexture = nullptr;
  // Only a model with normals gets specular values, and only from its first material: entries 10
  // to 13 are the colour, and the texture of Ambient usage serves as the specular texture.
  // Otherwise the colour stays white with no texture.
  if (_hasNormals && !data->materialDatas->materials.empty()) {
    const MaterialData& first = data->materialDatas->materials[0];
    const float* v = first.materialValues;
    _specularColor = Vec4(v[10], v[11], v[12], v[13]);
    const TextureData* ambient = skinSpriteFirstTexture(first, TextureData::Ambient);
    TextureCache* cache = skinSpriteTextureCache();
    if (ambient && cache) {
      _specularTexture = cache->addImage(ambient->filename);
      if (_specularTexture) _specularTexture->retain();
    }
  }
  return true;
}

Sprite3D* SkinSprite3D::createPartSprite(NodeData* nodeData, ModelData* modelData,
                                         const MaterialDatas& materialDatas) {
  MeshIndexData* indexData = getMeshIndexData(modelData->subMeshId);
  if (!indexData) return nullptr;
  auto* sprite = new (std::nothrow) SkinSprite3D();
  if (!sprite) return nullptr;
  sprite->setName(nodeData->id);
  Mesh* mesh = Mesh::create(nodeData->id, indexData, nullptr);
  // A part without a material id takes just the diffuse texture of the first material, with no
  // filter, wrap or transparency set here. An id that matches no material sets no texture.
  if (modelData->materialId.empty() && !materialDatas.materials.empty()) {
    if (const TextureData* texture = skinSpriteFirstTexture(materialDatas.materials[0], TextureData::Diffuse))
      mesh->setTexture(texture->filename);
  } else if (const MaterialData* material = skinSpriteMaterialById(materialDatas, modelData->materialId)) {
    if (const TextureData* texture = skinSpriteFirstTexture(*material, TextureData::Diffuse)) {
      mesh->setTexture(texture->filename);
      if (Texture2D* loaded = mesh->getTexture()) {
        loaded->setTexParameters({kSkinSpriteLinear, kSkinSpriteLinear, texture->wrapS, texture->wrapT});
        mesh->setTransparent(skinSpriteFirstTexture(*material, TextureData::Transparency) != nullptr);
      }
    }
  }
  Vec3 scale, translation;
  Quaternion rotation;
  nodeData->transform.decompose(&scale, &rotation, &translation);
  sprite->setPosition3D(translation);
  sprite->setRotationQuat(rotation);
  sprite->setScaleX(scale.x);
  sprite->setScaleY(scale.y);
  sprite->setScaleZ(scale.z);
  sprite->addMesh(mesh);
  sprite->autorelease();
  sprite->genDefaultProgramStates(false);
  // Depth writing is switched on last, after the transparent flag and the default states are set,
  // so transparent meshes get it as well.
  const std::vector<Mesh*>& meshes = sprite->getMeshes();
  for (auto it = meshes.rbegin(); it != meshes.rend(); ++it)
    if (*it && (*it)->getMaterial()) (*it)->getMaterial()->getStateBlock()->setDepthWrite(true);
  _partSprites.push_back(sprite);
  return sprite;
}

void SkinSprite3D::clearModel() {
  releaseModel();
  _partSprites.clear();
  _hasAlphaTexture = false;
  _hasClipBox = false;
  _clipBoxTransform = Mat4();
  // loadFromCache copies boxes only when the record has them, so without this the next model would
  // keep the old ones.
  _boneBoxes.clear();
  _boneBoxNames.clear();
  _boneBoxTransforms.clear();
}

void SkinSprite3D::removePartSprites() {
  // The parts are detached and the list emptied together, so it keeps no pointer to a removed
  // part; meshes on the sprite itself stay.
  for (SkinSprite3D* part : _partSprites)
    if (part) part->removeFromParentAndCleanup(true);
  _partSprites.clear();
}

const MaterialDatas* SkinSprite3D::getMaterialDatas() const {
  // The result belongs to the cache record, not to the sprite, and is null if no record has this
  // name.
  const SkinSpriteData* data = SkinSprite3DCache::getInstance()->getSpriteData(_modelName);
  return data ? data->materialDatas : nullptr;
}

}  // namespace gx

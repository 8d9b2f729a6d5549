/*
 * Supplies materials for 3D meshes from built-in programs, from material files or from a program
 * state given by the caller. Built-in and file materials are kept as prototypes in static storage,
 * and requests for them return autoreleased clones, so a caller that wants to keep one must retain
 * it. A material made from a program state is not cached. The two release functions drop the
 * prototypes, and a later request builds them again.
 */
#include "3d/Sprite3DMaterial.h"

#include <new>
#include <unordered_map>

#include "platform/FileUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Technique.h"

namespace gx {
namespace {

// These values index both the program table and the prototype array, so a new entry needs the same
// position in the enum and the table; the count stays last because it sizes both.
enum BuiltInSprite3DMaterial {
  kUnlitSkinned,
  kDiffuseSkinned,
  kDiffuse,
  kUnlit,
  kUnlitNoTexture,
  kDiffuseNoTexture,
  kBumpedDiffuse,
  kBumpedDiffuseSkinned,
  kBuiltInSprite3DMaterialCount
};

struct BuiltInSprite3DMaterialSpec {
  const char* programKey;
  Sprite3DMaterial::MaterialType type;
};

// In creation order.
const BuiltInSprite3DMaterialSpec kBuiltInSprite3DMaterials[kBuiltInSprite3DMaterialCount] = {
    {ProgramKey::SkinPositionTexture3D, Sprite3DMaterial::MaterialType::UNLIT},
    {ProgramKey::SkinPositionNormalTexture3D, Sprite3DMaterial::MaterialType::DIFFUSE},
    {ProgramKey::PositionNormalTexture3D, Sprite3DMaterial::MaterialType::DIFFUSE},
    {ProgramKey::PositionTexture3D, Sprite3DMaterial::MaterialType::UNLIT},
    {ProgramKey::Position3D, Sprite3DMaterial::MaterialType::UNLIT_NOTEX},
    {ProgramKey::PositionNormal3D, Sprite3DMaterial::MaterialType::DIFFUSE_NOTEX},
    {ProgramKey::PositionBumpedNormalTexture3D, Sprite3DMaterial::MaterialType::BUMPED_DIFFUSE},
    {ProgramKey::SkinPositionBumpedNormalTexture3D, Sprite3DMaterial::MaterialType::BUMPED_DIFFUSE},
};

Sprite3DMaterial* builtInSprite3DMaterials[kBuiltInSprite3DMaterialCount] = {};

std::unordered_map<std::string, Sprite3DMaterial*>& sprite3DMaterialFileCache() {
  static std::unordered_map<std::string, Sprite3DMaterial*> cache;
  return cache;
}

}  // namespace

bool Sprite3DMaterial::initWithProgramState(GLProgramState* programState) {
  Technique* technique = Technique::createWithGLProgramState(this, programState);
  if (!technique) return false;
  addTechnique(technique);
  return true;
}

void Sprite3DMaterial::createBuiltInMaterial() {
  // Drops the references of an earlier run first, since the loop overwrites each slot and would
  // leak them.
  releaseBuiltInMaterial();
  GLProgramCache* programs = GLProgramCache::getInstance();
  for (int i = 0; i < kBuiltInSprite3DMaterialCount; ++i) {
    auto* material = new (std::nothrow) Sprite3DMaterial();
    if (!material) continue;
    GLProgram* program = programs ? programs->getGLProgram(kBuiltInSprite3DMaterials[i].programKey) : nullptr;
    GLProgramState* state = program ? GLProgramState::create(program) : nullptr;
    if (state && material->initWithProgramState(state)) material->type_ = kBuiltInSprite3DMaterials[i].type;
    // The slot keeps the reference that came with new; releaseBuiltInMaterial gives it back.
    builtInSprite3DMaterials[i] = material;
  }
}

Sprite3DMaterial* Sprite3DMaterial::createBuiltInMaterial(MaterialType type, bool skinned) {
  // One slot stands for the whole set, because the slots are filled together and emptied together.
  if (!builtInSprite3DMaterials[kDiffuse]) createBuiltInMaterial();
  Sprite3DMaterial* chosen = nullptr;
  switch (type) {
    case MaterialType::UNLIT:
      chosen = builtInSprite3DMaterials[skinned ? kUnlitSkinned : kUnlit];
      break;
    case MaterialType::DIFFUSE:
      chosen = builtInSprite3DMaterials[skinned ? kDiffuseSkinned : kDiffuse];
      break;
    case MaterialType::BUMPED_DIFFUSE:
      chosen = builtInSprite3DMaterials[skinned ? kBumpedDiffuseSkinned : kBumpedDiffuse];
      break;
    // The untextured types have a single prototype each, so skinned is ignored: UNLIT_NOTEX gives
    // slot 4 either way, while DIFFUSE gives slot 1 when skinned and slot 2 when not. CUSTOM has
    // no prototype and yields null.
    case MaterialType::UNLIT_NOTEX:
      chosen = builtInSprite3DMaterials[kUnlitNoTexture];
      break;
    case MaterialType::DIFFUSE_NOTEX:
      chosen = builtInSprite3DMaterials[kDiffuseNoTexture];
      break;
    default:
      break;
  }
  return chosen ? static_cast<Sprite3DMaterial*>(chosen->clone()) : nullptr;
}

void Sprite3DMaterial::releaseBuiltInMaterial() {
  // Iterates by reference so that the null lands in the array itself; with a copy, the slots would
  // still point at released materials and the next request would clone one.
  for (Sprite3DMaterial*& material : builtInSprite3DMaterials) {
    if (material) material->release();
    material = nullptr;
  }
}

Sprite3DMaterial* Sprite3DMaterial::createWithFilename(const std::string& path) {
  FileUtils* files = FileUtils::getInstance();
  // The resolved path is the key, so different spellings that resolve to one file share a
  // prototype. An empty result ends the request with null.
  const std::string key = files ? files->fullPathForFilename(path) : std::string();
  if (key.empty()) return nullptr;
  auto& cache = sprite3DMaterialFileCache();
  auto it = cache.find(key);
  if (it != cache.end()) return static_cast<Sprite3DMaterial*>(it->second->clone());
  auto* material = new (std::nothrow) Sprite3DMaterial();
  if (!material) return nullptr;
  if (!material->initWithFile(path)) {
    delete material;
    return nullptr;
  }
  material->type_ = MaterialType::CUSTOM;
  // The map takes over the reference from new, and the first caller gets a clone just like later
  // ones, so the prototype itself is not handed out.
  cache.emplace(key, material);
  return static_cast<Sprite3DMaterial*>(material->clone());
}

Sprite3DMaterial* Sprite3DMaterial::createWithGLStateProgram(GLProgramState* programState) {
  auto* material = new (std::nothrow) Sprite3DMaterial();
  if (!material) return nullptr;
  if (!material->initWithProgramState(programState)) {
    delete material;
    return nullptr;
  }
  material->type_ = MaterialType::CUSTOM;
  material->autorelease();
  return material;
}

void Sprite3DMaterial::releaseCachedMaterial() {
  auto& cache = sprite3DMaterialFileCache();
  // Clones already handed out are separate objects with their own counts and outlive this.
  for (auto& entry : cache) entry.second->release();
  cache.clear();
}

Material* Sprite3DMaterial::clone() const {
  auto* material = new (std::nothrow) Sprite3DMaterial();
  if (!material) return nullptr;
  RenderState::cloneInto(material);
  for (Technique* technique : getTechniques()) {
    Technique* copy = technique->clone();
    if (!copy) continue;
    // The copy must name the new material as its parent, not the one it was cloned from.
    copy->setParent(material);
    material->addTechnique(copy);
  }
  // The current technique is chosen by name because the source's pointer refers to its own
  // technique, not to the copy held by the clone.
  if (getTechnique()) material->setTechnique(getTechnique()->getName());
  material->type_ = type_;
  material->autorelease();
  return material;
}

}  // namespace gx

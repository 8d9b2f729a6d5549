// Drawing a 3D sprite: the world box, the built-in programs chosen from the
// vertex layout and the scene's lights, and the settings handed to every mesh.
#include <cstring>
#include <unordered_map>

#include "3d/BaseLight.h"
#include "3d/Mesh.h"
#include "3d/MeshVertexData.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "base/Director.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/RenderState.h"
#include "renderer/TextureCache.h"
#include "scene/Camera.h"
#include "scene/Scene.h"

namespace gx {
namespace {

constexpr uint32_t kSprite3DRenderAs3D = 8;
constexpr int kSprite3DAttribTexCoord = 2;
constexpr int kSprite3DAttribNormal = 6;
constexpr int kSprite3DAttribBlendWeight = 7;
constexpr int kSprite3DAttribBlendIndex = 8;

// Picks the program from what the vertices carry: a layout with attributes 2, 6, 7 and 8 gives
// SkinPositionNormalTexture3D when useLight is set and SkinPositionTexture3D when it is not.
// Normals alone do not make a mesh lit, and skinning needs both the blend indices and the weights.
const char* sprite3DProgramKey(const MeshVertexData* data, bool useLight) {
  const bool textured = data->hasVertexAttrib(kSprite3DAttribTexCoord);
  const bool lit = useLight && data->hasVertexAttrib(kSprite3DAttribNormal);
  const bool skinned =
      data->hasVertexAttrib(kSprite3DAttribBlendIndex) && data->hasVertexAttrib(kSprite3DAttribBlendWeight);
  if (textured) {
    if (skinned) return lit ? ProgramKey::SkinPositionNormalTexture3D : ProgramKey::SkinPositionTexture3D;
    return lit ? ProgramKey::PositionNormalTexture3D : ProgramKey::PositionTexture3D;
  }
  return lit ? ProgramKey::PositionNormal3D : ProgramKey::Position3D;
}

// One enabled light that shares a bit with the mask is enough: flag 2 passes mask 3 (2 & 3 = 2)
// but not mask 1 (2 & 1 = 0). Without a director or running scene the answer is unlit.
bool sprite3DSceneLights(unsigned int lightMask) {
  Director* director = Director::peekInstance();
  Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return false;
  for (BaseLight* light : scene->getLights())
    if (light->isEnabled() && (static_cast<unsigned int>(light->getLightFlag()) & lightMask) != 0) return true;
  return false;
}

}  // namespace

void Sprite3D::genDefaultProgramStates(bool useLight) {
  // Remembered so that draw can compare it with the current lights and rebuild the states only
  // when the answer flips.
  _programUsesLight = useLight;
  std::unordered_map<const MeshVertexData*, GLProgramState*> states;
  for (MeshVertexData* data : _meshVertexDatas) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(sprite3DProgramKey(data, useLight));
    states[data] = program ? GLProgramState::create(program) : nullptr;
  }
  for (Mesh* mesh : _meshes) {
    MeshIndexData* indexData = mesh->getMeshIndexData();
    // A mesh without index data looks up the null key; when no state is found the mesh keeps the
    // one it has.
    auto it = states.find(indexData ? indexData->getMeshVertexData() : nullptr);
    if (it == states.end() || !it->second) continue;
    // A new state starts with a single reference. The first mesh to retain it raises the count,
    // which tells the next mesh with the same vertex data to take a clone.
    GLProgramState* state = it->second;
    // The first mesh of a vertex data takes the state; the others get copies.
    mesh->setGLProgramState(state->getReferenceCount() == 1 ? state : state->clone());
  }
}

const AABB& Sprite3D::getAABB() const {
  const Mat4 world = getNodeToWorldTransform();
  // The cached box holds only while the world matrix is bit for bit the one it was computed with,
  // so moving the node or a parent needs no explicit invalidation. A mere difference in the sign
  // of a zero costs one extra computation.
  if (!_aabbDirty && std::memcmp(world.m, _nodeToWorldTransform.m, sizeof world.m) == 0) return _aabb;
  _aabb.reset();
  if (!_meshes.empty()) {
    for (Mesh* mesh : _meshes)
      if (mesh->isVisible()) _aabb.merge(mesh->getAABB());
    // The mesh boxes are merged in model space first, so the world matrix is applied once to the
    // sum; hidden meshes add nothing to it.
    _aabb.transform(world);
    _nodeToWorldTransform = world;
    _aabbDirty = false;
  }
  return _aabb;
}

// Drops the depth of the world box: corners (1, 2, 3) and (4, 6, 9) give a rectangle at (1, 2)
// that is 3 wide and 4 high.
Rect Sprite3D::getBoundingBox() const {
  const AABB& box = getAABB();
  return Rect(box._min.x, box._min.y, box._max.x - box._min.x, box._max.y - box._min.y);
}

void Sprite3D::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  // The extra bit is added to whatever the parent transform reports, so flags of 1 become 9 for
  // the draw below.
  const uint32_t flags = processParentTransform(parentTransform, parentFlags) | kSprite3DRenderAs3D;
  // The push must be matched by the pop at the end; the early return for a hidden node comes
  // before it, which keeps the stack balanced.
  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);
  visitChildrenAroundDraw(renderer, flags, isVisibleToVisitingCamera());
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void Sprite3D::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  // Culling comes first, so a sprite outside the frustum costs no bone update or program change.
  // With no visiting camera the test is skipped and the sprite is drawn.
  if (Camera* camera = Camera::getVisitingCamera())
    if (!camera->isVisibleInFrustum(&getAABB())) return;
  // Bones are updated before the palettes are marked dirty, so skins rebuild them from this
  // frame's pose.
  if (_skeleton) {
    _skeleton->updateBoneMatrix();
    for (Mesh* mesh : _meshes)
      if (MeshSkin* skin = mesh->getSkin()) skin->setPaletteDirty(true);
  }
  const Color3B& c = getDisplayedColor();
  const Vec4 color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, getDisplayedOpacity() / 255.0f);
  // Runs before the meshes are drawn so that a light switched on or off shows in the same frame.
  // Once setMaterial has assigned a material this step is skipped; otherwise a change of lights
  // would replace the chosen programs.
  if (_usingDefaultPrograms) {
    Director* director = Director::peekInstance();
    if (director && director->getRunningScene()) {
      const bool usingLight = sprite3DSceneLights(_lightMask);
      if (usingLight != _programUsesLight) genDefaultProgramStates(usingLight);
    }
  }
  for (Mesh* mesh : _meshes)
    mesh->draw(renderer, globalZOrder_, transform, flags, _lightMask, color, _forceDepthWrite);
}

void Sprite3D::setGLProgramState(GLProgramState* state) {
  Node::setGLProgramState(state);
  for (Mesh* mesh : _meshes) mesh->setGLProgramState(state);
}

void Sprite3D::setGLProgram(GLProgram* program) {
  GLProgramState* state = program ? GLProgramState::create(program) : nullptr;
  if (state) setGLProgramState(state);
}

Action* Sprite3D::runAction(Action* action) {
  // The flag outlasts the action; setForceDepthWrite(false) turns it off.
  _forceDepthWrite = true;
  return Node::runAction(action);
}

void Sprite3D::setBlendFunc(const BlendFunc& blendFunc) {
  if (blendFunc.src == _blend.src && blendFunc.dst == _blend.dst) return;
  _blend = blendFunc;
  for (Mesh* mesh : _meshes) mesh->setBlendFunc(blendFunc);
}

const BlendFunc& Sprite3D::getBlendFunc() const { return _blend; }

void Sprite3D::setTexture(const std::string& texturePath) {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  setTexture(cache ? cache->addImage(texturePath) : nullptr);
}

void Sprite3D::setTexture(Texture2D* texture) {
  for (Mesh* mesh : _meshes) mesh->setTexture(texture);
}

void Sprite3D::setMaterial(Material* material) { setMaterial(material, -1); }

void Sprite3D::setMaterial(Material* material, int meshIndex) {
  if (meshIndex == -1) {
    for (Mesh* mesh : _meshes) mesh->setMaterial(material);
  } else if (Mesh* mesh = getMeshByIndex(meshIndex)) {
    mesh->setMaterial(material);
  } else {
    return;
  }
  // Reached only when an index was accepted, so a call with a bad index leaves the automatic
  // choice of programs on.
  _usingDefaultPrograms = false;
}

Material* Sprite3D::getMaterial(int meshIndex) const {
  Mesh* mesh = getMeshByIndex(meshIndex);
  return mesh ? mesh->getMaterial() : nullptr;
}

void Sprite3D::setCullFace(uint32_t face) {
  for (Mesh* mesh : _meshes)
    if (Material* material = mesh->getMaterial()) material->getStateBlock()->setCullFaceSide(face);
}

void Sprite3D::setCullFaceEnabled(bool enabled) {
  for (Mesh* mesh : _meshes)
    if (Material* material = mesh->getMaterial()) material->getStateBlock()->setCullFace(enabled);
}

void Sprite3D::setForce2DQueue(bool force) {
  for (Mesh* mesh : _meshes) mesh->setForce2DQueue(force);
}

}  // namespace gx

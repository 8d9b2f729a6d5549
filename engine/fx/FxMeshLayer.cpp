/*
 * Shows a model file as an effect layer. MeshLayer owns the layer's place in the effect and
 * forwards restarts and time to one EffectModel, which reads its record, effect and animated
 * values back through that layer. The model loads its file, gives each mesh its own program state,
 * and from then on updates uniforms only when the uv or mask transform changes. Drawing is
 * deferred: draw() pushes a callback to the batch buffer, and drawMeshes() runs when the buffer
 * supplies the effect colour and horizon matrix.
 */
#include "fx/FxMeshLayer.h"

#include <cmath>
#include <new>

#include "3d/AttachNode.h"
#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"
#include "base/Director.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxProgram.h"
#include "fx/SkinAnimation3D.h"
#include "renderer/GLProgramState.h"
#include "renderer/Material.h"
#include "renderer/RenderState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx::fx {

namespace {

constexpr int kFxMeshColourSemantic = 1;

// Gives null for an empty path or when there is no director or texture cache, so callers must test
// the result.
Texture2D* fxMeshTexture(const std::string& path) {
  if (path.empty()) return nullptr;
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return cache ? cache->addImage(path) : nullptr;
}

}  // namespace

// ---- effect model ----

EffectModel* EffectModel::create(MeshLayer* layer) {
  auto* model = new (std::nothrow) EffectModel();
  if (!model) return nullptr;
  model->initWithLayer(layer);
  // Autoreleased, so the model lasts only if something retains it; MeshLayer adds it as a child
  // straight away.
  model->autorelease();
  return model;
}

EffectModel::~EffectModel() = default;

void EffectModel::initWithLayer(MeshLayer* layer) {
  owner_ = layer;
  const LayerArchetype* record = layer ? layer->getLayerArchetype() : nullptr;
  // The cast is valid only for a model record. For any other type the pointer stays null and the
  // update and draw methods do no effect work.
  layerArchetype_ = record && record->type == ELayerTypeModel ? static_cast<const MeshLayerArchetype*>(record) : nullptr;
  if (!layerArchetype_) return;
  FxEffect* effect = layer->getEffect();
  if (effect && effect->getBatchRenderer()) {
    buffer_ = effect->getBatchRenderer()->getCallbackBuffer(layerArchetype_->material.vboType);
    // One slot is enough because draw() pushes at most one callback per call.
    buffer_->addReserve(1);
  }
  // Loading comes first, since both the animation and the material are skipped while the model is
  // not loaded.
  loadModel(layerArchetype_->modelPath);
  // The action name works as a switch here: the animation is taken from the model's own file and
  // the name is not passed on.
  if (!layerArchetype_->actionName.empty()) playModelAction(layerArchetype_->modelPath, layerArchetype_->isCirclePlay);
  applyMaterial(layerArchetype_->material);
}

bool EffectModel::loadModel(const std::string& path) {
  // Lets genDefaultProgramStates() run again, as newly loaded meshes need their own states.
  programsBuilt_ = false;
  const bool loaded = !path.empty() && initWithFile(path);
  setLoaded(loaded);
  if (loaded) {
    genDefaultProgramStates(false);
    setPosition3D(Vec3(0, 0, 0));
    setRotation3D(Vec3(0, 0, 0));
    setScale(1);
  }
  return loaded;
}

void EffectModel::playModelAction(const std::string& path, bool loop) {
  if (!isLoaded() || path.empty()) return;
  SkinAnimation3D* animation = SkinAnimation3D::createWithFile(path, true);
  if (!animation) return;
  startAnimation(animation, 0);
  setLoop(loop);
}

void EffectModel::applyMaterial(const MaterialArchetype& material) {
  if (!isLoaded()) return;
  // With no texture in the material, the ones the model came with stay in place.
  if (!material.texture.empty()) setTexture(material.texture);
  for (Mesh* mesh : _meshes) {
    Material* meshMaterial = mesh->getMaterial();
    RenderState::StateBlock* block = meshMaterial ? meshMaterial->getStateBlock() : nullptr;
    if (!block) continue;
    block->setBlend(true);
    block->setBlendFunc(BlendFunc{material.blendSrc, material.blendDst});
    block->setDepthTest(material.depthTest);
    block->setDepthWrite(material.depthWrite);
    block->setCullFaceSide(GL_BACK);
    block->setCullFace(!material.doubleFace);
  }
}

// Builds the states once per load; without a record it leaves the flag clear, so a later call can
// still build them.
void EffectModel::genDefaultProgramStates(bool /*useLight*/) {
  if (programsBuilt_ || !layerArchetype_) return;
  programsBuilt_ = true;
  programBits_ = setUpProgramStates(layerArchetype_->material, true, uvTransform_, maskTransform_);
}

// Collects the feature bits that select a shader program, then hands each mesh a state with the
// starting uniforms. The bits are returned even when no program is available, in which case the
// meshes keep the states they had.
int64_t EffectModel::setUpProgramStates(const MaterialArchetype& material, bool vertexAlpha, TextureTransform& uv,
                                        TextureTransform& mask) {
  int64_t bits = 0;
  if (_skeleton && _skeleton->getBoneCount() > 0) bits |= kFxSkinned;
  if (material.uvRepeat) bits |= kFxUVRepeat;
  if (material.mask) bits |= kFxMask;
  if (material.horizonKill) bits |= kFxHorizonKill;
  if (material.rim) bits |= kFxRim | kFxNormal;
  if (material.colorKill) bits |= kFxColorKill;
  if (Texture2D* texture = fxMeshTexture(material.texture)) {
    if (texture->getAlphaTexture()) bits |= kFxSeparateAlpha;
  }
  if (vertexAlpha) {
    for (Mesh* mesh : _meshes) {
      // One mesh with vertex colours sets the bit for the whole model, because all its meshes use
      // the same program.
      if (mesh->hasVertexAttrib(kFxMeshColourSemantic)) bits |= kFxVertexAlpha;
    }
  }
  buildTextureTransform(uv, material, nullptr);
  if (material.mask) buildMaskTransform(mask, material, nullptr);
  GLProgramState* shared = getProgram(bits);
  if (!shared) return bits;
  Texture2D* maskTexture = material.mask ? fxMeshTexture(material.maskTexture) : nullptr;
  for (Mesh* mesh : _meshes) {
    // Uniform values live in the state, so each mesh gets a clone; writing to the shared one would
    // reach its other users.
    GLProgramState* state = shared->clone();
    if (!state) continue;
    if (material.rim) state->setUniformVec3("u_rimColor", Vec3(material.rimColor[0], material.rimColor[1], material.rimColor[2]));
    state->setUniformVec2("u_uAxis", uv.uAxis);
    state->setUniformVec2("u_vAxis", uv.vAxis);
    state->setUniformVec2("u_uvOffset", uv.origin);
    if (material.mask) {
      if (maskTexture) state->setUniformTexture("u_textureMask", maskTexture);
      state->setUniformVec2("u_uAxisMask", mask.uAxis);
      state->setUniformVec2("u_vAxisMask", mask.vAxis);
      state->setUniformVec2("u_uvOffsetMask", mask.origin);
    }
    mesh->setGLProgramState(state);
  }
  return bits;
}

void EffectModel::setUVUniforms() {
  for (Mesh* mesh : _meshes) {
    if (GLProgramState* state = mesh->getGLProgramState()) {
      state->setUniformVec2("u_uAxis", uvTransform_.uAxis);
      state->setUniformVec2("u_vAxis", uvTransform_.vAxis);
      state->setUniformVec2("u_uvOffset", uvTransform_.origin);
    }
  }
}

void EffectModel::setMaskUniforms() {
  for (Mesh* mesh : _meshes) {
    if (GLProgramState* state = mesh->getGLProgramState()) {
      state->setUniformVec2("u_uAxisMask", maskTransform_.uAxis);
      state->setUniformVec2("u_vAxisMask", maskTransform_.vAxis);
      state->setUniformVec2("u_uvOffsetMask", maskTransform_.origin);
    }
  }
}

// Moves the skeleton animation on, then applies pending uv and mask changes. Each dirty flag is
// cleared as it is consumed, so an animated change is built once.
void EffectModel::advance(float seconds) {
  SkinNode::update(seconds);
  if (!owner_ || !layerArchetype_) return;
  AnimatedValues& values = owner_->animatedValues();
  const MaterialArchetype& material = layerArchetype_->material;
  bool changed = false;
  if (values.uvDirty) {
    values.uvDirty = false;
    buildTextureTransform(uvTransform_, material, &values);
    // The rebuilt transform is scrolled in the same step, so this step's time is not lost.
    if (uvTransform_.scrolls) fx::advance(uvTransform_, seconds);
    changed = true;
  } else if (uvTransform_.scrolls) {
    fx::advance(uvTransform_, seconds);
    changed = true;
  }
  if (changed) setUVUniforms();
  if (values.maskDirty) {
    values.maskDirty = false;
    buildMaskTransform(maskTransform_, material, &values);
    setMaskUniforms();
  }
}

void EffectModel::onEnter() { Node::onEnter(); }

void EffectModel::onExit() { Node::onExit(); }

void EffectModel::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!owner_ || !owner_->isActive() || !buffer_ || !layerArchetype_) return;
  if (_skeleton) {
    // Bones are brought up to date at submission, and the palettes are marked so that the skins
    // pick up the new matrices.
    _skeleton->updateBoneMatrix();
    for (Mesh* mesh : _meshes)
      if (MeshSkin* skin = mesh->getSkin()) skin->setPaletteDirty(true);
  }
  if (_meshes.empty()) return;
  // The transform is captured by value because the caller's reference may be gone when the
  // callback runs. The model itself is captured as a bare pointer and must live until then.
  buffer_->push([this, renderer, transform, flags](const Vec4& colour, const Mat4& horizon) {
    drawMeshes(renderer, transform, flags, colour, horizon);
  });
}

void EffectModel::drawMeshes(Renderer* renderer, const Mat4& transform, uint32_t flags, const Vec4& effectColour,
                             const Mat4& horizon) {
  const MaterialArchetype& material = layerArchetype_->material;
  const float w = material.alpha + owner_->animatedValues().alpha;
  // Also covers negative sums, when a motion lowers alpha by more than the material has.
  if (w < 0.01f) return;
  const Color3B& shade = getDisplayedColor();
  // RGB carries both brightness and alpha, while the alpha channel leaves brightness out: bright 2
  // and w 0.5 give RGB 1 and alpha 0.5 when all other factors are 1.
  const float scale = material.bright * w;
  const Vec4 colour(material.colorOffset[0] * effectColour.x * shade.r / 255.0f * scale,
                    material.colorOffset[1] * effectColour.y * shade.g / 255.0f * scale,
                    material.colorOffset[2] * effectColour.z * shade.b / 255.0f * scale,
                    w * getDisplayedOpacity() / 255.0f * effectColour.w);
  Mat4 model = transform;
  // Models without bones get a quarter turn about X before the layer transform, which takes the
  // model's +Z to +Y. Skinned ones use the transform as it is.
  if (!(_skeleton && _skeleton->getBoneCount() > 0)) {
    Mat4 turn;
    Mat4::createRotationX(-static_cast<float>(M_PI) / 2, &turn);
    model = transform * turn;
  }
  if (material.horizonKill) {
    // Takes vertices from model space to the horizon's local space. It uses the turned model
    // matrix, so it must come after the turn above.
    const Mat4 toHorizon = horizon.getInversed() * model;
    for (Mesh* mesh : _meshes)
      if (GLProgramState* state = mesh->getGLProgramState()) state->setUniformMat4("u_horizonMatrix", toHorizon);
  }
  for (Mesh* mesh : _meshes) {
    mesh->setTransparent(true);
    mesh->draw(renderer, globalZOrder_, model, flags, _lightMask, colour, _forceDepthWrite);
  }
}

// ---- mesh layer ----

MeshLayer* MeshLayer::create() {
  auto* layer = new (std::nothrow) MeshLayer();
  if (!layer) return nullptr;
  layer->autorelease();
  return layer;
}

MeshLayer::~MeshLayer() = default;

void MeshLayer::initWithArchetype(const LayerArchetype* record) {
  // The base call comes first because EffectModel::create() reads the record and the effect back
  // from this layer.
  EmptyLayer::initWithArchetype(record);
  // A repeated call keeps the first model, even if the record differs.
  if (model_) return;
  model_ = EffectModel::create(this);
  if (model_) addChild(model_);
}

void MeshLayer::restart() {
  EmptyLayer::restart();
  if (model_) model_->replayAction();
}

void MeshLayer::advance(float seconds, float /*frameRate*/) {
  // While the layer is inactive, both the animation and the uv scroll stand still.
  if (active_ && model_) model_->advance(seconds);
}

// Hangs the child on a bone of the model, or directly on this layer when the name is empty, there
// is no model or the bone gives no attach node.
void MeshLayer::hangChild(EmptyLayer* child, const std::string& boneName) {
  if (child == nullptr) return;
  AttachNode* attach = !boneName.empty() && model_ ? model_->getAttachNode(boneName) : nullptr;
  if (!attach) {
    addLayer(child);
    return;
  }
  // This turns the attach node and not the child, so it affects everything hung under that node.
  if (effect_ && effect_->getMode() > 1) attach->setRotation3D(Vec3(90, 0.0001f, 0.0001f));
  attach->addChild(child);
  // The child is listed with this layer only once it really has the attach node as its parent.
  if (child->getParent() == attach) listLayer(child);
}

}  // namespace gx::fx

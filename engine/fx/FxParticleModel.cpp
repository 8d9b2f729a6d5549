/*
 * Draws one mesh particle in two stages. drawParticle works out the model matrix, tint and texture
 * frame at once, then queues a callback; drawMeshes runs from that callback, when the buffer
 * supplies a colour and the horizon matrix. The stages share modelMatrix_ and tint_, so a model
 * can serve only one particle per queued draw.
 */
#include "fx/FxParticleModel.h"

#include <new>

#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMotion.h"
#include "fx/FxParticle.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxTextureTransform.h"
#include "renderer/GLProgramState.h"

namespace gx::fx {

namespace {

constexpr float kModelInvisibleAlpha = 0.01f;

}  // namespace

ParticleModel* ParticleModel::create(const ParticleArchetype* archetype, const MaterialArchetype* material,
                                     CallbackBatchBuffer* buffer, AnimatedValues* animatedValues) {
  auto* model = new (std::nothrow) ParticleModel();
  if (!model) return nullptr;
  model->autorelease();
  model->archetype_ = archetype;
  model->material_ = material;
  model->buffer_ = buffer;
  model->animatedValues_ = animatedValues;
  if (archetype && model->loadModel(archetype->meshPath) && material) model->applyMaterial(*material);
  return model;
}

ParticleModel::~ParticleModel() = default;

void ParticleModel::genDefaultProgramStates(bool) {
  if (programsBuilt_ || !material_) return;
  // Set before the build so that later calls leave the programs alone. Without a material it stays
  // false, and a later call can still build them.
  programsBuilt_ = true;
  TextureTransform uv, mask;
  setUpProgramStates(*material_, false, uv, mask);
}

void ParticleModel::drawParticle(Renderer* renderer, const Mat4& transform, uint32_t flags, const Particle& p) {
  if (!isLoaded() || !archetype_ || !buffer_) return;
  if (_skeleton) {
    _skeleton->updateBoneMatrix();
    for (Mesh* mesh : _meshes)
      if (MeshSkin* skin = mesh->getSkin()) skin->setPaletteDirty(true);
  }
  Mat4 s;
  Mat4::createScale(p.size, p.size, p.size, &s);
  if (archetype_->useAutoRotation) {
    Mat4 spin;
    Mat4::createRotationAxisAngle(p.rotationAxis, -p.angle, &spin);
    s.multiply(spin);
  }
  if (!(_skeleton && _skeleton->getBoneCount() > 0)) s.rotateX(-1.5707964f);
  // The translation is written last, straight into the matrix, so neither size nor spin affects
  // it: a vertex is turned and scaled about the model's origin and only then moved.
  s.m[12] = p.position.x;
  s.m[13] = p.position.y;
  s.m[14] = p.position.z;
  modelMatrix_ = transform * s;
  tint_ = Vec4(p.color.x, p.color.y, p.color.z, p.alpha);
  if (archetype_->uvStepAnim) {
    const float uLow = p.uvRect[0], vLow = p.uvRect[1], uHigh = p.uvRect[2], vHigh = p.uvRect[3];
    for (Mesh* mesh : _meshes) {
      if (GLProgramState* state = mesh->getGLProgramState()) {
        // V is flipped here: a frame of {0.5, 0, 1, 0.5} gives the axes (0.5, 0) and (0, -0.5)
        // with offset (0.5, 1), so V runs from 1 down to 0.5.
        state->setUniformVec2("u_uAxis", Vec2(uHigh - uLow, 0));
        state->setUniformVec2("u_vAxis", Vec2(0, vLow - vHigh));
        state->setUniformVec2("u_uvOffset", Vec2(uLow, 1 - vLow));
      }
    }
  }
  // The callback holds a bare pointer to this model, which must stay alive until the buffer has
  // run it.
  buffer_->push([this, renderer, flags](const Vec4& colour, const Mat4& horizon) {
    drawMeshes(renderer, flags, colour, horizon);
  });
}

void ParticleModel::drawMeshes(Renderer* renderer, uint32_t flags, const Vec4& c, const Mat4& horizon) {
  if (!material_) return;
  const MaterialArchetype& material = *material_;
  // Material alpha 0.8, animated alpha -0.3 and tint alpha 0.5 give 0.25. The colour below is
  // multiplied by this value too, while c.w scales only the final alpha.
  const float a = (material.alpha + (animatedValues_ ? animatedValues_->alpha : 0.0f)) * tint_.w;
  if (a < kModelInvisibleAlpha) return;
  const float* t = material.colorOffset;
  const float b = material.bright;
  const Vec4 colour(t[0] * tint_.x * c.x * b * a, t[1] * tint_.y * c.y * b * a, t[2] * tint_.z * c.z * b * a, a * c.w);
  if (material.horizonKill) {
    const Mat4 toHorizon = horizon.getInversed() * modelMatrix_;
    for (Mesh* mesh : _meshes)
      if (GLProgramState* state = mesh->getGLProgramState()) state->setUniformMat4("u_horizonMatrix", toHorizon);
  }
  for (Mesh* mesh : _meshes) {
    mesh->setTransparent(true);
    mesh->draw(renderer, globalZOrder_, modelMatrix_, flags, _lightMask, colour, _forceDepthWrite);
  }
}

}  // namespace gx::fx

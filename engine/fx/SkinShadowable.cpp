/*
 * Draws a model with frustum culling and, when shadows are on, turns its meshes and those of its
 * parts into shadow records. visit() runs the normal visit first and then submits the records, so
 * a model culled in draw() still casts its shadow. submitShadows splits each model-view matrix
 * around the shadow node and works out the offset from the global settings; SkinShadowRenderer
 * paints the result later. With a clip box, a command that writes only depth is queued ahead of
 * the meshes.
 */
#include "fx/SkinShadowable.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <new>

#include "3d/Mesh.h"
#include "3d/Skeleton3D.h"
#include "base/RefLiveSet.h"
#include "fx/SkinSetting.h"
#include "fx/SkinShader.h"
#include "fx/SkinShadowRenderer.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"

namespace gx {

namespace {

bool skinShadowHasBones(const Sprite3D* model) {
  const Skeleton3D* skeleton = model->getSkeleton();
  return skeleton != nullptr && skeleton->getBoneCount() > 0;
}

// Models without bones are stored lying down and turned upright when drawn.
Mat4 skinShadowUpright(const Mat4& transform) {
  // The turn stands on the right of the product, so it acts on the vertices before the transform:
  // a point stored at z = 1 ends up at y = 1.
  Mat4 rotation;
  Mat4::createRotationX(static_cast<float>(-M_PI / 2), &rotation);
  return transform * rotation;
}

// A unit cube about the origin, 12 triangles.
const GLfloat kSkinClipCube[36 * 3] = {
    -0.5f, -0.5f, 0.5f,  0.5f,  -0.5f, 0.5f,  0.5f,  0.5f,  0.5f,  -0.5f, -0.5f, 0.5f,  0.5f,  0.5f,  0.5f,
    -0.5f, 0.5f,  0.5f,  0.5f,  -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, 0.5f,  -0.5f, 0.5f,  -0.5f, -0.5f,
    -0.5f, 0.5f,  -0.5f, 0.5f,  0.5f,  -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, 0.5f,  -0.5f, 0.5f,  0.5f,
    -0.5f, -0.5f, -0.5f, -0.5f, 0.5f,  0.5f,  -0.5f, 0.5f,  -0.5f, 0.5f,  -0.5f, 0.5f,  0.5f,  -0.5f, -0.5f,
    0.5f,  0.5f,  -0.5f, 0.5f,  -0.5f, 0.5f,  0.5f,  0.5f,  -0.5f, 0.5f,  0.5f,  0.5f,  -0.5f, 0.5f,  0.5f,
    0.5f,  0.5f,  0.5f,  0.5f,  0.5f,  -0.5f, -0.5f, 0.5f,  0.5f,  0.5f,  0.5f,  -0.5f, -0.5f, 0.5f,  -0.5f,
    -0.5f, -0.5f, -0.5f, 0.5f,  -0.5f, -0.5f, 0.5f,  -0.5f, 0.5f,  -0.5f, -0.5f, -0.5f, 0.5f,  -0.5f, 0.5f,
    -0.5f, -0.5f, 0.5f};

}  // namespace

SkinShadowable* SkinShadowable::create() {
  auto* model = new (std::nothrow) SkinShadowable();
  if (!model) return nullptr;
  if (!model->init()) {
    delete model;
    return nullptr;
  }
  model->autorelease();
  return model;
}

SkinShadowable::~SkinShadowable() = default;

void SkinShadowable::clearModel() { SkinSprite3D::clearModel(); }

void SkinShadowable::setShadowNode(Node* node) {
  if (node == shadowNode_) return;
  RefLiveSet::add(node);
  shadowNode_ = node;
}

void SkinShadowable::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  Sprite3D::visit(renderer, parentTransform, parentFlags);
  if (!shadowEnabled_ || !SkinSetting::isShadowEnabled()) return;
  // Must come before any use of the node: the pointer is not owned, so a destroyed node is dropped
  // here and identity is used instead.
  if (shadowNode_ != nullptr && RefLiveSet::contains(shadowNode_) == nullptr) shadowNode_ = nullptr;
  const Mat4 world = shadowNode_ != nullptr ? shadowNode_->getNodeToWorldTransform() : Mat4::IDENTITY;
  submitShadows(this, world, true, hasClipBox());
  for (SkinSprite3D* part : _partSprites) submitShadows(part, world, false, hasClipBox());
  SkinShadowRenderer::getInstance()->queueCommand(renderer);
}

void SkinShadowable::submitShadows(SkinSprite3D* model, const Mat4& world, bool rotate, bool clip) {
  // Only the model itself is turned, and only without bones, as in draw(); otherwise the
  // silhouette would not match the drawn model.
  rotate = rotate && !skinShadowHasBones(model);
  const Mat4 modelView = rotate ? skinShadowUpright(model->getModelViewTransform()) : model->getModelViewTransform();
  Mat4 drawMatrix = modelView;
  Mat4 preMatrix = Mat4::IDENTITY;
  if (shadowNode_ != nullptr) {
    drawMatrix = world;
    // drawMatrix times preMatrix is again the model-view, split so that preMatrix gives positions
    // in the node's space. With the node at x = 10 and the model at x = 12, preMatrix moves by 2.
    preMatrix = world.getInversed() * modelView;
  }
  Vec2 offset(0, 0);
  const float length = SkinSetting::getShadowParam2();
  if (length > 0) {
    float angle = SkinSetting::getShadowParam1();
    if (shadowNode_ != nullptr) angle += shadowNode_->getRotation();
    // The angle is in degrees and its sign is flipped. With length 2, a setting of 60 and a node
    // turned by 30, the angle is 90 and the offset (-2, 0); at angle 0 it is (0, 2).
    const float radians = -angle * 0.017453292f;
    offset = Vec2(length * std::sin(radians), length * std::cos(radians));
  }
  SkinShadowRenderer* shadows = SkinShadowRenderer::getInstance();
  const std::vector<Mesh*>& meshes = model->getMeshes();
  for (auto it = meshes.rbegin(); it != meshes.rend(); ++it)
    shadows->addShadow(*it, preMatrix, drawMatrix, offset, model->hasAlphaTexture(), clip);
}

void SkinShadowable::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (Camera* camera = Camera::getVisitingCamera())
    if (!camera->isVisibleInFrustum(&getAABB())) return;
  if (hasClipBox()) {
    clipCommand_.init(0);
    clipCommand_.setTransparent(false);
    clipCommand_.set3D(true);
    clipCommand_.func = [this] { drawClipBox(); };
    renderer->addCommand(&clipCommand_);
  }
  const Color3B& c = getDisplayedColor();
  const Vec4 color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, getDisplayedOpacity() / 255.0f);
  const Mat4 meshTransform = skinShadowHasBones(this) ? transform : skinShadowUpright(transform);
  for (Mesh* mesh : _meshes)
    mesh->draw(renderer, globalZOrder_, meshTransform, flags, _lightMask, color, _forceDepthWrite);
}

void SkinShadowable::drawClipBox() {
  GLProgramState* state = SkinShader::getProgramClip();
  if (state == nullptr) return;
  gl::Api& api = gl::api();
  const GLboolean depthTestWasOn = api.isEnabled(GL_DEPTH_TEST);
  GLboolean depthWrite = GL_TRUE;
  api.getBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  // GL writes no depth while the depth test is off, so both the test and the mask are forced on
  // for the cube and put back at the end.
  api.enable(GL_DEPTH_TEST);
  api.depthMask(GL_TRUE);
  // The cube comes from client memory: a buffer a script left bound would be read instead.
  GL::unbindArrayBuffer();
  state->setVertexAttribPointer("a_position", 3, GL_FLOAT, GL_FALSE, 0, const_cast<GLfloat*>(kSkinClipCube));
  state->apply(getModelViewTransform() * getClipBoxTransform());
  // Source times 0 plus destination times 1 leaves the colour as it was, so the cube shows up in
  // the depth buffer only.
  GL::blendFunc(GL_ZERO, GL_ONE);
  api.drawArrays(GL_TRIANGLES, 0, 36);
  Renderer::countDraw(1, 36);
  if (!depthTestWasOn) api.disable(GL_DEPTH_TEST);
  api.depthMask(depthWrite);
}

}  // namespace gx

// An open cylinder or cone of an effect: a shared triangle strip that the cylinder
// program bends by its radii, height and circumference.
#include <algorithm>
#include <map>
#include <vector>

#include "base/Director.h"
#include "fx/FxEffect.h"
#include "fx/FxGeometry.h"
#include "fx/FxGeometryShapes.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMotion.h"
#include "fx/FxProgram.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "renderer/VertexBuffer.h"
#include "scene/Camera.h"

namespace gx::fx {

namespace {

constexpr float kCylinderInvisibleAlpha = 0.01f;

// Process-wide strips by key, retained until purged.
std::map<int32_t, VertexBuffer*>& fxCylinderStrips() {
  static std::map<int32_t, VertexBuffer*> strips;
  return strips;
}

// Finds or builds the strip for an edge count and texture mode; cylinders with the same key share
// one buffer. A failure is not stored, so the next cylinder with that key tries again.
VertexBuffer* fxCylinderStrip(int32_t edges, bool sphere) {
  const int32_t key = cylinderStripKey(edges, sphere);
  auto& strips = fxCylinderStrips();
  auto found = strips.find(key);
  if (found != strips.end()) return found->second;
  std::vector<CylinderVertex> vertices;
  if (!buildCylinderStrip(edges, sphere, &vertices)) return nullptr;
  VertexBuffer* buffer = VertexBuffer::create(sizeof(CylinderVertex), static_cast<int>(vertices.size()), GL_STATIC_DRAW);
  if (!buffer) return nullptr;
  // The map holds this reference, and purgeSharedBuffers gives it back.
  buffer->retain();
  buffer->updateVertices(vertices.data(), static_cast<int>(vertices.size()), 0);
  strips.emplace(key, buffer);
  return buffer;
}

RenderState::StateBlock* fxCylinderBlock(void* block) { return static_cast<RenderState::StateBlock*>(block); }

}  // namespace

// Cylinders keep their strip as a plain pointer without a retain, so one that was set up before
// this call must not draw after it.
void GeometryCylinder::purgeSharedBuffers() {
  for (auto& entry : fxCylinderStrips()) entry.second->release();
  fxCylinderStrips().clear();
}

VertexBuffer* GeometryCylinder::sharedBuffer(int32_t key) {
  auto found = fxCylinderStrips().find(key);
  return found == fxCylinderStrips().end() ? nullptr : found->second;
}

GeometryCylinder::~GeometryCylinder() {
  if (programState_) programState_->release();
  if (texture_) texture_->release();
  if (stateBlock_) fxCylinderBlock(stateBlock_)->release();
}

// Reads the layer's effect, which must be set by now: without an effect or its batch renderer,
// buffer_ stays null and draw returns at once.
void GeometryCylinder::setup() {
  const GeometryLayerArchetype& record = getArchetype();
  const MaterialArchetype& material = record.material;
  const int32_t edges = cylinderEdgeCount(record.edges);
  segments_ = cylinderSegments(edges);
  vertexBuffer_ = fxCylinderStrip(edges, record.isSphereTexture);
  if (FxEffect* effect = getOwner().getEffect(); effect && effect->getBatchRenderer()) {
    buffer_ = effect->getBatchRenderer()->getCallbackBuffer(material.vboType);
    buffer_->addReserve(1);
  }
  command_.func = [this] { drawGL(); };
  if (!material.texture.empty()) {
    Director* director = Director::peekInstance();
    TextureCache* cache = director ? director->getTextureCache() : nullptr;
    texture_ = cache ? cache->addImage(material.texture) : nullptr;
    if (texture_) texture_->retain();
  }
  int64_t bits = kFxCylinder;
  // The bits choose the program variant, and the separate alpha texture is known only once the
  // texture is loaded, so the texture has to come first.
  if (texture_ && texture_->getAlphaTexture()) bits |= kFxSeparateAlpha;
  if (material.uvRepeat) bits |= kFxUVRepeat;
  if (material.colorKill) bits |= kFxColorKill;
  if (material.mask) bits |= kFxMask;
  if (material.horizonKill) bits |= kFxHorizonKill;
  // A clone keeps this cylinder's uniforms apart from those of other cylinders on the same
  // program.
  if (GLProgramState* shared = getProgram(bits)) programState_ = shared->clone();
  if (programState_) {
    programState_->retain();
    programState_->setVertexAttribBufferOffset("a_uvah", 4, GL_FLOAT, GL_FALSE, sizeof(CylinderVertex), 0);
    buildTextureTransform(uvTransform_, material, nullptr);
    setUVUniforms();
    programState_->setUniformVec4("u_udhc", Vec4(record.upRadius, record.downRadius, record.height, 1));
  }
  RenderState::StateBlock* block = RenderState::StateBlock::create();
  if (block) {
    block->retain();
    stateBlock_ = block;
    block->setBlend(true);
    block->setBlendFunc(BlendFunc{material.blendSrc, material.blendDst});
    block->setDepthTest(material.depthTest);
    block->setDepthWrite(material.depthWrite);
    block->setCullFaceSide(GL_BACK);
    block->setCullFace(!material.doubleFace);
  }
}

void GeometryCylinder::setUVUniforms() {
  programState_->setUniformVec2("u_uAxis", uvTransform_.uAxis);
  programState_->setUniformVec2("u_vAxis", uvTransform_.vAxis);
  programState_->setUniformVec2("u_uvOffset", uvTransform_.origin);
}

void GeometryCylinder::advance(float seconds) {
  if (!programState_) return;
  const MaterialArchetype& material = getArchetype().material;
  AnimatedValues& animated = getOwner().animatedValues();
  if (animated.uvDirty) {
    animated.uvDirty = false;
    buildTextureTransform(uvTransform_, material, &animated);
    // The fx:: prefix is needed: a plain advance would find this class's own method, which hides
    // the free function.
    if (uvTransform_.scrolls) fx::advance(uvTransform_, seconds);
    setUVUniforms();
  } else if (uvTransform_.scrolls) {
    fx::advance(uvTransform_, seconds);
    setUVUniforms();
  } else {
    return;
  }
  if (animated.maskDirty && material.mask) {
    animated.maskDirty = false;
    buildMaskTransform(maskTransform_, material, &animated);
    programState_->setUniformVec2("u_uAxisMask", maskTransform_.uAxis);
    programState_->setUniformVec2("u_vAxisMask", maskTransform_.vAxis);
    programState_->setUniformVec2("u_uvOffsetMask", maskTransform_.origin);
  }
}

// First of three steps: draw queues a callback, runCallback sets the colour and adds command_ to
// the renderer, and drawGL issues the GL calls. transform_ carries the matrix from step to step,
// and the callback captures this and the renderer as pointers, so both must outlive it.
void GeometryCylinder::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
  if (!buffer_ || !programState_ || !vertexBuffer_ || !stateBlock_) return;
  transform_ = transform;
  const GeometryLayerArchetype& record = getArchetype();
  AnimatedValues& animated = getOwner().animatedValues();
  if (animated.shapeDirty) {
    animated.shapeDirty = false;
    // Animated radii are offsets on the record's: 10 with an animated 2 gives 12. The height stays
    // as recorded, and the circumference takes the place of the 1 sent by setup.
    programState_->setUniformVec4("u_udhc", Vec4(record.upRadius + animated.upRadius,
                                                 record.downRadius + animated.downRadius, record.height,
                                                 animated.circumference));
  }
  buffer_->push([this, renderer](const Vec4& colour, const Mat4& horizon) { runCallback(renderer, colour, horizon); });
}

void GeometryCylinder::runCallback(Renderer* renderer, const Vec4& colour, const Mat4& horizon) {
  if (!renderer) return;
  const MaterialArchetype& material = getArchetype().material;
  // With a material alpha of 0.5 and an animated -0.495 the sum is 0.005, below the limit of 0.01,
  // so no command is added.
  const float a = std::max(material.alpha + getOwner().animatedValues().alpha, 0.0f);
  if (a < kCylinderInvisibleAlpha) return;
  const float* t = material.colorOffset;
  const float b = material.bright;
  // The colour channels are already multiplied by the alpha: an offset of 0.5, bright 2, a of 0.5
  // and a batch colour of 1 give 0.5 * 2 * 0.5 = 0.5.
  programState_->setUniformVec4("u_color", Vec4(t[0] * b * a * colour.x, t[1] * b * a * colour.y,
                                                t[2] * b * a * colour.z, a * colour.w));
  // The inverse horizon matrix times the layer transform takes a vertex from the layer's space
  // into the horizon's. It is sent only for horizonKill, the flag that also adds the program bit
  // in setup.
  if (material.horizonKill) programState_->setUniformMat4("u_horizonMatrix", horizon.getInversed() * transform_);
  Camera* camera = Camera::getVisitingCamera();
  command_.init(getOwner().getGlobalZOrder(), transform_, 0);
  if (camera && camera->getCameraFlag() == 2) {
    fxCylinderBlock(stateBlock_)->setDepthTest(true);
    command_.set3D(true);
  } else {
    command_.set3D(false);
  }
  command_.setTransparent(true);
  renderer->addCommand(&command_);
}

void GeometryCylinder::drawGL() {
  gl::Api& api = gl::api();
  // The bind precedes apply because the attribute offset of 0 given in setup counts from the array
  // buffer that is bound when GL receives the pointer.
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_->getVBO());
  programState_->apply(transform_);
  if (texture_) GL::bindTextureWithAlpha(texture_);
  fxCylinderBlock(stateBlock_)->bind();
  // Both faces, whatever the material says.
  api.disable(GL_CULL_FACE);
  // Each segment adds a pair of vertices and one more pair ends the strip: 8 segments give 18
  // vertices, which make 16 triangles.
  const int vertices = 2 * segments_ + 2;
  api.drawArrays(GL_TRIANGLE_STRIP, 0, vertices);
  Renderer::countDraw(1, vertices);
  Camera* camera = Camera::getVisitingCamera();
  // Depth testing is switched off in GL and in the default state together, so that the recorded
  // state agrees with GL.
  if (camera && camera->getCameraFlag() != 2) {
    api.disable(GL_DEPTH_TEST);
    if (RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState()) defaults->setDepthTest(false);
  }
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace gx::fx

/*
 * Collects the quads and draw callbacks of an effect and hands them to the renderer once per
 * frame. Users first reserve, then prepare sizes the vertex array and GL buffers from the total,
 * and setMaterial binds texture, program and render state. Each frame, a sole user writes vertices
 * in place and sets a count, while sharing users append; draw uploads changed vertices, queues one
 * mesh command and zeroes the count. BatchRenderer owns the buffers and walks them in key order.
 */
#include "fx/FxBatchRenderer.h"

#include <cstring>
#include <new>
#include <utility>

#include "base/Director.h"
#include "base/Log.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/MeshCommand.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "renderer/VertexBuffer.h"
#include "scene/Camera.h"

namespace gx::fx {

namespace {

// Returned by reference so that creation and purging change the same pointer.
IndexBuffer*& fxBatchSharedIndexSlot() {
  static IndexBuffer* shared = nullptr;
  return shared;
}

// Quad i uses vertices 4i .. 4i + 3 as b, b+1, b+3, b, b+3, b+2.
IndexBuffer* fxBatchMakeIndexBuffer(int32_t quads) {
  IndexBuffer* buffer = IndexBuffer::create(IndexBuffer::IndexType::INDEX_TYPE_SHORT_16, 6 * quads, GL_STATIC_DRAW);
  if (!buffer) return nullptr;
  std::vector<uint16_t> indices(static_cast<size_t>(6 * quads));
  for (int32_t i = 0; i < quads; ++i) {
    // Quad 1 gives 4, 5, 7, 4, 7, 6. The highest quad a batch allows, 16383, ends at vertex 65535,
    // the last one 16 bits can name.
    const auto b = static_cast<uint16_t>(4 * i);
    uint16_t* out = &indices[static_cast<size_t>(6 * i)];
    out[0] = b;
    out[1] = static_cast<uint16_t>(b + 1);
    out[2] = static_cast<uint16_t>(b + 3);
    out[3] = b;
    out[4] = static_cast<uint16_t>(b + 3);
    out[5] = static_cast<uint16_t>(b + 2);
  }
  buffer->updateIndices(indices.data(), 6 * quads, 0);
  return buffer;
}

Texture2D* fxBatchTexture(const std::string& path) {
  if (path.empty()) return nullptr;
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return cache ? cache->addImage(path) : nullptr;
}

RenderState::StateBlock* fxBatchBlock(void* block) { return static_cast<RenderState::StateBlock*>(block); }

// Takes the pointer by reference and nulls it, so releasing twice does nothing the second time.
template <class T>
void fxBatchRelease(T*& object) {
  if (object) object->release();
  object = nullptr;
}

}  // namespace

IndexBuffer* QuadBatchBuffer::sharedIndexBuffer() {
  IndexBuffer*& shared = fxBatchSharedIndexSlot();
  if (!shared) {
    shared = fxBatchMakeIndexBuffer(kSharedIndexQuads);
    // This reference belongs to the static slot. Batches take their own in prepare, so a purge
    // does not pull the buffer away from a batch still using it.
    if (shared) shared->retain();
  }
  return shared;
}

void QuadBatchBuffer::purgeSharedIndexBuffer() { fxBatchRelease(fxBatchSharedIndexSlot()); }

QuadBatchBuffer::QuadBatchBuffer(std::string owner)
    : command_(std::make_unique<MeshCommand>()), owner_(std::move(owner)) {}

QuadBatchBuffer::~QuadBatchBuffer() {
  releaseGL();
  fxBatchRelease(texture_);
  fxBatchRelease(programState_);
  if (stateBlock_) fxBatchBlock(stateBlock_)->release();
}

void QuadBatchBuffer::releaseGL() {
  fxBatchRelease(vertexBuffer_);
  fxBatchRelease(indexBuffer_);
}

bool QuadBatchBuffer::reserve(int32_t quads, int32_t* offset) {
  // Comparing with the room left, rather than adding first, keeps a huge request from overflowing.
  if (quads < 1 || quads > kMaxQuads - reservedQuads_) {
    log("effect %s: %d more quads refused (%d reserved, at most %d per batch)", owner_.c_str(), quads, reservedQuads_,
        kMaxQuads);
    return false;
  }
  // Reserving 10 and then 5 quads leaves 15 reserved and the buffer shared. The first user is not
  // told of this, so isExclusive() settles how to write only after all reservations are made.
  exclusive_ = reservedQuads_ == 0;
  if (reservedQuads_ == 0 && offset) *offset = 0;
  reservedQuads_ += quads;
  return true;
}

// Starts over from the reserved total, losing vertices written earlier. With nothing reserved
// there are no GL buffers, and draw then has nothing to queue.
void QuadBatchBuffer::prepare() {
  releaseGL();
  vertices_.assign(static_cast<size_t>(4 * reservedQuads_), EffectVertex{});
  if (reservedQuads_ <= 0) return;
  vertexBuffer_ = VertexBuffer::create(sizeof(EffectVertex), 4 * reservedQuads_, GL_STATIC_DRAW);
  if (vertexBuffer_) vertexBuffer_->retain();
  // Small batches share one index buffer, as its indices do not depend on the batch; more than 240
  // quads need their own.
  indexBuffer_ = reservedQuads_ <= kSharedIndexQuads ? sharedIndexBuffer() : fxBatchMakeIndexBuffer(reservedQuads_);
  if (indexBuffer_) indexBuffer_->retain();
  // A sole user draws its full reservation until it sets a count. draw zeroes the count, so later
  // frames need setQuadCount again.
  if (exclusive_) quadDrawNum_ = reservedQuads_;
  dirty_ = true;
}

// The offset counts vertices, not quads: quad q begins at 4 * q.
EffectVertex* QuadBatchBuffer::getVertexData(int32_t offset) {
  if (offset < 0 || static_cast<size_t>(offset) >= vertices_.size()) return nullptr;
  return &vertices_[static_cast<size_t>(offset)];
}

bool QuadBatchBuffer::setMaterial(const MaterialArchetype* material) {
  if (material == nullptr) {
    log("effect %s: a batch user has no material", owner_.c_str());
    return false;
  }
  if (material_ != nullptr) {
    // Equal keys count as the same material, and the buffer keeps the first pointer it was given.
    // That pointer is not owned and draw reads through it, so the material must outlive its use
    // here.
    if (material_->uniqueKey == material->uniqueKey) return true;
    log("effect %s: vboType %d already draws material %s; material %s is refused", owner_.c_str(), material->vboType,
        material_->uniqueKey.c_str(), material->uniqueKey.c_str());
    return false;
  }
  material_ = material;
  fxBatchRelease(texture_);
  fxBatchRelease(programState_);
  if (stateBlock_) fxBatchBlock(stateBlock_)->release();
  stateBlock_ = nullptr;

  texture_ = fxBatchTexture(material->texture);
  if (texture_) texture_->retain();
  int64_t bits = kFxVertexColor | kFxUVExtend;
  if (texture_ && texture_->getAlphaTexture()) bits |= kFxSeparateAlpha;
  if (material->uvRepeat) bits |= kFxUVRepeat;
  if (material->mask) bits |= kFxMask;
  if (material->horizonKill) bits |= kFxHorizonKill;
  if (material->colorKill) bits |= kFxColorKill;
  programBits_ = bits;
  // Works on a clone, because the colour, mask and horizon uniforms set here would otherwise
  // change the state shared with other users of the program.
  if (GLProgramState* shared = getProgram(bits)) programState_ = shared->clone();
  if (programState_) {
    programState_->retain();
    // The offsets mirror EffectVertex: colour at 0, position at 32, and the texture and mask
    // coordinates read together as one four-component attribute at 16. A change to the struct must
    // be repeated here.
    programState_->setVertexAttribBufferOffset("a_position", 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), 32);
    programState_->setVertexAttribBufferOffset("a_texCoord", 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), 16);
    programState_->setVertexAttribBufferOffset("a_color", 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), 0);
    programState_->setUniformVec4("u_color", colour_);
    if (material->mask) {
      if (Texture2D* mask = fxBatchTexture(material->maskTexture)) programState_->setUniformTexture("u_textureMask", mask);
    }
  }

  RenderState::StateBlock* block = RenderState::StateBlock::create();
  if (block) {
    block->retain();
    stateBlock_ = block;
    RenderState::StateBlock::restore(RenderState::StateBlock::RS_BLEND_FUNC | RenderState::StateBlock::RS_DEPTH_TEST);
    block->setBlend(true);
    block->setBlendFunc(BlendFunc{material->blendSrc, material->blendDst});
    block->setDepthTest(material->depthTest);
    block->setDepthWrite(material->depthWrite);
    block->setCullFaceSide(GL_BACK);
    block->setCullFace(!material->doubleFace);
  }

  command_->setSkipBatching(true);
  GLuint textureId = 0;
  // Mixes both texture names into one id, so that textures differing only in their alpha part are
  // told apart: names 7 and 3 give 300007.
  if (texture_) textureId = texture_->getName() + 100000 * texture_->getAlphaTextureName();
  command_->genMaterialID(textureId, programState_, vertexBuffer_ ? vertexBuffer_->getVBO() : 0,
                          indexBuffer_ ? indexBuffer_->getVBO() : 0, BlendFunc{material->blendSrc, material->blendDst});
  return true;
}

void QuadBatchBuffer::appendQuads(const EffectQuad* quads, int32_t count) {
  if (exclusive_ || quads == nullptr || count <= 0) return;
  // With 15 quads reserved and 12 written there is room for 3, so an append of 5 copies the first
  // 3.
  const int32_t room = static_cast<int32_t>(vertices_.size() / 4) - quadDrawNum_;
  if (count > room) count = room;
  if (count <= 0) return;
  // Copying quads straight over vertices relies on EffectQuad being exactly four packed
  // EffectVertex values, which the header asserts.
  std::memcpy(&vertices_[static_cast<size_t>(4 * quadDrawNum_)], quads, sizeof(EffectQuad) * static_cast<size_t>(count));
  quadDrawNum_ += count;
  dirty_ = true;
}

// Clamps to the prepared room, which is 0 before prepare. It does not request an upload, so
// changed vertices also need markDirty().
void QuadBatchBuffer::setQuadCount(int32_t count) {
  const int32_t most = static_cast<int32_t>(vertices_.size() / 4);
  quadDrawNum_ = count < 0 ? 0 : (count > most ? most : count);
}

void QuadBatchBuffer::draw(Renderer* renderer, const Mat4& transform, const Vec4& colour) {
  if (quadDrawNum_ == 0) return;
  if (!material_ || !programState_ || !vertexBuffer_ || !indexBuffer_ || !stateBlock_ || !renderer) {
    // An incomplete batch drops its quads, so they do not pile up in front of the next frame's.
    quadDrawNum_ = 0;
    return;
  }
  if (dirty_) {
    dirty_ = false;
    // Uploads the whole array, not just the quads in use, and only when something was written
    // since the last upload.
    vertexBuffer_->updateVertices(vertices_.data(), static_cast<int>(vertices_.size()), 0);
  }
  if (colour.x != colour_.x || colour.y != colour_.y || colour.z != colour_.z || colour.w != colour_.w) {
    colour_ = colour;
    programState_->setUniformVec4("u_color", colour_);
  }
  if (material_->horizonKill) programState_->setUniformMat4("u_horizonMatrix", transform.getInversed());
  RenderState::StateBlock* block = fxBatchBlock(stateBlock_);
  // Each quad takes 6 indices, so 3 quads draw 18. The model matrix is the identity, so vertices
  // must already be written in the space they are drawn in.
  command_->init(0, texture_ ? texture_->getName() : 0, programState_, block, vertexBuffer_->getVBO(),
                 indexBuffer_->getVBO(), GL_TRIANGLES, GL_UNSIGNED_SHORT, 6 * static_cast<int64_t>(quadDrawNum_),
                 Mat4::IDENTITY, RenderCommand::FLAGS_RENDER_AS_3D);
  command_->setAlphaTextureID(texture_ ? texture_->getAlphaTextureName() : 0);
  Camera* camera = Camera::getVisitingCamera();
  if (camera && camera->getCameraFlag() == 2) {
    // Under a camera with flag 2 the depth test is on even if the material turned it off.
    block->setDepthTest(true);
    command_->set3D(true);
  } else {
    command_->set3D(false);
  }
  command_->setTransparent(true);
  // The renderer gets a pointer to the buffer's single command, so this object must live until the
  // frame is rendered.
  renderer->addCommand(command_.get());
  quadDrawNum_ = 0;
}

// A negative total is taken as 0, since the cast to size_t would turn it into an enormous request.
void CallbackBatchBuffer::prepare() { callbacks_.reserve(static_cast<size_t>(reservedCount_ > 0 ? reservedCount_ : 0)); }

void CallbackBatchBuffer::push(Callback callback) {
  if (callback) callbacks_.push_back(std::move(callback));
}

void CallbackBatchBuffer::draw(Renderer* renderer, const Mat4& transform, const Vec4& colour) {
  // A callback may push more; those run too, and the list is empty afterwards.
  for (size_t i = 0; i < callbacks_.size(); ++i) {
    // The callback is moved out before it runs, because a push from inside it may reallocate the
    // list and move the function being executed.
    Callback callback = std::move(callbacks_[i]);
    callback(colour, transform);
  }
  callbacks_.clear();
}

QuadBatchBuffer* BatchRenderer::getQuadBuffer(int32_t vboType) {
  std::unique_ptr<BatchBufferInterface>& slot = buffers_[{vboType, kQuadKind}];
  // Only this method fills slots of the quad kind, which is what makes the static_cast below
  // valid.
  if (!slot) slot = std::make_unique<QuadBatchBuffer>(owner_);
  return static_cast<QuadBatchBuffer*>(slot.get());
}

CallbackBatchBuffer* BatchRenderer::getCallbackBuffer(int32_t vboType) {
  std::unique_ptr<BatchBufferInterface>& slot = buffers_[{vboType, kCallbackKind}];
  if (!slot) slot = std::make_unique<CallbackBatchBuffer>();
  return static_cast<CallbackBatchBuffer*>(slot.get());
}

void BatchRenderer::forEach(const std::function<void(BatchBufferInterface*)>& function) {
  for (auto& entry : buffers_) function(entry.second.get());
}

void BatchRenderer::draw(Renderer* renderer, const Mat4& transform, const Vec4& colour) {
  // The map sorts by vboType and then by kind, so type 1 quads come first, then type 1 callbacks,
  // then type 2 quads.
  for (auto& entry : buffers_) entry.second->draw(renderer, transform, colour);
}

// Discards what was collected for the frame without drawing it; reservations, materials and GL
// buffers stay.
void BatchRenderer::reset() {
  for (auto& entry : buffers_) entry.second->reset();
}

}  // namespace gx::fx

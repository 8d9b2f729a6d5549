/*
 * Keeps GL's blend, cull and depth states in step with what a chain of render states asks for.
 * Each state block has a value and a modified bit per state, and the default block holds the
 * values last sent to GL. RenderState::bind gathers the bits of the whole chain, resets the states
 * nobody overrides, then applies the blocks from the root down. GL is reached only where a value
 * differs or a reset is due, so code that changes these states directly must update the default
 * block as well.
 */
#include "renderer/RenderState.h"

#include <new>
#include <vector>

#include "base/Color.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"

namespace gx {

namespace {
// While this is null, restore and bindNoRestore return without touching GL.
RenderState::StateBlock* defaultState = nullptr;
}

// ---- RenderState ----

RenderState::RenderState() { state_ = new (std::nothrow) StateBlock(); }

// The parent is not released because setParent never retained it; it must outlive its children's
// use of it.
RenderState::~RenderState() {
  if (state_) state_->release();
  if (texture_) texture_->release();
}

void RenderState::setTexture(Texture2D* texture) {
  if (texture == texture_) return;
  // The new texture is retained before the old one is released, so the switch never leaves the
  // incoming one without a reference.
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
}

void RenderState::initialize() {
  if (defaultState) return;
  // If the allocation fails the pointer stays null, and a later call tries again.
  defaultState = new (std::nothrow) StateBlock();
}

void RenderState::finalize() {
  if (defaultState) defaultState->release();
  defaultState = nullptr;
}

void RenderState::setStateBlock(StateBlock* state) {
  // Retaining first matters when the same block is set again: releasing first could destroy it
  // while it is still needed.
  if (state) state->retain();
  if (state_) state_->release();
  state_ = state;
}

void RenderState::setParent(RenderState* parent) {
  // Walks up from the proposed parent looking for this state. If A is already B's parent,
  // A.setParent(B) visits B, then A, and is refused. A null parent skips the loop and detaches the
  // state.
  for (RenderState* rs = parent; rs; rs = rs->parent_) {
    if (rs == this) {
      log("RenderState::setParent: refused, the parent chain would close a loop");
      return;
    }
  }
  parent_ = parent;
}

// With a chain C, B, A where A is the root, C.getTopmost(A) returns B and C.getTopmost(nullptr)
// returns A. If `below` is not in the chain, the root is returned.
RenderState* RenderState::getTopmost(RenderState* below) {
  if (this == below) return nullptr;
  RenderState* rs = this;
  while (rs) {
    if (rs->parent_ == below || rs->parent_ == nullptr) return rs;
    rs = rs->parent_;
  }
  return nullptr;
}

// The bits of all ancestors are collected before anything is reset, so a state that some block in
// the chain sets is not first put back to its default and then changed again. Only this state's
// own texture is bound, not those of its ancestors.
void RenderState::bind(Pass*) {
  if (texture_) GL::bindTextureWithAlpha(texture_);
  std::vector<RenderState*> chain;
  int64_t overrideBits = 0;
  for (RenderState* rs = this; rs; rs = rs->parent_) {
    chain.push_back(rs);
    if (rs->state_) overrideBits |= rs->state_->bits_;
  }
  StateBlock::restore(overrideBits);
  // Top-down: the material's block first, the pass's own block last.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->state_) (*it)->state_->bindNoRestore();
}

// The block is copied by value into the target's own block, so later changes to one do not reach
// the other. Texture and parent are shared.
void RenderState::cloneInto(RenderState* renderState) const {
  if (!renderState) return;
  if (state_ && renderState->state_) state_->cloneInto(renderState->state_);
  renderState->name_ = name_;
  // The target's previous texture is released, not leaked.
  renderState->setTexture(texture_);
  renderState->parent_ = parent_;
}

// ---- StateBlock ----

RenderState::StateBlock* RenderState::StateBlock::create() {
  auto* block = new (std::nothrow) StateBlock();
  if (block) block->autorelease();
  return block;
}

RenderState::StateBlock* RenderState::StateBlock::getDefaultState() { return defaultState; }

void RenderState::StateBlock::bind() {
  restore(bits_);
  bindNoRestore();
}

// Sends only values that are marked modified and differ from the default block. A value equal to
// GL's default has no bit, so it does not undo an ancestor's different value.
void RenderState::StateBlock::bindNoRestore() {
  StateBlock* d = defaultState;
  if (!d) return;
  gl::Api& gl = gl::api();
  if ((bits_ & RS_BLEND) && blendEnabled_ != d->blendEnabled_) {
    if (blendEnabled_)
      gl.enable(GL_BLEND);
    else
      gl.disable(GL_BLEND);
    d->blendEnabled_ = blendEnabled_;
  }
  if ((bits_ & RS_BLEND_FUNC) && (blendSrc_ != d->blendSrc_ || blendDst_ != d->blendDst_)) {
    GL::blendFunc(blendSrc_, blendDst_);
    d->blendSrc_ = blendSrc_;
    d->blendDst_ = blendDst_;
  }
  if ((bits_ & RS_CULL_FACE) && cullFaceEnabled_ != d->cullFaceEnabled_) {
    if (cullFaceEnabled_)
      gl.enable(GL_CULL_FACE);
    else
      gl.disable(GL_CULL_FACE);
    d->cullFaceEnabled_ = cullFaceEnabled_;
  }
  if ((bits_ & RS_CULL_FACE_SIDE) && cullFaceSide_ != d->cullFaceSide_) {
    gl.cullFace(cullFaceSide_);
    d->cullFaceSide_ = cullFaceSide_;
  }
  if ((bits_ & RS_FRONT_FACE) && frontFace_ != d->frontFace_) {
    gl.frontFace(frontFace_);
    d->frontFace_ = frontFace_;
  }
  if ((bits_ & RS_DEPTH_TEST) && depthTestEnabled_ != d->depthTestEnabled_) {
    if (depthTestEnabled_)
      gl.enable(GL_DEPTH_TEST);
    else
      gl.disable(GL_DEPTH_TEST);
    d->depthTestEnabled_ = depthTestEnabled_;
  }
  if ((bits_ & RS_DEPTH_WRITE) && depthWriteEnabled_ != d->depthWriteEnabled_) {
    gl.depthMask(depthWriteEnabled_ ? GL_TRUE : GL_FALSE);
    d->depthWriteEnabled_ = depthWriteEnabled_;
  }
  if ((bits_ & RS_DEPTH_FUNC) && depthFunction_ != d->depthFunction_) {
    gl.depthFunc(depthFunction_);
    d->depthFunction_ = depthFunction_;
  }
  // Remembers which states are now off their defaults, so a later restore knows what to reset.
  d->bits_ |= bits_;
}

void RenderState::StateBlock::restore(int64_t overrideBits) {
  StateBlock* d = defaultState;
  if (!d) return;
  // Nothing to do when every modified state is overridden. With cull face (4) and depth write (16)
  // modified, bits are 20; overriding 4 leaves 16, so only depth write is reset below.
  if ((d->bits_ & ~overrideBits) == 0) return;
  auto due = [&](int64_t bit) { return (d->bits_ & bit) && !(overrideBits & bit); };
  gl::Api& gl = gl::api();
  if (due(RS_BLEND)) {
    gl.enable(GL_BLEND);
    d->blendEnabled_ = true;
    d->bits_ &= ~RS_BLEND;
  }
  if (due(RS_BLEND_FUNC)) {
    // Through the cache: (ONE, ZERO) there means blending off, recorded in this block.
    GL::blendFunc(GL_ONE, GL_ZERO);
    d->blendSrc_ = GL_ONE;
    d->blendDst_ = GL_ZERO;
    d->bits_ &= ~RS_BLEND_FUNC;
  }
  if (due(RS_CULL_FACE)) {
    gl.disable(GL_CULL_FACE);
    d->cullFaceEnabled_ = false;
    d->bits_ &= ~RS_CULL_FACE;
  }
  if (due(RS_CULL_FACE_SIDE)) {
    gl.cullFace(GL_BACK);
    d->cullFaceSide_ = GL_BACK;
    d->bits_ &= ~RS_CULL_FACE_SIDE;
  }
  if (due(RS_FRONT_FACE)) {
    gl.frontFace(GL_CCW);
    d->frontFace_ = GL_CCW;
    d->bits_ &= ~RS_FRONT_FACE;
  }
  if (due(RS_DEPTH_TEST)) {
    gl.enable(GL_DEPTH_TEST);
    d->depthTestEnabled_ = true;
    d->bits_ &= ~RS_DEPTH_TEST;
  }
  if (due(RS_DEPTH_WRITE)) {
    gl.depthMask(GL_FALSE);
    d->depthWriteEnabled_ = false;
    d->bits_ &= ~RS_DEPTH_WRITE;
  }
  if (due(RS_DEPTH_FUNC)) {
    gl.depthFunc(GL_LESS);
    d->depthFunction_ = GL_LESS;
    d->bits_ &= ~RS_DEPTH_FUNC;
  }
}

void RenderState::StateBlock::setBlend(bool enabled) {
  blendEnabled_ = enabled;
  // Blending counts as on by default, so the bit marks it being off. Depth test works the same
  // way, while cull face and depth write are off by default and mark being on.
  setBit(RS_BLEND, !enabled);
}

void RenderState::StateBlock::setBlendSrc(GLenum blend) {
  blendSrc_ = blend;
  // Both factors share one bit, which is clear only for the pair (ONE, ZERO). Either setter
  // recomputes it from the current pair, so the order of the two calls does not matter.
  setBit(RS_BLEND_FUNC, !(blendSrc_ == GL_ONE && blendDst_ == GL_ZERO));
}

void RenderState::StateBlock::setBlendDst(GLenum blend) {
  blendDst_ = blend;
  setBit(RS_BLEND_FUNC, !(blendSrc_ == GL_ONE && blendDst_ == GL_ZERO));
}

void RenderState::StateBlock::setBlendFunc(const BlendFunc& blendFunc) {
  setBlendSrc(blendFunc.src);
  setBlendDst(blendFunc.dst);
}

void RenderState::StateBlock::setCullFace(bool enabled) {
  cullFaceEnabled_ = enabled;
  setBit(RS_CULL_FACE, enabled);
}

void RenderState::StateBlock::setCullFaceSide(GLenum side) {
  cullFaceSide_ = side;
  setBit(RS_CULL_FACE_SIDE, side != GL_BACK);
}

void RenderState::StateBlock::setFrontFace(GLenum winding) {
  frontFace_ = winding;
  setBit(RS_FRONT_FACE, winding != GL_CCW);
}

void RenderState::StateBlock::setDepthTest(bool enabled) {
  depthTestEnabled_ = enabled;
  setBit(RS_DEPTH_TEST, !enabled);
}

void RenderState::StateBlock::setDepthWrite(bool enabled) {
  depthWriteEnabled_ = enabled;
  setBit(RS_DEPTH_WRITE, enabled);
}

void RenderState::StateBlock::setDepthFunction(GLenum func) {
  depthFunction_ = func;
  setBit(RS_DEPTH_FUNC, func != GL_LESS);
}

void RenderState::StateBlock::cloneInto(StateBlock* state) const {
  if (!state) return;
  state->cullFaceEnabled_ = cullFaceEnabled_;
  state->depthTestEnabled_ = depthTestEnabled_;
  state->depthWriteEnabled_ = depthWriteEnabled_;
  state->depthFunction_ = depthFunction_;
  state->blendEnabled_ = blendEnabled_;
  state->blendSrc_ = blendSrc_;
  state->blendDst_ = blendDst_;
  state->cullFaceSide_ = cullFaceSide_;
  state->frontFace_ = frontFace_;
  // The bits go along with the values; without them the copy would hold the right values but
  // bindNoRestore would ignore them.
  state->bits_ = bits_;
}

}  // namespace gx

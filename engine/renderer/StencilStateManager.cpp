/*
 * Clips drawing to a stencil shape by giving each nesting level one bit of the stencil buffer. The
 * calls must run as onBeforeVisit, the stencil's drawing, onAfterDrawStencil, the content's
 * drawing, onAfterVisit, and nested clips must finish before the enclosing one does. The static
 * layer counter is shared by all managers, while the GL state found on entry is saved in the
 * instance, so one instance cannot be nested inside itself.
 */
#include "renderer/StencilStateManager.h"

#include <algorithm>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"

namespace gx {

// Starts at -1 so that the first increment in onBeforeVisit gives layer 0, the lowest stencil bit.
int StencilStateManager::layer_ = -1;

namespace {

// The depth mask is set directly through GL here, so RenderState's default block is told as well,
// to keep its record in step.
void mirrorDepthWrite(bool on) {
  if (RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState()) defaults->setDepthWrite(on);
}

}  // namespace

// Asks GL at each call, so a context must be current. With 8 stencil bits, layers 0 to 7 get a bit
// and a ninth nested clip (layer 8) overflows; with 0 bits even the first one does.
int StencilStateManager::maxLayers() {
  GLint bits = 0;
  gl::api().getIntegerv(GL_STENCIL_BITS, &bits);
  // One bit per layer; the masks are ints, so never more than 31.
  return std::min(std::max(bits, 0), 31);
}

void StencilStateManager::onBeforeVisit() {
  gl::Api& api = gl::api();
  // Counted even when the layer overflows, because onAfterVisit decrements in both cases.
  ++layer_;
  overflowed_ = layer_ >= maxLayers();

  currentStencilEnabled_ = api.isEnabled(GL_STENCIL_TEST);
  GLint value = 0;
  api.getIntegerv(GL_STENCIL_WRITEMASK, &value);
  currentStencilWriteMask_ = static_cast<GLuint>(value);
  api.getIntegerv(GL_STENCIL_FUNC, &value);
  currentStencilFunc_ = static_cast<GLenum>(value);
  api.getIntegerv(GL_STENCIL_REF, &currentStencilRef_);
  api.getIntegerv(GL_STENCIL_VALUE_MASK, &value);
  currentStencilValueMask_ = static_cast<GLuint>(value);
  api.getIntegerv(GL_STENCIL_FAIL, &value);
  currentStencilFail_ = static_cast<GLenum>(value);
  api.getIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &value);
  currentStencilPassDepthFail_ = static_cast<GLenum>(value);
  api.getIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &value);
  currentStencilPassDepthPass_ = static_cast<GLenum>(value);
  api.getBooleanv(GL_DEPTH_WRITEMASK, &currentDepthWriteMask_);

  if (overflowed_) {
    gx::log("StencilStateManager: clipping nested %d deep but the stencil buffer has %d bits; not clipping",
            layer_ + 1, maxLayers());
    // Draw the stencil nowhere (not even as colour, should there be no stencil
    // buffer) and leave the stencil buffer as the enclosing layers set it.
    api.getBooleanv(GL_COLOR_WRITEMASK, currentColorMask_);
    api.colorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    api.depthMask(GL_FALSE);
    mirrorDepthWrite(false);
    api.stencilFunc(GL_NEVER, 0, 0);
    api.stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    return;
  }

  // For layer 2 the mask is 4 and mask_layer_le_ is 4 | 3 = 7: this layer's bit plus those of all
  // enclosing layers.
  GLint mask = 1 << layer_;
  mask_layer_le_ = mask | (mask - 1);
  api.enable(GL_STENCIL_TEST);
  // Limits stencil writes to this layer's bit, so the clearing quad and the stencil leave the
  // enclosing layers' bits alone.
  api.stencilMask(static_cast<GLuint>(mask));
  api.depthMask(GL_FALSE);
  mirrorDepthWrite(false);
  // GL_NEVER fails every fragment: no colour is drawn, and the fail operation, the first argument
  // of stencilOp, writes this layer's bit.
  api.stencilFunc(GL_NEVER, mask, static_cast<GLuint>(mask));
  api.stencilOp(inverted_ ? GL_REPLACE : GL_ZERO, GL_KEEP, GL_KEEP);
  drawFullScreenQuadClearStencil();
  api.stencilFunc(GL_NEVER, mask, static_cast<GLuint>(mask));
  // The opposite of the operation used for the quad. Normally the quad clears the bit and the
  // stencil's pixels set it; inverted, the quad sets it and the stencil's pixels clear it.
  api.stencilOp(inverted_ ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
}

void StencilStateManager::onAfterDrawStencil() {
  gl::Api& api = gl::api();
  api.depthMask(currentDepthWriteMask_);
  mirrorDepthWrite(currentDepthWriteMask_ != GL_FALSE);
  if (overflowed_) {
    api.colorMask(currentColorMask_[0], currentColorMask_[1], currentColorMask_[2], currentColorMask_[3]);
    // The enclosing layers' test, as it was.
    api.stencilFunc(currentStencilFunc_, currentStencilRef_, currentStencilValueMask_);
    api.stencilOp(currentStencilFail_, currentStencilPassDepthFail_, currentStencilPassDepthPass_);
    return;
  }
  // On layer 2 a pixel passes when (stencil & 7) == 7. A value of 5 fails, since layer 1's bit is
  // missing; bits above this layer are ignored.
  api.stencilFunc(GL_EQUAL, mask_layer_le_, static_cast<GLuint>(mask_layer_le_));
  api.stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Leaves depth and colour masks alone, as onAfterDrawStencil has already put them back. The
// layer's bit stays in the buffer; the next clip on that layer starts by resetting it.
void StencilStateManager::onAfterVisit() {
  gl::Api& api = gl::api();
  api.stencilFunc(currentStencilFunc_, currentStencilRef_, currentStencilValueMask_);
  api.stencilOp(currentStencilFail_, currentStencilPassDepthFail_, currentStencilPassDepthPass_);
  api.stencilMask(currentStencilWriteMask_);
  if (!currentStencilEnabled_) api.disable(GL_STENCIL_TEST);
  --layer_;
}

void StencilStateManager::drawFullScreenQuadClearStencil() {
  Director* director = Director::peekInstance();
  if (director) {
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    // With both matrices at identity the corners at -1 and 1 are clip coordinates, so the quad
    // covers the whole viewport. This must precede setUniformsForBuiltins.
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  }
  static const GLfloat kCorners[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  gl::Api& api = gl::api();
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionUColor);
  if (program) {
    GLint colorLocation = program->getUniformLocationForName("u_color");
    program->use();
    program->setUniformsForBuiltins();
    program->setUniformLocationWith4f(colorLocation, 1, 1, 1, 1);
  }
  // kCorners lies in client memory; with a vertex buffer bound, GL would take the pointer as an
  // offset into that buffer.
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION);
  api.vertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
  api.drawArrays(GL_TRIANGLE_FAN, 0, 4);
  Renderer::countDraw(1, 4);
  if (director) {
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  }
}

}  // namespace gx

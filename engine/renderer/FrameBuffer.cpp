/*
 * Wraps a GL frame buffer with its own clear values and keeps a set of the live instances so that
 * clearAllFBOs() can reach them. A clear binds the frame buffer with applyFBO() and puts the
 * earlier binding back with restoreFBO(). The default one adopts whatever is bound when it is
 * first requested.
 */
#include "renderer/FrameBuffer.h"

#include <new>
#include <vector>

#include "renderer/GLApi.h"

namespace gx::experimental {

FrameBuffer* FrameBuffer::defaultFBO_ = nullptr;

std::set<FrameBuffer*>& FrameBuffer::frameBuffers() {
  static std::set<FrameBuffer*> all;
  return all;
}

FrameBuffer::FrameBuffer() { frameBuffers().insert(this); }

FrameBuffer::~FrameBuffer() {
  // The default frame buffer belongs to the view, not to us.
  if (fbo_ != 0 && !isDefault_) gl::api().deleteFramebuffers(1, &fbo_);
  fbo_ = 0;
  frameBuffers().erase(this);
  if (defaultFBO_ == this) defaultFBO_ = nullptr;
}

FrameBuffer* FrameBuffer::getOrCreateDefaultFBO(GLView* view) {
  if (defaultFBO_) return defaultFBO_;
  if (!view) return nullptr;
  auto* fbo = new (std::nothrow) FrameBuffer();
  if (!fbo) return nullptr;
  GLint bound = 0;
  gl::api().getIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  fbo->fbo_ = static_cast<GLuint>(bound);
  fbo->isDefault_ = true;
  // defaultFBO_ holds no reference: unless someone retains the object, the pool's release destroys
  // it, and the destructor then clears the pointer.
  fbo->autorelease();
  defaultFBO_ = fbo;
  return fbo;
}

void FrameBuffer::applyFBO() {
  GLint bound = 0;
  gl::api().getIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  // Only one earlier binding is remembered, so applying twice before a restore loses the first.
  previousFBO_ = static_cast<GLuint>(bound);
  gl::api().bindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void FrameBuffer::restoreFBO() { gl::api().bindFramebuffer(GL_FRAMEBUFFER, previousFBO_); }

void FrameBuffer::clearFBO() {
  applyFBO();
  gl::Api& api = gl::api();
  api.clearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  api.clearDepthf(clearDepth_);
  api.clearStencil(clearStencil_);
  api.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  restoreFBO();
}

void FrameBuffer::clearAllFBOs() {
  // A copy: nothing here should add or remove frame buffers, but the set is not ours to hold.
  std::vector<FrameBuffer*> all(frameBuffers().begin(), frameBuffers().end());
  for (FrameBuffer* fbo : all) fbo->clearFBO();
}

}  // namespace gx::experimental

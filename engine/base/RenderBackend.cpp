#include "base/RenderBackend.h"

#include <GLES2/gl2.h>

#include "base/Color.h"

namespace gx {

namespace {

RenderBackendFactory& factoryStorage() {
  static RenderBackendFactory factory;
  return factory;
}

}  // namespace

RenderBackend::~RenderBackend() = default;

void RenderBackend::clear() {
  glDepthMask(GL_TRUE);
  glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDepthMask(GL_FALSE);
}

void RenderBackend::setDepthTest(bool on) {
  if (on) {
    glClearDepthf(1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
}

void RenderBackend::setClearColor(const Color4F& color) {
  clearColor_[0] = color.r;
  clearColor_[1] = color.g;
  clearColor_[2] = color.b;
  clearColor_[3] = color.a;
}

void RenderBackend::setBlendFunc(unsigned int src, unsigned int dst) {
  if (src == GL_ONE && dst == GL_ZERO) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(src, dst);
  }
}

void setRenderBackendFactory(RenderBackendFactory factory) { factoryStorage() = std::move(factory); }

std::unique_ptr<RenderBackend> createRenderBackend() {
  if (factoryStorage()) {
    if (auto backend = factoryStorage()()) return backend;
  }
  return std::make_unique<RenderBackend>();
}

}  // namespace gx

/*
 * Chooses the backend a caller gets: an installed factory is tried first, and the renderer
 * subsystem's own backend is built when there is none or it returns null.
 */
#include "base/RenderBackend.h"

#include "base/Color.h"
#include "renderer/RendererBackend.h"

namespace gx {

namespace {

// A function-local static is constructed on first use, so installing a factory works even during
// another file's static initialization.
RenderBackendFactory& factoryStorage() {
  static RenderBackendFactory factory;
  return factory;
}

}  // namespace

RenderBackend::~RenderBackend() = default;

void RenderBackend::clear() {}

void RenderBackend::setDepthTest(bool) {}

void RenderBackend::setClearColor(const Color4F& color) {
  clearColor_[0] = color.r;
  clearColor_[1] = color.g;
  clearColor_[2] = color.b;
  clearColor_[3] = color.a;
}

void RenderBackend::setBlendFunc(unsigned int, unsigned int) {}

void setRenderBackendFactory(RenderBackendFactory factory) { factoryStorage() = std::move(factory); }

std::unique_ptr<RenderBackend> createRenderBackend() {
  if (factoryStorage()) {
    if (auto backend = factoryStorage()()) return backend;
  }
  return createRendererBackend();
}

}  // namespace gx

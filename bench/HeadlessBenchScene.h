#pragma once
// A headless GL context (Mesa llvmpipe) made current on the bench's thread and
// the director over it with a window of the given size; torn down in reverse.
#include <benchmark/benchmark.h>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "support/HeadlessGL.h"
#include "support/TestGLView.h"

namespace gx {

class HeadlessBenchScene {
 public:
  explicit HeadlessBenchScene(const Size& window) : context_(16, 16) {
    if (!context_.ok()) return;
    gl::setApi(nullptr);
    GL::invalidateStateCache();
    RenderState::initialize();
    Configuration::getInstance()->gatherGPUInfo();
    view_ = new testing::TestGLView(window);
    Director::getInstance()->setOpenGLView(view_);
  }
  ~HeadlessBenchScene() {
    if (Director* d = Director::peekInstance()) d->getRenderer()->clean();
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    if (view_) view_->release();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    RenderState::finalize();
    GL::invalidateStateCache();
    Configuration::destroyInstance();
  }
  HeadlessBenchScene(const HeadlessBenchScene&) = delete;
  HeadlessBenchScene& operator=(const HeadlessBenchScene&) = delete;

  bool ready() const { return context_.ok(); }
  // False, with the bench skipped, when no context could be made.
  bool ok(benchmark::State& state) const {
    if (!context_.ok()) state.SkipWithError(context_.error().c_str());
    return context_.ok();
  }

 private:
  test::HeadlessGL context_;
  testing::TestGLView* view_ = nullptr;
};

}  // namespace gx

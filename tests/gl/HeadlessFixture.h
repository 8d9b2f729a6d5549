#pragma once
// Fixture for tests on the real GL (Mesa llvmpipe): a headless context, a clean
// state cache, and every renderer singleton gone again at the end.
#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "support/HeadlessGL.h"

namespace gx::test {

class HeadlessGLTest : public ::testing::Test {
 protected:
  explicit HeadlessGLTest(int width = 16, int height = 16) : context(width, height) {}

  void SetUp() override {
    ASSERT_TRUE(context.ok()) << context.error();
    gl::setApi(nullptr);
    GL::invalidateStateCache();
    RenderState::initialize();
  }
  void TearDown() override {
    GLProgramCache::destroyInstance();
    GLProgramCache::setEventDispatcher(nullptr);
    RenderState::finalize();
    GL::invalidateStateCache();
    Configuration::destroyInstance();
    PoolManager::destroyInstance();
  }

  HeadlessGL context;
};

}  // namespace gx::test

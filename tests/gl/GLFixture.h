#pragma once
// Fixture for tests on the recording GL: a clean state cache and default
// render state block, and an empty call log.
#include <gtest/gtest.h>

#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "support/RecordingGL.h"

namespace gx::test {

class RecordingGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The active unit survives invalidation: park it on unit 0 first.
    GL::bindTexture2DN(0, 0);
    GL::invalidateStateCache();
    RenderState::initialize();
    gl.clear();
  }
  void TearDown() override {
    RenderState::finalize();
    GL::invalidateStateCache();
  }

  RecordingGL gl;
};

}  // namespace gx::test

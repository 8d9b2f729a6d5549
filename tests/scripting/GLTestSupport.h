#pragma once
// Lua scripts on the real GL: a headless 16 x 16 context, a director with the
// renderer and a 16 x 16 view, the GL bindings installed, and the GL constants
// the scripts use. Everything the GL side made is gone again at the end.
#include <string>

#include "LuaFixture.h"
#include "base/Director.h"
#include "support/HeadlessGL.h"
#include "support/TestGLView.h"

namespace gx::test {

// GL constants as Lua globals (scripts have them from their own constant files).
extern const char* const kLuaGLConstants;

class LuaGLPixelTest : public LuaFixture {
 protected:
  LuaGLPixelTest() : context(16, 16) {}
  void SetUp() override;
  void TearDown() override;
  // Clears to opaque black with identity projection and model-view.
  void clearTarget();

  HeadlessGL context;
  Director* director = nullptr;
  testing::TestGLView* view = nullptr;
};

}  // namespace gx::test

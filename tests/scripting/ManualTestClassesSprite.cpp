/*
 * Sets up Lua with the bindings under test and writes small PNG files for scripts to load. The
 * manual step is handed over as a hook before the base set-up runs, so it is in place when the
 * core module is installed.
 */
#include "ManualTestClassesSprite.h"

#include <vector>

#include "renderer/Image.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/DrawingBindings.h"
#include "scripting/manual/GLProgramBindings.h"
#include "scripting/manual/SpriteBindings.h"

namespace gx::test {
namespace {

int registerSpriteManualStep(lua_State* L) {
  addSpriteManualBindings(L);
  addGLProgramManualBindings(L);
  addDrawingManualBindings(L);
  return 1;
}

}  // namespace

void SpriteBindingsFixture::installCoreModule() { installLuaCoreModule(); }

void SpriteBindingsFixture::SetUp() {
  setLuaCoreRegistrar(LuaCoreStep::ManualBindings, registerSpriteManualStep);
  LuaGLPixelTest::SetUp();
}

std::string SpriteBindingsFixture::writePng(const char* name, int w, int h, bool opaque) {
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0);
  // Red and alpha are set and the rest stays 0, so each pixel is 255, 0, 0, 255.
  if (opaque)
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
  auto* image = new Image();
  // The name is appended as it is, so the folder path must end in a separator.
  const std::string path = dir.path() + name;
  const bool ok = image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false) &&
                  image->saveToFile(path, false);
  image->release();
  EXPECT_TRUE(ok) << path;
  return path;
}

}  // namespace gx::test

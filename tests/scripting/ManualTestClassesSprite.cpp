#include "ManualTestClassesSprite.h"

#include "scene/LayerColor.h"
#include "scene/Sprite.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

namespace gx::test {

void registerSpriteTestClasses(lua_State* L) {
  struct Row {
    const char* name;
    const char* luaName;
    const char* base;
  };
  const Row rows[] = {
      {"LayerColor", "gx.LayerColor", "gx.Node"},
  };
  tolua_open(L);
  for (const Row& row : rows) tolua_usertype(L, row.luaName);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  for (const Row& row : rows) luaDeclareClass(L, row.name, row.luaName, row.base, nullptr);
  tolua_endmodule(L);
  tolua_endmodule(L);
  auto& names = LuaTypeNames::instance();
  names.add<LayerColor>("LayerColor", "gx.LayerColor");
}

}  // namespace gx::test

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
  registerSpriteTestClasses(L);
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
  if (opaque)
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
  auto* image = new Image();
  const std::string path = dir.path() + name;
  const bool ok = image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8, false) &&
                  image->saveToFile(path, false);
  image->release();
  EXPECT_TRUE(ok) << path;
  return path;
}

}  // namespace gx::test

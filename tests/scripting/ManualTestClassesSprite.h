#pragma once
// The sprite fixture: module "gx" with the sprite, GL program and drawing bindings.
#include <string>

#include "GLTestSupport.h"
#include "scene/Sprite.h"
#include "scripting/LuaConvObjects.h"

namespace gx::test {

// Real GL and director; the manual step registers the sprite, GL program and drawing
// bindings under test.
class SpriteBindingsFixture : public LuaGLPixelTest {
 protected:
  void SetUp() override;
  void installCoreModule() override;
  // Writes a w x h PNG into the temp folder (opaque red where `opaque`, else clear)
  // and returns its path.
  std::string writePng(const char* name, int w, int h, bool opaque);
  // The engine object of a Lua global (null when it is not a live object).
  template <typename T = Sprite>
  T* objectGlobal(const char* name) {
    lua_getglobal(L(), name);
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }
  Sprite* spriteGlobal(const char* name) { return objectGlobal<Sprite>(name); }
};

}  // namespace gx::test

// The shell's Lua start-up: what main installs is what a script finds once the
// state is open and the shell's modules are registered, as Tolvik::run does it.
#include <gtest/gtest.h>

#include <string>

#include "ScriptBindings.h"
#include "Tolvik.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"

namespace gx::test {
namespace {

TEST(ScriptBindingsTest, AScriptSeesTheHandWrittenBindingsAfterStartUp) {
  tolvik::installScriptBindings();
  LuaEngine* engine = LuaEngine::getInstance();
  ASSERT_NE(engine, nullptr);
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  lua_State* L = engine->getLuaStack()->luaState();
  register_qd_script_modules(L);

  const char* check =
      "assert(type(gl) == 'table' and type(gl.readPixels) == 'function' and type(gl.glEnableVertexAttribs) == 'function') "
      "assert(type(gx.GLNode.create) == 'function' and type(gx.DrawPrimitives.drawPoints) == 'function') "
      "local node = gx.GLNode:create() "
      "assert(type(node.registerScriptDrawHandler) == 'function') "
      "assert(type(LuaObjcBridge.callStaticMethod) == 'function') "
      "assert(type(gx.WebSocket.create) == 'function' and type(gx.XMLHttpRequest) == 'table') "
      "assert(type(gx.Sprite3D.create) == 'function' and type(gx.Sprite3D.getAABB) == 'function') "
      "assert(type(gx.AABB.new) == 'function') "
      "assert(tolua.type(gxui.Button:create()) == 'gxui.Button') "
      "assert(tolua.type(gx.ControlButton:create()) == 'gx.ControlButton') "
      "assert(type(gxui.Widget.addTouchEventListener) == 'function' and type(gxui.LayoutParameter.getMargin) == 'function') "
      "assert(type(gxui.EditBox.registerScriptEditBoxHandler) == 'function' and type(gx.EventListenerFocus.clone) == 'function') "
      "assert(type(gxexp.VideoPlayer.addEventListener) == 'function' and tolua.type(gxui.RichText:create()) == 'gxui.RichText')";
  std::string error;
  if (luaL_loadstring(L, check) != 0 || lua_pcall(L, 0, 0, 0) != 0) error = lua_tostring(L, -1);
  lua_settop(L, 0);
  EXPECT_EQ(error, "");

  PoolManager::destroyInstance();
  ScriptEngineManager::destroyInstance();
  ScriptHandlerMgr::destroyInstance();
  clearLuaRegistrars();
  LuaTypeNames::instance().clear();
}

}  // namespace
}  // namespace gx::test

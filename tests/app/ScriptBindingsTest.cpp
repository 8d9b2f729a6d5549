// The shell's Lua start-up: what main installs is what a script finds once the
// state is open and the shell's modules are registered, as Tolvik::run does it;
// the binding tables list exactly that.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScriptBindings.h"
#include "Tolvik.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// The globals Lua itself opens, which no binding registers.
std::set<std::string> standardGlobals() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  std::set<std::string> names;
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) names.insert(lua_tostring(L, -2));
    lua_pop(L, 1);
  }
  lua_close(L);
  return names;
}

// One line "<table path> <function name>" per function a script reaches: every
// global function and the functions of every table the bindings registered, walked
// raw (inherited functions come through metatables and are left out), skipping
// tolua's own table and entries and the metamethods.
const char kWalk[] = R"(
local standard = ...
local skip = { [".call"] = true, [".get"] = true, [".set"] = true, new_local = true, tolua_ubox = true,
               [".collector"] = true }
local lines = {}
local function walk(t, path, open)
  open[t] = true
  for k, v in pairs(t) do
    if type(k) == "string" and not skip[k] and k:sub(1, 2) ~= "__" then
      if type(v) == "function" then
        lines[#lines + 1] = path .. " " .. k
      elseif type(v) == "table" and not open[v] then
        walk(v, path .. "." .. k, open)
      end
    end
  end
  open[t] = nil
end
for k, v in pairs(_G) do
  if type(k) == "string" and not standard[k] and k ~= "tolua" then
    if type(v) == "function" then
      lines[#lines + 1] = "_G " .. k
    elseif type(v) == "table" then
      walk(v, k, { [_G] = true })
    end
  end
end
table.sort(lines)
return table.concat(lines, "\n") .. "\n"
)";


// The Lua state as the shell's start-up leaves it, torn down after each test.
class ScriptBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tolvik::installScriptBindings();
    LuaEngine* engine = LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_qd_script_modules(L);
  }
  void TearDown() override {
    PoolManager::destroyInstance();
    ScriptEngineManager::destroyInstance();
    ScriptHandlerMgr::destroyInstance();
    clearLuaRegistrars();
    LuaTypeNames::instance().clear();
  }

  lua_State* L = nullptr;
};

TEST_F(ScriptBindingsTest, AScriptSeesTheHandWrittenBindingsAfterStartUp) {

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
}

// The binding tables under bindings/ are the script author's reference: every
// function a script reaches has its line there, hand-written ones included, and no
// line names a function that is not there.
TEST_F(ScriptBindingsTest, EveryFunctionAScriptReachesHasItsTableLine) {
  const std::set<std::string> standard = standardGlobals();

  std::string names, error;
  if (luaL_loadstring(L, kWalk) != 0) {
    error = lua_tostring(L, -1);
  } else {
    lua_newtable(L);
    for (const std::string& name : standard) {
      lua_pushboolean(L, 1);
      lua_setfield(L, -2, name.c_str());
    }
    if (lua_pcall(L, 1, 1, 0) != 0) error = lua_tostring(L, -1);
    else names = lua_tostring(L, -1);
  }
  lua_settop(L, 0);
  ASSERT_EQ(error, "");

  const TempDir folder;
  folder.write("names.txt", names);
  std::string report;
  const int status = runCommand(std::string("'") + TOLVIK_PYTHON + "' '" TOLVIK_SOURCE_DIR "/tools/bindgen/bindcover.py' '" +
                                    folder.path() + "names.txt'",
                                &report);
  EXPECT_EQ(status, 0) << report;
}

}  // namespace
}  // namespace gx::test

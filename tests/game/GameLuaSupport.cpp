/*
 * Runs Lua text for the tests and empties the whole stack after it, so a caller must not keep
 * values there across a call.
 */
#include "GameLuaSupport.h"

#include <gtest/gtest.h>

#include "scripting/LuaHeaders.h"

namespace gx::test {

void runLuaForGameTest(lua_State* L, const std::string& code) {
  if (luaL_dostring(L, code.c_str()) != 0) ADD_FAILURE() << lua_tostring(L, -1);
  lua_settop(L, 0);
}

std::string evalLuaForGameTest(lua_State* L, const std::string& expression) {
  const std::string code = "return tostring(" + expression + ")";
  if (luaL_dostring(L, code.c_str()) != 0) {
    // The message is copied before the stack is cleared, since Lua may then collect its string.
    std::string error = lua_tostring(L, -1);
    lua_settop(L, 0);
    return "error: " + error;
  }
  std::string value = lua_tostring(L, -1);
  lua_settop(L, 0);
  return value;
}

}  // namespace gx::test

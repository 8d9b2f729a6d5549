/*
 * Gives scripts three global logging functions. Two join their arguments with blanks through
 * joinArguments and differ in the logger they write to; the third behaves like Lua's print,
 * calling the global tostring and separating with tabs. Each public function runs its Impl
 * counterpart through luaGuarded, and registerLuaLogFunctions puts the public ones into the global
 * table.
 */
#include "scripting/LuaLogFunctions.h"

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "scripting/LuaBindingSupport.h"

namespace gx {

namespace {

// Each argument's string form (or its type name when it has none), one blank apart.
std::string joinArguments(lua_State* L) {
  std::string text;
  const int count = lua_gettop(L);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += ' ';
    size_t length = 0;
    // lua_isstring also accepts numbers, so the arguments "a", 2, nil become "a 2 nil": the nil
    // has no string form and shows its type name.
    const char* s = lua_isstring(L, i) ? lua_tolstring(L, i, &length) : nullptr;
    if (s) {
      text.append(s, length);
    } else {
      text += luaL_typename(L, i);
    }
  }
  return text;
}

// The second logger (the device's system log): standard error here.
void logError(const std::string& text) { gx::nslogUTF8(("[lua-logE] " + text).c_str()); }

int luaLogImpl(lua_State* L) {
  gx::log("[lua-log] %s", joinArguments(L).c_str());
  return 0;
}

int luaLogEImpl(lua_State* L) {
  logError(joinArguments(L));
  return 0;
}

int releasePrintImpl(lua_State* L) {
  const int count = lua_gettop(L);
  lua_getglobal(L, "tostring");
  std::string text;
  for (int i = 1; i <= count; ++i) {
    // tostring stays on top between rounds, so -1 finds it here; the pop that ends each round
    // restores that.
    lua_pushvalue(L, -1);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    size_t length = 0;
    const char* s = lua_tolstring(L, -1, &length);
    // Scripts can replace the global tostring, so its result has to be checked.
    if (!s) return luaL_error(L, "'tostring' must return a string to 'print'");
    if (i > 1) text += '\t';
    text.append(s, length);
    lua_pop(L, 1);
  }
  gx::log("[LUA-print] %s", text.c_str());
  return 0;
}

}  // namespace

int LuaLog(lua_State* L) { return luaGuarded<luaLogImpl>(L); }
int LuaLogE(lua_State* L) { return luaGuarded<luaLogEImpl>(L); }
int lua_release_print(lua_State* L) { return luaGuarded<releasePrintImpl>(L); }

void registerLuaLogFunctions(lua_State* L) {
  static const luaL_Reg functions[] = {
      {"LuaLog", LuaLog},
      {"LuaLogE", LuaLogE},
      {"release_print", lua_release_print},
      {nullptr, nullptr},
  };
  // With a null library name luaL_register fills the table on top of the stack, here the globals.
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  luaL_register(L, nullptr, functions);
  lua_pop(L, 1);
}

}  // namespace gx

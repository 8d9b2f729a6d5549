#include "scripting/LuaCoroutineTracking.h"

namespace gx {
namespace {

// coroutine.resume (co, ...): upvalue 1 the library's resume, 2 the running record,
// 3 the stack's call depth.
int resumeTracked(lua_State* L) {
  auto* running = static_cast<RunningCoroutine*>(lua_touserdata(L, lua_upvalueindex(2)));
  const auto* callDepth = static_cast<const int*>(lua_touserdata(L, lua_upvalueindex(3)));
  const RunningCoroutine previous = *running;
  running->thread = lua_tothread(L, 1);  // not a thread: the library's resume refuses it
  running->callDepth = *callDepth;
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  // Resume catches the coroutine's own errors; only argument errors reach here,
  // and they pass on once the slot is restored.
  const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
  *running = previous;
  if (status != 0) return lua_error(L);
  return lua_gettop(L);
}

// The function coroutine.wrap returns: upvalue 1 the coroutine, 2 the tracked resume.
int callWrappedCoroutine(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_insert(L, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 2);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  if (!lua_toboolean(L, 1)) {
    // As the library's wrap: the error goes on with the caller's position.
    lua_settop(L, 2);
    if (lua_isstring(L, 2)) {
      luaL_where(L, 1);
      lua_insert(L, 2);
      lua_concat(L, 2);
    }
    return lua_error(L);
  }
  lua_remove(L, 1);
  return lua_gettop(L);
}

// coroutine.wrap (f): upvalue 1 the tracked resume.
int wrapTracked(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_State* co = lua_newthread(L);
  lua_pushvalue(L, 1);
  lua_xmove(L, co, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushcclosure(L, callWrappedCoroutine, 2);
  return 1;
}

}  // namespace

lua_State* runningLuaState(lua_State* main, const RunningCoroutine& running, int callDepth) {
  return running.thread && running.callDepth == callDepth ? running.thread : main;
}

void trackRunningCoroutines(lua_State* L, RunningCoroutine* running, const int* callDepth) {
  lua_getglobal(L, "coroutine");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  lua_getfield(L, -1, "resume");
  lua_pushlightuserdata(L, running);
  lua_pushlightuserdata(L, const_cast<int*>(callDepth));
  lua_pushcclosure(L, resumeTracked, 3);
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, "resume");
  lua_pushcclosure(L, wrapTracked, 1);
  lua_setfield(L, -2, "wrap");
  lua_pop(L, 1);
}

}  // namespace gx

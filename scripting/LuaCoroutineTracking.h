#pragma once
// Which coroutine is running. The Lua API does not say, but native code that raises
// an error while a coroutine runs must raise it on that coroutine: the main state is
// suspended below it and cannot be unwound.
#include "scripting/LuaHeaders.h"

namespace gx {

struct RunningCoroutine {
  lua_State* thread = nullptr;  // the innermost coroutine being resumed, or null
  int callDepth = 0;            // the stack's call depth when it was resumed
};

// Replaces coroutine.resume and coroutine.wrap with versions that keep `*running`
// on the coroutine being resumed (with `*callDepth` at that moment) and restore it
// afterwards. Both must outlive the state.
void trackRunningCoroutines(lua_State* L, RunningCoroutine* running, const int* callDepth);

// The state native code runs under: the tracked coroutine, unless a protected call
// on the main state began after it was resumed (the main state then runs again).
lua_State* runningLuaState(lua_State* main, const RunningCoroutine& running, int callDepth);

}  // namespace gx

#pragma once
// Minimal stand-ins for generated classes that hand-written bindings extend, for
// as long as the generated tables do not exist: each registers only the class
// tables and the few functions the tests drive.
#include "scripting/LuaHeaders.h"

namespace gx::test {

// Module "gxexp" with "gxexp.AudioEngine" ("play2d" (path) -> id, "stop" (id),
// "getState" (id)) and "gxexp.AudioProfile" ("new" makes a Lua-owned profile).
int registerMinimalAudioTables(lua_State* L);

}  // namespace gx::test

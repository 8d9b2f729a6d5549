#pragma once
// Minimal class tables for engine classes that hand-written bindings extend but no
// generated module registers yet (Layer, ...): each is only a
// usertype, a class table in module "gx" and its base, so the hand-written
// functions have a table to land on. Register after the generated module.
#include "scripting/LuaHeaders.h"

namespace gx::test {

// "gx.Layer" (base gx.Node); the C++ class is named for pushes.
int registerManualTestClasses(lua_State* L);

// One minimal class: usertype `luaTypeName` ("gx.Layer"), table `className` in
// module "gx", base `baseTypeName`. For helpers that add their own classes.
void registerManualTestClass(lua_State* L, const char* className, const char* luaTypeName,
                             const char* baseTypeName);

}  // namespace gx::test

#pragma once
// Minimal class tables for the action classes and gx.Node, standing in for the
// generated ones the hand-written action bindings extend.
#include "scripting/LuaHeaders.h"

namespace gx::test {

void registerActionTestClasses(lua_State* L);

}  // namespace gx::test

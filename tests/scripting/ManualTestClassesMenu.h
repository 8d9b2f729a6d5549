#pragma once
// Minimal class tables for the menu classes the hand-written menu bindings extend.
#include "scripting/LuaHeaders.h"

namespace gx::test {

// gx.Node, gx.Layer, the menu items, gx.Menu and gx.LayerMultiplex with their bases.
void registerMenuTestClasses(lua_State* L);

}  // namespace gx::test

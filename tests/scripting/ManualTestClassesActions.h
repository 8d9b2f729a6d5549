#pragma once
// Minimal class tables for the action and service classes and gx.Node, standing in for the
// generated ones the hand-written action bindings extend.
#include <cstddef>

#include "scripting/LuaHeaders.h"

namespace gx::test {

void registerActionTestClasses(lua_State* L);

// Classes of module "gx" given as (class, base) without prefix, bases first; used for
// service classes no generated module registers yet.
struct MinimalGxClass {
  const char* name;
  const char* base;
};
void registerMinimalGxClasses(lua_State* L, const MinimalGxClass* classes, size_t count);

}  // namespace gx::test

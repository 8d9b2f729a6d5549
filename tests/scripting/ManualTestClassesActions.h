#pragma once
// Minimal class tables for service classes and gx.Node, standing in for generated ones
// the hand-written bindings extend.
#include <cstddef>

#include "scripting/LuaHeaders.h"

namespace gx::test {

// Classes of module "gx" given as (class, base) without prefix, bases first; used for
// service classes no generated module registers yet.
struct MinimalGxClass {
  const char* name;
  const char* base;
};
void registerMinimalGxClasses(lua_State* L, const MinimalGxClass* classes, size_t count);

}  // namespace gx::test

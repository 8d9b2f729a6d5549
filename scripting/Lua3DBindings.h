#pragma once
// The hand-written 3D bindings: the value classes "gx.AABB", "gx.OBB" and "gx.Ray",
// and the terrain data read from a script table.
#include "scripting/LuaHeaders.h"

namespace gx {
struct TerrainData;

// Only when "_G" is a table: the hand-written 3D functions and the value classes;
// returns 1. Installed as the 3D step of the engine modules by installLua3DModules.
int register_3d_modules(lua_State* L);
// Module "gx": "gx.AABB", "gx.OBB" and "gx.Ray", owned by Lua when made by "new".
int register_3d_math_classes(lua_State* L);
void installLua3DModules();

// Value objects that "new" made and Lua's collector has not deleted yet.
int lua3DOwnedValueObjects();
}  // namespace gx

// Reads a terrain description (true for any state and output; a value that cannot be
// indexed raises Lua's indexing error). Missing keys keep their defaults: 32 x 32
// chunks, map height 2, map scale 0.1, no detail maps, skirt ratio 1.
bool luaconv_read_terrain_data(lua_State* L, int index, gx::TerrainData* out);

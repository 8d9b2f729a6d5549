#pragma once
// The hand-written 3D bindings: the value classes "gx.AABB", "gx.OBB" and "gx.Ray",
// and the terrain data read from a script table.
#include "scripting/LuaHeaders.h"

namespace gx {
class AABB;
struct TerrainData;

// Only when "_G" is a table: the hand-written 3D functions and the value classes;
// returns 1. Installed as the 3D step of the engine modules by installLua3DModules.
int register_3d_modules(lua_State* L);
// Module "gx": "gx.AABB", "gx.OBB" and "gx.Ray", owned by Lua when made by "new".
int register_3d_math_classes(lua_State* L);
void installLua3DModules();

// Value objects that "new" made (or that were pushed as Lua-owned copies) and Lua's
// collector has not deleted yet.
int lua3DOwnedValueObjects();
// Pushes a Lua-owned copy of the box as "gx.AABB"; returns 1.
int luaPush3DOwnedAABB(lua_State* L, const AABB& box);
// The hand-written functions of "gx.Sprite3D" and "gx.Bundle3D", each added only when
// its class table is registered.
void register_3d_manual_functions(lua_State* L);
// "create" and "getHeight" of "gx.Terrain", only when its class table is registered.
void register_3d_terrain_functions(lua_State* L);
}  // namespace gx

// Reads a terrain description (true for any state and output; a value that cannot be
// indexed raises Lua's indexing error). Missing keys keep their defaults: 32 x 32
// chunks, map height 2, map scale 0.1, no detail maps, skirt ratio 1.
bool luaconv_read_terrain_data(lua_State* L, int index, gx::TerrainData* out);

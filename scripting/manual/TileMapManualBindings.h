#pragma once
// Hand-written bindings of the TMX tile maps: a layer's cell values with their flip
// bits, replacing a layer's whole cell array, and a map's tile properties by GID.
struct lua_State;

namespace gx {

// Adds the names to gx.TMXTiledMap and gx.TMXLayer; classes not registered are skipped.
void addTileMapManualBindings(lua_State* L);

}  // namespace gx

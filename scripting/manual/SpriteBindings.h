#pragma once
// Hand-written functions of "gx.Sprite" (creators, polygon and effect methods),
// "gx.AutoPolygon" and "gx.PolygonInfo".
struct lua_State;

namespace gx {

// Adds the names to the class tables the generated modules made; classes not
// registered are skipped.
void addSpriteManualBindings(lua_State* L);

}  // namespace gx

#pragma once
// Hand-written functions of "gx.DrawNode" (shapes from tables of points),
// "gx.SpriteBatchNode" (its sprites as an array) and the two-number "setBlendFunc"
// of the blending node classes.
struct lua_State;

namespace gx {

// Adds the names to the class tables the generated modules made; classes not
// registered are skipped. "gx.Sprite"'s setBlendFunc comes with the sprite bindings.
void addDrawingManualBindings(lua_State* L);

}  // namespace gx

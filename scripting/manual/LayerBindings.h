#pragma once
// Hand-written input functions of "gx.Layer": script handlers for touches, keys and
// acceleration, and the switches that build the layer's listeners for them.
struct lua_State;

namespace gx {

// Adds the names to the "gx.Layer" class table; skipped when no module made it.
void addLayerManualBindings(lua_State* L);

}  // namespace gx

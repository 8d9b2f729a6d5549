#pragma once
// Hand-written listener functions: creators, Lua handlers per event type and clones
// that carry their own handler ids, for the keyboard, touch, mouse, custom and
// acceleration listeners.
struct lua_State;

namespace gx {

// Adds the names to the registered listener classes; classes not registered are skipped.
void addEventListenerManualBindings(lua_State* L);

}  // namespace gx

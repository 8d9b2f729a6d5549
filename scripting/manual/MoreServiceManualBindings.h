#pragma once
// Hand-written bindings of the remaining services: the debug console's waits, sends
// and script commands, the user-defaults singleton, the application's platform
// queries, the touches down on the GL view, camera unprojection and property trees
// owned by Lua's collector.
struct lua_State;

namespace gx {

// Adds the names to the registered classes; classes not registered are skipped.
void addMoreServiceManualBindings(lua_State* L);

}  // namespace gx

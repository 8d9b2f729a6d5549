#pragma once
// Hand-written bindings of the remaining services: the debug console's waits, sends
// and script commands, the user-defaults singleton and the application's platform
// queries.
struct lua_State;

namespace gx {

// Adds the names to the registered classes; classes not registered are skipped.
void addMoreServiceManualBindings(lua_State* L);

}  // namespace gx

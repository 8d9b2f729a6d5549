#pragma once
// Hand-written bindings of the engine services: file contents and directory walks
// for scripts, and script timers on the scheduler.
struct lua_State;

namespace gx {

// Adds the names to the registered service classes; classes not registered are skipped.
void addServiceManualBindings(lua_State* L);

}  // namespace gx

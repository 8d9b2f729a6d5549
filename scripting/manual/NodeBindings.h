#pragma once
// Hand-written additions to "gx.Node" and the functions of table "utils" in module "gx".
struct lua_State;

namespace gx {

// Adds the node's handler, update, position, size, transform and walk functions to
// the generated "gx.Node" table (nothing when it is not registered).
void addNodeManualBindings(lua_State* L);

// Registers captureScreen, findChildren and findChild into the "utils" table of "gx".
void addNodeUtilsBindings(lua_State* L);

}  // namespace gx

#pragma once
// Registration of the hand-written "gx" additions; run by the Lua stack after the
// generated module "gx" exists, in this order.
struct lua_State;

namespace gx {

// Adds every family's hand-written functions to the generated class tables.
int register_gx_manual(lua_State* L);
// Table "utils" of module "gx".
int register_cc_utils(lua_State* L);

}  // namespace gx

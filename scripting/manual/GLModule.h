#pragma once
// The global table "gl": OpenGL ES 2 for scripts, one function per GL call.
struct lua_State;

namespace gx {

// Adds module "gl" to the module open on top of the tolua++ stack (the global one).
void register_gl_table(lua_State* L);

}  // namespace gx

#pragma once
// Hand-written functions of "gx.GLProgram", "gx.GLProgramState", "gx.Texture2D" and
// "gx.TextureCache": uniforms from tables, raw attributes, sampling, async loads.
struct lua_State;

namespace gx {

// Adds the names to the class tables the generated modules made; classes not
// registered are skipped.
void addGLProgramManualBindings(lua_State* L);

}  // namespace gx

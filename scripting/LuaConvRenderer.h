#pragma once
// Renderer records between Lua and the engine: texture parameters and the uniforms
// and vertex attributes of a GL program. Conventions as in LuaConvRecords.h.
#include "renderer/Texture2D.h"
#include "scripting/LuaHeaders.h"

namespace gx {
struct ProgramUniform;
struct ProgramAttribute;
struct MeshVertexAttrib;
}  // namespace gx

// "minFilter", "magFilter", "wrapS", "wrapT" (unsigned 32-bit, default 0).
bool luaconv_read_texparams(lua_State* L, int index, gx::Texture2D::TextureParams* out,
                            const char* bindingName = "");
// {location, size, type, name}.
void luaconv_push_uniform(lua_State* L, const gx::ProgramUniform& value);
// {index, size, type, name}.
void luaconv_push_vertexattrib(lua_State* L, const gx::ProgramAttribute& value);
// A mesh's vertex attribute: {size, type, vertexAttrib, attribSizeBytes}.
void luaconv_push_meshvertexattrib(lua_State* L, const gx::MeshVertexAttrib& value);

// Texture parameters, program uniforms and vertex attributes for scripts.
#include "scripting/LuaConvRenderer.h"

#include "3d/Bundle3DData.h"
#include "renderer/GLProgram.h"
#include "scripting/LuaConvRecords.h"

namespace {

// Expects the table on top of the stack: once key and value are pushed it sits at -3, and
// lua_rawset pops both, leaving the table on top for the next field.
void luaconvRendererNumber(lua_State* L, const char* key, double value) {
  lua_pushstring(L, key);
  lua_pushnumber(L, value);
  lua_rawset(L, -3);
}

// The length goes along with the bytes, so a name holding a zero byte is not cut short.
void luaconvRendererName(lua_State* L, const std::string& name) {
  lua_pushliteral(L, "name");
  lua_pushlstring(L, name.data(), name.size());
  lua_rawset(L, -3);
}

}  // namespace

bool luaconv_read_texparams(lua_State* L, int index, gx::Texture2D::TextureParams* out, const char*) {
  if (!L || !out || !gx::luaconv::isTable(L, index)) return false;
  // Pairs each key with a pointer into `*out`, so the loop writes the record in place; this comes
  // after the checks, so a refused call changes nothing.
  const struct {
    const char* key;
    GLuint* field;
  } fields[] = {{"minFilter", &out->minFilter}, {"magFilter", &out->magFilter}, {"wrapS", &out->wrapS},
                {"wrapT", &out->wrapT}};
  for (const auto& field : fields) {
    // A missing field overwrites the old value with 0. For {minFilter = 2.7, magFilter = -1},
    // minFilter becomes 2, magFilter is clamped to 0, and both wrap fields become 0.
    double value = 0;
    *field.field = gx::luaconv::fieldNumber(L, index, field.key, &value) ? gx::luaconv::toUInt32(value) : 0;
  }
  return true;
}

void luaconv_push_uniform(lua_State* L, const gx::ProgramUniform& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvRendererNumber(L, "location", value.location);
  luaconvRendererNumber(L, "size", value.size);
  luaconvRendererNumber(L, "type", value.type);
  luaconvRendererName(L, value.name);
}

void luaconv_push_vertexattrib(lua_State* L, const gx::ProgramAttribute& value) {
  if (!L) return;
  lua_createtable(L, 0, 4);
  luaconvRendererNumber(L, "index", value.index);
  luaconvRendererNumber(L, "size", value.size);
  luaconvRendererNumber(L, "type", value.type);
  luaconvRendererName(L, value.name);
}

void luaconv_push_meshvertexattrib(lua_State* L, const gx::MeshVertexAttrib& value) {
  if (!L) return;
  // Room for four named fields and no array part; unlike the other two records, this one carries
  // no name.
  lua_createtable(L, 0, 4);
  luaconvRendererNumber(L, "size", value.size);
  luaconvRendererNumber(L, "type", value.type);
  luaconvRendererNumber(L, "vertexAttrib", value.vertexAttrib);
  luaconvRendererNumber(L, "attribSizeBytes", value.attribSizeBytes);
}

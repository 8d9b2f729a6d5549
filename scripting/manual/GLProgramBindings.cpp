/*
 * Lets scripts build shader programs, set uniforms from numbers or tables, look up uniform and
 * attribute records, set texture sampling and load images in the background. Functions called on
 * an object resolve it from slot 1, check the argument count, convert the arguments and only then
 * call the engine. The table setters share one template and the two record lookups another, with
 * thin wrappers that supply the types and the names used in error messages.
 * addGLProgramManualBindings ties the functions to their Lua names. The image load is the one path
 * that outlives its call: its callback runs later and must first check that the Lua state is still
 * the same.
 */
#include "scripting/manual/GLProgramBindings.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaConvRenderer.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {
namespace {

int glProgramBindingCreate(lua_State* L) {
  if (!L) return 0;
  // The count leaves out slot 1, which holds the class table here, so two arguments sit in slots 2
  // and 3.
  const int argc = luaArgCount(L);
  if (argc != 2)
    return luaRaiseCount(L, "%s wrong number of arguments: %d, was expecting %d\n", "gx.GLProgram:create", argc, 2);
  const std::string vertexFile = luaStringOrEmpty(L, 2);
  const std::string fragmentFile = luaStringOrEmpty(L, 3);
  auto* program = new (std::nothrow) GLProgram();
  if (!program) return 0;
  // The pool takes over the creation reference before the files are loaded, so no later step here
  // has to release the program.
  program->autorelease();
  program->initWithFilenames(vertexFile, fragmentFile);
  luaconv_push_object(L, "gx.GLProgram", program);
  return 1;
}

int glProgramBindingGetProgram(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<GLProgram*>(luaSelfOfType(L, "gx.GLProgram"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_GLProgram_getProgram");
  const int argc = luaArgCount(L);
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat1, "gx.GLProgram:getProgram", argc, 0);
  lua_pushnumber(L, self->getProgram());
  return 1;
}

int glProgramBindingSetUniformF32(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<GLProgram*>(luaSelfOfType(L, "gx.GLProgram"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_GLProgram_setUniformLocationF32");
  const int argc = luaArgCount(L);
  // The count covers the location and one to four values. This test also keeps the loop below
  // inside v: with 5 arguments it reads slots 3 .. 6 into v[0] .. v[3].
  if (argc < 2 || argc > 5)
    return luaRaiseCount(L, " %s has wrong number of arguments: %d, was expecting %d\n",
                         "gx.GLProgram:setUniformLocationF32", argc, 2);
  const auto location = static_cast<GLint>(gx::luaconv::toInt32(tolua_tonumber(L, 2, 0)));
  float v[4] = {0, 0, 0, 0};
  for (int i = 0; i < argc - 1; ++i) v[i] = static_cast<float>(tolua_tonumber(L, 3 + i, 0));
  // The argument count picks the setter. For example, 3 arguments are a location and two values,
  // which makes a 2f call. The default case can only be 5, because of the range test above.
  switch (argc) {
    case 2: self->setUniformLocationWith1f(location, v[0]); break;
    case 3: self->setUniformLocationWith2f(location, v[0], v[1]); break;
    case 4: self->setUniformLocationWith3f(location, v[0], v[1], v[2]); break;
    default: self->setUniformLocationWith4f(location, v[0], v[1], v[2], v[3]); break;
  }
  return 0;
}

template <bool Uniform>
int glProgramBindingRecord(lua_State* L, const char* bindingName, const char* luaName) {
  // The template flag selects which of the program's two lookups is used. Both branches compile in
  // both instantiations because neither depends on the flag for its types.
  if (!L) return 0;
  auto* self = static_cast<GLProgram*>(luaSelfOfType(L, "gx.GLProgram"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, bindingName);
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 1);
  std::string name;
  // An unreadable name returns no value at all, while a readable name the program does not know
  // returns nil. Scripts can tell the two apart by the number of results.
  if (!luaconv_read_std_string(L, 2, &name, luaName)) return 0;
  if (Uniform) {
    const ProgramUniform* uniform = self->getUniform(name);
    if (uniform) luaconv_push_uniform(L, *uniform);
    else lua_pushnil(L);
  } else {
    const ProgramAttribute* attribute = self->getVertexAttrib(name);
    if (attribute) luaconv_push_vertexattrib(L, *attribute);
    else lua_pushnil(L);
  }
  return 1;
}

int glProgramBindingGetUniform(lua_State* L) {
  return glProgramBindingRecord<true>(L, "lua_gx_GLProgram_getUniform", "gx.GLProgram:getUniform");
}
int glProgramBindingGetVertexAttrib(lua_State* L) {
  return glProgramBindingRecord<false>(L, "lua_gx_GLProgram_getVertexAttrib", "gx.GLProgram:getVertexAttrib");
}

// A table entry as a float, or as a signed 32-bit integer (truncated, clamped).
template <typename Value>
Value glProgramBindingFieldValue(lua_Number n) {
  // Both returns are compiled for each Value, but only one is reached: floats keep their fraction
  // and integers go through toInt32.
  if (std::is_same<Value, GLfloat>::value) return static_cast<Value>(n);
  return static_cast<Value>(gx::luaconv::toInt32(n));
}

// The array setters: (location, table of numbers, count) with `Width` values per element.
template <typename Value, unsigned Width, void (GLProgram::*Setter)(GLint, const Value*, unsigned)>
int glProgramBindingArray(lua_State* L, const char* bindingName, const char* luaName) {
  // Value chooses the number conversion, Width is how many numbers one element takes, and Setter
  // receives the count of elements, not of numbers.
  if (!L) return 0;
  auto* self = static_cast<GLProgram*>(luaSelfOfType(L, "gx.GLProgram"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, bindingName);
  const int argc = luaArgCount(L);
  // The arguments are in slots 2, 3 and 4. The location and count are read first because the count
  // decides how much of the table in slot 3 is needed.
  if (argc != 3) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 3);
  int32_t location = 0;
  uint32_t count = 0;
  if (!luaconv_read_int32(L, 2, &location, luaName) || !luaconv_read_uint32(L, 4, &count, luaName))
    return luaL_error(L, "Parse params error in the %s", bindingName);
  // A count of 2 with Width 16 gives 32 numbers to read. The limit below is 1048576 numbers, so
  // 4x4 matrices may go up to 65536 and integer pairs up to 524288.
  const size_t values = static_cast<size_t>(count) * Width;
  // No GL program has a uniform array anywhere near this size; a larger count is
  // refused like a failed allocation instead of filling gigabytes value by value.
  constexpr size_t kMostUniformValues = size_t{1} << 20;
  // A count of 0 still allocates one element, so that a null buffer can only mean a refused or
  // failed allocation. The setter is then called with a count of 0.
  std::unique_ptr<Value[]> buffer(values > kMostUniformValues ? nullptr : new (std::nothrow) Value[values ? values : 1]);
  if (!buffer) {
    const char* what = std::is_same<Value, GLfloat>::value ? "matrixArry" : "intArray";
    return luaL_error(L, "Allocate %s in the %s failed!", what, bindingName);
  }
  // The table is flat and starts at key 1, with the elements one after another: for pairs, the
  // second element comes from keys 3 and 4. A missing entry becomes 0.
  for (size_t i = 0; i < values; ++i)
    buffer[i] = glProgramBindingFieldValue<Value>(tolua_tofieldnumber(L, 3, static_cast<int>(i + 1), 0));
  (self->*Setter)(location, buffer.get(), count);
  // Only self stays on the stack and is returned, so a script can chain calls.
  lua_settop(L, 1);
  return 1;
}

// A 2x2 matrix takes 4 numbers, so a count of 3 reads keys 1 .. 12.
int glProgramBindingMatrix2fv(lua_State* L) {
  return glProgramBindingArray<GLfloat, 4, &GLProgram::setUniformLocationWithMatrix2fv>(
      L, "lua_gx_GLProgram_setUniformLocationWithMatrix2fv", "gx.GLProgram:setUniformLocationWithMatrix2fv");
}
int glProgramBindingMatrix3fv(lua_State* L) {
  return glProgramBindingArray<GLfloat, 9, &GLProgram::setUniformLocationWithMatrix3fv>(
      L, "lua_gx_GLProgram_setUniformLocationWithMatrix3fv", "gx.GLProgram:setUniformLocationWithMatrix3fv");
}
int glProgramBindingMatrix4fv(lua_State* L) {
  return glProgramBindingArray<GLfloat, 16, &GLProgram::setUniformLocationWithMatrix4fv>(
      L, "lua_gx_GLProgram_setUniformLocationWithMatrix4fv", "gx.GLProgram:setUniformLocationWithMatrix4fv");
}
// With GLint as the value type, table entries lose their fraction, so 2.7 is sent as 2.
int glProgramBinding2iv(lua_State* L) {
  return glProgramBindingArray<GLint, 2, &GLProgram::setUniformLocationWith2iv>(
      L, "lua_gx_GLProgram_setUniformLocationWith2iv", "gx.GLProgram:setUniformLocationWith2iv");
}
int glProgramBinding3iv(lua_State* L) {
  return glProgramBindingArray<GLint, 3, &GLProgram::setUniformLocationWith3iv>(
      L, "lua_gx_GLProgram_setUniformLocationWith3iv", "gx.GLProgram:setUniformLocationWith3iv");
}
int glProgramBinding4iv(lua_State* L) {
  return glProgramBindingArray<GLint, 4, &GLProgram::setUniformLocationWith4iv>(
      L, "lua_gx_GLProgram_setUniformLocationWith4iv", "gx.GLProgram:setUniformLocationWith4iv");
}

// The last argument is taken as a byte offset into the array buffer bound when the
// attribute is applied, never as an address: a script cannot point GL at memory.
int glProgramStateBindingSetVertexAttribPointer(lua_State* L) {
  if (!L) return 0;
  const char* const luaName = "gx.GLProgramState:setVertexAttribPointer";
  auto* self = static_cast<GLProgramState*>(luaSelfOfType(L, "gx.GLProgramState"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_GLProgramState_setVertexAttribPointer");
  const int argc = luaArgCount(L);
  if (argc != 6) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 6);
  std::string name;
  int32_t size = 0;
  uint32_t type = 0;
  bool normalized = false;
  int32_t stride = 0;
  long offset = 0;
  // The reads are joined with &= and not &&, so the later arguments are still read after one has
  // failed. The state object is untouched unless all six succeed.
  bool ok = luaconv_read_std_string(L, 2, &name, luaName);
  ok &= luaconv_read_int32(L, 3, &size, luaName);
  ok &= luaconv_read_uint32(L, 4, &type, luaName);
  ok &= luaconv_read_boolean(L, 5, &normalized, luaName);
  ok &= luaconv_read_int32(L, 6, &stride, luaName);
  ok &= luaconv_read_long(L, 7, &offset, luaName);
  if (!ok) return 0;
  self->setVertexAttribBufferOffset(name, size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                                    static_cast<intptr_t>(offset));
  lua_settop(L, 1);
  return 1;
}

int texture2DBindingSetTexParameters(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<Texture2D*>(luaSelfOfType(L, "gx.Texture2D"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "tolua_gx_Texture2D_setTexParameters");
  const int argc = luaArgCount(L);
  if (argc != 4)
    return luaL_error(L, "'setTexParameters' function of Texture2D wrong number of arguments: %d, was expecting %d\n",
                      argc, 4);
  Texture2D::TextureParams params{};
  // The order of these pointers is the order of the Lua arguments in slots 2 .. 5. Reordering them
  // would change what existing scripts set.
  GLuint* fields[4] = {&params.minFilter, &params.magFilter, &params.wrapS, &params.wrapT};
  // Going through 64 bits and keeping the low 32 leaves GL constants above the signed range
  // intact. For example, -1 becomes 4294967295.
  for (int i = 0; i < 4; ++i)
    *fields[i] = static_cast<GLuint>(static_cast<uint32_t>(gx::luaconv::toInt64(tolua_tonumber(L, 2 + i, 0))));
  self->setTexParameters(params);
  return 0;
}

int textureCacheBindingAddImageAsync(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<TextureCache*>(luaSelfOfType(L, "gx.TextureCache"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_gx_TextureCache_addImageAsync");
  const int argc = luaArgCount(L);
  if (argc != 2)
    return luaRaiseCount(L, "%s function of TextureCache has wrong number of arguments: %d, was expecting %d\n",
                         "gx.TextureCache:addImageAsync", argc, 2);
  const std::string path = luaStringOrEmpty(L, 2);
  // The function has to be stored now, because its stack slot is gone once this call returns. An
  // id of 0 means no function was stored: the image is still loaded, but nothing is called.
  const int handler = toluafix_store_function(L, 3, 0);
  // The load ends frames later: by then the state that stored the handler may be
  // closed (the engine restarted), and L may be a coroutine that is gone.
  LuaEngine* owner = LuaEngine::getInstance();
  if (!owner || !owner->getLuaStack()) return 0;
  lua_State* mainState = owner->getLuaStack()->luaState();
  // The callback captures only a pointer and an id, never L or self. The pointer is compared with
  // the current engine's state before it is used.
  self->addImageAsync(path, [mainState, handler](Texture2D* texture) {
    LuaEngine* engine = LuaEngine::currentInstance();
    if (!engine || handler == 0 || !engine->getLuaStack() || engine->getLuaStack()->luaState() != mainState) return;
    luaconv_push_object(mainState, "gx.Texture2D", texture);
    engine->getLuaStack()->callHandler(handler, 1);
    // The handler serves a single load, so its id is dropped as soon as it has been called.
    engine->forgetHandlerId(handler);
  });
  return 0;
}

}  // namespace

// The arrays are passed without a count, so a new function needs only a new row. The names are
// what scripts call, so renaming one breaks them.
void addGLProgramManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction program[] = {
      {"create", luaGuarded<glProgramBindingCreate>},
      {"getProgram", luaGuarded<glProgramBindingGetProgram>},
      {"setUniformLocationF32", luaGuarded<glProgramBindingSetUniformF32>},
      {"getUniform", luaGuarded<glProgramBindingGetUniform>},
      {"setUniformLocationWithMatrix2fv", luaGuarded<glProgramBindingMatrix2fv>},
      {"setUniformLocationWithMatrix3fv", luaGuarded<glProgramBindingMatrix3fv>},
      {"setUniformLocationWithMatrix4fv", luaGuarded<glProgramBindingMatrix4fv>},
      {"setUniformLocationWith2iv", luaGuarded<glProgramBinding2iv>},
      {"setUniformLocationWith3iv", luaGuarded<glProgramBinding3iv>},
      {"setUniformLocationWith4iv", luaGuarded<glProgramBinding4iv>},
      {"getVertexAttrib", luaGuarded<glProgramBindingGetVertexAttrib>},
  };
  luaAddClassFunctions(L, "gx.GLProgram", program);
  const LuaManualFunction texture[] = {{"setTexParameters", luaGuarded<texture2DBindingSetTexParameters>}};
  luaAddClassFunctions(L, "gx.Texture2D", texture);
  const LuaManualFunction state[] = {{"setVertexAttribPointer", luaGuarded<glProgramStateBindingSetVertexAttribPointer>}};
  luaAddClassFunctions(L, "gx.GLProgramState", state);
  const LuaManualFunction cache[] = {{"addImageAsync", luaGuarded<textureCacheBindingAddImageAsync>}};
  luaAddClassFunctions(L, "gx.TextureCache", cache);
}

}  // namespace gx

#pragma once
// Shared pieces of the "gl" table's bindings (only the binding sources include
// this): argument tests, number conversions and the byte counts that keep GL
// from reading or writing past a buffer the script sized.
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>

#include "scripting/LuaHeaders.h"

namespace gx::glbind {

// Above this many elements a script's table or length counts as an allocation
// that failed: the call returns without reaching GL.
constexpr double kMaxElements = 64.0 * 1024 * 1024;

// Tests slots first .. first + count - 1 as numbers and slot first + count as
// empty. False with `err` set at the first failing test.
bool areNumbers(lua_State* L, int first, int count, tolua_Error* err);

// Raises "#ferror in function '<glName>'." with the test's record (does not return).
int raise(lua_State* L, const char* glName, tolua_Error* err);

// A Lua number truncated toward zero, wrapped into GL's 32-bit types (NaN and
// values outside 64 bits give 0).
GLuint toUint(lua_State* L, int index);
GLint toInt(lua_State* L, int index);
GLfloat toFloat(lua_State* L, int index);
// The low byte of an integer.
GLboolean toGLBoolean(lua_State* L, int index);
// A count of elements to read or allocate: -1 for negative, NaN or too large.
long long toCount(lua_State* L, int index);

// Bytes one pixel takes in this format and type (0 when GL does not know the pair).
size_t bytesPerPixel(GLenum format, GLenum type);
// Bytes GL touches for a width x height rectangle with the given row alignment
// (GL_PACK_ALIGNMENT or GL_UNPACK_ALIGNMENT); 0 for an empty rectangle. A pair GL
// does not know counts 16 bytes a pixel, the most any format of ours takes.
size_t imageBytes(GLsizei width, GLsizei height, GLenum format, GLenum type, GLint alignment);
// The current value of an integer GL state.
GLint integerState(GLenum pname);
// True when an enabled vertex array takes its data from no buffer: its pointer is
// an address some engine code left behind, which a draw would read from.
bool enabledArrayWithoutBuffer();

// Reads elements 1 .. n of the table at `index` as floats / ints / bytes into a
// new array (missing entries 0); null when it cannot be allocated.
GLfloat* readFloats(lua_State* L, int index, long long n);
GLint* readInts(lua_State* L, int index, long long n);
uint8_t* readBytes(lua_State* L, int index, long long n);

// Pushes a new table of n numbers at keys 1 .. n.
void pushBytes(lua_State* L, const uint8_t* bytes, size_t n);

// Splits the extension text into names; pushes a table of them.
void pushExtensionNames(lua_State* L, const char* text);

struct Binding {
  const char* name;  // the Lua name in table "gl"
  lua_CFunction fn;
};
// The plain bindings (one GL call, numbers in, nothing out) and the ones with
// strings, tables or results; the registration puts them in its own order.
const Binding* plainBindings(size_t* count);
const Binding* dataBindings(size_t* count);

}  // namespace gx::glbind

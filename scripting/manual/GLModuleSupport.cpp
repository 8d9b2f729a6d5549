/*
 * Checks and converts Lua arguments for GL bindings, works out pixel data sizes, and moves arrays
 * between Lua tables and C memory. A binding runs areNumbers first and passes the tolua_Error it
 * filled to raise; the conversions come afterwards, since they report nothing themselves. The
 * integer conversions, for single values and arrays alike, go through glbindTruncated and then
 * wrap to the target width. The read functions return new[] arrays that the caller must delete[].
 */
#include "scripting/manual/GLModuleSupport.h"

#include <cmath>
#include <cstring>
#include <new>
#include <cstdio>

#include "renderer/GLApi.h"

namespace gx::glbind {

namespace {

// GL format and type values the ES headers leave to extensions.
constexpr GLenum kGlBgraFormat = 0x80E1;
constexpr GLenum kGlRedFormat = 0x1903;
constexpr GLenum kGlRgFormat = 0x8227;
constexpr GLenum kGlHalfFloatType = 0x8D61;
constexpr GLenum kGlDepthStencilType = 0x84FA;

// Converting a double outside the target's range is undefined in C++, so the range is tested
// first. The fraction is cut toward zero: -1.9 gives -1.
int64_t glbindTruncated(double value) {
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;  // NaN, infinities, beyond 64 bits
  return static_cast<int64_t>(value);
}

size_t glbindComponents(GLenum format) {
  switch (format) {
    case GL_ALPHA:
    case GL_LUMINANCE:
    case GL_DEPTH_COMPONENT:
    case kGlRedFormat:
      return 1;
    case GL_LUMINANCE_ALPHA:
    case kGlRgFormat:
      return 2;
    case GL_RGB:
      return 3;
    case GL_RGBA:
    case kGlBgraFormat:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

bool areNumbers(lua_State* L, int first, int count, tolua_Error* err) {
  for (int i = 0; i < count; ++i) {
    if (!tolua_isnumber(L, first + i, 0, err)) return false;
  }
  // Tests the slot just past the last expected one, so surplus arguments fail.
  return tolua_isnoobj(L, first + count, err) != 0;
}

int raise(lua_State* L, const char* glName, tolua_Error* err) {
  char text[96];
  // The "#f" prefix makes tolua add which argument was wrong and what was expected, taken from
  // err.
  std::snprintf(text, sizeof text, "#ferror in function '%s'.", glName);
  // Raises a Lua error and does not come back; the return below satisfies the compiler.
  tolua_error(L, text, err);
  return 0;
}

GLuint toUint(lua_State* L, int index) {
  // Widening through 64 bits makes negatives wrap: -1 becomes 0xFFFFFFFF.
  return static_cast<GLuint>(static_cast<uint64_t>(glbindTruncated(tolua_tonumber(L, index, 0))));
}

GLint toInt(lua_State* L, int index) {
  return static_cast<GLint>(static_cast<uint32_t>(static_cast<uint64_t>(glbindTruncated(tolua_tonumber(L, index, 0)))));
}

GLfloat toFloat(lua_State* L, int index) { return static_cast<GLfloat>(tolua_tonumber(L, index, 0)); }

GLboolean toGLBoolean(lua_State* L, int index) { return static_cast<GLboolean>(toUint(L, index) & 0xFFu); }

long long toCount(lua_State* L, int index) {
  const double value = tolua_tonumber(L, index, 0);
  // Written as a negated test so that NaN also gives -1.
  if (!(value >= 0) || value > kMaxElements) return -1;
  return static_cast<long long>(value);
}

size_t bytesPerPixel(GLenum format, GLenum type) {
  switch (type) {
    case GL_UNSIGNED_SHORT_5_6_5:
    case GL_UNSIGNED_SHORT_4_4_4_4:
    case GL_UNSIGNED_SHORT_5_5_5_1:
      return 2;
    case kGlDepthStencilType:
      return 4;
    case GL_UNSIGNED_BYTE:
      return glbindComponents(format);
    case GL_UNSIGNED_SHORT:
    case kGlHalfFloatType:
      return 2 * glbindComponents(format);
    case GL_UNSIGNED_INT:
    case GL_FLOAT:
      return 4 * glbindComponents(format);
    default:
      return 0;
  }
}

size_t imageBytes(GLsizei width, GLsizei height, GLenum format, GLenum type, GLint alignment) {
  if (width <= 0 || height <= 0) return 0;
  size_t pixel = bytesPerPixel(format, type);
  // An unknown format or type is assumed to need 16 bytes, the size of four floats.
  if (pixel == 0) pixel = 16;
  const double align = alignment > 0 ? alignment : 1;
  const double row = static_cast<double>(width) * static_cast<double>(pixel);
  const double stride = std::ceil(row / align) * align;
  // The last row carries no padding: 3 by 2 RGB bytes at alignment 4 give a row of 9, a stride of
  // 12 and a total of 21.
  const double total = stride * (height - 1) + row;
  return total > 1e18 ? static_cast<size_t>(-1) : static_cast<size_t>(total);
}

GLint integerState(GLenum pname) {
  // GL leaves the value alone on an error, so the caller then gets 0.
  GLint value = 0;
  gl::api().getIntegerv(pname, &value);
  return value;
}

bool enabledArrayWithoutBuffer() {
  const GLint arrays = integerState(GL_MAX_VERTEX_ATTRIBS);
  for (GLint i = 0; i < arrays && i < 32; ++i) {
    GLint enabled = 0, buffer = 0;
    gl::api().getVertexAttribiv(static_cast<GLuint>(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    if (!enabled) continue;
    // Buffer 0 means the array points to client memory.
    gl::api().getVertexAttribiv(static_cast<GLuint>(i), GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
    if (buffer == 0) return true;
  }
  return false;
}

GLfloat* readFloats(lua_State* L, int index, long long n) {
  // Null means out of memory; n must not be negative.
  auto* values = new (std::nothrow) GLfloat[static_cast<size_t>(n)];
  if (!values) return nullptr;
  for (long long k = 0; k < n; ++k) {
    // Lua arrays start at 1, hence k + 1.
    values[k] = static_cast<GLfloat>(tolua_tofieldnumber(L, index, static_cast<int>(k + 1), 0));
  }
  return values;
}

GLint* readInts(lua_State* L, int index, long long n) {
  auto* values = new (std::nothrow) GLint[static_cast<size_t>(n)];
  if (!values) return nullptr;
  for (long long k = 0; k < n; ++k) {
    const double value = tolua_tofieldnumber(L, index, static_cast<int>(k + 1), 0);
    values[k] = static_cast<GLint>(static_cast<uint32_t>(static_cast<uint64_t>(glbindTruncated(value))));
  }
  return values;
}

uint8_t* readBytes(lua_State* L, int index, long long n) {
  auto* values = new (std::nothrow) uint8_t[static_cast<size_t>(n)];
  if (!values) return nullptr;
  for (long long k = 0; k < n; ++k) {
    const double value = tolua_tofieldnumber(L, index, static_cast<int>(k + 1), 0);
    values[k] = static_cast<uint8_t>(static_cast<uint64_t>(glbindTruncated(value)) & 0xFFu);
  }
  return values;
}

void pushBytes(lua_State* L, const uint8_t* bytes, size_t n) {
  lua_newtable(L);
  for (size_t k = 0; k < n; ++k) {
    lua_pushnumber(L, bytes[k]);
    lua_rawseti(L, -2, static_cast<int>(k + 1));
  }
}

// A space, a comma or the end cuts the text; the character after a cut is never
// read as a separator, so after two separators in a row the second begins the
// next name, and a separator at the very end adds no empty name.
void pushExtensionNames(lua_State* L, const char* text) {
  lua_newtable(L);
  if (!text) return;
  const size_t length = std::strlen(text);
  int key = 0;
  size_t start = 0;
  for (size_t i = 0; i <= length;) {
    if (i == length || text[i] == ' ' || text[i] == ',') {
      // False just for an empty text, which gives an empty table; a leading separator yields an
      // empty first name.
      if (i > start || i < length) {
        lua_pushlstring(L, text + start, i - start);
        lua_rawseti(L, -2, ++key);
      }
      start = i + 1;
      i += 2;
    } else {
      ++i;
    }
  }
}

}  // namespace gx::glbind

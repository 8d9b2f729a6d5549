// The "gl" bindings with strings, tables or results. Every length a script gives
// is checked against the bytes GL will read or write before GL is called; a nil
// string (which the type test lets through) reaches GL as empty.
#include <GLES2/gl2.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "renderer/GLApi.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/manual/GLModuleSupport.h"

namespace gx::glbind {

namespace {

// Raises the function's text for a length or table that is too short for what
// GL reads or writes; the record names the argument.
int glDataRaiseShort(lua_State* L, const char* glName, int index) {
  // No tolua check has failed at this point, so the error record is built by hand. Clearing it
  // first means raise never reads an unset field. The result is returned so that a caller can end
  // with it in one statement.
  tolua_Error err;
  std::memset(&err, 0, sizeof err);
  err.index = index;
  err.array = 0;
  err.type = "length covering the data";
  return raise(L, glName, &err);
}

// The 0 in these wrappers means "no default": an argument that is absent fails the test. On
// failure tolua fills err with the index and the expected type, which raise then reports.
bool glDataIsString(lua_State* L, int index, tolua_Error* err) { return tolua_isstring(L, index, 0, err) != 0; }
bool glDataIsTable(lua_State* L, int index, tolua_Error* err) { return tolua_istable(L, index, 0, err) != 0; }
bool glDataIsBoolean(lua_State* L, int index, tolua_Error* err) { return tolua_isboolean(L, index, 0, err) != 0; }
// Follows Lua's own conversion rule, so a string such as "12" passes as a number.
bool glDataNumber(lua_State* L, int index, tolua_Error* err) { return tolua_isnumber(L, index, 0, err) != 0; }
// Passes only when nothing was given at this index, so it closes an argument list and turns
// surplus arguments into an error.
bool glDataEnd(lua_State* L, int index, tolua_Error* err) { return tolua_isnoobj(L, index, err) != 0; }

// Used where a script's GL count is compared with the length of its data. A negative count needs
// no data and is left for GL itself to reject. The wide result keeps products such as count * 4
// from overflowing an int.
long long glDataAtLeastZero(GLint value) { return value > 0 ? value : 0; }

int glDataGetSupportedExtensions(lua_State* L) {
  tolua_Error err;
  // A function without parameters still checks position 1, so a call with arguments raises an
  // error.
  if (!glDataEnd(L, 1, &err)) return raise(L, "glGetSupportedExtensions", &err);
  const GLubyte* text = gl::api().getString(GL_EXTENSIONS);
  pushExtensionNames(L, reinterpret_cast<const char*>(text));
  return 1;
}

int glDataBindAttribLocation(lua_State* L) {
  tolua_Error err;
  // The chain stops at the first failed test, so err describes the first wrong argument from the
  // left. The end check comes last for the same reason.
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataIsString(L, 3, &err) || !glDataEnd(L, 4, &err)) {
    return raise(L, "glBindAttribLocation", &err);
  }
  gl::api().bindAttribLocation(toUint(L, 1), toUint(L, 2), luaStringOrEmpty(L, 3));
  return 0;
}

int glDataShaderSource(lua_State* L) {
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataIsString(L, 2, &err) || !glDataEnd(L, 3, &err)) {
    return raise(L, "glShaderSource", &err);
  }
  const GLchar* source = luaStringOrEmpty(L, 2);
  // One string with no length array: GL reads up to the terminating zero, so source text after an
  // embedded zero is not seen. GL copies the text during the call, so the pointer need not outlive
  // it.
  gl::api().shaderSource(toUint(L, 1), 1, &source, nullptr);
  return 0;
}

int glDataCheckFramebufferStatus(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glCheckFramebufferStatus", &err);
  lua_pushnumber(L, gl::api().checkFramebufferStatus(toUint(L, 1)));
  return 1;
}

int glDataCreateProgram(lua_State* L) {
  tolua_Error err;
  if (!glDataEnd(L, 1, &err)) return raise(L, "glCreateProgram", &err);
  // GL returns 0 when it can't create the object, and the script receives that 0 as an ordinary
  // number. glDataCreateShader behaves the same way.
  lua_pushnumber(L, gl::api().createProgram());
  return 1;
}

int glDataCreateShader(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glCreateShader", &err);
  lua_pushnumber(L, gl::api().createShader(toUint(L, 1)));
  return 1;
}

int glDataCreateBuffer(lua_State* L) {
  tolua_Error err;
  if (!glDataEnd(L, 1, &err)) return raise(L, "glGenBuffers", &err);
  // Starts at 0 so that a GL call that fails without writing a name gives the script 0 rather than
  // a random number. The other three functions that generate names do the same.
  GLuint name = 0;
  gl::api().genBuffers(1, &name);
  lua_pushnumber(L, name);
  return 1;
}

int glDataCreateTexture(lua_State* L) {
  tolua_Error err;
  if (!glDataEnd(L, 1, &err)) return raise(L, "glGenTextures", &err);
  GLuint name = 0;
  gl::api().genTextures(1, &name);
  lua_pushnumber(L, name);
  return 1;
}

// The number argument is required and not used.
int glDataCreateFramebuffer(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glGenFramebuffers", &err);
  GLuint name = 0;
  gl::api().genFramebuffers(1, &name);
  lua_pushnumber(L, name);
  return 1;
}

int glDataCreateRenderbuffer(lua_State* L) {
  // As with glDataCreateFramebuffer, a number must be passed although its value plays no part.
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glGenRenderbuffers", &err);
  GLuint name = 0;
  gl::api().genRenderbuffers(1, &name);
  lua_pushnumber(L, name);
  return 1;
}

int glDataGetError(lua_State* L) {
  tolua_Error err;
  if (!glDataEnd(L, 1, &err)) return raise(L, "glGetError", &err);
  // Reading the error also clears it in GL. No other binding in this file reads it, so an error
  // caused by an earlier call stays pending until the script asks.
  lua_pushnumber(L, gl::api().getError());
  return 1;
}

int glDataGetAttribLocation(lua_State* L) {
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataIsString(L, 2, &err) || !glDataEnd(L, 3, &err)) {
    return raise(L, "glGetAttribLocation", &err);
  }
  // The location is signed: -1 means the program has no such active attribute, and it reaches the
  // script as -1. glDataGetUniformLocation works the same way.
  lua_pushnumber(L, gl::api().getAttribLocation(toUint(L, 1), luaStringOrEmpty(L, 2)));
  return 1;
}

int glDataGetUniformLocation(lua_State* L) {
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataIsString(L, 2, &err) || !glDataEnd(L, 3, &err)) {
    return raise(L, "glGetUniformLocation", &err);
  }
  lua_pushnumber(L, gl::api().getUniformLocation(toUint(L, 1), luaStringOrEmpty(L, 2)));
  return 1;
}

int glDataGetProgramParameter(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glGetProgramiv", &err);
  // GL writes nothing when it rejects the object or the parameter, so the script then gets 0 and
  // finds the reason through getError. glDataGetShaderParameter relies on the same start value.
  GLint value = 0;
  gl::api().getProgramiv(toUint(L, 1), toUint(L, 2), &value);
  lua_pushnumber(L, value);
  return 1;
}

int glDataGetShaderParameter(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glGetShaderiv", &err);
  GLint value = 0;
  gl::api().getShaderiv(toUint(L, 1), toUint(L, 2), &value);
  lua_pushnumber(L, value);
  return 1;
}

int glDataGetTexParameter(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glGetTexParameterfv", &err);
  GLfloat values[4] = {0, 0, 0, 0};  // room for any parameter's values
  gl::api().getTexParameterfv(toUint(L, 1), toUint(L, 2), values);
  // Only the first value is returned. Enum settings arrive as floats without loss: GL_LINEAR comes
  // back as 9729.
  lua_pushnumber(L, values[0]);
  return 1;
}

// The GL query is a template argument, so each wrapper below becomes a plain function with the
// signature Lua needs, while the check and the conversion are written once.
template <GLboolean (gl::Api::*Query)(GLuint)>
int glDataIs(lua_State* L, const char* glName) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, glName, &err);
  // Pushes a real boolean because the number 0 counts as true in Lua, so a raw GL_FALSE would pass
  // an "if" in a script.
  lua_pushboolean(L, (gl::api().*Query)(toUint(L, 1)) != GL_FALSE);
  return 1;
}
int glDataIsBuffer(lua_State* L) { return glDataIs<&gl::Api::isBuffer>(L, "glIsBuffer"); }
// The argument here is a capability such as GL_BLEND, not an object name. It fits the same
// template because GLenum and GLuint are the same unsigned type.
int glDataIsEnabled(lua_State* L) { return glDataIs<&gl::Api::isEnabled>(L, "glIsEnabled"); }
int glDataIsFramebuffer(lua_State* L) { return glDataIs<&gl::Api::isFramebuffer>(L, "glIsFramebuffer"); }
int glDataIsProgram(lua_State* L) { return glDataIs<&gl::Api::isProgram>(L, "glIsProgram"); }
int glDataIsRenderbuffer(lua_State* L) { return glDataIs<&gl::Api::isRenderbuffer>(L, "glIsRenderbuffer"); }
int glDataIsShader(lua_State* L) { return glDataIs<&gl::Api::isShader>(L, "glIsShader"); }
int glDataIsTexture(lua_State* L) { return glDataIs<&gl::Api::isTexture>(L, "glIsTexture"); }

// Info logs and shader source: the length first, then a buffer of that size.
enum class GlDataText { ProgramLog, ShaderLog, ShaderSource };

// Shared by the three text queries. kind selects both the length query and the matching read, so
// the two must agree on the object type: programs use getProgramiv, shaders getShaderiv.
int glDataText(lua_State* L, GlDataText kind, const char* glName) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, glName, &err);
  const GLuint object = toUint(L, 1);
  GLint length = 0;
  if (kind == GlDataText::ProgramLog) {
    gl::api().getProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    gl::api().getShaderiv(object, kind == GlDataText::ShaderLog ? GL_INFO_LOG_LENGTH : GL_SHADER_SOURCE_LENGTH, &length);
  }
  // length is still 0 if GL refused the object, and is 0 when there is no text. Both cases give
  // the script an empty string rather than nil.
  if (length <= 0) {
    lua_pushstring(L, "");
    return 1;
  }
  // GL's length already counts the terminating zero: a 12-character log reports 13, and 14 bytes
  // are allocated. The zero fill keeps the text terminated even if GL writes nothing. The
  // allocation must not throw, since a C++ exception should not travel through Lua's C frames.
  std::unique_ptr<GLchar[]> text(new (std::nothrow) GLchar[static_cast<size_t>(length) + 1]());
  // Returning 0 means no results, so the script sees nil. The other bindings here treat failed
  // allocations the same way.
  if (!text) return 0;
  if (kind == GlDataText::ProgramLog) {
    gl::api().getProgramInfoLog(object, length, nullptr, text.get());
  } else if (kind == GlDataText::ShaderLog) {
    gl::api().getShaderInfoLog(object, length, nullptr, text.get());
  } else {
    gl::api().getShaderSource(object, length, nullptr, text.get());
  }
  // Lua makes its own copy, so the buffer can be freed when the function returns.
  lua_pushstring(L, text.get());
  return 1;
}
int glDataGetProgramInfoLog(lua_State* L) { return glDataText(L, GlDataText::ProgramLog, "glGetProgramInfoLog"); }
int glDataGetShaderInfoLog(lua_State* L) { return glDataText(L, GlDataText::ShaderLog, "glGetShaderInfoLog"); }
int glDataGetShaderSource(lua_State* L) { return glDataText(L, GlDataText::ShaderSource, "glGetShaderSource"); }

// Shared by the attribute and uniform queries, which differ only in the GL calls and the reported
// name. Returns three results to Lua: size, type and name.
int glDataActive(lua_State* L, bool uniform) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, uniform ? "glGetActiveUniform" : "glGetActiveAttrib", &err);
  const GLuint program = toUint(L, 1);
  GLint maxLength = 0;
  // The maximum covers every active variable of the program, so one buffer of this size fits the
  // name at any index.
  gl::api().getProgramiv(program, uniform ? GL_ACTIVE_UNIFORM_MAX_LENGTH : GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &maxLength);
  // A negative length would turn into a huge size_t in the allocation below.
  const GLsizei bufferSize = maxLength > 0 ? maxLength : 0;
  std::unique_ptr<GLchar[]> name(new (std::nothrow) GLchar[static_cast<size_t>(bufferSize) + 1]());
  if (!name) return 0;
  // These values are what the script gets if GL rejects the index and writes nothing: size -1,
  // type 4294967295 and an empty name.
  GLint size = -1;
  GLenum type = static_cast<GLenum>(-1);
  if (uniform) {
    gl::api().getActiveUniform(program, toUint(L, 2), bufferSize, nullptr, &size, &type, name.get());
  } else {
    gl::api().getActiveAttrib(program, toUint(L, 2), bufferSize, nullptr, &size, &type, name.get());
  }
  // The push order is the order in which the script receives the results.
  lua_pushnumber(L, size);
  lua_pushnumber(L, type);
  lua_pushstring(L, name.get());
  return 3;
}
int glDataGetActiveAttrib(lua_State* L) { return glDataActive(L, false); }
int glDataGetActiveUniform(lua_State* L) { return glDataActive(L, true); }

int glDataGetAttachedShaders(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 1, &err)) return raise(L, "glGetAttachedShaders", &err);
  const GLuint program = toUint(L, 1);
  GLint count = 0;
  gl::api().getProgramiv(program, GL_ATTACHED_SHADERS, &count);
  // Guards the cast below, where a negative count would become an enormous allocation size.
  if (count < 0) count = 0;
  // The extra element keeps the allocation non-empty for a program with no shaders. The zero fill
  // means no element is read unset.
  std::unique_ptr<GLuint[]> shaders(new (std::nothrow) GLuint[static_cast<size_t>(count) + 1]());
  if (!shaders) return 0;
  GLsizei written = 0;
  gl::api().getAttachedShaders(program, count, &written, shaders.get());
  lua_newtable(L);
  for (GLint k = 0; k < count; ++k) {
    lua_pushnumber(L, shaders[static_cast<size_t>(k)]);
    // Stores the number just pushed into the table beneath it and pops it. Lua arrays start at 1,
    // so two shaders land in entries 1 and 2.
    lua_rawseti(L, -2, k + 1);
  }
  return 1;
}

// Components of a uniform type GL can hand back as numbers; 0 for the others.
int glDataUniformComponents(GLenum type, bool* isFloat) {
  *isFloat = true;
  // Float types are tried first, and which switch matches decides isFloat. The largest answer is
  // 16, for a 4 x 4 matrix, and glDataGetUniform sizes its arrays by that. A type with more
  // components would need larger arrays there.
  switch (type) {
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT2: return 4;
    case GL_FLOAT_MAT3: return 9;
    case GL_FLOAT_MAT4: return 16;
    default: break;
  }
  *isFloat = false;
  // Booleans and samplers are not listed, so they fall through to 0 and the caller refuses them.
  switch (type) {
    case GL_INT: return 1;
    case GL_INT_VEC2: return 2;
    case GL_INT_VEC3: return 3;
    case GL_INT_VEC4: return 4;
    default: return 0;
  }
}

int glDataGetUniform(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 2, &err)) return raise(L, "glGetUniformfv", &err);
  const GLuint program = toUint(L, 1);
  const GLint location = toInt(L, 2);
  GLint maxLength = 0;
  gl::api().getProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
  const GLsizei bufferSize = maxLength > 0 ? maxLength : 0;
  std::unique_ptr<GLchar[]> name(new (std::nothrow) GLchar[static_cast<size_t>(bufferSize) + 1]());
  if (!name) return 0;
  // If GL rejects the query, type stays 0, which matches no uniform type. The component count is
  // then 0 and the call ends in the error below instead of reading values.
  GLint size = 0;
  GLenum type = 0;
  gl::api().getActiveUniform(program, static_cast<GLuint>(location), bufferSize, nullptr, &size, &type, name.get());
  bool isFloat = true;
  const int components = glDataUniformComponents(type, &isFloat);
  // The name was needed only as an output buffer. It is released before the Lua calls below
  // because an error raised in a C build of Lua jumps out without running destructors.
  name.reset();
  if (components == 0) {
    // Built by hand like the record in glDataRaiseShort, but with its own text: here the location
    // is at fault, not a length.
    tolua_Error record;
    std::memset(&record, 0, sizeof record);
    record.index = 2;
    record.type = "location of a number uniform";
    return raise(L, "glGetUniformfv", &record);
  }
  lua_newtable(L);
  if (isFloat) {
    // Room for the largest type, on the stack, so nothing has to be freed if Lua raises an error
    // while the table is filled. A vec3 uses the first three values and gives a table of three
    // entries.
    GLfloat values[16] = {};
    gl::api().getUniformfv(program, location, values);
    for (int k = 0; k < components; ++k) {
      lua_pushnumber(L, values[k]);
      lua_rawseti(L, -2, k + 1);
    }
  } else {
    // Integer uniforms are read through the integer call so that large values are not rounded to
    // float precision.
    GLint values[16] = {};
    gl::api().getUniformiv(program, location, values);
    for (int k = 0; k < components; ++k) {
      lua_pushnumber(L, values[k]);
      lua_rawseti(L, -2, k + 1);
    }
  }
  return 1;
}

int glDataReadPixels(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 7, &err)) return raise(L, "glReadPixels", &err);
  const GLint x = toInt(L, 1), y = toInt(L, 2);
  const GLsizei width = toInt(L, 3), height = toInt(L, 4);
  const GLenum format = toUint(L, 5), type = toUint(L, 6);
  const long long length = toCount(L, 7);
  // Must come before the cast to size_t below, where a negative length would look enormous and
  // pass the size check.
  if (length < 0) return 0;
  // GL pads rows to the pack alignment when it writes: a row of 3 RGB byte pixels is 9 bytes, but
  // at alignment 4 the next row starts at byte 12. The needed size therefore depends on current GL
  // state and is worked out at each call.
  const size_t needed = imageBytes(width, height, format, type, integerState(GL_PACK_ALIGNMENT));
  // Checked before the buffer is allocated, so there is nothing to free if raising the error jumps
  // out of the function.
  if (static_cast<size_t>(length) < needed) return glDataRaiseShort(L, "glReadPixels", 7);
  std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[static_cast<size_t>(length) + 1]());
  if (!pixels) return 0;
  gl::api().readPixels(x, y, width, height, format, type, pixels.get());
  // Hands back all the bytes asked for, not only those of the image. With length 20 and a 2 x 2
  // RGBA byte image, GL fills 16 bytes and the last 4 stay zero.
  pushBytes(L, pixels.get(), static_cast<size_t>(length));
  return 1;
}

int glDataBufferData(lua_State* L) {
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataIsTable(L, 3, &err) ||
      !glDataNumber(L, 4, &err) || !glDataEnd(L, 5, &err)) {
    return raise(L, "glBufferData", &err);
  }
  // Counts floats, not bytes; the table must be argument 3 and the usage argument 4.
  const long long count = toCount(L, 2);
  if (count < 0) return 0;
  std::unique_ptr<GLfloat[]> values(readFloats(L, 3, count));
  if (!values) return 0;
  // Six floats become 24 bytes. GL copies them into the buffer during the call, so the array can
  // be freed on return.
  gl::api().bufferData(toUint(L, 1), static_cast<GLsizeiptr>(count * 4), values.get(), toUint(L, 4));
  return 0;
}

// Offset and size are counted in floats.
int glDataBufferSubData(lua_State* L) {
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataNumber(L, 3, &err) ||
      !glDataIsTable(L, 4, &err) || !glDataEnd(L, 5, &err)) {
    return raise(L, "glBufferSubData", &err);
  }
  const long long count = toCount(L, 3);
  if (count < 0) return 0;
  std::unique_ptr<GLfloat[]> values(readFloats(L, 4, count));
  if (!values) return 0;
  // With offset 4 and count 2, GL replaces bytes 16 to 23. The cast stands before the
  // multiplication so that the product is formed in GLintptr rather than in int.
  gl::api().bufferSubData(toUint(L, 1), static_cast<GLintptr>(toInt(L, 2)) * 4, static_cast<GLsizeiptr>(count * 4),
                          values.get());
  return 0;
}

// The table entries become 32-bit floats, and GL reads imageSize bytes of them.
int glDataCompressed(lua_State* L, bool sub) {
  // The positions of the last arguments all follow from this number: image size at numbers - 1,
  // count at numbers, table at numbers + 1 and nothing at numbers + 2. For the sub variant these
  // are 8, 9, 10 and 11.
  const int numbers = sub ? 9 : 8;  // the GL numbers and the count
  const char* glName = sub ? "glCompressedTexSubImage2D" : "glCompressedTexImage2D";
  tolua_Error err;
  for (int i = 1; i <= numbers; ++i) {
    if (!glDataNumber(L, i, &err)) return raise(L, glName, &err);
  }
  if (!glDataIsTable(L, numbers + 1, &err) || !glDataEnd(L, numbers + 2, &err)) return raise(L, glName, &err);
  const long long count = toCount(L, numbers);
  if (count < 0) return 0;
  const GLsizei imageSize = toInt(L, numbers - 1);
  // Each table entry supplies 4 bytes. An image size of 10 needs at least 3 entries, since 2 give
  // only 8 bytes. A negative size passes here and is left for GL to reject.
  if (count * 4 < glDataAtLeastZero(imageSize)) return glDataRaiseShort(L, glName, numbers);
  std::unique_ptr<GLfloat[]> values(readFloats(L, numbers + 1, count));
  if (!values) return 0;
  if (sub) {
    gl::api().compressedTexSubImage2D(toUint(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4), toInt(L, 5), toInt(L, 6),
                                      toUint(L, 7), imageSize, values.get());
  } else {
    gl::api().compressedTexImage2D(toUint(L, 1), toInt(L, 2), toUint(L, 3), toInt(L, 4), toInt(L, 5), toInt(L, 6),
                                   imageSize, values.get());
  }
  return 0;
}
int glDataCompressedTexImage2D(lua_State* L) { return glDataCompressed(L, false); }
int glDataCompressedTexSubImage2D(lua_State* L) { return glDataCompressed(L, true); }

// A count of 0 hands GL no data (storage without contents); any other count must
// cover the whole image.
int glDataTexImage2D(lua_State* L) {
  tolua_Error err;
  for (int i = 1; i <= 9; ++i) {
    if (!glDataNumber(L, i, &err)) return raise(L, "glTexImage2D", &err);
  }
  // The table is required even when the count is 0 and its contents are not read.
  if (!glDataIsTable(L, 10, &err) || !glDataEnd(L, 11, &err)) return raise(L, "glTexImage2D", &err);
  const GLsizei width = toInt(L, 4), height = toInt(L, 5);
  const GLenum format = toUint(L, 7), type = toUint(L, 8);
  // Counts bytes here, one table entry for each, unlike bufferData, which counts floats.
  const long long count = toCount(L, 9);
  if (count < 0) return 0;
  // Stays null for a count of 0, and that null is what tells GL to allocate the texture without
  // filling it.
  std::unique_ptr<uint8_t[]> bytes;
  if (count > 0) {
    // Uses the unpack alignment because GL reads from memory here; glDataReadPixels uses the pack
    // alignment because GL writes.
    const size_t needed = imageBytes(width, height, format, type, integerState(GL_UNPACK_ALIGNMENT));
    if (static_cast<size_t>(count) < needed) return glDataRaiseShort(L, "glTexImage2D", 9);
    bytes.reset(readBytes(L, 10, count));
    if (!bytes) return 0;
  }
  gl::api().texImage2D(toUint(L, 1), toInt(L, 2), toInt(L, 3), width, height, toInt(L, 6), format, type, bytes.get());
  return 0;
}

// Takes no data: uploads `length` zero bytes and returns them.
int glDataTexSubImage2D(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 9, &err)) return raise(L, "glTexSubImage2D", &err);
  const GLsizei width = toInt(L, 5), height = toInt(L, 6);
  const GLenum format = toUint(L, 7), type = toUint(L, 8);
  const long long length = toCount(L, 9);
  if (length < 0) return 0;
  // The zero bytes are still read by GL as a full image, so length has to cover the padded rows
  // just as it does for real pixel data.
  const size_t needed = imageBytes(width, height, format, type, integerState(GL_UNPACK_ALIGNMENT));
  if (static_cast<size_t>(length) < needed) return glDataRaiseShort(L, "glTexSubImage2D", 9);
  // The trailing parentheses set every byte to zero, which is the data that gets uploaded. The
  // extra byte keeps the allocation non-empty when length is 0.
  std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[static_cast<size_t>(length) + 1]());
  if (!bytes) return 0;
  gl::api().texSubImage2D(toUint(L, 1), toInt(L, 2), toInt(L, 3), toInt(L, 4), width, height, format, type, bytes.get());
  pushBytes(L, bytes.get(), static_cast<size_t>(length));
  return 1;
}

// Builds the index array in the width GL expects, from argument 5 of glDataDrawElements. The
// caller has already dealt with a size of 0. A null result means an allocation or the read failed,
// and the caller then skips the draw.
template <typename T>
std::unique_ptr<T[]> glDataIndices(lua_State* L, long long size) {
  std::unique_ptr<T[]> indices(new (std::nothrow) T[static_cast<size_t>(size)]);
  if (!indices) return indices;
  std::unique_ptr<GLint[]> values(readInts(L, 5, size));
  if (!values) return nullptr;
  // Keeps the low bits of each value: 65537 becomes 1 as an unsigned short, 300 becomes 44 as an
  // unsigned byte, and -1 becomes the largest index of the type.
  for (long long k = 0; k < size; ++k) indices[k] = static_cast<T>(static_cast<uint32_t>(values[k]));
  return indices;
}

// Scripts draw only from buffers: an enabled array without one is refused.
int glDataDrawArrays(lua_State* L) {
  tolua_Error err;
  if (!areNumbers(L, 1, 3, &err)) return raise(L, "glDrawArrays", &err);
  // Without a buffer, GL would treat the array's pointer as a memory address and read from it
  // during the draw.
  if (enabledArrayWithoutBuffer()) return glDataRaiseShort(L, "glDrawArrays", 3);
  gl::api().drawArrays(toUint(L, 1), toInt(L, 2), toInt(L, 3));
  return 0;
}

int glDataDrawElements(lua_State* L) {
  tolua_Error err;
  // The 1 in the table test makes the table optional, unlike in the other bindings: a script that
  // draws from a bound element buffer can leave it out.
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataNumber(L, 3, &err) ||
      !glDataNumber(L, 4, &err) || !tolua_istable(L, 5, 1, &err) || !glDataEnd(L, 6, &err)) {
    return raise(L, "glDrawElements", &err);
  }
  const GLenum mode = toUint(L, 1), type = toUint(L, 3);
  const GLsizei count = toInt(L, 2);
  // The type sets the width of an index, and only these three have a conversion below. Any other
  // type ends the call with no draw and no Lua error.
  if (type != GL_UNSIGNED_BYTE && type != GL_UNSIGNED_SHORT && type != GL_UNSIGNED_INT) return 0;
  const long long size = toCount(L, 4);
  if (size < 0) return 0;
  // Comes before both ways of drawing, since vertex arrays are read whether the indices come from
  // a buffer or from the table.
  if (enabledArrayWithoutBuffer()) return glDataRaiseShort(L, "glDrawElements", 2);
  if (size == 0) {
    // Without an element buffer GL would take offset 0 as an address.
    if (count > 0 && integerState(GL_ELEMENT_ARRAY_BUFFER_BINDING) == 0) return glDataRaiseShort(L, "glDrawElements", 4);
    // The null pointer is offset 0 in the bound element buffer, so drawing starts at its first
    // index.
    gl::api().drawElements(mode, count, type, nullptr);
    return 0;
  }
  // GL reads count indices, so the table must supply at least that many. With size 6 and count 3,
  // all six are converted and the first three are drawn. A negative count passes and is left for
  // GL to reject.
  if (count > size) return glDataRaiseShort(L, "glDrawElements", 4);
  // The optional test above lets a missing table through, so it has to be ruled out here before
  // its entries are read.
  if (!lua_istable(L, 5)) return glDataRaiseShort(L, "glDrawElements", 5);
  if (type == GL_UNSIGNED_BYTE) {
    auto indices = glDataIndices<GLubyte>(L, size);
    // The array lives to the end of this block, which is long enough because GL reads indices in
    // client memory during the call itself.
    if (indices) gl::api().drawElements(mode, count, type, indices.get());
  } else if (type == GL_UNSIGNED_SHORT) {
    auto indices = glDataIndices<GLushort>(L, size);
    if (indices) gl::api().drawElements(mode, count, type, indices.get());
  } else {
    auto indices = glDataIndices<GLuint>(L, size);
    if (indices) gl::api().drawElements(mode, count, type, indices.get());
  }
  return 0;
}

// uniform{N}fv / uniform{N}iv (location, count, n, values): GL reads count x N values.
template <int N, bool Float>
int glDataUniformVector(lua_State* L) {
  // The empty first entry lets N serve directly as the index.
  static const char* const kFloatNames[] = {"", "glUniform1fv", "glUniform2fv", "glUniform3fv", "glUniform4fv"};
  static const char* const kIntNames[] = {"", "glUniform1iv", "glUniform2iv", "glUniform3iv", "glUniform4iv"};
  const char* glName = Float ? kFloatNames[N] : kIntNames[N];
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataNumber(L, 3, &err) ||
      !glDataIsTable(L, 4, &err) || !glDataEnd(L, 5, &err)) {
    return raise(L, glName, &err);
  }
  const GLint location = toInt(L, 1);
  const GLsizei count = toInt(L, 2);
  const long long n = toCount(L, 3);
  if (n < 0) return 0;
  // For uniform3fv with count 2, GL reads 6 values, so n = 5 is refused and n = 6 or more passes.
  // The clamp is a long long, so the product is formed in that type and cannot overflow.
  if (n < glDataAtLeastZero(count) * N) return glDataRaiseShort(L, glName, 3);
  if (Float) {
    std::unique_ptr<GLfloat[]> values(readFloats(L, 4, n));
    if (!values) return 0;
    // N is fixed for each instantiation, so the same case is taken on every call; default stands
    // for N = 4.
    switch (N) {
      case 1: gl::api().uniform1fv(location, count, values.get()); break;
      case 2: gl::api().uniform2fv(location, count, values.get()); break;
      case 3: gl::api().uniform3fv(location, count, values.get()); break;
      default: gl::api().uniform4fv(location, count, values.get()); break;
    }
  } else {
    std::unique_ptr<GLint[]> values(readInts(L, 4, n));
    if (!values) return 0;
    switch (N) {
      case 1: gl::api().uniform1iv(location, count, values.get()); break;
      case 2: gl::api().uniform2iv(location, count, values.get()); break;
      case 3: gl::api().uniform3iv(location, count, values.get()); break;
      default: gl::api().uniform4iv(location, count, values.get()); break;
    }
  }
  return 0;
}

// uniformMatrix{N}fv (location, transpose, n, values): one N x N matrix.
template <int N>
int glDataUniformMatrix(lua_State* L) {
  static const char* const kNames[] = {"", "", "glUniformMatrix2fv", "glUniformMatrix3fv", "glUniformMatrix4fv"};
  tolua_Error err;
  // Tested ahead of argument 1, yet the first wrong argument is still the one reported: if
  // argument 1 also fails, its test runs later and overwrites err. The 4 x 4 form takes a Lua
  // boolean here, the other two a number.
  const bool transposeOk = N == 4 ? glDataIsBoolean(L, 2, &err) : glDataNumber(L, 2, &err);
  if (!glDataNumber(L, 1, &err) || !transposeOk || !glDataNumber(L, 3, &err) || !glDataIsTable(L, 4, &err) ||
      !glDataEnd(L, 5, &err)) {
    return raise(L, kNames[N], &err);
  }
  const GLint location = toInt(L, 1);
  // The conversion has to match the type test above: boolean for 4 x 4, number for the smaller
  // matrices.
  const GLboolean transpose = N == 4 ? static_cast<GLboolean>(tolua_toboolean(L, 2, 0) ? GL_TRUE : GL_FALSE)
                                     : toGLBoolean(L, 2);
  const long long n = toCount(L, 3);
  if (n < 0) return 0;
  // The matrix count passed to GL is fixed at 1, so 4, 9 or 16 floats are enough. Further table
  // entries are copied but not read by GL.
  if (n < N * N) return glDataRaiseShort(L, kNames[N], 3);
  std::unique_ptr<GLfloat[]> values(readFloats(L, 4, n));
  if (!values) return 0;
  // Exactly one of these three calls runs, chosen by the template argument.
  if (N == 2) gl::api().uniformMatrix2fv(location, 1, transpose, values.get());
  if (N == 3) gl::api().uniformMatrix3fv(location, 1, transpose, values.get());
  if (N == 4) gl::api().uniformMatrix4fv(location, 1, transpose, values.get());
  return 0;
}

// vertexAttrib{N}fv (index, n, values): GL reads N floats.
template <int N>
int glDataVertexAttribVector(lua_State* L) {
  static const char* const kNames[] = {"", "glVertexAttrib1fv", "glVertexAttrib2fv", "glVertexAttrib3fv",
                                       "glVertexAttrib4fv"};
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataIsTable(L, 3, &err) || !glDataEnd(L, 4, &err)) {
    return raise(L, kNames[N], &err);
  }
  const GLuint index = toUint(L, 1);
  const long long n = toCount(L, 2);
  if (n < 0) return 0;
  // For vertexAttrib3fv, n = 2 is refused and n = 3 or more is accepted. The script's n says how
  // many entries to copy, while GL reads N of them.
  if (n < N) return glDataRaiseShort(L, kNames[N], 2);
  std::unique_ptr<GLfloat[]> values(readFloats(L, 3, n));
  if (!values) return 0;
  switch (N) {
    case 1: gl::api().vertexAttrib1fv(index, values.get()); break;
    case 2: gl::api().vertexAttrib2fv(index, values.get()); break;
    case 3: gl::api().vertexAttrib3fv(index, values.get()); break;
    // Stands for N = 4, the only other size instantiated in the table below.
    default: gl::api().vertexAttrib4fv(index, values.get()); break;
  }
  return 0;
}

// The offset is a byte offset into the bound array buffer; with none bound GL
// would keep it as an address and read from there at the next draw.
int glDataVertexAttribPointer(lua_State* L) {
  tolua_Error err;
  if (!glDataNumber(L, 1, &err) || !glDataNumber(L, 2, &err) || !glDataNumber(L, 3, &err) ||
      !glDataIsBoolean(L, 4, &err) || !glDataNumber(L, 5, &err) || !glDataNumber(L, 6, &err) ||
      !glDataEnd(L, 7, &err)) {
    return raise(L, "glVertexAttribPointer", &err);
  }
  // Reported against argument 6, the offset, because that is the value GL would take for an
  // address.
  if (integerState(GL_ARRAY_BUFFER_BINDING) == 0) return glDataRaiseShort(L, "glVertexAttribPointer", 6);
  const uintptr_t offset = toUint(L, 6);
  // GL's signature wants a pointer, so the offset travels as one and is not dereferenced here.
  // With a stride of 20 bytes, a position of three floats sits at offset 0 and the two floats
  // after it at offset 12.
  gl::api().vertexAttribPointer(toUint(L, 1), toInt(L, 2), toUint(L, 3),
                                static_cast<GLboolean>(tolua_toboolean(L, 4, 0) ? GL_TRUE : GL_FALSE), toInt(L, 5),
                                reinterpret_cast<const void*>(offset));
  return 0;
}

// The order of entries has no effect, since glTableFind searches by name. Each name must match one
// in kGlTableOrder exactly, including a leading underscore, or scripts won't get the function.
// Naming the templates here is also what instantiates them.
const Binding kGlDataBindings[] = {
    {"getSupportedExtensions", glDataGetSupportedExtensions},
    {"_bindAttribLocation", glDataBindAttribLocation},
    {"_shaderSource", glDataShaderSource},
    {"checkFramebufferStatus", glDataCheckFramebufferStatus},
    {"_createProgram", glDataCreateProgram},
    {"_createShader", glDataCreateShader},
    {"_createBuffer", glDataCreateBuffer},
    {"_createTexture", glDataCreateTexture},
    {"_createFramebuffer", glDataCreateFramebuffer},
    {"_createRenderbuffer", glDataCreateRenderbuffer},
    {"getError", glDataGetError},
    {"_getAttribLocation", glDataGetAttribLocation},
    {"_getUniformLocation", glDataGetUniformLocation},
    {"_getProgramParameter", glDataGetProgramParameter},
    {"_getShaderParameter", glDataGetShaderParameter},
    {"getTexParameter", glDataGetTexParameter},
    {"isBuffer", glDataIsBuffer},
    {"isEnabled", glDataIsEnabled},
    {"isFramebuffer", glDataIsFramebuffer},
    {"isProgram", glDataIsProgram},
    {"isRenderbuffer", glDataIsRenderbuffer},
    {"isShader", glDataIsShader},
    {"isTexture", glDataIsTexture},
    {"_getProgramInfoLog", glDataGetProgramInfoLog},
    {"_getShaderInfoLog", glDataGetShaderInfoLog},
    {"_getShaderSource", glDataGetShaderSource},
    {"_getActiveAttrib", glDataGetActiveAttrib},
    {"_getActiveUniform", glDataGetActiveUniform},
    {"_getAttachedShaders", glDataGetAttachedShaders},
    {"_getUniform", glDataGetUniform},
    {"readPixels", glDataReadPixels},
    {"bufferData", glDataBufferData},
    {"bufferSubData", glDataBufferSubData},
    {"compressedTexImage2D", glDataCompressedTexImage2D},
    {"compressedTexSubImage2D", glDataCompressedTexSubImage2D},
    {"_texImage2D", glDataTexImage2D},
    {"_texSubImage2D", glDataTexSubImage2D},
    {"drawArrays", glDataDrawArrays},
    {"drawElements", glDataDrawElements},
    {"uniform1fv", glDataUniformVector<1, true>},
    {"uniform2fv", glDataUniformVector<2, true>},
    {"uniform3fv", glDataUniformVector<3, true>},
    {"uniform4fv", glDataUniformVector<4, true>},
    {"uniform1iv", glDataUniformVector<1, false>},
    {"uniform2iv", glDataUniformVector<2, false>},
    {"uniform3iv", glDataUniformVector<3, false>},
    {"uniform4iv", glDataUniformVector<4, false>},
    {"uniformMatrix2fv", glDataUniformMatrix<2>},
    {"uniformMatrix3fv", glDataUniformMatrix<3>},
    {"uniformMatrix4fv", glDataUniformMatrix<4>},
    {"vertexAttrib1fv", glDataVertexAttribVector<1>},
    {"vertexAttrib2fv", glDataVertexAttribVector<2>},
    {"vertexAttrib3fv", glDataVertexAttribVector<3>},
    {"vertexAttrib4fv", glDataVertexAttribVector<4>},
    {"vertexAttribPointer", glDataVertexAttribPointer},
};

}  // namespace

// The count is derived from the array, so a new entry needs no other change in this function.
const Binding* dataBindings(size_t* count) {
  *count = sizeof kGlDataBindings / sizeof kGlDataBindings[0];
  // The array has static lifetime: the caller may keep the pointer and must not free it.
  return kGlDataBindings;
}

}  // namespace gx::glbind

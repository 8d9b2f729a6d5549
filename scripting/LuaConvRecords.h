#pragma once
// Readers and pushers between Lua values and the engine's scalars and small value
// records. Every reader `luaconv_read_<type>(L, index, out, bindingName)`:
// - takes an absolute stack index (bindings pass 2 for the first argument after self);
// - answers false, with the output untouched, for a null state or output and for a
//   value of the wrong kind (numbers: a number or numeric string; strings: a string,
//   number or nil; booleans: a boolean or nil; records: a table); it raises nothing;
// - reads record fields by name through metamethods: a missing field takes its
//   default, any other value converts as lua_tonumber does (non-numbers give 0);
// - truncates numbers toward zero and clamps them to the target's range;
// - leaves the stack as it found it.
// The binding name is for the caller's error text; readers do not use it.
// Pushers push one new table (numbers as Lua numbers); a null state pushes nothing.
#include <cstdint>
#include <sys/types.h>

#include <string>

#include "scripting/LuaHeaders.h"

namespace gx {
class Vec2;
class Vec3;
class Vec4;
class Quaternion;
class Size;
class Rect;
class Mat4;
struct Color3B;
struct Color4B;
struct Color4F;
struct BlendFunc;
struct AffineTransform;
struct FontDefinition;
struct TTFConfig;
namespace ui {
struct RenderResource;
}  // namespace ui
}  // namespace gx

// Scalars.
bool luaconv_read_boolean(lua_State* L, int index, bool* out, const char* bindingName = "");
bool luaconv_read_number(lua_State* L, int index, double* out, const char* bindingName = "");
bool luaconv_read_int32(lua_State* L, int index, int32_t* out, const char* bindingName = "");
bool luaconv_read_uint32(lua_State* L, int index, uint32_t* out, const char* bindingName = "");
bool luaconv_read_uint16(lua_State* L, int index, uint16_t* out, const char* bindingName = "");
bool luaconv_read_ushort(lua_State* L, int index, unsigned short* out, const char* bindingName = "");
bool luaconv_read_long(lua_State* L, int index, long* out, const char* bindingName = "");
bool luaconv_read_ssize(lua_State* L, int index, ssize_t* out, const char* bindingName = "");
bool luaconv_read_ulong(lua_State* L, int index, unsigned long* out, const char* bindingName = "");
// Embedded zero bytes are kept; nil gives "".
bool luaconv_read_std_string(lua_State* L, int index, std::string* out, const char* bindingName = "");
// Stores the function under a new handler id.
bool luaconv_read_handler(lua_State* L, int index, int* out);

// Records.
bool luaconv_read_vec2(lua_State* L, int index, gx::Vec2* out, const char* bindingName = "");
bool luaconv_read_vec3(lua_State* L, int index, gx::Vec3* out, const char* bindingName = "");
bool luaconv_read_vec4(lua_State* L, int index, gx::Vec4* out, const char* bindingName = "");
bool luaconv_read_quaternion(lua_State* L, int index, gx::Quaternion* out, const char* bindingName = "");
bool luaconv_read_size(lua_State* L, int index, gx::Size* out, const char* bindingName = "");
bool luaconv_read_rect(lua_State* L, int index, gx::Rect* out, const char* bindingName = "");
bool luaconv_read_color3b(lua_State* L, int index, gx::Color3B* out, const char* bindingName = "");
bool luaconv_read_color4b(lua_State* L, int index, gx::Color4B* out, const char* bindingName = "");
bool luaconv_read_color4f(lua_State* L, int index, gx::Color4F* out, const char* bindingName = "");
bool luaconv_read_blendfunc(lua_State* L, int index, gx::BlendFunc* out, const char* bindingName = "");
// "a", "b", "c", "d", "tx", "ty" in that order; the first missing key ends the read
// with false, the fields before it written.
bool luaconv_read_affinetransform(lua_State* L, int index, gx::AffineTransform* out,
                                  const char* bindingName = "");
// Exactly sixteen array entries, in storage order; entries that are no numbers give 0.
bool luaconv_read_mat4(lua_State* L, int index, gx::Mat4* out, const char* bindingName = "");
// Reads whatever it is given (true for any state and output); a value that cannot
// be indexed raises Lua's indexing error.
bool luaconv_read_fontdefinition(lua_State* L, int index, gx::FontDefinition* out, const char* bindingName = "");
bool luaconv_read_ttfconfig(lua_State* L, int index, gx::TTFConfig* out, const char* bindingName = "");

void luaconv_push_vec2(lua_State* L, const gx::Vec2& value);
void luaconv_push_vec3(lua_State* L, const gx::Vec3& value);
void luaconv_push_vec4(lua_State* L, const gx::Vec4& value);
void luaconv_push_quaternion(lua_State* L, const gx::Quaternion& value);
void luaconv_push_size(lua_State* L, const gx::Size& value);
void luaconv_push_rect(lua_State* L, const gx::Rect& value);
void luaconv_push_color3b(lua_State* L, const gx::Color3B& value);
void luaconv_push_color4b(lua_State* L, const gx::Color4B& value);
void luaconv_push_color4f(lua_State* L, const gx::Color4F& value);
void luaconv_push_blendfunc(lua_State* L, const gx::BlendFunc& value);
void luaconv_push_affinetransform(lua_State* L, const gx::AffineTransform& value);
void luaconv_push_mat4(lua_State* L, const gx::Mat4& value);
void luaconv_push_ttfconfig(lua_State* L, const gx::TTFConfig& value);
// {resourceType = kind, file = name, plist = second name}: where a widget's picture came from.
void luaconv_push_render_resource(lua_State* L, const gx::ui::RenderResource& value);

// Conversions shared by the readers (exposed for bindings that read by hand).
namespace gx::luaconv {
int32_t toInt32(double n);
uint32_t toUInt32(double n);
int64_t toInt64(double n);
uint64_t toUInt64(double n);
// Reads field `key` of the table at absolute `index` through metamethods: false when
// it is nil (the output untouched), else stores lua_tonumber of it.
bool fieldNumber(lua_State* L, int index, const char* key, double* out);
// The Lua-side type tests the readers use.
bool isNumber(lua_State* L, int index);
bool isString(lua_State* L, int index);
bool isBoolean(lua_State* L, int index);
bool isTable(lua_State* L, int index);
}  // namespace gx::luaconv

#pragma once
// Containers between Lua and the engine: the legacy object arrays and dictionaries,
// Value trees, string, float and vector lists, point arrays and the A* cell record.
// Readers follow the conventions of LuaConvRecords.h. Tables nest by one rule: a
// table whose entry 1 is not nil is a list, any other a map; strings, booleans and
// numbers (as doubles) are taken, other values skipped. Nesting deeper than
// luaconv_max_nesting adds nothing (a table that holds itself is not followed for ever).
#include <string>
#include <vector>

#include "base/Value.h"
#include "scripting/LuaHeaders.h"

namespace gx {
class Vec2;
class Vec3;
class __Array;
class __Dictionary;
}  // namespace gx
struct GridCellInfo;

constexpr int luaconv_max_nesting = 64;

// An empty table gives true with the output untouched; otherwise a new autoreleased
// array. Only userdata of reference-counted engine types ("gx.Ref" and derived) are
// taken as objects.
bool luaconv_read_array(lua_State* L, int index, gx::__Array** out, const char* bindingName = "");
// String keys, and number keys in their decimal text once the table has shown a
// string key; a table without string keys gives true with null.
bool luaconv_read_dictionary(lua_State* L, int index, gx::__Dictionary** out, const char* bindingName = "");
// A new[] array of `count` points that the caller delete[]s; an empty table leaves
// both outputs untouched; an entry that is not a point table frees it and fails.
bool luaconv_read_points(lua_State* L, int index, gx::Vec2** out, int* count, const char* bindingName = "");
// The arguments after self (stack positions 2 to count + 1); a count of 0 fails.
bool luaconv_read_value_args(lua_State* L, int count, gx::ValueVector* out);
bool luaconv_read_valuevector(lua_State* L, int index, gx::ValueVector* out, const char* bindingName = "");
// String keys, and number keys in their decimal text.
bool luaconv_read_valuemap(lua_State* L, int index, gx::ValueMap* out, const char* bindingName = "");
// Number keys by their integer value, string keys by the digits they begin with.
bool luaconv_read_valuemapintkey(lua_State* L, int index, gx::ValueMapIntKey* out, const char* bindingName = "");
bool luaconv_read_std_vector_string(lua_State* L, int index, std::vector<std::string>* out,
                                    const char* bindingName = "");

// Values of the kinds none, byte and unsigned push nothing (and are skipped inside
// containers, which stay without holes).
void luaconv_push_value(lua_State* L, const gx::Value& value);
void luaconv_push_valuevector(lua_State* L, const gx::ValueVector& value);
void luaconv_push_valuemap(lua_State* L, const gx::ValueMap& value);
// Keys become decimal strings.
void luaconv_push_valuemapintkey(lua_State* L, const gx::ValueMapIntKey& value);
void luaconv_push_std_vector_string(lua_State* L, const std::vector<std::string>& value);
void luaconv_push_std_vector_float(lua_State* L, const std::vector<float>& value);
void luaconv_push_std_vector_vec3(lua_State* L, const std::vector<gx::Vec3>& value);
// {permit, bossData, funcData, cover}, or nil for a null record.
void luaconv_push_grid_cell_info(lua_State* L, const GridCellInfo* info);

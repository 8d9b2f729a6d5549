// Container conversions: legacy arrays and dictionaries, Value trees, lists.
#include "scripting/LuaConvContainers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "base/LegacyArray.h"
#include "base/LegacyDictionary.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scripting/GridCellInfo.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"

namespace {

// Each nesting level needs a few stack slots of its own.
bool luaconvRoomForLevel(lua_State* L, int depth) { return depth < luaconv_max_nesting && lua_checkstack(L, 4); }

// Raw read, so a metatable cannot change the answer. {10, 20} and {10, name = "x"} are lists; {},
// {[2] = 5} and {name = "x"} are maps. A mixed table taken as a list loses its named entries.
bool luaconvIsList(lua_State* L, int index) {
  lua_rawgeti(L, index, 1);
  const bool list = !lua_isnil(L, -1);
  lua_pop(L, 1);
  return list;
}

// The value must be a string or a number, since for other types lua_tolstring gives a null
// pointer. It rewrites a number in its stack slot as a string, so the slot must be one the caller
// can spare. The explicit length keeps zero bytes inside the text.
std::string luaconvText(lua_State* L, int index) {
  size_t length = 0;
  const char* bytes = lua_tolstring(L, index, &length);
  return std::string(bytes, length);
}

// The key of the pair being walked (at -2) as text; a number key is converted on a
// copy so the walk's key stays a number.
bool luaconvPairKeyText(lua_State* L, std::string* out) {
  const int type = lua_type(L, -2);
  if (type == LUA_TSTRING) {
    *out = luaconvText(L, -2);
    return true;
  }
  if (type != LUA_TNUMBER) return false;
  // A walk with lua_next finds its next entry by the key left on the stack; converting that key in
  // place would make it look for "1" where the table has 1.
  lua_pushvalue(L, -2);
  *out = luaconvText(L, -1);
  lua_pop(L, 1);
  return true;
}

// --- legacy containers -------------------------------------------------------------

bool luaconvReadArray(lua_State* L, int index, gx::__Array** out, int depth);
bool luaconvReadDictionary(lua_State* L, int index, gx::__Dictionary** out, int depth);

// The element at `at` as an autoreleased object, or null when it is skipped.
gx::Ref* luaconvLegacyElement(lua_State* L, int at, int depth) {
  // `at` must be an absolute position, because the nested readers push onto the stack while they
  // still use it.
  switch (lua_type(L, at)) {
    case LUA_TUSERDATA:
      // Only engine objects: any other userdata would be taken for one.
      if (!gx::luaconv::isUserType(L, at, "gx.Ref")) return nullptr;
      return static_cast<gx::Ref*>(tolua_tousertype(L, at, nullptr));
    case LUA_TTABLE: {
      // Elements of the outermost table come in with depth 0 and each nested table adds 1, so a
      // table met at depth 64 is dropped and a cycle such as t.self = t ends there.
      if (!luaconvRoomForLevel(L, depth)) return nullptr;
      if (luaconvIsList(L, at)) {
        gx::__Array* array = nullptr;
        return luaconvReadArray(L, at, &array, depth + 1) ? array : nullptr;
      }
      gx::__Dictionary* dictionary = nullptr;
      // A nested table without string keys, such as {} or {[5] = "a"}, reads as true with a null
      // dictionary, so it is skipped like an unsupported value.
      return luaconvReadDictionary(L, at, &dictionary, depth + 1) ? dictionary : nullptr;
    }
    case LUA_TSTRING: return gx::__String::create(luaconvText(L, at));
    case LUA_TBOOLEAN: return gx::__Bool::create(lua_toboolean(L, at) != 0);
    case LUA_TNUMBER: return gx::__Double::create(lua_tonumber(L, at));
    default: return nullptr;
  }
}

bool luaconvReadArray(lua_State* L, int index, gx::__Array** out, int depth) {
  if (!L || !out || !gx::luaconv::isTable(L, index)) return false;
  const size_t length = lua_objlen(L, index);
  if (length == 0) return true;
  gx::__Array* array = gx::__Array::createWithCapacity(static_cast<int64_t>(length));
  if (!array) return false;
  // The array has no gaps: a skipped element is not replaced, so {"a", print, "b"} gives two
  // objects and "b" moves up to second place.
  for (size_t i = 1; i <= length; ++i) {
    lua_rawgeti(L, index, static_cast<int>(i));
    if (gx::Ref* element = luaconvLegacyElement(L, lua_gettop(L), depth)) array->addObject(element);
    lua_pop(L, 1);
  }
  *out = array;
  return true;
}

bool luaconvReadDictionary(lua_State* L, int index, gx::__Dictionary** out, int depth) {
  if (!L || !out || !gx::luaconv::isTable(L, index)) return false;
  gx::__Dictionary* dictionary = nullptr;
  // Number-keyed entries met before the first string key wait here (they are
  // autoreleased): a plain list makes no dictionary.
  std::vector<std::pair<std::string, gx::Ref*>> waiting;
  std::string key;
  // lua_next takes the previous key from the top of the stack, and nil starts the walk. With that
  // key pushed, a negative `index` would name another slot, so `index` has to be absolute.
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    if (luaconvPairKeyText(L, &key)) {
      // The key's own type is tested, not its text. For {[2] = 7, name = "x"}, a visit to 2 first
      // puts ("2", 7) in `waiting`; "name" then creates the dictionary and the waiting pair moves
      // in. Lua does not promise a visiting order, so both orders have to work.
      if (!dictionary && lua_type(L, -2) == LUA_TSTRING) {
        dictionary = gx::__Dictionary::create();
        if (!dictionary) {
          lua_pop(L, 2);
          return false;
        }
        for (const auto& entry : waiting) dictionary->setObject(entry.second, entry.first);
        waiting.clear();
      }
      if (gx::Ref* element = luaconvLegacyElement(L, lua_gettop(L), depth)) {
        if (dictionary) {
          dictionary->setObject(element, key);
        } else {
          waiting.emplace_back(key, element);
        }
      }
    }
    lua_pop(L, 1);
  }
  *out = dictionary;
  return true;
}

// --- Value trees -------------------------------------------------------------------

bool luaconvReadVector(lua_State* L, int index, gx::ValueVector* out, int depth);
bool luaconvReadMap(lua_State* L, int index, gx::ValueMap* out, int depth);

// The counterpart of luaconvLegacyElement for Value: false means there is nothing to store and
// `out` was not set. Userdata, functions and nil end there. An empty nested table is kept as an
// empty map, where the legacy readers drop it.
bool luaconvValueElement(lua_State* L, int at, gx::Value* out, int depth) {
  switch (lua_type(L, at)) {
    case LUA_TSTRING: *out = gx::Value(luaconvText(L, at)); return true;
    case LUA_TBOOLEAN: *out = gx::Value(lua_toboolean(L, at) != 0); return true;
    case LUA_TNUMBER: *out = gx::Value(static_cast<double>(lua_tonumber(L, at))); return true;
    case LUA_TTABLE: {
      if (!luaconvRoomForLevel(L, depth)) return false;
      if (luaconvIsList(L, at)) {
        gx::ValueVector vector;
        if (!luaconvReadVector(L, at, &vector, depth + 1)) return false;
        *out = gx::Value(vector);
        return true;
      }
      gx::ValueMap map;
      if (!luaconvReadMap(L, at, &map, depth + 1)) return false;
      *out = gx::Value(std::move(map));
      return true;
    }
    default: return false;
  }
}

// Appends to `out` without clearing it, so entries the caller already had stay in front.
// Unsupported elements are dropped and the later ones close up.
bool luaconvReadVector(lua_State* L, int index, gx::ValueVector* out, int depth) {
  if (!L || !out || !gx::luaconv::isTable(L, index)) return false;
  const size_t length = lua_objlen(L, index);
  for (size_t i = 1; i <= length; ++i) {
    lua_rawgeti(L, index, static_cast<int>(i));
    gx::Value element;
    if (luaconvValueElement(L, lua_gettop(L), &element, depth)) out->push_back(std::move(element));
    lua_pop(L, 1);
  }
  return true;
}

// Merges into `out`: an equal key is overwritten, other entries stay. The number 1 and the string
// "1" share one key here, and the pair visited later wins. `index` must be absolute because of the
// walk.
bool luaconvReadMap(lua_State* L, int index, gx::ValueMap* out, int depth) {
  if (!L || !out || !gx::luaconv::isTable(L, index)) return false;
  std::string key;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    gx::Value element;
    if (luaconvPairKeyText(L, &key) && luaconvValueElement(L, lua_gettop(L), &element, depth)) {
      (*out)[key] = std::move(element);
    }
    lua_pop(L, 1);
  }
  return true;
}

// The integer a text begins with (leading blanks and a sign allowed), clamped to int.
int luaconvLeadingInt(const std::string& text) {
  errno = 0;
  // Text without leading digits gives 0. "12abc" gives 12, "-3" gives -3, and "99999999999" ends
  // as INT_MAX.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Has to name exactly the kinds for which luaconv_push_value pushes nothing. The container pushes
// below rely on it: if a value were let through without a push, lua_rawseti or lua_rawset would
// take the wrong stack slots as key, value and table.
bool luaconvPushesSomething(const gx::Value& value) {
  const gx::Value::Type type = value.getType();
  return type != gx::Value::Type::NONE && type != gx::Value::Type::BYTE && type != gx::Value::Type::UNSIGNED;
}

}  // namespace

bool luaconv_read_array(lua_State* L, int index, gx::__Array** out, const char*) {
  return luaconvReadArray(L, index, out, 0);
}

bool luaconv_read_dictionary(lua_State* L, int index, gx::__Dictionary** out, const char*) {
  return luaconvReadDictionary(L, index, out, 0);
}

bool luaconv_read_points(lua_State* L, int index, gx::Vec2** out, int* count, const char*) {
  if (!L || !out || !count || !gx::luaconv::isTable(L, index)) return false;
  const size_t length = lua_objlen(L, index);
  if (length == 0) return true;
  if (length > static_cast<size_t>(INT_MAX)) return false;
  // The owning pointer frees the points on the early return below; only the release at the end
  // hands them to the caller, so a failure leaves both outputs untouched.
  std::unique_ptr<gx::Vec2[]> points(new (std::nothrow) gx::Vec2[length]);
  if (!points) return false;
  for (size_t i = 0; i < length; ++i) {
    lua_rawgeti(L, index, static_cast<int>(i + 1));
    // An entry needs to be a table, but a missing x or y reads as 0: {{x = 1}, {}} gives (1, 0)
    // and (0, 0).
    const bool read = luaconv_read_vec2(L, lua_gettop(L), &points[i], "");
    lua_pop(L, 1);
    if (!read) return false;
  }
  *count = static_cast<int>(length);
  *out = points.release();
  return true;
}

bool luaconv_read_value_args(lua_State* L, int count, gx::ValueVector* out) {
  if (!L || !out || count <= 0) return false;
  // Position 1 holds self. With a count of 2 this reads positions 2 and 3; an argument of an
  // unsupported type is left out, so `out` may gain fewer than `count` values.
  for (int i = 2; i <= count + 1; ++i) {
    gx::Value element;
    if (luaconvValueElement(L, i, &element, 0)) out->push_back(std::move(element));
  }
  return true;
}

bool luaconv_read_valuevector(lua_State* L, int index, gx::ValueVector* out, const char*) {
  return luaconvReadVector(L, index, out, 0);
}

bool luaconv_read_valuemap(lua_State* L, int index, gx::ValueMap* out, const char*) {
  return luaconvReadMap(L, index, out, 0);
}

bool luaconv_read_valuemapintkey(lua_State* L, int index, gx::ValueMapIntKey* out, const char*) {
  if (!L || !out || !gx::luaconv::isTable(L, index)) return false;
  std::string key;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    gx::Value element;
    // Keys go through text, so 7, 7.5 and "7x" all land on 7 and the pair visited last stays; a
    // string without leading digits lands on 0.
    if (luaconvPairKeyText(L, &key) && luaconvValueElement(L, lua_gettop(L), &element, 0)) {
      (*out)[luaconvLeadingInt(key)] = std::move(element);
    }
    lua_pop(L, 1);
  }
  return true;
}

bool luaconv_read_std_vector_string(lua_State* L, int index, std::vector<std::string>* out, const char*) {
  if (!L || !out || index > lua_gettop(L) || !gx::luaconv::isTable(L, index)) return false;
  const size_t length = lua_objlen(L, index);
  for (size_t i = 1; i <= length; ++i) {
    lua_rawgeti(L, index, static_cast<int>(i));
    const int type = lua_type(L, -1);
    // The conversion of a number works on the stack copy made by lua_rawgeti, so the script's
    // table keeps its number.
    if (type == LUA_TSTRING || type == LUA_TNUMBER) out->push_back(luaconvText(L, -1));
    lua_pop(L, 1);
  }
  return true;
}

void luaconv_push_value(lua_State* L, const gx::Value& value) {
  if (!L) return;
  switch (value.getType()) {
    case gx::Value::Type::INTEGER: lua_pushinteger(L, value.asInt()); break;
    case gx::Value::Type::FLOAT:
    case gx::Value::Type::DOUBLE: lua_pushnumber(L, value.asDouble()); break;
    case gx::Value::Type::BOOLEAN: lua_pushboolean(L, value.asBool()); break;
    case gx::Value::Type::STRING: lua_pushstring(L, value.asString().c_str()); break;
    case gx::Value::Type::VECTOR: luaconv_push_valuevector(L, value.asValueVector()); break;
    case gx::Value::Type::MAP: luaconv_push_valuemap(L, value.asValueMap()); break;
    case gx::Value::Type::INT_KEY_MAP: luaconv_push_valuemapintkey(L, value.asIntKeyMap()); break;
    default: break;
  }
}

void luaconv_push_valuevector(lua_State* L, const gx::ValueVector& value) {
  if (!L) return;
  lua_createtable(L, static_cast<int>(value.size()), 0);
  int index = 1;
  for (const gx::Value& element : value) {
    // `index` moves only with a stored element: integer 7, none, string "a" become {7, "a"}, so
    // the Lua length counts what was stored.
    if (!luaconvPushesSomething(element)) continue;
    luaconv_push_value(L, element);
    lua_rawseti(L, -2, index++);
  }
}

void luaconv_push_valuemap(lua_State* L, const gx::ValueMap& value) {
  if (!L) return;
  lua_createtable(L, 0, static_cast<int>(value.size()));
  for (const auto& entry : value) {
    if (!luaconvPushesSomething(entry.second)) continue;
    lua_pushlstring(L, entry.first.data(), entry.first.size());
    luaconv_push_value(L, entry.second);
    lua_rawset(L, -3);
  }
}

void luaconv_push_valuemapintkey(lua_State* L, const gx::ValueMapIntKey& value) {
  if (!L) return;
  lua_createtable(L, 0, static_cast<int>(value.size()));
  for (const auto& entry : value) {
    if (!luaconvPushesSomething(entry.second)) continue;
    // The key 5 is stored as "5", so a script finds it under t["5"] and not t[5];
    // luaconv_read_valuemapintkey turns it back into 5.
    const std::string key = std::to_string(entry.first);
    lua_pushlstring(L, key.data(), key.size());
    luaconv_push_value(L, entry.second);
    lua_rawset(L, -3);
  }
}

void luaconv_push_std_vector_string(lua_State* L, const std::vector<std::string>& value) {
  if (!L) return;
  lua_createtable(L, static_cast<int>(value.size()), 0);
  int index = 1;
  for (const std::string& text : value) {
    lua_pushstring(L, text.c_str());
    lua_rawseti(L, -2, index++);
  }
}

void luaconv_push_std_vector_float(lua_State* L, const std::vector<float>& value) {
  if (!L) return;
  lua_createtable(L, static_cast<int>(value.size()), 0);
  int index = 1;
  for (float number : value) {
    lua_pushnumber(L, number);
    lua_rawseti(L, -2, index++);
  }
}

void luaconv_push_std_vector_vec3(lua_State* L, const std::vector<gx::Vec3>& value) {
  if (!L) return;
  lua_createtable(L, static_cast<int>(value.size()), 0);
  int index = 1;
  for (const gx::Vec3& vector : value) {
    luaconv_push_vec3(L, vector);
    lua_rawseti(L, -2, index++);
  }
}

void luaconv_push_grid_cell_info(lua_State* L, const GridCellInfo* info) {
  if (!L) return;
  // A null record still pushes one value, so the caller can count on one result.
  if (!info) {
    lua_pushnil(L);
    return;
  }
  lua_createtable(L, 0, 4);
  lua_pushliteral(L, "permit");
  lua_pushnumber(L, info->permit);
  lua_rawset(L, -3);
  lua_pushliteral(L, "bossData");
  lua_pushstring(L, info->bossData.c_str());
  lua_rawset(L, -3);
  lua_pushliteral(L, "funcData");
  lua_pushstring(L, info->funcData.c_str());
  lua_rawset(L, -3);
  lua_pushliteral(L, "cover");
  lua_pushnumber(L, info->cover);
  lua_rawset(L, -3);
}

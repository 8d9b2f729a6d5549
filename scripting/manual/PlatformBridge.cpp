/*
 * Lets a Lua script call a registered C++ method by class and method name, turning the script's
 * argument table into a PlatformDictionary and the answer back into a Lua value.
 * register_lua_bridge publishes the global table; callStaticMethod checks the request, looks the
 * method up in PlatformClassRegistry, converts, calls, and answers with a success flag followed by
 * a result or a code. Functions at the top level of the argument table cross as integer ids, which
 * are kept with their hand-over counts in two tables of the Lua registry.
 */
#include "scripting/manual/PlatformBridge.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <unordered_set>

#include "base/Log.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"

namespace gx {

namespace {

enum PlatformBridgeCode {
  kBridgeBadArguments = -1,
  kBridgeClassNotFound = -2,
  kBridgeMethodNameUnusable = -3,
  kBridgeThrew = -4,
  kBridgeMethodNotFound = -5,
};

lua_State* g_bridgeState = nullptr;
// Ids start at 1, because 0 is read as "no id yet". register_lua_bridge does not reset the
// counter, so a second Lua state continues the numbering instead of repeating the ids of the
// first.
uint32_t g_bridgeFunctionCounter = 0;

const char kBridgeFunctionIds[] = "lua_bridge_function_id";
const char kBridgeFunctionRetains[] = "lua_bridge_function_id_retain";

// Pushes the registry table of that name, creating it on first use.
void pushBridgeRegistryTable(lua_State* L, const char* name) {
  // Leaves exactly one value, the table, on the stack whether it was found or created.
  lua_pushstring(L, name);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushstring(L, name);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

using BridgeTablePath = std::unordered_set<const void*>;

// Walks the table at index into dict. Keys are converted on a copy so the walk
// keeps the table's own keys (number keys included); keys that are neither
// strings nor numbers are skipped. A table met again on its own path (a cycle)
// fails the conversion instead of recursing for ever.
bool convertBridgeTable(lua_State* L, int index, PlatformDictionary& dict, bool topLevel,
                        BridgeTablePath& path) {
  // index must be absolute, since the key and value pushed during the walk would shift a relative
  // one. dict may be partly filled when this returns false.
  const void* self = lua_topointer(L, index);
  if (!path.insert(self).second) return false;
  if (!lua_checkstack(L, 6)) return false;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    lua_pushvalue(L, -2);
    size_t length = 0;
    const char* text = lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER
                           ? lua_tolstring(L, -1, &length)
                           : nullptr;
    // The integer key 1 becomes "1", so a table holding both 1 and "1" yields one entry, from
    // whichever of the two the walk meets last.
    std::string key = text ? std::string(text, length) : std::string();
    lua_pop(L, 1);
    if (text) {
      switch (lua_type(L, -1)) {
        case LUA_TBOOLEAN:
          dict[key] = PlatformValue::boolean(lua_toboolean(L, -1) != 0);
          break;
        case LUA_TNUMBER:
          // Numbers narrow to float: 16777217 arrives as 16777216.
          dict[key] = PlatformValue::number(static_cast<float>(lua_tonumber(L, -1)));
          break;
        case LUA_TSTRING: {
          size_t valueLength = 0;
          const char* value = lua_tolstring(L, -1, &valueLength);
          dict[key] = PlatformValue::string(std::string(value, valueLength));
          break;
        }
        case LUA_TTABLE: {
          PlatformDictionary child;
          if (!convertBridgeTable(L, lua_gettop(L), child, false, path)) {
            // Drops this level's value and key, so a failed conversion leaves the stack as it
            // found it at every depth.
            lua_pop(L, 2);
            return false;
          }
          dict[key] = PlatformValue::dictionary(std::move(child));
          break;
        }
        case LUA_TFUNCTION:
          // Functions in nested tables leave no entry. The store call balances its own pushes, so
          // the key is still in place for lua_next.
          if (topLevel) dict[key] = PlatformValue::integer(lua_bridge_function_store(L, -1, nullptr));
          break;
        default:
          break;
      }
    }
    lua_pop(L, 1);
  }
  // Only tables still being walked stay in path, so one table used under two sibling keys is
  // converted twice and not taken for a cycle.
  path.erase(self);
  return true;
}

int bridgeFailure(lua_State* L, int code) {
  lua_settop(L, 0);
  lua_pushboolean(L, 0);
  lua_pushinteger(L, code);
  return 2;
}

int callStaticMethod(lua_State* L) {
  // The third argument must be present even when it is nil. lua_isstring accepts numbers too, so a
  // numeric name passes here as its text.
  if (lua_gettop(L) != 3 || !lua_isstring(L, 1) || !lua_isstring(L, 2)) {
    return bridgeFailure(L, kBridgeBadArguments);
  }
  size_t classLength = 0;
  size_t methodLength = 0;
  const char* classText = lua_tolstring(L, 1, &classLength);
  const char* methodText = lua_tolstring(L, 2, &methodLength);
  const std::string className(classText, classLength);
  std::string methodName(methodText, methodLength);
  const PlatformClassRegistry& registry = PlatformClassRegistry::instance();
  if (!registry.hasClass(className)) return bridgeFailure(L, kBridgeClassNotFound);
  if (methodName.empty() || methodName.find('\0') != std::string::npos) {
    return bridgeFailure(L, kBridgeMethodNameUnusable);
  }
  const bool withArgs = lua_istable(L, 3);
  // With a table, "open" is looked up as "open:"; with anything else, as "open". The two are
  // separate registrations, so a class offering only one form answers -5 for the other.
  if (withArgs) methodName += ":";
  const PlatformMethod* found = registry.find(className, methodName);
  if (!found) return bridgeFailure(L, kBridgeMethodNotFound);
  // A copy: the method may change the registry while it runs.
  const PlatformMethod method = *found;

  PlatformDictionary args;
  if (withArgs) {
    BridgeTablePath path;
    if (!convertBridgeTable(L, 3, args, true, path)) return bridgeFailure(L, kBridgeBadArguments);
  }
  PlatformValue result;
  try {
    result = method(withArgs ? &args : nullptr);
  } catch (const std::exception& e) {
    logToNSLog("EXCEPTION THROW: %s", e.what());
    return bridgeFailure(L, kBridgeThrew);
  } catch (...) {
    logToNSLog("EXCEPTION THROW: %s", "unknown exception");
    return bridgeFailure(L, kBridgeThrew);
  }
  lua_settop(L, 0);
  lua_pushboolean(L, 1);
  // Still a success for the script, which gets true and nil; the type shows only in the log.
  if (result.type() == PlatformValue::Type::Unsupported) {
    logToNSLog("not support return type = %s", result.text().c_str());
    lua_pushnil(L);
  } else {
    lua_bridge_push_platform_value(L, result);
  }
  return 2;
}

}  // namespace

int register_lua_bridge(lua_State* L) {
  g_bridgeState = L;
  lua_newtable(L);
  lua_pushstring(L, "callStaticMethod");
  lua_pushcfunction(L, callStaticMethod);
  lua_rawset(L, -3);
  lua_setglobal(L, "LuaObjcBridge");
  return 0;
}

lua_State* lua_bridge_state() { return g_bridgeState; }

int lua_bridge_function_store(lua_State* L, int index, int* count) {
  // The two tables pushed next would shift a relative index, so it is made absolute first: with 5
  // values on the stack, -1 becomes 5. Pseudo-indices do not move and are left alone.
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
  pushBridgeRegistryTable(L, kBridgeFunctionIds);
  pushBridgeRegistryTable(L, kBridgeFunctionRetains);
  lua_pushvalue(L, index);
  lua_rawget(L, -3);
  int id = static_cast<int>(lua_tointeger(L, -1));
  lua_pop(L, 1);
  // A missing entry reads as nil and therefore 0. The function itself is the key, which also keeps
  // it from being collected while the entry stands.
  if (id == 0) {
    id = static_cast<int>(++g_bridgeFunctionCounter);
    lua_pushvalue(L, index);
    lua_pushinteger(L, id);
    lua_rawset(L, -4);
  }
  lua_pushinteger(L, id);
  lua_rawget(L, -2);
  // The first hand-over finds nil, read as 0, and stores 1; a second one of the same function
  // stores 2 under the same id.
  const int retained = static_cast<int>(lua_tointeger(L, -1)) + 1;
  lua_pop(L, 1);
  lua_pushinteger(L, id);
  lua_pushinteger(L, retained);
  lua_rawset(L, -3);
  lua_pop(L, 2);
  if (count) *count = retained;
  return id;
}

bool lua_bridge_table_to_dictionary(lua_State* L, PlatformDictionary& parent, const std::string& key) {
  PlatformDictionary child;
  BridgeTablePath path;
  // The top value must be a table, and it stays on the stack. Functions are left out at every
  // level here, as topLevel is false.
  if (!convertBridgeTable(L, lua_gettop(L), child, false, path)) return false;
  parent[key] = PlatformValue::dictionary(std::move(child));
  return true;
}

void lua_bridge_push_platform_value(lua_State* L, const PlatformValue& value) {
  // One level needs at most three slots: the table, a key and a value. Each nested dictionary
  // reserves its own on recursion.
  luaL_checkstack(L, 3, "platform value too deep");
  switch (value.type()) {
    case PlatformValue::Type::Nil:
      lua_pushnil(L);
      break;
    case PlatformValue::Type::Bool:
      lua_pushboolean(L, value.boolValue() ? 1 : 0);
      break;
    case PlatformValue::Type::Int:
      lua_pushinteger(L, value.intValue());
      break;
    case PlatformValue::Type::Float:
      lua_pushnumber(L, value.floatValue());
      break;
    case PlatformValue::Type::String:
    case PlatformValue::Type::Unsupported:
      lua_pushlstring(L, value.text().data(), value.text().size());
      break;
    case PlatformValue::Type::Dictionary:
      lua_newtable(L);
      for (const auto& entry : value.dict()) {
        lua_pushlstring(L, entry.first.data(), entry.first.size());
        lua_bridge_push_platform_value(L, entry.second);
        lua_rawset(L, -3);
      }
      break;
  }
}

void installPlatformBridge() { setLuaCoreRegistrar(LuaCoreStep::PlatformBridge, register_lua_bridge); }

}  // namespace gx

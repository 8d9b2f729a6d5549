/*
 * Bridges Lua calls to the RMI classes where arguments or results need hand-made treatment: wide
 * strings, functions turned into handler ids, and a file name. Each binding checks the argument
 * count, converts the plain values, stores functions last and then calls the C++ method.
 * registerQdRmiManualBindings first sets up the wide string type and then adds the functions to
 * class tables that must already exist.
 */
#include "LuaRmiManualBindings.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "LuaCdeOutgoing.h"
#include "LuaCdeSerializestream.h"
#include "LuaRmiReplies.h"
#include "LuaSessionManager.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace {

// Registration, pushing and the argument check must all use this same name, or writeWString would
// refuse the strings readWString makes.
const char* const kRmiWideStringType = "std::wstring";

int rmiWideStringCollector(lua_State* L) {
  // The userdata holds a pointer to the string, not the string itself. Clearing it after the
  // delete makes a second run harmless.
  void* slot = lua_touserdata(L, 1);
  if (slot) {
    delete static_cast<std::wstring*>(*static_cast<void**>(slot));
    *static_cast<void**>(slot) = nullptr;
  }
  return 0;
}

// The handler id of a function argument (stored in the function table), 0 otherwise.
int32_t rmiStoredHandler(lua_State* L, int index) {
  // A script may pass nil for a handler it does not want; that gives 0, the id for none.
  return lua_isfunction(L, index) ? toluafix_store_function(L, index, 0) : 0;
}

int lua_qd_rmi_CLuaCdeSerializestream_readWString(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readWString");
  }
  // The count includes the object itself, so 1 means a call without arguments.
  if (lua_gettop(L) != 1) return 0;
  // Lua needs an object that outlives this function, so the result moves to the heap.
  auto* text = new std::wstring(cobj->readWString());
  // Until the push succeeds the string is still owned here and must be deleted; after it, a delete
  // here would free the string twice.
  if (!gx::luaPushUserType(L, text, kRmiWideStringType)) {
    delete text;
    return 1;
  }
  // The new string belongs to the collector.
  gx::luaRegisterGc(L, lua_gettop(L));
  return 1;
}

int lua_qd_rmi_CLuaCdeSerializestream_writeWString(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_writeWString");
  }
  if (lua_gettop(L) != 2) return 0;
  tolua_Error err;
  // The type must be checked before the cast, since tolua hands back an untyped pointer.
  if (!gx::luaIsUserType(L, 2, kRmiWideStringType, 0, &err)) return 0;
  auto* text = static_cast<std::wstring*>(tolua_tousertype(L, 2, nullptr));
  if (text) cobj->writeWString(*text);
  return 0;
}

int lua_qd_rmi_CLuaCdeSerializestream_readBin(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeSerializestream*>(gx::luaSelfOfType(L, "CLuaCdeSerializestream"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeSerializestream_readBin");
  }
  // Testing the exact type turns numbers away, which lua_tolstring would otherwise convert to
  // text.
  if (lua_gettop(L) != 2 || lua_type(L, 2) != LUA_TSTRING) return 0;
  size_t length = 0;
  const char* name = lua_tolstring(L, 2, &length);
  // readBin is static: the bytes go to the shared stream whichever object the script called it on.
  luaconv_push_object(L, "CLuaCdeSerializestream", CLuaCdeSerializestream::readBin(std::string(name, length)));
  return 1;
}

int lua_qd_rmi_CDELuaMessageHandler_registerHandler(lua_State* L) {
  if (lua_gettop(L) != 3 || lua_type(L, 3) != LUA_TNUMBER) return 0;
  int32_t messageId = 0;
  // Converted before the function is stored, so a bad message id leaves no stored function behind.
  if (!luaconv_read_int32(L, 3, &messageId, "CDELuaMessageHandler:registerHandler")) return 0;
  // A second argument that is no function registers id 0; such a handler replaces the earlier one
  // and takes the pushes without calling any script.
  CDELuaMessageHandler::registerHandler(rmiStoredHandler(L, 2), messageId);
  return 0;
}

int lua_qd_rmi_CLuaSessionManager_createSession(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  // A table destroyed by destroyInstance is no object any more.
  if (cobj && cobj != CLuaSessionManager::peekInstance()) cobj = nullptr;
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_createSession");
  }
  if (lua_gettop(L) != 4) return 0;
  int32_t sessionId = 0;
  std::string endpoint;
  // Both conversions run before rmiStoredHandler, so raising an error here leaves no handler id
  // without an owner.
  if (!luaconv_read_int32(L, 3, &sessionId, "CLuaSessionManager:createSession") ||
      !luaconv_read_std_string(L, 4, &endpoint, "CLuaSessionManager:createSession")) {
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_createSession",
                                    "CLuaSessionManager:createSession", "function,int,string");
  }
  const bool made = cobj->createSession(rmiStoredHandler(L, 2), sessionId, endpoint);
  tolua_pushboolean(L, made ? 1 : 0);
  return 1;
}

int lua_qd_rmi_CLuaCdeOutgoing_perpareInvoke(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeOutgoing*>(gx::luaSelfOfType(L, "CLuaCdeOutgoing"));
  if (!cobj) {
    return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeOutgoing_perpareInvoke");
  }
  if (lua_gettop(L) != 5) return 0;
  int32_t sessionId = 0;
  uint16_t operation = 0;
  if (!luaconv_read_int32(L, 4, &sessionId, "cde::CLuaCdeOutgoing::perpareInvoke")) return 0;
  if (!luaconv_read_uint16(L, 5, &operation, "cde::CLuaCdeOutgoing::perpareInvoke")) return 0;
  // Nothing can fail between storing the two functions and the call that takes over their ids.
  const int32_t reply = rmiStoredHandler(L, 2);
  const int32_t failure = rmiStoredHandler(L, 3);
  cobj->perpareInvoke(reply, failure, sessionId, operation);
  return 0;
}

// Adds the functions to the class table registered under the class name, if any.
void addRmiManualFunctions(lua_State* L, const char* className,
                           std::initializer_list<std::pair<const char*, lua_CFunction>> functions) {
  // luaL_getmetatable pushes a table or nil; restoring the top removes either, so an unknown class
  // name is skipped with the stack unchanged.
  const int top = lua_gettop(L);
  luaL_getmetatable(L, className);
  if (lua_istable(L, -1)) {
    for (const auto& function : functions) gx::luaClassFunction(L, function.first, function.second);
  }
  lua_settop(L, top);
}

}  // namespace

int registerQdRmiManualBindings(lua_State* L) {
  if (!L) return 0;
  const int top = lua_gettop(L);
  // The wide strings readWString makes, owned by the collector.
  tolua_usertype(L, kRmiWideStringType);
  luaL_getmetatable(L, kRmiWideStringType);
  if (lua_istable(L, -1)) {
    // tolua looks up this key in the metatable when it collects an object. Key and function are
    // pushed in turn, which puts the table at -3 for the rawset.
    lua_pushliteral(L, ".collector");
    lua_pushcfunction(L, rmiWideStringCollector);
    lua_rawset(L, -3);
  }
  lua_settop(L, top);

  addRmiManualFunctions(L, "CLuaCdeSerializestream",
                        {{"readWString", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readWString>},
                         {"writeWString", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_writeWString>},
                         {"readBin", gx::luaGuarded<lua_qd_rmi_CLuaCdeSerializestream_readBin>}});
  addRmiManualFunctions(L, "CDELuaMessageHandler",
                        {{"registerHandler", gx::luaGuarded<lua_qd_rmi_CDELuaMessageHandler_registerHandler>}});
  addRmiManualFunctions(L, "CLuaSessionManager",
                        {{"createSession", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_createSession>}});
  addRmiManualFunctions(L, "CLuaCdeOutgoing",
                        {{"perpareInvoke", gx::luaGuarded<lua_qd_rmi_CLuaCdeOutgoing_perpareInvoke>}});
  lua_settop(L, top);
  return 0;
}

// The Lua class "ScriptHandlerMgr": scripts register handlers for engine objects
// directly (control events and the game's own handler types).
#include "scripting/ScriptHandlerMgrBinding.h"

#include "scripting/LuaBindingSupport.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace gx {

namespace {

int getInstance(lua_State* L) {
  tolua_Error err;
  // Argument 1 must be the class table itself, as the call ScriptHandlerMgr:getInstance() passes
  // it, and nothing may follow it.
  if (!luaIsUserTable(L, 1, "ScriptHandlerMgr", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
    tolua_error(L, "#ferror in function 'getInstance'.", &err);
    return 0;
  }
  // The singleton is pushed without being handed to Lua's collector, so dropping the userdata in a
  // script does not delete it. If the instance could not be allocated, the script receives nil.
  luaPushUserType(L, ScriptHandlerMgr::getInstance(), "ScriptHandlerMgr");
  return 1;
}

int registerScriptHandler(lua_State* L) {
  tolua_Error err;
  // The tests stop at the first failure, so err describes the first argument that does not fit.
  // The 0 passed as def makes each argument required.
  if (!luaIsUserType(L, 1, "ScriptHandlerMgr", 0, &err) || !luaIsUserType(L, 2, "gx.Ref", 0, &err) ||
      !toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &err) || !tolua_isnumber(L, 4, 0, &err) ||
      !tolua_isnoobj(L, 5, &err)) {
    tolua_error(L, "#ferror in function 'registerScriptHandler'.", &err);
    return 0;
  }
  auto* self = static_cast<ScriptHandlerMgr*>(luaToUserType(L, 1, nullptr));
  // A nil self passes the type test, and so does a userdata whose pointer was cleared; both read
  // as null here and must not be called through.
  if (!self) {
    tolua_error(L, "invalid 'scriptHanlderMgr' in function 'tolua_Gx_ScriptHandlerMgr_registerScriptHandler00'\n",
                nullptr);
    return 0;
  }
  void* object = luaToUserType(L, 2, nullptr);
  // nil passes the check above but has no handlers to keep: nothing is stored for it.
  if (!object) return 0;
  // Stored only once the object is known to be there, because the new id needs an entry that will
  // later forget it. From the next call on, the manager looks after the id.
  const int handlerId = toluafix_store_function(L, 3, 0);
  // The Lua number is cut to an int, so 7.9 registers type 7.
  const int type = static_cast<int>(tolua_tonumber(L, 4, 0));
  self->registerScriptHandler(object, handlerId, type);
  return 0;
}

int unregisterScriptHandler(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "ScriptHandlerMgr", 0, &err) || !luaIsUserType(L, 2, "gx.Ref", 0, &err) ||
      !tolua_isnumber(L, 3, 0, &err) || !tolua_isnoobj(L, 4, &err)) {
    tolua_error(L, "#ferror in function 'unregisterScriptHandler'.", &err);
    return 0;
  }
  auto* self = static_cast<ScriptHandlerMgr*>(luaToUserType(L, 1, nullptr));
  if (!self) {
    tolua_error(L,
                "invalid 'scriptHanlderMgr' in function 'tolua_Gx_ScriptHandlerMgr_unregisterScriptHandler00'\n",
                nullptr);
    return 0;
  }
  // A nil object arrives as null, which the manager ignores. No check is needed here, unlike in
  // registration, where a function would already have been stored.
  self->unregisterScriptHandler(luaToUserType(L, 2, nullptr), static_cast<int>(tolua_tonumber(L, 3, 0)));
  return 0;
}

int removeObjectAllHandlers(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "ScriptHandlerMgr", 0, &err) || !luaIsUserType(L, 2, "gx.Ref", 0, &err) ||
      !tolua_isnoobj(L, 3, &err)) {
    tolua_error(L, "#ferror in function 'removeObjectAllHandlers'.", &err);
    return 0;
  }
  auto* self = static_cast<ScriptHandlerMgr*>(luaToUserType(L, 1, nullptr));
  if (!self) {
    tolua_error(L,
                "invalid 'scriptHanlderMgr' in function 'tolua_Gx_ScriptHandlerMgr_removeObjectAllHandlers00'\n",
                nullptr);
    return 0;
  }
  // This also drops handlers kept under the object's own types from 10000 up, not just those of
  // the shared types.
  self->removeObjectAllHandlers(luaToUserType(L, 2, nullptr));
  return 0;
}

}  // namespace

int register_script_handler_mgr(lua_State* L) {
  tolua_usertype(L, "ScheduleHandlerDelegate");
  // The type must be registered before a script calls getInstance, since luaPushUserType pushes
  // nil for a type without a metatable.
  tolua_usertype(L, "ScriptHandlerMgr");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  // The empty base name declares no parent class, and the null collector fits an instance that
  // native code owns.
  tolua_cclass(L, "ScriptHandlerMgr", "ScriptHandlerMgr", "", nullptr);
  tolua_beginmodule(L, "ScriptHandlerMgr");
  tolua_function(L, "getInstance", luaGuarded<getInstance>);
  tolua_function(L, "registerScriptHandler", luaGuarded<registerScriptHandler>);
  tolua_function(L, "unregisterScriptHandler", luaGuarded<unregisterScriptHandler>);
  tolua_function(L, "removeObjectAllHandlers", luaGuarded<removeObjectAllHandlers>);
  // Each tolua_endmodule pops the table its tolua_beginmodule pushed: first the class, then the
  // global table.
  tolua_endmodule(L);
  tolua_endmodule(L);
  return 1;
}

}  // namespace gx

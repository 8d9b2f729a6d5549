// generated from bindings/qd_rmi/outgoing.bind; do not edit
#include "qd_rmi_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/LuaCdeOutgoing.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_qd_rmi_CLuaCdeOutgoing_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new CLuaCdeOutgoing();
    if (!gx::luaPushUserType(L, made, "CLuaCdeOutgoing")) {
      delete made;
      return 1;
    }
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeOutgoing:CLuaCdeOutgoing", argc, 0);
}

static int lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIF(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeOutgoing*>(gx::luaSelfOfType(L, "CLuaCdeOutgoing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIF", "CLuaCdeOutgoing:invokeAsyncInAMIF", "CLuaCdeOutgoing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->invokeAsyncInAMIF();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeOutgoing:invokeAsyncInAMIF", argc, 0);
}

static int lua_qd_rmi_CLuaCdeOutgoing_clear(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeOutgoing*>(gx::luaSelfOfType(L, "CLuaCdeOutgoing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeOutgoing_clear", "CLuaCdeOutgoing:clear", "CLuaCdeOutgoing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clear();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeOutgoing:clear", argc, 0);
}

static int lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIO(lua_State* L) {
  auto* cobj = static_cast<CLuaCdeOutgoing*>(gx::luaSelfOfType(L, "CLuaCdeOutgoing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIO", "CLuaCdeOutgoing:invokeAsyncInAMIO", "CLuaCdeOutgoing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      int32_t arg1{};
      int32_t arg2{};
      std::string arg3{};
      std::string arg4{};
      int32_t arg5{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaCdeOutgoing:invokeAsyncInAMIO") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "CLuaCdeOutgoing:invokeAsyncInAMIO") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "CLuaCdeOutgoing:invokeAsyncInAMIO") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "CLuaCdeOutgoing:invokeAsyncInAMIO") && ok;
      ok = luaconv_read_int32(L, 6, &arg5, "CLuaCdeOutgoing:invokeAsyncInAMIO") && ok;
      if (ok) {
        cobj->invokeAsyncInAMIO(arg1,arg2,arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIO", "CLuaCdeOutgoing:invokeAsyncInAMIO", "int,int,string,string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaCdeOutgoing:invokeAsyncInAMIO", argc, 5);
}

static int lua_qd_rmi_CLuaCdeOutgoing_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "CLuaCdeOutgoing", CLuaCdeOutgoing::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "CLuaCdeOutgoing:getInstance", argc, 0);
}

int register_qd_rmi_CLuaCdeOutgoing(lua_State* L) {
  tolua_usertype(L, "CLuaCdeOutgoing");
  gx::luaDeclareClass(L, "CLuaCdeOutgoing", "CLuaCdeOutgoing", "cde.COutgoing", gx::luaDeleteCollector<CLuaCdeOutgoing>);
  tolua_beginmodule(L, "CLuaCdeOutgoing");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_qd_rmi_CLuaCdeOutgoing_constructor>);
  gx::luaClassFunction(L, "invokeAsyncInAMIF", gx::luaGuarded<lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIF>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_qd_rmi_CLuaCdeOutgoing_clear>);
  gx::luaClassFunction(L, "invokeAsyncInAMIO", gx::luaGuarded<lua_qd_rmi_CLuaCdeOutgoing_invokeAsyncInAMIO>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_qd_rmi_CLuaCdeOutgoing_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<CLuaCdeOutgoing>("CLuaCdeOutgoing", "CLuaCdeOutgoing");
  return 1;
}

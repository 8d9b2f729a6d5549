// generated from bindings/qd_rmi/sessions.bind; do not edit
#include "qd_rmi_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/LuaRmiReplies.h"
#include "game/LuaSessionManager.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_qd_rmi_CLuaSessionManager_removeSession(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  if (cobj && cobj != CLuaSessionManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_removeSession", "CLuaSessionManager:removeSession", "CLuaSessionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaSessionManager:removeSession") && ok;
      if (ok) {
        cobj->removeSession(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_removeSession", "CLuaSessionManager:removeSession", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaSessionManager:removeSession", argc, 1);
}

static int lua_qd_rmi_CLuaSessionManager_getSendSize(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  if (cobj && cobj != CLuaSessionManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_getSendSize", "CLuaSessionManager:getSendSize", "CLuaSessionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaSessionManager:getSendSize") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSendSize(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_getSendSize", "CLuaSessionManager:getSendSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaSessionManager:getSendSize", argc, 1);
}

static int lua_qd_rmi_CLuaSessionManager_getRecvSize(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  if (cobj && cobj != CLuaSessionManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_getRecvSize", "CLuaSessionManager:getRecvSize", "CLuaSessionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaSessionManager:getRecvSize") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRecvSize(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_getRecvSize", "CLuaSessionManager:getRecvSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaSessionManager:getRecvSize", argc, 1);
}

static int lua_qd_rmi_CLuaSessionManager_getNumPacketReceived(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  if (cobj && cobj != CLuaSessionManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_getNumPacketReceived", "CLuaSessionManager:getNumPacketReceived", "CLuaSessionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaSessionManager:getNumPacketReceived") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumPacketReceived(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_getNumPacketReceived", "CLuaSessionManager:getNumPacketReceived", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaSessionManager:getNumPacketReceived", argc, 1);
}

static int lua_qd_rmi_CLuaSessionManager_clearPacketReceived(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  if (cobj && cobj != CLuaSessionManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_clearPacketReceived", "CLuaSessionManager:clearPacketReceived", "CLuaSessionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaSessionManager:clearPacketReceived") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "CLuaSessionManager:clearPacketReceived") && ok;
      if (ok) {
        cobj->clearPacketReceived(arg1, arg2);
        return 0;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_clearPacketReceived", "CLuaSessionManager:clearPacketReceived", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaSessionManager:clearPacketReceived", argc, 2);
}

static int lua_qd_rmi_CLuaSessionManager_abandon(lua_State* L) {
  auto* cobj = static_cast<CLuaSessionManager*>(gx::luaSelfOfType(L, "CLuaSessionManager"));
  if (cobj && cobj != CLuaSessionManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_qd_rmi_CLuaSessionManager_abandon", "CLuaSessionManager:abandon", "CLuaSessionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "CLuaSessionManager:abandon") && ok;
      if (ok) {
        cobj->abandon(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_qd_rmi_CLuaSessionManager_abandon", "CLuaSessionManager:abandon", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "CLuaSessionManager:abandon", argc, 1);
}

static int lua_qd_rmi_CLuaSessionManager_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    CLuaSessionManager::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "CLuaSessionManager:destroyInstance", argc, 0);
}

static int lua_qd_rmi_CLuaSessionManager_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "CLuaSessionManager", CLuaSessionManager::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "CLuaSessionManager:getInstance", argc, 0);
}

int register_qd_rmi_CLuaSessionManager(lua_State* L) {
  tolua_usertype(L, "CLuaSessionManager");
  gx::luaDeclareClass(L, "CLuaSessionManager", "CLuaSessionManager", "", nullptr);
  tolua_beginmodule(L, "CLuaSessionManager");
  gx::luaClassFunction(L, "removeSession", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_removeSession>);
  gx::luaClassFunction(L, "getSendSize", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_getSendSize>);
  gx::luaClassFunction(L, "getRecvSize", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_getRecvSize>);
  gx::luaClassFunction(L, "getNumPacketReceived", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_getNumPacketReceived>);
  gx::luaClassFunction(L, "clearPacketReceived", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_clearPacketReceived>);
  gx::luaClassFunction(L, "abandon", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_abandon>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_qd_rmi_CLuaSessionManager_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<CLuaSessionManager>("CLuaSessionManager", "CLuaSessionManager");
  return 1;
}

int register_qd_rmi_CDELuaMessageHandler(lua_State* L) {
  tolua_usertype(L, "CDELuaMessageHandler");
  gx::luaDeclareClass(L, "CDELuaMessageHandler", "CDELuaMessageHandler", "", nullptr);
  tolua_beginmodule(L, "CDELuaMessageHandler");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<CDELuaMessageHandler>("CDELuaMessageHandler", "CDELuaMessageHandler");
  return 1;
}

// generated from bindings/tqrnvbmkds/debugserver.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/debug/KXHttpServer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new KXHttpServer();
    made->autorelease();
    luaconv_push_object(L, "RemoveKXHttpServerChildren", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:RemoveKXHttpServerChildren", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_getRoot(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_getRoot", "RemoveKXHttpServerChildren:getRoot", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getRoot());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:getRoot", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_getHerPlatHisRooF(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_getHerPlatHisRooF", "RemoveKXHttpServerChildren:getHerPlatHisRooF", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, KXHttpServer::getDocumentRoot());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:getHerPlatHisRooF", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_geHokerLoChenTargetIPAd(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_geHokerLoChenTargetIPAd", "RemoveKXHttpServerChildren:geHokerLoChenTargetIPAd", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, KXHttpServer::getLocalIPAddress());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:geHokerLoChenTargetIPAd", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_unrNBAReqRNASDDA(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_unrNBAReqRNASDDA", "RemoveKXHttpServerChildren:unrNBAReqRNASDDA", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unregisterRequestScript();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:unrNBAReqRNASDDA", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_stop(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_stop", "RemoveKXHttpServerChildren:stop", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:stop", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_start(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_start", "RemoveKXHttpServerChildren:start", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->start();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:start", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_init(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_init", "RemoveKXHttpServerChildren:init", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->init();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:init", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_getPort(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_getPort", "RemoveKXHttpServerChildren:getPort", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getPort());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:getPort", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_timHisParentDDACal(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_timHisParentDDACal", "RemoveKXHttpServerChildren:timHisParentDDACal", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "RemoveKXHttpServerChildren:timHisParentDDACal") && ok;
      if (ok) {
        cobj->pollRequest(static_cast<float>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_timHisParentDDACal", "RemoveKXHttpServerChildren:timHisParentDDACal", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:timHisParentDDACal", argc, 1);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_getHost(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_getHost", "RemoveKXHttpServerChildren:getHost", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getHost());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:getHost", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_mgCCUDescNet(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_mgCCUDescNet", "RemoveKXHttpServerChildren:mgCCUDescNet", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "RemoveKXHttpServerChildren:mgCCUDescNet") && ok;
      if (ok) {
        cobj->setResponse(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_mgCCUDescNet", "RemoveKXHttpServerChildren:mgCCUDescNet", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:mgCCUDescNet", argc, 1);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    KXHttpServer::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "RemoveKXHttpServerChildren:destroyInstance", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_gFloderCCUIpByDHerNa(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "RemoveKXHttpServerChildren:gFloderCCUIpByDHerNa") && ok;
      if (ok) {
        gx::luaPushBindingString(L, KXHttpServer::getIpByHostName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_gFloderCCUIpByDHerNa", "RemoveKXHttpServerChildren:gFloderCCUIpByDHerNa", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "RemoveKXHttpServerChildren:gFloderCCUIpByDHerNa", argc, 1);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "RemoveKXHttpServerChildren", KXHttpServer::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "RemoveKXHttpServerChildren:getInstance", argc, 0);
}

static int lua_tqrnvbmkds_RemoveKXHttpServerChildren_rTargetReqCCUScInfo(lua_State* L) {
  auto* cobj = static_cast<KXHttpServer*>(gx::luaSelfOfType(L, "RemoveKXHttpServerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_rTargetReqCCUScInfo", "RemoveKXHttpServerChildren:rTargetReqCCUScInfo", "RemoveKXHttpServerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "RemoveKXHttpServerChildren:rTargetReqCCUScInfo") && ok;
      if (ok) {
        cobj->registerRequestScript(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveKXHttpServerChildren_rTargetReqCCUScInfo", "RemoveKXHttpServerChildren:rTargetReqCCUScInfo", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveKXHttpServerChildren:rTargetReqCCUScInfo", argc, 1);
}

int register_tqrnvbmkds_RemoveKXHttpServerChildren(lua_State* L) {
  tolua_usertype(L, "RemoveKXHttpServerChildren");
  gx::luaDeclareClass(L, "RemoveKXHttpServerChildren", "RemoveKXHttpServerChildren", "gx.Ref", nullptr);
  tolua_beginmodule(L, "RemoveKXHttpServerChildren");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_constructor>);
  gx::luaClassFunction(L, "getRoot", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_getRoot>);
  gx::luaClassFunction(L, "getHerPlatHisRooF", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_getHerPlatHisRooF>);
  gx::luaClassFunction(L, "geHokerLoChenTargetIPAd", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_geHokerLoChenTargetIPAd>);
  gx::luaClassFunction(L, "unrNBAReqRNASDDA", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_unrNBAReqRNASDDA>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_stop>);
  gx::luaClassFunction(L, "start", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_start>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_init>);
  gx::luaClassFunction(L, "getPort", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_getPort>);
  gx::luaClassFunction(L, "timHisParentDDACal", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_timHisParentDDACal>);
  gx::luaClassFunction(L, "getHost", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_getHost>);
  gx::luaClassFunction(L, "mgCCUDescNet", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_mgCCUDescNet>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_destroyInstance>);
  gx::luaClassFunction(L, "gFloderCCUIpByDHerNa", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_gFloderCCUIpByDHerNa>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_getInstance>);
  gx::luaClassFunction(L, "rTargetReqCCUScInfo", gx::luaGuarded<lua_tqrnvbmkds_RemoveKXHttpServerChildren_rTargetReqCCUScInfo>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<KXHttpServer>("RemoveKXHttpServerChildren", "RemoveKXHttpServerChildren");
  return 1;
}

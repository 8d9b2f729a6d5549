// generated from bindings/vomsk/manager.bind; do not edit
#include "vomsk_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vec2.h"
#include "fx/SPXManager.h"
#include "game/SpxScriptSupport.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_vomsk_TodaySPX_ManagerChen_geSPMyXHokerByNamAKeyInterval(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "TodaySPX_ManagerChen:geSPMyXHokerByNamAKeyInterval") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "TodaySPX_ManagerChen:geSPMyXHokerByNamAKeyInterval") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "TodaySPX_ManagerChen:geSPMyXHokerByNamAKeyInterval") && ok;
      if (ok) {
        luaconv_push_vec2(L, gx::SPX_Manager::getNamedPoint(arg1,arg2,arg3.c_str()));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_TodaySPX_ManagerChen_geSPMyXHokerByNamAKeyInterval", "TodaySPX_ManagerChen:geSPMyXHokerByNamAKeyInterval", "string,string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "TodaySPX_ManagerChen:geSPMyXHokerByNamAKeyInterval", argc, 3);
}

static int lua_vomsk_TodaySPX_ManagerChen_CreNetSHerByWeiSpr(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "SomethingSPX_SpriteSegistering", gx::SPX_Manager::createEmptySprite());
      return 1;
    }
  }
  if (argc >= 1 && argc <= 2) {
    std::string arg1{};
    bool arg2 = true;
    if (luaconv_read_std_string(L, 2, &arg1, "TodaySPX_ManagerChen:CreNetSHerByWeiSpr") && (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "TodaySPX_ManagerChen:CreNetSHerByWeiSpr"))) {
      luaconv_push_object(L, "SomethingSPX_SpriteSegistering", gx::SPX_Manager::createSprite(arg1,arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "TodaySPX_ManagerChen:CreNetSHerByWeiSpr", argc, 1, "|string,boolean=");
}

static int lua_vomsk_TodaySPX_ManagerChen_cleActionAOpenPlat(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::SPX_Manager::removeUnusedSpxData();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "TodaySPX_ManagerChen:cleActionAOpenPlat", argc, 0);
}

static int lua_vomsk_TodaySPX_ManagerChen_fiAdultSPXDaTargetNet(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "TodaySPX_ManagerChen:fiAdultSPXDaTargetNet") && ok;
      if (ok) {
        gx::SPX_Manager::findSpxData(arg1);
        lua_pushnil(L);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_TodaySPX_ManagerChen_fiAdultSPXDaTargetNet", "TodaySPX_ManagerChen:fiAdultSPXDaTargetNet", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "TodaySPX_ManagerChen:fiAdultSPXDaTargetNet", argc, 1);
}

static int lua_vomsk_TodaySPX_ManagerChen_geShieldSPSomethingXDaLookupByNam(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "TodaySPX_ManagerChen:geShieldSPSomethingXDaLookupByNam") && ok;
      if (ok) {
        gx::SPX_Manager::loadSpxData(arg1);
        lua_pushnil(L);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_TodaySPX_ManagerChen_geShieldSPSomethingXDaLookupByNam", "TodaySPX_ManagerChen:geShieldSPSomethingXDaLookupByNam", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "TodaySPX_ManagerChen:geShieldSPSomethingXDaLookupByNam", argc, 1);
}

int register_vomsk_SPX_Manager(lua_State* L) {
  tolua_usertype(L, "TodaySPX_ManagerChen");
  gx::luaDeclareClass(L, "TodaySPX_ManagerChen", "TodaySPX_ManagerChen", "", nullptr);
  tolua_beginmodule(L, "TodaySPX_ManagerChen");
  gx::luaClassFunction(L, "geSPMyXHokerByNamAKeyInterval", gx::luaGuarded<lua_vomsk_TodaySPX_ManagerChen_geSPMyXHokerByNamAKeyInterval>);
  gx::luaClassFunction(L, "CreNetSHerByWeiSpr", gx::luaGuarded<lua_vomsk_TodaySPX_ManagerChen_CreNetSHerByWeiSpr>);
  gx::luaClassFunction(L, "cleActionAOpenPlat", gx::luaGuarded<lua_vomsk_TodaySPX_ManagerChen_cleActionAOpenPlat>);
  gx::luaClassFunction(L, "fiAdultSPXDaTargetNet", gx::luaGuarded<lua_vomsk_TodaySPX_ManagerChen_fiAdultSPXDaTargetNet>);
  gx::luaClassFunction(L, "geShieldSPSomethingXDaLookupByNam", gx::luaGuarded<lua_vomsk_TodaySPX_ManagerChen_geShieldSPSomethingXDaLookupByNam>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SPX_Manager>("TodaySPX_ManagerChen", "TodaySPX_ManagerChen");
  return 1;
}

// generated from tests/scripting/bindings/gxt/plain.bind; do not edit
#include "gxt_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "BindgenFixture.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gxt_Plain_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      int32_t arg1 = 0;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_int32(L, 2, &arg1, "gxt.Plain:Plain")) && ok;
      if (ok) {
        auto* made = new gx::test::BindPlain(arg1);
        if (!gx::luaPushUserType(L, made, "gxt.Plain")) {
          delete made;
          return 1;
        }
        gx::luaRegisterGc(L, lua_gettop(L));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Plain_constructor", "gxt.Plain:new", "int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Plain:Plain", argc, 0);
}

static int lua_gxt_Plain_getValue(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindPlain*>(gx::luaSelfOfType(L, "gxt.Plain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Plain_getValue", "gxt.Plain:getValue", "gxt.Plain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getValue()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Plain:getValue", argc, 0);
}

static int lua_gxt_Plain_setValue(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindPlain*>(gx::luaSelfOfType(L, "gxt.Plain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Plain_setValue", "gxt.Plain:setValue", "gxt.Plain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxt.Plain:setValue") && ok;
      if (ok) {
        cobj->setValue(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Plain_setValue", "gxt.Plain:setValue", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Plain:setValue", argc, 1);
}

int register_gxt_Plain(lua_State* L) {
  tolua_usertype(L, "gxt.Plain");
  gx::luaDeclareClass(L, "Plain", "gxt.Plain", "", gx::luaDeleteCollector<gx::test::BindPlain>);
  tolua_beginmodule(L, "Plain");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gxt_Plain_constructor>);
  gx::luaClassFunction(L, "getValue", gx::luaGuarded<lua_gxt_Plain_getValue>);
  gx::luaClassFunction(L, "setValue", gx::luaGuarded<lua_gxt_Plain_setValue>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::test::BindPlain>("Plain", "gxt.Plain");
  return 1;
}

static int lua_gxt_Single_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::test::BindSingleton();
    if (!gx::luaPushUserType(L, made, "gxt.Single")) {
      delete made;
      return 1;
    }
    gx::luaMarkMadeByNew(L, made);
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Single:Single", argc, 0);
}

static int lua_gxt_Single_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxt.Single", gx::test::BindSingleton::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxt.Single:getInstance", argc, 0);
}

static int lua_gxt_Single_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::test::BindSingleton::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxt.Single:destroyInstance", argc, 0);
}

static int lua_gxt_Single_hit(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindSingleton*>(gx::luaSelfOfType(L, "gxt.Single"));
  if (cobj && cobj != gx::test::BindSingleton::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Single_hit", "gxt.Single:hit", "gxt.Single");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->hit()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Single:hit", argc, 0);
}

int register_gxt_Single(lua_State* L) {
  tolua_usertype(L, "gxt.Single");
  gx::luaDeclareClass(L, "Single", "gxt.Single", "", gx::luaDeleteTrackedCollector<gx::test::BindSingleton>);
  tolua_beginmodule(L, "Single");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gxt_Single_constructor>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gxt_Single_getInstance>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gxt_Single_destroyInstance>);
  gx::luaClassFunction(L, "hit", gx::luaGuarded<lua_gxt_Single_hit>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::test::BindSingleton>("Single", "gxt.Single");
  return 1;
}

// generated from bindings/gx/component_lua.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "scripting/ComponentLua.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ComponentLua_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ComponentLua:ComponentLua") && ok;
      if (ok) {
        auto* made = new gx::ComponentLua(arg1);
        made->autorelease();
        luaconv_push_object(L, "gx.ComponentLua", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ComponentLua_constructor", "gx.ComponentLua:new", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ComponentLua:ComponentLua", argc, 1);
}

static int lua_gx_ComponentLua_update(lua_State* L) {
  auto* cobj = static_cast<gx::ComponentLua*>(gx::luaSelfOfType(L, "gx.ComponentLua"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ComponentLua_update", "gx.ComponentLua:update", "gx.ComponentLua");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ComponentLua:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ComponentLua_update", "gx.ComponentLua:update", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ComponentLua:update", argc, 1);
}

static int lua_gx_ComponentLua_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ComponentLua:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ComponentLua", gx::ComponentLua::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ComponentLua_create", "gx.ComponentLua:create", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ComponentLua:create", argc, 1);
}

int register_cc_ComponentLua(lua_State* L) {
  tolua_usertype(L, "gx.ComponentLua");
  gx::luaDeclareClass(L, "ComponentLua", "gx.ComponentLua", "gx.Component", nullptr);
  tolua_beginmodule(L, "ComponentLua");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ComponentLua_constructor>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_gx_ComponentLua_update>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ComponentLua_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ComponentLua>("ComponentLua", "gx.ComponentLua");
  return 1;
}

// generated from bindings/gx/streak3d.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/MotionStreak3D.h"
#include "base/Color.h"
#include "base/Vec3.h"
#include "renderer/Texture2D.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_MotionStreak3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MotionStreak3D();
    made->autorelease();
    luaconv_push_object(L, "gx.MotionStreak3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:MotionStreak3D", argc, 0);
}

static int lua_gx_MotionStreak3D_reset(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_reset", "gx.MotionStreak3D:reset", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:reset", argc, 0);
}

static int lua_gx_MotionStreak3D_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_setTexture", "gx.MotionStreak3D:setTexture", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.MotionStreak3D:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak3D_setTexture", "gx.MotionStreak3D:setTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:setTexture", argc, 1);
}

static int lua_gx_MotionStreak3D_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_getTexture", "gx.MotionStreak3D:getTexture", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:getTexture", argc, 0);
}

static int lua_gx_MotionStreak3D_tintWithColor(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_tintWithColor", "gx.MotionStreak3D:tintWithColor", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.MotionStreak3D:tintWithColor") && ok;
      if (ok) {
        cobj->tintWithColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak3D_tintWithColor", "gx.MotionStreak3D:tintWithColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:tintWithColor", argc, 1);
}

static int lua_gx_MotionStreak3D_getSweepAxis(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_getSweepAxis", "gx.MotionStreak3D:getSweepAxis", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getSweepAxis());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:getSweepAxis", argc, 0);
}

static int lua_gx_MotionStreak3D_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_setBlendFunc", "gx.MotionStreak3D:setBlendFunc", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.MotionStreak3D:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak3D_setBlendFunc", "gx.MotionStreak3D:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:setBlendFunc", argc, 1);
}

static int lua_gx_MotionStreak3D_setStartingPositionInitialized(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_setStartingPositionInitialized", "gx.MotionStreak3D:setStartingPositionInitialized", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.MotionStreak3D:setStartingPositionInitialized") && ok;
      if (ok) {
        cobj->setStartingPositionInitialized(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak3D_setStartingPositionInitialized", "gx.MotionStreak3D:setStartingPositionInitialized", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:setStartingPositionInitialized", argc, 1);
}

static int lua_gx_MotionStreak3D_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_getBlendFunc", "gx.MotionStreak3D:getBlendFunc", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:getBlendFunc", argc, 0);
}

static int lua_gx_MotionStreak3D_isStartingPositionInitialized(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_isStartingPositionInitialized", "gx.MotionStreak3D:isStartingPositionInitialized", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStartingPositionInitialized()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:isStartingPositionInitialized", argc, 0);
}

static int lua_gx_MotionStreak3D_getStroke(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_getStroke", "gx.MotionStreak3D:getStroke", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStroke()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:getStroke", argc, 0);
}

static int lua_gx_MotionStreak3D_initWithFade(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_initWithFade", "gx.MotionStreak3D:initWithFade", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    gx::Texture2D* arg5 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak3D:initWithFade") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak3D:initWithFade") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak3D:initWithFade") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak3D:initWithFade") && luaconv_read_object(L, 6, "gx.Texture2D", &arg5, "gx.MotionStreak3D:initWithFade")) {
      tolua_pushboolean(L, (cobj->initWithFade(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    std::string arg5{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak3D:initWithFade") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak3D:initWithFade") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak3D:initWithFade") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak3D:initWithFade") && luaconv_read_std_string(L, 6, &arg5, "gx.MotionStreak3D:initWithFade")) {
      tolua_pushboolean(L, (cobj->initWithFade(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:initWithFade", argc, 5, "number,number,number,Color3B,gx.Texture2D|number,number,number,Color3B,string");
}

static int lua_gx_MotionStreak3D_setSweepAxis(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_setSweepAxis", "gx.MotionStreak3D:setSweepAxis", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.MotionStreak3D:setSweepAxis") && ok;
      if (ok) {
        cobj->setSweepAxis(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak3D_setSweepAxis", "gx.MotionStreak3D:setSweepAxis", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:setSweepAxis", argc, 1);
}

static int lua_gx_MotionStreak3D_setStroke(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak3D*>(gx::luaSelfOfType(L, "gx.MotionStreak3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak3D_setStroke", "gx.MotionStreak3D:setStroke", "gx.MotionStreak3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.MotionStreak3D:setStroke") && ok;
      if (ok) {
        cobj->setStroke(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak3D_setStroke", "gx.MotionStreak3D:setStroke", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak3D:setStroke", argc, 1);
}

static int lua_gx_MotionStreak3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    gx::Texture2D* arg5 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak3D:create") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak3D:create") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak3D:create") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak3D:create") && luaconv_read_object(L, 6, "gx.Texture2D", &arg5, "gx.MotionStreak3D:create")) {
      luaconv_push_object(L, "gx.MotionStreak3D", gx::MotionStreak3D::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    std::string arg5{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak3D:create") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak3D:create") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak3D:create") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak3D:create") && luaconv_read_std_string(L, 6, &arg5, "gx.MotionStreak3D:create")) {
      luaconv_push_object(L, "gx.MotionStreak3D", gx::MotionStreak3D::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.MotionStreak3D:create", argc, 5, "number,number,number,Color3B,gx.Texture2D|number,number,number,Color3B,string");
}

int register_cc_MotionStreak3D(lua_State* L) {
  tolua_usertype(L, "gx.MotionStreak3D");
  gx::luaDeclareClass(L, "MotionStreak3D", "gx.MotionStreak3D", "gx.Node", nullptr);
  tolua_beginmodule(L, "MotionStreak3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MotionStreak3D_constructor>);
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_gx_MotionStreak3D_reset>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_MotionStreak3D_setTexture>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_MotionStreak3D_getTexture>);
  gx::luaClassFunction(L, "tintWithColor", gx::luaGuarded<lua_gx_MotionStreak3D_tintWithColor>);
  gx::luaClassFunction(L, "getSweepAxis", gx::luaGuarded<lua_gx_MotionStreak3D_getSweepAxis>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_MotionStreak3D_setBlendFunc>);
  gx::luaClassFunction(L, "setStartingPositionInitialized", gx::luaGuarded<lua_gx_MotionStreak3D_setStartingPositionInitialized>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_MotionStreak3D_getBlendFunc>);
  gx::luaClassFunction(L, "isStartingPositionInitialized", gx::luaGuarded<lua_gx_MotionStreak3D_isStartingPositionInitialized>);
  gx::luaClassFunction(L, "getStroke", gx::luaGuarded<lua_gx_MotionStreak3D_getStroke>);
  gx::luaClassFunction(L, "initWithFade", gx::luaGuarded<lua_gx_MotionStreak3D_initWithFade>);
  gx::luaClassFunction(L, "setSweepAxis", gx::luaGuarded<lua_gx_MotionStreak3D_setSweepAxis>);
  gx::luaClassFunction(L, "setStroke", gx::luaGuarded<lua_gx_MotionStreak3D_setStroke>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_MotionStreak3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MotionStreak3D>("MotionStreak3D", "gx.MotionStreak3D");
  return 1;
}

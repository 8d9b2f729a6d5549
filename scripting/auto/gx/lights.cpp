// generated from bindings/gx/lights.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/BaseLight.h"
#include "base/Color.h"
#include "base/Vec3.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_BaseLight_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_setEnabled", "gx.BaseLight:setEnabled", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.BaseLight:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_BaseLight_setEnabled", "gx.BaseLight:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:setEnabled", argc, 1);
}

static int lua_gx_BaseLight_getIntensity(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_getIntensity", "gx.BaseLight:getIntensity", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getIntensity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:getIntensity", argc, 0);
}

static int lua_gx_BaseLight_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_isEnabled", "gx.BaseLight:isEnabled", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:isEnabled", argc, 0);
}

static int lua_gx_BaseLight_getLightType(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_getLightType", "gx.BaseLight:getLightType", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLightType()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:getLightType", argc, 0);
}

static int lua_gx_BaseLight_setLightFlag(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_setLightFlag", "gx.BaseLight:setLightFlag", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.BaseLight:setLightFlag") && ok;
      if (ok) {
        cobj->setLightFlag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_BaseLight_setLightFlag", "gx.BaseLight:setLightFlag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:setLightFlag", argc, 1);
}

static int lua_gx_BaseLight_setIntensity(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_setIntensity", "gx.BaseLight:setIntensity", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.BaseLight:setIntensity") && ok;
      if (ok) {
        cobj->setIntensity(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_BaseLight_setIntensity", "gx.BaseLight:setIntensity", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:setIntensity", argc, 1);
}

static int lua_gx_BaseLight_getLightFlag(lua_State* L) {
  auto* cobj = static_cast<gx::BaseLight*>(gx::luaSelfOfType(L, "gx.BaseLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_BaseLight_getLightFlag", "gx.BaseLight:getLightFlag", "gx.BaseLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLightFlag()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BaseLight:getLightFlag", argc, 0);
}

int register_cc_BaseLight(lua_State* L) {
  tolua_usertype(L, "gx.BaseLight");
  gx::luaDeclareClass(L, "BaseLight", "gx.BaseLight", "gx.Node", nullptr);
  tolua_beginmodule(L, "BaseLight");
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_BaseLight_setEnabled>);
  gx::luaClassFunction(L, "getIntensity", gx::luaGuarded<lua_gx_BaseLight_getIntensity>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_BaseLight_isEnabled>);
  gx::luaClassFunction(L, "getLightType", gx::luaGuarded<lua_gx_BaseLight_getLightType>);
  gx::luaClassFunction(L, "setLightFlag", gx::luaGuarded<lua_gx_BaseLight_setLightFlag>);
  gx::luaClassFunction(L, "setIntensity", gx::luaGuarded<lua_gx_BaseLight_setIntensity>);
  gx::luaClassFunction(L, "getLightFlag", gx::luaGuarded<lua_gx_BaseLight_getLightFlag>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::BaseLight>("BaseLight", "gx.BaseLight");
  return 1;
}

static int lua_gx_DirectionLight_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::DirectionLight();
    made->autorelease();
    luaconv_push_object(L, "gx.DirectionLight", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DirectionLight:DirectionLight", argc, 0);
}

static int lua_gx_DirectionLight_getDirection(lua_State* L) {
  auto* cobj = static_cast<gx::DirectionLight*>(gx::luaSelfOfType(L, "gx.DirectionLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DirectionLight_getDirection", "gx.DirectionLight:getDirection", "gx.DirectionLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getDirection());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DirectionLight:getDirection", argc, 0);
}

static int lua_gx_DirectionLight_getDirectionInWorld(lua_State* L) {
  auto* cobj = static_cast<gx::DirectionLight*>(gx::luaSelfOfType(L, "gx.DirectionLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DirectionLight_getDirectionInWorld", "gx.DirectionLight:getDirectionInWorld", "gx.DirectionLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getDirectionInWorld());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DirectionLight:getDirectionInWorld", argc, 0);
}

static int lua_gx_DirectionLight_setDirection(lua_State* L) {
  auto* cobj = static_cast<gx::DirectionLight*>(gx::luaSelfOfType(L, "gx.DirectionLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DirectionLight_setDirection", "gx.DirectionLight:setDirection", "gx.DirectionLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.DirectionLight:setDirection") && ok;
      if (ok) {
        cobj->setDirection(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DirectionLight_setDirection", "gx.DirectionLight:setDirection", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DirectionLight:setDirection", argc, 1);
}

static int lua_gx_DirectionLight_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec3 arg1{};
      gx::Color3B arg2{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.DirectionLight:create") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gx.DirectionLight:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.DirectionLight", gx::DirectionLight::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DirectionLight_create", "gx.DirectionLight:create", "Vec3,Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.DirectionLight:create", argc, 2);
}

int register_cc_DirectionLight(lua_State* L) {
  tolua_usertype(L, "gx.DirectionLight");
  gx::luaDeclareClass(L, "DirectionLight", "gx.DirectionLight", "gx.BaseLight", nullptr);
  tolua_beginmodule(L, "DirectionLight");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_DirectionLight_constructor>);
  gx::luaClassFunction(L, "getDirection", gx::luaGuarded<lua_gx_DirectionLight_getDirection>);
  gx::luaClassFunction(L, "getDirectionInWorld", gx::luaGuarded<lua_gx_DirectionLight_getDirectionInWorld>);
  gx::luaClassFunction(L, "setDirection", gx::luaGuarded<lua_gx_DirectionLight_setDirection>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_DirectionLight_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::DirectionLight>("DirectionLight", "gx.DirectionLight");
  return 1;
}

static int lua_gx_PointLight_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::PointLight();
    made->autorelease();
    luaconv_push_object(L, "gx.PointLight", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PointLight:PointLight", argc, 0);
}

static int lua_gx_PointLight_getRange(lua_State* L) {
  auto* cobj = static_cast<gx::PointLight*>(gx::luaSelfOfType(L, "gx.PointLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PointLight_getRange", "gx.PointLight:getRange", "gx.PointLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRange()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PointLight:getRange", argc, 0);
}

static int lua_gx_PointLight_setRange(lua_State* L) {
  auto* cobj = static_cast<gx::PointLight*>(gx::luaSelfOfType(L, "gx.PointLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PointLight_setRange", "gx.PointLight:setRange", "gx.PointLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.PointLight:setRange") && ok;
      if (ok) {
        cobj->setRange(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_PointLight_setRange", "gx.PointLight:setRange", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PointLight:setRange", argc, 1);
}

static int lua_gx_PointLight_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec3 arg1{};
      gx::Color3B arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.PointLight:create") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gx.PointLight:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.PointLight:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.PointLight", gx::PointLight::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_PointLight_create", "gx.PointLight:create", "Vec3,Color3B,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.PointLight:create", argc, 3);
}

int register_cc_PointLight(lua_State* L) {
  tolua_usertype(L, "gx.PointLight");
  gx::luaDeclareClass(L, "PointLight", "gx.PointLight", "gx.BaseLight", nullptr);
  tolua_beginmodule(L, "PointLight");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_PointLight_constructor>);
  gx::luaClassFunction(L, "getRange", gx::luaGuarded<lua_gx_PointLight_getRange>);
  gx::luaClassFunction(L, "setRange", gx::luaGuarded<lua_gx_PointLight_setRange>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_PointLight_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::PointLight>("PointLight", "gx.PointLight");
  return 1;
}

static int lua_gx_SpotLight_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SpotLight();
    made->autorelease();
    luaconv_push_object(L, "gx.SpotLight", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:SpotLight", argc, 0);
}

static int lua_gx_SpotLight_getRange(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getRange", "gx.SpotLight:getRange", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRange()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getRange", argc, 0);
}

static int lua_gx_SpotLight_setDirection(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_setDirection", "gx.SpotLight:setDirection", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.SpotLight:setDirection") && ok;
      if (ok) {
        cobj->setDirection(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpotLight_setDirection", "gx.SpotLight:setDirection", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:setDirection", argc, 1);
}

static int lua_gx_SpotLight_getCosInnerAngle(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getCosInnerAngle", "gx.SpotLight:getCosInnerAngle", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCosInnerAngle()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getCosInnerAngle", argc, 0);
}

static int lua_gx_SpotLight_getOuterAngle(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getOuterAngle", "gx.SpotLight:getOuterAngle", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getOuterAngle()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getOuterAngle", argc, 0);
}

static int lua_gx_SpotLight_getInnerAngle(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getInnerAngle", "gx.SpotLight:getInnerAngle", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getInnerAngle()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getInnerAngle", argc, 0);
}

static int lua_gx_SpotLight_getDirection(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getDirection", "gx.SpotLight:getDirection", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getDirection());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getDirection", argc, 0);
}

static int lua_gx_SpotLight_getCosOuterAngle(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getCosOuterAngle", "gx.SpotLight:getCosOuterAngle", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCosOuterAngle()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getCosOuterAngle", argc, 0);
}

static int lua_gx_SpotLight_setOuterAngle(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_setOuterAngle", "gx.SpotLight:setOuterAngle", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SpotLight:setOuterAngle") && ok;
      if (ok) {
        cobj->setOuterAngle(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpotLight_setOuterAngle", "gx.SpotLight:setOuterAngle", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:setOuterAngle", argc, 1);
}

static int lua_gx_SpotLight_setInnerAngle(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_setInnerAngle", "gx.SpotLight:setInnerAngle", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SpotLight:setInnerAngle") && ok;
      if (ok) {
        cobj->setInnerAngle(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpotLight_setInnerAngle", "gx.SpotLight:setInnerAngle", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:setInnerAngle", argc, 1);
}

static int lua_gx_SpotLight_getDirectionInWorld(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_getDirectionInWorld", "gx.SpotLight:getDirectionInWorld", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getDirectionInWorld());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:getDirectionInWorld", argc, 0);
}

static int lua_gx_SpotLight_setRange(lua_State* L) {
  auto* cobj = static_cast<gx::SpotLight*>(gx::luaSelfOfType(L, "gx.SpotLight"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpotLight_setRange", "gx.SpotLight:setRange", "gx.SpotLight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SpotLight:setRange") && ok;
      if (ok) {
        cobj->setRange(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpotLight_setRange", "gx.SpotLight:setRange", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpotLight:setRange", argc, 1);
}

static int lua_gx_SpotLight_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      gx::Vec3 arg1{};
      gx::Vec3 arg2{};
      gx::Color3B arg3{};
      double arg4{};
      double arg5{};
      double arg6{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.SpotLight:create") && ok;
      ok = luaconv_read_vec3(L, 3, &arg2, "gx.SpotLight:create") && ok;
      ok = luaconv_read_color3b(L, 4, &arg3, "gx.SpotLight:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.SpotLight:create") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "gx.SpotLight:create") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gx.SpotLight:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SpotLight", gx::SpotLight::create(arg1, arg2, arg3, arg4, arg5, arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpotLight_create", "gx.SpotLight:create", "Vec3,Vec3,Color3B,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SpotLight:create", argc, 6);
}

int register_cc_SpotLight(lua_State* L) {
  tolua_usertype(L, "gx.SpotLight");
  gx::luaDeclareClass(L, "SpotLight", "gx.SpotLight", "gx.BaseLight", nullptr);
  tolua_beginmodule(L, "SpotLight");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SpotLight_constructor>);
  gx::luaClassFunction(L, "getRange", gx::luaGuarded<lua_gx_SpotLight_getRange>);
  gx::luaClassFunction(L, "setDirection", gx::luaGuarded<lua_gx_SpotLight_setDirection>);
  gx::luaClassFunction(L, "getCosInnerAngle", gx::luaGuarded<lua_gx_SpotLight_getCosInnerAngle>);
  gx::luaClassFunction(L, "getOuterAngle", gx::luaGuarded<lua_gx_SpotLight_getOuterAngle>);
  gx::luaClassFunction(L, "getInnerAngle", gx::luaGuarded<lua_gx_SpotLight_getInnerAngle>);
  gx::luaClassFunction(L, "getDirection", gx::luaGuarded<lua_gx_SpotLight_getDirection>);
  gx::luaClassFunction(L, "getCosOuterAngle", gx::luaGuarded<lua_gx_SpotLight_getCosOuterAngle>);
  gx::luaClassFunction(L, "setOuterAngle", gx::luaGuarded<lua_gx_SpotLight_setOuterAngle>);
  gx::luaClassFunction(L, "setInnerAngle", gx::luaGuarded<lua_gx_SpotLight_setInnerAngle>);
  gx::luaClassFunction(L, "getDirectionInWorld", gx::luaGuarded<lua_gx_SpotLight_getDirectionInWorld>);
  gx::luaClassFunction(L, "setRange", gx::luaGuarded<lua_gx_SpotLight_setRange>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SpotLight_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SpotLight>("SpotLight", "gx.SpotLight");
  return 1;
}

static int lua_gx_AmbientLight_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::AmbientLight();
    made->autorelease();
    luaconv_push_object(L, "gx.AmbientLight", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AmbientLight:AmbientLight", argc, 0);
}

static int lua_gx_AmbientLight_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.AmbientLight:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.AmbientLight", gx::AmbientLight::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AmbientLight_create", "gx.AmbientLight:create", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AmbientLight:create", argc, 1);
}

int register_cc_AmbientLight(lua_State* L) {
  tolua_usertype(L, "gx.AmbientLight");
  gx::luaDeclareClass(L, "AmbientLight", "gx.AmbientLight", "gx.BaseLight", nullptr);
  tolua_beginmodule(L, "AmbientLight");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_AmbientLight_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_AmbientLight_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AmbientLight>("AmbientLight", "gx.AmbientLight");
  return 1;
}

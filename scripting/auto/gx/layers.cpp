// generated from bindings/gx/layers.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"
#include "scene/LayerMultiplex.h"
#include "scene/LayerRadialGradient.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Layer_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Layer();
    made->autorelease();
    luaconv_push_object(L, "gx.Layer", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Layer:Layer", argc, 0);
}

static int lua_gx_Layer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Layer", gx::Layer::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Layer:create", argc, 0);
}

int register_cc_Layer(lua_State* L) {
  tolua_usertype(L, "gx.Layer");
  gx::luaDeclareClass(L, "Layer", "gx.Layer", "gx.Node", nullptr);
  tolua_beginmodule(L, "Layer");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Layer_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Layer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Layer>("Layer", "gx.Layer");
  return 1;
}

static int lua_gx_LayerColor_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::LayerColor();
    made->autorelease();
    luaconv_push_object(L, "gx.LayerColor", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:LayerColor", argc, 0);
}

static int lua_gx_LayerColor_changeWidthAndHeight(lua_State* L) {
  auto* cobj = static_cast<gx::LayerColor*>(gx::luaSelfOfType(L, "gx.LayerColor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerColor_changeWidthAndHeight", "gx.LayerColor:changeWidthAndHeight", "gx.LayerColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.LayerColor:changeWidthAndHeight") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.LayerColor:changeWidthAndHeight") && ok;
      if (ok) {
        cobj->changeWidthAndHeight(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerColor_changeWidthAndHeight", "gx.LayerColor:changeWidthAndHeight", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:changeWidthAndHeight", argc, 2);
}

static int lua_gx_LayerColor_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::LayerColor*>(gx::luaSelfOfType(L, "gx.LayerColor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerColor_getBlendFunc", "gx.LayerColor:getBlendFunc", "gx.LayerColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:getBlendFunc", argc, 0);
}

int lua_gx_LayerColor_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::LayerColor*>(gx::luaSelfOfType(L, "gx.LayerColor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerColor_setBlendFunc", "gx.LayerColor:setBlendFunc", "gx.LayerColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.LayerColor:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerColor_setBlendFunc", "gx.LayerColor:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:setBlendFunc", argc, 1);
}

static int lua_gx_LayerColor_changeWidth(lua_State* L) {
  auto* cobj = static_cast<gx::LayerColor*>(gx::luaSelfOfType(L, "gx.LayerColor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerColor_changeWidth", "gx.LayerColor:changeWidth", "gx.LayerColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.LayerColor:changeWidth") && ok;
      if (ok) {
        cobj->changeWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerColor_changeWidth", "gx.LayerColor:changeWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:changeWidth", argc, 1);
}

static int lua_gx_LayerColor_initWithColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerColor*>(gx::luaSelfOfType(L, "gx.LayerColor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerColor_initWithColor", "gx.LayerColor:initWithColor", "gx.LayerColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    gx::Color4B arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerColor:initWithColor") && luaconv_read_number(L, 3, &arg2, "gx.LayerColor:initWithColor") && luaconv_read_number(L, 4, &arg3, "gx.LayerColor:initWithColor")) {
      tolua_pushboolean(L, (cobj->initWithColor(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerColor:initWithColor")) {
      tolua_pushboolean(L, (cobj->initWithColor(arg1)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:initWithColor", argc, 3, "Color4B,number,number|Color4B");
}

static int lua_gx_LayerColor_changeHeight(lua_State* L) {
  auto* cobj = static_cast<gx::LayerColor*>(gx::luaSelfOfType(L, "gx.LayerColor"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerColor_changeHeight", "gx.LayerColor:changeHeight", "gx.LayerColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.LayerColor:changeHeight") && ok;
      if (ok) {
        cobj->changeHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerColor_changeHeight", "gx.LayerColor:changeHeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerColor:changeHeight", argc, 1);
}

static int lua_gx_LayerColor_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.LayerColor", gx::LayerColor::create());
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerColor:create")) {
      luaconv_push_object(L, "gx.LayerColor", gx::LayerColor::create(arg1));
      return 1;
    }
  }
  if (argc == 3) {
    gx::Color4B arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerColor:create") && luaconv_read_number(L, 3, &arg2, "gx.LayerColor:create") && luaconv_read_number(L, 4, &arg3, "gx.LayerColor:create")) {
      luaconv_push_object(L, "gx.LayerColor", gx::LayerColor::create(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.LayerColor:create", argc, 1, "|Color4B|Color4B,number,number");
}

int register_cc_LayerColor(lua_State* L) {
  tolua_usertype(L, "gx.LayerColor");
  gx::luaDeclareClass(L, "LayerColor", "gx.LayerColor", "gx.Layer", nullptr);
  tolua_beginmodule(L, "LayerColor");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_LayerColor_constructor>);
  gx::luaClassFunction(L, "changeWidthAndHeight", gx::luaGuarded<lua_gx_LayerColor_changeWidthAndHeight>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_LayerColor_getBlendFunc>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_LayerColor_setBlendFunc>);
  gx::luaClassFunction(L, "changeWidth", gx::luaGuarded<lua_gx_LayerColor_changeWidth>);
  gx::luaClassFunction(L, "initWithColor", gx::luaGuarded<lua_gx_LayerColor_initWithColor>);
  gx::luaClassFunction(L, "changeHeight", gx::luaGuarded<lua_gx_LayerColor_changeHeight>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_LayerColor_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::LayerColor>("LayerColor", "gx.LayerColor");
  return 1;
}

static int lua_gx_LayerGradient_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::LayerGradient();
    made->autorelease();
    luaconv_push_object(L, "gx.LayerGradient", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:LayerGradient", argc, 0);
}

static int lua_gx_LayerGradient_getStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_getStartColor", "gx.LayerGradient:getStartColor", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getStartColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:getStartColor", argc, 0);
}

static int lua_gx_LayerGradient_isCompressedInterpolation(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_isCompressedInterpolation", "gx.LayerGradient:isCompressedInterpolation", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isCompressedInterpolation()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:isCompressedInterpolation", argc, 0);
}

static int lua_gx_LayerGradient_getStartOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_getStartOpacity", "gx.LayerGradient:getStartOpacity", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:getStartOpacity", argc, 0);
}

static int lua_gx_LayerGradient_setVector(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_setVector", "gx.LayerGradient:setVector", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.LayerGradient:setVector") && ok;
      if (ok) {
        cobj->setVector(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerGradient_setVector", "gx.LayerGradient:setVector", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:setVector", argc, 1);
}

static int lua_gx_LayerGradient_setStartOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_setStartOpacity", "gx.LayerGradient:setStartOpacity", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gx.LayerGradient:setStartOpacity") && ok;
      if (ok) {
        cobj->setStartOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerGradient_setStartOpacity", "gx.LayerGradient:setStartOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:setStartOpacity", argc, 1);
}

static int lua_gx_LayerGradient_setCompressedInterpolation(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_setCompressedInterpolation", "gx.LayerGradient:setCompressedInterpolation", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.LayerGradient:setCompressedInterpolation") && ok;
      if (ok) {
        cobj->setCompressedInterpolation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerGradient_setCompressedInterpolation", "gx.LayerGradient:setCompressedInterpolation", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:setCompressedInterpolation", argc, 1);
}

static int lua_gx_LayerGradient_setEndOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_setEndOpacity", "gx.LayerGradient:setEndOpacity", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gx.LayerGradient:setEndOpacity") && ok;
      if (ok) {
        cobj->setEndOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerGradient_setEndOpacity", "gx.LayerGradient:setEndOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:setEndOpacity", argc, 1);
}

static int lua_gx_LayerGradient_getVector(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_getVector", "gx.LayerGradient:getVector", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getVector());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:getVector", argc, 0);
}

static int lua_gx_LayerGradient_setEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_setEndColor", "gx.LayerGradient:setEndColor", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.LayerGradient:setEndColor") && ok;
      if (ok) {
        cobj->setEndColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerGradient_setEndColor", "gx.LayerGradient:setEndColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:setEndColor", argc, 1);
}

static int lua_gx_LayerGradient_initWithColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_initWithColor", "gx.LayerGradient:initWithColor", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Color4B arg1{};
    gx::Color4B arg2{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerGradient:initWithColor") && luaconv_read_color4b(L, 3, &arg2, "gx.LayerGradient:initWithColor")) {
      tolua_pushboolean(L, (cobj->initWithColor(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Color4B arg1{};
    gx::Color4B arg2{};
    gx::Vec2 arg3{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerGradient:initWithColor") && luaconv_read_color4b(L, 3, &arg2, "gx.LayerGradient:initWithColor") && luaconv_read_vec2(L, 4, &arg3, "gx.LayerGradient:initWithColor")) {
      tolua_pushboolean(L, (cobj->initWithColor(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:initWithColor", argc, 2, "Color4B,Color4B|Color4B,Color4B,Vec2");
}

static int lua_gx_LayerGradient_getEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_getEndColor", "gx.LayerGradient:getEndColor", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getEndColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:getEndColor", argc, 0);
}

static int lua_gx_LayerGradient_getEndOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_getEndOpacity", "gx.LayerGradient:getEndOpacity", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:getEndOpacity", argc, 0);
}

static int lua_gx_LayerGradient_setStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerGradient*>(gx::luaSelfOfType(L, "gx.LayerGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerGradient_setStartColor", "gx.LayerGradient:setStartColor", "gx.LayerGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.LayerGradient:setStartColor") && ok;
      if (ok) {
        cobj->setStartColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerGradient_setStartColor", "gx.LayerGradient:setStartColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerGradient:setStartColor", argc, 1);
}

static int lua_gx_LayerGradient_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.LayerGradient", gx::LayerGradient::create());
      return 1;
    }
  }
  if (argc == 3) {
    gx::Color4B arg1{};
    gx::Color4B arg2{};
    gx::Vec2 arg3{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerGradient:create") && luaconv_read_color4b(L, 3, &arg2, "gx.LayerGradient:create") && luaconv_read_vec2(L, 4, &arg3, "gx.LayerGradient:create")) {
      luaconv_push_object(L, "gx.LayerGradient", gx::LayerGradient::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Color4B arg1{};
    gx::Color4B arg2{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerGradient:create") && luaconv_read_color4b(L, 3, &arg2, "gx.LayerGradient:create")) {
      luaconv_push_object(L, "gx.LayerGradient", gx::LayerGradient::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.LayerGradient:create", argc, 3, "|Color4B,Color4B,Vec2|Color4B,Color4B");
}

int register_cc_LayerGradient(lua_State* L) {
  tolua_usertype(L, "gx.LayerGradient");
  gx::luaDeclareClass(L, "LayerGradient", "gx.LayerGradient", "gx.LayerColor", nullptr);
  tolua_beginmodule(L, "LayerGradient");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_LayerGradient_constructor>);
  gx::luaClassFunction(L, "getStartColor", gx::luaGuarded<lua_gx_LayerGradient_getStartColor>);
  gx::luaClassFunction(L, "isCompressedInterpolation", gx::luaGuarded<lua_gx_LayerGradient_isCompressedInterpolation>);
  gx::luaClassFunction(L, "getStartOpacity", gx::luaGuarded<lua_gx_LayerGradient_getStartOpacity>);
  gx::luaClassFunction(L, "setVector", gx::luaGuarded<lua_gx_LayerGradient_setVector>);
  gx::luaClassFunction(L, "setStartOpacity", gx::luaGuarded<lua_gx_LayerGradient_setStartOpacity>);
  gx::luaClassFunction(L, "setCompressedInterpolation", gx::luaGuarded<lua_gx_LayerGradient_setCompressedInterpolation>);
  gx::luaClassFunction(L, "setEndOpacity", gx::luaGuarded<lua_gx_LayerGradient_setEndOpacity>);
  gx::luaClassFunction(L, "getVector", gx::luaGuarded<lua_gx_LayerGradient_getVector>);
  gx::luaClassFunction(L, "setEndColor", gx::luaGuarded<lua_gx_LayerGradient_setEndColor>);
  gx::luaClassFunction(L, "initWithColor", gx::luaGuarded<lua_gx_LayerGradient_initWithColor>);
  gx::luaClassFunction(L, "getEndColor", gx::luaGuarded<lua_gx_LayerGradient_getEndColor>);
  gx::luaClassFunction(L, "getEndOpacity", gx::luaGuarded<lua_gx_LayerGradient_getEndOpacity>);
  gx::luaClassFunction(L, "setStartColor", gx::luaGuarded<lua_gx_LayerGradient_setStartColor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_LayerGradient_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::LayerGradient>("LayerGradient", "gx.LayerGradient");
  return 1;
}

static int lua_gx_LayerRadialGradient_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::LayerRadialGradient();
    made->autorelease();
    luaconv_push_object(L, "gx.LayerRadialGradient", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:LayerRadialGradient", argc, 0);
}

static int lua_gx_LayerRadialGradient_getStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getStartColor", "gx.LayerRadialGradient:getStartColor", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getStartColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getStartColor", argc, 0);
}

static int lua_gx_LayerRadialGradient_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getBlendFunc", "gx.LayerRadialGradient:getBlendFunc", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getBlendFunc", argc, 0);
}

static int lua_gx_LayerRadialGradient_getStartColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getStartColor3B", "gx.LayerRadialGradient:getStartColor3B", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getStartColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getStartColor3B", argc, 0);
}

static int lua_gx_LayerRadialGradient_getStartOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getStartOpacity", "gx.LayerRadialGradient:getStartOpacity", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStartOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getStartOpacity", argc, 0);
}

static int lua_gx_LayerRadialGradient_setCenter(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setCenter", "gx.LayerRadialGradient:setCenter", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.LayerRadialGradient:setCenter") && ok;
      if (ok) {
        cobj->setCenter(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_setCenter", "gx.LayerRadialGradient:setCenter", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setCenter", argc, 1);
}

static int lua_gx_LayerRadialGradient_getEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getEndColor", "gx.LayerRadialGradient:getEndColor", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getEndColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getEndColor", argc, 0);
}

static int lua_gx_LayerRadialGradient_setStartOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setStartOpacity", "gx.LayerRadialGradient:setStartOpacity", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gx.LayerRadialGradient:setStartOpacity") && ok;
      if (ok) {
        cobj->setStartOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_setStartOpacity", "gx.LayerRadialGradient:setStartOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setStartOpacity", argc, 1);
}

static int lua_gx_LayerRadialGradient_getCenter(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getCenter", "gx.LayerRadialGradient:getCenter", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getCenter());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getCenter", argc, 0);
}

static int lua_gx_LayerRadialGradient_setEndOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setEndOpacity", "gx.LayerRadialGradient:setEndOpacity", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gx.LayerRadialGradient:setEndOpacity") && ok;
      if (ok) {
        cobj->setEndOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_setEndOpacity", "gx.LayerRadialGradient:setEndOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setEndOpacity", argc, 1);
}

static int lua_gx_LayerRadialGradient_setExpand(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setExpand", "gx.LayerRadialGradient:setExpand", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.LayerRadialGradient:setExpand") && ok;
      if (ok) {
        cobj->setExpand(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_setExpand", "gx.LayerRadialGradient:setExpand", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setExpand", argc, 1);
}

static int lua_gx_LayerRadialGradient_getEndOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getEndOpacity", "gx.LayerRadialGradient:getEndOpacity", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getEndOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getEndOpacity", argc, 0);
}

static int lua_gx_LayerRadialGradient_initWithColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_initWithColor", "gx.LayerRadialGradient:initWithColor", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      gx::Color4B arg1{};
      gx::Color4B arg2{};
      double arg3{};
      gx::Vec2 arg4{};
      double arg5{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gx.LayerRadialGradient:initWithColor") && ok;
      ok = luaconv_read_color4b(L, 3, &arg2, "gx.LayerRadialGradient:initWithColor") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.LayerRadialGradient:initWithColor") && ok;
      ok = luaconv_read_vec2(L, 5, &arg4, "gx.LayerRadialGradient:initWithColor") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "gx.LayerRadialGradient:initWithColor") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithColor(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_initWithColor", "gx.LayerRadialGradient:initWithColor", "Color4B,Color4B,number,Vec2,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:initWithColor", argc, 5);
}

static int lua_gx_LayerRadialGradient_setEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setEndColor", "gx.LayerRadialGradient:setEndColor", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerRadialGradient:setEndColor")) {
      cobj->setEndColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color3B arg1{};
    if (luaconv_read_color3b(L, 2, &arg1, "gx.LayerRadialGradient:setEndColor")) {
      cobj->setEndColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setEndColor", argc, 1, "Color4B|Color3B");
}

static int lua_gx_LayerRadialGradient_getEndColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getEndColor3B", "gx.LayerRadialGradient:getEndColor3B", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getEndColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getEndColor3B", argc, 0);
}

static int lua_gx_LayerRadialGradient_setRadius(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setRadius", "gx.LayerRadialGradient:setRadius", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.LayerRadialGradient:setRadius") && ok;
      if (ok) {
        cobj->setRadius(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_setRadius", "gx.LayerRadialGradient:setRadius", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setRadius", argc, 1);
}

static int lua_gx_LayerRadialGradient_setStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setStartColor", "gx.LayerRadialGradient:setStartColor", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerRadialGradient:setStartColor")) {
      cobj->setStartColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color3B arg1{};
    if (luaconv_read_color3b(L, 2, &arg1, "gx.LayerRadialGradient:setStartColor")) {
      cobj->setStartColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setStartColor", argc, 1, "Color4B|Color3B");
}

static int lua_gx_LayerRadialGradient_getExpand(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getExpand", "gx.LayerRadialGradient:getExpand", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getExpand()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getExpand", argc, 0);
}

static int lua_gx_LayerRadialGradient_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_setBlendFunc", "gx.LayerRadialGradient:setBlendFunc", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.LayerRadialGradient:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerRadialGradient_setBlendFunc", "gx.LayerRadialGradient:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:setBlendFunc", argc, 1);
}

static int lua_gx_LayerRadialGradient_getRadius(lua_State* L) {
  auto* cobj = static_cast<gx::LayerRadialGradient*>(gx::luaSelfOfType(L, "gx.LayerRadialGradient"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerRadialGradient_getRadius", "gx.LayerRadialGradient:getRadius", "gx.LayerRadialGradient");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRadius()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerRadialGradient:getRadius", argc, 0);
}

static int lua_gx_LayerRadialGradient_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    gx::Color4B arg1{};
    gx::Color4B arg2{};
    double arg3{};
    gx::Vec2 arg4{};
    double arg5{};
    if (luaconv_read_color4b(L, 2, &arg1, "gx.LayerRadialGradient:create") && luaconv_read_color4b(L, 3, &arg2, "gx.LayerRadialGradient:create") && luaconv_read_number(L, 4, &arg3, "gx.LayerRadialGradient:create") && luaconv_read_vec2(L, 5, &arg4, "gx.LayerRadialGradient:create") && luaconv_read_number(L, 6, &arg5, "gx.LayerRadialGradient:create")) {
      luaconv_push_object(L, "gx.LayerRadialGradient", gx::LayerRadialGradient::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.LayerRadialGradient", gx::LayerRadialGradient::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.LayerRadialGradient:create", argc, 5, "Color4B,Color4B,number,Vec2,number|");
}

int register_cc_LayerRadialGradient(lua_State* L) {
  tolua_usertype(L, "gx.LayerRadialGradient");
  gx::luaDeclareClass(L, "LayerRadialGradient", "gx.LayerRadialGradient", "gx.Layer", nullptr);
  tolua_beginmodule(L, "LayerRadialGradient");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_LayerRadialGradient_constructor>);
  gx::luaClassFunction(L, "getStartColor", gx::luaGuarded<lua_gx_LayerRadialGradient_getStartColor>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_LayerRadialGradient_getBlendFunc>);
  gx::luaClassFunction(L, "getStartColor3B", gx::luaGuarded<lua_gx_LayerRadialGradient_getStartColor3B>);
  gx::luaClassFunction(L, "getStartOpacity", gx::luaGuarded<lua_gx_LayerRadialGradient_getStartOpacity>);
  gx::luaClassFunction(L, "setCenter", gx::luaGuarded<lua_gx_LayerRadialGradient_setCenter>);
  gx::luaClassFunction(L, "getEndColor", gx::luaGuarded<lua_gx_LayerRadialGradient_getEndColor>);
  gx::luaClassFunction(L, "setStartOpacity", gx::luaGuarded<lua_gx_LayerRadialGradient_setStartOpacity>);
  gx::luaClassFunction(L, "getCenter", gx::luaGuarded<lua_gx_LayerRadialGradient_getCenter>);
  gx::luaClassFunction(L, "setEndOpacity", gx::luaGuarded<lua_gx_LayerRadialGradient_setEndOpacity>);
  gx::luaClassFunction(L, "setExpand", gx::luaGuarded<lua_gx_LayerRadialGradient_setExpand>);
  gx::luaClassFunction(L, "getEndOpacity", gx::luaGuarded<lua_gx_LayerRadialGradient_getEndOpacity>);
  gx::luaClassFunction(L, "initWithColor", gx::luaGuarded<lua_gx_LayerRadialGradient_initWithColor>);
  gx::luaClassFunction(L, "setEndColor", gx::luaGuarded<lua_gx_LayerRadialGradient_setEndColor>);
  gx::luaClassFunction(L, "getEndColor3B", gx::luaGuarded<lua_gx_LayerRadialGradient_getEndColor3B>);
  gx::luaClassFunction(L, "setRadius", gx::luaGuarded<lua_gx_LayerRadialGradient_setRadius>);
  gx::luaClassFunction(L, "setStartColor", gx::luaGuarded<lua_gx_LayerRadialGradient_setStartColor>);
  gx::luaClassFunction(L, "getExpand", gx::luaGuarded<lua_gx_LayerRadialGradient_getExpand>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_LayerRadialGradient_setBlendFunc>);
  gx::luaClassFunction(L, "getRadius", gx::luaGuarded<lua_gx_LayerRadialGradient_getRadius>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_LayerRadialGradient_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::LayerRadialGradient>("LayerRadialGradient", "gx.LayerRadialGradient");
  return 1;
}

static int lua_gx_LayerMultiplex_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::LayerMultiplex();
    made->autorelease();
    luaconv_push_object(L, "gx.LayerMultiplex", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerMultiplex:LayerMultiplex", argc, 0);
}

static int lua_gx_LayerMultiplex_initWithArray(lua_State* L) {
  auto* cobj = static_cast<gx::LayerMultiplex*>(gx::luaSelfOfType(L, "gx.LayerMultiplex"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerMultiplex_initWithArray", "gx.LayerMultiplex:initWithArray", "gx.LayerMultiplex");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::Layer*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.Layer", &arg1, "gx.LayerMultiplex:initWithArray") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithArray(gx::luaconv::objectVectorArgument(arg1))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerMultiplex_initWithArray", "gx.LayerMultiplex:initWithArray", "gx.Layer array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerMultiplex:initWithArray", argc, 1);
}

static int lua_gx_LayerMultiplex_switchToAndReleaseMe(lua_State* L) {
  auto* cobj = static_cast<gx::LayerMultiplex*>(gx::luaSelfOfType(L, "gx.LayerMultiplex"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerMultiplex_switchToAndReleaseMe", "gx.LayerMultiplex:switchToAndReleaseMe", "gx.LayerMultiplex");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.LayerMultiplex:switchToAndReleaseMe") && ok;
      if (ok) {
        cobj->switchToAndReleaseMe(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerMultiplex_switchToAndReleaseMe", "gx.LayerMultiplex:switchToAndReleaseMe", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerMultiplex:switchToAndReleaseMe", argc, 1);
}

static int lua_gx_LayerMultiplex_addLayer(lua_State* L) {
  auto* cobj = static_cast<gx::LayerMultiplex*>(gx::luaSelfOfType(L, "gx.LayerMultiplex"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerMultiplex_addLayer", "gx.LayerMultiplex:addLayer", "gx.LayerMultiplex");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Layer* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Layer", &arg1, "gx.LayerMultiplex:addLayer") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->addLayer(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LayerMultiplex_addLayer", "gx.LayerMultiplex:addLayer", "gx.Layer!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerMultiplex:addLayer", argc, 1);
}

static int lua_gx_LayerMultiplex_switchTo(lua_State* L) {
  auto* cobj = static_cast<gx::LayerMultiplex*>(gx::luaSelfOfType(L, "gx.LayerMultiplex"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LayerMultiplex_switchTo", "gx.LayerMultiplex:switchTo", "gx.LayerMultiplex");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.LayerMultiplex:switchTo")) {
      cobj->switchTo(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    int32_t arg1{};
    bool arg2{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.LayerMultiplex:switchTo") && luaconv_read_boolean(L, 3, &arg2, "gx.LayerMultiplex:switchTo")) {
      cobj->switchTo(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LayerMultiplex:switchTo", argc, 1, "int|int,boolean");
}

int register_cc_LayerMultiplex(lua_State* L) {
  tolua_usertype(L, "gx.LayerMultiplex");
  gx::luaDeclareClass(L, "LayerMultiplex", "gx.LayerMultiplex", "gx.Layer", nullptr);
  tolua_beginmodule(L, "LayerMultiplex");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_LayerMultiplex_constructor>);
  gx::luaClassFunction(L, "initWithArray", gx::luaGuarded<lua_gx_LayerMultiplex_initWithArray>);
  gx::luaClassFunction(L, "switchToAndReleaseMe", gx::luaGuarded<lua_gx_LayerMultiplex_switchToAndReleaseMe>);
  gx::luaClassFunction(L, "addLayer", gx::luaGuarded<lua_gx_LayerMultiplex_addLayer>);
  gx::luaClassFunction(L, "switchTo", gx::luaGuarded<lua_gx_LayerMultiplex_switchTo>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::LayerMultiplex>("LayerMultiplex", "gx.LayerMultiplex");
  return 1;
}

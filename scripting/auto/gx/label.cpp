// generated from bindings/gx/label.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "scene/Sprite.h"
#include "ui/FontAtlas.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/LabelAtlas.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Label_isClipMarginEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_isClipMarginEnabled", "gx.Label:isClipMarginEnabled", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isClipMarginEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:isClipMarginEnabled", argc, 0);
}

static int lua_gx_Label_enableShadow(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableShadow", "gx.Label:enableShadow", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 3) {
    {
      gx::Color4B arg1 = gx::Color4B(0,0,0,255);
      gx::Size arg2 = gx::Size(2,-2);
      int32_t arg3 = 0;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_color4b(L, 2, &arg1, "gx.Label:enableShadow")) && ok;
      ok = (argc < 2 || luaconv_read_size(L, 3, &arg2, "gx.Label:enableShadow")) && ok;
      ok = (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gx.Label:enableShadow")) && ok;
      if (ok) {
        cobj->enableShadow(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_enableShadow", "gx.Label:enableShadow", "Color4B=,Size=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableShadow", argc, 0);
}

static int lua_gx_Label_setDimensions(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setDimensions", "gx.Label:setDimensions", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setDimensions") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Label:setDimensions") && ok;
      if (ok) {
        cobj->setDimensions(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setDimensions", "gx.Label:setDimensions", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setDimensions", argc, 2);
}

static int lua_gx_Label_getWidth(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getWidth", "gx.Label:getWidth", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getWidth", argc, 0);
}

static int lua_gx_Label_getString(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getString", "gx.Label:getString", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getString", argc, 0);
}

static int lua_gx_Label_getHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getHeight", "gx.Label:getHeight", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getHeight", argc, 0);
}

static int lua_gx_Label_disableEffect(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_disableEffect", "gx.Label:disableEffect", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      cobj->disableEffect();
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Label:disableEffect")) {
      cobj->disableEffect(static_cast<gx::LabelEffect>(arg1));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:disableEffect", argc, 0, "|int");
}

static int lua_gx_Label_setTTFConfig(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setTTFConfig", "gx.Label:setTTFConfig", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TTFConfig arg1{};
      bool ok = true;
      ok = luaconv_read_ttfconfig(L, 2, &arg1, "gx.Label:setTTFConfig") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->setTTFConfig(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setTTFConfig", "gx.Label:setTTFConfig", "TTFConfig");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setTTFConfig", argc, 1);
}

static int lua_gx_Label_getTextColor(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getTextColor", "gx.Label:getTextColor", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getTextColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getTextColor", argc, 0);
}

static int lua_gx_Label_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getBlendFunc", "gx.Label:getBlendFunc", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getBlendFunc", argc, 0);
}

static int lua_gx_Label_enableWrap(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableWrap", "gx.Label:enableWrap", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Label:enableWrap") && ok;
      if (ok) {
        cobj->enableWrap(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_enableWrap", "gx.Label:enableWrap", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableWrap", argc, 1);
}

static int lua_gx_Label_setWidth(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setWidth", "gx.Label:setWidth", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setWidth") && ok;
      if (ok) {
        cobj->setWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setWidth", "gx.Label:setWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setWidth", argc, 1);
}

static int lua_gx_Label_getAdditionalKerning(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getAdditionalKerning", "gx.Label:getAdditionalKerning", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAdditionalKerning()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getAdditionalKerning", argc, 0);
}

static int lua_gx_Label_getBMFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getBMFontSize", "gx.Label:getBMFontSize", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBMFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getBMFontSize", argc, 0);
}

static int lua_gx_Label_getMaxLineWidth(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getMaxLineWidth", "gx.Label:getMaxLineWidth", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxLineWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getMaxLineWidth", argc, 0);
}

static int lua_gx_Label_getHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getHorizontalAlignment", "gx.Label:getHorizontalAlignment", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getHorizontalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getHorizontalAlignment", argc, 0);
}

static int lua_gx_Label_getShadowOffset(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getShadowOffset", "gx.Label:getShadowOffset", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getShadowOffset());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getShadowOffset", argc, 0);
}

static int lua_gx_Label_getLineSpacing(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getLineSpacing", "gx.Label:getLineSpacing", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLineSpacing()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getLineSpacing", argc, 0);
}

static int lua_gx_Label_setClipMarginEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setClipMarginEnabled", "gx.Label:setClipMarginEnabled", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Label:setClipMarginEnabled") && ok;
      if (ok) {
        cobj->setClipMarginEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setClipMarginEnabled", "gx.Label:setClipMarginEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setClipMarginEnabled", argc, 1);
}

static int lua_gx_Label_setString(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setString", "gx.Label:setString", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Label:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setString", "gx.Label:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setString", argc, 1);
}

static int lua_gx_Label_setSystemFontName(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setSystemFontName", "gx.Label:setSystemFontName", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Label:setSystemFontName") && ok;
      if (ok) {
        cobj->setSystemFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setSystemFontName", "gx.Label:setSystemFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setSystemFontName", argc, 1);
}

static int lua_gx_Label_isWrapEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_isWrapEnabled", "gx.Label:isWrapEnabled", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isWrapEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:isWrapEnabled", argc, 0);
}

static int lua_gx_Label_getOutlineSize(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getOutlineSize", "gx.Label:getOutlineSize", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getOutlineSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getOutlineSize", argc, 0);
}

static int lua_gx_Label_setBMFontFilePath(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setBMFontFilePath", "gx.Label:setBMFontFilePath", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      std::string arg1{};
      gx::Vec2 arg2 = gx::Vec2::ZERO;
      double arg3 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Label:setBMFontFilePath") && ok;
      ok = (argc < 2 || luaconv_read_vec2(L, 3, &arg2, "gx.Label:setBMFontFilePath")) && ok;
      ok = (argc < 3 || luaconv_read_number(L, 4, &arg3, "gx.Label:setBMFontFilePath")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->setBMFontFilePath(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setBMFontFilePath", "gx.Label:setBMFontFilePath", "string,Vec2=,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setBMFontFilePath", argc, 1);
}

static int lua_gx_Label_initWithTTF(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_initWithTTF", "gx.Label:initWithTTF", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 4) {
    gx::TTFConfig arg1{};
    std::string arg2{};
    int32_t arg3 = 0;
    int32_t arg4 = 0;
    if (luaconv_read_ttfconfig(L, 2, &arg1, "gx.Label:initWithTTF") && luaconv_read_std_string(L, 3, &arg2, "gx.Label:initWithTTF") && (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gx.Label:initWithTTF")) && (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gx.Label:initWithTTF"))) {
      tolua_pushboolean(L, ((cobj->setHorizontalAlignment(static_cast<gx::TextHAlignment>(arg3)),cobj->initWithTTF(arg1,arg2,arg4))) ? 1 : 0);
      return 1;
    }
  }
  if (argc >= 3 && argc <= 6) {
    std::string arg1{};
    std::string arg2{};
    double arg3{};
    gx::Size arg4 = gx::Size::ZERO;
    int32_t arg5 = 0;
    int32_t arg6 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Label:initWithTTF") && luaconv_read_std_string(L, 3, &arg2, "gx.Label:initWithTTF") && luaconv_read_number(L, 4, &arg3, "gx.Label:initWithTTF") && (argc < 4 || luaconv_read_size(L, 5, &arg4, "gx.Label:initWithTTF")) && (argc < 5 || luaconv_read_int32(L, 6, &arg5, "gx.Label:initWithTTF")) && (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gx.Label:initWithTTF"))) {
      tolua_pushboolean(L, ((cobj->setAlignment(static_cast<gx::TextHAlignment>(arg5),static_cast<gx::TextVAlignment>(arg6)),cobj->initWithTTF(arg1,arg2,arg3,arg4))) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:initWithTTF", argc, 3, "TTFConfig,string,int=,int=|string,string,number,Size=,int=,int=");
}

static int lua_gx_Label_getFontAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getFontAtlas", "gx.Label:getFontAtlas", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.FontAtlas", cobj->getFontAtlas());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getFontAtlas", argc, 0);
}

static int lua_gx_Label_setLineHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setLineHeight", "gx.Label:setLineHeight", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setLineHeight") && ok;
      if (ok) {
        cobj->setLineHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setLineHeight", "gx.Label:setLineHeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setLineHeight", argc, 1);
}

static int lua_gx_Label_setSystemFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setSystemFontSize", "gx.Label:setSystemFontSize", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setSystemFontSize") && ok;
      if (ok) {
        cobj->setSystemFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setSystemFontSize", "gx.Label:setSystemFontSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setSystemFontSize", argc, 1);
}

static int lua_gx_Label_setOverflow(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setOverflow", "gx.Label:setOverflow", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Label:setOverflow") && ok;
      if (ok) {
        cobj->setOverflow(static_cast<gx::Label::Overflow>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setOverflow", "gx.Label:setOverflow", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setOverflow", argc, 1);
}

static int lua_gx_Label_enableStrikethrough(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableStrikethrough", "gx.Label:enableStrikethrough", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->enableStrikethrough();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableStrikethrough", argc, 0);
}

static int lua_gx_Label_updateContent(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_updateContent", "gx.Label:updateContent", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateContent();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:updateContent", argc, 0);
}

static int lua_gx_Label_getStringLength(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getStringLength", "gx.Label:getStringLength", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStringLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getStringLength", argc, 0);
}

static int lua_gx_Label_setLineBreakWithoutSpace(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setLineBreakWithoutSpace", "gx.Label:setLineBreakWithoutSpace", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Label:setLineBreakWithoutSpace") && ok;
      if (ok) {
        cobj->setLineBreakWithoutSpace(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setLineBreakWithoutSpace", "gx.Label:setLineBreakWithoutSpace", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setLineBreakWithoutSpace", argc, 1);
}

static int lua_gx_Label_getStringNumLines(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getStringNumLines", "gx.Label:getStringNumLines", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStringNumLines()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getStringNumLines", argc, 0);
}

static int lua_gx_Label_enableOutline(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableOutline", "gx.Label:enableOutline", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Color4B arg1{};
      int32_t arg2 = -1;
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gx.Label:enableOutline") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gx.Label:enableOutline")) && ok;
      if (ok) {
        cobj->enableOutline(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_enableOutline", "gx.Label:enableOutline", "Color4B,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableOutline", argc, 1);
}

static int lua_gx_Label_getShadowBlurRadius(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getShadowBlurRadius", "gx.Label:getShadowBlurRadius", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getShadowBlurRadius()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getShadowBlurRadius", argc, 0);
}

static int lua_gx_Label_getEffectColor(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getEffectColor", "gx.Label:getEffectColor", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getEffectColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getEffectColor", argc, 0);
}

static int lua_gx_Label_removeAllChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_removeAllChildrenWithCleanup", "gx.Label:removeAllChildrenWithCleanup", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Label:removeAllChildrenWithCleanup") && ok;
      if (ok) {
        cobj->removeAllChildrenWithCleanup(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_removeAllChildrenWithCleanup", "gx.Label:removeAllChildrenWithCleanup", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:removeAllChildrenWithCleanup", argc, 1);
}

static int lua_gx_Label_setCharMap(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setCharMap", "gx.Label:setCharMap", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Label:setCharMap")) {
      tolua_pushboolean(L, (cobj->setCharMap(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    gx::Texture2D* arg1 = nullptr;
    int32_t arg2{};
    int32_t arg3{};
    int32_t arg4{};
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Label:setCharMap") && luaconv_read_int32(L, 3, &arg2, "gx.Label:setCharMap") && luaconv_read_int32(L, 4, &arg3, "gx.Label:setCharMap") && luaconv_read_int32(L, 5, &arg4, "gx.Label:setCharMap")) {
      tolua_pushboolean(L, (cobj->setCharMap(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    int32_t arg2{};
    int32_t arg3{};
    int32_t arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Label:setCharMap") && luaconv_read_int32(L, 3, &arg2, "gx.Label:setCharMap") && luaconv_read_int32(L, 4, &arg3, "gx.Label:setCharMap") && luaconv_read_int32(L, 5, &arg4, "gx.Label:setCharMap")) {
      tolua_pushboolean(L, (cobj->setCharMap(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setCharMap", argc, 1, "string|gx.Texture2D,int,int,int|string,int,int,int");
}

static int lua_gx_Label_getDimensions(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getDimensions", "gx.Label:getDimensions", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getDimensions());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getDimensions", argc, 0);
}

static int lua_gx_Label_setMaxLineWidth(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setMaxLineWidth", "gx.Label:setMaxLineWidth", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setMaxLineWidth") && ok;
      if (ok) {
        cobj->setMaxLineWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setMaxLineWidth", "gx.Label:setMaxLineWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setMaxLineWidth", argc, 1);
}

static int lua_gx_Label_getSystemFontName(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getSystemFontName", "gx.Label:getSystemFontName", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getSystemFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getSystemFontName", argc, 0);
}

static int lua_gx_Label_setVerticalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setVerticalAlignment", "gx.Label:setVerticalAlignment", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Label:setVerticalAlignment") && ok;
      if (ok) {
        cobj->setVerticalAlignment(static_cast<gx::TextVAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setVerticalAlignment", "gx.Label:setVerticalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setVerticalAlignment", argc, 1);
}

static int lua_gx_Label_setLineSpacing(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setLineSpacing", "gx.Label:setLineSpacing", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setLineSpacing") && ok;
      if (ok) {
        cobj->setLineSpacing(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setLineSpacing", "gx.Label:setLineSpacing", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setLineSpacing", argc, 1);
}

static int lua_gx_Label_getLineHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getLineHeight", "gx.Label:getLineHeight", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLineHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getLineHeight", argc, 0);
}

static int lua_gx_Label_getShadowColor(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getShadowColor", "gx.Label:getShadowColor", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getShadowColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getShadowColor", argc, 0);
}

static int lua_gx_Label_getTTFConfig(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getTTFConfig", "gx.Label:getTTFConfig", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_ttfconfig(L, cobj->getTTFConfig());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getTTFConfig", argc, 0);
}

static int lua_gx_Label_enableItalics(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableItalics", "gx.Label:enableItalics", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->enableItalics();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableItalics", argc, 0);
}

static int lua_gx_Label_setTextColor(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setTextColor", "gx.Label:setTextColor", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gx.Label:setTextColor") && ok;
      if (ok) {
        cobj->setTextColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setTextColor", "gx.Label:setTextColor", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setTextColor", argc, 1);
}

static int lua_gx_Label_getLetter(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getLetter", "gx.Label:getLetter", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Label:getLetter") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite", cobj->getLetter(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_getLetter", "gx.Label:getLetter", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getLetter", argc, 1);
}

static int lua_gx_Label_setHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setHeight", "gx.Label:setHeight", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setHeight") && ok;
      if (ok) {
        cobj->setHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setHeight", "gx.Label:setHeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setHeight", argc, 1);
}

static int lua_gx_Label_isShadowEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_isShadowEnabled", "gx.Label:isShadowEnabled", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isShadowEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:isShadowEnabled", argc, 0);
}

static int lua_gx_Label_enableGlow(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableGlow", "gx.Label:enableGlow", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gx.Label:enableGlow") && ok;
      if (ok) {
        cobj->enableGlow(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_enableGlow", "gx.Label:enableGlow", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableGlow", argc, 1);
}

static int lua_gx_Label_getOverflow(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getOverflow", "gx.Label:getOverflow", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getOverflow())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getOverflow", argc, 0);
}

static int lua_gx_Label_getVerticalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getVerticalAlignment", "gx.Label:getVerticalAlignment", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getVerticalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getVerticalAlignment", argc, 0);
}

static int lua_gx_Label_setAdditionalKerning(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setAdditionalKerning", "gx.Label:setAdditionalKerning", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setAdditionalKerning") && ok;
      if (ok) {
        cobj->setAdditionalKerning(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setAdditionalKerning", "gx.Label:setAdditionalKerning", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setAdditionalKerning", argc, 1);
}

static int lua_gx_Label_getSystemFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getSystemFontSize", "gx.Label:getSystemFontSize", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSystemFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getSystemFontSize", argc, 0);
}

static int lua_gx_Label_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setBlendFunc", "gx.Label:setBlendFunc", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.Label:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setBlendFunc", "gx.Label:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setBlendFunc", argc, 1);
}

static int lua_gx_Label_getTextAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getTextAlignment", "gx.Label:getTextAlignment", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getTextAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getTextAlignment", argc, 0);
}

static int lua_gx_Label_getBMFontFilePath(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getBMFontFilePath", "gx.Label:getBMFontFilePath", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getBMFontFilePath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getBMFontFilePath", argc, 0);
}

static int lua_gx_Label_setHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setHorizontalAlignment", "gx.Label:setHorizontalAlignment", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Label:setHorizontalAlignment") && ok;
      if (ok) {
        cobj->setHorizontalAlignment(static_cast<gx::TextHAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setHorizontalAlignment", "gx.Label:setHorizontalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setHorizontalAlignment", argc, 1);
}

static int lua_gx_Label_enableBold(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableBold", "gx.Label:enableBold", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->enableBold();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableBold", argc, 0);
}

static int lua_gx_Label_enableUnderline(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_enableUnderline", "gx.Label:enableUnderline", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->enableUnderline();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:enableUnderline", argc, 0);
}

static int lua_gx_Label_getLabelEffectType(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_getLabelEffectType", "gx.Label:getLabelEffectType", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getLabelEffectType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:getLabelEffectType", argc, 0);
}

static int lua_gx_Label_setAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setAlignment", "gx.Label:setAlignment", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Label:setAlignment")) {
      cobj->setAlignment(static_cast<gx::TextHAlignment>(arg1));
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    int32_t arg1{};
    int32_t arg2{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Label:setAlignment") && luaconv_read_int32(L, 3, &arg2, "gx.Label:setAlignment")) {
      cobj->setAlignment(static_cast<gx::TextHAlignment>(arg1),static_cast<gx::TextVAlignment>(arg2));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setAlignment", argc, 1, "int|int,int");
}

static int lua_gx_Label_requestSystemFontRefresh(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_requestSystemFontRefresh", "gx.Label:requestSystemFontRefresh", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->requestSystemFontRefresh();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:requestSystemFontRefresh", argc, 0);
}

static int lua_gx_Label_setBMFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::Label*>(gx::luaSelfOfType(L, "gx.Label"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Label_setBMFontSize", "gx.Label:setBMFontSize", "gx.Label");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Label:setBMFontSize") && ok;
      if (ok) {
        cobj->setBMFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_setBMFontSize", "gx.Label:setBMFontSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Label:setBMFontSize", argc, 1);
}

static int lua_gx_Label_createWithBMFont(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 5) {
    {
      std::string arg1{};
      std::string arg2{};
      int32_t arg3 = 0;
      int32_t arg4 = 0;
      gx::Vec2 arg5 = gx::Vec2::ZERO;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Label:createWithBMFont") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Label:createWithBMFont") && ok;
      ok = (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gx.Label:createWithBMFont")) && ok;
      ok = (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gx.Label:createWithBMFont")) && ok;
      ok = (argc < 5 || luaconv_read_vec2(L, 6, &arg5, "gx.Label:createWithBMFont")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Label", gx::Label::createWithBMFont(arg1,arg2,static_cast<gx::TextHAlignment>(arg3),arg4,arg5));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_createWithBMFont", "gx.Label:createWithBMFont", "string,string,int=,int=,Vec2=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Label:createWithBMFont", argc, 2);
}

static int lua_gx_Label_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Label", gx::Label::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Label:create", argc, 0);
}

static int lua_gx_Label_createWithCharMap(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Label:createWithCharMap")) {
      luaconv_push_object(L, "gx.Label", gx::Label::createWithCharMap(arg1));
      return 1;
    }
  }
  if (argc == 4) {
    gx::Texture2D* arg1 = nullptr;
    int32_t arg2{};
    int32_t arg3{};
    int32_t arg4{};
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Label:createWithCharMap") && luaconv_read_int32(L, 3, &arg2, "gx.Label:createWithCharMap") && luaconv_read_int32(L, 4, &arg3, "gx.Label:createWithCharMap") && luaconv_read_int32(L, 5, &arg4, "gx.Label:createWithCharMap")) {
      luaconv_push_object(L, "gx.Label", gx::Label::createWithCharMap(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    int32_t arg2{};
    int32_t arg3{};
    int32_t arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Label:createWithCharMap") && luaconv_read_int32(L, 3, &arg2, "gx.Label:createWithCharMap") && luaconv_read_int32(L, 4, &arg3, "gx.Label:createWithCharMap") && luaconv_read_int32(L, 5, &arg4, "gx.Label:createWithCharMap")) {
      luaconv_push_object(L, "gx.Label", gx::Label::createWithCharMap(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Label:createWithCharMap", argc, 1, "string|gx.Texture2D,int,int,int|string,int,int,int");
}

static int lua_gx_Label_createWithSystemFont(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 3 && argc <= 6) {
    {
      std::string arg1{};
      std::string arg2{};
      double arg3{};
      gx::Size arg4 = gx::Size::ZERO;
      int32_t arg5 = 0;
      int32_t arg6 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Label:createWithSystemFont") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Label:createWithSystemFont") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Label:createWithSystemFont") && ok;
      ok = (argc < 4 || luaconv_read_size(L, 5, &arg4, "gx.Label:createWithSystemFont")) && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "gx.Label:createWithSystemFont")) && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gx.Label:createWithSystemFont")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Label", gx::Label::createWithSystemFont(arg1,arg2,arg3,arg4,static_cast<gx::TextHAlignment>(arg5),static_cast<gx::TextVAlignment>(arg6)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Label_createWithSystemFont", "gx.Label:createWithSystemFont", "string,string,number,Size=,int=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Label:createWithSystemFont", argc, 3);
}

int register_cc_Label(lua_State* L) {
  tolua_usertype(L, "gx.Label");
  gx::luaDeclareClass(L, "Label", "gx.Label", "gx.Node", nullptr);
  tolua_beginmodule(L, "Label");
  gx::luaClassFunction(L, "isClipMarginEnabled", gx::luaGuarded<lua_gx_Label_isClipMarginEnabled>);
  gx::luaClassFunction(L, "enableShadow", gx::luaGuarded<lua_gx_Label_enableShadow>);
  gx::luaClassFunction(L, "setDimensions", gx::luaGuarded<lua_gx_Label_setDimensions>);
  gx::luaClassFunction(L, "getWidth", gx::luaGuarded<lua_gx_Label_getWidth>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_Label_getString>);
  gx::luaClassFunction(L, "getHeight", gx::luaGuarded<lua_gx_Label_getHeight>);
  gx::luaClassFunction(L, "disableEffect", gx::luaGuarded<lua_gx_Label_disableEffect>);
  gx::luaClassFunction(L, "setTTFConfig", gx::luaGuarded<lua_gx_Label_setTTFConfig>);
  gx::luaClassFunction(L, "getTextColor", gx::luaGuarded<lua_gx_Label_getTextColor>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_Label_getBlendFunc>);
  gx::luaClassFunction(L, "enableWrap", gx::luaGuarded<lua_gx_Label_enableWrap>);
  gx::luaClassFunction(L, "setWidth", gx::luaGuarded<lua_gx_Label_setWidth>);
  gx::luaClassFunction(L, "getAdditionalKerning", gx::luaGuarded<lua_gx_Label_getAdditionalKerning>);
  gx::luaClassFunction(L, "getBMFontSize", gx::luaGuarded<lua_gx_Label_getBMFontSize>);
  gx::luaClassFunction(L, "getMaxLineWidth", gx::luaGuarded<lua_gx_Label_getMaxLineWidth>);
  gx::luaClassFunction(L, "getHorizontalAlignment", gx::luaGuarded<lua_gx_Label_getHorizontalAlignment>);
  gx::luaClassFunction(L, "getShadowOffset", gx::luaGuarded<lua_gx_Label_getShadowOffset>);
  gx::luaClassFunction(L, "getLineSpacing", gx::luaGuarded<lua_gx_Label_getLineSpacing>);
  gx::luaClassFunction(L, "setClipMarginEnabled", gx::luaGuarded<lua_gx_Label_setClipMarginEnabled>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_Label_setString>);
  gx::luaClassFunction(L, "setSystemFontName", gx::luaGuarded<lua_gx_Label_setSystemFontName>);
  gx::luaClassFunction(L, "isWrapEnabled", gx::luaGuarded<lua_gx_Label_isWrapEnabled>);
  gx::luaClassFunction(L, "getOutlineSize", gx::luaGuarded<lua_gx_Label_getOutlineSize>);
  gx::luaClassFunction(L, "setBMFontFilePath", gx::luaGuarded<lua_gx_Label_setBMFontFilePath>);
  gx::luaClassFunction(L, "initWithTTF", gx::luaGuarded<lua_gx_Label_initWithTTF>);
  gx::luaClassFunction(L, "getFontAtlas", gx::luaGuarded<lua_gx_Label_getFontAtlas>);
  gx::luaClassFunction(L, "setLineHeight", gx::luaGuarded<lua_gx_Label_setLineHeight>);
  gx::luaClassFunction(L, "setSystemFontSize", gx::luaGuarded<lua_gx_Label_setSystemFontSize>);
  gx::luaClassFunction(L, "setOverflow", gx::luaGuarded<lua_gx_Label_setOverflow>);
  gx::luaClassFunction(L, "enableStrikethrough", gx::luaGuarded<lua_gx_Label_enableStrikethrough>);
  gx::luaClassFunction(L, "updateContent", gx::luaGuarded<lua_gx_Label_updateContent>);
  gx::luaClassFunction(L, "getStringLength", gx::luaGuarded<lua_gx_Label_getStringLength>);
  gx::luaClassFunction(L, "setLineBreakWithoutSpace", gx::luaGuarded<lua_gx_Label_setLineBreakWithoutSpace>);
  gx::luaClassFunction(L, "getStringNumLines", gx::luaGuarded<lua_gx_Label_getStringNumLines>);
  gx::luaClassFunction(L, "enableOutline", gx::luaGuarded<lua_gx_Label_enableOutline>);
  gx::luaClassFunction(L, "getShadowBlurRadius", gx::luaGuarded<lua_gx_Label_getShadowBlurRadius>);
  gx::luaClassFunction(L, "getEffectColor", gx::luaGuarded<lua_gx_Label_getEffectColor>);
  gx::luaClassFunction(L, "removeAllChildrenWithCleanup", gx::luaGuarded<lua_gx_Label_removeAllChildrenWithCleanup>);
  gx::luaClassFunction(L, "setCharMap", gx::luaGuarded<lua_gx_Label_setCharMap>);
  gx::luaClassFunction(L, "getDimensions", gx::luaGuarded<lua_gx_Label_getDimensions>);
  gx::luaClassFunction(L, "setMaxLineWidth", gx::luaGuarded<lua_gx_Label_setMaxLineWidth>);
  gx::luaClassFunction(L, "getSystemFontName", gx::luaGuarded<lua_gx_Label_getSystemFontName>);
  gx::luaClassFunction(L, "setVerticalAlignment", gx::luaGuarded<lua_gx_Label_setVerticalAlignment>);
  gx::luaClassFunction(L, "setLineSpacing", gx::luaGuarded<lua_gx_Label_setLineSpacing>);
  gx::luaClassFunction(L, "getLineHeight", gx::luaGuarded<lua_gx_Label_getLineHeight>);
  gx::luaClassFunction(L, "getShadowColor", gx::luaGuarded<lua_gx_Label_getShadowColor>);
  gx::luaClassFunction(L, "getTTFConfig", gx::luaGuarded<lua_gx_Label_getTTFConfig>);
  gx::luaClassFunction(L, "enableItalics", gx::luaGuarded<lua_gx_Label_enableItalics>);
  gx::luaClassFunction(L, "setTextColor", gx::luaGuarded<lua_gx_Label_setTextColor>);
  gx::luaClassFunction(L, "getLetter", gx::luaGuarded<lua_gx_Label_getLetter>);
  gx::luaClassFunction(L, "setHeight", gx::luaGuarded<lua_gx_Label_setHeight>);
  gx::luaClassFunction(L, "isShadowEnabled", gx::luaGuarded<lua_gx_Label_isShadowEnabled>);
  gx::luaClassFunction(L, "enableGlow", gx::luaGuarded<lua_gx_Label_enableGlow>);
  gx::luaClassFunction(L, "getOverflow", gx::luaGuarded<lua_gx_Label_getOverflow>);
  gx::luaClassFunction(L, "getVerticalAlignment", gx::luaGuarded<lua_gx_Label_getVerticalAlignment>);
  gx::luaClassFunction(L, "setAdditionalKerning", gx::luaGuarded<lua_gx_Label_setAdditionalKerning>);
  gx::luaClassFunction(L, "getSystemFontSize", gx::luaGuarded<lua_gx_Label_getSystemFontSize>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_Label_setBlendFunc>);
  gx::luaClassFunction(L, "getTextAlignment", gx::luaGuarded<lua_gx_Label_getTextAlignment>);
  gx::luaClassFunction(L, "getBMFontFilePath", gx::luaGuarded<lua_gx_Label_getBMFontFilePath>);
  gx::luaClassFunction(L, "setHorizontalAlignment", gx::luaGuarded<lua_gx_Label_setHorizontalAlignment>);
  gx::luaClassFunction(L, "enableBold", gx::luaGuarded<lua_gx_Label_enableBold>);
  gx::luaClassFunction(L, "enableUnderline", gx::luaGuarded<lua_gx_Label_enableUnderline>);
  gx::luaClassFunction(L, "getLabelEffectType", gx::luaGuarded<lua_gx_Label_getLabelEffectType>);
  gx::luaClassFunction(L, "setAlignment", gx::luaGuarded<lua_gx_Label_setAlignment>);
  gx::luaClassFunction(L, "requestSystemFontRefresh", gx::luaGuarded<lua_gx_Label_requestSystemFontRefresh>);
  gx::luaClassFunction(L, "setBMFontSize", gx::luaGuarded<lua_gx_Label_setBMFontSize>);
  gx::luaClassFunction(L, "createWithBMFont", gx::luaGuarded<lua_gx_Label_createWithBMFont>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Label_create>);
  gx::luaClassFunction(L, "createWithCharMap", gx::luaGuarded<lua_gx_Label_createWithCharMap>);
  gx::luaClassFunction(L, "createWithSystemFont", gx::luaGuarded<lua_gx_Label_createWithSystemFont>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Label>("Label", "gx.Label");
  return 1;
}

static int lua_gx_LabelAtlas_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::LabelAtlas();
    made->autorelease();
    luaconv_push_object(L, "gx.LabelAtlas", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LabelAtlas:LabelAtlas", argc, 0);
}

static int lua_gx_LabelAtlas_setString(lua_State* L) {
  auto* cobj = static_cast<gx::LabelAtlas*>(gx::luaSelfOfType(L, "gx.LabelAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LabelAtlas_setString", "gx.LabelAtlas:setString", "gx.LabelAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.LabelAtlas:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_LabelAtlas_setString", "gx.LabelAtlas:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LabelAtlas:setString", argc, 1);
}

static int lua_gx_LabelAtlas_initWithString(lua_State* L) {
  auto* cobj = static_cast<gx::LabelAtlas*>(gx::luaSelfOfType(L, "gx.LabelAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LabelAtlas_initWithString", "gx.LabelAtlas:initWithString", "gx.LabelAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3{};
    int32_t arg4{};
    int32_t arg5{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.LabelAtlas:initWithString") && luaconv_read_std_string(L, 3, &arg2, "gx.LabelAtlas:initWithString") && luaconv_read_int32(L, 4, &arg3, "gx.LabelAtlas:initWithString") && luaconv_read_int32(L, 5, &arg4, "gx.LabelAtlas:initWithString") && luaconv_read_int32(L, 6, &arg5, "gx.LabelAtlas:initWithString")) {
      tolua_pushboolean(L, (cobj->initWithString(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 5) {
    std::string arg1{};
    gx::Texture2D* arg2 = nullptr;
    int32_t arg3{};
    int32_t arg4{};
    int32_t arg5{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.LabelAtlas:initWithString") && luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.LabelAtlas:initWithString") && luaconv_read_int32(L, 4, &arg3, "gx.LabelAtlas:initWithString") && luaconv_read_int32(L, 5, &arg4, "gx.LabelAtlas:initWithString") && luaconv_read_int32(L, 6, &arg5, "gx.LabelAtlas:initWithString")) {
      tolua_pushboolean(L, (cobj->initWithString(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.LabelAtlas:initWithString") && luaconv_read_std_string(L, 3, &arg2, "gx.LabelAtlas:initWithString")) {
      tolua_pushboolean(L, (cobj->initWithString(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LabelAtlas:initWithString", argc, 5, "string,string,int,int,int|string,gx.Texture2D,int,int,int|string,string");
}

static int lua_gx_LabelAtlas_getString(lua_State* L) {
  auto* cobj = static_cast<gx::LabelAtlas*>(gx::luaSelfOfType(L, "gx.LabelAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_LabelAtlas_getString", "gx.LabelAtlas:getString", "gx.LabelAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.LabelAtlas:getString", argc, 0);
}

static int lua_gx_LabelAtlas_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.LabelAtlas", gx::LabelAtlas::create());
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.LabelAtlas:create") && luaconv_read_std_string(L, 3, &arg2, "gx.LabelAtlas:create")) {
      luaconv_push_object(L, "gx.LabelAtlas", gx::LabelAtlas::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 5) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3{};
    int32_t arg4{};
    int32_t arg5{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.LabelAtlas:create") && luaconv_read_std_string(L, 3, &arg2, "gx.LabelAtlas:create") && luaconv_read_int32(L, 4, &arg3, "gx.LabelAtlas:create") && luaconv_read_int32(L, 5, &arg4, "gx.LabelAtlas:create") && luaconv_read_int32(L, 6, &arg5, "gx.LabelAtlas:create")) {
      luaconv_push_object(L, "gx.LabelAtlas", gx::LabelAtlas::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.LabelAtlas:create", argc, 2, "|string,string|string,string,int,int,int", "gx.LabelAtlas:_create");
}

int register_cc_LabelAtlas(lua_State* L) {
  tolua_usertype(L, "gx.LabelAtlas");
  gx::luaDeclareClass(L, "LabelAtlas", "gx.LabelAtlas", "gx.AtlasNode", nullptr);
  tolua_beginmodule(L, "LabelAtlas");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_LabelAtlas_constructor>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_LabelAtlas_setString>);
  gx::luaClassFunction(L, "initWithString", gx::luaGuarded<lua_gx_LabelAtlas_initWithString>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_LabelAtlas_getString>);
  gx::luaClassFunction(L, "_create", gx::luaGuarded<lua_gx_LabelAtlas_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::LabelAtlas>("LabelAtlas", "gx.LabelAtlas");
  return 1;
}

// generated from bindings/gx/texture.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "platform/FontDefinition.h"
#include "renderer/GLProgram.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Texture2D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Texture2D();
    made->autorelease();
    luaconv_push_object(L, "gx.Texture2D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:Texture2D", argc, 0);
}

static int lua_gx_Texture2D_getMaxT(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getMaxT", "gx.Texture2D:getMaxT", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxT()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getMaxT", argc, 0);
}

static int lua_gx_Texture2D_setAlphaTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setAlphaTexture", "gx.Texture2D:setAlphaTexture", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Texture2D:setAlphaTexture") && ok;
      if (ok) {
        cobj->setAlphaTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setAlphaTexture", "gx.Texture2D:setAlphaTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setAlphaTexture", argc, 1);
}

static int lua_gx_Texture2D_getStringForFormat(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getStringForFormat", "gx.Texture2D:getStringForFormat", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getStringForFormat());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getStringForFormat", argc, 0);
}

static int lua_gx_Texture2D_initWithImage(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_initWithImage", "gx.Texture2D:initWithImage", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Image* arg1 = nullptr;
    int32_t arg2{};
    if (luaconv_read_object(L, 2, "gx.Image", &arg1, "gx.Texture2D:initWithImage") && luaconv_read_int32(L, 3, &arg2, "gx.Texture2D:initWithImage")) {
      tolua_pushboolean(L, (cobj->initWithImage(arg1,static_cast<gx::PixelFormat>(arg2))) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Image* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Image", &arg1, "gx.Texture2D:initWithImage")) {
      tolua_pushboolean(L, (cobj->initWithImage(arg1)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:initWithImage", argc, 1, "gx.Image,int|gx.Image");
}

static int lua_gx_Texture2D_getMaxS(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getMaxS", "gx.Texture2D:getMaxS", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxS()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getMaxS", argc, 0);
}

static int lua_gx_Texture2D_setAppendType(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setAppendType", "gx.Texture2D:setAppendType", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Texture2D:setAppendType") && ok;
      if (ok) {
        cobj->setAppendType(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setAppendType", "gx.Texture2D:setAppendType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setAppendType", argc, 1);
}

static int lua_gx_Texture2D_releaseGLTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_releaseGLTexture", "gx.Texture2D:releaseGLTexture", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->releaseGLTexture();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:releaseGLTexture", argc, 0);
}

static int lua_gx_Texture2D_hasPremultipliedAlpha(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_hasPremultipliedAlpha", "gx.Texture2D:hasPremultipliedAlpha", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasPremultipliedAlpha()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:hasPremultipliedAlpha", argc, 0);
}

static int lua_gx_Texture2D_isDefaultTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_isDefaultTexture", "gx.Texture2D:isDefaultTexture", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isDefaultTexture()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:isDefaultTexture", argc, 0);
}

static int lua_gx_Texture2D_getPixelsHigh(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getPixelsHigh", "gx.Texture2D:getPixelsHigh", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPixelsHigh()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getPixelsHigh", argc, 0);
}

static int lua_gx_Texture2D_getAppendType(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getAppendType", "gx.Texture2D:getAppendType", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAppendType()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getAppendType", argc, 0);
}

static int lua_gx_Texture2D_getAlphaTextureName(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getAlphaTextureName", "gx.Texture2D:getAlphaTextureName", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAlphaTextureName()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getAlphaTextureName", argc, 0);
}

static int lua_gx_Texture2D_getBitsPerPixelForFormat(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getBitsPerPixelForFormat", "gx.Texture2D:getBitsPerPixelForFormat", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Texture2D:getBitsPerPixelForFormat")) {
      tolua_pushnumber(L, static_cast<lua_Number>(gx::Texture2D::getBitsPerPixelForFormat(static_cast<gx::PixelFormat>(arg1))));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBitsPerPixelForFormat()));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getBitsPerPixelForFormat", argc, 0, "int|");
}

static int lua_gx_Texture2D_getName(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getName", "gx.Texture2D:getName", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getName()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getName", argc, 0);
}

static int lua_gx_Texture2D_initWithString(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_initWithString", "gx.Texture2D:initWithString", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    gx::FontDefinition arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Texture2D:initWithString") && luaconv_read_fontdefinition(L, 3, &arg2, "gx.Texture2D:initWithString")) {
      tolua_pushboolean(L, (cobj->initWithString(arg1.c_str(),arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc >= 3 && argc <= 8) {
    std::string arg1{};
    std::string arg2{};
    double arg3{};
    gx::Size arg4 = gx::Size::ZERO;
    int32_t arg5 = 1;
    int32_t arg6 = 0;
    bool arg7 = true;
    int32_t arg8 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Texture2D:initWithString") && luaconv_read_std_string(L, 3, &arg2, "gx.Texture2D:initWithString") && luaconv_read_number(L, 4, &arg3, "gx.Texture2D:initWithString") && (argc < 4 || luaconv_read_size(L, 5, &arg4, "gx.Texture2D:initWithString")) && (argc < 5 || luaconv_read_int32(L, 6, &arg5, "gx.Texture2D:initWithString")) && (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gx.Texture2D:initWithString")) && (argc < 7 || luaconv_read_boolean(L, 8, &arg7, "gx.Texture2D:initWithString")) && (argc < 8 || luaconv_read_int32(L, 9, &arg8, "gx.Texture2D:initWithString"))) {
      tolua_pushboolean(L, (cobj->initWithString(arg1.c_str(),arg2,arg3,arg4,arg5,arg6,arg7,arg8)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:initWithString", argc, 3, "string,FontDefinition|string,string,number,Size=,int=,int=,boolean=,int=");
}

static int lua_gx_Texture2D_setMaxT(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setMaxT", "gx.Texture2D:setMaxT", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Texture2D:setMaxT") && ok;
      if (ok) {
        cobj->setMaxT(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setMaxT", "gx.Texture2D:setMaxT", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setMaxT", argc, 1);
}

static int lua_gx_Texture2D_getPath(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getPath", "gx.Texture2D:getPath", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getPath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getPath", argc, 0);
}

static int lua_gx_Texture2D_drawInRect(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_drawInRect", "gx.Texture2D:drawInRect", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.Texture2D:drawInRect") && ok;
      if (ok) {
        cobj->drawInRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_drawInRect", "gx.Texture2D:drawInRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:drawInRect", argc, 1);
}

static int lua_gx_Texture2D_getActualTextureRect(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getActualTextureRect", "gx.Texture2D:getActualTextureRect", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getActualTextureRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getActualTextureRect", argc, 0);
}

static int lua_gx_Texture2D_getContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getContentSize", "gx.Texture2D:getContentSize", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getContentSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getContentSize", argc, 0);
}

static int lua_gx_Texture2D_setActualTextureRect(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setActualTextureRect", "gx.Texture2D:setActualTextureRect", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.Texture2D:setActualTextureRect") && ok;
      if (ok) {
        cobj->setActualTextureRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setActualTextureRect", "gx.Texture2D:setActualTextureRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setActualTextureRect", argc, 1);
}

static int lua_gx_Texture2D_setAliasTexParameters(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setAliasTexParameters", "gx.Texture2D:setAliasTexParameters", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setAliasTexParameters();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setAliasTexParameters", argc, 0);
}

static int lua_gx_Texture2D_setAntiAliasTexParameters(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setAntiAliasTexParameters", "gx.Texture2D:setAntiAliasTexParameters", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setAntiAliasTexParameters();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setAntiAliasTexParameters", argc, 0);
}

static int lua_gx_Texture2D_generateMipmap(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_generateMipmap", "gx.Texture2D:generateMipmap", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->generateMipmap();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:generateMipmap", argc, 0);
}

static int lua_gx_Texture2D_getAlphaTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getAlphaTexture", "gx.Texture2D:getAlphaTexture", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getAlphaTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getAlphaTexture", argc, 0);
}

static int lua_gx_Texture2D_getDescription(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getDescription", "gx.Texture2D:getDescription", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getDescription());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getDescription", argc, 0);
}

static int lua_gx_Texture2D_getPixelFormat(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getPixelFormat", "gx.Texture2D:getPixelFormat", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getPixelFormat())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getPixelFormat", argc, 0);
}

static int lua_gx_Texture2D_setGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setGLProgram", "gx.Texture2D:setGLProgram", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgram* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgram", &arg1, "gx.Texture2D:setGLProgram") && ok;
      if (ok) {
        cobj->setGLProgram(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setGLProgram", "gx.Texture2D:setGLProgram", "gx.GLProgram");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setGLProgram", argc, 1);
}

static int lua_gx_Texture2D_getContentSizeInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getContentSizeInPixels", "gx.Texture2D:getContentSizeInPixels", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getContentSizeInPixels());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getContentSizeInPixels", argc, 0);
}

static int lua_gx_Texture2D_getPixelsWide(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getPixelsWide", "gx.Texture2D:getPixelsWide", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPixelsWide()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getPixelsWide", argc, 0);
}

static int lua_gx_Texture2D_drawAtPoint(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_drawAtPoint", "gx.Texture2D:drawAtPoint", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Texture2D:drawAtPoint") && ok;
      if (ok) {
        cobj->drawAtPoint(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_drawAtPoint", "gx.Texture2D:drawAtPoint", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:drawAtPoint", argc, 1);
}

static int lua_gx_Texture2D_getGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_getGLProgram", "gx.Texture2D:getGLProgram", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgram", cobj->getGLProgram());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:getGLProgram", argc, 0);
}

static int lua_gx_Texture2D_hasMipmaps(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_hasMipmaps", "gx.Texture2D:hasMipmaps", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasMipmaps()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:hasMipmaps", argc, 0);
}

static int lua_gx_Texture2D_setMaxS(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setMaxS", "gx.Texture2D:setMaxS", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Texture2D:setMaxS") && ok;
      if (ok) {
        cobj->setMaxS(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setMaxS", "gx.Texture2D:setMaxS", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setMaxS", argc, 1);
}

static int lua_gx_Texture2D_setIsDefaultTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Texture2D*>(gx::luaSelfOfType(L, "gx.Texture2D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Texture2D_setIsDefaultTexture", "gx.Texture2D:setIsDefaultTexture", "gx.Texture2D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Texture2D:setIsDefaultTexture") && ok;
      if (ok) {
        cobj->setIsDefaultTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setIsDefaultTexture", "gx.Texture2D:setIsDefaultTexture", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Texture2D:setIsDefaultTexture", argc, 1);
}

static int lua_gx_Texture2D_setDefaultAlphaPixelFormat(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Texture2D:setDefaultAlphaPixelFormat") && ok;
      if (ok) {
        gx::Texture2D::setDefaultAlphaPixelFormat(static_cast<gx::PixelFormat>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Texture2D_setDefaultAlphaPixelFormat", "gx.Texture2D:setDefaultAlphaPixelFormat", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Texture2D:setDefaultAlphaPixelFormat", argc, 1);
}

static int lua_gx_Texture2D_getDefaultAlphaPixelFormat(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(gx::Texture2D::getDefaultAlphaPixelFormat())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Texture2D:getDefaultAlphaPixelFormat", argc, 0);
}

int register_cc_Texture2D(lua_State* L) {
  tolua_usertype(L, "gx.Texture2D");
  gx::luaDeclareClass(L, "Texture2D", "gx.Texture2D", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Texture2D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Texture2D_constructor>);
  gx::luaClassFunction(L, "getMaxT", gx::luaGuarded<lua_gx_Texture2D_getMaxT>);
  gx::luaClassFunction(L, "setAlphaTexture", gx::luaGuarded<lua_gx_Texture2D_setAlphaTexture>);
  gx::luaClassFunction(L, "getStringForFormat", gx::luaGuarded<lua_gx_Texture2D_getStringForFormat>);
  gx::luaClassFunction(L, "initWithImage", gx::luaGuarded<lua_gx_Texture2D_initWithImage>);
  gx::luaClassFunction(L, "getMaxS", gx::luaGuarded<lua_gx_Texture2D_getMaxS>);
  gx::luaClassFunction(L, "setAppendType", gx::luaGuarded<lua_gx_Texture2D_setAppendType>);
  gx::luaClassFunction(L, "releaseGLTexture", gx::luaGuarded<lua_gx_Texture2D_releaseGLTexture>);
  gx::luaClassFunction(L, "hasPremultipliedAlpha", gx::luaGuarded<lua_gx_Texture2D_hasPremultipliedAlpha>);
  gx::luaClassFunction(L, "isDefaultTexture", gx::luaGuarded<lua_gx_Texture2D_isDefaultTexture>);
  gx::luaClassFunction(L, "getPixelsHigh", gx::luaGuarded<lua_gx_Texture2D_getPixelsHigh>);
  gx::luaClassFunction(L, "getAppendType", gx::luaGuarded<lua_gx_Texture2D_getAppendType>);
  gx::luaClassFunction(L, "getAlphaTextureName", gx::luaGuarded<lua_gx_Texture2D_getAlphaTextureName>);
  gx::luaClassFunction(L, "getBitsPerPixelForFormat", gx::luaGuarded<lua_gx_Texture2D_getBitsPerPixelForFormat>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_Texture2D_getName>);
  gx::luaClassFunction(L, "initWithString", gx::luaGuarded<lua_gx_Texture2D_initWithString>);
  gx::luaClassFunction(L, "setMaxT", gx::luaGuarded<lua_gx_Texture2D_setMaxT>);
  gx::luaClassFunction(L, "getPath", gx::luaGuarded<lua_gx_Texture2D_getPath>);
  gx::luaClassFunction(L, "drawInRect", gx::luaGuarded<lua_gx_Texture2D_drawInRect>);
  gx::luaClassFunction(L, "getActualTextureRect", gx::luaGuarded<lua_gx_Texture2D_getActualTextureRect>);
  gx::luaClassFunction(L, "getContentSize", gx::luaGuarded<lua_gx_Texture2D_getContentSize>);
  gx::luaClassFunction(L, "setActualTextureRect", gx::luaGuarded<lua_gx_Texture2D_setActualTextureRect>);
  gx::luaClassFunction(L, "setAliasTexParameters", gx::luaGuarded<lua_gx_Texture2D_setAliasTexParameters>);
  gx::luaClassFunction(L, "setAntiAliasTexParameters", gx::luaGuarded<lua_gx_Texture2D_setAntiAliasTexParameters>);
  gx::luaClassFunction(L, "generateMipmap", gx::luaGuarded<lua_gx_Texture2D_generateMipmap>);
  gx::luaClassFunction(L, "getAlphaTexture", gx::luaGuarded<lua_gx_Texture2D_getAlphaTexture>);
  gx::luaClassFunction(L, "getDescription", gx::luaGuarded<lua_gx_Texture2D_getDescription>);
  gx::luaClassFunction(L, "getPixelFormat", gx::luaGuarded<lua_gx_Texture2D_getPixelFormat>);
  gx::luaClassFunction(L, "setGLProgram", gx::luaGuarded<lua_gx_Texture2D_setGLProgram>);
  gx::luaClassFunction(L, "getContentSizeInPixels", gx::luaGuarded<lua_gx_Texture2D_getContentSizeInPixels>);
  gx::luaClassFunction(L, "getPixelsWide", gx::luaGuarded<lua_gx_Texture2D_getPixelsWide>);
  gx::luaClassFunction(L, "drawAtPoint", gx::luaGuarded<lua_gx_Texture2D_drawAtPoint>);
  gx::luaClassFunction(L, "getGLProgram", gx::luaGuarded<lua_gx_Texture2D_getGLProgram>);
  gx::luaClassFunction(L, "hasMipmaps", gx::luaGuarded<lua_gx_Texture2D_hasMipmaps>);
  gx::luaClassFunction(L, "setMaxS", gx::luaGuarded<lua_gx_Texture2D_setMaxS>);
  gx::luaClassFunction(L, "setIsDefaultTexture", gx::luaGuarded<lua_gx_Texture2D_setIsDefaultTexture>);
  gx::luaClassFunction(L, "setDefaultAlphaPixelFormat", gx::luaGuarded<lua_gx_Texture2D_setDefaultAlphaPixelFormat>);
  gx::luaClassFunction(L, "getDefaultAlphaPixelFormat", gx::luaGuarded<lua_gx_Texture2D_getDefaultAlphaPixelFormat>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Texture2D>("Texture2D", "gx.Texture2D");
  return 1;
}

static int lua_gx_Image_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Image();
    made->autorelease();
    luaconv_push_object(L, "gx.Image", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:Image", argc, 0);
}

static int lua_gx_Image_hasPremultipliedAlpha(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_hasPremultipliedAlpha", "gx.Image:hasPremultipliedAlpha", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasPremultipliedAlpha()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:hasPremultipliedAlpha", argc, 0);
}

static int lua_gx_Image_getAppendType(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getAppendType", "gx.Image:getAppendType", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAppendType()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getAppendType", argc, 0);
}

static int lua_gx_Image_saveToFile(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_saveToFile", "gx.Image:saveToFile", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Image:saveToFile") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.Image:saveToFile")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->saveToFile(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Image_saveToFile", "gx.Image:saveToFile", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:saveToFile", argc, 1);
}

static int lua_gx_Image_getPTXRealSize(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getPTXRealSize", "gx.Image:getPTXRealSize", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getPTXRealSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getPTXRealSize", argc, 0);
}

static int lua_gx_Image_hasAlpha(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_hasAlpha", "gx.Image:hasAlpha", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasAlpha()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:hasAlpha", argc, 0);
}

static int lua_gx_Image_isCompressed(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_isCompressed", "gx.Image:isCompressed", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isCompressed()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:isCompressed", argc, 0);
}

static int lua_gx_Image_getHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getHeight", "gx.Image:getHeight", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getHeight", argc, 0);
}

static int lua_gx_Image_initWithImageFile(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_initWithImageFile", "gx.Image:initWithImageFile", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Image:initWithImageFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithImageFile(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Image_initWithImageFile", "gx.Image:initWithImageFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:initWithImageFile", argc, 1);
}

static int lua_gx_Image_getWidth(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getWidth", "gx.Image:getWidth", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getWidth", argc, 0);
}

static int lua_gx_Image_getBitPerPixel(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getBitPerPixel", "gx.Image:getBitPerPixel", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBitPerPixel()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getBitPerPixel", argc, 0);
}

static int lua_gx_Image_getAlphaImage(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getAlphaImage", "gx.Image:getAlphaImage", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Image", cobj->getAlphaImage());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getAlphaImage", argc, 0);
}

static int lua_gx_Image_getFileType(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getFileType", "gx.Image:getFileType", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getFileType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getFileType", argc, 0);
}

static int lua_gx_Image_getFilePath(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getFilePath", "gx.Image:getFilePath", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFilePath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getFilePath", argc, 0);
}

static int lua_gx_Image_getNumberOfMipmaps(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getNumberOfMipmaps", "gx.Image:getNumberOfMipmaps", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfMipmaps()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getNumberOfMipmaps", argc, 0);
}

static int lua_gx_Image_getRenderFormat(lua_State* L) {
  auto* cobj = static_cast<gx::Image*>(gx::luaSelfOfType(L, "gx.Image"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Image_getRenderFormat", "gx.Image:getRenderFormat", "gx.Image");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getRenderFormat())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Image:getRenderFormat", argc, 0);
}

static int lua_gx_Image_setDefaultJPGPixelFormat(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Image:setDefaultJPGPixelFormat") && ok;
      if (ok) {
        gx::Image::setDefaultJPGPixelFormat(static_cast<gx::PixelFormat>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Image_setDefaultJPGPixelFormat", "gx.Image:setDefaultJPGPixelFormat", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Image:setDefaultJPGPixelFormat", argc, 1);
}

static int lua_gx_Image_setPVRImagesHavePremultipliedAlpha(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Image:setPVRImagesHavePremultipliedAlpha") && ok;
      if (ok) {
        gx::Image::setPVRImagesHavePremultipliedAlpha(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Image_setPVRImagesHavePremultipliedAlpha", "gx.Image:setPVRImagesHavePremultipliedAlpha", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Image:setPVRImagesHavePremultipliedAlpha", argc, 1);
}

static int lua_gx_Image_setPNGPremultipliedAlphaEnabled(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Image:setPNGPremultipliedAlphaEnabled") && ok;
      if (ok) {
        gx::Image::setPNGPremultipliedAlphaEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Image_setPNGPremultipliedAlphaEnabled", "gx.Image:setPNGPremultipliedAlphaEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Image:setPNGPremultipliedAlphaEnabled", argc, 1);
}

static int lua_gx_Image_setLoadDecodeETC(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Image:setLoadDecodeETC") && ok;
      if (ok) {
        gx::Image::setLoadDecodeETC(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Image_setLoadDecodeETC", "gx.Image:setLoadDecodeETC", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Image:setLoadDecodeETC", argc, 1);
}

int register_cc_Image(lua_State* L) {
  tolua_usertype(L, "gx.Image");
  gx::luaDeclareClass(L, "Image", "gx.Image", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Image");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Image_constructor>);
  gx::luaClassFunction(L, "hasPremultipliedAlpha", gx::luaGuarded<lua_gx_Image_hasPremultipliedAlpha>);
  gx::luaClassFunction(L, "getAppendType", gx::luaGuarded<lua_gx_Image_getAppendType>);
  gx::luaClassFunction(L, "saveToFile", gx::luaGuarded<lua_gx_Image_saveToFile>);
  gx::luaClassFunction(L, "getPTXRealSize", gx::luaGuarded<lua_gx_Image_getPTXRealSize>);
  gx::luaClassFunction(L, "hasAlpha", gx::luaGuarded<lua_gx_Image_hasAlpha>);
  gx::luaClassFunction(L, "isCompressed", gx::luaGuarded<lua_gx_Image_isCompressed>);
  gx::luaClassFunction(L, "getHeight", gx::luaGuarded<lua_gx_Image_getHeight>);
  gx::luaClassFunction(L, "initWithImageFile", gx::luaGuarded<lua_gx_Image_initWithImageFile>);
  gx::luaClassFunction(L, "getWidth", gx::luaGuarded<lua_gx_Image_getWidth>);
  gx::luaClassFunction(L, "getBitPerPixel", gx::luaGuarded<lua_gx_Image_getBitPerPixel>);
  gx::luaClassFunction(L, "getAlphaImage", gx::luaGuarded<lua_gx_Image_getAlphaImage>);
  gx::luaClassFunction(L, "getFileType", gx::luaGuarded<lua_gx_Image_getFileType>);
  gx::luaClassFunction(L, "getFilePath", gx::luaGuarded<lua_gx_Image_getFilePath>);
  gx::luaClassFunction(L, "getNumberOfMipmaps", gx::luaGuarded<lua_gx_Image_getNumberOfMipmaps>);
  gx::luaClassFunction(L, "getRenderFormat", gx::luaGuarded<lua_gx_Image_getRenderFormat>);
  gx::luaClassFunction(L, "setDefaultJPGPixelFormat", gx::luaGuarded<lua_gx_Image_setDefaultJPGPixelFormat>);
  gx::luaClassFunction(L, "setPVRImagesHavePremultipliedAlpha", gx::luaGuarded<lua_gx_Image_setPVRImagesHavePremultipliedAlpha>);
  gx::luaClassFunction(L, "setPNGPremultipliedAlphaEnabled", gx::luaGuarded<lua_gx_Image_setPNGPremultipliedAlphaEnabled>);
  gx::luaClassFunction(L, "setLoadDecodeETC", gx::luaGuarded<lua_gx_Image_setLoadDecodeETC>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Image>("Image", "gx.Image");
  return 1;
}

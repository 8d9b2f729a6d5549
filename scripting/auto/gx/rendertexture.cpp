// generated from bindings/gx/rendertexture.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Vec2.h"
#include "renderer/Image.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_RenderTexture_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::RenderTexture();
    made->autorelease();
    luaconv_push_object(L, "gx.RenderTexture", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:RenderTexture", argc, 0);
}

static int lua_gx_RenderTexture_setVirtualViewport(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setVirtualViewport", "gx.RenderTexture:setVirtualViewport", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec2 arg1{};
      gx::Rect arg2{};
      gx::Rect arg3{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.RenderTexture:setVirtualViewport") && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gx.RenderTexture:setVirtualViewport") && ok;
      ok = luaconv_read_rect(L, 4, &arg3, "gx.RenderTexture:setVirtualViewport") && ok;
      if (ok) {
        cobj->setVirtualViewport(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setVirtualViewport", "gx.RenderTexture:setVirtualViewport", "Vec2,Rect,Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setVirtualViewport", argc, 3);
}

static int lua_gx_RenderTexture_clearStencil(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_clearStencil", "gx.RenderTexture:clearStencil", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:clearStencil") && ok;
      if (ok) {
        cobj->clearStencil(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_clearStencil", "gx.RenderTexture:clearStencil", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:clearStencil", argc, 1);
}

static int lua_gx_RenderTexture_getClearDepth(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_getClearDepth", "gx.RenderTexture:getClearDepth", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getClearDepth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:getClearDepth", argc, 0);
}

static int lua_gx_RenderTexture_getClearStencil(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_getClearStencil", "gx.RenderTexture:getClearStencil", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getClearStencil()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:getClearStencil", argc, 0);
}

static int lua_gx_RenderTexture_setClearStencil(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setClearStencil", "gx.RenderTexture:setClearStencil", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:setClearStencil") && ok;
      if (ok) {
        cobj->setClearStencil(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setClearStencil", "gx.RenderTexture:setClearStencil", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setClearStencil", argc, 1);
}

static int lua_gx_RenderTexture_setSprite(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setSprite", "gx.RenderTexture:setSprite", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.RenderTexture:setSprite") && ok;
      if (ok) {
        cobj->setSprite(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setSprite", "gx.RenderTexture:setSprite", "gx.Sprite");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setSprite", argc, 1);
}

static int lua_gx_RenderTexture_getSprite(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_getSprite", "gx.RenderTexture:getSprite", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getSprite());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:getSprite", argc, 0);
}

static int lua_gx_RenderTexture_isAutoDraw(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_isAutoDraw", "gx.RenderTexture:isAutoDraw", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAutoDraw()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:isAutoDraw", argc, 0);
}

static int lua_gx_RenderTexture_setKeepMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setKeepMatrix", "gx.RenderTexture:setKeepMatrix", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.RenderTexture:setKeepMatrix") && ok;
      if (ok) {
        cobj->setKeepMatrix(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setKeepMatrix", "gx.RenderTexture:setKeepMatrix", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setKeepMatrix", argc, 1);
}

static int lua_gx_RenderTexture_setClearFlags(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setClearFlags", "gx.RenderTexture:setClearFlags", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.RenderTexture:setClearFlags") && ok;
      if (ok) {
        cobj->setClearFlags(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setClearFlags", "gx.RenderTexture:setClearFlags", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setClearFlags", argc, 1);
}

static int lua_gx_RenderTexture_begin(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_begin", "gx.RenderTexture:begin", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->begin();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:begin", argc, 0);
}

static int lua_gx_RenderTexture_saveToFile(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_saveToFile", "gx.RenderTexture:saveToFile", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.RenderTexture:saveToFile")) {
      tolua_pushboolean(L, (cobj->saveToFile(arg1,true)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    int32_t arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.RenderTexture:saveToFile") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:saveToFile")) {
      tolua_pushboolean(L, (cobj->saveToFile(arg1,static_cast<gx::Image::Format>(arg2),true)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    bool arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.RenderTexture:saveToFile") && luaconv_read_boolean(L, 3, &arg2, "gx.RenderTexture:saveToFile")) {
      tolua_pushboolean(L, (cobj->saveToFile(arg1,arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    int32_t arg2{};
    bool arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.RenderTexture:saveToFile") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:saveToFile") && luaconv_read_boolean(L, 4, &arg3, "gx.RenderTexture:saveToFile")) {
      tolua_pushboolean(L, (cobj->saveToFile(arg1,static_cast<gx::Image::Format>(arg2),arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    bool arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.RenderTexture:saveToFile") && luaconv_read_boolean(L, 3, &arg2, "gx.RenderTexture:saveToFile")) {
      tolua_pushboolean(L, (cobj->saveToFile(arg1,arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    int32_t arg2{};
    bool arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.RenderTexture:saveToFile") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:saveToFile") && luaconv_read_boolean(L, 4, &arg3, "gx.RenderTexture:saveToFile")) {
      tolua_pushboolean(L, (cobj->saveToFile(arg1,static_cast<gx::Image::Format>(arg2),arg3)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:saveToFile", argc, 1, "string|string,int|string,boolean|string,int,boolean|string,boolean,callback|string,int,boolean,callback");
}

static int lua_gx_RenderTexture_setAutoDraw(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setAutoDraw", "gx.RenderTexture:setAutoDraw", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.RenderTexture:setAutoDraw") && ok;
      if (ok) {
        cobj->setAutoDraw(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setAutoDraw", "gx.RenderTexture:setAutoDraw", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setAutoDraw", argc, 1);
}

static int lua_gx_RenderTexture_setClearColor(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setClearColor", "gx.RenderTexture:setClearColor", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.RenderTexture:setClearColor") && ok;
      if (ok) {
        cobj->setClearColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setClearColor", "gx.RenderTexture:setClearColor", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setClearColor", argc, 1);
}

static int lua_gx_RenderTexture_end(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_end", "gx.RenderTexture:endToLua", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->end();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:end", argc, 0);
}

static int lua_gx_RenderTexture_beginWithClear(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_beginWithClear", "gx.RenderTexture:beginWithClear", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    double arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 3, &arg2, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 4, &arg3, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 5, &arg4, "gx.RenderTexture:beginWithClear")) {
      cobj->beginWithClear(arg1, arg2, arg3, arg4);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    double arg5{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 3, &arg2, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 4, &arg3, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 5, &arg4, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 6, &arg5, "gx.RenderTexture:beginWithClear")) {
      cobj->beginWithClear(arg1, arg2, arg3, arg4, arg5);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 6) {
    double arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    double arg5{};
    int32_t arg6{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 3, &arg2, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 4, &arg3, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 5, &arg4, "gx.RenderTexture:beginWithClear") && luaconv_read_number(L, 6, &arg5, "gx.RenderTexture:beginWithClear") && luaconv_read_int32(L, 7, &arg6, "gx.RenderTexture:beginWithClear")) {
      cobj->beginWithClear(arg1, arg2, arg3, arg4, arg5, arg6);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:beginWithClear", argc, 6, "number,number,number,number|number,number,number,number,number|number,number,number,number,number,int");
}

static int lua_gx_RenderTexture_clearDepth(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_clearDepth", "gx.RenderTexture:clearDepth", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.RenderTexture:clearDepth") && ok;
      if (ok) {
        cobj->clearDepth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_clearDepth", "gx.RenderTexture:clearDepth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:clearDepth", argc, 1);
}

static int lua_gx_RenderTexture_getClearColor(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_getClearColor", "gx.RenderTexture:getClearColor", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4f(L, cobj->getClearColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:getClearColor", argc, 0);
}

static int lua_gx_RenderTexture_clear(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_clear", "gx.RenderTexture:clear", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.RenderTexture:clear") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.RenderTexture:clear") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.RenderTexture:clear") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.RenderTexture:clear") && ok;
      if (ok) {
        cobj->clear(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_clear", "gx.RenderTexture:clear", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:clear", argc, 4);
}

static int lua_gx_RenderTexture_getClearFlags(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_getClearFlags", "gx.RenderTexture:getClearFlags", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getClearFlags()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:getClearFlags", argc, 0);
}

static int lua_gx_RenderTexture_newImage(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_newImage", "gx.RenderTexture:newImage", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = true;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "gx.RenderTexture:newImage")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Image", cobj->newImage(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_newImage", "gx.RenderTexture:newImage", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:newImage", argc, 0);
}

static int lua_gx_RenderTexture_setClearDepth(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_setClearDepth", "gx.RenderTexture:setClearDepth", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.RenderTexture:setClearDepth") && ok;
      if (ok) {
        cobj->setClearDepth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RenderTexture_setClearDepth", "gx.RenderTexture:setClearDepth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:setClearDepth", argc, 1);
}

static int lua_gx_RenderTexture_initWithWidthAndHeight(lua_State* L) {
  auto* cobj = static_cast<gx::RenderTexture*>(gx::luaSelfOfType(L, "gx.RenderTexture"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RenderTexture_initWithWidthAndHeight", "gx.RenderTexture:initWithWidthAndHeight", "gx.RenderTexture");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    int32_t arg1{};
    int32_t arg2{};
    int32_t arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:initWithWidthAndHeight") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:initWithWidthAndHeight") && luaconv_read_int32(L, 4, &arg3, "gx.RenderTexture:initWithWidthAndHeight")) {
      tolua_pushboolean(L, (cobj->initWithWidthAndHeight(arg1,arg2,static_cast<gx::PixelFormat>(arg3))) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    int32_t arg1{};
    int32_t arg2{};
    int32_t arg3{};
    uint32_t arg4{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:initWithWidthAndHeight") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:initWithWidthAndHeight") && luaconv_read_int32(L, 4, &arg3, "gx.RenderTexture:initWithWidthAndHeight") && luaconv_read_uint32(L, 5, &arg4, "gx.RenderTexture:initWithWidthAndHeight")) {
      tolua_pushboolean(L, (cobj->initWithWidthAndHeight(arg1,arg2,static_cast<gx::PixelFormat>(arg3),arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RenderTexture:initWithWidthAndHeight", argc, 3, "int,int,int|int,int,int,uint");
}

static int lua_gx_RenderTexture_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    int32_t arg1{};
    int32_t arg2{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:create") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:create")) {
      luaconv_push_object(L, "gx.RenderTexture", gx::RenderTexture::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    int32_t arg1{};
    int32_t arg2{};
    int32_t arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:create") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:create") && luaconv_read_int32(L, 4, &arg3, "gx.RenderTexture:create")) {
      luaconv_push_object(L, "gx.RenderTexture", gx::RenderTexture::create(arg1,arg2,static_cast<gx::PixelFormat>(arg3)));
      return 1;
    }
  }
  if (argc == 4) {
    int32_t arg1{};
    int32_t arg2{};
    int32_t arg3{};
    uint32_t arg4{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.RenderTexture:create") && luaconv_read_int32(L, 3, &arg2, "gx.RenderTexture:create") && luaconv_read_int32(L, 4, &arg3, "gx.RenderTexture:create") && luaconv_read_uint32(L, 5, &arg4, "gx.RenderTexture:create")) {
      luaconv_push_object(L, "gx.RenderTexture", gx::RenderTexture::create(arg1,arg2,static_cast<gx::PixelFormat>(arg3),arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.RenderTexture:create", argc, 2, "int,int|int,int,int|int,int,int,uint");
}

int register_cc_RenderTexture(lua_State* L) {
  tolua_usertype(L, "gx.RenderTexture");
  gx::luaDeclareClass(L, "RenderTexture", "gx.RenderTexture", "gx.Node", nullptr);
  tolua_beginmodule(L, "RenderTexture");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_RenderTexture_constructor>);
  gx::luaClassFunction(L, "setVirtualViewport", gx::luaGuarded<lua_gx_RenderTexture_setVirtualViewport>);
  gx::luaClassFunction(L, "clearStencil", gx::luaGuarded<lua_gx_RenderTexture_clearStencil>);
  gx::luaClassFunction(L, "getClearDepth", gx::luaGuarded<lua_gx_RenderTexture_getClearDepth>);
  gx::luaClassFunction(L, "getClearStencil", gx::luaGuarded<lua_gx_RenderTexture_getClearStencil>);
  gx::luaClassFunction(L, "setClearStencil", gx::luaGuarded<lua_gx_RenderTexture_setClearStencil>);
  gx::luaClassFunction(L, "setSprite", gx::luaGuarded<lua_gx_RenderTexture_setSprite>);
  gx::luaClassFunction(L, "getSprite", gx::luaGuarded<lua_gx_RenderTexture_getSprite>);
  gx::luaClassFunction(L, "isAutoDraw", gx::luaGuarded<lua_gx_RenderTexture_isAutoDraw>);
  gx::luaClassFunction(L, "setKeepMatrix", gx::luaGuarded<lua_gx_RenderTexture_setKeepMatrix>);
  gx::luaClassFunction(L, "setClearFlags", gx::luaGuarded<lua_gx_RenderTexture_setClearFlags>);
  gx::luaClassFunction(L, "begin", gx::luaGuarded<lua_gx_RenderTexture_begin>);
  gx::luaClassFunction(L, "saveToFile", gx::luaGuarded<lua_gx_RenderTexture_saveToFile>);
  gx::luaClassFunction(L, "setAutoDraw", gx::luaGuarded<lua_gx_RenderTexture_setAutoDraw>);
  gx::luaClassFunction(L, "setClearColor", gx::luaGuarded<lua_gx_RenderTexture_setClearColor>);
  gx::luaClassFunction(L, "endToLua", gx::luaGuarded<lua_gx_RenderTexture_end>);
  gx::luaClassFunction(L, "beginWithClear", gx::luaGuarded<lua_gx_RenderTexture_beginWithClear>);
  gx::luaClassFunction(L, "clearDepth", gx::luaGuarded<lua_gx_RenderTexture_clearDepth>);
  gx::luaClassFunction(L, "getClearColor", gx::luaGuarded<lua_gx_RenderTexture_getClearColor>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_gx_RenderTexture_clear>);
  gx::luaClassFunction(L, "getClearFlags", gx::luaGuarded<lua_gx_RenderTexture_getClearFlags>);
  gx::luaClassFunction(L, "newImage", gx::luaGuarded<lua_gx_RenderTexture_newImage>);
  gx::luaClassFunction(L, "setClearDepth", gx::luaGuarded<lua_gx_RenderTexture_setClearDepth>);
  gx::luaClassFunction(L, "initWithWidthAndHeight", gx::luaGuarded<lua_gx_RenderTexture_initWithWidthAndHeight>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_RenderTexture_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::RenderTexture>("RenderTexture", "gx.RenderTexture");
  return 1;
}

// generated from bindings/gx/frames.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "scene/Animation.h"
#include "scene/AutoPolygon.h"
#include "scene/PolygonInfo.h"
#include "scene/SpriteFrame.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_PolygonInfo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::PolygonInfo();
    if (!gx::luaPushUserType(L, made, "gx.PolygonInfo")) {
      delete made;
      return 1;
    }
    gx::luaRegisterGc(L, lua_gettop(L));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:PolygonInfo", argc, 0);
}

static int lua_gx_PolygonInfo_getFilename(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_getFilename", "gx.PolygonInfo:getFilename", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFilename());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:getFilename", argc, 0);
}

static int lua_gx_PolygonInfo_getArea(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_getArea", "gx.PolygonInfo:getArea", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getArea()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:getArea", argc, 0);
}

static int lua_gx_PolygonInfo_getRect(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_getRect", "gx.PolygonInfo:getRect", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:getRect", argc, 0);
}

static int lua_gx_PolygonInfo_setFilename(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_setFilename", "gx.PolygonInfo:setFilename", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.PolygonInfo:setFilename") && ok;
      if (ok) {
        cobj->setFilename(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_PolygonInfo_setFilename", "gx.PolygonInfo:setFilename", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:setFilename", argc, 1);
}

static int lua_gx_PolygonInfo_getVertCount(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_getVertCount", "gx.PolygonInfo:getVertCount", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getVertCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:getVertCount", argc, 0);
}

static int lua_gx_PolygonInfo_getTrianglesCount(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_getTrianglesCount", "gx.PolygonInfo:getTrianglesCount", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTrianglesCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:getTrianglesCount", argc, 0);
}

static int lua_gx_PolygonInfo_setRect(lua_State* L) {
  auto* cobj = static_cast<gx::PolygonInfo*>(gx::luaSelfOfType(L, "gx.PolygonInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_PolygonInfo_setRect", "gx.PolygonInfo:setRect", "gx.PolygonInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.PolygonInfo:setRect") && ok;
      if (ok) {
        cobj->setRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_PolygonInfo_setRect", "gx.PolygonInfo:setRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.PolygonInfo:setRect", argc, 1);
}

int register_cc_PolygonInfo(lua_State* L) {
  tolua_usertype(L, "gx.PolygonInfo");
  gx::luaDeclareClass(L, "PolygonInfo", "gx.PolygonInfo", "", gx::luaDeleteCollector<gx::PolygonInfo>);
  tolua_beginmodule(L, "PolygonInfo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_PolygonInfo_constructor>);
  gx::luaClassFunction(L, "getFilename", gx::luaGuarded<lua_gx_PolygonInfo_getFilename>);
  gx::luaClassFunction(L, "getArea", gx::luaGuarded<lua_gx_PolygonInfo_getArea>);
  gx::luaClassFunction(L, "getRect", gx::luaGuarded<lua_gx_PolygonInfo_getRect>);
  gx::luaClassFunction(L, "setFilename", gx::luaGuarded<lua_gx_PolygonInfo_setFilename>);
  gx::luaClassFunction(L, "getVertCount", gx::luaGuarded<lua_gx_PolygonInfo_getVertCount>);
  gx::luaClassFunction(L, "getTrianglesCount", gx::luaGuarded<lua_gx_PolygonInfo_getTrianglesCount>);
  gx::luaClassFunction(L, "setRect", gx::luaGuarded<lua_gx_PolygonInfo_setRect>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::PolygonInfo>("PolygonInfo", "gx.PolygonInfo");
  return 1;
}

static int lua_gx_AutoPolygon_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.AutoPolygon:AutoPolygon") && ok;
      if (ok) {
        auto* made = new gx::AutoPolygon(arg1);
        if (!gx::luaPushUserType(L, made, "gx.AutoPolygon")) {
          delete made;
          return 1;
        }
        gx::luaRegisterGc(L, lua_gettop(L));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AutoPolygon_constructor", "gx.AutoPolygon:new", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AutoPolygon:AutoPolygon", argc, 1);
}

int register_cc_AutoPolygon(lua_State* L) {
  tolua_usertype(L, "gx.AutoPolygon");
  gx::luaDeclareClass(L, "AutoPolygon", "gx.AutoPolygon", "", gx::luaDeleteCollector<gx::AutoPolygon>);
  tolua_beginmodule(L, "AutoPolygon");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_AutoPolygon_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AutoPolygon>("AutoPolygon", "gx.AutoPolygon");
  return 1;
}

static int lua_gx_SpriteFrame_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SpriteFrame();
    made->autorelease();
    luaconv_push_object(L, "gx.SpriteFrame", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:SpriteFrame", argc, 0);
}

static int lua_gx_SpriteFrame_setAnchorPoint(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setAnchorPoint", "gx.SpriteFrame:setAnchorPoint", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.SpriteFrame:setAnchorPoint") && ok;
      if (ok) {
        cobj->setAnchorPoint(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setAnchorPoint", "gx.SpriteFrame:setAnchorPoint", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setAnchorPoint", argc, 1);
}

static int lua_gx_SpriteFrame_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setTexture", "gx.SpriteFrame:setTexture", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteFrame:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setTexture", "gx.SpriteFrame:setTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setTexture", argc, 1);
}

static int lua_gx_SpriteFrame_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getTexture", "gx.SpriteFrame:getTexture", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getTexture", argc, 0);
}

static int lua_gx_SpriteFrame_setOffsetInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setOffsetInPixels", "gx.SpriteFrame:setOffsetInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.SpriteFrame:setOffsetInPixels") && ok;
      if (ok) {
        cobj->setOffsetInPixels(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setOffsetInPixels", "gx.SpriteFrame:setOffsetInPixels", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setOffsetInPixels", argc, 1);
}

static int lua_gx_SpriteFrame_getOriginalSizeInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getOriginalSizeInPixels", "gx.SpriteFrame:getOriginalSizeInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getOriginalSizeInPixels());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getOriginalSizeInPixels", argc, 0);
}

static int lua_gx_SpriteFrame_setOriginalSize(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setOriginalSize", "gx.SpriteFrame:setOriginalSize", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.SpriteFrame:setOriginalSize") && ok;
      if (ok) {
        cobj->setOriginalSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setOriginalSize", "gx.SpriteFrame:setOriginalSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setOriginalSize", argc, 1);
}

static int lua_gx_SpriteFrame_getCenterRect(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getCenterRect", "gx.SpriteFrame:getCenterRect", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCenterRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getCenterRect", argc, 0);
}

static int lua_gx_SpriteFrame_setRectInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setRectInPixels", "gx.SpriteFrame:setRectInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.SpriteFrame:setRectInPixels") && ok;
      if (ok) {
        cobj->setRectInPixels(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setRectInPixels", "gx.SpriteFrame:setRectInPixels", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setRectInPixels", argc, 1);
}

static int lua_gx_SpriteFrame_getRect(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getRect", "gx.SpriteFrame:getRect", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getRect", argc, 0);
}

static int lua_gx_SpriteFrame_setCenterRectInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setCenterRectInPixels", "gx.SpriteFrame:setCenterRectInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.SpriteFrame:setCenterRectInPixels") && ok;
      if (ok) {
        cobj->setCenterRectInPixels(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setCenterRectInPixels", "gx.SpriteFrame:setCenterRectInPixels", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setCenterRectInPixels", argc, 1);
}

static int lua_gx_SpriteFrame_setOffset(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setOffset", "gx.SpriteFrame:setOffset", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.SpriteFrame:setOffset") && ok;
      if (ok) {
        cobj->setOffset(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setOffset", "gx.SpriteFrame:setOffset", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setOffset", argc, 1);
}

static int lua_gx_SpriteFrame_initWithTextureFilename(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_initWithTextureFilename", "gx.SpriteFrame:initWithTextureFilename", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    gx::Rect arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrame:initWithTextureFilename") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:initWithTextureFilename")) {
      tolua_pushboolean(L, (cobj->initWithTextureFilename(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 5) {
    std::string arg1{};
    gx::Rect arg2{};
    bool arg3{};
    gx::Vec2 arg4{};
    gx::Size arg5{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrame:initWithTextureFilename") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:initWithTextureFilename") && luaconv_read_boolean(L, 4, &arg3, "gx.SpriteFrame:initWithTextureFilename") && luaconv_read_vec2(L, 5, &arg4, "gx.SpriteFrame:initWithTextureFilename") && luaconv_read_size(L, 6, &arg5, "gx.SpriteFrame:initWithTextureFilename")) {
      tolua_pushboolean(L, (cobj->initWithTextureFilename(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:initWithTextureFilename", argc, 2, "string,Rect|string,Rect,boolean,Vec2,Size");
}

static int lua_gx_SpriteFrame_setRect(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setRect", "gx.SpriteFrame:setRect", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.SpriteFrame:setRect") && ok;
      if (ok) {
        cobj->setRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setRect", "gx.SpriteFrame:setRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setRect", argc, 1);
}

static int lua_gx_SpriteFrame_initWithTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_initWithTexture", "gx.SpriteFrame:initWithTexture", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteFrame:initWithTexture") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:initWithTexture")) {
      tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 5) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    gx::Vec2 arg4{};
    gx::Size arg5{};
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteFrame:initWithTexture") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:initWithTexture") && luaconv_read_boolean(L, 4, &arg3, "gx.SpriteFrame:initWithTexture") && luaconv_read_vec2(L, 5, &arg4, "gx.SpriteFrame:initWithTexture") && luaconv_read_size(L, 6, &arg5, "gx.SpriteFrame:initWithTexture")) {
      tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:initWithTexture", argc, 2, "gx.Texture2D,Rect|gx.Texture2D,Rect,boolean,Vec2,Size");
}

static int lua_gx_SpriteFrame_getOriginalSize(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getOriginalSize", "gx.SpriteFrame:getOriginalSize", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getOriginalSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getOriginalSize", argc, 0);
}

static int lua_gx_SpriteFrame_clone(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_clone", "gx.SpriteFrame:clone", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SpriteFrame", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:clone", argc, 0);
}

static int lua_gx_SpriteFrame_getRectInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getRectInPixels", "gx.SpriteFrame:getRectInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getRectInPixels());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getRectInPixels", argc, 0);
}

static int lua_gx_SpriteFrame_isRotated(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_isRotated", "gx.SpriteFrame:isRotated", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isRotated()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:isRotated", argc, 0);
}

static int lua_gx_SpriteFrame_hasCenterRect(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_hasCenterRect", "gx.SpriteFrame:hasCenterRect", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasCenterRect()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:hasCenterRect", argc, 0);
}

static int lua_gx_SpriteFrame_setRotated(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setRotated", "gx.SpriteFrame:setRotated", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.SpriteFrame:setRotated") && ok;
      if (ok) {
        cobj->setRotated(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setRotated", "gx.SpriteFrame:setRotated", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setRotated", argc, 1);
}

static int lua_gx_SpriteFrame_getOffset(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getOffset", "gx.SpriteFrame:getOffset", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getOffset());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getOffset", argc, 0);
}

static int lua_gx_SpriteFrame_setOriginalSizeInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_setOriginalSizeInPixels", "gx.SpriteFrame:setOriginalSizeInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.SpriteFrame:setOriginalSizeInPixels") && ok;
      if (ok) {
        cobj->setOriginalSizeInPixels(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrame_setOriginalSizeInPixels", "gx.SpriteFrame:setOriginalSizeInPixels", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:setOriginalSizeInPixels", argc, 1);
}

static int lua_gx_SpriteFrame_getAnchorPoint(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getAnchorPoint", "gx.SpriteFrame:getAnchorPoint", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getAnchorPoint());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getAnchorPoint", argc, 0);
}

static int lua_gx_SpriteFrame_hasAnchorPoint(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_hasAnchorPoint", "gx.SpriteFrame:hasAnchorPoint", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasAnchorPoint()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:hasAnchorPoint", argc, 0);
}

static int lua_gx_SpriteFrame_getOffsetInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrame*>(gx::luaSelfOfType(L, "gx.SpriteFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrame_getOffsetInPixels", "gx.SpriteFrame:getOffsetInPixels", "gx.SpriteFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getOffsetInPixels());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrame:getOffsetInPixels", argc, 0);
}

static int lua_gx_SpriteFrame_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    gx::Rect arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrame:create") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:create")) {
      luaconv_push_object(L, "gx.SpriteFrame", gx::SpriteFrame::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 5) {
    std::string arg1{};
    gx::Rect arg2{};
    bool arg3{};
    gx::Vec2 arg4{};
    gx::Size arg5{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrame:create") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:create") && luaconv_read_boolean(L, 4, &arg3, "gx.SpriteFrame:create") && luaconv_read_vec2(L, 5, &arg4, "gx.SpriteFrame:create") && luaconv_read_size(L, 6, &arg5, "gx.SpriteFrame:create")) {
      luaconv_push_object(L, "gx.SpriteFrame", gx::SpriteFrame::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.SpriteFrame:create", argc, 2, "string,Rect|string,Rect,boolean,Vec2,Size");
}

static int lua_gx_SpriteFrame_createWithTexture(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteFrame:createWithTexture") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:createWithTexture")) {
      luaconv_push_object(L, "gx.SpriteFrame", gx::SpriteFrame::createWithTexture(arg1, arg2));
      return 1;
    }
  }
  if (argc == 5) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    gx::Vec2 arg4{};
    gx::Size arg5{};
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteFrame:createWithTexture") && luaconv_read_rect(L, 3, &arg2, "gx.SpriteFrame:createWithTexture") && luaconv_read_boolean(L, 4, &arg3, "gx.SpriteFrame:createWithTexture") && luaconv_read_vec2(L, 5, &arg4, "gx.SpriteFrame:createWithTexture") && luaconv_read_size(L, 6, &arg5, "gx.SpriteFrame:createWithTexture")) {
      luaconv_push_object(L, "gx.SpriteFrame", gx::SpriteFrame::createWithTexture(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.SpriteFrame:createWithTexture", argc, 2, "gx.Texture2D,Rect|gx.Texture2D,Rect,boolean,Vec2,Size");
}

int register_cc_SpriteFrame(lua_State* L) {
  tolua_usertype(L, "gx.SpriteFrame");
  gx::luaDeclareClass(L, "SpriteFrame", "gx.SpriteFrame", "gx.Ref", nullptr);
  tolua_beginmodule(L, "SpriteFrame");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SpriteFrame_constructor>);
  gx::luaClassFunction(L, "setAnchorPoint", gx::luaGuarded<lua_gx_SpriteFrame_setAnchorPoint>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_SpriteFrame_setTexture>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_SpriteFrame_getTexture>);
  gx::luaClassFunction(L, "setOffsetInPixels", gx::luaGuarded<lua_gx_SpriteFrame_setOffsetInPixels>);
  gx::luaClassFunction(L, "getOriginalSizeInPixels", gx::luaGuarded<lua_gx_SpriteFrame_getOriginalSizeInPixels>);
  gx::luaClassFunction(L, "setOriginalSize", gx::luaGuarded<lua_gx_SpriteFrame_setOriginalSize>);
  gx::luaClassFunction(L, "getCenterRect", gx::luaGuarded<lua_gx_SpriteFrame_getCenterRect>);
  gx::luaClassFunction(L, "setRectInPixels", gx::luaGuarded<lua_gx_SpriteFrame_setRectInPixels>);
  gx::luaClassFunction(L, "getRect", gx::luaGuarded<lua_gx_SpriteFrame_getRect>);
  gx::luaClassFunction(L, "setCenterRectInPixels", gx::luaGuarded<lua_gx_SpriteFrame_setCenterRectInPixels>);
  gx::luaClassFunction(L, "setOffset", gx::luaGuarded<lua_gx_SpriteFrame_setOffset>);
  gx::luaClassFunction(L, "initWithTextureFilename", gx::luaGuarded<lua_gx_SpriteFrame_initWithTextureFilename>);
  gx::luaClassFunction(L, "setRect", gx::luaGuarded<lua_gx_SpriteFrame_setRect>);
  gx::luaClassFunction(L, "initWithTexture", gx::luaGuarded<lua_gx_SpriteFrame_initWithTexture>);
  gx::luaClassFunction(L, "getOriginalSize", gx::luaGuarded<lua_gx_SpriteFrame_getOriginalSize>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_SpriteFrame_clone>);
  gx::luaClassFunction(L, "getRectInPixels", gx::luaGuarded<lua_gx_SpriteFrame_getRectInPixels>);
  gx::luaClassFunction(L, "isRotated", gx::luaGuarded<lua_gx_SpriteFrame_isRotated>);
  gx::luaClassFunction(L, "hasCenterRect", gx::luaGuarded<lua_gx_SpriteFrame_hasCenterRect>);
  gx::luaClassFunction(L, "setRotated", gx::luaGuarded<lua_gx_SpriteFrame_setRotated>);
  gx::luaClassFunction(L, "getOffset", gx::luaGuarded<lua_gx_SpriteFrame_getOffset>);
  gx::luaClassFunction(L, "setOriginalSizeInPixels", gx::luaGuarded<lua_gx_SpriteFrame_setOriginalSizeInPixels>);
  gx::luaClassFunction(L, "getAnchorPoint", gx::luaGuarded<lua_gx_SpriteFrame_getAnchorPoint>);
  gx::luaClassFunction(L, "hasAnchorPoint", gx::luaGuarded<lua_gx_SpriteFrame_hasAnchorPoint>);
  gx::luaClassFunction(L, "getOffsetInPixels", gx::luaGuarded<lua_gx_SpriteFrame_getOffsetInPixels>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SpriteFrame_create>);
  gx::luaClassFunction(L, "createWithTexture", gx::luaGuarded<lua_gx_SpriteFrame_createWithTexture>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SpriteFrame>("SpriteFrame", "gx.SpriteFrame");
  return 1;
}

static int lua_gx_AnimationFrame_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::AnimationFrame();
    made->autorelease();
    luaconv_push_object(L, "gx.AnimationFrame", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:AnimationFrame", argc, 0);
}

static int lua_gx_AnimationFrame_setSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_setSpriteFrame", "gx.AnimationFrame:setSpriteFrame", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.AnimationFrame:setSpriteFrame") && ok;
      if (ok) {
        cobj->setSpriteFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationFrame_setSpriteFrame", "gx.AnimationFrame:setSpriteFrame", "gx.SpriteFrame");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:setSpriteFrame", argc, 1);
}

static int lua_gx_AnimationFrame_getUserInfo(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_getUserInfo", "gx.AnimationFrame:getUserInfo", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getUserInfo());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:getUserInfo", argc, 0);
}

static int lua_gx_AnimationFrame_setDelayUnits(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_setDelayUnits", "gx.AnimationFrame:setDelayUnits", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.AnimationFrame:setDelayUnits") && ok;
      if (ok) {
        cobj->setDelayUnits(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationFrame_setDelayUnits", "gx.AnimationFrame:setDelayUnits", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:setDelayUnits", argc, 1);
}

static int lua_gx_AnimationFrame_clone(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_clone", "gx.AnimationFrame:clone", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.AnimationFrame", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:clone", argc, 0);
}

static int lua_gx_AnimationFrame_getSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_getSpriteFrame", "gx.AnimationFrame:getSpriteFrame", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SpriteFrame", cobj->getSpriteFrame());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:getSpriteFrame", argc, 0);
}

static int lua_gx_AnimationFrame_getDelayUnits(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_getDelayUnits", "gx.AnimationFrame:getDelayUnits", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDelayUnits()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:getDelayUnits", argc, 0);
}

static int lua_gx_AnimationFrame_setUserInfo(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_setUserInfo", "gx.AnimationFrame:setUserInfo", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.AnimationFrame:setUserInfo") && ok;
      if (ok) {
        cobj->setUserInfo(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationFrame_setUserInfo", "gx.AnimationFrame:setUserInfo", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:setUserInfo", argc, 1);
}

static int lua_gx_AnimationFrame_initWithSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationFrame*>(gx::luaSelfOfType(L, "gx.AnimationFrame"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationFrame_initWithSpriteFrame", "gx.AnimationFrame:initWithSpriteFrame", "gx.AnimationFrame");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      double arg2{};
      gx::ValueMap arg3{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.AnimationFrame:initWithSpriteFrame") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.AnimationFrame:initWithSpriteFrame") && ok;
      ok = luaconv_read_valuemap(L, 4, &arg3, "gx.AnimationFrame:initWithSpriteFrame") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSpriteFrame(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationFrame_initWithSpriteFrame", "gx.AnimationFrame:initWithSpriteFrame", "gx.SpriteFrame,number,ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationFrame:initWithSpriteFrame", argc, 3);
}

static int lua_gx_AnimationFrame_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      double arg2{};
      gx::ValueMap arg3{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.AnimationFrame:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.AnimationFrame:create") && ok;
      ok = luaconv_read_valuemap(L, 4, &arg3, "gx.AnimationFrame:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.AnimationFrame", gx::AnimationFrame::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationFrame_create", "gx.AnimationFrame:create", "gx.SpriteFrame,number,ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AnimationFrame:create", argc, 3);
}

int register_cc_AnimationFrame(lua_State* L) {
  tolua_usertype(L, "gx.AnimationFrame");
  gx::luaDeclareClass(L, "AnimationFrame", "gx.AnimationFrame", "gx.Ref", nullptr);
  tolua_beginmodule(L, "AnimationFrame");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_AnimationFrame_constructor>);
  gx::luaClassFunction(L, "setSpriteFrame", gx::luaGuarded<lua_gx_AnimationFrame_setSpriteFrame>);
  gx::luaClassFunction(L, "getUserInfo", gx::luaGuarded<lua_gx_AnimationFrame_getUserInfo>);
  gx::luaClassFunction(L, "setDelayUnits", gx::luaGuarded<lua_gx_AnimationFrame_setDelayUnits>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_AnimationFrame_clone>);
  gx::luaClassFunction(L, "getSpriteFrame", gx::luaGuarded<lua_gx_AnimationFrame_getSpriteFrame>);
  gx::luaClassFunction(L, "getDelayUnits", gx::luaGuarded<lua_gx_AnimationFrame_getDelayUnits>);
  gx::luaClassFunction(L, "setUserInfo", gx::luaGuarded<lua_gx_AnimationFrame_setUserInfo>);
  gx::luaClassFunction(L, "initWithSpriteFrame", gx::luaGuarded<lua_gx_AnimationFrame_initWithSpriteFrame>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_AnimationFrame_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AnimationFrame>("AnimationFrame", "gx.AnimationFrame");
  return 1;
}

static int lua_gx_Animation_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Animation();
    made->autorelease();
    luaconv_push_object(L, "gx.Animation", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:Animation", argc, 0);
}

static int lua_gx_Animation_getLoops(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_getLoops", "gx.Animation:getLoops", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLoops()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:getLoops", argc, 0);
}

static int lua_gx_Animation_addSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_addSpriteFrame", "gx.Animation:addSpriteFrame", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.Animation:addSpriteFrame") && ok;
      if (ok) {
        cobj->addSpriteFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_addSpriteFrame", "gx.Animation:addSpriteFrame", "gx.SpriteFrame");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:addSpriteFrame", argc, 1);
}

static int lua_gx_Animation_setRestoreOriginalFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_setRestoreOriginalFrame", "gx.Animation:setRestoreOriginalFrame", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Animation:setRestoreOriginalFrame") && ok;
      if (ok) {
        cobj->setRestoreOriginalFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_setRestoreOriginalFrame", "gx.Animation:setRestoreOriginalFrame", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:setRestoreOriginalFrame", argc, 1);
}

static int lua_gx_Animation_clone(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_clone", "gx.Animation:clone", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Animation", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:clone", argc, 0);
}

static int lua_gx_Animation_getDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_getDuration", "gx.Animation:getDuration", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDuration()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:getDuration", argc, 0);
}

static int lua_gx_Animation_initWithAnimationFrames(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_initWithAnimationFrames", "gx.Animation:initWithAnimationFrames", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vector<gx::AnimationFrame*> arg1{};
      double arg2{};
      uint32_t arg3{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.AnimationFrame", &arg1, "gx.Animation:initWithAnimationFrames") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Animation:initWithAnimationFrames") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Animation:initWithAnimationFrames") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAnimationFrames(gx::luaconv::objectVectorArgument(arg1), arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_initWithAnimationFrames", "gx.Animation:initWithAnimationFrames", "gx.AnimationFrame array,number,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:initWithAnimationFrames", argc, 3);
}

static int lua_gx_Animation_init(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_init", "gx.Animation:init", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:init", argc, 0);
}

static int lua_gx_Animation_setFrames(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_setFrames", "gx.Animation:setFrames", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::AnimationFrame*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.AnimationFrame", &arg1, "gx.Animation:setFrames") && ok;
      if (ok) {
        cobj->setFrames(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_setFrames", "gx.Animation:setFrames", "gx.AnimationFrame array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:setFrames", argc, 1);
}

static int lua_gx_Animation_getFrames(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_getFrames", "gx.Animation:getFrames", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getFrames());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:getFrames", argc, 0);
}

static int lua_gx_Animation_setLoops(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_setLoops", "gx.Animation:setLoops", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.Animation:setLoops") && ok;
      if (ok) {
        cobj->setLoops(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_setLoops", "gx.Animation:setLoops", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:setLoops", argc, 1);
}

static int lua_gx_Animation_setDelayPerUnit(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_setDelayPerUnit", "gx.Animation:setDelayPerUnit", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Animation:setDelayPerUnit") && ok;
      if (ok) {
        cobj->setDelayPerUnit(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_setDelayPerUnit", "gx.Animation:setDelayPerUnit", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:setDelayPerUnit", argc, 1);
}

static int lua_gx_Animation_addSpriteFrameWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_addSpriteFrameWithFile", "gx.Animation:addSpriteFrameWithFile", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Animation:addSpriteFrameWithFile") && ok;
      if (ok) {
        cobj->addSpriteFrameWithFile(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_addSpriteFrameWithFile", "gx.Animation:addSpriteFrameWithFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:addSpriteFrameWithFile", argc, 1);
}

static int lua_gx_Animation_getTotalDelayUnits(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_getTotalDelayUnits", "gx.Animation:getTotalDelayUnits", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTotalDelayUnits()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:getTotalDelayUnits", argc, 0);
}

static int lua_gx_Animation_getDelayPerUnit(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_getDelayPerUnit", "gx.Animation:getDelayPerUnit", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDelayPerUnit()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:getDelayPerUnit", argc, 0);
}

static int lua_gx_Animation_initWithSpriteFrames(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_initWithSpriteFrames", "gx.Animation:initWithSpriteFrames", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      gx::Vector<gx::SpriteFrame*> arg1{};
      double arg2 = 0;
      uint32_t arg3 = 1;
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.SpriteFrame", &arg1, "gx.Animation:initWithSpriteFrames") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.Animation:initWithSpriteFrames")) && ok;
      ok = (argc < 3 || luaconv_read_uint32(L, 4, &arg3, "gx.Animation:initWithSpriteFrames")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSpriteFrames(gx::luaconv::objectVectorArgument(arg1), arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_initWithSpriteFrames", "gx.Animation:initWithSpriteFrames", "gx.SpriteFrame array,number=,uint=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:initWithSpriteFrames", argc, 1);
}

static int lua_gx_Animation_getRestoreOriginalFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_getRestoreOriginalFrame", "gx.Animation:getRestoreOriginalFrame", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getRestoreOriginalFrame()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:getRestoreOriginalFrame", argc, 0);
}

static int lua_gx_Animation_addSpriteFrameWithTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Animation*>(gx::luaSelfOfType(L, "gx.Animation"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animation_addSpriteFrameWithTexture", "gx.Animation:addSpriteFrameWithTexture", "gx.Animation");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      gx::Rect arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Animation:addSpriteFrameWithTexture") && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gx.Animation:addSpriteFrameWithTexture") && ok;
      if (ok) {
        cobj->addSpriteFrameWithTexture(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_addSpriteFrameWithTexture", "gx.Animation:addSpriteFrameWithTexture", "gx.Texture2D,Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animation:addSpriteFrameWithTexture", argc, 2);
}

static int lua_gx_Animation_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.Animation", gx::Animation::create());
      return 1;
    }
  }
  if (argc >= 2 && argc <= 3) {
    gx::Vector<gx::AnimationFrame*> arg1{};
    double arg2{};
    uint32_t arg3 = 1;
    if (luaconv_read_object_vector(L, 2, "gx.AnimationFrame", &arg1, "gx.Animation:create") && luaconv_read_number(L, 3, &arg2, "gx.Animation:create") && (argc < 3 || luaconv_read_uint32(L, 4, &arg3, "gx.Animation:create"))) {
      luaconv_push_object(L, "gx.Animation", gx::Animation::create(gx::luaconv::objectVectorArgument(arg1), arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Animation:create", argc, 0, "|gx.AnimationFrame array,number,uint=");
}

static int lua_gx_Animation_createWithSpriteFrames(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      gx::Vector<gx::SpriteFrame*> arg1{};
      double arg2 = 0;
      uint32_t arg3 = 1;
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.SpriteFrame", &arg1, "gx.Animation:createWithSpriteFrames") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.Animation:createWithSpriteFrames")) && ok;
      ok = (argc < 3 || luaconv_read_uint32(L, 4, &arg3, "gx.Animation:createWithSpriteFrames")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Animation", gx::Animation::createWithSpriteFrames(gx::luaconv::objectVectorArgument(arg1), arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animation_createWithSpriteFrames", "gx.Animation:createWithSpriteFrames", "gx.SpriteFrame array,number=,uint=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Animation:createWithSpriteFrames", argc, 1);
}

int register_cc_Animation(lua_State* L) {
  tolua_usertype(L, "gx.Animation");
  gx::luaDeclareClass(L, "Animation", "gx.Animation", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Animation");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Animation_constructor>);
  gx::luaClassFunction(L, "getLoops", gx::luaGuarded<lua_gx_Animation_getLoops>);
  gx::luaClassFunction(L, "addSpriteFrame", gx::luaGuarded<lua_gx_Animation_addSpriteFrame>);
  gx::luaClassFunction(L, "setRestoreOriginalFrame", gx::luaGuarded<lua_gx_Animation_setRestoreOriginalFrame>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_Animation_clone>);
  gx::luaClassFunction(L, "getDuration", gx::luaGuarded<lua_gx_Animation_getDuration>);
  gx::luaClassFunction(L, "initWithAnimationFrames", gx::luaGuarded<lua_gx_Animation_initWithAnimationFrames>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_Animation_init>);
  gx::luaClassFunction(L, "setFrames", gx::luaGuarded<lua_gx_Animation_setFrames>);
  gx::luaClassFunction(L, "getFrames", gx::luaGuarded<lua_gx_Animation_getFrames>);
  gx::luaClassFunction(L, "setLoops", gx::luaGuarded<lua_gx_Animation_setLoops>);
  gx::luaClassFunction(L, "setDelayPerUnit", gx::luaGuarded<lua_gx_Animation_setDelayPerUnit>);
  gx::luaClassFunction(L, "addSpriteFrameWithFile", gx::luaGuarded<lua_gx_Animation_addSpriteFrameWithFile>);
  gx::luaClassFunction(L, "getTotalDelayUnits", gx::luaGuarded<lua_gx_Animation_getTotalDelayUnits>);
  gx::luaClassFunction(L, "getDelayPerUnit", gx::luaGuarded<lua_gx_Animation_getDelayPerUnit>);
  gx::luaClassFunction(L, "initWithSpriteFrames", gx::luaGuarded<lua_gx_Animation_initWithSpriteFrames>);
  gx::luaClassFunction(L, "getRestoreOriginalFrame", gx::luaGuarded<lua_gx_Animation_getRestoreOriginalFrame>);
  gx::luaClassFunction(L, "addSpriteFrameWithTexture", gx::luaGuarded<lua_gx_Animation_addSpriteFrameWithTexture>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Animation_create>);
  gx::luaClassFunction(L, "createWithSpriteFrames", gx::luaGuarded<lua_gx_Animation_createWithSpriteFrames>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Animation>("Animation", "gx.Animation");
  return 1;
}

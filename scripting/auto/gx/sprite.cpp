// generated from bindings/gx/sprite.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "scene/SpriteFrame.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Sprite_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Sprite();
    made->autorelease();
    luaconv_push_object(L, "gx.Sprite", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:Sprite", argc, 0);
}

static int lua_gx_Sprite_setSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setSpriteFrame", "gx.Sprite:setSpriteFrame", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::SpriteFrame* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.Sprite:setSpriteFrame") && arg1 != nullptr)) {
      cobj->setSpriteFrame(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:setSpriteFrame")) {
      cobj->setSpriteFrame(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setSpriteFrame", argc, 1, "gx.SpriteFrame!|string");
}

static int lua_gx_Sprite_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setTexture", "gx.Sprite:setTexture", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Texture2D* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:setTexture")) {
      cobj->setTexture(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:setTexture")) {
      cobj->setTexture(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setTexture", argc, 1, "gx.Texture2D|string");
}

static int lua_gx_Sprite_setInvert(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setInvert", "gx.Sprite:setInvert", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setInvert") && ok;
      if (ok) {
        cobj->setInvert(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setInvert", "gx.Sprite:setInvert", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setInvert", argc, 1);
}

static int lua_gx_Sprite_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getTexture", "gx.Sprite:getTexture", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getTexture", argc, 0);
}

static int lua_gx_Sprite_setFlippedY(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setFlippedY", "gx.Sprite:setFlippedY", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setFlippedY") && ok;
      if (ok) {
        cobj->setFlippedY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setFlippedY", "gx.Sprite:setFlippedY", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setFlippedY", argc, 1);
}

static int lua_gx_Sprite_setFlippedX(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setFlippedX", "gx.Sprite:setFlippedX", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setFlippedX") && ok;
      if (ok) {
        cobj->setFlippedX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setFlippedX", "gx.Sprite:setFlippedX", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setFlippedX", argc, 1);
}

static int lua_gx_Sprite_getResourceType(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getResourceType", "gx.Sprite:getResourceType", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getResourceType()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getResourceType", argc, 0);
}

static int lua_gx_Sprite_setDisplayFrameWithAnimationName(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setDisplayFrameWithAnimationName", "gx.Sprite:setDisplayFrameWithAnimationName", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      ssize_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:setDisplayFrameWithAnimationName") && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gx.Sprite:setDisplayFrameWithAnimationName") && ok;
      if (ok) {
        cobj->setDisplayFrameWithAnimationName(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setDisplayFrameWithAnimationName", "gx.Sprite:setDisplayFrameWithAnimationName", "string,long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setDisplayFrameWithAnimationName", argc, 2);
}

static int lua_gx_Sprite_getBatchNode(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getBatchNode", "gx.Sprite:getBatchNode", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SpriteBatchNode", cobj->getBatchNode());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getBatchNode", argc, 0);
}

static int lua_gx_Sprite_getOffsetPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getOffsetPosition", "gx.Sprite:getOffsetPosition", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getOffsetPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getOffsetPosition", argc, 0);
}

static int lua_gx_Sprite_getCenterRect(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getCenterRect", "gx.Sprite:getCenterRect", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCenterRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getCenterRect", argc, 0);
}

static int lua_gx_Sprite_setShaderWhiteRate(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setShaderWhiteRate", "gx.Sprite:setShaderWhiteRate", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Sprite:setShaderWhiteRate") && ok;
      if (ok) {
        cobj->setShaderWhiteRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setShaderWhiteRate", "gx.Sprite:setShaderWhiteRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setShaderWhiteRate", argc, 1);
}

static int lua_gx_Sprite_removeAllChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_removeAllChildrenWithCleanup", "gx.Sprite:removeAllChildrenWithCleanup", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:removeAllChildrenWithCleanup") && ok;
      if (ok) {
        cobj->removeAllChildrenWithCleanup(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_removeAllChildrenWithCleanup", "gx.Sprite:removeAllChildrenWithCleanup", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:removeAllChildrenWithCleanup", argc, 1);
}

static int lua_gx_Sprite_setCenterRectNormalized(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setCenterRectNormalized", "gx.Sprite:setCenterRectNormalized", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.Sprite:setCenterRectNormalized") && ok;
      if (ok) {
        cobj->setCenterRectNormalized(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setCenterRectNormalized", "gx.Sprite:setCenterRectNormalized", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setCenterRectNormalized", argc, 1);
}

static int lua_gx_Sprite_isStretchEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isStretchEnabled", "gx.Sprite:isStretchEnabled", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStretchEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isStretchEnabled", argc, 0);
}

static int lua_gx_Sprite_setTextureRect(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setTextureRect", "gx.Sprite:setTextureRect", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Rect arg1{};
    if (luaconv_read_rect(L, 2, &arg1, "gx.Sprite:setTextureRect")) {
      cobj->setTextureRect(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Rect arg1{};
    bool arg2{};
    gx::Size arg3{};
    if (luaconv_read_rect(L, 2, &arg1, "gx.Sprite:setTextureRect") && luaconv_read_boolean(L, 3, &arg2, "gx.Sprite:setTextureRect") && luaconv_read_size(L, 4, &arg3, "gx.Sprite:setTextureRect")) {
      cobj->setTextureRect(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setTextureRect", argc, 1, "Rect|Rect,boolean,Size");
}

static int lua_gx_Sprite_initWithSpriteFrameName(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_initWithSpriteFrameName", "gx.Sprite:initWithSpriteFrameName", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:initWithSpriteFrameName") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSpriteFrameName(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_initWithSpriteFrameName", "gx.Sprite:initWithSpriteFrameName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:initWithSpriteFrameName", argc, 1);
}

static int lua_gx_Sprite_setStretchEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setStretchEnabled", "gx.Sprite:setStretchEnabled", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setStretchEnabled") && ok;
      if (ok) {
        cobj->setStretchEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setStretchEnabled", "gx.Sprite:setStretchEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setStretchEnabled", argc, 1);
}

static int lua_gx_Sprite_isFrameDisplayed(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isFrameDisplayed", "gx.Sprite:isFrameDisplayed", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.Sprite:isFrameDisplayed") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isFrameDisplayed(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_isFrameDisplayed", "gx.Sprite:isFrameDisplayed", "gx.SpriteFrame!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isFrameDisplayed", argc, 1);
}

static int lua_gx_Sprite_getAtlasIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getAtlasIndex", "gx.Sprite:getAtlasIndex", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAtlasIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getAtlasIndex", argc, 0);
}

static int lua_gx_Sprite_setBatchNode(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setBatchNode", "gx.Sprite:setBatchNode", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteBatchNode* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteBatchNode", &arg1, "gx.Sprite:setBatchNode") && ok;
      if (ok) {
        cobj->setBatchNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setBatchNode", "gx.Sprite:setBatchNode", "gx.SpriteBatchNode");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setBatchNode", argc, 1);
}

static int lua_gx_Sprite_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getBlendFunc", "gx.Sprite:getBlendFunc", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getBlendFunc", argc, 0);
}

static int lua_gx_Sprite_setCenterRect(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setCenterRect", "gx.Sprite:setCenterRect", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.Sprite:setCenterRect") && ok;
      if (ok) {
        cobj->setCenterRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setCenterRect", "gx.Sprite:setCenterRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setCenterRect", argc, 1);
}

static int lua_gx_Sprite_setTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setTextureAtlas", "gx.Sprite:setTextureAtlas", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TextureAtlas* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.TextureAtlas", &arg1, "gx.Sprite:setTextureAtlas") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTextureAtlas(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setTextureAtlas", "gx.Sprite:setTextureAtlas", "gx.TextureAtlas!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setTextureAtlas", argc, 1);
}

static int lua_gx_Sprite_getSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getSpriteFrame", "gx.Sprite:getSpriteFrame", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SpriteFrame", cobj->getSpriteFrame());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getSpriteFrame", argc, 0);
}

static int lua_gx_Sprite_getResourceName(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getResourceName", "gx.Sprite:getResourceName", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getResourceName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getResourceName", argc, 0);
}

static int lua_gx_Sprite_isDirty(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isDirty", "gx.Sprite:isDirty", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isDirty()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isDirty", argc, 0);
}

static int lua_gx_Sprite_updateShader(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_updateShader", "gx.Sprite:updateShader", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateShader();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:updateShader", argc, 0);
}

static int lua_gx_Sprite_getCenterRectNormalized(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getCenterRectNormalized", "gx.Sprite:getCenterRectNormalized", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCenterRectNormalized());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getCenterRectNormalized", argc, 0);
}

static int lua_gx_Sprite_setAtlasIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setAtlasIndex", "gx.Sprite:setAtlasIndex", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Sprite:setAtlasIndex") && ok;
      if (ok) {
        cobj->setAtlasIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setAtlasIndex", "gx.Sprite:setAtlasIndex", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setAtlasIndex", argc, 1);
}

static int lua_gx_Sprite_initWithTexture(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_initWithTexture", "gx.Sprite:initWithTexture", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Texture2D* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:initWithTexture") && arg1 != nullptr)) {
      tolua_pushboolean(L, (cobj->initWithTexture(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:initWithTexture") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gx.Sprite:initWithTexture")) {
      tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:initWithTexture") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gx.Sprite:initWithTexture") && luaconv_read_boolean(L, 4, &arg3, "gx.Sprite:initWithTexture")) {
      tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:initWithTexture", argc, 3, "gx.Texture2D!|gx.Texture2D!,Rect|gx.Texture2D!,Rect,boolean");
}

static int lua_gx_Sprite_setDirty(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setDirty", "gx.Sprite:setDirty", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setDirty") && ok;
      if (ok) {
        cobj->setDirty(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setDirty", "gx.Sprite:setDirty", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setDirty", argc, 1);
}

static int lua_gx_Sprite_isTextureRectRotated(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isTextureRectRotated", "gx.Sprite:isTextureRectRotated", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isTextureRectRotated()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isTextureRectRotated", argc, 0);
}

static int lua_gx_Sprite_getTextureRect(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getTextureRect", "gx.Sprite:getTextureRect", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getTextureRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getTextureRect", argc, 0);
}

static int lua_gx_Sprite_setDiscolored(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setDiscolored", "gx.Sprite:setDiscolored", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setDiscolored") && ok;
      if (ok) {
        cobj->setDiscolored(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setDiscolored", "gx.Sprite:setDiscolored", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setDiscolored", argc, 1);
}

static int lua_gx_Sprite_initWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_initWithFile", "gx.Sprite:initWithFile", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:initWithFile")) {
      tolua_pushboolean(L, (cobj->initWithFile(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Rect arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:initWithFile") && luaconv_read_rect(L, 3, &arg2, "gx.Sprite:initWithFile")) {
      tolua_pushboolean(L, (cobj->initWithFile(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:initWithFile", argc, 1, "string|string,Rect");
}

int lua_gx_Sprite_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setBlendFunc", "gx.Sprite:setBlendFunc", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.Sprite:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setBlendFunc", "gx.Sprite:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setBlendFunc", argc, 1);
}

static int lua_gx_Sprite_getTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_getTextureAtlas", "gx.Sprite:getTextureAtlas", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TextureAtlas", cobj->getTextureAtlas());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:getTextureAtlas", argc, 0);
}

static int lua_gx_Sprite_initWithSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_initWithSpriteFrame", "gx.Sprite:initWithSpriteFrame", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.Sprite:initWithSpriteFrame") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSpriteFrame(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_initWithSpriteFrame", "gx.Sprite:initWithSpriteFrame", "gx.SpriteFrame!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:initWithSpriteFrame", argc, 1);
}

static int lua_gx_Sprite_setShaderWhiteEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setShaderWhiteEnabled", "gx.Sprite:setShaderWhiteEnabled", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Sprite:setShaderWhiteEnabled") && ok;
      if (ok) {
        cobj->setShaderWhiteEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setShaderWhiteEnabled", "gx.Sprite:setShaderWhiteEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setShaderWhiteEnabled", argc, 1);
}

static int lua_gx_Sprite_isFlippedX(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isFlippedX", "gx.Sprite:isFlippedX", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlippedX()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isFlippedX", argc, 0);
}

static int lua_gx_Sprite_isFlippedY(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isFlippedY", "gx.Sprite:isFlippedY", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlippedY()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isFlippedY", argc, 0);
}

static int lua_gx_Sprite_setVertexRect(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_setVertexRect", "gx.Sprite:setVertexRect", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.Sprite:setVertexRect") && ok;
      if (ok) {
        cobj->setVertexRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_setVertexRect", "gx.Sprite:setVertexRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:setVertexRect", argc, 1);
}

static int lua_gx_Sprite_isDiscolored(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_isDiscolored", "gx.Sprite:isDiscolored", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isDiscolored()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:isDiscolored", argc, 0);
}

static int lua_gx_Sprite_unRegisterUpdateEndHandle(lua_State* L) {
  auto* cobj = static_cast<gx::Sprite*>(gx::luaSelfOfType(L, "gx.Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sprite_unRegisterUpdateEndHandle", "gx.Sprite:unRegisterUpdateEndHandle", "gx.Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unRegisterUpdateEndHandle();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sprite:unRegisterUpdateEndHandle", argc, 0);
}

static int lua_gx_Sprite_createWithTexture(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Texture2D* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:createWithTexture") && arg1 != nullptr)) {
      luaconv_push_object(L, "gx.Sprite", gx::Sprite::createWithTexture(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:createWithTexture") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gx.Sprite:createWithTexture")) {
      luaconv_push_object(L, "gx.Sprite", gx::Sprite::createWithTexture(arg1,arg2,false));
      return 1;
    }
  }
  if (argc == 3) {
    gx::Texture2D* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Sprite:createWithTexture") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gx.Sprite:createWithTexture") && luaconv_read_boolean(L, 4, &arg3, "gx.Sprite:createWithTexture")) {
      luaconv_push_object(L, "gx.Sprite", gx::Sprite::createWithTexture(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Sprite:createWithTexture", argc, 1, "gx.Texture2D!|gx.Texture2D!,Rect|gx.Texture2D!,Rect,boolean");
}

static int lua_gx_Sprite_createWithSpriteFrameName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Sprite:createWithSpriteFrameName") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite", gx::Sprite::createWithSpriteFrameName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_createWithSpriteFrameName", "gx.Sprite:createWithSpriteFrameName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite:createWithSpriteFrameName", argc, 1);
}

static int lua_gx_Sprite_createWithSpriteFrame(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.Sprite:createWithSpriteFrame") && arg1 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite", gx::Sprite::createWithSpriteFrame(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sprite_createWithSpriteFrame", "gx.Sprite:createWithSpriteFrame", "gx.SpriteFrame!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Sprite:createWithSpriteFrame", argc, 1);
}

int register_cc_Sprite(lua_State* L) {
  tolua_usertype(L, "gx.Sprite");
  gx::luaDeclareClass(L, "Sprite", "gx.Sprite", "gx.Node", nullptr);
  tolua_beginmodule(L, "Sprite");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Sprite_constructor>);
  gx::luaClassFunction(L, "setSpriteFrame", gx::luaGuarded<lua_gx_Sprite_setSpriteFrame>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_Sprite_setTexture>);
  gx::luaClassFunction(L, "setInvert", gx::luaGuarded<lua_gx_Sprite_setInvert>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_Sprite_getTexture>);
  gx::luaClassFunction(L, "setFlippedY", gx::luaGuarded<lua_gx_Sprite_setFlippedY>);
  gx::luaClassFunction(L, "setFlippedX", gx::luaGuarded<lua_gx_Sprite_setFlippedX>);
  gx::luaClassFunction(L, "getResourceType", gx::luaGuarded<lua_gx_Sprite_getResourceType>);
  gx::luaClassFunction(L, "setDisplayFrameWithAnimationName", gx::luaGuarded<lua_gx_Sprite_setDisplayFrameWithAnimationName>);
  gx::luaClassFunction(L, "getBatchNode", gx::luaGuarded<lua_gx_Sprite_getBatchNode>);
  gx::luaClassFunction(L, "getOffsetPosition", gx::luaGuarded<lua_gx_Sprite_getOffsetPosition>);
  gx::luaClassFunction(L, "getCenterRect", gx::luaGuarded<lua_gx_Sprite_getCenterRect>);
  gx::luaClassFunction(L, "setShaderWhiteRate", gx::luaGuarded<lua_gx_Sprite_setShaderWhiteRate>);
  gx::luaClassFunction(L, "removeAllChildrenWithCleanup", gx::luaGuarded<lua_gx_Sprite_removeAllChildrenWithCleanup>);
  gx::luaClassFunction(L, "setCenterRectNormalized", gx::luaGuarded<lua_gx_Sprite_setCenterRectNormalized>);
  gx::luaClassFunction(L, "isStretchEnabled", gx::luaGuarded<lua_gx_Sprite_isStretchEnabled>);
  gx::luaClassFunction(L, "setTextureRect", gx::luaGuarded<lua_gx_Sprite_setTextureRect>);
  gx::luaClassFunction(L, "initWithSpriteFrameName", gx::luaGuarded<lua_gx_Sprite_initWithSpriteFrameName>);
  gx::luaClassFunction(L, "setStretchEnabled", gx::luaGuarded<lua_gx_Sprite_setStretchEnabled>);
  gx::luaClassFunction(L, "isFrameDisplayed", gx::luaGuarded<lua_gx_Sprite_isFrameDisplayed>);
  gx::luaClassFunction(L, "getAtlasIndex", gx::luaGuarded<lua_gx_Sprite_getAtlasIndex>);
  gx::luaClassFunction(L, "setBatchNode", gx::luaGuarded<lua_gx_Sprite_setBatchNode>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_Sprite_getBlendFunc>);
  gx::luaClassFunction(L, "setCenterRect", gx::luaGuarded<lua_gx_Sprite_setCenterRect>);
  gx::luaClassFunction(L, "setTextureAtlas", gx::luaGuarded<lua_gx_Sprite_setTextureAtlas>);
  gx::luaClassFunction(L, "getSpriteFrame", gx::luaGuarded<lua_gx_Sprite_getSpriteFrame>);
  gx::luaClassFunction(L, "getResourceName", gx::luaGuarded<lua_gx_Sprite_getResourceName>);
  gx::luaClassFunction(L, "isDirty", gx::luaGuarded<lua_gx_Sprite_isDirty>);
  gx::luaClassFunction(L, "updateShader", gx::luaGuarded<lua_gx_Sprite_updateShader>);
  gx::luaClassFunction(L, "getCenterRectNormalized", gx::luaGuarded<lua_gx_Sprite_getCenterRectNormalized>);
  gx::luaClassFunction(L, "setAtlasIndex", gx::luaGuarded<lua_gx_Sprite_setAtlasIndex>);
  gx::luaClassFunction(L, "initWithTexture", gx::luaGuarded<lua_gx_Sprite_initWithTexture>);
  gx::luaClassFunction(L, "setDirty", gx::luaGuarded<lua_gx_Sprite_setDirty>);
  gx::luaClassFunction(L, "isTextureRectRotated", gx::luaGuarded<lua_gx_Sprite_isTextureRectRotated>);
  gx::luaClassFunction(L, "getTextureRect", gx::luaGuarded<lua_gx_Sprite_getTextureRect>);
  gx::luaClassFunction(L, "setDiscolored", gx::luaGuarded<lua_gx_Sprite_setDiscolored>);
  gx::luaClassFunction(L, "initWithFile", gx::luaGuarded<lua_gx_Sprite_initWithFile>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_Sprite_setBlendFunc>);
  gx::luaClassFunction(L, "getTextureAtlas", gx::luaGuarded<lua_gx_Sprite_getTextureAtlas>);
  gx::luaClassFunction(L, "initWithSpriteFrame", gx::luaGuarded<lua_gx_Sprite_initWithSpriteFrame>);
  gx::luaClassFunction(L, "setShaderWhiteEnabled", gx::luaGuarded<lua_gx_Sprite_setShaderWhiteEnabled>);
  gx::luaClassFunction(L, "isFlippedX", gx::luaGuarded<lua_gx_Sprite_isFlippedX>);
  gx::luaClassFunction(L, "isFlippedY", gx::luaGuarded<lua_gx_Sprite_isFlippedY>);
  gx::luaClassFunction(L, "setVertexRect", gx::luaGuarded<lua_gx_Sprite_setVertexRect>);
  gx::luaClassFunction(L, "isDiscolored", gx::luaGuarded<lua_gx_Sprite_isDiscolored>);
  gx::luaClassFunction(L, "unRegisterUpdateEndHandle", gx::luaGuarded<lua_gx_Sprite_unRegisterUpdateEndHandle>);
  gx::luaClassFunction(L, "createWithTexture", gx::luaGuarded<lua_gx_Sprite_createWithTexture>);
  gx::luaClassFunction(L, "createWithSpriteFrameName", gx::luaGuarded<lua_gx_Sprite_createWithSpriteFrameName>);
  gx::luaClassFunction(L, "createWithSpriteFrame", gx::luaGuarded<lua_gx_Sprite_createWithSpriteFrame>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Sprite>("Sprite", "gx.Sprite");
  return 1;
}

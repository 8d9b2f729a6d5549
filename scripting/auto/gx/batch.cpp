// generated from bindings/gx/batch.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/Node.h"
#include "scene/ParallaxNode.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_SpriteBatchNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SpriteBatchNode();
    made->autorelease();
    luaconv_push_object(L, "gx.SpriteBatchNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:SpriteBatchNode", argc, 0);
}

static int lua_gx_SpriteBatchNode_appendChild(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_appendChild", "gx.SpriteBatchNode:appendChild", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:appendChild") && ok;
      if (ok) {
        cobj->appendChild(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_appendChild", "gx.SpriteBatchNode:appendChild", "gx.Sprite");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:appendChild", argc, 1);
}

static int lua_gx_SpriteBatchNode_reorderBatch(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_reorderBatch", "gx.SpriteBatchNode:reorderBatch", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.SpriteBatchNode:reorderBatch") && ok;
      if (ok) {
        cobj->reorderBatch(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_reorderBatch", "gx.SpriteBatchNode:reorderBatch", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:reorderBatch", argc, 1);
}

static int lua_gx_SpriteBatchNode_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_getTexture", "gx.SpriteBatchNode:getTexture", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:getTexture", argc, 0);
}

static int lua_gx_SpriteBatchNode_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_setTexture", "gx.SpriteBatchNode:setTexture", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteBatchNode:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_setTexture", "gx.SpriteBatchNode:setTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:setTexture", argc, 1);
}

static int lua_gx_SpriteBatchNode_removeChildAtIndex(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_removeChildAtIndex", "gx.SpriteBatchNode:removeChildAtIndex", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      ssize_t arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.SpriteBatchNode:removeChildAtIndex") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gx.SpriteBatchNode:removeChildAtIndex") && ok;
      if (ok) {
        cobj->removeChildAtIndex(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_removeChildAtIndex", "gx.SpriteBatchNode:removeChildAtIndex", "long,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:removeChildAtIndex", argc, 2);
}

static int lua_gx_SpriteBatchNode_removeSpriteFromAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_removeSpriteFromAtlas", "gx.SpriteBatchNode:removeSpriteFromAtlas", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:removeSpriteFromAtlas") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->removeSpriteFromAtlas(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_removeSpriteFromAtlas", "gx.SpriteBatchNode:removeSpriteFromAtlas", "gx.Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:removeSpriteFromAtlas", argc, 1);
}

static int lua_gx_SpriteBatchNode_addSpriteWithoutQuad(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_addSpriteWithoutQuad", "gx.SpriteBatchNode:addSpriteWithoutQuad", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Sprite* arg1 = nullptr;
      int32_t arg2{};
      int32_t arg3{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:addSpriteWithoutQuad") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.SpriteBatchNode:addSpriteWithoutQuad") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.SpriteBatchNode:addSpriteWithoutQuad") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SpriteBatchNode", cobj->addSpriteWithoutQuad(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_addSpriteWithoutQuad", "gx.SpriteBatchNode:addSpriteWithoutQuad", "gx.Sprite,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:addSpriteWithoutQuad", argc, 3);
}

static int lua_gx_SpriteBatchNode_atlasIndexForChild(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_atlasIndexForChild", "gx.SpriteBatchNode:atlasIndexForChild", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Sprite* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:atlasIndexForChild") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.SpriteBatchNode:atlasIndexForChild") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->atlasIndexForChild(arg1, arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_atlasIndexForChild", "gx.SpriteBatchNode:atlasIndexForChild", "gx.Sprite!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:atlasIndexForChild", argc, 2);
}

static int lua_gx_SpriteBatchNode_increaseAtlasCapacity(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_increaseAtlasCapacity", "gx.SpriteBatchNode:increaseAtlasCapacity", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->increaseAtlasCapacity();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:increaseAtlasCapacity", argc, 0);
}

static int lua_gx_SpriteBatchNode_lowestAtlasIndexInChild(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_lowestAtlasIndexInChild", "gx.SpriteBatchNode:lowestAtlasIndexInChild", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:lowestAtlasIndexInChild") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->lowestAtlasIndexInChild(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_lowestAtlasIndexInChild", "gx.SpriteBatchNode:lowestAtlasIndexInChild", "gx.Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:lowestAtlasIndexInChild", argc, 1);
}

static int lua_gx_SpriteBatchNode_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_getBlendFunc", "gx.SpriteBatchNode:getBlendFunc", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:getBlendFunc", argc, 0);
}

static int lua_gx_SpriteBatchNode_initWithTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_initWithTexture", "gx.SpriteBatchNode:initWithTexture", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      ssize_t arg2 = 29;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteBatchNode:initWithTexture") && ok;
      ok = (argc < 2 || luaconv_read_ssize(L, 3, &arg2, "gx.SpriteBatchNode:initWithTexture")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_initWithTexture", "gx.SpriteBatchNode:initWithTexture", "gx.Texture2D,long=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:initWithTexture", argc, 1);
}

static int lua_gx_SpriteBatchNode_setTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_setTextureAtlas", "gx.SpriteBatchNode:setTextureAtlas", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TextureAtlas* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.TextureAtlas", &arg1, "gx.SpriteBatchNode:setTextureAtlas") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTextureAtlas(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_setTextureAtlas", "gx.SpriteBatchNode:setTextureAtlas", "gx.TextureAtlas!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:setTextureAtlas", argc, 1);
}

static int lua_gx_SpriteBatchNode_reserveCapacity(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_reserveCapacity", "gx.SpriteBatchNode:reserveCapacity", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.SpriteBatchNode:reserveCapacity") && ok;
      if (ok) {
        cobj->reserveCapacity(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_reserveCapacity", "gx.SpriteBatchNode:reserveCapacity", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:reserveCapacity", argc, 1);
}

static int lua_gx_SpriteBatchNode_removeAllChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_removeAllChildrenWithCleanup", "gx.SpriteBatchNode:removeAllChildrenWithCleanup", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.SpriteBatchNode:removeAllChildrenWithCleanup") && ok;
      if (ok) {
        cobj->removeAllChildrenWithCleanup(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_removeAllChildrenWithCleanup", "gx.SpriteBatchNode:removeAllChildrenWithCleanup", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:removeAllChildrenWithCleanup", argc, 1);
}

static int lua_gx_SpriteBatchNode_insertQuadFromSprite(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_insertQuadFromSprite", "gx.SpriteBatchNode:insertQuadFromSprite", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Sprite* arg1 = nullptr;
      ssize_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:insertQuadFromSprite") && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gx.SpriteBatchNode:insertQuadFromSprite") && ok;
      if (ok) {
        cobj->insertQuadFromSprite(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_insertQuadFromSprite", "gx.SpriteBatchNode:insertQuadFromSprite", "gx.Sprite,long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:insertQuadFromSprite", argc, 2);
}

static int lua_gx_SpriteBatchNode_initWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_initWithFile", "gx.SpriteBatchNode:initWithFile", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      ssize_t arg2 = 29;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteBatchNode:initWithFile") && ok;
      ok = (argc < 2 || luaconv_read_ssize(L, 3, &arg2, "gx.SpriteBatchNode:initWithFile")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithFile(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_initWithFile", "gx.SpriteBatchNode:initWithFile", "string,long=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:initWithFile", argc, 1);
}

int lua_gx_SpriteBatchNode_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_setBlendFunc", "gx.SpriteBatchNode:setBlendFunc", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.SpriteBatchNode:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_setBlendFunc", "gx.SpriteBatchNode:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:setBlendFunc", argc, 1);
}

static int lua_gx_SpriteBatchNode_rebuildIndexInOrder(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_rebuildIndexInOrder", "gx.SpriteBatchNode:rebuildIndexInOrder", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Sprite* arg1 = nullptr;
      ssize_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:rebuildIndexInOrder") && arg1 != nullptr) && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gx.SpriteBatchNode:rebuildIndexInOrder") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->rebuildIndexInOrder(arg1, arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_rebuildIndexInOrder", "gx.SpriteBatchNode:rebuildIndexInOrder", "gx.Sprite!,long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:rebuildIndexInOrder", argc, 2);
}

static int lua_gx_SpriteBatchNode_getTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_getTextureAtlas", "gx.SpriteBatchNode:getTextureAtlas", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TextureAtlas", cobj->getTextureAtlas());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:getTextureAtlas", argc, 0);
}

static int lua_gx_SpriteBatchNode_highestAtlasIndexInChild(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteBatchNode*>(gx::luaSelfOfType(L, "gx.SpriteBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteBatchNode_highestAtlasIndexInChild", "gx.SpriteBatchNode:highestAtlasIndexInChild", "gx.SpriteBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.SpriteBatchNode:highestAtlasIndexInChild") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->highestAtlasIndexInChild(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_highestAtlasIndexInChild", "gx.SpriteBatchNode:highestAtlasIndexInChild", "gx.Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteBatchNode:highestAtlasIndexInChild", argc, 1);
}

static int lua_gx_SpriteBatchNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      ssize_t arg2 = 29;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteBatchNode:create") && ok;
      ok = (argc < 2 || luaconv_read_ssize(L, 3, &arg2, "gx.SpriteBatchNode:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SpriteBatchNode", gx::SpriteBatchNode::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_create", "gx.SpriteBatchNode:create", "string,long=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SpriteBatchNode:create", argc, 1);
}

static int lua_gx_SpriteBatchNode_createWithTexture(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      ssize_t arg2 = 29;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteBatchNode:createWithTexture") && ok;
      ok = (argc < 2 || luaconv_read_ssize(L, 3, &arg2, "gx.SpriteBatchNode:createWithTexture")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SpriteBatchNode", gx::SpriteBatchNode::createWithTexture(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteBatchNode_createWithTexture", "gx.SpriteBatchNode:createWithTexture", "gx.Texture2D,long=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SpriteBatchNode:createWithTexture", argc, 1);
}

int register_cc_SpriteBatchNode(lua_State* L) {
  tolua_usertype(L, "gx.SpriteBatchNode");
  gx::luaDeclareClass(L, "SpriteBatchNode", "gx.SpriteBatchNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "SpriteBatchNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SpriteBatchNode_constructor>);
  gx::luaClassFunction(L, "appendChild", gx::luaGuarded<lua_gx_SpriteBatchNode_appendChild>);
  gx::luaClassFunction(L, "reorderBatch", gx::luaGuarded<lua_gx_SpriteBatchNode_reorderBatch>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_SpriteBatchNode_getTexture>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_SpriteBatchNode_setTexture>);
  gx::luaClassFunction(L, "removeChildAtIndex", gx::luaGuarded<lua_gx_SpriteBatchNode_removeChildAtIndex>);
  gx::luaClassFunction(L, "removeSpriteFromAtlas", gx::luaGuarded<lua_gx_SpriteBatchNode_removeSpriteFromAtlas>);
  gx::luaClassFunction(L, "addSpriteWithoutQuad", gx::luaGuarded<lua_gx_SpriteBatchNode_addSpriteWithoutQuad>);
  gx::luaClassFunction(L, "atlasIndexForChild", gx::luaGuarded<lua_gx_SpriteBatchNode_atlasIndexForChild>);
  gx::luaClassFunction(L, "increaseAtlasCapacity", gx::luaGuarded<lua_gx_SpriteBatchNode_increaseAtlasCapacity>);
  gx::luaClassFunction(L, "lowestAtlasIndexInChild", gx::luaGuarded<lua_gx_SpriteBatchNode_lowestAtlasIndexInChild>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_SpriteBatchNode_getBlendFunc>);
  gx::luaClassFunction(L, "initWithTexture", gx::luaGuarded<lua_gx_SpriteBatchNode_initWithTexture>);
  gx::luaClassFunction(L, "setTextureAtlas", gx::luaGuarded<lua_gx_SpriteBatchNode_setTextureAtlas>);
  gx::luaClassFunction(L, "reserveCapacity", gx::luaGuarded<lua_gx_SpriteBatchNode_reserveCapacity>);
  gx::luaClassFunction(L, "removeAllChildrenWithCleanup", gx::luaGuarded<lua_gx_SpriteBatchNode_removeAllChildrenWithCleanup>);
  gx::luaClassFunction(L, "insertQuadFromSprite", gx::luaGuarded<lua_gx_SpriteBatchNode_insertQuadFromSprite>);
  gx::luaClassFunction(L, "initWithFile", gx::luaGuarded<lua_gx_SpriteBatchNode_initWithFile>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_SpriteBatchNode_setBlendFunc>);
  gx::luaClassFunction(L, "rebuildIndexInOrder", gx::luaGuarded<lua_gx_SpriteBatchNode_rebuildIndexInOrder>);
  gx::luaClassFunction(L, "getTextureAtlas", gx::luaGuarded<lua_gx_SpriteBatchNode_getTextureAtlas>);
  gx::luaClassFunction(L, "highestAtlasIndexInChild", gx::luaGuarded<lua_gx_SpriteBatchNode_highestAtlasIndexInChild>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SpriteBatchNode_create>);
  gx::luaClassFunction(L, "createWithTexture", gx::luaGuarded<lua_gx_SpriteBatchNode_createWithTexture>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SpriteBatchNode>("SpriteBatchNode", "gx.SpriteBatchNode");
  return 1;
}

static int lua_gx_ParallaxNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParallaxNode();
    made->autorelease();
    luaconv_push_object(L, "gx.ParallaxNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParallaxNode:ParallaxNode", argc, 0);
}

static int lua_gx_ParallaxNode_addChild(lua_State* L) {
  auto* cobj = static_cast<gx::ParallaxNode*>(gx::luaSelfOfType(L, "gx.ParallaxNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParallaxNode_addChild", "gx.ParallaxNode:addChild", "gx.ParallaxNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      gx::Node* arg1 = nullptr;
      int32_t arg2{};
      gx::Vec2 arg3{};
      gx::Vec2 arg4{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ParallaxNode:addChild") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ParallaxNode:addChild") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.ParallaxNode:addChild") && ok;
      ok = luaconv_read_vec2(L, 5, &arg4, "gx.ParallaxNode:addChild") && ok;
      if (ok) {
        cobj->addChild(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParallaxNode_addChild", "gx.ParallaxNode:addChild", "gx.Node!,int,Vec2,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParallaxNode:addChild", argc, 4);
}

static int lua_gx_ParallaxNode_removeAllChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::ParallaxNode*>(gx::luaSelfOfType(L, "gx.ParallaxNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParallaxNode_removeAllChildrenWithCleanup", "gx.ParallaxNode:removeAllChildrenWithCleanup", "gx.ParallaxNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ParallaxNode:removeAllChildrenWithCleanup") && ok;
      if (ok) {
        cobj->removeAllChildrenWithCleanup(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParallaxNode_removeAllChildrenWithCleanup", "gx.ParallaxNode:removeAllChildrenWithCleanup", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParallaxNode:removeAllChildrenWithCleanup", argc, 1);
}

static int lua_gx_ParallaxNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParallaxNode", gx::ParallaxNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParallaxNode:create", argc, 0);
}

int register_cc_ParallaxNode(lua_State* L) {
  tolua_usertype(L, "gx.ParallaxNode");
  gx::luaDeclareClass(L, "ParallaxNode", "gx.ParallaxNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "ParallaxNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParallaxNode_constructor>);
  gx::luaClassFunction(L, "addChild", gx::luaGuarded<lua_gx_ParallaxNode_addChild>);
  gx::luaClassFunction(L, "removeAllChildrenWithCleanup", gx::luaGuarded<lua_gx_ParallaxNode_removeAllChildrenWithCleanup>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParallaxNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParallaxNode>("ParallaxNode", "gx.ParallaxNode");
  return 1;
}

// generated from bindings/gx/caches.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Value.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Animation.h"
#include "scene/AnimationCache.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_TextureCache_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TextureCache();
    made->autorelease();
    luaconv_push_object(L, "gx.TextureCache", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:TextureCache", argc, 0);
}

static int lua_gx_TextureCache_reloadTexture(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_reloadTexture", "gx.TextureCache:reloadTexture", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:reloadTexture") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->reloadTexture(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_reloadTexture", "gx.TextureCache:reloadTexture", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:reloadTexture", argc, 1);
}

static int lua_gx_TextureCache_unbindAllImageAsync(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_unbindAllImageAsync", "gx.TextureCache:unbindAllImageAsync", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unbindAllImageAsync();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:unbindAllImageAsync", argc, 0);
}

static int lua_gx_TextureCache_removeTextureForKey(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_removeTextureForKey", "gx.TextureCache:removeTextureForKey", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:removeTextureForKey") && ok;
      if (ok) {
        cobj->removeTextureForKey(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_removeTextureForKey", "gx.TextureCache:removeTextureForKey", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:removeTextureForKey", argc, 1);
}

static int lua_gx_TextureCache_removeAllTextures(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_removeAllTextures", "gx.TextureCache:removeAllTextures", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllTextures();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:removeAllTextures", argc, 0);
}

static int lua_gx_TextureCache_getDescription(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_getDescription", "gx.TextureCache:getDescription", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getDescription());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:getDescription", argc, 0);
}

static int lua_gx_TextureCache_getCachedTextureInfo(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_getCachedTextureInfo", "gx.TextureCache:getCachedTextureInfo", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getCachedTextureInfo());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:getCachedTextureInfo", argc, 0);
}

static int lua_gx_TextureCache_addImage(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_addImage", "gx.TextureCache:addImage", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:addImage")) {
      luaconv_push_object(L, "gx.Texture2D", cobj->addImage(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Image* arg1 = nullptr;
    std::string arg2{};
    if (luaconv_read_object(L, 2, "gx.Image", &arg1, "gx.TextureCache:addImage") && luaconv_read_std_string(L, 3, &arg2, "gx.TextureCache:addImage")) {
      luaconv_push_object(L, "gx.Texture2D", cobj->addImage(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:addImage", argc, 1, "string|gx.Image,string");
}

static int lua_gx_TextureCache_unbindImageAsync(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_unbindImageAsync", "gx.TextureCache:unbindImageAsync", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:unbindImageAsync") && ok;
      if (ok) {
        cobj->unbindImageAsync(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_unbindImageAsync", "gx.TextureCache:unbindImageAsync", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:unbindImageAsync", argc, 1);
}

static int lua_gx_TextureCache_getTextureForKey(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_getTextureForKey", "gx.TextureCache:getTextureForKey", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:getTextureForKey") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Texture2D", cobj->getTextureForKey(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_getTextureForKey", "gx.TextureCache:getTextureForKey", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:getTextureForKey", argc, 1);
}

static int lua_gx_TextureCache_getTextureFilePath(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_getTextureFilePath", "gx.TextureCache:getTextureFilePath", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.TextureCache:getTextureFilePath") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getTextureFilePath(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_getTextureFilePath", "gx.TextureCache:getTextureFilePath", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:getTextureFilePath", argc, 1);
}

static int lua_gx_TextureCache_renameTextureWithKey(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_renameTextureWithKey", "gx.TextureCache:renameTextureWithKey", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:renameTextureWithKey") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TextureCache:renameTextureWithKey") && ok;
      if (ok) {
        cobj->renameTextureWithKey(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_renameTextureWithKey", "gx.TextureCache:renameTextureWithKey", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:renameTextureWithKey", argc, 2);
}

static int lua_gx_TextureCache_removeUnusedTextures(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_removeUnusedTextures", "gx.TextureCache:removeUnusedTextures", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeUnusedTextures();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:removeUnusedTextures", argc, 0);
}

static int lua_gx_TextureCache_getTotalTextureMemory(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_getTotalTextureMemory", "gx.TextureCache:getTotalTextureMemory", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTotalTextureMemory()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:getTotalTextureMemory", argc, 0);
}

static int lua_gx_TextureCache_removeTexture(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_removeTexture", "gx.TextureCache:removeTexture", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.TextureCache:removeTexture") && ok;
      if (ok) {
        cobj->removeTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_removeTexture", "gx.TextureCache:removeTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:removeTexture", argc, 1);
}

static int lua_gx_TextureCache_waitForQuit(lua_State* L) {
  auto* cobj = static_cast<gx::TextureCache*>(gx::luaSelfOfType(L, "gx.TextureCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TextureCache_waitForQuit", "gx.TextureCache:waitForQuit", "gx.TextureCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->waitForQuit();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TextureCache:waitForQuit", argc, 0);
}

static int lua_gx_TextureCache_setETC1AlphaFileSuffix(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TextureCache:setETC1AlphaFileSuffix") && ok;
      if (ok) {
        gx::TextureCache::setETC1AlphaFileSuffix(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TextureCache_setETC1AlphaFileSuffix", "gx.TextureCache:setETC1AlphaFileSuffix", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TextureCache:setETC1AlphaFileSuffix", argc, 1);
}

static int lua_gx_TextureCache_getETC1AlphaFileSuffix(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, gx::TextureCache::getETC1AlphaFileSuffix());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TextureCache:getETC1AlphaFileSuffix", argc, 0);
}

int register_cc_TextureCache(lua_State* L) {
  tolua_usertype(L, "gx.TextureCache");
  gx::luaDeclareClass(L, "TextureCache", "gx.TextureCache", "gx.Ref", nullptr);
  tolua_beginmodule(L, "TextureCache");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TextureCache_constructor>);
  gx::luaClassFunction(L, "reloadTexture", gx::luaGuarded<lua_gx_TextureCache_reloadTexture>);
  gx::luaClassFunction(L, "unbindAllImageAsync", gx::luaGuarded<lua_gx_TextureCache_unbindAllImageAsync>);
  gx::luaClassFunction(L, "removeTextureForKey", gx::luaGuarded<lua_gx_TextureCache_removeTextureForKey>);
  gx::luaClassFunction(L, "removeAllTextures", gx::luaGuarded<lua_gx_TextureCache_removeAllTextures>);
  gx::luaClassFunction(L, "getDescription", gx::luaGuarded<lua_gx_TextureCache_getDescription>);
  gx::luaClassFunction(L, "getCachedTextureInfo", gx::luaGuarded<lua_gx_TextureCache_getCachedTextureInfo>);
  gx::luaClassFunction(L, "addImage", gx::luaGuarded<lua_gx_TextureCache_addImage>);
  gx::luaClassFunction(L, "unbindImageAsync", gx::luaGuarded<lua_gx_TextureCache_unbindImageAsync>);
  gx::luaClassFunction(L, "getTextureForKey", gx::luaGuarded<lua_gx_TextureCache_getTextureForKey>);
  gx::luaClassFunction(L, "getTextureFilePath", gx::luaGuarded<lua_gx_TextureCache_getTextureFilePath>);
  gx::luaClassFunction(L, "renameTextureWithKey", gx::luaGuarded<lua_gx_TextureCache_renameTextureWithKey>);
  gx::luaClassFunction(L, "removeUnusedTextures", gx::luaGuarded<lua_gx_TextureCache_removeUnusedTextures>);
  gx::luaClassFunction(L, "getTotalTextureMemory", gx::luaGuarded<lua_gx_TextureCache_getTotalTextureMemory>);
  gx::luaClassFunction(L, "removeTexture", gx::luaGuarded<lua_gx_TextureCache_removeTexture>);
  gx::luaClassFunction(L, "waitForQuit", gx::luaGuarded<lua_gx_TextureCache_waitForQuit>);
  gx::luaClassFunction(L, "setETC1AlphaFileSuffix", gx::luaGuarded<lua_gx_TextureCache_setETC1AlphaFileSuffix>);
  gx::luaClassFunction(L, "getETC1AlphaFileSuffix", gx::luaGuarded<lua_gx_TextureCache_getETC1AlphaFileSuffix>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TextureCache>("TextureCache", "gx.TextureCache");
  return 1;
}

static int lua_gx_SpriteFrameCache_reloadTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_reloadTexture", "gx.SpriteFrameCache:reloadTexture", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:reloadTexture") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->reloadTexture(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_reloadTexture", "gx.SpriteFrameCache:reloadTexture", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:reloadTexture", argc, 1);
}

static int lua_gx_SpriteFrameCache_addSpriteFramesWithFileContent(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_addSpriteFramesWithFileContent", "gx.SpriteFrameCache:addSpriteFramesWithFileContent", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Texture2D* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:addSpriteFramesWithFileContent") && ok;
      ok = luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.SpriteFrameCache:addSpriteFramesWithFileContent") && ok;
      if (ok) {
        cobj->addSpriteFramesWithFileContent(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_addSpriteFramesWithFileContent", "gx.SpriteFrameCache:addSpriteFramesWithFileContent", "string,gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:addSpriteFramesWithFileContent", argc, 2);
}

static int lua_gx_SpriteFrameCache_addSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_addSpriteFrame", "gx.SpriteFrameCache:addSpriteFrame", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      std::string arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.SpriteFrameCache:addSpriteFrame") && arg1 != nullptr) && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.SpriteFrameCache:addSpriteFrame") && ok;
      if (ok) {
        cobj->addSpriteFrame(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_addSpriteFrame", "gx.SpriteFrameCache:addSpriteFrame", "gx.SpriteFrame!,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:addSpriteFrame", argc, 2);
}

static int lua_gx_SpriteFrameCache_addSpriteFramesWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_addSpriteFramesWithFile", "gx.SpriteFrameCache:addSpriteFrames", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:addSpriteFramesWithFile")) {
      cobj->addSpriteFramesWithFile(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:addSpriteFramesWithFile") && luaconv_read_std_string(L, 3, &arg2, "gx.SpriteFrameCache:addSpriteFramesWithFile")) {
      cobj->addSpriteFramesWithFile(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Texture2D* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:addSpriteFramesWithFile") && luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.SpriteFrameCache:addSpriteFramesWithFile")) {
      cobj->addSpriteFramesWithFile(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:addSpriteFramesWithFile", argc, 2, "string|string,string|string,gx.Texture2D", "gx.SpriteFrameCache:addSpriteFrames");
}

static int lua_gx_SpriteFrameCache_getSpriteFrameByName(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_getSpriteFrameByName", "gx.SpriteFrameCache:getSpriteFrame", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:getSpriteFrameByName") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SpriteFrame", cobj->getSpriteFrameByName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_getSpriteFrameByName", "gx.SpriteFrameCache:getSpriteFrame", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:getSpriteFrameByName", argc, 1);
}

static int lua_gx_SpriteFrameCache_removeSpriteFramesFromFile(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_removeSpriteFramesFromFile", "gx.SpriteFrameCache:removeSpriteFramesFromFile", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:removeSpriteFramesFromFile") && ok;
      if (ok) {
        cobj->removeSpriteFramesFromFile(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_removeSpriteFramesFromFile", "gx.SpriteFrameCache:removeSpriteFramesFromFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:removeSpriteFramesFromFile", argc, 1);
}

static int lua_gx_SpriteFrameCache_init(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_init", "gx.SpriteFrameCache:init", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:init", argc, 0);
}

static int lua_gx_SpriteFrameCache_removeSpriteFrames(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_removeSpriteFrames", "gx.SpriteFrameCache:removeSpriteFrames", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeSpriteFrames();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:removeSpriteFrames", argc, 0);
}

static int lua_gx_SpriteFrameCache_removeUnusedSpriteFrames(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_removeUnusedSpriteFrames", "gx.SpriteFrameCache:removeUnusedSpriteFrames", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeUnusedSpriteFrames();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:removeUnusedSpriteFrames", argc, 0);
}

static int lua_gx_SpriteFrameCache_removeSpriteFramesFromFileContent(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_removeSpriteFramesFromFileContent", "gx.SpriteFrameCache:removeSpriteFramesFromFileContent", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:removeSpriteFramesFromFileContent") && ok;
      if (ok) {
        cobj->removeSpriteFramesFromFileContent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_removeSpriteFramesFromFileContent", "gx.SpriteFrameCache:removeSpriteFramesFromFileContent", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:removeSpriteFramesFromFileContent", argc, 1);
}

static int lua_gx_SpriteFrameCache_removeSpriteFrameByName(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_removeSpriteFrameByName", "gx.SpriteFrameCache:removeSpriteFrameByName", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:removeSpriteFrameByName") && ok;
      if (ok) {
        cobj->removeSpriteFrameByName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_removeSpriteFrameByName", "gx.SpriteFrameCache:removeSpriteFrameByName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:removeSpriteFrameByName", argc, 1);
}

static int lua_gx_SpriteFrameCache_isSpriteFramesWithFileLoaded(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_isSpriteFramesWithFileLoaded", "gx.SpriteFrameCache:isSpriteFramesWithFileLoaded", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.SpriteFrameCache:isSpriteFramesWithFileLoaded") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isSpriteFramesWithFileLoaded(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_isSpriteFramesWithFileLoaded", "gx.SpriteFrameCache:isSpriteFramesWithFileLoaded", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:isSpriteFramesWithFileLoaded", argc, 1);
}

static int lua_gx_SpriteFrameCache_removeSpriteFramesFromTexture(lua_State* L) {
  auto* cobj = static_cast<gx::SpriteFrameCache*>(gx::luaSelfOfType(L, "gx.SpriteFrameCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SpriteFrameCache_removeSpriteFramesFromTexture", "gx.SpriteFrameCache:removeSpriteFramesFromTexture", "gx.SpriteFrameCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.SpriteFrameCache:removeSpriteFramesFromTexture") && ok;
      if (ok) {
        cobj->removeSpriteFramesFromTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SpriteFrameCache_removeSpriteFramesFromTexture", "gx.SpriteFrameCache:removeSpriteFramesFromTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SpriteFrameCache:removeSpriteFramesFromTexture", argc, 1);
}

static int lua_gx_SpriteFrameCache_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::SpriteFrameCache::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SpriteFrameCache:destroyInstance", argc, 0);
}

static int lua_gx_SpriteFrameCache_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SpriteFrameCache", gx::SpriteFrameCache::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SpriteFrameCache:getInstance", argc, 0);
}

int register_cc_SpriteFrameCache(lua_State* L) {
  tolua_usertype(L, "gx.SpriteFrameCache");
  gx::luaDeclareClass(L, "SpriteFrameCache", "gx.SpriteFrameCache", "gx.Ref", nullptr);
  tolua_beginmodule(L, "SpriteFrameCache");
  gx::luaClassFunction(L, "reloadTexture", gx::luaGuarded<lua_gx_SpriteFrameCache_reloadTexture>);
  gx::luaClassFunction(L, "addSpriteFramesWithFileContent", gx::luaGuarded<lua_gx_SpriteFrameCache_addSpriteFramesWithFileContent>);
  gx::luaClassFunction(L, "addSpriteFrame", gx::luaGuarded<lua_gx_SpriteFrameCache_addSpriteFrame>);
  gx::luaClassFunction(L, "addSpriteFrames", gx::luaGuarded<lua_gx_SpriteFrameCache_addSpriteFramesWithFile>);
  gx::luaClassFunction(L, "getSpriteFrame", gx::luaGuarded<lua_gx_SpriteFrameCache_getSpriteFrameByName>);
  gx::luaClassFunction(L, "removeSpriteFramesFromFile", gx::luaGuarded<lua_gx_SpriteFrameCache_removeSpriteFramesFromFile>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_SpriteFrameCache_init>);
  gx::luaClassFunction(L, "removeSpriteFrames", gx::luaGuarded<lua_gx_SpriteFrameCache_removeSpriteFrames>);
  gx::luaClassFunction(L, "removeUnusedSpriteFrames", gx::luaGuarded<lua_gx_SpriteFrameCache_removeUnusedSpriteFrames>);
  gx::luaClassFunction(L, "removeSpriteFramesFromFileContent", gx::luaGuarded<lua_gx_SpriteFrameCache_removeSpriteFramesFromFileContent>);
  gx::luaClassFunction(L, "removeSpriteFrameByName", gx::luaGuarded<lua_gx_SpriteFrameCache_removeSpriteFrameByName>);
  gx::luaClassFunction(L, "isSpriteFramesWithFileLoaded", gx::luaGuarded<lua_gx_SpriteFrameCache_isSpriteFramesWithFileLoaded>);
  gx::luaClassFunction(L, "removeSpriteFramesFromTexture", gx::luaGuarded<lua_gx_SpriteFrameCache_removeSpriteFramesFromTexture>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_SpriteFrameCache_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_SpriteFrameCache_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SpriteFrameCache>("SpriteFrameCache", "gx.SpriteFrameCache");
  return 1;
}

static int lua_gx_AnimationCache_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::AnimationCache();
    made->autorelease();
    luaconv_push_object(L, "gx.AnimationCache", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:AnimationCache", argc, 0);
}

static int lua_gx_AnimationCache_getAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationCache*>(gx::luaSelfOfType(L, "gx.AnimationCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationCache_getAnimation", "gx.AnimationCache:getAnimation", "gx.AnimationCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.AnimationCache:getAnimation") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Animation", cobj->getAnimation(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationCache_getAnimation", "gx.AnimationCache:getAnimation", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:getAnimation", argc, 1);
}

static int lua_gx_AnimationCache_addAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationCache*>(gx::luaSelfOfType(L, "gx.AnimationCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationCache_addAnimation", "gx.AnimationCache:addAnimation", "gx.AnimationCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Animation* arg1 = nullptr;
      std::string arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Animation", &arg1, "gx.AnimationCache:addAnimation") && arg1 != nullptr) && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.AnimationCache:addAnimation") && ok;
      if (ok) {
        cobj->addAnimation(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationCache_addAnimation", "gx.AnimationCache:addAnimation", "gx.Animation!,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:addAnimation", argc, 2);
}

static int lua_gx_AnimationCache_init(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationCache*>(gx::luaSelfOfType(L, "gx.AnimationCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationCache_init", "gx.AnimationCache:init", "gx.AnimationCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:init", argc, 0);
}

static int lua_gx_AnimationCache_addAnimationsWithDictionary(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationCache*>(gx::luaSelfOfType(L, "gx.AnimationCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationCache_addAnimationsWithDictionary", "gx.AnimationCache:addAnimationsWithDictionary", "gx.AnimationCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ValueMap arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.AnimationCache:addAnimationsWithDictionary") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.AnimationCache:addAnimationsWithDictionary") && ok;
      if (ok) {
        cobj->addAnimationsWithDictionary(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationCache_addAnimationsWithDictionary", "gx.AnimationCache:addAnimationsWithDictionary", "ValueMap,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:addAnimationsWithDictionary", argc, 2);
}

static int lua_gx_AnimationCache_removeAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationCache*>(gx::luaSelfOfType(L, "gx.AnimationCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationCache_removeAnimation", "gx.AnimationCache:removeAnimation", "gx.AnimationCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.AnimationCache:removeAnimation") && ok;
      if (ok) {
        cobj->removeAnimation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationCache_removeAnimation", "gx.AnimationCache:removeAnimation", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:removeAnimation", argc, 1);
}

static int lua_gx_AnimationCache_addAnimationsWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::AnimationCache*>(gx::luaSelfOfType(L, "gx.AnimationCache"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AnimationCache_addAnimationsWithFile", "gx.AnimationCache:addAnimations", "gx.AnimationCache");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.AnimationCache:addAnimationsWithFile") && ok;
      if (ok) {
        cobj->addAnimationsWithFile(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AnimationCache_addAnimationsWithFile", "gx.AnimationCache:addAnimations", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AnimationCache:addAnimationsWithFile", argc, 1);
}

static int lua_gx_AnimationCache_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::AnimationCache::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AnimationCache:destroyInstance", argc, 0);
}

static int lua_gx_AnimationCache_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.AnimationCache", gx::AnimationCache::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AnimationCache:getInstance", argc, 0);
}

int register_cc_AnimationCache(lua_State* L) {
  tolua_usertype(L, "gx.AnimationCache");
  gx::luaDeclareClass(L, "AnimationCache", "gx.AnimationCache", "gx.Ref", nullptr);
  tolua_beginmodule(L, "AnimationCache");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_AnimationCache_constructor>);
  gx::luaClassFunction(L, "getAnimation", gx::luaGuarded<lua_gx_AnimationCache_getAnimation>);
  gx::luaClassFunction(L, "addAnimation", gx::luaGuarded<lua_gx_AnimationCache_addAnimation>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_AnimationCache_init>);
  gx::luaClassFunction(L, "addAnimationsWithDictionary", gx::luaGuarded<lua_gx_AnimationCache_addAnimationsWithDictionary>);
  gx::luaClassFunction(L, "removeAnimation", gx::luaGuarded<lua_gx_AnimationCache_removeAnimation>);
  gx::luaClassFunction(L, "addAnimations", gx::luaGuarded<lua_gx_AnimationCache_addAnimationsWithFile>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_AnimationCache_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_AnimationCache_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AnimationCache>("AnimationCache", "gx.AnimationCache");
  return 1;
}

// generated from bindings/gx/tilemaps.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXObjectGroup.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "actions/tilemaps/TileMapAtlas.h"
#include "base/Color.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_TMXLayer_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TMXLayer();
    made->autorelease();
    luaconv_push_object(L, "gx.TMXLayer", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:TMXLayer", argc, 0);
}

static int lua_gx_TMXLayer_getPositionAt(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getPositionAt", "gx.TMXLayer:getPositionAt", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TMXLayer:getPositionAt") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->getPositionAt(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_getPositionAt", "gx.TMXLayer:getPositionAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getPositionAt", argc, 1);
}

static int lua_gx_TMXLayer_setLayerOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setLayerOrientation", "gx.TMXLayer:setLayerOrientation", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXLayer:setLayerOrientation") && ok;
      if (ok) {
        cobj->setLayerOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_setLayerOrientation", "gx.TMXLayer:setLayerOrientation", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setLayerOrientation", argc, 1);
}

static int lua_gx_TMXLayer_releaseMap(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_releaseMap", "gx.TMXLayer:releaseMap", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->releaseMap();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:releaseMap", argc, 0);
}

static int lua_gx_TMXLayer_getLayerSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getLayerSize", "gx.TMXLayer:getLayerSize", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getLayerSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getLayerSize", argc, 0);
}

static int lua_gx_TMXLayer_setMapTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setMapTileSize", "gx.TMXLayer:setMapTileSize", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TMXLayer:setMapTileSize") && ok;
      if (ok) {
        cobj->setMapTileSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_setMapTileSize", "gx.TMXLayer:setMapTileSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setMapTileSize", argc, 1);
}

static int lua_gx_TMXLayer_getLayerOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getLayerOrientation", "gx.TMXLayer:getLayerOrientation", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLayerOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getLayerOrientation", argc, 0);
}

static int lua_gx_TMXLayer_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setProperties", "gx.TMXLayer:setProperties", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.TMXLayer:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_setProperties", "gx.TMXLayer:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setProperties", argc, 1);
}

static int lua_gx_TMXLayer_setLayerName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setLayerName", "gx.TMXLayer:setLayerName", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXLayer:setLayerName") && ok;
      if (ok) {
        cobj->setLayerName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_setLayerName", "gx.TMXLayer:setLayerName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setLayerName", argc, 1);
}

static int lua_gx_TMXLayer_removeTileAt(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_removeTileAt", "gx.TMXLayer:removeTileAt", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TMXLayer:removeTileAt") && ok;
      if (ok) {
        cobj->removeTileAt(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_removeTileAt", "gx.TMXLayer:removeTileAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:removeTileAt", argc, 1);
}

static int lua_gx_TMXLayer_initWithTilesetInfo(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_initWithTilesetInfo", "gx.TMXLayer:initWithTilesetInfo", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::TMXTilesetInfo* arg1 = nullptr;
      gx::TMXLayerInfo* arg2 = nullptr;
      gx::TMXMapInfo* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TMXTilesetInfo", &arg1, "gx.TMXLayer:initWithTilesetInfo") && ok;
      ok = (luaconv_read_object(L, 3, "gx.TMXLayerInfo", &arg2, "gx.TMXLayer:initWithTilesetInfo") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gx.TMXMapInfo", &arg3, "gx.TMXLayer:initWithTilesetInfo") && arg3 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTilesetInfo(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_initWithTilesetInfo", "gx.TMXLayer:initWithTilesetInfo", "gx.TMXTilesetInfo,gx.TMXLayerInfo!,gx.TMXMapInfo!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:initWithTilesetInfo", argc, 3);
}

static int lua_gx_TMXLayer_setupTiles(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setupTiles", "gx.TMXLayer:setupTiles", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setupTiles();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setupTiles", argc, 0);
}

static int lua_gx_TMXLayer_setTileGID(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setTileGID", "gx.TMXLayer:setTileGID", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    uint32_t arg1{};
    gx::Vec2 arg2{};
    if (luaconv_read_uint32(L, 2, &arg1, "gx.TMXLayer:setTileGID") && luaconv_read_vec2(L, 3, &arg2, "gx.TMXLayer:setTileGID")) {
      cobj->setTileGID(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    uint32_t arg1{};
    gx::Vec2 arg2{};
    int32_t arg3{};
    if (luaconv_read_uint32(L, 2, &arg1, "gx.TMXLayer:setTileGID") && luaconv_read_vec2(L, 3, &arg2, "gx.TMXLayer:setTileGID") && luaconv_read_int32(L, 4, &arg3, "gx.TMXLayer:setTileGID")) {
      cobj->setTileGID(arg1,arg2,static_cast<uint32_t>(arg3));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setTileGID", argc, 2, "uint,Vec2|uint,Vec2,int");
}

static int lua_gx_TMXLayer_getMapTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getMapTileSize", "gx.TMXLayer:getMapTileSize", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getMapTileSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getMapTileSize", argc, 0);
}

static int lua_gx_TMXLayer_getProperty(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getProperty", "gx.TMXLayer:getProperty", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXLayer:getProperty") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getProperty(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_getProperty", "gx.TMXLayer:getProperty", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getProperty", argc, 1);
}

static int lua_gx_TMXLayer_setLayerSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setLayerSize", "gx.TMXLayer:setLayerSize", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TMXLayer:setLayerSize") && ok;
      if (ok) {
        cobj->setLayerSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_setLayerSize", "gx.TMXLayer:setLayerSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setLayerSize", argc, 1);
}

static int lua_gx_TMXLayer_getLayerName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getLayerName", "gx.TMXLayer:getLayerName", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getLayerName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getLayerName", argc, 0);
}

static int lua_gx_TMXLayer_setTileSet(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setTileSet", "gx.TMXLayer:setTileSet", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TMXTilesetInfo* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TMXTilesetInfo", &arg1, "gx.TMXLayer:setTileSet") && ok;
      if (ok) {
        cobj->setTileSet(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_setTileSet", "gx.TMXLayer:setTileSet", "gx.TMXTilesetInfo");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:setTileSet", argc, 1);
}

static int lua_gx_TMXLayer_getTileSet(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getTileSet", "gx.TMXLayer:getTileSet", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TMXTilesetInfo", cobj->getTileSet());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getTileSet", argc, 0);
}

static int lua_gx_TMXLayer_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getProperties", "gx.TMXLayer:getProperties", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getProperties", argc, 0);
}

static int lua_gx_TMXLayer_getTileAt(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayer*>(gx::luaSelfOfType(L, "gx.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getTileAt", "gx.TMXLayer:getTileAt", "gx.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TMXLayer:getTileAt") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite", cobj->getTileAt(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_getTileAt", "gx.TMXLayer:getTileAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayer:getTileAt", argc, 1);
}

static int lua_gx_TMXLayer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::TMXTilesetInfo* arg1 = nullptr;
      gx::TMXLayerInfo* arg2 = nullptr;
      gx::TMXMapInfo* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TMXTilesetInfo", &arg1, "gx.TMXLayer:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.TMXLayerInfo", &arg2, "gx.TMXLayer:create") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gx.TMXMapInfo", &arg3, "gx.TMXLayer:create") && arg3 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXLayer", gx::TMXLayer::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayer_create", "gx.TMXLayer:create", "gx.TMXTilesetInfo,gx.TMXLayerInfo!,gx.TMXMapInfo!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TMXLayer:create", argc, 3);
}

int register_cc_TMXLayer(lua_State* L) {
  tolua_usertype(L, "gx.TMXLayer");
  gx::luaDeclareClass(L, "TMXLayer", "gx.TMXLayer", "gx.SpriteBatchNode", nullptr);
  tolua_beginmodule(L, "TMXLayer");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TMXLayer_constructor>);
  gx::luaClassFunction(L, "getPositionAt", gx::luaGuarded<lua_gx_TMXLayer_getPositionAt>);
  gx::luaClassFunction(L, "setLayerOrientation", gx::luaGuarded<lua_gx_TMXLayer_setLayerOrientation>);
  gx::luaClassFunction(L, "releaseMap", gx::luaGuarded<lua_gx_TMXLayer_releaseMap>);
  gx::luaClassFunction(L, "getLayerSize", gx::luaGuarded<lua_gx_TMXLayer_getLayerSize>);
  gx::luaClassFunction(L, "setMapTileSize", gx::luaGuarded<lua_gx_TMXLayer_setMapTileSize>);
  gx::luaClassFunction(L, "getLayerOrientation", gx::luaGuarded<lua_gx_TMXLayer_getLayerOrientation>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_TMXLayer_setProperties>);
  gx::luaClassFunction(L, "setLayerName", gx::luaGuarded<lua_gx_TMXLayer_setLayerName>);
  gx::luaClassFunction(L, "removeTileAt", gx::luaGuarded<lua_gx_TMXLayer_removeTileAt>);
  gx::luaClassFunction(L, "initWithTilesetInfo", gx::luaGuarded<lua_gx_TMXLayer_initWithTilesetInfo>);
  gx::luaClassFunction(L, "setupTiles", gx::luaGuarded<lua_gx_TMXLayer_setupTiles>);
  gx::luaClassFunction(L, "setTileGID", gx::luaGuarded<lua_gx_TMXLayer_setTileGID>);
  gx::luaClassFunction(L, "getMapTileSize", gx::luaGuarded<lua_gx_TMXLayer_getMapTileSize>);
  gx::luaClassFunction(L, "getProperty", gx::luaGuarded<lua_gx_TMXLayer_getProperty>);
  gx::luaClassFunction(L, "setLayerSize", gx::luaGuarded<lua_gx_TMXLayer_setLayerSize>);
  gx::luaClassFunction(L, "getLayerName", gx::luaGuarded<lua_gx_TMXLayer_getLayerName>);
  gx::luaClassFunction(L, "setTileSet", gx::luaGuarded<lua_gx_TMXLayer_setTileSet>);
  gx::luaClassFunction(L, "getTileSet", gx::luaGuarded<lua_gx_TMXLayer_getTileSet>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_TMXLayer_getProperties>);
  gx::luaClassFunction(L, "getTileAt", gx::luaGuarded<lua_gx_TMXLayer_getTileAt>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TMXLayer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TMXLayer>("TMXLayer", "gx.TMXLayer");
  return 1;
}

static int lua_gx_TMXTiledMap_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TMXTiledMap();
    made->autorelease();
    luaconv_push_object(L, "gx.TMXTiledMap", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:TMXTiledMap", argc, 0);
}

static int lua_gx_TMXTiledMap_setObjectGroups(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_setObjectGroups", "gx.TMXTiledMap:setObjectGroups", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::TMXObjectGroup*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.TMXObjectGroup", &arg1, "gx.TMXTiledMap:setObjectGroups") && ok;
      if (ok) {
        cobj->setObjectGroups(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_setObjectGroups", "gx.TMXTiledMap:setObjectGroups", "gx.TMXObjectGroup array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:setObjectGroups", argc, 1);
}

static int lua_gx_TMXTiledMap_getProperty(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getProperty", "gx.TMXTiledMap:getProperty", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:getProperty") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getProperty(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_getProperty", "gx.TMXTiledMap:getProperty", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getProperty", argc, 1);
}

static int lua_gx_TMXTiledMap_getLayerNum(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getLayerNum", "gx.TMXTiledMap:getLayerNum", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLayerNum()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getLayerNum", argc, 0);
}

static int lua_gx_TMXTiledMap_setMapSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_setMapSize", "gx.TMXTiledMap:setMapSize", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TMXTiledMap:setMapSize") && ok;
      if (ok) {
        cobj->setMapSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_setMapSize", "gx.TMXTiledMap:setMapSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:setMapSize", argc, 1);
}

static int lua_gx_TMXTiledMap_getObjectGroup(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getObjectGroup", "gx.TMXTiledMap:getObjectGroup", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:getObjectGroup") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXObjectGroup", cobj->getObjectGroup(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_getObjectGroup", "gx.TMXTiledMap:getObjectGroup", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getObjectGroup", argc, 1);
}

static int lua_gx_TMXTiledMap_getObjectGroups(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getObjectGroups", "gx.TMXTiledMap:getObjectGroups", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getObjectGroups());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getObjectGroups", argc, 0);
}

static int lua_gx_TMXTiledMap_getResourceFile(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getResourceFile", "gx.TMXTiledMap:getResourceFile", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getResourceFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getResourceFile", argc, 0);
}

static int lua_gx_TMXTiledMap_initWithTMXFile(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_initWithTMXFile", "gx.TMXTiledMap:initWithTMXFile", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:initWithTMXFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTMXFile(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_initWithTMXFile", "gx.TMXTiledMap:initWithTMXFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:initWithTMXFile", argc, 1);
}

static int lua_gx_TMXTiledMap_getTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getTileSize", "gx.TMXTiledMap:getTileSize", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getTileSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getTileSize", argc, 0);
}

static int lua_gx_TMXTiledMap_getMapSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getMapSize", "gx.TMXTiledMap:getMapSize", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getMapSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getMapSize", argc, 0);
}

static int lua_gx_TMXTiledMap_initWithXML(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_initWithXML", "gx.TMXTiledMap:initWithXML", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:initWithXML") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TMXTiledMap:initWithXML") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithXML(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_initWithXML", "gx.TMXTiledMap:initWithXML", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:initWithXML", argc, 2);
}

static int lua_gx_TMXTiledMap_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getProperties", "gx.TMXTiledMap:getProperties", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getProperties", argc, 0);
}

static int lua_gx_TMXTiledMap_setTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_setTileSize", "gx.TMXTiledMap:setTileSize", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TMXTiledMap:setTileSize") && ok;
      if (ok) {
        cobj->setTileSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_setTileSize", "gx.TMXTiledMap:setTileSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:setTileSize", argc, 1);
}

static int lua_gx_TMXTiledMap_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_setProperties", "gx.TMXTiledMap:setProperties", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.TMXTiledMap:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_setProperties", "gx.TMXTiledMap:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:setProperties", argc, 1);
}

static int lua_gx_TMXTiledMap_getLayer(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getLayer", "gx.TMXTiledMap:getLayer", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:getLayer") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXLayer", cobj->getLayer(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_getLayer", "gx.TMXTiledMap:getLayer", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getLayer", argc, 1);
}

static int lua_gx_TMXTiledMap_getMapOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getMapOrientation", "gx.TMXTiledMap:getMapOrientation", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMapOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:getMapOrientation", argc, 0);
}

static int lua_gx_TMXTiledMap_setMapOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTiledMap*>(gx::luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_setMapOrientation", "gx.TMXTiledMap:setMapOrientation", "gx.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXTiledMap:setMapOrientation") && ok;
      if (ok) {
        cobj->setMapOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_setMapOrientation", "gx.TMXTiledMap:setMapOrientation", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTiledMap:setMapOrientation", argc, 1);
}

static int lua_gx_TMXTiledMap_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXTiledMap", gx::TMXTiledMap::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_create", "gx.TMXTiledMap:create", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TMXTiledMap:create", argc, 1);
}

static int lua_gx_TMXTiledMap_createWithXML(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXTiledMap:createWithXML") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TMXTiledMap:createWithXML") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXTiledMap", gx::TMXTiledMap::createWithXML(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTiledMap_createWithXML", "gx.TMXTiledMap:createWithXML", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TMXTiledMap:createWithXML", argc, 2);
}

int register_cc_TMXTiledMap(lua_State* L) {
  tolua_usertype(L, "gx.TMXTiledMap");
  gx::luaDeclareClass(L, "TMXTiledMap", "gx.TMXTiledMap", "gx.Node", nullptr);
  tolua_beginmodule(L, "TMXTiledMap");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TMXTiledMap_constructor>);
  gx::luaClassFunction(L, "setObjectGroups", gx::luaGuarded<lua_gx_TMXTiledMap_setObjectGroups>);
  gx::luaClassFunction(L, "getProperty", gx::luaGuarded<lua_gx_TMXTiledMap_getProperty>);
  gx::luaClassFunction(L, "getLayerNum", gx::luaGuarded<lua_gx_TMXTiledMap_getLayerNum>);
  gx::luaClassFunction(L, "setMapSize", gx::luaGuarded<lua_gx_TMXTiledMap_setMapSize>);
  gx::luaClassFunction(L, "getObjectGroup", gx::luaGuarded<lua_gx_TMXTiledMap_getObjectGroup>);
  gx::luaClassFunction(L, "getObjectGroups", gx::luaGuarded<lua_gx_TMXTiledMap_getObjectGroups>);
  gx::luaClassFunction(L, "getResourceFile", gx::luaGuarded<lua_gx_TMXTiledMap_getResourceFile>);
  gx::luaClassFunction(L, "initWithTMXFile", gx::luaGuarded<lua_gx_TMXTiledMap_initWithTMXFile>);
  gx::luaClassFunction(L, "getTileSize", gx::luaGuarded<lua_gx_TMXTiledMap_getTileSize>);
  gx::luaClassFunction(L, "getMapSize", gx::luaGuarded<lua_gx_TMXTiledMap_getMapSize>);
  gx::luaClassFunction(L, "initWithXML", gx::luaGuarded<lua_gx_TMXTiledMap_initWithXML>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_TMXTiledMap_getProperties>);
  gx::luaClassFunction(L, "setTileSize", gx::luaGuarded<lua_gx_TMXTiledMap_setTileSize>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_TMXTiledMap_setProperties>);
  gx::luaClassFunction(L, "getLayer", gx::luaGuarded<lua_gx_TMXTiledMap_getLayer>);
  gx::luaClassFunction(L, "getMapOrientation", gx::luaGuarded<lua_gx_TMXTiledMap_getMapOrientation>);
  gx::luaClassFunction(L, "setMapOrientation", gx::luaGuarded<lua_gx_TMXTiledMap_setMapOrientation>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TMXTiledMap_create>);
  gx::luaClassFunction(L, "createWithXML", gx::luaGuarded<lua_gx_TMXTiledMap_createWithXML>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TMXTiledMap>("TMXTiledMap", "gx.TMXTiledMap");
  return 1;
}

static int lua_gx_TileMapAtlas_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TileMapAtlas();
    made->autorelease();
    luaconv_push_object(L, "gx.TileMapAtlas", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TileMapAtlas:TileMapAtlas", argc, 0);
}

static int lua_gx_TileMapAtlas_initWithTileFile(lua_State* L) {
  auto* cobj = static_cast<gx::TileMapAtlas*>(gx::luaSelfOfType(L, "gx.TileMapAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TileMapAtlas_initWithTileFile", "gx.TileMapAtlas:initWithTileFile", "gx.TileMapAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      std::string arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TileMapAtlas:initWithTileFile") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TileMapAtlas:initWithTileFile") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.TileMapAtlas:initWithTileFile") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.TileMapAtlas:initWithTileFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTileFile(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TileMapAtlas_initWithTileFile", "gx.TileMapAtlas:initWithTileFile", "string,string,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TileMapAtlas:initWithTileFile", argc, 4);
}

static int lua_gx_TileMapAtlas_releaseMap(lua_State* L) {
  auto* cobj = static_cast<gx::TileMapAtlas*>(gx::luaSelfOfType(L, "gx.TileMapAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TileMapAtlas_releaseMap", "gx.TileMapAtlas:releaseMap", "gx.TileMapAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->releaseMap();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TileMapAtlas:releaseMap", argc, 0);
}

static int lua_gx_TileMapAtlas_getTileAt(lua_State* L) {
  auto* cobj = static_cast<gx::TileMapAtlas*>(gx::luaSelfOfType(L, "gx.TileMapAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TileMapAtlas_getTileAt", "gx.TileMapAtlas:getTileAt", "gx.TileMapAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TileMapAtlas:getTileAt") && ok;
      if (ok) {
        luaconv_push_color3b(L, cobj->getTileAt(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TileMapAtlas_getTileAt", "gx.TileMapAtlas:getTileAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TileMapAtlas:getTileAt", argc, 1);
}

static int lua_gx_TileMapAtlas_setTile(lua_State* L) {
  auto* cobj = static_cast<gx::TileMapAtlas*>(gx::luaSelfOfType(L, "gx.TileMapAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TileMapAtlas_setTile", "gx.TileMapAtlas:setTile", "gx.TileMapAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Color3B arg1{};
      gx::Vec2 arg2{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.TileMapAtlas:setTile") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.TileMapAtlas:setTile") && ok;
      if (ok) {
        cobj->setTile(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TileMapAtlas_setTile", "gx.TileMapAtlas:setTile", "Color3B,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TileMapAtlas:setTile", argc, 2);
}

static int lua_gx_TileMapAtlas_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      std::string arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TileMapAtlas:create") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TileMapAtlas:create") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.TileMapAtlas:create") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.TileMapAtlas:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TileMapAtlas", gx::TileMapAtlas::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TileMapAtlas_create", "gx.TileMapAtlas:create", "string,string,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TileMapAtlas:create", argc, 4);
}

int register_cc_TileMapAtlas(lua_State* L) {
  tolua_usertype(L, "gx.TileMapAtlas");
  gx::luaDeclareClass(L, "TileMapAtlas", "gx.TileMapAtlas", "gx.AtlasNode", nullptr);
  tolua_beginmodule(L, "TileMapAtlas");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TileMapAtlas_constructor>);
  gx::luaClassFunction(L, "initWithTileFile", gx::luaGuarded<lua_gx_TileMapAtlas_initWithTileFile>);
  gx::luaClassFunction(L, "releaseMap", gx::luaGuarded<lua_gx_TileMapAtlas_releaseMap>);
  gx::luaClassFunction(L, "getTileAt", gx::luaGuarded<lua_gx_TileMapAtlas_getTileAt>);
  gx::luaClassFunction(L, "setTile", gx::luaGuarded<lua_gx_TileMapAtlas_setTile>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TileMapAtlas_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TileMapAtlas>("TileMapAtlas", "gx.TileMapAtlas");
  return 1;
}

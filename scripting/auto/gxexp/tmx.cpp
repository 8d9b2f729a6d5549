// generated from bindings/gxexp/tmx.bind; do not edit
#include "gxexp_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "actions/tilemaps/TMXObjectGroup.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_experimental_TMXTiledMap_setObjectGroups(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_setObjectGroups", "gxexp.TMXTiledMap:setObjectGroups", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::TMXObjectGroup*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.TMXObjectGroup", &arg1, "gxexp.TMXTiledMap:setObjectGroups") && ok;
      if (ok) {
        cobj->setObjectGroups(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_setObjectGroups", "gxexp.TMXTiledMap:setObjectGroups", "gx.TMXObjectGroup array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:setObjectGroups", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_getProperty(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getProperty", "gxexp.TMXTiledMap:getProperty", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXTiledMap:getProperty") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getProperty(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_getProperty", "gxexp.TMXTiledMap:getProperty", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getProperty", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_setMapSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_setMapSize", "gxexp.TMXTiledMap:setMapSize", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxexp.TMXTiledMap:setMapSize") && ok;
      if (ok) {
        cobj->setMapSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_setMapSize", "gxexp.TMXTiledMap:setMapSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:setMapSize", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_getObjectGroup(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getObjectGroup", "gxexp.TMXTiledMap:getObjectGroup", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXTiledMap:getObjectGroup") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXObjectGroup", cobj->getObjectGroup(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_getObjectGroup", "gxexp.TMXTiledMap:getObjectGroup", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getObjectGroup", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_getObjectGroups(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getObjectGroups", "gxexp.TMXTiledMap:getObjectGroups", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getObjectGroups());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getObjectGroups", argc, 0);
}

static int lua_gx_experimental_TMXTiledMap_getTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getTileSize", "gxexp.TMXTiledMap:getTileSize", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getTileSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getTileSize", argc, 0);
}

static int lua_gx_experimental_TMXTiledMap_getMapSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getMapSize", "gxexp.TMXTiledMap:getMapSize", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getMapSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getMapSize", argc, 0);
}

static int lua_gx_experimental_TMXTiledMap_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getProperties", "gxexp.TMXTiledMap:getProperties", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getProperties", argc, 0);
}

static int lua_gx_experimental_TMXTiledMap_getPropertiesForGID(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getPropertiesForGID", "gxexp.TMXTiledMap:getPropertiesForGID", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.TMXTiledMap:getPropertiesForGID") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getPropertiesForGID(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_getPropertiesForGID", "gxexp.TMXTiledMap:getPropertiesForGID", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getPropertiesForGID", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_setTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_setTileSize", "gxexp.TMXTiledMap:setTileSize", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxexp.TMXTiledMap:setTileSize") && ok;
      if (ok) {
        cobj->setTileSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_setTileSize", "gxexp.TMXTiledMap:setTileSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:setTileSize", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_setProperties", "gxexp.TMXTiledMap:setProperties", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gxexp.TMXTiledMap:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_setProperties", "gxexp.TMXTiledMap:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:setProperties", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_getLayer(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getLayer", "gxexp.TMXTiledMap:getLayer", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXTiledMap:getLayer") && ok;
      if (ok) {
        luaconv_push_object(L, "gxexp.TMXLayer", cobj->getLayer(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_getLayer", "gxexp.TMXTiledMap:getLayer", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getLayer", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_getMapOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_getMapOrientation", "gxexp.TMXTiledMap:getMapOrientation", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMapOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:getMapOrientation", argc, 0);
}

static int lua_gx_experimental_TMXTiledMap_setMapOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXTiledMap*>(gx::luaSelfOfType(L, "gxexp.TMXTiledMap"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXTiledMap_setMapOrientation", "gxexp.TMXTiledMap:setMapOrientation", "gxexp.TMXTiledMap");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.TMXTiledMap:setMapOrientation") && ok;
      if (ok) {
        cobj->setMapOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_setMapOrientation", "gxexp.TMXTiledMap:setMapOrientation", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXTiledMap:setMapOrientation", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXTiledMap:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gxexp.TMXTiledMap", gx::experimental::TMXTiledMap::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_create", "gxexp.TMXTiledMap:create", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.TMXTiledMap:create", argc, 1);
}

static int lua_gx_experimental_TMXTiledMap_createWithXML(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXTiledMap:createWithXML") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxexp.TMXTiledMap:createWithXML") && ok;
      if (ok) {
        luaconv_push_object(L, "gxexp.TMXTiledMap", gx::experimental::TMXTiledMap::createWithXML(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXTiledMap_createWithXML", "gxexp.TMXTiledMap:createWithXML", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.TMXTiledMap:createWithXML", argc, 2);
}

int register_gx_experimental_TMXTiledMap(lua_State* L) {
  tolua_usertype(L, "gxexp.TMXTiledMap");
  gx::luaDeclareClass(L, "TMXTiledMap", "gxexp.TMXTiledMap", "gx.Node", nullptr);
  tolua_beginmodule(L, "TMXTiledMap");
  gx::luaClassFunction(L, "setObjectGroups", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_setObjectGroups>);
  gx::luaClassFunction(L, "getProperty", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getProperty>);
  gx::luaClassFunction(L, "setMapSize", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_setMapSize>);
  gx::luaClassFunction(L, "getObjectGroup", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getObjectGroup>);
  gx::luaClassFunction(L, "getObjectGroups", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getObjectGroups>);
  gx::luaClassFunction(L, "getTileSize", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getTileSize>);
  gx::luaClassFunction(L, "getMapSize", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getMapSize>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getProperties>);
  gx::luaClassFunction(L, "getPropertiesForGID", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getPropertiesForGID>);
  gx::luaClassFunction(L, "setTileSize", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_setTileSize>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_setProperties>);
  gx::luaClassFunction(L, "getLayer", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getLayer>);
  gx::luaClassFunction(L, "getMapOrientation", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_getMapOrientation>);
  gx::luaClassFunction(L, "setMapOrientation", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_setMapOrientation>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_create>);
  gx::luaClassFunction(L, "createWithXML", gx::luaGuarded<lua_gx_experimental_TMXTiledMap_createWithXML>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::experimental::TMXTiledMap>("TMXTiledMap", "gxexp.TMXTiledMap");
  return 1;
}

static int lua_gx_experimental_TMXLayer_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::experimental::TMXLayer();
    made->autorelease();
    luaconv_push_object(L, "gxexp.TMXLayer", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:TMXLayer", argc, 0);
}

static int lua_gx_experimental_TMXLayer_getPositionAt(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getPositionAt", "gxexp.TMXLayer:getPositionAt", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxexp.TMXLayer:getPositionAt") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->getPositionAt(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_getPositionAt", "gxexp.TMXLayer:getPositionAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getPositionAt", argc, 1);
}

static int lua_gx_experimental_TMXLayer_setLayerOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setLayerOrientation", "gxexp.TMXLayer:setLayerOrientation", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxexp.TMXLayer:setLayerOrientation") && ok;
      if (ok) {
        cobj->setLayerOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setLayerOrientation", "gxexp.TMXLayer:setLayerOrientation", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setLayerOrientation", argc, 1);
}

static int lua_gx_experimental_TMXLayer_getLayerSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getLayerSize", "gxexp.TMXLayer:getLayerSize", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getLayerSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getLayerSize", argc, 0);
}

static int lua_gx_experimental_TMXLayer_setMapTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setMapTileSize", "gxexp.TMXLayer:setMapTileSize", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxexp.TMXLayer:setMapTileSize") && ok;
      if (ok) {
        cobj->setMapTileSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setMapTileSize", "gxexp.TMXLayer:setMapTileSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setMapTileSize", argc, 1);
}

static int lua_gx_experimental_TMXLayer_getLayerOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getLayerOrientation", "gxexp.TMXLayer:getLayerOrientation", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLayerOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getLayerOrientation", argc, 0);
}

static int lua_gx_experimental_TMXLayer_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setProperties", "gxexp.TMXLayer:setProperties", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gxexp.TMXLayer:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setProperties", "gxexp.TMXLayer:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setProperties", argc, 1);
}

static int lua_gx_experimental_TMXLayer_setLayerName(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setLayerName", "gxexp.TMXLayer:setLayerName", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXLayer:setLayerName") && ok;
      if (ok) {
        cobj->setLayerName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setLayerName", "gxexp.TMXLayer:setLayerName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setLayerName", argc, 1);
}

static int lua_gx_experimental_TMXLayer_removeTileAt(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_removeTileAt", "gxexp.TMXLayer:removeTileAt", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxexp.TMXLayer:removeTileAt") && ok;
      if (ok) {
        cobj->removeTileAt(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_removeTileAt", "gxexp.TMXLayer:removeTileAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:removeTileAt", argc, 1);
}

static int lua_gx_experimental_TMXLayer_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getProperties", "gxexp.TMXLayer:getProperties", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getProperties", argc, 0);
}

static int lua_gx_experimental_TMXLayer_setupTiles(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setupTiles", "gxexp.TMXLayer:setupTiles", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setupTiles();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setupTiles", argc, 0);
}

static int lua_gx_experimental_TMXLayer_setupTileSprite(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setupTileSprite", "gxexp.TMXLayer:setupTileSprite", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Sprite* arg1 = nullptr;
      gx::Vec2 arg2{};
      int32_t arg3{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gxexp.TMXLayer:setupTileSprite") && arg1 != nullptr) && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gxexp.TMXLayer:setupTileSprite") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gxexp.TMXLayer:setupTileSprite") && ok;
      if (ok) {
        cobj->setupTileSprite(arg1,arg2,static_cast<uint32_t>(arg3));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setupTileSprite", "gxexp.TMXLayer:setupTileSprite", "gx.Sprite!,Vec2,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setupTileSprite", argc, 3);
}

static int lua_gx_experimental_TMXLayer_setTileGID(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setTileGID", "gxexp.TMXLayer:setTileGID", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    int32_t arg1{};
    gx::Vec2 arg2{};
    if (luaconv_read_int32(L, 2, &arg1, "gxexp.TMXLayer:setTileGID") && luaconv_read_vec2(L, 3, &arg2, "gxexp.TMXLayer:setTileGID")) {
      cobj->setTileGID(static_cast<uint32_t>(arg1),arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    int32_t arg1{};
    gx::Vec2 arg2{};
    int32_t arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gxexp.TMXLayer:setTileGID") && luaconv_read_vec2(L, 3, &arg2, "gxexp.TMXLayer:setTileGID") && luaconv_read_int32(L, 4, &arg3, "gxexp.TMXLayer:setTileGID")) {
      cobj->setTileGID(static_cast<uint32_t>(arg1),arg2,static_cast<uint32_t>(arg3));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setTileGID", argc, 2, "int,Vec2|int,Vec2,int");
}

static int lua_gx_experimental_TMXLayer_getMapTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getMapTileSize", "gxexp.TMXLayer:getMapTileSize", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getMapTileSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getMapTileSize", argc, 0);
}

static int lua_gx_experimental_TMXLayer_getProperty(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getProperty", "gxexp.TMXLayer:getProperty", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxexp.TMXLayer:getProperty") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getProperty(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_getProperty", "gxexp.TMXLayer:getProperty", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getProperty", argc, 1);
}

static int lua_gx_experimental_TMXLayer_setLayerSize(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setLayerSize", "gxexp.TMXLayer:setLayerSize", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxexp.TMXLayer:setLayerSize") && ok;
      if (ok) {
        cobj->setLayerSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setLayerSize", "gxexp.TMXLayer:setLayerSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setLayerSize", argc, 1);
}

static int lua_gx_experimental_TMXLayer_getLayerName(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getLayerName", "gxexp.TMXLayer:getLayerName", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getLayerName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getLayerName", argc, 0);
}

static int lua_gx_experimental_TMXLayer_setTileSet(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_setTileSet", "gxexp.TMXLayer:setTileSet", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TMXTilesetInfo* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TMXTilesetInfo", &arg1, "gxexp.TMXLayer:setTileSet") && ok;
      if (ok) {
        cobj->setTileSet(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_setTileSet", "gxexp.TMXLayer:setTileSet", "gx.TMXTilesetInfo");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:setTileSet", argc, 1);
}

static int lua_gx_experimental_TMXLayer_getTileSet(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getTileSet", "gxexp.TMXLayer:getTileSet", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TMXTilesetInfo", cobj->getTileSet());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getTileSet", argc, 0);
}

static int lua_gx_experimental_TMXLayer_getTileAt(lua_State* L) {
  auto* cobj = static_cast<gx::experimental::TMXLayer*>(gx::luaSelfOfType(L, "gxexp.TMXLayer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_experimental_TMXLayer_getTileAt", "gxexp.TMXLayer:getTileAt", "gxexp.TMXLayer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxexp.TMXLayer:getTileAt") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite", cobj->getTileAt(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_getTileAt", "gxexp.TMXLayer:getTileAt", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxexp.TMXLayer:getTileAt", argc, 1);
}

static int lua_gx_experimental_TMXLayer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::TMXTilesetInfo* arg1 = nullptr;
      gx::TMXLayerInfo* arg2 = nullptr;
      gx::TMXMapInfo* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TMXTilesetInfo", &arg1, "gxexp.TMXLayer:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.TMXLayerInfo", &arg2, "gxexp.TMXLayer:create") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gx.TMXMapInfo", &arg3, "gxexp.TMXLayer:create") && arg3 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gxexp.TMXLayer", gx::experimental::TMXLayer::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_experimental_TMXLayer_create", "gxexp.TMXLayer:create", "gx.TMXTilesetInfo,gx.TMXLayerInfo!,gx.TMXMapInfo!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxexp.TMXLayer:create", argc, 3);
}

int register_gx_experimental_TMXLayer(lua_State* L) {
  tolua_usertype(L, "gxexp.TMXLayer");
  gx::luaDeclareClass(L, "TMXLayer", "gxexp.TMXLayer", "gx.Node", nullptr);
  tolua_beginmodule(L, "TMXLayer");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_experimental_TMXLayer_constructor>);
  gx::luaClassFunction(L, "getPositionAt", gx::luaGuarded<lua_gx_experimental_TMXLayer_getPositionAt>);
  gx::luaClassFunction(L, "setLayerOrientation", gx::luaGuarded<lua_gx_experimental_TMXLayer_setLayerOrientation>);
  gx::luaClassFunction(L, "getLayerSize", gx::luaGuarded<lua_gx_experimental_TMXLayer_getLayerSize>);
  gx::luaClassFunction(L, "setMapTileSize", gx::luaGuarded<lua_gx_experimental_TMXLayer_setMapTileSize>);
  gx::luaClassFunction(L, "getLayerOrientation", gx::luaGuarded<lua_gx_experimental_TMXLayer_getLayerOrientation>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_experimental_TMXLayer_setProperties>);
  gx::luaClassFunction(L, "setLayerName", gx::luaGuarded<lua_gx_experimental_TMXLayer_setLayerName>);
  gx::luaClassFunction(L, "removeTileAt", gx::luaGuarded<lua_gx_experimental_TMXLayer_removeTileAt>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_experimental_TMXLayer_getProperties>);
  gx::luaClassFunction(L, "setupTiles", gx::luaGuarded<lua_gx_experimental_TMXLayer_setupTiles>);
  gx::luaClassFunction(L, "setupTileSprite", gx::luaGuarded<lua_gx_experimental_TMXLayer_setupTileSprite>);
  gx::luaClassFunction(L, "setTileGID", gx::luaGuarded<lua_gx_experimental_TMXLayer_setTileGID>);
  gx::luaClassFunction(L, "getMapTileSize", gx::luaGuarded<lua_gx_experimental_TMXLayer_getMapTileSize>);
  gx::luaClassFunction(L, "getProperty", gx::luaGuarded<lua_gx_experimental_TMXLayer_getProperty>);
  gx::luaClassFunction(L, "setLayerSize", gx::luaGuarded<lua_gx_experimental_TMXLayer_setLayerSize>);
  gx::luaClassFunction(L, "getLayerName", gx::luaGuarded<lua_gx_experimental_TMXLayer_getLayerName>);
  gx::luaClassFunction(L, "setTileSet", gx::luaGuarded<lua_gx_experimental_TMXLayer_setTileSet>);
  gx::luaClassFunction(L, "getTileSet", gx::luaGuarded<lua_gx_experimental_TMXLayer_getTileSet>);
  gx::luaClassFunction(L, "getTileAt", gx::luaGuarded<lua_gx_experimental_TMXLayer_getTileAt>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_experimental_TMXLayer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::experimental::TMXLayer>("TMXLayer", "gxexp.TMXLayer");
  return 1;
}

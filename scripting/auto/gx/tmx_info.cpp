// generated from bindings/gx/tmx_info.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/tilemaps/TMXObjectGroup.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_TMXObjectGroup_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TMXObjectGroup();
    made->autorelease();
    luaconv_push_object(L, "gx.TMXObjectGroup", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:TMXObjectGroup", argc, 0);
}

static int lua_gx_TMXObjectGroup_setPositionOffset(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_setPositionOffset", "gx.TMXObjectGroup:setPositionOffset", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TMXObjectGroup:setPositionOffset") && ok;
      if (ok) {
        cobj->setPositionOffset(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXObjectGroup_setPositionOffset", "gx.TMXObjectGroup:setPositionOffset", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:setPositionOffset", argc, 1);
}

static int lua_gx_TMXObjectGroup_getProperty(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_getProperty", "gx.TMXObjectGroup:getProperty", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXObjectGroup:getProperty") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getProperty(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXObjectGroup_getProperty", "gx.TMXObjectGroup:getProperty", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:getProperty", argc, 1);
}

static int lua_gx_TMXObjectGroup_getPositionOffset(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_getPositionOffset", "gx.TMXObjectGroup:getPositionOffset", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPositionOffset());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:getPositionOffset", argc, 0);
}

static int lua_gx_TMXObjectGroup_getObject(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_getObject", "gx.TMXObjectGroup:getObject", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXObjectGroup:getObject") && ok;
      if (ok) {
        luaconv_push_valuemap(L, cobj->getObject(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXObjectGroup_getObject", "gx.TMXObjectGroup:getObject", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:getObject", argc, 1);
}

static int lua_gx_TMXObjectGroup_getObjects(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_getObjects", "gx.TMXObjectGroup:getObjects", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuevector(L, cobj->getObjects());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:getObjects", argc, 0);
}

static int lua_gx_TMXObjectGroup_setGroupName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_setGroupName", "gx.TMXObjectGroup:setGroupName", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXObjectGroup:setGroupName") && ok;
      if (ok) {
        cobj->setGroupName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXObjectGroup_setGroupName", "gx.TMXObjectGroup:setGroupName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:setGroupName", argc, 1);
}

static int lua_gx_TMXObjectGroup_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_getProperties", "gx.TMXObjectGroup:getProperties", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:getProperties", argc, 0);
}

static int lua_gx_TMXObjectGroup_getGroupName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_getGroupName", "gx.TMXObjectGroup:getGroupName", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getGroupName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:getGroupName", argc, 0);
}

static int lua_gx_TMXObjectGroup_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_setProperties", "gx.TMXObjectGroup:setProperties", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.TMXObjectGroup:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXObjectGroup_setProperties", "gx.TMXObjectGroup:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:setProperties", argc, 1);
}

static int lua_gx_TMXObjectGroup_setObjects(lua_State* L) {
  auto* cobj = static_cast<gx::TMXObjectGroup*>(gx::luaSelfOfType(L, "gx.TMXObjectGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXObjectGroup_setObjects", "gx.TMXObjectGroup:setObjects", "gx.TMXObjectGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueVector arg1{};
      bool ok = true;
      ok = luaconv_read_valuevector(L, 2, &arg1, "gx.TMXObjectGroup:setObjects") && ok;
      if (ok) {
        cobj->setObjects(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXObjectGroup_setObjects", "gx.TMXObjectGroup:setObjects", "ValueVector");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXObjectGroup:setObjects", argc, 1);
}

int register_cc_TMXObjectGroup(lua_State* L) {
  tolua_usertype(L, "gx.TMXObjectGroup");
  gx::luaDeclareClass(L, "TMXObjectGroup", "gx.TMXObjectGroup", "gx.Ref", nullptr);
  tolua_beginmodule(L, "TMXObjectGroup");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TMXObjectGroup_constructor>);
  gx::luaClassFunction(L, "setPositionOffset", gx::luaGuarded<lua_gx_TMXObjectGroup_setPositionOffset>);
  gx::luaClassFunction(L, "getProperty", gx::luaGuarded<lua_gx_TMXObjectGroup_getProperty>);
  gx::luaClassFunction(L, "getPositionOffset", gx::luaGuarded<lua_gx_TMXObjectGroup_getPositionOffset>);
  gx::luaClassFunction(L, "getObject", gx::luaGuarded<lua_gx_TMXObjectGroup_getObject>);
  gx::luaClassFunction(L, "getObjects", gx::luaGuarded<lua_gx_TMXObjectGroup_getObjects>);
  gx::luaClassFunction(L, "setGroupName", gx::luaGuarded<lua_gx_TMXObjectGroup_setGroupName>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_TMXObjectGroup_getProperties>);
  gx::luaClassFunction(L, "getGroupName", gx::luaGuarded<lua_gx_TMXObjectGroup_getGroupName>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_TMXObjectGroup_setProperties>);
  gx::luaClassFunction(L, "setObjects", gx::luaGuarded<lua_gx_TMXObjectGroup_setObjects>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TMXObjectGroup>("TMXObjectGroup", "gx.TMXObjectGroup");
  return 1;
}

static int lua_gx_TMXLayerInfo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TMXLayerInfo();
    made->autorelease();
    luaconv_push_object(L, "gx.TMXLayerInfo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayerInfo:TMXLayerInfo", argc, 0);
}

static int lua_gx_TMXLayerInfo_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayerInfo*>(gx::luaSelfOfType(L, "gx.TMXLayerInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayerInfo_setProperties", "gx.TMXLayerInfo:setProperties", "gx.TMXLayerInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.TMXLayerInfo:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXLayerInfo_setProperties", "gx.TMXLayerInfo:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayerInfo:setProperties", argc, 1);
}

static int lua_gx_TMXLayerInfo_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXLayerInfo*>(gx::luaSelfOfType(L, "gx.TMXLayerInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXLayerInfo_getProperties", "gx.TMXLayerInfo:getProperties", "gx.TMXLayerInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXLayerInfo:getProperties", argc, 0);
}

int register_cc_TMXLayerInfo(lua_State* L) {
  tolua_usertype(L, "gx.TMXLayerInfo");
  gx::luaDeclareClass(L, "TMXLayerInfo", "gx.TMXLayerInfo", "gx.Ref", nullptr);
  tolua_beginmodule(L, "TMXLayerInfo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TMXLayerInfo_constructor>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_TMXLayerInfo_setProperties>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_TMXLayerInfo_getProperties>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TMXLayerInfo>("TMXLayerInfo", "gx.TMXLayerInfo");
  return 1;
}

static int lua_gx_TMXTilesetInfo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TMXTilesetInfo();
    made->autorelease();
    luaconv_push_object(L, "gx.TMXTilesetInfo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTilesetInfo:TMXTilesetInfo", argc, 0);
}

static int lua_gx_TMXTilesetInfo_getRectForGID(lua_State* L) {
  auto* cobj = static_cast<gx::TMXTilesetInfo*>(gx::luaSelfOfType(L, "gx.TMXTilesetInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXTilesetInfo_getRectForGID", "gx.TMXTilesetInfo:getRectForGID", "gx.TMXTilesetInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.TMXTilesetInfo:getRectForGID") && ok;
      if (ok) {
        luaconv_push_rect(L, cobj->getRectForGID(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXTilesetInfo_getRectForGID", "gx.TMXTilesetInfo:getRectForGID", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXTilesetInfo:getRectForGID", argc, 1);
}

int register_cc_TMXTilesetInfo(lua_State* L) {
  tolua_usertype(L, "gx.TMXTilesetInfo");
  gx::luaDeclareClass(L, "TMXTilesetInfo", "gx.TMXTilesetInfo", "gx.Ref", nullptr);
  tolua_beginmodule(L, "TMXTilesetInfo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TMXTilesetInfo_constructor>);
  gx::luaClassFunction(L, "getRectForGID", gx::luaGuarded<lua_gx_TMXTilesetInfo_getRectForGID>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TMXTilesetInfo>("TMXTilesetInfo", "gx.TMXTilesetInfo");
  return 1;
}

static int lua_gx_TMXMapInfo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TMXMapInfo();
    made->autorelease();
    luaconv_push_object(L, "gx.TMXMapInfo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:TMXMapInfo", argc, 0);
}

static int lua_gx_TMXMapInfo_setCurrentString(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setCurrentString", "gx.TMXMapInfo:setCurrentString", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:setCurrentString") && ok;
      if (ok) {
        cobj->setCurrentString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setCurrentString", "gx.TMXMapInfo:setCurrentString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setCurrentString", argc, 1);
}

static int lua_gx_TMXMapInfo_getHexSideLength(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getHexSideLength", "gx.TMXMapInfo:getHexSideLength", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHexSideLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getHexSideLength", argc, 0);
}

static int lua_gx_TMXMapInfo_setTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setTileSize", "gx.TMXMapInfo:setTileSize", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TMXMapInfo:setTileSize") && ok;
      if (ok) {
        cobj->setTileSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setTileSize", "gx.TMXMapInfo:setTileSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setTileSize", argc, 1);
}

static int lua_gx_TMXMapInfo_initWithTMXFile(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_initWithTMXFile", "gx.TMXMapInfo:initWithTMXFile", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:initWithTMXFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTMXFile(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_initWithTMXFile", "gx.TMXMapInfo:initWithTMXFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:initWithTMXFile", argc, 1);
}

static int lua_gx_TMXMapInfo_getOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getOrientation", "gx.TMXMapInfo:getOrientation", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getOrientation", argc, 0);
}

static int lua_gx_TMXMapInfo_setObjectGroups(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setObjectGroups", "gx.TMXMapInfo:setObjectGroups", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::TMXObjectGroup*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.TMXObjectGroup", &arg1, "gx.TMXMapInfo:setObjectGroups") && ok;
      if (ok) {
        cobj->setObjectGroups(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setObjectGroups", "gx.TMXMapInfo:setObjectGroups", "gx.TMXObjectGroup array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setObjectGroups", argc, 1);
}

static int lua_gx_TMXMapInfo_setLayers(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setLayers", "gx.TMXMapInfo:setLayers", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::TMXLayerInfo*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.TMXLayerInfo", &arg1, "gx.TMXMapInfo:setLayers") && ok;
      if (ok) {
        cobj->setLayers(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setLayers", "gx.TMXMapInfo:setLayers", "gx.TMXLayerInfo array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setLayers", argc, 1);
}

static int lua_gx_TMXMapInfo_parseXMLFile(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_parseXMLFile", "gx.TMXMapInfo:parseXMLFile", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:parseXMLFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->parseXMLFile(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_parseXMLFile", "gx.TMXMapInfo:parseXMLFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:parseXMLFile", argc, 1);
}

static int lua_gx_TMXMapInfo_getParentElement(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getParentElement", "gx.TMXMapInfo:getParentElement", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getParentElement()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getParentElement", argc, 0);
}

static int lua_gx_TMXMapInfo_setTMXFileName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setTMXFileName", "gx.TMXMapInfo:setTMXFileName", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:setTMXFileName") && ok;
      if (ok) {
        cobj->setTMXFileName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setTMXFileName", "gx.TMXMapInfo:setTMXFileName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setTMXFileName", argc, 1);
}

static int lua_gx_TMXMapInfo_parseXMLString(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_parseXMLString", "gx.TMXMapInfo:parseXMLString", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:parseXMLString") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->parseXMLString(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_parseXMLString", "gx.TMXMapInfo:parseXMLString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:parseXMLString", argc, 1);
}

static int lua_gx_TMXMapInfo_getLayers(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getLayers", "gx.TMXMapInfo:getLayers", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getLayers());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getLayers", argc, 0);
}

static int lua_gx_TMXMapInfo_getStaggerAxis(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getStaggerAxis", "gx.TMXMapInfo:getStaggerAxis", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStaggerAxis()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getStaggerAxis", argc, 0);
}

static int lua_gx_TMXMapInfo_setHexSideLength(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setHexSideLength", "gx.TMXMapInfo:setHexSideLength", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setHexSideLength") && ok;
      if (ok) {
        cobj->setHexSideLength(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setHexSideLength", "gx.TMXMapInfo:setHexSideLength", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setHexSideLength", argc, 1);
}

static int lua_gx_TMXMapInfo_getTilesets(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getTilesets", "gx.TMXMapInfo:getTilesets", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getTilesets());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getTilesets", argc, 0);
}

static int lua_gx_TMXMapInfo_getParentGID(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getParentGID", "gx.TMXMapInfo:getParentGID", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getParentGID()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getParentGID", argc, 0);
}

static int lua_gx_TMXMapInfo_setParentElement(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setParentElement", "gx.TMXMapInfo:setParentElement", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setParentElement") && ok;
      if (ok) {
        cobj->setParentElement(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setParentElement", "gx.TMXMapInfo:setParentElement", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setParentElement", argc, 1);
}

static int lua_gx_TMXMapInfo_initWithXML(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_initWithXML", "gx.TMXMapInfo:initWithXML", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:initWithXML") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TMXMapInfo:initWithXML") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithXML(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_initWithXML", "gx.TMXMapInfo:initWithXML", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:initWithXML", argc, 2);
}

static int lua_gx_TMXMapInfo_setParentGID(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setParentGID", "gx.TMXMapInfo:setParentGID", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setParentGID") && ok;
      if (ok) {
        cobj->setParentGID(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setParentGID", "gx.TMXMapInfo:setParentGID", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setParentGID", argc, 1);
}

static int lua_gx_TMXMapInfo_getLayerAttribs(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getLayerAttribs", "gx.TMXMapInfo:getLayerAttribs", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLayerAttribs()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getLayerAttribs", argc, 0);
}

static int lua_gx_TMXMapInfo_getTileSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getTileSize", "gx.TMXMapInfo:getTileSize", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getTileSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getTileSize", argc, 0);
}

static int lua_gx_TMXMapInfo_getTileProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getTileProperties", "gx.TMXMapInfo:getTileProperties", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemapintkey(L, cobj->getTileProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getTileProperties", argc, 0);
}

static int lua_gx_TMXMapInfo_isStoringCharacters(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_isStoringCharacters", "gx.TMXMapInfo:isStoringCharacters", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStoringCharacters()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:isStoringCharacters", argc, 0);
}

static int lua_gx_TMXMapInfo_getExternalTilesetFileName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getExternalTilesetFileName", "gx.TMXMapInfo:getExternalTilesetFileName", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getExternalTilesetFileName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getExternalTilesetFileName", argc, 0);
}

static int lua_gx_TMXMapInfo_getObjectGroups(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getObjectGroups", "gx.TMXMapInfo:getObjectGroups", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getObjectGroups());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getObjectGroups", argc, 0);
}

static int lua_gx_TMXMapInfo_getTMXFileName(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getTMXFileName", "gx.TMXMapInfo:getTMXFileName", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTMXFileName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getTMXFileName", argc, 0);
}

static int lua_gx_TMXMapInfo_setStaggerIndex(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setStaggerIndex", "gx.TMXMapInfo:setStaggerIndex", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setStaggerIndex") && ok;
      if (ok) {
        cobj->setStaggerIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setStaggerIndex", "gx.TMXMapInfo:setStaggerIndex", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setStaggerIndex", argc, 1);
}

static int lua_gx_TMXMapInfo_setProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setProperties", "gx.TMXMapInfo:setProperties", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.TMXMapInfo:setProperties") && ok;
      if (ok) {
        cobj->setProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setProperties", "gx.TMXMapInfo:setProperties", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setProperties", argc, 1);
}

static int lua_gx_TMXMapInfo_setOrientation(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setOrientation", "gx.TMXMapInfo:setOrientation", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setOrientation") && ok;
      if (ok) {
        cobj->setOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setOrientation", "gx.TMXMapInfo:setOrientation", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setOrientation", argc, 1);
}

static int lua_gx_TMXMapInfo_setTileProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setTileProperties", "gx.TMXMapInfo:setTileProperties", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMapIntKey arg1{};
      bool ok = true;
      ok = luaconv_read_valuemapintkey(L, 2, &arg1, "gx.TMXMapInfo:setTileProperties") && ok;
      if (ok) {
        cobj->setTileProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setTileProperties", "gx.TMXMapInfo:setTileProperties", "ValueMapIntKey");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setTileProperties", argc, 1);
}

static int lua_gx_TMXMapInfo_setMapSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setMapSize", "gx.TMXMapInfo:setMapSize", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TMXMapInfo:setMapSize") && ok;
      if (ok) {
        cobj->setMapSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setMapSize", "gx.TMXMapInfo:setMapSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setMapSize", argc, 1);
}

static int lua_gx_TMXMapInfo_getCurrentString(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getCurrentString", "gx.TMXMapInfo:getCurrentString", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getCurrentString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getCurrentString", argc, 0);
}

static int lua_gx_TMXMapInfo_setStoringCharacters(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setStoringCharacters", "gx.TMXMapInfo:setStoringCharacters", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.TMXMapInfo:setStoringCharacters") && ok;
      if (ok) {
        cobj->setStoringCharacters(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setStoringCharacters", "gx.TMXMapInfo:setStoringCharacters", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setStoringCharacters", argc, 1);
}

static int lua_gx_TMXMapInfo_setStaggerAxis(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setStaggerAxis", "gx.TMXMapInfo:setStaggerAxis", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setStaggerAxis") && ok;
      if (ok) {
        cobj->setStaggerAxis(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setStaggerAxis", "gx.TMXMapInfo:setStaggerAxis", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setStaggerAxis", argc, 1);
}

static int lua_gx_TMXMapInfo_getMapSize(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getMapSize", "gx.TMXMapInfo:getMapSize", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getMapSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getMapSize", argc, 0);
}

static int lua_gx_TMXMapInfo_setTilesets(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setTilesets", "gx.TMXMapInfo:setTilesets", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::TMXTilesetInfo*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.TMXTilesetInfo", &arg1, "gx.TMXMapInfo:setTilesets") && ok;
      if (ok) {
        cobj->setTilesets(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setTilesets", "gx.TMXMapInfo:setTilesets", "gx.TMXTilesetInfo array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setTilesets", argc, 1);
}

static int lua_gx_TMXMapInfo_getProperties(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getProperties", "gx.TMXMapInfo:getProperties", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getProperties());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getProperties", argc, 0);
}

static int lua_gx_TMXMapInfo_getStaggerIndex(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_getStaggerIndex", "gx.TMXMapInfo:getStaggerIndex", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStaggerIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:getStaggerIndex", argc, 0);
}

static int lua_gx_TMXMapInfo_setLayerAttribs(lua_State* L) {
  auto* cobj = static_cast<gx::TMXMapInfo*>(gx::luaSelfOfType(L, "gx.TMXMapInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TMXMapInfo_setLayerAttribs", "gx.TMXMapInfo:setLayerAttribs", "gx.TMXMapInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.TMXMapInfo:setLayerAttribs") && ok;
      if (ok) {
        cobj->setLayerAttribs(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_setLayerAttribs", "gx.TMXMapInfo:setLayerAttribs", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TMXMapInfo:setLayerAttribs", argc, 1);
}

static int lua_gx_TMXMapInfo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXMapInfo", gx::TMXMapInfo::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_create", "gx.TMXMapInfo:create", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TMXMapInfo:create", argc, 1);
}

static int lua_gx_TMXMapInfo_createWithXML(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.TMXMapInfo:createWithXML") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.TMXMapInfo:createWithXML") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TMXMapInfo", gx::TMXMapInfo::createWithXML(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TMXMapInfo_createWithXML", "gx.TMXMapInfo:createWithXML", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TMXMapInfo:createWithXML", argc, 2);
}

int register_cc_TMXMapInfo(lua_State* L) {
  tolua_usertype(L, "gx.TMXMapInfo");
  gx::luaDeclareClass(L, "TMXMapInfo", "gx.TMXMapInfo", "", nullptr);
  tolua_beginmodule(L, "TMXMapInfo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TMXMapInfo_constructor>);
  gx::luaClassFunction(L, "setCurrentString", gx::luaGuarded<lua_gx_TMXMapInfo_setCurrentString>);
  gx::luaClassFunction(L, "getHexSideLength", gx::luaGuarded<lua_gx_TMXMapInfo_getHexSideLength>);
  gx::luaClassFunction(L, "setTileSize", gx::luaGuarded<lua_gx_TMXMapInfo_setTileSize>);
  gx::luaClassFunction(L, "initWithTMXFile", gx::luaGuarded<lua_gx_TMXMapInfo_initWithTMXFile>);
  gx::luaClassFunction(L, "getOrientation", gx::luaGuarded<lua_gx_TMXMapInfo_getOrientation>);
  gx::luaClassFunction(L, "setObjectGroups", gx::luaGuarded<lua_gx_TMXMapInfo_setObjectGroups>);
  gx::luaClassFunction(L, "setLayers", gx::luaGuarded<lua_gx_TMXMapInfo_setLayers>);
  gx::luaClassFunction(L, "parseXMLFile", gx::luaGuarded<lua_gx_TMXMapInfo_parseXMLFile>);
  gx::luaClassFunction(L, "getParentElement", gx::luaGuarded<lua_gx_TMXMapInfo_getParentElement>);
  gx::luaClassFunction(L, "setTMXFileName", gx::luaGuarded<lua_gx_TMXMapInfo_setTMXFileName>);
  gx::luaClassFunction(L, "parseXMLString", gx::luaGuarded<lua_gx_TMXMapInfo_parseXMLString>);
  gx::luaClassFunction(L, "getLayers", gx::luaGuarded<lua_gx_TMXMapInfo_getLayers>);
  gx::luaClassFunction(L, "getStaggerAxis", gx::luaGuarded<lua_gx_TMXMapInfo_getStaggerAxis>);
  gx::luaClassFunction(L, "setHexSideLength", gx::luaGuarded<lua_gx_TMXMapInfo_setHexSideLength>);
  gx::luaClassFunction(L, "getTilesets", gx::luaGuarded<lua_gx_TMXMapInfo_getTilesets>);
  gx::luaClassFunction(L, "getParentGID", gx::luaGuarded<lua_gx_TMXMapInfo_getParentGID>);
  gx::luaClassFunction(L, "setParentElement", gx::luaGuarded<lua_gx_TMXMapInfo_setParentElement>);
  gx::luaClassFunction(L, "initWithXML", gx::luaGuarded<lua_gx_TMXMapInfo_initWithXML>);
  gx::luaClassFunction(L, "setParentGID", gx::luaGuarded<lua_gx_TMXMapInfo_setParentGID>);
  gx::luaClassFunction(L, "getLayerAttribs", gx::luaGuarded<lua_gx_TMXMapInfo_getLayerAttribs>);
  gx::luaClassFunction(L, "getTileSize", gx::luaGuarded<lua_gx_TMXMapInfo_getTileSize>);
  gx::luaClassFunction(L, "getTileProperties", gx::luaGuarded<lua_gx_TMXMapInfo_getTileProperties>);
  gx::luaClassFunction(L, "isStoringCharacters", gx::luaGuarded<lua_gx_TMXMapInfo_isStoringCharacters>);
  gx::luaClassFunction(L, "getExternalTilesetFileName", gx::luaGuarded<lua_gx_TMXMapInfo_getExternalTilesetFileName>);
  gx::luaClassFunction(L, "getObjectGroups", gx::luaGuarded<lua_gx_TMXMapInfo_getObjectGroups>);
  gx::luaClassFunction(L, "getTMXFileName", gx::luaGuarded<lua_gx_TMXMapInfo_getTMXFileName>);
  gx::luaClassFunction(L, "setStaggerIndex", gx::luaGuarded<lua_gx_TMXMapInfo_setStaggerIndex>);
  gx::luaClassFunction(L, "setProperties", gx::luaGuarded<lua_gx_TMXMapInfo_setProperties>);
  gx::luaClassFunction(L, "setOrientation", gx::luaGuarded<lua_gx_TMXMapInfo_setOrientation>);
  gx::luaClassFunction(L, "setTileProperties", gx::luaGuarded<lua_gx_TMXMapInfo_setTileProperties>);
  gx::luaClassFunction(L, "setMapSize", gx::luaGuarded<lua_gx_TMXMapInfo_setMapSize>);
  gx::luaClassFunction(L, "getCurrentString", gx::luaGuarded<lua_gx_TMXMapInfo_getCurrentString>);
  gx::luaClassFunction(L, "setStoringCharacters", gx::luaGuarded<lua_gx_TMXMapInfo_setStoringCharacters>);
  gx::luaClassFunction(L, "setStaggerAxis", gx::luaGuarded<lua_gx_TMXMapInfo_setStaggerAxis>);
  gx::luaClassFunction(L, "getMapSize", gx::luaGuarded<lua_gx_TMXMapInfo_getMapSize>);
  gx::luaClassFunction(L, "setTilesets", gx::luaGuarded<lua_gx_TMXMapInfo_setTilesets>);
  gx::luaClassFunction(L, "getProperties", gx::luaGuarded<lua_gx_TMXMapInfo_getProperties>);
  gx::luaClassFunction(L, "getStaggerIndex", gx::luaGuarded<lua_gx_TMXMapInfo_getStaggerIndex>);
  gx::luaClassFunction(L, "setLayerAttribs", gx::luaGuarded<lua_gx_TMXMapInfo_setLayerAttribs>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TMXMapInfo_create>);
  gx::luaClassFunction(L, "createWithXML", gx::luaGuarded<lua_gx_TMXMapInfo_createWithXML>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TMXMapInfo>("TMXMapInfo", "gx.TMXMapInfo");
  return 1;
}

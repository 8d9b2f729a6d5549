// generated from bindings/gx_3d/terrain.bind; do not edit
#include "gx_3d_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/Terrain.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/Texture2D.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_3d_Terrain_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Terrain();
    made->autorelease();
    luaconv_push_object(L, "gx.Terrain", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:Terrain", argc, 0);
}

static int lua_gx_3d_Terrain_initHeightMap(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_initHeightMap", "gx.Terrain:initHeightMap", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Terrain:initHeightMap") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initHeightMap(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_initHeightMap", "gx.Terrain:initHeightMap", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:initHeightMap", argc, 1);
}

static int lua_gx_3d_Terrain_setMaxDetailMapAmount(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setMaxDetailMapAmount", "gx.Terrain:setMaxDetailMapAmount", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Terrain:setMaxDetailMapAmount") && ok;
      if (ok) {
        cobj->setMaxDetailMapAmount(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setMaxDetailMapAmount", "gx.Terrain:setMaxDetailMapAmount", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setMaxDetailMapAmount", argc, 1);
}

static int lua_gx_3d_Terrain_setDrawWire(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setDrawWire", "gx.Terrain:setDrawWire", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Terrain:setDrawWire") && ok;
      if (ok) {
        cobj->setDrawWire(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setDrawWire", "gx.Terrain:setDrawWire", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setDrawWire", argc, 1);
}

static int lua_gx_3d_Terrain_getHeightData(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getHeightData", "gx.Terrain:getHeightData", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_float(L, cobj->getHeightData());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:getHeightData", argc, 0);
}

static int lua_gx_3d_Terrain_resetHeightMap(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_resetHeightMap", "gx.Terrain:resetHeightMap", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Terrain:resetHeightMap") && ok;
      if (ok) {
        cobj->resetHeightMap(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_resetHeightMap", "gx.Terrain:resetHeightMap", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:resetHeightMap", argc, 1);
}

static int lua_gx_3d_Terrain_setLightDir(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setLightDir", "gx.Terrain:setLightDir", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.Terrain:setLightDir") && ok;
      if (ok) {
        cobj->setLightDir(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setLightDir", "gx.Terrain:setLightDir", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setLightDir", argc, 1);
}

static int lua_gx_3d_Terrain_setAlphaMap(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setAlphaMap", "gx.Terrain:setAlphaMap", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.Terrain:setAlphaMap") && ok;
      if (ok) {
        cobj->setAlphaMap(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setAlphaMap", "gx.Terrain:setAlphaMap", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setAlphaMap", argc, 1);
}

static int lua_gx_3d_Terrain_setSkirtHeightRatio(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setSkirtHeightRatio", "gx.Terrain:setSkirtHeightRatio", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Terrain:setSkirtHeightRatio") && ok;
      if (ok) {
        cobj->setSkirtHeightRatio(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setSkirtHeightRatio", "gx.Terrain:setSkirtHeightRatio", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setSkirtHeightRatio", argc, 1);
}

static int lua_gx_3d_Terrain_convertToTerrainSpace(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_convertToTerrainSpace", "gx.Terrain:convertToTerrainSpace", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Terrain:convertToTerrainSpace") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToTerrainSpace(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_convertToTerrainSpace", "gx.Terrain:convertToTerrainSpace", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:convertToTerrainSpace", argc, 1);
}

static int lua_gx_3d_Terrain_initTextures(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_initTextures", "gx.Terrain:initTextures", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, ((cobj->initTextures(),true)) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:initTextures", argc, 0);
}

static int lua_gx_3d_Terrain_initProperties(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_initProperties", "gx.Terrain:initProperties", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, ((cobj->initProperties(),true)) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:initProperties", argc, 0);
}

static int lua_gx_3d_Terrain_setLODDistance(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setLODDistance", "gx.Terrain:setLODDistance", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Terrain:setLODDistance") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Terrain:setLODDistance") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Terrain:setLODDistance") && ok;
      if (ok) {
        cobj->setLODDistance(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setLODDistance", "gx.Terrain:setLODDistance", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setLODDistance", argc, 3);
}

static int lua_gx_3d_Terrain_getTerrainSize(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getTerrainSize", "gx.Terrain:getTerrainSize", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getTerrainSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:getTerrainSize", argc, 0);
}

static int lua_gx_3d_Terrain_getNormal(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getNormal", "gx.Terrain:getNormal", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Terrain:getNormal") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Terrain:getNormal") && ok;
      if (ok) {
        luaconv_push_vec3(L, cobj->getNormal(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_getNormal", "gx.Terrain:getNormal", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:getNormal", argc, 2);
}

static int lua_gx_3d_Terrain_reload(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_reload", "gx.Terrain:reload", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reload();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:reload", argc, 0);
}

static int lua_gx_3d_Terrain_getImageHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getImageHeight", "gx.Terrain:getImageHeight", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Terrain:getImageHeight") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Terrain:getImageHeight") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getImageHeight(arg1, arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_getImageHeight", "gx.Terrain:getImageHeight", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:getImageHeight", argc, 2);
}

static int lua_gx_3d_Terrain_setLightMap(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setLightMap", "gx.Terrain:setLightMap", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Terrain:setLightMap") && ok;
      if (ok) {
        cobj->setLightMap(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setLightMap", "gx.Terrain:setLightMap", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setLightMap", argc, 1);
}

static int lua_gx_3d_Terrain_setIsEnableFrustumCull(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_setIsEnableFrustumCull", "gx.Terrain:setIsEnableFrustumCull", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Terrain:setIsEnableFrustumCull") && ok;
      if (ok) {
        cobj->setIsEnableFrustumCull(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_3d_Terrain_setIsEnableFrustumCull", "gx.Terrain:setIsEnableFrustumCull", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:setIsEnableFrustumCull", argc, 1);
}

static int lua_gx_3d_Terrain_getMinHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getMinHeight", "gx.Terrain:getMinHeight", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMinHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:getMinHeight", argc, 0);
}

static int lua_gx_3d_Terrain_getMaxHeight(lua_State* L) {
  auto* cobj = static_cast<gx::Terrain*>(gx::luaSelfOfType(L, "gx.Terrain"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getMaxHeight", "gx.Terrain:getMaxHeight", "gx.Terrain");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Terrain:getMaxHeight", argc, 0);
}

int register_gx_3d_Terrain(lua_State* L) {
  tolua_usertype(L, "gx.Terrain");
  gx::luaDeclareClass(L, "Terrain", "gx.Terrain", "gx.Node", nullptr);
  tolua_beginmodule(L, "Terrain");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_3d_Terrain_constructor>);
  gx::luaClassFunction(L, "initHeightMap", gx::luaGuarded<lua_gx_3d_Terrain_initHeightMap>);
  gx::luaClassFunction(L, "setMaxDetailMapAmount", gx::luaGuarded<lua_gx_3d_Terrain_setMaxDetailMapAmount>);
  gx::luaClassFunction(L, "setDrawWire", gx::luaGuarded<lua_gx_3d_Terrain_setDrawWire>);
  gx::luaClassFunction(L, "getHeightData", gx::luaGuarded<lua_gx_3d_Terrain_getHeightData>);
  gx::luaClassFunction(L, "resetHeightMap", gx::luaGuarded<lua_gx_3d_Terrain_resetHeightMap>);
  gx::luaClassFunction(L, "setLightDir", gx::luaGuarded<lua_gx_3d_Terrain_setLightDir>);
  gx::luaClassFunction(L, "setAlphaMap", gx::luaGuarded<lua_gx_3d_Terrain_setAlphaMap>);
  gx::luaClassFunction(L, "setSkirtHeightRatio", gx::luaGuarded<lua_gx_3d_Terrain_setSkirtHeightRatio>);
  gx::luaClassFunction(L, "convertToTerrainSpace", gx::luaGuarded<lua_gx_3d_Terrain_convertToTerrainSpace>);
  gx::luaClassFunction(L, "initTextures", gx::luaGuarded<lua_gx_3d_Terrain_initTextures>);
  gx::luaClassFunction(L, "initProperties", gx::luaGuarded<lua_gx_3d_Terrain_initProperties>);
  gx::luaClassFunction(L, "setLODDistance", gx::luaGuarded<lua_gx_3d_Terrain_setLODDistance>);
  gx::luaClassFunction(L, "getTerrainSize", gx::luaGuarded<lua_gx_3d_Terrain_getTerrainSize>);
  gx::luaClassFunction(L, "getNormal", gx::luaGuarded<lua_gx_3d_Terrain_getNormal>);
  gx::luaClassFunction(L, "reload", gx::luaGuarded<lua_gx_3d_Terrain_reload>);
  gx::luaClassFunction(L, "getImageHeight", gx::luaGuarded<lua_gx_3d_Terrain_getImageHeight>);
  gx::luaClassFunction(L, "setLightMap", gx::luaGuarded<lua_gx_3d_Terrain_setLightMap>);
  gx::luaClassFunction(L, "setIsEnableFrustumCull", gx::luaGuarded<lua_gx_3d_Terrain_setIsEnableFrustumCull>);
  gx::luaClassFunction(L, "getMinHeight", gx::luaGuarded<lua_gx_3d_Terrain_getMinHeight>);
  gx::luaClassFunction(L, "getMaxHeight", gx::luaGuarded<lua_gx_3d_Terrain_getMaxHeight>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Terrain>("Terrain", "gx.Terrain");
  return 1;
}

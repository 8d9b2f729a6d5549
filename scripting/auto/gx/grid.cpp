// generated from bindings/gx/grid.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "scene/GridBase.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_GridBase_setGridSize(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_setGridSize", "gx.GridBase:setGridSize", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.GridBase:setGridSize") && ok;
      if (ok) {
        cobj->setGridSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_setGridSize", "gx.GridBase:setGridSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:setGridSize", argc, 1);
}

static int lua_gx_GridBase_setGridRect(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_setGridRect", "gx.GridBase:setGridRect", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.GridBase:setGridRect") && ok;
      if (ok) {
        cobj->setGridRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_setGridRect", "gx.GridBase:setGridRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:setGridRect", argc, 1);
}

static int lua_gx_GridBase_afterBlit(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_afterBlit", "gx.GridBase:afterBlit", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->afterBlit();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:afterBlit", argc, 0);
}

static int lua_gx_GridBase_getGridRect(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_getGridRect", "gx.GridBase:getGridRect", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getGridRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:getGridRect", argc, 0);
}

static int lua_gx_GridBase_afterDraw(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_afterDraw", "gx.GridBase:afterDraw", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.GridBase:afterDraw") && ok;
      if (ok) {
        cobj->afterDraw(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_afterDraw", "gx.GridBase:afterDraw", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:afterDraw", argc, 1);
}

static int lua_gx_GridBase_beforeDraw(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_beforeDraw", "gx.GridBase:beforeDraw", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->beforeDraw();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:beforeDraw", argc, 0);
}

static int lua_gx_GridBase_calculateVertexPoints(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_calculateVertexPoints", "gx.GridBase:calculateVertexPoints", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->calculateVertexPoints();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:calculateVertexPoints", argc, 0);
}

static int lua_gx_GridBase_isTextureFlipped(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_isTextureFlipped", "gx.GridBase:isTextureFlipped", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isTextureFlipped()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:isTextureFlipped", argc, 0);
}

static int lua_gx_GridBase_getGridSize(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_getGridSize", "gx.GridBase:getGridSize", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getGridSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:getGridSize", argc, 0);
}

static int lua_gx_GridBase_getStep(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_getStep", "gx.GridBase:getStep", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getStep());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:getStep", argc, 0);
}

static int lua_gx_GridBase_set2DProjection(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_set2DProjection", "gx.GridBase:set2DProjection", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->set2DProjection();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:set2DProjection", argc, 0);
}

static int lua_gx_GridBase_setStep(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_setStep", "gx.GridBase:setStep", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.GridBase:setStep") && ok;
      if (ok) {
        cobj->setStep(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_setStep", "gx.GridBase:setStep", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:setStep", argc, 1);
}

static int lua_gx_GridBase_setTextureFlipped(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_setTextureFlipped", "gx.GridBase:setTextureFlipped", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.GridBase:setTextureFlipped") && ok;
      if (ok) {
        cobj->setTextureFlipped(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_setTextureFlipped", "gx.GridBase:setTextureFlipped", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:setTextureFlipped", argc, 1);
}

static int lua_gx_GridBase_blit(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_blit", "gx.GridBase:blit", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->blit();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:blit", argc, 0);
}

static int lua_gx_GridBase_setActive(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_setActive", "gx.GridBase:setActive", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.GridBase:setActive") && ok;
      if (ok) {
        cobj->setActive(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_setActive", "gx.GridBase:setActive", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:setActive", argc, 1);
}

static int lua_gx_GridBase_getReuseGrid(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_getReuseGrid", "gx.GridBase:getReuseGrid", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getReuseGrid()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:getReuseGrid", argc, 0);
}

static int lua_gx_GridBase_initWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_initWithSize", "gx.GridBase:initWithSize", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gx.GridBase:initWithSize")) {
      tolua_pushboolean(L, (cobj->initWithSize(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    gx::Size arg1{};
    gx::Rect arg2{};
    if (luaconv_read_size(L, 2, &arg1, "gx.GridBase:initWithSize") && luaconv_read_rect(L, 3, &arg2, "gx.GridBase:initWithSize")) {
      tolua_pushboolean(L, (cobj->initWithSize(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    if (luaconv_read_size(L, 2, &arg1, "gx.GridBase:initWithSize") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.GridBase:initWithSize") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.GridBase:initWithSize")) {
      tolua_pushboolean(L, (cobj->initWithSize(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    gx::Rect arg4{};
    if (luaconv_read_size(L, 2, &arg1, "gx.GridBase:initWithSize") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.GridBase:initWithSize") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.GridBase:initWithSize") && luaconv_read_rect(L, 5, &arg4, "gx.GridBase:initWithSize")) {
      tolua_pushboolean(L, (cobj->initWithSize(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:initWithSize", argc, 4, "Size|Size,Rect|Size,gx.Texture2D!,boolean|Size,gx.Texture2D!,boolean,Rect");
}

static int lua_gx_GridBase_beforeBlit(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_beforeBlit", "gx.GridBase:beforeBlit", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->beforeBlit();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:beforeBlit", argc, 0);
}

static int lua_gx_GridBase_setReuseGrid(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_setReuseGrid", "gx.GridBase:setReuseGrid", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.GridBase:setReuseGrid") && ok;
      if (ok) {
        cobj->setReuseGrid(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridBase_setReuseGrid", "gx.GridBase:setReuseGrid", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:setReuseGrid", argc, 1);
}

static int lua_gx_GridBase_isActive(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_isActive", "gx.GridBase:isActive", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isActive()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:isActive", argc, 0);
}

static int lua_gx_GridBase_reuse(lua_State* L) {
  auto* cobj = static_cast<gx::GridBase*>(gx::luaSelfOfType(L, "gx.GridBase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridBase_reuse", "gx.GridBase:reuse", "gx.GridBase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reuse();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridBase:reuse", argc, 0);
}

static int lua_gx_GridBase_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    if (luaconv_read_size(L, 2, &arg1, "gx.GridBase:create") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.GridBase:create") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.GridBase:create")) {
      luaconv_push_object(L, "gx.GridBase", gx::GridBase::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gx.GridBase:create")) {
      luaconv_push_object(L, "gx.GridBase", gx::GridBase::create(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.GridBase:create", argc, 3, "Size,gx.Texture2D!,boolean|Size");
}

int register_cc_GridBase(lua_State* L) {
  tolua_usertype(L, "gx.GridBase");
  gx::luaDeclareClass(L, "GridBase", "gx.GridBase", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GridBase");
  gx::luaClassFunction(L, "setGridSize", gx::luaGuarded<lua_gx_GridBase_setGridSize>);
  gx::luaClassFunction(L, "setGridRect", gx::luaGuarded<lua_gx_GridBase_setGridRect>);
  gx::luaClassFunction(L, "afterBlit", gx::luaGuarded<lua_gx_GridBase_afterBlit>);
  gx::luaClassFunction(L, "getGridRect", gx::luaGuarded<lua_gx_GridBase_getGridRect>);
  gx::luaClassFunction(L, "afterDraw", gx::luaGuarded<lua_gx_GridBase_afterDraw>);
  gx::luaClassFunction(L, "beforeDraw", gx::luaGuarded<lua_gx_GridBase_beforeDraw>);
  gx::luaClassFunction(L, "calculateVertexPoints", gx::luaGuarded<lua_gx_GridBase_calculateVertexPoints>);
  gx::luaClassFunction(L, "isTextureFlipped", gx::luaGuarded<lua_gx_GridBase_isTextureFlipped>);
  gx::luaClassFunction(L, "getGridSize", gx::luaGuarded<lua_gx_GridBase_getGridSize>);
  gx::luaClassFunction(L, "getStep", gx::luaGuarded<lua_gx_GridBase_getStep>);
  gx::luaClassFunction(L, "set2DProjection", gx::luaGuarded<lua_gx_GridBase_set2DProjection>);
  gx::luaClassFunction(L, "setStep", gx::luaGuarded<lua_gx_GridBase_setStep>);
  gx::luaClassFunction(L, "setTextureFlipped", gx::luaGuarded<lua_gx_GridBase_setTextureFlipped>);
  gx::luaClassFunction(L, "blit", gx::luaGuarded<lua_gx_GridBase_blit>);
  gx::luaClassFunction(L, "setActive", gx::luaGuarded<lua_gx_GridBase_setActive>);
  gx::luaClassFunction(L, "getReuseGrid", gx::luaGuarded<lua_gx_GridBase_getReuseGrid>);
  gx::luaClassFunction(L, "initWithSize", gx::luaGuarded<lua_gx_GridBase_initWithSize>);
  gx::luaClassFunction(L, "beforeBlit", gx::luaGuarded<lua_gx_GridBase_beforeBlit>);
  gx::luaClassFunction(L, "setReuseGrid", gx::luaGuarded<lua_gx_GridBase_setReuseGrid>);
  gx::luaClassFunction(L, "isActive", gx::luaGuarded<lua_gx_GridBase_isActive>);
  gx::luaClassFunction(L, "reuse", gx::luaGuarded<lua_gx_GridBase_reuse>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_GridBase_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GridBase>("GridBase", "gx.GridBase");
  return 1;
}

static int lua_gx_Grid3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Grid3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Grid3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Grid3D:Grid3D", argc, 0);
}

static int lua_gx_Grid3D_getNeedDepthTestForBlit(lua_State* L) {
  auto* cobj = static_cast<gx::Grid3D*>(gx::luaSelfOfType(L, "gx.Grid3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Grid3D_getNeedDepthTestForBlit", "gx.Grid3D:getNeedDepthTestForBlit", "gx.Grid3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getNeedDepthTestForBlit()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Grid3D:getNeedDepthTestForBlit", argc, 0);
}

static int lua_gx_Grid3D_setNeedDepthTestForBlit(lua_State* L) {
  auto* cobj = static_cast<gx::Grid3D*>(gx::luaSelfOfType(L, "gx.Grid3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Grid3D_setNeedDepthTestForBlit", "gx.Grid3D:setNeedDepthTestForBlit", "gx.Grid3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Grid3D:setNeedDepthTestForBlit") && ok;
      if (ok) {
        cobj->setNeedDepthTestForBlit(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Grid3D_setNeedDepthTestForBlit", "gx.Grid3D:setNeedDepthTestForBlit", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Grid3D:setNeedDepthTestForBlit", argc, 1);
}

static int lua_gx_Grid3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gx.Grid3D:create")) {
      luaconv_push_object(L, "gx.Grid3D", gx::Grid3D::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Size arg1{};
    gx::Rect arg2{};
    if (luaconv_read_size(L, 2, &arg1, "gx.Grid3D:create") && luaconv_read_rect(L, 3, &arg2, "gx.Grid3D:create")) {
      luaconv_push_object(L, "gx.Grid3D", gx::Grid3D::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    if (luaconv_read_size(L, 2, &arg1, "gx.Grid3D:create") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.Grid3D:create") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.Grid3D:create")) {
      luaconv_push_object(L, "gx.Grid3D", gx::Grid3D::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 4) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    gx::Rect arg4{};
    if (luaconv_read_size(L, 2, &arg1, "gx.Grid3D:create") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.Grid3D:create") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.Grid3D:create") && luaconv_read_rect(L, 5, &arg4, "gx.Grid3D:create")) {
      luaconv_push_object(L, "gx.Grid3D", gx::Grid3D::create(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Grid3D:create", argc, 4, "Size|Size,Rect|Size,gx.Texture2D!,boolean|Size,gx.Texture2D!,boolean,Rect");
}

int register_cc_Grid3D(lua_State* L) {
  tolua_usertype(L, "gx.Grid3D");
  gx::luaDeclareClass(L, "Grid3D", "gx.Grid3D", "gx.GridBase", nullptr);
  tolua_beginmodule(L, "Grid3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Grid3D_constructor>);
  gx::luaClassFunction(L, "getNeedDepthTestForBlit", gx::luaGuarded<lua_gx_Grid3D_getNeedDepthTestForBlit>);
  gx::luaClassFunction(L, "setNeedDepthTestForBlit", gx::luaGuarded<lua_gx_Grid3D_setNeedDepthTestForBlit>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Grid3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Grid3D>("Grid3D", "gx.Grid3D");
  return 1;
}

static int lua_gx_TiledGrid3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TiledGrid3D();
    made->autorelease();
    luaconv_push_object(L, "gx.TiledGrid3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TiledGrid3D:TiledGrid3D", argc, 0);
}

static int lua_gx_TiledGrid3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gx.TiledGrid3D:create")) {
      luaconv_push_object(L, "gx.TiledGrid3D", gx::TiledGrid3D::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Size arg1{};
    gx::Rect arg2{};
    if (luaconv_read_size(L, 2, &arg1, "gx.TiledGrid3D:create") && luaconv_read_rect(L, 3, &arg2, "gx.TiledGrid3D:create")) {
      luaconv_push_object(L, "gx.TiledGrid3D", gx::TiledGrid3D::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    if (luaconv_read_size(L, 2, &arg1, "gx.TiledGrid3D:create") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.TiledGrid3D:create") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.TiledGrid3D:create")) {
      luaconv_push_object(L, "gx.TiledGrid3D", gx::TiledGrid3D::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 4) {
    gx::Size arg1{};
    gx::Texture2D* arg2 = nullptr;
    bool arg3{};
    gx::Rect arg4{};
    if (luaconv_read_size(L, 2, &arg1, "gx.TiledGrid3D:create") && (luaconv_read_object(L, 3, "gx.Texture2D", &arg2, "gx.TiledGrid3D:create") && arg2 != nullptr) && luaconv_read_boolean(L, 4, &arg3, "gx.TiledGrid3D:create") && luaconv_read_rect(L, 5, &arg4, "gx.TiledGrid3D:create")) {
      luaconv_push_object(L, "gx.TiledGrid3D", gx::TiledGrid3D::create(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TiledGrid3D:create", argc, 4, "Size|Size,Rect|Size,gx.Texture2D!,boolean|Size,gx.Texture2D!,boolean,Rect");
}

int register_cc_TiledGrid3D(lua_State* L) {
  tolua_usertype(L, "gx.TiledGrid3D");
  gx::luaDeclareClass(L, "TiledGrid3D", "gx.TiledGrid3D", "gx.GridBase", nullptr);
  tolua_beginmodule(L, "TiledGrid3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TiledGrid3D_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TiledGrid3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TiledGrid3D>("TiledGrid3D", "gx.TiledGrid3D");
  return 1;
}

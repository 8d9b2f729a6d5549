// generated from bindings/gx/streak_grid_batch.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleSystem.h"
#include "base/Color.h"
#include "base/Rect.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/GridBase.h"
#include "scene/MotionStreak.h"
#include "scene/Node.h"
#include "scene/NodeGrid.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_MotionStreak_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MotionStreak();
    made->autorelease();
    luaconv_push_object(L, "gx.MotionStreak", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:MotionStreak", argc, 0);
}

static int lua_gx_MotionStreak_reset(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_reset", "gx.MotionStreak:reset", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:reset", argc, 0);
}

static int lua_gx_MotionStreak_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_setTexture", "gx.MotionStreak:setTexture", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.MotionStreak:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak_setTexture", "gx.MotionStreak:setTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:setTexture", argc, 1);
}

static int lua_gx_MotionStreak_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_getTexture", "gx.MotionStreak:getTexture", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:getTexture", argc, 0);
}

static int lua_gx_MotionStreak_tintWithColor(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_tintWithColor", "gx.MotionStreak:tintWithColor", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.MotionStreak:tintWithColor") && ok;
      if (ok) {
        cobj->tintWithColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak_tintWithColor", "gx.MotionStreak:tintWithColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:tintWithColor", argc, 1);
}

int lua_gx_MotionStreak_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_setBlendFunc", "gx.MotionStreak:setBlendFunc", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.MotionStreak:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak_setBlendFunc", "gx.MotionStreak:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:setBlendFunc", argc, 1);
}

static int lua_gx_MotionStreak_setStartingPositionInitialized(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_setStartingPositionInitialized", "gx.MotionStreak:setStartingPositionInitialized", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.MotionStreak:setStartingPositionInitialized") && ok;
      if (ok) {
        cobj->setStartingPositionInitialized(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak_setStartingPositionInitialized", "gx.MotionStreak:setStartingPositionInitialized", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:setStartingPositionInitialized", argc, 1);
}

static int lua_gx_MotionStreak_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_getBlendFunc", "gx.MotionStreak:getBlendFunc", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:getBlendFunc", argc, 0);
}

static int lua_gx_MotionStreak_isStartingPositionInitialized(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_isStartingPositionInitialized", "gx.MotionStreak:isStartingPositionInitialized", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStartingPositionInitialized()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:isStartingPositionInitialized", argc, 0);
}

static int lua_gx_MotionStreak_isFastMode(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_isFastMode", "gx.MotionStreak:isFastMode", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFastMode()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:isFastMode", argc, 0);
}

static int lua_gx_MotionStreak_getStroke(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_getStroke", "gx.MotionStreak:getStroke", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStroke()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:getStroke", argc, 0);
}

static int lua_gx_MotionStreak_initWithFade(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_initWithFade", "gx.MotionStreak:initWithFade", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    gx::Texture2D* arg5 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak:initWithFade") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak:initWithFade") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak:initWithFade") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak:initWithFade") && luaconv_read_object(L, 6, "gx.Texture2D", &arg5, "gx.MotionStreak:initWithFade")) {
      tolua_pushboolean(L, (cobj->initWithFade(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    std::string arg5{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak:initWithFade") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak:initWithFade") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak:initWithFade") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak:initWithFade") && luaconv_read_std_string(L, 6, &arg5, "gx.MotionStreak:initWithFade")) {
      tolua_pushboolean(L, (cobj->initWithFade(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:initWithFade", argc, 5, "number,number,number,Color3B,gx.Texture2D|number,number,number,Color3B,string");
}

static int lua_gx_MotionStreak_setFastMode(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_setFastMode", "gx.MotionStreak:setFastMode", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.MotionStreak:setFastMode") && ok;
      if (ok) {
        cobj->setFastMode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak_setFastMode", "gx.MotionStreak:setFastMode", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:setFastMode", argc, 1);
}

static int lua_gx_MotionStreak_setStroke(lua_State* L) {
  auto* cobj = static_cast<gx::MotionStreak*>(gx::luaSelfOfType(L, "gx.MotionStreak"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MotionStreak_setStroke", "gx.MotionStreak:setStroke", "gx.MotionStreak");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.MotionStreak:setStroke") && ok;
      if (ok) {
        cobj->setStroke(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MotionStreak_setStroke", "gx.MotionStreak:setStroke", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MotionStreak:setStroke", argc, 1);
}

static int lua_gx_MotionStreak_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    gx::Texture2D* arg5 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak:create") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak:create") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak:create") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak:create") && luaconv_read_object(L, 6, "gx.Texture2D", &arg5, "gx.MotionStreak:create")) {
      luaconv_push_object(L, "gx.MotionStreak", gx::MotionStreak::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  if (argc == 5) {
    double arg1{};
    double arg2{};
    double arg3{};
    gx::Color3B arg4{};
    std::string arg5{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MotionStreak:create") && luaconv_read_number(L, 3, &arg2, "gx.MotionStreak:create") && luaconv_read_number(L, 4, &arg3, "gx.MotionStreak:create") && luaconv_read_color3b(L, 5, &arg4, "gx.MotionStreak:create") && luaconv_read_std_string(L, 6, &arg5, "gx.MotionStreak:create")) {
      luaconv_push_object(L, "gx.MotionStreak", gx::MotionStreak::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.MotionStreak:create", argc, 5, "number,number,number,Color3B,gx.Texture2D|number,number,number,Color3B,string");
}

int register_cc_MotionStreak(lua_State* L) {
  tolua_usertype(L, "gx.MotionStreak");
  gx::luaDeclareClass(L, "MotionStreak", "gx.MotionStreak", "gx.Node", nullptr);
  tolua_beginmodule(L, "MotionStreak");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MotionStreak_constructor>);
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_gx_MotionStreak_reset>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_MotionStreak_setTexture>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_MotionStreak_getTexture>);
  gx::luaClassFunction(L, "tintWithColor", gx::luaGuarded<lua_gx_MotionStreak_tintWithColor>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_MotionStreak_setBlendFunc>);
  gx::luaClassFunction(L, "setStartingPositionInitialized", gx::luaGuarded<lua_gx_MotionStreak_setStartingPositionInitialized>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_MotionStreak_getBlendFunc>);
  gx::luaClassFunction(L, "isStartingPositionInitialized", gx::luaGuarded<lua_gx_MotionStreak_isStartingPositionInitialized>);
  gx::luaClassFunction(L, "isFastMode", gx::luaGuarded<lua_gx_MotionStreak_isFastMode>);
  gx::luaClassFunction(L, "getStroke", gx::luaGuarded<lua_gx_MotionStreak_getStroke>);
  gx::luaClassFunction(L, "initWithFade", gx::luaGuarded<lua_gx_MotionStreak_initWithFade>);
  gx::luaClassFunction(L, "setFastMode", gx::luaGuarded<lua_gx_MotionStreak_setFastMode>);
  gx::luaClassFunction(L, "setStroke", gx::luaGuarded<lua_gx_MotionStreak_setStroke>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_MotionStreak_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MotionStreak>("MotionStreak", "gx.MotionStreak");
  return 1;
}

static int lua_gx_NodeGrid_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::NodeGrid();
    made->autorelease();
    luaconv_push_object(L, "gx.NodeGrid", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NodeGrid:NodeGrid", argc, 0);
}

static int lua_gx_NodeGrid_setGridRect(lua_State* L) {
  auto* cobj = static_cast<gx::NodeGrid*>(gx::luaSelfOfType(L, "gx.NodeGrid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_NodeGrid_setGridRect", "gx.NodeGrid:setGridRect", "gx.NodeGrid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.NodeGrid:setGridRect") && ok;
      if (ok) {
        cobj->setGridRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_NodeGrid_setGridRect", "gx.NodeGrid:setGridRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NodeGrid:setGridRect", argc, 1);
}

static int lua_gx_NodeGrid_setTarget(lua_State* L) {
  auto* cobj = static_cast<gx::NodeGrid*>(gx::luaSelfOfType(L, "gx.NodeGrid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_NodeGrid_setTarget", "gx.NodeGrid:setTarget", "gx.NodeGrid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.NodeGrid:setTarget") && ok;
      if (ok) {
        cobj->setTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_NodeGrid_setTarget", "gx.NodeGrid:setTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NodeGrid:setTarget", argc, 1);
}

static int lua_gx_NodeGrid_setGrid(lua_State* L) {
  auto* cobj = static_cast<gx::NodeGrid*>(gx::luaSelfOfType(L, "gx.NodeGrid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_NodeGrid_setGrid", "gx.NodeGrid:setGrid", "gx.NodeGrid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GridBase* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GridBase", &arg1, "gx.NodeGrid:setGrid") && ok;
      if (ok) {
        cobj->setGrid(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_NodeGrid_setGrid", "gx.NodeGrid:setGrid", "gx.GridBase");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NodeGrid:setGrid", argc, 1);
}

static int lua_gx_NodeGrid_getGrid(lua_State* L) {
  auto* cobj = static_cast<gx::NodeGrid*>(gx::luaSelfOfType(L, "gx.NodeGrid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_NodeGrid_getGrid", "gx.NodeGrid:getGrid", "gx.NodeGrid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GridBase", cobj->getGrid());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NodeGrid:getGrid", argc, 0);
}

static int lua_gx_NodeGrid_getGridRect(lua_State* L) {
  auto* cobj = static_cast<gx::NodeGrid*>(gx::luaSelfOfType(L, "gx.NodeGrid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_NodeGrid_getGridRect", "gx.NodeGrid:getGridRect", "gx.NodeGrid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getGridRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NodeGrid:getGridRect", argc, 0);
}

static int lua_gx_NodeGrid_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.NodeGrid", gx::NodeGrid::create());
      return 1;
    }
  }
  if (argc == 1) {
    gx::Rect arg1{};
    if (luaconv_read_rect(L, 2, &arg1, "gx.NodeGrid:create")) {
      luaconv_push_object(L, "gx.NodeGrid", gx::NodeGrid::create(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.NodeGrid:create", argc, 0, "|Rect");
}

int register_cc_NodeGrid(lua_State* L) {
  tolua_usertype(L, "gx.NodeGrid");
  gx::luaDeclareClass(L, "NodeGrid", "gx.NodeGrid", "gx.Node", nullptr);
  tolua_beginmodule(L, "NodeGrid");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_NodeGrid_constructor>);
  gx::luaClassFunction(L, "setGridRect", gx::luaGuarded<lua_gx_NodeGrid_setGridRect>);
  gx::luaClassFunction(L, "setTarget", gx::luaGuarded<lua_gx_NodeGrid_setTarget>);
  gx::luaClassFunction(L, "setGrid", gx::luaGuarded<lua_gx_NodeGrid_setGrid>);
  gx::luaClassFunction(L, "getGrid", gx::luaGuarded<lua_gx_NodeGrid_getGrid>);
  gx::luaClassFunction(L, "getGridRect", gx::luaGuarded<lua_gx_NodeGrid_getGridRect>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_NodeGrid_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::NodeGrid>("NodeGrid", "gx.NodeGrid");
  return 1;
}

static int lua_gx_ParticleBatchNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ParticleBatchNode();
    made->autorelease();
    luaconv_push_object(L, "gx.ParticleBatchNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:ParticleBatchNode", argc, 0);
}

static int lua_gx_ParticleBatchNode_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_setTexture", "gx.ParticleBatchNode:setTexture", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.ParticleBatchNode:setTexture") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_setTexture", "gx.ParticleBatchNode:setTexture", "gx.Texture2D!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:setTexture", argc, 1);
}

static int lua_gx_ParticleBatchNode_initWithTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_initWithTexture", "gx.ParticleBatchNode:initWithTexture", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.ParticleBatchNode:initWithTexture") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ParticleBatchNode:initWithTexture") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_initWithTexture", "gx.ParticleBatchNode:initWithTexture", "gx.Texture2D!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:initWithTexture", argc, 2);
}

static int lua_gx_ParticleBatchNode_disableParticle(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_disableParticle", "gx.ParticleBatchNode:disableParticle", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleBatchNode:disableParticle") && ok;
      if (ok) {
        cobj->disableParticle(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_disableParticle", "gx.ParticleBatchNode:disableParticle", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:disableParticle", argc, 1);
}

static int lua_gx_ParticleBatchNode_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_getTexture", "gx.ParticleBatchNode:getTexture", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:getTexture", argc, 0);
}

static int lua_gx_ParticleBatchNode_setTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_setTextureAtlas", "gx.ParticleBatchNode:setTextureAtlas", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TextureAtlas* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.TextureAtlas", &arg1, "gx.ParticleBatchNode:setTextureAtlas") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTextureAtlas(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_setTextureAtlas", "gx.ParticleBatchNode:setTextureAtlas", "gx.TextureAtlas!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:setTextureAtlas", argc, 1);
}

static int lua_gx_ParticleBatchNode_initWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_initWithFile", "gx.ParticleBatchNode:initWithFile", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ParticleBatchNode:initWithFile") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ParticleBatchNode:initWithFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithFile(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_initWithFile", "gx.ParticleBatchNode:initWithFile", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:initWithFile", argc, 2);
}

int lua_gx_ParticleBatchNode_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_setBlendFunc", "gx.ParticleBatchNode:setBlendFunc", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.ParticleBatchNode:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_setBlendFunc", "gx.ParticleBatchNode:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:setBlendFunc", argc, 1);
}

static int lua_gx_ParticleBatchNode_removeAllChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_removeAllChildrenWithCleanup", "gx.ParticleBatchNode:removeAllChildrenWithCleanup", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ParticleBatchNode:removeAllChildrenWithCleanup") && ok;
      if (ok) {
        cobj->removeAllChildrenWithCleanup(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_removeAllChildrenWithCleanup", "gx.ParticleBatchNode:removeAllChildrenWithCleanup", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:removeAllChildrenWithCleanup", argc, 1);
}

static int lua_gx_ParticleBatchNode_getTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_getTextureAtlas", "gx.ParticleBatchNode:getTextureAtlas", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TextureAtlas", cobj->getTextureAtlas());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:getTextureAtlas", argc, 0);
}

static int lua_gx_ParticleBatchNode_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_getBlendFunc", "gx.ParticleBatchNode:getBlendFunc", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:getBlendFunc", argc, 0);
}

static int lua_gx_ParticleBatchNode_insertChild(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_insertChild", "gx.ParticleBatchNode:insertChild", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ParticleSystem* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.ParticleSystem", &arg1, "gx.ParticleBatchNode:insertChild") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ParticleBatchNode:insertChild") && ok;
      if (ok) {
        cobj->insertChild(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_insertChild", "gx.ParticleBatchNode:insertChild", "gx.ParticleSystem!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:insertChild", argc, 2);
}

static int lua_gx_ParticleBatchNode_removeChildAtIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ParticleBatchNode*>(gx::luaSelfOfType(L, "gx.ParticleBatchNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ParticleBatchNode_removeChildAtIndex", "gx.ParticleBatchNode:removeChildAtIndex", "gx.ParticleBatchNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ParticleBatchNode:removeChildAtIndex") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gx.ParticleBatchNode:removeChildAtIndex") && ok;
      if (ok) {
        cobj->removeChildAtIndex(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_removeChildAtIndex", "gx.ParticleBatchNode:removeChildAtIndex", "int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParticleBatchNode:removeChildAtIndex", argc, 2);
}

static int lua_gx_ParticleBatchNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = gx::ParticleBatchNode::kDefaultCapacity;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ParticleBatchNode:create") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gx.ParticleBatchNode:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleBatchNode", gx::ParticleBatchNode::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_create", "gx.ParticleBatchNode:create", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleBatchNode:create", argc, 1);
}

static int lua_gx_ParticleBatchNode_createWithTexture(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Texture2D* arg1 = nullptr;
      int32_t arg2 = gx::ParticleBatchNode::kDefaultCapacity;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.ParticleBatchNode:createWithTexture") && arg1 != nullptr) && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gx.ParticleBatchNode:createWithTexture")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ParticleBatchNode", gx::ParticleBatchNode::createWithTexture(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ParticleBatchNode_createWithTexture", "gx.ParticleBatchNode:createWithTexture", "gx.Texture2D!,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParticleBatchNode:createWithTexture", argc, 1);
}

int register_cc_ParticleBatchNode(lua_State* L) {
  tolua_usertype(L, "gx.ParticleBatchNode");
  gx::luaDeclareClass(L, "ParticleBatchNode", "gx.ParticleBatchNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "ParticleBatchNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ParticleBatchNode_constructor>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_ParticleBatchNode_setTexture>);
  gx::luaClassFunction(L, "initWithTexture", gx::luaGuarded<lua_gx_ParticleBatchNode_initWithTexture>);
  gx::luaClassFunction(L, "disableParticle", gx::luaGuarded<lua_gx_ParticleBatchNode_disableParticle>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_ParticleBatchNode_getTexture>);
  gx::luaClassFunction(L, "setTextureAtlas", gx::luaGuarded<lua_gx_ParticleBatchNode_setTextureAtlas>);
  gx::luaClassFunction(L, "initWithFile", gx::luaGuarded<lua_gx_ParticleBatchNode_initWithFile>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_ParticleBatchNode_setBlendFunc>);
  gx::luaClassFunction(L, "removeAllChildrenWithCleanup", gx::luaGuarded<lua_gx_ParticleBatchNode_removeAllChildrenWithCleanup>);
  gx::luaClassFunction(L, "getTextureAtlas", gx::luaGuarded<lua_gx_ParticleBatchNode_getTextureAtlas>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_ParticleBatchNode_getBlendFunc>);
  gx::luaClassFunction(L, "insertChild", gx::luaGuarded<lua_gx_ParticleBatchNode_insertChild>);
  gx::luaClassFunction(L, "removeChildAtIndex", gx::luaGuarded<lua_gx_ParticleBatchNode_removeChildAtIndex>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ParticleBatchNode_create>);
  gx::luaClassFunction(L, "createWithTexture", gx::luaGuarded<lua_gx_ParticleBatchNode_createWithTexture>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ParticleBatchNode>("ParticleBatchNode", "gx.ParticleBatchNode");
  return 1;
}

// generated from bindings/gx/action_grids.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Grid3DEffects.h"
#include "actions/GridAction.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/GridBase.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_GridAction_getGrid(lua_State* L) {
  auto* cobj = static_cast<gx::GridAction*>(gx::luaSelfOfType(L, "gx.GridAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridAction_getGrid", "gx.GridAction:getGrid", "gx.GridAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GridBase", cobj->getGrid());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridAction:getGrid", argc, 0);
}

static int lua_gx_GridAction_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::GridAction*>(gx::luaSelfOfType(L, "gx.GridAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GridAction_initWithDuration", "gx.GridAction:initWithDuration", "gx.GridAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GridAction:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.GridAction:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GridAction_initWithDuration", "gx.GridAction:initWithDuration", "number,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GridAction:initWithDuration", argc, 2);
}

int register_cc_GridAction(lua_State* L) {
  tolua_usertype(L, "gx.GridAction");
  gx::luaDeclareClass(L, "GridAction", "gx.GridAction", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "GridAction");
  gx::luaClassFunction(L, "getGrid", gx::luaGuarded<lua_gx_GridAction_getGrid>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_GridAction_initWithDuration>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GridAction>("GridAction", "gx.GridAction");
  return 1;
}

static int lua_gx_Grid3DAction_getGridRect(lua_State* L) {
  auto* cobj = static_cast<gx::Grid3DAction*>(gx::luaSelfOfType(L, "gx.Grid3DAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Grid3DAction_getGridRect", "gx.Grid3DAction:getGridRect", "gx.Grid3DAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getGridRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Grid3DAction:getGridRect", argc, 0);
}

int register_cc_Grid3DAction(lua_State* L) {
  tolua_usertype(L, "gx.Grid3DAction");
  gx::luaDeclareClass(L, "Grid3DAction", "gx.Grid3DAction", "gx.GridAction", nullptr);
  tolua_beginmodule(L, "Grid3DAction");
  gx::luaClassFunction(L, "getGridRect", gx::luaGuarded<lua_gx_Grid3DAction_getGridRect>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Grid3DAction>("Grid3DAction", "gx.Grid3DAction");
  return 1;
}

int register_cc_TiledGrid3DAction(lua_State* L) {
  tolua_usertype(L, "gx.TiledGrid3DAction");
  gx::luaDeclareClass(L, "TiledGrid3DAction", "gx.TiledGrid3DAction", "gx.GridAction", nullptr);
  tolua_beginmodule(L, "TiledGrid3DAction");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TiledGrid3DAction>("TiledGrid3DAction", "gx.TiledGrid3DAction");
  return 1;
}

static int lua_gx_StopGrid_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::StopGrid();
    made->autorelease();
    luaconv_push_object(L, "gx.StopGrid", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.StopGrid:StopGrid", argc, 0);
}

static int lua_gx_StopGrid_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.StopGrid", gx::StopGrid::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.StopGrid:create", argc, 0);
}

int register_cc_StopGrid(lua_State* L) {
  tolua_usertype(L, "gx.StopGrid");
  gx::luaDeclareClass(L, "StopGrid", "gx.StopGrid", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "StopGrid");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_StopGrid_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_StopGrid_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::StopGrid>("StopGrid", "gx.StopGrid");
  return 1;
}

static int lua_gx_ReuseGrid_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ReuseGrid();
    made->autorelease();
    luaconv_push_object(L, "gx.ReuseGrid", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ReuseGrid:ReuseGrid", argc, 0);
}

static int lua_gx_ReuseGrid_initWithTimes(lua_State* L) {
  auto* cobj = static_cast<gx::ReuseGrid*>(gx::luaSelfOfType(L, "gx.ReuseGrid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ReuseGrid_initWithTimes", "gx.ReuseGrid:initWithTimes", "gx.ReuseGrid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ReuseGrid:initWithTimes") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTimes(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ReuseGrid_initWithTimes", "gx.ReuseGrid:initWithTimes", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ReuseGrid:initWithTimes", argc, 1);
}

static int lua_gx_ReuseGrid_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ReuseGrid:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ReuseGrid", gx::ReuseGrid::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ReuseGrid_create", "gx.ReuseGrid:create", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ReuseGrid:create", argc, 1);
}

int register_cc_ReuseGrid(lua_State* L) {
  tolua_usertype(L, "gx.ReuseGrid");
  gx::luaDeclareClass(L, "ReuseGrid", "gx.ReuseGrid", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "ReuseGrid");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ReuseGrid_constructor>);
  gx::luaClassFunction(L, "initWithTimes", gx::luaGuarded<lua_gx_ReuseGrid_initWithTimes>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ReuseGrid_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ReuseGrid>("ReuseGrid", "gx.ReuseGrid");
  return 1;
}

static int lua_gx_Waves3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Waves3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Waves3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves3D:Waves3D", argc, 0);
}

static int lua_gx_Waves3D_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Waves3D*>(gx::luaSelfOfType(L, "gx.Waves3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves3D_setAmplitudeRate", "gx.Waves3D:setAmplitudeRate", "gx.Waves3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves3D:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves3D_setAmplitudeRate", "gx.Waves3D:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves3D:setAmplitudeRate", argc, 1);
}

static int lua_gx_Waves3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Waves3D*>(gx::luaSelfOfType(L, "gx.Waves3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves3D_initWithDuration", "gx.Waves3D:initWithDuration", "gx.Waves3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Waves3D:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Waves3D:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Waves3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves3D_initWithDuration", "gx.Waves3D:initWithDuration", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves3D:initWithDuration", argc, 4);
}

static int lua_gx_Waves3D_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Waves3D*>(gx::luaSelfOfType(L, "gx.Waves3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves3D_getAmplitude", "gx.Waves3D:getAmplitude", "gx.Waves3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves3D:getAmplitude", argc, 0);
}

static int lua_gx_Waves3D_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Waves3D*>(gx::luaSelfOfType(L, "gx.Waves3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves3D_getAmplitudeRate", "gx.Waves3D:getAmplitudeRate", "gx.Waves3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves3D:getAmplitudeRate", argc, 0);
}

static int lua_gx_Waves3D_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Waves3D*>(gx::luaSelfOfType(L, "gx.Waves3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves3D_setAmplitude", "gx.Waves3D:setAmplitude", "gx.Waves3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves3D:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves3D_setAmplitude", "gx.Waves3D:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves3D:setAmplitude", argc, 1);
}

static int lua_gx_Waves3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Waves3D:create") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Waves3D:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Waves3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Waves3D", gx::Waves3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves3D_create", "gx.Waves3D:create", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Waves3D:create", argc, 4);
}

int register_cc_Waves3D(lua_State* L) {
  tolua_usertype(L, "gx.Waves3D");
  gx::luaDeclareClass(L, "Waves3D", "gx.Waves3D", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Waves3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Waves3D_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_Waves3D_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Waves3D_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_Waves3D_getAmplitude>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_Waves3D_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_Waves3D_setAmplitude>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Waves3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Waves3D>("Waves3D", "gx.Waves3D");
  return 1;
}

static int lua_gx_FlipX3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FlipX3D();
    made->autorelease();
    luaconv_push_object(L, "gx.FlipX3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipX3D:FlipX3D", argc, 0);
}

static int lua_gx_FlipX3D_initWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::FlipX3D*>(gx::luaSelfOfType(L, "gx.FlipX3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FlipX3D_initWithSize", "gx.FlipX3D:initWithSize", "gx.FlipX3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Size arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.FlipX3D:initWithSize") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.FlipX3D:initWithSize") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSize(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipX3D_initWithSize", "gx.FlipX3D:initWithSize", "Size,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipX3D:initWithSize", argc, 2);
}

static int lua_gx_FlipX3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::FlipX3D*>(gx::luaSelfOfType(L, "gx.FlipX3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FlipX3D_initWithDuration", "gx.FlipX3D:initWithDuration", "gx.FlipX3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FlipX3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipX3D_initWithDuration", "gx.FlipX3D:initWithDuration", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipX3D:initWithDuration", argc, 1);
}

static int lua_gx_FlipX3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FlipX3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FlipX3D", gx::FlipX3D::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipX3D_create", "gx.FlipX3D:create", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FlipX3D:create", argc, 1);
}

int register_cc_FlipX3D(lua_State* L) {
  tolua_usertype(L, "gx.FlipX3D");
  gx::luaDeclareClass(L, "FlipX3D", "gx.FlipX3D", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "FlipX3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FlipX3D_constructor>);
  gx::luaClassFunction(L, "initWithSize", gx::luaGuarded<lua_gx_FlipX3D_initWithSize>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_FlipX3D_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FlipX3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FlipX3D>("FlipX3D", "gx.FlipX3D");
  return 1;
}

static int lua_gx_FlipY3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FlipY3D();
    made->autorelease();
    luaconv_push_object(L, "gx.FlipY3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipY3D:FlipY3D", argc, 0);
}

static int lua_gx_FlipY3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FlipY3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FlipY3D", gx::FlipY3D::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipY3D_create", "gx.FlipY3D:create", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FlipY3D:create", argc, 1);
}

int register_cc_FlipY3D(lua_State* L) {
  tolua_usertype(L, "gx.FlipY3D");
  gx::luaDeclareClass(L, "FlipY3D", "gx.FlipY3D", "gx.FlipX3D", nullptr);
  tolua_beginmodule(L, "FlipY3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FlipY3D_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FlipY3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FlipY3D>("FlipY3D", "gx.FlipY3D");
  return 1;
}

static int lua_gx_Lens3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Lens3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Lens3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:Lens3D", argc, 0);
}

static int lua_gx_Lens3D_setConcave(lua_State* L) {
  auto* cobj = static_cast<gx::Lens3D*>(gx::luaSelfOfType(L, "gx.Lens3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Lens3D_setConcave", "gx.Lens3D:setConcave", "gx.Lens3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Lens3D:setConcave") && ok;
      if (ok) {
        cobj->setConcave(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Lens3D_setConcave", "gx.Lens3D:setConcave", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:setConcave", argc, 1);
}

static int lua_gx_Lens3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Lens3D*>(gx::luaSelfOfType(L, "gx.Lens3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Lens3D_initWithDuration", "gx.Lens3D:initWithDuration", "gx.Lens3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      gx::Vec2 arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Lens3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Lens3D:initWithDuration") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.Lens3D:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Lens3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Lens3D_initWithDuration", "gx.Lens3D:initWithDuration", "number,Size,Vec2,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:initWithDuration", argc, 4);
}

static int lua_gx_Lens3D_setLensEffect(lua_State* L) {
  auto* cobj = static_cast<gx::Lens3D*>(gx::luaSelfOfType(L, "gx.Lens3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Lens3D_setLensEffect", "gx.Lens3D:setLensEffect", "gx.Lens3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Lens3D:setLensEffect") && ok;
      if (ok) {
        cobj->setLensEffect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Lens3D_setLensEffect", "gx.Lens3D:setLensEffect", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:setLensEffect", argc, 1);
}

static int lua_gx_Lens3D_getLensEffect(lua_State* L) {
  auto* cobj = static_cast<gx::Lens3D*>(gx::luaSelfOfType(L, "gx.Lens3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Lens3D_getLensEffect", "gx.Lens3D:getLensEffect", "gx.Lens3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLensEffect()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:getLensEffect", argc, 0);
}

static int lua_gx_Lens3D_setPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Lens3D*>(gx::luaSelfOfType(L, "gx.Lens3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Lens3D_setPosition", "gx.Lens3D:setPosition", "gx.Lens3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Lens3D:setPosition") && ok;
      if (ok) {
        cobj->setPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Lens3D_setPosition", "gx.Lens3D:setPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:setPosition", argc, 1);
}

static int lua_gx_Lens3D_getPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Lens3D*>(gx::luaSelfOfType(L, "gx.Lens3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Lens3D_getPosition", "gx.Lens3D:getPosition", "gx.Lens3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Lens3D:getPosition", argc, 0);
}

static int lua_gx_Lens3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      gx::Vec2 arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Lens3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Lens3D:create") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.Lens3D:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Lens3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Lens3D", gx::Lens3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Lens3D_create", "gx.Lens3D:create", "number,Size,Vec2,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Lens3D:create", argc, 4);
}

int register_cc_Lens3D(lua_State* L) {
  tolua_usertype(L, "gx.Lens3D");
  gx::luaDeclareClass(L, "Lens3D", "gx.Lens3D", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Lens3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Lens3D_constructor>);
  gx::luaClassFunction(L, "setConcave", gx::luaGuarded<lua_gx_Lens3D_setConcave>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Lens3D_initWithDuration>);
  gx::luaClassFunction(L, "setLensEffect", gx::luaGuarded<lua_gx_Lens3D_setLensEffect>);
  gx::luaClassFunction(L, "getLensEffect", gx::luaGuarded<lua_gx_Lens3D_getLensEffect>);
  gx::luaClassFunction(L, "setPosition", gx::luaGuarded<lua_gx_Lens3D_setPosition>);
  gx::luaClassFunction(L, "getPosition", gx::luaGuarded<lua_gx_Lens3D_getPosition>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Lens3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Lens3D>("Lens3D", "gx.Lens3D");
  return 1;
}

static int lua_gx_Ripple3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Ripple3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Ripple3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:Ripple3D", argc, 0);
}

static int lua_gx_Ripple3D_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_setAmplitudeRate", "gx.Ripple3D:setAmplitudeRate", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Ripple3D:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Ripple3D_setAmplitudeRate", "gx.Ripple3D:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:setAmplitudeRate", argc, 1);
}

static int lua_gx_Ripple3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_initWithDuration", "gx.Ripple3D:initWithDuration", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      double arg1{};
      gx::Size arg2{};
      gx::Vec2 arg3{};
      double arg4{};
      uint32_t arg5{};
      double arg6{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Ripple3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Ripple3D:initWithDuration") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.Ripple3D:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Ripple3D:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 6, &arg5, "gx.Ripple3D:initWithDuration") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gx.Ripple3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4, arg5, arg6)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Ripple3D_initWithDuration", "gx.Ripple3D:initWithDuration", "number,Size,Vec2,number,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:initWithDuration", argc, 6);
}

static int lua_gx_Ripple3D_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_getAmplitudeRate", "gx.Ripple3D:getAmplitudeRate", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:getAmplitudeRate", argc, 0);
}

static int lua_gx_Ripple3D_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_setAmplitude", "gx.Ripple3D:setAmplitude", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Ripple3D:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Ripple3D_setAmplitude", "gx.Ripple3D:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:setAmplitude", argc, 1);
}

static int lua_gx_Ripple3D_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_getAmplitude", "gx.Ripple3D:getAmplitude", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:getAmplitude", argc, 0);
}

static int lua_gx_Ripple3D_setPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_setPosition", "gx.Ripple3D:setPosition", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Ripple3D:setPosition") && ok;
      if (ok) {
        cobj->setPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Ripple3D_setPosition", "gx.Ripple3D:setPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:setPosition", argc, 1);
}

static int lua_gx_Ripple3D_getPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Ripple3D*>(gx::luaSelfOfType(L, "gx.Ripple3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ripple3D_getPosition", "gx.Ripple3D:getPosition", "gx.Ripple3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ripple3D:getPosition", argc, 0);
}

static int lua_gx_Ripple3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      double arg1{};
      gx::Size arg2{};
      gx::Vec2 arg3{};
      double arg4{};
      uint32_t arg5{};
      double arg6{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Ripple3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Ripple3D:create") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.Ripple3D:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Ripple3D:create") && ok;
      ok = luaconv_read_uint32(L, 6, &arg5, "gx.Ripple3D:create") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gx.Ripple3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Ripple3D", gx::Ripple3D::create(arg1, arg2, arg3, arg4, arg5, arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Ripple3D_create", "gx.Ripple3D:create", "number,Size,Vec2,number,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Ripple3D:create", argc, 6);
}

int register_cc_Ripple3D(lua_State* L) {
  tolua_usertype(L, "gx.Ripple3D");
  gx::luaDeclareClass(L, "Ripple3D", "gx.Ripple3D", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Ripple3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Ripple3D_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_Ripple3D_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Ripple3D_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_Ripple3D_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_Ripple3D_setAmplitude>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_Ripple3D_getAmplitude>);
  gx::luaClassFunction(L, "setPosition", gx::luaGuarded<lua_gx_Ripple3D_setPosition>);
  gx::luaClassFunction(L, "getPosition", gx::luaGuarded<lua_gx_Ripple3D_getPosition>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Ripple3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Ripple3D>("Ripple3D", "gx.Ripple3D");
  return 1;
}

static int lua_gx_Shaky3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Shaky3D();
    made->autorelease();
    luaconv_push_object(L, "gx.Shaky3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Shaky3D:Shaky3D", argc, 0);
}

static int lua_gx_Shaky3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Shaky3D*>(gx::luaSelfOfType(L, "gx.Shaky3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Shaky3D_initWithDuration", "gx.Shaky3D:initWithDuration", "gx.Shaky3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      int32_t arg3{};
      bool arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Shaky3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Shaky3D:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.Shaky3D:initWithDuration") && ok;
      ok = luaconv_read_boolean(L, 5, &arg4, "gx.Shaky3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Shaky3D_initWithDuration", "gx.Shaky3D:initWithDuration", "number,Size,int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Shaky3D:initWithDuration", argc, 4);
}

static int lua_gx_Shaky3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      int32_t arg3{};
      bool arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Shaky3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Shaky3D:create") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.Shaky3D:create") && ok;
      ok = luaconv_read_boolean(L, 5, &arg4, "gx.Shaky3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Shaky3D", gx::Shaky3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Shaky3D_create", "gx.Shaky3D:create", "number,Size,int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Shaky3D:create", argc, 4);
}

int register_cc_Shaky3D(lua_State* L) {
  tolua_usertype(L, "gx.Shaky3D");
  gx::luaDeclareClass(L, "Shaky3D", "gx.Shaky3D", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Shaky3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Shaky3D_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Shaky3D_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Shaky3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Shaky3D>("Shaky3D", "gx.Shaky3D");
  return 1;
}

static int lua_gx_Liquid_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Liquid();
    made->autorelease();
    luaconv_push_object(L, "gx.Liquid", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Liquid:Liquid", argc, 0);
}

static int lua_gx_Liquid_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Liquid*>(gx::luaSelfOfType(L, "gx.Liquid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Liquid_setAmplitudeRate", "gx.Liquid:setAmplitudeRate", "gx.Liquid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Liquid:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Liquid_setAmplitudeRate", "gx.Liquid:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Liquid:setAmplitudeRate", argc, 1);
}

static int lua_gx_Liquid_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Liquid*>(gx::luaSelfOfType(L, "gx.Liquid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Liquid_initWithDuration", "gx.Liquid:initWithDuration", "gx.Liquid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Liquid:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Liquid:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Liquid:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Liquid:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Liquid_initWithDuration", "gx.Liquid:initWithDuration", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Liquid:initWithDuration", argc, 4);
}

static int lua_gx_Liquid_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Liquid*>(gx::luaSelfOfType(L, "gx.Liquid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Liquid_getAmplitude", "gx.Liquid:getAmplitude", "gx.Liquid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Liquid:getAmplitude", argc, 0);
}

static int lua_gx_Liquid_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Liquid*>(gx::luaSelfOfType(L, "gx.Liquid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Liquid_getAmplitudeRate", "gx.Liquid:getAmplitudeRate", "gx.Liquid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Liquid:getAmplitudeRate", argc, 0);
}

static int lua_gx_Liquid_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Liquid*>(gx::luaSelfOfType(L, "gx.Liquid"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Liquid_setAmplitude", "gx.Liquid:setAmplitude", "gx.Liquid");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Liquid:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Liquid_setAmplitude", "gx.Liquid:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Liquid:setAmplitude", argc, 1);
}

static int lua_gx_Liquid_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Liquid:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Liquid:create") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Liquid:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Liquid:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Liquid", gx::Liquid::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Liquid_create", "gx.Liquid:create", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Liquid:create", argc, 4);
}

int register_cc_Liquid(lua_State* L) {
  tolua_usertype(L, "gx.Liquid");
  gx::luaDeclareClass(L, "Liquid", "gx.Liquid", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Liquid");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Liquid_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_Liquid_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Liquid_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_Liquid_getAmplitude>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_Liquid_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_Liquid_setAmplitude>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Liquid_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Liquid>("Liquid", "gx.Liquid");
  return 1;
}

static int lua_gx_Waves_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Waves();
    made->autorelease();
    luaconv_push_object(L, "gx.Waves", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves:Waves", argc, 0);
}

static int lua_gx_Waves_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Waves*>(gx::luaSelfOfType(L, "gx.Waves"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves_setAmplitudeRate", "gx.Waves:setAmplitudeRate", "gx.Waves");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves_setAmplitudeRate", "gx.Waves:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves:setAmplitudeRate", argc, 1);
}

static int lua_gx_Waves_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Waves*>(gx::luaSelfOfType(L, "gx.Waves"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves_initWithDuration", "gx.Waves:initWithDuration", "gx.Waves");
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool arg5{};
      bool arg6{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Waves:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Waves:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Waves:initWithDuration") && ok;
      ok = luaconv_read_boolean(L, 6, &arg5, "gx.Waves:initWithDuration") && ok;
      ok = luaconv_read_boolean(L, 7, &arg6, "gx.Waves:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4, arg5, arg6)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves_initWithDuration", "gx.Waves:initWithDuration", "number,Size,uint,number,boolean,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves:initWithDuration", argc, 6);
}

static int lua_gx_Waves_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Waves*>(gx::luaSelfOfType(L, "gx.Waves"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves_getAmplitude", "gx.Waves:getAmplitude", "gx.Waves");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves:getAmplitude", argc, 0);
}

static int lua_gx_Waves_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Waves*>(gx::luaSelfOfType(L, "gx.Waves"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves_getAmplitudeRate", "gx.Waves:getAmplitudeRate", "gx.Waves");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves:getAmplitudeRate", argc, 0);
}

static int lua_gx_Waves_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Waves*>(gx::luaSelfOfType(L, "gx.Waves"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Waves_setAmplitude", "gx.Waves:setAmplitude", "gx.Waves");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves_setAmplitude", "gx.Waves:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Waves:setAmplitude", argc, 1);
}

static int lua_gx_Waves_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool arg5{};
      bool arg6{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Waves:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Waves:create") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.Waves:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Waves:create") && ok;
      ok = luaconv_read_boolean(L, 6, &arg5, "gx.Waves:create") && ok;
      ok = luaconv_read_boolean(L, 7, &arg6, "gx.Waves:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Waves", gx::Waves::create(arg1, arg2, arg3, arg4, arg5, arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Waves_create", "gx.Waves:create", "number,Size,uint,number,boolean,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Waves:create", argc, 6);
}

int register_cc_Waves(lua_State* L) {
  tolua_usertype(L, "gx.Waves");
  gx::luaDeclareClass(L, "Waves", "gx.Waves", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Waves");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Waves_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_Waves_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Waves_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_Waves_getAmplitude>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_Waves_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_Waves_setAmplitude>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Waves_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Waves>("Waves", "gx.Waves");
  return 1;
}

static int lua_gx_Twirl_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Twirl();
    made->autorelease();
    luaconv_push_object(L, "gx.Twirl", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:Twirl", argc, 0);
}

static int lua_gx_Twirl_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_setAmplitudeRate", "gx.Twirl:setAmplitudeRate", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Twirl:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Twirl_setAmplitudeRate", "gx.Twirl:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:setAmplitudeRate", argc, 1);
}

static int lua_gx_Twirl_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_initWithDuration", "gx.Twirl:initWithDuration", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      double arg1{};
      gx::Size arg2{};
      gx::Vec2 arg3{};
      uint32_t arg4{};
      double arg5{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Twirl:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Twirl:initWithDuration") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.Twirl:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "gx.Twirl:initWithDuration") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "gx.Twirl:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4, arg5)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Twirl_initWithDuration", "gx.Twirl:initWithDuration", "number,Size,Vec2,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:initWithDuration", argc, 5);
}

static int lua_gx_Twirl_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_getAmplitudeRate", "gx.Twirl:getAmplitudeRate", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:getAmplitudeRate", argc, 0);
}

static int lua_gx_Twirl_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_setAmplitude", "gx.Twirl:setAmplitude", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Twirl:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Twirl_setAmplitude", "gx.Twirl:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:setAmplitude", argc, 1);
}

static int lua_gx_Twirl_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_getAmplitude", "gx.Twirl:getAmplitude", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:getAmplitude", argc, 0);
}

static int lua_gx_Twirl_setPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_setPosition", "gx.Twirl:setPosition", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Twirl:setPosition") && ok;
      if (ok) {
        cobj->setPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Twirl_setPosition", "gx.Twirl:setPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:setPosition", argc, 1);
}

static int lua_gx_Twirl_getPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Twirl*>(gx::luaSelfOfType(L, "gx.Twirl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Twirl_getPosition", "gx.Twirl:getPosition", "gx.Twirl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Twirl:getPosition", argc, 0);
}

static int lua_gx_Twirl_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      double arg1{};
      gx::Size arg2{};
      gx::Vec2 arg3{};
      uint32_t arg4{};
      double arg5{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Twirl:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.Twirl:create") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.Twirl:create") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "gx.Twirl:create") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "gx.Twirl:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Twirl", gx::Twirl::create(arg1, arg2, arg3, arg4, arg5));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Twirl_create", "gx.Twirl:create", "number,Size,Vec2,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Twirl:create", argc, 5);
}

int register_cc_Twirl(lua_State* L) {
  tolua_usertype(L, "gx.Twirl");
  gx::luaDeclareClass(L, "Twirl", "gx.Twirl", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "Twirl");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Twirl_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_Twirl_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Twirl_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_Twirl_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_Twirl_setAmplitude>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_Twirl_getAmplitude>);
  gx::luaClassFunction(L, "setPosition", gx::luaGuarded<lua_gx_Twirl_setPosition>);
  gx::luaClassFunction(L, "getPosition", gx::luaGuarded<lua_gx_Twirl_getPosition>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Twirl_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Twirl>("Twirl", "gx.Twirl");
  return 1;
}

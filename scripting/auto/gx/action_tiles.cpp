// generated from bindings/gx/action_tiles.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Grid3DEffects.h"
#include "actions/ProgressTweenActions.h"
#include "actions/TiledGridEffects.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scripting/GridTileBindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_PageTurn3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.PageTurn3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.PageTurn3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.PageTurn3D", gx::PageTurn3D::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_PageTurn3D_create", "gx.PageTurn3D:create", "number,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.PageTurn3D:create", argc, 2);
}

int register_cc_PageTurn3D(lua_State* L) {
  tolua_usertype(L, "gx.PageTurn3D");
  gx::luaDeclareClass(L, "PageTurn3D", "gx.PageTurn3D", "gx.Grid3DAction", nullptr);
  tolua_beginmodule(L, "PageTurn3D");
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_PageTurn3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::PageTurn3D>("PageTurn3D", "gx.PageTurn3D");
  return 1;
}

static int lua_gx_ProgressTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ProgressTo();
    made->autorelease();
    luaconv_push_object(L, "gx.ProgressTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTo:ProgressTo", argc, 0);
}

static int lua_gx_ProgressTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTo*>(gx::luaSelfOfType(L, "gx.ProgressTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTo_initWithDuration", "gx.ProgressTo:initWithDuration", "gx.ProgressTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ProgressTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.ProgressTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTo_initWithDuration", "gx.ProgressTo:initWithDuration", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTo:initWithDuration", argc, 2);
}

static int lua_gx_ProgressTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ProgressTo:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.ProgressTo:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ProgressTo", gx::ProgressTo::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTo_create", "gx.ProgressTo:create", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ProgressTo:create", argc, 2);
}

int register_cc_ProgressTo(lua_State* L) {
  tolua_usertype(L, "gx.ProgressTo");
  gx::luaDeclareClass(L, "ProgressTo", "gx.ProgressTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ProgressTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ProgressTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ProgressTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ProgressTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ProgressTo>("ProgressTo", "gx.ProgressTo");
  return 1;
}

static int lua_gx_ProgressFromTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ProgressFromTo();
    made->autorelease();
    luaconv_push_object(L, "gx.ProgressFromTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressFromTo:ProgressFromTo", argc, 0);
}

static int lua_gx_ProgressFromTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressFromTo*>(gx::luaSelfOfType(L, "gx.ProgressFromTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressFromTo_initWithDuration", "gx.ProgressFromTo:initWithDuration", "gx.ProgressFromTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ProgressFromTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.ProgressFromTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.ProgressFromTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressFromTo_initWithDuration", "gx.ProgressFromTo:initWithDuration", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressFromTo:initWithDuration", argc, 3);
}

static int lua_gx_ProgressFromTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ProgressFromTo:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.ProgressFromTo:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.ProgressFromTo:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ProgressFromTo", gx::ProgressFromTo::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressFromTo_create", "gx.ProgressFromTo:create", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ProgressFromTo:create", argc, 3);
}

int register_cc_ProgressFromTo(lua_State* L) {
  tolua_usertype(L, "gx.ProgressFromTo");
  gx::luaDeclareClass(L, "ProgressFromTo", "gx.ProgressFromTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ProgressFromTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ProgressFromTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ProgressFromTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ProgressFromTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ProgressFromTo>("ProgressFromTo", "gx.ProgressFromTo");
  return 1;
}

static int lua_gx_ShakyTiles3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ShakyTiles3D();
    made->autorelease();
    luaconv_push_object(L, "gx.ShakyTiles3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShakyTiles3D:ShakyTiles3D", argc, 0);
}

static int lua_gx_ShakyTiles3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ShakyTiles3D*>(gx::luaSelfOfType(L, "gx.ShakyTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ShakyTiles3D_initWithDuration", "gx.ShakyTiles3D:initWithDuration", "gx.ShakyTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      int32_t arg3{};
      bool arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShakyTiles3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.ShakyTiles3D:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.ShakyTiles3D:initWithDuration") && ok;
      ok = luaconv_read_boolean(L, 5, &arg4, "gx.ShakyTiles3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShakyTiles3D_initWithDuration", "gx.ShakyTiles3D:initWithDuration", "number,Size,int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShakyTiles3D:initWithDuration", argc, 4);
}

static int lua_gx_ShakyTiles3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      int32_t arg3{};
      bool arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShakyTiles3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.ShakyTiles3D:create") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.ShakyTiles3D:create") && ok;
      ok = luaconv_read_boolean(L, 5, &arg4, "gx.ShakyTiles3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ShakyTiles3D", gx::ShakyTiles3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShakyTiles3D_create", "gx.ShakyTiles3D:create", "number,Size,int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ShakyTiles3D:create", argc, 4);
}

int register_cc_ShakyTiles3D(lua_State* L) {
  tolua_usertype(L, "gx.ShakyTiles3D");
  gx::luaDeclareClass(L, "ShakyTiles3D", "gx.ShakyTiles3D", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "ShakyTiles3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ShakyTiles3D_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ShakyTiles3D_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ShakyTiles3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ShakyTiles3D>("ShakyTiles3D", "gx.ShakyTiles3D");
  return 1;
}

static int lua_gx_ShatteredTiles3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ShatteredTiles3D();
    made->autorelease();
    luaconv_push_object(L, "gx.ShatteredTiles3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShatteredTiles3D:ShatteredTiles3D", argc, 0);
}

static int lua_gx_ShatteredTiles3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ShatteredTiles3D*>(gx::luaSelfOfType(L, "gx.ShatteredTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ShatteredTiles3D_initWithDuration", "gx.ShatteredTiles3D:initWithDuration", "gx.ShatteredTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      int32_t arg3{};
      bool arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShatteredTiles3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.ShatteredTiles3D:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.ShatteredTiles3D:initWithDuration") && ok;
      ok = luaconv_read_boolean(L, 5, &arg4, "gx.ShatteredTiles3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShatteredTiles3D_initWithDuration", "gx.ShatteredTiles3D:initWithDuration", "number,Size,int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShatteredTiles3D:initWithDuration", argc, 4);
}

static int lua_gx_ShatteredTiles3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      int32_t arg3{};
      bool arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShatteredTiles3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.ShatteredTiles3D:create") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.ShatteredTiles3D:create") && ok;
      ok = luaconv_read_boolean(L, 5, &arg4, "gx.ShatteredTiles3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ShatteredTiles3D", gx::ShatteredTiles3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShatteredTiles3D_create", "gx.ShatteredTiles3D:create", "number,Size,int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ShatteredTiles3D:create", argc, 4);
}

int register_cc_ShatteredTiles3D(lua_State* L) {
  tolua_usertype(L, "gx.ShatteredTiles3D");
  gx::luaDeclareClass(L, "ShatteredTiles3D", "gx.ShatteredTiles3D", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "ShatteredTiles3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ShatteredTiles3D_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ShatteredTiles3D_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ShatteredTiles3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ShatteredTiles3D>("ShatteredTiles3D", "gx.ShatteredTiles3D");
  return 1;
}

static int lua_gx_ShuffleTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ShuffleTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.ShuffleTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShuffleTiles:ShuffleTiles", argc, 0);
}

static int lua_gx_ShuffleTiles_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ShuffleTiles*>(gx::luaSelfOfType(L, "gx.ShuffleTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ShuffleTiles_initWithDuration", "gx.ShuffleTiles:initWithDuration", "gx.ShuffleTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShuffleTiles:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.ShuffleTiles:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.ShuffleTiles:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShuffleTiles_initWithDuration", "gx.ShuffleTiles:initWithDuration", "number,Size,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShuffleTiles:initWithDuration", argc, 3);
}

static int lua_gx_ShuffleTiles_getDelta(lua_State* L) {
  auto* cobj = static_cast<gx::ShuffleTiles*>(gx::luaSelfOfType(L, "gx.ShuffleTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ShuffleTiles_getDelta", "gx.ShuffleTiles:getDelta", "gx.ShuffleTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.ShuffleTiles:getDelta") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, gx::luaShuffleDeltaOrNil(cobj,arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShuffleTiles_getDelta", "gx.ShuffleTiles:getDelta", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShuffleTiles:getDelta", argc, 1);
}

static int lua_gx_ShuffleTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShuffleTiles:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.ShuffleTiles:create") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.ShuffleTiles:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ShuffleTiles", gx::ShuffleTiles::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ShuffleTiles_create", "gx.ShuffleTiles:create", "number,Size,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ShuffleTiles:create", argc, 3);
}

int register_cc_ShuffleTiles(lua_State* L) {
  tolua_usertype(L, "gx.ShuffleTiles");
  gx::luaDeclareClass(L, "ShuffleTiles", "gx.ShuffleTiles", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "ShuffleTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ShuffleTiles_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ShuffleTiles_initWithDuration>);
  gx::luaClassFunction(L, "getDelta", gx::luaGuarded<lua_gx_ShuffleTiles_getDelta>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ShuffleTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ShuffleTiles>("ShuffleTiles", "gx.ShuffleTiles");
  return 1;
}

static int lua_gx_FadeOutTRTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeOutTRTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeOutTRTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutTRTiles:FadeOutTRTiles", argc, 0);
}

static int lua_gx_FadeOutTRTiles_turnOnTile(lua_State* L) {
  auto* cobj = static_cast<gx::FadeOutTRTiles*>(gx::luaSelfOfType(L, "gx.FadeOutTRTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeOutTRTiles_turnOnTile", "gx.FadeOutTRTiles:turnOnTile", "gx.FadeOutTRTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.FadeOutTRTiles:turnOnTile") && ok;
      if (ok) {
        gx::luaTurnOnTileInside(cobj,arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutTRTiles_turnOnTile", "gx.FadeOutTRTiles:turnOnTile", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutTRTiles:turnOnTile", argc, 1);
}

static int lua_gx_FadeOutTRTiles_turnOffTile(lua_State* L) {
  auto* cobj = static_cast<gx::FadeOutTRTiles*>(gx::luaSelfOfType(L, "gx.FadeOutTRTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeOutTRTiles_turnOffTile", "gx.FadeOutTRTiles:turnOffTile", "gx.FadeOutTRTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.FadeOutTRTiles:turnOffTile") && ok;
      if (ok) {
        gx::luaTurnOffTileInside(cobj,arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutTRTiles_turnOffTile", "gx.FadeOutTRTiles:turnOffTile", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutTRTiles:turnOffTile", argc, 1);
}

static int lua_gx_FadeOutTRTiles_transformTile(lua_State* L) {
  auto* cobj = static_cast<gx::FadeOutTRTiles*>(gx::luaSelfOfType(L, "gx.FadeOutTRTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeOutTRTiles_transformTile", "gx.FadeOutTRTiles:transformTile", "gx.FadeOutTRTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec2 arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.FadeOutTRTiles:transformTile") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.FadeOutTRTiles:transformTile") && ok;
      if (ok) {
        gx::luaTransformTileInside(cobj,arg1,static_cast<float>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutTRTiles_transformTile", "gx.FadeOutTRTiles:transformTile", "Vec2,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutTRTiles:transformTile", argc, 2);
}

static int lua_gx_FadeOutTRTiles_testFunc(lua_State* L) {
  auto* cobj = static_cast<gx::FadeOutTRTiles*>(gx::luaSelfOfType(L, "gx.FadeOutTRTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeOutTRTiles_testFunc", "gx.FadeOutTRTiles:testFunc", "gx.FadeOutTRTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Size arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.FadeOutTRTiles:testFunc") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.FadeOutTRTiles:testFunc") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->testFunc(arg1, arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutTRTiles_testFunc", "gx.FadeOutTRTiles:testFunc", "Size,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutTRTiles:testFunc", argc, 2);
}

static int lua_gx_FadeOutTRTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeOutTRTiles:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.FadeOutTRTiles:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeOutTRTiles", gx::FadeOutTRTiles::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutTRTiles_create", "gx.FadeOutTRTiles:create", "number,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeOutTRTiles:create", argc, 2);
}

int register_cc_FadeOutTRTiles(lua_State* L) {
  tolua_usertype(L, "gx.FadeOutTRTiles");
  gx::luaDeclareClass(L, "FadeOutTRTiles", "gx.FadeOutTRTiles", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "FadeOutTRTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeOutTRTiles_constructor>);
  gx::luaClassFunction(L, "turnOnTile", gx::luaGuarded<lua_gx_FadeOutTRTiles_turnOnTile>);
  gx::luaClassFunction(L, "turnOffTile", gx::luaGuarded<lua_gx_FadeOutTRTiles_turnOffTile>);
  gx::luaClassFunction(L, "transformTile", gx::luaGuarded<lua_gx_FadeOutTRTiles_transformTile>);
  gx::luaClassFunction(L, "testFunc", gx::luaGuarded<lua_gx_FadeOutTRTiles_testFunc>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeOutTRTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeOutTRTiles>("FadeOutTRTiles", "gx.FadeOutTRTiles");
  return 1;
}

static int lua_gx_FadeOutBLTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeOutBLTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeOutBLTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutBLTiles:FadeOutBLTiles", argc, 0);
}

static int lua_gx_FadeOutBLTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeOutBLTiles:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.FadeOutBLTiles:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeOutBLTiles", gx::FadeOutBLTiles::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutBLTiles_create", "gx.FadeOutBLTiles:create", "number,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeOutBLTiles:create", argc, 2);
}

int register_cc_FadeOutBLTiles(lua_State* L) {
  tolua_usertype(L, "gx.FadeOutBLTiles");
  gx::luaDeclareClass(L, "FadeOutBLTiles", "gx.FadeOutBLTiles", "gx.FadeOutTRTiles", nullptr);
  tolua_beginmodule(L, "FadeOutBLTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeOutBLTiles_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeOutBLTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeOutBLTiles>("FadeOutBLTiles", "gx.FadeOutBLTiles");
  return 1;
}

static int lua_gx_FadeOutUpTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeOutUpTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeOutUpTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutUpTiles:FadeOutUpTiles", argc, 0);
}

static int lua_gx_FadeOutUpTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeOutUpTiles:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.FadeOutUpTiles:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeOutUpTiles", gx::FadeOutUpTiles::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutUpTiles_create", "gx.FadeOutUpTiles:create", "number,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeOutUpTiles:create", argc, 2);
}

int register_cc_FadeOutUpTiles(lua_State* L) {
  tolua_usertype(L, "gx.FadeOutUpTiles");
  gx::luaDeclareClass(L, "FadeOutUpTiles", "gx.FadeOutUpTiles", "gx.FadeOutTRTiles", nullptr);
  tolua_beginmodule(L, "FadeOutUpTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeOutUpTiles_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeOutUpTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeOutUpTiles>("FadeOutUpTiles", "gx.FadeOutUpTiles");
  return 1;
}

static int lua_gx_FadeOutDownTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeOutDownTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeOutDownTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOutDownTiles:FadeOutDownTiles", argc, 0);
}

static int lua_gx_FadeOutDownTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeOutDownTiles:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.FadeOutDownTiles:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeOutDownTiles", gx::FadeOutDownTiles::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOutDownTiles_create", "gx.FadeOutDownTiles:create", "number,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeOutDownTiles:create", argc, 2);
}

int register_cc_FadeOutDownTiles(lua_State* L) {
  tolua_usertype(L, "gx.FadeOutDownTiles");
  gx::luaDeclareClass(L, "FadeOutDownTiles", "gx.FadeOutDownTiles", "gx.FadeOutUpTiles", nullptr);
  tolua_beginmodule(L, "FadeOutDownTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeOutDownTiles_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeOutDownTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeOutDownTiles>("FadeOutDownTiles", "gx.FadeOutDownTiles");
  return 1;
}

static int lua_gx_TurnOffTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TurnOffTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.TurnOffTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TurnOffTiles:TurnOffTiles", argc, 0);
}

static int lua_gx_TurnOffTiles_turnOnTile(lua_State* L) {
  auto* cobj = static_cast<gx::TurnOffTiles*>(gx::luaSelfOfType(L, "gx.TurnOffTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TurnOffTiles_turnOnTile", "gx.TurnOffTiles:turnOnTile", "gx.TurnOffTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TurnOffTiles:turnOnTile") && ok;
      if (ok) {
        gx::luaTurnOnTileInside(cobj,arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TurnOffTiles_turnOnTile", "gx.TurnOffTiles:turnOnTile", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TurnOffTiles:turnOnTile", argc, 1);
}

static int lua_gx_TurnOffTiles_turnOffTile(lua_State* L) {
  auto* cobj = static_cast<gx::TurnOffTiles*>(gx::luaSelfOfType(L, "gx.TurnOffTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TurnOffTiles_turnOffTile", "gx.TurnOffTiles:turnOffTile", "gx.TurnOffTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.TurnOffTiles:turnOffTile") && ok;
      if (ok) {
        gx::luaTurnOffTileInside(cobj,arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TurnOffTiles_turnOffTile", "gx.TurnOffTiles:turnOffTile", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TurnOffTiles:turnOffTile", argc, 1);
}

static int lua_gx_TurnOffTiles_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TurnOffTiles*>(gx::luaSelfOfType(L, "gx.TurnOffTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TurnOffTiles_initWithDuration", "gx.TurnOffTiles:initWithDuration", "gx.TurnOffTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TurnOffTiles:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.TurnOffTiles:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.TurnOffTiles:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TurnOffTiles_initWithDuration", "gx.TurnOffTiles:initWithDuration", "number,Size,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TurnOffTiles:initWithDuration", argc, 3);
}

static int lua_gx_TurnOffTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    gx::Size arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TurnOffTiles:create") && luaconv_read_size(L, 3, &arg2, "gx.TurnOffTiles:create")) {
      luaconv_push_object(L, "gx.TurnOffTiles", gx::TurnOffTiles::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    gx::Size arg2{};
    uint32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TurnOffTiles:create") && luaconv_read_size(L, 3, &arg2, "gx.TurnOffTiles:create") && luaconv_read_uint32(L, 4, &arg3, "gx.TurnOffTiles:create")) {
      luaconv_push_object(L, "gx.TurnOffTiles", gx::TurnOffTiles::create(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TurnOffTiles:create", argc, 2, "number,Size|number,Size,uint");
}

int register_cc_TurnOffTiles(lua_State* L) {
  tolua_usertype(L, "gx.TurnOffTiles");
  gx::luaDeclareClass(L, "TurnOffTiles", "gx.TurnOffTiles", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "TurnOffTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TurnOffTiles_constructor>);
  gx::luaClassFunction(L, "turnOnTile", gx::luaGuarded<lua_gx_TurnOffTiles_turnOnTile>);
  gx::luaClassFunction(L, "turnOffTile", gx::luaGuarded<lua_gx_TurnOffTiles_turnOffTile>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TurnOffTiles_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TurnOffTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TurnOffTiles>("TurnOffTiles", "gx.TurnOffTiles");
  return 1;
}

static int lua_gx_WavesTiles3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::WavesTiles3D();
    made->autorelease();
    luaconv_push_object(L, "gx.WavesTiles3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WavesTiles3D:WavesTiles3D", argc, 0);
}

static int lua_gx_WavesTiles3D_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::WavesTiles3D*>(gx::luaSelfOfType(L, "gx.WavesTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_WavesTiles3D_setAmplitudeRate", "gx.WavesTiles3D:setAmplitudeRate", "gx.WavesTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.WavesTiles3D:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_WavesTiles3D_setAmplitudeRate", "gx.WavesTiles3D:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WavesTiles3D:setAmplitudeRate", argc, 1);
}

static int lua_gx_WavesTiles3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::WavesTiles3D*>(gx::luaSelfOfType(L, "gx.WavesTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_WavesTiles3D_initWithDuration", "gx.WavesTiles3D:initWithDuration", "gx.WavesTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.WavesTiles3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.WavesTiles3D:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.WavesTiles3D:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.WavesTiles3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_WavesTiles3D_initWithDuration", "gx.WavesTiles3D:initWithDuration", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WavesTiles3D:initWithDuration", argc, 4);
}

static int lua_gx_WavesTiles3D_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::WavesTiles3D*>(gx::luaSelfOfType(L, "gx.WavesTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_WavesTiles3D_getAmplitude", "gx.WavesTiles3D:getAmplitude", "gx.WavesTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WavesTiles3D:getAmplitude", argc, 0);
}

static int lua_gx_WavesTiles3D_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::WavesTiles3D*>(gx::luaSelfOfType(L, "gx.WavesTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_WavesTiles3D_getAmplitudeRate", "gx.WavesTiles3D:getAmplitudeRate", "gx.WavesTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WavesTiles3D:getAmplitudeRate", argc, 0);
}

static int lua_gx_WavesTiles3D_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::WavesTiles3D*>(gx::luaSelfOfType(L, "gx.WavesTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_WavesTiles3D_setAmplitude", "gx.WavesTiles3D:setAmplitude", "gx.WavesTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.WavesTiles3D:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_WavesTiles3D_setAmplitude", "gx.WavesTiles3D:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WavesTiles3D:setAmplitude", argc, 1);
}

static int lua_gx_WavesTiles3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.WavesTiles3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.WavesTiles3D:create") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.WavesTiles3D:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.WavesTiles3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.WavesTiles3D", gx::WavesTiles3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_WavesTiles3D_create", "gx.WavesTiles3D:create", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.WavesTiles3D:create", argc, 4);
}

int register_cc_WavesTiles3D(lua_State* L) {
  tolua_usertype(L, "gx.WavesTiles3D");
  gx::luaDeclareClass(L, "WavesTiles3D", "gx.WavesTiles3D", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "WavesTiles3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_WavesTiles3D_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_WavesTiles3D_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_WavesTiles3D_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_WavesTiles3D_getAmplitude>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_WavesTiles3D_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_WavesTiles3D_setAmplitude>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_WavesTiles3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::WavesTiles3D>("WavesTiles3D", "gx.WavesTiles3D");
  return 1;
}

static int lua_gx_JumpTiles3D_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::JumpTiles3D();
    made->autorelease();
    luaconv_push_object(L, "gx.JumpTiles3D", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTiles3D:JumpTiles3D", argc, 0);
}

static int lua_gx_JumpTiles3D_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::JumpTiles3D*>(gx::luaSelfOfType(L, "gx.JumpTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpTiles3D_setAmplitudeRate", "gx.JumpTiles3D:setAmplitudeRate", "gx.JumpTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpTiles3D:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpTiles3D_setAmplitudeRate", "gx.JumpTiles3D:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTiles3D:setAmplitudeRate", argc, 1);
}

static int lua_gx_JumpTiles3D_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::JumpTiles3D*>(gx::luaSelfOfType(L, "gx.JumpTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpTiles3D_initWithDuration", "gx.JumpTiles3D:initWithDuration", "gx.JumpTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpTiles3D:initWithDuration") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.JumpTiles3D:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.JumpTiles3D:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.JumpTiles3D:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpTiles3D_initWithDuration", "gx.JumpTiles3D:initWithDuration", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTiles3D:initWithDuration", argc, 4);
}

static int lua_gx_JumpTiles3D_getAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::JumpTiles3D*>(gx::luaSelfOfType(L, "gx.JumpTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpTiles3D_getAmplitude", "gx.JumpTiles3D:getAmplitude", "gx.JumpTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitude()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTiles3D:getAmplitude", argc, 0);
}

static int lua_gx_JumpTiles3D_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::JumpTiles3D*>(gx::luaSelfOfType(L, "gx.JumpTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpTiles3D_getAmplitudeRate", "gx.JumpTiles3D:getAmplitudeRate", "gx.JumpTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTiles3D:getAmplitudeRate", argc, 0);
}

static int lua_gx_JumpTiles3D_setAmplitude(lua_State* L) {
  auto* cobj = static_cast<gx::JumpTiles3D*>(gx::luaSelfOfType(L, "gx.JumpTiles3D"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpTiles3D_setAmplitude", "gx.JumpTiles3D:setAmplitude", "gx.JumpTiles3D");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpTiles3D:setAmplitude") && ok;
      if (ok) {
        cobj->setAmplitude(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpTiles3D_setAmplitude", "gx.JumpTiles3D:setAmplitude", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTiles3D:setAmplitude", argc, 1);
}

static int lua_gx_JumpTiles3D_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Size arg2{};
      uint32_t arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpTiles3D:create") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gx.JumpTiles3D:create") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "gx.JumpTiles3D:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.JumpTiles3D:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.JumpTiles3D", gx::JumpTiles3D::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpTiles3D_create", "gx.JumpTiles3D:create", "number,Size,uint,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.JumpTiles3D:create", argc, 4);
}

int register_cc_JumpTiles3D(lua_State* L) {
  tolua_usertype(L, "gx.JumpTiles3D");
  gx::luaDeclareClass(L, "JumpTiles3D", "gx.JumpTiles3D", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "JumpTiles3D");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_JumpTiles3D_constructor>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_JumpTiles3D_setAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_JumpTiles3D_initWithDuration>);
  gx::luaClassFunction(L, "getAmplitude", gx::luaGuarded<lua_gx_JumpTiles3D_getAmplitude>);
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_JumpTiles3D_getAmplitudeRate>);
  gx::luaClassFunction(L, "setAmplitude", gx::luaGuarded<lua_gx_JumpTiles3D_setAmplitude>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_JumpTiles3D_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::JumpTiles3D>("JumpTiles3D", "gx.JumpTiles3D");
  return 1;
}

static int lua_gx_SplitRows_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SplitRows();
    made->autorelease();
    luaconv_push_object(L, "gx.SplitRows", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SplitRows:SplitRows", argc, 0);
}

static int lua_gx_SplitRows_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::SplitRows*>(gx::luaSelfOfType(L, "gx.SplitRows"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SplitRows_initWithDuration", "gx.SplitRows:initWithDuration", "gx.SplitRows");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SplitRows:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.SplitRows:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SplitRows_initWithDuration", "gx.SplitRows:initWithDuration", "number,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SplitRows:initWithDuration", argc, 2);
}

static int lua_gx_SplitRows_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SplitRows:create") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.SplitRows:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SplitRows", gx::SplitRows::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SplitRows_create", "gx.SplitRows:create", "number,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SplitRows:create", argc, 2);
}

int register_cc_SplitRows(lua_State* L) {
  tolua_usertype(L, "gx.SplitRows");
  gx::luaDeclareClass(L, "SplitRows", "gx.SplitRows", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "SplitRows");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SplitRows_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_SplitRows_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SplitRows_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SplitRows>("SplitRows", "gx.SplitRows");
  return 1;
}

static int lua_gx_SplitCols_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SplitCols();
    made->autorelease();
    luaconv_push_object(L, "gx.SplitCols", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SplitCols:SplitCols", argc, 0);
}

static int lua_gx_SplitCols_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::SplitCols*>(gx::luaSelfOfType(L, "gx.SplitCols"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SplitCols_initWithDuration", "gx.SplitCols:initWithDuration", "gx.SplitCols");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SplitCols:initWithDuration") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.SplitCols:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SplitCols_initWithDuration", "gx.SplitCols:initWithDuration", "number,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SplitCols:initWithDuration", argc, 2);
}

static int lua_gx_SplitCols_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SplitCols:create") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.SplitCols:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SplitCols", gx::SplitCols::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SplitCols_create", "gx.SplitCols:create", "number,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SplitCols:create", argc, 2);
}

int register_cc_SplitCols(lua_State* L) {
  tolua_usertype(L, "gx.SplitCols");
  gx::luaDeclareClass(L, "SplitCols", "gx.SplitCols", "gx.TiledGrid3DAction", nullptr);
  tolua_beginmodule(L, "SplitCols");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SplitCols_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_SplitCols_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SplitCols_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SplitCols>("SplitCols", "gx.SplitCols");
  return 1;
}

static int lua_gx_ActionTween_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ActionTween*>(gx::luaSelfOfType(L, "gx.ActionTween"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionTween_initWithDuration", "gx.ActionTween:initWithDuration", "gx.ActionTween");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      std::string arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ActionTween:initWithDuration") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.ActionTween:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.ActionTween:initWithDuration") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.ActionTween:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionTween_initWithDuration", "gx.ActionTween:initWithDuration", "number,string,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionTween:initWithDuration", argc, 4);
}

static int lua_gx_ActionTween_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      std::string arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ActionTween:create") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.ActionTween:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.ActionTween:create") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.ActionTween:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionTween", gx::ActionTween::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionTween_create", "gx.ActionTween:create", "number,string,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ActionTween:create", argc, 4);
}

int register_cc_ActionTween(lua_State* L) {
  tolua_usertype(L, "gx.ActionTween");
  gx::luaDeclareClass(L, "ActionTween", "gx.ActionTween", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ActionTween");
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ActionTween_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ActionTween_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionTween>("ActionTween", "gx.ActionTween");
  return 1;
}

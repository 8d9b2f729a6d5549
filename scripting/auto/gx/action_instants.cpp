// generated from bindings/gx/action_instants.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionInstant.h"
#include "base/Ref.h"
#include "base/Vec2.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

int register_cc_ActionInstant(lua_State* L) {
  tolua_usertype(L, "gx.ActionInstant");
  gx::luaDeclareClass(L, "ActionInstant", "gx.ActionInstant", "gx.FiniteTimeAction", nullptr);
  tolua_beginmodule(L, "ActionInstant");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionInstant>("ActionInstant", "gx.ActionInstant");
  return 1;
}

static int lua_gx_Show_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Show();
    made->autorelease();
    luaconv_push_object(L, "gx.Show", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Show:Show", argc, 0);
}

static int lua_gx_Show_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Show", gx::Show::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Show:create", argc, 0);
}

int register_cc_Show(lua_State* L) {
  tolua_usertype(L, "gx.Show");
  gx::luaDeclareClass(L, "Show", "gx.Show", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "Show");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Show_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Show_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Show>("Show", "gx.Show");
  return 1;
}

static int lua_gx_Hide_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Hide();
    made->autorelease();
    luaconv_push_object(L, "gx.Hide", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Hide:Hide", argc, 0);
}

static int lua_gx_Hide_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Hide", gx::Hide::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Hide:create", argc, 0);
}

int register_cc_Hide(lua_State* L) {
  tolua_usertype(L, "gx.Hide");
  gx::luaDeclareClass(L, "Hide", "gx.Hide", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "Hide");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Hide_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Hide_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Hide>("Hide", "gx.Hide");
  return 1;
}

static int lua_gx_ToggleVisibility_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ToggleVisibility();
    made->autorelease();
    luaconv_push_object(L, "gx.ToggleVisibility", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ToggleVisibility:ToggleVisibility", argc, 0);
}

static int lua_gx_ToggleVisibility_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ToggleVisibility", gx::ToggleVisibility::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ToggleVisibility:create", argc, 0);
}

int register_cc_ToggleVisibility(lua_State* L) {
  tolua_usertype(L, "gx.ToggleVisibility");
  gx::luaDeclareClass(L, "ToggleVisibility", "gx.ToggleVisibility", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "ToggleVisibility");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ToggleVisibility_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ToggleVisibility_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ToggleVisibility>("ToggleVisibility", "gx.ToggleVisibility");
  return 1;
}

static int lua_gx_RemoveSelf_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::RemoveSelf();
    made->autorelease();
    luaconv_push_object(L, "gx.RemoveSelf", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RemoveSelf:RemoveSelf", argc, 0);
}

static int lua_gx_RemoveSelf_init(lua_State* L) {
  auto* cobj = static_cast<gx::RemoveSelf*>(gx::luaSelfOfType(L, "gx.RemoveSelf"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RemoveSelf_init", "gx.RemoveSelf:init", "gx.RemoveSelf");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.RemoveSelf:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RemoveSelf_init", "gx.RemoveSelf:init", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RemoveSelf:init", argc, 1);
}

static int lua_gx_RemoveSelf_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = true;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "gx.RemoveSelf:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.RemoveSelf", gx::RemoveSelf::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RemoveSelf_create", "gx.RemoveSelf:create", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.RemoveSelf:create", argc, 0);
}

int register_cc_RemoveSelf(lua_State* L) {
  tolua_usertype(L, "gx.RemoveSelf");
  gx::luaDeclareClass(L, "RemoveSelf", "gx.RemoveSelf", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "RemoveSelf");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_RemoveSelf_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_RemoveSelf_init>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_RemoveSelf_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::RemoveSelf>("RemoveSelf", "gx.RemoveSelf");
  return 1;
}

static int lua_gx_FlipX_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FlipX();
    made->autorelease();
    luaconv_push_object(L, "gx.FlipX", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipX:FlipX", argc, 0);
}

static int lua_gx_FlipX_initWithFlipX(lua_State* L) {
  auto* cobj = static_cast<gx::FlipX*>(gx::luaSelfOfType(L, "gx.FlipX"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FlipX_initWithFlipX", "gx.FlipX:initWithFlipX", "gx.FlipX");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.FlipX:initWithFlipX") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithFlipX(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipX_initWithFlipX", "gx.FlipX:initWithFlipX", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipX:initWithFlipX", argc, 1);
}

static int lua_gx_FlipX_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.FlipX:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FlipX", gx::FlipX::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipX_create", "gx.FlipX:create", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FlipX:create", argc, 1);
}

int register_cc_FlipX(lua_State* L) {
  tolua_usertype(L, "gx.FlipX");
  gx::luaDeclareClass(L, "FlipX", "gx.FlipX", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "FlipX");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FlipX_constructor>);
  gx::luaClassFunction(L, "initWithFlipX", gx::luaGuarded<lua_gx_FlipX_initWithFlipX>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FlipX_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FlipX>("FlipX", "gx.FlipX");
  return 1;
}

static int lua_gx_FlipY_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FlipY();
    made->autorelease();
    luaconv_push_object(L, "gx.FlipY", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipY:FlipY", argc, 0);
}

static int lua_gx_FlipY_initWithFlipY(lua_State* L) {
  auto* cobj = static_cast<gx::FlipY*>(gx::luaSelfOfType(L, "gx.FlipY"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FlipY_initWithFlipY", "gx.FlipY:initWithFlipY", "gx.FlipY");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.FlipY:initWithFlipY") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithFlipY(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipY_initWithFlipY", "gx.FlipY:initWithFlipY", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FlipY:initWithFlipY", argc, 1);
}

static int lua_gx_FlipY_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.FlipY:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FlipY", gx::FlipY::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FlipY_create", "gx.FlipY:create", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FlipY:create", argc, 1);
}

int register_cc_FlipY(lua_State* L) {
  tolua_usertype(L, "gx.FlipY");
  gx::luaDeclareClass(L, "FlipY", "gx.FlipY", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "FlipY");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FlipY_constructor>);
  gx::luaClassFunction(L, "initWithFlipY", gx::luaGuarded<lua_gx_FlipY_initWithFlipY>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FlipY_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FlipY>("FlipY", "gx.FlipY");
  return 1;
}

static int lua_gx_Place_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Place();
    made->autorelease();
    luaconv_push_object(L, "gx.Place", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Place:Place", argc, 0);
}

static int lua_gx_Place_initWithPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Place*>(gx::luaSelfOfType(L, "gx.Place"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Place_initWithPosition", "gx.Place:initWithPosition", "gx.Place");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Place:initWithPosition") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithPosition(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Place_initWithPosition", "gx.Place:initWithPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Place:initWithPosition", argc, 1);
}

static int lua_gx_Place_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Place:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Place", gx::Place::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Place_create", "gx.Place:create", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Place:create", argc, 1);
}

int register_cc_Place(lua_State* L) {
  tolua_usertype(L, "gx.Place");
  gx::luaDeclareClass(L, "Place", "gx.Place", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "Place");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Place_constructor>);
  gx::luaClassFunction(L, "initWithPosition", gx::luaGuarded<lua_gx_Place_initWithPosition>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Place_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Place>("Place", "gx.Place");
  return 1;
}

static int lua_gx_CallFunc_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CallFunc();
    made->autorelease();
    luaconv_push_object(L, "gx.CallFunc", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CallFunc:CallFunc", argc, 0);
}

static int lua_gx_CallFunc_execute(lua_State* L) {
  auto* cobj = static_cast<gx::CallFunc*>(gx::luaSelfOfType(L, "gx.CallFunc"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CallFunc_execute", "gx.CallFunc:execute", "gx.CallFunc");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->execute();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CallFunc:execute", argc, 0);
}

static int lua_gx_CallFunc_getTargetCallback(lua_State* L) {
  auto* cobj = static_cast<gx::CallFunc*>(gx::luaSelfOfType(L, "gx.CallFunc"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CallFunc_getTargetCallback", "gx.CallFunc:getTargetCallback", "gx.CallFunc");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", cobj->getTargetCallback());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CallFunc:getTargetCallback", argc, 0);
}

static int lua_gx_CallFunc_setTargetCallback(lua_State* L) {
  auto* cobj = static_cast<gx::CallFunc*>(gx::luaSelfOfType(L, "gx.CallFunc"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CallFunc_setTargetCallback", "gx.CallFunc:setTargetCallback", "gx.CallFunc");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Ref* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Ref", &arg1, "gx.CallFunc:setTargetCallback") && ok;
      if (ok) {
        cobj->setTargetCallback(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CallFunc_setTargetCallback", "gx.CallFunc:setTargetCallback", "gx.Ref");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CallFunc:setTargetCallback", argc, 1);
}

int register_cc_CallFunc(lua_State* L) {
  tolua_usertype(L, "gx.CallFunc");
  gx::luaDeclareClass(L, "CallFunc", "gx.CallFunc", "gx.ActionInstant", nullptr);
  tolua_beginmodule(L, "CallFunc");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CallFunc_constructor>);
  gx::luaClassFunction(L, "execute", gx::luaGuarded<lua_gx_CallFunc_execute>);
  gx::luaClassFunction(L, "getTargetCallback", gx::luaGuarded<lua_gx_CallFunc_getTargetCallback>);
  gx::luaClassFunction(L, "setTargetCallback", gx::luaGuarded<lua_gx_CallFunc_setTargetCallback>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CallFunc>("CallFunc", "gx.CallFunc");
  return 1;
}

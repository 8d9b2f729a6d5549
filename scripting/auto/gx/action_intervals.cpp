// generated from bindings/gx/action_intervals.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "actions/Animate.h"
#include "base/Color.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scene/Animation.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ActionInterval_getAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::ActionInterval*>(gx::luaSelfOfType(L, "gx.ActionInterval"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionInterval_getAmplitudeRate", "gx.ActionInterval:getAmplitudeRate", "gx.ActionInterval");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAmplitudeRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionInterval:getAmplitudeRate", argc, 0);
}

static int lua_gx_ActionInterval_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ActionInterval*>(gx::luaSelfOfType(L, "gx.ActionInterval"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionInterval_initWithDuration", "gx.ActionInterval:initWithDuration", "gx.ActionInterval");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ActionInterval:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionInterval_initWithDuration", "gx.ActionInterval:initWithDuration", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionInterval:initWithDuration", argc, 1);
}

static int lua_gx_ActionInterval_setAmplitudeRate(lua_State* L) {
  auto* cobj = static_cast<gx::ActionInterval*>(gx::luaSelfOfType(L, "gx.ActionInterval"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionInterval_setAmplitudeRate", "gx.ActionInterval:setAmplitudeRate", "gx.ActionInterval");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ActionInterval:setAmplitudeRate") && ok;
      if (ok) {
        cobj->setAmplitudeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionInterval_setAmplitudeRate", "gx.ActionInterval:setAmplitudeRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionInterval:setAmplitudeRate", argc, 1);
}

static int lua_gx_ActionInterval_getElapsed(lua_State* L) {
  auto* cobj = static_cast<gx::ActionInterval*>(gx::luaSelfOfType(L, "gx.ActionInterval"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionInterval_getElapsed", "gx.ActionInterval:getElapsed", "gx.ActionInterval");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getElapsed()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionInterval:getElapsed", argc, 0);
}

int register_cc_ActionInterval(lua_State* L) {
  tolua_usertype(L, "gx.ActionInterval");
  gx::luaDeclareClass(L, "ActionInterval", "gx.ActionInterval", "gx.FiniteTimeAction", nullptr);
  tolua_beginmodule(L, "ActionInterval");
  gx::luaClassFunction(L, "getAmplitudeRate", gx::luaGuarded<lua_gx_ActionInterval_getAmplitudeRate>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ActionInterval_initWithDuration>);
  gx::luaClassFunction(L, "setAmplitudeRate", gx::luaGuarded<lua_gx_ActionInterval_setAmplitudeRate>);
  gx::luaClassFunction(L, "getElapsed", gx::luaGuarded<lua_gx_ActionInterval_getElapsed>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionInterval>("ActionInterval", "gx.ActionInterval");
  return 1;
}

static int lua_gx_Sequence_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Sequence();
    made->autorelease();
    luaconv_push_object(L, "gx.Sequence", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sequence:Sequence", argc, 0);
}

static int lua_gx_Sequence_init(lua_State* L) {
  auto* cobj = static_cast<gx::Sequence*>(gx::luaSelfOfType(L, "gx.Sequence"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sequence_init", "gx.Sequence:init", "gx.Sequence");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::FiniteTimeAction*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Sequence:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(gx::luaconv::objectVectorArgument(arg1))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sequence_init", "gx.Sequence:init", "gx.FiniteTimeAction array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sequence:init", argc, 1);
}

static int lua_gx_Sequence_initWithTwoActions(lua_State* L) {
  auto* cobj = static_cast<gx::Sequence*>(gx::luaSelfOfType(L, "gx.Sequence"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Sequence_initWithTwoActions", "gx.Sequence:initWithTwoActions", "gx.Sequence");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::FiniteTimeAction* arg1 = nullptr;
      gx::FiniteTimeAction* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Sequence:initWithTwoActions") && ok;
      ok = luaconv_read_object(L, 3, "gx.FiniteTimeAction", &arg2, "gx.Sequence:initWithTwoActions") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTwoActions(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Sequence_initWithTwoActions", "gx.Sequence:initWithTwoActions", "gx.FiniteTimeAction,gx.FiniteTimeAction");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Sequence:initWithTwoActions", argc, 2);
}

int register_cc_Sequence(lua_State* L) {
  tolua_usertype(L, "gx.Sequence");
  gx::luaDeclareClass(L, "Sequence", "gx.Sequence", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "Sequence");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Sequence_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_Sequence_init>);
  gx::luaClassFunction(L, "initWithTwoActions", gx::luaGuarded<lua_gx_Sequence_initWithTwoActions>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Sequence>("Sequence", "gx.Sequence");
  return 1;
}

static int lua_gx_Repeat_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Repeat();
    made->autorelease();
    luaconv_push_object(L, "gx.Repeat", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Repeat:Repeat", argc, 0);
}

static int lua_gx_Repeat_setInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::Repeat*>(gx::luaSelfOfType(L, "gx.Repeat"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Repeat_setInnerAction", "gx.Repeat:setInnerAction", "gx.Repeat");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::FiniteTimeAction* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Repeat:setInnerAction") && ok;
      if (ok) {
        cobj->setInnerAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Repeat_setInnerAction", "gx.Repeat:setInnerAction", "gx.FiniteTimeAction");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Repeat:setInnerAction", argc, 1);
}

static int lua_gx_Repeat_initWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::Repeat*>(gx::luaSelfOfType(L, "gx.Repeat"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Repeat_initWithAction", "gx.Repeat:initWithAction", "gx.Repeat");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::FiniteTimeAction* arg1 = nullptr;
      uint32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Repeat:initWithAction") && arg1 != nullptr) && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.Repeat:initWithAction") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAction(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Repeat_initWithAction", "gx.Repeat:initWithAction", "gx.FiniteTimeAction!,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Repeat:initWithAction", argc, 2);
}

static int lua_gx_Repeat_getInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::Repeat*>(gx::luaSelfOfType(L, "gx.Repeat"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Repeat_getInnerAction", "gx.Repeat:getInnerAction", "gx.Repeat");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.FiniteTimeAction", cobj->getInnerAction());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Repeat:getInnerAction", argc, 0);
}

static int lua_gx_Repeat_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::FiniteTimeAction* arg1 = nullptr;
      uint32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Repeat:create") && arg1 != nullptr) && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.Repeat:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Repeat", gx::Repeat::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Repeat_create", "gx.Repeat:create", "gx.FiniteTimeAction!,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Repeat:create", argc, 2);
}

int register_cc_Repeat(lua_State* L) {
  tolua_usertype(L, "gx.Repeat");
  gx::luaDeclareClass(L, "Repeat", "gx.Repeat", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "Repeat");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Repeat_constructor>);
  gx::luaClassFunction(L, "setInnerAction", gx::luaGuarded<lua_gx_Repeat_setInnerAction>);
  gx::luaClassFunction(L, "initWithAction", gx::luaGuarded<lua_gx_Repeat_initWithAction>);
  gx::luaClassFunction(L, "getInnerAction", gx::luaGuarded<lua_gx_Repeat_getInnerAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Repeat_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Repeat>("Repeat", "gx.Repeat");
  return 1;
}

static int lua_gx_RepeatForever_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::RepeatForever();
    made->autorelease();
    luaconv_push_object(L, "gx.RepeatForever", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RepeatForever:RepeatForever", argc, 0);
}

static int lua_gx_RepeatForever_setInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::RepeatForever*>(gx::luaSelfOfType(L, "gx.RepeatForever"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RepeatForever_setInnerAction", "gx.RepeatForever:setInnerAction", "gx.RepeatForever");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.RepeatForever:setInnerAction") && ok;
      if (ok) {
        cobj->setInnerAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RepeatForever_setInnerAction", "gx.RepeatForever:setInnerAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RepeatForever:setInnerAction", argc, 1);
}

static int lua_gx_RepeatForever_initWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::RepeatForever*>(gx::luaSelfOfType(L, "gx.RepeatForever"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RepeatForever_initWithAction", "gx.RepeatForever:initWithAction", "gx.RepeatForever");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.RepeatForever:initWithAction") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAction(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RepeatForever_initWithAction", "gx.RepeatForever:initWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RepeatForever:initWithAction", argc, 1);
}

static int lua_gx_RepeatForever_getInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::RepeatForever*>(gx::luaSelfOfType(L, "gx.RepeatForever"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RepeatForever_getInnerAction", "gx.RepeatForever:getInnerAction", "gx.RepeatForever");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionInterval", cobj->getInnerAction());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RepeatForever:getInnerAction", argc, 0);
}

static int lua_gx_RepeatForever_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.RepeatForever:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.RepeatForever", gx::RepeatForever::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_RepeatForever_create", "gx.RepeatForever:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.RepeatForever:create", argc, 1);
}

int register_cc_RepeatForever(lua_State* L) {
  tolua_usertype(L, "gx.RepeatForever");
  gx::luaDeclareClass(L, "RepeatForever", "gx.RepeatForever", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "RepeatForever");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_RepeatForever_constructor>);
  gx::luaClassFunction(L, "setInnerAction", gx::luaGuarded<lua_gx_RepeatForever_setInnerAction>);
  gx::luaClassFunction(L, "initWithAction", gx::luaGuarded<lua_gx_RepeatForever_initWithAction>);
  gx::luaClassFunction(L, "getInnerAction", gx::luaGuarded<lua_gx_RepeatForever_getInnerAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_RepeatForever_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::RepeatForever>("RepeatForever", "gx.RepeatForever");
  return 1;
}

static int lua_gx_Spawn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Spawn();
    made->autorelease();
    luaconv_push_object(L, "gx.Spawn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Spawn:Spawn", argc, 0);
}

static int lua_gx_Spawn_init(lua_State* L) {
  auto* cobj = static_cast<gx::Spawn*>(gx::luaSelfOfType(L, "gx.Spawn"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Spawn_init", "gx.Spawn:init", "gx.Spawn");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::FiniteTimeAction*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Spawn:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(gx::luaconv::objectVectorArgument(arg1))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Spawn_init", "gx.Spawn:init", "gx.FiniteTimeAction array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Spawn:init", argc, 1);
}

static int lua_gx_Spawn_initWithTwoActions(lua_State* L) {
  auto* cobj = static_cast<gx::Spawn*>(gx::luaSelfOfType(L, "gx.Spawn"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Spawn_initWithTwoActions", "gx.Spawn:initWithTwoActions", "gx.Spawn");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::FiniteTimeAction* arg1 = nullptr;
      gx::FiniteTimeAction* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.FiniteTimeAction", &arg1, "gx.Spawn:initWithTwoActions") && ok;
      ok = luaconv_read_object(L, 3, "gx.FiniteTimeAction", &arg2, "gx.Spawn:initWithTwoActions") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTwoActions(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Spawn_initWithTwoActions", "gx.Spawn:initWithTwoActions", "gx.FiniteTimeAction,gx.FiniteTimeAction");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Spawn:initWithTwoActions", argc, 2);
}

int register_cc_Spawn(lua_State* L) {
  tolua_usertype(L, "gx.Spawn");
  gx::luaDeclareClass(L, "Spawn", "gx.Spawn", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "Spawn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Spawn_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_Spawn_init>);
  gx::luaClassFunction(L, "initWithTwoActions", gx::luaGuarded<lua_gx_Spawn_initWithTwoActions>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Spawn>("Spawn", "gx.Spawn");
  return 1;
}

static int lua_gx_RotateTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::RotateTo();
    made->autorelease();
    luaconv_push_object(L, "gx.RotateTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RotateTo:RotateTo", argc, 0);
}

static int lua_gx_RotateTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::RotateTo*>(gx::luaSelfOfType(L, "gx.RotateTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RotateTo_initWithDuration", "gx.RotateTo:initWithDuration", "gx.RotateTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateTo:initWithDuration") && luaconv_read_number(L, 3, &arg2, "gx.RotateTo:initWithDuration") && luaconv_read_number(L, 4, &arg3, "gx.RotateTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateTo:initWithDuration") && luaconv_read_vec3(L, 3, &arg2, "gx.RotateTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RotateTo:initWithDuration", argc, 3, "number,number,number|number,Vec3");
}

static int lua_gx_RotateTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateTo:create") && luaconv_read_number(L, 3, &arg2, "gx.RotateTo:create") && luaconv_read_number(L, 4, &arg3, "gx.RotateTo:create")) {
      luaconv_push_object(L, "gx.RotateTo", gx::RotateTo::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateTo:create") && luaconv_read_number(L, 3, &arg2, "gx.RotateTo:create")) {
      luaconv_push_object(L, "gx.RotateTo", gx::RotateTo::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateTo:create") && luaconv_read_vec3(L, 3, &arg2, "gx.RotateTo:create")) {
      luaconv_push_object(L, "gx.RotateTo", gx::RotateTo::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.RotateTo:create", argc, 2, "number,number,number|number,number|number,Vec3");
}

int register_cc_RotateTo(lua_State* L) {
  tolua_usertype(L, "gx.RotateTo");
  gx::luaDeclareClass(L, "RotateTo", "gx.RotateTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "RotateTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_RotateTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_RotateTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_RotateTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::RotateTo>("RotateTo", "gx.RotateTo");
  return 1;
}

static int lua_gx_RotateBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::RotateBy();
    made->autorelease();
    luaconv_push_object(L, "gx.RotateBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RotateBy:RotateBy", argc, 0);
}

static int lua_gx_RotateBy_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::RotateBy*>(gx::luaSelfOfType(L, "gx.RotateBy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_RotateBy_initWithDuration", "gx.RotateBy:initWithDuration", "gx.RotateBy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateBy:initWithDuration") && luaconv_read_number(L, 3, &arg2, "gx.RotateBy:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateBy:initWithDuration") && luaconv_read_vec3(L, 3, &arg2, "gx.RotateBy:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateBy:initWithDuration") && luaconv_read_number(L, 3, &arg2, "gx.RotateBy:initWithDuration") && luaconv_read_number(L, 4, &arg3, "gx.RotateBy:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RotateBy:initWithDuration", argc, 2, "number,number|number,Vec3|number,number,number");
}

static int lua_gx_RotateBy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateBy:create") && luaconv_read_number(L, 3, &arg2, "gx.RotateBy:create")) {
      luaconv_push_object(L, "gx.RotateBy", gx::RotateBy::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateBy:create") && luaconv_read_vec3(L, 3, &arg2, "gx.RotateBy:create")) {
      luaconv_push_object(L, "gx.RotateBy", gx::RotateBy::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.RotateBy:create") && luaconv_read_number(L, 3, &arg2, "gx.RotateBy:create") && luaconv_read_number(L, 4, &arg3, "gx.RotateBy:create")) {
      luaconv_push_object(L, "gx.RotateBy", gx::RotateBy::create(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.RotateBy:create", argc, 2, "number,number|number,Vec3|number,number,number");
}

int register_cc_RotateBy(lua_State* L) {
  tolua_usertype(L, "gx.RotateBy");
  gx::luaDeclareClass(L, "RotateBy", "gx.RotateBy", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "RotateBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_RotateBy_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_RotateBy_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_RotateBy_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::RotateBy>("RotateBy", "gx.RotateBy");
  return 1;
}

static int lua_gx_MoveBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MoveBy();
    made->autorelease();
    luaconv_push_object(L, "gx.MoveBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MoveBy:MoveBy", argc, 0);
}

static int lua_gx_MoveBy_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::MoveBy*>(gx::luaSelfOfType(L, "gx.MoveBy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MoveBy_initWithDuration", "gx.MoveBy:initWithDuration", "gx.MoveBy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveBy:initWithDuration") && luaconv_read_vec3(L, 3, &arg2, "gx.MoveBy:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec2 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveBy:initWithDuration") && luaconv_read_vec2(L, 3, &arg2, "gx.MoveBy:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MoveBy:initWithDuration", argc, 2, "number,Vec3|number,Vec2");
}

static int lua_gx_MoveBy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveBy:create") && luaconv_read_vec3(L, 3, &arg2, "gx.MoveBy:create")) {
      luaconv_push_object(L, "gx.MoveBy", gx::MoveBy::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec2 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveBy:create") && luaconv_read_vec2(L, 3, &arg2, "gx.MoveBy:create")) {
      luaconv_push_object(L, "gx.MoveBy", gx::MoveBy::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.MoveBy:create", argc, 2, "number,Vec3|number,Vec2");
}

int register_cc_MoveBy(lua_State* L) {
  tolua_usertype(L, "gx.MoveBy");
  gx::luaDeclareClass(L, "MoveBy", "gx.MoveBy", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "MoveBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MoveBy_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_MoveBy_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_MoveBy_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MoveBy>("MoveBy", "gx.MoveBy");
  return 1;
}

static int lua_gx_MoveTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MoveTo();
    made->autorelease();
    luaconv_push_object(L, "gx.MoveTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MoveTo:MoveTo", argc, 0);
}

static int lua_gx_MoveTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::MoveTo*>(gx::luaSelfOfType(L, "gx.MoveTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MoveTo_initWithDuration", "gx.MoveTo:initWithDuration", "gx.MoveTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveTo:initWithDuration") && luaconv_read_vec3(L, 3, &arg2, "gx.MoveTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec2 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveTo:initWithDuration") && luaconv_read_vec2(L, 3, &arg2, "gx.MoveTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MoveTo:initWithDuration", argc, 2, "number,Vec3|number,Vec2");
}

static int lua_gx_MoveTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    gx::Vec3 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveTo:create") && luaconv_read_vec3(L, 3, &arg2, "gx.MoveTo:create")) {
      luaconv_push_object(L, "gx.MoveTo", gx::MoveTo::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Vec2 arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.MoveTo:create") && luaconv_read_vec2(L, 3, &arg2, "gx.MoveTo:create")) {
      luaconv_push_object(L, "gx.MoveTo", gx::MoveTo::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.MoveTo:create", argc, 2, "number,Vec3|number,Vec2");
}

int register_cc_MoveTo(lua_State* L) {
  tolua_usertype(L, "gx.MoveTo");
  gx::luaDeclareClass(L, "MoveTo", "gx.MoveTo", "gx.MoveBy", nullptr);
  tolua_beginmodule(L, "MoveTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MoveTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_MoveTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_MoveTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MoveTo>("MoveTo", "gx.MoveTo");
  return 1;
}

static int lua_gx_SkewTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SkewTo();
    made->autorelease();
    luaconv_push_object(L, "gx.SkewTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SkewTo:SkewTo", argc, 0);
}

static int lua_gx_SkewTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::SkewTo*>(gx::luaSelfOfType(L, "gx.SkewTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SkewTo_initWithDuration", "gx.SkewTo:initWithDuration", "gx.SkewTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SkewTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.SkewTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.SkewTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SkewTo_initWithDuration", "gx.SkewTo:initWithDuration", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SkewTo:initWithDuration", argc, 3);
}

static int lua_gx_SkewTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SkewTo:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.SkewTo:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.SkewTo:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SkewTo", gx::SkewTo::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SkewTo_create", "gx.SkewTo:create", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SkewTo:create", argc, 3);
}

int register_cc_SkewTo(lua_State* L) {
  tolua_usertype(L, "gx.SkewTo");
  gx::luaDeclareClass(L, "SkewTo", "gx.SkewTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "SkewTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SkewTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_SkewTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SkewTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkewTo>("SkewTo", "gx.SkewTo");
  return 1;
}

static int lua_gx_SkewBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::SkewBy();
    made->autorelease();
    luaconv_push_object(L, "gx.SkewBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SkewBy:SkewBy", argc, 0);
}

static int lua_gx_SkewBy_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::SkewBy*>(gx::luaSelfOfType(L, "gx.SkewBy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_SkewBy_initWithDuration", "gx.SkewBy:initWithDuration", "gx.SkewBy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SkewBy:initWithDuration") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.SkewBy:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.SkewBy:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SkewBy_initWithDuration", "gx.SkewBy:initWithDuration", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.SkewBy:initWithDuration", argc, 3);
}

static int lua_gx_SkewBy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.SkewBy:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.SkewBy:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.SkewBy:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.SkewBy", gx::SkewBy::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_SkewBy_create", "gx.SkewBy:create", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SkewBy:create", argc, 3);
}

int register_cc_SkewBy(lua_State* L) {
  tolua_usertype(L, "gx.SkewBy");
  gx::luaDeclareClass(L, "SkewBy", "gx.SkewBy", "gx.SkewTo", nullptr);
  tolua_beginmodule(L, "SkewBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_SkewBy_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_SkewBy_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_SkewBy_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkewBy>("SkewBy", "gx.SkewBy");
  return 1;
}

static int lua_gx_JumpBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::JumpBy();
    made->autorelease();
    luaconv_push_object(L, "gx.JumpBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpBy:JumpBy", argc, 0);
}

static int lua_gx_JumpBy_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::JumpBy*>(gx::luaSelfOfType(L, "gx.JumpBy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpBy_initWithDuration", "gx.JumpBy:initWithDuration", "gx.JumpBy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Vec2 arg2{};
      double arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpBy:initWithDuration") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.JumpBy:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.JumpBy:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.JumpBy:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpBy_initWithDuration", "gx.JumpBy:initWithDuration", "number,Vec2,number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpBy:initWithDuration", argc, 4);
}

static int lua_gx_JumpBy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Vec2 arg2{};
      double arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpBy:create") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.JumpBy:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.JumpBy:create") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.JumpBy:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.JumpBy", gx::JumpBy::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpBy_create", "gx.JumpBy:create", "number,Vec2,number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.JumpBy:create", argc, 4);
}

int register_cc_JumpBy(lua_State* L) {
  tolua_usertype(L, "gx.JumpBy");
  gx::luaDeclareClass(L, "JumpBy", "gx.JumpBy", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "JumpBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_JumpBy_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_JumpBy_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_JumpBy_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::JumpBy>("JumpBy", "gx.JumpBy");
  return 1;
}

static int lua_gx_JumpTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::JumpTo();
    made->autorelease();
    luaconv_push_object(L, "gx.JumpTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTo:JumpTo", argc, 0);
}

static int lua_gx_JumpTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::JumpTo*>(gx::luaSelfOfType(L, "gx.JumpTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_JumpTo_initWithDuration", "gx.JumpTo:initWithDuration", "gx.JumpTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Vec2 arg2{};
      double arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpTo:initWithDuration") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.JumpTo:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.JumpTo:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.JumpTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpTo_initWithDuration", "gx.JumpTo:initWithDuration", "number,Vec2,number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.JumpTo:initWithDuration", argc, 4);
}

static int lua_gx_JumpTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      gx::Vec2 arg2{};
      double arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.JumpTo:create") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.JumpTo:create") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.JumpTo:create") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.JumpTo:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.JumpTo", gx::JumpTo::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_JumpTo_create", "gx.JumpTo:create", "number,Vec2,number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.JumpTo:create", argc, 4);
}

int register_cc_JumpTo(lua_State* L) {
  tolua_usertype(L, "gx.JumpTo");
  gx::luaDeclareClass(L, "JumpTo", "gx.JumpTo", "gx.JumpBy", nullptr);
  tolua_beginmodule(L, "JumpTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_JumpTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_JumpTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_JumpTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::JumpTo>("JumpTo", "gx.JumpTo");
  return 1;
}

static int lua_gx_BezierBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::BezierBy();
    made->autorelease();
    luaconv_push_object(L, "gx.BezierBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BezierBy:BezierBy", argc, 0);
}

int register_cc_BezierBy(lua_State* L) {
  tolua_usertype(L, "gx.BezierBy");
  gx::luaDeclareClass(L, "BezierBy", "gx.BezierBy", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "BezierBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_BezierBy_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::BezierBy>("BezierBy", "gx.BezierBy");
  return 1;
}

static int lua_gx_BezierTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::BezierTo();
    made->autorelease();
    luaconv_push_object(L, "gx.BezierTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.BezierTo:BezierTo", argc, 0);
}

int register_cc_BezierTo(lua_State* L) {
  tolua_usertype(L, "gx.BezierTo");
  gx::luaDeclareClass(L, "BezierTo", "gx.BezierTo", "gx.BezierBy", nullptr);
  tolua_beginmodule(L, "BezierTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_BezierTo_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::BezierTo>("BezierTo", "gx.BezierTo");
  return 1;
}

static int lua_gx_ScaleTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ScaleTo();
    made->autorelease();
    luaconv_push_object(L, "gx.ScaleTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ScaleTo:ScaleTo", argc, 0);
}

static int lua_gx_ScaleTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ScaleTo*>(gx::luaSelfOfType(L, "gx.ScaleTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ScaleTo_initWithDuration", "gx.ScaleTo:initWithDuration", "gx.ScaleTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleTo:initWithDuration") && luaconv_read_number(L, 3, &arg2, "gx.ScaleTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleTo:initWithDuration") && luaconv_read_number(L, 3, &arg2, "gx.ScaleTo:initWithDuration") && luaconv_read_number(L, 4, &arg3, "gx.ScaleTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    double arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleTo:initWithDuration") && luaconv_read_number(L, 3, &arg2, "gx.ScaleTo:initWithDuration") && luaconv_read_number(L, 4, &arg3, "gx.ScaleTo:initWithDuration") && luaconv_read_number(L, 5, &arg4, "gx.ScaleTo:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ScaleTo:initWithDuration", argc, 4, "number,number|number,number,number|number,number,number,number");
}

static int lua_gx_ScaleTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleTo:create") && luaconv_read_number(L, 3, &arg2, "gx.ScaleTo:create")) {
      luaconv_push_object(L, "gx.ScaleTo", gx::ScaleTo::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleTo:create") && luaconv_read_number(L, 3, &arg2, "gx.ScaleTo:create") && luaconv_read_number(L, 4, &arg3, "gx.ScaleTo:create")) {
      luaconv_push_object(L, "gx.ScaleTo", gx::ScaleTo::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 4) {
    double arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleTo:create") && luaconv_read_number(L, 3, &arg2, "gx.ScaleTo:create") && luaconv_read_number(L, 4, &arg3, "gx.ScaleTo:create") && luaconv_read_number(L, 5, &arg4, "gx.ScaleTo:create")) {
      luaconv_push_object(L, "gx.ScaleTo", gx::ScaleTo::create(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.ScaleTo:create", argc, 4, "number,number|number,number,number|number,number,number,number");
}

int register_cc_ScaleTo(lua_State* L) {
  tolua_usertype(L, "gx.ScaleTo");
  gx::luaDeclareClass(L, "ScaleTo", "gx.ScaleTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ScaleTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ScaleTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ScaleTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ScaleTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ScaleTo>("ScaleTo", "gx.ScaleTo");
  return 1;
}

static int lua_gx_ScaleBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ScaleBy();
    made->autorelease();
    luaconv_push_object(L, "gx.ScaleBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ScaleBy:ScaleBy", argc, 0);
}

static int lua_gx_ScaleBy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleBy:create") && luaconv_read_number(L, 3, &arg2, "gx.ScaleBy:create")) {
      luaconv_push_object(L, "gx.ScaleBy", gx::ScaleBy::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    double arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleBy:create") && luaconv_read_number(L, 3, &arg2, "gx.ScaleBy:create") && luaconv_read_number(L, 4, &arg3, "gx.ScaleBy:create")) {
      luaconv_push_object(L, "gx.ScaleBy", gx::ScaleBy::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 4) {
    double arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    if (luaconv_read_number(L, 2, &arg1, "gx.ScaleBy:create") && luaconv_read_number(L, 3, &arg2, "gx.ScaleBy:create") && luaconv_read_number(L, 4, &arg3, "gx.ScaleBy:create") && luaconv_read_number(L, 5, &arg4, "gx.ScaleBy:create")) {
      luaconv_push_object(L, "gx.ScaleBy", gx::ScaleBy::create(arg1, arg2, arg3, arg4));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.ScaleBy:create", argc, 4, "number,number|number,number,number|number,number,number,number");
}

int register_cc_ScaleBy(lua_State* L) {
  tolua_usertype(L, "gx.ScaleBy");
  gx::luaDeclareClass(L, "ScaleBy", "gx.ScaleBy", "gx.ScaleTo", nullptr);
  tolua_beginmodule(L, "ScaleBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ScaleBy_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ScaleBy_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ScaleBy>("ScaleBy", "gx.ScaleBy");
  return 1;
}

static int lua_gx_Blink_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Blink();
    made->autorelease();
    luaconv_push_object(L, "gx.Blink", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Blink:Blink", argc, 0);
}

static int lua_gx_Blink_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::Blink*>(gx::luaSelfOfType(L, "gx.Blink"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Blink_initWithDuration", "gx.Blink:initWithDuration", "gx.Blink");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Blink:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Blink:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Blink_initWithDuration", "gx.Blink:initWithDuration", "number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Blink:initWithDuration", argc, 2);
}

static int lua_gx_Blink_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Blink:create") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Blink:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Blink", gx::Blink::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Blink_create", "gx.Blink:create", "number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Blink:create", argc, 2);
}

int register_cc_Blink(lua_State* L) {
  tolua_usertype(L, "gx.Blink");
  gx::luaDeclareClass(L, "Blink", "gx.Blink", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "Blink");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Blink_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_Blink_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Blink_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Blink>("Blink", "gx.Blink");
  return 1;
}

static int lua_gx_FadeTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeTo();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeTo:FadeTo", argc, 0);
}

static int lua_gx_FadeTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::FadeTo*>(gx::luaSelfOfType(L, "gx.FadeTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeTo_initWithDuration", "gx.FadeTo:initWithDuration", "gx.FadeTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      uint16_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeTo:initWithDuration") && ok;
      ok = luaconv_read_uint16(L, 3, &arg2, "gx.FadeTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1,static_cast<uint8_t>(arg2))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeTo_initWithDuration", "gx.FadeTo:initWithDuration", "number,uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeTo:initWithDuration", argc, 2);
}

static int lua_gx_FadeTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      uint16_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeTo:create") && ok;
      ok = luaconv_read_uint16(L, 3, &arg2, "gx.FadeTo:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeTo", gx::FadeTo::create(arg1,static_cast<uint8_t>(arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeTo_create", "gx.FadeTo:create", "number,uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeTo:create", argc, 2);
}

int register_cc_FadeTo(lua_State* L) {
  tolua_usertype(L, "gx.FadeTo");
  gx::luaDeclareClass(L, "FadeTo", "gx.FadeTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "FadeTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_FadeTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeTo>("FadeTo", "gx.FadeTo");
  return 1;
}

static int lua_gx_FadeIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeIn();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeIn:FadeIn", argc, 0);
}

static int lua_gx_FadeIn_setReverseAction(lua_State* L) {
  auto* cobj = static_cast<gx::FadeIn*>(gx::luaSelfOfType(L, "gx.FadeIn"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeIn_setReverseAction", "gx.FadeIn:setReverseAction", "gx.FadeIn");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::FadeTo* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.FadeTo", &arg1, "gx.FadeIn:setReverseAction") && ok;
      if (ok) {
        cobj->setReverseAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeIn_setReverseAction", "gx.FadeIn:setReverseAction", "gx.FadeTo");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeIn:setReverseAction", argc, 1);
}

static int lua_gx_FadeIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeIn", gx::FadeIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeIn_create", "gx.FadeIn:create", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeIn:create", argc, 1);
}

int register_cc_FadeIn(lua_State* L) {
  tolua_usertype(L, "gx.FadeIn");
  gx::luaDeclareClass(L, "FadeIn", "gx.FadeIn", "gx.FadeTo", nullptr);
  tolua_beginmodule(L, "FadeIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeIn_constructor>);
  gx::luaClassFunction(L, "setReverseAction", gx::luaGuarded<lua_gx_FadeIn_setReverseAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeIn>("FadeIn", "gx.FadeIn");
  return 1;
}

static int lua_gx_FadeOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::FadeOut();
    made->autorelease();
    luaconv_push_object(L, "gx.FadeOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOut:FadeOut", argc, 0);
}

static int lua_gx_FadeOut_setReverseAction(lua_State* L) {
  auto* cobj = static_cast<gx::FadeOut*>(gx::luaSelfOfType(L, "gx.FadeOut"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FadeOut_setReverseAction", "gx.FadeOut:setReverseAction", "gx.FadeOut");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::FadeTo* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.FadeTo", &arg1, "gx.FadeOut:setReverseAction") && ok;
      if (ok) {
        cobj->setReverseAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOut_setReverseAction", "gx.FadeOut:setReverseAction", "gx.FadeTo");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FadeOut:setReverseAction", argc, 1);
}

static int lua_gx_FadeOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FadeOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.FadeOut", gx::FadeOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FadeOut_create", "gx.FadeOut:create", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FadeOut:create", argc, 1);
}

int register_cc_FadeOut(lua_State* L) {
  tolua_usertype(L, "gx.FadeOut");
  gx::luaDeclareClass(L, "FadeOut", "gx.FadeOut", "gx.FadeTo", nullptr);
  tolua_beginmodule(L, "FadeOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_FadeOut_constructor>);
  gx::luaClassFunction(L, "setReverseAction", gx::luaGuarded<lua_gx_FadeOut_setReverseAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_FadeOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FadeOut>("FadeOut", "gx.FadeOut");
  return 1;
}

static int lua_gx_TintTo_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TintTo();
    made->autorelease();
    luaconv_push_object(L, "gx.TintTo", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TintTo:TintTo", argc, 0);
}

static int lua_gx_TintTo_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TintTo*>(gx::luaSelfOfType(L, "gx.TintTo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TintTo_initWithDuration", "gx.TintTo:initWithDuration", "gx.TintTo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      uint16_t arg2{};
      uint16_t arg3{};
      uint16_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TintTo:initWithDuration") && ok;
      ok = luaconv_read_uint16(L, 3, &arg2, "gx.TintTo:initWithDuration") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gx.TintTo:initWithDuration") && ok;
      ok = luaconv_read_uint16(L, 5, &arg4, "gx.TintTo:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1,static_cast<uint8_t>(arg2),static_cast<uint8_t>(arg3),static_cast<uint8_t>(arg4))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TintTo_initWithDuration", "gx.TintTo:initWithDuration", "number,uint16,uint16,uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TintTo:initWithDuration", argc, 4);
}

static int lua_gx_TintTo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    double arg1{};
    uint16_t arg2{};
    uint16_t arg3{};
    uint16_t arg4{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TintTo:create") && luaconv_read_uint16(L, 3, &arg2, "gx.TintTo:create") && luaconv_read_uint16(L, 4, &arg3, "gx.TintTo:create") && luaconv_read_uint16(L, 5, &arg4, "gx.TintTo:create")) {
      luaconv_push_object(L, "gx.TintTo", gx::TintTo::create(arg1,static_cast<uint8_t>(arg2),static_cast<uint8_t>(arg3),static_cast<uint8_t>(arg4)));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Color3B arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TintTo:create") && luaconv_read_color3b(L, 3, &arg2, "gx.TintTo:create")) {
      luaconv_push_object(L, "gx.TintTo", gx::TintTo::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TintTo:create", argc, 4, "number,uint16,uint16,uint16|number,Color3B");
}

int register_cc_TintTo(lua_State* L) {
  tolua_usertype(L, "gx.TintTo");
  gx::luaDeclareClass(L, "TintTo", "gx.TintTo", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "TintTo");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TintTo_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TintTo_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TintTo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TintTo>("TintTo", "gx.TintTo");
  return 1;
}

static int lua_gx_TintBy_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TintBy();
    made->autorelease();
    luaconv_push_object(L, "gx.TintBy", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TintBy:TintBy", argc, 0);
}

static int lua_gx_TintBy_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TintBy*>(gx::luaSelfOfType(L, "gx.TintBy"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TintBy_initWithDuration", "gx.TintBy:initWithDuration", "gx.TintBy");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TintBy:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.TintBy:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.TintBy:initWithDuration") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.TintBy:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1,static_cast<int16_t>(arg2),static_cast<int16_t>(arg3),static_cast<int16_t>(arg4))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TintBy_initWithDuration", "gx.TintBy:initWithDuration", "number,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TintBy:initWithDuration", argc, 4);
}

static int lua_gx_TintBy_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TintBy:create") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.TintBy:create") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.TintBy:create") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.TintBy:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TintBy", gx::TintBy::create(arg1,static_cast<int16_t>(arg2),static_cast<int16_t>(arg3),static_cast<int16_t>(arg4)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TintBy_create", "gx.TintBy:create", "number,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TintBy:create", argc, 4);
}

int register_cc_TintBy(lua_State* L) {
  tolua_usertype(L, "gx.TintBy");
  gx::luaDeclareClass(L, "TintBy", "gx.TintBy", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "TintBy");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TintBy_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TintBy_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TintBy_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TintBy>("TintBy", "gx.TintBy");
  return 1;
}

static int lua_gx_DelayTime_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::DelayTime();
    made->autorelease();
    luaconv_push_object(L, "gx.DelayTime", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DelayTime:DelayTime", argc, 0);
}

static int lua_gx_DelayTime_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.DelayTime:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.DelayTime", gx::DelayTime::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DelayTime_create", "gx.DelayTime:create", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.DelayTime:create", argc, 1);
}

int register_cc_DelayTime(lua_State* L) {
  tolua_usertype(L, "gx.DelayTime");
  gx::luaDeclareClass(L, "DelayTime", "gx.DelayTime", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "DelayTime");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_DelayTime_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_DelayTime_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::DelayTime>("DelayTime", "gx.DelayTime");
  return 1;
}

static int lua_gx_Animate_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Animate();
    made->autorelease();
    luaconv_push_object(L, "gx.Animate", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate:Animate", argc, 0);
}

static int lua_gx_Animate_initWithAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::Animate*>(gx::luaSelfOfType(L, "gx.Animate"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animate_initWithAnimation", "gx.Animate:initWithAnimation", "gx.Animate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Animation* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Animation", &arg1, "gx.Animate:initWithAnimation") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAnimation(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animate_initWithAnimation", "gx.Animate:initWithAnimation", "gx.Animation");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate:initWithAnimation", argc, 1);
}

static int lua_gx_Animate_getAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::Animate*>(gx::luaSelfOfType(L, "gx.Animate"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animate_getAnimation", "gx.Animate:getAnimation", "gx.Animate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Animation", cobj->getAnimation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate:getAnimation", argc, 0);
}

static int lua_gx_Animate_getCurrentFrameIndex(lua_State* L) {
  auto* cobj = static_cast<gx::Animate*>(gx::luaSelfOfType(L, "gx.Animate"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animate_getCurrentFrameIndex", "gx.Animate:getCurrentFrameIndex", "gx.Animate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurrentFrameIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate:getCurrentFrameIndex", argc, 0);
}

static int lua_gx_Animate_setAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::Animate*>(gx::luaSelfOfType(L, "gx.Animate"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Animate_setAnimation", "gx.Animate:setAnimation", "gx.Animate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Animation* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Animation", &arg1, "gx.Animate:setAnimation") && ok;
      if (ok) {
        cobj->setAnimation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animate_setAnimation", "gx.Animate:setAnimation", "gx.Animation");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Animate:setAnimation", argc, 1);
}

static int lua_gx_Animate_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Animation* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Animation", &arg1, "gx.Animate:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Animate", gx::Animate::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Animate_create", "gx.Animate:create", "gx.Animation");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Animate:create", argc, 1);
}

int register_cc_Animate(lua_State* L) {
  tolua_usertype(L, "gx.Animate");
  gx::luaDeclareClass(L, "Animate", "gx.Animate", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "Animate");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Animate_constructor>);
  gx::luaClassFunction(L, "initWithAnimation", gx::luaGuarded<lua_gx_Animate_initWithAnimation>);
  gx::luaClassFunction(L, "getAnimation", gx::luaGuarded<lua_gx_Animate_getAnimation>);
  gx::luaClassFunction(L, "getCurrentFrameIndex", gx::luaGuarded<lua_gx_Animate_getCurrentFrameIndex>);
  gx::luaClassFunction(L, "setAnimation", gx::luaGuarded<lua_gx_Animate_setAnimation>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Animate_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Animate>("Animate", "gx.Animate");
  return 1;
}

static int lua_gx_TargetedAction_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TargetedAction();
    made->autorelease();
    luaconv_push_object(L, "gx.TargetedAction", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TargetedAction:TargetedAction", argc, 0);
}

static int lua_gx_TargetedAction_getForcedTarget(lua_State* L) {
  auto* cobj = static_cast<gx::TargetedAction*>(gx::luaSelfOfType(L, "gx.TargetedAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TargetedAction_getForcedTarget", "gx.TargetedAction:getForcedTarget", "gx.TargetedAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getForcedTarget());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TargetedAction:getForcedTarget", argc, 0);
}

static int lua_gx_TargetedAction_initWithTarget(lua_State* L) {
  auto* cobj = static_cast<gx::TargetedAction*>(gx::luaSelfOfType(L, "gx.TargetedAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TargetedAction_initWithTarget", "gx.TargetedAction:initWithTarget", "gx.TargetedAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      gx::FiniteTimeAction* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.TargetedAction:initWithTarget") && ok;
      ok = (luaconv_read_object(L, 3, "gx.FiniteTimeAction", &arg2, "gx.TargetedAction:initWithTarget") && arg2 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTarget(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TargetedAction_initWithTarget", "gx.TargetedAction:initWithTarget", "gx.Node,gx.FiniteTimeAction!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TargetedAction:initWithTarget", argc, 2);
}

static int lua_gx_TargetedAction_setForcedTarget(lua_State* L) {
  auto* cobj = static_cast<gx::TargetedAction*>(gx::luaSelfOfType(L, "gx.TargetedAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TargetedAction_setForcedTarget", "gx.TargetedAction:setForcedTarget", "gx.TargetedAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.TargetedAction:setForcedTarget") && ok;
      if (ok) {
        cobj->setForcedTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TargetedAction_setForcedTarget", "gx.TargetedAction:setForcedTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TargetedAction:setForcedTarget", argc, 1);
}

static int lua_gx_TargetedAction_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      gx::FiniteTimeAction* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.TargetedAction:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.FiniteTimeAction", &arg2, "gx.TargetedAction:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TargetedAction", gx::TargetedAction::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TargetedAction_create", "gx.TargetedAction:create", "gx.Node,gx.FiniteTimeAction!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TargetedAction:create", argc, 2);
}

int register_cc_TargetedAction(lua_State* L) {
  tolua_usertype(L, "gx.TargetedAction");
  gx::luaDeclareClass(L, "TargetedAction", "gx.TargetedAction", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "TargetedAction");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TargetedAction_constructor>);
  gx::luaClassFunction(L, "getForcedTarget", gx::luaGuarded<lua_gx_TargetedAction_getForcedTarget>);
  gx::luaClassFunction(L, "initWithTarget", gx::luaGuarded<lua_gx_TargetedAction_initWithTarget>);
  gx::luaClassFunction(L, "setForcedTarget", gx::luaGuarded<lua_gx_TargetedAction_setForcedTarget>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TargetedAction_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TargetedAction>("TargetedAction", "gx.TargetedAction");
  return 1;
}

static int lua_gx_ActionFloat_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ActionFloat();
    made->autorelease();
    luaconv_push_object(L, "gx.ActionFloat", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionFloat:ActionFloat", argc, 0);
}

static int lua_gx_ActionFloat_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ActionFloat*>(gx::luaSelfOfType(L, "gx.ActionFloat"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionFloat_initWithDuration", "gx.ActionFloat:initWithDuration", "gx.ActionFloat");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ActionFloat:initWithDuration") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.ActionFloat:initWithDuration") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.ActionFloat:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3, {})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionFloat_initWithDuration", "gx.ActionFloat:initWithDuration", "number,number,number,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionFloat:initWithDuration", argc, 4);
}

int register_cc_ActionFloat(lua_State* L) {
  tolua_usertype(L, "gx.ActionFloat");
  gx::luaDeclareClass(L, "ActionFloat", "gx.ActionFloat", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ActionFloat");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ActionFloat_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_ActionFloat_initWithDuration>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionFloat>("ActionFloat", "gx.ActionFloat");
  return 1;
}

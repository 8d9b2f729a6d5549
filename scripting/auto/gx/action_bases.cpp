// generated from bindings/gx/action_bases.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/SpeedFollow.h"
#include "base/Rect.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Action_startWithTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_startWithTarget", "gx.Action:startWithTarget", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Action:startWithTarget") && ok;
      if (ok) {
        cobj->startWithTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_startWithTarget", "gx.Action:startWithTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:startWithTarget", argc, 1);
}

static int lua_gx_Action_setOriginalTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_setOriginalTarget", "gx.Action:setOriginalTarget", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Action:setOriginalTarget") && ok;
      if (ok) {
        cobj->setOriginalTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_setOriginalTarget", "gx.Action:setOriginalTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:setOriginalTarget", argc, 1);
}

static int lua_gx_Action_clone(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_clone", "gx.Action:clone", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Action", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:clone", argc, 0);
}

static int lua_gx_Action_getOriginalTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_getOriginalTarget", "gx.Action:getOriginalTarget", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getOriginalTarget());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:getOriginalTarget", argc, 0);
}

static int lua_gx_Action_stop(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_stop", "gx.Action:stop", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:stop", argc, 0);
}

static int lua_gx_Action_update(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_update", "gx.Action:update", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Action:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_update", "gx.Action:update", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:update", argc, 1);
}

static int lua_gx_Action_getTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_getTarget", "gx.Action:getTarget", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getTarget());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:getTarget", argc, 0);
}

static int lua_gx_Action_getFlags(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_getFlags", "gx.Action:getFlags", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFlags()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:getFlags", argc, 0);
}

static int lua_gx_Action_step(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_step", "gx.Action:step", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Action:step") && ok;
      if (ok) {
        cobj->step(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_step", "gx.Action:step", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:step", argc, 1);
}

static int lua_gx_Action_setTag(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_setTag", "gx.Action:setTag", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Action:setTag") && ok;
      if (ok) {
        cobj->setTag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_setTag", "gx.Action:setTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:setTag", argc, 1);
}

static int lua_gx_Action_setFlags(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_setFlags", "gx.Action:setFlags", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.Action:setFlags") && ok;
      if (ok) {
        cobj->setFlags(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_setFlags", "gx.Action:setFlags", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:setFlags", argc, 1);
}

static int lua_gx_Action_getTag(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_getTag", "gx.Action:getTag", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTag()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:getTag", argc, 0);
}

static int lua_gx_Action_setTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_setTarget", "gx.Action:setTarget", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Action:setTarget") && ok;
      if (ok) {
        cobj->setTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Action_setTarget", "gx.Action:setTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:setTarget", argc, 1);
}

static int lua_gx_Action_isDone(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_isDone", "gx.Action:isDone", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isDone()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:isDone", argc, 0);
}

static int lua_gx_Action_reverse(lua_State* L) {
  auto* cobj = static_cast<gx::Action*>(gx::luaSelfOfType(L, "gx.Action"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Action_reverse", "gx.Action:reverse", "gx.Action");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Action", cobj->reverse());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Action:reverse", argc, 0);
}

int register_cc_Action(lua_State* L) {
  tolua_usertype(L, "gx.Action");
  gx::luaDeclareClass(L, "Action", "gx.Action", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Action");
  gx::luaClassFunction(L, "startWithTarget", gx::luaGuarded<lua_gx_Action_startWithTarget>);
  gx::luaClassFunction(L, "setOriginalTarget", gx::luaGuarded<lua_gx_Action_setOriginalTarget>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_Action_clone>);
  gx::luaClassFunction(L, "getOriginalTarget", gx::luaGuarded<lua_gx_Action_getOriginalTarget>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_gx_Action_stop>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_gx_Action_update>);
  gx::luaClassFunction(L, "getTarget", gx::luaGuarded<lua_gx_Action_getTarget>);
  gx::luaClassFunction(L, "getFlags", gx::luaGuarded<lua_gx_Action_getFlags>);
  gx::luaClassFunction(L, "step", gx::luaGuarded<lua_gx_Action_step>);
  gx::luaClassFunction(L, "setTag", gx::luaGuarded<lua_gx_Action_setTag>);
  gx::luaClassFunction(L, "setFlags", gx::luaGuarded<lua_gx_Action_setFlags>);
  gx::luaClassFunction(L, "getTag", gx::luaGuarded<lua_gx_Action_getTag>);
  gx::luaClassFunction(L, "setTarget", gx::luaGuarded<lua_gx_Action_setTarget>);
  gx::luaClassFunction(L, "isDone", gx::luaGuarded<lua_gx_Action_isDone>);
  gx::luaClassFunction(L, "reverse", gx::luaGuarded<lua_gx_Action_reverse>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Action>("Action", "gx.Action");
  return 1;
}

static int lua_gx_FiniteTimeAction_setDuration(lua_State* L) {
  auto* cobj = static_cast<gx::FiniteTimeAction*>(gx::luaSelfOfType(L, "gx.FiniteTimeAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FiniteTimeAction_setDuration", "gx.FiniteTimeAction:setDuration", "gx.FiniteTimeAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.FiniteTimeAction:setDuration") && ok;
      if (ok) {
        cobj->setDuration(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FiniteTimeAction_setDuration", "gx.FiniteTimeAction:setDuration", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FiniteTimeAction:setDuration", argc, 1);
}

static int lua_gx_FiniteTimeAction_getDuration(lua_State* L) {
  auto* cobj = static_cast<gx::FiniteTimeAction*>(gx::luaSelfOfType(L, "gx.FiniteTimeAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FiniteTimeAction_getDuration", "gx.FiniteTimeAction:getDuration", "gx.FiniteTimeAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDuration()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FiniteTimeAction:getDuration", argc, 0);
}

int register_cc_FiniteTimeAction(lua_State* L) {
  tolua_usertype(L, "gx.FiniteTimeAction");
  gx::luaDeclareClass(L, "FiniteTimeAction", "gx.FiniteTimeAction", "gx.Action", nullptr);
  tolua_beginmodule(L, "FiniteTimeAction");
  gx::luaClassFunction(L, "setDuration", gx::luaGuarded<lua_gx_FiniteTimeAction_setDuration>);
  gx::luaClassFunction(L, "getDuration", gx::luaGuarded<lua_gx_FiniteTimeAction_getDuration>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FiniteTimeAction>("FiniteTimeAction", "gx.FiniteTimeAction");
  return 1;
}

static int lua_gx_Speed_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Speed();
    made->autorelease();
    luaconv_push_object(L, "gx.Speed", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Speed:Speed", argc, 0);
}

static int lua_gx_Speed_setInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::Speed*>(gx::luaSelfOfType(L, "gx.Speed"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Speed_setInnerAction", "gx.Speed:setInnerAction", "gx.Speed");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.Speed:setInnerAction") && ok;
      if (ok) {
        cobj->setInnerAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Speed_setInnerAction", "gx.Speed:setInnerAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Speed:setInnerAction", argc, 1);
}

static int lua_gx_Speed_getSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::Speed*>(gx::luaSelfOfType(L, "gx.Speed"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Speed_getSpeed", "gx.Speed:getSpeed", "gx.Speed");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSpeed()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Speed:getSpeed", argc, 0);
}

static int lua_gx_Speed_setSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::Speed*>(gx::luaSelfOfType(L, "gx.Speed"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Speed_setSpeed", "gx.Speed:setSpeed", "gx.Speed");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Speed:setSpeed") && ok;
      if (ok) {
        cobj->setSpeed(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Speed_setSpeed", "gx.Speed:setSpeed", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Speed:setSpeed", argc, 1);
}

static int lua_gx_Speed_initWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::Speed*>(gx::luaSelfOfType(L, "gx.Speed"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Speed_initWithAction", "gx.Speed:initWithAction", "gx.Speed");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.Speed:initWithAction") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Speed:initWithAction") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAction(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Speed_initWithAction", "gx.Speed:initWithAction", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Speed:initWithAction", argc, 2);
}

static int lua_gx_Speed_getInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::Speed*>(gx::luaSelfOfType(L, "gx.Speed"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Speed_getInnerAction", "gx.Speed:getInnerAction", "gx.Speed");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionInterval", cobj->getInnerAction());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Speed:getInnerAction", argc, 0);
}

static int lua_gx_Speed_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.Speed:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Speed:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Speed", gx::Speed::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Speed_create", "gx.Speed:create", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Speed:create", argc, 2);
}

int register_cc_Speed(lua_State* L) {
  tolua_usertype(L, "gx.Speed");
  gx::luaDeclareClass(L, "Speed", "gx.Speed", "gx.Action", nullptr);
  tolua_beginmodule(L, "Speed");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Speed_constructor>);
  gx::luaClassFunction(L, "setInnerAction", gx::luaGuarded<lua_gx_Speed_setInnerAction>);
  gx::luaClassFunction(L, "getSpeed", gx::luaGuarded<lua_gx_Speed_getSpeed>);
  gx::luaClassFunction(L, "setSpeed", gx::luaGuarded<lua_gx_Speed_setSpeed>);
  gx::luaClassFunction(L, "initWithAction", gx::luaGuarded<lua_gx_Speed_initWithAction>);
  gx::luaClassFunction(L, "getInnerAction", gx::luaGuarded<lua_gx_Speed_getInnerAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Speed_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Speed>("Speed", "gx.Speed");
  return 1;
}

static int lua_gx_Follow_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Follow();
    made->autorelease();
    luaconv_push_object(L, "gx.Follow", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Follow:Follow", argc, 0);
}

static int lua_gx_Follow_setBoundarySet(lua_State* L) {
  auto* cobj = static_cast<gx::Follow*>(gx::luaSelfOfType(L, "gx.Follow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Follow_setBoundarySet", "gx.Follow:setBoundarySet", "gx.Follow");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Follow:setBoundarySet") && ok;
      if (ok) {
        cobj->setBoundarySet(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Follow_setBoundarySet", "gx.Follow:setBoundarySet", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Follow:setBoundarySet", argc, 1);
}

static int lua_gx_Follow_initWithTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Follow*>(gx::luaSelfOfType(L, "gx.Follow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Follow_initWithTarget", "gx.Follow:initWithTarget", "gx.Follow");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      gx::Rect arg2 = gx::Rect::ZERO;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Follow:initWithTarget") && ok;
      ok = (argc < 2 || luaconv_read_rect(L, 3, &arg2, "gx.Follow:initWithTarget")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTarget(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Follow_initWithTarget", "gx.Follow:initWithTarget", "gx.Node,Rect=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Follow:initWithTarget", argc, 1);
}

static int lua_gx_Follow_initWithTargetAndOffset(lua_State* L) {
  auto* cobj = static_cast<gx::Follow*>(gx::luaSelfOfType(L, "gx.Follow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Follow_initWithTargetAndOffset", "gx.Follow:initWithTargetAndOffset", "gx.Follow");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 3 && argc <= 4) {
    {
      gx::Node* arg1 = nullptr;
      double arg2{};
      double arg3{};
      gx::Rect arg4 = gx::Rect::ZERO;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Follow:initWithTargetAndOffset") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Follow:initWithTargetAndOffset") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Follow:initWithTargetAndOffset") && ok;
      ok = (argc < 4 || luaconv_read_rect(L, 5, &arg4, "gx.Follow:initWithTargetAndOffset")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTargetAndOffset(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Follow_initWithTargetAndOffset", "gx.Follow:initWithTargetAndOffset", "gx.Node,number,number,Rect=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Follow:initWithTargetAndOffset", argc, 3);
}

static int lua_gx_Follow_isBoundarySet(lua_State* L) {
  auto* cobj = static_cast<gx::Follow*>(gx::luaSelfOfType(L, "gx.Follow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Follow_isBoundarySet", "gx.Follow:isBoundarySet", "gx.Follow");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBoundarySet()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Follow:isBoundarySet", argc, 0);
}

static int lua_gx_Follow_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      gx::Rect arg2 = gx::Rect::ZERO;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Follow:create") && ok;
      ok = (argc < 2 || luaconv_read_rect(L, 3, &arg2, "gx.Follow:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Follow", gx::Follow::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Follow_create", "gx.Follow:create", "gx.Node,Rect=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Follow:create", argc, 1);
}

static int lua_gx_Follow_createWithOffset(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 3 && argc <= 4) {
    {
      gx::Node* arg1 = nullptr;
      double arg2{};
      double arg3{};
      gx::Rect arg4 = gx::Rect::ZERO;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Follow:createWithOffset") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Follow:createWithOffset") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Follow:createWithOffset") && ok;
      ok = (argc < 4 || luaconv_read_rect(L, 5, &arg4, "gx.Follow:createWithOffset")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Follow", gx::Follow::createWithOffset(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Follow_createWithOffset", "gx.Follow:createWithOffset", "gx.Node,number,number,Rect=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Follow:createWithOffset", argc, 3);
}

int register_cc_Follow(lua_State* L) {
  tolua_usertype(L, "gx.Follow");
  gx::luaDeclareClass(L, "Follow", "gx.Follow", "gx.Action", nullptr);
  tolua_beginmodule(L, "Follow");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Follow_constructor>);
  gx::luaClassFunction(L, "setBoundarySet", gx::luaGuarded<lua_gx_Follow_setBoundarySet>);
  gx::luaClassFunction(L, "initWithTarget", gx::luaGuarded<lua_gx_Follow_initWithTarget>);
  gx::luaClassFunction(L, "initWithTargetAndOffset", gx::luaGuarded<lua_gx_Follow_initWithTargetAndOffset>);
  gx::luaClassFunction(L, "isBoundarySet", gx::luaGuarded<lua_gx_Follow_isBoundarySet>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Follow_create>);
  gx::luaClassFunction(L, "createWithOffset", gx::luaGuarded<lua_gx_Follow_createWithOffset>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Follow>("Follow", "gx.Follow");
  return 1;
}

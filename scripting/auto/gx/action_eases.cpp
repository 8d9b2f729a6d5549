// generated from bindings/gx/action_eases.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionEase.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ActionEase_initWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::ActionEase*>(gx::luaSelfOfType(L, "gx.ActionEase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionEase_initWithAction", "gx.ActionEase:initWithAction", "gx.ActionEase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.ActionEase:initWithAction") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAction(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionEase_initWithAction", "gx.ActionEase:initWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionEase:initWithAction", argc, 1);
}

static int lua_gx_ActionEase_getInnerAction(lua_State* L) {
  auto* cobj = static_cast<gx::ActionEase*>(gx::luaSelfOfType(L, "gx.ActionEase"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionEase_getInnerAction", "gx.ActionEase:getInnerAction", "gx.ActionEase");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionInterval", cobj->getInnerAction());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionEase:getInnerAction", argc, 0);
}

int register_cc_ActionEase(lua_State* L) {
  tolua_usertype(L, "gx.ActionEase");
  gx::luaDeclareClass(L, "ActionEase", "gx.ActionEase", "gx.ActionInterval", nullptr);
  tolua_beginmodule(L, "ActionEase");
  gx::luaClassFunction(L, "initWithAction", gx::luaGuarded<lua_gx_ActionEase_initWithAction>);
  gx::luaClassFunction(L, "getInnerAction", gx::luaGuarded<lua_gx_ActionEase_getInnerAction>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionEase>("ActionEase", "gx.ActionEase");
  return 1;
}

static int lua_gx_EaseRateAction_setRate(lua_State* L) {
  auto* cobj = static_cast<gx::EaseRateAction*>(gx::luaSelfOfType(L, "gx.EaseRateAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseRateAction_setRate", "gx.EaseRateAction:setRate", "gx.EaseRateAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.EaseRateAction:setRate") && ok;
      if (ok) {
        cobj->setRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseRateAction_setRate", "gx.EaseRateAction:setRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseRateAction:setRate", argc, 1);
}

static int lua_gx_EaseRateAction_initWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::EaseRateAction*>(gx::luaSelfOfType(L, "gx.EaseRateAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseRateAction_initWithAction", "gx.EaseRateAction:initWithAction", "gx.EaseRateAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseRateAction:initWithAction") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EaseRateAction:initWithAction") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAction(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseRateAction_initWithAction", "gx.EaseRateAction:initWithAction", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseRateAction:initWithAction", argc, 2);
}

static int lua_gx_EaseRateAction_getRate(lua_State* L) {
  auto* cobj = static_cast<gx::EaseRateAction*>(gx::luaSelfOfType(L, "gx.EaseRateAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseRateAction_getRate", "gx.EaseRateAction:getRate", "gx.EaseRateAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseRateAction:getRate", argc, 0);
}

static int lua_gx_EaseRateAction_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseRateAction:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EaseRateAction:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseRateAction", gx::EaseRateAction::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseRateAction_create", "gx.EaseRateAction:create", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseRateAction:create", argc, 2);
}

int register_cc_EaseRateAction(lua_State* L) {
  tolua_usertype(L, "gx.EaseRateAction");
  gx::luaDeclareClass(L, "EaseRateAction", "gx.EaseRateAction", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseRateAction");
  gx::luaClassFunction(L, "setRate", gx::luaGuarded<lua_gx_EaseRateAction_setRate>);
  gx::luaClassFunction(L, "initWithAction", gx::luaGuarded<lua_gx_EaseRateAction_initWithAction>);
  gx::luaClassFunction(L, "getRate", gx::luaGuarded<lua_gx_EaseRateAction_getRate>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseRateAction_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseRateAction>("EaseRateAction", "gx.EaseRateAction");
  return 1;
}

static int lua_gx_EaseExponentialIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseExponentialIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseExponentialIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseExponentialIn:EaseExponentialIn", argc, 0);
}

static int lua_gx_EaseExponentialIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseExponentialIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseExponentialIn", gx::EaseExponentialIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseExponentialIn_create", "gx.EaseExponentialIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseExponentialIn:create", argc, 1);
}

int register_cc_EaseExponentialIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseExponentialIn");
  gx::luaDeclareClass(L, "EaseExponentialIn", "gx.EaseExponentialIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseExponentialIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseExponentialIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseExponentialIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseExponentialIn>("EaseExponentialIn", "gx.EaseExponentialIn");
  return 1;
}

static int lua_gx_EaseExponentialOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseExponentialOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseExponentialOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseExponentialOut:EaseExponentialOut", argc, 0);
}

static int lua_gx_EaseExponentialOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseExponentialOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseExponentialOut", gx::EaseExponentialOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseExponentialOut_create", "gx.EaseExponentialOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseExponentialOut:create", argc, 1);
}

int register_cc_EaseExponentialOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseExponentialOut");
  gx::luaDeclareClass(L, "EaseExponentialOut", "gx.EaseExponentialOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseExponentialOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseExponentialOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseExponentialOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseExponentialOut>("EaseExponentialOut", "gx.EaseExponentialOut");
  return 1;
}

static int lua_gx_EaseExponentialInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseExponentialInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseExponentialInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseExponentialInOut:EaseExponentialInOut", argc, 0);
}

static int lua_gx_EaseExponentialInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseExponentialInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseExponentialInOut", gx::EaseExponentialInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseExponentialInOut_create", "gx.EaseExponentialInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseExponentialInOut:create", argc, 1);
}

int register_cc_EaseExponentialInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseExponentialInOut");
  gx::luaDeclareClass(L, "EaseExponentialInOut", "gx.EaseExponentialInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseExponentialInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseExponentialInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseExponentialInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseExponentialInOut>("EaseExponentialInOut", "gx.EaseExponentialInOut");
  return 1;
}

static int lua_gx_EaseSineIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseSineIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseSineIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseSineIn:EaseSineIn", argc, 0);
}

static int lua_gx_EaseSineIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseSineIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseSineIn", gx::EaseSineIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseSineIn_create", "gx.EaseSineIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseSineIn:create", argc, 1);
}

int register_cc_EaseSineIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseSineIn");
  gx::luaDeclareClass(L, "EaseSineIn", "gx.EaseSineIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseSineIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseSineIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseSineIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseSineIn>("EaseSineIn", "gx.EaseSineIn");
  return 1;
}

static int lua_gx_EaseSineOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseSineOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseSineOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseSineOut:EaseSineOut", argc, 0);
}

static int lua_gx_EaseSineOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseSineOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseSineOut", gx::EaseSineOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseSineOut_create", "gx.EaseSineOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseSineOut:create", argc, 1);
}

int register_cc_EaseSineOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseSineOut");
  gx::luaDeclareClass(L, "EaseSineOut", "gx.EaseSineOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseSineOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseSineOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseSineOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseSineOut>("EaseSineOut", "gx.EaseSineOut");
  return 1;
}

static int lua_gx_EaseSineInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseSineInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseSineInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseSineInOut:EaseSineInOut", argc, 0);
}

static int lua_gx_EaseSineInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseSineInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseSineInOut", gx::EaseSineInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseSineInOut_create", "gx.EaseSineInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseSineInOut:create", argc, 1);
}

int register_cc_EaseSineInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseSineInOut");
  gx::luaDeclareClass(L, "EaseSineInOut", "gx.EaseSineInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseSineInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseSineInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseSineInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseSineInOut>("EaseSineInOut", "gx.EaseSineInOut");
  return 1;
}

int register_cc_EaseBounce(lua_State* L) {
  tolua_usertype(L, "gx.EaseBounce");
  gx::luaDeclareClass(L, "EaseBounce", "gx.EaseBounce", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBounce");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBounce>("EaseBounce", "gx.EaseBounce");
  return 1;
}

static int lua_gx_EaseBounceIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBounceIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBounceIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBounceIn:EaseBounceIn", argc, 0);
}

static int lua_gx_EaseBounceIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBounceIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBounceIn", gx::EaseBounceIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBounceIn_create", "gx.EaseBounceIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBounceIn:create", argc, 1);
}

int register_cc_EaseBounceIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseBounceIn");
  gx::luaDeclareClass(L, "EaseBounceIn", "gx.EaseBounceIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBounceIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBounceIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBounceIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBounceIn>("EaseBounceIn", "gx.EaseBounceIn");
  return 1;
}

static int lua_gx_EaseBounceOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBounceOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBounceOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBounceOut:EaseBounceOut", argc, 0);
}

static int lua_gx_EaseBounceOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBounceOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBounceOut", gx::EaseBounceOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBounceOut_create", "gx.EaseBounceOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBounceOut:create", argc, 1);
}

int register_cc_EaseBounceOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseBounceOut");
  gx::luaDeclareClass(L, "EaseBounceOut", "gx.EaseBounceOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBounceOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBounceOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBounceOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBounceOut>("EaseBounceOut", "gx.EaseBounceOut");
  return 1;
}

static int lua_gx_EaseBounceInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBounceInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBounceInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBounceInOut:EaseBounceInOut", argc, 0);
}

static int lua_gx_EaseBounceInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBounceInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBounceInOut", gx::EaseBounceInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBounceInOut_create", "gx.EaseBounceInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBounceInOut:create", argc, 1);
}

int register_cc_EaseBounceInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseBounceInOut");
  gx::luaDeclareClass(L, "EaseBounceInOut", "gx.EaseBounceInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBounceInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBounceInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBounceInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBounceInOut>("EaseBounceInOut", "gx.EaseBounceInOut");
  return 1;
}

static int lua_gx_EaseBackIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBackIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBackIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBackIn:EaseBackIn", argc, 0);
}

static int lua_gx_EaseBackIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBackIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBackIn", gx::EaseBackIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBackIn_create", "gx.EaseBackIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBackIn:create", argc, 1);
}

int register_cc_EaseBackIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseBackIn");
  gx::luaDeclareClass(L, "EaseBackIn", "gx.EaseBackIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBackIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBackIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBackIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBackIn>("EaseBackIn", "gx.EaseBackIn");
  return 1;
}

static int lua_gx_EaseBackOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBackOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBackOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBackOut:EaseBackOut", argc, 0);
}

static int lua_gx_EaseBackOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBackOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBackOut", gx::EaseBackOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBackOut_create", "gx.EaseBackOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBackOut:create", argc, 1);
}

int register_cc_EaseBackOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseBackOut");
  gx::luaDeclareClass(L, "EaseBackOut", "gx.EaseBackOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBackOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBackOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBackOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBackOut>("EaseBackOut", "gx.EaseBackOut");
  return 1;
}

static int lua_gx_EaseBackInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBackInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBackInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBackInOut:EaseBackInOut", argc, 0);
}

static int lua_gx_EaseBackInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBackInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBackInOut", gx::EaseBackInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBackInOut_create", "gx.EaseBackInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBackInOut:create", argc, 1);
}

int register_cc_EaseBackInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseBackInOut");
  gx::luaDeclareClass(L, "EaseBackInOut", "gx.EaseBackInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBackInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBackInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBackInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBackInOut>("EaseBackInOut", "gx.EaseBackInOut");
  return 1;
}

static int lua_gx_EaseQuadraticActionIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuadraticActionIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuadraticActionIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuadraticActionIn:EaseQuadraticActionIn", argc, 0);
}

static int lua_gx_EaseQuadraticActionIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuadraticActionIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuadraticActionIn", gx::EaseQuadraticActionIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuadraticActionIn_create", "gx.EaseQuadraticActionIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuadraticActionIn:create", argc, 1);
}

int register_cc_EaseQuadraticActionIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuadraticActionIn");
  gx::luaDeclareClass(L, "EaseQuadraticActionIn", "gx.EaseQuadraticActionIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuadraticActionIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuadraticActionIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuadraticActionIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuadraticActionIn>("EaseQuadraticActionIn", "gx.EaseQuadraticActionIn");
  return 1;
}

static int lua_gx_EaseQuadraticActionOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuadraticActionOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuadraticActionOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuadraticActionOut:EaseQuadraticActionOut", argc, 0);
}

static int lua_gx_EaseQuadraticActionOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuadraticActionOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuadraticActionOut", gx::EaseQuadraticActionOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuadraticActionOut_create", "gx.EaseQuadraticActionOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuadraticActionOut:create", argc, 1);
}

int register_cc_EaseQuadraticActionOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuadraticActionOut");
  gx::luaDeclareClass(L, "EaseQuadraticActionOut", "gx.EaseQuadraticActionOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuadraticActionOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuadraticActionOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuadraticActionOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuadraticActionOut>("EaseQuadraticActionOut", "gx.EaseQuadraticActionOut");
  return 1;
}

static int lua_gx_EaseQuadraticActionInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuadraticActionInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuadraticActionInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuadraticActionInOut:EaseQuadraticActionInOut", argc, 0);
}

static int lua_gx_EaseQuadraticActionInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuadraticActionInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuadraticActionInOut", gx::EaseQuadraticActionInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuadraticActionInOut_create", "gx.EaseQuadraticActionInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuadraticActionInOut:create", argc, 1);
}

int register_cc_EaseQuadraticActionInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuadraticActionInOut");
  gx::luaDeclareClass(L, "EaseQuadraticActionInOut", "gx.EaseQuadraticActionInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuadraticActionInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuadraticActionInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuadraticActionInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuadraticActionInOut>("EaseQuadraticActionInOut", "gx.EaseQuadraticActionInOut");
  return 1;
}

static int lua_gx_EaseQuarticActionIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuarticActionIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuarticActionIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuarticActionIn:EaseQuarticActionIn", argc, 0);
}

static int lua_gx_EaseQuarticActionIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuarticActionIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuarticActionIn", gx::EaseQuarticActionIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuarticActionIn_create", "gx.EaseQuarticActionIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuarticActionIn:create", argc, 1);
}

int register_cc_EaseQuarticActionIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuarticActionIn");
  gx::luaDeclareClass(L, "EaseQuarticActionIn", "gx.EaseQuarticActionIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuarticActionIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuarticActionIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuarticActionIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuarticActionIn>("EaseQuarticActionIn", "gx.EaseQuarticActionIn");
  return 1;
}

static int lua_gx_EaseQuarticActionOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuarticActionOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuarticActionOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuarticActionOut:EaseQuarticActionOut", argc, 0);
}

static int lua_gx_EaseQuarticActionOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuarticActionOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuarticActionOut", gx::EaseQuarticActionOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuarticActionOut_create", "gx.EaseQuarticActionOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuarticActionOut:create", argc, 1);
}

int register_cc_EaseQuarticActionOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuarticActionOut");
  gx::luaDeclareClass(L, "EaseQuarticActionOut", "gx.EaseQuarticActionOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuarticActionOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuarticActionOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuarticActionOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuarticActionOut>("EaseQuarticActionOut", "gx.EaseQuarticActionOut");
  return 1;
}

static int lua_gx_EaseQuarticActionInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuarticActionInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuarticActionInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuarticActionInOut:EaseQuarticActionInOut", argc, 0);
}

static int lua_gx_EaseQuarticActionInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuarticActionInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuarticActionInOut", gx::EaseQuarticActionInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuarticActionInOut_create", "gx.EaseQuarticActionInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuarticActionInOut:create", argc, 1);
}

int register_cc_EaseQuarticActionInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuarticActionInOut");
  gx::luaDeclareClass(L, "EaseQuarticActionInOut", "gx.EaseQuarticActionInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuarticActionInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuarticActionInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuarticActionInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuarticActionInOut>("EaseQuarticActionInOut", "gx.EaseQuarticActionInOut");
  return 1;
}

static int lua_gx_EaseQuinticActionIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuinticActionIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuinticActionIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuinticActionIn:EaseQuinticActionIn", argc, 0);
}

static int lua_gx_EaseQuinticActionIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuinticActionIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuinticActionIn", gx::EaseQuinticActionIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuinticActionIn_create", "gx.EaseQuinticActionIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuinticActionIn:create", argc, 1);
}

int register_cc_EaseQuinticActionIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuinticActionIn");
  gx::luaDeclareClass(L, "EaseQuinticActionIn", "gx.EaseQuinticActionIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuinticActionIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuinticActionIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuinticActionIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuinticActionIn>("EaseQuinticActionIn", "gx.EaseQuinticActionIn");
  return 1;
}

static int lua_gx_EaseQuinticActionOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuinticActionOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuinticActionOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuinticActionOut:EaseQuinticActionOut", argc, 0);
}

static int lua_gx_EaseQuinticActionOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuinticActionOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuinticActionOut", gx::EaseQuinticActionOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuinticActionOut_create", "gx.EaseQuinticActionOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuinticActionOut:create", argc, 1);
}

int register_cc_EaseQuinticActionOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuinticActionOut");
  gx::luaDeclareClass(L, "EaseQuinticActionOut", "gx.EaseQuinticActionOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuinticActionOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuinticActionOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuinticActionOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuinticActionOut>("EaseQuinticActionOut", "gx.EaseQuinticActionOut");
  return 1;
}

static int lua_gx_EaseQuinticActionInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseQuinticActionInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseQuinticActionInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseQuinticActionInOut:EaseQuinticActionInOut", argc, 0);
}

static int lua_gx_EaseQuinticActionInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseQuinticActionInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseQuinticActionInOut", gx::EaseQuinticActionInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseQuinticActionInOut_create", "gx.EaseQuinticActionInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseQuinticActionInOut:create", argc, 1);
}

int register_cc_EaseQuinticActionInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseQuinticActionInOut");
  gx::luaDeclareClass(L, "EaseQuinticActionInOut", "gx.EaseQuinticActionInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseQuinticActionInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseQuinticActionInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseQuinticActionInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseQuinticActionInOut>("EaseQuinticActionInOut", "gx.EaseQuinticActionInOut");
  return 1;
}

static int lua_gx_EaseCircleActionIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseCircleActionIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseCircleActionIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseCircleActionIn:EaseCircleActionIn", argc, 0);
}

static int lua_gx_EaseCircleActionIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseCircleActionIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseCircleActionIn", gx::EaseCircleActionIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseCircleActionIn_create", "gx.EaseCircleActionIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseCircleActionIn:create", argc, 1);
}

int register_cc_EaseCircleActionIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseCircleActionIn");
  gx::luaDeclareClass(L, "EaseCircleActionIn", "gx.EaseCircleActionIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseCircleActionIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseCircleActionIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseCircleActionIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseCircleActionIn>("EaseCircleActionIn", "gx.EaseCircleActionIn");
  return 1;
}

static int lua_gx_EaseCircleActionOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseCircleActionOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseCircleActionOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseCircleActionOut:EaseCircleActionOut", argc, 0);
}

static int lua_gx_EaseCircleActionOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseCircleActionOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseCircleActionOut", gx::EaseCircleActionOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseCircleActionOut_create", "gx.EaseCircleActionOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseCircleActionOut:create", argc, 1);
}

int register_cc_EaseCircleActionOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseCircleActionOut");
  gx::luaDeclareClass(L, "EaseCircleActionOut", "gx.EaseCircleActionOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseCircleActionOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseCircleActionOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseCircleActionOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseCircleActionOut>("EaseCircleActionOut", "gx.EaseCircleActionOut");
  return 1;
}

static int lua_gx_EaseCircleActionInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseCircleActionInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseCircleActionInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseCircleActionInOut:EaseCircleActionInOut", argc, 0);
}

static int lua_gx_EaseCircleActionInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseCircleActionInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseCircleActionInOut", gx::EaseCircleActionInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseCircleActionInOut_create", "gx.EaseCircleActionInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseCircleActionInOut:create", argc, 1);
}

int register_cc_EaseCircleActionInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseCircleActionInOut");
  gx::luaDeclareClass(L, "EaseCircleActionInOut", "gx.EaseCircleActionInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseCircleActionInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseCircleActionInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseCircleActionInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseCircleActionInOut>("EaseCircleActionInOut", "gx.EaseCircleActionInOut");
  return 1;
}

static int lua_gx_EaseCubicActionIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseCubicActionIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseCubicActionIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseCubicActionIn:EaseCubicActionIn", argc, 0);
}

static int lua_gx_EaseCubicActionIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseCubicActionIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseCubicActionIn", gx::EaseCubicActionIn::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseCubicActionIn_create", "gx.EaseCubicActionIn:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseCubicActionIn:create", argc, 1);
}

int register_cc_EaseCubicActionIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseCubicActionIn");
  gx::luaDeclareClass(L, "EaseCubicActionIn", "gx.EaseCubicActionIn", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseCubicActionIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseCubicActionIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseCubicActionIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseCubicActionIn>("EaseCubicActionIn", "gx.EaseCubicActionIn");
  return 1;
}

static int lua_gx_EaseCubicActionOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseCubicActionOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseCubicActionOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseCubicActionOut:EaseCubicActionOut", argc, 0);
}

static int lua_gx_EaseCubicActionOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseCubicActionOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseCubicActionOut", gx::EaseCubicActionOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseCubicActionOut_create", "gx.EaseCubicActionOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseCubicActionOut:create", argc, 1);
}

int register_cc_EaseCubicActionOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseCubicActionOut");
  gx::luaDeclareClass(L, "EaseCubicActionOut", "gx.EaseCubicActionOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseCubicActionOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseCubicActionOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseCubicActionOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseCubicActionOut>("EaseCubicActionOut", "gx.EaseCubicActionOut");
  return 1;
}

static int lua_gx_EaseCubicActionInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseCubicActionInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseCubicActionInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseCubicActionInOut:EaseCubicActionInOut", argc, 0);
}

static int lua_gx_EaseCubicActionInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseCubicActionInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseCubicActionInOut", gx::EaseCubicActionInOut::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseCubicActionInOut_create", "gx.EaseCubicActionInOut:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseCubicActionInOut:create", argc, 1);
}

int register_cc_EaseCubicActionInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseCubicActionInOut");
  gx::luaDeclareClass(L, "EaseCubicActionInOut", "gx.EaseCubicActionInOut", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseCubicActionInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseCubicActionInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseCubicActionInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseCubicActionInOut>("EaseCubicActionInOut", "gx.EaseCubicActionInOut");
  return 1;
}

static int lua_gx_EaseIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseIn:EaseIn", argc, 0);
}

static int lua_gx_EaseIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseIn:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EaseIn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseIn", gx::EaseIn::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseIn_create", "gx.EaseIn:create", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseIn:create", argc, 2);
}

int register_cc_EaseIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseIn");
  gx::luaDeclareClass(L, "EaseIn", "gx.EaseIn", "gx.EaseRateAction", nullptr);
  tolua_beginmodule(L, "EaseIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseIn>("EaseIn", "gx.EaseIn");
  return 1;
}

static int lua_gx_EaseOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseOut:EaseOut", argc, 0);
}

static int lua_gx_EaseOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseOut:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EaseOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseOut", gx::EaseOut::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseOut_create", "gx.EaseOut:create", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseOut:create", argc, 2);
}

int register_cc_EaseOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseOut");
  gx::luaDeclareClass(L, "EaseOut", "gx.EaseOut", "gx.EaseRateAction", nullptr);
  tolua_beginmodule(L, "EaseOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseOut>("EaseOut", "gx.EaseOut");
  return 1;
}

static int lua_gx_EaseInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseInOut:EaseInOut", argc, 0);
}

static int lua_gx_EaseInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseInOut:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EaseInOut:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseInOut", gx::EaseInOut::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseInOut_create", "gx.EaseInOut:create", "gx.ActionInterval,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseInOut:create", argc, 2);
}

int register_cc_EaseInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseInOut");
  gx::luaDeclareClass(L, "EaseInOut", "gx.EaseInOut", "gx.EaseRateAction", nullptr);
  tolua_beginmodule(L, "EaseInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseInOut>("EaseInOut", "gx.EaseInOut");
  return 1;
}

static int lua_gx_EaseElastic_setPeriod(lua_State* L) {
  auto* cobj = static_cast<gx::EaseElastic*>(gx::luaSelfOfType(L, "gx.EaseElastic"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseElastic_setPeriod", "gx.EaseElastic:setPeriod", "gx.EaseElastic");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.EaseElastic:setPeriod") && ok;
      if (ok) {
        cobj->setPeriod(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseElastic_setPeriod", "gx.EaseElastic:setPeriod", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseElastic:setPeriod", argc, 1);
}

static int lua_gx_EaseElastic_initWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::EaseElastic*>(gx::luaSelfOfType(L, "gx.EaseElastic"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseElastic_initWithAction", "gx.EaseElastic:initWithAction", "gx.EaseElastic");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2 = 0.3;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseElastic:initWithAction") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.EaseElastic:initWithAction")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithAction(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseElastic_initWithAction", "gx.EaseElastic:initWithAction", "gx.ActionInterval,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseElastic:initWithAction", argc, 1);
}

static int lua_gx_EaseElastic_getPeriod(lua_State* L) {
  auto* cobj = static_cast<gx::EaseElastic*>(gx::luaSelfOfType(L, "gx.EaseElastic"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseElastic_getPeriod", "gx.EaseElastic:getPeriod", "gx.EaseElastic");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPeriod()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseElastic:getPeriod", argc, 0);
}

int register_cc_EaseElastic(lua_State* L) {
  tolua_usertype(L, "gx.EaseElastic");
  gx::luaDeclareClass(L, "EaseElastic", "gx.EaseElastic", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseElastic");
  gx::luaClassFunction(L, "setPeriod", gx::luaGuarded<lua_gx_EaseElastic_setPeriod>);
  gx::luaClassFunction(L, "initWithAction", gx::luaGuarded<lua_gx_EaseElastic_initWithAction>);
  gx::luaClassFunction(L, "getPeriod", gx::luaGuarded<lua_gx_EaseElastic_getPeriod>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseElastic>("EaseElastic", "gx.EaseElastic");
  return 1;
}

static int lua_gx_EaseElasticIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseElasticIn();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseElasticIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseElasticIn:EaseElasticIn", argc, 0);
}

static int lua_gx_EaseElasticIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2 = 0.3;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseElasticIn:create") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.EaseElasticIn:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseElasticIn", gx::EaseElasticIn::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseElasticIn_create", "gx.EaseElasticIn:create", "gx.ActionInterval,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseElasticIn:create", argc, 1);
}

int register_cc_EaseElasticIn(lua_State* L) {
  tolua_usertype(L, "gx.EaseElasticIn");
  gx::luaDeclareClass(L, "EaseElasticIn", "gx.EaseElasticIn", "gx.EaseElastic", nullptr);
  tolua_beginmodule(L, "EaseElasticIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseElasticIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseElasticIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseElasticIn>("EaseElasticIn", "gx.EaseElasticIn");
  return 1;
}

static int lua_gx_EaseElasticOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseElasticOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseElasticOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseElasticOut:EaseElasticOut", argc, 0);
}

static int lua_gx_EaseElasticOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2 = 0.3;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseElasticOut:create") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.EaseElasticOut:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseElasticOut", gx::EaseElasticOut::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseElasticOut_create", "gx.EaseElasticOut:create", "gx.ActionInterval,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseElasticOut:create", argc, 1);
}

int register_cc_EaseElasticOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseElasticOut");
  gx::luaDeclareClass(L, "EaseElasticOut", "gx.EaseElasticOut", "gx.EaseElastic", nullptr);
  tolua_beginmodule(L, "EaseElasticOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseElasticOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseElasticOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseElasticOut>("EaseElasticOut", "gx.EaseElasticOut");
  return 1;
}

static int lua_gx_EaseElasticInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseElasticInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseElasticInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseElasticInOut:EaseElasticInOut", argc, 0);
}

static int lua_gx_EaseElasticInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::ActionInterval* arg1 = nullptr;
      double arg2 = 0.3;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseElasticInOut:create") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.EaseElasticInOut:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseElasticInOut", gx::EaseElasticInOut::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseElasticInOut_create", "gx.EaseElasticInOut:create", "gx.ActionInterval,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseElasticInOut:create", argc, 1);
}

int register_cc_EaseElasticInOut(lua_State* L) {
  tolua_usertype(L, "gx.EaseElasticInOut");
  gx::luaDeclareClass(L, "EaseElasticInOut", "gx.EaseElasticInOut", "gx.EaseElastic", nullptr);
  tolua_beginmodule(L, "EaseElasticInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseElasticInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseElasticInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseElasticInOut>("EaseElasticInOut", "gx.EaseElasticInOut");
  return 1;
}

static int lua_gx_EaseBezierAction_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EaseBezierAction();
    made->autorelease();
    luaconv_push_object(L, "gx.EaseBezierAction", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBezierAction:EaseBezierAction", argc, 0);
}

static int lua_gx_EaseBezierAction_setBezierParamer(lua_State* L) {
  auto* cobj = static_cast<gx::EaseBezierAction*>(gx::luaSelfOfType(L, "gx.EaseBezierAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EaseBezierAction_setBezierParamer", "gx.EaseBezierAction:setBezierParamer", "gx.EaseBezierAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.EaseBezierAction:setBezierParamer") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EaseBezierAction:setBezierParamer") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.EaseBezierAction:setBezierParamer") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.EaseBezierAction:setBezierParamer") && ok;
      if (ok) {
        cobj->setBezierParamer(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBezierAction_setBezierParamer", "gx.EaseBezierAction:setBezierParamer", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EaseBezierAction:setBezierParamer", argc, 4);
}

static int lua_gx_EaseBezierAction_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.EaseBezierAction:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EaseBezierAction", gx::EaseBezierAction::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EaseBezierAction_create", "gx.EaseBezierAction:create", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.EaseBezierAction:create", argc, 1);
}

int register_cc_EaseBezierAction(lua_State* L) {
  tolua_usertype(L, "gx.EaseBezierAction");
  gx::luaDeclareClass(L, "EaseBezierAction", "gx.EaseBezierAction", "gx.ActionEase", nullptr);
  tolua_beginmodule(L, "EaseBezierAction");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EaseBezierAction_constructor>);
  gx::luaClassFunction(L, "setBezierParamer", gx::luaGuarded<lua_gx_EaseBezierAction_setBezierParamer>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_EaseBezierAction_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EaseBezierAction>("EaseBezierAction", "gx.EaseBezierAction");
  return 1;
}

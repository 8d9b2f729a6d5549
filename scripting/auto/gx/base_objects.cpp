// generated from bindings/gx/base_objects.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Console.h"
#include "base/Event.h"
#include "base/EventKeyboard.h"
#include "base/EventTouch.h"
#include "base/Ref.h"
#include "base/Touch.h"
#include "base/Vec2.h"
#include "scene/Component.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Ref_release(lua_State* L) {
  auto* cobj = static_cast<gx::Ref*>(gx::luaSelfOfType(L, "gx.Ref"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ref_release", "gx.Ref:release", "gx.Ref");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->release();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ref:release", argc, 0);
}

static int lua_gx_Ref_retain(lua_State* L) {
  auto* cobj = static_cast<gx::Ref*>(gx::luaSelfOfType(L, "gx.Ref"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ref_retain", "gx.Ref:retain", "gx.Ref");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->retain();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ref:retain", argc, 0);
}

static int lua_gx_Ref_getReferenceCount(lua_State* L) {
  auto* cobj = static_cast<gx::Ref*>(gx::luaSelfOfType(L, "gx.Ref"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Ref_getReferenceCount", "gx.Ref:getReferenceCount", "gx.Ref");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getReferenceCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Ref:getReferenceCount", argc, 0);
}

int register_cc_Ref(lua_State* L) {
  tolua_usertype(L, "gx.Ref");
  gx::luaDeclareClass(L, "Ref", "gx.Ref", "", nullptr);
  tolua_beginmodule(L, "Ref");
  gx::luaClassFunction(L, "release", gx::luaGuarded<lua_gx_Ref_release>);
  gx::luaClassFunction(L, "retain", gx::luaGuarded<lua_gx_Ref_retain>);
  gx::luaClassFunction(L, "getReferenceCount", gx::luaGuarded<lua_gx_Ref_getReferenceCount>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Ref>("Ref", "gx.Ref");
  return 1;
}

static int lua_gx_Console_listenOnTCP(lua_State* L) {
  auto* cobj = static_cast<gx::Console*>(gx::luaSelfOfType(L, "gx.Console"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Console_listenOnTCP", "gx.Console:listenOnTCP", "gx.Console");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Console:listenOnTCP") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->listenOnTCP(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Console_listenOnTCP", "gx.Console:listenOnTCP", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Console:listenOnTCP", argc, 1);
}

static int lua_gx_Console_log(lua_State* L) {
  auto* cobj = static_cast<gx::Console*>(gx::luaSelfOfType(L, "gx.Console"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Console_log", "gx.Console:log", "gx.Console");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Console:log") && ok;
      if (ok) {
        cobj->log(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Console_log", "gx.Console:log", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Console:log", argc, 1);
}

static int lua_gx_Console_setBindAddress(lua_State* L) {
  auto* cobj = static_cast<gx::Console*>(gx::luaSelfOfType(L, "gx.Console"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Console_setBindAddress", "gx.Console:setBindAddress", "gx.Console");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Console:setBindAddress") && ok;
      if (ok) {
        cobj->setBindAddress(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Console_setBindAddress", "gx.Console:setBindAddress", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Console:setBindAddress", argc, 1);
}

static int lua_gx_Console_stop(lua_State* L) {
  auto* cobj = static_cast<gx::Console*>(gx::luaSelfOfType(L, "gx.Console"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Console_stop", "gx.Console:stop", "gx.Console");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Console:stop", argc, 0);
}

static int lua_gx_Console_listenOnFileDescriptor(lua_State* L) {
  auto* cobj = static_cast<gx::Console*>(gx::luaSelfOfType(L, "gx.Console"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Console_listenOnFileDescriptor", "gx.Console:listenOnFileDescriptor", "gx.Console");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Console:listenOnFileDescriptor") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->listenOnFileDescriptor(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Console_listenOnFileDescriptor", "gx.Console:listenOnFileDescriptor", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Console:listenOnFileDescriptor", argc, 1);
}

int register_cc_Console(lua_State* L) {
  tolua_usertype(L, "gx.Console");
  gx::luaDeclareClass(L, "Console", "gx.Console", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Console");
  gx::luaClassFunction(L, "listenOnTCP", gx::luaGuarded<lua_gx_Console_listenOnTCP>);
  gx::luaClassFunction(L, "log", gx::luaGuarded<lua_gx_Console_log>);
  gx::luaClassFunction(L, "setBindAddress", gx::luaGuarded<lua_gx_Console_setBindAddress>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_gx_Console_stop>);
  gx::luaClassFunction(L, "listenOnFileDescriptor", gx::luaGuarded<lua_gx_Console_listenOnFileDescriptor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Console>("Console", "gx.Console");
  return 1;
}

static int lua_gx_Touch_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Touch();
    made->autorelease();
    luaconv_push_object(L, "gx.Touch", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:Touch", argc, 0);
}

static int lua_gx_Touch_getPreviousLocationInView(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getPreviousLocationInView", "gx.Touch:getPreviousLocationInView", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPreviousLocationInView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getPreviousLocationInView", argc, 0);
}

static int lua_gx_Touch_getLocation(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getLocation", "gx.Touch:getLocation", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getLocation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getLocation", argc, 0);
}

static int lua_gx_Touch_getDelta(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getDelta", "gx.Touch:getDelta", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getDelta());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getDelta", argc, 0);
}

static int lua_gx_Touch_getStartLocationInView(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getStartLocationInView", "gx.Touch:getStartLocationInView", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getStartLocationInView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getStartLocationInView", argc, 0);
}

static int lua_gx_Touch_getCurrentForce(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getCurrentForce", "gx.Touch:getCurrentForce", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurrentForce()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getCurrentForce", argc, 0);
}

static int lua_gx_Touch_getStartLocation(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getStartLocation", "gx.Touch:getStartLocation", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getStartLocation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getStartLocation", argc, 0);
}

static int lua_gx_Touch_getID(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getID", "gx.Touch:getId", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getID()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getID", argc, 0);
}

static int lua_gx_Touch_setTouchInfo(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_setTouchInfo", "gx.Touch:setTouchInfo", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    int32_t arg1{};
    double arg2{};
    double arg3{};
    double arg4{};
    double arg5{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Touch:setTouchInfo") && luaconv_read_number(L, 3, &arg2, "gx.Touch:setTouchInfo") && luaconv_read_number(L, 4, &arg3, "gx.Touch:setTouchInfo") && luaconv_read_number(L, 5, &arg4, "gx.Touch:setTouchInfo") && luaconv_read_number(L, 6, &arg5, "gx.Touch:setTouchInfo")) {
      cobj->setTouchInfo(arg1, arg2, arg3, arg4, arg5);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    int32_t arg1{};
    double arg2{};
    double arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.Touch:setTouchInfo") && luaconv_read_number(L, 3, &arg2, "gx.Touch:setTouchInfo") && luaconv_read_number(L, 4, &arg3, "gx.Touch:setTouchInfo")) {
      cobj->setTouchInfo(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:setTouchInfo", argc, 3, "int,number,number,number,number|int,number,number");
}

static int lua_gx_Touch_getMaxForce(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getMaxForce", "gx.Touch:getMaxForce", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxForce()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getMaxForce", argc, 0);
}

static int lua_gx_Touch_getLocationInView(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getLocationInView", "gx.Touch:getLocationInView", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getLocationInView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getLocationInView", argc, 0);
}

static int lua_gx_Touch_getPreviousLocation(lua_State* L) {
  auto* cobj = static_cast<gx::Touch*>(gx::luaSelfOfType(L, "gx.Touch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Touch_getPreviousLocation", "gx.Touch:getPreviousLocation", "gx.Touch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPreviousLocation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Touch:getPreviousLocation", argc, 0);
}

int register_cc_Touch(lua_State* L) {
  tolua_usertype(L, "gx.Touch");
  gx::luaDeclareClass(L, "Touch", "gx.Touch", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Touch");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Touch_constructor>);
  gx::luaClassFunction(L, "getPreviousLocationInView", gx::luaGuarded<lua_gx_Touch_getPreviousLocationInView>);
  gx::luaClassFunction(L, "getLocation", gx::luaGuarded<lua_gx_Touch_getLocation>);
  gx::luaClassFunction(L, "getDelta", gx::luaGuarded<lua_gx_Touch_getDelta>);
  gx::luaClassFunction(L, "getStartLocationInView", gx::luaGuarded<lua_gx_Touch_getStartLocationInView>);
  gx::luaClassFunction(L, "getCurrentForce", gx::luaGuarded<lua_gx_Touch_getCurrentForce>);
  gx::luaClassFunction(L, "getStartLocation", gx::luaGuarded<lua_gx_Touch_getStartLocation>);
  gx::luaClassFunction(L, "getId", gx::luaGuarded<lua_gx_Touch_getID>);
  gx::luaClassFunction(L, "setTouchInfo", gx::luaGuarded<lua_gx_Touch_setTouchInfo>);
  gx::luaClassFunction(L, "getMaxForce", gx::luaGuarded<lua_gx_Touch_getMaxForce>);
  gx::luaClassFunction(L, "getLocationInView", gx::luaGuarded<lua_gx_Touch_getLocationInView>);
  gx::luaClassFunction(L, "getPreviousLocation", gx::luaGuarded<lua_gx_Touch_getPreviousLocation>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Touch>("Touch", "gx.Touch");
  return 1;
}

static int lua_gx_Event_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Event:Event") && ok;
      if (ok) {
        auto* made = new(gx::Event)(static_cast<gx::Event::Type>(arg1));
        made->autorelease();
        luaconv_push_object(L, "gx.Event", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Event_constructor", "gx.Event:new", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Event:Event", argc, 1);
}

static int lua_gx_Event_isStopped(lua_State* L) {
  auto* cobj = static_cast<gx::Event*>(gx::luaSelfOfType(L, "gx.Event"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Event_isStopped", "gx.Event:isStopped", "gx.Event");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStopped()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Event:isStopped", argc, 0);
}

static int lua_gx_Event_getType(lua_State* L) {
  auto* cobj = static_cast<gx::Event*>(gx::luaSelfOfType(L, "gx.Event"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Event_getType", "gx.Event:getType", "gx.Event");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Event:getType", argc, 0);
}

static int lua_gx_Event_getCurrentTarget(lua_State* L) {
  auto* cobj = static_cast<gx::Event*>(gx::luaSelfOfType(L, "gx.Event"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Event_getCurrentTarget", "gx.Event:getCurrentTarget", "gx.Event");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getCurrentTarget());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Event:getCurrentTarget", argc, 0);
}

static int lua_gx_Event_stopPropagation(lua_State* L) {
  auto* cobj = static_cast<gx::Event*>(gx::luaSelfOfType(L, "gx.Event"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Event_stopPropagation", "gx.Event:stopPropagation", "gx.Event");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopPropagation();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Event:stopPropagation", argc, 0);
}

int register_cc_Event(lua_State* L) {
  tolua_usertype(L, "gx.Event");
  gx::luaDeclareClass(L, "Event", "gx.Event", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Event");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Event_constructor>);
  gx::luaClassFunction(L, "isStopped", gx::luaGuarded<lua_gx_Event_isStopped>);
  gx::luaClassFunction(L, "getType", gx::luaGuarded<lua_gx_Event_getType>);
  gx::luaClassFunction(L, "getCurrentTarget", gx::luaGuarded<lua_gx_Event_getCurrentTarget>);
  gx::luaClassFunction(L, "stopPropagation", gx::luaGuarded<lua_gx_Event_stopPropagation>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Event>("Event", "gx.Event");
  return 1;
}

static int lua_gx_EventTouch_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventTouch();
    made->autorelease();
    luaconv_push_object(L, "gx.EventTouch", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventTouch:EventTouch", argc, 0);
}

static int lua_gx_EventTouch_getEventCode(lua_State* L) {
  auto* cobj = static_cast<gx::EventTouch*>(gx::luaSelfOfType(L, "gx.EventTouch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventTouch_getEventCode", "gx.EventTouch:getEventCode", "gx.EventTouch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getEventCode())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventTouch:getEventCode", argc, 0);
}

static int lua_gx_EventTouch_setEventCode(lua_State* L) {
  auto* cobj = static_cast<gx::EventTouch*>(gx::luaSelfOfType(L, "gx.EventTouch"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventTouch_setEventCode", "gx.EventTouch:setEventCode", "gx.EventTouch");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.EventTouch:setEventCode") && ok;
      if (ok) {
        cobj->setEventCode(static_cast<gx::EventTouch::EventCode>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventTouch_setEventCode", "gx.EventTouch:setEventCode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventTouch:setEventCode", argc, 1);
}

int register_cc_EventTouch(lua_State* L) {
  tolua_usertype(L, "gx.EventTouch");
  gx::luaDeclareClass(L, "EventTouch", "gx.EventTouch", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventTouch");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventTouch_constructor>);
  gx::luaClassFunction(L, "getEventCode", gx::luaGuarded<lua_gx_EventTouch_getEventCode>);
  gx::luaClassFunction(L, "setEventCode", gx::luaGuarded<lua_gx_EventTouch_setEventCode>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventTouch>("EventTouch", "gx.EventTouch");
  return 1;
}

static int lua_gx_EventKeyboard_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.EventKeyboard:EventKeyboard") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gx.EventKeyboard:EventKeyboard") && ok;
      if (ok) {
        auto* made = new(gx::EventKeyboard)(static_cast<gx::EventKeyboard::KeyCode>(arg1),arg2);
        made->autorelease();
        luaconv_push_object(L, "gx.EventKeyboard", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventKeyboard_constructor", "gx.EventKeyboard:new", "int,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventKeyboard:EventKeyboard", argc, 2);
}

int register_cc_EventKeyboard(lua_State* L) {
  tolua_usertype(L, "gx.EventKeyboard");
  gx::luaDeclareClass(L, "EventKeyboard", "gx.EventKeyboard", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventKeyboard");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventKeyboard_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventKeyboard>("EventKeyboard", "gx.EventKeyboard");
  return 1;
}

static int lua_gx_Component_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_setEnabled", "gx.Component:setEnabled", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Component:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Component_setEnabled", "gx.Component:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:setEnabled", argc, 1);
}

static int lua_gx_Component_onRemove(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_onRemove", "gx.Component:onRemove", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->onRemove();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:onRemove", argc, 0);
}

static int lua_gx_Component_setName(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_setName", "gx.Component:setName", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Component:setName") && ok;
      if (ok) {
        cobj->setName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Component_setName", "gx.Component:setName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:setName", argc, 1);
}

static int lua_gx_Component_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_isEnabled", "gx.Component:isEnabled", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:isEnabled", argc, 0);
}

static int lua_gx_Component_update(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_update", "gx.Component:update", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Component:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Component_update", "gx.Component:update", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:update", argc, 1);
}

static int lua_gx_Component_getOwner(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_getOwner", "gx.Component:getOwner", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getOwner());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:getOwner", argc, 0);
}

static int lua_gx_Component_init(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_init", "gx.Component:init", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:init", argc, 0);
}

static int lua_gx_Component_setOwner(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_setOwner", "gx.Component:setOwner", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Component:setOwner") && ok;
      if (ok) {
        cobj->setOwner(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Component_setOwner", "gx.Component:setOwner", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:setOwner", argc, 1);
}

static int lua_gx_Component_getName(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_getName", "gx.Component:getName", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:getName", argc, 0);
}

static int lua_gx_Component_onAdd(lua_State* L) {
  auto* cobj = static_cast<gx::Component*>(gx::luaSelfOfType(L, "gx.Component"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Component_onAdd", "gx.Component:onAdd", "gx.Component");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->onAdd();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Component:onAdd", argc, 0);
}

static int lua_gx_Component_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Component", gx::Component::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Component:create", argc, 0);
}

int register_cc_Component(lua_State* L) {
  tolua_usertype(L, "gx.Component");
  gx::luaDeclareClass(L, "Component", "gx.Component", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Component");
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_Component_setEnabled>);
  gx::luaClassFunction(L, "onRemove", gx::luaGuarded<lua_gx_Component_onRemove>);
  gx::luaClassFunction(L, "setName", gx::luaGuarded<lua_gx_Component_setName>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_Component_isEnabled>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_gx_Component_update>);
  gx::luaClassFunction(L, "getOwner", gx::luaGuarded<lua_gx_Component_getOwner>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_Component_init>);
  gx::luaClassFunction(L, "setOwner", gx::luaGuarded<lua_gx_Component_setOwner>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_Component_getName>);
  gx::luaClassFunction(L, "onAdd", gx::luaGuarded<lua_gx_Component_onAdd>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Component_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Component>("Component", "gx.Component");
  return 1;
}

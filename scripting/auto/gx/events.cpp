// generated from bindings/gx/events.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/EventAcceleration.h"
#include "base/EventController.h"
#include "base/EventCustom.h"
#include "base/EventFocus.h"
#include "base/EventMouse.h"
#include "base/Vec2.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

int register_cc_EventAcceleration(lua_State* L) {
  tolua_usertype(L, "gx.EventAcceleration");
  gx::luaDeclareClass(L, "EventAcceleration", "gx.EventAcceleration", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventAcceleration");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventAcceleration>("EventAcceleration", "gx.EventAcceleration");
  return 1;
}

static int lua_gx_EventCustom_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.EventCustom:EventCustom") && ok;
      if (ok) {
        auto* made = new gx::EventCustom(arg1);
        made->autorelease();
        luaconv_push_object(L, "gx.EventCustom", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventCustom_constructor", "gx.EventCustom:new", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventCustom:EventCustom", argc, 1);
}

static int lua_gx_EventCustom_getEventName(lua_State* L) {
  auto* cobj = static_cast<gx::EventCustom*>(gx::luaSelfOfType(L, "gx.EventCustom"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventCustom_getEventName", "gx.EventCustom:getEventName", "gx.EventCustom");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getEventName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventCustom:getEventName", argc, 0);
}

int register_cc_EventCustom(lua_State* L) {
  tolua_usertype(L, "gx.EventCustom");
  gx::luaDeclareClass(L, "EventCustom", "gx.EventCustom", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventCustom");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventCustom_constructor>);
  gx::luaClassFunction(L, "getEventName", gx::luaGuarded<lua_gx_EventCustom_getEventName>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventCustom>("EventCustom", "gx.EventCustom");
  return 1;
}

static int lua_gx_EventFocus_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      gx::ui::Widget* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gx.EventFocus:EventFocus") && ok;
      ok = luaconv_read_object(L, 3, "gxui.Widget", &arg2, "gx.EventFocus:EventFocus") && ok;
      if (ok) {
        auto* made = new gx::EventFocus(arg1, arg2);
        made->autorelease();
        luaconv_push_object(L, "gx.EventFocus", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventFocus_constructor", "gx.EventFocus:new", "gxui.Widget,gxui.Widget");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventFocus:EventFocus", argc, 2);
}

int register_cc_EventFocus(lua_State* L) {
  tolua_usertype(L, "gx.EventFocus");
  gx::luaDeclareClass(L, "EventFocus", "gx.EventFocus", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventFocus");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventFocus_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventFocus>("EventFocus", "gx.EventFocus");
  return 1;
}

static int lua_gx_EventMouse_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.EventMouse:EventMouse") && ok;
      if (ok) {
        auto* made = new(gx::EventMouse)(static_cast<gx::EventMouse::MouseEventType>(arg1));
        made->autorelease();
        luaconv_push_object(L, "gx.EventMouse", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventMouse_constructor", "gx.EventMouse:new", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:EventMouse", argc, 1);
}

static int lua_gx_EventMouse_getPreviousLocationInView(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getPreviousLocationInView", "gx.EventMouse:getPreviousLocationInView", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPreviousLocationInView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getPreviousLocationInView", argc, 0);
}

static int lua_gx_EventMouse_getLocation(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getLocation", "gx.EventMouse:getLocation", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getLocation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getLocation", argc, 0);
}

static int lua_gx_EventMouse_getMouseButton(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getMouseButton", "gx.EventMouse:getMouseButton", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMouseButton()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getMouseButton", argc, 0);
}

static int lua_gx_EventMouse_getPreviousLocation(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getPreviousLocation", "gx.EventMouse:getPreviousLocation", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPreviousLocation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getPreviousLocation", argc, 0);
}

static int lua_gx_EventMouse_getDelta(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getDelta", "gx.EventMouse:getDelta", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getDelta());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getDelta", argc, 0);
}

static int lua_gx_EventMouse_setScrollData(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_setScrollData", "gx.EventMouse:setScrollData", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.EventMouse:setScrollData") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EventMouse:setScrollData") && ok;
      if (ok) {
        cobj->setScrollData(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventMouse_setScrollData", "gx.EventMouse:setScrollData", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:setScrollData", argc, 2);
}

static int lua_gx_EventMouse_getStartLocationInView(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getStartLocationInView", "gx.EventMouse:getStartLocationInView", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getStartLocationInView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getStartLocationInView", argc, 0);
}

static int lua_gx_EventMouse_getStartLocation(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getStartLocation", "gx.EventMouse:getStartLocation", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getStartLocation());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getStartLocation", argc, 0);
}

static int lua_gx_EventMouse_setMouseButton(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_setMouseButton", "gx.EventMouse:setMouseButton", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.EventMouse:setMouseButton") && ok;
      if (ok) {
        cobj->setMouseButton(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventMouse_setMouseButton", "gx.EventMouse:setMouseButton", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:setMouseButton", argc, 1);
}

static int lua_gx_EventMouse_getLocationInView(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getLocationInView", "gx.EventMouse:getLocationInView", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getLocationInView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getLocationInView", argc, 0);
}

static int lua_gx_EventMouse_getScrollY(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getScrollY", "gx.EventMouse:getScrollY", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrollY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getScrollY", argc, 0);
}

static int lua_gx_EventMouse_getScrollX(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getScrollX", "gx.EventMouse:getScrollX", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrollX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getScrollX", argc, 0);
}

static int lua_gx_EventMouse_getCursorX(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getCursorX", "gx.EventMouse:getCursorX", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCursorX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getCursorX", argc, 0);
}

static int lua_gx_EventMouse_getCursorY(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_getCursorY", "gx.EventMouse:getCursorY", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCursorY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:getCursorY", argc, 0);
}

static int lua_gx_EventMouse_setCursorPosition(lua_State* L) {
  auto* cobj = static_cast<gx::EventMouse*>(gx::luaSelfOfType(L, "gx.EventMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventMouse_setCursorPosition", "gx.EventMouse:setCursorPosition", "gx.EventMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.EventMouse:setCursorPosition") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.EventMouse:setCursorPosition") && ok;
      if (ok) {
        cobj->setCursorPosition(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventMouse_setCursorPosition", "gx.EventMouse:setCursorPosition", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventMouse:setCursorPosition", argc, 2);
}

int register_cc_EventMouse(lua_State* L) {
  tolua_usertype(L, "gx.EventMouse");
  gx::luaDeclareClass(L, "EventMouse", "gx.EventMouse", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventMouse");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventMouse_constructor>);
  gx::luaClassFunction(L, "getPreviousLocationInView", gx::luaGuarded<lua_gx_EventMouse_getPreviousLocationInView>);
  gx::luaClassFunction(L, "getLocation", gx::luaGuarded<lua_gx_EventMouse_getLocation>);
  gx::luaClassFunction(L, "getMouseButton", gx::luaGuarded<lua_gx_EventMouse_getMouseButton>);
  gx::luaClassFunction(L, "getPreviousLocation", gx::luaGuarded<lua_gx_EventMouse_getPreviousLocation>);
  gx::luaClassFunction(L, "getDelta", gx::luaGuarded<lua_gx_EventMouse_getDelta>);
  gx::luaClassFunction(L, "setScrollData", gx::luaGuarded<lua_gx_EventMouse_setScrollData>);
  gx::luaClassFunction(L, "getStartLocationInView", gx::luaGuarded<lua_gx_EventMouse_getStartLocationInView>);
  gx::luaClassFunction(L, "getStartLocation", gx::luaGuarded<lua_gx_EventMouse_getStartLocation>);
  gx::luaClassFunction(L, "setMouseButton", gx::luaGuarded<lua_gx_EventMouse_setMouseButton>);
  gx::luaClassFunction(L, "getLocationInView", gx::luaGuarded<lua_gx_EventMouse_getLocationInView>);
  gx::luaClassFunction(L, "getScrollY", gx::luaGuarded<lua_gx_EventMouse_getScrollY>);
  gx::luaClassFunction(L, "getScrollX", gx::luaGuarded<lua_gx_EventMouse_getScrollX>);
  gx::luaClassFunction(L, "getCursorX", gx::luaGuarded<lua_gx_EventMouse_getCursorX>);
  gx::luaClassFunction(L, "getCursorY", gx::luaGuarded<lua_gx_EventMouse_getCursorY>);
  gx::luaClassFunction(L, "setCursorPosition", gx::luaGuarded<lua_gx_EventMouse_setCursorPosition>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventMouse>("EventMouse", "gx.EventMouse");
  return 1;
}

static int lua_gx_EventController_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    int32_t arg1{};
    gx::Controller* arg2 = nullptr;
    bool arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.EventController:EventController") && luaconv_read_object(L, 3, "gx.Controller", &arg2, "gx.EventController:EventController") && luaconv_read_boolean(L, 4, &arg3, "gx.EventController:EventController")) {
      auto* made = new gx::EventController(arg1, arg2, arg3);
      made->autorelease();
      luaconv_push_object(L, "gx.EventController", made);
      return 1;
    }
  }
  if (argc == 3) {
    int32_t arg1{};
    gx::Controller* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gx.EventController:EventController") && luaconv_read_object(L, 3, "gx.Controller", &arg2, "gx.EventController:EventController") && luaconv_read_int32(L, 4, &arg3, "gx.EventController:EventController")) {
      auto* made = new gx::EventController(arg1, arg2, arg3);
      made->autorelease();
      luaconv_push_object(L, "gx.EventController", made);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:EventController", argc, 3, "int,gx.Controller,boolean|int,gx.Controller,int", "gx.EventController:new");
}

static int lua_gx_EventController_getControllerEventType(lua_State* L) {
  auto* cobj = static_cast<gx::EventController*>(gx::luaSelfOfType(L, "gx.EventController"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventController_getControllerEventType", "gx.EventController:getControllerEventType", "gx.EventController");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getControllerEventType()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:getControllerEventType", argc, 0);
}

static int lua_gx_EventController_setConnectStatus(lua_State* L) {
  auto* cobj = static_cast<gx::EventController*>(gx::luaSelfOfType(L, "gx.EventController"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventController_setConnectStatus", "gx.EventController:setConnectStatus", "gx.EventController");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.EventController:setConnectStatus") && ok;
      if (ok) {
        cobj->setConnectStatus(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventController_setConnectStatus", "gx.EventController:setConnectStatus", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:setConnectStatus", argc, 1);
}

static int lua_gx_EventController_isConnected(lua_State* L) {
  auto* cobj = static_cast<gx::EventController*>(gx::luaSelfOfType(L, "gx.EventController"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventController_isConnected", "gx.EventController:isConnected", "gx.EventController");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isConnected()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:isConnected", argc, 0);
}

static int lua_gx_EventController_setKeyCode(lua_State* L) {
  auto* cobj = static_cast<gx::EventController*>(gx::luaSelfOfType(L, "gx.EventController"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventController_setKeyCode", "gx.EventController:setKeyCode", "gx.EventController");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.EventController:setKeyCode") && ok;
      if (ok) {
        cobj->setKeyCode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventController_setKeyCode", "gx.EventController:setKeyCode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:setKeyCode", argc, 1);
}

static int lua_gx_EventController_getController(lua_State* L) {
  auto* cobj = static_cast<gx::EventController*>(gx::luaSelfOfType(L, "gx.EventController"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventController_getController", "gx.EventController:getController", "gx.EventController");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->getController();
    lua_pushnil(L);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:getController", argc, 0);
}

static int lua_gx_EventController_getKeyCode(lua_State* L) {
  auto* cobj = static_cast<gx::EventController*>(gx::luaSelfOfType(L, "gx.EventController"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventController_getKeyCode", "gx.EventController:getKeyCode", "gx.EventController");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getKeyCode()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventController:getKeyCode", argc, 0);
}

int register_cc_EventController(lua_State* L) {
  tolua_usertype(L, "gx.EventController");
  gx::luaDeclareClass(L, "EventController", "gx.EventController", "gx.Event", nullptr);
  tolua_beginmodule(L, "EventController");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventController_constructor>);
  gx::luaClassFunction(L, "getControllerEventType", gx::luaGuarded<lua_gx_EventController_getControllerEventType>);
  gx::luaClassFunction(L, "setConnectStatus", gx::luaGuarded<lua_gx_EventController_setConnectStatus>);
  gx::luaClassFunction(L, "isConnected", gx::luaGuarded<lua_gx_EventController_isConnected>);
  gx::luaClassFunction(L, "setKeyCode", gx::luaGuarded<lua_gx_EventController_setKeyCode>);
  gx::luaClassFunction(L, "getController", gx::luaGuarded<lua_gx_EventController_getController>);
  gx::luaClassFunction(L, "getKeyCode", gx::luaGuarded<lua_gx_EventController_getKeyCode>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventController>("EventController", "gx.EventController");
  return 1;
}

// generated from bindings/gx/listeners.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/EventDispatcher.h"
#include "base/EventListener.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerController.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerFocus.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouch.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_EventListener_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::EventListener*>(gx::luaSelfOfType(L, "gx.EventListener"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListener_setEnabled", "gx.EventListener:setEnabled", "gx.EventListener");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.EventListener:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventListener_setEnabled", "gx.EventListener:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListener:setEnabled", argc, 1);
}

static int lua_gx_EventListener_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::EventListener*>(gx::luaSelfOfType(L, "gx.EventListener"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListener_isEnabled", "gx.EventListener:isEnabled", "gx.EventListener");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListener:isEnabled", argc, 0);
}

static int lua_gx_EventListener_checkAvailable(lua_State* L) {
  auto* cobj = static_cast<gx::EventListener*>(gx::luaSelfOfType(L, "gx.EventListener"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListener_checkAvailable", "gx.EventListener:checkAvailable", "gx.EventListener");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->checkAvailable()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListener:checkAvailable", argc, 0);
}

static int lua_gx_EventListener_getCameraMask(lua_State* L) {
  auto* cobj = static_cast<gx::EventListener*>(gx::luaSelfOfType(L, "gx.EventListener"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListener_getCameraMask", "gx.EventListener:getCameraMask", "gx.EventListener");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCameraMask()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListener:getCameraMask", argc, 0);
}

static int lua_gx_EventListener_clone(lua_State* L) {
  auto* cobj = static_cast<gx::EventListener*>(gx::luaSelfOfType(L, "gx.EventListener"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListener_clone", "gx.EventListener:clone", "gx.EventListener");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.EventListener", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListener:clone", argc, 0);
}

int register_cc_EventListener(lua_State* L) {
  tolua_usertype(L, "gx.EventListener");
  gx::luaDeclareClass(L, "EventListener", "gx.EventListener", "gx.Ref", nullptr);
  tolua_beginmodule(L, "EventListener");
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_EventListener_setEnabled>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_EventListener_isEnabled>);
  gx::luaClassFunction(L, "checkAvailable", gx::luaGuarded<lua_gx_EventListener_checkAvailable>);
  gx::luaClassFunction(L, "getCameraMask", gx::luaGuarded<lua_gx_EventListener_getCameraMask>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_EventListener_clone>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListener>("EventListener", "gx.EventListener");
  return 1;
}

static int lua_gx_EventDispatcher_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventDispatcher();
    made->autorelease();
    luaconv_push_object(L, "gx.EventDispatcher", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:EventDispatcher", argc, 0);
}

static int lua_gx_EventDispatcher_pauseEventListenersForTarget(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_pauseEventListenersForTarget", "gx.EventDispatcher:pauseEventListenersForTarget", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      bool arg2 = false;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.EventDispatcher:pauseEventListenersForTarget") && arg1 != nullptr) && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.EventDispatcher:pauseEventListenersForTarget")) && ok;
      if (ok) {
        cobj->pauseEventListenersForTarget(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_pauseEventListenersForTarget", "gx.EventDispatcher:pauseEventListenersForTarget", "gx.Node!,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:pauseEventListenersForTarget", argc, 1);
}

static int lua_gx_EventDispatcher_addEventListenerWithSceneGraphPriority(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_addEventListenerWithSceneGraphPriority", "gx.EventDispatcher:addEventListenerWithSceneGraphPriority", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::EventListener* arg1 = nullptr;
      gx::Node* arg2 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.EventListener", &arg1, "gx.EventDispatcher:addEventListenerWithSceneGraphPriority") && arg1 != nullptr) && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.EventDispatcher:addEventListenerWithSceneGraphPriority") && ok;
      if (ok) {
        cobj->addEventListenerWithSceneGraphPriority(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_addEventListenerWithSceneGraphPriority", "gx.EventDispatcher:addEventListenerWithSceneGraphPriority", "gx.EventListener!,gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:addEventListenerWithSceneGraphPriority", argc, 2);
}

static int lua_gx_EventDispatcher_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_setEnabled", "gx.EventDispatcher:setEnabled", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.EventDispatcher:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_setEnabled", "gx.EventDispatcher:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:setEnabled", argc, 1);
}

static int lua_gx_EventDispatcher_addEventListenerWithFixedPriority(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_addEventListenerWithFixedPriority", "gx.EventDispatcher:addEventListenerWithFixedPriority", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::EventListener* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.EventListener", &arg1, "gx.EventDispatcher:addEventListenerWithFixedPriority") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.EventDispatcher:addEventListenerWithFixedPriority") && ok;
      if (ok) {
        cobj->addEventListenerWithFixedPriority(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_addEventListenerWithFixedPriority", "gx.EventDispatcher:addEventListenerWithFixedPriority", "gx.EventListener!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:addEventListenerWithFixedPriority", argc, 2);
}

static int lua_gx_EventDispatcher_removeEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_removeEventListener", "gx.EventDispatcher:removeEventListener", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::EventListener* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.EventListener", &arg1, "gx.EventDispatcher:removeEventListener") && ok;
      if (ok) {
        cobj->removeEventListener(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_removeEventListener", "gx.EventDispatcher:removeEventListener", "gx.EventListener");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:removeEventListener", argc, 1);
}

static int lua_gx_EventDispatcher_resumeEventListenersForTarget(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_resumeEventListenersForTarget", "gx.EventDispatcher:resumeEventListenersForTarget", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      bool arg2 = false;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.EventDispatcher:resumeEventListenersForTarget") && arg1 != nullptr) && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.EventDispatcher:resumeEventListenersForTarget")) && ok;
      if (ok) {
        cobj->resumeEventListenersForTarget(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_resumeEventListenersForTarget", "gx.EventDispatcher:resumeEventListenersForTarget", "gx.Node!,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:resumeEventListenersForTarget", argc, 1);
}

static int lua_gx_EventDispatcher_removeEventListenersForTarget(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_removeEventListenersForTarget", "gx.EventDispatcher:removeEventListenersForTarget", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      bool arg2 = false;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.EventDispatcher:removeEventListenersForTarget") && arg1 != nullptr) && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.EventDispatcher:removeEventListenersForTarget")) && ok;
      if (ok) {
        cobj->removeEventListenersForTarget(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_removeEventListenersForTarget", "gx.EventDispatcher:removeEventListenersForTarget", "gx.Node!,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:removeEventListenersForTarget", argc, 1);
}

static int lua_gx_EventDispatcher_setPriority(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_setPriority", "gx.EventDispatcher:setPriority", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::EventListener* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.EventListener", &arg1, "gx.EventDispatcher:setPriority") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.EventDispatcher:setPriority") && ok;
      if (ok) {
        cobj->setPriority(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_setPriority", "gx.EventDispatcher:setPriority", "gx.EventListener,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:setPriority", argc, 2);
}

static int lua_gx_EventDispatcher_addCustomEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_addCustomEventListener", "gx.EventDispatcher:addCustomEventListener", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.EventDispatcher:addCustomEventListener") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.EventListenerCustom", cobj->addCustomEventListener(arg1, {}));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_addCustomEventListener", "gx.EventDispatcher:addCustomEventListener", "string,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:addCustomEventListener", argc, 2);
}

static int lua_gx_EventDispatcher_dispatchEvent(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_dispatchEvent", "gx.EventDispatcher:dispatchEvent", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Event* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Event", &arg1, "gx.EventDispatcher:dispatchEvent") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->dispatchEvent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_dispatchEvent", "gx.EventDispatcher:dispatchEvent", "gx.Event!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:dispatchEvent", argc, 1);
}

static int lua_gx_EventDispatcher_hasEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_hasEventListener", "gx.EventDispatcher:hasEventListener", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.EventDispatcher:hasEventListener") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->hasEventListener(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_hasEventListener", "gx.EventDispatcher:hasEventListener", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:hasEventListener", argc, 1);
}

static int lua_gx_EventDispatcher_removeAllEventListeners(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_removeAllEventListeners", "gx.EventDispatcher:removeAllEventListeners", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllEventListeners();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:removeAllEventListeners", argc, 0);
}

static int lua_gx_EventDispatcher_removeCustomEventListeners(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_removeCustomEventListeners", "gx.EventDispatcher:removeCustomEventListeners", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.EventDispatcher:removeCustomEventListeners") && ok;
      if (ok) {
        cobj->removeCustomEventListeners(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_removeCustomEventListeners", "gx.EventDispatcher:removeCustomEventListeners", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:removeCustomEventListeners", argc, 1);
}

static int lua_gx_EventDispatcher_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_isEnabled", "gx.EventDispatcher:isEnabled", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:isEnabled", argc, 0);
}

static int lua_gx_EventDispatcher_removeEventListenersForType(lua_State* L) {
  auto* cobj = static_cast<gx::EventDispatcher*>(gx::luaSelfOfType(L, "gx.EventDispatcher"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventDispatcher_removeEventListenersForType", "gx.EventDispatcher:removeEventListenersForType", "gx.EventDispatcher");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.EventDispatcher:removeEventListenersForType") && ok;
      if (ok) {
        cobj->removeEventListenersForType(static_cast<gx::EventListener::Type>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventDispatcher_removeEventListenersForType", "gx.EventDispatcher:removeEventListenersForType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventDispatcher:removeEventListenersForType", argc, 1);
}

int register_cc_EventDispatcher(lua_State* L) {
  tolua_usertype(L, "gx.EventDispatcher");
  gx::luaDeclareClass(L, "EventDispatcher", "gx.EventDispatcher", "gx.Ref", nullptr);
  tolua_beginmodule(L, "EventDispatcher");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventDispatcher_constructor>);
  gx::luaClassFunction(L, "pauseEventListenersForTarget", gx::luaGuarded<lua_gx_EventDispatcher_pauseEventListenersForTarget>);
  gx::luaClassFunction(L, "addEventListenerWithSceneGraphPriority", gx::luaGuarded<lua_gx_EventDispatcher_addEventListenerWithSceneGraphPriority>);
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_EventDispatcher_setEnabled>);
  gx::luaClassFunction(L, "addEventListenerWithFixedPriority", gx::luaGuarded<lua_gx_EventDispatcher_addEventListenerWithFixedPriority>);
  gx::luaClassFunction(L, "removeEventListener", gx::luaGuarded<lua_gx_EventDispatcher_removeEventListener>);
  gx::luaClassFunction(L, "resumeEventListenersForTarget", gx::luaGuarded<lua_gx_EventDispatcher_resumeEventListenersForTarget>);
  gx::luaClassFunction(L, "removeEventListenersForTarget", gx::luaGuarded<lua_gx_EventDispatcher_removeEventListenersForTarget>);
  gx::luaClassFunction(L, "setPriority", gx::luaGuarded<lua_gx_EventDispatcher_setPriority>);
  gx::luaClassFunction(L, "addCustomEventListener", gx::luaGuarded<lua_gx_EventDispatcher_addCustomEventListener>);
  gx::luaClassFunction(L, "dispatchEvent", gx::luaGuarded<lua_gx_EventDispatcher_dispatchEvent>);
  gx::luaClassFunction(L, "hasEventListener", gx::luaGuarded<lua_gx_EventDispatcher_hasEventListener>);
  gx::luaClassFunction(L, "removeAllEventListeners", gx::luaGuarded<lua_gx_EventDispatcher_removeAllEventListeners>);
  gx::luaClassFunction(L, "removeCustomEventListeners", gx::luaGuarded<lua_gx_EventDispatcher_removeCustomEventListeners>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_EventDispatcher_isEnabled>);
  gx::luaClassFunction(L, "removeEventListenersForType", gx::luaGuarded<lua_gx_EventDispatcher_removeEventListenersForType>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventDispatcher>("EventDispatcher", "gx.EventDispatcher");
  return 1;
}

static int lua_gx_EventListenerAcceleration_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerAcceleration();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerAcceleration", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerAcceleration:EventListenerAcceleration", argc, 0);
}

static int lua_gx_EventListenerAcceleration_init(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerAcceleration*>(gx::luaSelfOfType(L, "gx.EventListenerAcceleration"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerAcceleration_init", "gx.EventListenerAcceleration:init", "gx.EventListenerAcceleration");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    tolua_pushboolean(L, (cobj->init({})) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerAcceleration:init", argc, 1);
}

int register_cc_EventListenerAcceleration(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerAcceleration");
  gx::luaDeclareClass(L, "EventListenerAcceleration", "gx.EventListenerAcceleration", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerAcceleration");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerAcceleration_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_EventListenerAcceleration_init>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerAcceleration>("EventListenerAcceleration", "gx.EventListenerAcceleration");
  return 1;
}

static int lua_gx_EventListenerCustom_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerCustom();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerCustom", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerCustom:EventListenerCustom", argc, 0);
}

int register_cc_EventListenerCustom(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerCustom");
  gx::luaDeclareClass(L, "EventListenerCustom", "gx.EventListenerCustom", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerCustom");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerCustom_constructor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerCustom>("EventListenerCustom", "gx.EventListenerCustom");
  return 1;
}

static int lua_gx_EventListenerFocus_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerFocus();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerFocus", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerFocus:EventListenerFocus", argc, 0);
}

static int lua_gx_EventListenerFocus_init(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerFocus*>(gx::luaSelfOfType(L, "gx.EventListenerFocus"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerFocus_init", "gx.EventListenerFocus:init", "gx.EventListenerFocus");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerFocus:init", argc, 0);
}

int register_cc_EventListenerFocus(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerFocus");
  gx::luaDeclareClass(L, "EventListenerFocus", "gx.EventListenerFocus", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerFocus");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerFocus_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_EventListenerFocus_init>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerFocus>("EventListenerFocus", "gx.EventListenerFocus");
  return 1;
}

static int lua_gx_EventListenerKeyboard_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerKeyboard();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerKeyboard", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerKeyboard:EventListenerKeyboard", argc, 0);
}

static int lua_gx_EventListenerKeyboard_init(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerKeyboard*>(gx::luaSelfOfType(L, "gx.EventListenerKeyboard"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerKeyboard_init", "gx.EventListenerKeyboard:init", "gx.EventListenerKeyboard");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerKeyboard:init", argc, 0);
}

int register_cc_EventListenerKeyboard(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerKeyboard");
  gx::luaDeclareClass(L, "EventListenerKeyboard", "gx.EventListenerKeyboard", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerKeyboard");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerKeyboard_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_EventListenerKeyboard_init>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerKeyboard>("EventListenerKeyboard", "gx.EventListenerKeyboard");
  return 1;
}

static int lua_gx_EventListenerMouse_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerMouse();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerMouse", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerMouse:EventListenerMouse", argc, 0);
}

static int lua_gx_EventListenerMouse_init(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerMouse*>(gx::luaSelfOfType(L, "gx.EventListenerMouse"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerMouse_init", "gx.EventListenerMouse:init", "gx.EventListenerMouse");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerMouse:init", argc, 0);
}

int register_cc_EventListenerMouse(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerMouse");
  gx::luaDeclareClass(L, "EventListenerMouse", "gx.EventListenerMouse", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerMouse");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerMouse_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_EventListenerMouse_init>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerMouse>("EventListenerMouse", "gx.EventListenerMouse");
  return 1;
}

int register_cc_EventListenerController(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerController");
  gx::luaDeclareClass(L, "EventListenerController", "gx.EventListenerController", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerController");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerController>("EventListenerController", "gx.EventListenerController");
  return 1;
}

static int lua_gx_EventListenerTouchOneByOne_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerTouchOneByOne();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerTouchOneByOne", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerTouchOneByOne:EventListenerTouchOneByOne", argc, 0);
}

static int lua_gx_EventListenerTouchOneByOne_isSwallowTouches(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerTouchOneByOne*>(gx::luaSelfOfType(L, "gx.EventListenerTouchOneByOne"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerTouchOneByOne_isSwallowTouches", "gx.EventListenerTouchOneByOne:isSwallowTouches", "gx.EventListenerTouchOneByOne");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isSwallowTouches()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerTouchOneByOne:isSwallowTouches", argc, 0);
}

static int lua_gx_EventListenerTouchOneByOne_setSwallowTouches(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerTouchOneByOne*>(gx::luaSelfOfType(L, "gx.EventListenerTouchOneByOne"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerTouchOneByOne_setSwallowTouches", "gx.EventListenerTouchOneByOne:setSwallowTouches", "gx.EventListenerTouchOneByOne");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.EventListenerTouchOneByOne:setSwallowTouches") && ok;
      if (ok) {
        cobj->setSwallowTouches(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_EventListenerTouchOneByOne_setSwallowTouches", "gx.EventListenerTouchOneByOne:setSwallowTouches", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerTouchOneByOne:setSwallowTouches", argc, 1);
}

static int lua_gx_EventListenerTouchOneByOne_init(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerTouchOneByOne*>(gx::luaSelfOfType(L, "gx.EventListenerTouchOneByOne"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerTouchOneByOne_init", "gx.EventListenerTouchOneByOne:init", "gx.EventListenerTouchOneByOne");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerTouchOneByOne:init", argc, 0);
}

int register_cc_EventListenerTouchOneByOne(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerTouchOneByOne");
  gx::luaDeclareClass(L, "EventListenerTouchOneByOne", "gx.EventListenerTouchOneByOne", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerTouchOneByOne");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerTouchOneByOne_constructor>);
  gx::luaClassFunction(L, "isSwallowTouches", gx::luaGuarded<lua_gx_EventListenerTouchOneByOne_isSwallowTouches>);
  gx::luaClassFunction(L, "setSwallowTouches", gx::luaGuarded<lua_gx_EventListenerTouchOneByOne_setSwallowTouches>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_EventListenerTouchOneByOne_init>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerTouchOneByOne>("EventListenerTouchOneByOne", "gx.EventListenerTouchOneByOne");
  return 1;
}

static int lua_gx_EventListenerTouchAllAtOnce_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::EventListenerTouchAllAtOnce();
    made->autorelease();
    luaconv_push_object(L, "gx.EventListenerTouchAllAtOnce", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerTouchAllAtOnce:EventListenerTouchAllAtOnce", argc, 0);
}

static int lua_gx_EventListenerTouchAllAtOnce_init(lua_State* L) {
  auto* cobj = static_cast<gx::EventListenerTouchAllAtOnce*>(gx::luaSelfOfType(L, "gx.EventListenerTouchAllAtOnce"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_EventListenerTouchAllAtOnce_init", "gx.EventListenerTouchAllAtOnce:init", "gx.EventListenerTouchAllAtOnce");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.EventListenerTouchAllAtOnce:init", argc, 0);
}

int register_cc_EventListenerTouchAllAtOnce(lua_State* L) {
  tolua_usertype(L, "gx.EventListenerTouchAllAtOnce");
  gx::luaDeclareClass(L, "EventListenerTouchAllAtOnce", "gx.EventListenerTouchAllAtOnce", "gx.EventListener", nullptr);
  tolua_beginmodule(L, "EventListenerTouchAllAtOnce");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_EventListenerTouchAllAtOnce_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_EventListenerTouchAllAtOnce_init>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::EventListenerTouchAllAtOnce>("EventListenerTouchAllAtOnce", "gx.EventListenerTouchAllAtOnce");
  return 1;
}

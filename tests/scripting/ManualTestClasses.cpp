#include "ManualTestClasses.h"

#include "base/EventListenerAcceleration.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouch.h"
#include "scene/Layer.h"
#include "scripting/LuaTypeNames.h"

namespace gx::test {

void registerManualTestClass(lua_State* L, const char* className, const char* luaTypeName,
                             const char* baseTypeName) {
  tolua_open(L);
  tolua_usertype(L, luaTypeName);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  tolua_cclass(L, className, luaTypeName, baseTypeName, nullptr);
  tolua_endmodule(L);
  tolua_endmodule(L);
}

int registerManualTestClasses(lua_State* L) {
  registerManualTestClass(L, "Layer", "gx.Layer", "gx.Node");
  registerManualTestClass(L, "EventListener", "gx.EventListener", "gx.Ref");
  registerManualTestClass(L, "EventListenerKeyboard", "gx.EventListenerKeyboard", "gx.EventListener");
  registerManualTestClass(L, "EventListenerTouchOneByOne", "gx.EventListenerTouchOneByOne", "gx.EventListener");
  registerManualTestClass(L, "EventListenerTouchAllAtOnce", "gx.EventListenerTouchAllAtOnce", "gx.EventListener");
  registerManualTestClass(L, "EventListenerMouse", "gx.EventListenerMouse", "gx.EventListener");
  registerManualTestClass(L, "EventListenerCustom", "gx.EventListenerCustom", "gx.EventListener");
  registerManualTestClass(L, "EventListenerAcceleration", "gx.EventListenerAcceleration", "gx.EventListener");
  auto& names = LuaTypeNames::instance();
  names.add<Layer>("Layer", "gx.Layer");
  names.add<EventListener>("EventListener", "gx.EventListener");
  names.add<EventListenerKeyboard>("EventListenerKeyboard", "gx.EventListenerKeyboard");
  names.add<EventListenerTouchOneByOne>("EventListenerTouchOneByOne", "gx.EventListenerTouchOneByOne");
  names.add<EventListenerTouchAllAtOnce>("EventListenerTouchAllAtOnce", "gx.EventListenerTouchAllAtOnce");
  names.add<EventListenerMouse>("EventListenerMouse", "gx.EventListenerMouse");
  names.add<EventListenerCustom>("EventListenerCustom", "gx.EventListenerCustom");
  names.add<EventListenerAcceleration>("EventListenerAcceleration", "gx.EventListenerAcceleration");
  return 0;
}

}  // namespace gx::test

// generated from bindings/gx/platform.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/GLViewImpl.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Device_setAccelerometerEnabled(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Device:setAccelerometerEnabled") && ok;
      if (ok) {
        gx::Device::setAccelerometerEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Device_setAccelerometerEnabled", "gx.Device:setAccelerometerEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Device:setAccelerometerEnabled", argc, 1);
}

static int lua_gx_Device_setAccelerometerInterval(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Device:setAccelerometerInterval") && ok;
      if (ok) {
        gx::Device::setAccelerometerInterval(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Device_setAccelerometerInterval", "gx.Device:setAccelerometerInterval", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Device:setAccelerometerInterval", argc, 1);
}

static int lua_gx_Device_setKeepScreenOn(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Device:setKeepScreenOn") && ok;
      if (ok) {
        gx::Device::setKeepScreenOn(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Device_setKeepScreenOn", "gx.Device:setKeepScreenOn", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Device:setKeepScreenOn", argc, 1);
}

static int lua_gx_Device_vibrate(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Device:vibrate") && ok;
      if (ok) {
        gx::Device::vibrate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Device_vibrate", "gx.Device:vibrate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Device:vibrate", argc, 1);
}

static int lua_gx_Device_getDPI(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::Device::getDPI()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Device:getDPI", argc, 0);
}

int register_cc_Device(lua_State* L) {
  tolua_usertype(L, "gx.Device");
  gx::luaDeclareClass(L, "Device", "gx.Device", "", nullptr);
  tolua_beginmodule(L, "Device");
  gx::luaClassFunction(L, "setAccelerometerEnabled", gx::luaGuarded<lua_gx_Device_setAccelerometerEnabled>);
  gx::luaClassFunction(L, "setAccelerometerInterval", gx::luaGuarded<lua_gx_Device_setAccelerometerInterval>);
  gx::luaClassFunction(L, "setKeepScreenOn", gx::luaGuarded<lua_gx_Device_setKeepScreenOn>);
  gx::luaClassFunction(L, "vibrate", gx::luaGuarded<lua_gx_Device_vibrate>);
  gx::luaClassFunction(L, "getDPI", gx::luaGuarded<lua_gx_Device_getDPI>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Device>("Device", "gx.Device");
  return 1;
}

static int lua_gx_Application_getTargetPlatform(lua_State* L) {
  auto* cobj = static_cast<gx::Application*>(gx::luaSelfOfType(L, "gx.Application"));
  if (cobj && cobj != gx::Application::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Application_getTargetPlatform", "gx.Application:getTargetPlatform", "gx.Application");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTargetPlatform()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Application:getTargetPlatform", argc, 0);
}

static int lua_gx_Application_getCurrentLanguage(lua_State* L) {
  auto* cobj = static_cast<gx::Application*>(gx::luaSelfOfType(L, "gx.Application"));
  if (cobj && cobj != gx::Application::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Application_getCurrentLanguage", "gx.Application:getCurrentLanguage", "gx.Application");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurrentLanguage()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Application:getCurrentLanguage", argc, 0);
}

static int lua_gx_Application_getCurrentLanguageCode(lua_State* L) {
  auto* cobj = static_cast<gx::Application*>(gx::luaSelfOfType(L, "gx.Application"));
  if (cobj && cobj != gx::Application::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Application_getCurrentLanguageCode", "gx.Application:getCurrentLanguageCode", "gx.Application");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getCurrentLanguageCode());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Application:getCurrentLanguageCode", argc, 0);
}

static int lua_gx_Application_openURL(lua_State* L) {
  auto* cobj = static_cast<gx::Application*>(gx::luaSelfOfType(L, "gx.Application"));
  if (cobj && cobj != gx::Application::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Application_openURL", "gx.Application:openURL", "gx.Application");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Application:openURL") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->openURL(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Application_openURL", "gx.Application:openURL", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Application:openURL", argc, 1);
}

static int lua_gx_Application_getVersion(lua_State* L) {
  auto* cobj = static_cast<gx::Application*>(gx::luaSelfOfType(L, "gx.Application"));
  if (cobj && cobj != gx::Application::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Application_getVersion", "gx.Application:getVersion", "gx.Application");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getVersion());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Application:getVersion", argc, 0);
}

static int lua_gx_Application_setAnimationInterval(lua_State* L) {
  auto* cobj = static_cast<gx::Application*>(gx::luaSelfOfType(L, "gx.Application"));
  if (cobj && cobj != gx::Application::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Application_setAnimationInterval", "gx.Application:setAnimationInterval", "gx.Application");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    double arg1{};
    if (luaconv_read_number(L, 2, &arg1, "gx.Application:setAnimationInterval")) {
      cobj->setAnimationInterval(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    int32_t arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.Application:setAnimationInterval") && luaconv_read_int32(L, 3, &arg2, "gx.Application:setAnimationInterval")) {
      cobj->setAnimationInterval(arg1,static_cast<int>(static_cast<uint8_t>(arg2)));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Application:setAnimationInterval", argc, 1, "number|number,int");
}

static int lua_gx_Application_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Application", gx::Application::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Application:getInstance", argc, 0);
}

int register_cc_Application(lua_State* L) {
  tolua_usertype(L, "gx.Application");
  gx::luaDeclareClass(L, "Application", "gx.Application", "", nullptr);
  tolua_beginmodule(L, "Application");
  gx::luaClassFunction(L, "getTargetPlatform", gx::luaGuarded<lua_gx_Application_getTargetPlatform>);
  gx::luaClassFunction(L, "getCurrentLanguage", gx::luaGuarded<lua_gx_Application_getCurrentLanguage>);
  gx::luaClassFunction(L, "getCurrentLanguageCode", gx::luaGuarded<lua_gx_Application_getCurrentLanguageCode>);
  gx::luaClassFunction(L, "openURL", gx::luaGuarded<lua_gx_Application_openURL>);
  gx::luaClassFunction(L, "getVersion", gx::luaGuarded<lua_gx_Application_getVersion>);
  gx::luaClassFunction(L, "setAnimationInterval", gx::luaGuarded<lua_gx_Application_setAnimationInterval>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_Application_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Application>("Application", "gx.Application");
  return 1;
}

static int lua_gx_GLViewImpl_createWithRect(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 3) {
    {
      std::string arg1{};
      gx::Rect arg2{};
      double arg3 = 1.0f;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLViewImpl:createWithRect") && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gx.GLViewImpl:createWithRect") && ok;
      ok = (argc < 3 || luaconv_read_number(L, 4, &arg3, "gx.GLViewImpl:createWithRect")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLViewImpl", gx::GLViewImpl::createWithRect(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLViewImpl_createWithRect", "gx.GLViewImpl:createWithRect", "string,Rect,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLViewImpl:createWithRect", argc, 2);
}

static int lua_gx_GLViewImpl_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLViewImpl:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLViewImpl", gx::GLViewImpl::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLViewImpl_create", "gx.GLViewImpl:create", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLViewImpl:create", argc, 1);
}

static int lua_gx_GLViewImpl_createWithFullScreen(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLViewImpl:createWithFullScreen") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.GLViewImpl", gx::GLViewImpl::createWithFullScreen(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLViewImpl_createWithFullScreen", "gx.GLViewImpl:createWithFullScreen", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.GLViewImpl:createWithFullScreen", argc, 1);
}

int register_cc_GLViewImpl(lua_State* L) {
  tolua_usertype(L, "gx.GLViewImpl");
  gx::luaDeclareClass(L, "GLViewImpl", "gx.GLViewImpl", "gx.GLView", nullptr);
  tolua_beginmodule(L, "GLViewImpl");
  gx::luaClassFunction(L, "createWithRect", gx::luaGuarded<lua_gx_GLViewImpl_createWithRect>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_GLViewImpl_create>);
  gx::luaClassFunction(L, "createWithFullScreen", gx::luaGuarded<lua_gx_GLViewImpl_createWithFullScreen>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GLViewImpl>("GLViewImpl", "gx.GLViewImpl");
  return 1;
}

// generated from bindings/tqrnvbmkds/device.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/DeviceStatus.h"
#include "game/DeviceUtil.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_QDDeviceUtil_getGPUSupportedTextureCompression(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getGPUSupportedTextureCompression());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getGPUSupportedTextureCompression", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getDeviceID(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getDeviceID());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getDeviceID", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getBatteryLevel(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(QDDeviceUtil::getBatteryLevel()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getBatteryLevel", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getDeviceVersion(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getDeviceVersion());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getDeviceVersion", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportATITC(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDDeviceUtil::isGPUSupportATITC()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:isGPUSupportATITC", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_setScreenBrightness(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "QDDeviceUtil:setScreenBrightness") && ok;
      if (ok) {
        QDDeviceUtil::setScreenBrightness(static_cast<float>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_QDDeviceUtil_setScreenBrightness", "QDDeviceUtil:setScreenBrightness", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:setScreenBrightness", argc, 1);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getGPUModel(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getGPUModel());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getGPUModel", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportPVRTC(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDDeviceUtil::isGPUSupportPVRTC()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:isGPUSupportPVRTC", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_setScreenMode(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "QDDeviceUtil:setScreenMode") && ok;
      if (ok) {
        QDDeviceUtil::setScreenMode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_QDDeviceUtil_setScreenMode", "QDDeviceUtil:setScreenMode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:setScreenMode", argc, 1);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getProcessList(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getProcessList());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getProcessList", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getScreenBrightness(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(QDDeviceUtil::getScreenBrightness()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getScreenBrightness", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_gSCongLookupOriChildren(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(QDDeviceUtil::getDeviceOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:gSCongLookupOriChildren", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_checkExternalStorage(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDDeviceUtil::checkExternalStorage()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:checkExternalStorage", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getScreenResolution(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getScreenResolution());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getScreenResolution", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getGPUManufacturer(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getGPUManufacturer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getGPUManufacturer", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getCPUType(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getCPUType());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getCPUType", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getDeviceModel(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getDeviceModel());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getDeviceModel", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getBatteryState(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(QDDeviceUtil::getBatteryState()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getBatteryState", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getIDFV(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getIDFV());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getIDFV", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportDXT(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDDeviceUtil::isGPUSupportDXT()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:isGPUSupportDXT", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_isArm64Device(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDDeviceUtil::isArm64Device()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:isArm64Device", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_getIDFA(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDDeviceUtil::getIDFA());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:getIDFA", argc, 0);
}

static int lua_tqrnvbmkds_QDDeviceUtil_setClipboardStr(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "QDDeviceUtil:setClipboardStr") && ok;
      if (ok) {
        tolua_pushboolean(L, (QDDeviceUtil::setClipboardStr(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_QDDeviceUtil_setClipboardStr", "QDDeviceUtil:setClipboardStr", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:setClipboardStr", argc, 1);
}

static int lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportETC1(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDDeviceUtil::isGPUSupportETC1()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDDeviceUtil:isGPUSupportETC1", argc, 0);
}

int register_tqrnvbmkds_QDDeviceUtil(lua_State* L) {
  tolua_usertype(L, "QDDeviceUtil");
  gx::luaDeclareClass(L, "QDDeviceUtil", "QDDeviceUtil", "", nullptr);
  tolua_beginmodule(L, "QDDeviceUtil");
  gx::luaClassFunction(L, "getGPUSupportedTextureCompression", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getGPUSupportedTextureCompression>);
  gx::luaClassFunction(L, "getDeviceID", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getDeviceID>);
  gx::luaClassFunction(L, "getBatteryLevel", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getBatteryLevel>);
  gx::luaClassFunction(L, "getDeviceVersion", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getDeviceVersion>);
  gx::luaClassFunction(L, "isGPUSupportATITC", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportATITC>);
  gx::luaClassFunction(L, "setScreenBrightness", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_setScreenBrightness>);
  gx::luaClassFunction(L, "getGPUModel", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getGPUModel>);
  gx::luaClassFunction(L, "isGPUSupportPVRTC", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportPVRTC>);
  gx::luaClassFunction(L, "setScreenMode", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_setScreenMode>);
  gx::luaClassFunction(L, "getProcessList", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getProcessList>);
  gx::luaClassFunction(L, "getScreenBrightness", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getScreenBrightness>);
  gx::luaClassFunction(L, "gSCongLookupOriChildren", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_gSCongLookupOriChildren>);
  gx::luaClassFunction(L, "checkExternalStorage", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_checkExternalStorage>);
  gx::luaClassFunction(L, "getScreenResolution", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getScreenResolution>);
  gx::luaClassFunction(L, "getGPUManufacturer", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getGPUManufacturer>);
  gx::luaClassFunction(L, "getCPUType", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getCPUType>);
  gx::luaClassFunction(L, "getDeviceModel", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getDeviceModel>);
  gx::luaClassFunction(L, "getBatteryState", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getBatteryState>);
  gx::luaClassFunction(L, "getIDFV", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getIDFV>);
  gx::luaClassFunction(L, "isGPUSupportDXT", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportDXT>);
  gx::luaClassFunction(L, "isArm64Device", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_isArm64Device>);
  gx::luaClassFunction(L, "getIDFA", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_getIDFA>);
  gx::luaClassFunction(L, "setClipboardStr", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_setClipboardStr>);
  gx::luaClassFunction(L, "isGPUSupportETC1", gx::luaGuarded<lua_tqrnvbmkds_QDDeviceUtil_isGPUSupportETC1>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<QDDeviceUtil>("QDDeviceUtil", "QDDeviceUtil");
  return 1;
}

static int lua_tqrnvbmkds_QDPlatform_getAppVersionCode(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDPlatform::getAppVersionCode());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:getAppVersionCode", argc, 0);
}

static int lua_tqrnvbmkds_QDPlatform_getMetaDataByKey(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "QDPlatform:getMetaDataByKey") && ok;
      if (ok) {
        gx::luaPushBindingString(L, QDPlatform::getMetaDataByKey(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_QDPlatform_getMetaDataByKey", "QDPlatform:getMetaDataByKey", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:getMetaDataByKey", argc, 1);
}

static int lua_tqrnvbmkds_QDPlatform_getAppDisplayName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDPlatform::getAppDisplayName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:getAppDisplayName", argc, 0);
}

static int lua_tqrnvbmkds_QDPlatform_getBundleID(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDPlatform::getBundleID());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:getBundleID", argc, 0);
}

static int lua_tqrnvbmkds_QDPlatform_isItunesSharingEnabled(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (QDPlatform::isItunesSharingEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:isItunesSharingEnabled", argc, 0);
}

static int lua_tqrnvbmkds_QDPlatform_getCurrentPlatform(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(QDPlatform::getCurrentPlatform()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:getCurrentPlatform", argc, 0);
}

static int lua_tqrnvbmkds_QDPlatform_getAppVersionName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, QDPlatform::getAppVersionName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDPlatform:getAppVersionName", argc, 0);
}

int register_tqrnvbmkds_QDPlatform(lua_State* L) {
  tolua_usertype(L, "QDPlatform");
  gx::luaDeclareClass(L, "QDPlatform", "QDPlatform", "", nullptr);
  tolua_beginmodule(L, "QDPlatform");
  gx::luaClassFunction(L, "getAppVersionCode", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_getAppVersionCode>);
  gx::luaClassFunction(L, "getMetaDataByKey", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_getMetaDataByKey>);
  gx::luaClassFunction(L, "getAppDisplayName", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_getAppDisplayName>);
  gx::luaClassFunction(L, "getBundleID", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_getBundleID>);
  gx::luaClassFunction(L, "isItunesSharingEnabled", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_isItunesSharingEnabled>);
  gx::luaClassFunction(L, "getCurrentPlatform", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_getCurrentPlatform>);
  gx::luaClassFunction(L, "getAppVersionName", gx::luaGuarded<lua_tqrnvbmkds_QDPlatform_getAppVersionName>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<QDPlatform>("QDPlatform", "QDPlatform");
  return 1;
}

static int lua_tqrnvbmkds_QDNetworkUtil_removeNetworkStatusEventListener(lua_State* L) {
  auto* cobj = static_cast<QDNetworkUtil*>(gx::luaSelfOfType(L, "QDNetworkUtil"));
  if (cobj && cobj != QDNetworkUtil::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_QDNetworkUtil_removeNetworkStatusEventListener", "QDNetworkUtil:removeNetworkStatusEventListener", "QDNetworkUtil");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clearStatusListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "QDNetworkUtil:removeNetworkStatusEventListener", argc, 0);
}

static int lua_tqrnvbmkds_QDNetworkUtil_getNetworkStatus(lua_State* L) {
  auto* cobj = static_cast<QDNetworkUtil*>(gx::luaSelfOfType(L, "QDNetworkUtil"));
  if (cobj && cobj != QDNetworkUtil::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_QDNetworkUtil_getNetworkStatus", "QDNetworkUtil:getNetworkStatus", "QDNetworkUtil");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNetworkStatus()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "QDNetworkUtil:getNetworkStatus", argc, 0);
}

static int lua_tqrnvbmkds_QDNetworkUtil_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "QDNetworkUtil", QDNetworkUtil::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "QDNetworkUtil:getInstance", argc, 0);
}

int register_tqrnvbmkds_QDNetworkUtil(lua_State* L) {
  tolua_usertype(L, "QDNetworkUtil");
  gx::luaDeclareClass(L, "QDNetworkUtil", "QDNetworkUtil", "", nullptr);
  tolua_beginmodule(L, "QDNetworkUtil");
  gx::luaClassFunction(L, "removeNetworkStatusEventListener", gx::luaGuarded<lua_tqrnvbmkds_QDNetworkUtil_removeNetworkStatusEventListener>);
  gx::luaClassFunction(L, "getNetworkStatus", gx::luaGuarded<lua_tqrnvbmkds_QDNetworkUtil_getNetworkStatus>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_QDNetworkUtil_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<QDNetworkUtil>("QDNetworkUtil", "QDNetworkUtil");
  return 1;
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_setScOTargetMyOpen(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_setScOTargetMyOpen", "MCQDDeviceStatusListenerChildren:setScOTargetMyOpen", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "MCQDDeviceStatusListenerChildren:setScOTargetMyOpen") && ok;
      if (ok) {
        cobj->setScreenOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_setScOTargetMyOpen", "MCQDDeviceStatusListenerChildren:setScOTargetMyOpen", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:setScOTargetMyOpen", argc, 1);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_gSCongLookupOriChildren(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_gSCongLookupOriChildren", "MCQDDeviceStatusListenerChildren:gSCongLookupOriChildren", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScreenOrientation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:gSCongLookupOriChildren", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_clear(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_clear", "MCQDDeviceStatusListenerChildren:clear", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clear();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:clear", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_rScTargetTargetOrCloseEvLi(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_rScTargetTargetOrCloseEvLi", "MCQDDeviceStatusListenerChildren:rScTargetTargetOrCloseEvLi", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeScreenOrientationEventListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:rScTargetTargetOrCloseEvLi", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_init(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_init", "MCQDDeviceStatusListenerChildren:init", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->init();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:init", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_reChenLiMarkMCEvL(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_reChenLiMarkMCEvL", "MCQDDeviceStatusListenerChildren:reChenLiMarkMCEvL", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeLifecycleEventListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:reChenLiMarkMCEvL", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_remRMeWarSegisteringDNAELisInfo(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_remRMeWarSegisteringDNAELisInfo", "MCQDDeviceStatusListenerChildren:remRMeWarSegisteringDNAELisInfo", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeReceiveMemoryWarningEventListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:remRMeWarSegisteringDNAELisInfo", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    QDDeviceStatusListener::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "MCQDDeviceStatusListenerChildren:destroyInstance", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "MCQDDeviceStatusListenerChildren", QDDeviceStatusListener::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "MCQDDeviceStatusListenerChildren:getInstance", argc, 0);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addPlatSMyOriELiTime(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addPlatSMyOriELiTime", "MCQDDeviceStatusListenerChildren:addPlatSMyOriELiTime", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addScreenOrientationEventListener(nullptr);
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:addPlatSMyOriELiTime", argc, 1);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addCongRMWarEveCongLDDA(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addCongRMWarEveCongLDDA", "MCQDDeviceStatusListenerChildren:addCongRMWarEveCongLDDA", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addReceiveMemoryWarningEventListener(nullptr);
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:addCongRMWarEveCongLDDA", argc, 1);
}

static int lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addDDALiEveLMCTarget(lua_State* L) {
  auto* cobj = static_cast<QDDeviceStatusListener*>(gx::luaSelfOfType(L, "MCQDDeviceStatusListenerChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addDDALiEveLMCTarget", "MCQDDeviceStatusListenerChildren:addDDALiEveLMCTarget", "MCQDDeviceStatusListenerChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addLifecycleEventListener(nullptr);
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCQDDeviceStatusListenerChildren:addDDALiEveLMCTarget", argc, 1);
}

int register_tqrnvbmkds_MCQDDeviceStatusListenerChildren(lua_State* L) {
  tolua_usertype(L, "MCQDDeviceStatusListenerChildren");
  gx::luaDeclareClass(L, "MCQDDeviceStatusListenerChildren", "MCQDDeviceStatusListenerChildren", "gx.Ref", nullptr);
  tolua_beginmodule(L, "MCQDDeviceStatusListenerChildren");
  gx::luaClassFunction(L, "setScOTargetMyOpen", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_setScOTargetMyOpen>);
  gx::luaClassFunction(L, "gSCongLookupOriChildren", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_gSCongLookupOriChildren>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_clear>);
  gx::luaClassFunction(L, "rScTargetTargetOrCloseEvLi", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_rScTargetTargetOrCloseEvLi>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_init>);
  gx::luaClassFunction(L, "reChenLiMarkMCEvL", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_reChenLiMarkMCEvL>);
  gx::luaClassFunction(L, "remRMeWarSegisteringDNAELisInfo", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_remRMeWarSegisteringDNAELisInfo>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_getInstance>);
  gx::luaClassFunction(L, "addPlatSMyOriELiTime", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addPlatSMyOriELiTime>);
  gx::luaClassFunction(L, "addCongRMWarEveCongLDDA", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addCongRMWarEveCongLDDA>);
  gx::luaClassFunction(L, "addDDALiEveLMCTarget", gx::luaGuarded<lua_tqrnvbmkds_MCQDDeviceStatusListenerChildren_addDDALiEveLMCTarget>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<QDDeviceStatusListener>("MCQDDeviceStatusListenerChildren", "MCQDDeviceStatusListenerChildren");
  return 1;
}

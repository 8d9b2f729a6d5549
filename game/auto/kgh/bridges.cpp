// generated from bindings/kgh/bridges.bind; do not edit
#include "kgh_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/bridge/KXAudioManager.h"
#include "game/bridge/KXCameraManager.h"
#include "game/notify/KXPushNotificationCenter.h"
#include "game/user/UserSystemManager.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationAtNextTime(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationAtNextTime", "GateKXPushNotificationCenterMark:addLocalNotificationAtNextTime", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "GateKXPushNotificationCenterMark:addLocalNotificationAtNextTime") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "GateKXPushNotificationCenterMark:addLocalNotificationAtNextTime") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "GateKXPushNotificationCenterMark:addLocalNotificationAtNextTime") && ok;
      if (ok) {
        cobj->addLocalNotificationAtNextTime(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationAtNextTime", "GateKXPushNotificationCenterMark:addLocalNotificationAtNextTime", "string,string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:addLocalNotificationAtNextTime", argc, 3);
}

static int lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationSinceTime(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationSinceTime", "GateKXPushNotificationCenterMark:addLocalNotificationSinceTime", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "GateKXPushNotificationCenterMark:addLocalNotificationSinceTime") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "GateKXPushNotificationCenterMark:addLocalNotificationSinceTime") && ok;
      if (ok) {
        cobj->addLocalNotificationSinceTime(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationSinceTime", "GateKXPushNotificationCenterMark:addLocalNotificationSinceTime", "int,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:addLocalNotificationSinceTime", argc, 2);
}

static int lua_kgh_GateKXPushNotificationCenterMark_setInvalidNotificationTimeInterval(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_setInvalidNotificationTimeInterval", "GateKXPushNotificationCenterMark:setInvalidNotificationTimeInterval", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "GateKXPushNotificationCenterMark:setInvalidNotificationTimeInterval") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "GateKXPushNotificationCenterMark:setInvalidNotificationTimeInterval") && ok;
      if (ok) {
        cobj->setInvalidNotificationTimeInterval(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_GateKXPushNotificationCenterMark_setInvalidNotificationTimeInterval", "GateKXPushNotificationCenterMark:setInvalidNotificationTimeInterval", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:setInvalidNotificationTimeInterval", argc, 2);
}

static int lua_kgh_GateKXPushNotificationCenterMark_seHelperNoSNaDNAKO(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_seHelperNoSNaDNAKO", "GateKXPushNotificationCenterMark:seHelperNoSNaDNAKO", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "GateKXPushNotificationCenterMark:seHelperNoSNaDNAKO") && ok;
      if (ok) {
        cobj->setNotificationSoundName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_GateKXPushNotificationCenterMark_seHelperNoSNaDNAKO", "GateKXPushNotificationCenterMark:seHelperNoSNaDNAKO", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:seHelperNoSNaDNAKO", argc, 1);
}

static int lua_kgh_GateKXPushNotificationCenterMark_exNoActionChenGateHan(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_exNoActionChenGateHan", "GateKXPushNotificationCenterMark:exNoActionChenGateHan", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "GateKXPushNotificationCenterMark:exNoActionChenGateHan") && ok;
      if (ok) {
        cobj->notifyHandler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_GateKXPushNotificationCenterMark_exNoActionChenGateHan", "GateKXPushNotificationCenterMark:exNoActionChenGateHan", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:exNoActionChenGateHan", argc, 1);
}

static int lua_kgh_GateKXPushNotificationCenterMark_active(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_active", "GateKXPushNotificationCenterMark:active", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->active();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:active", argc, 0);
}

static int lua_kgh_GateKXPushNotificationCenterMark_remKFCAllBeingNotFLuPlat(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_remKFCAllBeingNotFLuPlat", "GateKXPushNotificationCenterMark:remKFCAllBeingNotFLuPlat", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllNotification();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:remKFCAllBeingNotFLuPlat", argc, 0);
}

static int lua_kgh_GateKXPushNotificationCenterMark_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "GateKXPushNotificationCenterMark", KXPushNotificationCenter::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GateKXPushNotificationCenterMark:getInstance", argc, 0);
}

static int lua_kgh_GateKXPushNotificationCenterMark_rAdultNotTodayMarkHan(lua_State* L) {
  auto* cobj = static_cast<KXPushNotificationCenter*>(gx::luaSelfOfType(L, "GateKXPushNotificationCenterMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_GateKXPushNotificationCenterMark_rAdultNotTodayMarkHan", "GateKXPushNotificationCenterMark:rAdultNotTodayMarkHan", "GateKXPushNotificationCenterMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "GateKXPushNotificationCenterMark:rAdultNotTodayMarkHan") && ok;
      if (ok) {
        cobj->registerNotificationHandle(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_GateKXPushNotificationCenterMark_rAdultNotTodayMarkHan", "GateKXPushNotificationCenterMark:rAdultNotTodayMarkHan", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GateKXPushNotificationCenterMark:rAdultNotTodayMarkHan", argc, 1);
}

int register_kgh_GateKXPushNotificationCenterMark(lua_State* L) {
  tolua_usertype(L, "GateKXPushNotificationCenterMark");
  gx::luaDeclareClass(L, "GateKXPushNotificationCenterMark", "GateKXPushNotificationCenterMark", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GateKXPushNotificationCenterMark");
  gx::luaClassFunction(L, "addLocalNotificationAtNextTime", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationAtNextTime>);
  gx::luaClassFunction(L, "addLocalNotificationSinceTime", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_addLocalNotificationSinceTime>);
  gx::luaClassFunction(L, "setInvalidNotificationTimeInterval", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_setInvalidNotificationTimeInterval>);
  gx::luaClassFunction(L, "seHelperNoSNaDNAKO", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_seHelperNoSNaDNAKO>);
  gx::luaClassFunction(L, "exNoActionChenGateHan", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_exNoActionChenGateHan>);
  gx::luaClassFunction(L, "active", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_active>);
  gx::luaClassFunction(L, "remKFCAllBeingNotFLuPlat", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_remKFCAllBeingNotFLuPlat>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_getInstance>);
  gx::luaClassFunction(L, "rAdultNotTodayMarkHan", gx::luaGuarded<lua_kgh_GateKXPushNotificationCenterMark_rAdultNotTodayMarkHan>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<KXPushNotificationCenter>("GateKXPushNotificationCenterMark", "GateKXPushNotificationCenterMark");
  return 1;
}

static int lua_kgh_UserSystemManager_isInited(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_isInited", "UserSystemManager:isInited", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isInited()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:isInited", argc, 0);
}

static int lua_kgh_UserSystemManager_openUserCenter(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_openUserCenter", "UserSystemManager:openUserCenter", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->openUserCenter();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:openUserCenter", argc, 0);
}

static int lua_kgh_UserSystemManager_hasUserCenter(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_hasUserCenter", "UserSystemManager:hasUserCenter", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasUserCenter()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:hasUserCenter", argc, 0);
}

static int lua_kgh_UserSystemManager_isLogined(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_isLogined", "UserSystemManager:isLogined", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isLogined()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:isLogined", argc, 0);
}

static int lua_kgh_UserSystemManager_getAppID(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_getAppID", "UserSystemManager:getAppID", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getAppID());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:getAppID", argc, 0);
}

static int lua_kgh_UserSystemManager_update(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_update", "UserSystemManager:update", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "UserSystemManager:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_UserSystemManager_update", "UserSystemManager:update", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:update", argc, 1);
}

static int lua_kgh_UserSystemManager_setDeviceOrientation(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_setDeviceOrientation", "UserSystemManager:setDeviceOrientation", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "UserSystemManager:setDeviceOrientation") && ok;
      if (ok) {
        cobj->setDeviceOrientation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_UserSystemManager_setDeviceOrientation", "UserSystemManager:setDeviceOrientation", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:setDeviceOrientation", argc, 1);
}

static int lua_kgh_UserSystemManager_gameEnd(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_gameEnd", "UserSystemManager:gameEnd", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->gameEnd();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:gameEnd", argc, 0);
}

static int lua_kgh_UserSystemManager_logout(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_logout", "UserSystemManager:logout", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->logout();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:logout", argc, 0);
}

static int lua_kgh_UserSystemManager_extraAPI(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_extraAPI", "UserSystemManager:extraAPI", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "UserSystemManager:extraAPI") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "UserSystemManager:extraAPI") && ok;
      if (ok) {
        cobj->extraAPI(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_UserSystemManager_extraAPI", "UserSystemManager:extraAPI", "int,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:extraAPI", argc, 2);
}

static int lua_kgh_UserSystemManager_openURL(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_openURL", "UserSystemManager:openURL", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "UserSystemManager:openURL") && ok;
      if (ok) {
        cobj->openURL(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_UserSystemManager_openURL", "UserSystemManager:openURL", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:openURL", argc, 1);
}

static int lua_kgh_UserSystemManager_login(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_login", "UserSystemManager:login", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->login();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:login", argc, 0);
}

static int lua_kgh_UserSystemManager_getAppKey(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_getAppKey", "UserSystemManager:getAppKey", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getAppKey());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:getAppKey", argc, 0);
}

static int lua_kgh_UserSystemManager_getChannelId(lua_State* L) {
  auto* cobj = static_cast<UserSystemManager*>(gx::luaSelfOfType(L, "UserSystemManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_UserSystemManager_getChannelId", "UserSystemManager:getChannelId", "UserSystemManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getChannelId());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "UserSystemManager:getChannelId", argc, 0);
}

static int lua_kgh_UserSystemManager_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "UserSystemManager", UserSystemManager::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "UserSystemManager:getInstance", argc, 0);
}

int register_kgh_UserSystemManager(lua_State* L) {
  tolua_usertype(L, "UserSystemManager");
  gx::luaDeclareClass(L, "UserSystemManager", "UserSystemManager", "gx.Ref", nullptr);
  tolua_beginmodule(L, "UserSystemManager");
  gx::luaClassFunction(L, "isInited", gx::luaGuarded<lua_kgh_UserSystemManager_isInited>);
  gx::luaClassFunction(L, "openUserCenter", gx::luaGuarded<lua_kgh_UserSystemManager_openUserCenter>);
  gx::luaClassFunction(L, "hasUserCenter", gx::luaGuarded<lua_kgh_UserSystemManager_hasUserCenter>);
  gx::luaClassFunction(L, "isLogined", gx::luaGuarded<lua_kgh_UserSystemManager_isLogined>);
  gx::luaClassFunction(L, "getAppID", gx::luaGuarded<lua_kgh_UserSystemManager_getAppID>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_kgh_UserSystemManager_update>);
  gx::luaClassFunction(L, "setDeviceOrientation", gx::luaGuarded<lua_kgh_UserSystemManager_setDeviceOrientation>);
  gx::luaClassFunction(L, "gameEnd", gx::luaGuarded<lua_kgh_UserSystemManager_gameEnd>);
  gx::luaClassFunction(L, "logout", gx::luaGuarded<lua_kgh_UserSystemManager_logout>);
  gx::luaClassFunction(L, "extraAPI", gx::luaGuarded<lua_kgh_UserSystemManager_extraAPI>);
  gx::luaClassFunction(L, "openURL", gx::luaGuarded<lua_kgh_UserSystemManager_openURL>);
  gx::luaClassFunction(L, "login", gx::luaGuarded<lua_kgh_UserSystemManager_login>);
  gx::luaClassFunction(L, "getAppKey", gx::luaGuarded<lua_kgh_UserSystemManager_getAppKey>);
  gx::luaClassFunction(L, "getChannelId", gx::luaGuarded<lua_kgh_UserSystemManager_getChannelId>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_kgh_UserSystemManager_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<UserSystemManager>("UserSystemManager", "UserSystemManager");
  return 1;
}

static int lua_kgh_MCKXCameraManagerVM_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new KXCameraManager();
    made->autorelease();
    luaconv_push_object(L, "MCKXCameraManagerVM", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCKXCameraManagerVM:MCKXCameraManagerVM", argc, 0);
}

static int lua_kgh_MCKXCameraManagerVM_opeHisMyCHelper(lua_State* L) {
  auto* cobj = static_cast<KXCameraManager*>(gx::luaSelfOfType(L, "MCKXCameraManagerVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_MCKXCameraManagerVM_opeHisMyCHelper", "MCKXCameraManagerVM:opeHisMyCHelper", "MCKXCameraManagerVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MCKXCameraManagerVM:opeHisMyCHelper") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "MCKXCameraManagerVM:opeHisMyCHelper") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "MCKXCameraManagerVM:opeHisMyCHelper") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "MCKXCameraManagerVM:opeHisMyCHelper") && ok;
      if (ok) {
        cobj->openCamera(arg1.c_str(),arg2,arg3,arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_MCKXCameraManagerVM_opeHisMyCHelper", "MCKXCameraManagerVM:opeHisMyCHelper", "string,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCKXCameraManagerVM:opeHisMyCHelper", argc, 4);
}

static int lua_kgh_MCKXCameraManagerVM_opeBBCAlbActionSegistering(lua_State* L) {
  auto* cobj = static_cast<KXCameraManager*>(gx::luaSelfOfType(L, "MCKXCameraManagerVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_MCKXCameraManagerVM_opeBBCAlbActionSegistering", "MCKXCameraManagerVM:opeBBCAlbActionSegistering", "MCKXCameraManagerVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MCKXCameraManagerVM:opeBBCAlbActionSegistering") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "MCKXCameraManagerVM:opeBBCAlbActionSegistering") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "MCKXCameraManagerVM:opeBBCAlbActionSegistering") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "MCKXCameraManagerVM:opeBBCAlbActionSegistering") && ok;
      if (ok) {
        cobj->openAlbum(arg1.c_str(),arg2,arg3,arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_MCKXCameraManagerVM_opeBBCAlbActionSegistering", "MCKXCameraManagerVM:opeBBCAlbActionSegistering", "string,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCKXCameraManagerVM:opeBBCAlbActionSegistering", argc, 4);
}

static int lua_kgh_MCKXCameraManagerVM_getCaptureHandler(lua_State* L) {
  auto* cobj = static_cast<KXCameraManager*>(gx::luaSelfOfType(L, "MCKXCameraManagerVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_MCKXCameraManagerVM_getCaptureHandler", "MCKXCameraManagerVM:getCaptureHandler", "MCKXCameraManagerVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCapturedImageHandler()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCKXCameraManagerVM:getCaptureHandler", argc, 0);
}

static int lua_kgh_MCKXCameraManagerVM_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "MCKXCameraManagerVM", KXCameraManager::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "MCKXCameraManagerVM:getInstance", argc, 0);
}

static int lua_kgh_MCKXCameraManagerVM_regCapTimeCBAHanKFC(lua_State* L) {
  auto* cobj = static_cast<KXCameraManager*>(gx::luaSelfOfType(L, "MCKXCameraManagerVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_MCKXCameraManagerVM_regCapTimeCBAHanKFC", "MCKXCameraManagerVM:regCapTimeCBAHanKFC", "MCKXCameraManagerVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "MCKXCameraManagerVM:regCapTimeCBAHanKFC") && ok;
      if (ok) {
        cobj->setCapturedImageHandler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_MCKXCameraManagerVM_regCapTimeCBAHanKFC", "MCKXCameraManagerVM:regCapTimeCBAHanKFC", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCKXCameraManagerVM:regCapTimeCBAHanKFC", argc, 1);
}

static int lua_kgh_MCKXCameraManagerVM_uTargetShiftGateH(lua_State* L) {
  auto* cobj = static_cast<KXCameraManager*>(gx::luaSelfOfType(L, "MCKXCameraManagerVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_MCKXCameraManagerVM_uTargetShiftGateH", "MCKXCameraManagerVM:uTargetShiftGateH", "MCKXCameraManagerVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "MCKXCameraManagerVM:uTargetShiftGateH") && ok;
      if (ok) {
        cobj->unregisterHandler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_MCKXCameraManagerVM_uTargetShiftGateH", "MCKXCameraManagerVM:uTargetShiftGateH", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MCKXCameraManagerVM:uTargetShiftGateH", argc, 1);
}

int register_kgh_MCKXCameraManagerVM(lua_State* L) {
  tolua_usertype(L, "MCKXCameraManagerVM");
  gx::luaDeclareClass(L, "MCKXCameraManagerVM", "MCKXCameraManagerVM", "gx.Ref", nullptr);
  tolua_beginmodule(L, "MCKXCameraManagerVM");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_constructor>);
  gx::luaClassFunction(L, "opeHisMyCHelper", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_opeHisMyCHelper>);
  gx::luaClassFunction(L, "opeBBCAlbActionSegistering", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_opeBBCAlbActionSegistering>);
  gx::luaClassFunction(L, "getCaptureHandler", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_getCaptureHandler>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_getInstance>);
  gx::luaClassFunction(L, "regCapTimeCBAHanKFC", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_regCapTimeCBAHanKFC>);
  gx::luaClassFunction(L, "uTargetShiftGateH", gx::luaGuarded<lua_kgh_MCKXCameraManagerVM_uTargetShiftGateH>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<KXCameraManager>("MCKXCameraManagerVM", "MCKXCameraManagerVM");
  return 1;
}

static int lua_kgh_SomethingKXAudioManagerSomething_canDNAParentReKFC(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_canDNAParentReKFC", "SomethingKXAudioManagerSomething:canDNAParentReKFC", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isRecording()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:canDNAParentReKFC", argc, 0);
}

static int lua_kgh_SomethingKXAudioManagerSomething_getRecordHandler(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_getRecordHandler", "SomethingKXAudioManagerSomething:getRecordHandler", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRecordHandler()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:getRecordHandler", argc, 0);
}

static int lua_kgh_SomethingKXAudioManagerSomething_stoTimeRecMyKO(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_stoTimeRecMyKO", "SomethingKXAudioManagerSomething:stoTimeRecMyKO", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopRecord();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:stoTimeRecMyKO", argc, 0);
}

static int lua_kgh_SomethingKXAudioManagerSomething_stMarkRBBCSomething(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_stMarkRBBCSomething", "SomethingKXAudioManagerSomething:stMarkRBBCSomething", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingKXAudioManagerSomething:stMarkRBBCSomething") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->startRecord(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_SomethingKXAudioManagerSomething_stMarkRBBCSomething", "SomethingKXAudioManagerSomething:stMarkRBBCSomething", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:stMarkRBBCSomething", argc, 1);
}

static int lua_kgh_SomethingKXAudioManagerSomething_sInfoChildrenPFloder(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_sInfoChildrenPFloder", "SomethingKXAudioManagerSomething:sInfoChildrenPFloder", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingKXAudioManagerSomething:sInfoChildrenPFloder") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->startPlay(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_SomethingKXAudioManagerSomething_sInfoChildrenPFloder", "SomethingKXAudioManagerSomething:sInfoChildrenPFloder", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:sInfoChildrenPFloder", argc, 1);
}

static int lua_kgh_SomethingKXAudioManagerSomething_getPlayHandler(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_getPlayHandler", "SomethingKXAudioManagerSomething:getPlayHandler", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPlayHandler()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:getPlayHandler", argc, 0);
}

static int lua_kgh_SomethingKXAudioManagerSomething_stMarkPlRNAChildren(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_stMarkPlRNAChildren", "SomethingKXAudioManagerSomething:stMarkPlRNAChildren", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopPlay();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:stMarkPlRNAChildren", argc, 0);
}

static int lua_kgh_SomethingKXAudioManagerSomething_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "SomethingKXAudioManagerSomething", KXAudioManager::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "SomethingKXAudioManagerSomething:getInstance", argc, 0);
}

static int lua_kgh_SomethingKXAudioManagerSomething_regPlatPlaKFCHanHis(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_regPlatPlaKFCHanHis", "SomethingKXAudioManagerSomething:regPlatPlaKFCHanHis", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "SomethingKXAudioManagerSomething:regPlatPlaKFCHanHis") && ok;
      if (ok) {
        cobj->setPlayHandler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_SomethingKXAudioManagerSomething_regPlatPlaKFCHanHis", "SomethingKXAudioManagerSomething:regPlatPlaKFCHanHis", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:regPlatPlaKFCHanHis", argc, 1);
}

static int lua_kgh_SomethingKXAudioManagerSomething_rRHaFloderCBAAlt(lua_State* L) {
  auto* cobj = static_cast<KXAudioManager*>(gx::luaSelfOfType(L, "SomethingKXAudioManagerSomething"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_kgh_SomethingKXAudioManagerSomething_rRHaFloderCBAAlt", "SomethingKXAudioManagerSomething:rRHaFloderCBAAlt", "SomethingKXAudioManagerSomething");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "SomethingKXAudioManagerSomething:rRHaFloderCBAAlt") && ok;
      if (ok) {
        cobj->setRecordHandler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_kgh_SomethingKXAudioManagerSomething_rRHaFloderCBAAlt", "SomethingKXAudioManagerSomething:rRHaFloderCBAAlt", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingKXAudioManagerSomething:rRHaFloderCBAAlt", argc, 1);
}

int register_kgh_SomethingKXAudioManagerSomething(lua_State* L) {
  tolua_usertype(L, "SomethingKXAudioManagerSomething");
  gx::luaDeclareClass(L, "SomethingKXAudioManagerSomething", "SomethingKXAudioManagerSomething", "gx.Ref", nullptr);
  tolua_beginmodule(L, "SomethingKXAudioManagerSomething");
  gx::luaClassFunction(L, "canDNAParentReKFC", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_canDNAParentReKFC>);
  gx::luaClassFunction(L, "getRecordHandler", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_getRecordHandler>);
  gx::luaClassFunction(L, "stoTimeRecMyKO", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_stoTimeRecMyKO>);
  gx::luaClassFunction(L, "stMarkRBBCSomething", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_stMarkRBBCSomething>);
  gx::luaClassFunction(L, "sInfoChildrenPFloder", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_sInfoChildrenPFloder>);
  gx::luaClassFunction(L, "getPlayHandler", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_getPlayHandler>);
  gx::luaClassFunction(L, "stMarkPlRNAChildren", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_stMarkPlRNAChildren>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_getInstance>);
  gx::luaClassFunction(L, "regPlatPlaKFCHanHis", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_regPlatPlaKFCHanHis>);
  gx::luaClassFunction(L, "rRHaFloderCBAAlt", gx::luaGuarded<lua_kgh_SomethingKXAudioManagerSomething_rRHaFloderCBAAlt>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<KXAudioManager>("SomethingKXAudioManagerSomething", "SomethingKXAudioManagerSomething");
  return 1;
}

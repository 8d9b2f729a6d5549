// generated from bindings/zul/setting.bind; do not edit
#include "zul_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Value.h"
#include "base/Vec3.h"
#include "game/SkinScriptSupport.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_zul_AltSkinSettingShield_gParentShaFloderVMA(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::SkinSetting::getShadowParam1()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:gParentShaFloderVMA", argc, 0);
}

static int lua_zul_AltSkinSettingShield_setFPRNASShieldNBA(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:setFPRNASShieldNBA") && ok;
      if (ok) {
        gx::SkinSetting::setFrameRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setFPRNASShieldNBA", "AltSkinSettingShield:setFPRNASShieldNBA", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setFPRNASShieldNBA", argc, 1);
}

static int lua_zul_AltSkinSettingShield_setCloseInfoFResPaChildren(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "AltSkinSettingShield:setCloseInfoFResPaChildren") && ok;
      if (ok) {
        gx::SkinSetting::setFlowResourcePath(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setCloseInfoFResPaChildren", "AltSkinSettingShield:setCloseInfoFResPaChildren", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setCloseInfoFResPaChildren", argc, 1);
}

static int lua_zul_AltSkinSettingShield_setBBCVMFEKO(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "AltSkinSettingShield:setBBCVMFEKO") && ok;
      if (ok) {
        gx::SkinSetting::setScriptSwitch(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setBBCVMFEKO", "AltSkinSettingShield:setBBCVMFEKO", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setBBCVMFEKO", argc, 1);
}

static int lua_zul_AltSkinSettingShield_isFloderHokerFEnaChen(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::SkinSetting::isScriptSwitch()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:isFloderHokerFEnaChen", argc, 0);
}

static int lua_zul_AltSkinSettingShield_getMeshFileName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, gx::SkinSetting::getMeshFileName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getMeshFileName", argc, 0);
}

static int lua_zul_AltSkinSettingShield_seRNAHisLiWeiNum(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:seRNAHisLiWeiNum") && ok;
      if (ok) {
        gx::SkinSetting::setScriptValue(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_seRNAHisLiWeiNum", "AltSkinSettingShield:seRNAHisLiWeiNum", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:seRNAHisLiWeiNum", argc, 1);
}

static int lua_zul_AltSkinSettingShield_getPreloadActionNames(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_string(L, gx::SkinSetting::getPreloadActionNames());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getPreloadActionNames", argc, 0);
}

static int lua_zul_AltSkinSettingShield_getChildrenVMFPDNAS(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::SkinSetting::getFrameRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getChildrenVMFPDNAS", argc, 0);
}

static int lua_zul_AltSkinSettingShield_setBBCCCUSKFCAng(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "AltSkinSettingShield:setBBCCCUSKFCAng") && ok;
      if (ok) {
        gx::SkinSetting::setShadowParam1(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setBBCCCUSKFCAng", "AltSkinSettingShield:setBBCCCUSKFCAng", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setBBCCCUSKFCAng", argc, 1);
}

static int lua_zul_AltSkinSettingShield_getLightColor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:getLightColor") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, tolvik::skinLightColor(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_getLightColor", "AltSkinSettingShield:getLightColor", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getLightColor", argc, 1);
}

static int lua_zul_AltSkinSettingShield_gSegisteringLNChenTarget(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::SkinSetting::getScriptValue()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:gSegisteringLNChenTarget", argc, 0);
}

static int lua_zul_AltSkinSettingShield_setLiCoRNAShieldHelper(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Vec3 arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:setLiCoRNAShieldHelper") && ok;
      ok = luaconv_read_vec3(L, 3, &arg2, "AltSkinSettingShield:setLiCoRNAShieldHelper") && ok;
      if (ok) {
        tolvik::setSkinLightColor(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setLiCoRNAShieldHelper", "AltSkinSettingShield:setLiCoRNAShieldHelper", "int,Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setLiCoRNAShieldHelper", argc, 2);
}

static int lua_zul_AltSkinSettingShield_isShadowEnabled(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::SkinSetting::isShadowEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:isShadowEnabled", argc, 0);
}

static int lua_zul_AltSkinSettingShield_setBeingLPIntervalRemove(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:setBeingLPIntervalRemove") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "AltSkinSettingShield:setBeingLPIntervalRemove") && ok;
      if (ok) {
        tolvik::setSkinLightPower(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setBeingLPIntervalRemove", "AltSkinSettingShield:setBeingLPIntervalRemove", "int,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setBeingLPIntervalRemove", argc, 2);
}

static int lua_zul_AltSkinSettingShield_getLightDirection(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:getLightDirection") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, tolvik::skinLightDirection(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_getLightDirection", "AltSkinSettingShield:getLightDirection", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getLightDirection", argc, 1);
}

static int lua_zul_AltSkinSettingShield_getVersion(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::SkinSetting::getVersion()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getVersion", argc, 0);
}

static int lua_zul_AltSkinSettingShield_getShadowColor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushValueOrNil(L, tolvik::skinShadowColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getShadowColor", argc, 0);
}

static int lua_zul_AltSkinSettingShield_seKOCongLigDirPlat(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Vec3 arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:seKOCongLigDirPlat") && ok;
      ok = luaconv_read_vec3(L, 3, &arg2, "AltSkinSettingShield:seKOCongLigDirPlat") && ok;
      if (ok) {
        tolvik::setSkinLightDirection(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_seKOCongLigDirPlat", "AltSkinSettingShield:seKOCongLigDirPlat", "int,Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:seKOCongLigDirPlat", argc, 2);
}

static int lua_zul_AltSkinSettingShield_geSSomethingLeOpenDDA(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::SkinSetting::getShadowParam2()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:geSSomethingLeOpenDDA", argc, 0);
}

static int lua_zul_AltSkinSettingShield_geLigGateGatePowCong(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "AltSkinSettingShield:geLigGateGatePowCong") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, tolvik::skinLightPower(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_geLigGateGatePowCong", "AltSkinSettingShield:geLigGateGatePowCong", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:geLigGateGatePowCong", argc, 1);
}

static int lua_zul_AltSkinSettingShield_getFlowResourcePath(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, gx::SkinSetting::getFlowResourcePath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:getFlowResourcePath", argc, 0);
}

static int lua_zul_AltSkinSettingShield_setShaShieldOpenKFCLe(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "AltSkinSettingShield:setShaShieldOpenKFCLe") && ok;
      if (ok) {
        gx::SkinSetting::setShadowParam2(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_setShaShieldOpenKFCLe", "AltSkinSettingShield:setShaShieldOpenKFCLe", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:setShaShieldOpenKFCLe", argc, 1);
}

static int lua_zul_AltSkinSettingShield_seMCTimeSCoTarget(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "AltSkinSettingShield:seMCTimeSCoTarget") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "AltSkinSettingShield:seMCTimeSCoTarget") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "AltSkinSettingShield:seMCTimeSCoTarget") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "AltSkinSettingShield:seMCTimeSCoTarget") && ok;
      if (ok) {
        gx::SkinSetting::setShadowColor(arg1,arg2,arg3,arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_seMCTimeSCoTarget", "AltSkinSettingShield:seMCTimeSCoTarget", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:seMCTimeSCoTarget", argc, 4);
}

static int lua_zul_AltSkinSettingShield_sTimeShFloderGateE(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "AltSkinSettingShield:sTimeShFloderGateE") && ok;
      if (ok) {
        gx::SkinSetting::setShadowEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_sTimeShFloderGateE", "AltSkinSettingShield:sTimeShFloderGateE", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:sTimeShFloderGateE", argc, 1);
}

static int lua_zul_AltSkinSettingShield_seCCUMeDDAFilNaParent(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "AltSkinSettingShield:seCCUMeDDAFilNaParent") && ok;
      if (ok) {
        gx::SkinSetting::setMeshFileName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_seCCUMeDDAFilNaParent", "AltSkinSettingShield:seCCUMeDDAFilNaParent", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:seCCUMeDDAFilNaParent", argc, 1);
}

static int lua_zul_AltSkinSettingShield_sPrANHelperOpenChildren(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::vector<std::string> arg1{};
      bool ok = true;
      ok = luaconv_read_std_vector_string(L, 2, &arg1, "AltSkinSettingShield:sPrANHelperOpenChildren") && ok;
      if (ok) {
        gx::SkinSetting::setPreloadActionNames(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinSettingShield_sPrANHelperOpenChildren", "AltSkinSettingShield:sPrANHelperOpenChildren", "string array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "AltSkinSettingShield:sPrANHelperOpenChildren", argc, 1);
}

int register_zul_SkinSetting(lua_State* L) {
  tolua_usertype(L, "AltSkinSettingShield");
  gx::luaDeclareClass(L, "AltSkinSettingShield", "AltSkinSettingShield", "", nullptr);
  tolua_beginmodule(L, "AltSkinSettingShield");
  gx::luaClassFunction(L, "gParentShaFloderVMA", gx::luaGuarded<lua_zul_AltSkinSettingShield_gParentShaFloderVMA>);
  gx::luaClassFunction(L, "setFPRNASShieldNBA", gx::luaGuarded<lua_zul_AltSkinSettingShield_setFPRNASShieldNBA>);
  gx::luaClassFunction(L, "setCloseInfoFResPaChildren", gx::luaGuarded<lua_zul_AltSkinSettingShield_setCloseInfoFResPaChildren>);
  gx::luaClassFunction(L, "setBBCVMFEKO", gx::luaGuarded<lua_zul_AltSkinSettingShield_setBBCVMFEKO>);
  gx::luaClassFunction(L, "isFloderHokerFEnaChen", gx::luaGuarded<lua_zul_AltSkinSettingShield_isFloderHokerFEnaChen>);
  gx::luaClassFunction(L, "getMeshFileName", gx::luaGuarded<lua_zul_AltSkinSettingShield_getMeshFileName>);
  gx::luaClassFunction(L, "seRNAHisLiWeiNum", gx::luaGuarded<lua_zul_AltSkinSettingShield_seRNAHisLiWeiNum>);
  gx::luaClassFunction(L, "getPreloadActionNames", gx::luaGuarded<lua_zul_AltSkinSettingShield_getPreloadActionNames>);
  gx::luaClassFunction(L, "getChildrenVMFPDNAS", gx::luaGuarded<lua_zul_AltSkinSettingShield_getChildrenVMFPDNAS>);
  gx::luaClassFunction(L, "setBBCCCUSKFCAng", gx::luaGuarded<lua_zul_AltSkinSettingShield_setBBCCCUSKFCAng>);
  gx::luaClassFunction(L, "getLightColor", gx::luaGuarded<lua_zul_AltSkinSettingShield_getLightColor>);
  gx::luaClassFunction(L, "gSegisteringLNChenTarget", gx::luaGuarded<lua_zul_AltSkinSettingShield_gSegisteringLNChenTarget>);
  gx::luaClassFunction(L, "setLiCoRNAShieldHelper", gx::luaGuarded<lua_zul_AltSkinSettingShield_setLiCoRNAShieldHelper>);
  gx::luaClassFunction(L, "isShadowEnabled", gx::luaGuarded<lua_zul_AltSkinSettingShield_isShadowEnabled>);
  gx::luaClassFunction(L, "setBeingLPIntervalRemove", gx::luaGuarded<lua_zul_AltSkinSettingShield_setBeingLPIntervalRemove>);
  gx::luaClassFunction(L, "getLightDirection", gx::luaGuarded<lua_zul_AltSkinSettingShield_getLightDirection>);
  gx::luaClassFunction(L, "getVersion", gx::luaGuarded<lua_zul_AltSkinSettingShield_getVersion>);
  gx::luaClassFunction(L, "getShadowColor", gx::luaGuarded<lua_zul_AltSkinSettingShield_getShadowColor>);
  gx::luaClassFunction(L, "seKOCongLigDirPlat", gx::luaGuarded<lua_zul_AltSkinSettingShield_seKOCongLigDirPlat>);
  gx::luaClassFunction(L, "geSSomethingLeOpenDDA", gx::luaGuarded<lua_zul_AltSkinSettingShield_geSSomethingLeOpenDDA>);
  gx::luaClassFunction(L, "geLigGateGatePowCong", gx::luaGuarded<lua_zul_AltSkinSettingShield_geLigGateGatePowCong>);
  gx::luaClassFunction(L, "getFlowResourcePath", gx::luaGuarded<lua_zul_AltSkinSettingShield_getFlowResourcePath>);
  gx::luaClassFunction(L, "setShaShieldOpenKFCLe", gx::luaGuarded<lua_zul_AltSkinSettingShield_setShaShieldOpenKFCLe>);
  gx::luaClassFunction(L, "seMCTimeSCoTarget", gx::luaGuarded<lua_zul_AltSkinSettingShield_seMCTimeSCoTarget>);
  gx::luaClassFunction(L, "sTimeShFloderGateE", gx::luaGuarded<lua_zul_AltSkinSettingShield_sTimeShFloderGateE>);
  gx::luaClassFunction(L, "seCCUMeDDAFilNaParent", gx::luaGuarded<lua_zul_AltSkinSettingShield_seCCUMeDDAFilNaParent>);
  gx::luaClassFunction(L, "sPrANHelperOpenChildren", gx::luaGuarded<lua_zul_AltSkinSettingShield_sPrANHelperOpenChildren>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinSetting>("AltSkinSettingShield", "AltSkinSettingShield");
  return 1;
}

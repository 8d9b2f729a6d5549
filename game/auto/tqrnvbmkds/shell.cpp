// generated from bindings/tqrnvbmkds/shell.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/KXEngineUtil.h"
#include "game/Tolvik.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_CCUTolvikChildren_puActionGamWeiHoker(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_puActionGamWeiHoker", "GXUTolvikChildren:puActionGamWeiHoker", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->purgeGame();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:puActionGamWeiHoker", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_run(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_run", "GXUTolvikChildren:run", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->run();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:run", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_geUpDNAInCBAFWeiP(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_geUpDNAInCBAFWeiP", "GXUTolvikChildren:geUpDNAInCBAFWeiP", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getUpdateInfoPath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:geUpDNAInCBAFWeiP", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_reEntFoBGrInfoEvDescLiAlt(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_reEntFoBGrInfoEvDescLiAlt", "GXUTolvikChildren:reEntFoBGrInfoEvDescLiAlt", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeEnterForeBackGroundEventListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:reEntFoBGrInfoEvDescLiAlt", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_geAltUpAdultFolRNAPa(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_geAltUpAdultFolRNAPa", "GXUTolvikChildren:geAltUpAdultFolRNAPa", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getUpdateFolderPath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:geAltUpAdultFolRNAPa", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_doEntTimeFoFloderBGrDNA(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_doEntTimeFoFloderBGrDNA", "GXUTolvikChildren:doEntTimeFoFloderBGrDNA", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "GXUTolvikChildren:doEntTimeFoFloderBGrDNA") && ok;
      if (ok) {
        cobj->dispatchEnterForeBackGround(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_CCUTolvikChildren_doEntTimeFoFloderBGrDNA", "GXUTolvikChildren:doEntTimeFoFloderBGrDNA", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:doEntTimeFoFloderBGrDNA", argc, 1);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_getStringLength(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "GXUTolvikChildren:getStringLength") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(Tolvik::getStringLength(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_CCUTolvikChildren_getStringLength", "GXUTolvikChildren:getStringLength", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:getStringLength", argc, 1);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "GXUTolvikChildren", Tolvik::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:getInstance", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_gActionApVMVeYour(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, Tolvik::getAppVersion());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:gActionApVMVeYour", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_getTextNewlineInfoByPixel(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      int32_t arg1{};
      int32_t arg2{};
      std::string arg3{};
      std::string arg4{};
      double arg5{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "GXUTolvikChildren:getTextNewlineInfoByPixel") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "GXUTolvikChildren:getTextNewlineInfoByPixel") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "GXUTolvikChildren:getTextNewlineInfoByPixel") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "GXUTolvikChildren:getTextNewlineInfoByPixel") && ok;
      ok = luaconv_read_number(L, 6, &arg5, "GXUTolvikChildren:getTextNewlineInfoByPixel") && ok;
      if (ok) {
        luaconv_push_std_vector_string(L, Tolvik::getTextNewlineInfoByPixel(arg1,arg2,arg3,arg4,static_cast<float>(arg5)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_CCUTolvikChildren_getTextNewlineInfoByPixel", "GXUTolvikChildren:getTextNewlineInfoByPixel", "int,int,string,string,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:getTextNewlineInfoByPixel", argc, 5);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_geEngCCUVerBeingShift(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(Tolvik::getEngineVersionCode()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:geEngCCUVerBeingShift", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_deDescRMMCCCUIns(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    Tolvik::stopNetworkTick();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:deDescRMMCCCUIns", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_getLuShiftYourScTyBeing(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(Tolvik::getLuaScriptType()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:getLuShiftYourScTyBeing", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_getLuaDirectory(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, Tolvik::getLuaDirectory());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUTolvikChildren:getLuaDirectory", argc, 0);
}

static int lua_tqrnvbmkds_CCUTolvikChildren_adCtrlEntLookupForBacWeiGroEveLis(lua_State* L) {
  auto* cobj = static_cast<Tolvik*>(gx::luaSelfOfType(L, "GXUTolvikChildren"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_CCUTolvikChildren_adCtrlEntLookupForBacWeiGroEveLis", "GXUTolvikChildren:adCtrlEntLookupForBacWeiGroEveLis", "GXUTolvikChildren");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEnterForeBackGroundEventListener(nullptr);
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUTolvikChildren:adCtrlEntLookupForBacWeiGroEveLis", argc, 1);
}

int register_tqrnvbmkds_GXUTolvikChildren(lua_State* L) {
  tolua_usertype(L, "GXUTolvikChildren");
  gx::luaDeclareClass(L, "GXUTolvikChildren", "GXUTolvikChildren", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GXUTolvikChildren");
  gx::luaClassFunction(L, "puActionGamWeiHoker", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_puActionGamWeiHoker>);
  gx::luaClassFunction(L, "run", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_run>);
  gx::luaClassFunction(L, "geUpDNAInCBAFWeiP", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_geUpDNAInCBAFWeiP>);
  gx::luaClassFunction(L, "reEntFoBGrInfoEvDescLiAlt", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_reEntFoBGrInfoEvDescLiAlt>);
  gx::luaClassFunction(L, "geAltUpAdultFolRNAPa", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_geAltUpAdultFolRNAPa>);
  gx::luaClassFunction(L, "doEntTimeFoFloderBGrDNA", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_doEntTimeFoFloderBGrDNA>);
  gx::luaClassFunction(L, "getStringLength", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_getStringLength>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_getInstance>);
  gx::luaClassFunction(L, "gActionApVMVeYour", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_gActionApVMVeYour>);
  gx::luaClassFunction(L, "getTextNewlineInfoByPixel", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_getTextNewlineInfoByPixel>);
  gx::luaClassFunction(L, "geEngCCUVerBeingShift", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_geEngCCUVerBeingShift>);
  gx::luaClassFunction(L, "deDescRMMCCCUIns", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_deDescRMMCCCUIns>);
  gx::luaClassFunction(L, "getLuShiftYourScTyBeing", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_getLuShiftYourScTyBeing>);
  gx::luaClassFunction(L, "getLuaDirectory", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_getLuaDirectory>);
  gx::luaClassFunction(L, "adCtrlEntLookupForBacWeiGroEveLis", gx::luaGuarded<lua_tqrnvbmkds_CCUTolvikChildren_adCtrlEntLookupForBacWeiGroEveLis>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<Tolvik>("GXUTolvikChildren", "GXUTolvikChildren");
  return 1;
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new KXEngineUtil();
    made->autorelease();
    luaconv_push_object(L, "MyKXEngineUtilTarget", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:MyKXEngineUtilTarget", argc, 0);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_rDNAFCloseSomething(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_rDNAFCloseSomething", "MyKXEngineUtilTarget:rDNAFCloseSomething", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:rDNAFCloseSomething") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "MyKXEngineUtilTarget:rDNAFCloseSomething") && ok;
      if (ok) {
        tolua_pushboolean(L, (KXEngineUtil::renameFile(arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_rDNAFCloseSomething", "MyKXEngineUtilTarget:rDNAFCloseSomething", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:rDNAFCloseSomething", argc, 2);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_unInNetInfRemoveKOHan(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_unInNetInfRemoveKOHan", "MyKXEngineUtilTarget:unInNetInfRemoveKOHan", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unregisterInvokeInfoHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:unInNetInfRemoveKOHan", argc, 0);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_sIFlagIHisMy(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_sIFlagIHisMy", "MyKXEngineUtilTarget:sIFlagIHisMy", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "MyKXEngineUtilTarget:sIFlagIHisMy") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "MyKXEngineUtilTarget:sIFlagIHisMy") && ok;
      if (ok) {
        cobj->reportInvokeInfo(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_sIFlagIHisMy", "MyKXEngineUtilTarget:sIFlagIHisMy", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:sIFlagIHisMy", argc, 2);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_filGateSChildrenDDA(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_filGateSChildrenDDA", "MyKXEngineUtilTarget:filGateSChildrenDDA", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:filGateSChildrenDDA") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->filterString(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_filGateSChildrenDDA", "MyKXEngineUtilTarget:filGateSChildrenDDA", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:filGateSChildrenDDA", argc, 1);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_wrWFStMarkDatAltOpen(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_wrWFStMarkDatAltOpen", "MyKXEngineUtilTarget:wrWFStMarkDatAltOpen", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:wrWFStMarkDatAltOpen") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "MyKXEngineUtilTarget:wrWFStMarkDatAltOpen") && ok;
      if (ok) {
        tolua_pushboolean(L, (KXEngineUtil::writeWritableFile(arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_wrWFStMarkDatAltOpen", "MyKXEngineUtilTarget:wrWFStMarkDatAltOpen", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:wrWFStMarkDatAltOpen", argc, 2);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_shoHelperExInCtrlAlt(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_shoHelperExInCtrlAlt", "MyKXEngineUtilTarget:shoHelperExInCtrlAlt", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      int32_t arg1{};
      int32_t arg2{};
      std::string arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "MyKXEngineUtilTarget:shoHelperExInCtrlAlt") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "MyKXEngineUtilTarget:shoHelperExInCtrlAlt") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "MyKXEngineUtilTarget:shoHelperExInCtrlAlt") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "MyKXEngineUtilTarget:shoHelperExInCtrlAlt") && ok;
      if (ok) {
        cobj->reportInvokeException(arg1,arg2,arg3,arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_shoHelperExInCtrlAlt", "MyKXEngineUtilTarget:shoHelperExInCtrlAlt", "int,int,string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:shoHelperExInCtrlAlt", argc, 4);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_wInfoFiSMCChildrenDat(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_wInfoFiSMCChildrenDat", "MyKXEngineUtilTarget:wInfoFiSMCChildrenDat", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:wInfoFiSMCChildrenDat") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "MyKXEngineUtilTarget:wInfoFiSMCChildrenDat") && ok;
      if (ok) {
        tolua_pushboolean(L, (KXEngineUtil::writeBinaryFile(arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_wInfoFiSMCChildrenDat", "MyKXEngineUtilTarget:wInfoFiSMCChildrenDat", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:wInfoFiSMCChildrenDat", argc, 2);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_relLuCtrlFiAdultNBA(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_relLuCtrlFiAdultNBA", "MyKXEngineUtilTarget:relLuCtrlFiAdultNBA", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    KXEngineUtil::reloadScriptBundles();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:relLuCtrlFiAdultNBA", argc, 0);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_iWrShiftFLookupBeingStrDat(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_iWrShiftFLookupBeingStrDat", "MyKXEngineUtilTarget:iWrShiftFLookupBeingStrDat", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:iWrShiftFLookupBeingStrDat") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "MyKXEngineUtilTarget:iWrShiftFLookupBeingStrDat") && ok;
      if (ok) {
        tolua_pushboolean(L, (KXEngineUtil::appendBinaryFile(arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_iWrShiftFLookupBeingStrDat", "MyKXEngineUtilTarget:iWrShiftFLookupBeingStrDat", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:iWrShiftFLookupBeingStrDat", argc, 2);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_loRegBBCIntervalIntHFloderMa(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_loRegBBCIntervalIntHFloderMa", "MyKXEngineUtilTarget:loRegBBCIntervalIntHFloderMa", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:loRegBBCIntervalIntHFloderMa") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "MyKXEngineUtilTarget:loRegBBCIntervalIntHFloderMa") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->loadFilterWords(arg1,arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_loRegBBCIntervalIntHFloderMa", "MyKXEngineUtilTarget:loRegBBCIntervalIntHFloderMa", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:loRegBBCIntervalIntHFloderMa", argc, 2);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_rWriMyFiStBeingDaGate(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_rWriMyFiStBeingDaGate", "MyKXEngineUtilTarget:rWriMyFiStBeingDaGate", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "MyKXEngineUtilTarget:rWriMyFiStBeingDaGate") && ok;
      if (ok) {
        gx::luaPushBindingString(L, KXEngineUtil::readFileText(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_rWriMyFiStBeingDaGate", "MyKXEngineUtilTarget:rWriMyFiStBeingDaGate", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:rWriMyFiStBeingDaGate", argc, 1);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    KXEngineUtil::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "MyKXEngineUtilTarget:destroyInstance", argc, 0);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "MyKXEngineUtilTarget", KXEngineUtil::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "MyKXEngineUtilTarget:getInstance", argc, 0);
}

static int lua_tqrnvbmkds_MyKXEngineUtilTarget_reInvInHaCCUShieldToday(lua_State* L) {
  auto* cobj = static_cast<KXEngineUtil*>(gx::luaSelfOfType(L, "MyKXEngineUtilTarget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_MyKXEngineUtilTarget_reInvInHaCCUShieldToday", "MyKXEngineUtilTarget:reInvInHaCCUShieldToday", "MyKXEngineUtilTarget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "MyKXEngineUtilTarget:reInvInHaCCUShieldToday") && ok;
      if (ok) {
        cobj->registerInvokeInfoHandler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_MyKXEngineUtilTarget_reInvInHaCCUShieldToday", "MyKXEngineUtilTarget:reInvInHaCCUShieldToday", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "MyKXEngineUtilTarget:reInvInHaCCUShieldToday", argc, 1);
}

int register_tqrnvbmkds_MyKXEngineUtilTarget(lua_State* L) {
  tolua_usertype(L, "MyKXEngineUtilTarget");
  gx::luaDeclareClass(L, "MyKXEngineUtilTarget", "MyKXEngineUtilTarget", "gx.Ref", nullptr);
  tolua_beginmodule(L, "MyKXEngineUtilTarget");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_constructor>);
  gx::luaClassFunction(L, "rDNAFCloseSomething", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_rDNAFCloseSomething>);
  gx::luaClassFunction(L, "unInNetInfRemoveKOHan", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_unInNetInfRemoveKOHan>);
  gx::luaClassFunction(L, "sIFlagIHisMy", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_sIFlagIHisMy>);
  gx::luaClassFunction(L, "filGateSChildrenDDA", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_filGateSChildrenDDA>);
  gx::luaClassFunction(L, "wrWFStMarkDatAltOpen", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_wrWFStMarkDatAltOpen>);
  gx::luaClassFunction(L, "shoHelperExInCtrlAlt", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_shoHelperExInCtrlAlt>);
  gx::luaClassFunction(L, "wInfoFiSMCChildrenDat", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_wInfoFiSMCChildrenDat>);
  gx::luaClassFunction(L, "relLuCtrlFiAdultNBA", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_relLuCtrlFiAdultNBA>);
  gx::luaClassFunction(L, "iWrShiftFLookupBeingStrDat", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_iWrShiftFLookupBeingStrDat>);
  gx::luaClassFunction(L, "loRegBBCIntervalIntHFloderMa", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_loRegBBCIntervalIntHFloderMa>);
  gx::luaClassFunction(L, "rWriMyFiStBeingDaGate", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_rWriMyFiStBeingDaGate>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_getInstance>);
  gx::luaClassFunction(L, "reInvInHaCCUShieldToday", gx::luaGuarded<lua_tqrnvbmkds_MyKXEngineUtilTarget_reInvInHaCCUShieldToday>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<KXEngineUtil>("MyKXEngineUtilTarget", "MyKXEngineUtilTarget");
  return 1;
}

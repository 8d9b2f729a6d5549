// generated from bindings/vomsk/sprite.bind; do not edit
#include "vomsk_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "fx/SPXData.h"
#include "game/SpxScriptSupport.h"
#include "renderer/Texture2D.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_vomsk_SomethingSPX_SpriteSegistering_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = tolvik::newScriptSpxSprite();
    made->autorelease();
    luaconv_push_object(L, "SomethingSPX_SpriteSegistering", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:SomethingSPX_SpriteSegistering", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getRemoveMaxFloderFHeiMark(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getRemoveMaxFloderFHeiMark", "SomethingSPX_SpriteSegistering:getRemoveMaxFloderFHeiMark", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = false;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:getRemoveMaxFloderFHeiMark")) && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxFrameHeight(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_getRemoveMaxFloderFHeiMark", "SomethingSPX_SpriteSegistering:getRemoveMaxFloderFHeiMark", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getRemoveMaxFloderFHeiMark", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_seAltAcHokerNet(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_seAltAcHokerNet", "SomethingSPX_SpriteSegistering:seAltAcHokerNet", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:seAltAcHokerNet") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "SomethingSPX_SpriteSegistering:seAltAcHokerNet")) && ok;
      if (ok) {
        cobj->setAction(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_seAltAcHokerNet", "SomethingSPX_SpriteSegistering:seAltAcHokerNet", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:seAltAcHokerNet", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getFrHelperConHelperSTarget(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getFrHelperConHelperSTarget", "SomethingSPX_SpriteSegistering:getFrHelperConHelperSTarget", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      bool arg1 = false;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:getFrHelperConHelperSTarget")) && ok;
      if (ok) {
        luaconv_push_size(L, cobj->getFrameSize(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_getFrHelperConHelperSTarget", "SomethingSPX_SpriteSegistering:getFrHelperConHelperSTarget", "boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getFrHelperConHelperSTarget", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_play(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_play", "SomethingSPX_SpriteSegistering:play", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->play();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:play", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_geTimeTodaySRNACou(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_geTimeTodaySRNACou", "SomethingSPX_SpriteSegistering:geTimeTodaySRNACou", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getActionFrameCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:geTimeTodaySRNACou", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_isShieldPlaNBAEBeing(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_isShieldPlaNBAEBeing", "SomethingSPX_SpriteSegistering:isShieldPlaNBAEBeing", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isActionEnd()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:isShieldPlaNBAEBeing", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_uSegisteringBBCDaTime(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_uSegisteringBBCDaTime", "SomethingSPX_SpriteSegistering:uSegisteringBBCDaTime", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeDataListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:uSegisteringBBCDaTime", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_remTodayTouCongEHaTarget(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_remTodayTouCongEHaTarget", "SomethingSPX_SpriteSegistering:remTodayTouCongEHaTarget", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeTouchEventHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:remTodayTouCongEHaTarget", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_rWeiFrEHFlagShield(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_rWeiFrEHFlagShield", "SomethingSPX_SpriteSegistering:rWeiFrEHFlagShield", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 2) {
    {
      std::string arg1 = std::string();
      int32_t arg2 = -1;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:rWeiFrEHFlagShield")) && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "SomethingSPX_SpriteSegistering:rWeiFrEHFlagShield")) && ok;
      if (ok) {
        cobj->removeFrameEventHandler(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_rWeiFrEHFlagShield", "SomethingSPX_SpriteSegistering:rWeiFrEHFlagShield", "string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:rWeiFrEHFlagShield", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteEnabled", "SomethingSPX_SpriteSegistering:setShaderWhiteEnabled", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setShaderWhiteEnabled") && ok;
      if (ok) {
        cobj->setShaderWhiteEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteEnabled", "SomethingSPX_SpriteSegistering:setShaderWhiteEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setShaderWhiteEnabled", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteRate(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteRate", "SomethingSPX_SpriteSegistering:setShaderWhiteRate", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setShaderWhiteRate") && ok;
      if (ok) {
        cobj->setShaderWhiteRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteRate", "SomethingSPX_SpriteSegistering:setShaderWhiteRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setShaderWhiteRate", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setHSB(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setHSB", "SomethingSPX_SpriteSegistering:setHSB", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setHSB") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "SomethingSPX_SpriteSegistering:setHSB") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "SomethingSPX_SpriteSegistering:setHSB") && ok;
      if (ok) {
        cobj->setHSB(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setHSB", "SomethingSPX_SpriteSegistering:setHSB", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setHSB", argc, 3);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_gSkiWeiOpenTeGate(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_gSkiWeiOpenTeGate", "SomethingSPX_SpriteSegistering:gSkiWeiOpenTeGate", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:gSkiWeiOpenTeGate") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Texture2D", cobj->getImageTexture(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_gSkiWeiOpenTeGate", "SomethingSPX_SpriteSegistering:gSkiWeiOpenTeGate", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:gSkiWeiOpenTeGate", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getAIBBCByBBCNamCCU(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getAIBBCByBBCNamCCU", "SomethingSPX_SpriteSegistering:getAIBBCByBBCNamCCU", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:getAIBBCByBBCNamCCU") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getActionIndexByName(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_getAIBBCByBBCNamCCU", "SomethingSPX_SpriteSegistering:getAIBBCByBBCNamCCU", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getAIBBCByBBCNamCCU", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_sFloderSomethingParentDe(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_sFloderSomethingParentDe", "SomethingSPX_SpriteSegistering:sFloderSomethingParentDe", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:sFloderSomethingParentDe") && ok;
      if (ok) {
        cobj->setFrameDelayOffset(static_cast<int>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_sFloderSomethingParentDe", "SomethingSPX_SpriteSegistering:sFloderSomethingParentDe", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:sFloderSomethingParentDe", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_liFlagAImaWiDescKODat(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_liFlagAImaWiDescKODat", "SomethingSPX_SpriteSegistering:liFlagAImaWiDescKODat", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SPX_Data* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "SIntervalVMPXDaBeing", &arg1, "SomethingSPX_SpriteSegistering:liFlagAImaWiDescKODat") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->listenImageWithData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_liFlagAImaWiDescKODat", "SomethingSPX_SpriteSegistering:liFlagAImaWiDescKODat", "SIntervalVMPXDaBeing!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:liFlagAImaWiDescKODat", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_goARemoveActionPSegistering(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_goARemoveActionPSegistering", "SomethingSPX_SpriteSegistering:goARemoveActionPSegistering", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      int32_t arg1 = -1;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_int32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:goARemoveActionPSegistering")) && ok;
      if (ok) {
        cobj->gotoAndPlay(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_goARemoveActionPSegistering", "SomethingSPX_SpriteSegistering:goARemoveActionPSegistering", "int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:goARemoveActionPSegistering", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_gotOpenAndAdultSDesc(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_gotOpenAndAdultSDesc", "SomethingSPX_SpriteSegistering:gotOpenAndAdultSDesc", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      int32_t arg1 = -1;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_int32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:gotOpenAndAdultSDesc")) && ok;
      if (ok) {
        cobj->gotoAndStop(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_gotOpenAndAdultSDesc", "SomethingSPX_SpriteSegistering:gotOpenAndAdultSDesc", "int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:gotOpenAndAdultSDesc", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getAdultSpxYourFraParentNod(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getAdultSpxYourFraParentNod", "SomethingSPX_SpriteSegistering:getAdultSpxYourFraParentNod", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:getAdultSpxYourFraParentNod") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "SomethingSPX_SpriteSegistering:getAdultSpxYourFraParentNod")) && ok;
      if (ok) {
        luaconv_push_object(L, "AdultSPX_FrameNodeAlt", cobj->createFrameNode(arg1.c_str(),arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_getAdultSpxYourFraParentNod", "SomethingSPX_SpriteSegistering:getAdultSpxYourFraParentNod", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getAdultSpxYourFraParentNod", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_sHerGatePlatSou(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_sHerGatePlatSou", "SomethingSPX_SpriteSegistering:sHerGatePlatSou", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:sHerGatePlatSou") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "SomethingSPX_SpriteSegistering:sHerGatePlatSou")) && ok;
      if (ok) {
        cobj->setSource(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_sHerGatePlatSou", "SomethingSPX_SpriteSegistering:sHerGatePlatSou", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:sHerGatePlatSou", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getFlipX(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getFlipX", "SomethingSPX_SpriteSegistering:getFlipX", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlipX()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getFlipX", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setTouchEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setTouchEnabled", "SomethingSPX_SpriteSegistering:setTouchEnabled", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setTouchEnabled") && ok;
      if (ok) {
        cobj->setTouchEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setTouchEnabled", "SomethingSPX_SpriteSegistering:setTouchEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setTouchEnabled", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setFlipY(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setFlipY", "SomethingSPX_SpriteSegistering:setFlipY", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setFlipY") && ok;
      if (ok) {
        cobj->setFlipY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setFlipY", "SomethingSPX_SpriteSegistering:setFlipY", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setFlipY", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getKOSeqInShiftParent(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getKOSeqInShiftParent", "SomethingSPX_SpriteSegistering:getKOSeqInShiftParent", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFrameIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getKOSeqInShiftParent", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_reCloseCliEHaFlagKFC(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_reCloseCliEHaFlagKFC", "SomethingSPX_SpriteSegistering:reCloseCliEHaFlagKFC", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeClickEventHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:reCloseCliEHaFlagKFC", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_rLoaIEvNetHanCtrlInfo(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_rLoaIEvNetHanCtrlInfo", "SomethingSPX_SpriteSegistering:rLoaIEvNetHanCtrlInfo", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeLoadedImageEventHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:rLoaIEvNetHanCtrlInfo", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getOffCBAFloderRToday(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getOffCBAFloderRToday", "SomethingSPX_SpriteSegistering:getOffCBAFloderRToday", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      std::string arg1 = std::string();
      bool ok = true;
      ok = (argc < 1 || luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:getOffCBAFloderRToday")) && ok;
      if (ok) {
        luaconv_push_rect(L, cobj->getActionRect(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_getOffCBAFloderRToday", "SomethingSPX_SpriteSegistering:getOffCBAFloderRToday", "string=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getOffCBAFloderRToday", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getFlipY(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getFlipY", "SomethingSPX_SpriteSegistering:getFlipY", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlipY()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getFlipY", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_gFlPoiVMChenLookup(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_gFlPoiVMChenLookup", "SomethingSPX_SpriteSegistering:gFlPoiVMChenLookup", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "SomethingSPX_SpriteSegistering:gFlPoiVMChenLookup") && ok;
      if (ok) {
        cobj->flipPoint(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_gFlPoiVMChenLookup", "SomethingSPX_SpriteSegistering:gFlPoiVMChenLookup", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:gFlPoiVMChenLookup", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setChangeAction(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setChangeAction", "SomethingSPX_SpriteSegistering:setChangeAction", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setChangeAction") && ok;
      if (ok) {
        cobj->setFrameChanged(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setChangeAction", "SomethingSPX_SpriteSegistering:setChangeAction", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setChangeAction", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_clone(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_clone", "SomethingSPX_SpriteSegistering:clone", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "SomethingSPX_SpriteSegistering", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:clone", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setFlipX(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setFlipX", "SomethingSPX_SpriteSegistering:setFlipX", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setFlipX") && ok;
      if (ok) {
        cobj->setFlipX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setFlipX", "SomethingSPX_SpriteSegistering:setFlipX", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setFlipX", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_stop(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_stop", "SomethingSPX_SpriteSegistering:stop", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:stop", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getUpdateInterval(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getUpdateInterval", "SomethingSPX_SpriteSegistering:getUpdateInterval", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMinInterval()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getUpdateInterval", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setNetPlatSIndDNA(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setNetPlatSIndDNA", "SomethingSPX_SpriteSegistering:setNetPlatSIndDNA", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setNetPlatSIndDNA") && ok;
      if (ok) {
        cobj->setFrameIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setNetPlatSIndDNA", "SomethingSPX_SpriteSegistering:setNetPlatSIndDNA", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setNetPlatSIndDNA", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_reMCLoDEvCBALookupH(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_reMCLoDEvCBALookupH", "SomethingSPX_SpriteSegistering:reMCLoDEvCBALookupH", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeLoadedDataEventHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:reMCLoDEvCBALookupH", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_reSomethingCBAEaFHelperEvHan(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_reSomethingCBAEaFHelperEvHan", "SomethingSPX_SpriteSegistering:reSomethingCBAEaFHelperEvHan", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeEachFrameEventHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:reSomethingCBAEaFHelperEvHan", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getSource(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getSource", "SomethingSPX_SpriteSegistering:getSource", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getSource());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getSource", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setUpdateInterval(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setUpdateInterval", "SomethingSPX_SpriteSegistering:setUpdateInterval", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setUpdateInterval") && ok;
      if (ok) {
        cobj->setMinInterval(static_cast<uint32_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setUpdateInterval", "SomethingSPX_SpriteSegistering:setUpdateInterval", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setUpdateInterval", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_setDiscolored(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_setDiscolored", "SomethingSPX_SpriteSegistering:setDiscolored", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "SomethingSPX_SpriteSegistering:setDiscolored") && ok;
      if (ok) {
        cobj->setDiscolored(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_setDiscolored", "SomethingSPX_SpriteSegistering:setDiscolored", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:setDiscolored", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getChangeAction(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getChangeAction", "SomethingSPX_SpriteSegistering:getChangeAction", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFrameChanged()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getChangeAction", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_seFloderPlShiftRaTime(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_seFloderPlShiftRaTime", "SomethingSPX_SpriteSegistering:seFloderPlShiftRaTime", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "SomethingSPX_SpriteSegistering:seFloderPlShiftRaTime") && ok;
      if (ok) {
        cobj->setSpeed(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_seFloderPlShiftRaTime", "SomethingSPX_SpriteSegistering:seFloderPlShiftRaTime", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:seFloderPlShiftRaTime", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_getActionName(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_getActionName", "SomethingSPX_SpriteSegistering:getActionName", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      int32_t arg1 = -1;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_int32(L, 2, &arg1, "SomethingSPX_SpriteSegistering:getActionName")) && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getActionName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_getActionName", "SomethingSPX_SpriteSegistering:getActionName", "int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:getActionName", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_iniSpMarkMarkWei(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_iniSpMarkMarkWei", "SomethingSPX_SpriteSegistering:iniSpMarkMarkWei", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SPX_Data* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "SIntervalVMPXDaBeing", &arg1, "SomethingSPX_SpriteSegistering:iniSpMarkMarkWei") && ok;
      if (ok) {
        cobj->initWithSpxData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_iniSpMarkMarkWei", "SomethingSPX_SpriteSegistering:iniSpMarkMarkWei", "SIntervalVMPXDaBeing");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:iniSpMarkMarkWei", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_gCuBBCMCPoiByKeAction(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_gCuBBCMCPoiByKeAction", "SomethingSPX_SpriteSegistering:gCuBBCMCPoiByKeAction", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      std::string arg2 = std::string();
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "SomethingSPX_SpriteSegistering:gCuBBCMCPoiByKeAction") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "SomethingSPX_SpriteSegistering:gCuBBCMCPoiByKeAction")) && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->getNamedPoint(arg1,argc<2?nullptr:arg2.c_str()));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_gCuBBCMCPoiByKeAction", "SomethingSPX_SpriteSegistering:gCuBBCMCPoiByKeAction", "string,string=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:gCuBBCMCPoiByKeAction", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_sZerFrCoCongLookupTodaySi(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_sZerFrCoCongLookupTodaySi", "SomethingSPX_SpriteSegistering:sZerFrCoCongLookupTodaySi", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "SomethingSPX_SpriteSegistering:sZerFrCoCongLookupTodaySi") && ok;
      if (ok) {
        cobj->setTouchSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_sZerFrCoCongLookupTodaySi", "SomethingSPX_SpriteSegistering:sZerFrCoCongLookupTodaySi", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:sZerFrCoCongLookupTodaySi", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_unCCUAllAltImCtrl(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_unCCUAllAltImCtrl", "SomethingSPX_SpriteSegistering:unCCUAllAltImCtrl", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeImageListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:unCCUAllAltImCtrl", argc, 0);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_addCtrlFrERemoveHaTarget(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_addCtrlFrERemoveHaTarget", "SomethingSPX_SpriteSegistering:addCtrlFrERemoveHaTarget", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      std::string arg2 = std::string();
      int32_t arg3 = -1;
      bool ok = true;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "SomethingSPX_SpriteSegistering:addCtrlFrERemoveHaTarget")) && ok;
      ok = (argc < 3 || luaconv_read_int32(L, 4, &arg3, "SomethingSPX_SpriteSegistering:addCtrlFrERemoveHaTarget")) && ok;
      if (ok) {
        cobj->addFrameEventHandler(arg2,arg3,{});
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_SomethingSPX_SpriteSegistering_addCtrlFrERemoveHaTarget", "SomethingSPX_SpriteSegistering:addCtrlFrERemoveHaTarget", "callback,string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:addCtrlFrERemoveHaTarget", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_addCEIntervalHaChenShield(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_addCEIntervalHaChenShield", "SomethingSPX_SpriteSegistering:addCEIntervalHaChenShield", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addClickEventHandler({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:addCEIntervalHaChenShield", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_aLoDescDatECloseHLookup(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_aLoDescDatECloseHLookup", "SomethingSPX_SpriteSegistering:aLoDescDatECloseHLookup", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addLoadedDataEventHandler({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:aLoDescDatECloseHLookup", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_aLoDNARemoveIEveHanClose(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_aLoDNARemoveIEveHanClose", "SomethingSPX_SpriteSegistering:aLoDNARemoveIEveHanClose", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addLoadedImageEventHandler({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:aLoDNARemoveIEveHanClose", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_adHokerEaKFCFraCongEveHan(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_adHokerEaKFCFraCongEveHan", "SomethingSPX_SpriteSegistering:adHokerEaKFCFraCongEveHan", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEachFrameEventHandler({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:adHokerEaKFCFraCongEveHan", argc, 1);
}

static int lua_vomsk_SomethingSPX_SpriteSegistering_addHelperToLookupEHHoker(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_Sprite*>(gx::luaSelfOfType(L, "SomethingSPX_SpriteSegistering"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_SomethingSPX_SpriteSegistering_addHelperToLookupEHHoker", "SomethingSPX_SpriteSegistering:addHelperToLookupEHHoker", "SomethingSPX_SpriteSegistering");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addTouchEventHandler({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "SomethingSPX_SpriteSegistering:addHelperToLookupEHHoker", argc, 1);
}

int register_vomsk_SPX_Sprite(lua_State* L) {
  tolua_usertype(L, "SomethingSPX_SpriteSegistering");
  gx::luaDeclareClass(L, "SomethingSPX_SpriteSegistering", "SomethingSPX_SpriteSegistering", "gx.Layer", nullptr);
  tolua_beginmodule(L, "SomethingSPX_SpriteSegistering");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_constructor>);
  gx::luaClassFunction(L, "getRemoveMaxFloderFHeiMark", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getRemoveMaxFloderFHeiMark>);
  gx::luaClassFunction(L, "seAltAcHokerNet", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_seAltAcHokerNet>);
  gx::luaClassFunction(L, "getFrHelperConHelperSTarget", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getFrHelperConHelperSTarget>);
  gx::luaClassFunction(L, "play", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_play>);
  gx::luaClassFunction(L, "geTimeTodaySRNACou", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_geTimeTodaySRNACou>);
  gx::luaClassFunction(L, "isShieldPlaNBAEBeing", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_isShieldPlaNBAEBeing>);
  gx::luaClassFunction(L, "uSegisteringBBCDaTime", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_uSegisteringBBCDaTime>);
  gx::luaClassFunction(L, "remTodayTouCongEHaTarget", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_remTodayTouCongEHaTarget>);
  gx::luaClassFunction(L, "rWeiFrEHFlagShield", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_rWeiFrEHFlagShield>);
  gx::luaClassFunction(L, "setShaderWhiteEnabled", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteEnabled>);
  gx::luaClassFunction(L, "setShaderWhiteRate", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setShaderWhiteRate>);
  gx::luaClassFunction(L, "setHSB", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setHSB>);
  gx::luaClassFunction(L, "gSkiWeiOpenTeGate", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_gSkiWeiOpenTeGate>);
  gx::luaClassFunction(L, "getAIBBCByBBCNamCCU", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getAIBBCByBBCNamCCU>);
  gx::luaClassFunction(L, "sFloderSomethingParentDe", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_sFloderSomethingParentDe>);
  gx::luaClassFunction(L, "liFlagAImaWiDescKODat", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_liFlagAImaWiDescKODat>);
  gx::luaClassFunction(L, "goARemoveActionPSegistering", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_goARemoveActionPSegistering>);
  gx::luaClassFunction(L, "gotOpenAndAdultSDesc", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_gotOpenAndAdultSDesc>);
  gx::luaClassFunction(L, "getAdultSpxYourFraParentNod", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getAdultSpxYourFraParentNod>);
  gx::luaClassFunction(L, "sHerGatePlatSou", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_sHerGatePlatSou>);
  gx::luaClassFunction(L, "getFlipX", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getFlipX>);
  gx::luaClassFunction(L, "setTouchEnabled", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setTouchEnabled>);
  gx::luaClassFunction(L, "setFlipY", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setFlipY>);
  gx::luaClassFunction(L, "getKOSeqInShiftParent", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getKOSeqInShiftParent>);
  gx::luaClassFunction(L, "reCloseCliEHaFlagKFC", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_reCloseCliEHaFlagKFC>);
  gx::luaClassFunction(L, "rLoaIEvNetHanCtrlInfo", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_rLoaIEvNetHanCtrlInfo>);
  gx::luaClassFunction(L, "getOffCBAFloderRToday", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getOffCBAFloderRToday>);
  gx::luaClassFunction(L, "getFlipY", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getFlipY>);
  gx::luaClassFunction(L, "gFlPoiVMChenLookup", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_gFlPoiVMChenLookup>);
  gx::luaClassFunction(L, "setChangeAction", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setChangeAction>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_clone>);
  gx::luaClassFunction(L, "setFlipX", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setFlipX>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_stop>);
  gx::luaClassFunction(L, "getUpdateInterval", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getUpdateInterval>);
  gx::luaClassFunction(L, "setNetPlatSIndDNA", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setNetPlatSIndDNA>);
  gx::luaClassFunction(L, "reMCLoDEvCBALookupH", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_reMCLoDEvCBALookupH>);
  gx::luaClassFunction(L, "reSomethingCBAEaFHelperEvHan", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_reSomethingCBAEaFHelperEvHan>);
  gx::luaClassFunction(L, "getSource", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getSource>);
  gx::luaClassFunction(L, "setUpdateInterval", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setUpdateInterval>);
  gx::luaClassFunction(L, "setDiscolored", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_setDiscolored>);
  gx::luaClassFunction(L, "getChangeAction", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getChangeAction>);
  gx::luaClassFunction(L, "seFloderPlShiftRaTime", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_seFloderPlShiftRaTime>);
  gx::luaClassFunction(L, "getActionName", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_getActionName>);
  gx::luaClassFunction(L, "iniSpMarkMarkWei", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_iniSpMarkMarkWei>);
  gx::luaClassFunction(L, "gCuBBCMCPoiByKeAction", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_gCuBBCMCPoiByKeAction>);
  gx::luaClassFunction(L, "sZerFrCoCongLookupTodaySi", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_sZerFrCoCongLookupTodaySi>);
  gx::luaClassFunction(L, "unCCUAllAltImCtrl", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_unCCUAllAltImCtrl>);
  gx::luaClassFunction(L, "addCtrlFrERemoveHaTarget", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_addCtrlFrERemoveHaTarget>);
  gx::luaClassFunction(L, "addCEIntervalHaChenShield", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_addCEIntervalHaChenShield>);
  gx::luaClassFunction(L, "aLoDescDatECloseHLookup", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_aLoDescDatECloseHLookup>);
  gx::luaClassFunction(L, "aLoDNARemoveIEveHanClose", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_aLoDNARemoveIEveHanClose>);
  gx::luaClassFunction(L, "adHokerEaKFCFraCongEveHan", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_adHokerEaKFCFraCongEveHan>);
  gx::luaClassFunction(L, "addHelperToLookupEHHoker", gx::luaGuarded<lua_vomsk_SomethingSPX_SpriteSegistering_addHelperToLookupEHHoker>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SPX_Sprite>("SomethingSPX_SpriteSegistering", "SomethingSPX_SpriteSegistering");
  return 1;
}

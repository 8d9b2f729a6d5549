// generated from bindings/zul/skin.bind; do not edit
#include "zul_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vec2.h"
#include "base/Vec3.h"
#include "fx/SkinNode.h"
#include "fx/SkinShadowable.h"
#include "fx/SkinSprite3D.h"
#include "fx/SkinTouchable.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

int register_zul_SkinSprite3D(lua_State* L) {
  tolua_usertype(L, "gx.KOSkinSprite3DCtrl");
  gx::luaDeclareClass(L, "KOSkinSprite3DCtrl", "gx.KOSkinSprite3DCtrl", "gx.Sprite3D", nullptr);
  tolua_beginmodule(L, "KOSkinSprite3DCtrl");
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinSprite3D>("KOSkinSprite3DCtrl", "gx.KOSkinSprite3DCtrl");
  return 1;
}

static int lua_zul_OpenSkinShadowableCtrl_sTimeShFloderGateE(lua_State* L) {
  auto* cobj = static_cast<gx::SkinShadowable*>(gx::luaSelfOfType(L, "gx.OpenSkinShadowableCtrl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_OpenSkinShadowableCtrl_sTimeShFloderGateE", "gx.OpenSkinShadowableCtrl:sTimeShFloderGateE", "gx.OpenSkinShadowableCtrl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.OpenSkinShadowableCtrl:sTimeShFloderGateE") && ok;
      if (ok) {
        cobj->setShadowEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_OpenSkinShadowableCtrl_sTimeShFloderGateE", "gx.OpenSkinShadowableCtrl:sTimeShFloderGateE", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.OpenSkinShadowableCtrl:sTimeShFloderGateE", argc, 1);
}

static int lua_zul_OpenSkinShadowableCtrl_sShieldShaIntervalCloseB(lua_State* L) {
  auto* cobj = static_cast<gx::SkinShadowable*>(gx::luaSelfOfType(L, "gx.OpenSkinShadowableCtrl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_OpenSkinShadowableCtrl_sShieldShaIntervalCloseB", "gx.OpenSkinShadowableCtrl:sShieldShaIntervalCloseB", "gx.OpenSkinShadowableCtrl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.OpenSkinShadowableCtrl:sShieldShaIntervalCloseB") && ok;
      if (ok) {
        cobj->setShadowNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_OpenSkinShadowableCtrl_sShieldShaIntervalCloseB", "gx.OpenSkinShadowableCtrl:sShieldShaIntervalCloseB", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.OpenSkinShadowableCtrl:sShieldShaIntervalCloseB", argc, 1);
}

int register_zul_SkinShadowable(lua_State* L) {
  tolua_usertype(L, "gx.OpenSkinShadowableCtrl");
  gx::luaDeclareClass(L, "OpenSkinShadowableCtrl", "gx.OpenSkinShadowableCtrl", "gx.KOSkinSprite3DCtrl", nullptr);
  tolua_beginmodule(L, "OpenSkinShadowableCtrl");
  gx::luaClassFunction(L, "sTimeShFloderGateE", gx::luaGuarded<lua_zul_OpenSkinShadowableCtrl_sTimeShFloderGateE>);
  gx::luaClassFunction(L, "sShieldShaIntervalCloseB", gx::luaGuarded<lua_zul_OpenSkinShadowableCtrl_sShieldShaIntervalCloseB>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinShadowable>("OpenSkinShadowableCtrl", "gx.OpenSkinShadowableCtrl");
  return 1;
}

static int lua_zul_AltSkinTouchableBeing_hitTest(lua_State* L) {
  auto* cobj = static_cast<gx::SkinTouchable*>(gx::luaSelfOfType(L, "gx.AltSkinTouchableBeing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_AltSkinTouchableBeing_hitTest", "gx.AltSkinTouchableBeing:hitTest", "gx.AltSkinTouchableBeing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.AltSkinTouchableBeing:hitTest") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->hitTest(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinTouchableBeing_hitTest", "gx.AltSkinTouchableBeing:hitTest", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AltSkinTouchableBeing:hitTest", argc, 1);
}

static int lua_zul_AltSkinTouchableBeing_setTouchEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::SkinTouchable*>(gx::luaSelfOfType(L, "gx.AltSkinTouchableBeing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_AltSkinTouchableBeing_setTouchEnabled", "gx.AltSkinTouchableBeing:setTouchEnabled", "gx.AltSkinTouchableBeing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.AltSkinTouchableBeing:setTouchEnabled") && ok;
      if (ok) {
        cobj->setTouchEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinTouchableBeing_setTouchEnabled", "gx.AltSkinTouchableBeing:setTouchEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AltSkinTouchableBeing:setTouchEnabled", argc, 1);
}

static int lua_zul_AltSkinTouchableBeing_shoChildrenCWeiFlag(lua_State* L) {
  auto* cobj = static_cast<gx::SkinTouchable*>(gx::luaSelfOfType(L, "gx.AltSkinTouchableBeing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_AltSkinTouchableBeing_shoChildrenCWeiFlag", "gx.AltSkinTouchableBeing:shoChildrenCWeiFlag", "gx.AltSkinTouchableBeing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.AltSkinTouchableBeing:shoChildrenCWeiFlag") && ok;
      if (ok) {
        cobj->setTouchSwallow(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinTouchableBeing_shoChildrenCWeiFlag", "gx.AltSkinTouchableBeing:shoChildrenCWeiFlag", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AltSkinTouchableBeing:shoChildrenCWeiFlag", argc, 1);
}

static int lua_zul_AltSkinTouchableBeing_sChildrenToCtrlBBCFi(lua_State* L) {
  auto* cobj = static_cast<gx::SkinTouchable*>(gx::luaSelfOfType(L, "gx.AltSkinTouchableBeing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_AltSkinTouchableBeing_sChildrenToCtrlBBCFi", "gx.AltSkinTouchableBeing:sChildrenToCtrlBBCFi", "gx.AltSkinTouchableBeing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.AltSkinTouchableBeing:sChildrenToCtrlBBCFi") && ok;
      if (ok) {
        cobj->setTouchKey(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinTouchableBeing_sChildrenToCtrlBBCFi", "gx.AltSkinTouchableBeing:sChildrenToCtrlBBCFi", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AltSkinTouchableBeing:sChildrenToCtrlBBCFi", argc, 1);
}

static int lua_zul_AltSkinTouchableBeing_setYourCloseColBeingB(lua_State* L) {
  auto* cobj = static_cast<gx::SkinTouchable*>(gx::luaSelfOfType(L, "gx.AltSkinTouchableBeing"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_AltSkinTouchableBeing_setYourCloseColBeingB", "gx.AltSkinTouchableBeing:setYourCloseColBeingB", "gx.AltSkinTouchableBeing");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec3 arg1{};
      gx::Vec3 arg2{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.AltSkinTouchableBeing:setYourCloseColBeingB") && ok;
      ok = luaconv_read_vec3(L, 3, &arg2, "gx.AltSkinTouchableBeing:setYourCloseColBeingB") && ok;
      if (ok) {
        cobj->setCollisionBox(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinTouchableBeing_setYourCloseColBeingB", "gx.AltSkinTouchableBeing:setYourCloseColBeingB", "Vec3,Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AltSkinTouchableBeing:setYourCloseColBeingB", argc, 2);
}

int register_zul_SkinTouchable(lua_State* L) {
  tolua_usertype(L, "gx.AltSkinTouchableBeing");
  gx::luaDeclareClass(L, "AltSkinTouchableBeing", "gx.AltSkinTouchableBeing", "gx.OpenSkinShadowableCtrl", nullptr);
  tolua_beginmodule(L, "AltSkinTouchableBeing");
  gx::luaClassFunction(L, "hitTest", gx::luaGuarded<lua_zul_AltSkinTouchableBeing_hitTest>);
  gx::luaClassFunction(L, "setTouchEnabled", gx::luaGuarded<lua_zul_AltSkinTouchableBeing_setTouchEnabled>);
  gx::luaClassFunction(L, "shoChildrenCWeiFlag", gx::luaGuarded<lua_zul_AltSkinTouchableBeing_shoChildrenCWeiFlag>);
  gx::luaClassFunction(L, "sChildrenToCtrlBBCFi", gx::luaGuarded<lua_zul_AltSkinTouchableBeing_sChildrenToCtrlBBCFi>);
  gx::luaClassFunction(L, "setYourCloseColBeingB", gx::luaGuarded<lua_zul_AltSkinTouchableBeing_setYourCloseColBeingB>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinTouchable>("AltSkinTouchableBeing", "gx.AltSkinTouchableBeing");
  return 1;
}

static int lua_zul_AltSkinTouch3DManagerGate_getTargetHerToParentN(lua_State* L) {
  auto* cobj = static_cast<gx::SkinTouch3DManager*>(gx::luaSelfOfType(L, "gx.AltSkinTouch3DManagerGate"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_AltSkinTouch3DManagerGate_getTargetHerToParentN", "gx.AltSkinTouch3DManagerGate:getTargetHerToParentN", "gx.AltSkinTouch3DManagerGate");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Vec2 arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.AltSkinTouch3DManagerGate:getTargetHerToParentN") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gx.AltSkinTouch3DManagerGate:getTargetHerToParentN")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.AltSkinTouchableBeing", cobj->getTargetAtPoint(arg1,arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_AltSkinTouch3DManagerGate_getTargetHerToParentN", "gx.AltSkinTouch3DManagerGate:getTargetHerToParentN", "Vec2,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AltSkinTouch3DManagerGate:getTargetHerToParentN", argc, 1);
}

static int lua_zul_AltSkinTouch3DManagerGate_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.AltSkinTouch3DManagerGate", gx::SkinTouch3DManager::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AltSkinTouch3DManagerGate:getInstance", argc, 0);
}

int register_zul_SkinTouch3DManager(lua_State* L) {
  tolua_usertype(L, "gx.AltSkinTouch3DManagerGate");
  gx::luaDeclareClass(L, "AltSkinTouch3DManagerGate", "gx.AltSkinTouch3DManagerGate", "gx.Node", nullptr);
  tolua_beginmodule(L, "AltSkinTouch3DManagerGate");
  gx::luaClassFunction(L, "getTargetHerToParentN", gx::luaGuarded<lua_zul_AltSkinTouch3DManagerGate_getTargetHerToParentN>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_zul_AltSkinTouch3DManagerGate_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinTouch3DManager>("AltSkinTouch3DManagerGate", "gx.AltSkinTouch3DManagerGate");
  return 1;
}

static int lua_zul_VMSkinNodeInfo_repHelperMyBBC(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_repHelperMyBBC", "gx.VMSkinNodeInfo:repHelperMyBBC", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->replayAction();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:repHelperMyBBC", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_seAltAcHokerNet(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_seAltAcHokerNet", "gx.VMSkinNodeInfo:seAltAcHokerNet", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      double arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.VMSkinNodeInfo:seAltAcHokerNet") && ok;
      ok = (argc < 2 || luaconv_read_number(L, 3, &arg2, "gx.VMSkinNodeInfo:seAltAcHokerNet")) && ok;
      if (ok) {
        cobj->setAction(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_seAltAcHokerNet", "gx.VMSkinNodeInfo:seAltAcHokerNet", "string,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:seAltAcHokerNet", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_getMaterial(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_getMaterial", "gx.VMSkinNodeInfo:getMaterial", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getMaterial());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:getMaterial", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_gWhiFlagRaDNACBA(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_gWhiFlagRaDNACBA", "gx.VMSkinNodeInfo:gWhiFlagRaDNACBA", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getWhiteRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:gWhiFlagRaDNACBA", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_seFloEffCBALookupTarget(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_seFloEffCBALookupTarget", "gx.VMSkinNodeInfo:seFloEffCBALookupTarget", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.VMSkinNodeInfo:seFloEffCBALookupTarget") && ok;
      if (ok) {
        cobj->setFlowEffect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_seFloEffCBALookupTarget", "gx.VMSkinNodeInfo:seFloEffCBALookupTarget", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:seFloEffCBALookupTarget", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_uPlatMyChildren(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_uPlatMyChildren", "gx.VMSkinNodeInfo:uPlatMyChildren", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.VMSkinNodeInfo:uPlatMyChildren") && ok;
      if (ok) {
        cobj->detachNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_uPlatMyChildren", "gx.VMSkinNodeInfo:uPlatMyChildren", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:uPlatMyChildren", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_resActOpenParentGate(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_resActOpenParentGate", "gx.VMSkinNodeInfo:resActOpenParentGate", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resumeAction();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:resActOpenParentGate", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_isBBCFrChaMarkGate(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_isBBCFrChaMarkGate", "gx.VMSkinNodeInfo:isBBCFrChaMarkGate", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isUpdatedThisFrame()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:isBBCFrChaMarkGate", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_setParentCBAActShiftO(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_setParentCBAActShiftO", "gx.VMSkinNodeInfo:setParentCBAActShiftO", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 4) {
    {
      std::string arg1{};
      std::string arg2 = std::string();
      double arg3 = 0;
      double arg4 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.VMSkinNodeInfo:setParentCBAActShiftO") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "gx.VMSkinNodeInfo:setParentCBAActShiftO")) && ok;
      ok = (argc < 3 || luaconv_read_number(L, 4, &arg3, "gx.VMSkinNodeInfo:setParentCBAActShiftO")) && ok;
      ok = (argc < 4 || luaconv_read_number(L, 5, &arg4, "gx.VMSkinNodeInfo:setParentCBAActShiftO")) && ok;
      if (ok) {
        cobj->setActionWithNext(arg1,arg2,arg3,arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_setParentCBAActShiftO", "gx.VMSkinNodeInfo:setParentCBAActShiftO", "string,string=,number=,number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:setParentCBAActShiftO", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_setMaterial(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_setMaterial", "gx.VMSkinNodeInfo:setMaterial", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.VMSkinNodeInfo:setMaterial") && ok;
      if (ok) {
        cobj->setMaterial(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_setMaterial", "gx.VMSkinNodeInfo:setMaterial", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:setMaterial", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_skNetParentTime(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_skNetParentTime", "gx.VMSkinNodeInfo:skNetParentTime", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.VMSkinNodeInfo:skNetParentTime") && ok;
      if (ok) {
        cobj->setActionTimeOffset(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_skNetParentTime", "gx.VMSkinNodeInfo:skNetParentTime", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:skNetParentTime", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_sHerGatePlatSou(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_sHerGatePlatSou", "gx.VMSkinNodeInfo:sHerGatePlatSou", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.VMSkinNodeInfo:sHerGatePlatSou") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->setSource(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_sHerGatePlatSou", "gx.VMSkinNodeInfo:sHerGatePlatSou", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:sHerGatePlatSou", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_getFlowEffect(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_getFlowEffect", "gx.VMSkinNodeInfo:getFlowEffect", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFlowEffect().getPath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:getFlowEffect", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_gFloderCurSomethingANBATim(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_gFloderCurSomethingANBATim", "gx.VMSkinNodeInfo:gFloderCurSomethingANBATim", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurrentActionTime()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:gFloderCurSomethingANBATim", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_removeEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_removeEventListener", "gx.VMSkinNodeInfo:removeEventListener", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeEventListener();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:removeEventListener", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_sNetActionURKFC(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_sNetActionURKFC", "gx.VMSkinNodeInfo:sNetActionURKFC", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      double arg1 = 1;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_number(L, 2, &arg1, "gx.VMSkinNodeInfo:sNetActionURKFC")) && ok;
      if (ok) {
        cobj->setActionSpeed(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_sNetActionURKFC", "gx.VMSkinNodeInfo:sNetActionURKFC", "number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:sNetActionURKFC", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_pCongDDAAAdult(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_pCongDDAAAdult", "gx.VMSkinNodeInfo:pCongDDAAAdult", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pauseAction();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:pCongDDAAAdult", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_seMyWhMCFlagRat(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_seMyWhMCFlagRat", "gx.VMSkinNodeInfo:seMyWhMCFlagRat", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      double arg1 = 0;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_number(L, 2, &arg1, "gx.VMSkinNodeInfo:seMyWhMCFlagRat")) && ok;
      if (ok) {
        cobj->setWhiteRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_seMyWhMCFlagRat", "gx.VMSkinNodeInfo:seMyWhMCFlagRat", "number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:seMyWhMCFlagRat", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_setLoop(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_setLoop", "gx.VMSkinNodeInfo:setLoop", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.VMSkinNodeInfo:setLoop") && ok;
      if (ok) {
        cobj->setLoop(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_setLoop", "gx.VMSkinNodeInfo:setLoop", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:setLoop", argc, 1);
}

static int lua_zul_VMSkinNodeInfo_getAction(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_getAction", "gx.VMSkinNodeInfo:getAction", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getAction());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:getAction", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_haAdultNetMC(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_haAdultNetMC", "gx.VMSkinNodeInfo:haAdultNetMC", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      std::string arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.VMSkinNodeInfo:haAdultNetMC") && arg1 != nullptr) && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.VMSkinNodeInfo:haAdultNetMC") && ok;
      if (ok) {
        cobj->attachNode(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_VMSkinNodeInfo_haAdultNetMC", "gx.VMSkinNodeInfo:haAdultNetMC", "gx.Node!,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:haAdultNetMC", argc, 2);
}

static int lua_zul_VMSkinNodeInfo_getSource(lua_State* L) {
  auto* cobj = static_cast<gx::SkinNode*>(gx::luaSelfOfType(L, "gx.VMSkinNodeInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_VMSkinNodeInfo_getSource", "gx.VMSkinNodeInfo:getSource", "gx.VMSkinNodeInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getSource());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.VMSkinNodeInfo:getSource", argc, 0);
}

static int lua_zul_VMSkinNodeInfo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.VMSkinNodeInfo", gx::SkinNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.VMSkinNodeInfo:create", argc, 0);
}

int register_zul_SkinNode(lua_State* L) {
  tolua_usertype(L, "gx.VMSkinNodeInfo");
  gx::luaDeclareClass(L, "VMSkinNodeInfo", "gx.VMSkinNodeInfo", "gx.AltSkinTouchableBeing", nullptr);
  tolua_beginmodule(L, "VMSkinNodeInfo");
  gx::luaClassFunction(L, "repHelperMyBBC", gx::luaGuarded<lua_zul_VMSkinNodeInfo_repHelperMyBBC>);
  gx::luaClassFunction(L, "seAltAcHokerNet", gx::luaGuarded<lua_zul_VMSkinNodeInfo_seAltAcHokerNet>);
  gx::luaClassFunction(L, "getMaterial", gx::luaGuarded<lua_zul_VMSkinNodeInfo_getMaterial>);
  gx::luaClassFunction(L, "gWhiFlagRaDNACBA", gx::luaGuarded<lua_zul_VMSkinNodeInfo_gWhiFlagRaDNACBA>);
  gx::luaClassFunction(L, "seFloEffCBALookupTarget", gx::luaGuarded<lua_zul_VMSkinNodeInfo_seFloEffCBALookupTarget>);
  gx::luaClassFunction(L, "uPlatMyChildren", gx::luaGuarded<lua_zul_VMSkinNodeInfo_uPlatMyChildren>);
  gx::luaClassFunction(L, "resActOpenParentGate", gx::luaGuarded<lua_zul_VMSkinNodeInfo_resActOpenParentGate>);
  gx::luaClassFunction(L, "isBBCFrChaMarkGate", gx::luaGuarded<lua_zul_VMSkinNodeInfo_isBBCFrChaMarkGate>);
  gx::luaClassFunction(L, "setParentCBAActShiftO", gx::luaGuarded<lua_zul_VMSkinNodeInfo_setParentCBAActShiftO>);
  gx::luaClassFunction(L, "setMaterial", gx::luaGuarded<lua_zul_VMSkinNodeInfo_setMaterial>);
  gx::luaClassFunction(L, "skNetParentTime", gx::luaGuarded<lua_zul_VMSkinNodeInfo_skNetParentTime>);
  gx::luaClassFunction(L, "sHerGatePlatSou", gx::luaGuarded<lua_zul_VMSkinNodeInfo_sHerGatePlatSou>);
  gx::luaClassFunction(L, "getFlowEffect", gx::luaGuarded<lua_zul_VMSkinNodeInfo_getFlowEffect>);
  gx::luaClassFunction(L, "gFloderCurSomethingANBATim", gx::luaGuarded<lua_zul_VMSkinNodeInfo_gFloderCurSomethingANBATim>);
  gx::luaClassFunction(L, "removeEventListener", gx::luaGuarded<lua_zul_VMSkinNodeInfo_removeEventListener>);
  gx::luaClassFunction(L, "sNetActionURKFC", gx::luaGuarded<lua_zul_VMSkinNodeInfo_sNetActionURKFC>);
  gx::luaClassFunction(L, "pCongDDAAAdult", gx::luaGuarded<lua_zul_VMSkinNodeInfo_pCongDDAAAdult>);
  gx::luaClassFunction(L, "seMyWhMCFlagRat", gx::luaGuarded<lua_zul_VMSkinNodeInfo_seMyWhMCFlagRat>);
  gx::luaClassFunction(L, "setLoop", gx::luaGuarded<lua_zul_VMSkinNodeInfo_setLoop>);
  gx::luaClassFunction(L, "getAction", gx::luaGuarded<lua_zul_VMSkinNodeInfo_getAction>);
  gx::luaClassFunction(L, "haAdultNetMC", gx::luaGuarded<lua_zul_VMSkinNodeInfo_haAdultNetMC>);
  gx::luaClassFunction(L, "getSource", gx::luaGuarded<lua_zul_VMSkinNodeInfo_getSource>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_VMSkinNodeInfo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinNode>("VMSkinNodeInfo", "gx.VMSkinNodeInfo");
  return 1;
}

// generated from bindings/zul/visuals.bind; do not edit
#include "zul_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/Sprite3D.h"
#include "base/Color.h"
#include "base/Size.h"
#include "fx/AnimCamera.h"
#include "fx/AnimTrail.h"
#include "fx/WaterNode.h"
#include "game/FxScriptSupport.h"
#include "renderer/Texture2D.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_zul_NBAAnimTrailMark_foDDANetBasBeing(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_foDDANetBasBeing", "gx.NBAAnimTrailMark:foDDANetBasBeing", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.NBAAnimTrailMark:foDDANetBasBeing") && ok;
      if (ok) {
        cobj->setSpaceNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_foDDANetBasBeing", "gx.NBAAnimTrailMark:foDDANetBasBeing", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:foDDANetBasBeing", argc, 1);
}

static int lua_zul_NBAAnimTrailMark_reset(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_reset", "gx.NBAAnimTrailMark:reset", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:reset", argc, 0);
}

static int lua_zul_NBAAnimTrailMark_blendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_blendFunc", "gx.NBAAnimTrailMark:blendFunc", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.NBAAnimTrailMark:blendFunc") && ok;
      if (ok) {
        cobj->blendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_blendFunc", "gx.NBAAnimTrailMark:blendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:blendFunc", argc, 1);
}

static int lua_zul_NBAAnimTrailMark_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_setTexture", "gx.NBAAnimTrailMark:setTexture", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Texture2D* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.NBAAnimTrailMark:setTexture") && arg1 != nullptr)) {
      cobj->setTexture(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.NBAAnimTrailMark:setTexture")) {
      cobj->setTexture(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:setTexture", argc, 1, "gx.Texture2D!|string");
}

static int lua_zul_NBAAnimTrailMark_setShieldSVMChildren(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_setShieldSVMChildren", "gx.NBAAnimTrailMark:setShieldSVMChildren", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.NBAAnimTrailMark:setShieldSVMChildren") && ok;
      if (ok) {
        cobj->setFollowRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_setShieldSVMChildren", "gx.NBAAnimTrailMark:setShieldSVMChildren", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:setShieldSVMChildren", argc, 1);
}

static int lua_zul_NBAAnimTrailMark_seFloderFolOpenPlatEn(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_seFloderFolOpenPlatEn", "gx.NBAAnimTrailMark:seFloderFolOpenPlatEn", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.NBAAnimTrailMark:seFloderFolOpenPlatEn") && ok;
      if (ok) {
        cobj->setTrailEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_seFloderFolOpenPlatEn", "gx.NBAAnimTrailMark:seFloderFolOpenPlatEn", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:seFloderFolOpenPlatEn", argc, 1);
}

static int lua_zul_NBAAnimTrailMark_init(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_init", "gx.NBAAnimTrailMark:init", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.NBAAnimTrailMark:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_init", "gx.NBAAnimTrailMark:init", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:init", argc, 1);
}

static int lua_zul_NBAAnimTrailMark_fRemoveToRemoveDDA(lua_State* L) {
  auto* cobj = static_cast<gx::AnimTrail*>(gx::luaSelfOfType(L, "gx.NBAAnimTrailMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_NBAAnimTrailMark_fRemoveToRemoveDDA", "gx.NBAAnimTrailMark:fRemoveToRemoveDDA", "gx.NBAAnimTrailMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Node* arg1 = nullptr;
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.NBAAnimTrailMark:fRemoveToRemoveDDA") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.NBAAnimTrailMark:fRemoveToRemoveDDA") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.NBAAnimTrailMark:fRemoveToRemoveDDA") && ok;
      if (ok) {
        cobj->setTarget(arg1,arg2,arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_fRemoveToRemoveDDA", "gx.NBAAnimTrailMark:fRemoveToRemoveDDA", "gx.Node,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.NBAAnimTrailMark:fRemoveToRemoveDDA", argc, 3);
}

static int lua_zul_NBAAnimTrailMark_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.NBAAnimTrailMark:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.NBAAnimTrailMark", gx::AnimTrail::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_NBAAnimTrailMark_create", "gx.NBAAnimTrailMark:create", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.NBAAnimTrailMark:create", argc, 1);
}

int register_zul_AnimTrail(lua_State* L) {
  tolua_usertype(L, "gx.NBAAnimTrailMark");
  gx::luaDeclareClass(L, "NBAAnimTrailMark", "gx.NBAAnimTrailMark", "gx.Node", nullptr);
  tolua_beginmodule(L, "NBAAnimTrailMark");
  gx::luaClassFunction(L, "foDDANetBasBeing", gx::luaGuarded<lua_zul_NBAAnimTrailMark_foDDANetBasBeing>);
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_zul_NBAAnimTrailMark_reset>);
  gx::luaClassFunction(L, "blendFunc", gx::luaGuarded<lua_zul_NBAAnimTrailMark_blendFunc>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_zul_NBAAnimTrailMark_setTexture>);
  gx::luaClassFunction(L, "setShieldSVMChildren", gx::luaGuarded<lua_zul_NBAAnimTrailMark_setShieldSVMChildren>);
  gx::luaClassFunction(L, "seFloderFolOpenPlatEn", gx::luaGuarded<lua_zul_NBAAnimTrailMark_seFloderFolOpenPlatEn>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_zul_NBAAnimTrailMark_init>);
  gx::luaClassFunction(L, "fRemoveToRemoveDDA", gx::luaGuarded<lua_zul_NBAAnimTrailMark_fRemoveToRemoveDDA>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_NBAAnimTrailMark_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AnimTrail>("NBAAnimTrailMark", "gx.NBAAnimTrailMark");
  return 1;
}

static int lua_zul_RemoveAnimCameraInfo_seAltAcHokerNet(lua_State* L) {
  auto* cobj = static_cast<gx::AnimCamera*>(gx::luaSelfOfType(L, "gx.RemoveAnimCameraInfo"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_RemoveAnimCameraInfo_seAltAcHokerNet", "gx.RemoveAnimCameraInfo:seAltAcHokerNet", "gx.RemoveAnimCameraInfo");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.RemoveAnimCameraInfo:seAltAcHokerNet") && ok;
      if (ok) {
        cobj->setAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_RemoveAnimCameraInfo_seAltAcHokerNet", "gx.RemoveAnimCameraInfo:seAltAcHokerNet", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.RemoveAnimCameraInfo:seAltAcHokerNet", argc, 1);
}

static int lua_zul_RemoveAnimCameraInfo_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.RemoveAnimCameraInfo", gx::AnimCamera::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.RemoveAnimCameraInfo:create", argc, 0);
}

int register_zul_AnimCamera(lua_State* L) {
  tolua_usertype(L, "gx.RemoveAnimCameraInfo");
  gx::luaDeclareClass(L, "RemoveAnimCameraInfo", "gx.RemoveAnimCameraInfo", "gx.Camera", nullptr);
  tolua_beginmodule(L, "RemoveAnimCameraInfo");
  gx::luaClassFunction(L, "seAltAcHokerNet", gx::luaGuarded<lua_zul_RemoveAnimCameraInfo_seAltAcHokerNet>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_RemoveAnimCameraInfo_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AnimCamera>("RemoveAnimCameraInfo", "gx.RemoveAnimCameraInfo");
  return 1;
}

static int lua_zul_ShiftWaterNodeHer_setReChildrenChildrenMapChen(lua_State* L) {
  auto* cobj = static_cast<gx::WaterNode*>(gx::luaSelfOfType(L, "gx.ShiftWaterNodeHer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ShiftWaterNodeHer_setReChildrenChildrenMapChen", "gx.ShiftWaterNodeHer:setReChildrenChildrenMapChen", "gx.ShiftWaterNodeHer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ShiftWaterNodeHer:setReChildrenChildrenMapChen") && ok;
      if (ok) {
        cobj->setReflectTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_ShiftWaterNodeHer_setReChildrenChildrenMapChen", "gx.ShiftWaterNodeHer:setReChildrenChildrenMapChen", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShiftWaterNodeHer:setReChildrenChildrenMapChen", argc, 1);
}

static int lua_zul_ShiftWaterNodeHer_seFlagRemoveWatSizHis(lua_State* L) {
  auto* cobj = static_cast<gx::WaterNode*>(gx::luaSelfOfType(L, "gx.ShiftWaterNodeHer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ShiftWaterNodeHer_seFlagRemoveWatSizHis", "gx.ShiftWaterNodeHer:seFlagRemoveWatSizHis", "gx.ShiftWaterNodeHer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.ShiftWaterNodeHer:seFlagRemoveWatSizHis") && ok;
      if (ok) {
        cobj->setWaterSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_ShiftWaterNodeHer_seFlagRemoveWatSizHis", "gx.ShiftWaterNodeHer:seFlagRemoveWatSizHis", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShiftWaterNodeHer:seFlagRemoveWatSizHis", argc, 1);
}

static int lua_zul_ShiftWaterNodeHer_seInfoNoBeingMapSomething(lua_State* L) {
  auto* cobj = static_cast<gx::WaterNode*>(gx::luaSelfOfType(L, "gx.ShiftWaterNodeHer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ShiftWaterNodeHer_seInfoNoBeingMapSomething", "gx.ShiftWaterNodeHer:seInfoNoBeingMapSomething", "gx.ShiftWaterNodeHer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ShiftWaterNodeHer:seInfoNoBeingMapSomething") && ok;
      if (ok) {
        cobj->setNormalTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_ShiftWaterNodeHer_seInfoNoBeingMapSomething", "gx.ShiftWaterNodeHer:seInfoNoBeingMapSomething", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShiftWaterNodeHer:seInfoNoBeingMapSomething", argc, 1);
}

static int lua_zul_ShiftWaterNodeHer_seHelperTargetGRatInfo(lua_State* L) {
  auto* cobj = static_cast<gx::WaterNode*>(gx::luaSelfOfType(L, "gx.ShiftWaterNodeHer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ShiftWaterNodeHer_seHelperTargetGRatInfo", "gx.ShiftWaterNodeHer:seHelperTargetGRatInfo", "gx.ShiftWaterNodeHer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShiftWaterNodeHer:seHelperTargetGRatInfo") && ok;
      if (ok) {
        cobj->setGatherRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_ShiftWaterNodeHer_seHelperTargetGRatInfo", "gx.ShiftWaterNodeHer:seHelperTargetGRatInfo", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShiftWaterNodeHer:seHelperTargetGRatInfo", argc, 1);
}

static int lua_zul_ShiftWaterNodeHer_setSpeed(lua_State* L) {
  auto* cobj = static_cast<gx::WaterNode*>(gx::luaSelfOfType(L, "gx.ShiftWaterNodeHer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ShiftWaterNodeHer_setSpeed", "gx.ShiftWaterNodeHer:setSpeed", "gx.ShiftWaterNodeHer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ShiftWaterNodeHer:setSpeed") && ok;
      if (ok) {
        cobj->setSpeed(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_ShiftWaterNodeHer_setSpeed", "gx.ShiftWaterNodeHer:setSpeed", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ShiftWaterNodeHer:setSpeed", argc, 1);
}

static int lua_zul_ShiftWaterNodeHer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ShiftWaterNodeHer", gx::WaterNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ShiftWaterNodeHer:create", argc, 0);
}

int register_zul_WaterNode(lua_State* L) {
  tolua_usertype(L, "gx.ShiftWaterNodeHer");
  gx::luaDeclareClass(L, "ShiftWaterNodeHer", "gx.ShiftWaterNodeHer", "gx.Node", nullptr);
  tolua_beginmodule(L, "ShiftWaterNodeHer");
  gx::luaClassFunction(L, "setReChildrenChildrenMapChen", gx::luaGuarded<lua_zul_ShiftWaterNodeHer_setReChildrenChildrenMapChen>);
  gx::luaClassFunction(L, "seFlagRemoveWatSizHis", gx::luaGuarded<lua_zul_ShiftWaterNodeHer_seFlagRemoveWatSizHis>);
  gx::luaClassFunction(L, "seInfoNoBeingMapSomething", gx::luaGuarded<lua_zul_ShiftWaterNodeHer_seInfoNoBeingMapSomething>);
  gx::luaClassFunction(L, "seHelperTargetGRatInfo", gx::luaGuarded<lua_zul_ShiftWaterNodeHer_seHelperTargetGRatInfo>);
  gx::luaClassFunction(L, "setSpeed", gx::luaGuarded<lua_zul_ShiftWaterNodeHer_setSpeed>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_ShiftWaterNodeHer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::WaterNode>("ShiftWaterNodeHer", "gx.ShiftWaterNodeHer");
  return 1;
}

static int lua_zul_KFCFxEffectToday_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = tolvik::newScriptFxEffect();
    made->autorelease();
    luaconv_push_object(L, "gx.KFCFxEffectToday", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:KFCFxEffectToday", argc, 0);
}

static int lua_zul_KFCFxEffectToday_geInfoInCongFloderB(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_geInfoInCongFloderB", "gx.KFCFxEffectToday:geInfoInCongFloderB", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getTarget());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:geInfoInCongFloderB", argc, 0);
}

static int lua_zul_KFCFxEffectToday_sCongTargetBeFToday(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_sCongTargetBeFToday", "gx.KFCFxEffectToday:sCongTargetBeFToday", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.KFCFxEffectToday:sCongTargetBeFToday") && ok;
      if (ok) {
        cobj->setStartFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_KFCFxEffectToday_sCongTargetBeFToday", "gx.KFCFxEffectToday:sCongTargetBeFToday", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:sCongTargetBeFToday", argc, 1);
}

static int lua_zul_KFCFxEffectToday_detNBAFrParentAdultM(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_detNBAFrParentAdultM", "gx.KFCFxEffectToday:detNBAFrParentAdultM", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->detachFromModel();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:detNBAFrParentAdultM", argc, 0);
}

static int lua_zul_KFCFxEffectToday_getMKeKFCFrShiftTime(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_getMKeKFCFrShiftTime", "gx.KFCFxEffectToday:getMKeKFCFrShiftTime", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxKeyFrame()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:getMKeKFCFrShiftTime", argc, 0);
}

static int lua_zul_KFCFxEffectToday_gCCURuSegisteringOpenVer(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_gCCURuSegisteringOpenVer", "gx.KFCFxEffectToday:gCCURuSegisteringOpenVer", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMode()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:gCCURuSegisteringOpenVer", argc, 0);
}

static int lua_zul_KFCFxEffectToday_aOnAdultTargetMNBA(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_aOnAdultTargetMNBA", "gx.KFCFxEffectToday:aOnAdultTargetMNBA", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite3D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite3D", &arg1, "gx.KFCFxEffectToday:aOnAdultTargetMNBA") && ok;
      if (ok) {
        cobj->attachToModel(dynamic_cast<gx::SkinNode*>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_KFCFxEffectToday_aOnAdultTargetMNBA", "gx.KFCFxEffectToday:aOnAdultTargetMNBA", "gx.Sprite3D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:aOnAdultTargetMNBA", argc, 1);
}

static int lua_zul_KFCFxEffectToday_setInIntervalFlagCtrlBas(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_setInIntervalFlagCtrlBas", "gx.KFCFxEffectToday:setInIntervalFlagCtrlBas", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.KFCFxEffectToday:setInIntervalFlagCtrlBas") && ok;
      if (ok) {
        cobj->setTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_KFCFxEffectToday_setInIntervalFlagCtrlBas", "gx.KFCFxEffectToday:setInIntervalFlagCtrlBas", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:setInIntervalFlagCtrlBas", argc, 1);
}

static int lua_zul_KFCFxEffectToday_setVMShieldOpenMLo(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_setVMShieldOpenMLo", "gx.KFCFxEffectToday:setVMShieldOpenMLo", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.KFCFxEffectToday:setVMShieldOpenMLo") && ok;
      if (ok) {
        cobj->setLoopCount(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_KFCFxEffectToday_setVMShieldOpenMLo", "gx.KFCFxEffectToday:setVMShieldOpenMLo", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:setVMShieldOpenMLo", argc, 1);
}

static int lua_zul_KFCFxEffectToday_stMarkECCUParent(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_stMarkECCUParent", "gx.KFCFxEffectToday:stMarkECCUParent", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->start();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:stMarkECCUParent", argc, 0);
}

static int lua_zul_KFCFxEffectToday_isFloderAttKFCOnTodayMod(lua_State* L) {
  auto* cobj = static_cast<gx::fx::FxEffect*>(gx::luaSelfOfType(L, "gx.KFCFxEffectToday"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_KFCFxEffectToday_isFloderAttKFCOnTodayMod", "gx.KFCFxEffectToday:isFloderAttKFCOnTodayMod", "gx.KFCFxEffectToday");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAttachedToModel()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.KFCFxEffectToday:isFloderAttKFCOnTodayMod", argc, 0);
}

static int lua_zul_KFCFxEffectToday_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.KFCFxEffectToday:create") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gx.KFCFxEffectToday:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.KFCFxEffectToday", gx::fx::FxEffect::create(arg1,arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_KFCFxEffectToday_create", "gx.KFCFxEffectToday:create", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.KFCFxEffectToday:create", argc, 1);
}

static int lua_zul_KFCFxEffectToday_isCCUSimEffSWeiTarget(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::fx::FxEffect::getScaleBeforeRotate()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.KFCFxEffectToday:isCCUSimEffSWeiTarget", argc, 0);
}

static int lua_zul_KFCFxEffectToday_setSimHokerChenESyCong(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.KFCFxEffectToday:setSimHokerChenESyCong") && ok;
      if (ok) {
        gx::fx::FxEffect::setScaleBeforeRotate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_KFCFxEffectToday_setSimHokerChenESyCong", "gx.KFCFxEffectToday:setSimHokerChenESyCong", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.KFCFxEffectToday:setSimHokerChenESyCong", argc, 1);
}

int register_zul_FxEffect(lua_State* L) {
  tolua_usertype(L, "gx.KFCFxEffectToday");
  gx::luaDeclareClass(L, "KFCFxEffectToday", "gx.KFCFxEffectToday", "gx.Node", nullptr);
  tolua_beginmodule(L, "KFCFxEffectToday");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_zul_KFCFxEffectToday_constructor>);
  gx::luaClassFunction(L, "geInfoInCongFloderB", gx::luaGuarded<lua_zul_KFCFxEffectToday_geInfoInCongFloderB>);
  gx::luaClassFunction(L, "sCongTargetBeFToday", gx::luaGuarded<lua_zul_KFCFxEffectToday_sCongTargetBeFToday>);
  gx::luaClassFunction(L, "detNBAFrParentAdultM", gx::luaGuarded<lua_zul_KFCFxEffectToday_detNBAFrParentAdultM>);
  gx::luaClassFunction(L, "getMKeKFCFrShiftTime", gx::luaGuarded<lua_zul_KFCFxEffectToday_getMKeKFCFrShiftTime>);
  gx::luaClassFunction(L, "gCCURuSegisteringOpenVer", gx::luaGuarded<lua_zul_KFCFxEffectToday_gCCURuSegisteringOpenVer>);
  gx::luaClassFunction(L, "aOnAdultTargetMNBA", gx::luaGuarded<lua_zul_KFCFxEffectToday_aOnAdultTargetMNBA>);
  gx::luaClassFunction(L, "setInIntervalFlagCtrlBas", gx::luaGuarded<lua_zul_KFCFxEffectToday_setInIntervalFlagCtrlBas>);
  gx::luaClassFunction(L, "setVMShieldOpenMLo", gx::luaGuarded<lua_zul_KFCFxEffectToday_setVMShieldOpenMLo>);
  gx::luaClassFunction(L, "stMarkECCUParent", gx::luaGuarded<lua_zul_KFCFxEffectToday_stMarkECCUParent>);
  gx::luaClassFunction(L, "isFloderAttKFCOnTodayMod", gx::luaGuarded<lua_zul_KFCFxEffectToday_isFloderAttKFCOnTodayMod>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_KFCFxEffectToday_create>);
  gx::luaClassFunction(L, "isCCUSimEffSWeiTarget", gx::luaGuarded<lua_zul_KFCFxEffectToday_isCCUSimEffSWeiTarget>);
  gx::luaClassFunction(L, "setSimHokerChenESyCong", gx::luaGuarded<lua_zul_KFCFxEffectToday_setSimHokerChenESyCong>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::fx::FxEffect>("KFCFxEffectToday", "gx.KFCFxEffectToday");
  return 1;
}

// generated from bindings/tqrnvbmkds/astar.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vec2.h"
#include "game/AStarScriptSupport.h"
#include "game/astar/MapAStar.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_RemoveAStarVM_rCongBTargetParent(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_rCongBTargetParent", "RemoveAStarVM:rCongBTargetParent", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:rCongBTargetParent") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:rCongBTargetParent") && ok;
      if (ok) {
        cobj->clearBlockAround(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_rCongBTargetParent", "RemoveAStarVM:rCongBTargetParent", "uint,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:rCongBTargetParent", argc, 2);
}

static int lua_tqrnvbmkds_RemoveAStarVM_findPath(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_findPath", "RemoveAStarVM:findPath", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 5) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      uint32_t arg3{};
      uint32_t arg4{};
      int32_t arg5 = 1;
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:findPath") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:findPath") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "RemoveAStarVM:findPath") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "RemoveAStarVM:findPath") && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "RemoveAStarVM:findPath")) && ok;
      if (ok) {
        luaconv_push_object_vector(L, tolvik::pathNodesOf(cobj->findPath(arg1,arg2,arg3,arg4,arg5)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_findPath", "RemoveAStarVM:findPath", "uint,uint,uint,uint,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:findPath", argc, 4);
}

static int lua_tqrnvbmkds_RemoveAStarVM_getMapId(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_getMapId", "RemoveAStarVM:getMapId", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMapId()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:getMapId", argc, 0);
}

static int lua_tqrnvbmkds_RemoveAStarVM_haBKOKOHerPi(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_haBKOKOHerPi", "RemoveAStarVM:haBKOKOHerPi", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 5) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      uint32_t arg3{};
      uint32_t arg4{};
      int32_t arg5 = 1;
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:haBKOKOHerPi") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:haBKOKOHerPi") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "RemoveAStarVM:haBKOKOHerPi") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "RemoveAStarVM:haBKOKOHerPi") && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "RemoveAStarVM:haBKOKOHerPi")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->hasBlockBetweenPixels(arg1,arg2,arg3,arg4,arg5)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_haBKOKOHerPi", "RemoveAStarVM:haBKOKOHerPi", "uint,uint,uint,uint,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:haBKOKOHerPi", argc, 4);
}

static int lua_tqrnvbmkds_RemoveAStarVM_isFlagCroCongGriPosRemove(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_isFlagCroCongGriPosRemove", "RemoveAStarVM:isFlagCroCongGriPosRemove", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 3) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      int32_t arg3 = 1;
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:isFlagCroCongGriPosRemove") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:isFlagCroCongGriPosRemove") && ok;
      ok = (argc < 3 || luaconv_read_int32(L, 4, &arg3, "RemoveAStarVM:isFlagCroCongGriPosRemove")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isCellFlagSet(arg1,arg2,arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_isFlagCroCongGriPosRemove", "RemoveAStarVM:isFlagCroCongGriPosRemove", "uint,uint,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:isFlagCroCongGriPosRemove", argc, 2);
}

static int lua_tqrnvbmkds_RemoveAStarVM_adHerShiftBloVM(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_adHerShiftBloVM", "RemoveAStarVM:adHerShiftBloVM", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:adHerShiftBloVM") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:adHerShiftBloVM") && ok;
      if (ok) {
        cobj->releaseCell(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_adHerShiftBloVM", "RemoveAStarVM:adHerShiftBloVM", "uint,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:adHerShiftBloVM", argc, 2);
}

static int lua_tqrnvbmkds_RemoveAStarVM_hFlagMarkGateB(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_hFlagMarkGateB", "RemoveAStarVM:hFlagMarkGateB", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 5) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      uint32_t arg3{};
      uint32_t arg4{};
      int32_t arg5 = 1;
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:hFlagMarkGateB") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:hFlagMarkGateB") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "RemoveAStarVM:hFlagMarkGateB") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "RemoveAStarVM:hFlagMarkGateB") && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "RemoveAStarVM:hFlagMarkGateB")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->hasBlockBetween(arg1,arg2,arg3,arg4,arg5)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_hFlagMarkGateB", "RemoveAStarVM:hFlagMarkGateB", "uint,uint,uint,uint,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:hFlagMarkGateB", argc, 4);
}

static int lua_tqrnvbmkds_RemoveAStarVM_findPathPixel(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_findPathPixel", "RemoveAStarVM:findPathPixel", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 5) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      uint32_t arg3{};
      uint32_t arg4{};
      int32_t arg5 = 1;
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:findPathPixel") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:findPathPixel") && ok;
      ok = luaconv_read_uint32(L, 4, &arg3, "RemoveAStarVM:findPathPixel") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "RemoveAStarVM:findPathPixel") && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "RemoveAStarVM:findPathPixel")) && ok;
      if (ok) {
        luaconv_push_object_vector(L, tolvik::pathNodesOf(cobj->findPathPixel(arg1,arg2,arg3,arg4,arg5)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_findPathPixel", "RemoveAStarVM:findPathPixel", "uint,uint,uint,uint,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:findPathPixel", argc, 4);
}

static int lua_tqrnvbmkds_RemoveAStarVM_rePasDDAVMWei(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_rePasDDAVMWei", "RemoveAStarVM:rePasDDAVMWei", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:rePasDDAVMWei") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:rePasDDAVMWei") && ok;
      if (ok) {
        cobj->removePass(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_rePasDDAVMWei", "RemoveAStarVM:rePasDDAVMWei", "uint,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:rePasDDAVMWei", argc, 2);
}

static int lua_tqrnvbmkds_RemoveAStarVM_geGrFlagIFlagTarget(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_geGrFlagIFlagTarget", "RemoveAStarVM:geGrFlagIFlagTarget", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:geGrFlagIFlagTarget") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:geGrFlagIFlagTarget") && ok;
      if (ok) {
        luaconv_push_grid_cell_info(L, tolvik::scriptCellInfo(cobj->getCellData(arg1,arg2)).get());
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_geGrFlagIFlagTarget", "RemoveAStarVM:geGrFlagIFlagTarget", "uint,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:geGrFlagIFlagTarget", argc, 2);
}

static int lua_tqrnvbmkds_RemoveAStarVM_addPass(lua_State* L) {
  auto* cobj = static_cast<gx::AStarSearch*>(gx::luaSelfOfType(L, "RemoveAStarVM"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_RemoveAStarVM_addPass", "RemoveAStarVM:addPass", "RemoveAStarVM");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      uint32_t arg1{};
      uint32_t arg2{};
      gx::Vec2 arg3{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "RemoveAStarVM:addPass") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "RemoveAStarVM:addPass") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "RemoveAStarVM:addPass") && ok;
      if (ok) {
        cobj->addPass(arg1,arg2,arg3.x,arg3.y);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_RemoveAStarVM_addPass", "RemoveAStarVM:addPass", "uint,uint,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "RemoveAStarVM:addPass", argc, 3);
}

int register_tqrnvbmkds_RemoveAStarVM(lua_State* L) {
  tolua_usertype(L, "RemoveAStarVM");
  gx::luaDeclareClass(L, "RemoveAStarVM", "RemoveAStarVM", "gx.Ref", nullptr);
  tolua_beginmodule(L, "RemoveAStarVM");
  gx::luaClassFunction(L, "rCongBTargetParent", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_rCongBTargetParent>);
  gx::luaClassFunction(L, "findPath", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_findPath>);
  gx::luaClassFunction(L, "getMapId", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_getMapId>);
  gx::luaClassFunction(L, "haBKOKOHerPi", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_haBKOKOHerPi>);
  gx::luaClassFunction(L, "isFlagCroCongGriPosRemove", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_isFlagCroCongGriPosRemove>);
  gx::luaClassFunction(L, "adHerShiftBloVM", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_adHerShiftBloVM>);
  gx::luaClassFunction(L, "hFlagMarkGateB", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_hFlagMarkGateB>);
  gx::luaClassFunction(L, "findPathPixel", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_findPathPixel>);
  gx::luaClassFunction(L, "rePasDDAVMWei", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_rePasDDAVMWei>);
  gx::luaClassFunction(L, "geGrFlagIFlagTarget", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_geGrFlagIFlagTarget>);
  gx::luaClassFunction(L, "addPass", gx::luaGuarded<lua_tqrnvbmkds_RemoveAStarVM_addPass>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AStarSearch>("RemoveAStarVM", "RemoveAStarVM");
  return 1;
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::PathNode();
    made->autorelease();
    luaconv_push_object(L, "ChildrenPathNodeHis", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "ChildrenPathNodeHis:ChildrenPathNodeHis", argc, 0);
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_reset(lua_State* L) {
  auto* cobj = static_cast<gx::PathNode*>(gx::luaSelfOfType(L, "ChildrenPathNodeHis"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ChildrenPathNodeHis_reset", "ChildrenPathNodeHis:reset", "ChildrenPathNodeHis");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "ChildrenPathNodeHis:reset", argc, 0);
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_gChenCloseAltX(lua_State* L) {
  auto* cobj = static_cast<gx::PathNode*>(gx::luaSelfOfType(L, "ChildrenPathNodeHis"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ChildrenPathNodeHis_gChenCloseAltX", "ChildrenPathNodeHis:gChenCloseAltX", "ChildrenPathNodeHis");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "ChildrenPathNodeHis:gChenCloseAltX", argc, 0);
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_isIntervalActionPaPMark(lua_State* L) {
  auto* cobj = static_cast<gx::PathNode*>(gx::luaSelfOfType(L, "ChildrenPathNodeHis"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ChildrenPathNodeHis_isIntervalActionPaPMark", "ChildrenPathNodeHis:isIntervalActionPaPMark", "ChildrenPathNodeHis");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlagSet()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "ChildrenPathNodeHis:isIntervalActionPaPMark", argc, 0);
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_getYCongGateDNA(lua_State* L) {
  auto* cobj = static_cast<gx::PathNode*>(gx::luaSelfOfType(L, "ChildrenPathNodeHis"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ChildrenPathNodeHis_getYCongGateDNA", "ChildrenPathNodeHis:getYCongGateDNA", "ChildrenPathNodeHis");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "ChildrenPathNodeHis:getYCongGateDNA", argc, 0);
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_revert(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::PathNode* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "ChildrenPathNodeHis", &arg1, "ChildrenPathNodeHis:revert") && ok;
      if (ok) {
        tolvik::revertScriptPathNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ChildrenPathNodeHis_revert", "ChildrenPathNodeHis:revert", "ChildrenPathNodeHis");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "ChildrenPathNodeHis:revert", argc, 1);
}

static int lua_tqrnvbmkds_ChildrenPathNodeHis_get(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "ChildrenPathNodeHis:get") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "ChildrenPathNodeHis:get") && ok;
      if (ok) {
        luaconv_push_object(L, "ChildrenPathNodeHis", gx::PathNode::get(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ChildrenPathNodeHis_get", "ChildrenPathNodeHis:get", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "ChildrenPathNodeHis:get", argc, 2);
}

int register_tqrnvbmkds_ChildrenPathNodeHis(lua_State* L) {
  tolua_usertype(L, "ChildrenPathNodeHis");
  gx::luaDeclareClass(L, "ChildrenPathNodeHis", "ChildrenPathNodeHis", "gx.Ref", nullptr);
  tolua_beginmodule(L, "ChildrenPathNodeHis");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_constructor>);
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_reset>);
  gx::luaClassFunction(L, "gChenCloseAltX", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_gChenCloseAltX>);
  gx::luaClassFunction(L, "isIntervalActionPaPMark", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_isIntervalActionPaPMark>);
  gx::luaClassFunction(L, "getYCongGateDNA", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_getYCongGateDNA>);
  gx::luaClassFunction(L, "revert", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_revert>);
  gx::luaClassFunction(L, "get", gx::luaGuarded<lua_tqrnvbmkds_ChildrenPathNodeHis_get>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::PathNode>("ChildrenPathNodeHis", "ChildrenPathNodeHis");
  return 1;
}

static int lua_tqrnvbmkds_GXUMapAStarDDA_gLookupAFloderChildren(lua_State* L) {
  auto* cobj = static_cast<gx::MapAStar*>(gx::luaSelfOfType(L, "GXUMapAStarDDA"));
  if (cobj && cobj != gx::MapAStar::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_GXUMapAStarDDA_gLookupAFloderChildren", "GXUMapAStarDDA:gLookupAFloderChildren", "GXUMapAStarDDA");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      uint32_t arg1{};
      std::string arg2 = std::string();
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "GXUMapAStarDDA:gLookupAFloderChildren") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "GXUMapAStarDDA:gLookupAFloderChildren")) && ok;
      if (ok) {
        luaconv_push_object(L, "RemoveAStarVM", cobj->getMapSearch(arg1,arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_GXUMapAStarDDA_gLookupAFloderChildren", "GXUMapAStarDDA:gLookupAFloderChildren", "uint,string=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUMapAStarDDA:gLookupAFloderChildren", argc, 1);
}

static int lua_tqrnvbmkds_GXUMapAStarDDA_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::MapAStar::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUMapAStarDDA:destroyInstance", argc, 0);
}

static int lua_tqrnvbmkds_GXUMapAStarDDA_setMaxGateAdultCVMANu(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "GXUMapAStarDDA:setMaxGateAdultCVMANu") && ok;
      if (ok) {
        gx::MapAStar::setMaxCacheCount(static_cast<int32_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_GXUMapAStarDDA_setMaxGateAdultCVMANu", "GXUMapAStarDDA:setMaxGateAdultCVMANu", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUMapAStarDDA:setMaxGateAdultCVMANu", argc, 1);
}

static int lua_tqrnvbmkds_GXUMapAStarDDA_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "GXUMapAStarDDA", gx::MapAStar::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "GXUMapAStarDDA:getInstance", argc, 0);
}

static int lua_tqrnvbmkds_GXUMapAStarDDA_geVMAltATargetA(lua_State* L) {
  auto* cobj = static_cast<gx::MapAStar*>(gx::luaSelfOfType(L, "GXUMapAStarDDA"));
  if (cobj && cobj != gx::MapAStar::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_GXUMapAStarDDA_geVMAltATargetA", "GXUMapAStarDDA:geVMAltATargetA", "GXUMapAStarDDA");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      uint32_t arg1{};
      std::string arg2 = std::string();
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "GXUMapAStarDDA:geVMAltATargetA") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "GXUMapAStarDDA:geVMAltATargetA")) && ok;
      if (ok) {
        cobj->getAStarAsync(arg1,arg2,nullptr);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_GXUMapAStarDDA_geVMAltATargetA", "GXUMapAStarDDA:geVMAltATargetA", "uint,string=,callback=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "GXUMapAStarDDA:geVMAltATargetA", argc, 1);
}

int register_tqrnvbmkds_GXUMapAStarDDA(lua_State* L) {
  tolua_usertype(L, "GXUMapAStarDDA");
  gx::luaDeclareClass(L, "GXUMapAStarDDA", "GXUMapAStarDDA", "", nullptr);
  tolua_beginmodule(L, "GXUMapAStarDDA");
  gx::luaClassFunction(L, "gLookupAFloderChildren", gx::luaGuarded<lua_tqrnvbmkds_GXUMapAStarDDA_gLookupAFloderChildren>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_tqrnvbmkds_GXUMapAStarDDA_destroyInstance>);
  gx::luaClassFunction(L, "setMaxGateAdultCVMANu", gx::luaGuarded<lua_tqrnvbmkds_GXUMapAStarDDA_setMaxGateAdultCVMANu>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_GXUMapAStarDDA_getInstance>);
  gx::luaClassFunction(L, "geVMAltATargetA", gx::luaGuarded<lua_tqrnvbmkds_GXUMapAStarDDA_geVMAltATargetA>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MapAStar>("GXUMapAStarDDA", "GXUMapAStarDDA");
  return 1;
}

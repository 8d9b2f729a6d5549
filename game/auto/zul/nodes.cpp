// generated from bindings/zul/nodes.bind; do not edit
#include "zul_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vec3.h"
#include "fx/Entity3DNode.h"
#include "fx/HUDFollower.h"
#include "fx/ModelViewerNode.h"
#include "fx/TransformNode.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_zul_Entity3DNode_setRotation(lua_State* L) {
  auto* cobj = static_cast<gx::Entity3DNode*>(gx::luaSelfOfType(L, "gx.Entity3DNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_Entity3DNode_setRotation", "gx.Entity3DNode:setRotation", "gx.Entity3DNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Entity3DNode:setRotation") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Entity3DNode:setRotation") && ok;
      if (ok) {
        cobj->setRotation(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_Entity3DNode_setRotation", "gx.Entity3DNode:setRotation", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Entity3DNode:setRotation", argc, 2);
}

static int lua_zul_Entity3DNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Entity3DNode", gx::Entity3DNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Entity3DNode:create", argc, 0);
}

int register_zul_Entity3DNode(lua_State* L) {
  tolua_usertype(L, "gx.Entity3DNode");
  gx::luaDeclareClass(L, "Entity3DNode", "gx.Entity3DNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "Entity3DNode");
  gx::luaClassFunction(L, "setRotation", gx::luaGuarded<lua_zul_Entity3DNode_setRotation>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_Entity3DNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Entity3DNode>("Entity3DNode", "gx.Entity3DNode");
  return 1;
}

static int lua_zul_Entity3DContainer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Entity3DContainer", gx::Entity3DContainer::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Entity3DContainer:create", argc, 0);
}

int register_zul_Entity3DContainer(lua_State* L) {
  tolua_usertype(L, "gx.Entity3DContainer");
  gx::luaDeclareClass(L, "Entity3DContainer", "gx.Entity3DContainer", "gx.Node", nullptr);
  tolua_beginmodule(L, "Entity3DContainer");
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_Entity3DContainer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Entity3DContainer>("Entity3DContainer", "gx.Entity3DContainer");
  return 1;
}

static int lua_zul_HerHUDFollowerYour_foDDANetBasBeing(lua_State* L) {
  auto* cobj = static_cast<gx::HUDFollower*>(gx::luaSelfOfType(L, "gx.HerHUDFollowerYour"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_HerHUDFollowerYour_foDDANetBasBeing", "gx.HerHUDFollowerYour:foDDANetBasBeing", "gx.HerHUDFollowerYour");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.HerHUDFollowerYour:foDDANetBasBeing") && ok;
      if (ok) {
        cobj->setSpaceNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_HerHUDFollowerYour_foDDANetBasBeing", "gx.HerHUDFollowerYour:foDDANetBasBeing", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.HerHUDFollowerYour:foDDANetBasBeing", argc, 1);
}

static int lua_zul_HerHUDFollowerYour_seHUAdultVMDCCU(lua_State* L) {
  auto* cobj = static_cast<gx::HUDFollower*>(gx::luaSelfOfType(L, "gx.HerHUDFollowerYour"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_HerHUDFollowerYour_seHUAdultVMDCCU", "gx.HerHUDFollowerYour:seHUAdultVMDCCU", "gx.HerHUDFollowerYour");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.HerHUDFollowerYour:seHUAdultVMDCCU") && ok;
      if (ok) {
        cobj->setForce2DQueue(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_HerHUDFollowerYour_seHUAdultVMDCCU", "gx.HerHUDFollowerYour:seHUAdultVMDCCU", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.HerHUDFollowerYour:seHUAdultVMDCCU", argc, 1);
}

static int lua_zul_HerHUDFollowerYour_fRemoveToRemoveDDA(lua_State* L) {
  auto* cobj = static_cast<gx::HUDFollower*>(gx::luaSelfOfType(L, "gx.HerHUDFollowerYour"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_HerHUDFollowerYour_fRemoveToRemoveDDA", "gx.HerHUDFollowerYour:fRemoveToRemoveDDA", "gx.HerHUDFollowerYour");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.HerHUDFollowerYour:fRemoveToRemoveDDA") && ok;
      if (ok) {
        cobj->setTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_HerHUDFollowerYour_fRemoveToRemoveDDA", "gx.HerHUDFollowerYour:fRemoveToRemoveDDA", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.HerHUDFollowerYour:fRemoveToRemoveDDA", argc, 1);
}

static int lua_zul_HerHUDFollowerYour_sMCGateFChildrenE(lua_State* L) {
  auto* cobj = static_cast<gx::HUDFollower*>(gx::luaSelfOfType(L, "gx.HerHUDFollowerYour"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_HerHUDFollowerYour_sMCGateFChildrenE", "gx.HerHUDFollowerYour:sMCGateFChildrenE", "gx.HerHUDFollowerYour");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.HerHUDFollowerYour:sMCGateFChildrenE") && ok;
      if (ok) {
        cobj->setFollowEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_HerHUDFollowerYour_sMCGateFChildrenE", "gx.HerHUDFollowerYour:sMCGateFChildrenE", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.HerHUDFollowerYour:sMCGateFChildrenE", argc, 1);
}

static int lua_zul_HerHUDFollowerYour_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.HerHUDFollowerYour", gx::HUDFollower::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.HerHUDFollowerYour:create", argc, 0);
}

int register_zul_HUDFollower(lua_State* L) {
  tolua_usertype(L, "gx.HerHUDFollowerYour");
  gx::luaDeclareClass(L, "HerHUDFollowerYour", "gx.HerHUDFollowerYour", "gx.Node", nullptr);
  tolua_beginmodule(L, "HerHUDFollowerYour");
  gx::luaClassFunction(L, "foDDANetBasBeing", gx::luaGuarded<lua_zul_HerHUDFollowerYour_foDDANetBasBeing>);
  gx::luaClassFunction(L, "seHUAdultVMDCCU", gx::luaGuarded<lua_zul_HerHUDFollowerYour_seHUAdultVMDCCU>);
  gx::luaClassFunction(L, "fRemoveToRemoveDDA", gx::luaGuarded<lua_zul_HerHUDFollowerYour_fRemoveToRemoveDDA>);
  gx::luaClassFunction(L, "sMCGateFChildrenE", gx::luaGuarded<lua_zul_HerHUDFollowerYour_sMCGateFChildrenE>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_HerHUDFollowerYour_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::HUDFollower>("HerHUDFollowerYour", "gx.HerHUDFollowerYour");
  return 1;
}

static int lua_zul_ParentModelViewerNodeAction_reset(lua_State* L) {
  auto* cobj = static_cast<gx::ModelViewerNode*>(gx::luaSelfOfType(L, "gx.ParentModelViewerNodeAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ParentModelViewerNodeAction_reset", "gx.ParentModelViewerNodeAction:reset", "gx.ParentModelViewerNodeAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParentModelViewerNodeAction:reset", argc, 0);
}

static int lua_zul_ParentModelViewerNodeAction_getRotNode(lua_State* L) {
  auto* cobj = static_cast<gx::ModelViewerNode*>(gx::luaSelfOfType(L, "gx.ParentModelViewerNodeAction"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_ParentModelViewerNodeAction_getRotNode", "gx.ParentModelViewerNodeAction:getRotNode", "gx.ParentModelViewerNodeAction");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getRotNode());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ParentModelViewerNodeAction:getRotNode", argc, 0);
}

static int lua_zul_ParentModelViewerNodeAction_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ParentModelViewerNodeAction", gx::ModelViewerNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ParentModelViewerNodeAction:create", argc, 0);
}

int register_zul_ModelViewerNode(lua_State* L) {
  tolua_usertype(L, "gx.ParentModelViewerNodeAction");
  gx::luaDeclareClass(L, "ParentModelViewerNodeAction", "gx.ParentModelViewerNodeAction", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "ParentModelViewerNodeAction");
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_zul_ParentModelViewerNodeAction_reset>);
  gx::luaClassFunction(L, "getRotNode", gx::luaGuarded<lua_zul_ParentModelViewerNodeAction_getRotNode>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_ParentModelViewerNodeAction_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ModelViewerNode>("ParentModelViewerNodeAction", "gx.ParentModelViewerNodeAction");
  return 1;
}

static int lua_zul_TransformNode_reset(lua_State* L) {
  auto* cobj = static_cast<gx::TransformNode*>(gx::luaSelfOfType(L, "gx.TransformNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_TransformNode_reset", "gx.TransformNode:reset", "gx.TransformNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->reset();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransformNode:reset", argc, 0);
}

static int lua_zul_TransformNode_translate(lua_State* L) {
  auto* cobj = static_cast<gx::TransformNode*>(gx::luaSelfOfType(L, "gx.TransformNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_TransformNode_translate", "gx.TransformNode:translate", "gx.TransformNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.TransformNode:translate") && ok;
      if (ok) {
        cobj->translate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_TransformNode_translate", "gx.TransformNode:translate", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransformNode:translate", argc, 1);
}

static int lua_zul_TransformNode_rotate(lua_State* L) {
  auto* cobj = static_cast<gx::TransformNode*>(gx::luaSelfOfType(L, "gx.TransformNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_TransformNode_rotate", "gx.TransformNode:rotate", "gx.TransformNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec3 arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.TransformNode:rotate") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.TransformNode:rotate") && ok;
      if (ok) {
        cobj->rotate(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_TransformNode_rotate", "gx.TransformNode:rotate", "Vec3,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransformNode:rotate", argc, 2);
}

static int lua_zul_TransformNode_scale(lua_State* L) {
  auto* cobj = static_cast<gx::TransformNode*>(gx::luaSelfOfType(L, "gx.TransformNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_TransformNode_scale", "gx.TransformNode:scale", "gx.TransformNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.TransformNode:scale") && ok;
      if (ok) {
        cobj->scale(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_TransformNode_scale", "gx.TransformNode:scale", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransformNode:scale", argc, 1);
}

static int lua_zul_TransformNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TransformNode", gx::TransformNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransformNode:create", argc, 0);
}

int register_zul_TransformNode(lua_State* L) {
  tolua_usertype(L, "gx.TransformNode");
  gx::luaDeclareClass(L, "TransformNode", "gx.TransformNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "TransformNode");
  gx::luaClassFunction(L, "reset", gx::luaGuarded<lua_zul_TransformNode_reset>);
  gx::luaClassFunction(L, "translate", gx::luaGuarded<lua_zul_TransformNode_translate>);
  gx::luaClassFunction(L, "rotate", gx::luaGuarded<lua_zul_TransformNode_rotate>);
  gx::luaClassFunction(L, "scale", gx::luaGuarded<lua_zul_TransformNode_scale>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_TransformNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransformNode>("TransformNode", "gx.TransformNode");
  return 1;
}

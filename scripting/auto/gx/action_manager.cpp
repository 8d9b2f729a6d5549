// generated from bindings/gx/action_manager.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ActionManager_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ActionManager();
    made->autorelease();
    luaconv_push_object(L, "gx.ActionManager", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:ActionManager", argc, 0);
}

static int lua_gx_ActionManager_getActionByTag(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_getActionByTag", "gx.ActionManager:getActionByTag", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Node* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ActionManager:getActionByTag") && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.ActionManager:getActionByTag") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Action", cobj->getActionByTag(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_getActionByTag", "gx.ActionManager:getActionByTag", "int,gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:getActionByTag", argc, 2);
}

static int lua_gx_ActionManager_removeActionByTag(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_removeActionByTag", "gx.ActionManager:removeActionByTag", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Node* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ActionManager:removeActionByTag") && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.ActionManager:removeActionByTag") && ok;
      if (ok) {
        cobj->removeActionByTag(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_removeActionByTag", "gx.ActionManager:removeActionByTag", "int,gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:removeActionByTag", argc, 2);
}

static int lua_gx_ActionManager_removeActionsByFlags(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_removeActionsByFlags", "gx.ActionManager:removeActionsByFlags", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      uint32_t arg1{};
      gx::Node* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.ActionManager:removeActionsByFlags") && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.ActionManager:removeActionsByFlags") && ok;
      if (ok) {
        cobj->removeActionsByFlags(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_removeActionsByFlags", "gx.ActionManager:removeActionsByFlags", "uint,gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:removeActionsByFlags", argc, 2);
}

static int lua_gx_ActionManager_removeAllActions(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_removeAllActions", "gx.ActionManager:removeAllActions", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllActions();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:removeAllActions", argc, 0);
}

static int lua_gx_ActionManager_addAction(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_addAction", "gx.ActionManager:addAction", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Action* arg1 = nullptr;
      gx::Node* arg2 = nullptr;
      bool arg3{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Action", &arg1, "gx.ActionManager:addAction") && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.ActionManager:addAction") && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gx.ActionManager:addAction") && ok;
      if (ok) {
        cobj->addAction(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_addAction", "gx.ActionManager:addAction", "gx.Action,gx.Node,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:addAction", argc, 3);
}

static int lua_gx_ActionManager_resumeTarget(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_resumeTarget", "gx.ActionManager:resumeTarget", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ActionManager:resumeTarget") && ok;
      if (ok) {
        cobj->resumeTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_resumeTarget", "gx.ActionManager:resumeTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:resumeTarget", argc, 1);
}

static int lua_gx_ActionManager_getNumberOfRunningActions(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_getNumberOfRunningActions", "gx.ActionManager:getNumberOfRunningActions", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfRunningActions()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:getNumberOfRunningActions", argc, 0);
}

static int lua_gx_ActionManager_pauseTarget(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_pauseTarget", "gx.ActionManager:pauseTarget", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ActionManager:pauseTarget") && ok;
      if (ok) {
        cobj->pauseTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_pauseTarget", "gx.ActionManager:pauseTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:pauseTarget", argc, 1);
}

static int lua_gx_ActionManager_getNumberOfRunningActionsInTarget(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_getNumberOfRunningActionsInTarget", "gx.ActionManager:getNumberOfRunningActionsInTarget", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ActionManager:getNumberOfRunningActionsInTarget") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfRunningActionsInTarget(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_getNumberOfRunningActionsInTarget", "gx.ActionManager:getNumberOfRunningActionsInTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:getNumberOfRunningActionsInTarget", argc, 1);
}

static int lua_gx_ActionManager_removeAllActionsFromTarget(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_removeAllActionsFromTarget", "gx.ActionManager:removeAllActionsFromTarget", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ActionManager:removeAllActionsFromTarget") && ok;
      if (ok) {
        cobj->removeAllActionsFromTarget(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_removeAllActionsFromTarget", "gx.ActionManager:removeAllActionsFromTarget", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:removeAllActionsFromTarget", argc, 1);
}

static int lua_gx_ActionManager_resumeTargets(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_resumeTargets", "gx.ActionManager:resumeTargets", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::Node*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.Node", &arg1, "gx.ActionManager:resumeTargets") && ok;
      if (ok) {
        cobj->resumeTargets(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_resumeTargets", "gx.ActionManager:resumeTargets", "gx.Node array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:resumeTargets", argc, 1);
}

static int lua_gx_ActionManager_removeAction(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_removeAction", "gx.ActionManager:removeAction", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Action* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Action", &arg1, "gx.ActionManager:removeAction") && ok;
      if (ok) {
        cobj->removeAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_removeAction", "gx.ActionManager:removeAction", "gx.Action");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:removeAction", argc, 1);
}

static int lua_gx_ActionManager_pauseAllRunningActions(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_pauseAllRunningActions", "gx.ActionManager:pauseAllRunningActions", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->pauseAllRunningActions());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:pauseAllRunningActions", argc, 0);
}

static int lua_gx_ActionManager_update(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_update", "gx.ActionManager:update", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ActionManager:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_update", "gx.ActionManager:update", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:update", argc, 1);
}

static int lua_gx_ActionManager_removeAllActionsByTag(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_removeAllActionsByTag", "gx.ActionManager:removeAllActionsByTag", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Node* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ActionManager:removeAllActionsByTag") && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.ActionManager:removeAllActionsByTag") && ok;
      if (ok) {
        cobj->removeAllActionsByTag(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_removeAllActionsByTag", "gx.ActionManager:removeAllActionsByTag", "int,gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:removeAllActionsByTag", argc, 2);
}

static int lua_gx_ActionManager_getNumberOfRunningActionsInTargetByTag(lua_State* L) {
  auto* cobj = static_cast<gx::ActionManager*>(gx::luaSelfOfType(L, "gx.ActionManager"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ActionManager_getNumberOfRunningActionsInTargetByTag", "gx.ActionManager:getNumberOfRunningActionsInTargetByTag", "gx.ActionManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ActionManager:getNumberOfRunningActionsInTargetByTag") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ActionManager:getNumberOfRunningActionsInTargetByTag") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfRunningActionsInTargetByTag(arg1, arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ActionManager_getNumberOfRunningActionsInTargetByTag", "gx.ActionManager:getNumberOfRunningActionsInTargetByTag", "gx.Node,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ActionManager:getNumberOfRunningActionsInTargetByTag", argc, 2);
}

int register_cc_ActionManager(lua_State* L) {
  tolua_usertype(L, "gx.ActionManager");
  gx::luaDeclareClass(L, "ActionManager", "gx.ActionManager", "gx.Ref", nullptr);
  tolua_beginmodule(L, "ActionManager");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ActionManager_constructor>);
  gx::luaClassFunction(L, "getActionByTag", gx::luaGuarded<lua_gx_ActionManager_getActionByTag>);
  gx::luaClassFunction(L, "removeActionByTag", gx::luaGuarded<lua_gx_ActionManager_removeActionByTag>);
  gx::luaClassFunction(L, "removeActionsByFlags", gx::luaGuarded<lua_gx_ActionManager_removeActionsByFlags>);
  gx::luaClassFunction(L, "removeAllActions", gx::luaGuarded<lua_gx_ActionManager_removeAllActions>);
  gx::luaClassFunction(L, "addAction", gx::luaGuarded<lua_gx_ActionManager_addAction>);
  gx::luaClassFunction(L, "resumeTarget", gx::luaGuarded<lua_gx_ActionManager_resumeTarget>);
  gx::luaClassFunction(L, "getNumberOfRunningActions", gx::luaGuarded<lua_gx_ActionManager_getNumberOfRunningActions>);
  gx::luaClassFunction(L, "pauseTarget", gx::luaGuarded<lua_gx_ActionManager_pauseTarget>);
  gx::luaClassFunction(L, "getNumberOfRunningActionsInTarget", gx::luaGuarded<lua_gx_ActionManager_getNumberOfRunningActionsInTarget>);
  gx::luaClassFunction(L, "removeAllActionsFromTarget", gx::luaGuarded<lua_gx_ActionManager_removeAllActionsFromTarget>);
  gx::luaClassFunction(L, "resumeTargets", gx::luaGuarded<lua_gx_ActionManager_resumeTargets>);
  gx::luaClassFunction(L, "removeAction", gx::luaGuarded<lua_gx_ActionManager_removeAction>);
  gx::luaClassFunction(L, "pauseAllRunningActions", gx::luaGuarded<lua_gx_ActionManager_pauseAllRunningActions>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_gx_ActionManager_update>);
  gx::luaClassFunction(L, "removeAllActionsByTag", gx::luaGuarded<lua_gx_ActionManager_removeAllActionsByTag>);
  gx::luaClassFunction(L, "getNumberOfRunningActionsInTargetByTag", gx::luaGuarded<lua_gx_ActionManager_getNumberOfRunningActionsInTargetByTag>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ActionManager>("ActionManager", "gx.ActionManager");
  return 1;
}

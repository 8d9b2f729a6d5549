// generated from bindings/gx/transitions.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/transitions/TransitionFade.h"
#include "actions/transitions/TransitionFlip.h"
#include "actions/transitions/TransitionMoveIn.h"
#include "actions/transitions/TransitionPageTurn.h"
#include "actions/transitions/TransitionProgress.h"
#include "actions/transitions/TransitionScene.h"
#include "actions/transitions/TransitionTiles.h"
#include "actions/transitions/TransitionZoom.h"
#include "base/Color.h"
#include "base/Size.h"
#include "scene/Scene.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_TransitionEaseScene_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionEaseScene*>(gx::luaSelfOfType(L, "gx.TransitionEaseScene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionEaseScene_easeActionWithAction", "gx.TransitionEaseScene:easeActionWithAction", "gx.TransitionEaseScene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionEaseScene:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionEaseScene_easeActionWithAction", "gx.TransitionEaseScene:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionEaseScene:easeActionWithAction", argc, 1);
}

int register_cc_TransitionEaseScene(lua_State* L) {
  tolua_usertype(L, "gx.TransitionEaseScene");
  gx::luaDeclareClass(L, "TransitionEaseScene", "gx.TransitionEaseScene", "", nullptr);
  tolua_beginmodule(L, "TransitionEaseScene");
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionEaseScene_easeActionWithAction>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionEaseScene>("TransitionEaseScene", "gx.TransitionEaseScene");
  return 1;
}

static int lua_gx_TransitionScene_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionScene();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionScene", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionScene:TransitionScene", argc, 0);
}

static int lua_gx_TransitionScene_getInScene(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionScene*>(gx::luaSelfOfType(L, "gx.TransitionScene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionScene_getInScene", "gx.TransitionScene:getInScene", "gx.TransitionScene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Scene", cobj->getInScene());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionScene:getInScene", argc, 0);
}

static int lua_gx_TransitionScene_finish(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionScene*>(gx::luaSelfOfType(L, "gx.TransitionScene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionScene_finish", "gx.TransitionScene:finish", "gx.TransitionScene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->finish();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionScene:finish", argc, 0);
}

static int lua_gx_TransitionScene_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionScene*>(gx::luaSelfOfType(L, "gx.TransitionScene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionScene_initWithDuration", "gx.TransitionScene:initWithDuration", "gx.TransitionScene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionScene:initWithDuration") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionScene:initWithDuration") && arg2 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionScene_initWithDuration", "gx.TransitionScene:initWithDuration", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionScene:initWithDuration", argc, 2);
}

static int lua_gx_TransitionScene_getDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionScene*>(gx::luaSelfOfType(L, "gx.TransitionScene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionScene_getDuration", "gx.TransitionScene:getDuration", "gx.TransitionScene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDuration()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionScene:getDuration", argc, 0);
}

static int lua_gx_TransitionScene_hideOutShowIn(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionScene*>(gx::luaSelfOfType(L, "gx.TransitionScene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionScene_hideOutShowIn", "gx.TransitionScene:hideOutShowIn", "gx.TransitionScene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->hideOutShowIn();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionScene:hideOutShowIn", argc, 0);
}

static int lua_gx_TransitionScene_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionScene:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionScene:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionScene", gx::TransitionScene::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionScene_create", "gx.TransitionScene:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionScene:create", argc, 2);
}

int register_cc_TransitionScene(lua_State* L) {
  tolua_usertype(L, "gx.TransitionScene");
  gx::luaDeclareClass(L, "TransitionScene", "gx.TransitionScene", "gx.Scene", nullptr);
  tolua_beginmodule(L, "TransitionScene");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionScene_constructor>);
  gx::luaClassFunction(L, "getInScene", gx::luaGuarded<lua_gx_TransitionScene_getInScene>);
  gx::luaClassFunction(L, "finish", gx::luaGuarded<lua_gx_TransitionScene_finish>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TransitionScene_initWithDuration>);
  gx::luaClassFunction(L, "getDuration", gx::luaGuarded<lua_gx_TransitionScene_getDuration>);
  gx::luaClassFunction(L, "hideOutShowIn", gx::luaGuarded<lua_gx_TransitionScene_hideOutShowIn>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionScene_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionScene>("TransitionScene", "gx.TransitionScene");
  return 1;
}

static int lua_gx_TransitionSceneOriented_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSceneOriented();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSceneOriented", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSceneOriented:TransitionSceneOriented", argc, 0);
}

static int lua_gx_TransitionSceneOriented_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionSceneOriented*>(gx::luaSelfOfType(L, "gx.TransitionSceneOriented"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionSceneOriented_initWithDuration", "gx.TransitionSceneOriented:initWithDuration", "gx.TransitionSceneOriented");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      int32_t arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSceneOriented:initWithDuration") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSceneOriented:initWithDuration") && arg2 != nullptr) && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.TransitionSceneOriented:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSceneOriented_initWithDuration", "gx.TransitionSceneOriented:initWithDuration", "number,gx.Scene!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSceneOriented:initWithDuration", argc, 3);
}

static int lua_gx_TransitionSceneOriented_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      int32_t arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSceneOriented:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSceneOriented:create") && arg2 != nullptr) && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.TransitionSceneOriented:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSceneOriented", gx::TransitionSceneOriented::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSceneOriented_create", "gx.TransitionSceneOriented:create", "number,gx.Scene!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSceneOriented:create", argc, 3);
}

int register_cc_TransitionSceneOriented(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSceneOriented");
  gx::luaDeclareClass(L, "TransitionSceneOriented", "gx.TransitionSceneOriented", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionSceneOriented");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSceneOriented_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TransitionSceneOriented_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSceneOriented_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSceneOriented>("TransitionSceneOriented", "gx.TransitionSceneOriented");
  return 1;
}

static int lua_gx_TransitionRotoZoom_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionRotoZoom();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionRotoZoom", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionRotoZoom:TransitionRotoZoom", argc, 0);
}

static int lua_gx_TransitionRotoZoom_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionRotoZoom:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionRotoZoom:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionRotoZoom", gx::TransitionRotoZoom::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionRotoZoom_create", "gx.TransitionRotoZoom:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionRotoZoom:create", argc, 2);
}

int register_cc_TransitionRotoZoom(lua_State* L) {
  tolua_usertype(L, "gx.TransitionRotoZoom");
  gx::luaDeclareClass(L, "TransitionRotoZoom", "gx.TransitionRotoZoom", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionRotoZoom");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionRotoZoom_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionRotoZoom_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionRotoZoom>("TransitionRotoZoom", "gx.TransitionRotoZoom");
  return 1;
}

static int lua_gx_TransitionJumpZoom_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionJumpZoom();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionJumpZoom", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionJumpZoom:TransitionJumpZoom", argc, 0);
}

static int lua_gx_TransitionJumpZoom_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionJumpZoom:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionJumpZoom:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionJumpZoom", gx::TransitionJumpZoom::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionJumpZoom_create", "gx.TransitionJumpZoom:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionJumpZoom:create", argc, 2);
}

int register_cc_TransitionJumpZoom(lua_State* L) {
  tolua_usertype(L, "gx.TransitionJumpZoom");
  gx::luaDeclareClass(L, "TransitionJumpZoom", "gx.TransitionJumpZoom", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionJumpZoom");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionJumpZoom_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionJumpZoom_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionJumpZoom>("TransitionJumpZoom", "gx.TransitionJumpZoom");
  return 1;
}

static int lua_gx_TransitionMoveInL_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionMoveInL();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionMoveInL", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionMoveInL:TransitionMoveInL", argc, 0);
}

static int lua_gx_TransitionMoveInL_action(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionMoveInL*>(gx::luaSelfOfType(L, "gx.TransitionMoveInL"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionMoveInL_action", "gx.TransitionMoveInL:action", "gx.TransitionMoveInL");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionInterval", cobj->action());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionMoveInL:action", argc, 0);
}

static int lua_gx_TransitionMoveInL_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionMoveInL*>(gx::luaSelfOfType(L, "gx.TransitionMoveInL"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionMoveInL_easeActionWithAction", "gx.TransitionMoveInL:easeActionWithAction", "gx.TransitionMoveInL");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionMoveInL:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionMoveInL_easeActionWithAction", "gx.TransitionMoveInL:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionMoveInL:easeActionWithAction", argc, 1);
}

static int lua_gx_TransitionMoveInL_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionMoveInL:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionMoveInL:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionMoveInL", gx::TransitionMoveInL::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionMoveInL_create", "gx.TransitionMoveInL:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionMoveInL:create", argc, 2);
}

int register_cc_TransitionMoveInL(lua_State* L) {
  tolua_usertype(L, "gx.TransitionMoveInL");
  gx::luaDeclareClass(L, "TransitionMoveInL", "gx.TransitionMoveInL", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionMoveInL");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionMoveInL_constructor>);
  gx::luaClassFunction(L, "action", gx::luaGuarded<lua_gx_TransitionMoveInL_action>);
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionMoveInL_easeActionWithAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionMoveInL_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionMoveInL>("TransitionMoveInL", "gx.TransitionMoveInL");
  return 1;
}

static int lua_gx_TransitionMoveInR_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionMoveInR();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionMoveInR", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionMoveInR:TransitionMoveInR", argc, 0);
}

static int lua_gx_TransitionMoveInR_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionMoveInR:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionMoveInR:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionMoveInR", gx::TransitionMoveInR::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionMoveInR_create", "gx.TransitionMoveInR:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionMoveInR:create", argc, 2);
}

int register_cc_TransitionMoveInR(lua_State* L) {
  tolua_usertype(L, "gx.TransitionMoveInR");
  gx::luaDeclareClass(L, "TransitionMoveInR", "gx.TransitionMoveInR", "gx.TransitionMoveInL", nullptr);
  tolua_beginmodule(L, "TransitionMoveInR");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionMoveInR_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionMoveInR_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionMoveInR>("TransitionMoveInR", "gx.TransitionMoveInR");
  return 1;
}

static int lua_gx_TransitionMoveInT_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionMoveInT();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionMoveInT", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionMoveInT:TransitionMoveInT", argc, 0);
}

static int lua_gx_TransitionMoveInT_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionMoveInT:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionMoveInT:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionMoveInT", gx::TransitionMoveInT::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionMoveInT_create", "gx.TransitionMoveInT:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionMoveInT:create", argc, 2);
}

int register_cc_TransitionMoveInT(lua_State* L) {
  tolua_usertype(L, "gx.TransitionMoveInT");
  gx::luaDeclareClass(L, "TransitionMoveInT", "gx.TransitionMoveInT", "gx.TransitionMoveInL", nullptr);
  tolua_beginmodule(L, "TransitionMoveInT");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionMoveInT_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionMoveInT_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionMoveInT>("TransitionMoveInT", "gx.TransitionMoveInT");
  return 1;
}

static int lua_gx_TransitionMoveInB_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionMoveInB();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionMoveInB", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionMoveInB:TransitionMoveInB", argc, 0);
}

static int lua_gx_TransitionMoveInB_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionMoveInB:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionMoveInB:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionMoveInB", gx::TransitionMoveInB::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionMoveInB_create", "gx.TransitionMoveInB:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionMoveInB:create", argc, 2);
}

int register_cc_TransitionMoveInB(lua_State* L) {
  tolua_usertype(L, "gx.TransitionMoveInB");
  gx::luaDeclareClass(L, "TransitionMoveInB", "gx.TransitionMoveInB", "gx.TransitionMoveInL", nullptr);
  tolua_beginmodule(L, "TransitionMoveInB");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionMoveInB_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionMoveInB_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionMoveInB>("TransitionMoveInB", "gx.TransitionMoveInB");
  return 1;
}

static int lua_gx_TransitionSlideInL_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSlideInL();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSlideInL", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSlideInL:TransitionSlideInL", argc, 0);
}

static int lua_gx_TransitionSlideInL_action(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionSlideInL*>(gx::luaSelfOfType(L, "gx.TransitionSlideInL"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionSlideInL_action", "gx.TransitionSlideInL:action", "gx.TransitionSlideInL");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionInterval", cobj->action());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSlideInL:action", argc, 0);
}

static int lua_gx_TransitionSlideInL_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionSlideInL*>(gx::luaSelfOfType(L, "gx.TransitionSlideInL"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionSlideInL_easeActionWithAction", "gx.TransitionSlideInL:easeActionWithAction", "gx.TransitionSlideInL");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionSlideInL:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSlideInL_easeActionWithAction", "gx.TransitionSlideInL:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSlideInL:easeActionWithAction", argc, 1);
}

static int lua_gx_TransitionSlideInL_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSlideInL:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSlideInL:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSlideInL", gx::TransitionSlideInL::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSlideInL_create", "gx.TransitionSlideInL:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSlideInL:create", argc, 2);
}

int register_cc_TransitionSlideInL(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSlideInL");
  gx::luaDeclareClass(L, "TransitionSlideInL", "gx.TransitionSlideInL", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionSlideInL");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSlideInL_constructor>);
  gx::luaClassFunction(L, "action", gx::luaGuarded<lua_gx_TransitionSlideInL_action>);
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionSlideInL_easeActionWithAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSlideInL_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSlideInL>("TransitionSlideInL", "gx.TransitionSlideInL");
  return 1;
}

static int lua_gx_TransitionSlideInR_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSlideInR();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSlideInR", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSlideInR:TransitionSlideInR", argc, 0);
}

static int lua_gx_TransitionSlideInR_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSlideInR:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSlideInR:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSlideInR", gx::TransitionSlideInR::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSlideInR_create", "gx.TransitionSlideInR:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSlideInR:create", argc, 2);
}

int register_cc_TransitionSlideInR(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSlideInR");
  gx::luaDeclareClass(L, "TransitionSlideInR", "gx.TransitionSlideInR", "gx.TransitionSlideInL", nullptr);
  tolua_beginmodule(L, "TransitionSlideInR");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSlideInR_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSlideInR_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSlideInR>("TransitionSlideInR", "gx.TransitionSlideInR");
  return 1;
}

static int lua_gx_TransitionSlideInB_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSlideInB();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSlideInB", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSlideInB:TransitionSlideInB", argc, 0);
}

static int lua_gx_TransitionSlideInB_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSlideInB:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSlideInB:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSlideInB", gx::TransitionSlideInB::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSlideInB_create", "gx.TransitionSlideInB:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSlideInB:create", argc, 2);
}

int register_cc_TransitionSlideInB(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSlideInB");
  gx::luaDeclareClass(L, "TransitionSlideInB", "gx.TransitionSlideInB", "gx.TransitionSlideInL", nullptr);
  tolua_beginmodule(L, "TransitionSlideInB");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSlideInB_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSlideInB_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSlideInB>("TransitionSlideInB", "gx.TransitionSlideInB");
  return 1;
}

static int lua_gx_TransitionSlideInT_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSlideInT();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSlideInT", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSlideInT:TransitionSlideInT", argc, 0);
}

static int lua_gx_TransitionSlideInT_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSlideInT:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSlideInT:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSlideInT", gx::TransitionSlideInT::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSlideInT_create", "gx.TransitionSlideInT:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSlideInT:create", argc, 2);
}

int register_cc_TransitionSlideInT(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSlideInT");
  gx::luaDeclareClass(L, "TransitionSlideInT", "gx.TransitionSlideInT", "gx.TransitionSlideInL", nullptr);
  tolua_beginmodule(L, "TransitionSlideInT");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSlideInT_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSlideInT_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSlideInT>("TransitionSlideInT", "gx.TransitionSlideInT");
  return 1;
}

static int lua_gx_TransitionShrinkGrow_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionShrinkGrow();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionShrinkGrow", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionShrinkGrow:TransitionShrinkGrow", argc, 0);
}

static int lua_gx_TransitionShrinkGrow_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionShrinkGrow*>(gx::luaSelfOfType(L, "gx.TransitionShrinkGrow"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionShrinkGrow_easeActionWithAction", "gx.TransitionShrinkGrow:easeActionWithAction", "gx.TransitionShrinkGrow");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionShrinkGrow:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionShrinkGrow_easeActionWithAction", "gx.TransitionShrinkGrow:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionShrinkGrow:easeActionWithAction", argc, 1);
}

static int lua_gx_TransitionShrinkGrow_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionShrinkGrow:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionShrinkGrow:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionShrinkGrow", gx::TransitionShrinkGrow::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionShrinkGrow_create", "gx.TransitionShrinkGrow:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionShrinkGrow:create", argc, 2);
}

int register_cc_TransitionShrinkGrow(lua_State* L) {
  tolua_usertype(L, "gx.TransitionShrinkGrow");
  gx::luaDeclareClass(L, "TransitionShrinkGrow", "gx.TransitionShrinkGrow", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionShrinkGrow");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionShrinkGrow_constructor>);
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionShrinkGrow_easeActionWithAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionShrinkGrow_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionShrinkGrow>("TransitionShrinkGrow", "gx.TransitionShrinkGrow");
  return 1;
}

static int lua_gx_TransitionFlipX_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFlipX();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFlipX", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFlipX:TransitionFlipX", argc, 0);
}

static int lua_gx_TransitionFlipX_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFlipX:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFlipX:create") && arg2 != nullptr) && luaconv_read_int32(L, 4, &arg3, "gx.TransitionFlipX:create")) {
      luaconv_push_object(L, "gx.TransitionFlipX", gx::TransitionFlipX::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFlipX:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFlipX:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionFlipX", gx::TransitionFlipX::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionFlipX:create", argc, 3, "number,gx.Scene!,int|number,gx.Scene!");
}

int register_cc_TransitionFlipX(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFlipX");
  gx::luaDeclareClass(L, "TransitionFlipX", "gx.TransitionFlipX", "gx.TransitionSceneOriented", nullptr);
  tolua_beginmodule(L, "TransitionFlipX");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFlipX_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFlipX_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFlipX>("TransitionFlipX", "gx.TransitionFlipX");
  return 1;
}

static int lua_gx_TransitionFlipY_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFlipY();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFlipY", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFlipY:TransitionFlipY", argc, 0);
}

static int lua_gx_TransitionFlipY_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFlipY:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFlipY:create") && arg2 != nullptr) && luaconv_read_int32(L, 4, &arg3, "gx.TransitionFlipY:create")) {
      luaconv_push_object(L, "gx.TransitionFlipY", gx::TransitionFlipY::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFlipY:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFlipY:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionFlipY", gx::TransitionFlipY::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionFlipY:create", argc, 3, "number,gx.Scene!,int|number,gx.Scene!");
}

int register_cc_TransitionFlipY(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFlipY");
  gx::luaDeclareClass(L, "TransitionFlipY", "gx.TransitionFlipY", "gx.TransitionSceneOriented", nullptr);
  tolua_beginmodule(L, "TransitionFlipY");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFlipY_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFlipY_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFlipY>("TransitionFlipY", "gx.TransitionFlipY");
  return 1;
}

static int lua_gx_TransitionFlipAngular_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFlipAngular();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFlipAngular", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFlipAngular:TransitionFlipAngular", argc, 0);
}

static int lua_gx_TransitionFlipAngular_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFlipAngular:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFlipAngular:create") && arg2 != nullptr) && luaconv_read_int32(L, 4, &arg3, "gx.TransitionFlipAngular:create")) {
      luaconv_push_object(L, "gx.TransitionFlipAngular", gx::TransitionFlipAngular::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFlipAngular:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFlipAngular:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionFlipAngular", gx::TransitionFlipAngular::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionFlipAngular:create", argc, 3, "number,gx.Scene!,int|number,gx.Scene!");
}

int register_cc_TransitionFlipAngular(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFlipAngular");
  gx::luaDeclareClass(L, "TransitionFlipAngular", "gx.TransitionFlipAngular", "gx.TransitionSceneOriented", nullptr);
  tolua_beginmodule(L, "TransitionFlipAngular");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFlipAngular_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFlipAngular_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFlipAngular>("TransitionFlipAngular", "gx.TransitionFlipAngular");
  return 1;
}

static int lua_gx_TransitionZoomFlipX_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionZoomFlipX();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionZoomFlipX", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionZoomFlipX:TransitionZoomFlipX", argc, 0);
}

static int lua_gx_TransitionZoomFlipX_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionZoomFlipX:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionZoomFlipX:create") && arg2 != nullptr) && luaconv_read_int32(L, 4, &arg3, "gx.TransitionZoomFlipX:create")) {
      luaconv_push_object(L, "gx.TransitionZoomFlipX", gx::TransitionZoomFlipX::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionZoomFlipX:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionZoomFlipX:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionZoomFlipX", gx::TransitionZoomFlipX::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionZoomFlipX:create", argc, 3, "number,gx.Scene!,int|number,gx.Scene!");
}

int register_cc_TransitionZoomFlipX(lua_State* L) {
  tolua_usertype(L, "gx.TransitionZoomFlipX");
  gx::luaDeclareClass(L, "TransitionZoomFlipX", "gx.TransitionZoomFlipX", "gx.TransitionSceneOriented", nullptr);
  tolua_beginmodule(L, "TransitionZoomFlipX");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionZoomFlipX_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionZoomFlipX_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionZoomFlipX>("TransitionZoomFlipX", "gx.TransitionZoomFlipX");
  return 1;
}

static int lua_gx_TransitionZoomFlipY_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionZoomFlipY();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionZoomFlipY", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionZoomFlipY:TransitionZoomFlipY", argc, 0);
}

static int lua_gx_TransitionZoomFlipY_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionZoomFlipY:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionZoomFlipY:create") && arg2 != nullptr) && luaconv_read_int32(L, 4, &arg3, "gx.TransitionZoomFlipY:create")) {
      luaconv_push_object(L, "gx.TransitionZoomFlipY", gx::TransitionZoomFlipY::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionZoomFlipY:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionZoomFlipY:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionZoomFlipY", gx::TransitionZoomFlipY::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionZoomFlipY:create", argc, 3, "number,gx.Scene!,int|number,gx.Scene!");
}

int register_cc_TransitionZoomFlipY(lua_State* L) {
  tolua_usertype(L, "gx.TransitionZoomFlipY");
  gx::luaDeclareClass(L, "TransitionZoomFlipY", "gx.TransitionZoomFlipY", "gx.TransitionSceneOriented", nullptr);
  tolua_beginmodule(L, "TransitionZoomFlipY");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionZoomFlipY_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionZoomFlipY_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionZoomFlipY>("TransitionZoomFlipY", "gx.TransitionZoomFlipY");
  return 1;
}

static int lua_gx_TransitionZoomFlipAngular_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionZoomFlipAngular();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionZoomFlipAngular", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionZoomFlipAngular:TransitionZoomFlipAngular", argc, 0);
}

static int lua_gx_TransitionZoomFlipAngular_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    int32_t arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionZoomFlipAngular:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionZoomFlipAngular:create") && arg2 != nullptr) && luaconv_read_int32(L, 4, &arg3, "gx.TransitionZoomFlipAngular:create")) {
      luaconv_push_object(L, "gx.TransitionZoomFlipAngular", gx::TransitionZoomFlipAngular::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionZoomFlipAngular:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionZoomFlipAngular:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionZoomFlipAngular", gx::TransitionZoomFlipAngular::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionZoomFlipAngular:create", argc, 3, "number,gx.Scene!,int|number,gx.Scene!");
}

int register_cc_TransitionZoomFlipAngular(lua_State* L) {
  tolua_usertype(L, "gx.TransitionZoomFlipAngular");
  gx::luaDeclareClass(L, "TransitionZoomFlipAngular", "gx.TransitionZoomFlipAngular", "gx.TransitionSceneOriented", nullptr);
  tolua_beginmodule(L, "TransitionZoomFlipAngular");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionZoomFlipAngular_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionZoomFlipAngular_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionZoomFlipAngular>("TransitionZoomFlipAngular", "gx.TransitionZoomFlipAngular");
  return 1;
}

static int lua_gx_TransitionFade_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFade();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFade", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFade:TransitionFade", argc, 0);
}

static int lua_gx_TransitionFade_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionFade*>(gx::luaSelfOfType(L, "gx.TransitionFade"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionFade_initWithDuration", "gx.TransitionFade:initWithDuration", "gx.TransitionFade");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    gx::Color3B arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFade:initWithDuration") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFade:initWithDuration") && arg2 != nullptr) && luaconv_read_color3b(L, 4, &arg3, "gx.TransitionFade:initWithDuration")) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFade:initWithDuration") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFade:initWithDuration") && arg2 != nullptr)) {
      tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFade:initWithDuration", argc, 3, "number,gx.Scene!,Color3B|number,gx.Scene!");
}

static int lua_gx_TransitionFade_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    gx::Color3B arg3{};
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFade:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFade:create") && arg2 != nullptr) && luaconv_read_color3b(L, 4, &arg3, "gx.TransitionFade:create")) {
      luaconv_push_object(L, "gx.TransitionFade", gx::TransitionFade::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 2) {
    double arg1{};
    gx::Scene* arg2 = nullptr;
    if (luaconv_read_number(L, 2, &arg1, "gx.TransitionFade:create") && (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFade:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.TransitionFade", gx::TransitionFade::create(arg1, arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.TransitionFade:create", argc, 3, "number,gx.Scene!,Color3B|number,gx.Scene!");
}

int register_cc_TransitionFade(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFade");
  gx::luaDeclareClass(L, "TransitionFade", "gx.TransitionFade", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionFade");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFade_constructor>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TransitionFade_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFade_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFade>("TransitionFade", "gx.TransitionFade");
  return 1;
}

static int lua_gx_TransitionCrossFade_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionCrossFade();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionCrossFade", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionCrossFade:TransitionCrossFade", argc, 0);
}

static int lua_gx_TransitionCrossFade_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionCrossFade:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionCrossFade:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionCrossFade", gx::TransitionCrossFade::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionCrossFade_create", "gx.TransitionCrossFade:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionCrossFade:create", argc, 2);
}

int register_cc_TransitionCrossFade(lua_State* L) {
  tolua_usertype(L, "gx.TransitionCrossFade");
  gx::luaDeclareClass(L, "TransitionCrossFade", "gx.TransitionCrossFade", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionCrossFade");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionCrossFade_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionCrossFade_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionCrossFade>("TransitionCrossFade", "gx.TransitionCrossFade");
  return 1;
}

static int lua_gx_TransitionTurnOffTiles_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionTurnOffTiles();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionTurnOffTiles", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionTurnOffTiles:TransitionTurnOffTiles", argc, 0);
}

static int lua_gx_TransitionTurnOffTiles_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionTurnOffTiles*>(gx::luaSelfOfType(L, "gx.TransitionTurnOffTiles"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionTurnOffTiles_easeActionWithAction", "gx.TransitionTurnOffTiles:easeActionWithAction", "gx.TransitionTurnOffTiles");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionTurnOffTiles:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionTurnOffTiles_easeActionWithAction", "gx.TransitionTurnOffTiles:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionTurnOffTiles:easeActionWithAction", argc, 1);
}

static int lua_gx_TransitionTurnOffTiles_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionTurnOffTiles:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionTurnOffTiles:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionTurnOffTiles", gx::TransitionTurnOffTiles::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionTurnOffTiles_create", "gx.TransitionTurnOffTiles:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionTurnOffTiles:create", argc, 2);
}

int register_cc_TransitionTurnOffTiles(lua_State* L) {
  tolua_usertype(L, "gx.TransitionTurnOffTiles");
  gx::luaDeclareClass(L, "TransitionTurnOffTiles", "gx.TransitionTurnOffTiles", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionTurnOffTiles");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionTurnOffTiles_constructor>);
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionTurnOffTiles_easeActionWithAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionTurnOffTiles_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionTurnOffTiles>("TransitionTurnOffTiles", "gx.TransitionTurnOffTiles");
  return 1;
}

static int lua_gx_TransitionSplitCols_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSplitCols();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSplitCols", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSplitCols:TransitionSplitCols", argc, 0);
}

static int lua_gx_TransitionSplitCols_action(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionSplitCols*>(gx::luaSelfOfType(L, "gx.TransitionSplitCols"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionSplitCols_action", "gx.TransitionSplitCols:action", "gx.TransitionSplitCols");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionInterval", cobj->action());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSplitCols:action", argc, 0);
}

static int lua_gx_TransitionSplitCols_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionSplitCols*>(gx::luaSelfOfType(L, "gx.TransitionSplitCols"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionSplitCols_easeActionWithAction", "gx.TransitionSplitCols:easeActionWithAction", "gx.TransitionSplitCols");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionSplitCols:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSplitCols_easeActionWithAction", "gx.TransitionSplitCols:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSplitCols:easeActionWithAction", argc, 1);
}

static int lua_gx_TransitionSplitCols_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSplitCols:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSplitCols:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSplitCols", gx::TransitionSplitCols::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSplitCols_create", "gx.TransitionSplitCols:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSplitCols:create", argc, 2);
}

int register_cc_TransitionSplitCols(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSplitCols");
  gx::luaDeclareClass(L, "TransitionSplitCols", "gx.TransitionSplitCols", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionSplitCols");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSplitCols_constructor>);
  gx::luaClassFunction(L, "action", gx::luaGuarded<lua_gx_TransitionSplitCols_action>);
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionSplitCols_easeActionWithAction>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSplitCols_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSplitCols>("TransitionSplitCols", "gx.TransitionSplitCols");
  return 1;
}

static int lua_gx_TransitionSplitRows_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionSplitRows();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionSplitRows", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionSplitRows:TransitionSplitRows", argc, 0);
}

static int lua_gx_TransitionSplitRows_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionSplitRows:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionSplitRows:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionSplitRows", gx::TransitionSplitRows::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionSplitRows_create", "gx.TransitionSplitRows:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionSplitRows:create", argc, 2);
}

int register_cc_TransitionSplitRows(lua_State* L) {
  tolua_usertype(L, "gx.TransitionSplitRows");
  gx::luaDeclareClass(L, "TransitionSplitRows", "gx.TransitionSplitRows", "gx.TransitionSplitCols", nullptr);
  tolua_beginmodule(L, "TransitionSplitRows");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionSplitRows_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionSplitRows_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionSplitRows>("TransitionSplitRows", "gx.TransitionSplitRows");
  return 1;
}

static int lua_gx_TransitionFadeTR_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFadeTR();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFadeTR", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFadeTR:TransitionFadeTR", argc, 0);
}

static int lua_gx_TransitionFadeTR_easeActionWithAction(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionFadeTR*>(gx::luaSelfOfType(L, "gx.TransitionFadeTR"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionFadeTR_easeActionWithAction", "gx.TransitionFadeTR:easeActionWithAction", "gx.TransitionFadeTR");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionInterval* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.ActionInterval", &arg1, "gx.TransitionFadeTR:easeActionWithAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->easeActionWithAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionFadeTR_easeActionWithAction", "gx.TransitionFadeTR:easeActionWithAction", "gx.ActionInterval");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFadeTR:easeActionWithAction", argc, 1);
}

static int lua_gx_TransitionFadeTR_actionWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionFadeTR*>(gx::luaSelfOfType(L, "gx.TransitionFadeTR"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionFadeTR_actionWithSize", "gx.TransitionFadeTR:actionWithSize", "gx.TransitionFadeTR");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TransitionFadeTR:actionWithSize") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->actionWithSize(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionFadeTR_actionWithSize", "gx.TransitionFadeTR:actionWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFadeTR:actionWithSize", argc, 1);
}

static int lua_gx_TransitionFadeTR_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionFadeTR:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFadeTR:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionFadeTR", gx::TransitionFadeTR::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionFadeTR_create", "gx.TransitionFadeTR:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionFadeTR:create", argc, 2);
}

int register_cc_TransitionFadeTR(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFadeTR");
  gx::luaDeclareClass(L, "TransitionFadeTR", "gx.TransitionFadeTR", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionFadeTR");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFadeTR_constructor>);
  gx::luaClassFunction(L, "easeActionWithAction", gx::luaGuarded<lua_gx_TransitionFadeTR_easeActionWithAction>);
  gx::luaClassFunction(L, "actionWithSize", gx::luaGuarded<lua_gx_TransitionFadeTR_actionWithSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFadeTR_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFadeTR>("TransitionFadeTR", "gx.TransitionFadeTR");
  return 1;
}

static int lua_gx_TransitionFadeBL_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFadeBL();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFadeBL", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFadeBL:TransitionFadeBL", argc, 0);
}

static int lua_gx_TransitionFadeBL_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionFadeBL:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFadeBL:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionFadeBL", gx::TransitionFadeBL::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionFadeBL_create", "gx.TransitionFadeBL:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionFadeBL:create", argc, 2);
}

int register_cc_TransitionFadeBL(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFadeBL");
  gx::luaDeclareClass(L, "TransitionFadeBL", "gx.TransitionFadeBL", "gx.TransitionFadeTR", nullptr);
  tolua_beginmodule(L, "TransitionFadeBL");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFadeBL_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFadeBL_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFadeBL>("TransitionFadeBL", "gx.TransitionFadeBL");
  return 1;
}

static int lua_gx_TransitionFadeUp_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFadeUp();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFadeUp", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFadeUp:TransitionFadeUp", argc, 0);
}

static int lua_gx_TransitionFadeUp_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionFadeUp:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFadeUp:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionFadeUp", gx::TransitionFadeUp::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionFadeUp_create", "gx.TransitionFadeUp:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionFadeUp:create", argc, 2);
}

int register_cc_TransitionFadeUp(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFadeUp");
  gx::luaDeclareClass(L, "TransitionFadeUp", "gx.TransitionFadeUp", "gx.TransitionFadeTR", nullptr);
  tolua_beginmodule(L, "TransitionFadeUp");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFadeUp_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFadeUp_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFadeUp>("TransitionFadeUp", "gx.TransitionFadeUp");
  return 1;
}

static int lua_gx_TransitionFadeDown_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionFadeDown();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionFadeDown", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionFadeDown:TransitionFadeDown", argc, 0);
}

static int lua_gx_TransitionFadeDown_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionFadeDown:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionFadeDown:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionFadeDown", gx::TransitionFadeDown::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionFadeDown_create", "gx.TransitionFadeDown:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionFadeDown:create", argc, 2);
}

int register_cc_TransitionFadeDown(lua_State* L) {
  tolua_usertype(L, "gx.TransitionFadeDown");
  gx::luaDeclareClass(L, "TransitionFadeDown", "gx.TransitionFadeDown", "gx.TransitionFadeTR", nullptr);
  tolua_beginmodule(L, "TransitionFadeDown");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionFadeDown_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionFadeDown_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionFadeDown>("TransitionFadeDown", "gx.TransitionFadeDown");
  return 1;
}

static int lua_gx_TransitionPageTurn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionPageTurn();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionPageTurn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionPageTurn:TransitionPageTurn", argc, 0);
}

static int lua_gx_TransitionPageTurn_actionWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionPageTurn*>(gx::luaSelfOfType(L, "gx.TransitionPageTurn"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionPageTurn_actionWithSize", "gx.TransitionPageTurn:actionWithSize", "gx.TransitionPageTurn");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.TransitionPageTurn:actionWithSize") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ActionInterval", cobj->actionWithSize(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionPageTurn_actionWithSize", "gx.TransitionPageTurn:actionWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionPageTurn:actionWithSize", argc, 1);
}

static int lua_gx_TransitionPageTurn_initWithDuration(lua_State* L) {
  auto* cobj = static_cast<gx::TransitionPageTurn*>(gx::luaSelfOfType(L, "gx.TransitionPageTurn"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_TransitionPageTurn_initWithDuration", "gx.TransitionPageTurn:initWithDuration", "gx.TransitionPageTurn");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionPageTurn:initWithDuration") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionPageTurn:initWithDuration") && arg2 != nullptr) && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gx.TransitionPageTurn:initWithDuration") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithDuration(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionPageTurn_initWithDuration", "gx.TransitionPageTurn:initWithDuration", "number,gx.Scene!,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionPageTurn:initWithDuration", argc, 3);
}

static int lua_gx_TransitionPageTurn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionPageTurn:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionPageTurn:create") && arg2 != nullptr) && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gx.TransitionPageTurn:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionPageTurn", gx::TransitionPageTurn::create(arg1, arg2, arg3));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionPageTurn_create", "gx.TransitionPageTurn:create", "number,gx.Scene!,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionPageTurn:create", argc, 3);
}

int register_cc_TransitionPageTurn(lua_State* L) {
  tolua_usertype(L, "gx.TransitionPageTurn");
  gx::luaDeclareClass(L, "TransitionPageTurn", "gx.TransitionPageTurn", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionPageTurn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionPageTurn_constructor>);
  gx::luaClassFunction(L, "actionWithSize", gx::luaGuarded<lua_gx_TransitionPageTurn_actionWithSize>);
  gx::luaClassFunction(L, "initWithDuration", gx::luaGuarded<lua_gx_TransitionPageTurn_initWithDuration>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionPageTurn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionPageTurn>("TransitionPageTurn", "gx.TransitionPageTurn");
  return 1;
}

static int lua_gx_TransitionProgress_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgress();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgress", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgress:TransitionProgress", argc, 0);
}

static int lua_gx_TransitionProgress_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgress:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgress:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgress", gx::TransitionProgress::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgress_create", "gx.TransitionProgress:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgress:create", argc, 2);
}

int register_cc_TransitionProgress(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgress");
  gx::luaDeclareClass(L, "TransitionProgress", "gx.TransitionProgress", "gx.TransitionScene", nullptr);
  tolua_beginmodule(L, "TransitionProgress");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgress_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgress_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgress>("TransitionProgress", "gx.TransitionProgress");
  return 1;
}

static int lua_gx_TransitionProgressRadialCCW_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgressRadialCCW();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgressRadialCCW", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgressRadialCCW:TransitionProgressRadialCCW", argc, 0);
}

static int lua_gx_TransitionProgressRadialCCW_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgressRadialCCW:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgressRadialCCW:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgressRadialCCW", gx::TransitionProgressRadialCCW::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgressRadialCCW_create", "gx.TransitionProgressRadialCCW:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgressRadialCCW:create", argc, 2);
}

int register_cc_TransitionProgressRadialCCW(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgressRadialCCW");
  gx::luaDeclareClass(L, "TransitionProgressRadialCCW", "gx.TransitionProgressRadialCCW", "gx.TransitionProgress", nullptr);
  tolua_beginmodule(L, "TransitionProgressRadialCCW");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgressRadialCCW_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgressRadialCCW_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgressRadialCCW>("TransitionProgressRadialCCW", "gx.TransitionProgressRadialCCW");
  return 1;
}

static int lua_gx_TransitionProgressRadialCW_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgressRadialCW();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgressRadialCW", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgressRadialCW:TransitionProgressRadialCW", argc, 0);
}

static int lua_gx_TransitionProgressRadialCW_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgressRadialCW:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgressRadialCW:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgressRadialCW", gx::TransitionProgressRadialCW::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgressRadialCW_create", "gx.TransitionProgressRadialCW:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgressRadialCW:create", argc, 2);
}

int register_cc_TransitionProgressRadialCW(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgressRadialCW");
  gx::luaDeclareClass(L, "TransitionProgressRadialCW", "gx.TransitionProgressRadialCW", "gx.TransitionProgress", nullptr);
  tolua_beginmodule(L, "TransitionProgressRadialCW");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgressRadialCW_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgressRadialCW_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgressRadialCW>("TransitionProgressRadialCW", "gx.TransitionProgressRadialCW");
  return 1;
}

static int lua_gx_TransitionProgressHorizontal_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgressHorizontal();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgressHorizontal", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgressHorizontal:TransitionProgressHorizontal", argc, 0);
}

static int lua_gx_TransitionProgressHorizontal_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgressHorizontal:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgressHorizontal:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgressHorizontal", gx::TransitionProgressHorizontal::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgressHorizontal_create", "gx.TransitionProgressHorizontal:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgressHorizontal:create", argc, 2);
}

int register_cc_TransitionProgressHorizontal(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgressHorizontal");
  gx::luaDeclareClass(L, "TransitionProgressHorizontal", "gx.TransitionProgressHorizontal", "gx.TransitionProgress", nullptr);
  tolua_beginmodule(L, "TransitionProgressHorizontal");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgressHorizontal_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgressHorizontal_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgressHorizontal>("TransitionProgressHorizontal", "gx.TransitionProgressHorizontal");
  return 1;
}

static int lua_gx_TransitionProgressVertical_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgressVertical();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgressVertical", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgressVertical:TransitionProgressVertical", argc, 0);
}

static int lua_gx_TransitionProgressVertical_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgressVertical:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgressVertical:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgressVertical", gx::TransitionProgressVertical::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgressVertical_create", "gx.TransitionProgressVertical:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgressVertical:create", argc, 2);
}

int register_cc_TransitionProgressVertical(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgressVertical");
  gx::luaDeclareClass(L, "TransitionProgressVertical", "gx.TransitionProgressVertical", "gx.TransitionProgress", nullptr);
  tolua_beginmodule(L, "TransitionProgressVertical");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgressVertical_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgressVertical_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgressVertical>("TransitionProgressVertical", "gx.TransitionProgressVertical");
  return 1;
}

static int lua_gx_TransitionProgressInOut_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgressInOut();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgressInOut", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgressInOut:TransitionProgressInOut", argc, 0);
}

static int lua_gx_TransitionProgressInOut_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgressInOut:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgressInOut:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgressInOut", gx::TransitionProgressInOut::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgressInOut_create", "gx.TransitionProgressInOut:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgressInOut:create", argc, 2);
}

int register_cc_TransitionProgressInOut(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgressInOut");
  gx::luaDeclareClass(L, "TransitionProgressInOut", "gx.TransitionProgressInOut", "gx.TransitionProgress", nullptr);
  tolua_beginmodule(L, "TransitionProgressInOut");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgressInOut_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgressInOut_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgressInOut>("TransitionProgressInOut", "gx.TransitionProgressInOut");
  return 1;
}

static int lua_gx_TransitionProgressOutIn_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::TransitionProgressOutIn();
    made->autorelease();
    luaconv_push_object(L, "gx.TransitionProgressOutIn", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.TransitionProgressOutIn:TransitionProgressOutIn", argc, 0);
}

static int lua_gx_TransitionProgressOutIn_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      gx::Scene* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.TransitionProgressOutIn:create") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Scene", &arg2, "gx.TransitionProgressOutIn:create") && arg2 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.TransitionProgressOutIn", gx::TransitionProgressOutIn::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_TransitionProgressOutIn_create", "gx.TransitionProgressOutIn:create", "number,gx.Scene!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.TransitionProgressOutIn:create", argc, 2);
}

int register_cc_TransitionProgressOutIn(lua_State* L) {
  tolua_usertype(L, "gx.TransitionProgressOutIn");
  gx::luaDeclareClass(L, "TransitionProgressOutIn", "gx.TransitionProgressOutIn", "gx.TransitionProgress", nullptr);
  tolua_beginmodule(L, "TransitionProgressOutIn");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_TransitionProgressOutIn_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_TransitionProgressOutIn_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::TransitionProgressOutIn>("TransitionProgressOutIn", "gx.TransitionProgressOutIn");
  return 1;
}

// generated from bindings/gx/progress.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Vec2.h"
#include "scene/Node.h"
#include "scene/ProgressTimer.h"
#include "scene/ProtectedNode.h"
#include "scene/Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ProgressTimer_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ProgressTimer();
    made->autorelease();
    luaconv_push_object(L, "gx.ProgressTimer", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:ProgressTimer", argc, 0);
}

static int lua_gx_ProgressTimer_initWithSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_initWithSprite", "gx.ProgressTimer:initWithSprite", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.ProgressTimer:initWithSprite") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSprite(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_initWithSprite", "gx.ProgressTimer:initWithSprite", "gx.Sprite");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:initWithSprite", argc, 1);
}

static int lua_gx_ProgressTimer_isReverseDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_isReverseDirection", "gx.ProgressTimer:isReverseDirection", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isReverseDirection()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:isReverseDirection", argc, 0);
}

static int lua_gx_ProgressTimer_setBarChangeRate(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_setBarChangeRate", "gx.ProgressTimer:setBarChangeRate", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.ProgressTimer:setBarChangeRate") && ok;
      if (ok) {
        cobj->setBarChangeRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_setBarChangeRate", "gx.ProgressTimer:setBarChangeRate", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:setBarChangeRate", argc, 1);
}

static int lua_gx_ProgressTimer_getPercentage(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_getPercentage", "gx.ProgressTimer:getPercentage", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercentage()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:getPercentage", argc, 0);
}

static int lua_gx_ProgressTimer_setSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_setSprite", "gx.ProgressTimer:setSprite", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.ProgressTimer:setSprite") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setSprite(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_setSprite", "gx.ProgressTimer:setSprite", "gx.Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:setSprite", argc, 1);
}

static int lua_gx_ProgressTimer_getType(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_getType", "gx.ProgressTimer:getType", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:getType", argc, 0);
}

static int lua_gx_ProgressTimer_getSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_getSprite", "gx.ProgressTimer:getSprite", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getSprite());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:getSprite", argc, 0);
}

static int lua_gx_ProgressTimer_setMidpoint(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_setMidpoint", "gx.ProgressTimer:setMidpoint", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.ProgressTimer:setMidpoint") && ok;
      if (ok) {
        cobj->setMidpoint(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_setMidpoint", "gx.ProgressTimer:setMidpoint", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:setMidpoint", argc, 1);
}

static int lua_gx_ProgressTimer_getBarChangeRate(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_getBarChangeRate", "gx.ProgressTimer:getBarChangeRate", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getBarChangeRate());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:getBarChangeRate", argc, 0);
}

static int lua_gx_ProgressTimer_setReverseDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_setReverseDirection", "gx.ProgressTimer:setReverseDirection", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ProgressTimer:setReverseDirection") && ok;
      if (ok) {
        cobj->setReverseDirection(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_setReverseDirection", "gx.ProgressTimer:setReverseDirection", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:setReverseDirection", argc, 1);
}

static int lua_gx_ProgressTimer_getMidpoint(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_getMidpoint", "gx.ProgressTimer:getMidpoint", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getMidpoint());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:getMidpoint", argc, 0);
}

static int lua_gx_ProgressTimer_setPercentage(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_setPercentage", "gx.ProgressTimer:setPercentage", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ProgressTimer:setPercentage") && ok;
      if (ok) {
        cobj->setPercentage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_setPercentage", "gx.ProgressTimer:setPercentage", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:setPercentage", argc, 1);
}

static int lua_gx_ProgressTimer_setType(lua_State* L) {
  auto* cobj = static_cast<gx::ProgressTimer*>(gx::luaSelfOfType(L, "gx.ProgressTimer"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProgressTimer_setType", "gx.ProgressTimer:setType", "gx.ProgressTimer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ProgressTimer:setType") && ok;
      if (ok) {
        cobj->setType(static_cast<gx::ProgressTimer::Type>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_setType", "gx.ProgressTimer:setType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProgressTimer:setType", argc, 1);
}

static int lua_gx_ProgressTimer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gx.ProgressTimer:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.ProgressTimer", gx::ProgressTimer::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProgressTimer_create", "gx.ProgressTimer:create", "gx.Sprite");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ProgressTimer:create", argc, 1);
}

int register_cc_ProgressTimer(lua_State* L) {
  tolua_usertype(L, "gx.ProgressTimer");
  gx::luaDeclareClass(L, "ProgressTimer", "gx.ProgressTimer", "gx.Node", nullptr);
  tolua_beginmodule(L, "ProgressTimer");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ProgressTimer_constructor>);
  gx::luaClassFunction(L, "initWithSprite", gx::luaGuarded<lua_gx_ProgressTimer_initWithSprite>);
  gx::luaClassFunction(L, "isReverseDirection", gx::luaGuarded<lua_gx_ProgressTimer_isReverseDirection>);
  gx::luaClassFunction(L, "setBarChangeRate", gx::luaGuarded<lua_gx_ProgressTimer_setBarChangeRate>);
  gx::luaClassFunction(L, "getPercentage", gx::luaGuarded<lua_gx_ProgressTimer_getPercentage>);
  gx::luaClassFunction(L, "setSprite", gx::luaGuarded<lua_gx_ProgressTimer_setSprite>);
  gx::luaClassFunction(L, "getType", gx::luaGuarded<lua_gx_ProgressTimer_getType>);
  gx::luaClassFunction(L, "getSprite", gx::luaGuarded<lua_gx_ProgressTimer_getSprite>);
  gx::luaClassFunction(L, "setMidpoint", gx::luaGuarded<lua_gx_ProgressTimer_setMidpoint>);
  gx::luaClassFunction(L, "getBarChangeRate", gx::luaGuarded<lua_gx_ProgressTimer_getBarChangeRate>);
  gx::luaClassFunction(L, "setReverseDirection", gx::luaGuarded<lua_gx_ProgressTimer_setReverseDirection>);
  gx::luaClassFunction(L, "getMidpoint", gx::luaGuarded<lua_gx_ProgressTimer_getMidpoint>);
  gx::luaClassFunction(L, "setPercentage", gx::luaGuarded<lua_gx_ProgressTimer_setPercentage>);
  gx::luaClassFunction(L, "setType", gx::luaGuarded<lua_gx_ProgressTimer_setType>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ProgressTimer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ProgressTimer>("ProgressTimer", "gx.ProgressTimer");
  return 1;
}

static int lua_gx_ProtectedNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ProtectedNode();
    made->autorelease();
    luaconv_push_object(L, "gx.ProtectedNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:ProtectedNode", argc, 0);
}

static int lua_gx_ProtectedNode_addProtectedChild(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_addProtectedChild", "gx.ProtectedNode:addProtectedChild", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Node* arg1 = nullptr;
    int32_t arg2{};
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ProtectedNode:addProtectedChild") && arg1 != nullptr) && luaconv_read_int32(L, 3, &arg2, "gx.ProtectedNode:addProtectedChild")) {
      cobj->addProtectedChild(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Node* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ProtectedNode:addProtectedChild") && arg1 != nullptr)) {
      cobj->addProtectedChild(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Node* arg1 = nullptr;
    int32_t arg2{};
    int32_t arg3{};
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ProtectedNode:addProtectedChild") && arg1 != nullptr) && luaconv_read_int32(L, 3, &arg2, "gx.ProtectedNode:addProtectedChild") && luaconv_read_int32(L, 4, &arg3, "gx.ProtectedNode:addProtectedChild")) {
      cobj->addProtectedChild(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:addProtectedChild", argc, 3, "gx.Node!,int|gx.Node!|gx.Node!,int,int");
}

static int lua_gx_ProtectedNode_disableCascadeColor(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_disableCascadeColor", "gx.ProtectedNode:disableCascadeColor", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->disableCascadeColor();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:disableCascadeColor", argc, 0);
}

static int lua_gx_ProtectedNode_removeProtectedChildByTag(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_removeProtectedChildByTag", "gx.ProtectedNode:removeProtectedChildByTag", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      int32_t arg1{};
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ProtectedNode:removeProtectedChildByTag") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.ProtectedNode:removeProtectedChildByTag")) && ok;
      if (ok) {
        cobj->removeProtectedChildByTag(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProtectedNode_removeProtectedChildByTag", "gx.ProtectedNode:removeProtectedChildByTag", "int,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:removeProtectedChildByTag", argc, 1);
}

static int lua_gx_ProtectedNode_reorderProtectedChild(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_reorderProtectedChild", "gx.ProtectedNode:reorderProtectedChild", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ProtectedNode:reorderProtectedChild") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ProtectedNode:reorderProtectedChild") && ok;
      if (ok) {
        cobj->reorderProtectedChild(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProtectedNode_reorderProtectedChild", "gx.ProtectedNode:reorderProtectedChild", "gx.Node!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:reorderProtectedChild", argc, 2);
}

static int lua_gx_ProtectedNode_removeAllProtectedChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_removeAllProtectedChildrenWithCleanup", "gx.ProtectedNode:removeAllProtectedChildrenWithCleanup", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ProtectedNode:removeAllProtectedChildrenWithCleanup") && ok;
      if (ok) {
        cobj->removeAllProtectedChildrenWithCleanup(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProtectedNode_removeAllProtectedChildrenWithCleanup", "gx.ProtectedNode:removeAllProtectedChildrenWithCleanup", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:removeAllProtectedChildrenWithCleanup", argc, 1);
}

static int lua_gx_ProtectedNode_disableCascadeOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_disableCascadeOpacity", "gx.ProtectedNode:disableCascadeOpacity", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->disableCascadeOpacity();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:disableCascadeOpacity", argc, 0);
}

static int lua_gx_ProtectedNode_sortAllProtectedChildren(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_sortAllProtectedChildren", "gx.ProtectedNode:sortAllProtectedChildren", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->sortAllProtectedChildren();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:sortAllProtectedChildren", argc, 0);
}

static int lua_gx_ProtectedNode_getProtectedChildByTag(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_getProtectedChildByTag", "gx.ProtectedNode:getProtectedChildByTag", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ProtectedNode:getProtectedChildByTag") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Node", cobj->getProtectedChildByTag(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProtectedNode_getProtectedChildByTag", "gx.ProtectedNode:getProtectedChildByTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:getProtectedChildByTag", argc, 1);
}

static int lua_gx_ProtectedNode_removeProtectedChild(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_removeProtectedChild", "gx.ProtectedNode:removeProtectedChild", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ProtectedNode:removeProtectedChild") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.ProtectedNode:removeProtectedChild")) && ok;
      if (ok) {
        cobj->removeProtectedChild(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ProtectedNode_removeProtectedChild", "gx.ProtectedNode:removeProtectedChild", "gx.Node,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:removeProtectedChild", argc, 1);
}

static int lua_gx_ProtectedNode_removeAllProtectedChildren(lua_State* L) {
  auto* cobj = static_cast<gx::ProtectedNode*>(gx::luaSelfOfType(L, "gx.ProtectedNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ProtectedNode_removeAllProtectedChildren", "gx.ProtectedNode:removeAllProtectedChildren", "gx.ProtectedNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllProtectedChildren();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ProtectedNode:removeAllProtectedChildren", argc, 0);
}

static int lua_gx_ProtectedNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ProtectedNode", gx::ProtectedNode::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ProtectedNode:create", argc, 0);
}

int register_cc_ProtectedNode(lua_State* L) {
  tolua_usertype(L, "gx.ProtectedNode");
  gx::luaDeclareClass(L, "ProtectedNode", "gx.ProtectedNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "ProtectedNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ProtectedNode_constructor>);
  gx::luaClassFunction(L, "addProtectedChild", gx::luaGuarded<lua_gx_ProtectedNode_addProtectedChild>);
  gx::luaClassFunction(L, "disableCascadeColor", gx::luaGuarded<lua_gx_ProtectedNode_disableCascadeColor>);
  gx::luaClassFunction(L, "removeProtectedChildByTag", gx::luaGuarded<lua_gx_ProtectedNode_removeProtectedChildByTag>);
  gx::luaClassFunction(L, "reorderProtectedChild", gx::luaGuarded<lua_gx_ProtectedNode_reorderProtectedChild>);
  gx::luaClassFunction(L, "removeAllProtectedChildrenWithCleanup", gx::luaGuarded<lua_gx_ProtectedNode_removeAllProtectedChildrenWithCleanup>);
  gx::luaClassFunction(L, "disableCascadeOpacity", gx::luaGuarded<lua_gx_ProtectedNode_disableCascadeOpacity>);
  gx::luaClassFunction(L, "sortAllProtectedChildren", gx::luaGuarded<lua_gx_ProtectedNode_sortAllProtectedChildren>);
  gx::luaClassFunction(L, "getProtectedChildByTag", gx::luaGuarded<lua_gx_ProtectedNode_getProtectedChildByTag>);
  gx::luaClassFunction(L, "removeProtectedChild", gx::luaGuarded<lua_gx_ProtectedNode_removeProtectedChild>);
  gx::luaClassFunction(L, "removeAllProtectedChildren", gx::luaGuarded<lua_gx_ProtectedNode_removeAllProtectedChildren>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ProtectedNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ProtectedNode>("ProtectedNode", "gx.ProtectedNode");
  return 1;
}

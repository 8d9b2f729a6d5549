// generated from bindings/gx/node.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/AffineTransform.h"
#include "base/Color.h"
#include "base/EventDispatcher.h"
#include "base/Mat4.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Scheduler.h"
#include "base/Size.h"
#include "base/Touch.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "scene/Component.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Node_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Node();
    made->autorelease();
    luaconv_push_object(L, "gx.Node", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:Node", argc, 0);
}

static int lua_gx_Node_addChild(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_addChild", "gx.Node:addChild", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Node* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:addChild") && arg1 != nullptr)) {
      cobj->addChild(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    gx::Node* arg1 = nullptr;
    int32_t arg2{};
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:addChild") && arg1 != nullptr) && luaconv_read_int32(L, 3, &arg2, "gx.Node:addChild")) {
      cobj->addChild(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Node* arg1 = nullptr;
    int32_t arg2{};
    int32_t arg3{};
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:addChild") && arg1 != nullptr) && luaconv_read_int32(L, 3, &arg2, "gx.Node:addChild") && luaconv_read_int32(L, 4, &arg3, "gx.Node:addChild")) {
      cobj->addChild(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Node* arg1 = nullptr;
    int32_t arg2{};
    std::string arg3{};
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:addChild") && arg1 != nullptr) && luaconv_read_int32(L, 3, &arg2, "gx.Node:addChild") && luaconv_read_std_string(L, 4, &arg3, "gx.Node:addChild")) {
      cobj->addChild(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:addChild", argc, 3, "gx.Node!|gx.Node!,int|gx.Node!,int,int|gx.Node!,int,string");
}

static int lua_gx_Node_removeComponent(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeComponent", "gx.Node:removeComponent", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Component* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Component", &arg1, "gx.Node:removeComponent")) {
      tolua_pushboolean(L, (cobj->removeComponent(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Node:removeComponent")) {
      tolua_pushboolean(L, (cobj->removeComponent(arg1)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeComponent", argc, 1, "gx.Component|string");
}

static int lua_gx_Node_getDescription(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getDescription", "gx.Node:getDescription", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getDescription());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getDescription", argc, 0);
}

static int lua_gx_Node_setRotationSkewY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setRotationSkewY", "gx.Node:setRotationSkewY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setRotationSkewY") && ok;
      if (ok) {
        cobj->setRotationSkewY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setRotationSkewY", "gx.Node:setRotationSkewY", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setRotationSkewY", argc, 1);
}

static int lua_gx_Node_setOpacityModifyRGB(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setOpacityModifyRGB", "gx.Node:setOpacityModifyRGB", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Node:setOpacityModifyRGB") && ok;
      if (ok) {
        cobj->setOpacityModifyRGB(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setOpacityModifyRGB", "gx.Node:setOpacityModifyRGB", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setOpacityModifyRGB", argc, 1);
}

static int lua_gx_Node_setCascadeOpacityEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setCascadeOpacityEnabled", "gx.Node:setCascadeOpacityEnabled", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Node:setCascadeOpacityEnabled") && ok;
      if (ok) {
        cobj->setCascadeOpacityEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setCascadeOpacityEnabled", "gx.Node:setCascadeOpacityEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setCascadeOpacityEnabled", argc, 1);
}

static int lua_gx_Node_getChildren(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getChildren", "gx.Node:getChildren", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getChildren());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getChildren", argc, 0);
}

static int lua_gx_Node_setOnExitCallback(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setOnExitCallback", "gx.Node:setOnExitCallback", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setOnExitCallback({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setOnExitCallback", argc, 1);
}

static int lua_gx_Node_setActionManager(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setActionManager", "gx.Node:setActionManager", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionManager* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.ActionManager", &arg1, "gx.Node:setActionManager") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setActionManager(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setActionManager", "gx.Node:setActionManager", "gx.ActionManager!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setActionManager", argc, 1);
}

static int lua_gx_Node_convertToWorldSpaceAR(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_convertToWorldSpaceAR", "gx.Node:convertToWorldSpaceAR", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Node:convertToWorldSpaceAR") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToWorldSpaceAR(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_convertToWorldSpaceAR", "gx.Node:convertToWorldSpaceAR", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:convertToWorldSpaceAR", argc, 1);
}

static int lua_gx_Node_isIgnoreAnchorPointForPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isIgnoreAnchorPointForPosition", "gx.Node:isIgnoreAnchorPointForPosition", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isIgnoreAnchorPointForPosition()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isIgnoreAnchorPointForPosition", argc, 0);
}

static int lua_gx_Node_getChildByName(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getChildByName", "gx.Node:getChildByName", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Node:getChildByName") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Node", cobj->getChildByName(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_getChildByName", "gx.Node:getChildByName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getChildByName", argc, 1);
}

static int lua_gx_Node_updateDisplayedOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_updateDisplayedOpacity", "gx.Node:updateDisplayedOpacity", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gx.Node:updateDisplayedOpacity") && ok;
      if (ok) {
        cobj->updateDisplayedOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_updateDisplayedOpacity", "gx.Node:updateDisplayedOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:updateDisplayedOpacity", argc, 1);
}

static int lua_gx_Node_init(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_init", "gx.Node:init", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:init", argc, 0);
}

static int lua_gx_Node_getCameraMask(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getCameraMask", "gx.Node:getCameraMask", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCameraMask()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getCameraMask", argc, 0);
}

static int lua_gx_Node_setRotation(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setRotation", "gx.Node:setRotation", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setRotation") && ok;
      if (ok) {
        cobj->setRotation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setRotation", "gx.Node:setRotation", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setRotation", argc, 1);
}

static int lua_gx_Node_setScaleZ(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setScaleZ", "gx.Node:setScaleZ", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setScaleZ") && ok;
      if (ok) {
        cobj->setScaleZ(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setScaleZ", "gx.Node:setScaleZ", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setScaleZ", argc, 1);
}

static int lua_gx_Node_setScaleY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setScaleY", "gx.Node:setScaleY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setScaleY") && ok;
      if (ok) {
        cobj->setScaleY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setScaleY", "gx.Node:setScaleY", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setScaleY", argc, 1);
}

static int lua_gx_Node_setScaleX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setScaleX", "gx.Node:setScaleX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setScaleX") && ok;
      if (ok) {
        cobj->setScaleX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setScaleX", "gx.Node:setScaleX", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setScaleX", argc, 1);
}

static int lua_gx_Node_setRotationSkewX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setRotationSkewX", "gx.Node:setRotationSkewX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setRotationSkewX") && ok;
      if (ok) {
        cobj->setRotationSkewX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setRotationSkewX", "gx.Node:setRotationSkewX", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setRotationSkewX", argc, 1);
}

static int lua_gx_Node_setonEnterTransitionDidFinishCallback(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setonEnterTransitionDidFinishCallback", "gx.Node:setonEnterTransitionDidFinishCallback", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setonEnterTransitionDidFinishCallback({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setonEnterTransitionDidFinishCallback", argc, 1);
}

static int lua_gx_Node_removeAllComponents(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeAllComponents", "gx.Node:removeAllComponents", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllComponents();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeAllComponents", argc, 0);
}

static int lua_gx_Node__setLocalZOrder(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node__setLocalZOrder", "gx.Node:_setLocalZOrder", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:_setLocalZOrder") && ok;
      if (ok) {
        cobj->_setLocalZOrder(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node__setLocalZOrder", "gx.Node:_setLocalZOrder", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:_setLocalZOrder", argc, 1);
}

static int lua_gx_Node_setCameraMask(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setCameraMask", "gx.Node:setCameraMask", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      unsigned short arg1{};
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_ushort(L, 2, &arg1, "gx.Node:setCameraMask") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.Node:setCameraMask")) && ok;
      if (ok) {
        cobj->setCameraMask(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setCameraMask", "gx.Node:setCameraMask", "ushort,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setCameraMask", argc, 1);
}

static int lua_gx_Node_getTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getTag", "gx.Node:getTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTag()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getTag", argc, 0);
}

static int lua_gx_Node_getGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getGLProgram", "gx.Node:getGLProgram", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgram", cobj->getGLProgram());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getGLProgram", argc, 0);
}

static int lua_gx_Node_getNodeToWorldTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNodeToWorldTransform", "gx.Node:getNodeToWorldTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_mat4(L, cobj->getNodeToWorldTransform());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNodeToWorldTransform", argc, 0);
}

static int lua_gx_Node_getPosition3D(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getPosition3D", "gx.Node:getPosition3D", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getPosition3D());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getPosition3D", argc, 0);
}

static int lua_gx_Node_removeChild(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeChild", "gx.Node:removeChild", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Node* arg1 = nullptr;
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:removeChild") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.Node:removeChild")) && ok;
      if (ok) {
        cobj->removeChild(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_removeChild", "gx.Node:removeChild", "gx.Node,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeChild", argc, 1);
}

static int lua_gx_Node_convertToWorldSpace(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_convertToWorldSpace", "gx.Node:convertToWorldSpace", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Node:convertToWorldSpace") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToWorldSpace(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_convertToWorldSpace", "gx.Node:convertToWorldSpace", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:convertToWorldSpace", argc, 1);
}

static int lua_gx_Node_getScene(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getScene", "gx.Node:getScene", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Scene", cobj->getScene());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getScene", argc, 0);
}

static int lua_gx_Node_getEventDispatcher(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getEventDispatcher", "gx.Node:getEventDispatcher", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.EventDispatcher", cobj->getEventDispatcher());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getEventDispatcher", argc, 0);
}

static int lua_gx_Node_setSkewX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setSkewX", "gx.Node:setSkewX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setSkewX") && ok;
      if (ok) {
        cobj->setSkewX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setSkewX", "gx.Node:setSkewX", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setSkewX", argc, 1);
}

static int lua_gx_Node_setGLProgramState(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setGLProgramState", "gx.Node:setGLProgramState", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgramState* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgramState", &arg1, "gx.Node:setGLProgramState") && ok;
      if (ok) {
        cobj->setGLProgramState(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setGLProgramState", "gx.Node:setGLProgramState", "gx.GLProgramState");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setGLProgramState", argc, 1);
}

static int lua_gx_Node_setOnEnterCallback(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setOnEnterCallback", "gx.Node:setOnEnterCallback", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setOnEnterCallback({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setOnEnterCallback", argc, 1);
}

static int lua_gx_Node_stopActionsByFlags(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_stopActionsByFlags", "gx.Node:stopActionsByFlags", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.Node:stopActionsByFlags") && ok;
      if (ok) {
        cobj->stopActionsByFlags(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_stopActionsByFlags", "gx.Node:stopActionsByFlags", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:stopActionsByFlags", argc, 1);
}

static int lua_gx_Node_setNormalizedPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setNormalizedPosition", "gx.Node:setNormalizedPosition", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Node:setNormalizedPosition") && ok;
      if (ok) {
        cobj->setNormalizedPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setNormalizedPosition", "gx.Node:setNormalizedPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setNormalizedPosition", argc, 1);
}

static int lua_gx_Node_setonExitTransitionDidStartCallback(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setonExitTransitionDidStartCallback", "gx.Node:setonExitTransitionDidStartCallback", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setonExitTransitionDidStartCallback({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setonExitTransitionDidStartCallback", argc, 1);
}

static int lua_gx_Node_convertTouchToNodeSpace(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_convertTouchToNodeSpace", "gx.Node:convertTouchToNodeSpace", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Touch* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Touch", &arg1, "gx.Node:convertTouchToNodeSpace") && arg1 != nullptr) && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertTouchToNodeSpace(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_convertTouchToNodeSpace", "gx.Node:convertTouchToNodeSpace", "gx.Touch!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:convertTouchToNodeSpace", argc, 1);
}

static int lua_gx_Node_removeAllChildrenWithCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeAllChildrenWithCleanup", "gx.Node:removeAllChildren", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    bool arg1{};
    if (luaconv_read_boolean(L, 2, &arg1, "gx.Node:removeAllChildrenWithCleanup")) {
      cobj->removeAllChildrenWithCleanup(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      cobj->removeAllChildren();
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeAllChildrenWithCleanup", argc, 0, "boolean|", "gx.Node:removeAllChildren");
}

static int lua_gx_Node_getNodeToParentAffineTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNodeToParentAffineTransform", "gx.Node:getNodeToParentAffineTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Node* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:getNodeToParentAffineTransform")) {
      luaconv_push_affinetransform(L, cobj->getNodeToParentAffineTransform(arg1));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_affinetransform(L, cobj->getNodeToParentAffineTransform());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNodeToParentAffineTransform", argc, 0, "gx.Node|");
}

static int lua_gx_Node_isCascadeOpacityEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isCascadeOpacityEnabled", "gx.Node:isCascadeOpacityEnabled", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isCascadeOpacityEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isCascadeOpacityEnabled", argc, 0);
}

static int lua_gx_Node_setParent(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setParent", "gx.Node:setParent", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:setParent") && ok;
      if (ok) {
        cobj->setParent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setParent", "gx.Node:setParent", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setParent", argc, 1);
}

static int lua_gx_Node_getName(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getName", "gx.Node:getName", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getName", argc, 0);
}

static int lua_gx_Node_resume(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_resume", "gx.Node:resume", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resume();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:resume", argc, 0);
}

static int lua_gx_Node_getRotation3D(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getRotation3D", "gx.Node:getRotation3D", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec3(L, cobj->getRotation3D());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getRotation3D", argc, 0);
}

static int lua_gx_Node_getNodeToParentTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNodeToParentTransform", "gx.Node:getNodeToParentTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Node* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:getNodeToParentTransform")) {
      luaconv_push_mat4(L, cobj->getNodeToParentTransform(arg1));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_mat4(L, cobj->getNodeToParentTransform());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNodeToParentTransform", argc, 0, "gx.Node|");
}

static int lua_gx_Node_convertTouchToNodeSpaceAR(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_convertTouchToNodeSpaceAR", "gx.Node:convertTouchToNodeSpaceAR", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Touch* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Touch", &arg1, "gx.Node:convertTouchToNodeSpaceAR") && arg1 != nullptr) && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertTouchToNodeSpaceAR(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_convertTouchToNodeSpaceAR", "gx.Node:convertTouchToNodeSpaceAR", "gx.Touch!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:convertTouchToNodeSpaceAR", argc, 1);
}

static int lua_gx_Node_convertToNodeSpace(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_convertToNodeSpace", "gx.Node:convertToNodeSpace", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Node:convertToNodeSpace") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToNodeSpace(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_convertToNodeSpace", "gx.Node:convertToNodeSpace", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:convertToNodeSpace", argc, 1);
}

static int lua_gx_Node_setPositionNormalized(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setPositionNormalized", "gx.Node:setPositionNormalized", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Node:setPositionNormalized") && ok;
      if (ok) {
        cobj->setPositionNormalized(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setPositionNormalized", "gx.Node:setPositionNormalized", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setPositionNormalized", argc, 1);
}

static int lua_gx_Node_pause(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_pause", "gx.Node:pause", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pause();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:pause", argc, 0);
}

static int lua_gx_Node_isOpacityModifyRGB(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isOpacityModifyRGB", "gx.Node:isOpacityModifyRGB", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isOpacityModifyRGB()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isOpacityModifyRGB", argc, 0);
}

static int lua_gx_Node_setPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setPosition", "gx.Node:setPosition", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.Node:setPosition") && luaconv_read_number(L, 3, &arg2, "gx.Node:setPosition")) {
      cobj->setPosition(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Vec2 arg1{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.Node:setPosition")) {
      cobj->setPosition(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setPosition", argc, 1, "number,number|Vec2");
}

static int lua_gx_Node_stopActionByTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_stopActionByTag", "gx.Node:stopActionByTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:stopActionByTag") && ok;
      if (ok) {
        cobj->stopActionByTag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_stopActionByTag", "gx.Node:stopActionByTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:stopActionByTag", argc, 1);
}

static int lua_gx_Node_reorderChild(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_reorderChild", "gx.Node:reorderChild", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Node:reorderChild") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.Node:reorderChild") && ok;
      if (ok) {
        cobj->reorderChild(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_reorderChild", "gx.Node:reorderChild", "gx.Node!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:reorderChild", argc, 2);
}

static int lua_gx_Node_setSkewY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setSkewY", "gx.Node:setSkewY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setSkewY") && ok;
      if (ok) {
        cobj->setSkewY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setSkewY", "gx.Node:setSkewY", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setSkewY", argc, 1);
}

static int lua_gx_Node_setPositionZ(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setPositionZ", "gx.Node:setPositionZ", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setPositionZ") && ok;
      if (ok) {
        cobj->setPositionZ(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setPositionZ", "gx.Node:setPositionZ", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setPositionZ", argc, 1);
}

static int lua_gx_Node_setRotation3D(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setRotation3D", "gx.Node:setRotation3D", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.Node:setRotation3D") && ok;
      if (ok) {
        cobj->setRotation3D(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setRotation3D", "gx.Node:setRotation3D", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setRotation3D", argc, 1);
}

static int lua_gx_Node_setPositionX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setPositionX", "gx.Node:setPositionX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setPositionX") && ok;
      if (ok) {
        cobj->setPositionX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setPositionX", "gx.Node:setPositionX", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setPositionX", argc, 1);
}

static int lua_gx_Node_setNodeToParentTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setNodeToParentTransform", "gx.Node:setNodeToParentTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Mat4 arg1{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.Node:setNodeToParentTransform") && ok;
      if (ok) {
        cobj->setNodeToParentTransform(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setNodeToParentTransform", "gx.Node:setNodeToParentTransform", "Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setNodeToParentTransform", argc, 1);
}

static int lua_gx_Node_getAnchorPoint(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getAnchorPoint", "gx.Node:getAnchorPoint", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getAnchorPoint());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getAnchorPoint", argc, 0);
}

static int lua_gx_Node_getNumberOfRunningActions(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNumberOfRunningActions", "gx.Node:getNumberOfRunningActions", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfRunningActions()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNumberOfRunningActions", argc, 0);
}

static int lua_gx_Node_updateTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_updateTransform", "gx.Node:updateTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateTransform();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:updateTransform", argc, 0);
}

static int lua_gx_Node_setGLProgram(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setGLProgram", "gx.Node:setGLProgram", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLProgram* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLProgram", &arg1, "gx.Node:setGLProgram") && ok;
      if (ok) {
        cobj->setGLProgram(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setGLProgram", "gx.Node:setGLProgram", "gx.GLProgram");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setGLProgram", argc, 1);
}

static int lua_gx_Node_isVisible(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isVisible", "gx.Node:isVisible", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isVisible()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isVisible", argc, 0);
}

static int lua_gx_Node_getChildrenCount(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getChildrenCount", "gx.Node:getChildrenCount", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getChildrenCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getChildrenCount", argc, 0);
}

static int lua_gx_Node_convertToNodeSpaceAR(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_convertToNodeSpaceAR", "gx.Node:convertToNodeSpaceAR", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Node:convertToNodeSpaceAR") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToNodeSpaceAR(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_convertToNodeSpaceAR", "gx.Node:convertToNodeSpaceAR", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:convertToNodeSpaceAR", argc, 1);
}

static int lua_gx_Node_addComponent(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_addComponent", "gx.Node:addComponent", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Component* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Component", &arg1, "gx.Node:addComponent") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->addComponent(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_addComponent", "gx.Node:addComponent", "gx.Component!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:addComponent", argc, 1);
}

static int lua_gx_Node_runAction(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_runAction", "gx.Node:runAction", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Action* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Action", &arg1, "gx.Node:runAction") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Action", cobj->runAction(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_runAction", "gx.Node:runAction", "gx.Action");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:runAction", argc, 1);
}

static int lua_gx_Node_visit(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_visit", "gx.Node:visit", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      cobj->visit();
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Renderer* arg1 = nullptr;
    gx::Mat4 arg2{};
    uint32_t arg3{};
    if ((luaconv_read_object(L, 2, "gx.Renderer", &arg1, "gx.Node:visit") && arg1 != nullptr) && luaconv_read_mat4(L, 3, &arg2, "gx.Node:visit") && luaconv_read_uint32(L, 4, &arg3, "gx.Node:visit")) {
      cobj->visit(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:visit", argc, 3, "|gx.Renderer!,Mat4,uint");
}

static int lua_gx_Node_getRotation(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getRotation", "gx.Node:getRotation", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRotation()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getRotation", argc, 0);
}

static int lua_gx_Node_getAnchorPointInPoints(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getAnchorPointInPoints", "gx.Node:getAnchorPointInPoints", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getAnchorPointInPoints());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getAnchorPointInPoints", argc, 0);
}

static int lua_gx_Node_removeChildByName(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeChildByName", "gx.Node:removeChildByName", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Node:removeChildByName") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.Node:removeChildByName")) && ok;
      if (ok) {
        cobj->removeChildByName(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_removeChildByName", "gx.Node:removeChildByName", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeChildByName", argc, 1);
}

static int lua_gx_Node_getGLProgramState(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getGLProgramState", "gx.Node:getGLProgramState", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLProgramState", cobj->getGLProgramState());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getGLProgramState", argc, 0);
}

static int lua_gx_Node_setScheduler(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setScheduler", "gx.Node:setScheduler", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Scheduler* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Scheduler", &arg1, "gx.Node:setScheduler") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setScheduler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setScheduler", "gx.Node:setScheduler", "gx.Scheduler!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setScheduler", argc, 1);
}

static int lua_gx_Node_stopAllActions(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_stopAllActions", "gx.Node:stopAllActions", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopAllActions();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:stopAllActions", argc, 0);
}

static int lua_gx_Node_getSkewX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getSkewX", "gx.Node:getSkewX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSkewX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getSkewX", argc, 0);
}

static int lua_gx_Node_getSkewY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getSkewY", "gx.Node:getSkewY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSkewY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getSkewY", argc, 0);
}

static int lua_gx_Node_getDisplayedColor(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getDisplayedColor", "gx.Node:getDisplayedColor", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getDisplayedColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getDisplayedColor", argc, 0);
}

static int lua_gx_Node_getActionByTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getActionByTag", "gx.Node:getActionByTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:getActionByTag") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Action", cobj->getActionByTag(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_getActionByTag", "gx.Node:getActionByTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getActionByTag", argc, 1);
}

static int lua_gx_Node_setName(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setName", "gx.Node:setName", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Node:setName") && ok;
      if (ok) {
        cobj->setName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setName", "gx.Node:setName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setName", argc, 1);
}

static int lua_gx_Node_update(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_update", "gx.Node:update", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:update") && ok;
      if (ok) {
        cobj->update(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_update", "gx.Node:update", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:update", argc, 1);
}

static int lua_gx_Node_getDisplayedOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getDisplayedOpacity", "gx.Node:getDisplayedOpacity", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDisplayedOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getDisplayedOpacity", argc, 0);
}

static int lua_gx_Node_getLocalZOrder(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getLocalZOrder", "gx.Node:getLocalZOrder", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLocalZOrder()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getLocalZOrder", argc, 0);
}

static int lua_gx_Node_getScheduler(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getScheduler", "gx.Node:getScheduler", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Scheduler", cobj->getScheduler());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getScheduler", argc, 0);
}

static int lua_gx_Node_getParentToNodeAffineTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getParentToNodeAffineTransform", "gx.Node:getParentToNodeAffineTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_affinetransform(L, cobj->getParentToNodeAffineTransform());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getParentToNodeAffineTransform", argc, 0);
}

static int lua_gx_Node_getPositionNormalized(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getPositionNormalized", "gx.Node:getPositionNormalized", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPositionNormalized());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getPositionNormalized", argc, 0);
}

static int lua_gx_Node_setColor(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setColor", "gx.Node:setColor", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.Node:setColor") && ok;
      if (ok) {
        cobj->setColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setColor", "gx.Node:setColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setColor", argc, 1);
}

static int lua_gx_Node_isRunning(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isRunning", "gx.Node:isRunning", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isRunning()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isRunning", argc, 0);
}

static int lua_gx_Node_getParent(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getParent", "gx.Node:getParent", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getParent());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getParent", argc, 0);
}

static int lua_gx_Node_getPositionZ(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getPositionZ", "gx.Node:getPositionZ", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionZ()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getPositionZ", argc, 0);
}

static int lua_gx_Node_getPositionY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getPositionY", "gx.Node:getPositionY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getPositionY", argc, 0);
}

static int lua_gx_Node_getPositionX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getPositionX", "gx.Node:getPositionX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getPositionX", argc, 0);
}

static int lua_gx_Node_removeChildByTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeChildByTag", "gx.Node:removeChildByTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      int32_t arg1{};
      bool arg2 = true;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:removeChildByTag") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.Node:removeChildByTag")) && ok;
      if (ok) {
        cobj->removeChildByTag(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_removeChildByTag", "gx.Node:removeChildByTag", "int,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeChildByTag", argc, 1);
}

static int lua_gx_Node_setPositionY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setPositionY", "gx.Node:setPositionY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setPositionY") && ok;
      if (ok) {
        cobj->setPositionY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setPositionY", "gx.Node:setPositionY", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setPositionY", argc, 1);
}

static int lua_gx_Node_getNodeToWorldAffineTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNodeToWorldAffineTransform", "gx.Node:getNodeToWorldAffineTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_affinetransform(L, cobj->getNodeToWorldAffineTransform());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNodeToWorldAffineTransform", argc, 0);
}

static int lua_gx_Node_updateDisplayedColor(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_updateDisplayedColor", "gx.Node:updateDisplayedColor", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.Node:updateDisplayedColor") && ok;
      if (ok) {
        cobj->updateDisplayedColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_updateDisplayedColor", "gx.Node:updateDisplayedColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:updateDisplayedColor", argc, 1);
}

static int lua_gx_Node_setVisible(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setVisible", "gx.Node:setVisible", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Node:setVisible") && ok;
      if (ok) {
        cobj->setVisible(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setVisible", "gx.Node:setVisible", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setVisible", argc, 1);
}

static int lua_gx_Node_getParentToNodeTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getParentToNodeTransform", "gx.Node:getParentToNodeTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_mat4(L, cobj->getParentToNodeTransform());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getParentToNodeTransform", argc, 0);
}

static int lua_gx_Node_isScheduled(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isScheduled", "gx.Node:isScheduled", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Node:isScheduled") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isScheduled(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_isScheduled", "gx.Node:isScheduled", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isScheduled", argc, 1);
}

static int lua_gx_Node_setGlobalZOrder(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setGlobalZOrder", "gx.Node:setGlobalZOrder", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Node:setGlobalZOrder") && ok;
      if (ok) {
        cobj->setGlobalZOrder(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setGlobalZOrder", "gx.Node:setGlobalZOrder", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setGlobalZOrder", argc, 1);
}

static int lua_gx_Node_setScale(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setScale", "gx.Node:setScale", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    double arg1{};
    double arg2{};
    if (luaconv_read_number(L, 2, &arg1, "gx.Node:setScale") && luaconv_read_number(L, 3, &arg2, "gx.Node:setScale")) {
      cobj->setScale(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    double arg1{};
    if (luaconv_read_number(L, 2, &arg1, "gx.Node:setScale")) {
      cobj->setScale(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setScale", argc, 1, "number,number|number");
}

static int lua_gx_Node_getChildByTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getChildByTag", "gx.Node:getChildByTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:getChildByTag") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Node", cobj->getChildByTag(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_getChildByTag", "gx.Node:getChildByTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getChildByTag", argc, 1);
}

static int lua_gx_Node_getScaleZ(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getScaleZ", "gx.Node:getScaleZ", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScaleZ()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getScaleZ", argc, 0);
}

static int lua_gx_Node_getScaleY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getScaleY", "gx.Node:getScaleY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScaleY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getScaleY", argc, 0);
}

static int lua_gx_Node_getScaleX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getScaleX", "gx.Node:getScaleX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScaleX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getScaleX", argc, 0);
}

static int lua_gx_Node_setLocalZOrder(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setLocalZOrder", "gx.Node:setLocalZOrder", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:setLocalZOrder") && ok;
      if (ok) {
        cobj->setLocalZOrder(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setLocalZOrder", "gx.Node:setLocalZOrder", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setLocalZOrder", argc, 1);
}

static int lua_gx_Node_getWorldToNodeAffineTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getWorldToNodeAffineTransform", "gx.Node:getWorldToNodeAffineTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_affinetransform(L, cobj->getWorldToNodeAffineTransform());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getWorldToNodeAffineTransform", argc, 0);
}

static int lua_gx_Node_setCascadeColorEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setCascadeColorEnabled", "gx.Node:setCascadeColorEnabled", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Node:setCascadeColorEnabled") && ok;
      if (ok) {
        cobj->setCascadeColorEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setCascadeColorEnabled", "gx.Node:setCascadeColorEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setCascadeColorEnabled", argc, 1);
}

static int lua_gx_Node_setOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setOpacity", "gx.Node:setOpacity", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gx.Node:setOpacity") && ok;
      if (ok) {
        cobj->setOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setOpacity", "gx.Node:setOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setOpacity", argc, 1);
}

static int lua_gx_Node_cleanup(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_cleanup", "gx.Node:cleanup", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->cleanup();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:cleanup", argc, 0);
}

static int lua_gx_Node_getComponent(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getComponent", "gx.Node:getComponent", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Node:getComponent") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Component", cobj->getComponent(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_getComponent", "gx.Node:getComponent", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getComponent", argc, 1);
}

static int lua_gx_Node_getContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getContentSize", "gx.Node:getContentSize", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getContentSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getContentSize", argc, 0);
}

static int lua_gx_Node_stopAllActionsByTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_stopAllActionsByTag", "gx.Node:stopAllActionsByTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:stopAllActionsByTag") && ok;
      if (ok) {
        cobj->stopAllActionsByTag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_stopAllActionsByTag", "gx.Node:stopAllActionsByTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:stopAllActionsByTag", argc, 1);
}

static int lua_gx_Node_getColor(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getColor", "gx.Node:getColor", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getColor", argc, 0);
}

static int lua_gx_Node_getBoundingBox(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getBoundingBox", "gx.Node:getBoundingBox", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getBoundingBox());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getBoundingBox", argc, 0);
}

static int lua_gx_Node_setIgnoreAnchorPointForPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setIgnoreAnchorPointForPosition", "gx.Node:setIgnoreAnchorPointForPosition", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Node:setIgnoreAnchorPointForPosition") && ok;
      if (ok) {
        cobj->setIgnoreAnchorPointForPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setIgnoreAnchorPointForPosition", "gx.Node:setIgnoreAnchorPointForPosition", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setIgnoreAnchorPointForPosition", argc, 1);
}

static int lua_gx_Node_setEventDispatcher(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setEventDispatcher", "gx.Node:setEventDispatcher", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::EventDispatcher* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.EventDispatcher", &arg1, "gx.Node:setEventDispatcher") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setEventDispatcher(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setEventDispatcher", "gx.Node:setEventDispatcher", "gx.EventDispatcher!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setEventDispatcher", argc, 1);
}

static int lua_gx_Node_getGlobalZOrder(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getGlobalZOrder", "gx.Node:getGlobalZOrder", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getGlobalZOrder()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getGlobalZOrder", argc, 0);
}

static int lua_gx_Node_draw(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_draw", "gx.Node:draw", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      cobj->draw();
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Renderer* arg1 = nullptr;
    gx::Mat4 arg2{};
    uint32_t arg3{};
    if ((luaconv_read_object(L, 2, "gx.Renderer", &arg1, "gx.Node:draw") && arg1 != nullptr) && luaconv_read_mat4(L, 3, &arg2, "gx.Node:draw") && luaconv_read_uint32(L, 4, &arg3, "gx.Node:draw")) {
      cobj->draw(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:draw", argc, 3, "|gx.Renderer!,Mat4,uint");
}

static int lua_gx_Node_setUserObject(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setUserObject", "gx.Node:setUserObject", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Ref* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Ref", &arg1, "gx.Node:setUserObject") && ok;
      if (ok) {
        cobj->setUserObject(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setUserObject", "gx.Node:setUserObject", "gx.Ref");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setUserObject", argc, 1);
}

static int lua_gx_Node_removeFromParentAndCleanup(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_removeFromParentAndCleanup", "gx.Node:removeFromParent", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    bool arg1{};
    if (luaconv_read_boolean(L, 2, &arg1, "gx.Node:removeFromParentAndCleanup")) {
      cobj->removeFromParentAndCleanup(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      cobj->removeFromParent();
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:removeFromParentAndCleanup", argc, 0, "boolean|", "gx.Node:removeFromParent");
}

static int lua_gx_Node_setPosition3D(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setPosition3D", "gx.Node:setPosition3D", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.Node:setPosition3D") && ok;
      if (ok) {
        cobj->setPosition3D(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setPosition3D", "gx.Node:setPosition3D", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setPosition3D", argc, 1);
}

static int lua_gx_Node_getNumberOfRunningActionsByTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNumberOfRunningActionsByTag", "gx.Node:getNumberOfRunningActionsByTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:getNumberOfRunningActionsByTag") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfRunningActionsByTag(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_getNumberOfRunningActionsByTag", "gx.Node:getNumberOfRunningActionsByTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNumberOfRunningActionsByTag", argc, 1);
}

static int lua_gx_Node_sortAllChildren(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_sortAllChildren", "gx.Node:sortAllChildren", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->sortAllChildren();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:sortAllChildren", argc, 0);
}

static int lua_gx_Node_getWorldToNodeTransform(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getWorldToNodeTransform", "gx.Node:getWorldToNodeTransform", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_mat4(L, cobj->getWorldToNodeTransform());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getWorldToNodeTransform", argc, 0);
}

static int lua_gx_Node_getScale(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getScale", "gx.Node:getScale", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScale()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getScale", argc, 0);
}

static int lua_gx_Node_getOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getOpacity", "gx.Node:getOpacity", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getOpacity", argc, 0);
}

static int lua_gx_Node_updateOrderOfArrival(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_updateOrderOfArrival", "gx.Node:updateOrderOfArrival", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateOrderOfArrival();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:updateOrderOfArrival", argc, 0);
}

static int lua_gx_Node_getNormalizedPosition(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getNormalizedPosition", "gx.Node:getNormalizedPosition", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getNormalizedPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getNormalizedPosition", argc, 0);
}

static int lua_gx_Node_getRotationSkewX(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getRotationSkewX", "gx.Node:getRotationSkewX", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRotationSkewX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getRotationSkewX", argc, 0);
}

static int lua_gx_Node_getRotationSkewY(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getRotationSkewY", "gx.Node:getRotationSkewY", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRotationSkewY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getRotationSkewY", argc, 0);
}

static int lua_gx_Node_setTag(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_setTag", "gx.Node:setTag", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Node:setTag") && ok;
      if (ok) {
        cobj->setTag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_setTag", "gx.Node:setTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:setTag", argc, 1);
}

static int lua_gx_Node_isCascadeColorEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_isCascadeColorEnabled", "gx.Node:isCascadeColorEnabled", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isCascadeColorEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:isCascadeColorEnabled", argc, 0);
}

static int lua_gx_Node_stopAction(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_stopAction", "gx.Node:stopAction", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Action* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Action", &arg1, "gx.Node:stopAction") && ok;
      if (ok) {
        cobj->stopAction(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Node_stopAction", "gx.Node:stopAction", "gx.Action");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:stopAction", argc, 1);
}

static int lua_gx_Node_getActionManager(lua_State* L) {
  auto* cobj = static_cast<gx::Node*>(gx::luaSelfOfType(L, "gx.Node"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Node_getActionManager", "gx.Node:getActionManager", "gx.Node");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionManager", cobj->getActionManager());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Node:getActionManager", argc, 0);
}

static int lua_gx_Node_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", gx::Node::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Node:create", argc, 0);
}

static int lua_gx_Node_getAttachedNodeCount(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::Node::getAttachedNodeCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Node:getAttachedNodeCount", argc, 0);
}

int register_cc_Node(lua_State* L) {
  tolua_usertype(L, "gx.Node");
  gx::luaDeclareClass(L, "Node", "gx.Node", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Node");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Node_constructor>);
  gx::luaClassFunction(L, "addChild", gx::luaGuarded<lua_gx_Node_addChild>);
  gx::luaClassFunction(L, "removeComponent", gx::luaGuarded<lua_gx_Node_removeComponent>);
  gx::luaClassFunction(L, "getDescription", gx::luaGuarded<lua_gx_Node_getDescription>);
  gx::luaClassFunction(L, "setRotationSkewY", gx::luaGuarded<lua_gx_Node_setRotationSkewY>);
  gx::luaClassFunction(L, "setOpacityModifyRGB", gx::luaGuarded<lua_gx_Node_setOpacityModifyRGB>);
  gx::luaClassFunction(L, "setCascadeOpacityEnabled", gx::luaGuarded<lua_gx_Node_setCascadeOpacityEnabled>);
  gx::luaClassFunction(L, "getChildren", gx::luaGuarded<lua_gx_Node_getChildren>);
  gx::luaClassFunction(L, "setOnExitCallback", gx::luaGuarded<lua_gx_Node_setOnExitCallback>);
  gx::luaClassFunction(L, "setActionManager", gx::luaGuarded<lua_gx_Node_setActionManager>);
  gx::luaClassFunction(L, "convertToWorldSpaceAR", gx::luaGuarded<lua_gx_Node_convertToWorldSpaceAR>);
  gx::luaClassFunction(L, "isIgnoreAnchorPointForPosition", gx::luaGuarded<lua_gx_Node_isIgnoreAnchorPointForPosition>);
  gx::luaClassFunction(L, "getChildByName", gx::luaGuarded<lua_gx_Node_getChildByName>);
  gx::luaClassFunction(L, "updateDisplayedOpacity", gx::luaGuarded<lua_gx_Node_updateDisplayedOpacity>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_Node_init>);
  gx::luaClassFunction(L, "getCameraMask", gx::luaGuarded<lua_gx_Node_getCameraMask>);
  gx::luaClassFunction(L, "setRotation", gx::luaGuarded<lua_gx_Node_setRotation>);
  gx::luaClassFunction(L, "setScaleZ", gx::luaGuarded<lua_gx_Node_setScaleZ>);
  gx::luaClassFunction(L, "setScaleY", gx::luaGuarded<lua_gx_Node_setScaleY>);
  gx::luaClassFunction(L, "setScaleX", gx::luaGuarded<lua_gx_Node_setScaleX>);
  gx::luaClassFunction(L, "setRotationSkewX", gx::luaGuarded<lua_gx_Node_setRotationSkewX>);
  gx::luaClassFunction(L, "setonEnterTransitionDidFinishCallback", gx::luaGuarded<lua_gx_Node_setonEnterTransitionDidFinishCallback>);
  gx::luaClassFunction(L, "removeAllComponents", gx::luaGuarded<lua_gx_Node_removeAllComponents>);
  gx::luaClassFunction(L, "_setLocalZOrder", gx::luaGuarded<lua_gx_Node__setLocalZOrder>);
  gx::luaClassFunction(L, "setCameraMask", gx::luaGuarded<lua_gx_Node_setCameraMask>);
  gx::luaClassFunction(L, "getTag", gx::luaGuarded<lua_gx_Node_getTag>);
  gx::luaClassFunction(L, "getGLProgram", gx::luaGuarded<lua_gx_Node_getGLProgram>);
  gx::luaClassFunction(L, "getNodeToWorldTransform", gx::luaGuarded<lua_gx_Node_getNodeToWorldTransform>);
  gx::luaClassFunction(L, "getPosition3D", gx::luaGuarded<lua_gx_Node_getPosition3D>);
  gx::luaClassFunction(L, "removeChild", gx::luaGuarded<lua_gx_Node_removeChild>);
  gx::luaClassFunction(L, "convertToWorldSpace", gx::luaGuarded<lua_gx_Node_convertToWorldSpace>);
  gx::luaClassFunction(L, "getScene", gx::luaGuarded<lua_gx_Node_getScene>);
  gx::luaClassFunction(L, "getEventDispatcher", gx::luaGuarded<lua_gx_Node_getEventDispatcher>);
  gx::luaClassFunction(L, "setSkewX", gx::luaGuarded<lua_gx_Node_setSkewX>);
  gx::luaClassFunction(L, "setGLProgramState", gx::luaGuarded<lua_gx_Node_setGLProgramState>);
  gx::luaClassFunction(L, "setOnEnterCallback", gx::luaGuarded<lua_gx_Node_setOnEnterCallback>);
  gx::luaClassFunction(L, "stopActionsByFlags", gx::luaGuarded<lua_gx_Node_stopActionsByFlags>);
  gx::luaClassFunction(L, "setNormalizedPosition", gx::luaGuarded<lua_gx_Node_setNormalizedPosition>);
  gx::luaClassFunction(L, "setonExitTransitionDidStartCallback", gx::luaGuarded<lua_gx_Node_setonExitTransitionDidStartCallback>);
  gx::luaClassFunction(L, "convertTouchToNodeSpace", gx::luaGuarded<lua_gx_Node_convertTouchToNodeSpace>);
  gx::luaClassFunction(L, "removeAllChildren", gx::luaGuarded<lua_gx_Node_removeAllChildrenWithCleanup>);
  gx::luaClassFunction(L, "getNodeToParentAffineTransform", gx::luaGuarded<lua_gx_Node_getNodeToParentAffineTransform>);
  gx::luaClassFunction(L, "isCascadeOpacityEnabled", gx::luaGuarded<lua_gx_Node_isCascadeOpacityEnabled>);
  gx::luaClassFunction(L, "setParent", gx::luaGuarded<lua_gx_Node_setParent>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gx_Node_getName>);
  gx::luaClassFunction(L, "resume", gx::luaGuarded<lua_gx_Node_resume>);
  gx::luaClassFunction(L, "getRotation3D", gx::luaGuarded<lua_gx_Node_getRotation3D>);
  gx::luaClassFunction(L, "getNodeToParentTransform", gx::luaGuarded<lua_gx_Node_getNodeToParentTransform>);
  gx::luaClassFunction(L, "convertTouchToNodeSpaceAR", gx::luaGuarded<lua_gx_Node_convertTouchToNodeSpaceAR>);
  gx::luaClassFunction(L, "convertToNodeSpace", gx::luaGuarded<lua_gx_Node_convertToNodeSpace>);
  gx::luaClassFunction(L, "setPositionNormalized", gx::luaGuarded<lua_gx_Node_setPositionNormalized>);
  gx::luaClassFunction(L, "pause", gx::luaGuarded<lua_gx_Node_pause>);
  gx::luaClassFunction(L, "isOpacityModifyRGB", gx::luaGuarded<lua_gx_Node_isOpacityModifyRGB>);
  gx::luaClassFunction(L, "setPosition", gx::luaGuarded<lua_gx_Node_setPosition>);
  gx::luaClassFunction(L, "stopActionByTag", gx::luaGuarded<lua_gx_Node_stopActionByTag>);
  gx::luaClassFunction(L, "reorderChild", gx::luaGuarded<lua_gx_Node_reorderChild>);
  gx::luaClassFunction(L, "setSkewY", gx::luaGuarded<lua_gx_Node_setSkewY>);
  gx::luaClassFunction(L, "setPositionZ", gx::luaGuarded<lua_gx_Node_setPositionZ>);
  gx::luaClassFunction(L, "setRotation3D", gx::luaGuarded<lua_gx_Node_setRotation3D>);
  gx::luaClassFunction(L, "setPositionX", gx::luaGuarded<lua_gx_Node_setPositionX>);
  gx::luaClassFunction(L, "setNodeToParentTransform", gx::luaGuarded<lua_gx_Node_setNodeToParentTransform>);
  gx::luaClassFunction(L, "getAnchorPoint", gx::luaGuarded<lua_gx_Node_getAnchorPoint>);
  gx::luaClassFunction(L, "getNumberOfRunningActions", gx::luaGuarded<lua_gx_Node_getNumberOfRunningActions>);
  gx::luaClassFunction(L, "updateTransform", gx::luaGuarded<lua_gx_Node_updateTransform>);
  gx::luaClassFunction(L, "setGLProgram", gx::luaGuarded<lua_gx_Node_setGLProgram>);
  gx::luaClassFunction(L, "isVisible", gx::luaGuarded<lua_gx_Node_isVisible>);
  gx::luaClassFunction(L, "getChildrenCount", gx::luaGuarded<lua_gx_Node_getChildrenCount>);
  gx::luaClassFunction(L, "convertToNodeSpaceAR", gx::luaGuarded<lua_gx_Node_convertToNodeSpaceAR>);
  gx::luaClassFunction(L, "addComponent", gx::luaGuarded<lua_gx_Node_addComponent>);
  gx::luaClassFunction(L, "runAction", gx::luaGuarded<lua_gx_Node_runAction>);
  gx::luaClassFunction(L, "visit", gx::luaGuarded<lua_gx_Node_visit>);
  gx::luaClassFunction(L, "getRotation", gx::luaGuarded<lua_gx_Node_getRotation>);
  gx::luaClassFunction(L, "getAnchorPointInPoints", gx::luaGuarded<lua_gx_Node_getAnchorPointInPoints>);
  gx::luaClassFunction(L, "removeChildByName", gx::luaGuarded<lua_gx_Node_removeChildByName>);
  gx::luaClassFunction(L, "getGLProgramState", gx::luaGuarded<lua_gx_Node_getGLProgramState>);
  gx::luaClassFunction(L, "setScheduler", gx::luaGuarded<lua_gx_Node_setScheduler>);
  gx::luaClassFunction(L, "stopAllActions", gx::luaGuarded<lua_gx_Node_stopAllActions>);
  gx::luaClassFunction(L, "getSkewX", gx::luaGuarded<lua_gx_Node_getSkewX>);
  gx::luaClassFunction(L, "getSkewY", gx::luaGuarded<lua_gx_Node_getSkewY>);
  gx::luaClassFunction(L, "getDisplayedColor", gx::luaGuarded<lua_gx_Node_getDisplayedColor>);
  gx::luaClassFunction(L, "getActionByTag", gx::luaGuarded<lua_gx_Node_getActionByTag>);
  gx::luaClassFunction(L, "setName", gx::luaGuarded<lua_gx_Node_setName>);
  gx::luaClassFunction(L, "update", gx::luaGuarded<lua_gx_Node_update>);
  gx::luaClassFunction(L, "getDisplayedOpacity", gx::luaGuarded<lua_gx_Node_getDisplayedOpacity>);
  gx::luaClassFunction(L, "getLocalZOrder", gx::luaGuarded<lua_gx_Node_getLocalZOrder>);
  gx::luaClassFunction(L, "getScheduler", gx::luaGuarded<lua_gx_Node_getScheduler>);
  gx::luaClassFunction(L, "getParentToNodeAffineTransform", gx::luaGuarded<lua_gx_Node_getParentToNodeAffineTransform>);
  gx::luaClassFunction(L, "getPositionNormalized", gx::luaGuarded<lua_gx_Node_getPositionNormalized>);
  gx::luaClassFunction(L, "setColor", gx::luaGuarded<lua_gx_Node_setColor>);
  gx::luaClassFunction(L, "isRunning", gx::luaGuarded<lua_gx_Node_isRunning>);
  gx::luaClassFunction(L, "getParent", gx::luaGuarded<lua_gx_Node_getParent>);
  gx::luaClassFunction(L, "getPositionZ", gx::luaGuarded<lua_gx_Node_getPositionZ>);
  gx::luaClassFunction(L, "getPositionY", gx::luaGuarded<lua_gx_Node_getPositionY>);
  gx::luaClassFunction(L, "getPositionX", gx::luaGuarded<lua_gx_Node_getPositionX>);
  gx::luaClassFunction(L, "removeChildByTag", gx::luaGuarded<lua_gx_Node_removeChildByTag>);
  gx::luaClassFunction(L, "setPositionY", gx::luaGuarded<lua_gx_Node_setPositionY>);
  gx::luaClassFunction(L, "getNodeToWorldAffineTransform", gx::luaGuarded<lua_gx_Node_getNodeToWorldAffineTransform>);
  gx::luaClassFunction(L, "updateDisplayedColor", gx::luaGuarded<lua_gx_Node_updateDisplayedColor>);
  gx::luaClassFunction(L, "setVisible", gx::luaGuarded<lua_gx_Node_setVisible>);
  gx::luaClassFunction(L, "getParentToNodeTransform", gx::luaGuarded<lua_gx_Node_getParentToNodeTransform>);
  gx::luaClassFunction(L, "isScheduled", gx::luaGuarded<lua_gx_Node_isScheduled>);
  gx::luaClassFunction(L, "setGlobalZOrder", gx::luaGuarded<lua_gx_Node_setGlobalZOrder>);
  gx::luaClassFunction(L, "setScale", gx::luaGuarded<lua_gx_Node_setScale>);
  gx::luaClassFunction(L, "getChildByTag", gx::luaGuarded<lua_gx_Node_getChildByTag>);
  gx::luaClassFunction(L, "getScaleZ", gx::luaGuarded<lua_gx_Node_getScaleZ>);
  gx::luaClassFunction(L, "getScaleY", gx::luaGuarded<lua_gx_Node_getScaleY>);
  gx::luaClassFunction(L, "getScaleX", gx::luaGuarded<lua_gx_Node_getScaleX>);
  gx::luaClassFunction(L, "setLocalZOrder", gx::luaGuarded<lua_gx_Node_setLocalZOrder>);
  gx::luaClassFunction(L, "getWorldToNodeAffineTransform", gx::luaGuarded<lua_gx_Node_getWorldToNodeAffineTransform>);
  gx::luaClassFunction(L, "setCascadeColorEnabled", gx::luaGuarded<lua_gx_Node_setCascadeColorEnabled>);
  gx::luaClassFunction(L, "setOpacity", gx::luaGuarded<lua_gx_Node_setOpacity>);
  gx::luaClassFunction(L, "cleanup", gx::luaGuarded<lua_gx_Node_cleanup>);
  gx::luaClassFunction(L, "getComponent", gx::luaGuarded<lua_gx_Node_getComponent>);
  gx::luaClassFunction(L, "getContentSize", gx::luaGuarded<lua_gx_Node_getContentSize>);
  gx::luaClassFunction(L, "stopAllActionsByTag", gx::luaGuarded<lua_gx_Node_stopAllActionsByTag>);
  gx::luaClassFunction(L, "getColor", gx::luaGuarded<lua_gx_Node_getColor>);
  gx::luaClassFunction(L, "getBoundingBox", gx::luaGuarded<lua_gx_Node_getBoundingBox>);
  gx::luaClassFunction(L, "setIgnoreAnchorPointForPosition", gx::luaGuarded<lua_gx_Node_setIgnoreAnchorPointForPosition>);
  gx::luaClassFunction(L, "setEventDispatcher", gx::luaGuarded<lua_gx_Node_setEventDispatcher>);
  gx::luaClassFunction(L, "getGlobalZOrder", gx::luaGuarded<lua_gx_Node_getGlobalZOrder>);
  gx::luaClassFunction(L, "draw", gx::luaGuarded<lua_gx_Node_draw>);
  gx::luaClassFunction(L, "setUserObject", gx::luaGuarded<lua_gx_Node_setUserObject>);
  gx::luaClassFunction(L, "removeFromParent", gx::luaGuarded<lua_gx_Node_removeFromParentAndCleanup>);
  gx::luaClassFunction(L, "setPosition3D", gx::luaGuarded<lua_gx_Node_setPosition3D>);
  gx::luaClassFunction(L, "getNumberOfRunningActionsByTag", gx::luaGuarded<lua_gx_Node_getNumberOfRunningActionsByTag>);
  gx::luaClassFunction(L, "sortAllChildren", gx::luaGuarded<lua_gx_Node_sortAllChildren>);
  gx::luaClassFunction(L, "getWorldToNodeTransform", gx::luaGuarded<lua_gx_Node_getWorldToNodeTransform>);
  gx::luaClassFunction(L, "getScale", gx::luaGuarded<lua_gx_Node_getScale>);
  gx::luaClassFunction(L, "getOpacity", gx::luaGuarded<lua_gx_Node_getOpacity>);
  gx::luaClassFunction(L, "updateOrderOfArrival", gx::luaGuarded<lua_gx_Node_updateOrderOfArrival>);
  gx::luaClassFunction(L, "getNormalizedPosition", gx::luaGuarded<lua_gx_Node_getNormalizedPosition>);
  gx::luaClassFunction(L, "getRotationSkewX", gx::luaGuarded<lua_gx_Node_getRotationSkewX>);
  gx::luaClassFunction(L, "getRotationSkewY", gx::luaGuarded<lua_gx_Node_getRotationSkewY>);
  gx::luaClassFunction(L, "setTag", gx::luaGuarded<lua_gx_Node_setTag>);
  gx::luaClassFunction(L, "isCascadeColorEnabled", gx::luaGuarded<lua_gx_Node_isCascadeColorEnabled>);
  gx::luaClassFunction(L, "stopAction", gx::luaGuarded<lua_gx_Node_stopAction>);
  gx::luaClassFunction(L, "getActionManager", gx::luaGuarded<lua_gx_Node_getActionManager>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Node_create>);
  gx::luaClassFunction(L, "getAttachedNodeCount", gx::luaGuarded<lua_gx_Node_getAttachedNodeCount>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Node>("Node", "gx.Node");
  return 1;
}

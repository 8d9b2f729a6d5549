// generated from bindings/gx/scene.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/EventCustom.h"
#include "base/Mat4.h"
#include "base/Size.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Scene_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Scene();
    made->autorelease();
    luaconv_push_object(L, "gx.Scene", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scene:Scene", argc, 0);
}

static int lua_gx_Scene_setCameraOrderDirty(lua_State* L) {
  auto* cobj = static_cast<gx::Scene*>(gx::luaSelfOfType(L, "gx.Scene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scene_setCameraOrderDirty", "gx.Scene:setCameraOrderDirty", "gx.Scene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setCameraOrderDirty();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scene:setCameraOrderDirty", argc, 0);
}

static int lua_gx_Scene_render(lua_State* L) {
  auto* cobj = static_cast<gx::Scene*>(gx::luaSelfOfType(L, "gx.Scene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scene_render", "gx.Scene:render", "gx.Scene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    gx::Renderer* arg1 = nullptr;
    gx::Mat4* arg2 = nullptr;
    gx::Mat4* arg3 = nullptr;
    uint32_t arg4{};
    if ((luaconv_read_object(L, 2, "gx.Renderer", &arg1, "gx.Scene:render") && arg1 != nullptr) && luaconv_read_object(L, 3, "gx.Mat4", &arg2, "gx.Scene:render") && luaconv_read_object(L, 4, "gx.Mat4", &arg3, "gx.Scene:render") && luaconv_read_uint32(L, 5, &arg4, "gx.Scene:render")) {
      cobj->render(arg1, arg2, arg3, arg4);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc >= 2 && argc <= 3) {
    gx::Renderer* arg1 = nullptr;
    gx::Mat4 arg2{};
    gx::Mat4* arg3 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Renderer", &arg1, "gx.Scene:render") && arg1 != nullptr) && luaconv_read_mat4(L, 3, &arg2, "gx.Scene:render") && (argc < 3 || luaconv_read_object(L, 4, "gx.Mat4", &arg3, "gx.Scene:render"))) {
      cobj->render(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scene:render", argc, 2, "gx.Renderer!,gx.Mat4,gx.Mat4,uint|gx.Renderer!,Mat4,gx.Mat4=");
}

static int lua_gx_Scene_onProjectionChanged(lua_State* L) {
  auto* cobj = static_cast<gx::Scene*>(gx::luaSelfOfType(L, "gx.Scene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scene_onProjectionChanged", "gx.Scene:onProjectionChanged", "gx.Scene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::EventCustom* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.EventCustom", &arg1, "gx.Scene:onProjectionChanged") && ok;
      if (ok) {
        cobj->onProjectionChanged(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Scene_onProjectionChanged", "gx.Scene:onProjectionChanged", "gx.EventCustom");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scene:onProjectionChanged", argc, 1);
}

static int lua_gx_Scene_initWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::Scene*>(gx::luaSelfOfType(L, "gx.Scene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scene_initWithSize", "gx.Scene:initWithSize", "gx.Scene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.Scene:initWithSize") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSize(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Scene_initWithSize", "gx.Scene:initWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scene:initWithSize", argc, 1);
}

static int lua_gx_Scene_getDefaultCamera(lua_State* L) {
  auto* cobj = static_cast<gx::Scene*>(gx::luaSelfOfType(L, "gx.Scene"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Scene_getDefaultCamera", "gx.Scene:getDefaultCamera", "gx.Scene");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Camera", cobj->getDefaultCamera());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Scene:getDefaultCamera", argc, 0);
}

static int lua_gx_Scene_createWithSize(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.Scene:createWithSize") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Scene", gx::Scene::createWithSize(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Scene_createWithSize", "gx.Scene:createWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Scene:createWithSize", argc, 1);
}

static int lua_gx_Scene_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Scene", gx::Scene::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Scene:create", argc, 0);
}

int register_cc_Scene(lua_State* L) {
  tolua_usertype(L, "gx.Scene");
  gx::luaDeclareClass(L, "Scene", "gx.Scene", "gx.Node", nullptr);
  tolua_beginmodule(L, "Scene");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Scene_constructor>);
  gx::luaClassFunction(L, "setCameraOrderDirty", gx::luaGuarded<lua_gx_Scene_setCameraOrderDirty>);
  gx::luaClassFunction(L, "render", gx::luaGuarded<lua_gx_Scene_render>);
  gx::luaClassFunction(L, "onProjectionChanged", gx::luaGuarded<lua_gx_Scene_onProjectionChanged>);
  gx::luaClassFunction(L, "initWithSize", gx::luaGuarded<lua_gx_Scene_initWithSize>);
  gx::luaClassFunction(L, "getDefaultCamera", gx::luaGuarded<lua_gx_Scene_getDefaultCamera>);
  gx::luaClassFunction(L, "createWithSize", gx::luaGuarded<lua_gx_Scene_createWithSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Scene_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Scene>("Scene", "gx.Scene");
  return 1;
}

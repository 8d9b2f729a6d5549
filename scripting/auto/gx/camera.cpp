// generated from bindings/gx/camera.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/FrameBuffer.h"
#include "renderer/TextureCube.h"
#include "scene/Camera.h"
#include "scene/CameraBackgroundBrush.h"
#include "scene/Scene.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Camera_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Camera();
    made->autorelease();
    luaconv_push_object(L, "gx.Camera", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:Camera", argc, 0);
}

static int lua_gx_Camera_restore(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_restore", "gx.Camera:restore", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->restore();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:restore", argc, 0);
}

static int lua_gx_Camera_getDepth(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getDepth", "gx.Camera:getDepth", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDepth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getDepth", argc, 0);
}

static int lua_gx_Camera_getViewProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getViewProjectionMatrix", "gx.Camera:getViewProjectionMatrix", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_mat4(L, cobj->getViewProjectionMatrix());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getViewProjectionMatrix", argc, 0);
}

static int lua_gx_Camera_applyViewport(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_applyViewport", "gx.Camera:applyViewport", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->applyViewport();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:applyViewport", argc, 0);
}

static int lua_gx_Camera_setBackgroundBrush(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_setBackgroundBrush", "gx.Camera:setBackgroundBrush", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::CameraBackgroundBrush* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.CameraBackgroundBrush", &arg1, "gx.Camera:setBackgroundBrush") && ok;
      if (ok) {
        cobj->setBackgroundBrush(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_setBackgroundBrush", "gx.Camera:setBackgroundBrush", "gx.CameraBackgroundBrush");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:setBackgroundBrush", argc, 1);
}

static int lua_gx_Camera_lookAt(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_lookAt", "gx.Camera:lookAt", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Vec3 arg1{};
      gx::Vec3 arg2 = gx::Vec3(0,1,0);
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.Camera:lookAt") && ok;
      ok = (argc < 2 || luaconv_read_vec3(L, 3, &arg2, "gx.Camera:lookAt")) && ok;
      if (ok) {
        cobj->lookAt(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_lookAt", "gx.Camera:lookAt", "Vec3,Vec3=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:lookAt", argc, 1);
}

static int lua_gx_Camera_apply(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_apply", "gx.Camera:apply", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->apply();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:apply", argc, 0);
}

static int lua_gx_Camera_getBackgroundBrush(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getBackgroundBrush", "gx.Camera:getBackgroundBrush", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.CameraBackgroundBrush", cobj->getBackgroundBrush());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getBackgroundBrush", argc, 0);
}

static int lua_gx_Camera_getProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getProjectionMatrix", "gx.Camera:getProjectionMatrix", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_mat4(L, cobj->getProjectionMatrix());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getProjectionMatrix", argc, 0);
}

static int lua_gx_Camera_isBrushValid(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_isBrushValid", "gx.Camera:isBrushValid", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBrushValid()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:isBrushValid", argc, 0);
}

static int lua_gx_Camera_getDepthInView(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getDepthInView", "gx.Camera:getDepthInView", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Mat4 arg1{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.Camera:getDepthInView") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDepthInView(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_getDepthInView", "gx.Camera:getDepthInView", "Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getDepthInView", argc, 1);
}

static int lua_gx_Camera_restoreViewport(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_restoreViewport", "gx.Camera:restoreViewport", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->restoreViewport();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:restoreViewport", argc, 0);
}

static int lua_gx_Camera_clearBackground(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_clearBackground", "gx.Camera:clearBackground", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clearBackground();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:clearBackground", argc, 0);
}

static int lua_gx_Camera_setAdditionalProjection(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_setAdditionalProjection", "gx.Camera:setAdditionalProjection", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Mat4 arg1{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.Camera:setAdditionalProjection") && ok;
      if (ok) {
        cobj->setAdditionalProjection(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_setAdditionalProjection", "gx.Camera:setAdditionalProjection", "Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:setAdditionalProjection", argc, 1);
}

static int lua_gx_Camera_initDefault(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_initDefault", "gx.Camera:initDefault", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->initDefault()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:initDefault", argc, 0);
}

static int lua_gx_Camera_getCameraFlag(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getCameraFlag", "gx.Camera:getCameraFlag", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCameraFlag()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getCameraFlag", argc, 0);
}

static int lua_gx_Camera_getType(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getType", "gx.Camera:getType", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getType", argc, 0);
}

static int lua_gx_Camera_initOrthographic(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_initOrthographic", "gx.Camera:initOrthographic", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Camera:initOrthographic") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Camera:initOrthographic") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Camera:initOrthographic") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Camera:initOrthographic") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initOrthographic(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_initOrthographic", "gx.Camera:initOrthographic", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:initOrthographic", argc, 4);
}

static int lua_gx_Camera_getRenderOrder(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getRenderOrder", "gx.Camera:getRenderOrder", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRenderOrder()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getRenderOrder", argc, 0);
}

static int lua_gx_Camera_isVisibleInFrustum(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_isVisibleInFrustum", "gx.Camera:isVisibleInFrustum", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::AABB* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.AABB", &arg1, "gx.Camera:isVisibleInFrustum") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isVisibleInFrustum(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_isVisibleInFrustum", "gx.Camera:isVisibleInFrustum", "gx.AABB!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:isVisibleInFrustum", argc, 1);
}

static int lua_gx_Camera_setDepth(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_setDepth", "gx.Camera:setDepth", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Camera:setDepth") && ok;
      if (ok) {
        cobj->setDepth(static_cast<int8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_setDepth", "gx.Camera:setDepth", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:setDepth", argc, 1);
}

static int lua_gx_Camera_setScene(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_setScene", "gx.Camera:setScene", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Scene* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Scene", &arg1, "gx.Camera:setScene") && ok;
      if (ok) {
        cobj->setScene(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_setScene", "gx.Camera:setScene", "gx.Scene");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:setScene", argc, 1);
}

static int lua_gx_Camera_projectGL(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_projectGL", "gx.Camera:projectGL", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.Camera:projectGL") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->projectGL(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_projectGL", "gx.Camera:projectGL", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:projectGL", argc, 1);
}

static int lua_gx_Camera_restoreFrameBufferObject(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_restoreFrameBufferObject", "gx.Camera:restoreFrameBufferObject", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->restoreFrameBufferObject();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:restoreFrameBufferObject", argc, 0);
}

static int lua_gx_Camera_getViewMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getViewMatrix", "gx.Camera:getViewMatrix", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_mat4(L, cobj->getViewMatrix());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getViewMatrix", argc, 0);
}

static int lua_gx_Camera_getNearPlane(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getNearPlane", "gx.Camera:getNearPlane", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNearPlane()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getNearPlane", argc, 0);
}

static int lua_gx_Camera_project(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_project", "gx.Camera:project", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec3 arg1{};
      bool ok = true;
      ok = luaconv_read_vec3(L, 2, &arg1, "gx.Camera:project") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->project(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_project", "gx.Camera:project", "Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:project", argc, 1);
}

static int lua_gx_Camera_setCameraFlag(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_setCameraFlag", "gx.Camera:setCameraFlag", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Camera:setCameraFlag") && ok;
      if (ok) {
        cobj->setCameraFlag(static_cast<uint16_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_setCameraFlag", "gx.Camera:setCameraFlag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:setCameraFlag", argc, 1);
}

static int lua_gx_Camera_getFarPlane(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_getFarPlane", "gx.Camera:getFarPlane", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFarPlane()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:getFarPlane", argc, 0);
}

static int lua_gx_Camera_applyFrameBufferObject(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_applyFrameBufferObject", "gx.Camera:applyFrameBufferObject", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->applyFrameBufferObject();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:applyFrameBufferObject", argc, 0);
}

static int lua_gx_Camera_setFrameBufferObject(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_setFrameBufferObject", "gx.Camera:setFrameBufferObject", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::experimental::FrameBuffer* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxexp.FrameBuffer", &arg1, "gx.Camera:setFrameBufferObject") && ok;
      if (ok) {
        cobj->setFrameBufferObject(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_setFrameBufferObject", "gx.Camera:setFrameBufferObject", "gxexp.FrameBuffer");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:setFrameBufferObject", argc, 1);
}

static int lua_gx_Camera_isViewProjectionUpdated(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_isViewProjectionUpdated", "gx.Camera:isViewProjectionUpdated", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isViewProjectionUpdated()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:isViewProjectionUpdated", argc, 0);
}

static int lua_gx_Camera_initPerspective(lua_State* L) {
  auto* cobj = static_cast<gx::Camera*>(gx::luaSelfOfType(L, "gx.Camera"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Camera_initPerspective", "gx.Camera:initPerspective", "gx.Camera");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Camera:initPerspective") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Camera:initPerspective") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Camera:initPerspective") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Camera:initPerspective") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initPerspective(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_initPerspective", "gx.Camera:initPerspective", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Camera:initPerspective", argc, 4);
}

static int lua_gx_Camera_createOrthographic(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Camera:createOrthographic") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Camera:createOrthographic") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Camera:createOrthographic") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Camera:createOrthographic") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Camera", gx::Camera::createOrthographic(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_createOrthographic", "gx.Camera:createOrthographic", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Camera:createOrthographic", argc, 4);
}

static int lua_gx_Camera_getVisitingCamera(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Camera", gx::Camera::getVisitingCamera());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Camera:getVisitingCamera", argc, 0);
}

static int lua_gx_Camera_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Camera", gx::Camera::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Camera:create", argc, 0);
}

static int lua_gx_Camera_createPerspective(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Camera:createPerspective") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Camera:createPerspective") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Camera:createPerspective") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.Camera:createPerspective") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Camera", gx::Camera::createPerspective(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Camera_createPerspective", "gx.Camera:createPerspective", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Camera:createPerspective", argc, 4);
}

static int lua_gx_Camera_getDefaultCamera(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Camera", gx::Camera::getDefaultCamera());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Camera:getDefaultCamera", argc, 0);
}

int register_cc_Camera(lua_State* L) {
  tolua_usertype(L, "gx.Camera");
  gx::luaDeclareClass(L, "Camera", "gx.Camera", "gx.Node", nullptr);
  tolua_beginmodule(L, "Camera");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Camera_constructor>);
  gx::luaClassFunction(L, "restore", gx::luaGuarded<lua_gx_Camera_restore>);
  gx::luaClassFunction(L, "getDepth", gx::luaGuarded<lua_gx_Camera_getDepth>);
  gx::luaClassFunction(L, "getViewProjectionMatrix", gx::luaGuarded<lua_gx_Camera_getViewProjectionMatrix>);
  gx::luaClassFunction(L, "applyViewport", gx::luaGuarded<lua_gx_Camera_applyViewport>);
  gx::luaClassFunction(L, "setBackgroundBrush", gx::luaGuarded<lua_gx_Camera_setBackgroundBrush>);
  gx::luaClassFunction(L, "lookAt", gx::luaGuarded<lua_gx_Camera_lookAt>);
  gx::luaClassFunction(L, "apply", gx::luaGuarded<lua_gx_Camera_apply>);
  gx::luaClassFunction(L, "getBackgroundBrush", gx::luaGuarded<lua_gx_Camera_getBackgroundBrush>);
  gx::luaClassFunction(L, "getProjectionMatrix", gx::luaGuarded<lua_gx_Camera_getProjectionMatrix>);
  gx::luaClassFunction(L, "isBrushValid", gx::luaGuarded<lua_gx_Camera_isBrushValid>);
  gx::luaClassFunction(L, "getDepthInView", gx::luaGuarded<lua_gx_Camera_getDepthInView>);
  gx::luaClassFunction(L, "restoreViewport", gx::luaGuarded<lua_gx_Camera_restoreViewport>);
  gx::luaClassFunction(L, "clearBackground", gx::luaGuarded<lua_gx_Camera_clearBackground>);
  gx::luaClassFunction(L, "setAdditionalProjection", gx::luaGuarded<lua_gx_Camera_setAdditionalProjection>);
  gx::luaClassFunction(L, "initDefault", gx::luaGuarded<lua_gx_Camera_initDefault>);
  gx::luaClassFunction(L, "getCameraFlag", gx::luaGuarded<lua_gx_Camera_getCameraFlag>);
  gx::luaClassFunction(L, "getType", gx::luaGuarded<lua_gx_Camera_getType>);
  gx::luaClassFunction(L, "initOrthographic", gx::luaGuarded<lua_gx_Camera_initOrthographic>);
  gx::luaClassFunction(L, "getRenderOrder", gx::luaGuarded<lua_gx_Camera_getRenderOrder>);
  gx::luaClassFunction(L, "isVisibleInFrustum", gx::luaGuarded<lua_gx_Camera_isVisibleInFrustum>);
  gx::luaClassFunction(L, "setDepth", gx::luaGuarded<lua_gx_Camera_setDepth>);
  gx::luaClassFunction(L, "setScene", gx::luaGuarded<lua_gx_Camera_setScene>);
  gx::luaClassFunction(L, "projectGL", gx::luaGuarded<lua_gx_Camera_projectGL>);
  gx::luaClassFunction(L, "restoreFrameBufferObject", gx::luaGuarded<lua_gx_Camera_restoreFrameBufferObject>);
  gx::luaClassFunction(L, "getViewMatrix", gx::luaGuarded<lua_gx_Camera_getViewMatrix>);
  gx::luaClassFunction(L, "getNearPlane", gx::luaGuarded<lua_gx_Camera_getNearPlane>);
  gx::luaClassFunction(L, "project", gx::luaGuarded<lua_gx_Camera_project>);
  gx::luaClassFunction(L, "setCameraFlag", gx::luaGuarded<lua_gx_Camera_setCameraFlag>);
  gx::luaClassFunction(L, "getFarPlane", gx::luaGuarded<lua_gx_Camera_getFarPlane>);
  gx::luaClassFunction(L, "applyFrameBufferObject", gx::luaGuarded<lua_gx_Camera_applyFrameBufferObject>);
  gx::luaClassFunction(L, "setFrameBufferObject", gx::luaGuarded<lua_gx_Camera_setFrameBufferObject>);
  gx::luaClassFunction(L, "isViewProjectionUpdated", gx::luaGuarded<lua_gx_Camera_isViewProjectionUpdated>);
  gx::luaClassFunction(L, "initPerspective", gx::luaGuarded<lua_gx_Camera_initPerspective>);
  gx::luaClassFunction(L, "createOrthographic", gx::luaGuarded<lua_gx_Camera_createOrthographic>);
  gx::luaClassFunction(L, "getVisitingCamera", gx::luaGuarded<lua_gx_Camera_getVisitingCamera>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_Camera_create>);
  gx::luaClassFunction(L, "createPerspective", gx::luaGuarded<lua_gx_Camera_createPerspective>);
  gx::luaClassFunction(L, "getDefaultCamera", gx::luaGuarded<lua_gx_Camera_getDefaultCamera>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Camera>("Camera", "gx.Camera");
  return 1;
}

static int lua_gx_CameraBackgroundBrush_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CameraBackgroundBrush();
    made->autorelease();
    luaconv_push_object(L, "gx.CameraBackgroundBrush", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundBrush:CameraBackgroundBrush", argc, 0);
}

static int lua_gx_CameraBackgroundBrush_getBrushType(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundBrush_getBrushType", "gx.CameraBackgroundBrush:getBrushType", "gx.CameraBackgroundBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getBrushType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundBrush:getBrushType", argc, 0);
}

static int lua_gx_CameraBackgroundBrush_drawBackground(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundBrush_drawBackground", "gx.CameraBackgroundBrush:drawBackground", "gx.CameraBackgroundBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Camera* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Camera", &arg1, "gx.CameraBackgroundBrush:drawBackground") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->drawBackground(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundBrush_drawBackground", "gx.CameraBackgroundBrush:drawBackground", "gx.Camera!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundBrush:drawBackground", argc, 1);
}

static int lua_gx_CameraBackgroundBrush_init(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundBrush_init", "gx.CameraBackgroundBrush:init", "gx.CameraBackgroundBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundBrush:init", argc, 0);
}

static int lua_gx_CameraBackgroundBrush_isValid(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundBrush_isValid", "gx.CameraBackgroundBrush:isValid", "gx.CameraBackgroundBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isValid()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundBrush:isValid", argc, 0);
}

static int lua_gx_CameraBackgroundBrush_createSkyboxBrush(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      std::string arg4{};
      std::string arg5{};
      std::string arg6{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.CameraBackgroundBrush:createSkyboxBrush") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.CameraBackgroundBrush:createSkyboxBrush") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gx.CameraBackgroundBrush:createSkyboxBrush") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gx.CameraBackgroundBrush:createSkyboxBrush") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gx.CameraBackgroundBrush:createSkyboxBrush") && ok;
      ok = luaconv_read_std_string(L, 7, &arg6, "gx.CameraBackgroundBrush:createSkyboxBrush") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.CameraBackgroundSkyBoxBrush", gx::CameraBackgroundBrush::createSkyboxBrush(arg1, arg2, arg3, arg4, arg5, arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundBrush_createSkyboxBrush", "gx.CameraBackgroundBrush:createSkyboxBrush", "string,string,string,string,string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CameraBackgroundBrush:createSkyboxBrush", argc, 6);
}

static int lua_gx_CameraBackgroundBrush_createColorBrush(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Color4F arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.CameraBackgroundBrush:createColorBrush") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.CameraBackgroundBrush:createColorBrush") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.CameraBackgroundColorBrush", gx::CameraBackgroundBrush::createColorBrush(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundBrush_createColorBrush", "gx.CameraBackgroundBrush:createColorBrush", "Color4F,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CameraBackgroundBrush:createColorBrush", argc, 2);
}

static int lua_gx_CameraBackgroundBrush_createNoneBrush(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.CameraBackgroundBrush", gx::CameraBackgroundBrush::createNoneBrush());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CameraBackgroundBrush:createNoneBrush", argc, 0);
}

static int lua_gx_CameraBackgroundBrush_createDepthBrush(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      double arg1 = 1.0f;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_number(L, 2, &arg1, "gx.CameraBackgroundBrush:createDepthBrush")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.CameraBackgroundDepthBrush", gx::CameraBackgroundBrush::createDepthBrush(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundBrush_createDepthBrush", "gx.CameraBackgroundBrush:createDepthBrush", "number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CameraBackgroundBrush:createDepthBrush", argc, 0);
}

int register_cc_CameraBackgroundBrush(lua_State* L) {
  tolua_usertype(L, "gx.CameraBackgroundBrush");
  gx::luaDeclareClass(L, "CameraBackgroundBrush", "gx.CameraBackgroundBrush", "gx.Ref", nullptr);
  tolua_beginmodule(L, "CameraBackgroundBrush");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CameraBackgroundBrush_constructor>);
  gx::luaClassFunction(L, "getBrushType", gx::luaGuarded<lua_gx_CameraBackgroundBrush_getBrushType>);
  gx::luaClassFunction(L, "drawBackground", gx::luaGuarded<lua_gx_CameraBackgroundBrush_drawBackground>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_CameraBackgroundBrush_init>);
  gx::luaClassFunction(L, "isValid", gx::luaGuarded<lua_gx_CameraBackgroundBrush_isValid>);
  gx::luaClassFunction(L, "createSkyboxBrush", gx::luaGuarded<lua_gx_CameraBackgroundBrush_createSkyboxBrush>);
  gx::luaClassFunction(L, "createColorBrush", gx::luaGuarded<lua_gx_CameraBackgroundBrush_createColorBrush>);
  gx::luaClassFunction(L, "createNoneBrush", gx::luaGuarded<lua_gx_CameraBackgroundBrush_createNoneBrush>);
  gx::luaClassFunction(L, "createDepthBrush", gx::luaGuarded<lua_gx_CameraBackgroundBrush_createDepthBrush>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CameraBackgroundBrush>("CameraBackgroundBrush", "gx.CameraBackgroundBrush");
  return 1;
}

static int lua_gx_CameraBackgroundDepthBrush_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CameraBackgroundDepthBrush();
    made->autorelease();
    luaconv_push_object(L, "gx.CameraBackgroundDepthBrush", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundDepthBrush:CameraBackgroundDepthBrush", argc, 0);
}

static int lua_gx_CameraBackgroundDepthBrush_setDepth(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundDepthBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundDepthBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundDepthBrush_setDepth", "gx.CameraBackgroundDepthBrush:setDepth", "gx.CameraBackgroundDepthBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.CameraBackgroundDepthBrush:setDepth") && ok;
      if (ok) {
        cobj->setDepth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundDepthBrush_setDepth", "gx.CameraBackgroundDepthBrush:setDepth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundDepthBrush:setDepth", argc, 1);
}

static int lua_gx_CameraBackgroundDepthBrush_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.CameraBackgroundDepthBrush:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.CameraBackgroundDepthBrush", gx::CameraBackgroundDepthBrush::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundDepthBrush_create", "gx.CameraBackgroundDepthBrush:create", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CameraBackgroundDepthBrush:create", argc, 1);
}

int register_cc_CameraBackgroundDepthBrush(lua_State* L) {
  tolua_usertype(L, "gx.CameraBackgroundDepthBrush");
  gx::luaDeclareClass(L, "CameraBackgroundDepthBrush", "gx.CameraBackgroundDepthBrush", "gx.CameraBackgroundBrush", nullptr);
  tolua_beginmodule(L, "CameraBackgroundDepthBrush");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CameraBackgroundDepthBrush_constructor>);
  gx::luaClassFunction(L, "setDepth", gx::luaGuarded<lua_gx_CameraBackgroundDepthBrush_setDepth>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_CameraBackgroundDepthBrush_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CameraBackgroundDepthBrush>("CameraBackgroundDepthBrush", "gx.CameraBackgroundDepthBrush");
  return 1;
}

static int lua_gx_CameraBackgroundColorBrush_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CameraBackgroundColorBrush();
    made->autorelease();
    luaconv_push_object(L, "gx.CameraBackgroundColorBrush", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundColorBrush:CameraBackgroundColorBrush", argc, 0);
}

static int lua_gx_CameraBackgroundColorBrush_setColor(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundColorBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundColorBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundColorBrush_setColor", "gx.CameraBackgroundColorBrush:setColor", "gx.CameraBackgroundColorBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.CameraBackgroundColorBrush:setColor") && ok;
      if (ok) {
        cobj->setColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundColorBrush_setColor", "gx.CameraBackgroundColorBrush:setColor", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundColorBrush:setColor", argc, 1);
}

static int lua_gx_CameraBackgroundColorBrush_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Color4F arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.CameraBackgroundColorBrush:create") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.CameraBackgroundColorBrush:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.CameraBackgroundColorBrush", gx::CameraBackgroundColorBrush::create(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundColorBrush_create", "gx.CameraBackgroundColorBrush:create", "Color4F,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CameraBackgroundColorBrush:create", argc, 2);
}

int register_cc_CameraBackgroundColorBrush(lua_State* L) {
  tolua_usertype(L, "gx.CameraBackgroundColorBrush");
  gx::luaDeclareClass(L, "CameraBackgroundColorBrush", "gx.CameraBackgroundColorBrush", "gx.CameraBackgroundDepthBrush", nullptr);
  tolua_beginmodule(L, "CameraBackgroundColorBrush");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CameraBackgroundColorBrush_constructor>);
  gx::luaClassFunction(L, "setColor", gx::luaGuarded<lua_gx_CameraBackgroundColorBrush_setColor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_CameraBackgroundColorBrush_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CameraBackgroundColorBrush>("CameraBackgroundColorBrush", "gx.CameraBackgroundColorBrush");
  return 1;
}

static int lua_gx_CameraBackgroundSkyBoxBrush_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::CameraBackgroundSkyBoxBrush();
    made->autorelease();
    luaconv_push_object(L, "gx.CameraBackgroundSkyBoxBrush", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundSkyBoxBrush:CameraBackgroundSkyBoxBrush", argc, 0);
}

static int lua_gx_CameraBackgroundSkyBoxBrush_setTextureValid(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundSkyBoxBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundSkyBoxBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundSkyBoxBrush_setTextureValid", "gx.CameraBackgroundSkyBoxBrush:setTextureValid", "gx.CameraBackgroundSkyBoxBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.CameraBackgroundSkyBoxBrush:setTextureValid") && ok;
      if (ok) {
        cobj->setTextureValid(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundSkyBoxBrush_setTextureValid", "gx.CameraBackgroundSkyBoxBrush:setTextureValid", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundSkyBoxBrush:setTextureValid", argc, 1);
}

static int lua_gx_CameraBackgroundSkyBoxBrush_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundSkyBoxBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundSkyBoxBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundSkyBoxBrush_setTexture", "gx.CameraBackgroundSkyBoxBrush:setTexture", "gx.CameraBackgroundSkyBoxBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TextureCube* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.TextureCube", &arg1, "gx.CameraBackgroundSkyBoxBrush:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundSkyBoxBrush_setTexture", "gx.CameraBackgroundSkyBoxBrush:setTexture", "gx.TextureCube");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundSkyBoxBrush:setTexture", argc, 1);
}

static int lua_gx_CameraBackgroundSkyBoxBrush_setActived(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundSkyBoxBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundSkyBoxBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundSkyBoxBrush_setActived", "gx.CameraBackgroundSkyBoxBrush:setActived", "gx.CameraBackgroundSkyBoxBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.CameraBackgroundSkyBoxBrush:setActived") && ok;
      if (ok) {
        cobj->setActived(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_CameraBackgroundSkyBoxBrush_setActived", "gx.CameraBackgroundSkyBoxBrush:setActived", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundSkyBoxBrush:setActived", argc, 1);
}

static int lua_gx_CameraBackgroundSkyBoxBrush_isActived(lua_State* L) {
  auto* cobj = static_cast<gx::CameraBackgroundSkyBoxBrush*>(gx::luaSelfOfType(L, "gx.CameraBackgroundSkyBoxBrush"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_CameraBackgroundSkyBoxBrush_isActived", "gx.CameraBackgroundSkyBoxBrush:isActived", "gx.CameraBackgroundSkyBoxBrush");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isActived()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CameraBackgroundSkyBoxBrush:isActived", argc, 0);
}

static int lua_gx_CameraBackgroundSkyBoxBrush_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    std::string arg6{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.CameraBackgroundSkyBoxBrush:create") && luaconv_read_std_string(L, 3, &arg2, "gx.CameraBackgroundSkyBoxBrush:create") && luaconv_read_std_string(L, 4, &arg3, "gx.CameraBackgroundSkyBoxBrush:create") && luaconv_read_std_string(L, 5, &arg4, "gx.CameraBackgroundSkyBoxBrush:create") && luaconv_read_std_string(L, 6, &arg5, "gx.CameraBackgroundSkyBoxBrush:create") && luaconv_read_std_string(L, 7, &arg6, "gx.CameraBackgroundSkyBoxBrush:create")) {
      luaconv_push_object(L, "gx.CameraBackgroundSkyBoxBrush", gx::CameraBackgroundSkyBoxBrush::create(arg1, arg2, arg3, arg4, arg5, arg6));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.CameraBackgroundSkyBoxBrush", gx::CameraBackgroundSkyBoxBrush::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.CameraBackgroundSkyBoxBrush:create", argc, 6, "string,string,string,string,string,string|");
}

int register_cc_CameraBackgroundSkyBoxBrush(lua_State* L) {
  tolua_usertype(L, "gx.CameraBackgroundSkyBoxBrush");
  gx::luaDeclareClass(L, "CameraBackgroundSkyBoxBrush", "gx.CameraBackgroundSkyBoxBrush", "gx.CameraBackgroundBrush", nullptr);
  tolua_beginmodule(L, "CameraBackgroundSkyBoxBrush");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_CameraBackgroundSkyBoxBrush_constructor>);
  gx::luaClassFunction(L, "setTextureValid", gx::luaGuarded<lua_gx_CameraBackgroundSkyBoxBrush_setTextureValid>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_CameraBackgroundSkyBoxBrush_setTexture>);
  gx::luaClassFunction(L, "setActived", gx::luaGuarded<lua_gx_CameraBackgroundSkyBoxBrush_setActived>);
  gx::luaClassFunction(L, "isActived", gx::luaGuarded<lua_gx_CameraBackgroundSkyBoxBrush_isActived>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_CameraBackgroundSkyBoxBrush_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::CameraBackgroundSkyBoxBrush>("CameraBackgroundSkyBoxBrush", "gx.CameraBackgroundSkyBoxBrush");
  return 1;
}

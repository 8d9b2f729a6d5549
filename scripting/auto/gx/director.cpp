// generated from bindings/gx/director.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "base/Color.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Mat4.h"
#include "base/Scheduler.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "platform/GLView.h"
#include "renderer/TextureCache.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_Director_pause(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_pause", "gx.Director:pause", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pause();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:pause", argc, 0);
}

static int lua_gx_Director_pushProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_pushProjectionMatrix", "gx.Director:pushProjectionMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      unsigned long arg1{};
      bool ok = true;
      ok = luaconv_read_ulong(L, 2, &arg1, "gx.Director:pushProjectionMatrix") && ok;
      if (ok) {
        cobj->pushProjectionMatrix(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_pushProjectionMatrix", "gx.Director:pushProjectionMatrix", "ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:pushProjectionMatrix", argc, 1);
}

static int lua_gx_Director_popProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_popProjectionMatrix", "gx.Director:popProjectionMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      unsigned long arg1{};
      bool ok = true;
      ok = luaconv_read_ulong(L, 2, &arg1, "gx.Director:popProjectionMatrix") && ok;
      if (ok) {
        cobj->popProjectionMatrix(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_popProjectionMatrix", "gx.Director:popProjectionMatrix", "ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:popProjectionMatrix", argc, 1);
}

static int lua_gx_Director_getTargetPlatform(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getTargetPlatform", "gx.Director:getTargetPlatform", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTargetPlatform()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getTargetPlatform", argc, 0);
}

static int lua_gx_Director_setEventDispatcher(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setEventDispatcher", "gx.Director:setEventDispatcher", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::EventDispatcher* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.EventDispatcher", &arg1, "gx.Director:setEventDispatcher") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setEventDispatcher(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setEventDispatcher", "gx.Director:setEventDispatcher", "gx.EventDispatcher!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setEventDispatcher", argc, 1);
}

static int lua_gx_Director_loadProjectionIdentityMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_loadProjectionIdentityMatrix", "gx.Director:loadProjectionIdentityMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      unsigned long arg1{};
      bool ok = true;
      ok = luaconv_read_ulong(L, 2, &arg1, "gx.Director:loadProjectionIdentityMatrix") && ok;
      if (ok) {
        cobj->loadProjectionIdentityMatrix(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_loadProjectionIdentityMatrix", "gx.Director:loadProjectionIdentityMatrix", "ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:loadProjectionIdentityMatrix", argc, 1);
}

static int lua_gx_Director_setContentScaleFactor(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setContentScaleFactor", "gx.Director:setContentScaleFactor", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Director:setContentScaleFactor") && ok;
      if (ok) {
        cobj->setContentScaleFactor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setContentScaleFactor", "gx.Director:setContentScaleFactor", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setContentScaleFactor", argc, 1);
}

static int lua_gx_Director_handleTouchesMove(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_handleTouchesMove", "gx.Director:handleTouchesMove", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      ssize_t arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Director:handleTouchesMove") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Director:handleTouchesMove") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Director:handleTouchesMove") && ok;
      if (ok) {
        cobj->handleTouchesMove(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_handleTouchesMove", "gx.Director:handleTouchesMove", "long,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:handleTouchesMove", argc, 3);
}

static int lua_gx_Director_getContentScaleFactor(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getContentScaleFactor", "gx.Director:getContentScaleFactor", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getContentScaleFactor()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getContentScaleFactor", argc, 0);
}

static int lua_gx_Director_getWinSizeInPixels(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getWinSizeInPixels", "gx.Director:getWinSizeInPixels", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getWinSizeInPixels());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getWinSizeInPixels", argc, 0);
}

static int lua_gx_Director_getDeltaTime(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getDeltaTime", "gx.Director:getDeltaTime", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDeltaTime()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getDeltaTime", argc, 0);
}

static int lua_gx_Director_setGLDefaultValues(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setGLDefaultValues", "gx.Director:setGLDefaultValues", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setGLDefaultValues();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setGLDefaultValues", argc, 0);
}

static int lua_gx_Director_setActionManager(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setActionManager", "gx.Director:setActionManager", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ActionManager* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.ActionManager", &arg1, "gx.Director:setActionManager") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setActionManager(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setActionManager", "gx.Director:setActionManager", "gx.ActionManager!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setActionManager", argc, 1);
}

static int lua_gx_Director_setAlphaBlending(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setAlphaBlending", "gx.Director:setAlphaBlending", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Director:setAlphaBlending") && ok;
      if (ok) {
        cobj->setAlphaBlending(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setAlphaBlending", "gx.Director:setAlphaBlending", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setAlphaBlending", argc, 1);
}

static int lua_gx_Director_popToRootScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_popToRootScene", "gx.Director:popToRootScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->popToRootScene();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:popToRootScene", argc, 0);
}

static int lua_gx_Director_loadMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_loadMatrix", "gx.Director:loadMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Mat4 arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:loadMatrix") && ok;
      ok = luaconv_read_mat4(L, 3, &arg2, "gx.Director:loadMatrix") && ok;
      if (ok) {
        cobj->loadMatrix(static_cast<gx::MATRIX_STACK_TYPE>(arg1), arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_loadMatrix", "gx.Director:loadMatrix", "int,Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:loadMatrix", argc, 2);
}

static int lua_gx_Director_checkSkipRender(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_checkSkipRender", "gx.Director:checkSkipRender", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->checkSkipRender()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:checkSkipRender", argc, 0);
}

static int lua_gx_Director_getNotificationNode(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getNotificationNode", "gx.Director:getNotificationNode", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getNotificationNode());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getNotificationNode", argc, 0);
}

static int lua_gx_Director_getWinSize(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getWinSize", "gx.Director:getWinSize", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getWinSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getWinSize", argc, 0);
}

static int lua_gx_Director_getTextureCache(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getTextureCache", "gx.Director:getTextureCache", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TextureCache", cobj->getTextureCache());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getTextureCache", argc, 0);
}

static int lua_gx_Director_isSendCleanupToScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_isSendCleanupToScene", "gx.Director:isSendCleanupToScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isSendCleanupToScene()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:isSendCleanupToScene", argc, 0);
}

static int lua_gx_Director_getVisibleOrigin(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getVisibleOrigin", "gx.Director:getVisibleOrigin", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getVisibleOrigin());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getVisibleOrigin", argc, 0);
}

static int lua_gx_Director_mainLoop(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_mainLoop", "gx.Director:mainLoop", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    double arg1{};
    if (luaconv_read_number(L, 2, &arg1, "gx.Director:mainLoop")) {
      cobj->mainLoop(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      cobj->mainLoop();
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:mainLoop", argc, 0, "number|");
}

static int lua_gx_Director_setDepthTest(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setDepthTest", "gx.Director:setDepthTest", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Director:setDepthTest") && ok;
      if (ok) {
        cobj->setDepthTest(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setDepthTest", "gx.Director:setDepthTest", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setDepthTest", argc, 1);
}

static int lua_gx_Director_getFrameRate(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getFrameRate", "gx.Director:getFrameRate", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFrameRate()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getFrameRate", argc, 0);
}

static int lua_gx_Director_getSecondsPerFrame(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getSecondsPerFrame", "gx.Director:getSecondsPerFrame", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSecondsPerFrame()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getSecondsPerFrame", argc, 0);
}

static int lua_gx_Director_resetMatrixStack(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_resetMatrixStack", "gx.Director:resetMatrixStack", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetMatrixStack();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:resetMatrixStack", argc, 0);
}

static int lua_gx_Director_convertToUI(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_convertToUI", "gx.Director:convertToUI", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Director:convertToUI") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToUI(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_convertToUI", "gx.Director:convertToUI", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:convertToUI", argc, 1);
}

static int lua_gx_Director_pushMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_pushMatrix", "gx.Director:pushMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:pushMatrix") && ok;
      if (ok) {
        cobj->pushMatrix(static_cast<gx::MATRIX_STACK_TYPE>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_pushMatrix", "gx.Director:pushMatrix", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:pushMatrix", argc, 1);
}

static int lua_gx_Director_setDefaultValues(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setDefaultValues", "gx.Director:setDefaultValues", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setDefaultValues();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setDefaultValues", argc, 0);
}

static int lua_gx_Director_init(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_init", "gx.Director:init", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:init", argc, 0);
}

static int lua_gx_Director_setScheduler(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setScheduler", "gx.Director:setScheduler", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Scheduler* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Scheduler", &arg1, "gx.Director:setScheduler") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setScheduler(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setScheduler", "gx.Director:setScheduler", "gx.Scheduler!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setScheduler", argc, 1);
}

static int lua_gx_Director_multiplyProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_multiplyProjectionMatrix", "gx.Director:multiplyProjectionMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Mat4 arg1{};
      unsigned long arg2{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.Director:multiplyProjectionMatrix") && ok;
      ok = luaconv_read_ulong(L, 3, &arg2, "gx.Director:multiplyProjectionMatrix") && ok;
      if (ok) {
        cobj->multiplyProjectionMatrix(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_multiplyProjectionMatrix", "gx.Director:multiplyProjectionMatrix", "Mat4,ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:multiplyProjectionMatrix", argc, 2);
}

static int lua_gx_Director_getMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getMatrix", "gx.Director:getMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:getMatrix") && ok;
      if (ok) {
        luaconv_push_mat4(L, cobj->getMatrix(static_cast<gx::MATRIX_STACK_TYPE>(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_getMatrix", "gx.Director:getMatrix", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getMatrix", argc, 1);
}

static int lua_gx_Director_isValid(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_isValid", "gx.Director:isValid", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isValid()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:isValid", argc, 0);
}

static int lua_gx_Director_startAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_startAnimation", "gx.Director:startAnimation", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->startAnimation(1);
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:startAnimation", argc, 0);
}

static int lua_gx_Director_getOpenGLView(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getOpenGLView", "gx.Director:getOpenGLView", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.GLView", cobj->getOpenGLView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getOpenGLView", argc, 0);
}

static int lua_gx_Director_getRunningScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getRunningScene", "gx.Director:getRunningScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Scene", cobj->getRunningScene());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getRunningScene", argc, 0);
}

static int lua_gx_Director_setViewport(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setViewport", "gx.Director:setViewport", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->setViewport();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setViewport", argc, 0);
}

static int lua_gx_Director_stopAnimation(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_stopAnimation", "gx.Director:stopAnimation", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopAnimation();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:stopAnimation", argc, 0);
}

static int lua_gx_Director_popToSceneStackLevel(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_popToSceneStackLevel", "gx.Director:popToSceneStackLevel", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:popToSceneStackLevel") && ok;
      if (ok) {
        cobj->popToSceneStackLevel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_popToSceneStackLevel", "gx.Director:popToSceneStackLevel", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:popToSceneStackLevel", argc, 1);
}

static int lua_gx_Director_resume(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_resume", "gx.Director:resume", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resume();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:resume", argc, 0);
}

static int lua_gx_Director_isNextDeltaTimeZero(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_isNextDeltaTimeZero", "gx.Director:isNextDeltaTimeZero", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isNextDeltaTimeZero()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:isNextDeltaTimeZero", argc, 0);
}

static int lua_gx_Director_setClearColor(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setClearColor", "gx.Director:setClearColor", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4F arg1{};
      bool ok = true;
      ok = luaconv_read_color4f(L, 2, &arg1, "gx.Director:setClearColor") && ok;
      if (ok) {
        cobj->setClearColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setClearColor", "gx.Director:setClearColor", "Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setClearColor", argc, 1);
}

static int lua_gx_Director_end(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_end", "gx.Director:endToLua", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->end();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:end", argc, 0);
}

static int lua_gx_Director_setOpenGLView(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setOpenGLView", "gx.Director:setOpenGLView", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::GLView* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.GLView", &arg1, "gx.Director:setOpenGLView") && ok;
      if (ok) {
        cobj->setOpenGLView(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setOpenGLView", "gx.Director:setOpenGLView", "gx.GLView");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setOpenGLView", argc, 1);
}

static int lua_gx_Director_convertToGL(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_convertToGL", "gx.Director:convertToGL", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.Director:convertToGL") && ok;
      if (ok) {
        luaconv_push_vec2(L, cobj->convertToGL(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_convertToGL", "gx.Director:convertToGL", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:convertToGL", argc, 1);
}

static int lua_gx_Director_purgeCachedData(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_purgeCachedData", "gx.Director:purgeCachedData", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->purgeCachedData();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:purgeCachedData", argc, 0);
}

static int lua_gx_Director_getTotalFrames(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getTotalFrames", "gx.Director:getTotalFrames", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTotalFrames()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getTotalFrames", argc, 0);
}

static int lua_gx_Director_runWithScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_runWithScene", "gx.Director:runWithScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Scene* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Scene", &arg1, "gx.Director:runWithScene") && ok;
      if (ok) {
        cobj->runWithScene(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_runWithScene", "gx.Director:runWithScene", "gx.Scene");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:runWithScene", argc, 1);
}

static int lua_gx_Director_setNotificationNode(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setNotificationNode", "gx.Director:setNotificationNode", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.Director:setNotificationNode") && ok;
      if (ok) {
        cobj->setNotificationNode(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setNotificationNode", "gx.Director:setNotificationNode", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setNotificationNode", argc, 1);
}

static int lua_gx_Director_handleTouchesBegin(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_handleTouchesBegin", "gx.Director:handleTouchesBegin", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      ssize_t arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Director:handleTouchesBegin") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Director:handleTouchesBegin") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Director:handleTouchesBegin") && ok;
      if (ok) {
        cobj->handleTouchesBegin(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_handleTouchesBegin", "gx.Director:handleTouchesBegin", "long,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:handleTouchesBegin", argc, 3);
}

static int lua_gx_Director_handleTouchesCancel(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_handleTouchesCancel", "gx.Director:handleTouchesCancel", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      ssize_t arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Director:handleTouchesCancel") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Director:handleTouchesCancel") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Director:handleTouchesCancel") && ok;
      if (ok) {
        cobj->handleTouchesCancel(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_handleTouchesCancel", "gx.Director:handleTouchesCancel", "long,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:handleTouchesCancel", argc, 3);
}

static int lua_gx_Director_drawScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_drawScene", "gx.Director:drawScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->drawScene();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:drawScene", argc, 0);
}

static int lua_gx_Director_showStats(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_showStats", "gx.Director:showStats", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Director:showStats") && ok;
      if (ok) {
        cobj->showStats(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_showStats", "gx.Director:showStats", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:showStats", argc, 1);
}

static int lua_gx_Director_restart(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_restart", "gx.Director:restart", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->restart();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:restart", argc, 0);
}

static int lua_gx_Director_popScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_popScene", "gx.Director:popScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->popScene();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:popScene", argc, 0);
}

static int lua_gx_Director_loadIdentityMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_loadIdentityMatrix", "gx.Director:loadIdentityMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:loadIdentityMatrix") && ok;
      if (ok) {
        cobj->loadIdentityMatrix(static_cast<gx::MATRIX_STACK_TYPE>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_loadIdentityMatrix", "gx.Director:loadIdentityMatrix", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:loadIdentityMatrix", argc, 1);
}

static int lua_gx_Director_isDisplayStats(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_isDisplayStats", "gx.Director:isDisplayStats", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isDisplayStats()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:isDisplayStats", argc, 0);
}

static int lua_gx_Director_setProjection(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setProjection", "gx.Director:setProjection", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:setProjection") && ok;
      if (ok) {
        cobj->setProjection(static_cast<gx::Director::Projection>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setProjection", "gx.Director:setProjection", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setProjection", argc, 1);
}

static int lua_gx_Director_getConsole(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getConsole", "gx.Director:getConsole", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Console", cobj->getConsole());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getConsole", argc, 0);
}

static int lua_gx_Director_multiplyMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_multiplyMatrix", "gx.Director:multiplyMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::Mat4 arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:multiplyMatrix") && ok;
      ok = luaconv_read_mat4(L, 3, &arg2, "gx.Director:multiplyMatrix") && ok;
      if (ok) {
        cobj->multiplyMatrix(static_cast<gx::MATRIX_STACK_TYPE>(arg1), arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_multiplyMatrix", "gx.Director:multiplyMatrix", "int,Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:multiplyMatrix", argc, 2);
}

static int lua_gx_Director_getZEye(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getZEye", "gx.Director:getZEye", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getZEye()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getZEye", argc, 0);
}

static int lua_gx_Director_setNextDeltaTimeZero(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setNextDeltaTimeZero", "gx.Director:setNextDeltaTimeZero", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Director:setNextDeltaTimeZero") && ok;
      if (ok) {
        cobj->setNextDeltaTimeZero(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setNextDeltaTimeZero", "gx.Director:setNextDeltaTimeZero", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setNextDeltaTimeZero", argc, 1);
}

static int lua_gx_Director_popMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_popMatrix", "gx.Director:popMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.Director:popMatrix") && ok;
      if (ok) {
        cobj->popMatrix(static_cast<gx::MATRIX_STACK_TYPE>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_popMatrix", "gx.Director:popMatrix", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:popMatrix", argc, 1);
}

static int lua_gx_Director_getVisibleSize(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getVisibleSize", "gx.Director:getVisibleSize", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getVisibleSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getVisibleSize", argc, 0);
}

static int lua_gx_Director_loadProjectionMatrix(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_loadProjectionMatrix", "gx.Director:loadProjectionMatrix", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Mat4 arg1{};
      unsigned long arg2{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.Director:loadProjectionMatrix") && ok;
      ok = luaconv_read_ulong(L, 3, &arg2, "gx.Director:loadProjectionMatrix") && ok;
      if (ok) {
        cobj->loadProjectionMatrix(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_loadProjectionMatrix", "gx.Director:loadProjectionMatrix", "Mat4,ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:loadProjectionMatrix", argc, 2);
}

static int lua_gx_Director_initProjectionMatrixStack(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_initProjectionMatrixStack", "gx.Director:initProjectionMatrixStack", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      unsigned long arg1{};
      bool ok = true;
      ok = luaconv_read_ulong(L, 2, &arg1, "gx.Director:initProjectionMatrixStack") && ok;
      if (ok) {
        cobj->initProjectionMatrixStack(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_initProjectionMatrixStack", "gx.Director:initProjectionMatrixStack", "ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:initProjectionMatrixStack", argc, 1);
}

static int lua_gx_Director_getScheduler(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getScheduler", "gx.Director:getScheduler", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Scheduler", cobj->getScheduler());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getScheduler", argc, 0);
}

static int lua_gx_Director_pushScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_pushScene", "gx.Director:pushScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Scene* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Scene", &arg1, "gx.Director:pushScene") && ok;
      if (ok) {
        cobj->pushScene(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_pushScene", "gx.Director:pushScene", "gx.Scene");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:pushScene", argc, 1);
}

static int lua_gx_Director_getAnimationInterval(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getAnimationInterval", "gx.Director:getAnimationInterval", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAnimationInterval()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getAnimationInterval", argc, 0);
}

static int lua_gx_Director_isPaused(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_isPaused", "gx.Director:isPaused", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPaused()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:isPaused", argc, 0);
}

static int lua_gx_Director_setDisplayStats(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setDisplayStats", "gx.Director:setDisplayStats", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Director:setDisplayStats") && ok;
      if (ok) {
        cobj->setDisplayStats(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setDisplayStats", "gx.Director:setDisplayStats", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setDisplayStats", argc, 1);
}

static int lua_gx_Director_getEventDispatcher(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getEventDispatcher", "gx.Director:getEventDispatcher", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.EventDispatcher", cobj->getEventDispatcher());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getEventDispatcher", argc, 0);
}

static int lua_gx_Director_runPurification(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_runPurification", "gx.Director:runPurification", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->runPurification({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:runPurification", argc, 1);
}

static int lua_gx_Director_replaceScene(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_replaceScene", "gx.Director:replaceScene", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Scene* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Scene", &arg1, "gx.Director:replaceScene") && ok;
      if (ok) {
        cobj->replaceScene(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_replaceScene", "gx.Director:replaceScene", "gx.Scene");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:replaceScene", argc, 1);
}

static int lua_gx_Director_setAnimationInterval(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_setAnimationInterval", "gx.Director:setAnimationInterval", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Director:setAnimationInterval") && ok;
      if (ok) {
        cobj->setAnimationInterval(static_cast<float>(arg1), 0);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_setAnimationInterval", "gx.Director:setAnimationInterval", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:setAnimationInterval", argc, 1);
}

static int lua_gx_Director_handleTouchesEnd(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_handleTouchesEnd", "gx.Director:handleTouchesEnd", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      ssize_t arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.Director:handleTouchesEnd") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.Director:handleTouchesEnd") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.Director:handleTouchesEnd") && ok;
      if (ok) {
        cobj->handleTouchesEnd(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Director_handleTouchesEnd", "gx.Director:handleTouchesEnd", "long,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:handleTouchesEnd", argc, 3);
}

static int lua_gx_Director_getActionManager(lua_State* L) {
  auto* cobj = static_cast<gx::Director*>(gx::luaSelfOfType(L, "gx.Director"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Director_getActionManager", "gx.Director:getActionManager", "gx.Director");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ActionManager", cobj->getActionManager());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Director:getActionManager", argc, 0);
}

static int lua_gx_Director_getMainLoopTime(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::Director::getMainLoopTime()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Director:getMainLoopTime", argc, 0);
}

static int lua_gx_Director_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Director", gx::Director::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Director:getInstance", argc, 0);
}

int register_cc_Director(lua_State* L) {
  tolua_usertype(L, "gx.Director");
  gx::luaDeclareClass(L, "Director", "gx.Director", "", nullptr);
  tolua_beginmodule(L, "Director");
  gx::luaClassFunction(L, "pause", gx::luaGuarded<lua_gx_Director_pause>);
  gx::luaClassFunction(L, "pushProjectionMatrix", gx::luaGuarded<lua_gx_Director_pushProjectionMatrix>);
  gx::luaClassFunction(L, "popProjectionMatrix", gx::luaGuarded<lua_gx_Director_popProjectionMatrix>);
  gx::luaClassFunction(L, "getTargetPlatform", gx::luaGuarded<lua_gx_Director_getTargetPlatform>);
  gx::luaClassFunction(L, "setEventDispatcher", gx::luaGuarded<lua_gx_Director_setEventDispatcher>);
  gx::luaClassFunction(L, "loadProjectionIdentityMatrix", gx::luaGuarded<lua_gx_Director_loadProjectionIdentityMatrix>);
  gx::luaClassFunction(L, "setContentScaleFactor", gx::luaGuarded<lua_gx_Director_setContentScaleFactor>);
  gx::luaClassFunction(L, "handleTouchesMove", gx::luaGuarded<lua_gx_Director_handleTouchesMove>);
  gx::luaClassFunction(L, "getContentScaleFactor", gx::luaGuarded<lua_gx_Director_getContentScaleFactor>);
  gx::luaClassFunction(L, "getWinSizeInPixels", gx::luaGuarded<lua_gx_Director_getWinSizeInPixels>);
  gx::luaClassFunction(L, "getDeltaTime", gx::luaGuarded<lua_gx_Director_getDeltaTime>);
  gx::luaClassFunction(L, "setGLDefaultValues", gx::luaGuarded<lua_gx_Director_setGLDefaultValues>);
  gx::luaClassFunction(L, "setActionManager", gx::luaGuarded<lua_gx_Director_setActionManager>);
  gx::luaClassFunction(L, "setAlphaBlending", gx::luaGuarded<lua_gx_Director_setAlphaBlending>);
  gx::luaClassFunction(L, "popToRootScene", gx::luaGuarded<lua_gx_Director_popToRootScene>);
  gx::luaClassFunction(L, "loadMatrix", gx::luaGuarded<lua_gx_Director_loadMatrix>);
  gx::luaClassFunction(L, "checkSkipRender", gx::luaGuarded<lua_gx_Director_checkSkipRender>);
  gx::luaClassFunction(L, "getNotificationNode", gx::luaGuarded<lua_gx_Director_getNotificationNode>);
  gx::luaClassFunction(L, "getWinSize", gx::luaGuarded<lua_gx_Director_getWinSize>);
  gx::luaClassFunction(L, "getTextureCache", gx::luaGuarded<lua_gx_Director_getTextureCache>);
  gx::luaClassFunction(L, "isSendCleanupToScene", gx::luaGuarded<lua_gx_Director_isSendCleanupToScene>);
  gx::luaClassFunction(L, "getVisibleOrigin", gx::luaGuarded<lua_gx_Director_getVisibleOrigin>);
  gx::luaClassFunction(L, "mainLoop", gx::luaGuarded<lua_gx_Director_mainLoop>);
  gx::luaClassFunction(L, "setDepthTest", gx::luaGuarded<lua_gx_Director_setDepthTest>);
  gx::luaClassFunction(L, "getFrameRate", gx::luaGuarded<lua_gx_Director_getFrameRate>);
  gx::luaClassFunction(L, "getSecondsPerFrame", gx::luaGuarded<lua_gx_Director_getSecondsPerFrame>);
  gx::luaClassFunction(L, "resetMatrixStack", gx::luaGuarded<lua_gx_Director_resetMatrixStack>);
  gx::luaClassFunction(L, "convertToUI", gx::luaGuarded<lua_gx_Director_convertToUI>);
  gx::luaClassFunction(L, "pushMatrix", gx::luaGuarded<lua_gx_Director_pushMatrix>);
  gx::luaClassFunction(L, "setDefaultValues", gx::luaGuarded<lua_gx_Director_setDefaultValues>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_Director_init>);
  gx::luaClassFunction(L, "setScheduler", gx::luaGuarded<lua_gx_Director_setScheduler>);
  gx::luaClassFunction(L, "multiplyProjectionMatrix", gx::luaGuarded<lua_gx_Director_multiplyProjectionMatrix>);
  gx::luaClassFunction(L, "getMatrix", gx::luaGuarded<lua_gx_Director_getMatrix>);
  gx::luaClassFunction(L, "isValid", gx::luaGuarded<lua_gx_Director_isValid>);
  gx::luaClassFunction(L, "startAnimation", gx::luaGuarded<lua_gx_Director_startAnimation>);
  gx::luaClassFunction(L, "getOpenGLView", gx::luaGuarded<lua_gx_Director_getOpenGLView>);
  gx::luaClassFunction(L, "getRunningScene", gx::luaGuarded<lua_gx_Director_getRunningScene>);
  gx::luaClassFunction(L, "setViewport", gx::luaGuarded<lua_gx_Director_setViewport>);
  gx::luaClassFunction(L, "stopAnimation", gx::luaGuarded<lua_gx_Director_stopAnimation>);
  gx::luaClassFunction(L, "popToSceneStackLevel", gx::luaGuarded<lua_gx_Director_popToSceneStackLevel>);
  gx::luaClassFunction(L, "resume", gx::luaGuarded<lua_gx_Director_resume>);
  gx::luaClassFunction(L, "isNextDeltaTimeZero", gx::luaGuarded<lua_gx_Director_isNextDeltaTimeZero>);
  gx::luaClassFunction(L, "setClearColor", gx::luaGuarded<lua_gx_Director_setClearColor>);
  gx::luaClassFunction(L, "endToLua", gx::luaGuarded<lua_gx_Director_end>);
  gx::luaClassFunction(L, "setOpenGLView", gx::luaGuarded<lua_gx_Director_setOpenGLView>);
  gx::luaClassFunction(L, "convertToGL", gx::luaGuarded<lua_gx_Director_convertToGL>);
  gx::luaClassFunction(L, "purgeCachedData", gx::luaGuarded<lua_gx_Director_purgeCachedData>);
  gx::luaClassFunction(L, "getTotalFrames", gx::luaGuarded<lua_gx_Director_getTotalFrames>);
  gx::luaClassFunction(L, "runWithScene", gx::luaGuarded<lua_gx_Director_runWithScene>);
  gx::luaClassFunction(L, "setNotificationNode", gx::luaGuarded<lua_gx_Director_setNotificationNode>);
  gx::luaClassFunction(L, "handleTouchesBegin", gx::luaGuarded<lua_gx_Director_handleTouchesBegin>);
  gx::luaClassFunction(L, "handleTouchesCancel", gx::luaGuarded<lua_gx_Director_handleTouchesCancel>);
  gx::luaClassFunction(L, "drawScene", gx::luaGuarded<lua_gx_Director_drawScene>);
  gx::luaClassFunction(L, "showStats", gx::luaGuarded<lua_gx_Director_showStats>);
  gx::luaClassFunction(L, "restart", gx::luaGuarded<lua_gx_Director_restart>);
  gx::luaClassFunction(L, "popScene", gx::luaGuarded<lua_gx_Director_popScene>);
  gx::luaClassFunction(L, "loadIdentityMatrix", gx::luaGuarded<lua_gx_Director_loadIdentityMatrix>);
  gx::luaClassFunction(L, "isDisplayStats", gx::luaGuarded<lua_gx_Director_isDisplayStats>);
  gx::luaClassFunction(L, "setProjection", gx::luaGuarded<lua_gx_Director_setProjection>);
  gx::luaClassFunction(L, "getConsole", gx::luaGuarded<lua_gx_Director_getConsole>);
  gx::luaClassFunction(L, "multiplyMatrix", gx::luaGuarded<lua_gx_Director_multiplyMatrix>);
  gx::luaClassFunction(L, "getZEye", gx::luaGuarded<lua_gx_Director_getZEye>);
  gx::luaClassFunction(L, "setNextDeltaTimeZero", gx::luaGuarded<lua_gx_Director_setNextDeltaTimeZero>);
  gx::luaClassFunction(L, "popMatrix", gx::luaGuarded<lua_gx_Director_popMatrix>);
  gx::luaClassFunction(L, "getVisibleSize", gx::luaGuarded<lua_gx_Director_getVisibleSize>);
  gx::luaClassFunction(L, "loadProjectionMatrix", gx::luaGuarded<lua_gx_Director_loadProjectionMatrix>);
  gx::luaClassFunction(L, "initProjectionMatrixStack", gx::luaGuarded<lua_gx_Director_initProjectionMatrixStack>);
  gx::luaClassFunction(L, "getScheduler", gx::luaGuarded<lua_gx_Director_getScheduler>);
  gx::luaClassFunction(L, "pushScene", gx::luaGuarded<lua_gx_Director_pushScene>);
  gx::luaClassFunction(L, "getAnimationInterval", gx::luaGuarded<lua_gx_Director_getAnimationInterval>);
  gx::luaClassFunction(L, "isPaused", gx::luaGuarded<lua_gx_Director_isPaused>);
  gx::luaClassFunction(L, "setDisplayStats", gx::luaGuarded<lua_gx_Director_setDisplayStats>);
  gx::luaClassFunction(L, "getEventDispatcher", gx::luaGuarded<lua_gx_Director_getEventDispatcher>);
  gx::luaClassFunction(L, "runPurification", gx::luaGuarded<lua_gx_Director_runPurification>);
  gx::luaClassFunction(L, "replaceScene", gx::luaGuarded<lua_gx_Director_replaceScene>);
  gx::luaClassFunction(L, "setAnimationInterval", gx::luaGuarded<lua_gx_Director_setAnimationInterval>);
  gx::luaClassFunction(L, "handleTouchesEnd", gx::luaGuarded<lua_gx_Director_handleTouchesEnd>);
  gx::luaClassFunction(L, "getActionManager", gx::luaGuarded<lua_gx_Director_getActionManager>);
  gx::luaClassFunction(L, "getMainLoopTime", gx::luaGuarded<lua_gx_Director_getMainLoopTime>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_Director_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Director>("Director", "gx.Director");
  return 1;
}

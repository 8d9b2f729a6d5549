// generated from bindings/gx/glview.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "platform/GLView.h"
#include "renderer/Renderer.h"
#include "scene/Scene.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_GLView_setFrameSize(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setFrameSize", "gx.GLView:setFrameSize", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GLView:setFrameSize") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.GLView:setFrameSize") && ok;
      if (ok) {
        cobj->setFrameSize(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setFrameSize", "gx.GLView:setFrameSize", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setFrameSize", argc, 2);
}

static int lua_gx_GLView_getViewPortRect(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getViewPortRect", "gx.GLView:getViewPortRect", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getViewPortRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getViewPortRect", argc, 0);
}

static int lua_gx_GLView_setContentScaleFactor(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setContentScaleFactor", "gx.GLView:setContentScaleFactor", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GLView:setContentScaleFactor") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->setContentScaleFactor(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setContentScaleFactor", "gx.GLView:setContentScaleFactor", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setContentScaleFactor", argc, 1);
}

static int lua_gx_GLView_getContentScaleFactor(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getContentScaleFactor", "gx.GLView:getContentScaleFactor", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getContentScaleFactor()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getContentScaleFactor", argc, 0);
}

static int lua_gx_GLView_setIMEKeyboardState(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setIMEKeyboardState", "gx.GLView:setIMEKeyboardState", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.GLView:setIMEKeyboardState") && ok;
      if (ok) {
        cobj->setIMEKeyboardState(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setIMEKeyboardState", "gx.GLView:setIMEKeyboardState", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setIMEKeyboardState", argc, 1);
}

static int lua_gx_GLView_setScissorInPoints(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setScissorInPoints", "gx.GLView:setScissorInPoints", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GLView:setScissorInPoints") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.GLView:setScissorInPoints") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.GLView:setScissorInPoints") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.GLView:setScissorInPoints") && ok;
      if (ok) {
        cobj->setScissorInPoints(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setScissorInPoints", "gx.GLView:setScissorInPoints", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setScissorInPoints", argc, 4);
}

static int lua_gx_GLView_getViewName(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getViewName", "gx.GLView:getViewName", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getViewName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getViewName", argc, 0);
}

static int lua_gx_GLView_isOpenGLReady(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_isOpenGLReady", "gx.GLView:isOpenGLReady", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isOpenGLReady()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:isOpenGLReady", argc, 0);
}

static int lua_gx_GLView_setCursorVisible(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setCursorVisible", "gx.GLView:setCursorVisible", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.GLView:setCursorVisible") && ok;
      if (ok) {
        cobj->setCursorVisible(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setCursorVisible", "gx.GLView:setCursorVisible", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setCursorVisible", argc, 1);
}

static int lua_gx_GLView_getFrameSize(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getFrameSize", "gx.GLView:getFrameSize", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getFrameSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getFrameSize", argc, 0);
}

static int lua_gx_GLView_getScaleY(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getScaleY", "gx.GLView:getScaleY", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScaleY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getScaleY", argc, 0);
}

static int lua_gx_GLView_getScaleX(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getScaleX", "gx.GLView:getScaleX", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScaleX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getScaleX", argc, 0);
}

static int lua_gx_GLView_getVisibleOrigin(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getVisibleOrigin", "gx.GLView:getVisibleOrigin", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getVisibleOrigin());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getVisibleOrigin", argc, 0);
}

static int lua_gx_GLView_setFrameZoomFactor(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setFrameZoomFactor", "gx.GLView:setFrameZoomFactor", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GLView:setFrameZoomFactor") && ok;
      if (ok) {
        cobj->setFrameZoomFactor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setFrameZoomFactor", "gx.GLView:setFrameZoomFactor", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setFrameZoomFactor", argc, 1);
}

static int lua_gx_GLView_getFrameZoomFactor(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getFrameZoomFactor", "gx.GLView:getFrameZoomFactor", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFrameZoomFactor()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getFrameZoomFactor", argc, 0);
}

static int lua_gx_GLView_getDesignResolutionSize(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getDesignResolutionSize", "gx.GLView:getDesignResolutionSize", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getDesignResolutionSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getDesignResolutionSize", argc, 0);
}

static int lua_gx_GLView_windowShouldClose(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_windowShouldClose", "gx.GLView:windowShouldClose", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->windowShouldClose()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:windowShouldClose", argc, 0);
}

static int lua_gx_GLView_swapBuffers(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_swapBuffers", "gx.GLView:swapBuffers", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->swapBuffers();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:swapBuffers", argc, 0);
}

static int lua_gx_GLView_setDesignResolutionSize(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setDesignResolutionSize", "gx.GLView:setDesignResolutionSize", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      int32_t arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GLView:setDesignResolutionSize") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.GLView:setDesignResolutionSize") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.GLView:setDesignResolutionSize") && ok;
      if (ok) {
        cobj->setDesignResolutionSize(arg1,arg2,static_cast<gx::ResolutionPolicy>(arg3));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setDesignResolutionSize", "gx.GLView:setDesignResolutionSize", "number,number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setDesignResolutionSize", argc, 3);
}

static int lua_gx_GLView_getResolutionPolicy(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getResolutionPolicy", "gx.GLView:getResolutionPolicy", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getResolutionPolicy())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getResolutionPolicy", argc, 0);
}

static int lua_gx_GLView_end(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_end", "gx.GLView:endToLua", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->end();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:end", argc, 0);
}

static int lua_gx_GLView_isRetinaDisplay(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_isRetinaDisplay", "gx.GLView:isRetinaDisplay", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isRetinaDisplay()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:isRetinaDisplay", argc, 0);
}

static int lua_gx_GLView_renderScene(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_renderScene", "gx.GLView:renderScene", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Scene* arg1 = nullptr;
      gx::Renderer* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Scene", &arg1, "gx.GLView:renderScene") && ok;
      ok = (luaconv_read_object(L, 3, "gx.Renderer", &arg2, "gx.GLView:renderScene") && arg2 != nullptr) && ok;
      if (ok) {
        cobj->renderScene(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_renderScene", "gx.GLView:renderScene", "gx.Scene,gx.Renderer!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:renderScene", argc, 2);
}

static int lua_gx_GLView_setViewPortInPoints(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setViewPortInPoints", "gx.GLView:setViewPortInPoints", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.GLView:setViewPortInPoints") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.GLView:setViewPortInPoints") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.GLView:setViewPortInPoints") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gx.GLView:setViewPortInPoints") && ok;
      if (ok) {
        cobj->setViewPortInPoints(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setViewPortInPoints", "gx.GLView:setViewPortInPoints", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setViewPortInPoints", argc, 4);
}

static int lua_gx_GLView_getScissorRect(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getScissorRect", "gx.GLView:getScissorRect", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getScissorRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getScissorRect", argc, 0);
}

static int lua_gx_GLView_getRetinaFactor(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getRetinaFactor", "gx.GLView:getRetinaFactor", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRetinaFactor()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getRetinaFactor", argc, 0);
}

static int lua_gx_GLView_setViewName(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_setViewName", "gx.GLView:setViewName", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.GLView:setViewName") && ok;
      if (ok) {
        cobj->setViewName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_GLView_setViewName", "gx.GLView:setViewName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:setViewName", argc, 1);
}

static int lua_gx_GLView_getVisibleRect(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getVisibleRect", "gx.GLView:getVisibleRect", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getVisibleRect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getVisibleRect", argc, 0);
}

static int lua_gx_GLView_getVisibleSize(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_getVisibleSize", "gx.GLView:getVisibleSize", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getVisibleSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:getVisibleSize", argc, 0);
}

static int lua_gx_GLView_isScissorEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_isScissorEnabled", "gx.GLView:isScissorEnabled", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScissorEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:isScissorEnabled", argc, 0);
}

static int lua_gx_GLView_pollEvents(lua_State* L) {
  auto* cobj = static_cast<gx::GLView*>(gx::luaSelfOfType(L, "gx.GLView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_GLView_pollEvents", "gx.GLView:pollEvents", "gx.GLView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pollEvents();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.GLView:pollEvents", argc, 0);
}

int register_cc_GLView(lua_State* L) {
  tolua_usertype(L, "gx.GLView");
  gx::luaDeclareClass(L, "GLView", "gx.GLView", "gx.Ref", nullptr);
  tolua_beginmodule(L, "GLView");
  gx::luaClassFunction(L, "setFrameSize", gx::luaGuarded<lua_gx_GLView_setFrameSize>);
  gx::luaClassFunction(L, "getViewPortRect", gx::luaGuarded<lua_gx_GLView_getViewPortRect>);
  gx::luaClassFunction(L, "setContentScaleFactor", gx::luaGuarded<lua_gx_GLView_setContentScaleFactor>);
  gx::luaClassFunction(L, "getContentScaleFactor", gx::luaGuarded<lua_gx_GLView_getContentScaleFactor>);
  gx::luaClassFunction(L, "setIMEKeyboardState", gx::luaGuarded<lua_gx_GLView_setIMEKeyboardState>);
  gx::luaClassFunction(L, "setScissorInPoints", gx::luaGuarded<lua_gx_GLView_setScissorInPoints>);
  gx::luaClassFunction(L, "getViewName", gx::luaGuarded<lua_gx_GLView_getViewName>);
  gx::luaClassFunction(L, "isOpenGLReady", gx::luaGuarded<lua_gx_GLView_isOpenGLReady>);
  gx::luaClassFunction(L, "setCursorVisible", gx::luaGuarded<lua_gx_GLView_setCursorVisible>);
  gx::luaClassFunction(L, "getFrameSize", gx::luaGuarded<lua_gx_GLView_getFrameSize>);
  gx::luaClassFunction(L, "getScaleY", gx::luaGuarded<lua_gx_GLView_getScaleY>);
  gx::luaClassFunction(L, "getScaleX", gx::luaGuarded<lua_gx_GLView_getScaleX>);
  gx::luaClassFunction(L, "getVisibleOrigin", gx::luaGuarded<lua_gx_GLView_getVisibleOrigin>);
  gx::luaClassFunction(L, "setFrameZoomFactor", gx::luaGuarded<lua_gx_GLView_setFrameZoomFactor>);
  gx::luaClassFunction(L, "getFrameZoomFactor", gx::luaGuarded<lua_gx_GLView_getFrameZoomFactor>);
  gx::luaClassFunction(L, "getDesignResolutionSize", gx::luaGuarded<lua_gx_GLView_getDesignResolutionSize>);
  gx::luaClassFunction(L, "windowShouldClose", gx::luaGuarded<lua_gx_GLView_windowShouldClose>);
  gx::luaClassFunction(L, "swapBuffers", gx::luaGuarded<lua_gx_GLView_swapBuffers>);
  gx::luaClassFunction(L, "setDesignResolutionSize", gx::luaGuarded<lua_gx_GLView_setDesignResolutionSize>);
  gx::luaClassFunction(L, "getResolutionPolicy", gx::luaGuarded<lua_gx_GLView_getResolutionPolicy>);
  gx::luaClassFunction(L, "endToLua", gx::luaGuarded<lua_gx_GLView_end>);
  gx::luaClassFunction(L, "isRetinaDisplay", gx::luaGuarded<lua_gx_GLView_isRetinaDisplay>);
  gx::luaClassFunction(L, "renderScene", gx::luaGuarded<lua_gx_GLView_renderScene>);
  gx::luaClassFunction(L, "setViewPortInPoints", gx::luaGuarded<lua_gx_GLView_setViewPortInPoints>);
  gx::luaClassFunction(L, "getScissorRect", gx::luaGuarded<lua_gx_GLView_getScissorRect>);
  gx::luaClassFunction(L, "getRetinaFactor", gx::luaGuarded<lua_gx_GLView_getRetinaFactor>);
  gx::luaClassFunction(L, "setViewName", gx::luaGuarded<lua_gx_GLView_setViewName>);
  gx::luaClassFunction(L, "getVisibleRect", gx::luaGuarded<lua_gx_GLView_getVisibleRect>);
  gx::luaClassFunction(L, "getVisibleSize", gx::luaGuarded<lua_gx_GLView_getVisibleSize>);
  gx::luaClassFunction(L, "isScissorEnabled", gx::luaGuarded<lua_gx_GLView_isScissorEnabled>);
  gx::luaClassFunction(L, "pollEvents", gx::luaGuarded<lua_gx_GLView_pollEvents>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::GLView>("GLView", "gx.GLView");
  return 1;
}

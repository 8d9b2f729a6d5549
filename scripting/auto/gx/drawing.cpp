// generated from bindings/gx/drawing.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Rect.h"
#include "base/Vec2.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/AtlasNode.h"
#include "scene/ClippingNode.h"
#include "scene/ClippingRectangleNode.h"
#include "scene/DrawNode.h"
#include "scene/Node.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_DrawNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      double arg1 = 2;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_number(L, 2, &arg1, "gx.DrawNode:DrawNode")) && ok;
      if (ok) {
        auto* made = new gx::DrawNode(arg1);
        made->autorelease();
        luaconv_push_object(L, "gx.DrawNode", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_constructor", "gx.DrawNode:new", "number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:DrawNode", argc, 0);
}

static int lua_gx_DrawNode_drawLine(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawLine", "gx.DrawNode:drawLine", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      gx::Color4F arg3{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawLine") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawLine") && ok;
      ok = luaconv_read_color4f(L, 4, &arg3, "gx.DrawNode:drawLine") && ok;
      if (ok) {
        cobj->drawLine(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawLine", "gx.DrawNode:drawLine", "Vec2,Vec2,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawLine", argc, 3);
}

static int lua_gx_DrawNode_drawRect(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawRect", "gx.DrawNode:drawRect", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    gx::Vec2 arg1{};
    gx::Vec2 arg2{};
    gx::Color4F arg3{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawRect") && luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawRect") && luaconv_read_color4f(L, 4, &arg3, "gx.DrawNode:drawRect")) {
      cobj->drawRect(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 5) {
    gx::Vec2 arg1{};
    gx::Vec2 arg2{};
    gx::Vec2 arg3{};
    gx::Vec2 arg4{};
    gx::Color4F arg5{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawRect") && luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawRect") && luaconv_read_vec2(L, 4, &arg3, "gx.DrawNode:drawRect") && luaconv_read_vec2(L, 5, &arg4, "gx.DrawNode:drawRect") && luaconv_read_color4f(L, 6, &arg5, "gx.DrawNode:drawRect")) {
      cobj->drawRect(arg1, arg2, arg3, arg4, arg5);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawRect", argc, 3, "Vec2,Vec2,Color4F|Vec2,Vec2,Vec2,Vec2,Color4F");
}

static int lua_gx_DrawNode_drawSolidCircle(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawSolidCircle", "gx.DrawNode:drawSolidCircle", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 7) {
    gx::Vec2 arg1{};
    double arg2{};
    double arg3{};
    uint32_t arg4{};
    double arg5{};
    double arg6{};
    gx::Color4F arg7{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawSolidCircle") && luaconv_read_number(L, 3, &arg2, "gx.DrawNode:drawSolidCircle") && luaconv_read_number(L, 4, &arg3, "gx.DrawNode:drawSolidCircle") && luaconv_read_uint32(L, 5, &arg4, "gx.DrawNode:drawSolidCircle") && luaconv_read_number(L, 6, &arg5, "gx.DrawNode:drawSolidCircle") && luaconv_read_number(L, 7, &arg6, "gx.DrawNode:drawSolidCircle") && luaconv_read_color4f(L, 8, &arg7, "gx.DrawNode:drawSolidCircle")) {
      cobj->drawSolidCircle(arg1, arg2, arg3, arg4, arg5, arg6, arg7);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 5) {
    gx::Vec2 arg1{};
    double arg2{};
    double arg3{};
    uint32_t arg4{};
    gx::Color4F arg5{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawSolidCircle") && luaconv_read_number(L, 3, &arg2, "gx.DrawNode:drawSolidCircle") && luaconv_read_number(L, 4, &arg3, "gx.DrawNode:drawSolidCircle") && luaconv_read_uint32(L, 5, &arg4, "gx.DrawNode:drawSolidCircle") && luaconv_read_color4f(L, 6, &arg5, "gx.DrawNode:drawSolidCircle")) {
      cobj->drawSolidCircle(arg1, arg2, arg3, arg4, arg5);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawSolidCircle", argc, 7, "Vec2,number,number,uint,number,number,Color4F|Vec2,number,number,uint,Color4F");
}

static int lua_gx_DrawNode_setLineWidth(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_setLineWidth", "gx.DrawNode:setLineWidth", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.DrawNode:setLineWidth") && ok;
      if (ok) {
        cobj->setLineWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_setLineWidth", "gx.DrawNode:setLineWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:setLineWidth", argc, 1);
}

static int lua_gx_DrawNode_onDrawGLPoint(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_onDrawGLPoint", "gx.DrawNode:onDrawGLPoint", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Mat4 arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.DrawNode:onDrawGLPoint") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.DrawNode:onDrawGLPoint") && ok;
      if (ok) {
        cobj->onDrawGLPoint(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_onDrawGLPoint", "gx.DrawNode:onDrawGLPoint", "Mat4,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:onDrawGLPoint", argc, 2);
}

static int lua_gx_DrawNode_drawDot(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawDot", "gx.DrawNode:drawDot", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec2 arg1{};
      double arg2{};
      gx::Color4F arg3{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawDot") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.DrawNode:drawDot") && ok;
      ok = luaconv_read_color4f(L, 4, &arg3, "gx.DrawNode:drawDot") && ok;
      if (ok) {
        cobj->drawDot(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawDot", "gx.DrawNode:drawDot", "Vec2,number,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawDot", argc, 3);
}

static int lua_gx_DrawNode_drawSegment(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawSegment", "gx.DrawNode:drawSegment", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      double arg3{};
      gx::Color4F arg4{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawSegment") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawSegment") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.DrawNode:drawSegment") && ok;
      ok = luaconv_read_color4f(L, 5, &arg4, "gx.DrawNode:drawSegment") && ok;
      if (ok) {
        cobj->drawSegment(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawSegment", "gx.DrawNode:drawSegment", "Vec2,Vec2,number,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawSegment", argc, 4);
}

static int lua_gx_DrawNode_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_getBlendFunc", "gx.DrawNode:getBlendFunc", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:getBlendFunc", argc, 0);
}

static int lua_gx_DrawNode_onDraw(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_onDraw", "gx.DrawNode:onDraw", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Mat4 arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.DrawNode:onDraw") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.DrawNode:onDraw") && ok;
      if (ok) {
        cobj->onDraw(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_onDraw", "gx.DrawNode:onDraw", "Mat4,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:onDraw", argc, 2);
}

static int lua_gx_DrawNode_drawCircle(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawCircle", "gx.DrawNode:drawCircle", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 8) {
    gx::Vec2 arg1{};
    double arg2{};
    double arg3{};
    uint32_t arg4{};
    bool arg5{};
    double arg6{};
    double arg7{};
    gx::Color4F arg8{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawCircle") && luaconv_read_number(L, 3, &arg2, "gx.DrawNode:drawCircle") && luaconv_read_number(L, 4, &arg3, "gx.DrawNode:drawCircle") && luaconv_read_uint32(L, 5, &arg4, "gx.DrawNode:drawCircle") && luaconv_read_boolean(L, 6, &arg5, "gx.DrawNode:drawCircle") && luaconv_read_number(L, 7, &arg6, "gx.DrawNode:drawCircle") && luaconv_read_number(L, 8, &arg7, "gx.DrawNode:drawCircle") && luaconv_read_color4f(L, 9, &arg8, "gx.DrawNode:drawCircle")) {
      cobj->drawCircle(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 6) {
    gx::Vec2 arg1{};
    double arg2{};
    double arg3{};
    uint32_t arg4{};
    bool arg5{};
    gx::Color4F arg6{};
    if (luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawCircle") && luaconv_read_number(L, 3, &arg2, "gx.DrawNode:drawCircle") && luaconv_read_number(L, 4, &arg3, "gx.DrawNode:drawCircle") && luaconv_read_uint32(L, 5, &arg4, "gx.DrawNode:drawCircle") && luaconv_read_boolean(L, 6, &arg5, "gx.DrawNode:drawCircle") && luaconv_read_color4f(L, 7, &arg6, "gx.DrawNode:drawCircle")) {
      cobj->drawCircle(arg1, arg2, arg3, arg4, arg5, arg6);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawCircle", argc, 8, "Vec2,number,number,uint,boolean,number,number,Color4F|Vec2,number,number,uint,boolean,Color4F");
}

static int lua_gx_DrawNode_drawQuadBezier(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawQuadBezier", "gx.DrawNode:drawQuadBezier", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      gx::Vec2 arg3{};
      uint32_t arg4{};
      gx::Color4F arg5{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawQuadBezier") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawQuadBezier") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.DrawNode:drawQuadBezier") && ok;
      ok = luaconv_read_uint32(L, 5, &arg4, "gx.DrawNode:drawQuadBezier") && ok;
      ok = luaconv_read_color4f(L, 6, &arg5, "gx.DrawNode:drawQuadBezier") && ok;
      if (ok) {
        cobj->drawQuadBezier(arg1, arg2, arg3, arg4, arg5);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawQuadBezier", "gx.DrawNode:drawQuadBezier", "Vec2,Vec2,Vec2,uint,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawQuadBezier", argc, 5);
}

static int lua_gx_DrawNode_onDrawGLLine(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_onDrawGLLine", "gx.DrawNode:onDrawGLLine", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Mat4 arg1{};
      uint32_t arg2{};
      bool ok = true;
      ok = luaconv_read_mat4(L, 2, &arg1, "gx.DrawNode:onDrawGLLine") && ok;
      ok = luaconv_read_uint32(L, 3, &arg2, "gx.DrawNode:onDrawGLLine") && ok;
      if (ok) {
        cobj->onDrawGLLine(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_onDrawGLLine", "gx.DrawNode:onDrawGLLine", "Mat4,uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:onDrawGLLine", argc, 2);
}

static int lua_gx_DrawNode_drawTriangle(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawTriangle", "gx.DrawNode:drawTriangle", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      gx::Vec2 arg3{};
      gx::Color4F arg4{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawTriangle") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawTriangle") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.DrawNode:drawTriangle") && ok;
      ok = luaconv_read_color4f(L, 5, &arg4, "gx.DrawNode:drawTriangle") && ok;
      if (ok) {
        cobj->drawTriangle(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawTriangle", "gx.DrawNode:drawTriangle", "Vec2,Vec2,Vec2,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawTriangle", argc, 4);
}

int lua_gx_DrawNode_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_setBlendFunc", "gx.DrawNode:setBlendFunc", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.DrawNode:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_setBlendFunc", "gx.DrawNode:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:setBlendFunc", argc, 1);
}

static int lua_gx_DrawNode_clear(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_clear", "gx.DrawNode:clear", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clear();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:clear", argc, 0);
}

static int lua_gx_DrawNode_drawSolidRect(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawSolidRect", "gx.DrawNode:drawSolidRect", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      gx::Color4F arg3{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawSolidRect") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawSolidRect") && ok;
      ok = luaconv_read_color4f(L, 4, &arg3, "gx.DrawNode:drawSolidRect") && ok;
      if (ok) {
        cobj->drawSolidRect(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawSolidRect", "gx.DrawNode:drawSolidRect", "Vec2,Vec2,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawSolidRect", argc, 3);
}

static int lua_gx_DrawNode_getLineWidth(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_getLineWidth", "gx.DrawNode:getLineWidth", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLineWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:getLineWidth", argc, 0);
}

static int lua_gx_DrawNode_drawPoint(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawPoint", "gx.DrawNode:drawPoint", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec2 arg1{};
      double arg2{};
      gx::Color4F arg3{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawPoint") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.DrawNode:drawPoint") && ok;
      ok = luaconv_read_color4f(L, 4, &arg3, "gx.DrawNode:drawPoint") && ok;
      if (ok) {
        cobj->drawPoint(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawPoint", "gx.DrawNode:drawPoint", "Vec2,number,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawPoint", argc, 3);
}

static int lua_gx_DrawNode_drawCubicBezier(lua_State* L) {
  auto* cobj = static_cast<gx::DrawNode*>(gx::luaSelfOfType(L, "gx.DrawNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_DrawNode_drawCubicBezier", "gx.DrawNode:drawCubicBezier", "gx.DrawNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      gx::Vec2 arg3{};
      gx::Vec2 arg4{};
      uint32_t arg5{};
      gx::Color4F arg6{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.DrawNode:drawCubicBezier") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gx.DrawNode:drawCubicBezier") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gx.DrawNode:drawCubicBezier") && ok;
      ok = luaconv_read_vec2(L, 5, &arg4, "gx.DrawNode:drawCubicBezier") && ok;
      ok = luaconv_read_uint32(L, 6, &arg5, "gx.DrawNode:drawCubicBezier") && ok;
      ok = luaconv_read_color4f(L, 7, &arg6, "gx.DrawNode:drawCubicBezier") && ok;
      if (ok) {
        cobj->drawCubicBezier(arg1, arg2, arg3, arg4, arg5, arg6);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_drawCubicBezier", "gx.DrawNode:drawCubicBezier", "Vec2,Vec2,Vec2,Vec2,uint,Color4F");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.DrawNode:drawCubicBezier", argc, 6);
}

static int lua_gx_DrawNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 1) {
    {
      double arg1 = 2;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_number(L, 2, &arg1, "gx.DrawNode:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gx.DrawNode", gx::DrawNode::create(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_DrawNode_create", "gx.DrawNode:create", "number=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.DrawNode:create", argc, 0);
}

int register_cc_DrawNode(lua_State* L) {
  tolua_usertype(L, "gx.DrawNode");
  gx::luaDeclareClass(L, "DrawNode", "gx.DrawNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "DrawNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_DrawNode_constructor>);
  gx::luaClassFunction(L, "drawLine", gx::luaGuarded<lua_gx_DrawNode_drawLine>);
  gx::luaClassFunction(L, "drawRect", gx::luaGuarded<lua_gx_DrawNode_drawRect>);
  gx::luaClassFunction(L, "drawSolidCircle", gx::luaGuarded<lua_gx_DrawNode_drawSolidCircle>);
  gx::luaClassFunction(L, "setLineWidth", gx::luaGuarded<lua_gx_DrawNode_setLineWidth>);
  gx::luaClassFunction(L, "onDrawGLPoint", gx::luaGuarded<lua_gx_DrawNode_onDrawGLPoint>);
  gx::luaClassFunction(L, "drawDot", gx::luaGuarded<lua_gx_DrawNode_drawDot>);
  gx::luaClassFunction(L, "drawSegment", gx::luaGuarded<lua_gx_DrawNode_drawSegment>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_DrawNode_getBlendFunc>);
  gx::luaClassFunction(L, "onDraw", gx::luaGuarded<lua_gx_DrawNode_onDraw>);
  gx::luaClassFunction(L, "drawCircle", gx::luaGuarded<lua_gx_DrawNode_drawCircle>);
  gx::luaClassFunction(L, "drawQuadBezier", gx::luaGuarded<lua_gx_DrawNode_drawQuadBezier>);
  gx::luaClassFunction(L, "onDrawGLLine", gx::luaGuarded<lua_gx_DrawNode_onDrawGLLine>);
  gx::luaClassFunction(L, "drawTriangle", gx::luaGuarded<lua_gx_DrawNode_drawTriangle>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_DrawNode_setBlendFunc>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_gx_DrawNode_clear>);
  gx::luaClassFunction(L, "drawSolidRect", gx::luaGuarded<lua_gx_DrawNode_drawSolidRect>);
  gx::luaClassFunction(L, "getLineWidth", gx::luaGuarded<lua_gx_DrawNode_getLineWidth>);
  gx::luaClassFunction(L, "drawPoint", gx::luaGuarded<lua_gx_DrawNode_drawPoint>);
  gx::luaClassFunction(L, "drawCubicBezier", gx::luaGuarded<lua_gx_DrawNode_drawCubicBezier>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_DrawNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::DrawNode>("DrawNode", "gx.DrawNode");
  return 1;
}

static int lua_gx_AtlasNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::AtlasNode();
    made->autorelease();
    luaconv_push_object(L, "gx.AtlasNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:AtlasNode", argc, 0);
}

static int lua_gx_AtlasNode_updateAtlasValues(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_updateAtlasValues", "gx.AtlasNode:updateAtlasValues", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateAtlasValues();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:updateAtlasValues", argc, 0);
}

static int lua_gx_AtlasNode_initWithTileFile(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_initWithTileFile", "gx.AtlasNode:initWithTileFile", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.AtlasNode:initWithTileFile") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.AtlasNode:initWithTileFile") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.AtlasNode:initWithTileFile") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.AtlasNode:initWithTileFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTileFile(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_initWithTileFile", "gx.AtlasNode:initWithTileFile", "string,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:initWithTileFile", argc, 4);
}

static int lua_gx_AtlasNode_getTexture(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_getTexture", "gx.AtlasNode:getTexture", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Texture2D", cobj->getTexture());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:getTexture", argc, 0);
}

static int lua_gx_AtlasNode_setTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_setTextureAtlas", "gx.AtlasNode:setTextureAtlas", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::TextureAtlas* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.TextureAtlas", &arg1, "gx.AtlasNode:setTextureAtlas") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTextureAtlas(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_setTextureAtlas", "gx.AtlasNode:setTextureAtlas", "gx.TextureAtlas!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:setTextureAtlas", argc, 1);
}

int lua_gx_AtlasNode_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_setBlendFunc", "gx.AtlasNode:setBlendFunc", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gx.AtlasNode:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_setBlendFunc", "gx.AtlasNode:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:setBlendFunc", argc, 1);
}

static int lua_gx_AtlasNode_getTextureAtlas(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_getTextureAtlas", "gx.AtlasNode:getTextureAtlas", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.TextureAtlas", cobj->getTextureAtlas());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:getTextureAtlas", argc, 0);
}

static int lua_gx_AtlasNode_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_getBlendFunc", "gx.AtlasNode:getBlendFunc", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:getBlendFunc", argc, 0);
}

static int lua_gx_AtlasNode_getQuadsToDraw(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_getQuadsToDraw", "gx.AtlasNode:getQuadsToDraw", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getQuadsToDraw()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:getQuadsToDraw", argc, 0);
}

static int lua_gx_AtlasNode_setTexture(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_setTexture", "gx.AtlasNode:setTexture", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Texture2D* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.AtlasNode:setTexture") && ok;
      if (ok) {
        cobj->setTexture(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_setTexture", "gx.AtlasNode:setTexture", "gx.Texture2D");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:setTexture", argc, 1);
}

static int lua_gx_AtlasNode_initWithTexture(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_initWithTexture", "gx.AtlasNode:initWithTexture", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      gx::Texture2D* arg1 = nullptr;
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Texture2D", &arg1, "gx.AtlasNode:initWithTexture") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.AtlasNode:initWithTexture") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.AtlasNode:initWithTexture") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.AtlasNode:initWithTexture") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTexture(arg1, arg2, arg3, arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_initWithTexture", "gx.AtlasNode:initWithTexture", "gx.Texture2D,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:initWithTexture", argc, 4);
}

static int lua_gx_AtlasNode_setQuadsToDraw(lua_State* L) {
  auto* cobj = static_cast<gx::AtlasNode*>(gx::luaSelfOfType(L, "gx.AtlasNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_AtlasNode_setQuadsToDraw", "gx.AtlasNode:setQuadsToDraw", "gx.AtlasNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gx.AtlasNode:setQuadsToDraw") && ok;
      if (ok) {
        cobj->setQuadsToDraw(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_setQuadsToDraw", "gx.AtlasNode:setQuadsToDraw", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.AtlasNode:setQuadsToDraw", argc, 1);
}

static int lua_gx_AtlasNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      int32_t arg2{};
      int32_t arg3{};
      int32_t arg4{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.AtlasNode:create") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.AtlasNode:create") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.AtlasNode:create") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.AtlasNode:create") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.AtlasNode", gx::AtlasNode::create(arg1, arg2, arg3, arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_AtlasNode_create", "gx.AtlasNode:create", "string,int,int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.AtlasNode:create", argc, 4);
}

int register_cc_AtlasNode(lua_State* L) {
  tolua_usertype(L, "gx.AtlasNode");
  gx::luaDeclareClass(L, "AtlasNode", "gx.AtlasNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "AtlasNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_AtlasNode_constructor>);
  gx::luaClassFunction(L, "updateAtlasValues", gx::luaGuarded<lua_gx_AtlasNode_updateAtlasValues>);
  gx::luaClassFunction(L, "initWithTileFile", gx::luaGuarded<lua_gx_AtlasNode_initWithTileFile>);
  gx::luaClassFunction(L, "getTexture", gx::luaGuarded<lua_gx_AtlasNode_getTexture>);
  gx::luaClassFunction(L, "setTextureAtlas", gx::luaGuarded<lua_gx_AtlasNode_setTextureAtlas>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_AtlasNode_setBlendFunc>);
  gx::luaClassFunction(L, "getTextureAtlas", gx::luaGuarded<lua_gx_AtlasNode_getTextureAtlas>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_AtlasNode_getBlendFunc>);
  gx::luaClassFunction(L, "getQuadsToDraw", gx::luaGuarded<lua_gx_AtlasNode_getQuadsToDraw>);
  gx::luaClassFunction(L, "setTexture", gx::luaGuarded<lua_gx_AtlasNode_setTexture>);
  gx::luaClassFunction(L, "initWithTexture", gx::luaGuarded<lua_gx_AtlasNode_initWithTexture>);
  gx::luaClassFunction(L, "setQuadsToDraw", gx::luaGuarded<lua_gx_AtlasNode_setQuadsToDraw>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_AtlasNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::AtlasNode>("AtlasNode", "gx.AtlasNode");
  return 1;
}

static int lua_gx_ClippingNode_hasContent(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_hasContent", "gx.ClippingNode:hasContent", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasContent()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:hasContent", argc, 0);
}

static int lua_gx_ClippingNode_setInverted(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_setInverted", "gx.ClippingNode:setInverted", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ClippingNode:setInverted") && ok;
      if (ok) {
        cobj->setInverted(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingNode_setInverted", "gx.ClippingNode:setInverted", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:setInverted", argc, 1);
}

static int lua_gx_ClippingNode_setStencil(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_setStencil", "gx.ClippingNode:setStencil", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ClippingNode:setStencil") && ok;
      if (ok) {
        cobj->setStencil(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingNode_setStencil", "gx.ClippingNode:setStencil", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:setStencil", argc, 1);
}

static int lua_gx_ClippingNode_getAlphaThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_getAlphaThreshold", "gx.ClippingNode:getAlphaThreshold", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAlphaThreshold()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:getAlphaThreshold", argc, 0);
}

static int lua_gx_ClippingNode_init(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_init", "gx.ClippingNode:init", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ClippingNode:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingNode_init", "gx.ClippingNode:init", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:init", argc, 1);
}

static int lua_gx_ClippingNode_getStencil(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_getStencil", "gx.ClippingNode:getStencil", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getStencil());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:getStencil", argc, 0);
}

static int lua_gx_ClippingNode_setAlphaThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_setAlphaThreshold", "gx.ClippingNode:setAlphaThreshold", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ClippingNode:setAlphaThreshold") && ok;
      if (ok) {
        cobj->setAlphaThreshold(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingNode_setAlphaThreshold", "gx.ClippingNode:setAlphaThreshold", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:setAlphaThreshold", argc, 1);
}

static int lua_gx_ClippingNode_isInverted(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingNode*>(gx::luaSelfOfType(L, "gx.ClippingNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingNode_isInverted", "gx.ClippingNode:isInverted", "gx.ClippingNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isInverted()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingNode:isInverted", argc, 0);
}

static int lua_gx_ClippingNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.ClippingNode", gx::ClippingNode::create());
      return 1;
    }
  }
  if (argc == 1) {
    gx::Node* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ClippingNode:create")) {
      luaconv_push_object(L, "gx.ClippingNode", gx::ClippingNode::create(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.ClippingNode:create", argc, 0, "|gx.Node");
}

int register_cc_ClippingNode(lua_State* L) {
  tolua_usertype(L, "gx.ClippingNode");
  gx::luaDeclareClass(L, "ClippingNode", "gx.ClippingNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "ClippingNode");
  gx::luaClassFunction(L, "hasContent", gx::luaGuarded<lua_gx_ClippingNode_hasContent>);
  gx::luaClassFunction(L, "setInverted", gx::luaGuarded<lua_gx_ClippingNode_setInverted>);
  gx::luaClassFunction(L, "setStencil", gx::luaGuarded<lua_gx_ClippingNode_setStencil>);
  gx::luaClassFunction(L, "getAlphaThreshold", gx::luaGuarded<lua_gx_ClippingNode_getAlphaThreshold>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ClippingNode_init>);
  gx::luaClassFunction(L, "getStencil", gx::luaGuarded<lua_gx_ClippingNode_getStencil>);
  gx::luaClassFunction(L, "setAlphaThreshold", gx::luaGuarded<lua_gx_ClippingNode_setAlphaThreshold>);
  gx::luaClassFunction(L, "isInverted", gx::luaGuarded<lua_gx_ClippingNode_isInverted>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ClippingNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ClippingNode>("ClippingNode", "gx.ClippingNode");
  return 1;
}

static int lua_gx_ClippingRectangleNode_isClippingEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingRectangleNode*>(gx::luaSelfOfType(L, "gx.ClippingRectangleNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingRectangleNode_isClippingEnabled", "gx.ClippingRectangleNode:isClippingEnabled", "gx.ClippingRectangleNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isClippingEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingRectangleNode:isClippingEnabled", argc, 0);
}

static int lua_gx_ClippingRectangleNode_setClippingEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingRectangleNode*>(gx::luaSelfOfType(L, "gx.ClippingRectangleNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingRectangleNode_setClippingEnabled", "gx.ClippingRectangleNode:setClippingEnabled", "gx.ClippingRectangleNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ClippingRectangleNode:setClippingEnabled") && ok;
      if (ok) {
        cobj->setClippingEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingRectangleNode_setClippingEnabled", "gx.ClippingRectangleNode:setClippingEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingRectangleNode:setClippingEnabled", argc, 1);
}

static int lua_gx_ClippingRectangleNode_getClippingRegion(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingRectangleNode*>(gx::luaSelfOfType(L, "gx.ClippingRectangleNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingRectangleNode_getClippingRegion", "gx.ClippingRectangleNode:getClippingRegion", "gx.ClippingRectangleNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getClippingRegion());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingRectangleNode:getClippingRegion", argc, 0);
}

static int lua_gx_ClippingRectangleNode_setClippingRegion(lua_State* L) {
  auto* cobj = static_cast<gx::ClippingRectangleNode*>(gx::luaSelfOfType(L, "gx.ClippingRectangleNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ClippingRectangleNode_setClippingRegion", "gx.ClippingRectangleNode:setClippingRegion", "gx.ClippingRectangleNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gx.ClippingRectangleNode:setClippingRegion") && ok;
      if (ok) {
        cobj->setClippingRegion(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingRectangleNode_setClippingRegion", "gx.ClippingRectangleNode:setClippingRegion", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ClippingRectangleNode:setClippingRegion", argc, 1);
}

static int lua_gx_ClippingRectangleNode_useOldWay(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ClippingRectangleNode:useOldWay") && ok;
      if (ok) {
        gx::ClippingRectangleNode::useOldWay(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ClippingRectangleNode_useOldWay", "gx.ClippingRectangleNode:useOldWay", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ClippingRectangleNode:useOldWay", argc, 1);
}

static int lua_gx_ClippingRectangleNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Rect arg1{};
    if (luaconv_read_rect(L, 2, &arg1, "gx.ClippingRectangleNode:create")) {
      luaconv_push_object(L, "gx.ClippingRectangleNode", gx::ClippingRectangleNode::create(arg1));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.ClippingRectangleNode", gx::ClippingRectangleNode::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.ClippingRectangleNode:create", argc, 1, "Rect|");
}

int register_cc_ClippingRectangleNode(lua_State* L) {
  tolua_usertype(L, "gx.ClippingRectangleNode");
  gx::luaDeclareClass(L, "ClippingRectangleNode", "gx.ClippingRectangleNode", "gx.Node", nullptr);
  tolua_beginmodule(L, "ClippingRectangleNode");
  gx::luaClassFunction(L, "isClippingEnabled", gx::luaGuarded<lua_gx_ClippingRectangleNode_isClippingEnabled>);
  gx::luaClassFunction(L, "setClippingEnabled", gx::luaGuarded<lua_gx_ClippingRectangleNode_setClippingEnabled>);
  gx::luaClassFunction(L, "getClippingRegion", gx::luaGuarded<lua_gx_ClippingRectangleNode_getClippingRegion>);
  gx::luaClassFunction(L, "setClippingRegion", gx::luaGuarded<lua_gx_ClippingRectangleNode_setClippingRegion>);
  gx::luaClassFunction(L, "useOldWay", gx::luaGuarded<lua_gx_ClippingRectangleNode_useOldWay>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ClippingRectangleNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ClippingRectangleNode>("ClippingRectangleNode", "gx.ClippingRectangleNode");
  return 1;
}

// generated from bindings/gxui/widget.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Size.h"
#include "base/Touch.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "ui/LayoutParameter.h"
#include "ui/Widget.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_Widget_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::Widget>();
    made->autorelease();
    luaconv_push_object(L, "gxui.Widget", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:Widget", argc, 0);
}

static int lua_gx_ui_Widget_setLayoutComponentEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setLayoutComponentEnabled", "gxui.Widget:setLayoutComponentEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setLayoutComponentEnabled") && ok;
      if (ok) {
        cobj->setLayoutComponentEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setLayoutComponentEnabled", "gxui.Widget:setLayoutComponentEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setLayoutComponentEnabled", argc, 1);
}

static int lua_gx_ui_Widget_setSizePercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setSizePercent", "gxui.Widget:setSizePercent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.Widget:setSizePercent") && ok;
      if (ok) {
        cobj->setSizePercent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setSizePercent", "gxui.Widget:setSizePercent", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setSizePercent", argc, 1);
}

static int lua_gx_ui_Widget_getCustomSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getCustomSize", "gxui.Widget:getCustomSize", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getCustomSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getCustomSize", argc, 0);
}

static int lua_gx_ui_Widget_getLeftBoundary(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getLeftBoundary", "gxui.Widget:getLeftBoundary", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLeftBoundary()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getLeftBoundary", argc, 0);
}

static int lua_gx_ui_Widget_setFlippedX(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setFlippedX", "gxui.Widget:setFlippedX", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setFlippedX") && ok;
      if (ok) {
        cobj->setFlippedX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setFlippedX", "gxui.Widget:setFlippedX", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setFlippedX", argc, 1);
}

static int lua_gx_ui_Widget_setCallbackName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setCallbackName", "gxui.Widget:setCallbackName", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Widget:setCallbackName") && ok;
      if (ok) {
        cobj->setCallbackName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setCallbackName", "gxui.Widget:setCallbackName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setCallbackName", argc, 1);
}

static int lua_gx_ui_Widget_getVirtualRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getVirtualRenderer", "gxui.Widget:getVirtualRenderer", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getVirtualRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getVirtualRenderer", argc, 0);
}

static int lua_gx_ui_Widget_setPropagateTouchEvents(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setPropagateTouchEvents", "gxui.Widget:setPropagateTouchEvents", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setPropagateTouchEvents") && ok;
      if (ok) {
        cobj->setPropagateTouchEvents(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setPropagateTouchEvents", "gxui.Widget:setPropagateTouchEvents", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setPropagateTouchEvents", argc, 1);
}

static int lua_gx_ui_Widget_isUnifySizeEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isUnifySizeEnabled", "gxui.Widget:isUnifySizeEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isUnifySizeEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isUnifySizeEnabled", argc, 0);
}

static int lua_gx_ui_Widget_getSizePercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getSizePercent", "gxui.Widget:getSizePercent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getSizePercent());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getSizePercent", argc, 0);
}

static int lua_gx_ui_Widget_setPositionPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setPositionPercent", "gxui.Widget:setPositionPercent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.Widget:setPositionPercent") && ok;
      if (ok) {
        cobj->setPositionPercent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setPositionPercent", "gxui.Widget:setPositionPercent", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setPositionPercent", argc, 1);
}

static int lua_gx_ui_Widget_setSwallowTouches(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setSwallowTouches", "gxui.Widget:setSwallowTouches", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setSwallowTouches") && ok;
      if (ok) {
        cobj->setSwallowTouches(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setSwallowTouches", "gxui.Widget:setSwallowTouches", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setSwallowTouches", argc, 1);
}

static int lua_gx_ui_Widget_getLayoutSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getLayoutSize", "gxui.Widget:getLayoutSize", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getLayoutSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getLayoutSize", argc, 0);
}

static int lua_gx_ui_Widget_setHighlighted(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setHighlighted", "gxui.Widget:setHighlighted", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setHighlighted") && ok;
      if (ok) {
        cobj->setHighlighted(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setHighlighted", "gxui.Widget:setHighlighted", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setHighlighted", argc, 1);
}

static int lua_gx_ui_Widget_setPositionType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setPositionType", "gxui.Widget:setPositionType", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:setPositionType") && ok;
      if (ok) {
        cobj->setPositionType(static_cast<gx::ui::Widget::PositionType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setPositionType", "gxui.Widget:setPositionType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setPositionType", argc, 1);
}

static int lua_gx_ui_Widget_isIgnoreContentAdaptWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isIgnoreContentAdaptWithSize", "gxui.Widget:isIgnoreContentAdaptWithSize", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isIgnoreContentAdaptWithSize()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isIgnoreContentAdaptWithSize", argc, 0);
}

static int lua_gx_ui_Widget_getVirtualRendererSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getVirtualRendererSize", "gxui.Widget:getVirtualRendererSize", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getVirtualRendererSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getVirtualRendererSize", argc, 0);
}

static int lua_gx_ui_Widget_isHighlighted(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isHighlighted", "gxui.Widget:isHighlighted", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isHighlighted()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isHighlighted", argc, 0);
}

static int lua_gx_ui_Widget_getLayoutParameter(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getLayoutParameter", "gxui.Widget:getLayoutParameter", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.LayoutParameter", cobj->getLayoutParameter());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getLayoutParameter", argc, 0);
}

static int lua_gx_ui_Widget_getPositionType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getPositionType", "gxui.Widget:getPositionType", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getPositionType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getPositionType", argc, 0);
}

static int lua_gx_ui_Widget_getTopBoundary(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getTopBoundary", "gxui.Widget:getTopBoundary", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTopBoundary()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getTopBoundary", argc, 0);
}

static int lua_gx_ui_Widget_ignoreContentAdaptWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_ignoreContentAdaptWithSize", "gxui.Widget:ignoreContentAdaptWithSize", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:ignoreContentAdaptWithSize") && ok;
      if (ok) {
        cobj->ignoreContentAdaptWithSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_ignoreContentAdaptWithSize", "gxui.Widget:ignoreContentAdaptWithSize", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:ignoreContentAdaptWithSize", argc, 1);
}

static int lua_gx_ui_Widget_findNextFocusedWidget(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_findNextFocusedWidget", "gxui.Widget:findNextFocusedWidget", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      gx::ui::Widget* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:findNextFocusedWidget") && ok;
      ok = luaconv_read_object(L, 3, "gxui.Widget", &arg2, "gxui.Widget:findNextFocusedWidget") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", cobj->findNextFocusedWidget(static_cast<gx::ui::Widget::FocusDirection>(arg1),arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_findNextFocusedWidget", "gxui.Widget:findNextFocusedWidget", "int,gxui.Widget");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:findNextFocusedWidget", argc, 2);
}

static int lua_gx_ui_Widget_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isEnabled", "gxui.Widget:isEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isEnabled", argc, 0);
}

static int lua_gx_ui_Widget_isFocused(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isFocused", "gxui.Widget:isFocused", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFocused()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isFocused", argc, 0);
}

static int lua_gx_ui_Widget_getTouchBeganPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getTouchBeganPosition", "gxui.Widget:getTouchBeganPosition", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getTouchBeganPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getTouchBeganPosition", argc, 0);
}

static int lua_gx_ui_Widget_isTouchEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isTouchEnabled", "gxui.Widget:isTouchEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isTouchEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isTouchEnabled", argc, 0);
}

static int lua_gx_ui_Widget_getCallbackName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getCallbackName", "gxui.Widget:getCallbackName", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getCallbackName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getCallbackName", argc, 0);
}

static int lua_gx_ui_Widget_getActionTag(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getActionTag", "gxui.Widget:getActionTag", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getActionTag()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getActionTag", argc, 0);
}

static int lua_gx_ui_Widget_getWorldPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getWorldPosition", "gxui.Widget:getWorldPosition", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getWorldPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getWorldPosition", argc, 0);
}

static int lua_gx_ui_Widget_isFocusEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isFocusEnabled", "gxui.Widget:isFocusEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFocusEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isFocusEnabled", argc, 0);
}

static int lua_gx_ui_Widget_setFocused(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setFocused", "gxui.Widget:setFocused", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setFocused") && ok;
      if (ok) {
        cobj->setFocused(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setFocused", "gxui.Widget:setFocused", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setFocused", argc, 1);
}

static int lua_gx_ui_Widget_setActionTag(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setActionTag", "gxui.Widget:setActionTag", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:setActionTag") && ok;
      if (ok) {
        cobj->setActionTag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setActionTag", "gxui.Widget:setActionTag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setActionTag", argc, 1);
}

static int lua_gx_ui_Widget_setTouchEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setTouchEnabled", "gxui.Widget:setTouchEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setTouchEnabled") && ok;
      if (ok) {
        cobj->setTouchEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setTouchEnabled", "gxui.Widget:setTouchEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setTouchEnabled", argc, 1);
}

static int lua_gx_ui_Widget_setFlippedY(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setFlippedY", "gxui.Widget:setFlippedY", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setFlippedY") && ok;
      if (ok) {
        cobj->setFlippedY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setFlippedY", "gxui.Widget:setFlippedY", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setFlippedY", argc, 1);
}

static int lua_gx_ui_Widget_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setEnabled", "gxui.Widget:setEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setEnabled", "gxui.Widget:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setEnabled", argc, 1);
}

static int lua_gx_ui_Widget_getRightBoundary(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getRightBoundary", "gxui.Widget:getRightBoundary", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRightBoundary()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getRightBoundary", argc, 0);
}

static int lua_gx_ui_Widget_setBrightStyle(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setBrightStyle", "gxui.Widget:setBrightStyle", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:setBrightStyle") && ok;
      if (ok) {
        cobj->setBrightStyle(static_cast<gx::ui::Widget::BrightStyle>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setBrightStyle", "gxui.Widget:setBrightStyle", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setBrightStyle", argc, 1);
}

static int lua_gx_ui_Widget_setLayoutParameter(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setLayoutParameter", "gxui.Widget:setLayoutParameter", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::LayoutParameter* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.LayoutParameter", &arg1, "gxui.Widget:setLayoutParameter") && ok;
      if (ok) {
        cobj->setLayoutParameter(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setLayoutParameter", "gxui.Widget:setLayoutParameter", "gxui.LayoutParameter");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setLayoutParameter", argc, 1);
}

static int lua_gx_ui_Widget_clone(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_clone", "gxui.Widget:clone", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:clone", argc, 0);
}

static int lua_gx_ui_Widget_setFocusEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setFocusEnabled", "gxui.Widget:setFocusEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setFocusEnabled") && ok;
      if (ok) {
        cobj->setFocusEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setFocusEnabled", "gxui.Widget:setFocusEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setFocusEnabled", argc, 1);
}

static int lua_gx_ui_Widget_setHitFactor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setHitFactor", "gxui.Widget:setHitFactor", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.Widget:setHitFactor") && ok;
      if (ok) {
        cobj->setHitFactor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setHitFactor", "gxui.Widget:setHitFactor", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setHitFactor", argc, 1);
}

static int lua_gx_ui_Widget_getBottomBoundary(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getBottomBoundary", "gxui.Widget:getBottomBoundary", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBottomBoundary()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getBottomBoundary", argc, 0);
}

static int lua_gx_ui_Widget_isBright(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isBright", "gxui.Widget:isBright", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBright()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isBright", argc, 0);
}

static int lua_gx_ui_Widget_dispatchFocusEvent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_dispatchFocusEvent", "gxui.Widget:dispatchFocusEvent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      gx::ui::Widget* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.Widget:dispatchFocusEvent") && ok;
      ok = luaconv_read_object(L, 3, "gxui.Widget", &arg2, "gxui.Widget:dispatchFocusEvent") && ok;
      if (ok) {
        cobj->dispatchFocusEvent(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_dispatchFocusEvent", "gxui.Widget:dispatchFocusEvent", "gxui.Widget,gxui.Widget");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:dispatchFocusEvent", argc, 2);
}

static int lua_gx_ui_Widget_setUnifySizeEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setUnifySizeEnabled", "gxui.Widget:setUnifySizeEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setUnifySizeEnabled") && ok;
      if (ok) {
        cobj->setUnifySizeEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setUnifySizeEnabled", "gxui.Widget:setUnifySizeEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setUnifySizeEnabled", argc, 1);
}

static int lua_gx_ui_Widget_isPropagateTouchEvents(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isPropagateTouchEvents", "gxui.Widget:isPropagateTouchEvents", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPropagateTouchEvents()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isPropagateTouchEvents", argc, 0);
}

static int lua_gx_ui_Widget_hitTest(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_hitTest", "gxui.Widget:hitTest", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    gx::Vec2 arg1{};
    gx::Camera* arg2 = nullptr;
    gx::Vec3* arg3 = nullptr;
    if (luaconv_read_vec2(L, 2, &arg1, "gxui.Widget:hitTest") && luaconv_read_object(L, 3, "gx.Camera", &arg2, "gxui.Widget:hitTest") && luaconv_read_object(L, 4, "gx.Vec3", &arg3, "gxui.Widget:hitTest")) {
      tolua_pushboolean(L, (cobj->hitTest(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Vec2 arg1{};
    if (luaconv_read_vec2(L, 2, &arg1, "gxui.Widget:hitTest")) {
      tolua_pushboolean(L, (cobj->hitTest(arg1)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:hitTest", argc, 3, "Vec2,gx.Camera,gx.Vec3|Vec2");
}

static int lua_gx_ui_Widget_isLayoutComponentEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isLayoutComponentEnabled", "gxui.Widget:isLayoutComponentEnabled", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isLayoutComponentEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isLayoutComponentEnabled", argc, 0);
}

static int lua_gx_ui_Widget_requestFocus(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_requestFocus", "gxui.Widget:requestFocus", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->requestFocus();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:requestFocus", argc, 0);
}

static int lua_gx_ui_Widget_updateSizeAndPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_updateSizeAndPosition", "gxui.Widget:updateSizeAndPosition", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      cobj->updateSizeAndPosition();
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.Widget:updateSizeAndPosition")) {
      cobj->updateSizeAndPosition(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:updateSizeAndPosition", argc, 0, "|Size");
}

static int lua_gx_ui_Widget_onFocusChange(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_onFocusChange", "gxui.Widget:onFocusChange", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      gx::ui::Widget* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.Widget:onFocusChange") && ok;
      ok = luaconv_read_object(L, 3, "gxui.Widget", &arg2, "gxui.Widget:onFocusChange") && ok;
      if (ok) {
        cobj->onFocusChange(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_onFocusChange", "gxui.Widget:onFocusChange", "gxui.Widget,gxui.Widget");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:onFocusChange", argc, 2);
}

static int lua_gx_ui_Widget_getTouchMovePosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getTouchMovePosition", "gxui.Widget:getTouchMovePosition", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getTouchMovePosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getTouchMovePosition", argc, 0);
}

static int lua_gx_ui_Widget_getSizeType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getSizeType", "gxui.Widget:getSizeType", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getSizeType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getSizeType", argc, 0);
}

static int lua_gx_ui_Widget_getHitFactor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getHitFactor", "gxui.Widget:getHitFactor", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getHitFactor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getHitFactor", argc, 0);
}

static int lua_gx_ui_Widget_getCallbackType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getCallbackType", "gxui.Widget:getCallbackType", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getCallbackType());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getCallbackType", argc, 0);
}

static int lua_gx_ui_Widget_getTouchEndPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getTouchEndPosition", "gxui.Widget:getTouchEndPosition", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getTouchEndPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getTouchEndPosition", argc, 0);
}

static int lua_gx_ui_Widget_getPositionPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_getPositionPercent", "gxui.Widget:getPositionPercent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPositionPercent());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:getPositionPercent", argc, 0);
}

static int lua_gx_ui_Widget_propagateTouchEvent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_propagateTouchEvent", "gxui.Widget:propagateTouchEvent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      int32_t arg1{};
      gx::ui::Widget* arg2 = nullptr;
      gx::Touch* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:propagateTouchEvent") && ok;
      ok = (luaconv_read_object(L, 3, "gxui.Widget", &arg2, "gxui.Widget:propagateTouchEvent") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gx.Touch", &arg3, "gxui.Widget:propagateTouchEvent") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->propagateTouchEvent(static_cast<gx::ui::Widget::TouchEventType>(arg1),arg2,arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_propagateTouchEvent", "gxui.Widget:propagateTouchEvent", "int,gxui.Widget!,gx.Touch!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:propagateTouchEvent", argc, 3);
}

static int lua_gx_ui_Widget_isFlippedX(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isFlippedX", "gxui.Widget:isFlippedX", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlippedX()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isFlippedX", argc, 0);
}

static int lua_gx_ui_Widget_isFlippedY(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isFlippedY", "gxui.Widget:isFlippedY", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isFlippedY()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isFlippedY", argc, 0);
}

static int lua_gx_ui_Widget_isClippingParentContainsPoint(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isClippingParentContainsPoint", "gxui.Widget:isClippingParentContainsPoint", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.Widget:isClippingParentContainsPoint") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isClippingParentContainsPoint(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_isClippingParentContainsPoint", "gxui.Widget:isClippingParentContainsPoint", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isClippingParentContainsPoint", argc, 1);
}

static int lua_gx_ui_Widget_setSizeType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setSizeType", "gxui.Widget:setSizeType", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:setSizeType") && ok;
      if (ok) {
        cobj->setSizeType(static_cast<gx::ui::Widget::SizeType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setSizeType", "gxui.Widget:setSizeType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setSizeType", argc, 1);
}

static int lua_gx_ui_Widget_interceptTouchEvent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_interceptTouchEvent", "gxui.Widget:interceptTouchEvent", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      int32_t arg1{};
      gx::ui::Widget* arg2 = nullptr;
      gx::Touch* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Widget:interceptTouchEvent") && ok;
      ok = (luaconv_read_object(L, 3, "gxui.Widget", &arg2, "gxui.Widget:interceptTouchEvent") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gx.Touch", &arg3, "gxui.Widget:interceptTouchEvent") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->interceptTouchEvent(static_cast<gx::ui::Widget::TouchEventType>(arg1),arg2,arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_interceptTouchEvent", "gxui.Widget:interceptTouchEvent", "int,gxui.Widget!,gx.Touch!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:interceptTouchEvent", argc, 3);
}

static int lua_gx_ui_Widget_setBright(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setBright", "gxui.Widget:setBright", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setBright") && ok;
      if (ok) {
        cobj->setBright(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setBright", "gxui.Widget:setBright", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setBright", argc, 1);
}

static int lua_gx_ui_Widget_setCallbackType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_setCallbackType", "gxui.Widget:setCallbackType", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Widget:setCallbackType") && ok;
      if (ok) {
        cobj->setCallbackType(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setCallbackType", "gxui.Widget:setCallbackType", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:setCallbackType", argc, 1);
}

static int lua_gx_ui_Widget_isSwallowTouches(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Widget*>(gx::luaSelfOfType(L, "gxui.Widget"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Widget_isSwallowTouches", "gxui.Widget:isSwallowTouches", "gxui.Widget");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isSwallowTouches()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Widget:isSwallowTouches", argc, 0);
}

static int lua_gx_ui_Widget_enableDpadNavigation(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:enableDpadNavigation") && ok;
      if (ok) {
        gx::ui::Widget::enableDpadNavigation(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_enableDpadNavigation", "gxui.Widget:enableDpadNavigation", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Widget:enableDpadNavigation", argc, 1);
}

static int lua_gx_ui_Widget_getCurrentFocusedWidget(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", gx::ui::Widget::getCurrentFocusedWidget());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Widget:getCurrentFocusedWidget", argc, 0);
}

static int lua_gx_ui_Widget_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", gx::ui::Widget::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Widget:create", argc, 0);
}

static int lua_gx_ui_Widget_isContentSizeInsteadBoundingBox(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::ui::Widget::isContentSizeInsteadBoundingBox()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Widget:isContentSizeInsteadBoundingBox", argc, 0);
}

static int lua_gx_ui_Widget_setContentSizeInsteadBoundingBox(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Widget:setContentSizeInsteadBoundingBox") && ok;
      if (ok) {
        gx::ui::Widget::setContentSizeInsteadBoundingBox(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Widget_setContentSizeInsteadBoundingBox", "gxui.Widget:setContentSizeInsteadBoundingBox", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Widget:setContentSizeInsteadBoundingBox", argc, 1);
}

int register_gx_ui_Widget(lua_State* L) {
  tolua_usertype(L, "gxui.Widget");
  gx::luaDeclareClass(L, "Widget", "gxui.Widget", "gx.ProtectedNode", nullptr);
  tolua_beginmodule(L, "Widget");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_Widget_constructor>);
  gx::luaClassFunction(L, "setLayoutComponentEnabled", gx::luaGuarded<lua_gx_ui_Widget_setLayoutComponentEnabled>);
  gx::luaClassFunction(L, "setSizePercent", gx::luaGuarded<lua_gx_ui_Widget_setSizePercent>);
  gx::luaClassFunction(L, "getCustomSize", gx::luaGuarded<lua_gx_ui_Widget_getCustomSize>);
  gx::luaClassFunction(L, "getLeftBoundary", gx::luaGuarded<lua_gx_ui_Widget_getLeftBoundary>);
  gx::luaClassFunction(L, "setFlippedX", gx::luaGuarded<lua_gx_ui_Widget_setFlippedX>);
  gx::luaClassFunction(L, "setCallbackName", gx::luaGuarded<lua_gx_ui_Widget_setCallbackName>);
  gx::luaClassFunction(L, "getVirtualRenderer", gx::luaGuarded<lua_gx_ui_Widget_getVirtualRenderer>);
  gx::luaClassFunction(L, "setPropagateTouchEvents", gx::luaGuarded<lua_gx_ui_Widget_setPropagateTouchEvents>);
  gx::luaClassFunction(L, "isUnifySizeEnabled", gx::luaGuarded<lua_gx_ui_Widget_isUnifySizeEnabled>);
  gx::luaClassFunction(L, "getSizePercent", gx::luaGuarded<lua_gx_ui_Widget_getSizePercent>);
  gx::luaClassFunction(L, "setPositionPercent", gx::luaGuarded<lua_gx_ui_Widget_setPositionPercent>);
  gx::luaClassFunction(L, "setSwallowTouches", gx::luaGuarded<lua_gx_ui_Widget_setSwallowTouches>);
  gx::luaClassFunction(L, "getLayoutSize", gx::luaGuarded<lua_gx_ui_Widget_getLayoutSize>);
  gx::luaClassFunction(L, "setHighlighted", gx::luaGuarded<lua_gx_ui_Widget_setHighlighted>);
  gx::luaClassFunction(L, "setPositionType", gx::luaGuarded<lua_gx_ui_Widget_setPositionType>);
  gx::luaClassFunction(L, "isIgnoreContentAdaptWithSize", gx::luaGuarded<lua_gx_ui_Widget_isIgnoreContentAdaptWithSize>);
  gx::luaClassFunction(L, "getVirtualRendererSize", gx::luaGuarded<lua_gx_ui_Widget_getVirtualRendererSize>);
  gx::luaClassFunction(L, "isHighlighted", gx::luaGuarded<lua_gx_ui_Widget_isHighlighted>);
  gx::luaClassFunction(L, "getLayoutParameter", gx::luaGuarded<lua_gx_ui_Widget_getLayoutParameter>);
  gx::luaClassFunction(L, "getPositionType", gx::luaGuarded<lua_gx_ui_Widget_getPositionType>);
  gx::luaClassFunction(L, "getTopBoundary", gx::luaGuarded<lua_gx_ui_Widget_getTopBoundary>);
  gx::luaClassFunction(L, "ignoreContentAdaptWithSize", gx::luaGuarded<lua_gx_ui_Widget_ignoreContentAdaptWithSize>);
  gx::luaClassFunction(L, "findNextFocusedWidget", gx::luaGuarded<lua_gx_ui_Widget_findNextFocusedWidget>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_ui_Widget_isEnabled>);
  gx::luaClassFunction(L, "isFocused", gx::luaGuarded<lua_gx_ui_Widget_isFocused>);
  gx::luaClassFunction(L, "getTouchBeganPosition", gx::luaGuarded<lua_gx_ui_Widget_getTouchBeganPosition>);
  gx::luaClassFunction(L, "isTouchEnabled", gx::luaGuarded<lua_gx_ui_Widget_isTouchEnabled>);
  gx::luaClassFunction(L, "getCallbackName", gx::luaGuarded<lua_gx_ui_Widget_getCallbackName>);
  gx::luaClassFunction(L, "getActionTag", gx::luaGuarded<lua_gx_ui_Widget_getActionTag>);
  gx::luaClassFunction(L, "getWorldPosition", gx::luaGuarded<lua_gx_ui_Widget_getWorldPosition>);
  gx::luaClassFunction(L, "isFocusEnabled", gx::luaGuarded<lua_gx_ui_Widget_isFocusEnabled>);
  gx::luaClassFunction(L, "setFocused", gx::luaGuarded<lua_gx_ui_Widget_setFocused>);
  gx::luaClassFunction(L, "setActionTag", gx::luaGuarded<lua_gx_ui_Widget_setActionTag>);
  gx::luaClassFunction(L, "setTouchEnabled", gx::luaGuarded<lua_gx_ui_Widget_setTouchEnabled>);
  gx::luaClassFunction(L, "setFlippedY", gx::luaGuarded<lua_gx_ui_Widget_setFlippedY>);
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_ui_Widget_setEnabled>);
  gx::luaClassFunction(L, "getRightBoundary", gx::luaGuarded<lua_gx_ui_Widget_getRightBoundary>);
  gx::luaClassFunction(L, "setBrightStyle", gx::luaGuarded<lua_gx_ui_Widget_setBrightStyle>);
  gx::luaClassFunction(L, "setLayoutParameter", gx::luaGuarded<lua_gx_ui_Widget_setLayoutParameter>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_ui_Widget_clone>);
  gx::luaClassFunction(L, "setFocusEnabled", gx::luaGuarded<lua_gx_ui_Widget_setFocusEnabled>);
  gx::luaClassFunction(L, "setHitFactor", gx::luaGuarded<lua_gx_ui_Widget_setHitFactor>);
  gx::luaClassFunction(L, "getBottomBoundary", gx::luaGuarded<lua_gx_ui_Widget_getBottomBoundary>);
  gx::luaClassFunction(L, "isBright", gx::luaGuarded<lua_gx_ui_Widget_isBright>);
  gx::luaClassFunction(L, "dispatchFocusEvent", gx::luaGuarded<lua_gx_ui_Widget_dispatchFocusEvent>);
  gx::luaClassFunction(L, "setUnifySizeEnabled", gx::luaGuarded<lua_gx_ui_Widget_setUnifySizeEnabled>);
  gx::luaClassFunction(L, "isPropagateTouchEvents", gx::luaGuarded<lua_gx_ui_Widget_isPropagateTouchEvents>);
  gx::luaClassFunction(L, "hitTest", gx::luaGuarded<lua_gx_ui_Widget_hitTest>);
  gx::luaClassFunction(L, "isLayoutComponentEnabled", gx::luaGuarded<lua_gx_ui_Widget_isLayoutComponentEnabled>);
  gx::luaClassFunction(L, "requestFocus", gx::luaGuarded<lua_gx_ui_Widget_requestFocus>);
  gx::luaClassFunction(L, "updateSizeAndPosition", gx::luaGuarded<lua_gx_ui_Widget_updateSizeAndPosition>);
  gx::luaClassFunction(L, "onFocusChange", gx::luaGuarded<lua_gx_ui_Widget_onFocusChange>);
  gx::luaClassFunction(L, "getTouchMovePosition", gx::luaGuarded<lua_gx_ui_Widget_getTouchMovePosition>);
  gx::luaClassFunction(L, "getSizeType", gx::luaGuarded<lua_gx_ui_Widget_getSizeType>);
  gx::luaClassFunction(L, "getHitFactor", gx::luaGuarded<lua_gx_ui_Widget_getHitFactor>);
  gx::luaClassFunction(L, "getCallbackType", gx::luaGuarded<lua_gx_ui_Widget_getCallbackType>);
  gx::luaClassFunction(L, "getTouchEndPosition", gx::luaGuarded<lua_gx_ui_Widget_getTouchEndPosition>);
  gx::luaClassFunction(L, "getPositionPercent", gx::luaGuarded<lua_gx_ui_Widget_getPositionPercent>);
  gx::luaClassFunction(L, "propagateTouchEvent", gx::luaGuarded<lua_gx_ui_Widget_propagateTouchEvent>);
  gx::luaClassFunction(L, "isFlippedX", gx::luaGuarded<lua_gx_ui_Widget_isFlippedX>);
  gx::luaClassFunction(L, "isFlippedY", gx::luaGuarded<lua_gx_ui_Widget_isFlippedY>);
  gx::luaClassFunction(L, "isClippingParentContainsPoint", gx::luaGuarded<lua_gx_ui_Widget_isClippingParentContainsPoint>);
  gx::luaClassFunction(L, "setSizeType", gx::luaGuarded<lua_gx_ui_Widget_setSizeType>);
  gx::luaClassFunction(L, "interceptTouchEvent", gx::luaGuarded<lua_gx_ui_Widget_interceptTouchEvent>);
  gx::luaClassFunction(L, "setBright", gx::luaGuarded<lua_gx_ui_Widget_setBright>);
  gx::luaClassFunction(L, "setCallbackType", gx::luaGuarded<lua_gx_ui_Widget_setCallbackType>);
  gx::luaClassFunction(L, "isSwallowTouches", gx::luaGuarded<lua_gx_ui_Widget_isSwallowTouches>);
  gx::luaClassFunction(L, "enableDpadNavigation", gx::luaGuarded<lua_gx_ui_Widget_enableDpadNavigation>);
  gx::luaClassFunction(L, "getCurrentFocusedWidget", gx::luaGuarded<lua_gx_ui_Widget_getCurrentFocusedWidget>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_Widget_create>);
  gx::luaClassFunction(L, "isContentSizeInsteadBoundingBox", gx::luaGuarded<lua_gx_ui_Widget_isContentSizeInsteadBoundingBox>);
  gx::luaClassFunction(L, "setContentSizeInsteadBoundingBox", gx::luaGuarded<lua_gx_ui_Widget_setContentSizeInsteadBoundingBox>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Widget>("Widget", "gxui.Widget");
  return 1;
}

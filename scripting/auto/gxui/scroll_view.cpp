// generated from bindings/gxui/scroll_view.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_ScrollView_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::ScrollView>();
    made->autorelease();
    luaconv_push_object(L, "gxui.ScrollView", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:ScrollView", argc, 0);
}

static int lua_gx_ui_ScrollView_scrollToTop(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToTop", "gxui.ScrollView:scrollToTop", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToTop") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToTop") && ok;
      if (ok) {
        cobj->scrollToTop(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToTop", "gxui.ScrollView:scrollToTop", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToTop", argc, 2);
}

static int lua_gx_ui_ScrollView_scrollToPercentHorizontal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToPercentHorizontal", "gxui.ScrollView:scrollToPercentHorizontal", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      bool arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToPercentHorizontal") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxui.ScrollView:scrollToPercentHorizontal") && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gxui.ScrollView:scrollToPercentHorizontal") && ok;
      if (ok) {
        cobj->scrollToPercentHorizontal(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToPercentHorizontal", "gxui.ScrollView:scrollToPercentHorizontal", "number,number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToPercentHorizontal", argc, 3);
}

static int lua_gx_ui_ScrollView_setScrollBarOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarOpacity", "gxui.ScrollView:setScrollBarOpacity", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gxui.ScrollView:setScrollBarOpacity") && ok;
      if (ok) {
        cobj->setScrollBarOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarOpacity", "gxui.ScrollView:setScrollBarOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarOpacity", argc, 1);
}

static int lua_gx_ui_ScrollView_setScrollBarEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarEnabled", "gxui.ScrollView:setScrollBarEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.ScrollView:setScrollBarEnabled") && ok;
      if (ok) {
        cobj->setScrollBarEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarEnabled", "gxui.ScrollView:setScrollBarEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarEnabled", argc, 1);
}

static int lua_gx_ui_ScrollView_isInertiaScrollEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_isInertiaScrollEnabled", "gxui.ScrollView:isInertiaScrollEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isInertiaScrollEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:isInertiaScrollEnabled", argc, 0);
}

static int lua_gx_ui_ScrollView_scrollToPercentBothDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToPercentBothDirection", "gxui.ScrollView:scrollToPercentBothDirection", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::Vec2 arg1{};
      double arg2{};
      bool arg3{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ScrollView:scrollToPercentBothDirection") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxui.ScrollView:scrollToPercentBothDirection") && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gxui.ScrollView:scrollToPercentBothDirection") && ok;
      if (ok) {
        cobj->scrollToPercentBothDirection(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToPercentBothDirection", "gxui.ScrollView:scrollToPercentBothDirection", "Vec2,number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToPercentBothDirection", argc, 3);
}

static int lua_gx_ui_ScrollView_getScrolledPercentBothDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrolledPercentBothDirection", "gxui.ScrollView:getScrolledPercentBothDirection", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getScrolledPercentBothDirection());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrolledPercentBothDirection", argc, 0);
}

static int lua_gx_ui_ScrollView_getDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getDirection", "gxui.ScrollView:getDirection", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getDirection())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getDirection", argc, 0);
}

static int lua_gx_ui_ScrollView_setScrollBarColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarColor", "gxui.ScrollView:setScrollBarColor", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gxui.ScrollView:setScrollBarColor") && ok;
      if (ok) {
        cobj->setScrollBarColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarColor", "gxui.ScrollView:setScrollBarColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarColor", argc, 1);
}

static int lua_gx_ui_ScrollView_scrollToBottomLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToBottomLeft", "gxui.ScrollView:scrollToBottomLeft", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToBottomLeft") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToBottomLeft") && ok;
      if (ok) {
        cobj->scrollToBottomLeft(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToBottomLeft", "gxui.ScrollView:scrollToBottomLeft", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToBottomLeft", argc, 2);
}

static int lua_gx_ui_ScrollView_getInnerContainer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getInnerContainer", "gxui.ScrollView:getInnerContainer", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Layout", cobj->getInnerContainer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getInnerContainer", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToBottom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToBottom", "gxui.ScrollView:jumpToBottom", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToBottom();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToBottom", argc, 0);
}

static int lua_gx_ui_ScrollView_setInnerContainerPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setInnerContainerPosition", "gxui.ScrollView:setInnerContainerPosition", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ScrollView:setInnerContainerPosition") && ok;
      if (ok) {
        cobj->setInnerContainerPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setInnerContainerPosition", "gxui.ScrollView:setInnerContainerPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setInnerContainerPosition", argc, 1);
}

static int lua_gx_ui_ScrollView_setDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setDirection", "gxui.ScrollView:setDirection", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.ScrollView:setDirection") && ok;
      if (ok) {
        cobj->setDirection(static_cast<gx::ui::ScrollView::Direction>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setDirection", "gxui.ScrollView:setDirection", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setDirection", argc, 1);
}

static int lua_gx_ui_ScrollView_scrollToTopLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToTopLeft", "gxui.ScrollView:scrollToTopLeft", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToTopLeft") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToTopLeft") && ok;
      if (ok) {
        cobj->scrollToTopLeft(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToTopLeft", "gxui.ScrollView:scrollToTopLeft", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToTopLeft", argc, 2);
}

static int lua_gx_ui_ScrollView_jumpToTopRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToTopRight", "gxui.ScrollView:jumpToTopRight", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToTopRight();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToTopRight", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToTop(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToTop", "gxui.ScrollView:jumpToTop", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToTop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToTop", argc, 0);
}

static int lua_gx_ui_ScrollView_setInnerContainerSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setInnerContainerSize", "gxui.ScrollView:setInnerContainerSize", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.ScrollView:setInnerContainerSize") && ok;
      if (ok) {
        cobj->setInnerContainerSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setInnerContainerSize", "gxui.ScrollView:setInnerContainerSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setInnerContainerSize", argc, 1);
}

static int lua_gx_ui_ScrollView_getInnerContainerPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getInnerContainerPosition", "gxui.ScrollView:getInnerContainerPosition", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getInnerContainerPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getInnerContainerPosition", argc, 0);
}

static int lua_gx_ui_ScrollView_getScrolledPercentVertical(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrolledPercentVertical", "gxui.ScrollView:getScrolledPercentVertical", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrolledPercentVertical()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrolledPercentVertical", argc, 0);
}

static int lua_gx_ui_ScrollView_isBounceEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_isBounceEnabled", "gxui.ScrollView:isBounceEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBounceEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:isBounceEnabled", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToPercentVertical(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToPercentVertical", "gxui.ScrollView:jumpToPercentVertical", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:jumpToPercentVertical") && ok;
      if (ok) {
        cobj->jumpToPercentVertical(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_jumpToPercentVertical", "gxui.ScrollView:jumpToPercentVertical", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToPercentVertical", argc, 1);
}

static int lua_gx_ui_ScrollView_setScrollBarAutoHideTime(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarAutoHideTime", "gxui.ScrollView:setScrollBarAutoHideTime", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:setScrollBarAutoHideTime") && ok;
      if (ok) {
        cobj->setScrollBarAutoHideTime(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarAutoHideTime", "gxui.ScrollView:setScrollBarAutoHideTime", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarAutoHideTime", argc, 1);
}

static int lua_gx_ui_ScrollView_isAutoScrolling(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_isAutoScrolling", "gxui.ScrollView:isAutoScrolling", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAutoScrolling()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:isAutoScrolling", argc, 0);
}

static int lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForHorizontal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForHorizontal", "gxui.ScrollView:setScrollBarPositionFromCornerForHorizontal", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ScrollView:setScrollBarPositionFromCornerForHorizontal") && ok;
      if (ok) {
        cobj->setScrollBarPositionFromCornerForHorizontal(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForHorizontal", "gxui.ScrollView:setScrollBarPositionFromCornerForHorizontal", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarPositionFromCornerForHorizontal", argc, 1);
}

static int lua_gx_ui_ScrollView_setInertiaScrollEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setInertiaScrollEnabled", "gxui.ScrollView:setInertiaScrollEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.ScrollView:setInertiaScrollEnabled") && ok;
      if (ok) {
        cobj->setInertiaScrollEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setInertiaScrollEnabled", "gxui.ScrollView:setInertiaScrollEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setInertiaScrollEnabled", argc, 1);
}

static int lua_gx_ui_ScrollView_setScrollBarAutoHideEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarAutoHideEnabled", "gxui.ScrollView:setScrollBarAutoHideEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.ScrollView:setScrollBarAutoHideEnabled") && ok;
      if (ok) {
        cobj->setScrollBarAutoHideEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarAutoHideEnabled", "gxui.ScrollView:setScrollBarAutoHideEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarAutoHideEnabled", argc, 1);
}

static int lua_gx_ui_ScrollView_getScrollBarColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrollBarColor", "gxui.ScrollView:getScrollBarColor", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getScrollBarColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrollBarColor", argc, 0);
}

static int lua_gx_ui_ScrollView_setScrollBarWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarWidth", "gxui.ScrollView:setScrollBarWidth", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:setScrollBarWidth") && ok;
      if (ok) {
        cobj->setScrollBarWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarWidth", "gxui.ScrollView:setScrollBarWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarWidth", argc, 1);
}

static int lua_gx_ui_ScrollView_jumpToTopLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToTopLeft", "gxui.ScrollView:jumpToTopLeft", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToTopLeft();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToTopLeft", argc, 0);
}

static int lua_gx_ui_ScrollView_isScrollBarEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_isScrollBarEnabled", "gxui.ScrollView:isScrollBarEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScrollBarEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:isScrollBarEnabled", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToBottomRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToBottomRight", "gxui.ScrollView:jumpToBottomRight", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToBottomRight();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToBottomRight", argc, 0);
}

static int lua_gx_ui_ScrollView_setTouchTotalTimeThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setTouchTotalTimeThreshold", "gxui.ScrollView:setTouchTotalTimeThreshold", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:setTouchTotalTimeThreshold") && ok;
      if (ok) {
        cobj->setTouchTotalTimeThreshold(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setTouchTotalTimeThreshold", "gxui.ScrollView:setTouchTotalTimeThreshold", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setTouchTotalTimeThreshold", argc, 1);
}

static int lua_gx_ui_ScrollView_getTouchTotalTimeThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getTouchTotalTimeThreshold", "gxui.ScrollView:getTouchTotalTimeThreshold", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTouchTotalTimeThreshold()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getTouchTotalTimeThreshold", argc, 0);
}

static int lua_gx_ui_ScrollView_getScrollBarPositionFromCornerForHorizontal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrollBarPositionFromCornerForHorizontal", "gxui.ScrollView:getScrollBarPositionFromCornerForHorizontal", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getScrollBarPositionFromCornerForHorizontal());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrollBarPositionFromCornerForHorizontal", argc, 0);
}

static int lua_gx_ui_ScrollView_getScrolledPercentHorizontal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrolledPercentHorizontal", "gxui.ScrollView:getScrolledPercentHorizontal", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrolledPercentHorizontal()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrolledPercentHorizontal", argc, 0);
}

static int lua_gx_ui_ScrollView_setBounceEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setBounceEnabled", "gxui.ScrollView:setBounceEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.ScrollView:setBounceEnabled") && ok;
      if (ok) {
        cobj->setBounceEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setBounceEnabled", "gxui.ScrollView:setBounceEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setBounceEnabled", argc, 1);
}

static int lua_gx_ui_ScrollView_stopAutoScroll(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_stopAutoScroll", "gxui.ScrollView:stopAutoScroll", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stopAutoScroll();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:stopAutoScroll", argc, 0);
}

static int lua_gx_ui_ScrollView_scrollToTopRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToTopRight", "gxui.ScrollView:scrollToTopRight", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToTopRight") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToTopRight") && ok;
      if (ok) {
        cobj->scrollToTopRight(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToTopRight", "gxui.ScrollView:scrollToTopRight", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToTopRight", argc, 2);
}

static int lua_gx_ui_ScrollView_isScrolling(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_isScrolling", "gxui.ScrollView:isScrolling", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScrolling()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:isScrolling", argc, 0);
}

static int lua_gx_ui_ScrollView_scrollToLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToLeft", "gxui.ScrollView:scrollToLeft", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToLeft") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToLeft") && ok;
      if (ok) {
        cobj->scrollToLeft(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToLeft", "gxui.ScrollView:scrollToLeft", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToLeft", argc, 2);
}

static int lua_gx_ui_ScrollView_jumpToPercentBothDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToPercentBothDirection", "gxui.ScrollView:jumpToPercentBothDirection", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ScrollView:jumpToPercentBothDirection") && ok;
      if (ok) {
        cobj->jumpToPercentBothDirection(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_jumpToPercentBothDirection", "gxui.ScrollView:jumpToPercentBothDirection", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToPercentBothDirection", argc, 1);
}

static int lua_gx_ui_ScrollView_scrollToPercentVertical(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToPercentVertical", "gxui.ScrollView:scrollToPercentVertical", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      bool arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToPercentVertical") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxui.ScrollView:scrollToPercentVertical") && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gxui.ScrollView:scrollToPercentVertical") && ok;
      if (ok) {
        cobj->scrollToPercentVertical(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToPercentVertical", "gxui.ScrollView:scrollToPercentVertical", "number,number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToPercentVertical", argc, 3);
}

static int lua_gx_ui_ScrollView_scrollToBottom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToBottom", "gxui.ScrollView:scrollToBottom", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToBottom") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToBottom") && ok;
      if (ok) {
        cobj->scrollToBottom(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToBottom", "gxui.ScrollView:scrollToBottom", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToBottom", argc, 2);
}

static int lua_gx_ui_ScrollView_getScrollBarOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrollBarOpacity", "gxui.ScrollView:getScrollBarOpacity", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrollBarOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrollBarOpacity", argc, 0);
}

static int lua_gx_ui_ScrollView_scrollToBottomRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToBottomRight", "gxui.ScrollView:scrollToBottomRight", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToBottomRight") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToBottomRight") && ok;
      if (ok) {
        cobj->scrollToBottomRight(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToBottomRight", "gxui.ScrollView:scrollToBottomRight", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToBottomRight", argc, 2);
}

static int lua_gx_ui_ScrollView_setScrollBarPositionFromCorner(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarPositionFromCorner", "gxui.ScrollView:setScrollBarPositionFromCorner", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ScrollView:setScrollBarPositionFromCorner") && ok;
      if (ok) {
        cobj->setScrollBarPositionFromCorner(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarPositionFromCorner", "gxui.ScrollView:setScrollBarPositionFromCorner", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarPositionFromCorner", argc, 1);
}

static int lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForVertical(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForVertical", "gxui.ScrollView:setScrollBarPositionFromCornerForVertical", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ScrollView:setScrollBarPositionFromCornerForVertical") && ok;
      if (ok) {
        cobj->setScrollBarPositionFromCornerForVertical(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForVertical", "gxui.ScrollView:setScrollBarPositionFromCornerForVertical", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:setScrollBarPositionFromCornerForVertical", argc, 1);
}

static int lua_gx_ui_ScrollView_getScrollBarAutoHideTime(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrollBarAutoHideTime", "gxui.ScrollView:getScrollBarAutoHideTime", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrollBarAutoHideTime()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrollBarAutoHideTime", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToLeft", "gxui.ScrollView:jumpToLeft", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToLeft();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToLeft", argc, 0);
}

static int lua_gx_ui_ScrollView_scrollToRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_scrollToRight", "gxui.ScrollView:scrollToRight", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:scrollToRight") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gxui.ScrollView:scrollToRight") && ok;
      if (ok) {
        cobj->scrollToRight(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_scrollToRight", "gxui.ScrollView:scrollToRight", "number,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:scrollToRight", argc, 2);
}

static int lua_gx_ui_ScrollView_getScrollBarPositionFromCornerForVertical(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrollBarPositionFromCornerForVertical", "gxui.ScrollView:getScrollBarPositionFromCornerForVertical", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getScrollBarPositionFromCornerForVertical());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrollBarPositionFromCornerForVertical", argc, 0);
}

static int lua_gx_ui_ScrollView_getScrollBarWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getScrollBarWidth", "gxui.ScrollView:getScrollBarWidth", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrollBarWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getScrollBarWidth", argc, 0);
}

static int lua_gx_ui_ScrollView_isScrollBarAutoHideEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_isScrollBarAutoHideEnabled", "gxui.ScrollView:isScrollBarAutoHideEnabled", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScrollBarAutoHideEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:isScrollBarAutoHideEnabled", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToBottomLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToBottomLeft", "gxui.ScrollView:jumpToBottomLeft", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToBottomLeft();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToBottomLeft", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToRight", "gxui.ScrollView:jumpToRight", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->jumpToRight();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToRight", argc, 0);
}

static int lua_gx_ui_ScrollView_getInnerContainerSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_getInnerContainerSize", "gxui.ScrollView:getInnerContainerSize", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getInnerContainerSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:getInnerContainerSize", argc, 0);
}

static int lua_gx_ui_ScrollView_jumpToPercentHorizontal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_jumpToPercentHorizontal", "gxui.ScrollView:jumpToPercentHorizontal", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ScrollView:jumpToPercentHorizontal") && ok;
      if (ok) {
        cobj->jumpToPercentHorizontal(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ScrollView_jumpToPercentHorizontal", "gxui.ScrollView:jumpToPercentHorizontal", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:jumpToPercentHorizontal", argc, 1);
}

static int lua_gx_ui_ScrollView_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.ScrollView", gx::ui::ScrollView::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.ScrollView:create", argc, 0);
}

static int lua_gx_ui_ScrollView_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::ScrollView::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.ScrollView:createInstance", argc, 0);
}

static int lua_gx_ui_ScrollView_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ScrollView*>(gx::luaSelfOfType(L, "gxui.ScrollView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ScrollView_addEventListener", "gxui.ScrollView:addEventListener", "gxui.ScrollView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ScrollView:addEventListener", argc, 1);
}

int register_gx_ui_ScrollView(lua_State* L) {
  tolua_usertype(L, "gxui.ScrollView");
  gx::luaDeclareClass(L, "ScrollView", "gxui.ScrollView", "gxui.Layout", nullptr);
  tolua_beginmodule(L, "ScrollView");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_ScrollView_constructor>);
  gx::luaClassFunction(L, "scrollToTop", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToTop>);
  gx::luaClassFunction(L, "scrollToPercentHorizontal", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToPercentHorizontal>);
  gx::luaClassFunction(L, "setScrollBarOpacity", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarOpacity>);
  gx::luaClassFunction(L, "setScrollBarEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarEnabled>);
  gx::luaClassFunction(L, "isInertiaScrollEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_isInertiaScrollEnabled>);
  gx::luaClassFunction(L, "scrollToPercentBothDirection", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToPercentBothDirection>);
  gx::luaClassFunction(L, "getScrolledPercentBothDirection", gx::luaGuarded<lua_gx_ui_ScrollView_getScrolledPercentBothDirection>);
  gx::luaClassFunction(L, "getDirection", gx::luaGuarded<lua_gx_ui_ScrollView_getDirection>);
  gx::luaClassFunction(L, "setScrollBarColor", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarColor>);
  gx::luaClassFunction(L, "scrollToBottomLeft", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToBottomLeft>);
  gx::luaClassFunction(L, "getInnerContainer", gx::luaGuarded<lua_gx_ui_ScrollView_getInnerContainer>);
  gx::luaClassFunction(L, "jumpToBottom", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToBottom>);
  gx::luaClassFunction(L, "setInnerContainerPosition", gx::luaGuarded<lua_gx_ui_ScrollView_setInnerContainerPosition>);
  gx::luaClassFunction(L, "setDirection", gx::luaGuarded<lua_gx_ui_ScrollView_setDirection>);
  gx::luaClassFunction(L, "scrollToTopLeft", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToTopLeft>);
  gx::luaClassFunction(L, "jumpToTopRight", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToTopRight>);
  gx::luaClassFunction(L, "jumpToTop", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToTop>);
  gx::luaClassFunction(L, "setInnerContainerSize", gx::luaGuarded<lua_gx_ui_ScrollView_setInnerContainerSize>);
  gx::luaClassFunction(L, "getInnerContainerPosition", gx::luaGuarded<lua_gx_ui_ScrollView_getInnerContainerPosition>);
  gx::luaClassFunction(L, "getScrolledPercentVertical", gx::luaGuarded<lua_gx_ui_ScrollView_getScrolledPercentVertical>);
  gx::luaClassFunction(L, "isBounceEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_isBounceEnabled>);
  gx::luaClassFunction(L, "jumpToPercentVertical", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToPercentVertical>);
  gx::luaClassFunction(L, "setScrollBarAutoHideTime", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarAutoHideTime>);
  gx::luaClassFunction(L, "isAutoScrolling", gx::luaGuarded<lua_gx_ui_ScrollView_isAutoScrolling>);
  gx::luaClassFunction(L, "setScrollBarPositionFromCornerForHorizontal", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForHorizontal>);
  gx::luaClassFunction(L, "setInertiaScrollEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_setInertiaScrollEnabled>);
  gx::luaClassFunction(L, "setScrollBarAutoHideEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarAutoHideEnabled>);
  gx::luaClassFunction(L, "getScrollBarColor", gx::luaGuarded<lua_gx_ui_ScrollView_getScrollBarColor>);
  gx::luaClassFunction(L, "setScrollBarWidth", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarWidth>);
  gx::luaClassFunction(L, "jumpToTopLeft", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToTopLeft>);
  gx::luaClassFunction(L, "isScrollBarEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_isScrollBarEnabled>);
  gx::luaClassFunction(L, "jumpToBottomRight", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToBottomRight>);
  gx::luaClassFunction(L, "setTouchTotalTimeThreshold", gx::luaGuarded<lua_gx_ui_ScrollView_setTouchTotalTimeThreshold>);
  gx::luaClassFunction(L, "getTouchTotalTimeThreshold", gx::luaGuarded<lua_gx_ui_ScrollView_getTouchTotalTimeThreshold>);
  gx::luaClassFunction(L, "getScrollBarPositionFromCornerForHorizontal", gx::luaGuarded<lua_gx_ui_ScrollView_getScrollBarPositionFromCornerForHorizontal>);
  gx::luaClassFunction(L, "getScrolledPercentHorizontal", gx::luaGuarded<lua_gx_ui_ScrollView_getScrolledPercentHorizontal>);
  gx::luaClassFunction(L, "setBounceEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_setBounceEnabled>);
  gx::luaClassFunction(L, "stopAutoScroll", gx::luaGuarded<lua_gx_ui_ScrollView_stopAutoScroll>);
  gx::luaClassFunction(L, "scrollToTopRight", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToTopRight>);
  gx::luaClassFunction(L, "isScrolling", gx::luaGuarded<lua_gx_ui_ScrollView_isScrolling>);
  gx::luaClassFunction(L, "scrollToLeft", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToLeft>);
  gx::luaClassFunction(L, "jumpToPercentBothDirection", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToPercentBothDirection>);
  gx::luaClassFunction(L, "scrollToPercentVertical", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToPercentVertical>);
  gx::luaClassFunction(L, "scrollToBottom", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToBottom>);
  gx::luaClassFunction(L, "getScrollBarOpacity", gx::luaGuarded<lua_gx_ui_ScrollView_getScrollBarOpacity>);
  gx::luaClassFunction(L, "scrollToBottomRight", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToBottomRight>);
  gx::luaClassFunction(L, "setScrollBarPositionFromCorner", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarPositionFromCorner>);
  gx::luaClassFunction(L, "setScrollBarPositionFromCornerForVertical", gx::luaGuarded<lua_gx_ui_ScrollView_setScrollBarPositionFromCornerForVertical>);
  gx::luaClassFunction(L, "getScrollBarAutoHideTime", gx::luaGuarded<lua_gx_ui_ScrollView_getScrollBarAutoHideTime>);
  gx::luaClassFunction(L, "jumpToLeft", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToLeft>);
  gx::luaClassFunction(L, "scrollToRight", gx::luaGuarded<lua_gx_ui_ScrollView_scrollToRight>);
  gx::luaClassFunction(L, "getScrollBarPositionFromCornerForVertical", gx::luaGuarded<lua_gx_ui_ScrollView_getScrollBarPositionFromCornerForVertical>);
  gx::luaClassFunction(L, "getScrollBarWidth", gx::luaGuarded<lua_gx_ui_ScrollView_getScrollBarWidth>);
  gx::luaClassFunction(L, "isScrollBarAutoHideEnabled", gx::luaGuarded<lua_gx_ui_ScrollView_isScrollBarAutoHideEnabled>);
  gx::luaClassFunction(L, "jumpToBottomLeft", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToBottomLeft>);
  gx::luaClassFunction(L, "jumpToRight", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToRight>);
  gx::luaClassFunction(L, "getInnerContainerSize", gx::luaGuarded<lua_gx_ui_ScrollView_getInnerContainerSize>);
  gx::luaClassFunction(L, "jumpToPercentHorizontal", gx::luaGuarded<lua_gx_ui_ScrollView_jumpToPercentHorizontal>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_ScrollView_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_ScrollView_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_ScrollView_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::ScrollView>("ScrollView", "gxui.ScrollView");
  return 1;
}

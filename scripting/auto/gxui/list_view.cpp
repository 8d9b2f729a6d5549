// generated from bindings/gxui/list_view.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Vec2.h"
#include "ui/ListView.h"
#include "ui/Widget.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_ListView_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::ListView>();
    made->autorelease();
    luaconv_push_object(L, "gxui.ListView", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:ListView", argc, 0);
}

static int lua_gx_ui_ListView_setGravity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setGravity", "gxui.ListView:setGravity", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.ListView:setGravity") && ok;
      if (ok) {
        cobj->setGravity(static_cast<gx::ui::ListView::Gravity>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setGravity", "gxui.ListView:setGravity", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setGravity", argc, 1);
}

static int lua_gx_ui_ListView_removeLastItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_removeLastItem", "gxui.ListView:removeLastItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeLastItem();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:removeLastItem", argc, 0);
}

static int lua_gx_ui_ListView_getLeftPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getLeftPadding", "gxui.ListView:getLeftPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLeftPadding()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getLeftPadding", argc, 0);
}

static int lua_gx_ui_ListView_getCenterItemInCurrentView(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getCenterItemInCurrentView", "gxui.ListView:getCenterItemInCurrentView", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", cobj->getCenterItemInCurrentView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getCenterItemInCurrentView", argc, 0);
}

static int lua_gx_ui_ListView_getCurSelectedIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getCurSelectedIndex", "gxui.ListView:getCurSelectedIndex", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurSelectedIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getCurSelectedIndex", argc, 0);
}

static int lua_gx_ui_ListView_getScrollDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getScrollDuration", "gxui.ListView:getScrollDuration", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScrollDuration()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getScrollDuration", argc, 0);
}

static int lua_gx_ui_ListView_getMagneticAllowedOutOfBoundary(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getMagneticAllowedOutOfBoundary", "gxui.ListView:getMagneticAllowedOutOfBoundary", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getMagneticAllowedOutOfBoundary()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getMagneticAllowedOutOfBoundary", argc, 0);
}

static int lua_gx_ui_ListView_getItemsMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getItemsMargin", "gxui.ListView:getItemsMargin", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getItemsMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getItemsMargin", argc, 0);
}

static int lua_gx_ui_ListView_scrollToItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_scrollToItem", "gxui.ListView:scrollToItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    ssize_t arg1{};
    gx::Vec2 arg2{};
    gx::Vec2 arg3{};
    double arg4{};
    if (luaconv_read_ssize(L, 2, &arg1, "gxui.ListView:scrollToItem") && luaconv_read_vec2(L, 3, &arg2, "gxui.ListView:scrollToItem") && luaconv_read_vec2(L, 4, &arg3, "gxui.ListView:scrollToItem") && luaconv_read_number(L, 5, &arg4, "gxui.ListView:scrollToItem")) {
      cobj->scrollToItem(arg1, arg2, arg3, arg4);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 3) {
    ssize_t arg1{};
    gx::Vec2 arg2{};
    gx::Vec2 arg3{};
    if (luaconv_read_ssize(L, 2, &arg1, "gxui.ListView:scrollToItem") && luaconv_read_vec2(L, 3, &arg2, "gxui.ListView:scrollToItem") && luaconv_read_vec2(L, 4, &arg3, "gxui.ListView:scrollToItem")) {
      cobj->scrollToItem(arg1, arg2, arg3);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:scrollToItem", argc, 3, "long,Vec2,Vec2,number|long,Vec2,Vec2");
}

static int lua_gx_ui_ListView_jumpToItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_jumpToItem", "gxui.ListView:jumpToItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      ssize_t arg1{};
      gx::Vec2 arg2{};
      gx::Vec2 arg3{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.ListView:jumpToItem") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gxui.ListView:jumpToItem") && ok;
      ok = luaconv_read_vec2(L, 4, &arg3, "gxui.ListView:jumpToItem") && ok;
      if (ok) {
        cobj->jumpToItem(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_jumpToItem", "gxui.ListView:jumpToItem", "long,Vec2,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:jumpToItem", argc, 3);
}

static int lua_gx_ui_ListView_setTopPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setTopPadding", "gxui.ListView:setTopPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setTopPadding") && ok;
      if (ok) {
        cobj->setTopPadding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setTopPadding", "gxui.ListView:setTopPadding", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setTopPadding", argc, 1);
}

static int lua_gx_ui_ListView_getIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getIndex", "gxui.ListView:getIndex", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Widget* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.ListView:getIndex") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getIndex(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_getIndex", "gxui.ListView:getIndex", "gxui.Widget");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getIndex", argc, 1);
}

static int lua_gx_ui_ListView_pushBackCustomItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_pushBackCustomItem", "gxui.ListView:pushBackCustomItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Widget* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.ListView:pushBackCustomItem") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->pushBackCustomItem(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_pushBackCustomItem", "gxui.ListView:pushBackCustomItem", "gxui.Widget!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:pushBackCustomItem", argc, 1);
}

static int lua_gx_ui_ListView_setCurSelectedIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setCurSelectedIndex", "gxui.ListView:setCurSelectedIndex", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.ListView:setCurSelectedIndex") && ok;
      if (ok) {
        cobj->setCurSelectedIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setCurSelectedIndex", "gxui.ListView:setCurSelectedIndex", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setCurSelectedIndex", argc, 1);
}

static int lua_gx_ui_ListView_insertDefaultItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_insertDefaultItem", "gxui.ListView:insertDefaultItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.ListView:insertDefaultItem") && ok;
      if (ok) {
        cobj->insertDefaultItem(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_insertDefaultItem", "gxui.ListView:insertDefaultItem", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:insertDefaultItem", argc, 1);
}

static int lua_gx_ui_ListView_setMagneticType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setMagneticType", "gxui.ListView:setMagneticType", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.ListView:setMagneticType") && ok;
      if (ok) {
        cobj->setMagneticType(static_cast<gx::ui::ListView::MagneticType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setMagneticType", "gxui.ListView:setMagneticType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setMagneticType", argc, 1);
}

static int lua_gx_ui_ListView_setMagneticAllowedOutOfBoundary(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setMagneticAllowedOutOfBoundary", "gxui.ListView:setMagneticAllowedOutOfBoundary", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.ListView:setMagneticAllowedOutOfBoundary") && ok;
      if (ok) {
        cobj->setMagneticAllowedOutOfBoundary(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setMagneticAllowedOutOfBoundary", "gxui.ListView:setMagneticAllowedOutOfBoundary", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setMagneticAllowedOutOfBoundary", argc, 1);
}

static int lua_gx_ui_ListView_doLayout(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_doLayout", "gxui.ListView:doLayout", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->doLayout();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:doLayout", argc, 0);
}

static int lua_gx_ui_ListView_getTopmostItemInCurrentView(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getTopmostItemInCurrentView", "gxui.ListView:getTopmostItemInCurrentView", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", cobj->getTopmostItemInCurrentView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getTopmostItemInCurrentView", argc, 0);
}

static int lua_gx_ui_ListView_setPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setPadding", "gxui.ListView:setPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setPadding") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxui.ListView:setPadding") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gxui.ListView:setPadding") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gxui.ListView:setPadding") && ok;
      if (ok) {
        cobj->setPadding(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setPadding", "gxui.ListView:setPadding", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setPadding", argc, 4);
}

static int lua_gx_ui_ListView_removeAllItems(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_removeAllItems", "gxui.ListView:removeAllItems", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllItems();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:removeAllItems", argc, 0);
}

static int lua_gx_ui_ListView_getRightPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getRightPadding", "gxui.ListView:getRightPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRightPadding()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getRightPadding", argc, 0);
}

static int lua_gx_ui_ListView_getBottommostItemInCurrentView(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getBottommostItemInCurrentView", "gxui.ListView:getBottommostItemInCurrentView", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", cobj->getBottommostItemInCurrentView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getBottommostItemInCurrentView", argc, 0);
}

static int lua_gx_ui_ListView_getItems(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getItems", "gxui.ListView:getItems", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getItems());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getItems", argc, 0);
}

static int lua_gx_ui_ListView_getLeftmostItemInCurrentView(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getLeftmostItemInCurrentView", "gxui.ListView:getLeftmostItemInCurrentView", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", cobj->getLeftmostItemInCurrentView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getLeftmostItemInCurrentView", argc, 0);
}

static int lua_gx_ui_ListView_setItemsMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setItemsMargin", "gxui.ListView:setItemsMargin", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setItemsMargin") && ok;
      if (ok) {
        cobj->setItemsMargin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setItemsMargin", "gxui.ListView:setItemsMargin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setItemsMargin", argc, 1);
}

static int lua_gx_ui_ListView_getMagneticType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getMagneticType", "gxui.ListView:getMagneticType", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getMagneticType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getMagneticType", argc, 0);
}

static int lua_gx_ui_ListView_getItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getItem", "gxui.ListView:getItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.ListView:getItem") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", cobj->getItem(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_getItem", "gxui.ListView:getItem", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getItem", argc, 1);
}

static int lua_gx_ui_ListView_removeItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_removeItem", "gxui.ListView:removeItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.ListView:removeItem") && ok;
      if (ok) {
        cobj->removeItem(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_removeItem", "gxui.ListView:removeItem", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:removeItem", argc, 1);
}

static int lua_gx_ui_ListView_getTopPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getTopPadding", "gxui.ListView:getTopPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTopPadding()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getTopPadding", argc, 0);
}

static int lua_gx_ui_ListView_pushBackDefaultItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_pushBackDefaultItem", "gxui.ListView:pushBackDefaultItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->pushBackDefaultItem();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:pushBackDefaultItem", argc, 0);
}

static int lua_gx_ui_ListView_setLeftPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setLeftPadding", "gxui.ListView:setLeftPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setLeftPadding") && ok;
      if (ok) {
        cobj->setLeftPadding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setLeftPadding", "gxui.ListView:setLeftPadding", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setLeftPadding", argc, 1);
}

static int lua_gx_ui_ListView_getClosestItemToPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getClosestItemToPosition", "gxui.ListView:getClosestItemToPosition", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ListView:getClosestItemToPosition") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gxui.ListView:getClosestItemToPosition") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", cobj->getClosestItemToPosition(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_getClosestItemToPosition", "gxui.ListView:getClosestItemToPosition", "Vec2,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getClosestItemToPosition", argc, 2);
}

static int lua_gx_ui_ListView_setBottomPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setBottomPadding", "gxui.ListView:setBottomPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setBottomPadding") && ok;
      if (ok) {
        cobj->setBottomPadding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setBottomPadding", "gxui.ListView:setBottomPadding", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setBottomPadding", argc, 1);
}

static int lua_gx_ui_ListView_setScrollDuration(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setScrollDuration", "gxui.ListView:setScrollDuration", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setScrollDuration") && ok;
      if (ok) {
        cobj->setScrollDuration(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setScrollDuration", "gxui.ListView:setScrollDuration", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setScrollDuration", argc, 1);
}

static int lua_gx_ui_ListView_getClosestItemToPositionInCurrentView(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getClosestItemToPositionInCurrentView", "gxui.ListView:getClosestItemToPositionInCurrentView", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec2 arg1{};
      gx::Vec2 arg2{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.ListView:getClosestItemToPositionInCurrentView") && ok;
      ok = luaconv_read_vec2(L, 3, &arg2, "gxui.ListView:getClosestItemToPositionInCurrentView") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", cobj->getClosestItemToPositionInCurrentView(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_getClosestItemToPositionInCurrentView", "gxui.ListView:getClosestItemToPositionInCurrentView", "Vec2,Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getClosestItemToPositionInCurrentView", argc, 2);
}

static int lua_gx_ui_ListView_getRightmostItemInCurrentView(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getRightmostItemInCurrentView", "gxui.ListView:getRightmostItemInCurrentView", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Widget", cobj->getRightmostItemInCurrentView());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getRightmostItemInCurrentView", argc, 0);
}

static int lua_gx_ui_ListView_setRightPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setRightPadding", "gxui.ListView:setRightPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.ListView:setRightPadding") && ok;
      if (ok) {
        cobj->setRightPadding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setRightPadding", "gxui.ListView:setRightPadding", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setRightPadding", argc, 1);
}

static int lua_gx_ui_ListView_setItemModel(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_setItemModel", "gxui.ListView:setItemModel", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Widget* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.ListView:setItemModel") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setItemModel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_setItemModel", "gxui.ListView:setItemModel", "gxui.Widget!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:setItemModel", argc, 1);
}

static int lua_gx_ui_ListView_getBottomPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_getBottomPadding", "gxui.ListView:getBottomPadding", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBottomPadding()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:getBottomPadding", argc, 0);
}

static int lua_gx_ui_ListView_insertCustomItem(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_insertCustomItem", "gxui.ListView:insertCustomItem", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      ssize_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.ListView:insertCustomItem") && arg1 != nullptr) && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gxui.ListView:insertCustomItem") && ok;
      if (ok) {
        cobj->insertCustomItem(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ListView_insertCustomItem", "gxui.ListView:insertCustomItem", "gxui.Widget!,long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:insertCustomItem", argc, 2);
}

static int lua_gx_ui_ListView_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.ListView", gx::ui::ListView::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.ListView:create", argc, 0);
}

static int lua_gx_ui_ListView_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::ListView::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.ListView:createInstance", argc, 0);
}

static int lua_gx_ui_ListView_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ListView*>(gx::luaSelfOfType(L, "gxui.ListView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ListView_addEventListener", "gxui.ListView:addEventListener", "gxui.ListView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener(gx::ui::ListView::ListViewCallback());
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ListView:addEventListener", argc, 1);
}

int register_gx_ui_ListView(lua_State* L) {
  tolua_usertype(L, "gxui.ListView");
  gx::luaDeclareClass(L, "ListView", "gxui.ListView", "gxui.ScrollView", nullptr);
  tolua_beginmodule(L, "ListView");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_ListView_constructor>);
  gx::luaClassFunction(L, "setGravity", gx::luaGuarded<lua_gx_ui_ListView_setGravity>);
  gx::luaClassFunction(L, "removeLastItem", gx::luaGuarded<lua_gx_ui_ListView_removeLastItem>);
  gx::luaClassFunction(L, "getLeftPadding", gx::luaGuarded<lua_gx_ui_ListView_getLeftPadding>);
  gx::luaClassFunction(L, "getCenterItemInCurrentView", gx::luaGuarded<lua_gx_ui_ListView_getCenterItemInCurrentView>);
  gx::luaClassFunction(L, "getCurSelectedIndex", gx::luaGuarded<lua_gx_ui_ListView_getCurSelectedIndex>);
  gx::luaClassFunction(L, "getScrollDuration", gx::luaGuarded<lua_gx_ui_ListView_getScrollDuration>);
  gx::luaClassFunction(L, "getMagneticAllowedOutOfBoundary", gx::luaGuarded<lua_gx_ui_ListView_getMagneticAllowedOutOfBoundary>);
  gx::luaClassFunction(L, "getItemsMargin", gx::luaGuarded<lua_gx_ui_ListView_getItemsMargin>);
  gx::luaClassFunction(L, "scrollToItem", gx::luaGuarded<lua_gx_ui_ListView_scrollToItem>);
  gx::luaClassFunction(L, "jumpToItem", gx::luaGuarded<lua_gx_ui_ListView_jumpToItem>);
  gx::luaClassFunction(L, "setTopPadding", gx::luaGuarded<lua_gx_ui_ListView_setTopPadding>);
  gx::luaClassFunction(L, "getIndex", gx::luaGuarded<lua_gx_ui_ListView_getIndex>);
  gx::luaClassFunction(L, "pushBackCustomItem", gx::luaGuarded<lua_gx_ui_ListView_pushBackCustomItem>);
  gx::luaClassFunction(L, "setCurSelectedIndex", gx::luaGuarded<lua_gx_ui_ListView_setCurSelectedIndex>);
  gx::luaClassFunction(L, "insertDefaultItem", gx::luaGuarded<lua_gx_ui_ListView_insertDefaultItem>);
  gx::luaClassFunction(L, "setMagneticType", gx::luaGuarded<lua_gx_ui_ListView_setMagneticType>);
  gx::luaClassFunction(L, "setMagneticAllowedOutOfBoundary", gx::luaGuarded<lua_gx_ui_ListView_setMagneticAllowedOutOfBoundary>);
  gx::luaClassFunction(L, "doLayout", gx::luaGuarded<lua_gx_ui_ListView_doLayout>);
  gx::luaClassFunction(L, "getTopmostItemInCurrentView", gx::luaGuarded<lua_gx_ui_ListView_getTopmostItemInCurrentView>);
  gx::luaClassFunction(L, "setPadding", gx::luaGuarded<lua_gx_ui_ListView_setPadding>);
  gx::luaClassFunction(L, "removeAllItems", gx::luaGuarded<lua_gx_ui_ListView_removeAllItems>);
  gx::luaClassFunction(L, "getRightPadding", gx::luaGuarded<lua_gx_ui_ListView_getRightPadding>);
  gx::luaClassFunction(L, "getBottommostItemInCurrentView", gx::luaGuarded<lua_gx_ui_ListView_getBottommostItemInCurrentView>);
  gx::luaClassFunction(L, "getItems", gx::luaGuarded<lua_gx_ui_ListView_getItems>);
  gx::luaClassFunction(L, "getLeftmostItemInCurrentView", gx::luaGuarded<lua_gx_ui_ListView_getLeftmostItemInCurrentView>);
  gx::luaClassFunction(L, "setItemsMargin", gx::luaGuarded<lua_gx_ui_ListView_setItemsMargin>);
  gx::luaClassFunction(L, "getMagneticType", gx::luaGuarded<lua_gx_ui_ListView_getMagneticType>);
  gx::luaClassFunction(L, "getItem", gx::luaGuarded<lua_gx_ui_ListView_getItem>);
  gx::luaClassFunction(L, "removeItem", gx::luaGuarded<lua_gx_ui_ListView_removeItem>);
  gx::luaClassFunction(L, "getTopPadding", gx::luaGuarded<lua_gx_ui_ListView_getTopPadding>);
  gx::luaClassFunction(L, "pushBackDefaultItem", gx::luaGuarded<lua_gx_ui_ListView_pushBackDefaultItem>);
  gx::luaClassFunction(L, "setLeftPadding", gx::luaGuarded<lua_gx_ui_ListView_setLeftPadding>);
  gx::luaClassFunction(L, "getClosestItemToPosition", gx::luaGuarded<lua_gx_ui_ListView_getClosestItemToPosition>);
  gx::luaClassFunction(L, "setBottomPadding", gx::luaGuarded<lua_gx_ui_ListView_setBottomPadding>);
  gx::luaClassFunction(L, "setScrollDuration", gx::luaGuarded<lua_gx_ui_ListView_setScrollDuration>);
  gx::luaClassFunction(L, "getClosestItemToPositionInCurrentView", gx::luaGuarded<lua_gx_ui_ListView_getClosestItemToPositionInCurrentView>);
  gx::luaClassFunction(L, "getRightmostItemInCurrentView", gx::luaGuarded<lua_gx_ui_ListView_getRightmostItemInCurrentView>);
  gx::luaClassFunction(L, "setRightPadding", gx::luaGuarded<lua_gx_ui_ListView_setRightPadding>);
  gx::luaClassFunction(L, "setItemModel", gx::luaGuarded<lua_gx_ui_ListView_setItemModel>);
  gx::luaClassFunction(L, "getBottomPadding", gx::luaGuarded<lua_gx_ui_ListView_getBottomPadding>);
  gx::luaClassFunction(L, "insertCustomItem", gx::luaGuarded<lua_gx_ui_ListView_insertCustomItem>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_ListView_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_ListView_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_ListView_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::ListView>("ListView", "gxui.ListView");
  return 1;
}

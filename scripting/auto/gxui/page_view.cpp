// generated from bindings/gxui/page_view.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "scene/Node.h"
#include "scripting/UIHelperBindings.h"
#include "ui/Layout.h"
#include "ui/PageView.h"
#include "ui/Widget.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_PageView_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::PageView>();
    made->autorelease();
    luaconv_push_object(L, "gxui.PageView", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:PageView", argc, 0);
}

static int lua_gx_ui_PageView_getCustomScrollThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_getCustomScrollThreshold", "gxui.PageView:getCustomScrollThreshold", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCustomScrollThreshold()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:getCustomScrollThreshold", argc, 0);
}

static int lua_gx_ui_PageView_getCurPageIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_getCurPageIndex", "gxui.PageView:getCurPageIndex", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurPageIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:getCurPageIndex", argc, 0);
}

static int lua_gx_ui_PageView_setDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_setDirection", "gxui.PageView:setDirection", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.PageView:setDirection") && ok;
      if (ok) {
        cobj->setDirection(static_cast<gx::ui::PageView::Direction>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_setDirection", "gxui.PageView:setDirection", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:setDirection", argc, 1);
}

static int lua_gx_ui_PageView_addWidgetToPage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_addWidgetToPage", "gxui.PageView:addWidgetToPage", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      gx::ui::Widget* arg1 = nullptr;
      ssize_t arg2{};
      bool arg3{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.PageView:addWidgetToPage") && arg1 != nullptr) && ok;
      ok = luaconv_read_ssize(L, 3, &arg2, "gxui.PageView:addWidgetToPage") && ok;
      ok = luaconv_read_boolean(L, 4, &arg3, "gxui.PageView:addWidgetToPage") && ok;
      if (ok) {
        cobj->addWidgetToPage(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_addWidgetToPage", "gxui.PageView:addWidgetToPage", "gxui.Widget!,long,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:addWidgetToPage", argc, 3);
}

static int lua_gx_ui_PageView_isUsingCustomScrollThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_isUsingCustomScrollThreshold", "gxui.PageView:isUsingCustomScrollThreshold", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isUsingCustomScrollThreshold()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:isUsingCustomScrollThreshold", argc, 0);
}

static int lua_gx_ui_PageView_setCurPageIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_setCurPageIndex", "gxui.PageView:setCurPageIndex", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.PageView:setCurPageIndex") && ok;
      if (ok) {
        cobj->setCurPageIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_setCurPageIndex", "gxui.PageView:setCurPageIndex", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:setCurPageIndex", argc, 1);
}

static int lua_gx_ui_PageView_removePage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_removePage", "gxui.PageView:removePage", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Layout* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Layout", &arg1, "gxui.PageView:removePage") && ok;
      if (ok) {
        cobj->removePage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_removePage", "gxui.PageView:removePage", "gxui.Layout");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:removePage", argc, 1);
}

static int lua_gx_ui_PageView_setUsingCustomScrollThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_setUsingCustomScrollThreshold", "gxui.PageView:setUsingCustomScrollThreshold", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.PageView:setUsingCustomScrollThreshold") && ok;
      if (ok) {
        cobj->setUsingCustomScrollThreshold(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_setUsingCustomScrollThreshold", "gxui.PageView:setUsingCustomScrollThreshold", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:setUsingCustomScrollThreshold", argc, 1);
}

static int lua_gx_ui_PageView_setCustomScrollThreshold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_setCustomScrollThreshold", "gxui.PageView:setCustomScrollThreshold", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.PageView:setCustomScrollThreshold") && ok;
      if (ok) {
        cobj->setCustomScrollThreshold(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_setCustomScrollThreshold", "gxui.PageView:setCustomScrollThreshold", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:setCustomScrollThreshold", argc, 1);
}

static int lua_gx_ui_PageView_insertPage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_insertPage", "gxui.PageView:insertPage", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Layout* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Layout", &arg1, "gxui.PageView:insertPage") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.PageView:insertPage") && ok;
      if (ok) {
        cobj->insertPage(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_insertPage", "gxui.PageView:insertPage", "gxui.Layout,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:insertPage", argc, 2);
}

static int lua_gx_ui_PageView_getDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_getDirection", "gxui.PageView:getDirection", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getDirection())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:getDirection", argc, 0);
}

static int lua_gx_ui_PageView_scrollToPage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_scrollToPage", "gxui.PageView:scrollToPage", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.PageView:scrollToPage") && ok;
      if (ok) {
        cobj->scrollToPage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_scrollToPage", "gxui.PageView:scrollToPage", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:scrollToPage", argc, 1);
}

static int lua_gx_ui_PageView_getPage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_getPage", "gxui.PageView:getPage", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.PageView:getPage") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Layout", cobj->getPage(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_getPage", "gxui.PageView:getPage", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:getPage", argc, 1);
}

static int lua_gx_ui_PageView_removePageAtIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_removePageAtIndex", "gxui.PageView:removePageAtIndex", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      ssize_t arg1{};
      bool ok = true;
      ok = luaconv_read_ssize(L, 2, &arg1, "gxui.PageView:removePageAtIndex") && ok;
      if (ok) {
        cobj->removePageAtIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_removePageAtIndex", "gxui.PageView:removePageAtIndex", "long");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:removePageAtIndex", argc, 1);
}

static int lua_gx_ui_PageView_getPages(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_getPages", "gxui.PageView:getPages", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object_vector(L, cobj->getPages());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:getPages", argc, 0);
}

static int lua_gx_ui_PageView_removeAllPages(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_removeAllPages", "gxui.PageView:removeAllPages", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllPages();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:removeAllPages", argc, 0);
}

static int lua_gx_ui_PageView_addPage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_addPage", "gxui.PageView:addPage", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Layout* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Layout", &arg1, "gxui.PageView:addPage") && ok;
      if (ok) {
        cobj->addPage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_PageView_addPage", "gxui.PageView:addPage", "gxui.Layout");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:addPage", argc, 1);
}

static int lua_gx_ui_PageView_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.PageView", gx::ui::PageView::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.PageView:create", argc, 0);
}

static int lua_gx_ui_PageView_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::PageView::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.PageView:createInstance", argc, 0);
}

static int lua_gx_ui_PageView_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::PageView*>(gx::luaSelfOfType(L, "gxui.PageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_PageView_addEventListener", "gxui.PageView:addEventListener", "gxui.PageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.PageView:addEventListener", argc, 1);
}

int register_gx_ui_PageView(lua_State* L) {
  tolua_usertype(L, "gxui.PageView");
  gx::luaDeclareClass(L, "PageView", "gxui.PageView", "gxui.Layout", nullptr);
  tolua_beginmodule(L, "PageView");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_PageView_constructor>);
  gx::luaClassFunction(L, "getCustomScrollThreshold", gx::luaGuarded<lua_gx_ui_PageView_getCustomScrollThreshold>);
  gx::luaClassFunction(L, "getCurPageIndex", gx::luaGuarded<lua_gx_ui_PageView_getCurPageIndex>);
  gx::luaClassFunction(L, "setDirection", gx::luaGuarded<lua_gx_ui_PageView_setDirection>);
  gx::luaClassFunction(L, "addWidgetToPage", gx::luaGuarded<lua_gx_ui_PageView_addWidgetToPage>);
  gx::luaClassFunction(L, "isUsingCustomScrollThreshold", gx::luaGuarded<lua_gx_ui_PageView_isUsingCustomScrollThreshold>);
  gx::luaClassFunction(L, "setCurPageIndex", gx::luaGuarded<lua_gx_ui_PageView_setCurPageIndex>);
  gx::luaClassFunction(L, "removePage", gx::luaGuarded<lua_gx_ui_PageView_removePage>);
  gx::luaClassFunction(L, "setUsingCustomScrollThreshold", gx::luaGuarded<lua_gx_ui_PageView_setUsingCustomScrollThreshold>);
  gx::luaClassFunction(L, "setCustomScrollThreshold", gx::luaGuarded<lua_gx_ui_PageView_setCustomScrollThreshold>);
  gx::luaClassFunction(L, "insertPage", gx::luaGuarded<lua_gx_ui_PageView_insertPage>);
  gx::luaClassFunction(L, "getDirection", gx::luaGuarded<lua_gx_ui_PageView_getDirection>);
  gx::luaClassFunction(L, "scrollToPage", gx::luaGuarded<lua_gx_ui_PageView_scrollToPage>);
  gx::luaClassFunction(L, "getPage", gx::luaGuarded<lua_gx_ui_PageView_getPage>);
  gx::luaClassFunction(L, "removePageAtIndex", gx::luaGuarded<lua_gx_ui_PageView_removePageAtIndex>);
  gx::luaClassFunction(L, "getPages", gx::luaGuarded<lua_gx_ui_PageView_getPages>);
  gx::luaClassFunction(L, "removeAllPages", gx::luaGuarded<lua_gx_ui_PageView_removeAllPages>);
  gx::luaClassFunction(L, "addPage", gx::luaGuarded<lua_gx_ui_PageView_addPage>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_PageView_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_PageView_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_PageView_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::PageView>("PageView", "gxui.PageView");
  return 1;
}

static int lua_gx_ui_Helper_getSubStringOfUTF8String(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      unsigned long arg2{};
      unsigned long arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Helper:getSubStringOfUTF8String") && ok;
      ok = luaconv_read_ulong(L, 3, &arg2, "gxui.Helper:getSubStringOfUTF8String") && ok;
      ok = luaconv_read_ulong(L, 4, &arg3, "gxui.Helper:getSubStringOfUTF8String") && ok;
      if (ok) {
        gx::luaPushBindingString(L, gx::ui::Helper::getSubStringOfUTF8String(arg1,static_cast<long>(arg2),static_cast<long>(arg3)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_getSubStringOfUTF8String", "gxui.Helper:getSubStringOfUTF8String", "string,ulong,ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:getSubStringOfUTF8String", argc, 3);
}

static int lua_gx_ui_Helper_convertBoundingBoxToScreen(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gxui.Helper:convertBoundingBoxToScreen") && arg1 != nullptr) && ok;
      if (ok) {
        luaconv_push_rect(L, gx::ui::Helper::convertBoundingBoxToScreen(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_convertBoundingBoxToScreen", "gxui.Helper:convertBoundingBoxToScreen", "gx.Node!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:convertBoundingBoxToScreen", argc, 1);
}

static int lua_gx_ui_Helper_changeLayoutSystemActiveState(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Helper:changeLayoutSystemActiveState") && ok;
      if (ok) {
        gx::ui::Helper::changeLayoutSystemActiveState(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_changeLayoutSystemActiveState", "gxui.Helper:changeLayoutSystemActiveState", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:changeLayoutSystemActiveState", argc, 1);
}

static int lua_gx_ui_Helper_seekActionWidgetByActionTag(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.Helper:seekActionWidgetByActionTag") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.Helper:seekActionWidgetByActionTag") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", gx::ui::Helper::seekActionWidgetByActionTag(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_seekActionWidgetByActionTag", "gxui.Helper:seekActionWidgetByActionTag", "gxui.Widget,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:seekActionWidgetByActionTag", argc, 2);
}

static int lua_gx_ui_Helper_seekWidgetByName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.Helper:seekWidgetByName") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxui.Helper:seekWidgetByName") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", gx::ui::Helper::seekWidgetByName(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_seekWidgetByName", "gxui.Helper:seekWidgetByName", "gxui.Widget,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:seekWidgetByName", argc, 2);
}

static int lua_gx_ui_Helper_seekWidgetByTag(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Widget* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Widget", &arg1, "gxui.Helper:seekWidgetByTag") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.Helper:seekWidgetByTag") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Widget", gx::ui::Helper::seekWidgetByTag(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_seekWidgetByTag", "gxui.Helper:seekWidgetByTag", "gxui.Widget,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:seekWidgetByTag", argc, 2);
}

static int lua_gx_ui_Helper_restrictCapInsetRect(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Rect arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Helper:restrictCapInsetRect") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gxui.Helper:restrictCapInsetRect") && ok;
      if (ok) {
        luaconv_push_rect(L, gx::luaRestrictCapInsetRect(arg1,arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_restrictCapInsetRect", "gxui.Helper:restrictCapInsetRect", "Rect,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:restrictCapInsetRect", argc, 2);
}

static int lua_gx_ui_Helper_doLayout(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gxui.Helper:doLayout") && ok;
      if (ok) {
        gx::ui::Helper::doLayout(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Helper_doLayout", "gxui.Helper:doLayout", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Helper:doLayout", argc, 1);
}

int register_gx_ui_Helper(lua_State* L) {
  tolua_usertype(L, "gxui.Helper");
  gx::luaDeclareClass(L, "Helper", "gxui.Helper", "", nullptr);
  tolua_beginmodule(L, "Helper");
  gx::luaClassFunction(L, "getSubStringOfUTF8String", gx::luaGuarded<lua_gx_ui_Helper_getSubStringOfUTF8String>);
  gx::luaClassFunction(L, "convertBoundingBoxToScreen", gx::luaGuarded<lua_gx_ui_Helper_convertBoundingBoxToScreen>);
  gx::luaClassFunction(L, "changeLayoutSystemActiveState", gx::luaGuarded<lua_gx_ui_Helper_changeLayoutSystemActiveState>);
  gx::luaClassFunction(L, "seekActionWidgetByActionTag", gx::luaGuarded<lua_gx_ui_Helper_seekActionWidgetByActionTag>);
  gx::luaClassFunction(L, "seekWidgetByName", gx::luaGuarded<lua_gx_ui_Helper_seekWidgetByName>);
  gx::luaClassFunction(L, "seekWidgetByTag", gx::luaGuarded<lua_gx_ui_Helper_seekWidgetByTag>);
  gx::luaClassFunction(L, "restrictCapInsetRect", gx::luaGuarded<lua_gx_ui_Helper_restrictCapInsetRect>);
  gx::luaClassFunction(L, "doLayout", gx::luaGuarded<lua_gx_ui_Helper_doLayout>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Helper>("Helper", "gxui.Helper");
  return 1;
}

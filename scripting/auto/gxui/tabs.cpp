// generated from bindings/gxui/tabs.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/TabControl.h"
#include "ui/TabHeader.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_TabHeader_getIndexInTabControl(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getIndexInTabControl", "gxui.TabHeader:getIndexInTabControl", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getIndexInTabControl()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getIndexInTabControl", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleText", "gxui.TabHeader:getTitleText", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTitleText());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleText", argc, 0);
}

static int lua_gx_ui_TabHeader_setTitleFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleFontSize", "gxui.TabHeader:setTitleFontSize", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabHeader:setTitleFontSize") && ok;
      if (ok) {
        cobj->setTitleFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleFontSize", "gxui.TabHeader:setTitleFontSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleFontSize", argc, 1);
}

static int lua_gx_ui_TabHeader_setTitleFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleFontName", "gxui.TabHeader:setTitleFontName", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:setTitleFontName") && ok;
      if (ok) {
        cobj->setTitleFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleFontName", "gxui.TabHeader:setTitleFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleFontName", argc, 1);
}

static int lua_gx_ui_TabHeader_getTitleFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleFontSize", "gxui.TabHeader:getTitleFontSize", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTitleFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleFontSize", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleFontName", "gxui.TabHeader:getTitleFontName", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTitleFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleFontName", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleColor", "gxui.TabHeader:getTitleColor", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getTitleColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleColor", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleRenderer", "gxui.TabHeader:getTitleRenderer", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Label", cobj->getTitleRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleRenderer", argc, 0);
}

static int lua_gx_ui_TabHeader_setTitleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleText", "gxui.TabHeader:setTitleText", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:setTitleText") && ok;
      if (ok) {
        cobj->setTitleText(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleText", "gxui.TabHeader:setTitleText", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleText", argc, 1);
}

static int lua_gx_ui_TabHeader_setTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleColor", "gxui.TabHeader:setTitleColor", "gxui.TabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.TabHeader:setTitleColor") && ok;
      if (ok) {
        cobj->setTitleColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleColor", "gxui.TabHeader:setTitleColor", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleColor", argc, 1);
}

static int lua_gx_ui_TabHeader_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create());
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3));
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    int32_t arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create") && luaconv_read_int32(L, 5, &arg4, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3,static_cast<gx::ui::Widget::TextureResType>(arg4)));
      return 1;
    }
  }
  if (argc == 7) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    std::string arg6{};
    int32_t arg7{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create") && luaconv_read_std_string(L, 5, &arg4, "gxui.TabHeader:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.TabHeader:create") && luaconv_read_std_string(L, 7, &arg6, "gxui.TabHeader:create") && luaconv_read_int32(L, 8, &arg7, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3,arg4,arg5,arg6,static_cast<gx::ui::Widget::TextureResType>(arg7)));
      return 1;
    }
  }
  if (argc == 6) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    std::string arg6{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create") && luaconv_read_std_string(L, 5, &arg4, "gxui.TabHeader:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.TabHeader:create") && luaconv_read_std_string(L, 7, &arg6, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3,arg4,arg5,arg6));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.TabHeader:create", argc, 6, "|string,string,string|string,string,string,int|string,string,string,string,string,string,int|string,string,string,string,string,string");
}

int register_gx_ui_TabHeader(lua_State* L) {
  tolua_usertype(L, "gxui.TabHeader");
  gx::luaDeclareClass(L, "TabHeader", "gxui.TabHeader", "gxui.AbstractCheckButton", nullptr);
  tolua_beginmodule(L, "TabHeader");
  gx::luaClassFunction(L, "getIndexInTabControl", gx::luaGuarded<lua_gx_ui_TabHeader_getIndexInTabControl>);
  gx::luaClassFunction(L, "getTitleText", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleText>);
  gx::luaClassFunction(L, "setTitleFontSize", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleFontSize>);
  gx::luaClassFunction(L, "setTitleFontName", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleFontName>);
  gx::luaClassFunction(L, "getTitleFontSize", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleFontSize>);
  gx::luaClassFunction(L, "getTitleFontName", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleFontName>);
  gx::luaClassFunction(L, "getTitleColor", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleColor>);
  gx::luaClassFunction(L, "getTitleRenderer", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleRenderer>);
  gx::luaClassFunction(L, "setTitleText", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleText>);
  gx::luaClassFunction(L, "setTitleColor", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleColor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TabHeader_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TabHeader>("TabHeader", "gxui.TabHeader");
  return 1;
}

static int lua_gx_ui_TabControl_setHeaderWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderWidth", "gxui.TabControl:setHeaderWidth", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabControl:setHeaderWidth") && ok;
      if (ok) {
        cobj->setHeaderWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderWidth", "gxui.TabControl:setHeaderWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderWidth", argc, 1);
}

static int lua_gx_ui_TabControl_removeTab(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_removeTab", "gxui.TabControl:removeTab", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:removeTab") && ok;
      if (ok) {
        cobj->removeTab(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_removeTab", "gxui.TabControl:removeTab", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:removeTab", argc, 1);
}

static int lua_gx_ui_TabControl_getTabCount(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getTabCount", "gxui.TabControl:getTabCount", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTabCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getTabCount", argc, 0);
}

static int lua_gx_ui_TabControl_getHeaderDockPlace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderDockPlace", "gxui.TabControl:getHeaderDockPlace", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getHeaderDockPlace())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderDockPlace", argc, 0);
}

static int lua_gx_ui_TabControl_getSelectedTabIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getSelectedTabIndex", "gxui.TabControl:getSelectedTabIndex", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSelectedTabIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getSelectedTabIndex", argc, 0);
}

static int lua_gx_ui_TabControl_insertTab(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_insertTab", "gxui.TabControl:insertTab", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      int32_t arg1{};
      gx::ui::TabHeader* arg2 = nullptr;
      gx::ui::Layout* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:insertTab") && ok;
      ok = (luaconv_read_object(L, 3, "gxui.TabHeader", &arg2, "gxui.TabControl:insertTab") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gxui.Layout", &arg3, "gxui.TabControl:insertTab") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->insertTab(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_insertTab", "gxui.TabControl:insertTab", "int,gxui.TabHeader!,gxui.Layout!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:insertTab", argc, 3);
}

static int lua_gx_ui_TabControl_ignoreHeadersTextureSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_ignoreHeadersTextureSize", "gxui.TabControl:ignoreHeadersTextureSize", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TabControl:ignoreHeadersTextureSize") && ok;
      if (ok) {
        cobj->ignoreHeadersTextureSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_ignoreHeadersTextureSize", "gxui.TabControl:ignoreHeadersTextureSize", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:ignoreHeadersTextureSize", argc, 1);
}

static int lua_gx_ui_TabControl_getHeaderWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderWidth", "gxui.TabControl:getHeaderWidth", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeaderWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderWidth", argc, 0);
}

static int lua_gx_ui_TabControl_setHeaderDockPlace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderDockPlace", "gxui.TabControl:setHeaderDockPlace", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:setHeaderDockPlace") && ok;
      if (ok) {
        cobj->setHeaderDockPlace(static_cast<gx::ui::TabControl::Dock>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderDockPlace", "gxui.TabControl:setHeaderDockPlace", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderDockPlace", argc, 1);
}

static int lua_gx_ui_TabControl_setSelectTab(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setSelectTab", "gxui.TabControl:setSelectTab", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::ui::TabHeader* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gxui.TabHeader", &arg1, "gxui.TabControl:setSelectTab")) {
      cobj->setSelectTab(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:setSelectTab")) {
      cobj->setSelectTab(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setSelectTab", argc, 1, "gxui.TabHeader|int");
}

static int lua_gx_ui_TabControl_getTabHeader(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getTabHeader", "gxui.TabControl:getTabHeader", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:getTabHeader") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.TabHeader", cobj->getTabHeader(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_getTabHeader", "gxui.TabControl:getTabHeader", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getTabHeader", argc, 1);
}

static int lua_gx_ui_TabControl_isIgnoreHeadersTextureSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_isIgnoreHeadersTextureSize", "gxui.TabControl:isIgnoreHeadersTextureSize", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isIgnoreHeadersTextureSize()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:isIgnoreHeadersTextureSize", argc, 0);
}

static int lua_gx_ui_TabControl_setTabChangedEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setTabChangedEventListener", "gxui.TabControl:setTabChangedEventListener", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setTabChangedEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setTabChangedEventListener", argc, 1);
}

static int lua_gx_ui_TabControl_setHeaderSelectedZoom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderSelectedZoom", "gxui.TabControl:setHeaderSelectedZoom", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabControl:setHeaderSelectedZoom") && ok;
      if (ok) {
        cobj->setHeaderSelectedZoom(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderSelectedZoom", "gxui.TabControl:setHeaderSelectedZoom", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderSelectedZoom", argc, 1);
}

static int lua_gx_ui_TabControl_setHeaderHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderHeight", "gxui.TabControl:setHeaderHeight", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabControl:setHeaderHeight") && ok;
      if (ok) {
        cobj->setHeaderHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderHeight", "gxui.TabControl:setHeaderHeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderHeight", argc, 1);
}

static int lua_gx_ui_TabControl_indexOfTabHeader(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_indexOfTabHeader", "gxui.TabControl:indexOfTabHeader", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::TabHeader* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.TabHeader", &arg1, "gxui.TabControl:indexOfTabHeader") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->indexOfTabHeader(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_indexOfTabHeader", "gxui.TabControl:indexOfTabHeader", "gxui.TabHeader");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:indexOfTabHeader", argc, 1);
}

static int lua_gx_ui_TabControl_getTabContainer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getTabContainer", "gxui.TabControl:getTabContainer", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:getTabContainer") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Layout", cobj->getTabContainer(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_getTabContainer", "gxui.TabControl:getTabContainer", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getTabContainer", argc, 1);
}

static int lua_gx_ui_TabControl_getHeaderSelectedZoom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderSelectedZoom", "gxui.TabControl:getHeaderSelectedZoom", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeaderSelectedZoom()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderSelectedZoom", argc, 0);
}

static int lua_gx_ui_TabControl_getHeaderHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderHeight", "gxui.TabControl:getHeaderHeight", "gxui.TabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeaderHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderHeight", argc, 0);
}

static int lua_gx_ui_TabControl_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.TabControl", gx::ui::TabControl::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.TabControl:create", argc, 0);
}

int register_gx_ui_TabControl(lua_State* L) {
  tolua_usertype(L, "gxui.TabControl");
  gx::luaDeclareClass(L, "TabControl", "gxui.TabControl", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "TabControl");
  gx::luaClassFunction(L, "setHeaderWidth", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderWidth>);
  gx::luaClassFunction(L, "removeTab", gx::luaGuarded<lua_gx_ui_TabControl_removeTab>);
  gx::luaClassFunction(L, "getTabCount", gx::luaGuarded<lua_gx_ui_TabControl_getTabCount>);
  gx::luaClassFunction(L, "getHeaderDockPlace", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderDockPlace>);
  gx::luaClassFunction(L, "getSelectedTabIndex", gx::luaGuarded<lua_gx_ui_TabControl_getSelectedTabIndex>);
  gx::luaClassFunction(L, "insertTab", gx::luaGuarded<lua_gx_ui_TabControl_insertTab>);
  gx::luaClassFunction(L, "ignoreHeadersTextureSize", gx::luaGuarded<lua_gx_ui_TabControl_ignoreHeadersTextureSize>);
  gx::luaClassFunction(L, "getHeaderWidth", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderWidth>);
  gx::luaClassFunction(L, "setHeaderDockPlace", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderDockPlace>);
  gx::luaClassFunction(L, "setSelectTab", gx::luaGuarded<lua_gx_ui_TabControl_setSelectTab>);
  gx::luaClassFunction(L, "getTabHeader", gx::luaGuarded<lua_gx_ui_TabControl_getTabHeader>);
  gx::luaClassFunction(L, "isIgnoreHeadersTextureSize", gx::luaGuarded<lua_gx_ui_TabControl_isIgnoreHeadersTextureSize>);
  gx::luaClassFunction(L, "setTabChangedEventListener", gx::luaGuarded<lua_gx_ui_TabControl_setTabChangedEventListener>);
  gx::luaClassFunction(L, "setHeaderSelectedZoom", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderSelectedZoom>);
  gx::luaClassFunction(L, "setHeaderHeight", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderHeight>);
  gx::luaClassFunction(L, "indexOfTabHeader", gx::luaGuarded<lua_gx_ui_TabControl_indexOfTabHeader>);
  gx::luaClassFunction(L, "getTabContainer", gx::luaGuarded<lua_gx_ui_TabControl_getTabContainer>);
  gx::luaClassFunction(L, "getHeaderSelectedZoom", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderSelectedZoom>);
  gx::luaClassFunction(L, "getHeaderHeight", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderHeight>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TabControl_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TabControl>("TabControl", "gxui.TabControl");
  return 1;
}

// generated from bindings/gx/menus.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/MenuItemLabel.h"
#include "scene/Node.h"
#include "scene/SpriteFrame.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_MenuItem_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItem();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItem", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:MenuItem", argc, 0);
}

static int lua_gx_MenuItem_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_setEnabled", "gx.MenuItem:setEnabled", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.MenuItem:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItem_setEnabled", "gx.MenuItem:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:setEnabled", argc, 1);
}

static int lua_gx_MenuItem_activate(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_activate", "gx.MenuItem:activate", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->activate();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:activate", argc, 0);
}

static int lua_gx_MenuItem_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_isEnabled", "gx.MenuItem:isEnabled", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:isEnabled", argc, 0);
}

static int lua_gx_MenuItem_selected(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_selected", "gx.MenuItem:selected", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->selected();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:selected", argc, 0);
}

static int lua_gx_MenuItem_isSelected(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_isSelected", "gx.MenuItem:isSelected", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isSelected()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:isSelected", argc, 0);
}

static int lua_gx_MenuItem_unselected(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_unselected", "gx.MenuItem:unselected", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unselected();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:unselected", argc, 0);
}

static int lua_gx_MenuItem_rect(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItem*>(gx::luaSelfOfType(L, "gx.MenuItem"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItem_rect", "gx.MenuItem:rect", "gx.MenuItem");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->rect());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItem:rect", argc, 0);
}

int register_cc_MenuItem(lua_State* L) {
  tolua_usertype(L, "gx.MenuItem");
  gx::luaDeclareClass(L, "MenuItem", "gx.MenuItem", "gx.Node", nullptr);
  tolua_beginmodule(L, "MenuItem");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItem_constructor>);
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_MenuItem_setEnabled>);
  gx::luaClassFunction(L, "activate", gx::luaGuarded<lua_gx_MenuItem_activate>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_MenuItem_isEnabled>);
  gx::luaClassFunction(L, "selected", gx::luaGuarded<lua_gx_MenuItem_selected>);
  gx::luaClassFunction(L, "isSelected", gx::luaGuarded<lua_gx_MenuItem_isSelected>);
  gx::luaClassFunction(L, "unselected", gx::luaGuarded<lua_gx_MenuItem_unselected>);
  gx::luaClassFunction(L, "rect", gx::luaGuarded<lua_gx_MenuItem_rect>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItem>("MenuItem", "gx.MenuItem");
  return 1;
}

static int lua_gx_MenuItemLabel_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItemLabel();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItemLabel", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:MenuItemLabel", argc, 0);
}

static int lua_gx_MenuItemLabel_setLabel(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_setLabel", "gx.MenuItemLabel:setLabel", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.MenuItemLabel:setLabel") && ok;
      if (ok) {
        cobj->setLabel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemLabel_setLabel", "gx.MenuItemLabel:setLabel", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:setLabel", argc, 1);
}

static int lua_gx_MenuItemLabel_getString(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_getString", "gx.MenuItemLabel:getString", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:getString", argc, 0);
}

static int lua_gx_MenuItemLabel_getDisabledColor(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_getDisabledColor", "gx.MenuItemLabel:getDisabledColor", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getDisabledColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:getDisabledColor", argc, 0);
}

static int lua_gx_MenuItemLabel_setString(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_setString", "gx.MenuItemLabel:setString", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.MenuItemLabel:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemLabel_setString", "gx.MenuItemLabel:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:setString", argc, 1);
}

static int lua_gx_MenuItemLabel_initWithLabel(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_initWithLabel", "gx.MenuItemLabel:initWithLabel", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.MenuItemLabel:initWithLabel") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithLabel(arg1, {})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemLabel_initWithLabel", "gx.MenuItemLabel:initWithLabel", "gx.Node,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:initWithLabel", argc, 2);
}

static int lua_gx_MenuItemLabel_setDisabledColor(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_setDisabledColor", "gx.MenuItemLabel:setDisabledColor", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.MenuItemLabel:setDisabledColor") && ok;
      if (ok) {
        cobj->setDisabledColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemLabel_setDisabledColor", "gx.MenuItemLabel:setDisabledColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:setDisabledColor", argc, 1);
}

static int lua_gx_MenuItemLabel_getLabel(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemLabel*>(gx::luaSelfOfType(L, "gx.MenuItemLabel"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemLabel_getLabel", "gx.MenuItemLabel:getLabel", "gx.MenuItemLabel");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getLabel());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemLabel:getLabel", argc, 0);
}

int register_cc_MenuItemLabel(lua_State* L) {
  tolua_usertype(L, "gx.MenuItemLabel");
  gx::luaDeclareClass(L, "MenuItemLabel", "gx.MenuItemLabel", "gx.MenuItem", nullptr);
  tolua_beginmodule(L, "MenuItemLabel");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItemLabel_constructor>);
  gx::luaClassFunction(L, "setLabel", gx::luaGuarded<lua_gx_MenuItemLabel_setLabel>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_MenuItemLabel_getString>);
  gx::luaClassFunction(L, "getDisabledColor", gx::luaGuarded<lua_gx_MenuItemLabel_getDisabledColor>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_MenuItemLabel_setString>);
  gx::luaClassFunction(L, "initWithLabel", gx::luaGuarded<lua_gx_MenuItemLabel_initWithLabel>);
  gx::luaClassFunction(L, "setDisabledColor", gx::luaGuarded<lua_gx_MenuItemLabel_setDisabledColor>);
  gx::luaClassFunction(L, "getLabel", gx::luaGuarded<lua_gx_MenuItemLabel_getLabel>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItemLabel>("MenuItemLabel", "gx.MenuItemLabel");
  return 1;
}

static int lua_gx_MenuItemAtlasFont_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItemAtlasFont();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItemAtlasFont", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemAtlasFont:MenuItemAtlasFont", argc, 0);
}

static int lua_gx_MenuItemAtlasFont_initWithString(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemAtlasFont*>(gx::luaSelfOfType(L, "gx.MenuItemAtlasFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemAtlasFont_initWithString", "gx.MenuItemAtlasFont:initWithString", "gx.MenuItemAtlasFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    {
      std::string arg1{};
      std::string arg2{};
      int32_t arg3{};
      int32_t arg4{};
      int32_t arg5{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.MenuItemAtlasFont:initWithString") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.MenuItemAtlasFont:initWithString") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gx.MenuItemAtlasFont:initWithString") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gx.MenuItemAtlasFont:initWithString") && ok;
      ok = luaconv_read_int32(L, 6, &arg5, "gx.MenuItemAtlasFont:initWithString") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithString(arg1,arg2,arg3,arg4,static_cast<char>(static_cast<uint8_t>(arg5&0xff)),{})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemAtlasFont_initWithString", "gx.MenuItemAtlasFont:initWithString", "string,string,int,int,int,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemAtlasFont:initWithString", argc, 6);
}

int register_cc_MenuItemAtlasFont(lua_State* L) {
  tolua_usertype(L, "gx.MenuItemAtlasFont");
  gx::luaDeclareClass(L, "MenuItemAtlasFont", "gx.MenuItemAtlasFont", "gx.MenuItemLabel", nullptr);
  tolua_beginmodule(L, "MenuItemAtlasFont");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItemAtlasFont_constructor>);
  gx::luaClassFunction(L, "initWithString", gx::luaGuarded<lua_gx_MenuItemAtlasFont_initWithString>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItemAtlasFont>("MenuItemAtlasFont", "gx.MenuItemAtlasFont");
  return 1;
}

static int lua_gx_MenuItemFont_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItemFont();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItemFont", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemFont:MenuItemFont", argc, 0);
}

static int lua_gx_MenuItemFont_getFontNameObj(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemFont*>(gx::luaSelfOfType(L, "gx.MenuItemFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemFont_getFontNameObj", "gx.MenuItemFont:getFontNameObj", "gx.MenuItemFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFontNameObj());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemFont:getFontNameObj", argc, 0);
}

static int lua_gx_MenuItemFont_setFontNameObj(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemFont*>(gx::luaSelfOfType(L, "gx.MenuItemFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemFont_setFontNameObj", "gx.MenuItemFont:setFontNameObj", "gx.MenuItemFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.MenuItemFont:setFontNameObj") && ok;
      if (ok) {
        cobj->setFontNameObj(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemFont_setFontNameObj", "gx.MenuItemFont:setFontNameObj", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemFont:setFontNameObj", argc, 1);
}

static int lua_gx_MenuItemFont_initWithString(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemFont*>(gx::luaSelfOfType(L, "gx.MenuItemFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemFont_initWithString", "gx.MenuItemFont:initWithString", "gx.MenuItemFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.MenuItemFont:initWithString") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithString(arg1, {})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemFont_initWithString", "gx.MenuItemFont:initWithString", "string,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemFont:initWithString", argc, 2);
}

static int lua_gx_MenuItemFont_getFontSizeObj(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemFont*>(gx::luaSelfOfType(L, "gx.MenuItemFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemFont_getFontSizeObj", "gx.MenuItemFont:getFontSizeObj", "gx.MenuItemFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFontSizeObj()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemFont:getFontSizeObj", argc, 0);
}

static int lua_gx_MenuItemFont_setFontSizeObj(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemFont*>(gx::luaSelfOfType(L, "gx.MenuItemFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemFont_setFontSizeObj", "gx.MenuItemFont:setFontSizeObj", "gx.MenuItemFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.MenuItemFont:setFontSizeObj") && ok;
      if (ok) {
        cobj->setFontSizeObj(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemFont_setFontSizeObj", "gx.MenuItemFont:setFontSizeObj", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemFont:setFontSizeObj", argc, 1);
}

static int lua_gx_MenuItemFont_setFontName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.MenuItemFont:setFontName") && ok;
      if (ok) {
        gx::MenuItemFont::setFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemFont_setFontName", "gx.MenuItemFont:setFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.MenuItemFont:setFontName", argc, 1);
}

static int lua_gx_MenuItemFont_getFontSize(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(gx::MenuItemFont::getFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.MenuItemFont:getFontSize", argc, 0);
}

static int lua_gx_MenuItemFont_getFontName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, gx::MenuItemFont::getFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.MenuItemFont:getFontName", argc, 0);
}

static int lua_gx_MenuItemFont_setFontSize(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.MenuItemFont:setFontSize") && ok;
      if (ok) {
        gx::MenuItemFont::setFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemFont_setFontSize", "gx.MenuItemFont:setFontSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.MenuItemFont:setFontSize", argc, 1);
}

int register_cc_MenuItemFont(lua_State* L) {
  tolua_usertype(L, "gx.MenuItemFont");
  gx::luaDeclareClass(L, "MenuItemFont", "gx.MenuItemFont", "gx.MenuItemLabel", nullptr);
  tolua_beginmodule(L, "MenuItemFont");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItemFont_constructor>);
  gx::luaClassFunction(L, "getFontNameObj", gx::luaGuarded<lua_gx_MenuItemFont_getFontNameObj>);
  gx::luaClassFunction(L, "setFontNameObj", gx::luaGuarded<lua_gx_MenuItemFont_setFontNameObj>);
  gx::luaClassFunction(L, "initWithString", gx::luaGuarded<lua_gx_MenuItemFont_initWithString>);
  gx::luaClassFunction(L, "getFontSizeObj", gx::luaGuarded<lua_gx_MenuItemFont_getFontSizeObj>);
  gx::luaClassFunction(L, "setFontSizeObj", gx::luaGuarded<lua_gx_MenuItemFont_setFontSizeObj>);
  gx::luaClassFunction(L, "setFontName", gx::luaGuarded<lua_gx_MenuItemFont_setFontName>);
  gx::luaClassFunction(L, "getFontSize", gx::luaGuarded<lua_gx_MenuItemFont_getFontSize>);
  gx::luaClassFunction(L, "getFontName", gx::luaGuarded<lua_gx_MenuItemFont_getFontName>);
  gx::luaClassFunction(L, "setFontSize", gx::luaGuarded<lua_gx_MenuItemFont_setFontSize>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItemFont>("MenuItemFont", "gx.MenuItemFont");
  return 1;
}

static int lua_gx_MenuItemSprite_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItemSprite();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItemSprite", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:MenuItemSprite", argc, 0);
}

static int lua_gx_MenuItemSprite_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_setEnabled", "gx.MenuItemSprite:setEnabled", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.MenuItemSprite:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemSprite_setEnabled", "gx.MenuItemSprite:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:setEnabled", argc, 1);
}

static int lua_gx_MenuItemSprite_selected(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_selected", "gx.MenuItemSprite:selected", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->selected();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:selected", argc, 0);
}

static int lua_gx_MenuItemSprite_setNormalImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_setNormalImage", "gx.MenuItemSprite:setNormalImage", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.MenuItemSprite:setNormalImage") && ok;
      if (ok) {
        cobj->setNormalImage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemSprite_setNormalImage", "gx.MenuItemSprite:setNormalImage", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:setNormalImage", argc, 1);
}

static int lua_gx_MenuItemSprite_setDisabledImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_setDisabledImage", "gx.MenuItemSprite:setDisabledImage", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.MenuItemSprite:setDisabledImage") && ok;
      if (ok) {
        cobj->setDisabledImage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemSprite_setDisabledImage", "gx.MenuItemSprite:setDisabledImage", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:setDisabledImage", argc, 1);
}

static int lua_gx_MenuItemSprite_initWithNormalSprite(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_initWithNormalSprite", "gx.MenuItemSprite:initWithNormalSprite", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      gx::Node* arg1 = nullptr;
      gx::Node* arg2 = nullptr;
      gx::Node* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.MenuItemSprite:initWithNormalSprite") && ok;
      ok = luaconv_read_object(L, 3, "gx.Node", &arg2, "gx.MenuItemSprite:initWithNormalSprite") && ok;
      ok = luaconv_read_object(L, 4, "gx.Node", &arg3, "gx.MenuItemSprite:initWithNormalSprite") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithNormalSprite(arg1, arg2, arg3, {})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemSprite_initWithNormalSprite", "gx.MenuItemSprite:initWithNormalSprite", "gx.Node,gx.Node,gx.Node,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:initWithNormalSprite", argc, 4);
}

static int lua_gx_MenuItemSprite_setSelectedImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_setSelectedImage", "gx.MenuItemSprite:setSelectedImage", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.MenuItemSprite:setSelectedImage") && ok;
      if (ok) {
        cobj->setSelectedImage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemSprite_setSelectedImage", "gx.MenuItemSprite:setSelectedImage", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:setSelectedImage", argc, 1);
}

static int lua_gx_MenuItemSprite_getDisabledImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_getDisabledImage", "gx.MenuItemSprite:getDisabledImage", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getDisabledImage());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:getDisabledImage", argc, 0);
}

static int lua_gx_MenuItemSprite_getSelectedImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_getSelectedImage", "gx.MenuItemSprite:getSelectedImage", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getSelectedImage());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:getSelectedImage", argc, 0);
}

static int lua_gx_MenuItemSprite_getNormalImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_getNormalImage", "gx.MenuItemSprite:getNormalImage", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getNormalImage());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:getNormalImage", argc, 0);
}

static int lua_gx_MenuItemSprite_unselected(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemSprite*>(gx::luaSelfOfType(L, "gx.MenuItemSprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemSprite_unselected", "gx.MenuItemSprite:unselected", "gx.MenuItemSprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unselected();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemSprite:unselected", argc, 0);
}

int register_cc_MenuItemSprite(lua_State* L) {
  tolua_usertype(L, "gx.MenuItemSprite");
  gx::luaDeclareClass(L, "MenuItemSprite", "gx.MenuItemSprite", "gx.MenuItem", nullptr);
  tolua_beginmodule(L, "MenuItemSprite");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItemSprite_constructor>);
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_MenuItemSprite_setEnabled>);
  gx::luaClassFunction(L, "selected", gx::luaGuarded<lua_gx_MenuItemSprite_selected>);
  gx::luaClassFunction(L, "setNormalImage", gx::luaGuarded<lua_gx_MenuItemSprite_setNormalImage>);
  gx::luaClassFunction(L, "setDisabledImage", gx::luaGuarded<lua_gx_MenuItemSprite_setDisabledImage>);
  gx::luaClassFunction(L, "initWithNormalSprite", gx::luaGuarded<lua_gx_MenuItemSprite_initWithNormalSprite>);
  gx::luaClassFunction(L, "setSelectedImage", gx::luaGuarded<lua_gx_MenuItemSprite_setSelectedImage>);
  gx::luaClassFunction(L, "getDisabledImage", gx::luaGuarded<lua_gx_MenuItemSprite_getDisabledImage>);
  gx::luaClassFunction(L, "getSelectedImage", gx::luaGuarded<lua_gx_MenuItemSprite_getSelectedImage>);
  gx::luaClassFunction(L, "getNormalImage", gx::luaGuarded<lua_gx_MenuItemSprite_getNormalImage>);
  gx::luaClassFunction(L, "unselected", gx::luaGuarded<lua_gx_MenuItemSprite_unselected>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItemSprite>("MenuItemSprite", "gx.MenuItemSprite");
  return 1;
}

static int lua_gx_MenuItemImage_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItemImage();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItemImage", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemImage:MenuItemImage", argc, 0);
}

static int lua_gx_MenuItemImage_setDisabledSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemImage*>(gx::luaSelfOfType(L, "gx.MenuItemImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemImage_setDisabledSpriteFrame", "gx.MenuItemImage:setDisabledSpriteFrame", "gx.MenuItemImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.MenuItemImage:setDisabledSpriteFrame") && ok;
      if (ok) {
        cobj->setDisabledSpriteFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemImage_setDisabledSpriteFrame", "gx.MenuItemImage:setDisabledSpriteFrame", "gx.SpriteFrame");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemImage:setDisabledSpriteFrame", argc, 1);
}

static int lua_gx_MenuItemImage_setSelectedSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemImage*>(gx::luaSelfOfType(L, "gx.MenuItemImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemImage_setSelectedSpriteFrame", "gx.MenuItemImage:setSelectedSpriteFrame", "gx.MenuItemImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.MenuItemImage:setSelectedSpriteFrame") && ok;
      if (ok) {
        cobj->setSelectedSpriteFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemImage_setSelectedSpriteFrame", "gx.MenuItemImage:setSelectedSpriteFrame", "gx.SpriteFrame");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemImage:setSelectedSpriteFrame", argc, 1);
}

static int lua_gx_MenuItemImage_setNormalSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemImage*>(gx::luaSelfOfType(L, "gx.MenuItemImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemImage_setNormalSpriteFrame", "gx.MenuItemImage:setNormalSpriteFrame", "gx.MenuItemImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.MenuItemImage:setNormalSpriteFrame") && ok;
      if (ok) {
        cobj->setNormalSpriteFrame(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemImage_setNormalSpriteFrame", "gx.MenuItemImage:setNormalSpriteFrame", "gx.SpriteFrame");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemImage:setNormalSpriteFrame", argc, 1);
}

static int lua_gx_MenuItemImage_init(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemImage*>(gx::luaSelfOfType(L, "gx.MenuItemImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemImage_init", "gx.MenuItemImage:init", "gx.MenuItemImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->init()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemImage:init", argc, 0);
}

static int lua_gx_MenuItemImage_initWithNormalImage(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemImage*>(gx::luaSelfOfType(L, "gx.MenuItemImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemImage_initWithNormalImage", "gx.MenuItemImage:initWithNormalImage", "gx.MenuItemImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.MenuItemImage:initWithNormalImage") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.MenuItemImage:initWithNormalImage") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gx.MenuItemImage:initWithNormalImage") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithNormalImage(arg1, arg2, arg3, {})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemImage_initWithNormalImage", "gx.MenuItemImage:initWithNormalImage", "string,string,string,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemImage:initWithNormalImage", argc, 4);
}

int register_cc_MenuItemImage(lua_State* L) {
  tolua_usertype(L, "gx.MenuItemImage");
  gx::luaDeclareClass(L, "MenuItemImage", "gx.MenuItemImage", "gx.MenuItemSprite", nullptr);
  tolua_beginmodule(L, "MenuItemImage");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItemImage_constructor>);
  gx::luaClassFunction(L, "setDisabledSpriteFrame", gx::luaGuarded<lua_gx_MenuItemImage_setDisabledSpriteFrame>);
  gx::luaClassFunction(L, "setSelectedSpriteFrame", gx::luaGuarded<lua_gx_MenuItemImage_setSelectedSpriteFrame>);
  gx::luaClassFunction(L, "setNormalSpriteFrame", gx::luaGuarded<lua_gx_MenuItemImage_setNormalSpriteFrame>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_MenuItemImage_init>);
  gx::luaClassFunction(L, "initWithNormalImage", gx::luaGuarded<lua_gx_MenuItemImage_initWithNormalImage>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItemImage>("MenuItemImage", "gx.MenuItemImage");
  return 1;
}

static int lua_gx_MenuItemToggle_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::MenuItemToggle();
    made->autorelease();
    luaconv_push_object(L, "gx.MenuItemToggle", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:MenuItemToggle", argc, 0);
}

static int lua_gx_MenuItemToggle_setSubItems(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemToggle*>(gx::luaSelfOfType(L, "gx.MenuItemToggle"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemToggle_setSubItems", "gx.MenuItemToggle:setSubItems", "gx.MenuItemToggle");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::MenuItem*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.MenuItem", &arg1, "gx.MenuItemToggle:setSubItems") && ok;
      if (ok) {
        cobj->setSubItems(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemToggle_setSubItems", "gx.MenuItemToggle:setSubItems", "gx.MenuItem array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:setSubItems", argc, 1);
}

static int lua_gx_MenuItemToggle_initWithItem(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemToggle*>(gx::luaSelfOfType(L, "gx.MenuItemToggle"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemToggle_initWithItem", "gx.MenuItemToggle:initWithItem", "gx.MenuItemToggle");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::MenuItem* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.MenuItem", &arg1, "gx.MenuItemToggle:initWithItem") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithItem(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemToggle_initWithItem", "gx.MenuItemToggle:initWithItem", "gx.MenuItem");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:initWithItem", argc, 1);
}

static int lua_gx_MenuItemToggle_getSelectedIndex(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemToggle*>(gx::luaSelfOfType(L, "gx.MenuItemToggle"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemToggle_getSelectedIndex", "gx.MenuItemToggle:getSelectedIndex", "gx.MenuItemToggle");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSelectedIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:getSelectedIndex", argc, 0);
}

static int lua_gx_MenuItemToggle_addSubItem(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemToggle*>(gx::luaSelfOfType(L, "gx.MenuItemToggle"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemToggle_addSubItem", "gx.MenuItemToggle:addSubItem", "gx.MenuItemToggle");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::MenuItem* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.MenuItem", &arg1, "gx.MenuItemToggle:addSubItem") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->addSubItem(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemToggle_addSubItem", "gx.MenuItemToggle:addSubItem", "gx.MenuItem!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:addSubItem", argc, 1);
}

static int lua_gx_MenuItemToggle_getSelectedItem(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemToggle*>(gx::luaSelfOfType(L, "gx.MenuItemToggle"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemToggle_getSelectedItem", "gx.MenuItemToggle:getSelectedItem", "gx.MenuItemToggle");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.MenuItem", cobj->getSelectedItem());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:getSelectedItem", argc, 0);
}

static int lua_gx_MenuItemToggle_setSelectedIndex(lua_State* L) {
  auto* cobj = static_cast<gx::MenuItemToggle*>(gx::luaSelfOfType(L, "gx.MenuItemToggle"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_MenuItemToggle_setSelectedIndex", "gx.MenuItemToggle:setSelectedIndex", "gx.MenuItemToggle");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint32_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint32(L, 2, &arg1, "gx.MenuItemToggle:setSelectedIndex") && ok;
      if (ok) {
        cobj->setSelectedIndex(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_MenuItemToggle_setSelectedIndex", "gx.MenuItemToggle:setSelectedIndex", "uint");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.MenuItemToggle:setSelectedIndex", argc, 1);
}

int register_cc_MenuItemToggle(lua_State* L) {
  tolua_usertype(L, "gx.MenuItemToggle");
  gx::luaDeclareClass(L, "MenuItemToggle", "gx.MenuItemToggle", "gx.MenuItem", nullptr);
  tolua_beginmodule(L, "MenuItemToggle");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_MenuItemToggle_constructor>);
  gx::luaClassFunction(L, "setSubItems", gx::luaGuarded<lua_gx_MenuItemToggle_setSubItems>);
  gx::luaClassFunction(L, "initWithItem", gx::luaGuarded<lua_gx_MenuItemToggle_initWithItem>);
  gx::luaClassFunction(L, "getSelectedIndex", gx::luaGuarded<lua_gx_MenuItemToggle_getSelectedIndex>);
  gx::luaClassFunction(L, "addSubItem", gx::luaGuarded<lua_gx_MenuItemToggle_addSubItem>);
  gx::luaClassFunction(L, "getSelectedItem", gx::luaGuarded<lua_gx_MenuItemToggle_getSelectedItem>);
  gx::luaClassFunction(L, "setSelectedIndex", gx::luaGuarded<lua_gx_MenuItemToggle_setSelectedIndex>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::MenuItemToggle>("MenuItemToggle", "gx.MenuItemToggle");
  return 1;
}

static int lua_gx_Menu_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::Menu();
    made->autorelease();
    luaconv_push_object(L, "gx.Menu", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:Menu", argc, 0);
}

static int lua_gx_Menu_initWithArray(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_initWithArray", "gx.Menu:initWithArray", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::MenuItem*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gx.MenuItem", &arg1, "gx.Menu:initWithArray") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithArray(gx::luaconv::objectVectorArgument(arg1))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Menu_initWithArray", "gx.Menu:initWithArray", "gx.MenuItem array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:initWithArray", argc, 1);
}

static int lua_gx_Menu_setEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_setEnabled", "gx.Menu:setEnabled", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.Menu:setEnabled") && ok;
      if (ok) {
        cobj->setEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Menu_setEnabled", "gx.Menu:setEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:setEnabled", argc, 1);
}

static int lua_gx_Menu_alignItemsVertically(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_alignItemsVertically", "gx.Menu:alignItemsVertically", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->alignItemsVertically();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:alignItemsVertically", argc, 0);
}

static int lua_gx_Menu_isEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_isEnabled", "gx.Menu:isEnabled", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:isEnabled", argc, 0);
}

static int lua_gx_Menu_alignItemsHorizontallyWithPadding(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_alignItemsHorizontallyWithPadding", "gx.Menu:alignItemsHorizontallyWithPadding", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Menu:alignItemsHorizontallyWithPadding") && ok;
      if (ok) {
        cobj->alignItemsHorizontallyWithPadding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Menu_alignItemsHorizontallyWithPadding", "gx.Menu:alignItemsHorizontallyWithPadding", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:alignItemsHorizontallyWithPadding", argc, 1);
}

static int lua_gx_Menu_alignItemsVerticallyWithPadding(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_alignItemsVerticallyWithPadding", "gx.Menu:alignItemsVerticallyWithPadding", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.Menu:alignItemsVerticallyWithPadding") && ok;
      if (ok) {
        cobj->alignItemsVerticallyWithPadding(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Menu_alignItemsVerticallyWithPadding", "gx.Menu:alignItemsVerticallyWithPadding", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:alignItemsVerticallyWithPadding", argc, 1);
}

static int lua_gx_Menu_alignItemsHorizontally(lua_State* L) {
  auto* cobj = static_cast<gx::Menu*>(gx::luaSelfOfType(L, "gx.Menu"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Menu_alignItemsHorizontally", "gx.Menu:alignItemsHorizontally", "gx.Menu");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->alignItemsHorizontally();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Menu:alignItemsHorizontally", argc, 0);
}

int register_cc_Menu(lua_State* L) {
  tolua_usertype(L, "gx.Menu");
  gx::luaDeclareClass(L, "Menu", "gx.Menu", "gx.Layer", nullptr);
  tolua_beginmodule(L, "Menu");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_Menu_constructor>);
  gx::luaClassFunction(L, "initWithArray", gx::luaGuarded<lua_gx_Menu_initWithArray>);
  gx::luaClassFunction(L, "setEnabled", gx::luaGuarded<lua_gx_Menu_setEnabled>);
  gx::luaClassFunction(L, "alignItemsVertically", gx::luaGuarded<lua_gx_Menu_alignItemsVertically>);
  gx::luaClassFunction(L, "isEnabled", gx::luaGuarded<lua_gx_Menu_isEnabled>);
  gx::luaClassFunction(L, "alignItemsHorizontallyWithPadding", gx::luaGuarded<lua_gx_Menu_alignItemsHorizontallyWithPadding>);
  gx::luaClassFunction(L, "alignItemsVerticallyWithPadding", gx::luaGuarded<lua_gx_Menu_alignItemsVerticallyWithPadding>);
  gx::luaClassFunction(L, "alignItemsHorizontally", gx::luaGuarded<lua_gx_Menu_alignItemsHorizontally>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Menu>("Menu", "gx.Menu");
  return 1;
}

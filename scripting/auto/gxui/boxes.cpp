// generated from bindings/gxui/boxes.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Size.h"
#include "ui/Box.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_RelativeBox_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RelativeBox();
    made->autorelease();
    luaconv_push_object(L, "gxui.RelativeBox", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeBox:RelativeBox", argc, 0);
}

static int lua_gx_ui_RelativeBox_initWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeBox*>(gx::luaSelfOfType(L, "gxui.RelativeBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeBox_initWithSize", "gxui.RelativeBox:initWithSize", "gxui.RelativeBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.RelativeBox:initWithSize") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSize(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RelativeBox_initWithSize", "gxui.RelativeBox:initWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeBox:initWithSize", argc, 1);
}

static int lua_gx_ui_RelativeBox_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.RelativeBox:create")) {
      luaconv_push_object(L, "gxui.RelativeBox", gx::ui::RelativeBox::create(arg1));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.RelativeBox", gx::ui::RelativeBox::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.RelativeBox:create", argc, 0, "Size|");
}

int register_gx_ui_RelativeBox(lua_State* L) {
  tolua_usertype(L, "gxui.RelativeBox");
  gx::luaDeclareClass(L, "RelativeBox", "gxui.RelativeBox", "gxui.Layout", nullptr);
  tolua_beginmodule(L, "RelativeBox");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RelativeBox_constructor>);
  gx::luaClassFunction(L, "initWithSize", gx::luaGuarded<lua_gx_ui_RelativeBox_initWithSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RelativeBox_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RelativeBox>("RelativeBox", "gxui.RelativeBox");
  return 1;
}

static int lua_gx_ui_VBox_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::VBox();
    made->autorelease();
    luaconv_push_object(L, "gxui.VBox", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.VBox:VBox", argc, 0);
}

static int lua_gx_ui_VBox_initWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::VBox*>(gx::luaSelfOfType(L, "gxui.VBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_VBox_initWithSize", "gxui.VBox:initWithSize", "gxui.VBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.VBox:initWithSize") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSize(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_VBox_initWithSize", "gxui.VBox:initWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.VBox:initWithSize", argc, 1);
}

static int lua_gx_ui_VBox_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.VBox:create")) {
      luaconv_push_object(L, "gxui.VBox", gx::ui::VBox::create(arg1));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.VBox", gx::ui::VBox::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.VBox:create", argc, 0, "Size|");
}

int register_gx_ui_VBox(lua_State* L) {
  tolua_usertype(L, "gxui.VBox");
  gx::luaDeclareClass(L, "VBox", "gxui.VBox", "gxui.Layout", nullptr);
  tolua_beginmodule(L, "VBox");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_VBox_constructor>);
  gx::luaClassFunction(L, "initWithSize", gx::luaGuarded<lua_gx_ui_VBox_initWithSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_VBox_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::VBox>("VBox", "gxui.VBox");
  return 1;
}

static int lua_gx_ui_HBox_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::HBox();
    made->autorelease();
    luaconv_push_object(L, "gxui.HBox", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.HBox:HBox", argc, 0);
}

static int lua_gx_ui_HBox_initWithSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::HBox*>(gx::luaSelfOfType(L, "gxui.HBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_HBox_initWithSize", "gxui.HBox:initWithSize", "gxui.HBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.HBox:initWithSize") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSize(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_HBox_initWithSize", "gxui.HBox:initWithSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.HBox:initWithSize", argc, 1);
}

static int lua_gx_ui_HBox_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.HBox:create")) {
      luaconv_push_object(L, "gxui.HBox", gx::ui::HBox::create(arg1));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.HBox", gx::ui::HBox::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.HBox:create", argc, 0, "Size|");
}

int register_gx_ui_HBox(lua_State* L) {
  tolua_usertype(L, "gxui.HBox");
  gx::luaDeclareClass(L, "HBox", "gxui.HBox", "gxui.Layout", nullptr);
  tolua_beginmodule(L, "HBox");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_HBox_constructor>);
  gx::luaClassFunction(L, "initWithSize", gx::luaGuarded<lua_gx_ui_HBox_initWithSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_HBox_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::HBox>("HBox", "gxui.HBox");
  return 1;
}

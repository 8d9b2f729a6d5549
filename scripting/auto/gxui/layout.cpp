// generated from bindings/gxui/layout.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "ui/Layout.h"
#include "ui/LayoutParameter.h"
#include "ui/RenderResource.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_LayoutParameter_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::LayoutParameter();
    made->autorelease();
    luaconv_push_object(L, "gxui.LayoutParameter", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutParameter:LayoutParameter", argc, 0);
}

static int lua_gx_ui_LayoutParameter_clone(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutParameter*>(gx::luaSelfOfType(L, "gxui.LayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutParameter_clone", "gxui.LayoutParameter:clone", "gxui.LayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.LayoutParameter", cobj->clone());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutParameter:clone", argc, 0);
}

static int lua_gx_ui_LayoutParameter_getLayoutType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutParameter*>(gx::luaSelfOfType(L, "gxui.LayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutParameter_getLayoutType", "gxui.LayoutParameter:getLayoutType", "gxui.LayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getLayoutType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutParameter:getLayoutType", argc, 0);
}

static int lua_gx_ui_LayoutParameter_createCloneInstance(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutParameter*>(gx::luaSelfOfType(L, "gxui.LayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutParameter_createCloneInstance", "gxui.LayoutParameter:createCloneInstance", "gxui.LayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.LayoutParameter", cobj->createCloneInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutParameter:createCloneInstance", argc, 0);
}

static int lua_gx_ui_LayoutParameter_copyProperties(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutParameter*>(gx::luaSelfOfType(L, "gxui.LayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutParameter_copyProperties", "gxui.LayoutParameter:copyProperties", "gxui.LayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::LayoutParameter* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.LayoutParameter", &arg1, "gxui.LayoutParameter:copyProperties") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->copyProperties(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutParameter_copyProperties", "gxui.LayoutParameter:copyProperties", "gxui.LayoutParameter!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutParameter:copyProperties", argc, 1);
}

static int lua_gx_ui_LayoutParameter_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.LayoutParameter", gx::ui::LayoutParameter::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.LayoutParameter:create", argc, 0);
}

int register_gx_ui_LayoutParameter(lua_State* L) {
  tolua_usertype(L, "gxui.LayoutParameter");
  gx::luaDeclareClass(L, "LayoutParameter", "gxui.LayoutParameter", "gx.Ref", nullptr);
  tolua_beginmodule(L, "LayoutParameter");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_LayoutParameter_constructor>);
  gx::luaClassFunction(L, "clone", gx::luaGuarded<lua_gx_ui_LayoutParameter_clone>);
  gx::luaClassFunction(L, "getLayoutType", gx::luaGuarded<lua_gx_ui_LayoutParameter_getLayoutType>);
  gx::luaClassFunction(L, "createCloneInstance", gx::luaGuarded<lua_gx_ui_LayoutParameter_createCloneInstance>);
  gx::luaClassFunction(L, "copyProperties", gx::luaGuarded<lua_gx_ui_LayoutParameter_copyProperties>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_LayoutParameter_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::LayoutParameter>("LayoutParameter", "gxui.LayoutParameter");
  return 1;
}

static int lua_gx_ui_LinearLayoutParameter_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::LinearLayoutParameter();
    made->autorelease();
    luaconv_push_object(L, "gxui.LinearLayoutParameter", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LinearLayoutParameter:LinearLayoutParameter", argc, 0);
}

static int lua_gx_ui_LinearLayoutParameter_setGravity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LinearLayoutParameter*>(gx::luaSelfOfType(L, "gxui.LinearLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LinearLayoutParameter_setGravity", "gxui.LinearLayoutParameter:setGravity", "gxui.LinearLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.LinearLayoutParameter:setGravity") && ok;
      if (ok) {
        cobj->setGravity(static_cast<gx::ui::LinearLayoutParameter::LinearGravity>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LinearLayoutParameter_setGravity", "gxui.LinearLayoutParameter:setGravity", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LinearLayoutParameter:setGravity", argc, 1);
}

static int lua_gx_ui_LinearLayoutParameter_getGravity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LinearLayoutParameter*>(gx::luaSelfOfType(L, "gxui.LinearLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LinearLayoutParameter_getGravity", "gxui.LinearLayoutParameter:getGravity", "gxui.LinearLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getGravity())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LinearLayoutParameter:getGravity", argc, 0);
}

static int lua_gx_ui_LinearLayoutParameter_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.LinearLayoutParameter", gx::ui::LinearLayoutParameter::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.LinearLayoutParameter:create", argc, 0);
}

int register_gx_ui_LinearLayoutParameter(lua_State* L) {
  tolua_usertype(L, "gxui.LinearLayoutParameter");
  gx::luaDeclareClass(L, "LinearLayoutParameter", "gxui.LinearLayoutParameter", "gxui.LayoutParameter", nullptr);
  tolua_beginmodule(L, "LinearLayoutParameter");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_LinearLayoutParameter_constructor>);
  gx::luaClassFunction(L, "setGravity", gx::luaGuarded<lua_gx_ui_LinearLayoutParameter_setGravity>);
  gx::luaClassFunction(L, "getGravity", gx::luaGuarded<lua_gx_ui_LinearLayoutParameter_getGravity>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_LinearLayoutParameter_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::LinearLayoutParameter>("LinearLayoutParameter", "gxui.LinearLayoutParameter");
  return 1;
}

static int lua_gx_ui_RelativeLayoutParameter_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RelativeLayoutParameter();
    made->autorelease();
    luaconv_push_object(L, "gxui.RelativeLayoutParameter", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:RelativeLayoutParameter", argc, 0);
}

static int lua_gx_ui_RelativeLayoutParameter_setAlign(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeLayoutParameter*>(gx::luaSelfOfType(L, "gxui.RelativeLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeLayoutParameter_setAlign", "gxui.RelativeLayoutParameter:setAlign", "gxui.RelativeLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RelativeLayoutParameter:setAlign") && ok;
      if (ok) {
        cobj->setAlign(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RelativeLayoutParameter_setAlign", "gxui.RelativeLayoutParameter:setAlign", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:setAlign", argc, 1);
}

static int lua_gx_ui_RelativeLayoutParameter_setRelativeToWidgetName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeLayoutParameter*>(gx::luaSelfOfType(L, "gxui.RelativeLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeLayoutParameter_setRelativeToWidgetName", "gxui.RelativeLayoutParameter:setRelativeToWidgetName", "gxui.RelativeLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RelativeLayoutParameter:setRelativeToWidgetName") && ok;
      if (ok) {
        cobj->setRelativeToWidgetName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RelativeLayoutParameter_setRelativeToWidgetName", "gxui.RelativeLayoutParameter:setRelativeToWidgetName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:setRelativeToWidgetName", argc, 1);
}

static int lua_gx_ui_RelativeLayoutParameter_getRelativeName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeLayoutParameter*>(gx::luaSelfOfType(L, "gxui.RelativeLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeLayoutParameter_getRelativeName", "gxui.RelativeLayoutParameter:getRelativeName", "gxui.RelativeLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getRelativeName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:getRelativeName", argc, 0);
}

static int lua_gx_ui_RelativeLayoutParameter_getRelativeToWidgetName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeLayoutParameter*>(gx::luaSelfOfType(L, "gxui.RelativeLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeLayoutParameter_getRelativeToWidgetName", "gxui.RelativeLayoutParameter:getRelativeToWidgetName", "gxui.RelativeLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getRelativeToWidgetName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:getRelativeToWidgetName", argc, 0);
}

static int lua_gx_ui_RelativeLayoutParameter_setRelativeName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeLayoutParameter*>(gx::luaSelfOfType(L, "gxui.RelativeLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeLayoutParameter_setRelativeName", "gxui.RelativeLayoutParameter:setRelativeName", "gxui.RelativeLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RelativeLayoutParameter:setRelativeName") && ok;
      if (ok) {
        cobj->setRelativeName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RelativeLayoutParameter_setRelativeName", "gxui.RelativeLayoutParameter:setRelativeName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:setRelativeName", argc, 1);
}

static int lua_gx_ui_RelativeLayoutParameter_getAlign(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RelativeLayoutParameter*>(gx::luaSelfOfType(L, "gxui.RelativeLayoutParameter"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RelativeLayoutParameter_getAlign", "gxui.RelativeLayoutParameter:getAlign", "gxui.RelativeLayoutParameter");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAlign()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RelativeLayoutParameter:getAlign", argc, 0);
}

static int lua_gx_ui_RelativeLayoutParameter_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.RelativeLayoutParameter", gx::ui::RelativeLayoutParameter::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RelativeLayoutParameter:create", argc, 0);
}

int register_gx_ui_RelativeLayoutParameter(lua_State* L) {
  tolua_usertype(L, "gxui.RelativeLayoutParameter");
  gx::luaDeclareClass(L, "RelativeLayoutParameter", "gxui.RelativeLayoutParameter", "gxui.LayoutParameter", nullptr);
  tolua_beginmodule(L, "RelativeLayoutParameter");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_constructor>);
  gx::luaClassFunction(L, "setAlign", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_setAlign>);
  gx::luaClassFunction(L, "setRelativeToWidgetName", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_setRelativeToWidgetName>);
  gx::luaClassFunction(L, "getRelativeName", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_getRelativeName>);
  gx::luaClassFunction(L, "getRelativeToWidgetName", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_getRelativeToWidgetName>);
  gx::luaClassFunction(L, "setRelativeName", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_setRelativeName>);
  gx::luaClassFunction(L, "getAlign", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_getAlign>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RelativeLayoutParameter_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RelativeLayoutParameter>("RelativeLayoutParameter", "gxui.RelativeLayoutParameter");
  return 1;
}

static int lua_gx_ui_Layout_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::Layout>();
    made->autorelease();
    luaconv_push_object(L, "gxui.Layout", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:Layout", argc, 0);
}

static int lua_gx_ui_Layout_setBackGroundColorVector(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundColorVector", "gxui.Layout:setBackGroundColorVector", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.Layout:setBackGroundColorVector") && ok;
      if (ok) {
        cobj->setBackGroundColorVector(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundColorVector", "gxui.Layout:setBackGroundColorVector", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundColorVector", argc, 1);
}

static int lua_gx_ui_Layout_setClippingType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setClippingType", "gxui.Layout:setClippingType", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Layout:setClippingType") && ok;
      if (ok) {
        cobj->setClippingType(static_cast<gx::ui::Layout::ClippingType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setClippingType", "gxui.Layout:setClippingType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setClippingType", argc, 1);
}

static int lua_gx_ui_Layout_setBackGroundColorType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundColorType", "gxui.Layout:setBackGroundColorType", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Layout:setBackGroundColorType") && ok;
      if (ok) {
        cobj->setBackGroundColorType(static_cast<gx::ui::Layout::BackGroundColorType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundColorType", "gxui.Layout:setBackGroundColorType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundColorType", argc, 1);
}

static int lua_gx_ui_Layout_setLoopFocus(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setLoopFocus", "gxui.Layout:setLoopFocus", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Layout:setLoopFocus") && ok;
      if (ok) {
        cobj->setLoopFocus(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setLoopFocus", "gxui.Layout:setLoopFocus", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setLoopFocus", argc, 1);
}

static int lua_gx_ui_Layout_setBackGroundImageColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundImageColor", "gxui.Layout:setBackGroundImageColor", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gxui.Layout:setBackGroundImageColor") && ok;
      if (ok) {
        cobj->setBackGroundImageColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundImageColor", "gxui.Layout:setBackGroundImageColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundImageColor", argc, 1);
}

static int lua_gx_ui_Layout_getBackGroundColorVector(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundColorVector", "gxui.Layout:getBackGroundColorVector", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getBackGroundColorVector());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundColorVector", argc, 0);
}

static int lua_gx_ui_Layout_getAutoLayoutSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getAutoLayoutSize", "gxui.Layout:getAutoLayoutSize", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getAutoLayoutSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getAutoLayoutSize", argc, 0);
}

static int lua_gx_ui_Layout_getClippingType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getClippingType", "gxui.Layout:getClippingType", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getClippingType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getClippingType", argc, 0);
}

static int lua_gx_ui_Layout_getRenderFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getRenderFile", "gxui.Layout:getRenderFile", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getRenderFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getRenderFile", argc, 0);
}

static int lua_gx_ui_Layout_isLoopFocus(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_isLoopFocus", "gxui.Layout:isLoopFocus", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isLoopFocus()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:isLoopFocus", argc, 0);
}

static int lua_gx_ui_Layout_removeBackGroundImage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_removeBackGroundImage", "gxui.Layout:removeBackGroundImage", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeBackGroundImage();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:removeBackGroundImage", argc, 0);
}

static int lua_gx_ui_Layout_getBackGroundColorOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundColorOpacity", "gxui.Layout:getBackGroundColorOpacity", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBackGroundColorOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundColorOpacity", argc, 0);
}

static int lua_gx_ui_Layout_isClippingEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_isClippingEnabled", "gxui.Layout:isClippingEnabled", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isClippingEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:isClippingEnabled", argc, 0);
}

static int lua_gx_ui_Layout_setBackGroundImageOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundImageOpacity", "gxui.Layout:setBackGroundImageOpacity", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gxui.Layout:setBackGroundImageOpacity") && ok;
      if (ok) {
        cobj->setBackGroundImageOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundImageOpacity", "gxui.Layout:setBackGroundImageOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundImageOpacity", argc, 1);
}

static int lua_gx_ui_Layout_setBackGroundImage(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundImage", "gxui.Layout:setBackGroundImage", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Layout:setBackGroundImage") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Layout:setBackGroundImage")) && ok;
      if (ok) {
        cobj->setBackGroundImage(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundImage", "gxui.Layout:setBackGroundImage", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundImage", argc, 1);
}

static int lua_gx_ui_Layout_setBackGroundColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundColor", "gxui.Layout:setBackGroundColor", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Color3B arg1{};
    gx::Color3B arg2{};
    if (luaconv_read_color3b(L, 2, &arg1, "gxui.Layout:setBackGroundColor") && luaconv_read_color3b(L, 3, &arg2, "gxui.Layout:setBackGroundColor")) {
      cobj->setBackGroundColor(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color3B arg1{};
    if (luaconv_read_color3b(L, 2, &arg1, "gxui.Layout:setBackGroundColor")) {
      cobj->setBackGroundColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundColor", argc, 1, "Color3B,Color3B|Color3B");
}

static int lua_gx_ui_Layout_requestDoLayout(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_requestDoLayout", "gxui.Layout:requestDoLayout", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->requestDoLayout();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:requestDoLayout", argc, 0);
}

static int lua_gx_ui_Layout_getBackGroundImageCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundImageCapInsets", "gxui.Layout:getBackGroundImageCapInsets", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getBackGroundImageCapInsets());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundImageCapInsets", argc, 0);
}

static int lua_gx_ui_Layout_getBackGroundColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundColor", "gxui.Layout:getBackGroundColor", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getBackGroundColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundColor", argc, 0);
}

static int lua_gx_ui_Layout_setClippingEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setClippingEnabled", "gxui.Layout:setClippingEnabled", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Layout:setClippingEnabled") && ok;
      if (ok) {
        cobj->setClippingEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setClippingEnabled", "gxui.Layout:setClippingEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setClippingEnabled", argc, 1);
}

static int lua_gx_ui_Layout_getBackGroundImageColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundImageColor", "gxui.Layout:getBackGroundImageColor", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getBackGroundImageColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundImageColor", argc, 0);
}

static int lua_gx_ui_Layout_isBackGroundImageScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_isBackGroundImageScale9Enabled", "gxui.Layout:isBackGroundImageScale9Enabled", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isBackGroundImageScale9Enabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:isBackGroundImageScale9Enabled", argc, 0);
}

static int lua_gx_ui_Layout_getBackGroundColorType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundColorType", "gxui.Layout:getBackGroundColorType", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getBackGroundColorType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundColorType", argc, 0);
}

static int lua_gx_ui_Layout_getBackGroundEndColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundEndColor", "gxui.Layout:getBackGroundEndColor", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getBackGroundEndColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundEndColor", argc, 0);
}

static int lua_gx_ui_Layout_setBackGroundColorOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundColorOpacity", "gxui.Layout:setBackGroundColorOpacity", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      uint16_t arg1{};
      bool ok = true;
      ok = luaconv_read_uint16(L, 2, &arg1, "gxui.Layout:setBackGroundColorOpacity") && ok;
      if (ok) {
        cobj->setBackGroundColorOpacity(static_cast<uint8_t>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundColorOpacity", "gxui.Layout:setBackGroundColorOpacity", "uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundColorOpacity", argc, 1);
}

static int lua_gx_ui_Layout_getBackGroundImageOpacity(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundImageOpacity", "gxui.Layout:getBackGroundImageOpacity", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBackGroundImageOpacity()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundImageOpacity", argc, 0);
}

static int lua_gx_ui_Layout_isPassFocusToChild(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_isPassFocusToChild", "gxui.Layout:isPassFocusToChild", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPassFocusToChild()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:isPassFocusToChild", argc, 0);
}

static int lua_gx_ui_Layout_setBackGroundImageCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundImageCapInsets", "gxui.Layout:setBackGroundImageCapInsets", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Layout:setBackGroundImageCapInsets") && ok;
      if (ok) {
        cobj->setBackGroundImageCapInsets(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundImageCapInsets", "gxui.Layout:setBackGroundImageCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundImageCapInsets", argc, 1);
}

static int lua_gx_ui_Layout_getAotoSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getAotoSize", "gxui.Layout:getAotoSize", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getAotoSize()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getAotoSize", argc, 0);
}

static int lua_gx_ui_Layout_setAutoSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setAutoSize", "gxui.Layout:setAutoSize", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Layout:setAutoSize") && ok;
      if (ok) {
        cobj->setAutoSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setAutoSize", "gxui.Layout:setAutoSize", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setAutoSize", argc, 1);
}

static int lua_gx_ui_Layout_getBackGroundImageTextureSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundImageTextureSize", "gxui.Layout:getBackGroundImageTextureSize", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getBackGroundImageTextureSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundImageTextureSize", argc, 0);
}

static int lua_gx_ui_Layout_forceDoLayout(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_forceDoLayout", "gxui.Layout:forceDoLayout", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->forceDoLayout();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:forceDoLayout", argc, 0);
}

static int lua_gx_ui_Layout_getLayoutType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getLayoutType", "gxui.Layout:getLayoutType", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getLayoutType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getLayoutType", argc, 0);
}

static int lua_gx_ui_Layout_setPassFocusToChild(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setPassFocusToChild", "gxui.Layout:setPassFocusToChild", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Layout:setPassFocusToChild") && ok;
      if (ok) {
        cobj->setPassFocusToChild(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setPassFocusToChild", "gxui.Layout:setPassFocusToChild", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setPassFocusToChild", argc, 1);
}

static int lua_gx_ui_Layout_getBackGroundStartColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_getBackGroundStartColor", "gxui.Layout:getBackGroundStartColor", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getBackGroundStartColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:getBackGroundStartColor", argc, 0);
}

static int lua_gx_ui_Layout_setBackGroundImageScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setBackGroundImageScale9Enabled", "gxui.Layout:setBackGroundImageScale9Enabled", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Layout:setBackGroundImageScale9Enabled") && ok;
      if (ok) {
        cobj->setBackGroundImageScale9Enabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setBackGroundImageScale9Enabled", "gxui.Layout:setBackGroundImageScale9Enabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setBackGroundImageScale9Enabled", argc, 1);
}

static int lua_gx_ui_Layout_setLayoutType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Layout*>(gx::luaSelfOfType(L, "gxui.Layout"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Layout_setLayoutType", "gxui.Layout:setLayoutType", "gxui.Layout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Layout:setLayoutType") && ok;
      if (ok) {
        cobj->setLayoutType(static_cast<gx::ui::Layout::Type>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Layout_setLayoutType", "gxui.Layout:setLayoutType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Layout:setLayoutType", argc, 1);
}

static int lua_gx_ui_Layout_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Layout", gx::ui::Layout::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Layout:create", argc, 0);
}

static int lua_gx_ui_Layout_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::Layout::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Layout:createInstance", argc, 0);
}

int register_gx_ui_Layout(lua_State* L) {
  tolua_usertype(L, "gxui.Layout");
  gx::luaDeclareClass(L, "Layout", "gxui.Layout", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "Layout");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_Layout_constructor>);
  gx::luaClassFunction(L, "setBackGroundColorVector", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundColorVector>);
  gx::luaClassFunction(L, "setClippingType", gx::luaGuarded<lua_gx_ui_Layout_setClippingType>);
  gx::luaClassFunction(L, "setBackGroundColorType", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundColorType>);
  gx::luaClassFunction(L, "setLoopFocus", gx::luaGuarded<lua_gx_ui_Layout_setLoopFocus>);
  gx::luaClassFunction(L, "setBackGroundImageColor", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundImageColor>);
  gx::luaClassFunction(L, "getBackGroundColorVector", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundColorVector>);
  gx::luaClassFunction(L, "getAutoLayoutSize", gx::luaGuarded<lua_gx_ui_Layout_getAutoLayoutSize>);
  gx::luaClassFunction(L, "getClippingType", gx::luaGuarded<lua_gx_ui_Layout_getClippingType>);
  gx::luaClassFunction(L, "getRenderFile", gx::luaGuarded<lua_gx_ui_Layout_getRenderFile>);
  gx::luaClassFunction(L, "isLoopFocus", gx::luaGuarded<lua_gx_ui_Layout_isLoopFocus>);
  gx::luaClassFunction(L, "removeBackGroundImage", gx::luaGuarded<lua_gx_ui_Layout_removeBackGroundImage>);
  gx::luaClassFunction(L, "getBackGroundColorOpacity", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundColorOpacity>);
  gx::luaClassFunction(L, "isClippingEnabled", gx::luaGuarded<lua_gx_ui_Layout_isClippingEnabled>);
  gx::luaClassFunction(L, "setBackGroundImageOpacity", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundImageOpacity>);
  gx::luaClassFunction(L, "setBackGroundImage", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundImage>);
  gx::luaClassFunction(L, "setBackGroundColor", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundColor>);
  gx::luaClassFunction(L, "requestDoLayout", gx::luaGuarded<lua_gx_ui_Layout_requestDoLayout>);
  gx::luaClassFunction(L, "getBackGroundImageCapInsets", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundImageCapInsets>);
  gx::luaClassFunction(L, "getBackGroundColor", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundColor>);
  gx::luaClassFunction(L, "setClippingEnabled", gx::luaGuarded<lua_gx_ui_Layout_setClippingEnabled>);
  gx::luaClassFunction(L, "getBackGroundImageColor", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundImageColor>);
  gx::luaClassFunction(L, "isBackGroundImageScale9Enabled", gx::luaGuarded<lua_gx_ui_Layout_isBackGroundImageScale9Enabled>);
  gx::luaClassFunction(L, "getBackGroundColorType", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundColorType>);
  gx::luaClassFunction(L, "getBackGroundEndColor", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundEndColor>);
  gx::luaClassFunction(L, "setBackGroundColorOpacity", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundColorOpacity>);
  gx::luaClassFunction(L, "getBackGroundImageOpacity", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundImageOpacity>);
  gx::luaClassFunction(L, "isPassFocusToChild", gx::luaGuarded<lua_gx_ui_Layout_isPassFocusToChild>);
  gx::luaClassFunction(L, "setBackGroundImageCapInsets", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundImageCapInsets>);
  gx::luaClassFunction(L, "getAotoSize", gx::luaGuarded<lua_gx_ui_Layout_getAotoSize>);
  gx::luaClassFunction(L, "setAutoSize", gx::luaGuarded<lua_gx_ui_Layout_setAutoSize>);
  gx::luaClassFunction(L, "getBackGroundImageTextureSize", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundImageTextureSize>);
  gx::luaClassFunction(L, "forceDoLayout", gx::luaGuarded<lua_gx_ui_Layout_forceDoLayout>);
  gx::luaClassFunction(L, "getLayoutType", gx::luaGuarded<lua_gx_ui_Layout_getLayoutType>);
  gx::luaClassFunction(L, "setPassFocusToChild", gx::luaGuarded<lua_gx_ui_Layout_setPassFocusToChild>);
  gx::luaClassFunction(L, "getBackGroundStartColor", gx::luaGuarded<lua_gx_ui_Layout_getBackGroundStartColor>);
  gx::luaClassFunction(L, "setBackGroundImageScale9Enabled", gx::luaGuarded<lua_gx_ui_Layout_setBackGroundImageScale9Enabled>);
  gx::luaClassFunction(L, "setLayoutType", gx::luaGuarded<lua_gx_ui_Layout_setLayoutType>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_Layout_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_Layout_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Layout>("Layout", "gxui.Layout");
  return 1;
}

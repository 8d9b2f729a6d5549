// generated from bindings/gxui/rich_elements.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "scene/Node.h"
#include "ui/RichElement.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_RichElement_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RichElement();
    made->autorelease();
    luaconv_push_object(L, "gxui.RichElement", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElement:RichElement", argc, 0);
}

static int lua_gx_ui_RichElement_equalType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElement*>(gx::luaSelfOfType(L, "gxui.RichElement"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElement_equalType", "gxui.RichElement:equalType", "gxui.RichElement");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElement:equalType") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->equalType(static_cast<gx::ui::RichElement::Type>(arg1))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElement_equalType", "gxui.RichElement:equalType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElement:equalType", argc, 1);
}

static int lua_gx_ui_RichElement_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElement*>(gx::luaSelfOfType(L, "gxui.RichElement"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElement_init", "gxui.RichElement:init", "gxui.RichElement");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElement:init") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElement:init") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElement:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,arg2,static_cast<uint8_t>(arg3))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElement_init", "gxui.RichElement:init", "int,Color3B,uint16");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElement:init", argc, 3);
}

static int lua_gx_ui_RichElement_setColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElement*>(gx::luaSelfOfType(L, "gxui.RichElement"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElement_setColor", "gxui.RichElement:setColor", "gxui.RichElement");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gxui.RichElement:setColor") && ok;
      if (ok) {
        cobj->setColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElement_setColor", "gxui.RichElement:setColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElement:setColor", argc, 1);
}

int register_gx_ui_RichElement(lua_State* L) {
  tolua_usertype(L, "gxui.RichElement");
  gx::luaDeclareClass(L, "RichElement", "gxui.RichElement", "gx.Ref", nullptr);
  tolua_beginmodule(L, "RichElement");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RichElement_constructor>);
  gx::luaClassFunction(L, "equalType", gx::luaGuarded<lua_gx_ui_RichElement_equalType>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_RichElement_init>);
  gx::luaClassFunction(L, "setColor", gx::luaGuarded<lua_gx_ui_RichElement_setColor>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RichElement>("RichElement", "gxui.RichElement");
  return 1;
}

static int lua_gx_ui_RichElementText_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RichElementText();
    made->autorelease();
    luaconv_push_object(L, "gxui.RichElementText", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementText:RichElementText", argc, 0);
}

static int lua_gx_ui_RichElementText_enableShadow(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementText*>(gx::luaSelfOfType(L, "gxui.RichElementText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementText_enableShadow", "gxui.RichElementText:enableShadow", "gxui.RichElementText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Color4B arg1{};
      gx::Size arg2{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.RichElementText:enableShadow") && ok;
      ok = luaconv_read_size(L, 3, &arg2, "gxui.RichElementText:enableShadow") && ok;
      if (ok) {
        cobj->enableShadow(gx::Color3B(arg1.r,arg1.g,arg1.b),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementText_enableShadow", "gxui.RichElementText:enableShadow", "Color4B,Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementText:enableShadow", argc, 2);
}

static int lua_gx_ui_RichElementText_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementText*>(gx::luaSelfOfType(L, "gxui.RichElementText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementText_init", "gxui.RichElementText:init", "gxui.RichElementText");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 8 && argc <= 14) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      std::string arg4{};
      std::string arg5{};
      double arg6{};
      uint32_t arg7{};
      std::string arg8{};
      gx::Color3B arg9 = gx::Color3B(255,255,255);
      int32_t arg10 = -1;
      gx::Color3B arg11 = gx::Color3B(0,0,0);
      gx::Size arg12 = gx::Size(2.0f,-2.0f);
      int32_t arg13 = 0;
      gx::Color3B arg14 = gx::Color3B(255,255,255);
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_uint32(L, 8, &arg7, "gxui.RichElementText:init") && ok;
      ok = luaconv_read_std_string(L, 9, &arg8, "gxui.RichElementText:init") && ok;
      ok = (argc < 9 || luaconv_read_color3b(L, 10, &arg9, "gxui.RichElementText:init")) && ok;
      ok = (argc < 10 || luaconv_read_int32(L, 11, &arg10, "gxui.RichElementText:init")) && ok;
      ok = (argc < 11 || luaconv_read_color3b(L, 12, &arg11, "gxui.RichElementText:init")) && ok;
      ok = (argc < 12 || luaconv_read_size(L, 13, &arg12, "gxui.RichElementText:init")) && ok;
      ok = (argc < 13 || luaconv_read_int32(L, 14, &arg13, "gxui.RichElementText:init")) && ok;
      ok = (argc < 14 || luaconv_read_color3b(L, 15, &arg14, "gxui.RichElementText:init")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,arg2,static_cast<uint8_t>(arg3),arg4,arg5,static_cast<float>(arg6),arg7,arg8,arg9,arg10,arg11,arg12,arg13,arg14)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementText_init", "gxui.RichElementText:init", "int,Color3B,uint16,string,string,number,uint,string,Color3B=,int=,Color3B=,Size=,int=,Color3B=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementText:init", argc, 8);
}

static int lua_gx_ui_RichElementText_enableOutline(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementText*>(gx::luaSelfOfType(L, "gxui.RichElementText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementText_enableOutline", "gxui.RichElementText:enableOutline", "gxui.RichElementText");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Color4B arg1{};
      int32_t arg2 = -1;
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.RichElementText:enableOutline") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.RichElementText:enableOutline")) && ok;
      if (ok) {
        cobj->enableOutline(gx::Color3B(arg1.r,arg1.g,arg1.b),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementText_enableOutline", "gxui.RichElementText:enableOutline", "Color4B,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementText:enableOutline", argc, 1);
}

static int lua_gx_ui_RichElementText_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 6 && argc <= 14) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      std::string arg4{};
      std::string arg5{};
      double arg6{};
      uint32_t arg7 = 0;
      std::string arg8 = std::string();
      gx::Color3B arg9 = gx::Color3B(255,255,255);
      int32_t arg10 = -1;
      gx::Color3B arg11 = gx::Color3B(0,0,0);
      gx::Size arg12 = gx::Size(2.0f,-2.0f);
      int32_t arg13 = 0;
      gx::Color3B arg14 = gx::Color3B(255,255,255);
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementText:create") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementText:create") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementText:create") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gxui.RichElementText:create") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gxui.RichElementText:create") && ok;
      ok = luaconv_read_number(L, 7, &arg6, "gxui.RichElementText:create") && ok;
      ok = (argc < 7 || luaconv_read_uint32(L, 8, &arg7, "gxui.RichElementText:create")) && ok;
      ok = (argc < 8 || luaconv_read_std_string(L, 9, &arg8, "gxui.RichElementText:create")) && ok;
      ok = (argc < 9 || luaconv_read_color3b(L, 10, &arg9, "gxui.RichElementText:create")) && ok;
      ok = (argc < 10 || luaconv_read_int32(L, 11, &arg10, "gxui.RichElementText:create")) && ok;
      ok = (argc < 11 || luaconv_read_color3b(L, 12, &arg11, "gxui.RichElementText:create")) && ok;
      ok = (argc < 12 || luaconv_read_size(L, 13, &arg12, "gxui.RichElementText:create")) && ok;
      ok = (argc < 13 || luaconv_read_int32(L, 14, &arg13, "gxui.RichElementText:create")) && ok;
      ok = (argc < 14 || luaconv_read_color3b(L, 15, &arg14, "gxui.RichElementText:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.RichElementText", gx::ui::RichElementText::create(arg1,arg2,static_cast<uint8_t>(arg3),arg4,arg5,static_cast<float>(arg6),arg7,arg8,arg9,arg10,arg11,arg12,arg13,arg14));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementText_create", "gxui.RichElementText:create", "int,Color3B,uint16,string,string,number,uint=,string=,Color3B=,int=,Color3B=,Size=,int=,Color3B=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichElementText:create", argc, 6);
}

int register_gx_ui_RichElementText(lua_State* L) {
  tolua_usertype(L, "gxui.RichElementText");
  gx::luaDeclareClass(L, "RichElementText", "gxui.RichElementText", "gxui.RichElement", nullptr);
  tolua_beginmodule(L, "RichElementText");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RichElementText_constructor>);
  gx::luaClassFunction(L, "enableShadow", gx::luaGuarded<lua_gx_ui_RichElementText_enableShadow>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_RichElementText_init>);
  gx::luaClassFunction(L, "enableOutline", gx::luaGuarded<lua_gx_ui_RichElementText_enableOutline>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RichElementText_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RichElementText>("RichElementText", "gxui.RichElementText");
  return 1;
}

static int lua_gx_ui_RichElementImage_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RichElementImage();
    made->autorelease();
    luaconv_push_object(L, "gxui.RichElementImage", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementImage:RichElementImage", argc, 0);
}

static int lua_gx_ui_RichElementImage_setHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementImage*>(gx::luaSelfOfType(L, "gxui.RichElementImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementImage_setHeight", "gxui.RichElementImage:setHeight", "gxui.RichElementImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementImage:setHeight") && ok;
      if (ok) {
        cobj->setHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementImage_setHeight", "gxui.RichElementImage:setHeight", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementImage:setHeight", argc, 1);
}

static int lua_gx_ui_RichElementImage_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementImage*>(gx::luaSelfOfType(L, "gxui.RichElementImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementImage_init", "gxui.RichElementImage:init", "gxui.RichElementImage");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 6) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      std::string arg4{};
      std::string arg5 = std::string();
      int32_t arg6 = 0;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementImage:init") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementImage:init") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementImage:init") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gxui.RichElementImage:init") && ok;
      ok = (argc < 5 || luaconv_read_std_string(L, 6, &arg5, "gxui.RichElementImage:init")) && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gxui.RichElementImage:init")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,arg2,static_cast<uint8_t>(arg3),arg4,arg5,arg6)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementImage_init", "gxui.RichElementImage:init", "int,Color3B,uint16,string,string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementImage:init", argc, 4);
}

static int lua_gx_ui_RichElementImage_setWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementImage*>(gx::luaSelfOfType(L, "gxui.RichElementImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementImage_setWidth", "gxui.RichElementImage:setWidth", "gxui.RichElementImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementImage:setWidth") && ok;
      if (ok) {
        cobj->setWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementImage_setWidth", "gxui.RichElementImage:setWidth", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementImage:setWidth", argc, 1);
}

static int lua_gx_ui_RichElementImage_setUrl(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementImage*>(gx::luaSelfOfType(L, "gxui.RichElementImage"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementImage_setUrl", "gxui.RichElementImage:setUrl", "gxui.RichElementImage");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichElementImage:setUrl") && ok;
      if (ok) {
        cobj->setUrl(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementImage_setUrl", "gxui.RichElementImage:setUrl", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementImage:setUrl", argc, 1);
}

static int lua_gx_ui_RichElementImage_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 6) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      std::string arg4{};
      std::string arg5 = std::string();
      int32_t arg6 = 0;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementImage:create") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementImage:create") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementImage:create") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gxui.RichElementImage:create") && ok;
      ok = (argc < 5 || luaconv_read_std_string(L, 6, &arg5, "gxui.RichElementImage:create")) && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gxui.RichElementImage:create")) && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.RichElementImage", gx::ui::RichElementImage::create(arg1,arg2,static_cast<uint8_t>(arg3),arg4,arg5,arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementImage_create", "gxui.RichElementImage:create", "int,Color3B,uint16,string,string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichElementImage:create", argc, 4);
}

int register_gx_ui_RichElementImage(lua_State* L) {
  tolua_usertype(L, "gxui.RichElementImage");
  gx::luaDeclareClass(L, "RichElementImage", "gxui.RichElementImage", "gxui.RichElement", nullptr);
  tolua_beginmodule(L, "RichElementImage");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RichElementImage_constructor>);
  gx::luaClassFunction(L, "setHeight", gx::luaGuarded<lua_gx_ui_RichElementImage_setHeight>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_RichElementImage_init>);
  gx::luaClassFunction(L, "setWidth", gx::luaGuarded<lua_gx_ui_RichElementImage_setWidth>);
  gx::luaClassFunction(L, "setUrl", gx::luaGuarded<lua_gx_ui_RichElementImage_setUrl>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RichElementImage_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RichElementImage>("RichElementImage", "gxui.RichElementImage");
  return 1;
}

static int lua_gx_ui_RichElementCustomNode_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RichElementCustomNode();
    made->autorelease();
    luaconv_push_object(L, "gxui.RichElementCustomNode", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementCustomNode:RichElementCustomNode", argc, 0);
}

static int lua_gx_ui_RichElementCustomNode_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichElementCustomNode*>(gx::luaSelfOfType(L, "gxui.RichElementCustomNode"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichElementCustomNode_init", "gxui.RichElementCustomNode:init", "gxui.RichElementCustomNode");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      gx::Node* arg4 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementCustomNode:init") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementCustomNode:init") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementCustomNode:init") && ok;
      ok = (luaconv_read_object(L, 5, "gx.Node", &arg4, "gxui.RichElementCustomNode:init") && arg4 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,arg2,static_cast<uint8_t>(arg3),arg4)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementCustomNode_init", "gxui.RichElementCustomNode:init", "int,Color3B,uint16,gx.Node!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementCustomNode:init", argc, 4);
}

static int lua_gx_ui_RichElementCustomNode_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      int32_t arg1{};
      gx::Color3B arg2{};
      uint16_t arg3{};
      gx::Node* arg4 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichElementCustomNode:create") && ok;
      ok = luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementCustomNode:create") && ok;
      ok = luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementCustomNode:create") && ok;
      ok = (luaconv_read_object(L, 5, "gx.Node", &arg4, "gxui.RichElementCustomNode:create") && arg4 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.RichElementCustomNode", gx::ui::RichElementCustomNode::create(arg1,arg2,static_cast<uint8_t>(arg3),arg4));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichElementCustomNode_create", "gxui.RichElementCustomNode:create", "int,Color3B,uint16,gx.Node!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichElementCustomNode:create", argc, 4);
}

int register_gx_ui_RichElementCustomNode(lua_State* L) {
  tolua_usertype(L, "gxui.RichElementCustomNode");
  gx::luaDeclareClass(L, "RichElementCustomNode", "gxui.RichElementCustomNode", "gxui.RichElement", nullptr);
  tolua_beginmodule(L, "RichElementCustomNode");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RichElementCustomNode_constructor>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_RichElementCustomNode_init>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RichElementCustomNode_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RichElementCustomNode>("RichElementCustomNode", "gxui.RichElementCustomNode");
  return 1;
}

static int lua_gx_ui_RichElementNewLine_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::RichElementNewLine();
    made->autorelease();
    luaconv_push_object(L, "gxui.RichElementNewLine", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichElementNewLine:RichElementNewLine", argc, 0);
}

static int lua_gx_ui_RichElementNewLine_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.RichElementNewLine:create")) {
      luaconv_push_object(L, "gxui.RichElementNewLine", gx::ui::RichElementNewLine::create(arg1));
      return 1;
    }
  }
  if (argc == 3) {
    int32_t arg1{};
    gx::Color3B arg2{};
    uint16_t arg3{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.RichElementNewLine:create") && luaconv_read_color3b(L, 3, &arg2, "gxui.RichElementNewLine:create") && luaconv_read_uint16(L, 4, &arg3, "gxui.RichElementNewLine:create")) {
      luaconv_push_object(L, "gxui.RichElementNewLine", gx::ui::RichElementNewLine::create(arg1,arg2,static_cast<uint8_t>(arg3)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.RichElementNewLine:create", argc, 3, "int|int,Color3B,uint16");
}

int register_gx_ui_RichElementNewLine(lua_State* L) {
  tolua_usertype(L, "gxui.RichElementNewLine");
  gx::luaDeclareClass(L, "RichElementNewLine", "gxui.RichElementNewLine", "gxui.RichElement", nullptr);
  tolua_beginmodule(L, "RichElementNewLine");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RichElementNewLine_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RichElementNewLine_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RichElementNewLine>("RichElementNewLine", "gxui.RichElementNewLine");
  return 1;
}

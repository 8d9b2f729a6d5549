// generated from bindings/gxui/check_buttons.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/Sprite.h"
#include "ui/AbstractCheckButton.h"
#include "ui/CheckBox.h"
#include "ui/RadioButton.h"
#include "ui/RenderResource.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_AbstractCheckButton_getCrossDisabledFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getCrossDisabledFile", "gxui.AbstractCheckButton:getCrossDisabledFile", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getCrossDisabledFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getCrossDisabledFile", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_getBackDisabledFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getBackDisabledFile", "gxui.AbstractCheckButton:getBackDisabledFile", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBackDisabledFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getBackDisabledFile", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_loadTextureBackGroundSelected(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_loadTextureBackGroundSelected", "gxui.AbstractCheckButton:loadTextureBackGroundSelected", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:loadTextureBackGroundSelected") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.AbstractCheckButton:loadTextureBackGroundSelected")) && ok;
      if (ok) {
        cobj->loadTextureBackGroundSelected(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_loadTextureBackGroundSelected", "gxui.AbstractCheckButton:loadTextureBackGroundSelected", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:loadTextureBackGroundSelected", argc, 1);
}

static int lua_gx_ui_AbstractCheckButton_loadTextureBackGroundDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_loadTextureBackGroundDisabled", "gxui.AbstractCheckButton:loadTextureBackGroundDisabled", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:loadTextureBackGroundDisabled") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.AbstractCheckButton:loadTextureBackGroundDisabled")) && ok;
      if (ok) {
        cobj->loadTextureBackGroundDisabled(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_loadTextureBackGroundDisabled", "gxui.AbstractCheckButton:loadTextureBackGroundDisabled", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:loadTextureBackGroundDisabled", argc, 1);
}

static int lua_gx_ui_AbstractCheckButton_getCrossNormalFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getCrossNormalFile", "gxui.AbstractCheckButton:getCrossNormalFile", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getCrossNormalFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getCrossNormalFile", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_setSelected(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_setSelected", "gxui.AbstractCheckButton:setSelected", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.AbstractCheckButton:setSelected") && ok;
      if (ok) {
        cobj->setSelected(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_setSelected", "gxui.AbstractCheckButton:setSelected", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:setSelected", argc, 1);
}

static int lua_gx_ui_AbstractCheckButton_getBackPressedFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getBackPressedFile", "gxui.AbstractCheckButton:getBackPressedFile", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBackPressedFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getBackPressedFile", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_getRendererFrontCrossDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getRendererFrontCrossDisabled", "gxui.AbstractCheckButton:getRendererFrontCrossDisabled", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getRendererFrontCrossDisabled());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getRendererFrontCrossDisabled", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_getRendererBackground(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getRendererBackground", "gxui.AbstractCheckButton:getRendererBackground", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getRendererBackground());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getRendererBackground", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_loadTextureFrontCross(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_loadTextureFrontCross", "gxui.AbstractCheckButton:loadTextureFrontCross", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:loadTextureFrontCross") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.AbstractCheckButton:loadTextureFrontCross")) && ok;
      if (ok) {
        cobj->loadTextureFrontCross(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_loadTextureFrontCross", "gxui.AbstractCheckButton:loadTextureFrontCross", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:loadTextureFrontCross", argc, 1);
}

static int lua_gx_ui_AbstractCheckButton_getRendererBackgroundDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getRendererBackgroundDisabled", "gxui.AbstractCheckButton:getRendererBackgroundDisabled", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getRendererBackgroundDisabled());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getRendererBackgroundDisabled", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_isSelected(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_isSelected", "gxui.AbstractCheckButton:isSelected", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isSelected()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:isSelected", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_init", "gxui.AbstractCheckButton:init", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 5 && argc <= 6) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      std::string arg4{};
      std::string arg5{};
      int32_t arg6 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:init") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxui.AbstractCheckButton:init") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gxui.AbstractCheckButton:init") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gxui.AbstractCheckButton:init") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gxui.AbstractCheckButton:init") && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gxui.AbstractCheckButton:init")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,arg2,arg3,arg4,arg5,static_cast<gx::ui::Widget::TextureResType>(arg6))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_init", "gxui.AbstractCheckButton:init", "string,string,string,string,string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:init", argc, 5);
}

static int lua_gx_ui_AbstractCheckButton_getBackNormalFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getBackNormalFile", "gxui.AbstractCheckButton:getBackNormalFile", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBackNormalFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getBackNormalFile", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_loadTextures(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_loadTextures", "gxui.AbstractCheckButton:loadTextures", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 5 && argc <= 6) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      std::string arg4{};
      std::string arg5{};
      int32_t arg6 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:loadTextures") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxui.AbstractCheckButton:loadTextures") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "gxui.AbstractCheckButton:loadTextures") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "gxui.AbstractCheckButton:loadTextures") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gxui.AbstractCheckButton:loadTextures") && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gxui.AbstractCheckButton:loadTextures")) && ok;
      if (ok) {
        cobj->loadTextures(arg1,arg2,arg3,arg4,arg5,static_cast<gx::ui::Widget::TextureResType>(arg6));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_loadTextures", "gxui.AbstractCheckButton:loadTextures", "string,string,string,string,string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:loadTextures", argc, 5);
}

static int lua_gx_ui_AbstractCheckButton_getZoomScale(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getZoomScale", "gxui.AbstractCheckButton:getZoomScale", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getZoomScale()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getZoomScale", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_getRendererFrontCross(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getRendererFrontCross", "gxui.AbstractCheckButton:getRendererFrontCross", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getRendererFrontCross());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getRendererFrontCross", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_getRendererBackgroundSelected(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_getRendererBackgroundSelected", "gxui.AbstractCheckButton:getRendererBackgroundSelected", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getRendererBackgroundSelected());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:getRendererBackgroundSelected", argc, 0);
}

static int lua_gx_ui_AbstractCheckButton_loadTextureBackGround(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_loadTextureBackGround", "gxui.AbstractCheckButton:loadTextureBackGround", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:loadTextureBackGround") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.AbstractCheckButton:loadTextureBackGround")) && ok;
      if (ok) {
        cobj->loadTextureBackGround(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_loadTextureBackGround", "gxui.AbstractCheckButton:loadTextureBackGround", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:loadTextureBackGround", argc, 1);
}

static int lua_gx_ui_AbstractCheckButton_setZoomScale(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_setZoomScale", "gxui.AbstractCheckButton:setZoomScale", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.AbstractCheckButton:setZoomScale") && ok;
      if (ok) {
        cobj->setZoomScale(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_setZoomScale", "gxui.AbstractCheckButton:setZoomScale", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:setZoomScale", argc, 1);
}

static int lua_gx_ui_AbstractCheckButton_loadTextureFrontCrossDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::AbstractCheckButton*>(gx::luaSelfOfType(L, "gxui.AbstractCheckButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_AbstractCheckButton_loadTextureFrontCrossDisabled", "gxui.AbstractCheckButton:loadTextureFrontCrossDisabled", "gxui.AbstractCheckButton");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.AbstractCheckButton:loadTextureFrontCrossDisabled") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.AbstractCheckButton:loadTextureFrontCrossDisabled")) && ok;
      if (ok) {
        cobj->loadTextureFrontCrossDisabled(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_AbstractCheckButton_loadTextureFrontCrossDisabled", "gxui.AbstractCheckButton:loadTextureFrontCrossDisabled", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.AbstractCheckButton:loadTextureFrontCrossDisabled", argc, 1);
}

int register_gx_ui_AbstractCheckButton(lua_State* L) {
  tolua_usertype(L, "gxui.AbstractCheckButton");
  gx::luaDeclareClass(L, "AbstractCheckButton", "gxui.AbstractCheckButton", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "AbstractCheckButton");
  gx::luaClassFunction(L, "getCrossDisabledFile", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getCrossDisabledFile>);
  gx::luaClassFunction(L, "getBackDisabledFile", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getBackDisabledFile>);
  gx::luaClassFunction(L, "loadTextureBackGroundSelected", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_loadTextureBackGroundSelected>);
  gx::luaClassFunction(L, "loadTextureBackGroundDisabled", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_loadTextureBackGroundDisabled>);
  gx::luaClassFunction(L, "getCrossNormalFile", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getCrossNormalFile>);
  gx::luaClassFunction(L, "setSelected", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_setSelected>);
  gx::luaClassFunction(L, "getBackPressedFile", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getBackPressedFile>);
  gx::luaClassFunction(L, "getRendererFrontCrossDisabled", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getRendererFrontCrossDisabled>);
  gx::luaClassFunction(L, "getRendererBackground", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getRendererBackground>);
  gx::luaClassFunction(L, "loadTextureFrontCross", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_loadTextureFrontCross>);
  gx::luaClassFunction(L, "getRendererBackgroundDisabled", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getRendererBackgroundDisabled>);
  gx::luaClassFunction(L, "isSelected", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_isSelected>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_init>);
  gx::luaClassFunction(L, "getBackNormalFile", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getBackNormalFile>);
  gx::luaClassFunction(L, "loadTextures", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_loadTextures>);
  gx::luaClassFunction(L, "getZoomScale", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getZoomScale>);
  gx::luaClassFunction(L, "getRendererFrontCross", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getRendererFrontCross>);
  gx::luaClassFunction(L, "getRendererBackgroundSelected", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_getRendererBackgroundSelected>);
  gx::luaClassFunction(L, "loadTextureBackGround", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_loadTextureBackGround>);
  gx::luaClassFunction(L, "setZoomScale", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_setZoomScale>);
  gx::luaClassFunction(L, "loadTextureFrontCrossDisabled", gx::luaGuarded<lua_gx_ui_AbstractCheckButton_loadTextureFrontCrossDisabled>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::AbstractCheckButton>("AbstractCheckButton", "gxui.AbstractCheckButton");
  return 1;
}

static int lua_gx_ui_CheckBox_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::CheckBox>();
    made->autorelease();
    luaconv_push_object(L, "gxui.CheckBox", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.CheckBox:CheckBox", argc, 0);
}

static int lua_gx_ui_CheckBox_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.CheckBox", gx::ui::CheckBox::create());
      return 1;
    }
  }
  if (argc >= 2 && argc <= 3) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.CheckBox:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.CheckBox:create") && (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gxui.CheckBox:create"))) {
      luaconv_push_object(L, "gxui.CheckBox", gx::ui::CheckBox::create(arg1,arg2,static_cast<gx::ui::Widget::TextureResType>(arg3)));
      return 1;
    }
  }
  if (argc >= 5 && argc <= 6) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    int32_t arg6 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.CheckBox:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.CheckBox:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.CheckBox:create") && luaconv_read_std_string(L, 5, &arg4, "gxui.CheckBox:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.CheckBox:create") && (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gxui.CheckBox:create"))) {
      luaconv_push_object(L, "gxui.CheckBox", gx::ui::CheckBox::create(arg1,arg2,arg3,arg4,arg5,static_cast<gx::ui::Widget::TextureResType>(arg6)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.CheckBox:create", argc, 2, "|string,string,int=|string,string,string,string,string,int=");
}

static int lua_gx_ui_CheckBox_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::CheckBox::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.CheckBox:createInstance", argc, 0);
}

static int lua_gx_ui_CheckBox_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::CheckBox*>(gx::luaSelfOfType(L, "gxui.CheckBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_CheckBox_addEventListener", "gxui.CheckBox:addEventListener", "gxui.CheckBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.CheckBox:addEventListener", argc, 1);
}

int register_gx_ui_CheckBox(lua_State* L) {
  tolua_usertype(L, "gxui.CheckBox");
  gx::luaDeclareClass(L, "CheckBox", "gxui.CheckBox", "gxui.AbstractCheckButton", nullptr);
  tolua_beginmodule(L, "CheckBox");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_CheckBox_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_CheckBox_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_CheckBox_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_CheckBox_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::CheckBox>("CheckBox", "gxui.CheckBox");
  return 1;
}

static int lua_gx_ui_RadioButton_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::RadioButton>();
    made->autorelease();
    luaconv_push_object(L, "gxui.RadioButton", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButton:RadioButton", argc, 0);
}

static int lua_gx_ui_RadioButton_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.RadioButton", gx::ui::RadioButton::create());
      return 1;
    }
  }
  if (argc >= 2 && argc <= 3) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.RadioButton:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.RadioButton:create") && (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gxui.RadioButton:create"))) {
      luaconv_push_object(L, "gxui.RadioButton", gx::ui::RadioButton::create(arg1,arg2,static_cast<gx::ui::Widget::TextureResType>(arg3)));
      return 1;
    }
  }
  if (argc >= 5 && argc <= 6) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    int32_t arg6 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.RadioButton:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.RadioButton:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.RadioButton:create") && luaconv_read_std_string(L, 5, &arg4, "gxui.RadioButton:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.RadioButton:create") && (argc < 6 || luaconv_read_int32(L, 7, &arg6, "gxui.RadioButton:create"))) {
      luaconv_push_object(L, "gxui.RadioButton", gx::ui::RadioButton::create(arg1,arg2,arg3,arg4,arg5,static_cast<gx::ui::Widget::TextureResType>(arg6)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.RadioButton:create", argc, 2, "|string,string,int=|string,string,string,string,string,int=");
}

static int lua_gx_ui_RadioButton_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::RadioButton::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RadioButton:createInstance", argc, 0);
}

static int lua_gx_ui_RadioButton_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButton*>(gx::luaSelfOfType(L, "gxui.RadioButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButton_addEventListener", "gxui.RadioButton:addEventListener", "gxui.RadioButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButton:addEventListener", argc, 1);
}

int register_gx_ui_RadioButton(lua_State* L) {
  tolua_usertype(L, "gxui.RadioButton");
  gx::luaDeclareClass(L, "RadioButton", "gxui.RadioButton", "gxui.AbstractCheckButton", nullptr);
  tolua_beginmodule(L, "RadioButton");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RadioButton_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RadioButton_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_RadioButton_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_RadioButton_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RadioButton>("RadioButton", "gxui.RadioButton");
  return 1;
}

static int lua_gx_ui_RadioButtonGroup_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::RadioButtonGroup>();
    made->autorelease();
    luaconv_push_object(L, "gxui.RadioButtonGroup", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:RadioButtonGroup", argc, 0);
}

static int lua_gx_ui_RadioButtonGroup_removeRadioButton(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_removeRadioButton", "gxui.RadioButtonGroup:removeRadioButton", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::RadioButton* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.RadioButton", &arg1, "gxui.RadioButtonGroup:removeRadioButton") && ok;
      if (ok) {
        cobj->removeRadioButton(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RadioButtonGroup_removeRadioButton", "gxui.RadioButtonGroup:removeRadioButton", "gxui.RadioButton");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:removeRadioButton", argc, 1);
}

static int lua_gx_ui_RadioButtonGroup_isAllowedNoSelection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_isAllowedNoSelection", "gxui.RadioButtonGroup:isAllowedNoSelection", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAllowedNoSelection()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:isAllowedNoSelection", argc, 0);
}

static int lua_gx_ui_RadioButtonGroup_getSelectedButtonIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_getSelectedButtonIndex", "gxui.RadioButtonGroup:getSelectedButtonIndex", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSelectedButtonIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:getSelectedButtonIndex", argc, 0);
}

static int lua_gx_ui_RadioButtonGroup_setAllowedNoSelection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_setAllowedNoSelection", "gxui.RadioButtonGroup:setAllowedNoSelection", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RadioButtonGroup:setAllowedNoSelection") && ok;
      if (ok) {
        cobj->setAllowedNoSelection(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RadioButtonGroup_setAllowedNoSelection", "gxui.RadioButtonGroup:setAllowedNoSelection", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:setAllowedNoSelection", argc, 1);
}

static int lua_gx_ui_RadioButtonGroup_setSelectedButtonWithoutEvent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_setSelectedButtonWithoutEvent", "gxui.RadioButtonGroup:setSelectedButtonWithoutEvent", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::ui::RadioButton* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gxui.RadioButton", &arg1, "gxui.RadioButtonGroup:setSelectedButtonWithoutEvent")) {
      cobj->setSelectedButtonWithoutEvent(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.RadioButtonGroup:setSelectedButtonWithoutEvent")) {
      cobj->setSelectedButtonWithoutEvent(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:setSelectedButtonWithoutEvent", argc, 1, "gxui.RadioButton|int");
}

static int lua_gx_ui_RadioButtonGroup_removeAllRadioButtons(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_removeAllRadioButtons", "gxui.RadioButtonGroup:removeAllRadioButtons", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllRadioButtons();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:removeAllRadioButtons", argc, 0);
}

static int lua_gx_ui_RadioButtonGroup_getRadioButtonByIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_getRadioButtonByIndex", "gxui.RadioButtonGroup:getRadioButtonByIndex", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RadioButtonGroup:getRadioButtonByIndex") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.RadioButton", cobj->getRadioButtonByIndex(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RadioButtonGroup_getRadioButtonByIndex", "gxui.RadioButtonGroup:getRadioButtonByIndex", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:getRadioButtonByIndex", argc, 1);
}

static int lua_gx_ui_RadioButtonGroup_getNumberOfRadioButtons(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_getNumberOfRadioButtons", "gxui.RadioButtonGroup:getNumberOfRadioButtons", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getNumberOfRadioButtons()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:getNumberOfRadioButtons", argc, 0);
}

static int lua_gx_ui_RadioButtonGroup_addRadioButton(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_addRadioButton", "gxui.RadioButtonGroup:addRadioButton", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::RadioButton* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.RadioButton", &arg1, "gxui.RadioButtonGroup:addRadioButton") && ok;
      if (ok) {
        cobj->addRadioButton(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RadioButtonGroup_addRadioButton", "gxui.RadioButtonGroup:addRadioButton", "gxui.RadioButton");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:addRadioButton", argc, 1);
}

static int lua_gx_ui_RadioButtonGroup_setSelectedButton(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_setSelectedButton", "gxui.RadioButtonGroup:setSelectedButton", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::ui::RadioButton* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gxui.RadioButton", &arg1, "gxui.RadioButtonGroup:setSelectedButton")) {
      cobj->setSelectedButton(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.RadioButtonGroup:setSelectedButton")) {
      cobj->setSelectedButton(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:setSelectedButton", argc, 1, "gxui.RadioButton|int");
}

static int lua_gx_ui_RadioButtonGroup_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.RadioButtonGroup", gx::ui::RadioButtonGroup::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RadioButtonGroup:create", argc, 0);
}

static int lua_gx_ui_RadioButtonGroup_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RadioButtonGroup*>(gx::luaSelfOfType(L, "gxui.RadioButtonGroup"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RadioButtonGroup_addEventListener", "gxui.RadioButtonGroup:addEventListener", "gxui.RadioButtonGroup");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RadioButtonGroup:addEventListener", argc, 1);
}

int register_gx_ui_RadioButtonGroup(lua_State* L) {
  tolua_usertype(L, "gxui.RadioButtonGroup");
  gx::luaDeclareClass(L, "RadioButtonGroup", "gxui.RadioButtonGroup", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "RadioButtonGroup");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_constructor>);
  gx::luaClassFunction(L, "removeRadioButton", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_removeRadioButton>);
  gx::luaClassFunction(L, "isAllowedNoSelection", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_isAllowedNoSelection>);
  gx::luaClassFunction(L, "getSelectedButtonIndex", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_getSelectedButtonIndex>);
  gx::luaClassFunction(L, "setAllowedNoSelection", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_setAllowedNoSelection>);
  gx::luaClassFunction(L, "setSelectedButtonWithoutEvent", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_setSelectedButtonWithoutEvent>);
  gx::luaClassFunction(L, "removeAllRadioButtons", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_removeAllRadioButtons>);
  gx::luaClassFunction(L, "getRadioButtonByIndex", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_getRadioButtonByIndex>);
  gx::luaClassFunction(L, "getNumberOfRadioButtons", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_getNumberOfRadioButtons>);
  gx::luaClassFunction(L, "addRadioButton", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_addRadioButton>);
  gx::luaClassFunction(L, "setSelectedButton", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_setSelectedButton>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_create>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_RadioButtonGroup_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RadioButtonGroup>("RadioButtonGroup", "gxui.RadioButtonGroup");
  return 1;
}

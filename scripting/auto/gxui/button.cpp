// generated from bindings/gxui/button.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RenderResource.h"
#include "ui/Scale9Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_Button_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::Button>();
    made->autorelease();
    luaconv_push_object(L, "gxui.Button", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:Button", argc, 0);
}

static int lua_gx_ui_Button_getNormalTextureSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getNormalTextureSize", "gxui.Button:getNormalTextureSize", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getNormalTextureSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getNormalTextureSize", argc, 0);
}

static int lua_gx_ui_Button_getTitleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getTitleText", "gxui.Button:getTitleText", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTitleText());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getTitleText", argc, 0);
}

static int lua_gx_ui_Button_setTitleLabel(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setTitleLabel", "gxui.Button:setTitleLabel", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Label* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Label", &arg1, "gxui.Button:setTitleLabel") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setTitleLabel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setTitleLabel", "gxui.Button:setTitleLabel", "gx.Label!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setTitleLabel", argc, 1);
}

static int lua_gx_ui_Button_setTitleFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setTitleFontSize", "gxui.Button:setTitleFontSize", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Button:setTitleFontSize") && ok;
      if (ok) {
        cobj->setTitleFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setTitleFontSize", "gxui.Button:setTitleFontSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setTitleFontSize", argc, 1);
}

static int lua_gx_ui_Button_resetPressedRender(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_resetPressedRender", "gxui.Button:resetPressedRender", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetPressedRender();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:resetPressedRender", argc, 0);
}

static int lua_gx_ui_Button_setScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setScale9Enabled", "gxui.Button:setScale9Enabled", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Button:setScale9Enabled") && ok;
      if (ok) {
        cobj->setScale9Enabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setScale9Enabled", "gxui.Button:setScale9Enabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setScale9Enabled", argc, 1);
}

static int lua_gx_ui_Button_resetDisabledRender(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_resetDisabledRender", "gxui.Button:resetDisabledRender", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetDisabledRender();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:resetDisabledRender", argc, 0);
}

static int lua_gx_ui_Button_getTitleRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getTitleRenderer", "gxui.Button:getTitleRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Label", cobj->getTitleRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getTitleRenderer", argc, 0);
}

static int lua_gx_ui_Button_getRendererClicked(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getRendererClicked", "gxui.Button:getRendererClicked", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Scale9Sprite", cobj->getRendererClicked());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getRendererClicked", argc, 0);
}

static int lua_gx_ui_Button_getDisabledFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getDisabledFile", "gxui.Button:getDisabledFile", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getDisabledFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getDisabledFile", argc, 0);
}

static int lua_gx_ui_Button_getZoomScale(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getZoomScale", "gxui.Button:getZoomScale", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getZoomScale()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getZoomScale", argc, 0);
}

static int lua_gx_ui_Button_getCapInsetsDisabledRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getCapInsetsDisabledRenderer", "gxui.Button:getCapInsetsDisabledRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsetsDisabledRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getCapInsetsDisabledRenderer", argc, 0);
}

static int lua_gx_ui_Button_setTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setTitleColor", "gxui.Button:setTitleColor", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gxui.Button:setTitleColor") && ok;
      if (ok) {
        cobj->setTitleColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setTitleColor", "gxui.Button:setTitleColor", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setTitleColor", argc, 1);
}

static int lua_gx_ui_Button_getNormalFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getNormalFile", "gxui.Button:getNormalFile", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getNormalFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getNormalFile", argc, 0);
}

static int lua_gx_ui_Button_resetNormalRender(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_resetNormalRender", "gxui.Button:resetNormalRender", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetNormalRender();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:resetNormalRender", argc, 0);
}

static int lua_gx_ui_Button_getRendererDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getRendererDisabled", "gxui.Button:getRendererDisabled", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Scale9Sprite", cobj->getRendererDisabled());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getRendererDisabled", argc, 0);
}

static int lua_gx_ui_Button_setCapInsetsDisabledRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setCapInsetsDisabledRenderer", "gxui.Button:setCapInsetsDisabledRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Button:setCapInsetsDisabledRenderer") && ok;
      if (ok) {
        cobj->setCapInsetsDisabledRenderer(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setCapInsetsDisabledRenderer", "gxui.Button:setCapInsetsDisabledRenderer", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setCapInsetsDisabledRenderer", argc, 1);
}

static int lua_gx_ui_Button_setCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setCapInsets", "gxui.Button:setCapInsets", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Button:setCapInsets") && ok;
      if (ok) {
        cobj->setCapInsets(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setCapInsets", "gxui.Button:setCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setCapInsets", argc, 1);
}

static int lua_gx_ui_Button_loadTextureDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_loadTextureDisabled", "gxui.Button:loadTextureDisabled", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:loadTextureDisabled") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Button:loadTextureDisabled")) && ok;
      if (ok) {
        cobj->loadTextureDisabled(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_loadTextureDisabled", "gxui.Button:loadTextureDisabled", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:loadTextureDisabled", argc, 1);
}

static int lua_gx_ui_Button_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_init", "gxui.Button:init", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 4) {
    {
      std::string arg1{};
      std::string arg2 = std::string();
      std::string arg3 = std::string();
      int32_t arg4 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:init") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "gxui.Button:init")) && ok;
      ok = (argc < 3 || luaconv_read_std_string(L, 4, &arg3, "gxui.Button:init")) && ok;
      ok = (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gxui.Button:init")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,arg2,arg3,static_cast<gx::ui::Widget::TextureResType>(arg4))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_init", "gxui.Button:init", "string,string=,string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:init", argc, 1);
}

static int lua_gx_ui_Button_setTitleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setTitleText", "gxui.Button:setTitleText", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:setTitleText") && ok;
      if (ok) {
        cobj->setTitleText(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setTitleText", "gxui.Button:setTitleText", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setTitleText", argc, 1);
}

static int lua_gx_ui_Button_setCapInsetsNormalRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setCapInsetsNormalRenderer", "gxui.Button:setCapInsetsNormalRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Button:setCapInsetsNormalRenderer") && ok;
      if (ok) {
        cobj->setCapInsetsNormalRenderer(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setCapInsetsNormalRenderer", "gxui.Button:setCapInsetsNormalRenderer", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setCapInsetsNormalRenderer", argc, 1);
}

static int lua_gx_ui_Button_loadTexturePressed(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_loadTexturePressed", "gxui.Button:loadTexturePressed", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:loadTexturePressed") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Button:loadTexturePressed")) && ok;
      if (ok) {
        cobj->loadTexturePressed(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_loadTexturePressed", "gxui.Button:loadTexturePressed", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:loadTexturePressed", argc, 1);
}

static int lua_gx_ui_Button_setTitleFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setTitleFontName", "gxui.Button:setTitleFontName", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:setTitleFontName") && ok;
      if (ok) {
        cobj->setTitleFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setTitleFontName", "gxui.Button:setTitleFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setTitleFontName", argc, 1);
}

static int lua_gx_ui_Button_getCapInsetsNormalRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getCapInsetsNormalRenderer", "gxui.Button:getCapInsetsNormalRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsetsNormalRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getCapInsetsNormalRenderer", argc, 0);
}

static int lua_gx_ui_Button_setTitleAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setTitleAlignment", "gxui.Button:setTitleAlignment", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    int32_t arg1{};
    int32_t arg2{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.Button:setTitleAlignment") && luaconv_read_int32(L, 3, &arg2, "gxui.Button:setTitleAlignment")) {
      cobj->setTitleAlignment(static_cast<gx::TextHAlignment>(arg1),static_cast<gx::TextVAlignment>(arg2));
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.Button:setTitleAlignment")) {
      cobj->setTitleAlignment(static_cast<gx::TextHAlignment>(arg1));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setTitleAlignment", argc, 1, "int,int|int");
}

static int lua_gx_ui_Button_getCapInsetsPressedRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getCapInsetsPressedRenderer", "gxui.Button:getCapInsetsPressedRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsetsPressedRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getCapInsetsPressedRenderer", argc, 0);
}

static int lua_gx_ui_Button_loadTextures(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_loadTextures", "gxui.Button:loadTextures", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 4) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3 = std::string();
      int32_t arg4 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:loadTextures") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxui.Button:loadTextures") && ok;
      ok = (argc < 3 || luaconv_read_std_string(L, 4, &arg3, "gxui.Button:loadTextures")) && ok;
      ok = (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gxui.Button:loadTextures")) && ok;
      if (ok) {
        cobj->loadTextures(arg1,arg2,arg3,static_cast<gx::ui::Widget::TextureResType>(arg4));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_loadTextures", "gxui.Button:loadTextures", "string,string,string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:loadTextures", argc, 2);
}

static int lua_gx_ui_Button_isScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_isScale9Enabled", "gxui.Button:isScale9Enabled", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScale9Enabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:isScale9Enabled", argc, 0);
}

static int lua_gx_ui_Button_loadTextureNormal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_loadTextureNormal", "gxui.Button:loadTextureNormal", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Button:loadTextureNormal") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Button:loadTextureNormal")) && ok;
      if (ok) {
        cobj->loadTextureNormal(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_loadTextureNormal", "gxui.Button:loadTextureNormal", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:loadTextureNormal", argc, 1);
}

static int lua_gx_ui_Button_setCapInsetsPressedRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setCapInsetsPressedRenderer", "gxui.Button:setCapInsetsPressedRenderer", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Button:setCapInsetsPressedRenderer") && ok;
      if (ok) {
        cobj->setCapInsetsPressedRenderer(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setCapInsetsPressedRenderer", "gxui.Button:setCapInsetsPressedRenderer", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setCapInsetsPressedRenderer", argc, 1);
}

static int lua_gx_ui_Button_getPressedFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getPressedFile", "gxui.Button:getPressedFile", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getPressedFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getPressedFile", argc, 0);
}

static int lua_gx_ui_Button_getTitleLabel(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getTitleLabel", "gxui.Button:getTitleLabel", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Label", cobj->getTitleLabel());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getTitleLabel", argc, 0);
}

static int lua_gx_ui_Button_getTitleFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getTitleFontSize", "gxui.Button:getTitleFontSize", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTitleFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getTitleFontSize", argc, 0);
}

static int lua_gx_ui_Button_getRendererNormal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getRendererNormal", "gxui.Button:getRendererNormal", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Scale9Sprite", cobj->getRendererNormal());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getRendererNormal", argc, 0);
}

static int lua_gx_ui_Button_getTitleFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getTitleFontName", "gxui.Button:getTitleFontName", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTitleFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getTitleFontName", argc, 0);
}

static int lua_gx_ui_Button_getTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_getTitleColor", "gxui.Button:getTitleColor", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getTitleColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:getTitleColor", argc, 0);
}

static int lua_gx_ui_Button_setPressedActionEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setPressedActionEnabled", "gxui.Button:setPressedActionEnabled", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Button:setPressedActionEnabled") && ok;
      if (ok) {
        cobj->setPressedActionEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setPressedActionEnabled", "gxui.Button:setPressedActionEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setPressedActionEnabled", argc, 1);
}

static int lua_gx_ui_Button_setZoomScale(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Button*>(gx::luaSelfOfType(L, "gxui.Button"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Button_setZoomScale", "gxui.Button:setZoomScale", "gxui.Button");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Button:setZoomScale") && ok;
      if (ok) {
        cobj->setZoomScale(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Button_setZoomScale", "gxui.Button:setZoomScale", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Button:setZoomScale", argc, 1);
}

static int lua_gx_ui_Button_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.Button", gx::ui::Button::create());
      return 1;
    }
  }
  if (argc >= 1 && argc <= 4) {
    std::string arg1{};
    std::string arg2 = std::string();
    std::string arg3 = std::string();
    int32_t arg4 = 0;
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Button:create") && (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "gxui.Button:create")) && (argc < 3 || luaconv_read_std_string(L, 4, &arg3, "gxui.Button:create")) && (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gxui.Button:create"))) {
      luaconv_push_object(L, "gxui.Button", gx::ui::Button::create(arg1,arg2,arg3,static_cast<gx::ui::Widget::TextureResType>(arg4)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.Button:create", argc, 0, "|string,string=,string=,int=");
}

static int lua_gx_ui_Button_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::Button::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Button:createInstance", argc, 0);
}

int register_gx_ui_Button(lua_State* L) {
  tolua_usertype(L, "gxui.Button");
  gx::luaDeclareClass(L, "Button", "gxui.Button", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "Button");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_Button_constructor>);
  gx::luaClassFunction(L, "getNormalTextureSize", gx::luaGuarded<lua_gx_ui_Button_getNormalTextureSize>);
  gx::luaClassFunction(L, "getTitleText", gx::luaGuarded<lua_gx_ui_Button_getTitleText>);
  gx::luaClassFunction(L, "setTitleLabel", gx::luaGuarded<lua_gx_ui_Button_setTitleLabel>);
  gx::luaClassFunction(L, "setTitleFontSize", gx::luaGuarded<lua_gx_ui_Button_setTitleFontSize>);
  gx::luaClassFunction(L, "resetPressedRender", gx::luaGuarded<lua_gx_ui_Button_resetPressedRender>);
  gx::luaClassFunction(L, "setScale9Enabled", gx::luaGuarded<lua_gx_ui_Button_setScale9Enabled>);
  gx::luaClassFunction(L, "resetDisabledRender", gx::luaGuarded<lua_gx_ui_Button_resetDisabledRender>);
  gx::luaClassFunction(L, "getTitleRenderer", gx::luaGuarded<lua_gx_ui_Button_getTitleRenderer>);
  gx::luaClassFunction(L, "getRendererClicked", gx::luaGuarded<lua_gx_ui_Button_getRendererClicked>);
  gx::luaClassFunction(L, "getDisabledFile", gx::luaGuarded<lua_gx_ui_Button_getDisabledFile>);
  gx::luaClassFunction(L, "getZoomScale", gx::luaGuarded<lua_gx_ui_Button_getZoomScale>);
  gx::luaClassFunction(L, "getCapInsetsDisabledRenderer", gx::luaGuarded<lua_gx_ui_Button_getCapInsetsDisabledRenderer>);
  gx::luaClassFunction(L, "setTitleColor", gx::luaGuarded<lua_gx_ui_Button_setTitleColor>);
  gx::luaClassFunction(L, "getNormalFile", gx::luaGuarded<lua_gx_ui_Button_getNormalFile>);
  gx::luaClassFunction(L, "resetNormalRender", gx::luaGuarded<lua_gx_ui_Button_resetNormalRender>);
  gx::luaClassFunction(L, "getRendererDisabled", gx::luaGuarded<lua_gx_ui_Button_getRendererDisabled>);
  gx::luaClassFunction(L, "setCapInsetsDisabledRenderer", gx::luaGuarded<lua_gx_ui_Button_setCapInsetsDisabledRenderer>);
  gx::luaClassFunction(L, "setCapInsets", gx::luaGuarded<lua_gx_ui_Button_setCapInsets>);
  gx::luaClassFunction(L, "loadTextureDisabled", gx::luaGuarded<lua_gx_ui_Button_loadTextureDisabled>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_Button_init>);
  gx::luaClassFunction(L, "setTitleText", gx::luaGuarded<lua_gx_ui_Button_setTitleText>);
  gx::luaClassFunction(L, "setCapInsetsNormalRenderer", gx::luaGuarded<lua_gx_ui_Button_setCapInsetsNormalRenderer>);
  gx::luaClassFunction(L, "loadTexturePressed", gx::luaGuarded<lua_gx_ui_Button_loadTexturePressed>);
  gx::luaClassFunction(L, "setTitleFontName", gx::luaGuarded<lua_gx_ui_Button_setTitleFontName>);
  gx::luaClassFunction(L, "getCapInsetsNormalRenderer", gx::luaGuarded<lua_gx_ui_Button_getCapInsetsNormalRenderer>);
  gx::luaClassFunction(L, "setTitleAlignment", gx::luaGuarded<lua_gx_ui_Button_setTitleAlignment>);
  gx::luaClassFunction(L, "getCapInsetsPressedRenderer", gx::luaGuarded<lua_gx_ui_Button_getCapInsetsPressedRenderer>);
  gx::luaClassFunction(L, "loadTextures", gx::luaGuarded<lua_gx_ui_Button_loadTextures>);
  gx::luaClassFunction(L, "isScale9Enabled", gx::luaGuarded<lua_gx_ui_Button_isScale9Enabled>);
  gx::luaClassFunction(L, "loadTextureNormal", gx::luaGuarded<lua_gx_ui_Button_loadTextureNormal>);
  gx::luaClassFunction(L, "setCapInsetsPressedRenderer", gx::luaGuarded<lua_gx_ui_Button_setCapInsetsPressedRenderer>);
  gx::luaClassFunction(L, "getPressedFile", gx::luaGuarded<lua_gx_ui_Button_getPressedFile>);
  gx::luaClassFunction(L, "getTitleLabel", gx::luaGuarded<lua_gx_ui_Button_getTitleLabel>);
  gx::luaClassFunction(L, "getTitleFontSize", gx::luaGuarded<lua_gx_ui_Button_getTitleFontSize>);
  gx::luaClassFunction(L, "getRendererNormal", gx::luaGuarded<lua_gx_ui_Button_getRendererNormal>);
  gx::luaClassFunction(L, "getTitleFontName", gx::luaGuarded<lua_gx_ui_Button_getTitleFontName>);
  gx::luaClassFunction(L, "getTitleColor", gx::luaGuarded<lua_gx_ui_Button_getTitleColor>);
  gx::luaClassFunction(L, "setPressedActionEnabled", gx::luaGuarded<lua_gx_ui_Button_setPressedActionEnabled>);
  gx::luaClassFunction(L, "setZoomScale", gx::luaGuarded<lua_gx_ui_Button_setZoomScale>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_Button_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_Button_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Button>("Button", "gxui.Button");
  return 1;
}

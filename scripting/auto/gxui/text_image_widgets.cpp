// generated from bindings/gxui/text_image_widgets.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "scene/Sprite.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/RenderResource.h"
#include "ui/UIText.h"
#include "ui/UITextAtlas.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_Text_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::Text>();
    made->autorelease();
    luaconv_push_object(L, "gxui.Text", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:Text", argc, 0);
}

static int lua_gx_ui_Text_enableShadow(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_enableShadow", "gxui.Text:enableShadow", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 0 && argc <= 3) {
    {
      gx::Color4B arg1 = gx::Color4B(0,0,0,255);
      gx::Size arg2 = gx::Size(2,-2);
      int32_t arg3 = 0;
      bool ok = true;
      ok = (argc < 1 || luaconv_read_color4b(L, 2, &arg1, "gxui.Text:enableShadow")) && ok;
      ok = (argc < 2 || luaconv_read_size(L, 3, &arg2, "gxui.Text:enableShadow")) && ok;
      ok = (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gxui.Text:enableShadow")) && ok;
      if (ok) {
        cobj->enableShadow(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_enableShadow", "gxui.Text:enableShadow", "Color4B=,Size=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:enableShadow", argc, 0);
}

static int lua_gx_ui_Text_getFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getFontSize", "gxui.Text:getFontSize", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getFontSize", argc, 0);
}

static int lua_gx_ui_Text_getString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getString", "gxui.Text:getString", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getString", argc, 0);
}

static int lua_gx_ui_Text_disableEffect(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_disableEffect", "gxui.Text:disableEffect", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      cobj->disableEffect();
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.Text:disableEffect")) {
      cobj->disableEffect(static_cast<gx::LabelEffect>(arg1));
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:disableEffect", argc, 0, "|int");
}

static int lua_gx_ui_Text_getLabelEffectType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getLabelEffectType", "gxui.Text:getLabelEffectType", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getLabelEffectType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getLabelEffectType", argc, 0);
}

static int lua_gx_ui_Text_getTextColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getTextColor", "gxui.Text:getTextColor", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getTextColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getTextColor", argc, 0);
}

static int lua_gx_ui_Text_setTextVerticalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setTextVerticalAlignment", "gxui.Text:setTextVerticalAlignment", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Text:setTextVerticalAlignment") && ok;
      if (ok) {
        cobj->setTextVerticalAlignment(static_cast<gx::TextVAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setTextVerticalAlignment", "gxui.Text:setTextVerticalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setTextVerticalAlignment", argc, 1);
}

static int lua_gx_ui_Text_setFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setFontName", "gxui.Text:setFontName", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Text:setFontName") && ok;
      if (ok) {
        cobj->setFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setFontName", "gxui.Text:setFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setFontName", argc, 1);
}

static int lua_gx_ui_Text_setTouchScaleChangeEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setTouchScaleChangeEnabled", "gxui.Text:setTouchScaleChangeEnabled", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Text:setTouchScaleChangeEnabled") && ok;
      if (ok) {
        cobj->setTouchScaleChangeEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setTouchScaleChangeEnabled", "gxui.Text:setTouchScaleChangeEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setTouchScaleChangeEnabled", argc, 1);
}

static int lua_gx_ui_Text_getShadowOffset(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getShadowOffset", "gxui.Text:getShadowOffset", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getShadowOffset());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getShadowOffset", argc, 0);
}

static int lua_gx_ui_Text_setString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setString", "gxui.Text:setString", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Text:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setString", "gxui.Text:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setString", argc, 1);
}

static int lua_gx_ui_Text_getOutlineSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getOutlineSize", "gxui.Text:getOutlineSize", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getOutlineSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getOutlineSize", argc, 0);
}

static int lua_gx_ui_Text_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_init", "gxui.Text:init", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      std::string arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Text:init") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxui.Text:init") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gxui.Text:init") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_init", "gxui.Text:init", "string,string,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:init", argc, 3);
}

static int lua_gx_ui_Text_getShadowBlurRadius(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getShadowBlurRadius", "gxui.Text:getShadowBlurRadius", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getShadowBlurRadius()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getShadowBlurRadius", argc, 0);
}

static int lua_gx_ui_Text_isTouchScaleChangeEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_isTouchScaleChangeEnabled", "gxui.Text:isTouchScaleChangeEnabled", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isTouchScaleChangeEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:isTouchScaleChangeEnabled", argc, 0);
}

static int lua_gx_ui_Text_getFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getFontName", "gxui.Text:getFontName", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getFontName", argc, 0);
}

static int lua_gx_ui_Text_setTextAreaSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setTextAreaSize", "gxui.Text:setTextAreaSize", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.Text:setTextAreaSize") && ok;
      if (ok) {
        cobj->setTextAreaSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setTextAreaSize", "gxui.Text:setTextAreaSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setTextAreaSize", argc, 1);
}

static int lua_gx_ui_Text_getStringLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getStringLength", "gxui.Text:getStringLength", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStringLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getStringLength", argc, 0);
}

static int lua_gx_ui_Text_getAutoRenderSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getAutoRenderSize", "gxui.Text:getAutoRenderSize", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getAutoRenderSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getAutoRenderSize", argc, 0);
}

static int lua_gx_ui_Text_enableOutline(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_enableOutline", "gxui.Text:enableOutline", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      gx::Color4B arg1{};
      int32_t arg2 = 1;
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.Text:enableOutline") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Text:enableOutline")) && ok;
      if (ok) {
        cobj->enableOutline(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_enableOutline", "gxui.Text:enableOutline", "Color4B,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:enableOutline", argc, 1);
}

static int lua_gx_ui_Text_getEffectColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getEffectColor", "gxui.Text:getEffectColor", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getEffectColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getEffectColor", argc, 0);
}

static int lua_gx_ui_Text_getType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getType", "gxui.Text:getType", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getType", argc, 0);
}

static int lua_gx_ui_Text_getTextHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getTextHorizontalAlignment", "gxui.Text:getTextHorizontalAlignment", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getTextHorizontalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getTextHorizontalAlignment", argc, 0);
}

static int lua_gx_ui_Text_isShadowEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_isShadowEnabled", "gxui.Text:isShadowEnabled", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isShadowEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:isShadowEnabled", argc, 0);
}

static int lua_gx_ui_Text_setFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setFontSize", "gxui.Text:setFontSize", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Text:setFontSize") && ok;
      if (ok) {
        cobj->setFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setFontSize", "gxui.Text:setFontSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setFontSize", argc, 1);
}

static int lua_gx_ui_Text_getShadowColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getShadowColor", "gxui.Text:getShadowColor", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getShadowColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getShadowColor", argc, 0);
}

static int lua_gx_ui_Text_setTextColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setTextColor", "gxui.Text:setTextColor", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.Text:setTextColor") && ok;
      if (ok) {
        cobj->setTextColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setTextColor", "gxui.Text:setTextColor", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setTextColor", argc, 1);
}

static int lua_gx_ui_Text_enableGlow(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_enableGlow", "gxui.Text:enableGlow", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.Text:enableGlow") && ok;
      if (ok) {
        cobj->enableGlow(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_enableGlow", "gxui.Text:enableGlow", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:enableGlow", argc, 1);
}

static int lua_gx_ui_Text_getLetter(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getLetter", "gxui.Text:getLetter", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Text:getLetter") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Sprite", cobj->getLetter(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_getLetter", "gxui.Text:getLetter", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getLetter", argc, 1);
}

static int lua_gx_ui_Text_getTextVerticalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getTextVerticalAlignment", "gxui.Text:getTextVerticalAlignment", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getTextVerticalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getTextVerticalAlignment", argc, 0);
}

static int lua_gx_ui_Text_getTextAreaSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_getTextAreaSize", "gxui.Text:getTextAreaSize", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getTextAreaSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:getTextAreaSize", argc, 0);
}

static int lua_gx_ui_Text_setTextHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Text*>(gx::luaSelfOfType(L, "gxui.Text"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Text_setTextHorizontalAlignment", "gxui.Text:setTextHorizontalAlignment", "gxui.Text");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Text:setTextHorizontalAlignment") && ok;
      if (ok) {
        cobj->setTextHorizontalAlignment(static_cast<gx::TextHAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Text_setTextHorizontalAlignment", "gxui.Text:setTextHorizontalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Text:setTextHorizontalAlignment", argc, 1);
}

static int lua_gx_ui_Text_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.Text", gx::ui::Text::create());
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    double arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Text:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.Text:create") && luaconv_read_number(L, 4, &arg3, "gxui.Text:create")) {
      luaconv_push_object(L, "gxui.Text", gx::ui::Text::create(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.Text:create", argc, 0, "|string,string,number");
}

static int lua_gx_ui_Text_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::Text::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Text:createInstance", argc, 0);
}

int register_gx_ui_Text(lua_State* L) {
  tolua_usertype(L, "gxui.Text");
  gx::luaDeclareClass(L, "Text", "gxui.Text", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "Text");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_Text_constructor>);
  gx::luaClassFunction(L, "enableShadow", gx::luaGuarded<lua_gx_ui_Text_enableShadow>);
  gx::luaClassFunction(L, "getFontSize", gx::luaGuarded<lua_gx_ui_Text_getFontSize>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_ui_Text_getString>);
  gx::luaClassFunction(L, "disableEffect", gx::luaGuarded<lua_gx_ui_Text_disableEffect>);
  gx::luaClassFunction(L, "getLabelEffectType", gx::luaGuarded<lua_gx_ui_Text_getLabelEffectType>);
  gx::luaClassFunction(L, "getTextColor", gx::luaGuarded<lua_gx_ui_Text_getTextColor>);
  gx::luaClassFunction(L, "setTextVerticalAlignment", gx::luaGuarded<lua_gx_ui_Text_setTextVerticalAlignment>);
  gx::luaClassFunction(L, "setFontName", gx::luaGuarded<lua_gx_ui_Text_setFontName>);
  gx::luaClassFunction(L, "setTouchScaleChangeEnabled", gx::luaGuarded<lua_gx_ui_Text_setTouchScaleChangeEnabled>);
  gx::luaClassFunction(L, "getShadowOffset", gx::luaGuarded<lua_gx_ui_Text_getShadowOffset>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_ui_Text_setString>);
  gx::luaClassFunction(L, "getOutlineSize", gx::luaGuarded<lua_gx_ui_Text_getOutlineSize>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_Text_init>);
  gx::luaClassFunction(L, "getShadowBlurRadius", gx::luaGuarded<lua_gx_ui_Text_getShadowBlurRadius>);
  gx::luaClassFunction(L, "isTouchScaleChangeEnabled", gx::luaGuarded<lua_gx_ui_Text_isTouchScaleChangeEnabled>);
  gx::luaClassFunction(L, "getFontName", gx::luaGuarded<lua_gx_ui_Text_getFontName>);
  gx::luaClassFunction(L, "setTextAreaSize", gx::luaGuarded<lua_gx_ui_Text_setTextAreaSize>);
  gx::luaClassFunction(L, "getStringLength", gx::luaGuarded<lua_gx_ui_Text_getStringLength>);
  gx::luaClassFunction(L, "getAutoRenderSize", gx::luaGuarded<lua_gx_ui_Text_getAutoRenderSize>);
  gx::luaClassFunction(L, "enableOutline", gx::luaGuarded<lua_gx_ui_Text_enableOutline>);
  gx::luaClassFunction(L, "getEffectColor", gx::luaGuarded<lua_gx_ui_Text_getEffectColor>);
  gx::luaClassFunction(L, "getType", gx::luaGuarded<lua_gx_ui_Text_getType>);
  gx::luaClassFunction(L, "getTextHorizontalAlignment", gx::luaGuarded<lua_gx_ui_Text_getTextHorizontalAlignment>);
  gx::luaClassFunction(L, "isShadowEnabled", gx::luaGuarded<lua_gx_ui_Text_isShadowEnabled>);
  gx::luaClassFunction(L, "setFontSize", gx::luaGuarded<lua_gx_ui_Text_setFontSize>);
  gx::luaClassFunction(L, "getShadowColor", gx::luaGuarded<lua_gx_ui_Text_getShadowColor>);
  gx::luaClassFunction(L, "setTextColor", gx::luaGuarded<lua_gx_ui_Text_setTextColor>);
  gx::luaClassFunction(L, "enableGlow", gx::luaGuarded<lua_gx_ui_Text_enableGlow>);
  gx::luaClassFunction(L, "getLetter", gx::luaGuarded<lua_gx_ui_Text_getLetter>);
  gx::luaClassFunction(L, "getTextVerticalAlignment", gx::luaGuarded<lua_gx_ui_Text_getTextVerticalAlignment>);
  gx::luaClassFunction(L, "getTextAreaSize", gx::luaGuarded<lua_gx_ui_Text_getTextAreaSize>);
  gx::luaClassFunction(L, "setTextHorizontalAlignment", gx::luaGuarded<lua_gx_ui_Text_setTextHorizontalAlignment>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_Text_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_Text_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Text>("Text", "gxui.Text");
  return 1;
}

static int lua_gx_ui_TextAtlas_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::TextAtlas>();
    made->autorelease();
    luaconv_push_object(L, "gxui.TextAtlas", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:TextAtlas", argc, 0);
}

static int lua_gx_ui_TextAtlas_getStringLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextAtlas*>(gx::luaSelfOfType(L, "gxui.TextAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextAtlas_getStringLength", "gxui.TextAtlas:getStringLength", "gxui.TextAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStringLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:getStringLength", argc, 0);
}

static int lua_gx_ui_TextAtlas_getString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextAtlas*>(gx::luaSelfOfType(L, "gxui.TextAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextAtlas_getString", "gxui.TextAtlas:getString", "gxui.TextAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:getString", argc, 0);
}

static int lua_gx_ui_TextAtlas_setString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextAtlas*>(gx::luaSelfOfType(L, "gxui.TextAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextAtlas_setString", "gxui.TextAtlas:setString", "gxui.TextAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextAtlas:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextAtlas_setString", "gxui.TextAtlas:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:setString", argc, 1);
}

static int lua_gx_ui_TextAtlas_getRenderFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextAtlas*>(gx::luaSelfOfType(L, "gxui.TextAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextAtlas_getRenderFile", "gxui.TextAtlas:getRenderFile", "gxui.TextAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getRenderFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:getRenderFile", argc, 0);
}

static int lua_gx_ui_TextAtlas_setProperty(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextAtlas*>(gx::luaSelfOfType(L, "gxui.TextAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextAtlas_setProperty", "gxui.TextAtlas:setProperty", "gxui.TextAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 5) {
    {
      std::string arg1{};
      std::string arg2{};
      int32_t arg3{};
      int32_t arg4{};
      std::string arg5{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextAtlas:setProperty") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gxui.TextAtlas:setProperty") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "gxui.TextAtlas:setProperty") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "gxui.TextAtlas:setProperty") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "gxui.TextAtlas:setProperty") && ok;
      if (ok) {
        cobj->setProperty(arg1, arg2, arg3, arg4, arg5);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextAtlas_setProperty", "gxui.TextAtlas:setProperty", "string,string,int,int,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:setProperty", argc, 5);
}

static int lua_gx_ui_TextAtlas_adaptRenderers(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextAtlas*>(gx::luaSelfOfType(L, "gxui.TextAtlas"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextAtlas_adaptRenderers", "gxui.TextAtlas:adaptRenderers", "gxui.TextAtlas");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->adaptRenderers();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextAtlas:adaptRenderers", argc, 0);
}

static int lua_gx_ui_TextAtlas_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.TextAtlas", gx::ui::TextAtlas::create());
      return 1;
    }
  }
  if (argc == 5) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3{};
    int32_t arg4{};
    std::string arg5{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TextAtlas:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TextAtlas:create") && luaconv_read_int32(L, 4, &arg3, "gxui.TextAtlas:create") && luaconv_read_int32(L, 5, &arg4, "gxui.TextAtlas:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.TextAtlas:create")) {
      luaconv_push_object(L, "gxui.TextAtlas", gx::ui::TextAtlas::create(arg1, arg2, arg3, arg4, arg5));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.TextAtlas:create", argc, 0, "|string,string,int,int,string");
}

static int lua_gx_ui_TextAtlas_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::TextAtlas::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.TextAtlas:createInstance", argc, 0);
}

int register_gx_ui_TextAtlas(lua_State* L) {
  tolua_usertype(L, "gxui.TextAtlas");
  gx::luaDeclareClass(L, "TextAtlas", "gxui.TextAtlas", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "TextAtlas");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_TextAtlas_constructor>);
  gx::luaClassFunction(L, "getStringLength", gx::luaGuarded<lua_gx_ui_TextAtlas_getStringLength>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_ui_TextAtlas_getString>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_ui_TextAtlas_setString>);
  gx::luaClassFunction(L, "getRenderFile", gx::luaGuarded<lua_gx_ui_TextAtlas_getRenderFile>);
  gx::luaClassFunction(L, "setProperty", gx::luaGuarded<lua_gx_ui_TextAtlas_setProperty>);
  gx::luaClassFunction(L, "adaptRenderers", gx::luaGuarded<lua_gx_ui_TextAtlas_adaptRenderers>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TextAtlas_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_TextAtlas_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TextAtlas>("TextAtlas", "gxui.TextAtlas");
  return 1;
}

static int lua_gx_ui_ImageView_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::ImageView>();
    made->autorelease();
    luaconv_push_object(L, "gxui.ImageView", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:ImageView", argc, 0);
}

static int lua_gx_ui_ImageView_getBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_getBlendFunc", "gxui.ImageView:getBlendFunc", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_blendfunc(L, cobj->getBlendFunc());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:getBlendFunc", argc, 0);
}

static int lua_gx_ui_ImageView_loadTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_loadTexture", "gxui.ImageView:loadTexture", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.ImageView:loadTexture") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.ImageView:loadTexture")) && ok;
      if (ok) {
        cobj->loadTexture(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ImageView_loadTexture", "gxui.ImageView:loadTexture", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:loadTexture", argc, 1);
}

static int lua_gx_ui_ImageView_setBlendFunc(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_setBlendFunc", "gxui.ImageView:setBlendFunc", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::BlendFunc arg1{};
      bool ok = true;
      ok = luaconv_read_blendfunc(L, 2, &arg1, "gxui.ImageView:setBlendFunc") && ok;
      if (ok) {
        cobj->setBlendFunc(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ImageView_setBlendFunc", "gxui.ImageView:setBlendFunc", "BlendFunc");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:setBlendFunc", argc, 1);
}

static int lua_gx_ui_ImageView_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_init", "gxui.ImageView:init", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.ImageView:init") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.ImageView:init")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->init(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2))) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ImageView_init", "gxui.ImageView:init", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:init", argc, 1);
}

static int lua_gx_ui_ImageView_setScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_setScale9Enabled", "gxui.ImageView:setScale9Enabled", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.ImageView:setScale9Enabled") && ok;
      if (ok) {
        cobj->setScale9Enabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ImageView_setScale9Enabled", "gxui.ImageView:setScale9Enabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:setScale9Enabled", argc, 1);
}

static int lua_gx_ui_ImageView_setTextureRect(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_setTextureRect", "gxui.ImageView:setTextureRect", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.ImageView:setTextureRect") && ok;
      if (ok) {
        cobj->setTextureRect(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ImageView_setTextureRect", "gxui.ImageView:setTextureRect", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:setTextureRect", argc, 1);
}

static int lua_gx_ui_ImageView_setCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_setCapInsets", "gxui.ImageView:setCapInsets", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.ImageView:setCapInsets") && ok;
      if (ok) {
        cobj->setCapInsets(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_ImageView_setCapInsets", "gxui.ImageView:setCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:setCapInsets", argc, 1);
}

static int lua_gx_ui_ImageView_getRenderFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_getRenderFile", "gxui.ImageView:getRenderFile", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getRenderFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:getRenderFile", argc, 0);
}

static int lua_gx_ui_ImageView_getCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_getCapInsets", "gxui.ImageView:getCapInsets", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsets());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:getCapInsets", argc, 0);
}

static int lua_gx_ui_ImageView_isScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::ImageView*>(gx::luaSelfOfType(L, "gxui.ImageView"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_ImageView_isScale9Enabled", "gxui.ImageView:isScale9Enabled", "gxui.ImageView");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScale9Enabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.ImageView:isScale9Enabled", argc, 0);
}

static int lua_gx_ui_ImageView_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.ImageView", gx::ui::ImageView::create());
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.ImageView:create")) {
      luaconv_push_object(L, "gxui.ImageView", gx::ui::ImageView::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    int32_t arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.ImageView:create") && luaconv_read_int32(L, 3, &arg2, "gxui.ImageView:create")) {
      luaconv_push_object(L, "gxui.ImageView", gx::ui::ImageView::create(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.ImageView:create", argc, 0, "|string|string,int");
}

static int lua_gx_ui_ImageView_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::ImageView::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.ImageView:createInstance", argc, 0);
}

int register_gx_ui_ImageView(lua_State* L) {
  tolua_usertype(L, "gxui.ImageView");
  gx::luaDeclareClass(L, "ImageView", "gxui.ImageView", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "ImageView");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_ImageView_constructor>);
  gx::luaClassFunction(L, "getBlendFunc", gx::luaGuarded<lua_gx_ui_ImageView_getBlendFunc>);
  gx::luaClassFunction(L, "loadTexture", gx::luaGuarded<lua_gx_ui_ImageView_loadTexture>);
  gx::luaClassFunction(L, "setBlendFunc", gx::luaGuarded<lua_gx_ui_ImageView_setBlendFunc>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_ImageView_init>);
  gx::luaClassFunction(L, "setScale9Enabled", gx::luaGuarded<lua_gx_ui_ImageView_setScale9Enabled>);
  gx::luaClassFunction(L, "setTextureRect", gx::luaGuarded<lua_gx_ui_ImageView_setTextureRect>);
  gx::luaClassFunction(L, "setCapInsets", gx::luaGuarded<lua_gx_ui_ImageView_setCapInsets>);
  gx::luaClassFunction(L, "getRenderFile", gx::luaGuarded<lua_gx_ui_ImageView_getRenderFile>);
  gx::luaClassFunction(L, "getCapInsets", gx::luaGuarded<lua_gx_ui_ImageView_getCapInsets>);
  gx::luaClassFunction(L, "isScale9Enabled", gx::luaGuarded<lua_gx_ui_ImageView_isScale9Enabled>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_ImageView_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_ImageView_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::ImageView>("ImageView", "gxui.ImageView");
  return 1;
}

static int lua_gx_ui_LoadingBar_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::LoadingBar>();
    made->autorelease();
    luaconv_push_object(L, "gxui.LoadingBar", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:LoadingBar", argc, 0);
}

static int lua_gx_ui_LoadingBar_setPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_setPercent", "gxui.LoadingBar:setPercent", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LoadingBar:setPercent") && ok;
      if (ok) {
        cobj->setPercent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LoadingBar_setPercent", "gxui.LoadingBar:setPercent", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:setPercent", argc, 1);
}

static int lua_gx_ui_LoadingBar_loadTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_loadTexture", "gxui.LoadingBar:loadTexture", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.LoadingBar:loadTexture") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.LoadingBar:loadTexture")) && ok;
      if (ok) {
        cobj->loadTexture(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LoadingBar_loadTexture", "gxui.LoadingBar:loadTexture", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:loadTexture", argc, 1);
}

static int lua_gx_ui_LoadingBar_setDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_setDirection", "gxui.LoadingBar:setDirection", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.LoadingBar:setDirection") && ok;
      if (ok) {
        cobj->setDirection(static_cast<gx::ui::LoadingBar::Direction>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LoadingBar_setDirection", "gxui.LoadingBar:setDirection", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:setDirection", argc, 1);
}

static int lua_gx_ui_LoadingBar_getRenderFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_getRenderFile", "gxui.LoadingBar:getRenderFile", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getRenderFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:getRenderFile", argc, 0);
}

static int lua_gx_ui_LoadingBar_setScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_setScale9Enabled", "gxui.LoadingBar:setScale9Enabled", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LoadingBar:setScale9Enabled") && ok;
      if (ok) {
        cobj->setScale9Enabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LoadingBar_setScale9Enabled", "gxui.LoadingBar:setScale9Enabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:setScale9Enabled", argc, 1);
}

static int lua_gx_ui_LoadingBar_setCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_setCapInsets", "gxui.LoadingBar:setCapInsets", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.LoadingBar:setCapInsets") && ok;
      if (ok) {
        cobj->setCapInsets(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LoadingBar_setCapInsets", "gxui.LoadingBar:setCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:setCapInsets", argc, 1);
}

static int lua_gx_ui_LoadingBar_getDirection(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_getDirection", "gxui.LoadingBar:getDirection", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getDirection())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:getDirection", argc, 0);
}

static int lua_gx_ui_LoadingBar_getCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_getCapInsets", "gxui.LoadingBar:getCapInsets", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsets());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:getCapInsets", argc, 0);
}

static int lua_gx_ui_LoadingBar_isScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_isScale9Enabled", "gxui.LoadingBar:isScale9Enabled", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScale9Enabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:isScale9Enabled", argc, 0);
}

static int lua_gx_ui_LoadingBar_getPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LoadingBar*>(gx::luaSelfOfType(L, "gxui.LoadingBar"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LoadingBar_getPercent", "gxui.LoadingBar:getPercent", "gxui.LoadingBar");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercent()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LoadingBar:getPercent", argc, 0);
}

static int lua_gx_ui_LoadingBar_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.LoadingBar", gx::ui::LoadingBar::create());
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.LoadingBar:create")) {
      luaconv_push_object(L, "gxui.LoadingBar", gx::ui::LoadingBar::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    double arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.LoadingBar:create") && luaconv_read_number(L, 3, &arg2, "gxui.LoadingBar:create")) {
      luaconv_push_object(L, "gxui.LoadingBar", gx::ui::LoadingBar::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    int32_t arg2{};
    double arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.LoadingBar:create") && luaconv_read_int32(L, 3, &arg2, "gxui.LoadingBar:create") && luaconv_read_number(L, 4, &arg3, "gxui.LoadingBar:create")) {
      luaconv_push_object(L, "gxui.LoadingBar", gx::ui::LoadingBar::create(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2),arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.LoadingBar:create", argc, 2, "|string|string,number|string,int,number");
}

static int lua_gx_ui_LoadingBar_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::LoadingBar::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.LoadingBar:createInstance", argc, 0);
}

int register_gx_ui_LoadingBar(lua_State* L) {
  tolua_usertype(L, "gxui.LoadingBar");
  gx::luaDeclareClass(L, "LoadingBar", "gxui.LoadingBar", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "LoadingBar");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_LoadingBar_constructor>);
  gx::luaClassFunction(L, "setPercent", gx::luaGuarded<lua_gx_ui_LoadingBar_setPercent>);
  gx::luaClassFunction(L, "loadTexture", gx::luaGuarded<lua_gx_ui_LoadingBar_loadTexture>);
  gx::luaClassFunction(L, "setDirection", gx::luaGuarded<lua_gx_ui_LoadingBar_setDirection>);
  gx::luaClassFunction(L, "getRenderFile", gx::luaGuarded<lua_gx_ui_LoadingBar_getRenderFile>);
  gx::luaClassFunction(L, "setScale9Enabled", gx::luaGuarded<lua_gx_ui_LoadingBar_setScale9Enabled>);
  gx::luaClassFunction(L, "setCapInsets", gx::luaGuarded<lua_gx_ui_LoadingBar_setCapInsets>);
  gx::luaClassFunction(L, "getDirection", gx::luaGuarded<lua_gx_ui_LoadingBar_getDirection>);
  gx::luaClassFunction(L, "getCapInsets", gx::luaGuarded<lua_gx_ui_LoadingBar_getCapInsets>);
  gx::luaClassFunction(L, "isScale9Enabled", gx::luaGuarded<lua_gx_ui_LoadingBar_isScale9Enabled>);
  gx::luaClassFunction(L, "getPercent", gx::luaGuarded<lua_gx_ui_LoadingBar_getPercent>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_LoadingBar_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_LoadingBar_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::LoadingBar>("LoadingBar", "gxui.LoadingBar");
  return 1;
}

// generated from bindings/gxui/rich_text.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "base/Value.h"
#include "ui/RichElement.h"
#include "ui/RichText.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_RichText_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::RichText>();
    made->autorelease();
    luaconv_push_object(L, "gxui.RichText", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:RichText", argc, 0);
}

static int lua_gx_ui_RichText_insertElement(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_insertElement", "gxui.RichText:insertElement", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::RichElement* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.RichElement", &arg1, "gxui.RichText:insertElement") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.RichText:insertElement") && ok;
      if (ok) {
        cobj->insertElement(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_insertElement", "gxui.RichText:insertElement", "gxui.RichElement!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:insertElement", argc, 2);
}

static int lua_gx_ui_RichText_setAnchorTextOutline(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextOutline", "gxui.RichText:setAnchorTextOutline", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      bool arg1{};
      gx::Color3B arg2 = gx::Color3B(255,255,255);
      int32_t arg3 = -1;
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextOutline") && ok;
      ok = (argc < 2 || luaconv_read_color3b(L, 3, &arg2, "gxui.RichText:setAnchorTextOutline")) && ok;
      ok = (argc < 3 || luaconv_read_int32(L, 4, &arg3, "gxui.RichText:setAnchorTextOutline")) && ok;
      if (ok) {
        cobj->setAnchorTextOutline(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextOutline", "gxui.RichText:setAnchorTextOutline", "boolean,Color3B=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextOutline", argc, 1);
}

static int lua_gx_ui_RichText_getFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getFontSize", "gxui.RichText:getFontSize", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getFontSize", argc, 0);
}

static int lua_gx_ui_RichText_pushBackElement(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_pushBackElement", "gxui.RichText:pushBackElement", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::RichElement* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.RichElement", &arg1, "gxui.RichText:pushBackElement") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->pushBackElement(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_pushBackElement", "gxui.RichText:pushBackElement", "gxui.RichElement!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:pushBackElement", argc, 1);
}

static int lua_gx_ui_RichText_setAnchorTextBold(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextBold", "gxui.RichText:setAnchorTextBold", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextBold") && ok;
      if (ok) {
        cobj->setAnchorTextBold(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextBold", "gxui.RichText:setAnchorTextBold", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextBold", argc, 1);
}

static int lua_gx_ui_RichText_getAnchorFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorFontColor", "gxui.RichText:getAnchorFontColor", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getAnchorFontColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorFontColor", argc, 0);
}

static int lua_gx_ui_RichText_getAnchorTextShadowBlurRadius(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorTextShadowBlurRadius", "gxui.RichText:getAnchorTextShadowBlurRadius", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAnchorTextShadowBlurRadius()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorTextShadowBlurRadius", argc, 0);
}

static int lua_gx_ui_RichText_setAnchorTextShadow(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextShadow", "gxui.RichText:setAnchorTextShadow", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 4) {
    {
      bool arg1{};
      gx::Color3B arg2 = gx::Color3B(0,0,0);
      gx::Size arg3 = gx::Size(2.0f,-2.0f);
      int32_t arg4 = 0;
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextShadow") && ok;
      ok = (argc < 2 || luaconv_read_color3b(L, 3, &arg2, "gxui.RichText:setAnchorTextShadow")) && ok;
      ok = (argc < 3 || luaconv_read_size(L, 4, &arg3, "gxui.RichText:setAnchorTextShadow")) && ok;
      ok = (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gxui.RichText:setAnchorTextShadow")) && ok;
      if (ok) {
        cobj->setAnchorTextShadow(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextShadow", "gxui.RichText:setAnchorTextShadow", "boolean,Color3B=,Size=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextShadow", argc, 1);
}

static int lua_gx_ui_RichText_isAnchorTextItalicEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextItalicEnabled", "gxui.RichText:isAnchorTextItalicEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextItalicEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextItalicEnabled", argc, 0);
}

static int lua_gx_ui_RichText_setAnchorFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorFontColor", "gxui.RichText:setAnchorFontColor", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:setAnchorFontColor") && ok;
      if (ok) {
        cobj->setAnchorFontColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorFontColor", "gxui.RichText:setAnchorFontColor", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorFontColor", argc, 1);
}

static int lua_gx_ui_RichText_setFontFace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setFontFace", "gxui.RichText:setFontFace", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:setFontFace") && ok;
      if (ok) {
        cobj->setFontFace(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setFontFace", "gxui.RichText:setFontFace", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setFontFace", argc, 1);
}

static int lua_gx_ui_RichText_setAnchorTextGlow(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextGlow", "gxui.RichText:setAnchorTextGlow", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      bool arg1{};
      gx::Color3B arg2 = gx::Color3B(255,255,255);
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextGlow") && ok;
      ok = (argc < 2 || luaconv_read_color3b(L, 3, &arg2, "gxui.RichText:setAnchorTextGlow")) && ok;
      if (ok) {
        cobj->setAnchorTextGlow(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextGlow", "gxui.RichText:setAnchorTextGlow", "boolean,Color3B=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextGlow", argc, 1);
}

static int lua_gx_ui_RichText_getHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getHorizontalAlignment", "gxui.RichText:getHorizontalAlignment", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->RichText::getHorizontalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getHorizontalAlignment", argc, 0);
}

static int lua_gx_ui_RichText_setHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setHorizontalAlignment", "gxui.RichText:setHorizontalAlignment", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichText:setHorizontalAlignment") && ok;
      if (ok) {
        cobj->setHorizontalAlignment(static_cast<gx::ui::RichText::HorizontalAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setHorizontalAlignment", "gxui.RichText:setHorizontalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setHorizontalAlignment", argc, 1);
}

static int lua_gx_ui_RichText_setAnchorTextDel(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextDel", "gxui.RichText:setAnchorTextDel", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextDel") && ok;
      if (ok) {
        cobj->setAnchorTextDel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextDel", "gxui.RichText:setAnchorTextDel", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextDel", argc, 1);
}

static int lua_gx_ui_RichText_getAnchorTextOutlineColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorTextOutlineColor3B", "gxui.RichText:getAnchorTextOutlineColor3B", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getAnchorTextOutlineColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorTextOutlineColor3B", argc, 0);
}

static int lua_gx_ui_RichText_stringWithColor4B(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.RichText:stringWithColor4B") && ok;
      if (ok) {
        gx::luaPushBindingString(L, gx::ui::RichText::stringWithColor4B(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_stringWithColor4B", "gxui.RichText:stringWithColor4B", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichText:stringWithColor4B", argc, 1);
}

static int lua_gx_ui_RichText_initWithXML(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_initWithXML", "gxui.RichText:initWithXML", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 3) {
    {
      std::string arg1{};
      gx::ValueMap arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:initWithXML") && ok;
      ok = luaconv_read_valuemap(L, 3, &arg2, "gxui.RichText:initWithXML") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithXML(arg1, arg2, {})) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_initWithXML", "gxui.RichText:initWithXML", "string,ValueMap,callback=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:initWithXML", argc, 2);
}

static int lua_gx_ui_RichText_getAnchorFontColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorFontColor3B", "gxui.RichText:getAnchorFontColor3B", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getAnchorFontColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorFontColor3B", argc, 0);
}

static int lua_gx_ui_RichText_formatText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_formatText", "gxui.RichText:formatText", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->formatText();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:formatText", argc, 0);
}

static int lua_gx_ui_RichText_getAnchorTextGlowColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorTextGlowColor3B", "gxui.RichText:getAnchorTextGlowColor3B", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getAnchorTextGlowColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorTextGlowColor3B", argc, 0);
}

static int lua_gx_ui_RichText_openUrl(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_openUrl", "gxui.RichText:openUrl", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:openUrl") && ok;
      if (ok) {
        cobj->openUrl(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_openUrl", "gxui.RichText:openUrl", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:openUrl", argc, 1);
}

static int lua_gx_ui_RichText_getFontFace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getFontFace", "gxui.RichText:getFontFace", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFontFace());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getFontFace", argc, 0);
}

static int lua_gx_ui_RichText_setFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setFontColor", "gxui.RichText:setFontColor", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:setFontColor") && ok;
      if (ok) {
        cobj->setFontColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setFontColor", "gxui.RichText:setFontColor", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setFontColor", argc, 1);
}

static int lua_gx_ui_RichText_isAnchorTextGlowEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextGlowEnabled", "gxui.RichText:isAnchorTextGlowEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextGlowEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextGlowEnabled", argc, 0);
}

static int lua_gx_ui_RichText_getDefaults(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getDefaults", "gxui.RichText:getDefaults", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_valuemap(L, cobj->getDefaults());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getDefaults", argc, 0);
}

static int lua_gx_ui_RichText_isAnchorTextUnderlineEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextUnderlineEnabled", "gxui.RichText:isAnchorTextUnderlineEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextUnderlineEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextUnderlineEnabled", argc, 0);
}

static int lua_gx_ui_RichText_getFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getFontColor", "gxui.RichText:getFontColor", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFontColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getFontColor", argc, 0);
}

static int lua_gx_ui_RichText_isAnchorTextShadowEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextShadowEnabled", "gxui.RichText:isAnchorTextShadowEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextShadowEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextShadowEnabled", argc, 0);
}

static int lua_gx_ui_RichText_getAnchorTextOutlineSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorTextOutlineSize", "gxui.RichText:getAnchorTextOutlineSize", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAnchorTextOutlineSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorTextOutlineSize", argc, 0);
}

static int lua_gx_ui_RichText_setVerticalSpace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setVerticalSpace", "gxui.RichText:setVerticalSpace", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.RichText:setVerticalSpace") && ok;
      if (ok) {
        cobj->setVerticalSpace(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setVerticalSpace", "gxui.RichText:setVerticalSpace", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setVerticalSpace", argc, 1);
}

static int lua_gx_ui_RichText_isAnchorTextDelEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextDelEnabled", "gxui.RichText:isAnchorTextDelEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextDelEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextDelEnabled", argc, 0);
}

static int lua_gx_ui_RichText_setDefaults(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setDefaults", "gxui.RichText:setDefaults", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gxui.RichText:setDefaults") && ok;
      if (ok) {
        cobj->setDefaults(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setDefaults", "gxui.RichText:setDefaults", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setDefaults", argc, 1);
}

static int lua_gx_ui_RichText_setWrapMode(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setWrapMode", "gxui.RichText:setWrapMode", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.RichText:setWrapMode") && ok;
      if (ok) {
        cobj->setWrapMode(static_cast<gx::ui::RichText::WrapMode>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setWrapMode", "gxui.RichText:setWrapMode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setWrapMode", argc, 1);
}

static int lua_gx_ui_RichText_setFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setFontSize", "gxui.RichText:setFontSize", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.RichText:setFontSize") && ok;
      if (ok) {
        cobj->setFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setFontSize", "gxui.RichText:setFontSize", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setFontSize", argc, 1);
}

static int lua_gx_ui_RichText_removeElement(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_removeElement", "gxui.RichText:removeElement", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::ui::RichElement* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gxui.RichElement", &arg1, "gxui.RichText:removeElement")) {
      cobj->removeElement(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.RichText:removeElement")) {
      cobj->removeElement(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:removeElement", argc, 1, "gxui.RichElement|int");
}

static int lua_gx_ui_RichText_setAnchorTextItalic(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextItalic", "gxui.RichText:setAnchorTextItalic", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextItalic") && ok;
      if (ok) {
        cobj->setAnchorTextItalic(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextItalic", "gxui.RichText:setAnchorTextItalic", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextItalic", argc, 1);
}

static int lua_gx_ui_RichText_getAnchorTextShadowOffset(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorTextShadowOffset", "gxui.RichText:getAnchorTextShadowOffset", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getAnchorTextShadowOffset());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorTextShadowOffset", argc, 0);
}

static int lua_gx_ui_RichText_isAnchorTextBoldEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextBoldEnabled", "gxui.RichText:isAnchorTextBoldEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextBoldEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextBoldEnabled", argc, 0);
}

static int lua_gx_ui_RichText_getAnchorTextShadowColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getAnchorTextShadowColor3B", "gxui.RichText:getAnchorTextShadowColor3B", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getAnchorTextShadowColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getAnchorTextShadowColor3B", argc, 0);
}

static int lua_gx_ui_RichText_stringWithColor3B(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color3B arg1{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gxui.RichText:stringWithColor3B") && ok;
      if (ok) {
        gx::luaPushBindingString(L, gx::ui::RichText::stringWithColor3B(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_stringWithColor3B", "gxui.RichText:stringWithColor3B", "Color3B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichText:stringWithColor3B", argc, 1);
}

static int lua_gx_ui_RichText_isAnchorTextOutlineEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_isAnchorTextOutlineEnabled", "gxui.RichText:isAnchorTextOutlineEnabled", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isAnchorTextOutlineEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:isAnchorTextOutlineEnabled", argc, 0);
}

static int lua_gx_ui_RichText_getFontColor3B(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getFontColor3B", "gxui.RichText:getFontColor3B", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getFontColor3B());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getFontColor3B", argc, 0);
}

static int lua_gx_ui_RichText_getWrapMode(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_getWrapMode", "gxui.RichText:getWrapMode", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->RichText::getWrapMode())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:getWrapMode", argc, 0);
}

static int lua_gx_ui_RichText_setAnchorTextUnderline(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_setAnchorTextUnderline", "gxui.RichText:setAnchorTextUnderline", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.RichText:setAnchorTextUnderline") && ok;
      if (ok) {
        cobj->setAnchorTextUnderline(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_setAnchorTextUnderline", "gxui.RichText:setAnchorTextUnderline", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:setAnchorTextUnderline", argc, 1);
}

static int lua_gx_ui_RichText_color3BWithString(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:color3BWithString") && ok;
      if (ok) {
        luaconv_push_color3b(L, gx::ui::RichText::color3BWithString(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_color3BWithString", "gxui.RichText:color3BWithString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichText:color3BWithString", argc, 1);
}

static int lua_gx_ui_RichText_removeAllElements(lua_State* L) {
  auto* cobj = static_cast<gx::ui::RichText*>(gx::luaSelfOfType(L, "gxui.RichText"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_RichText_removeAllElements", "gxui.RichText:removeAllElements", "gxui.RichText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllElements();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.RichText:removeAllElements", argc, 0);
}

static int lua_gx_ui_RichText_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.RichText", gx::ui::RichText::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichText:create", argc, 0);
}

static int lua_gx_ui_RichText_createWithXML(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 3) {
    {
      std::string arg1{};
      gx::ValueMap arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.RichText:createWithXML") && ok;
      ok = luaconv_read_valuemap(L, 3, &arg2, "gxui.RichText:createWithXML") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.RichText", gx::ui::RichText::createWithXML(arg1, arg2, {}));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_RichText_createWithXML", "gxui.RichText:createWithXML", "string,ValueMap,callback=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.RichText:createWithXML", argc, 2);
}

int register_gx_ui_RichText(lua_State* L) {
  tolua_usertype(L, "gxui.RichText");
  gx::luaDeclareClass(L, "RichText", "gxui.RichText", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "RichText");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_RichText_constructor>);
  gx::luaClassFunction(L, "insertElement", gx::luaGuarded<lua_gx_ui_RichText_insertElement>);
  gx::luaClassFunction(L, "setAnchorTextOutline", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextOutline>);
  gx::luaClassFunction(L, "getFontSize", gx::luaGuarded<lua_gx_ui_RichText_getFontSize>);
  gx::luaClassFunction(L, "pushBackElement", gx::luaGuarded<lua_gx_ui_RichText_pushBackElement>);
  gx::luaClassFunction(L, "setAnchorTextBold", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextBold>);
  gx::luaClassFunction(L, "getAnchorFontColor", gx::luaGuarded<lua_gx_ui_RichText_getAnchorFontColor>);
  gx::luaClassFunction(L, "getAnchorTextShadowBlurRadius", gx::luaGuarded<lua_gx_ui_RichText_getAnchorTextShadowBlurRadius>);
  gx::luaClassFunction(L, "setAnchorTextShadow", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextShadow>);
  gx::luaClassFunction(L, "isAnchorTextItalicEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextItalicEnabled>);
  gx::luaClassFunction(L, "setAnchorFontColor", gx::luaGuarded<lua_gx_ui_RichText_setAnchorFontColor>);
  gx::luaClassFunction(L, "setFontFace", gx::luaGuarded<lua_gx_ui_RichText_setFontFace>);
  gx::luaClassFunction(L, "setAnchorTextGlow", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextGlow>);
  gx::luaClassFunction(L, "getHorizontalAlignment", gx::luaGuarded<lua_gx_ui_RichText_getHorizontalAlignment>);
  gx::luaClassFunction(L, "setHorizontalAlignment", gx::luaGuarded<lua_gx_ui_RichText_setHorizontalAlignment>);
  gx::luaClassFunction(L, "setAnchorTextDel", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextDel>);
  gx::luaClassFunction(L, "getAnchorTextOutlineColor3B", gx::luaGuarded<lua_gx_ui_RichText_getAnchorTextOutlineColor3B>);
  gx::luaClassFunction(L, "stringWithColor4B", gx::luaGuarded<lua_gx_ui_RichText_stringWithColor4B>);
  gx::luaClassFunction(L, "initWithXML", gx::luaGuarded<lua_gx_ui_RichText_initWithXML>);
  gx::luaClassFunction(L, "getAnchorFontColor3B", gx::luaGuarded<lua_gx_ui_RichText_getAnchorFontColor3B>);
  gx::luaClassFunction(L, "formatText", gx::luaGuarded<lua_gx_ui_RichText_formatText>);
  gx::luaClassFunction(L, "getAnchorTextGlowColor3B", gx::luaGuarded<lua_gx_ui_RichText_getAnchorTextGlowColor3B>);
  gx::luaClassFunction(L, "openUrl", gx::luaGuarded<lua_gx_ui_RichText_openUrl>);
  gx::luaClassFunction(L, "getFontFace", gx::luaGuarded<lua_gx_ui_RichText_getFontFace>);
  gx::luaClassFunction(L, "setFontColor", gx::luaGuarded<lua_gx_ui_RichText_setFontColor>);
  gx::luaClassFunction(L, "isAnchorTextGlowEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextGlowEnabled>);
  gx::luaClassFunction(L, "getDefaults", gx::luaGuarded<lua_gx_ui_RichText_getDefaults>);
  gx::luaClassFunction(L, "isAnchorTextUnderlineEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextUnderlineEnabled>);
  gx::luaClassFunction(L, "getFontColor", gx::luaGuarded<lua_gx_ui_RichText_getFontColor>);
  gx::luaClassFunction(L, "isAnchorTextShadowEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextShadowEnabled>);
  gx::luaClassFunction(L, "getAnchorTextOutlineSize", gx::luaGuarded<lua_gx_ui_RichText_getAnchorTextOutlineSize>);
  gx::luaClassFunction(L, "setVerticalSpace", gx::luaGuarded<lua_gx_ui_RichText_setVerticalSpace>);
  gx::luaClassFunction(L, "isAnchorTextDelEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextDelEnabled>);
  gx::luaClassFunction(L, "setDefaults", gx::luaGuarded<lua_gx_ui_RichText_setDefaults>);
  gx::luaClassFunction(L, "setWrapMode", gx::luaGuarded<lua_gx_ui_RichText_setWrapMode>);
  gx::luaClassFunction(L, "setFontSize", gx::luaGuarded<lua_gx_ui_RichText_setFontSize>);
  gx::luaClassFunction(L, "removeElement", gx::luaGuarded<lua_gx_ui_RichText_removeElement>);
  gx::luaClassFunction(L, "setAnchorTextItalic", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextItalic>);
  gx::luaClassFunction(L, "getAnchorTextShadowOffset", gx::luaGuarded<lua_gx_ui_RichText_getAnchorTextShadowOffset>);
  gx::luaClassFunction(L, "isAnchorTextBoldEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextBoldEnabled>);
  gx::luaClassFunction(L, "getAnchorTextShadowColor3B", gx::luaGuarded<lua_gx_ui_RichText_getAnchorTextShadowColor3B>);
  gx::luaClassFunction(L, "stringWithColor3B", gx::luaGuarded<lua_gx_ui_RichText_stringWithColor3B>);
  gx::luaClassFunction(L, "isAnchorTextOutlineEnabled", gx::luaGuarded<lua_gx_ui_RichText_isAnchorTextOutlineEnabled>);
  gx::luaClassFunction(L, "getFontColor3B", gx::luaGuarded<lua_gx_ui_RichText_getFontColor3B>);
  gx::luaClassFunction(L, "getWrapMode", gx::luaGuarded<lua_gx_ui_RichText_getWrapMode>);
  gx::luaClassFunction(L, "setAnchorTextUnderline", gx::luaGuarded<lua_gx_ui_RichText_setAnchorTextUnderline>);
  gx::luaClassFunction(L, "color3BWithString", gx::luaGuarded<lua_gx_ui_RichText_color3BWithString>);
  gx::luaClassFunction(L, "removeAllElements", gx::luaGuarded<lua_gx_ui_RichText_removeAllElements>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_RichText_create>);
  gx::luaClassFunction(L, "createWithXML", gx::luaGuarded<lua_gx_ui_RichText_createWithXML>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::RichText>("RichText", "gxui.RichText");
  return 1;
}

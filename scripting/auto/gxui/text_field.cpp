// generated from bindings/gxui/text_field.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Camera.h"
#include "ui/UITextField.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_TextField_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::TextField>();
    made->autorelease();
    luaconv_push_object(L, "gxui.TextField", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:TextField", argc, 0);
}

static int lua_gx_ui_TextField_setAttachWithIME(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setAttachWithIME", "gxui.TextField:setAttachWithIME", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setAttachWithIME") && ok;
      if (ok) {
        cobj->setAttachWithIME(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setAttachWithIME", "gxui.TextField:setAttachWithIME", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setAttachWithIME", argc, 1);
}

static int lua_gx_ui_TextField_getFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getFontSize", "gxui.TextField:getFontSize", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getFontSize", argc, 0);
}

static int lua_gx_ui_TextField_getString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getString", "gxui.TextField:getString", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getString", argc, 0);
}

static int lua_gx_ui_TextField_setPasswordStyleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setPasswordStyleText", "gxui.TextField:setPasswordStyleText", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextField:setPasswordStyleText") && ok;
      if (ok) {
        cobj->setPasswordStyleText(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setPasswordStyleText", "gxui.TextField:setPasswordStyleText", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setPasswordStyleText", argc, 1);
}

static int lua_gx_ui_TextField_getDeleteBackward(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getDeleteBackward", "gxui.TextField:getDeleteBackward", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getDeleteBackward()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getDeleteBackward", argc, 0);
}

static int lua_gx_ui_TextField_getTextColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getTextColor", "gxui.TextField:getTextColor", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getTextColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getTextColor", argc, 0);
}

static int lua_gx_ui_TextField_getPlaceHolder(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getPlaceHolder", "gxui.TextField:getPlaceHolder", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getPlaceHolder());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getPlaceHolder", argc, 0);
}

static int lua_gx_ui_TextField_getAttachWithIME(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getAttachWithIME", "gxui.TextField:getAttachWithIME", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getAttachWithIME()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getAttachWithIME", argc, 0);
}

static int lua_gx_ui_TextField_setFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setFontName", "gxui.TextField:setFontName", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextField:setFontName") && ok;
      if (ok) {
        cobj->setFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setFontName", "gxui.TextField:setFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setFontName", argc, 1);
}

static int lua_gx_ui_TextField_getInsertText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getInsertText", "gxui.TextField:getInsertText", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getInsertText()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getInsertText", argc, 0);
}

static int lua_gx_ui_TextField_setInsertText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setInsertText", "gxui.TextField:setInsertText", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setInsertText") && ok;
      if (ok) {
        cobj->setInsertText(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setInsertText", "gxui.TextField:setInsertText", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setInsertText", argc, 1);
}

static int lua_gx_ui_TextField_setString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setString", "gxui.TextField:setString", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextField:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setString", "gxui.TextField:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setString", argc, 1);
}

static int lua_gx_ui_TextField_getDetachWithIME(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getDetachWithIME", "gxui.TextField:getDetachWithIME", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getDetachWithIME()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getDetachWithIME", argc, 0);
}

static int lua_gx_ui_TextField_setTextVerticalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setTextVerticalAlignment", "gxui.TextField:setTextVerticalAlignment", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TextField:setTextVerticalAlignment") && ok;
      if (ok) {
        cobj->setTextVerticalAlignment(static_cast<gx::TextVAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setTextVerticalAlignment", "gxui.TextField:setTextVerticalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setTextVerticalAlignment", argc, 1);
}

static int lua_gx_ui_TextField_didNotSelectSelf(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_didNotSelectSelf", "gxui.TextField:didNotSelectSelf", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->didNotSelectSelf();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:didNotSelectSelf", argc, 0);
}

static int lua_gx_ui_TextField_getFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getFontName", "gxui.TextField:getFontName", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getFontName", argc, 0);
}

static int lua_gx_ui_TextField_setTextAreaSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setTextAreaSize", "gxui.TextField:setTextAreaSize", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.TextField:setTextAreaSize") && ok;
      if (ok) {
        cobj->setTextAreaSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setTextAreaSize", "gxui.TextField:setTextAreaSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setTextAreaSize", argc, 1);
}

static int lua_gx_ui_TextField_attachWithIME(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_attachWithIME", "gxui.TextField:attachWithIME", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->attachWithIME();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:attachWithIME", argc, 0);
}

static int lua_gx_ui_TextField_getStringLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getStringLength", "gxui.TextField:getStringLength", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStringLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getStringLength", argc, 0);
}

static int lua_gx_ui_TextField_getAutoRenderSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getAutoRenderSize", "gxui.TextField:getAutoRenderSize", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getAutoRenderSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getAutoRenderSize", argc, 0);
}

static int lua_gx_ui_TextField_setPasswordEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setPasswordEnabled", "gxui.TextField:setPasswordEnabled", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setPasswordEnabled") && ok;
      if (ok) {
        cobj->setPasswordEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setPasswordEnabled", "gxui.TextField:setPasswordEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setPasswordEnabled", argc, 1);
}

static int lua_gx_ui_TextField_getPlaceHolderColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getPlaceHolderColor", "gxui.TextField:getPlaceHolderColor", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getPlaceHolderColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getPlaceHolderColor", argc, 0);
}

static int lua_gx_ui_TextField_getPasswordStyleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getPasswordStyleText", "gxui.TextField:getPasswordStyleText", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getPasswordStyleText().c_str());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getPasswordStyleText", argc, 0);
}

static int lua_gx_ui_TextField_setMaxLengthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setMaxLengthEnabled", "gxui.TextField:setMaxLengthEnabled", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setMaxLengthEnabled") && ok;
      if (ok) {
        cobj->setMaxLengthEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setMaxLengthEnabled", "gxui.TextField:setMaxLengthEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setMaxLengthEnabled", argc, 1);
}

static int lua_gx_ui_TextField_isPasswordEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_isPasswordEnabled", "gxui.TextField:isPasswordEnabled", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPasswordEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:isPasswordEnabled", argc, 0);
}

static int lua_gx_ui_TextField_setDeleteBackward(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setDeleteBackward", "gxui.TextField:setDeleteBackward", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setDeleteBackward") && ok;
      if (ok) {
        cobj->setDeleteBackward(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setDeleteBackward", "gxui.TextField:setDeleteBackward", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setDeleteBackward", argc, 1);
}

static int lua_gx_ui_TextField_setCursorPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setCursorPosition", "gxui.TextField:setCursorPosition", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      unsigned long arg1{};
      bool ok = true;
      ok = luaconv_read_ulong(L, 2, &arg1, "gxui.TextField:setCursorPosition") && ok;
      if (ok) {
        cobj->setCursorPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setCursorPosition", "gxui.TextField:setCursorPosition", "ulong");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setCursorPosition", argc, 1);
}

static int lua_gx_ui_TextField_getTextHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getTextHorizontalAlignment", "gxui.TextField:getTextHorizontalAlignment", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getTextHorizontalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getTextHorizontalAlignment", argc, 0);
}

static int lua_gx_ui_TextField_setFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setFontSize", "gxui.TextField:setFontSize", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TextField:setFontSize") && ok;
      if (ok) {
        cobj->setFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setFontSize", "gxui.TextField:setFontSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setFontSize", argc, 1);
}

static int lua_gx_ui_TextField_setPlaceHolder(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setPlaceHolder", "gxui.TextField:setPlaceHolder", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextField:setPlaceHolder") && ok;
      if (ok) {
        cobj->setPlaceHolder(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setPlaceHolder", "gxui.TextField:setPlaceHolder", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setPlaceHolder", argc, 1);
}

static int lua_gx_ui_TextField_setCursorFromPoint(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setCursorFromPoint", "gxui.TextField:setCursorFromPoint", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vec2 arg1{};
      gx::Camera* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.TextField:setCursorFromPoint") && ok;
      ok = luaconv_read_object(L, 3, "gx.Camera", &arg2, "gxui.TextField:setCursorFromPoint") && ok;
      if (ok) {
        cobj->setCursorFromPoint(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setCursorFromPoint", "gxui.TextField:setCursorFromPoint", "Vec2,gx.Camera");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setCursorFromPoint", argc, 2);
}

static int lua_gx_ui_TextField_setPlaceHolderColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setPlaceHolderColor", "gxui.TextField:setPlaceHolderColor", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gxui.TextField:setPlaceHolderColor")) {
      cobj->setPlaceHolderColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color3B arg1{};
    if (luaconv_read_color3b(L, 2, &arg1, "gxui.TextField:setPlaceHolderColor")) {
      cobj->setPlaceHolderColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setPlaceHolderColor", argc, 1, "Color4B|Color3B");
}

static int lua_gx_ui_TextField_setTextHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setTextHorizontalAlignment", "gxui.TextField:setTextHorizontalAlignment", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TextField:setTextHorizontalAlignment") && ok;
      if (ok) {
        cobj->setTextHorizontalAlignment(static_cast<gx::TextHAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setTextHorizontalAlignment", "gxui.TextField:setTextHorizontalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setTextHorizontalAlignment", argc, 1);
}

static int lua_gx_ui_TextField_setTextColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setTextColor", "gxui.TextField:setTextColor", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.TextField:setTextColor") && ok;
      if (ok) {
        cobj->setTextColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setTextColor", "gxui.TextField:setTextColor", "Color4B");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setTextColor", argc, 1);
}

static int lua_gx_ui_TextField_setCursorChar(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setCursorChar", "gxui.TextField:setCursorChar", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TextField:setCursorChar") && ok;
      if (ok) {
        cobj->setCursorChar(static_cast<char>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setCursorChar", "gxui.TextField:setCursorChar", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setCursorChar", argc, 1);
}

static int lua_gx_ui_TextField_getMaxLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getMaxLength", "gxui.TextField:getMaxLength", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getMaxLength", argc, 0);
}

static int lua_gx_ui_TextField_isMaxLengthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_isMaxLengthEnabled", "gxui.TextField:isMaxLengthEnabled", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isMaxLengthEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:isMaxLengthEnabled", argc, 0);
}

static int lua_gx_ui_TextField_setDetachWithIME(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setDetachWithIME", "gxui.TextField:setDetachWithIME", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setDetachWithIME") && ok;
      if (ok) {
        cobj->setDetachWithIME(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setDetachWithIME", "gxui.TextField:setDetachWithIME", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setDetachWithIME", argc, 1);
}

static int lua_gx_ui_TextField_getTextVerticalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getTextVerticalAlignment", "gxui.TextField:getTextVerticalAlignment", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getTextVerticalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getTextVerticalAlignment", argc, 0);
}

static int lua_gx_ui_TextField_setTouchAreaEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setTouchAreaEnabled", "gxui.TextField:setTouchAreaEnabled", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setTouchAreaEnabled") && ok;
      if (ok) {
        cobj->setTouchAreaEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setTouchAreaEnabled", "gxui.TextField:setTouchAreaEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setTouchAreaEnabled", argc, 1);
}

static int lua_gx_ui_TextField_setMaxLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setMaxLength", "gxui.TextField:setMaxLength", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TextField:setMaxLength") && ok;
      if (ok) {
        cobj->setMaxLength(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setMaxLength", "gxui.TextField:setMaxLength", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setMaxLength", argc, 1);
}

static int lua_gx_ui_TextField_setCursorEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setCursorEnabled", "gxui.TextField:setCursorEnabled", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TextField:setCursorEnabled") && ok;
      if (ok) {
        cobj->setCursorEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setCursorEnabled", "gxui.TextField:setCursorEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setCursorEnabled", argc, 1);
}

static int lua_gx_ui_TextField_setTouchSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_setTouchSize", "gxui.TextField:setTouchSize", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.TextField:setTouchSize") && ok;
      if (ok) {
        cobj->setTouchSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextField_setTouchSize", "gxui.TextField:setTouchSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:setTouchSize", argc, 1);
}

static int lua_gx_ui_TextField_getTouchSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_getTouchSize", "gxui.TextField:getTouchSize", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getTouchSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:getTouchSize", argc, 0);
}

static int lua_gx_ui_TextField_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TextField:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TextField:create") && luaconv_read_int32(L, 4, &arg3, "gxui.TextField:create")) {
      luaconv_push_object(L, "gxui.TextField", gx::ui::TextField::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.TextField", gx::ui::TextField::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.TextField:create", argc, 0, "string,string,int|");
}

static int lua_gx_ui_TextField_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::TextField::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.TextField:createInstance", argc, 0);
}

static int lua_gx_ui_TextField_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextField*>(gx::luaSelfOfType(L, "gxui.TextField"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextField_addEventListener", "gxui.TextField:addEventListener", "gxui.TextField");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextField:addEventListener", argc, 1);
}

int register_gx_ui_TextField(lua_State* L) {
  tolua_usertype(L, "gxui.TextField");
  gx::luaDeclareClass(L, "TextField", "gxui.TextField", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "TextField");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_TextField_constructor>);
  gx::luaClassFunction(L, "setAttachWithIME", gx::luaGuarded<lua_gx_ui_TextField_setAttachWithIME>);
  gx::luaClassFunction(L, "getFontSize", gx::luaGuarded<lua_gx_ui_TextField_getFontSize>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_ui_TextField_getString>);
  gx::luaClassFunction(L, "setPasswordStyleText", gx::luaGuarded<lua_gx_ui_TextField_setPasswordStyleText>);
  gx::luaClassFunction(L, "getDeleteBackward", gx::luaGuarded<lua_gx_ui_TextField_getDeleteBackward>);
  gx::luaClassFunction(L, "getTextColor", gx::luaGuarded<lua_gx_ui_TextField_getTextColor>);
  gx::luaClassFunction(L, "getPlaceHolder", gx::luaGuarded<lua_gx_ui_TextField_getPlaceHolder>);
  gx::luaClassFunction(L, "getAttachWithIME", gx::luaGuarded<lua_gx_ui_TextField_getAttachWithIME>);
  gx::luaClassFunction(L, "setFontName", gx::luaGuarded<lua_gx_ui_TextField_setFontName>);
  gx::luaClassFunction(L, "getInsertText", gx::luaGuarded<lua_gx_ui_TextField_getInsertText>);
  gx::luaClassFunction(L, "setInsertText", gx::luaGuarded<lua_gx_ui_TextField_setInsertText>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_ui_TextField_setString>);
  gx::luaClassFunction(L, "getDetachWithIME", gx::luaGuarded<lua_gx_ui_TextField_getDetachWithIME>);
  gx::luaClassFunction(L, "setTextVerticalAlignment", gx::luaGuarded<lua_gx_ui_TextField_setTextVerticalAlignment>);
  gx::luaClassFunction(L, "didNotSelectSelf", gx::luaGuarded<lua_gx_ui_TextField_didNotSelectSelf>);
  gx::luaClassFunction(L, "getFontName", gx::luaGuarded<lua_gx_ui_TextField_getFontName>);
  gx::luaClassFunction(L, "setTextAreaSize", gx::luaGuarded<lua_gx_ui_TextField_setTextAreaSize>);
  gx::luaClassFunction(L, "attachWithIME", gx::luaGuarded<lua_gx_ui_TextField_attachWithIME>);
  gx::luaClassFunction(L, "getStringLength", gx::luaGuarded<lua_gx_ui_TextField_getStringLength>);
  gx::luaClassFunction(L, "getAutoRenderSize", gx::luaGuarded<lua_gx_ui_TextField_getAutoRenderSize>);
  gx::luaClassFunction(L, "setPasswordEnabled", gx::luaGuarded<lua_gx_ui_TextField_setPasswordEnabled>);
  gx::luaClassFunction(L, "getPlaceHolderColor", gx::luaGuarded<lua_gx_ui_TextField_getPlaceHolderColor>);
  gx::luaClassFunction(L, "getPasswordStyleText", gx::luaGuarded<lua_gx_ui_TextField_getPasswordStyleText>);
  gx::luaClassFunction(L, "setMaxLengthEnabled", gx::luaGuarded<lua_gx_ui_TextField_setMaxLengthEnabled>);
  gx::luaClassFunction(L, "isPasswordEnabled", gx::luaGuarded<lua_gx_ui_TextField_isPasswordEnabled>);
  gx::luaClassFunction(L, "setDeleteBackward", gx::luaGuarded<lua_gx_ui_TextField_setDeleteBackward>);
  gx::luaClassFunction(L, "setCursorPosition", gx::luaGuarded<lua_gx_ui_TextField_setCursorPosition>);
  gx::luaClassFunction(L, "getTextHorizontalAlignment", gx::luaGuarded<lua_gx_ui_TextField_getTextHorizontalAlignment>);
  gx::luaClassFunction(L, "setFontSize", gx::luaGuarded<lua_gx_ui_TextField_setFontSize>);
  gx::luaClassFunction(L, "setPlaceHolder", gx::luaGuarded<lua_gx_ui_TextField_setPlaceHolder>);
  gx::luaClassFunction(L, "setCursorFromPoint", gx::luaGuarded<lua_gx_ui_TextField_setCursorFromPoint>);
  gx::luaClassFunction(L, "setPlaceHolderColor", gx::luaGuarded<lua_gx_ui_TextField_setPlaceHolderColor>);
  gx::luaClassFunction(L, "setTextHorizontalAlignment", gx::luaGuarded<lua_gx_ui_TextField_setTextHorizontalAlignment>);
  gx::luaClassFunction(L, "setTextColor", gx::luaGuarded<lua_gx_ui_TextField_setTextColor>);
  gx::luaClassFunction(L, "setCursorChar", gx::luaGuarded<lua_gx_ui_TextField_setCursorChar>);
  gx::luaClassFunction(L, "getMaxLength", gx::luaGuarded<lua_gx_ui_TextField_getMaxLength>);
  gx::luaClassFunction(L, "isMaxLengthEnabled", gx::luaGuarded<lua_gx_ui_TextField_isMaxLengthEnabled>);
  gx::luaClassFunction(L, "setDetachWithIME", gx::luaGuarded<lua_gx_ui_TextField_setDetachWithIME>);
  gx::luaClassFunction(L, "getTextVerticalAlignment", gx::luaGuarded<lua_gx_ui_TextField_getTextVerticalAlignment>);
  gx::luaClassFunction(L, "setTouchAreaEnabled", gx::luaGuarded<lua_gx_ui_TextField_setTouchAreaEnabled>);
  gx::luaClassFunction(L, "setMaxLength", gx::luaGuarded<lua_gx_ui_TextField_setMaxLength>);
  gx::luaClassFunction(L, "setCursorEnabled", gx::luaGuarded<lua_gx_ui_TextField_setCursorEnabled>);
  gx::luaClassFunction(L, "setTouchSize", gx::luaGuarded<lua_gx_ui_TextField_setTouchSize>);
  gx::luaClassFunction(L, "getTouchSize", gx::luaGuarded<lua_gx_ui_TextField_getTouchSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TextField_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_TextField_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_TextField_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TextField>("TextField", "gxui.TextField");
  return 1;
}

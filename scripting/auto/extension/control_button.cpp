// generated from bindings/extension/control_button.bind; do not edit
#include "extension_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Node.h"
#include "scene/SpriteFrame.h"
#include "ui/ControlButton.h"
#include "ui/Scale9Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_extension_ControlButton_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::extension::ControlButton();
    made->autorelease();
    luaconv_push_object(L, "gx.ControlButton", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:ControlButton", argc, 0);
}

static int lua_gx_extension_ControlButton_isPushed(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_isPushed", "gx.ControlButton:isPushed", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPushed()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:isPushed", argc, 0);
}

static int lua_gx_extension_ControlButton_setTitleLabelForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleLabelForState", "gx.ControlButton:setTitleLabelForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ControlButton:setTitleLabelForState") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setTitleLabelForState") && ok;
      if (ok) {
        cobj->setTitleLabelForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleLabelForState", "gx.ControlButton:setTitleLabelForState", "gx.Node!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleLabelForState", argc, 2);
}

static int lua_gx_extension_ControlButton_setAdjustBackgroundImage(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setAdjustBackgroundImage", "gx.ControlButton:setAdjustBackgroundImage", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ControlButton:setAdjustBackgroundImage") && ok;
      if (ok) {
        cobj->setAdjustBackgroundImage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setAdjustBackgroundImage", "gx.ControlButton:setAdjustBackgroundImage", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setAdjustBackgroundImage", argc, 1);
}

static int lua_gx_extension_ControlButton_setTitleForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleForState", "gx.ControlButton:setTitleForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ControlButton:setTitleForState") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setTitleForState") && ok;
      if (ok) {
        cobj->setTitleForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleForState", "gx.ControlButton:setTitleForState", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleForState", argc, 2);
}

static int lua_gx_extension_ControlButton_setLabelAnchorPoint(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setLabelAnchorPoint", "gx.ControlButton:setLabelAnchorPoint", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gx.ControlButton:setLabelAnchorPoint") && ok;
      if (ok) {
        cobj->setLabelAnchorPoint(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setLabelAnchorPoint", "gx.ControlButton:setLabelAnchorPoint", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setLabelAnchorPoint", argc, 1);
}

static int lua_gx_extension_ControlButton_getLabelAnchorPoint(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getLabelAnchorPoint", "gx.ControlButton:getLabelAnchorPoint", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getLabelAnchorPoint());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getLabelAnchorPoint", argc, 0);
}

static int lua_gx_extension_ControlButton_initWithBackgroundSprite(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_initWithBackgroundSprite", "gx.ControlButton:initWithBackgroundSprite", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Scale9Sprite* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Scale9Sprite", &arg1, "gx.ControlButton:initWithBackgroundSprite") && arg1 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithBackgroundSprite(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_initWithBackgroundSprite", "gx.ControlButton:initWithBackgroundSprite", "gxui.Scale9Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:initWithBackgroundSprite", argc, 1);
}

static int lua_gx_extension_ControlButton_getTitleTTFSizeForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleTTFSizeForState", "gx.ControlButton:getTitleTTFSizeForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getTitleTTFSizeForState") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTitleTTFSizeForState(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getTitleTTFSizeForState", "gx.ControlButton:getTitleTTFSizeForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleTTFSizeForState", argc, 1);
}

static int lua_gx_extension_ControlButton_setTitleTTFForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleTTFForState", "gx.ControlButton:setTitleTTFForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ControlButton:setTitleTTFForState") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setTitleTTFForState") && ok;
      if (ok) {
        cobj->setTitleTTFForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleTTFForState", "gx.ControlButton:setTitleTTFForState", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleTTFForState", argc, 2);
}

static int lua_gx_extension_ControlButton_setTitleTTFSizeForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleTTFSizeForState", "gx.ControlButton:setTitleTTFSizeForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ControlButton:setTitleTTFSizeForState") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setTitleTTFSizeForState") && ok;
      if (ok) {
        cobj->setTitleTTFSizeForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleTTFSizeForState", "gx.ControlButton:setTitleTTFSizeForState", "number,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleTTFSizeForState", argc, 2);
}

static int lua_gx_extension_ControlButton_setTitleLabel(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleLabel", "gx.ControlButton:setTitleLabel", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ControlButton:setTitleLabel") && ok;
      if (ok) {
        cobj->setTitleLabel(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleLabel", "gx.ControlButton:setTitleLabel", "gx.Node");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleLabel", argc, 1);
}

static int lua_gx_extension_ControlButton_setPreferredSize(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setPreferredSize", "gx.ControlButton:setPreferredSize", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gx.ControlButton:setPreferredSize") && ok;
      if (ok) {
        cobj->setPreferredSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setPreferredSize", "gx.ControlButton:setPreferredSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setPreferredSize", argc, 1);
}

static int lua_gx_extension_ControlButton_getCurrentTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getCurrentTitleColor", "gx.ControlButton:getCurrentTitleColor", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color3b(L, cobj->getCurrentTitleColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getCurrentTitleColor", argc, 0);
}

static int lua_gx_extension_ControlButton_setZoomOnTouchDown(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setZoomOnTouchDown", "gx.ControlButton:setZoomOnTouchDown", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.ControlButton:setZoomOnTouchDown") && ok;
      if (ok) {
        cobj->setZoomOnTouchDown(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setZoomOnTouchDown", "gx.ControlButton:setZoomOnTouchDown", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setZoomOnTouchDown", argc, 1);
}

static int lua_gx_extension_ControlButton_setBackgroundSprite(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setBackgroundSprite", "gx.ControlButton:setBackgroundSprite", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Scale9Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.Scale9Sprite", &arg1, "gx.ControlButton:setBackgroundSprite") && ok;
      if (ok) {
        cobj->setBackgroundSprite(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setBackgroundSprite", "gx.ControlButton:setBackgroundSprite", "gxui.Scale9Sprite");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setBackgroundSprite", argc, 1);
}

static int lua_gx_extension_ControlButton_getBackgroundSpriteForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getBackgroundSpriteForState", "gx.ControlButton:getBackgroundSpriteForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getBackgroundSpriteForState") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Scale9Sprite", cobj->getBackgroundSpriteForState(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getBackgroundSpriteForState", "gx.ControlButton:getBackgroundSpriteForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getBackgroundSpriteForState", argc, 1);
}

static int lua_gx_extension_ControlButton_getHorizontalOrigin(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getHorizontalOrigin", "gx.ControlButton:getHorizontalOrigin", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHorizontalOrigin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getHorizontalOrigin", argc, 0);
}

static int lua_gx_extension_ControlButton_initWithTitleAndFontNameAndFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_initWithTitleAndFontNameAndFontSize", "gx.ControlButton:initWithTitleAndFontNameAndFontSize", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      std::string arg1{};
      std::string arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ControlButton:initWithTitleAndFontNameAndFontSize") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.ControlButton:initWithTitleAndFontNameAndFontSize") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gx.ControlButton:initWithTitleAndFontNameAndFontSize") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithTitleAndFontNameAndFontSize(arg1, arg2, arg3)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_initWithTitleAndFontNameAndFontSize", "gx.ControlButton:initWithTitleAndFontNameAndFontSize", "string,string,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:initWithTitleAndFontNameAndFontSize", argc, 3);
}

static int lua_gx_extension_ControlButton_setTitleBMFontForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleBMFontForState", "gx.ControlButton:setTitleBMFontForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ControlButton:setTitleBMFontForState") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setTitleBMFontForState") && ok;
      if (ok) {
        cobj->setTitleBMFontForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleBMFontForState", "gx.ControlButton:setTitleBMFontForState", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleBMFontForState", argc, 2);
}

static int lua_gx_extension_ControlButton_getScaleRatio(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getScaleRatio", "gx.ControlButton:getScaleRatio", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScaleRatio()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getScaleRatio", argc, 0);
}

static int lua_gx_extension_ControlButton_getTitleTTFForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleTTFForState", "gx.ControlButton:getTitleTTFForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getTitleTTFForState") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getTitleTTFForState(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getTitleTTFForState", "gx.ControlButton:getTitleTTFForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleTTFForState", argc, 1);
}

static int lua_gx_extension_ControlButton_getBackgroundSprite(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getBackgroundSprite", "gx.ControlButton:getBackgroundSprite", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.Scale9Sprite", cobj->getBackgroundSprite());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getBackgroundSprite", argc, 0);
}

static int lua_gx_extension_ControlButton_getTitleColorForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleColorForState", "gx.ControlButton:getTitleColorForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getTitleColorForState") && ok;
      if (ok) {
        luaconv_push_color3b(L, cobj->getTitleColorForState(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getTitleColorForState", "gx.ControlButton:getTitleColorForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleColorForState", argc, 1);
}

static int lua_gx_extension_ControlButton_setTitleColorForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setTitleColorForState", "gx.ControlButton:setTitleColorForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Color3B arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_color3b(L, 2, &arg1, "gx.ControlButton:setTitleColorForState") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setTitleColorForState") && ok;
      if (ok) {
        cobj->setTitleColorForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setTitleColorForState", "gx.ControlButton:setTitleColorForState", "Color3B,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setTitleColorForState", argc, 2);
}

static int lua_gx_extension_ControlButton_doesAdjustBackgroundImage(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_doesAdjustBackgroundImage", "gx.ControlButton:doesAdjustBackgroundImage", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->doesAdjustBackgroundImage()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:doesAdjustBackgroundImage", argc, 0);
}

static int lua_gx_extension_ControlButton_setBackgroundSpriteFrameForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setBackgroundSpriteFrameForState", "gx.ControlButton:setBackgroundSpriteFrameForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gx.ControlButton:setBackgroundSpriteFrameForState") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setBackgroundSpriteFrameForState") && ok;
      if (ok) {
        cobj->setBackgroundSpriteFrameForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setBackgroundSpriteFrameForState", "gx.ControlButton:setBackgroundSpriteFrameForState", "gx.SpriteFrame!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setBackgroundSpriteFrameForState", argc, 2);
}

static int lua_gx_extension_ControlButton_setBackgroundSpriteForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setBackgroundSpriteForState", "gx.ControlButton:setBackgroundSpriteForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ui::Scale9Sprite* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Scale9Sprite", &arg1, "gx.ControlButton:setBackgroundSpriteForState") && arg1 != nullptr) && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setBackgroundSpriteForState") && ok;
      if (ok) {
        cobj->setBackgroundSpriteForState(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setBackgroundSpriteForState", "gx.ControlButton:setBackgroundSpriteForState", "gxui.Scale9Sprite!,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setBackgroundSpriteForState", argc, 2);
}

static int lua_gx_extension_ControlButton_setScaleRatio(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setScaleRatio", "gx.ControlButton:setScaleRatio", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gx.ControlButton:setScaleRatio") && ok;
      if (ok) {
        cobj->setScaleRatio(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setScaleRatio", "gx.ControlButton:setScaleRatio", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setScaleRatio", argc, 1);
}

static int lua_gx_extension_ControlButton_getTitleBMFontForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleBMFontForState", "gx.ControlButton:getTitleBMFontForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getTitleBMFontForState") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getTitleBMFontForState(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getTitleBMFontForState", "gx.ControlButton:getTitleBMFontForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleBMFontForState", argc, 1);
}

static int lua_gx_extension_ControlButton_getTitleLabel(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleLabel", "gx.ControlButton:getTitleLabel", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getTitleLabel());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleLabel", argc, 0);
}

static int lua_gx_extension_ControlButton_getPreferredSize(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getPreferredSize", "gx.ControlButton:getPreferredSize", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getPreferredSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getPreferredSize", argc, 0);
}

static int lua_gx_extension_ControlButton_getVerticalMargin(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getVerticalMargin", "gx.ControlButton:getVerticalMargin", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getVerticalMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getVerticalMargin", argc, 0);
}

static int lua_gx_extension_ControlButton_getTitleLabelForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleLabelForState", "gx.ControlButton:getTitleLabelForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getTitleLabelForState") && ok;
      if (ok) {
        luaconv_push_object(L, "gx.Node", cobj->getTitleLabelForState(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getTitleLabelForState", "gx.ControlButton:getTitleLabelForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleLabelForState", argc, 1);
}

static int lua_gx_extension_ControlButton_setMargins(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_setMargins", "gx.ControlButton:setMargins", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      int32_t arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:setMargins") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.ControlButton:setMargins") && ok;
      if (ok) {
        cobj->setMargins(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_setMargins", "gx.ControlButton:setMargins", "int,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:setMargins", argc, 2);
}

static int lua_gx_extension_ControlButton_getCurrentTitle(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getCurrentTitle", "gx.ControlButton:getCurrentTitle", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getCurrentTitle());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getCurrentTitle", argc, 0);
}

static int lua_gx_extension_ControlButton_initWithLabelAndBackgroundSprite(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_initWithLabelAndBackgroundSprite", "gx.ControlButton:initWithLabelAndBackgroundSprite", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Node* arg1 = nullptr;
      gx::ui::Scale9Sprite* arg2 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ControlButton:initWithLabelAndBackgroundSprite") && arg1 != nullptr) && ok;
      ok = (luaconv_read_object(L, 3, "gxui.Scale9Sprite", &arg2, "gx.ControlButton:initWithLabelAndBackgroundSprite") && arg2 != nullptr) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithLabelAndBackgroundSprite(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_initWithLabelAndBackgroundSprite", "gx.ControlButton:initWithLabelAndBackgroundSprite", "gx.Node!,gxui.Scale9Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:initWithLabelAndBackgroundSprite", argc, 2);
}

static int lua_gx_extension_ControlButton_getZoomOnTouchDown(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getZoomOnTouchDown", "gx.ControlButton:getZoomOnTouchDown", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getZoomOnTouchDown()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getZoomOnTouchDown", argc, 0);
}

static int lua_gx_extension_ControlButton_getTitleForState(lua_State* L) {
  auto* cobj = static_cast<gx::extension::ControlButton*>(gx::luaSelfOfType(L, "gx.ControlButton"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_extension_ControlButton_getTitleForState", "gx.ControlButton:getTitleForState", "gx.ControlButton");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gx.ControlButton:getTitleForState") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getTitleForState(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_extension_ControlButton_getTitleForState", "gx.ControlButton:getTitleForState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ControlButton:getTitleForState", argc, 1);
}

static int lua_gx_extension_ControlButton_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gx.ControlButton", gx::extension::ControlButton::create());
      return 1;
    }
  }
  if (argc == 1) {
    gx::ui::Scale9Sprite* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gxui.Scale9Sprite", &arg1, "gx.ControlButton:create") && arg1 != nullptr)) {
      luaconv_push_object(L, "gx.ControlButton", gx::extension::ControlButton::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Node* arg1 = nullptr;
    gx::ui::Scale9Sprite* arg2 = nullptr;
    if ((luaconv_read_object(L, 2, "gx.Node", &arg1, "gx.ControlButton:create") && arg1 != nullptr) && (luaconv_read_object(L, 3, "gxui.Scale9Sprite", &arg2, "gx.ControlButton:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gx.ControlButton", gx::extension::ControlButton::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    double arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.ControlButton:create") && luaconv_read_std_string(L, 3, &arg2, "gx.ControlButton:create") && luaconv_read_number(L, 4, &arg3, "gx.ControlButton:create")) {
      luaconv_push_object(L, "gx.ControlButton", gx::extension::ControlButton::create(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.ControlButton:create", argc, 3, "|gxui.Scale9Sprite!|gx.Node!,gxui.Scale9Sprite!|string,string,number");
}

int register_gx_extension_ControlButton(lua_State* L) {
  tolua_usertype(L, "gx.ControlButton");
  gx::luaDeclareClass(L, "ControlButton", "gx.ControlButton", "gx.Control", nullptr);
  tolua_beginmodule(L, "ControlButton");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_extension_ControlButton_constructor>);
  gx::luaClassFunction(L, "isPushed", gx::luaGuarded<lua_gx_extension_ControlButton_isPushed>);
  gx::luaClassFunction(L, "setTitleLabelForState", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleLabelForState>);
  gx::luaClassFunction(L, "setAdjustBackgroundImage", gx::luaGuarded<lua_gx_extension_ControlButton_setAdjustBackgroundImage>);
  gx::luaClassFunction(L, "setTitleForState", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleForState>);
  gx::luaClassFunction(L, "setLabelAnchorPoint", gx::luaGuarded<lua_gx_extension_ControlButton_setLabelAnchorPoint>);
  gx::luaClassFunction(L, "getLabelAnchorPoint", gx::luaGuarded<lua_gx_extension_ControlButton_getLabelAnchorPoint>);
  gx::luaClassFunction(L, "initWithBackgroundSprite", gx::luaGuarded<lua_gx_extension_ControlButton_initWithBackgroundSprite>);
  gx::luaClassFunction(L, "getTitleTTFSizeForState", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleTTFSizeForState>);
  gx::luaClassFunction(L, "setTitleTTFForState", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleTTFForState>);
  gx::luaClassFunction(L, "setTitleTTFSizeForState", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleTTFSizeForState>);
  gx::luaClassFunction(L, "setTitleLabel", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleLabel>);
  gx::luaClassFunction(L, "setPreferredSize", gx::luaGuarded<lua_gx_extension_ControlButton_setPreferredSize>);
  gx::luaClassFunction(L, "getCurrentTitleColor", gx::luaGuarded<lua_gx_extension_ControlButton_getCurrentTitleColor>);
  gx::luaClassFunction(L, "setZoomOnTouchDown", gx::luaGuarded<lua_gx_extension_ControlButton_setZoomOnTouchDown>);
  gx::luaClassFunction(L, "setBackgroundSprite", gx::luaGuarded<lua_gx_extension_ControlButton_setBackgroundSprite>);
  gx::luaClassFunction(L, "getBackgroundSpriteForState", gx::luaGuarded<lua_gx_extension_ControlButton_getBackgroundSpriteForState>);
  gx::luaClassFunction(L, "getHorizontalOrigin", gx::luaGuarded<lua_gx_extension_ControlButton_getHorizontalOrigin>);
  gx::luaClassFunction(L, "initWithTitleAndFontNameAndFontSize", gx::luaGuarded<lua_gx_extension_ControlButton_initWithTitleAndFontNameAndFontSize>);
  gx::luaClassFunction(L, "setTitleBMFontForState", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleBMFontForState>);
  gx::luaClassFunction(L, "getScaleRatio", gx::luaGuarded<lua_gx_extension_ControlButton_getScaleRatio>);
  gx::luaClassFunction(L, "getTitleTTFForState", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleTTFForState>);
  gx::luaClassFunction(L, "getBackgroundSprite", gx::luaGuarded<lua_gx_extension_ControlButton_getBackgroundSprite>);
  gx::luaClassFunction(L, "getTitleColorForState", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleColorForState>);
  gx::luaClassFunction(L, "setTitleColorForState", gx::luaGuarded<lua_gx_extension_ControlButton_setTitleColorForState>);
  gx::luaClassFunction(L, "doesAdjustBackgroundImage", gx::luaGuarded<lua_gx_extension_ControlButton_doesAdjustBackgroundImage>);
  gx::luaClassFunction(L, "setBackgroundSpriteFrameForState", gx::luaGuarded<lua_gx_extension_ControlButton_setBackgroundSpriteFrameForState>);
  gx::luaClassFunction(L, "setBackgroundSpriteForState", gx::luaGuarded<lua_gx_extension_ControlButton_setBackgroundSpriteForState>);
  gx::luaClassFunction(L, "setScaleRatio", gx::luaGuarded<lua_gx_extension_ControlButton_setScaleRatio>);
  gx::luaClassFunction(L, "getTitleBMFontForState", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleBMFontForState>);
  gx::luaClassFunction(L, "getTitleLabel", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleLabel>);
  gx::luaClassFunction(L, "getPreferredSize", gx::luaGuarded<lua_gx_extension_ControlButton_getPreferredSize>);
  gx::luaClassFunction(L, "getVerticalMargin", gx::luaGuarded<lua_gx_extension_ControlButton_getVerticalMargin>);
  gx::luaClassFunction(L, "getTitleLabelForState", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleLabelForState>);
  gx::luaClassFunction(L, "setMargins", gx::luaGuarded<lua_gx_extension_ControlButton_setMargins>);
  gx::luaClassFunction(L, "getCurrentTitle", gx::luaGuarded<lua_gx_extension_ControlButton_getCurrentTitle>);
  gx::luaClassFunction(L, "initWithLabelAndBackgroundSprite", gx::luaGuarded<lua_gx_extension_ControlButton_initWithLabelAndBackgroundSprite>);
  gx::luaClassFunction(L, "getZoomOnTouchDown", gx::luaGuarded<lua_gx_extension_ControlButton_getZoomOnTouchDown>);
  gx::luaClassFunction(L, "getTitleForState", gx::luaGuarded<lua_gx_extension_ControlButton_getTitleForState>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_extension_ControlButton_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::extension::ControlButton>("ControlButton", "gx.ControlButton");
  return 1;
}

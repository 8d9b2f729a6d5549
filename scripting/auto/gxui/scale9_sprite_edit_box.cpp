// generated from bindings/gxui/scale9_sprite_edit_box.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "ui/EditBox.h"
#include "ui/Scale9Sprite.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_Scale9Sprite_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::Scale9Sprite>();
    made->autorelease();
    luaconv_push_object(L, "gxui.Scale9Sprite", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:Scale9Sprite", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_updateWithSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_updateWithSprite", "gxui.Scale9Sprite:updateWithSprite", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 6) {
    gx::Sprite* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    gx::Vec2 arg4{};
    gx::Size arg5{};
    gx::Rect arg6{};
    if ((luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gxui.Scale9Sprite:updateWithSprite") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:updateWithSprite") && luaconv_read_boolean(L, 4, &arg3, "gxui.Scale9Sprite:updateWithSprite") && luaconv_read_vec2(L, 5, &arg4, "gxui.Scale9Sprite:updateWithSprite") && luaconv_read_size(L, 6, &arg5, "gxui.Scale9Sprite:updateWithSprite") && luaconv_read_rect(L, 7, &arg6, "gxui.Scale9Sprite:updateWithSprite")) {
      tolua_pushboolean(L, (cobj->updateWithSprite(arg1, arg2, arg3, arg4, arg5, arg6)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 4) {
    gx::Sprite* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    gx::Rect arg4{};
    if ((luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gxui.Scale9Sprite:updateWithSprite") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:updateWithSprite") && luaconv_read_boolean(L, 4, &arg3, "gxui.Scale9Sprite:updateWithSprite") && luaconv_read_rect(L, 5, &arg4, "gxui.Scale9Sprite:updateWithSprite")) {
      tolua_pushboolean(L, (cobj->updateWithSprite(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:updateWithSprite", argc, 4, "gx.Sprite!,Rect,boolean,Vec2,Size,Rect|gx.Sprite!,Rect,boolean,Rect");
}

static int lua_gx_ui_Scale9Sprite_resizableSpriteWithCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_resizableSpriteWithCapInsets", "gxui.Scale9Sprite:resizableSpriteWithCapInsets", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Scale9Sprite:resizableSpriteWithCapInsets") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Scale9Sprite", cobj->resizableSpriteWithCapInsets(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_resizableSpriteWithCapInsets", "gxui.Scale9Sprite:resizableSpriteWithCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:resizableSpriteWithCapInsets", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_getCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getCapInsets", "gxui.Scale9Sprite:getCapInsets", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsets());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getCapInsets", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_setState(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setState", "gxui.Scale9Sprite:setState", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Scale9Sprite:setState") && ok;
      if (ok) {
        cobj->setState(static_cast<gx::ui::Scale9Sprite::State>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setState", "gxui.Scale9Sprite:setState", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setState", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_setInsetBottom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setInsetBottom", "gxui.Scale9Sprite:setInsetBottom", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Scale9Sprite:setInsetBottom") && ok;
      if (ok) {
        cobj->setInsetBottom(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setInsetBottom", "gxui.Scale9Sprite:setInsetBottom", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setInsetBottom", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_initWithSpriteFrameName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_initWithSpriteFrameName", "gxui.Scale9Sprite:initWithSpriteFrameName", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Rect arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:initWithSpriteFrameName") && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:initWithSpriteFrameName") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSpriteFrameName(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_initWithSpriteFrameName", "gxui.Scale9Sprite:initWithSpriteFrameName", "string,Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:initWithSpriteFrameName", argc, 2);
}

static int lua_gx_ui_Scale9Sprite_getSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getSprite", "gxui.Scale9Sprite:getSprite", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getSprite());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getSprite", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_setInsetTop(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setInsetTop", "gxui.Scale9Sprite:setInsetTop", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Scale9Sprite:setInsetTop") && ok;
      if (ok) {
        cobj->setInsetTop(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setInsetTop", "gxui.Scale9Sprite:setInsetTop", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setInsetTop", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_setRenderingType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setRenderingType", "gxui.Scale9Sprite:setRenderingType", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Scale9Sprite:setRenderingType") && ok;
      if (ok) {
        cobj->setRenderingType(static_cast<gx::ui::Scale9Sprite::RenderingType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setRenderingType", "gxui.Scale9Sprite:setRenderingType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setRenderingType", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_init(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_init", "gxui.Scale9Sprite:init", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    gx::Sprite* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    gx::Rect arg4{};
    if ((luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gxui.Scale9Sprite:init") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:init") && luaconv_read_boolean(L, 4, &arg3, "gxui.Scale9Sprite:init") && luaconv_read_rect(L, 5, &arg4, "gxui.Scale9Sprite:init")) {
      tolua_pushboolean(L, (cobj->init(arg1, arg2, arg3, arg4)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Sprite* arg1 = nullptr;
    gx::Rect arg2{};
    gx::Rect arg3{};
    if ((luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gxui.Scale9Sprite:init") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:init") && luaconv_read_rect(L, 4, &arg3, "gxui.Scale9Sprite:init")) {
      tolua_pushboolean(L, (cobj->init(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 6) {
    gx::Sprite* arg1 = nullptr;
    gx::Rect arg2{};
    bool arg3{};
    gx::Vec2 arg4{};
    gx::Size arg5{};
    gx::Rect arg6{};
    if ((luaconv_read_object(L, 2, "gx.Sprite", &arg1, "gxui.Scale9Sprite:init") && arg1 != nullptr) && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:init") && luaconv_read_boolean(L, 4, &arg3, "gxui.Scale9Sprite:init") && luaconv_read_vec2(L, 5, &arg4, "gxui.Scale9Sprite:init") && luaconv_read_size(L, 6, &arg5, "gxui.Scale9Sprite:init") && luaconv_read_rect(L, 7, &arg6, "gxui.Scale9Sprite:init")) {
      tolua_pushboolean(L, (cobj->init(arg1, arg2, arg3, arg4, arg5, arg6)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:init", argc, 6, "gx.Sprite!,Rect,boolean,Rect|gx.Sprite!,Rect,Rect|gx.Sprite!,Rect,boolean,Vec2,Size,Rect");
}

static int lua_gx_ui_Scale9Sprite_setPreferredSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setPreferredSize", "gxui.Scale9Sprite:setPreferredSize", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.Scale9Sprite:setPreferredSize") && ok;
      if (ok) {
        cobj->setPreferredSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setPreferredSize", "gxui.Scale9Sprite:setPreferredSize", "Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setPreferredSize", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_copyTo(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_copyTo", "gxui.Scale9Sprite:copyTo", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::Scale9Sprite* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxui.Scale9Sprite", &arg1, "gxui.Scale9Sprite:copyTo") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->copyTo(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_copyTo", "gxui.Scale9Sprite:copyTo", "gxui.Scale9Sprite!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:copyTo", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_setSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setSpriteFrame", "gxui.Scale9Sprite:setSpriteFrame", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      gx::Rect arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gxui.Scale9Sprite:setSpriteFrame") && arg1 != nullptr) && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:setSpriteFrame") && ok;
      if (ok) {
        cobj->setSpriteFrame(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setSpriteFrame", "gxui.Scale9Sprite:setSpriteFrame", "gx.SpriteFrame!,Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setSpriteFrame", argc, 2);
}

static int lua_gx_ui_Scale9Sprite_getState(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getState", "gxui.Scale9Sprite:getState", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getState())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getState", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_getInsetBottom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getInsetBottom", "gxui.Scale9Sprite:getInsetBottom", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getInsetBottom()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getInsetBottom", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_setScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setScale9Enabled", "gxui.Scale9Sprite:setScale9Enabled", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Scale9Sprite:setScale9Enabled") && ok;
      if (ok) {
        cobj->setScale9Enabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setScale9Enabled", "gxui.Scale9Sprite:setScale9Enabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setScale9Enabled", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_isScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_isScale9Enabled", "gxui.Scale9Sprite:isScale9Enabled", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScale9Enabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:isScale9Enabled", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_resetRender(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_resetRender", "gxui.Scale9Sprite:resetRender", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetRender();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:resetRender", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_getRenderingType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getRenderingType", "gxui.Scale9Sprite:getRenderingType", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getRenderingType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getRenderingType", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_getInsetRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getInsetRight", "gxui.Scale9Sprite:getInsetRight", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getInsetRight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getInsetRight", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_getOriginalSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getOriginalSize", "gxui.Scale9Sprite:getOriginalSize", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getOriginalSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getOriginalSize", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_initWithFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_initWithFile", "gxui.Scale9Sprite:initWithFile", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Rect arg1{};
    std::string arg2{};
    if (luaconv_read_rect(L, 2, &arg1, "gxui.Scale9Sprite:initWithFile") && luaconv_read_std_string(L, 3, &arg2, "gxui.Scale9Sprite:initWithFile")) {
      tolua_pushboolean(L, (cobj->initWithFile(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    gx::Rect arg2{};
    gx::Rect arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:initWithFile") && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:initWithFile") && luaconv_read_rect(L, 4, &arg3, "gxui.Scale9Sprite:initWithFile")) {
      tolua_pushboolean(L, (cobj->initWithFile(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:initWithFile", argc, 3, "Rect,string|string,Rect,Rect");
}

static int lua_gx_ui_Scale9Sprite_getInsetTop(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getInsetTop", "gxui.Scale9Sprite:getInsetTop", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getInsetTop()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getInsetTop", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_setInsetLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setInsetLeft", "gxui.Scale9Sprite:setInsetLeft", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Scale9Sprite:setInsetLeft") && ok;
      if (ok) {
        cobj->setInsetLeft(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setInsetLeft", "gxui.Scale9Sprite:setInsetLeft", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setInsetLeft", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_initWithSpriteFrame(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_initWithSpriteFrame", "gxui.Scale9Sprite:initWithSpriteFrame", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::SpriteFrame* arg1 = nullptr;
      gx::Rect arg2{};
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gxui.Scale9Sprite:initWithSpriteFrame") && arg1 != nullptr) && ok;
      ok = luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:initWithSpriteFrame") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->initWithSpriteFrame(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_initWithSpriteFrame", "gxui.Scale9Sprite:initWithSpriteFrame", "gx.SpriteFrame!,Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:initWithSpriteFrame", argc, 2);
}

static int lua_gx_ui_Scale9Sprite_getPreferredSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getPreferredSize", "gxui.Scale9Sprite:getPreferredSize", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getPreferredSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getPreferredSize", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_setCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setCapInsets", "gxui.Scale9Sprite:setCapInsets", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Scale9Sprite:setCapInsets") && ok;
      if (ok) {
        cobj->setCapInsets(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setCapInsets", "gxui.Scale9Sprite:setCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setCapInsets", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_getInsetLeft(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_getInsetLeft", "gxui.Scale9Sprite:getInsetLeft", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getInsetLeft()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:getInsetLeft", argc, 0);
}

static int lua_gx_ui_Scale9Sprite_setInsetRight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Scale9Sprite*>(gx::luaSelfOfType(L, "gxui.Scale9Sprite"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Scale9Sprite_setInsetRight", "gxui.Scale9Sprite:setInsetRight", "gxui.Scale9Sprite");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Scale9Sprite:setInsetRight") && ok;
      if (ok) {
        cobj->setInsetRight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Scale9Sprite_setInsetRight", "gxui.Scale9Sprite:setInsetRight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Scale9Sprite:setInsetRight", argc, 1);
}

static int lua_gx_ui_Scale9Sprite_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::create());
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:create")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::create(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Rect arg1{};
    std::string arg2{};
    if (luaconv_read_rect(L, 2, &arg1, "gxui.Scale9Sprite:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.Scale9Sprite:create")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Rect arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:create") && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:create")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    gx::Rect arg2{};
    gx::Rect arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:create") && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:create") && luaconv_read_rect(L, 4, &arg3, "gxui.Scale9Sprite:create")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::create(arg1, arg2, arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.Scale9Sprite:create", argc, 1, "|string|Rect,string|string,Rect|string,Rect,Rect");
}

static int lua_gx_ui_Scale9Sprite_createWithSpriteFrameName(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    gx::Rect arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:createWithSpriteFrameName") && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:createWithSpriteFrameName")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::createWithSpriteFrameName(arg1, arg2));
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Scale9Sprite:createWithSpriteFrameName")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::createWithSpriteFrameName(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.Scale9Sprite:createWithSpriteFrameName", argc, 1, "string,Rect|string");
}

static int lua_gx_ui_Scale9Sprite_createWithSpriteFrame(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::SpriteFrame* arg1 = nullptr;
    gx::Rect arg2{};
    if (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gxui.Scale9Sprite:createWithSpriteFrame") && luaconv_read_rect(L, 3, &arg2, "gxui.Scale9Sprite:createWithSpriteFrame")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::createWithSpriteFrame(arg1, arg2));
      return 1;
    }
  }
  if (argc == 1) {
    gx::SpriteFrame* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gx.SpriteFrame", &arg1, "gxui.Scale9Sprite:createWithSpriteFrame")) {
      luaconv_push_object(L, "gxui.Scale9Sprite", gx::ui::Scale9Sprite::createWithSpriteFrame(arg1));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.Scale9Sprite:createWithSpriteFrame", argc, 1, "gx.SpriteFrame,Rect|gx.SpriteFrame");
}

int register_gx_ui_Scale9Sprite(lua_State* L) {
  tolua_usertype(L, "gxui.Scale9Sprite");
  gx::luaDeclareClass(L, "Scale9Sprite", "gxui.Scale9Sprite", "gx.Sprite", nullptr);
  tolua_beginmodule(L, "Scale9Sprite");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_Scale9Sprite_constructor>);
  gx::luaClassFunction(L, "updateWithSprite", gx::luaGuarded<lua_gx_ui_Scale9Sprite_updateWithSprite>);
  gx::luaClassFunction(L, "resizableSpriteWithCapInsets", gx::luaGuarded<lua_gx_ui_Scale9Sprite_resizableSpriteWithCapInsets>);
  gx::luaClassFunction(L, "getCapInsets", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getCapInsets>);
  gx::luaClassFunction(L, "setState", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setState>);
  gx::luaClassFunction(L, "setInsetBottom", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setInsetBottom>);
  gx::luaClassFunction(L, "initWithSpriteFrameName", gx::luaGuarded<lua_gx_ui_Scale9Sprite_initWithSpriteFrameName>);
  gx::luaClassFunction(L, "getSprite", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getSprite>);
  gx::luaClassFunction(L, "setInsetTop", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setInsetTop>);
  gx::luaClassFunction(L, "setRenderingType", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setRenderingType>);
  gx::luaClassFunction(L, "init", gx::luaGuarded<lua_gx_ui_Scale9Sprite_init>);
  gx::luaClassFunction(L, "setPreferredSize", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setPreferredSize>);
  gx::luaClassFunction(L, "copyTo", gx::luaGuarded<lua_gx_ui_Scale9Sprite_copyTo>);
  gx::luaClassFunction(L, "setSpriteFrame", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setSpriteFrame>);
  gx::luaClassFunction(L, "getState", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getState>);
  gx::luaClassFunction(L, "getInsetBottom", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getInsetBottom>);
  gx::luaClassFunction(L, "setScale9Enabled", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setScale9Enabled>);
  gx::luaClassFunction(L, "isScale9Enabled", gx::luaGuarded<lua_gx_ui_Scale9Sprite_isScale9Enabled>);
  gx::luaClassFunction(L, "resetRender", gx::luaGuarded<lua_gx_ui_Scale9Sprite_resetRender>);
  gx::luaClassFunction(L, "getRenderingType", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getRenderingType>);
  gx::luaClassFunction(L, "getInsetRight", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getInsetRight>);
  gx::luaClassFunction(L, "getOriginalSize", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getOriginalSize>);
  gx::luaClassFunction(L, "initWithFile", gx::luaGuarded<lua_gx_ui_Scale9Sprite_initWithFile>);
  gx::luaClassFunction(L, "getInsetTop", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getInsetTop>);
  gx::luaClassFunction(L, "setInsetLeft", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setInsetLeft>);
  gx::luaClassFunction(L, "initWithSpriteFrame", gx::luaGuarded<lua_gx_ui_Scale9Sprite_initWithSpriteFrame>);
  gx::luaClassFunction(L, "getPreferredSize", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getPreferredSize>);
  gx::luaClassFunction(L, "setCapInsets", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setCapInsets>);
  gx::luaClassFunction(L, "getInsetLeft", gx::luaGuarded<lua_gx_ui_Scale9Sprite_getInsetLeft>);
  gx::luaClassFunction(L, "setInsetRight", gx::luaGuarded<lua_gx_ui_Scale9Sprite_setInsetRight>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_Scale9Sprite_create>);
  gx::luaClassFunction(L, "createWithSpriteFrameName", gx::luaGuarded<lua_gx_ui_Scale9Sprite_createWithSpriteFrameName>);
  gx::luaClassFunction(L, "createWithSpriteFrame", gx::luaGuarded<lua_gx_ui_Scale9Sprite_createWithSpriteFrame>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Scale9Sprite>("Scale9Sprite", "gxui.Scale9Sprite");
  return 1;
}

static int lua_gx_ui_EditBox_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::EditBox>();
    made->autorelease();
    luaconv_push_object(L, "gxui.EditBox", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:EditBox", argc, 0);
}

static int lua_gx_ui_EditBox_getFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getFontSize", "gxui.EditBox:getFontSize", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getFontSize", argc, 0);
}

static int lua_gx_ui_EditBox_getScriptEditBoxHandler(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getScriptEditBoxHandler", "gxui.EditBox:getScriptEditBoxHandler", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getScriptEditBoxHandler()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getScriptEditBoxHandler", argc, 0);
}

static int lua_gx_ui_EditBox_getText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getText", "gxui.EditBox:getText", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getText());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getText", argc, 0);
}

static int lua_gx_ui_EditBox_getInputMode(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getInputMode", "gxui.EditBox:getInputMode", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getInputMode())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getInputMode", argc, 0);
}

static int lua_gx_ui_EditBox_getPlaceholderFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getPlaceholderFontName", "gxui.EditBox:getPlaceholderFontName", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getPlaceholderFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getPlaceholderFontName", argc, 0);
}

static int lua_gx_ui_EditBox_backSpace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_backSpace", "gxui.EditBox:backSpace", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->backSpace();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:backSpace", argc, 0);
}

static int lua_gx_ui_EditBox_setPlaceholderFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setPlaceholderFontName", "gxui.EditBox:setPlaceholderFontName", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.EditBox:setPlaceholderFontName") && ok;
      if (ok) {
        cobj->setPlaceholderFontName(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setPlaceholderFontName", "gxui.EditBox:setPlaceholderFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setPlaceholderFontName", argc, 1);
}

static int lua_gx_ui_EditBox_getPlaceholderFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getPlaceholderFontSize", "gxui.EditBox:getPlaceholderFontSize", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPlaceholderFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getPlaceholderFontSize", argc, 0);
}

static int lua_gx_ui_EditBox_getPlaceHolder(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getPlaceHolder", "gxui.EditBox:getPlaceHolder", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getPlaceHolder());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getPlaceHolder", argc, 0);
}

static int lua_gx_ui_EditBox_setFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setFontName", "gxui.EditBox:setFontName", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.EditBox:setFontName") && ok;
      if (ok) {
        cobj->setFontName(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setFontName", "gxui.EditBox:setFontName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setFontName", argc, 1);
}

static int lua_gx_ui_EditBox_setPlaceholderFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setPlaceholderFontSize", "gxui.EditBox:setPlaceholderFontSize", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setPlaceholderFontSize") && ok;
      if (ok) {
        cobj->setPlaceholderFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setPlaceholderFontSize", "gxui.EditBox:setPlaceholderFontSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setPlaceholderFontSize", argc, 1);
}

static int lua_gx_ui_EditBox_setInputMode(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setInputMode", "gxui.EditBox:setInputMode", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setInputMode") && ok;
      if (ok) {
        cobj->setInputMode(static_cast<gx::ui::EditBox::InputMode>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setInputMode", "gxui.EditBox:setInputMode", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setInputMode", argc, 1);
}

static int lua_gx_ui_EditBox_setPlaceholderFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setPlaceholderFontColor", "gxui.EditBox:setPlaceholderFontColor", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gxui.EditBox:setPlaceholderFontColor")) {
      cobj->setPlaceholderFontColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color3B arg1{};
    if (luaconv_read_color3b(L, 2, &arg1, "gxui.EditBox:setPlaceholderFontColor")) {
      cobj->setPlaceholderFontColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setPlaceholderFontColor", argc, 1, "Color4B|Color3B");
}

static int lua_gx_ui_EditBox_getReturnType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getReturnType", "gxui.EditBox:getReturnType", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getReturnType())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getReturnType", argc, 0);
}

static int lua_gx_ui_EditBox_setFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setFontColor", "gxui.EditBox:setFontColor", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::Color4B arg1{};
    if (luaconv_read_color4b(L, 2, &arg1, "gxui.EditBox:setFontColor")) {
      cobj->setFontColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Color3B arg1{};
    if (luaconv_read_color3b(L, 2, &arg1, "gxui.EditBox:setFontColor")) {
      cobj->setFontColor(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setFontColor", argc, 1, "Color4B|Color3B");
}

static int lua_gx_ui_EditBox_getFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getFontName", "gxui.EditBox:getFontName", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getFontName", argc, 0);
}

static int lua_gx_ui_EditBox_touchDownAction(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_touchDownAction", "gxui.EditBox:touchDownAction", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Ref* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.Ref", &arg1, "gxui.EditBox:touchDownAction") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.EditBox:touchDownAction") && ok;
      if (ok) {
        cobj->touchDownAction(arg1,static_cast<gx::ui::Widget::TouchEventType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_touchDownAction", "gxui.EditBox:touchDownAction", "gx.Ref,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:touchDownAction", argc, 2);
}

static int lua_gx_ui_EditBox_getFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getFontColor", "gxui.EditBox:getFontColor", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getFontColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getFontColor", argc, 0);
}

static int lua_gx_ui_EditBox_getInputFlag(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getInputFlag", "gxui.EditBox:getInputFlag", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getInputFlag())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getInputFlag", argc, 0);
}

static int lua_gx_ui_EditBox_getTextHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getTextHorizontalAlignment", "gxui.EditBox:getTextHorizontalAlignment", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getTextHorizontalAlignment())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getTextHorizontalAlignment", argc, 0);
}

static int lua_gx_ui_EditBox_setPlaceholderFont(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setPlaceholderFont", "gxui.EditBox:setPlaceholderFont", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.EditBox:setPlaceholderFont") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.EditBox:setPlaceholderFont") && ok;
      if (ok) {
        cobj->setPlaceholderFont(arg1.c_str(),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setPlaceholderFont", "gxui.EditBox:setPlaceholderFont", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setPlaceholderFont", argc, 2);
}

static int lua_gx_ui_EditBox_setFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setFontSize", "gxui.EditBox:setFontSize", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setFontSize") && ok;
      if (ok) {
        cobj->setFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setFontSize", "gxui.EditBox:setFontSize", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setFontSize", argc, 1);
}

static int lua_gx_ui_EditBox_initWithSizeAndBackgroundSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_initWithSizeAndBackgroundSprite", "gxui.EditBox:initWithSizeAndBackgroundSprite", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Size arg1{};
    gx::ui::Scale9Sprite* arg2 = nullptr;
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:initWithSizeAndBackgroundSprite") && (luaconv_read_object(L, 3, "gxui.Scale9Sprite", &arg2, "gxui.EditBox:initWithSizeAndBackgroundSprite") && arg2 != nullptr)) {
      tolua_pushboolean(L, (cobj->initWithSizeAndBackgroundSprite(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    gx::Size arg1{};
    std::string arg2{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:initWithSizeAndBackgroundSprite") && luaconv_read_std_string(L, 3, &arg2, "gxui.EditBox:initWithSizeAndBackgroundSprite")) {
      tolua_pushboolean(L, (cobj->initWithSizeAndBackgroundSprite(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::Size arg1{};
    std::string arg2{};
    int32_t arg3{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:initWithSizeAndBackgroundSprite") && luaconv_read_std_string(L, 3, &arg2, "gxui.EditBox:initWithSizeAndBackgroundSprite") && luaconv_read_int32(L, 4, &arg3, "gxui.EditBox:initWithSizeAndBackgroundSprite")) {
      tolua_pushboolean(L, (cobj->initWithSizeAndBackgroundSprite(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:initWithSizeAndBackgroundSprite", argc, 2, "Size,gxui.Scale9Sprite!|Size,string|Size,string,int");
}

static int lua_gx_ui_EditBox_setPlaceHolder(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setPlaceHolder", "gxui.EditBox:setPlaceHolder", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.EditBox:setPlaceHolder") && ok;
      if (ok) {
        cobj->setPlaceHolder(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setPlaceHolder", "gxui.EditBox:setPlaceHolder", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setPlaceHolder", argc, 1);
}

static int lua_gx_ui_EditBox_setReturnType(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setReturnType", "gxui.EditBox:setReturnType", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setReturnType") && ok;
      if (ok) {
        cobj->setReturnType(static_cast<gx::ui::EditBox::KeyboardReturnType>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setReturnType", "gxui.EditBox:setReturnType", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setReturnType", argc, 1);
}

static int lua_gx_ui_EditBox_setInputFlag(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setInputFlag", "gxui.EditBox:setInputFlag", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setInputFlag") && ok;
      if (ok) {
        cobj->setInputFlag(static_cast<gx::ui::EditBox::InputFlag>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setInputFlag", "gxui.EditBox:setInputFlag", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setInputFlag", argc, 1);
}

static int lua_gx_ui_EditBox_getMaxLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getMaxLength", "gxui.EditBox:getMaxLength", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getMaxLength", argc, 0);
}

static int lua_gx_ui_EditBox_setText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setText", "gxui.EditBox:setText", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.EditBox:setText") && ok;
      if (ok) {
        cobj->setText(arg1.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setText", "gxui.EditBox:setText", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setText", argc, 1);
}

static int lua_gx_ui_EditBox_getPlaceholderFontColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_getPlaceholderFontColor", "gxui.EditBox:getPlaceholderFontColor", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getPlaceholderFontColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:getPlaceholderFontColor", argc, 0);
}

static int lua_gx_ui_EditBox_setPadding(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setPadding", "gxui.EditBox:setPadding", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 4) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      double arg4{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.EditBox:setPadding") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxui.EditBox:setPadding") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "gxui.EditBox:setPadding") && ok;
      ok = luaconv_read_number(L, 5, &arg4, "gxui.EditBox:setPadding") && ok;
      if (ok) {
        cobj->setPadding(arg1, arg2, arg3, arg4);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setPadding", "gxui.EditBox:setPadding", "number,number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setPadding", argc, 4);
}

static int lua_gx_ui_EditBox_setMaxLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setMaxLength", "gxui.EditBox:setMaxLength", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setMaxLength") && ok;
      if (ok) {
        cobj->setMaxLength(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setMaxLength", "gxui.EditBox:setMaxLength", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setMaxLength", argc, 1);
}

static int lua_gx_ui_EditBox_setFont(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setFont", "gxui.EditBox:setFont", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.EditBox:setFont") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxui.EditBox:setFont") && ok;
      if (ok) {
        cobj->setFont(arg1.c_str(),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setFont", "gxui.EditBox:setFont", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setFont", argc, 2);
}

static int lua_gx_ui_EditBox_setTextHorizontalAlignment(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_setTextHorizontalAlignment", "gxui.EditBox:setTextHorizontalAlignment", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:setTextHorizontalAlignment") && ok;
      if (ok) {
        cobj->setTextHorizontalAlignment(static_cast<gx::TextHAlignment>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_setTextHorizontalAlignment", "gxui.EditBox:setTextHorizontalAlignment", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:setTextHorizontalAlignment", argc, 1);
}

static int lua_gx_ui_EditBox_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::Size arg1{};
    std::string arg2{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.EditBox:create")) {
      luaconv_push_object(L, "gxui.EditBox", gx::ui::EditBox::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 2) {
    gx::Size arg1{};
    gx::ui::Scale9Sprite* arg2 = nullptr;
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:create") && (luaconv_read_object(L, 3, "gxui.Scale9Sprite", &arg2, "gxui.EditBox:create") && arg2 != nullptr)) {
      luaconv_push_object(L, "gxui.EditBox", gx::ui::EditBox::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    gx::Size arg1{};
    std::string arg2{};
    int32_t arg3{};
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.EditBox:create") && luaconv_read_int32(L, 4, &arg3, "gxui.EditBox:create")) {
      luaconv_push_object(L, "gxui.EditBox", gx::ui::EditBox::create(arg1, arg2, arg3));
      return 1;
    }
  }
  if (argc == 3) {
    gx::Size arg1{};
    gx::ui::Scale9Sprite* arg2 = nullptr;
    gx::ui::Scale9Sprite* arg3 = nullptr;
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:create") && (luaconv_read_object(L, 3, "gxui.Scale9Sprite", &arg2, "gxui.EditBox:create") && arg2 != nullptr) && luaconv_read_object(L, 4, "gxui.Scale9Sprite", &arg3, "gxui.EditBox:create")) {
      luaconv_push_object(L, "gxui.EditBox", gx::ui::EditBox::create(arg1,arg2));
      return 1;
    }
  }
  if (argc == 4) {
    gx::Size arg1{};
    gx::ui::Scale9Sprite* arg2 = nullptr;
    gx::ui::Scale9Sprite* arg3 = nullptr;
    gx::ui::Scale9Sprite* arg4 = nullptr;
    if (luaconv_read_size(L, 2, &arg1, "gxui.EditBox:create") && (luaconv_read_object(L, 3, "gxui.Scale9Sprite", &arg2, "gxui.EditBox:create") && arg2 != nullptr) && luaconv_read_object(L, 4, "gxui.Scale9Sprite", &arg3, "gxui.EditBox:create") && luaconv_read_object(L, 5, "gxui.Scale9Sprite", &arg4, "gxui.EditBox:create")) {
      luaconv_push_object(L, "gxui.EditBox", gx::ui::EditBox::create(arg1,arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.EditBox:create", argc, 2, "Size,string|Size,gxui.Scale9Sprite!|Size,string,int|Size,gxui.Scale9Sprite!,gxui.Scale9Sprite|Size,gxui.Scale9Sprite!,gxui.Scale9Sprite,gxui.Scale9Sprite");
}

static int lua_gx_ui_EditBox_registerScriptEditBoxHandler(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_registerScriptEditBoxHandler", "gxui.EditBox:registerScriptEditBoxHandler", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.EditBox:registerScriptEditBoxHandler") && ok;
      if (ok) {
        (void)arg1;
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_EditBox_registerScriptEditBoxHandler", "gxui.EditBox:registerScriptEditBoxHandler", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:registerScriptEditBoxHandler", argc, 1);
}

static int lua_gx_ui_EditBox_unregisterScriptEditBoxHandler(lua_State* L) {
  auto* cobj = static_cast<gx::ui::EditBox*>(gx::luaSelfOfType(L, "gxui.EditBox"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_EditBox_unregisterScriptEditBoxHandler", "gxui.EditBox:unregisterScriptEditBoxHandler", "gxui.EditBox");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->unregisterScriptEditBoxHandler();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.EditBox:unregisterScriptEditBoxHandler", argc, 0);
}

int register_gx_ui_EditBox(lua_State* L) {
  tolua_usertype(L, "gxui.EditBox");
  gx::luaDeclareClass(L, "EditBox", "gxui.EditBox", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "EditBox");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_EditBox_constructor>);
  gx::luaClassFunction(L, "getFontSize", gx::luaGuarded<lua_gx_ui_EditBox_getFontSize>);
  gx::luaClassFunction(L, "getScriptEditBoxHandler", gx::luaGuarded<lua_gx_ui_EditBox_getScriptEditBoxHandler>);
  gx::luaClassFunction(L, "getText", gx::luaGuarded<lua_gx_ui_EditBox_getText>);
  gx::luaClassFunction(L, "getInputMode", gx::luaGuarded<lua_gx_ui_EditBox_getInputMode>);
  gx::luaClassFunction(L, "getPlaceholderFontName", gx::luaGuarded<lua_gx_ui_EditBox_getPlaceholderFontName>);
  gx::luaClassFunction(L, "backSpace", gx::luaGuarded<lua_gx_ui_EditBox_backSpace>);
  gx::luaClassFunction(L, "setPlaceholderFontName", gx::luaGuarded<lua_gx_ui_EditBox_setPlaceholderFontName>);
  gx::luaClassFunction(L, "getPlaceholderFontSize", gx::luaGuarded<lua_gx_ui_EditBox_getPlaceholderFontSize>);
  gx::luaClassFunction(L, "getPlaceHolder", gx::luaGuarded<lua_gx_ui_EditBox_getPlaceHolder>);
  gx::luaClassFunction(L, "setFontName", gx::luaGuarded<lua_gx_ui_EditBox_setFontName>);
  gx::luaClassFunction(L, "setPlaceholderFontSize", gx::luaGuarded<lua_gx_ui_EditBox_setPlaceholderFontSize>);
  gx::luaClassFunction(L, "setInputMode", gx::luaGuarded<lua_gx_ui_EditBox_setInputMode>);
  gx::luaClassFunction(L, "setPlaceholderFontColor", gx::luaGuarded<lua_gx_ui_EditBox_setPlaceholderFontColor>);
  gx::luaClassFunction(L, "getReturnType", gx::luaGuarded<lua_gx_ui_EditBox_getReturnType>);
  gx::luaClassFunction(L, "setFontColor", gx::luaGuarded<lua_gx_ui_EditBox_setFontColor>);
  gx::luaClassFunction(L, "getFontName", gx::luaGuarded<lua_gx_ui_EditBox_getFontName>);
  gx::luaClassFunction(L, "touchDownAction", gx::luaGuarded<lua_gx_ui_EditBox_touchDownAction>);
  gx::luaClassFunction(L, "getFontColor", gx::luaGuarded<lua_gx_ui_EditBox_getFontColor>);
  gx::luaClassFunction(L, "getInputFlag", gx::luaGuarded<lua_gx_ui_EditBox_getInputFlag>);
  gx::luaClassFunction(L, "getTextHorizontalAlignment", gx::luaGuarded<lua_gx_ui_EditBox_getTextHorizontalAlignment>);
  gx::luaClassFunction(L, "setPlaceholderFont", gx::luaGuarded<lua_gx_ui_EditBox_setPlaceholderFont>);
  gx::luaClassFunction(L, "setFontSize", gx::luaGuarded<lua_gx_ui_EditBox_setFontSize>);
  gx::luaClassFunction(L, "initWithSizeAndBackgroundSprite", gx::luaGuarded<lua_gx_ui_EditBox_initWithSizeAndBackgroundSprite>);
  gx::luaClassFunction(L, "setPlaceHolder", gx::luaGuarded<lua_gx_ui_EditBox_setPlaceHolder>);
  gx::luaClassFunction(L, "setReturnType", gx::luaGuarded<lua_gx_ui_EditBox_setReturnType>);
  gx::luaClassFunction(L, "setInputFlag", gx::luaGuarded<lua_gx_ui_EditBox_setInputFlag>);
  gx::luaClassFunction(L, "getMaxLength", gx::luaGuarded<lua_gx_ui_EditBox_getMaxLength>);
  gx::luaClassFunction(L, "setText", gx::luaGuarded<lua_gx_ui_EditBox_setText>);
  gx::luaClassFunction(L, "getPlaceholderFontColor", gx::luaGuarded<lua_gx_ui_EditBox_getPlaceholderFontColor>);
  gx::luaClassFunction(L, "setPadding", gx::luaGuarded<lua_gx_ui_EditBox_setPadding>);
  gx::luaClassFunction(L, "setMaxLength", gx::luaGuarded<lua_gx_ui_EditBox_setMaxLength>);
  gx::luaClassFunction(L, "setFont", gx::luaGuarded<lua_gx_ui_EditBox_setFont>);
  gx::luaClassFunction(L, "setTextHorizontalAlignment", gx::luaGuarded<lua_gx_ui_EditBox_setTextHorizontalAlignment>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_EditBox_create>);
  gx::luaClassFunction(L, "registerScriptEditBoxHandler", gx::luaGuarded<lua_gx_ui_EditBox_registerScriptEditBoxHandler>);
  gx::luaClassFunction(L, "unregisterScriptEditBoxHandler", gx::luaGuarded<lua_gx_ui_EditBox_unregisterScriptEditBoxHandler>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::EditBox>("EditBox", "gxui.EditBox");
  return 1;
}

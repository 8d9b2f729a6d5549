// generated from bindings/gxui/slider_bmfont_text.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Ref.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "ui/RenderResource.h"
#include "ui/Slider.h"
#include "ui/UITextBMFont.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_Slider_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::Slider>();
    made->autorelease();
    luaconv_push_object(L, "gxui.Slider", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:Slider", argc, 0);
}

static int lua_gx_ui_Slider_setPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setPercent", "gxui.Slider:setPercent", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Slider:setPercent") && ok;
      if (ok) {
        cobj->setPercent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setPercent", "gxui.Slider:setPercent", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setPercent", argc, 1);
}

static int lua_gx_ui_Slider_getMaxPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getMaxPercent", "gxui.Slider:getMaxPercent", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getMaxPercent()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getMaxPercent", argc, 0);
}

static int lua_gx_ui_Slider_loadSlidBallTextureNormal(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_loadSlidBallTextureNormal", "gxui.Slider:loadSlidBallTextureNormal", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:loadSlidBallTextureNormal") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Slider:loadSlidBallTextureNormal")) && ok;
      if (ok) {
        cobj->loadSlidBallTextureNormal(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_loadSlidBallTextureNormal", "gxui.Slider:loadSlidBallTextureNormal", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:loadSlidBallTextureNormal", argc, 1);
}

static int lua_gx_ui_Slider_loadProgressBarTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_loadProgressBarTexture", "gxui.Slider:loadProgressBarTexture", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:loadProgressBarTexture") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Slider:loadProgressBarTexture")) && ok;
      if (ok) {
        cobj->loadProgressBarTexture(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_loadProgressBarTexture", "gxui.Slider:loadProgressBarTexture", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:loadProgressBarTexture", argc, 1);
}

static int lua_gx_ui_Slider_getBallNormalFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getBallNormalFile", "gxui.Slider:getBallNormalFile", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBallNormalFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getBallNormalFile", argc, 0);
}

static int lua_gx_ui_Slider_getSlidBallDisabledRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getSlidBallDisabledRenderer", "gxui.Slider:getSlidBallDisabledRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getSlidBallDisabledRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getSlidBallDisabledRenderer", argc, 0);
}

static int lua_gx_ui_Slider_setScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setScale9Enabled", "gxui.Slider:setScale9Enabled", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.Slider:setScale9Enabled") && ok;
      if (ok) {
        cobj->setScale9Enabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setScale9Enabled", "gxui.Slider:setScale9Enabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setScale9Enabled", argc, 1);
}

static int lua_gx_ui_Slider_getBallPressedFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getBallPressedFile", "gxui.Slider:getBallPressedFile", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBallPressedFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getBallPressedFile", argc, 0);
}

static int lua_gx_ui_Slider_getZoomScale(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getZoomScale", "gxui.Slider:getZoomScale", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getZoomScale()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getZoomScale", argc, 0);
}

static int lua_gx_ui_Slider_setCapInsetProgressBarRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setCapInsetProgressBarRenderer", "gxui.Slider:setCapInsetProgressBarRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Slider:setCapInsetProgressBarRenderer") && ok;
      if (ok) {
        cobj->setCapInsetProgressBarRenderer(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setCapInsetProgressBarRenderer", "gxui.Slider:setCapInsetProgressBarRenderer", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setCapInsetProgressBarRenderer", argc, 1);
}

static int lua_gx_ui_Slider_loadSlidBallTextures(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_loadSlidBallTextures", "gxui.Slider:loadSlidBallTextures", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 4) {
    {
      std::string arg1{};
      std::string arg2 = std::string();
      std::string arg3 = std::string();
      int32_t arg4 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:loadSlidBallTextures") && ok;
      ok = (argc < 2 || luaconv_read_std_string(L, 3, &arg2, "gxui.Slider:loadSlidBallTextures")) && ok;
      ok = (argc < 3 || luaconv_read_std_string(L, 4, &arg3, "gxui.Slider:loadSlidBallTextures")) && ok;
      ok = (argc < 4 || luaconv_read_int32(L, 5, &arg4, "gxui.Slider:loadSlidBallTextures")) && ok;
      if (ok) {
        cobj->loadSlidBallTextures(arg1,arg2,arg3,static_cast<gx::ui::Widget::TextureResType>(arg4));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_loadSlidBallTextures", "gxui.Slider:loadSlidBallTextures", "string,string=,string=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:loadSlidBallTextures", argc, 1);
}

static int lua_gx_ui_Slider_getSlidBallRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getSlidBallRenderer", "gxui.Slider:getSlidBallRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Node", cobj->getSlidBallRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getSlidBallRenderer", argc, 0);
}

static int lua_gx_ui_Slider_setMaxPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setMaxPercent", "gxui.Slider:setMaxPercent", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.Slider:setMaxPercent") && ok;
      if (ok) {
        cobj->setMaxPercent(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setMaxPercent", "gxui.Slider:setMaxPercent", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setMaxPercent", argc, 1);
}

static int lua_gx_ui_Slider_loadBarTexture(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_loadBarTexture", "gxui.Slider:loadBarTexture", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:loadBarTexture") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Slider:loadBarTexture")) && ok;
      if (ok) {
        cobj->loadBarTexture(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_loadBarTexture", "gxui.Slider:loadBarTexture", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:loadBarTexture", argc, 1);
}

static int lua_gx_ui_Slider_getProgressBarFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getProgressBarFile", "gxui.Slider:getProgressBarFile", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getProgressBarFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getProgressBarFile", argc, 0);
}

static int lua_gx_ui_Slider_getCapInsetsBarRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getCapInsetsBarRenderer", "gxui.Slider:getCapInsetsBarRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsetsBarRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getCapInsetsBarRenderer", argc, 0);
}

static int lua_gx_ui_Slider_getCapInsetsProgressBarRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getCapInsetsProgressBarRenderer", "gxui.Slider:getCapInsetsProgressBarRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_rect(L, cobj->getCapInsetsProgressBarRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getCapInsetsProgressBarRenderer", argc, 0);
}

static int lua_gx_ui_Slider_getSlidBallPressedRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getSlidBallPressedRenderer", "gxui.Slider:getSlidBallPressedRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getSlidBallPressedRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getSlidBallPressedRenderer", argc, 0);
}

static int lua_gx_ui_Slider_loadSlidBallTexturePressed(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_loadSlidBallTexturePressed", "gxui.Slider:loadSlidBallTexturePressed", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:loadSlidBallTexturePressed") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Slider:loadSlidBallTexturePressed")) && ok;
      if (ok) {
        cobj->loadSlidBallTexturePressed(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_loadSlidBallTexturePressed", "gxui.Slider:loadSlidBallTexturePressed", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:loadSlidBallTexturePressed", argc, 1);
}

static int lua_gx_ui_Slider_getBackFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getBackFile", "gxui.Slider:getBackFile", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBackFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getBackFile", argc, 0);
}

static int lua_gx_ui_Slider_isScale9Enabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_isScale9Enabled", "gxui.Slider:isScale9Enabled", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isScale9Enabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:isScale9Enabled", argc, 0);
}

static int lua_gx_ui_Slider_getBallDisabledFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getBallDisabledFile", "gxui.Slider:getBallDisabledFile", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getBallDisabledFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getBallDisabledFile", argc, 0);
}

static int lua_gx_ui_Slider_setCapInsetsBarRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setCapInsetsBarRenderer", "gxui.Slider:setCapInsetsBarRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Slider:setCapInsetsBarRenderer") && ok;
      if (ok) {
        cobj->setCapInsetsBarRenderer(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setCapInsetsBarRenderer", "gxui.Slider:setCapInsetsBarRenderer", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setCapInsetsBarRenderer", argc, 1);
}

static int lua_gx_ui_Slider_getPercent(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getPercent", "gxui.Slider:getPercent", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercent()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getPercent", argc, 0);
}

static int lua_gx_ui_Slider_setCapInsets(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setCapInsets", "gxui.Slider:setCapInsets", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Rect arg1{};
      bool ok = true;
      ok = luaconv_read_rect(L, 2, &arg1, "gxui.Slider:setCapInsets") && ok;
      if (ok) {
        cobj->setCapInsets(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setCapInsets", "gxui.Slider:setCapInsets", "Rect");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setCapInsets", argc, 1);
}

static int lua_gx_ui_Slider_loadSlidBallTextureDisabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_loadSlidBallTextureDisabled", "gxui.Slider:loadSlidBallTextureDisabled", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      int32_t arg2 = 0;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:loadSlidBallTextureDisabled") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxui.Slider:loadSlidBallTextureDisabled")) && ok;
      if (ok) {
        cobj->loadSlidBallTextureDisabled(arg1,static_cast<gx::ui::Widget::TextureResType>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_loadSlidBallTextureDisabled", "gxui.Slider:loadSlidBallTextureDisabled", "string,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:loadSlidBallTextureDisabled", argc, 1);
}

static int lua_gx_ui_Slider_getSlidBallNormalRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_getSlidBallNormalRenderer", "gxui.Slider:getSlidBallNormalRenderer", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Sprite", cobj->getSlidBallNormalRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:getSlidBallNormalRenderer", argc, 0);
}

static int lua_gx_ui_Slider_setZoomScale(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_setZoomScale", "gxui.Slider:setZoomScale", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.Slider:setZoomScale") && ok;
      if (ok) {
        cobj->setZoomScale(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_Slider_setZoomScale", "gxui.Slider:setZoomScale", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:setZoomScale", argc, 1);
}

static int lua_gx_ui_Slider_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.Slider:create")) {
      luaconv_push_object(L, "gxui.Slider", gx::ui::Slider::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    int32_t arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.Slider:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.Slider:create") && luaconv_read_int32(L, 4, &arg3, "gxui.Slider:create")) {
      luaconv_push_object(L, "gxui.Slider", gx::ui::Slider::create(arg1,arg2,static_cast<gx::ui::Widget::TextureResType>(arg3)));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.Slider", gx::ui::Slider::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.Slider:create", argc, 0, "string,string|string,string,int|");
}

static int lua_gx_ui_Slider_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::Slider::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.Slider:createInstance", argc, 0);
}

static int lua_gx_ui_Slider_addEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::Slider*>(gx::luaSelfOfType(L, "gxui.Slider"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_Slider_addEventListener", "gxui.Slider:addEventListener", "gxui.Slider");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->addEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.Slider:addEventListener", argc, 1);
}

int register_gx_ui_Slider(lua_State* L) {
  tolua_usertype(L, "gxui.Slider");
  gx::luaDeclareClass(L, "Slider", "gxui.Slider", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "Slider");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_Slider_constructor>);
  gx::luaClassFunction(L, "setPercent", gx::luaGuarded<lua_gx_ui_Slider_setPercent>);
  gx::luaClassFunction(L, "getMaxPercent", gx::luaGuarded<lua_gx_ui_Slider_getMaxPercent>);
  gx::luaClassFunction(L, "loadSlidBallTextureNormal", gx::luaGuarded<lua_gx_ui_Slider_loadSlidBallTextureNormal>);
  gx::luaClassFunction(L, "loadProgressBarTexture", gx::luaGuarded<lua_gx_ui_Slider_loadProgressBarTexture>);
  gx::luaClassFunction(L, "getBallNormalFile", gx::luaGuarded<lua_gx_ui_Slider_getBallNormalFile>);
  gx::luaClassFunction(L, "getSlidBallDisabledRenderer", gx::luaGuarded<lua_gx_ui_Slider_getSlidBallDisabledRenderer>);
  gx::luaClassFunction(L, "setScale9Enabled", gx::luaGuarded<lua_gx_ui_Slider_setScale9Enabled>);
  gx::luaClassFunction(L, "getBallPressedFile", gx::luaGuarded<lua_gx_ui_Slider_getBallPressedFile>);
  gx::luaClassFunction(L, "getZoomScale", gx::luaGuarded<lua_gx_ui_Slider_getZoomScale>);
  gx::luaClassFunction(L, "setCapInsetProgressBarRenderer", gx::luaGuarded<lua_gx_ui_Slider_setCapInsetProgressBarRenderer>);
  gx::luaClassFunction(L, "loadSlidBallTextures", gx::luaGuarded<lua_gx_ui_Slider_loadSlidBallTextures>);
  gx::luaClassFunction(L, "getSlidBallRenderer", gx::luaGuarded<lua_gx_ui_Slider_getSlidBallRenderer>);
  gx::luaClassFunction(L, "setMaxPercent", gx::luaGuarded<lua_gx_ui_Slider_setMaxPercent>);
  gx::luaClassFunction(L, "loadBarTexture", gx::luaGuarded<lua_gx_ui_Slider_loadBarTexture>);
  gx::luaClassFunction(L, "getProgressBarFile", gx::luaGuarded<lua_gx_ui_Slider_getProgressBarFile>);
  gx::luaClassFunction(L, "getCapInsetsBarRenderer", gx::luaGuarded<lua_gx_ui_Slider_getCapInsetsBarRenderer>);
  gx::luaClassFunction(L, "getCapInsetsProgressBarRenderer", gx::luaGuarded<lua_gx_ui_Slider_getCapInsetsProgressBarRenderer>);
  gx::luaClassFunction(L, "getSlidBallPressedRenderer", gx::luaGuarded<lua_gx_ui_Slider_getSlidBallPressedRenderer>);
  gx::luaClassFunction(L, "loadSlidBallTexturePressed", gx::luaGuarded<lua_gx_ui_Slider_loadSlidBallTexturePressed>);
  gx::luaClassFunction(L, "getBackFile", gx::luaGuarded<lua_gx_ui_Slider_getBackFile>);
  gx::luaClassFunction(L, "isScale9Enabled", gx::luaGuarded<lua_gx_ui_Slider_isScale9Enabled>);
  gx::luaClassFunction(L, "getBallDisabledFile", gx::luaGuarded<lua_gx_ui_Slider_getBallDisabledFile>);
  gx::luaClassFunction(L, "setCapInsetsBarRenderer", gx::luaGuarded<lua_gx_ui_Slider_setCapInsetsBarRenderer>);
  gx::luaClassFunction(L, "getPercent", gx::luaGuarded<lua_gx_ui_Slider_getPercent>);
  gx::luaClassFunction(L, "setCapInsets", gx::luaGuarded<lua_gx_ui_Slider_setCapInsets>);
  gx::luaClassFunction(L, "loadSlidBallTextureDisabled", gx::luaGuarded<lua_gx_ui_Slider_loadSlidBallTextureDisabled>);
  gx::luaClassFunction(L, "getSlidBallNormalRenderer", gx::luaGuarded<lua_gx_ui_Slider_getSlidBallNormalRenderer>);
  gx::luaClassFunction(L, "setZoomScale", gx::luaGuarded<lua_gx_ui_Slider_setZoomScale>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_Slider_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_Slider_createInstance>);
  gx::luaClassFunction(L, "addEventListener", gx::luaGuarded<lua_gx_ui_Slider_addEventListener>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::Slider>("Slider", "gxui.Slider");
  return 1;
}

static int lua_gx_ui_TextBMFont_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = gx::luaNewInitialized<gx::ui::TextBMFont>();
    made->autorelease();
    luaconv_push_object(L, "gxui.TextBMFont", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:TextBMFont", argc, 0);
}

static int lua_gx_ui_TextBMFont_getStringLength(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextBMFont*>(gx::luaSelfOfType(L, "gxui.TextBMFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextBMFont_getStringLength", "gxui.TextBMFont:getStringLength", "gxui.TextBMFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getStringLength()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:getStringLength", argc, 0);
}

static int lua_gx_ui_TextBMFont_getString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextBMFont*>(gx::luaSelfOfType(L, "gxui.TextBMFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextBMFont_getString", "gxui.TextBMFont:getString", "gxui.TextBMFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getString());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:getString", argc, 0);
}

static int lua_gx_ui_TextBMFont_setString(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextBMFont*>(gx::luaSelfOfType(L, "gxui.TextBMFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextBMFont_setString", "gxui.TextBMFont:setString", "gxui.TextBMFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextBMFont:setString") && ok;
      if (ok) {
        cobj->setString(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextBMFont_setString", "gxui.TextBMFont:setString", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:setString", argc, 1);
}

static int lua_gx_ui_TextBMFont_getRenderFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextBMFont*>(gx::luaSelfOfType(L, "gxui.TextBMFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextBMFont_getRenderFile", "gxui.TextBMFont:getRenderFile", "gxui.TextBMFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_render_resource(L, cobj->getRenderFile());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:getRenderFile", argc, 0);
}

static int lua_gx_ui_TextBMFont_setFntFile(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextBMFont*>(gx::luaSelfOfType(L, "gxui.TextBMFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextBMFont_setFntFile", "gxui.TextBMFont:setFntFile", "gxui.TextBMFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TextBMFont:setFntFile") && ok;
      if (ok) {
        cobj->setFntFile(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TextBMFont_setFntFile", "gxui.TextBMFont:setFntFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:setFntFile", argc, 1);
}

static int lua_gx_ui_TextBMFont_resetRender(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TextBMFont*>(gx::luaSelfOfType(L, "gxui.TextBMFont"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TextBMFont_resetRender", "gxui.TextBMFont:resetRender", "gxui.TextBMFont");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->resetRender();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TextBMFont:resetRender", argc, 0);
}

static int lua_gx_ui_TextBMFont_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TextBMFont:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TextBMFont:create")) {
      luaconv_push_object(L, "gxui.TextBMFont", gx::ui::TextBMFont::create(arg1, arg2));
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.TextBMFont", gx::ui::TextBMFont::create());
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.TextBMFont:create", argc, 0, "string,string|");
}

static int lua_gx_ui_TextBMFont_createInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Ref", gx::ui::TextBMFont::createInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.TextBMFont:createInstance", argc, 0);
}

int register_gx_ui_TextBMFont(lua_State* L) {
  tolua_usertype(L, "gxui.TextBMFont");
  gx::luaDeclareClass(L, "TextBMFont", "gxui.TextBMFont", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "TextBMFont");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_TextBMFont_constructor>);
  gx::luaClassFunction(L, "getStringLength", gx::luaGuarded<lua_gx_ui_TextBMFont_getStringLength>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_ui_TextBMFont_getString>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_ui_TextBMFont_setString>);
  gx::luaClassFunction(L, "getRenderFile", gx::luaGuarded<lua_gx_ui_TextBMFont_getRenderFile>);
  gx::luaClassFunction(L, "setFntFile", gx::luaGuarded<lua_gx_ui_TextBMFont_setFntFile>);
  gx::luaClassFunction(L, "resetRender", gx::luaGuarded<lua_gx_ui_TextBMFont_resetRender>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TextBMFont_create>);
  gx::luaClassFunction(L, "createInstance", gx::luaGuarded<lua_gx_ui_TextBMFont_createInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TextBMFont>("TextBMFont", "gxui.TextBMFont");
  return 1;
}

// generated from bindings/gxui/layout_component_tabs.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Node.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LayoutComponent.h"
#include "ui/TabControl.h"
#include "ui/TabHeader.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_ui_LayoutComponent_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::ui::LayoutComponent();
    made->autorelease();
    luaconv_push_object(L, "gxui.LayoutComponent", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:LayoutComponent", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setStretchWidthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setStretchWidthEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setStretchWidthEnabled") && ok;
      if (ok) {
        cobj->setStretchWidthEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setStretchWidthEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setStretchWidthEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPercentWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentWidth");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setPercentWidth") && ok;
      if (ok) {
        cobj->setPercentWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentWidth");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentWidth", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getAnchorPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getAnchorPosition");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getAnchorPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getAnchorPosition", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentXEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentXEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setPositionPercentXEnabled") && ok;
      if (ok) {
        cobj->setPositionPercentXEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentXEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentXEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setStretchHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setStretchHeightEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setStretchHeightEnabled") && ok;
      if (ok) {
        cobj->setStretchHeightEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setStretchHeightEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setStretchHeightEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setActiveEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setActiveEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setActiveEnabled") && ok;
      if (ok) {
        cobj->setActiveEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setActiveEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setActiveEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getRightMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getRightMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRightMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getRightMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getSize", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setAnchorPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setAnchorPosition");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.LayoutComponent:setAnchorPosition") && ok;
      if (ok) {
        cobj->setAnchorPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setAnchorPosition");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setAnchorPosition", argc, 1);
}

static int lua_gx_ui_LayoutComponent_refreshLayout(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_refreshLayout");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->refreshLayout();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:refreshLayout", argc, 0);
}

static int lua_gx_ui_LayoutComponent_isPercentWidthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPercentWidthEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPercentWidthEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPercentWidthEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setVerticalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setVerticalEdge");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.LayoutComponent:setVerticalEdge") && ok;
      if (ok) {
        cobj->setVerticalEdge(static_cast<gx::ui::LayoutComponent::VerticalEdge>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setVerticalEdge");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setVerticalEdge", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getTopMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getTopMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTopMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getTopMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setSizeWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setSizeWidth");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setSizeWidth") && ok;
      if (ok) {
        cobj->setSizeWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setSizeWidth");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setSizeWidth", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPercentContentSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPercentContentSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPercentContentSize", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getVerticalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getVerticalEdge");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getVerticalEdge())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getVerticalEdge", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPercentWidthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentWidthEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setPercentWidthEnabled") && ok;
      if (ok) {
        cobj->setPercentWidthEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentWidthEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentWidthEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isStretchWidthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isStretchWidthEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStretchWidthEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isStretchWidthEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setLeftMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setLeftMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setLeftMargin") && ok;
      if (ok) {
        cobj->setLeftMargin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setLeftMargin");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setLeftMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getSizeWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getSizeWidth");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSizeWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getSizeWidth", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentYEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentYEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setPositionPercentYEnabled") && ok;
      if (ok) {
        cobj->setPositionPercentYEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentYEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentYEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getSizeHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getSizeHeight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSizeHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getSizeHeight", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPositionPercentY(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPositionPercentY");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionPercentY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPositionPercentY", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPositionPercentX(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPositionPercentX");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionPercentX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPositionPercentX", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setTopMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setTopMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setTopMargin") && ok;
      if (ok) {
        cobj->setTopMargin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setTopMargin");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setTopMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getPercentHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPercentHeight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercentHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPercentHeight", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getUsingPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getUsingPercentContentSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getUsingPercentContentSize()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getUsingPercentContentSize", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentY(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentY");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setPositionPercentY") && ok;
      if (ok) {
        cobj->setPositionPercentY(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentY");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentY", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentX(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentX");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setPositionPercentX") && ok;
      if (ok) {
        cobj->setPositionPercentX(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentX");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentX", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setRightMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setRightMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setRightMargin") && ok;
      if (ok) {
        cobj->setRightMargin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setRightMargin");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setRightMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isPositionPercentYEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPositionPercentYEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPositionPercentYEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPositionPercentYEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPercentHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentHeight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setPercentHeight") && ok;
      if (ok) {
        cobj->setPercentHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentHeight");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentHeight", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPercentOnlyEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentOnlyEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setPercentOnlyEnabled") && ok;
      if (ok) {
        cobj->setPercentOnlyEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentOnlyEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentOnlyEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setHorizontalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setHorizontalEdge");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.LayoutComponent:setHorizontalEdge") && ok;
      if (ok) {
        cobj->setHorizontalEdge(static_cast<gx::ui::LayoutComponent::HorizontalEdge>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setHorizontalEdge");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setHorizontalEdge", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPosition");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.LayoutComponent:setPosition") && ok;
      if (ok) {
        cobj->setPosition(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPosition");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPosition", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setUsingPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setUsingPercentContentSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setUsingPercentContentSize") && ok;
      if (ok) {
        cobj->setUsingPercentContentSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setUsingPercentContentSize");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setUsingPercentContentSize", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getLeftMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getLeftMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLeftMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getLeftMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPosition");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPosition", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setSizeHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setSizeHeight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setSizeHeight") && ok;
      if (ok) {
        cobj->setSizeHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setSizeHeight");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setSizeHeight", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isPositionPercentXEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPositionPercentXEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPositionPercentXEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPositionPercentXEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getBottomMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getBottomMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBottomMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getBottomMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPercentHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentHeightEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.LayoutComponent:setPercentHeightEnabled") && ok;
      if (ok) {
        cobj->setPercentHeightEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentHeightEnabled");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentHeightEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentContentSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vec2 arg1{};
      bool ok = true;
      ok = luaconv_read_vec2(L, 2, &arg1, "gxui.LayoutComponent:setPercentContentSize") && ok;
      if (ok) {
        cobj->setPercentContentSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentContentSize");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentContentSize", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isPercentHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPercentHeightEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPercentHeightEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPercentHeightEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPercentWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPercentWidth");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercentWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPercentWidth", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getHorizontalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getHorizontalEdge");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getHorizontalEdge())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getHorizontalEdge", argc, 0);
}

static int lua_gx_ui_LayoutComponent_isStretchHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isStretchHeightEnabled");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStretchHeightEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isStretchHeightEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setBottomMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setBottomMargin");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.LayoutComponent:setBottomMargin") && ok;
      if (ok) {
        cobj->setBottomMargin(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setBottomMargin");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setBottomMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Size arg1{};
      bool ok = true;
      ok = luaconv_read_size(L, 2, &arg1, "gxui.LayoutComponent:setSize") && ok;
      if (ok) {
        cobj->setSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setSize");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setSize", argc, 1);
}

static int lua_gx_ui_LayoutComponent_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.LayoutComponent", gx::ui::LayoutComponent::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.LayoutComponent:create", argc, 0);
}

static int lua_gx_ui_LayoutComponent_bindLayoutComponent(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Node* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gx.Node", &arg1, "gxui.LayoutComponent:bindLayoutComponent") && arg1 != nullptr) && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.LayoutComponent", gx::ui::LayoutComponent::bindLayoutComponent(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_bindLayoutComponent");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.LayoutComponent:bindLayoutComponent", argc, 1);
}

int register_gx_ui_LayoutComponent(lua_State* L) {
  tolua_usertype(L, "gxui.LayoutComponent");
  gx::luaDeclareClass(L, "LayoutComponent", "gxui.LayoutComponent", "gx.Component", nullptr);
  tolua_beginmodule(L, "LayoutComponent");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gx_ui_LayoutComponent_constructor>);
  gx::luaClassFunction(L, "setStretchWidthEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setStretchWidthEnabled>);
  gx::luaClassFunction(L, "setPercentWidth", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPercentWidth>);
  gx::luaClassFunction(L, "getAnchorPosition", gx::luaGuarded<lua_gx_ui_LayoutComponent_getAnchorPosition>);
  gx::luaClassFunction(L, "setPositionPercentXEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPositionPercentXEnabled>);
  gx::luaClassFunction(L, "setStretchHeightEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setStretchHeightEnabled>);
  gx::luaClassFunction(L, "setActiveEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setActiveEnabled>);
  gx::luaClassFunction(L, "getRightMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_getRightMargin>);
  gx::luaClassFunction(L, "getSize", gx::luaGuarded<lua_gx_ui_LayoutComponent_getSize>);
  gx::luaClassFunction(L, "setAnchorPosition", gx::luaGuarded<lua_gx_ui_LayoutComponent_setAnchorPosition>);
  gx::luaClassFunction(L, "refreshLayout", gx::luaGuarded<lua_gx_ui_LayoutComponent_refreshLayout>);
  gx::luaClassFunction(L, "isPercentWidthEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_isPercentWidthEnabled>);
  gx::luaClassFunction(L, "setVerticalEdge", gx::luaGuarded<lua_gx_ui_LayoutComponent_setVerticalEdge>);
  gx::luaClassFunction(L, "getTopMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_getTopMargin>);
  gx::luaClassFunction(L, "setSizeWidth", gx::luaGuarded<lua_gx_ui_LayoutComponent_setSizeWidth>);
  gx::luaClassFunction(L, "getPercentContentSize", gx::luaGuarded<lua_gx_ui_LayoutComponent_getPercentContentSize>);
  gx::luaClassFunction(L, "getVerticalEdge", gx::luaGuarded<lua_gx_ui_LayoutComponent_getVerticalEdge>);
  gx::luaClassFunction(L, "setPercentWidthEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPercentWidthEnabled>);
  gx::luaClassFunction(L, "isStretchWidthEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_isStretchWidthEnabled>);
  gx::luaClassFunction(L, "setLeftMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_setLeftMargin>);
  gx::luaClassFunction(L, "getSizeWidth", gx::luaGuarded<lua_gx_ui_LayoutComponent_getSizeWidth>);
  gx::luaClassFunction(L, "setPositionPercentYEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPositionPercentYEnabled>);
  gx::luaClassFunction(L, "getSizeHeight", gx::luaGuarded<lua_gx_ui_LayoutComponent_getSizeHeight>);
  gx::luaClassFunction(L, "getPositionPercentY", gx::luaGuarded<lua_gx_ui_LayoutComponent_getPositionPercentY>);
  gx::luaClassFunction(L, "getPositionPercentX", gx::luaGuarded<lua_gx_ui_LayoutComponent_getPositionPercentX>);
  gx::luaClassFunction(L, "setTopMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_setTopMargin>);
  gx::luaClassFunction(L, "getPercentHeight", gx::luaGuarded<lua_gx_ui_LayoutComponent_getPercentHeight>);
  gx::luaClassFunction(L, "getUsingPercentContentSize", gx::luaGuarded<lua_gx_ui_LayoutComponent_getUsingPercentContentSize>);
  gx::luaClassFunction(L, "setPositionPercentY", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPositionPercentY>);
  gx::luaClassFunction(L, "setPositionPercentX", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPositionPercentX>);
  gx::luaClassFunction(L, "setRightMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_setRightMargin>);
  gx::luaClassFunction(L, "isPositionPercentYEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_isPositionPercentYEnabled>);
  gx::luaClassFunction(L, "setPercentHeight", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPercentHeight>);
  gx::luaClassFunction(L, "setPercentOnlyEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPercentOnlyEnabled>);
  gx::luaClassFunction(L, "setHorizontalEdge", gx::luaGuarded<lua_gx_ui_LayoutComponent_setHorizontalEdge>);
  gx::luaClassFunction(L, "setPosition", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPosition>);
  gx::luaClassFunction(L, "setUsingPercentContentSize", gx::luaGuarded<lua_gx_ui_LayoutComponent_setUsingPercentContentSize>);
  gx::luaClassFunction(L, "getLeftMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_getLeftMargin>);
  gx::luaClassFunction(L, "getPosition", gx::luaGuarded<lua_gx_ui_LayoutComponent_getPosition>);
  gx::luaClassFunction(L, "setSizeHeight", gx::luaGuarded<lua_gx_ui_LayoutComponent_setSizeHeight>);
  gx::luaClassFunction(L, "isPositionPercentXEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_isPositionPercentXEnabled>);
  gx::luaClassFunction(L, "getBottomMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_getBottomMargin>);
  gx::luaClassFunction(L, "setPercentHeightEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPercentHeightEnabled>);
  gx::luaClassFunction(L, "setPercentContentSize", gx::luaGuarded<lua_gx_ui_LayoutComponent_setPercentContentSize>);
  gx::luaClassFunction(L, "isPercentHeightEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_isPercentHeightEnabled>);
  gx::luaClassFunction(L, "getPercentWidth", gx::luaGuarded<lua_gx_ui_LayoutComponent_getPercentWidth>);
  gx::luaClassFunction(L, "getHorizontalEdge", gx::luaGuarded<lua_gx_ui_LayoutComponent_getHorizontalEdge>);
  gx::luaClassFunction(L, "isStretchHeightEnabled", gx::luaGuarded<lua_gx_ui_LayoutComponent_isStretchHeightEnabled>);
  gx::luaClassFunction(L, "setBottomMargin", gx::luaGuarded<lua_gx_ui_LayoutComponent_setBottomMargin>);
  gx::luaClassFunction(L, "setSize", gx::luaGuarded<lua_gx_ui_LayoutComponent_setSize>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_LayoutComponent_create>);
  gx::luaClassFunction(L, "bindLayoutComponent", gx::luaGuarded<lua_gx_ui_LayoutComponent_bindLayoutComponent>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::LayoutComponent>("LayoutComponent", "gxui.LayoutComponent");
  return 1;
}

static int lua_gx_ui_TabHeader_getIndexInTabControl(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getIndexInTabControl");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getIndexInTabControl()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getIndexInTabControl", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTitleText());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleText", argc, 0);
}

static int lua_gx_ui_TabHeader_setTitleFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleFontSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabHeader:setTitleFontSize") && ok;
      if (ok) {
        cobj->setTitleFontSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleFontSize");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleFontSize", argc, 1);
}

static int lua_gx_ui_TabHeader_setTitleFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleFontName");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:setTitleFontName") && ok;
      if (ok) {
        cobj->setTitleFontName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleFontName");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleFontName", argc, 1);
}

static int lua_gx_ui_TabHeader_getTitleFontSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleFontSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTitleFontSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleFontSize", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleFontName(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleFontName");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getTitleFontName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleFontName", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_color4b(L, cobj->getTitleColor());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleColor", argc, 0);
}

static int lua_gx_ui_TabHeader_getTitleRenderer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_getTitleRenderer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Label", cobj->getTitleRenderer());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:getTitleRenderer", argc, 0);
}

static int lua_gx_ui_TabHeader_setTitleText(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleText");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:setTitleText") && ok;
      if (ok) {
        cobj->setTitleText(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleText");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleText", argc, 1);
}

static int lua_gx_ui_TabHeader_setTitleColor(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabHeader*>(gx::luaSelfOfType(L, "gxui.TabHeader"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabHeader_setTitleColor");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Color4B arg1{};
      bool ok = true;
      ok = luaconv_read_color4b(L, 2, &arg1, "gxui.TabHeader:setTitleColor") && ok;
      if (ok) {
        cobj->setTitleColor(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabHeader_setTitleColor");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabHeader:setTitleColor", argc, 1);
}

static int lua_gx_ui_TabHeader_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create());
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3));
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    int32_t arg4{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create") && luaconv_read_int32(L, 5, &arg4, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3,static_cast<gx::ui::Widget::TextureResType>(arg4)));
      return 1;
    }
  }
  if (argc == 7) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    std::string arg6{};
    int32_t arg7{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create") && luaconv_read_std_string(L, 5, &arg4, "gxui.TabHeader:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.TabHeader:create") && luaconv_read_std_string(L, 7, &arg6, "gxui.TabHeader:create") && luaconv_read_int32(L, 8, &arg7, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3,arg4,arg5,arg6,static_cast<gx::ui::Widget::TextureResType>(arg7)));
      return 1;
    }
  }
  if (argc == 6) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    std::string arg4{};
    std::string arg5{};
    std::string arg6{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxui.TabHeader:create") && luaconv_read_std_string(L, 3, &arg2, "gxui.TabHeader:create") && luaconv_read_std_string(L, 4, &arg3, "gxui.TabHeader:create") && luaconv_read_std_string(L, 5, &arg4, "gxui.TabHeader:create") && luaconv_read_std_string(L, 6, &arg5, "gxui.TabHeader:create") && luaconv_read_std_string(L, 7, &arg6, "gxui.TabHeader:create")) {
      luaconv_push_object(L, "gxui.TabHeader", gx::ui::TabHeader::create(arg1,arg2,arg3,arg4,arg5,arg6));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxui.TabHeader:create", argc, 6);
}

int register_gx_ui_TabHeader(lua_State* L) {
  tolua_usertype(L, "gxui.TabHeader");
  gx::luaDeclareClass(L, "TabHeader", "gxui.TabHeader", "gxui.AbstractCheckButton", nullptr);
  tolua_beginmodule(L, "TabHeader");
  gx::luaClassFunction(L, "getIndexInTabControl", gx::luaGuarded<lua_gx_ui_TabHeader_getIndexInTabControl>);
  gx::luaClassFunction(L, "getTitleText", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleText>);
  gx::luaClassFunction(L, "setTitleFontSize", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleFontSize>);
  gx::luaClassFunction(L, "setTitleFontName", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleFontName>);
  gx::luaClassFunction(L, "getTitleFontSize", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleFontSize>);
  gx::luaClassFunction(L, "getTitleFontName", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleFontName>);
  gx::luaClassFunction(L, "getTitleColor", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleColor>);
  gx::luaClassFunction(L, "getTitleRenderer", gx::luaGuarded<lua_gx_ui_TabHeader_getTitleRenderer>);
  gx::luaClassFunction(L, "setTitleText", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleText>);
  gx::luaClassFunction(L, "setTitleColor", gx::luaGuarded<lua_gx_ui_TabHeader_setTitleColor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TabHeader_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TabHeader>("TabHeader", "gxui.TabHeader");
  return 1;
}

static int lua_gx_ui_TabControl_setHeaderWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderWidth");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabControl:setHeaderWidth") && ok;
      if (ok) {
        cobj->setHeaderWidth(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderWidth");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderWidth", argc, 1);
}

static int lua_gx_ui_TabControl_removeTab(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_removeTab");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:removeTab") && ok;
      if (ok) {
        cobj->removeTab(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_removeTab");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:removeTab", argc, 1);
}

static int lua_gx_ui_TabControl_getTabCount(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getTabCount");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTabCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getTabCount", argc, 0);
}

static int lua_gx_ui_TabControl_getHeaderDockPlace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderDockPlace");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getHeaderDockPlace())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderDockPlace", argc, 0);
}

static int lua_gx_ui_TabControl_getSelectedTabIndex(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getSelectedTabIndex");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSelectedTabIndex()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getSelectedTabIndex", argc, 0);
}

static int lua_gx_ui_TabControl_insertTab(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_insertTab");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      int32_t arg1{};
      gx::ui::TabHeader* arg2 = nullptr;
      gx::ui::Layout* arg3 = nullptr;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:insertTab") && ok;
      ok = (luaconv_read_object(L, 3, "gxui.TabHeader", &arg2, "gxui.TabControl:insertTab") && arg2 != nullptr) && ok;
      ok = (luaconv_read_object(L, 4, "gxui.Layout", &arg3, "gxui.TabControl:insertTab") && arg3 != nullptr) && ok;
      if (ok) {
        cobj->insertTab(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_insertTab");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:insertTab", argc, 3);
}

static int lua_gx_ui_TabControl_ignoreHeadersTextureSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_ignoreHeadersTextureSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxui.TabControl:ignoreHeadersTextureSize") && ok;
      if (ok) {
        cobj->ignoreHeadersTextureSize(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_ignoreHeadersTextureSize");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:ignoreHeadersTextureSize", argc, 1);
}

static int lua_gx_ui_TabControl_getHeaderWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderWidth");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeaderWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderWidth", argc, 0);
}

static int lua_gx_ui_TabControl_setHeaderDockPlace(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderDockPlace");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:setHeaderDockPlace") && ok;
      if (ok) {
        cobj->setHeaderDockPlace(static_cast<gx::ui::TabControl::Dock>(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderDockPlace");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderDockPlace", argc, 1);
}

static int lua_gx_ui_TabControl_setSelectTab(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setSelectTab");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::ui::TabHeader* arg1 = nullptr;
    if (luaconv_read_object(L, 2, "gxui.TabHeader", &arg1, "gxui.TabControl:setSelectTab")) {
      cobj->setSelectTab(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:setSelectTab")) {
      cobj->setSelectTab(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setSelectTab", argc, 1);
}

static int lua_gx_ui_TabControl_getTabHeader(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getTabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:getTabHeader") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.TabHeader", cobj->getTabHeader(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_getTabHeader");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getTabHeader", argc, 1);
}

static int lua_gx_ui_TabControl_isIgnoreHeadersTextureSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_isIgnoreHeadersTextureSize");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isIgnoreHeadersTextureSize()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:isIgnoreHeadersTextureSize", argc, 0);
}

static int lua_gx_ui_TabControl_setTabChangedEventListener(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setTabChangedEventListener");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setTabChangedEventListener({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setTabChangedEventListener", argc, 1);
}

static int lua_gx_ui_TabControl_setHeaderSelectedZoom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderSelectedZoom");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabControl:setHeaderSelectedZoom") && ok;
      if (ok) {
        cobj->setHeaderSelectedZoom(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderSelectedZoom");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderSelectedZoom", argc, 1);
}

static int lua_gx_ui_TabControl_setHeaderHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_setHeaderHeight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxui.TabControl:setHeaderHeight") && ok;
      if (ok) {
        cobj->setHeaderHeight(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_setHeaderHeight");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:setHeaderHeight", argc, 1);
}

static int lua_gx_ui_TabControl_indexOfTabHeader(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_indexOfTabHeader");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ui::TabHeader* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxui.TabHeader", &arg1, "gxui.TabControl:indexOfTabHeader") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->indexOfTabHeader(arg1)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_indexOfTabHeader");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:indexOfTabHeader", argc, 1);
}

static int lua_gx_ui_TabControl_getTabContainer(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getTabContainer");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxui.TabControl:getTabContainer") && ok;
      if (ok) {
        luaconv_push_object(L, "gxui.Layout", cobj->getTabContainer(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_TabControl_getTabContainer");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getTabContainer", argc, 1);
}

static int lua_gx_ui_TabControl_getHeaderSelectedZoom(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderSelectedZoom");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeaderSelectedZoom()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderSelectedZoom", argc, 0);
}

static int lua_gx_ui_TabControl_getHeaderHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::TabControl*>(gx::luaSelfOfType(L, "gxui.TabControl"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_TabControl_getHeaderHeight");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getHeaderHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.TabControl:getHeaderHeight", argc, 0);
}

static int lua_gx_ui_TabControl_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxui.TabControl", gx::ui::TabControl::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxui.TabControl:create", argc, 0);
}

int register_gx_ui_TabControl(lua_State* L) {
  tolua_usertype(L, "gxui.TabControl");
  gx::luaDeclareClass(L, "TabControl", "gxui.TabControl", "gxui.Widget", nullptr);
  tolua_beginmodule(L, "TabControl");
  gx::luaClassFunction(L, "setHeaderWidth", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderWidth>);
  gx::luaClassFunction(L, "removeTab", gx::luaGuarded<lua_gx_ui_TabControl_removeTab>);
  gx::luaClassFunction(L, "getTabCount", gx::luaGuarded<lua_gx_ui_TabControl_getTabCount>);
  gx::luaClassFunction(L, "getHeaderDockPlace", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderDockPlace>);
  gx::luaClassFunction(L, "getSelectedTabIndex", gx::luaGuarded<lua_gx_ui_TabControl_getSelectedTabIndex>);
  gx::luaClassFunction(L, "insertTab", gx::luaGuarded<lua_gx_ui_TabControl_insertTab>);
  gx::luaClassFunction(L, "ignoreHeadersTextureSize", gx::luaGuarded<lua_gx_ui_TabControl_ignoreHeadersTextureSize>);
  gx::luaClassFunction(L, "getHeaderWidth", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderWidth>);
  gx::luaClassFunction(L, "setHeaderDockPlace", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderDockPlace>);
  gx::luaClassFunction(L, "setSelectTab", gx::luaGuarded<lua_gx_ui_TabControl_setSelectTab>);
  gx::luaClassFunction(L, "getTabHeader", gx::luaGuarded<lua_gx_ui_TabControl_getTabHeader>);
  gx::luaClassFunction(L, "isIgnoreHeadersTextureSize", gx::luaGuarded<lua_gx_ui_TabControl_isIgnoreHeadersTextureSize>);
  gx::luaClassFunction(L, "setTabChangedEventListener", gx::luaGuarded<lua_gx_ui_TabControl_setTabChangedEventListener>);
  gx::luaClassFunction(L, "setHeaderSelectedZoom", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderSelectedZoom>);
  gx::luaClassFunction(L, "setHeaderHeight", gx::luaGuarded<lua_gx_ui_TabControl_setHeaderHeight>);
  gx::luaClassFunction(L, "indexOfTabHeader", gx::luaGuarded<lua_gx_ui_TabControl_indexOfTabHeader>);
  gx::luaClassFunction(L, "getTabContainer", gx::luaGuarded<lua_gx_ui_TabControl_getTabContainer>);
  gx::luaClassFunction(L, "getHeaderSelectedZoom", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderSelectedZoom>);
  gx::luaClassFunction(L, "getHeaderHeight", gx::luaGuarded<lua_gx_ui_TabControl_getHeaderHeight>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gx_ui_TabControl_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ui::TabControl>("TabControl", "gxui.TabControl");
  return 1;
}

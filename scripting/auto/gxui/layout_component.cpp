// generated from bindings/gxui/layout_component.bind; do not edit
#include "gxui_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Node.h"
#include "ui/LayoutComponent.h"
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
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setStretchWidthEnabled", "gxui.LayoutComponent:setStretchWidthEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setStretchWidthEnabled", "gxui.LayoutComponent:setStretchWidthEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setStretchWidthEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPercentWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentWidth", "gxui.LayoutComponent:setPercentWidth", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentWidth", "gxui.LayoutComponent:setPercentWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentWidth", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getAnchorPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getAnchorPosition", "gxui.LayoutComponent:getAnchorPosition", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getAnchorPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getAnchorPosition", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentXEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentXEnabled", "gxui.LayoutComponent:setPositionPercentXEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentXEnabled", "gxui.LayoutComponent:setPositionPercentXEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentXEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setStretchHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setStretchHeightEnabled", "gxui.LayoutComponent:setStretchHeightEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setStretchHeightEnabled", "gxui.LayoutComponent:setStretchHeightEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setStretchHeightEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setActiveEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setActiveEnabled", "gxui.LayoutComponent:setActiveEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setActiveEnabled", "gxui.LayoutComponent:setActiveEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setActiveEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getRightMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getRightMargin", "gxui.LayoutComponent:getRightMargin", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getRightMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getRightMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getSize", "gxui.LayoutComponent:getSize", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_size(L, cobj->getSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getSize", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setAnchorPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setAnchorPosition", "gxui.LayoutComponent:setAnchorPosition", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setAnchorPosition", "gxui.LayoutComponent:setAnchorPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setAnchorPosition", argc, 1);
}

static int lua_gx_ui_LayoutComponent_refreshLayout(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_refreshLayout", "gxui.LayoutComponent:refreshLayout", "gxui.LayoutComponent");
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
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPercentWidthEnabled", "gxui.LayoutComponent:isPercentWidthEnabled", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPercentWidthEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPercentWidthEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setVerticalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setVerticalEdge", "gxui.LayoutComponent:setVerticalEdge", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setVerticalEdge", "gxui.LayoutComponent:setVerticalEdge", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setVerticalEdge", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getTopMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getTopMargin", "gxui.LayoutComponent:getTopMargin", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getTopMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getTopMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setSizeWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setSizeWidth", "gxui.LayoutComponent:setSizeWidth", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setSizeWidth", "gxui.LayoutComponent:setSizeWidth", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setSizeWidth", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPercentContentSize", "gxui.LayoutComponent:getPercentContentSize", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPercentContentSize());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPercentContentSize", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getVerticalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getVerticalEdge", "gxui.LayoutComponent:getVerticalEdge", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getVerticalEdge())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getVerticalEdge", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPercentWidthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentWidthEnabled", "gxui.LayoutComponent:setPercentWidthEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentWidthEnabled", "gxui.LayoutComponent:setPercentWidthEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentWidthEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isStretchWidthEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isStretchWidthEnabled", "gxui.LayoutComponent:isStretchWidthEnabled", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStretchWidthEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isStretchWidthEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setLeftMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setLeftMargin", "gxui.LayoutComponent:setLeftMargin", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setLeftMargin", "gxui.LayoutComponent:setLeftMargin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setLeftMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getSizeWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getSizeWidth", "gxui.LayoutComponent:getSizeWidth", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSizeWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getSizeWidth", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentYEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentYEnabled", "gxui.LayoutComponent:setPositionPercentYEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentYEnabled", "gxui.LayoutComponent:setPositionPercentYEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentYEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getSizeHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getSizeHeight", "gxui.LayoutComponent:getSizeHeight", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getSizeHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getSizeHeight", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPositionPercentY(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPositionPercentY", "gxui.LayoutComponent:getPositionPercentY", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionPercentY()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPositionPercentY", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPositionPercentX(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPositionPercentX", "gxui.LayoutComponent:getPositionPercentX", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPositionPercentX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPositionPercentX", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setTopMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setTopMargin", "gxui.LayoutComponent:setTopMargin", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setTopMargin", "gxui.LayoutComponent:setTopMargin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setTopMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getPercentHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPercentHeight", "gxui.LayoutComponent:getPercentHeight", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercentHeight()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPercentHeight", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getUsingPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getUsingPercentContentSize", "gxui.LayoutComponent:getUsingPercentContentSize", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getUsingPercentContentSize()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getUsingPercentContentSize", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentY(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentY", "gxui.LayoutComponent:setPositionPercentY", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentY", "gxui.LayoutComponent:setPositionPercentY", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentY", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPositionPercentX(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPositionPercentX", "gxui.LayoutComponent:setPositionPercentX", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPositionPercentX", "gxui.LayoutComponent:setPositionPercentX", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPositionPercentX", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setRightMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setRightMargin", "gxui.LayoutComponent:setRightMargin", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setRightMargin", "gxui.LayoutComponent:setRightMargin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setRightMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isPositionPercentYEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPositionPercentYEnabled", "gxui.LayoutComponent:isPositionPercentYEnabled", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPositionPercentYEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPositionPercentYEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPercentHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentHeight", "gxui.LayoutComponent:setPercentHeight", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentHeight", "gxui.LayoutComponent:setPercentHeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentHeight", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPercentOnlyEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentOnlyEnabled", "gxui.LayoutComponent:setPercentOnlyEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentOnlyEnabled", "gxui.LayoutComponent:setPercentOnlyEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentOnlyEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setHorizontalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setHorizontalEdge", "gxui.LayoutComponent:setHorizontalEdge", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setHorizontalEdge", "gxui.LayoutComponent:setHorizontalEdge", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setHorizontalEdge", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPosition", "gxui.LayoutComponent:setPosition", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPosition", "gxui.LayoutComponent:setPosition", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPosition", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setUsingPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setUsingPercentContentSize", "gxui.LayoutComponent:setUsingPercentContentSize", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setUsingPercentContentSize", "gxui.LayoutComponent:setUsingPercentContentSize", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setUsingPercentContentSize", argc, 1);
}

static int lua_gx_ui_LayoutComponent_getLeftMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getLeftMargin", "gxui.LayoutComponent:getLeftMargin", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLeftMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getLeftMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPosition(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPosition", "gxui.LayoutComponent:getPosition", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_vec2(L, cobj->getPosition());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPosition", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setSizeHeight(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setSizeHeight", "gxui.LayoutComponent:setSizeHeight", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setSizeHeight", "gxui.LayoutComponent:setSizeHeight", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setSizeHeight", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isPositionPercentXEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPositionPercentXEnabled", "gxui.LayoutComponent:isPositionPercentXEnabled", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPositionPercentXEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPositionPercentXEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getBottomMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getBottomMargin", "gxui.LayoutComponent:getBottomMargin", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getBottomMargin()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getBottomMargin", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setPercentHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentHeightEnabled", "gxui.LayoutComponent:setPercentHeightEnabled", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentHeightEnabled", "gxui.LayoutComponent:setPercentHeightEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentHeightEnabled", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setPercentContentSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setPercentContentSize", "gxui.LayoutComponent:setPercentContentSize", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setPercentContentSize", "gxui.LayoutComponent:setPercentContentSize", "Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setPercentContentSize", argc, 1);
}

static int lua_gx_ui_LayoutComponent_isPercentHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isPercentHeightEnabled", "gxui.LayoutComponent:isPercentHeightEnabled", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPercentHeightEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isPercentHeightEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getPercentWidth(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getPercentWidth", "gxui.LayoutComponent:getPercentWidth", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getPercentWidth()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getPercentWidth", argc, 0);
}

static int lua_gx_ui_LayoutComponent_getHorizontalEdge(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_getHorizontalEdge", "gxui.LayoutComponent:getHorizontalEdge", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getHorizontalEdge())));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:getHorizontalEdge", argc, 0);
}

static int lua_gx_ui_LayoutComponent_isStretchHeightEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_isStretchHeightEnabled", "gxui.LayoutComponent:isStretchHeightEnabled", "gxui.LayoutComponent");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isStretchHeightEnabled()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:isStretchHeightEnabled", argc, 0);
}

static int lua_gx_ui_LayoutComponent_setBottomMargin(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setBottomMargin", "gxui.LayoutComponent:setBottomMargin", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setBottomMargin", "gxui.LayoutComponent:setBottomMargin", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxui.LayoutComponent:setBottomMargin", argc, 1);
}

static int lua_gx_ui_LayoutComponent_setSize(lua_State* L) {
  auto* cobj = static_cast<gx::ui::LayoutComponent*>(gx::luaSelfOfType(L, "gxui.LayoutComponent"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_ui_LayoutComponent_setSize", "gxui.LayoutComponent:setSize", "gxui.LayoutComponent");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_setSize", "gxui.LayoutComponent:setSize", "Size");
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
    return gx::luaRaiseBadArguments(L, "lua_gx_ui_LayoutComponent_bindLayoutComponent", "gxui.LayoutComponent:bindLayoutComponent", "gx.Node!");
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

// generated from tests/scripting/bindings/gxt/objects.bind; do not edit
#include "gxt_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "BindgenFixture.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gxt_Base_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::test::BindBase();
    made->autorelease();
    luaconv_push_object(L, "gxt.Base", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:Base", argc, 0);
}

static int lua_gxt_Base_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxt.Base", gx::test::BindBase::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxt.Base:create", argc, 0);
}

static int lua_gxt_Base_setXY(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_setXY", "gxt.Base:setXY", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      double arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "gxt.Base:setXY") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gxt.Base:setXY") && ok;
      if (ok) {
        cobj->setXY(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_setXY", "gxt.Base:setXY", "number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:setXY", argc, 2);
}

static int lua_gxt_Base_getX(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getX", "gxt.Base:getX", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getX()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getX", argc, 0);
}

static int lua_gxt_Base_setName(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_setName", "gxt.Base:setName", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxt.Base:setName") && ok;
      if (ok) {
        cobj->setName(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_setName", "gxt.Base:setName", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:setName", argc, 1);
}

static int lua_gxt_Base_getName(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getName", "gxt.Base:getName", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getName());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getName", argc, 0);
}

static int lua_gxt_Base_setFlag(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_setFlag", "gxt.Base:setFlag", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gxt.Base:setFlag") && ok;
      if (ok) {
        cobj->setFlag(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_setFlag", "gxt.Base:setFlag", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:setFlag", argc, 1);
}

static int lua_gxt_Base_getFlag(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getFlag", "gxt.Base:getFlag", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getFlag()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getFlag", argc, 0);
}

static int lua_gxt_Base_setCount(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_setCount", "gxt.Base:setCount", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxt.Base:setCount") && ok;
      if (ok) {
        cobj->setCount(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_setCount", "gxt.Base:setCount", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:setCount", argc, 1);
}

static int lua_gxt_Base_getCount(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getCount", "gxt.Base:getCount", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCount()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getCount", argc, 0);
}

static int lua_gxt_Base_configure(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_configure", "gxt.Base:configure", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 3) {
    {
      int32_t arg1{};
      int32_t arg2 = 5;
      bool arg3 = true;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxt.Base:configure") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxt.Base:configure")) && ok;
      ok = (argc < 3 || luaconv_read_boolean(L, 4, &arg3, "gxt.Base:configure")) && ok;
      if (ok) {
        cobj->configure(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_configure", "gxt.Base:configure", "int,int=,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:configure", argc, 1);
}

static int lua_gxt_Base_put(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_put", "gxt.Base:put", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxt.Base:put")) {
      cobj->put(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Vec2 arg1{};
    if (luaconv_read_vec2(L, 2, &arg1, "gxt.Base:put")) {
      cobj->put(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    gx::Size arg1{};
    if (luaconv_read_size(L, 2, &arg1, "gxt.Base:put")) {
      cobj->put(arg1.width,arg1.height);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxt.Base:put")) {
      cobj->put(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:put", argc, 1, "int|Vec2|Size|string");
}

static int lua_gxt_Base_attach(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_attach", "gxt.Base:attach", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    gx::test::BindBase* arg1 = nullptr;
    if ((luaconv_read_object(L, 2, "gxt.Base", &arg1, "gxt.Base:attach") && arg1 != nullptr)) {
      cobj->attach(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 2) {
    gx::test::BindBase* arg1 = nullptr;
    int32_t arg2{};
    if ((luaconv_read_object(L, 2, "gxt.Base", &arg1, "gxt.Base:attach") && arg1 != nullptr) && luaconv_read_int32(L, 3, &arg2, "gxt.Base:attach")) {
      cobj->attach(arg1, arg2);
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:attach", argc, 2, "gxt.Base!|gxt.Base!,int");
}

static int lua_gxt_Base_clearWithFlag(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_clearWithFlag", "gxt.Base:clear", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    bool arg1{};
    if (luaconv_read_boolean(L, 2, &arg1, "gxt.Base:clearWithFlag")) {
      cobj->clearWithFlag(arg1);
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 0) {
    if (true) {
      cobj->clear();
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:clearWithFlag", argc, 0, "boolean|", "gxt.Base:clear");
}

static int lua_gxt_Base_setChild(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_setChild", "gxt.Base:setChild", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::test::BindBase* arg1 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "gxt.Base", &arg1, "gxt.Base:setChild") && arg1 != nullptr) && ok;
      if (ok) {
        cobj->setChild(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_setChild", "gxt.Base:setChild", "gxt.Base!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:setChild", argc, 1);
}

static int lua_gxt_Base_getChild(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getChild", "gxt.Base:getChild", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxt.Base", cobj->getChild());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getChild", argc, 0);
}

static int lua_gxt_Base_replaceChild(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_replaceChild", "gxt.Base:replaceChild", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::test::BindBase* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gxt.Base", &arg1, "gxt.Base:replaceChild") && ok;
      if (ok) {
        cobj->setChild(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_replaceChild", "gxt.Base:replaceChild", "gxt.Base");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:replaceChild", argc, 1);
}

static int lua_gxt_Base_scale(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_scale", "gxt.Base:scale", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    double arg1{};
    double arg2 = 2;
    if (luaconv_read_number(L, 2, &arg1, "gxt.Base:scale") && (argc < 2 || luaconv_read_number(L, 3, &arg2, "gxt.Base:scale"))) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->scale(arg1, arg2)));
      return 1;
    }
  }
  if (argc == 1) {
    gx::Vec2 arg1{};
    if (luaconv_read_vec2(L, 2, &arg1, "gxt.Base:scale")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->scale(arg1)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:scale", argc, 1, "number,number=|Vec2");
}

static int lua_gxt_Base_getHidden(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getHidden", "gxt.Base:getHidden", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gxt.Hidden", cobj->getHidden());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getHidden", argc, 0);
}

static int lua_gxt_Base_setCallback(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_setCallback", "gxt.Base:setCallback", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    cobj->setCallback({});
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:setCallback", argc, 1);
}

static int lua_gxt_Base_hasCallback(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_hasCallback", "gxt.Base:hasCallback", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->hasCallback()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:hasCallback", argc, 0);
}

static int lua_gxt_Base_takeText(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_takeText", "gxt.Base:takeText", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::LuaBindingPoints arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gxt.Base:takeText") && ok;
      ok = gx::luaReadBindingPoints(L, 3, &arg2, "gxt.Base:takeText") && ok;
      if (ok) {
        cobj->takeText(arg1, arg2.points.get(), arg2.count);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_takeText", "gxt.Base:takeText", "string,points");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:takeText", argc, 2);
}

static int lua_gxt_Base_getValue(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_getValue", "gxt.Base:getValue", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxt.Base:getValue") && ok;
      if (ok) {
        gx::luaPushValueOrNil(L, cobj->getValue(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_getValue", "gxt.Base:getValue", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:getValue", argc, 1);
}

static int lua_gxt_Base_takeList(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_takeList", "gxt.Base:takeList", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::Vector<gx::test::BindBase*> arg1{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gxt.Base", &arg1, "gxt.Base:takeList") && ok;
      if (ok) {
        cobj->takeList(gx::luaconv::objectVectorArgument(arg1));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_takeList", "gxt.Base:takeList", "gxt.Base array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:takeList", argc, 1);
}

static int lua_gxt_Base_takeHeld(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindBase*>(gx::luaSelfOfType(L, "gxt.Base"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Base_takeHeld", "gxt.Base:takeHeld", "gxt.Base");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::Vector<gx::test::BindBase*> arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object_vector(L, 2, "gxt.Base", &arg1, "gxt.Base:takeHeld") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gxt.Base:takeHeld") && ok;
      if (ok) {
        cobj->takeHeld(gx::luaconv::objectVectorArgument(arg1), arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_takeHeld", "gxt.Base:takeHeld", "gxt.Base array,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Base:takeHeld", argc, 2);
}

static int lua_gxt_Base_touch(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxt.Base:touch") && ok;
      if (ok) {
        gx::test::BindBase::touch(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_touch", "gxt.Base:touch", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxt.Base:touch", argc, 1);
}

static int lua_gxt_Base_sum(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      int32_t arg1{};
      int32_t arg2 = 1;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "gxt.Base:sum") && ok;
      ok = (argc < 2 || luaconv_read_int32(L, 3, &arg2, "gxt.Base:sum")) && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(gx::test::BindBase::sum(arg1, arg2)));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gxt_Base_sum", "gxt.Base:sum", "int,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gxt.Base:sum", argc, 1);
}

static int lua_gxt_Base_pick(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    int32_t arg1{};
    if (luaconv_read_int32(L, 2, &arg1, "gxt.Base:pick")) {
      tolua_pushnumber(L, static_cast<lua_Number>(gx::test::BindBase::pick(arg1)));
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gxt.Base:pick")) {
      tolua_pushnumber(L, static_cast<lua_Number>(gx::test::BindBase::pick(arg1)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gxt.Base:pick", argc, 1, "int|string");
}

int register_gxt_Base(lua_State* L) {
  tolua_usertype(L, "gxt.Base");
  gx::luaDeclareClass(L, "Base", "gxt.Base", "gx.Ref", nullptr);
  tolua_beginmodule(L, "Base");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gxt_Base_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_gxt_Base_create>);
  gx::luaClassFunction(L, "setXY", gx::luaGuarded<lua_gxt_Base_setXY>);
  gx::luaClassFunction(L, "getX", gx::luaGuarded<lua_gxt_Base_getX>);
  gx::luaClassFunction(L, "setName", gx::luaGuarded<lua_gxt_Base_setName>);
  gx::luaClassFunction(L, "getName", gx::luaGuarded<lua_gxt_Base_getName>);
  gx::luaClassFunction(L, "setFlag", gx::luaGuarded<lua_gxt_Base_setFlag>);
  gx::luaClassFunction(L, "getFlag", gx::luaGuarded<lua_gxt_Base_getFlag>);
  gx::luaClassFunction(L, "setCount", gx::luaGuarded<lua_gxt_Base_setCount>);
  gx::luaClassFunction(L, "getCount", gx::luaGuarded<lua_gxt_Base_getCount>);
  gx::luaClassFunction(L, "configure", gx::luaGuarded<lua_gxt_Base_configure>);
  gx::luaClassFunction(L, "put", gx::luaGuarded<lua_gxt_Base_put>);
  gx::luaClassFunction(L, "attach", gx::luaGuarded<lua_gxt_Base_attach>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_gxt_Base_clearWithFlag>);
  gx::luaClassFunction(L, "setChild", gx::luaGuarded<lua_gxt_Base_setChild>);
  gx::luaClassFunction(L, "getChild", gx::luaGuarded<lua_gxt_Base_getChild>);
  gx::luaClassFunction(L, "replaceChild", gx::luaGuarded<lua_gxt_Base_replaceChild>);
  gx::luaClassFunction(L, "scale", gx::luaGuarded<lua_gxt_Base_scale>);
  gx::luaClassFunction(L, "getHidden", gx::luaGuarded<lua_gxt_Base_getHidden>);
  gx::luaClassFunction(L, "setCallback", gx::luaGuarded<lua_gxt_Base_setCallback>);
  gx::luaClassFunction(L, "hasCallback", gx::luaGuarded<lua_gxt_Base_hasCallback>);
  gx::luaClassFunction(L, "takeText", gx::luaGuarded<lua_gxt_Base_takeText>);
  gx::luaClassFunction(L, "getValue", gx::luaGuarded<lua_gxt_Base_getValue>);
  gx::luaClassFunction(L, "takeList", gx::luaGuarded<lua_gxt_Base_takeList>);
  gx::luaClassFunction(L, "takeHeld", gx::luaGuarded<lua_gxt_Base_takeHeld>);
  gx::luaClassFunction(L, "touch", gx::luaGuarded<lua_gxt_Base_touch>);
  gx::luaClassFunction(L, "sum", gx::luaGuarded<lua_gxt_Base_sum>);
  gx::luaClassFunction(L, "pick", gx::luaGuarded<lua_gxt_Base_pick>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::test::BindBase>("Base", "gxt.Base");
  return 1;
}

static int lua_gxt_Derived_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new gx::test::BindDerived();
    made->autorelease();
    luaconv_push_object(L, "gxt.Derived", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Derived:Derived", argc, 0);
}

static int lua_gxt_Derived_derivedOnly(lua_State* L) {
  auto* cobj = static_cast<gx::test::BindDerived*>(gx::luaSelfOfType(L, "gxt.Derived"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gxt_Derived_derivedOnly", "gxt.Derived:derivedOnly", "gxt.Derived");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->derivedOnly()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gxt.Derived:derivedOnly", argc, 0);
}

int register_gxt_Derived(lua_State* L) {
  tolua_usertype(L, "gxt.Derived");
  gx::luaDeclareClass(L, "Derived", "gxt.Derived", "gxt.Base", nullptr);
  tolua_beginmodule(L, "Derived");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_gxt_Derived_constructor>);
  gx::luaClassFunction(L, "derivedOnly", gx::luaGuarded<lua_gxt_Derived_derivedOnly>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::test::BindDerived>("Derived", "gxt.Derived");
  return 1;
}

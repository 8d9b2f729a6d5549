// generated from bindings/vomsk/framenode.bind; do not edit
#include "vomsk_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fx/SPXData.h"
#include "game/SpxScriptSupport.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_vomsk_AdultSPX_FrameNodeAlt_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SPX_Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "SomethingSPX_SpriteSegistering", &arg1, "AdultSPX_FrameNodeAlt:AdultSPX_FrameNodeAlt") && ok;
      if (ok) {
        auto* made = tolvik::newScriptSpxFrameNode(arg1);
        made->autorelease();
        luaconv_push_object(L, "AdultSPX_FrameNodeAlt", made);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_constructor", "AdultSPX_FrameNodeAlt:new", "SomethingSPX_SpriteSegistering");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:AdultSPX_FrameNodeAlt", argc, 1);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteRate(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteRate", "AdultSPX_FrameNodeAlt:setShaderWhiteRate", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      double arg1{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "AdultSPX_FrameNodeAlt:setShaderWhiteRate") && ok;
      if (ok) {
        cobj->setShaderWhiteRate(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteRate", "AdultSPX_FrameNodeAlt:setShaderWhiteRate", "number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:setShaderWhiteRate", argc, 1);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_setDiscolored(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_setDiscolored", "AdultSPX_FrameNodeAlt:setDiscolored", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "AdultSPX_FrameNodeAlt:setDiscolored") && ok;
      if (ok) {
        cobj->setDiscolored(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_setDiscolored", "AdultSPX_FrameNodeAlt:setDiscolored", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:setDiscolored", argc, 1);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_sSpInfoXWeiTarget(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_sSpInfoXWeiTarget", "AdultSPX_FrameNodeAlt:sSpInfoXWeiTarget", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::SPX_Sprite* arg1 = nullptr;
      bool ok = true;
      ok = luaconv_read_object(L, 2, "SomethingSPX_SpriteSegistering", &arg1, "AdultSPX_FrameNodeAlt:sSpInfoXWeiTarget") && ok;
      if (ok) {
        cobj->setOwner(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_sSpInfoXWeiTarget", "AdultSPX_FrameNodeAlt:sSpInfoXWeiTarget", "SomethingSPX_SpriteSegistering");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:sSpInfoXWeiTarget", argc, 1);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_setHSB(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_setHSB", "AdultSPX_FrameNodeAlt:setHSB", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 3) {
    {
      double arg1{};
      double arg2{};
      double arg3{};
      bool ok = true;
      ok = luaconv_read_number(L, 2, &arg1, "AdultSPX_FrameNodeAlt:setHSB") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "AdultSPX_FrameNodeAlt:setHSB") && ok;
      ok = luaconv_read_number(L, 4, &arg3, "AdultSPX_FrameNodeAlt:setHSB") && ok;
      if (ok) {
        cobj->setHSB(arg1, arg2, arg3);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_setHSB", "AdultSPX_FrameNodeAlt:setHSB", "number,number,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:setHSB", argc, 3);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_clear(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_clear", "AdultSPX_FrameNodeAlt:clear", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->clear();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:clear", argc, 0);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_getDiscolored(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_getDiscolored", "AdultSPX_FrameNodeAlt:getDiscolored", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->getDiscolored()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:getDiscolored", argc, 0);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteEnabled(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteEnabled", "AdultSPX_FrameNodeAlt:setShaderWhiteEnabled", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "AdultSPX_FrameNodeAlt:setShaderWhiteEnabled") && ok;
      if (ok) {
        cobj->setShaderWhiteEnabled(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteEnabled", "AdultSPX_FrameNodeAlt:setShaderWhiteEnabled", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:setShaderWhiteEnabled", argc, 1);
}

static int lua_vomsk_AdultSPX_FrameNodeAlt_seHerTimeBeingFra(lua_State* L) {
  auto* cobj = static_cast<gx::SPX_FrameNode*>(gx::luaSelfOfType(L, "AdultSPX_FrameNodeAlt"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_vomsk_AdultSPX_FrameNodeAlt_seHerTimeBeingFra", "AdultSPX_FrameNodeAlt:seHerTimeBeingFra", "AdultSPX_FrameNodeAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::SPX_Frame* arg1 = nullptr;
      gx::SPX_Sprite* arg2 = nullptr;
      bool ok = true;
      ok = (luaconv_read_object(L, 2, "SPMyFCBACtrl", &arg1, "AdultSPX_FrameNodeAlt:seHerTimeBeingFra") && arg1 != nullptr) && ok;
      ok = (luaconv_read_object(L, 3, "SomethingSPX_SpriteSegistering", &arg2, "AdultSPX_FrameNodeAlt:seHerTimeBeingFra") && arg2 != nullptr) && ok;
      if (ok) {
        cobj->setFrame(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_vomsk_AdultSPX_FrameNodeAlt_seHerTimeBeingFra", "AdultSPX_FrameNodeAlt:seHerTimeBeingFra", "SPMyFCBACtrl!,SomethingSPX_SpriteSegistering!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "AdultSPX_FrameNodeAlt:seHerTimeBeingFra", argc, 2);
}

int register_vomsk_SPX_FrameNode(lua_State* L) {
  tolua_usertype(L, "AdultSPX_FrameNodeAlt");
  gx::luaDeclareClass(L, "AdultSPX_FrameNodeAlt", "AdultSPX_FrameNodeAlt", "gx.Node", nullptr);
  tolua_beginmodule(L, "AdultSPX_FrameNodeAlt");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_constructor>);
  gx::luaClassFunction(L, "setShaderWhiteRate", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteRate>);
  gx::luaClassFunction(L, "setDiscolored", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_setDiscolored>);
  gx::luaClassFunction(L, "sSpInfoXWeiTarget", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_sSpInfoXWeiTarget>);
  gx::luaClassFunction(L, "setHSB", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_setHSB>);
  gx::luaClassFunction(L, "clear", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_clear>);
  gx::luaClassFunction(L, "getDiscolored", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_getDiscolored>);
  gx::luaClassFunction(L, "setShaderWhiteEnabled", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_setShaderWhiteEnabled>);
  gx::luaClassFunction(L, "seHerTimeBeingFra", gx::luaGuarded<lua_vomsk_AdultSPX_FrameNodeAlt_seHerTimeBeingFra>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SPX_FrameNode>("AdultSPX_FrameNodeAlt", "AdultSPX_FrameNodeAlt");
  return 1;
}

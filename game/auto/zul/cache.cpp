// generated from bindings/zul/cache.bind; do not edit
#include "zul_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fx/SkinBundle3D.h"
#include "fx/SkinPreloader.h"
#include "fx/SkinShadowRenderer.h"
#include "game/SkinScriptSupport.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_zul_WeiSkinSprite3DCacheGate_load(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_load", "gx.WeiSkinSprite3DCacheGate:load", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:load") && ok;
      if (ok) {
        tolua_pushboolean(L, (tolvik::loadSkinSpriteData(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_load", "gx.WeiSkinSprite3DCacheGate:load", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:load", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_reNBAHelperDatWei(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_reNBAHelperDatWei", "gx.WeiSkinSprite3DCacheGate:reNBAHelperDatWei", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:reNBAHelperDatWei") && ok;
      if (ok) {
        cobj->retainSpriteData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_reNBAHelperDatWei", "gx.WeiSkinSprite3DCacheGate:reNBAHelperDatWei", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:reNBAHelperDatWei", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_reCBAParentDatDDA(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_reCBAParentDatDDA", "gx.WeiSkinSprite3DCacheGate:reCBAParentDatDDA", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:reCBAParentDatDDA") && ok;
      if (ok) {
        cobj->releaseSpriteData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_reCBAParentDatDDA", "gx.WeiSkinSprite3DCacheGate:reCBAParentDatDDA", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:reCBAParentDatDDA", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_getSpriteData(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_getSpriteData", "gx.WeiSkinSprite3DCacheGate:getSpriteData", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:getSpriteData") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getSpriteData(arg1)!=nullptr) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_getSpriteData", "gx.WeiSkinSprite3DCacheGate:getSpriteData", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:getSpriteData", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_addSAdult3DBeingDClose(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_addSAdult3DBeingDClose", "gx.WeiSkinSprite3DCacheGate:addSAdult3DBeingDClose", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::SkinSpriteData* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:addSAdult3DBeingDClose") && ok;
      ok = (luaconv_read_object(L, 3, "SkinSpriteData", &arg2, "gx.WeiSkinSprite3DCacheGate:addSAdult3DBeingDClose") && arg2 != nullptr) && ok;
      if (ok) {
        (void)arg2;
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_addSAdult3DBeingDClose", "gx.WeiSkinSprite3DCacheGate:addSAdult3DBeingDClose", "string,SkinSpriteData!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:addSAdult3DBeingDClose", argc, 2);
}

static int lua_zul_WeiSkinSprite3DCacheGate_removeSprite3DData(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_removeSprite3DData", "gx.WeiSkinSprite3DCacheGate:removeSprite3DData", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:removeSprite3DData") && ok;
      if (ok) {
        cobj->removeSprite3DData(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_removeSprite3DData", "gx.WeiSkinSprite3DCacheGate:removeSprite3DData", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:removeSprite3DData", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_removeAllSprite3DData(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_removeAllSprite3DData", "gx.WeiSkinSprite3DCacheGate:removeAllSprite3DData", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllSprite3DData();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:removeAllSprite3DData", argc, 0);
}

static int lua_zul_WeiSkinSprite3DCacheGate_remHerBeingShiftExc(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_remHerBeingShiftExc", "gx.WeiSkinSprite3DCacheGate:remHerBeingShiftExc", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::vector<std::string> arg1{};
      bool ok = true;
      ok = luaconv_read_std_vector_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:remHerBeingShiftExc") && ok;
      if (ok) {
        cobj->removeSprite3DDataExcept(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_remHerBeingShiftExc", "gx.WeiSkinSprite3DCacheGate:remHerBeingShiftExc", "string array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:remHerBeingShiftExc", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_iChenMarkSParent3DD(lua_State* L) {
  auto* cobj = static_cast<gx::SkinSprite3DCache*>(gx::luaSelfOfType(L, "gx.WeiSkinSprite3DCacheGate"));
  if (cobj && cobj != gx::SkinSprite3DCache::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_WeiSkinSprite3DCacheGate_iChenMarkSParent3DD", "gx.WeiSkinSprite3DCacheGate:iChenMarkSParent3DD", "gx.WeiSkinSprite3DCacheGate");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.WeiSkinSprite3DCacheGate:iChenMarkSParent3DD") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->addSprite3DData(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_WeiSkinSprite3DCacheGate_iChenMarkSParent3DD", "gx.WeiSkinSprite3DCacheGate:iChenMarkSParent3DD", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.WeiSkinSprite3DCacheGate:iChenMarkSParent3DD", argc, 1);
}

static int lua_zul_WeiSkinSprite3DCacheGate_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::SkinSprite3DCache::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.WeiSkinSprite3DCacheGate:destroyInstance", argc, 0);
}

static int lua_zul_WeiSkinSprite3DCacheGate_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.WeiSkinSprite3DCacheGate", gx::SkinSprite3DCache::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.WeiSkinSprite3DCacheGate:getInstance", argc, 0);
}

int register_zul_SkinSprite3DCache(lua_State* L) {
  tolua_usertype(L, "gx.WeiSkinSprite3DCacheGate");
  gx::luaDeclareClass(L, "WeiSkinSprite3DCacheGate", "gx.WeiSkinSprite3DCacheGate", "", nullptr);
  tolua_beginmodule(L, "WeiSkinSprite3DCacheGate");
  gx::luaClassFunction(L, "load", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_load>);
  gx::luaClassFunction(L, "reNBAHelperDatWei", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_reNBAHelperDatWei>);
  gx::luaClassFunction(L, "reCBAParentDatDDA", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_reCBAParentDatDDA>);
  gx::luaClassFunction(L, "getSpriteData", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_getSpriteData>);
  gx::luaClassFunction(L, "addSAdult3DBeingDClose", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_addSAdult3DBeingDClose>);
  gx::luaClassFunction(L, "removeSprite3DData", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_removeSprite3DData>);
  gx::luaClassFunction(L, "removeAllSprite3DData", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_removeAllSprite3DData>);
  gx::luaClassFunction(L, "remHerBeingShiftExc", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_remHerBeingShiftExc>);
  gx::luaClassFunction(L, "iChenMarkSParent3DD", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_iChenMarkSParent3DD>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_zul_WeiSkinSprite3DCacheGate_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinSprite3DCache>("WeiSkinSprite3DCacheGate", "gx.WeiSkinSprite3DCacheGate");
  return 1;
}

static int lua_zul_CloseSkinPreloaderAlt_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.CloseSkinPreloaderAlt", gx::SkinPreloader::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.CloseSkinPreloaderAlt:getInstance", argc, 0);
}

static int lua_zul_CloseSkinPreloaderAlt_preload(lua_State* L) {
  auto* cobj = static_cast<gx::SkinPreloader*>(gx::luaSelfOfType(L, "gx.CloseSkinPreloaderAlt"));
  if (cobj && cobj != gx::SkinPreloader::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_CloseSkinPreloaderAlt_preload", "gx.CloseSkinPreloaderAlt:preload", "gx.CloseSkinPreloaderAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::vector<std::string> arg1{};
      bool ok = true;
      ok = luaconv_read_std_vector_string(L, 2, &arg1, "gx.CloseSkinPreloaderAlt:preload") && ok;
      if (ok) {
        cobj->preload(arg1, {});
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_CloseSkinPreloaderAlt_preload", "gx.CloseSkinPreloaderAlt:preload", "string array,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CloseSkinPreloaderAlt:preload", argc, 2);
}

static int lua_zul_CloseSkinPreloaderAlt_add(lua_State* L) {
  auto* cobj = static_cast<gx::SkinPreloader*>(gx::luaSelfOfType(L, "gx.CloseSkinPreloaderAlt"));
  if (cobj && cobj != gx::SkinPreloader::getInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_zul_CloseSkinPreloaderAlt_add", "gx.CloseSkinPreloaderAlt:add", "gx.CloseSkinPreloaderAlt");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.CloseSkinPreloaderAlt:add") && ok;
      if (ok) {
        cobj->add(arg1, {});
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_zul_CloseSkinPreloaderAlt_add", "gx.CloseSkinPreloaderAlt:add", "string,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.CloseSkinPreloaderAlt:add", argc, 2);
}

int register_zul_SkinPreloader(lua_State* L) {
  tolua_usertype(L, "gx.CloseSkinPreloaderAlt");
  gx::luaDeclareClass(L, "CloseSkinPreloaderAlt", "gx.CloseSkinPreloaderAlt", "", nullptr);
  tolua_beginmodule(L, "CloseSkinPreloaderAlt");
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_zul_CloseSkinPreloaderAlt_getInstance>);
  gx::luaClassFunction(L, "preload", gx::luaGuarded<lua_zul_CloseSkinPreloaderAlt_preload>);
  gx::luaClassFunction(L, "add", gx::luaGuarded<lua_zul_CloseSkinPreloaderAlt_add>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinPreloader>("CloseSkinPreloaderAlt", "gx.CloseSkinPreloaderAlt");
  return 1;
}

static int lua_zul_SkinShadowLayer_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.SkinShadowLayer", gx::SkinShadowLayer::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.SkinShadowLayer:create", argc, 0);
}

int register_zul_SkinShadowLayer(lua_State* L) {
  tolua_usertype(L, "gx.SkinShadowLayer");
  gx::luaDeclareClass(L, "SkinShadowLayer", "gx.SkinShadowLayer", "gx.Node", nullptr);
  tolua_beginmodule(L, "SkinShadowLayer");
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_zul_SkinShadowLayer_create>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::SkinShadowLayer>("SkinShadowLayer", "gx.SkinShadowLayer");
  return 1;
}

// generated from bindings/tqrnvbmkds/resources.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Size.h"
#include "game/ResourceManager.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_ResourceManager_isLoadedGameFileList(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_isLoadedGameFileList", "gx.ResourceManager:isLoadedGameFileList", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isLoadedGameFileList()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:isLoadedGameFileList", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_updateFilenameLookupDictionary(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_updateFilenameLookupDictionary", "gx.ResourceManager:updateFilenameLookupDictionary", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->updateFilenameLookupDictionary();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:updateFilenameLookupDictionary", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_getCurrentMemory(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getCurrentMemory", "gx.ResourceManager:getCurrentMemory", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getCurrentMemory()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getCurrentMemory", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_getCodeRenameWords(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getCodeRenameWords", "gx.ResourceManager:getCodeRenameWords", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_string(L, cobj->getCodeRenameWords());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getCodeRenameWords", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_updateGameFileList(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_updateGameFileList", "gx.ResourceManager:updateGameFileList", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:updateGameFileList") && ok;
      if (ok) {
        cobj->updateGameFileList(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_updateGameFileList", "gx.ResourceManager:updateGameFileList", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:updateGameFileList", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_setDefaultLoadingImage(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_setDefaultLoadingImage", "gx.ResourceManager:setDefaultLoadingImage", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:setDefaultLoadingImage") && ok;
      if (ok) {
        cobj->setDefaultLoadingImage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_setDefaultLoadingImage", "gx.ResourceManager:setDefaultLoadingImage", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:setDefaultLoadingImage", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_finishMissingRes(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_finishMissingRes", "gx.ResourceManager:finishMissingRes", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:finishMissingRes") && ok;
      if (ok) {
        cobj->finishMissingRes(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_finishMissingRes", "gx.ResourceManager:finishMissingRes", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:finishMissingRes", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_getDefaultLoadingImage(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getDefaultLoadingImage", "gx.ResourceManager:getDefaultLoadingImage", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getDefaultLoadingImage());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getDefaultLoadingImage", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_getImageSizeCheck(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getImageSizeCheck", "gx.ResourceManager:getImageSizeCheck", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Size* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:getImageSizeCheck") && ok;
      ok = luaconv_read_object(L, 3, "gx.Size", &arg2, "gx.ResourceManager:getImageSizeCheck") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getImageSizeCheck(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_getImageSizeCheck", "gx.ResourceManager:getImageSizeCheck", "string,gx.Size");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getImageSizeCheck", argc, 2);
}

static int lua_tqrnvbmkds_ResourceManager_setDefaultSPXSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_setDefaultSPXSprite", "gx.ResourceManager:setDefaultSPXSprite", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:setDefaultSPXSprite") && ok;
      if (ok) {
        cobj->setDefaultSPXSprite(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_setDefaultSPXSprite", "gx.ResourceManager:setDefaultSPXSprite", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:setDefaultSPXSprite", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_getImageSize(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getImageSize", "gx.ResourceManager:getImageSize", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:getImageSize") && ok;
      if (ok) {
        luaconv_push_size(L, cobj->getImageSize(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_getImageSize", "gx.ResourceManager:getImageSize", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getImageSize", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_getDefaultSPXSprite(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getDefaultSPXSprite", "gx.ResourceManager:getDefaultSPXSprite", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getDefaultSPXSprite());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getDefaultSPXSprite", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_isFileExistGame(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_isFileExistGame", "gx.ResourceManager:isFileExistGame", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:isFileExistGame") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isFileExistGame(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_isFileExistGame", "gx.ResourceManager:isFileExistGame", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:isFileExistGame", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_getPack1List(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_getPack1List", "gx.ResourceManager:getPack1List", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_string(L, cobj->getPack1List());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:getPack1List", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_updatePack1List(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_updatePack1List", "gx.ResourceManager:updatePack1List", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:updatePack1List") && ok;
      if (ok) {
        cobj->updatePack1List(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_updatePack1List", "gx.ResourceManager:updatePack1List", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:updatePack1List", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_isFileExistPack1(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_isFileExistPack1", "gx.ResourceManager:isFileExistPack1", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:isFileExistPack1") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isFileExistPack1(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_isFileExistPack1", "gx.ResourceManager:isFileExistPack1", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:isFileExistPack1", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_toDownloadRes(lua_State* L) {
  auto* cobj = static_cast<gx::ResourceManager*>(gx::luaSelfOfType(L, "gx.ResourceManager"));
  if (cobj && cobj != gx::ResourceManager::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_ResourceManager_toDownloadRes", "gx.ResourceManager:toDownloadRes", "gx.ResourceManager");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.ResourceManager:toDownloadRes") && ok;
      if (ok) {
        cobj->toDownloadRes(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_ResourceManager_toDownloadRes", "gx.ResourceManager:toDownloadRes", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.ResourceManager:toDownloadRes", argc, 1);
}

static int lua_tqrnvbmkds_ResourceManager_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::ResourceManager::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ResourceManager:destroyInstance", argc, 0);
}

static int lua_tqrnvbmkds_ResourceManager_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.ResourceManager", gx::ResourceManager::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.ResourceManager:getInstance", argc, 0);
}

int register_tqrnvbmkds_ResourceManager(lua_State* L) {
  tolua_usertype(L, "gx.ResourceManager");
  gx::luaDeclareClass(L, "ResourceManager", "gx.ResourceManager", "", nullptr);
  tolua_beginmodule(L, "ResourceManager");
  gx::luaClassFunction(L, "isLoadedGameFileList", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_isLoadedGameFileList>);
  gx::luaClassFunction(L, "updateFilenameLookupDictionary", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_updateFilenameLookupDictionary>);
  gx::luaClassFunction(L, "getCurrentMemory", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getCurrentMemory>);
  gx::luaClassFunction(L, "getCodeRenameWords", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getCodeRenameWords>);
  gx::luaClassFunction(L, "updateGameFileList", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_updateGameFileList>);
  gx::luaClassFunction(L, "setDefaultLoadingImage", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_setDefaultLoadingImage>);
  gx::luaClassFunction(L, "finishMissingRes", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_finishMissingRes>);
  gx::luaClassFunction(L, "getDefaultLoadingImage", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getDefaultLoadingImage>);
  gx::luaClassFunction(L, "getImageSizeCheck", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getImageSizeCheck>);
  gx::luaClassFunction(L, "setDefaultSPXSprite", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_setDefaultSPXSprite>);
  gx::luaClassFunction(L, "getImageSize", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getImageSize>);
  gx::luaClassFunction(L, "getDefaultSPXSprite", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getDefaultSPXSprite>);
  gx::luaClassFunction(L, "isFileExistGame", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_isFileExistGame>);
  gx::luaClassFunction(L, "getPack1List", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getPack1List>);
  gx::luaClassFunction(L, "updatePack1List", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_updatePack1List>);
  gx::luaClassFunction(L, "isFileExistPack1", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_isFileExistPack1>);
  gx::luaClassFunction(L, "toDownloadRes", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_toDownloadRes>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_tqrnvbmkds_ResourceManager_getInstance>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::ResourceManager>("ResourceManager", "gx.ResourceManager");
  return 1;
}

// generated from bindings/gx/files.bind; do not edit
#include "gx_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "renderer/Properties.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_gx_FileUtils_setLanguageBase(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setLanguageBase", "gx.FileUtils:setLanguageBase", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:setLanguageBase") && ok;
      if (ok) {
        cobj->setLanguageBase(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setLanguageBase", "gx.FileUtils:setLanguageBase", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setLanguageBase", argc, 1);
}

static int lua_gx_FileUtils_getResExInfo(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getResExInfo", "gx.FileUtils:getResExInfo", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getResExInfo());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getResExInfo", argc, 0);
}

static int lua_gx_FileUtils_getLanguageBase(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getLanguageBase", "gx.FileUtils:getLanguageBase", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getLanguageBase());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getLanguageBase", argc, 0);
}

static int lua_gx_FileUtils_fullPathForFilename(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_fullPathForFilename", "gx.FileUtils:fullPathForFilename", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:fullPathForFilename") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->fullPathForFilename(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_fullPathForFilename", "gx.FileUtils:fullPathForFilename", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:fullPathForFilename", argc, 1);
}

static int lua_gx_FileUtils_removeAllFullPathCache(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_removeAllFullPathCache", "gx.FileUtils:removeAllFullPathCache", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->removeAllFullPathCache();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:removeAllFullPathCache", argc, 0);
}

static int lua_gx_FileUtils_setFilenameLookupDictionary(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setFilenameLookupDictionary", "gx.FileUtils:setFilenameLookupDictionary", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      gx::ValueMap arg1{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.FileUtils:setFilenameLookupDictionary") && ok;
      if (ok) {
        cobj->setFilenameLookupDictionary(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setFilenameLookupDictionary", "gx.FileUtils:setFilenameLookupDictionary", "ValueMap");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setFilenameLookupDictionary", argc, 1);
}

static int lua_gx_FileUtils_removeFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_removeFile", "gx.FileUtils:removeFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:removeFile")) {
      tolua_pushboolean(L, (cobj->removeFile(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:removeFile")) {
      cobj->removeFile(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:removeFile", argc, 1, "string|string,callback");
}

static int lua_gx_FileUtils_listFilesRecursivelyAsync(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_listFilesRecursivelyAsync", "gx.FileUtils:listFilesRecursivelyAsync", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:listFilesRecursivelyAsync") && ok;
      if (ok) {
        cobj->listFilesRecursivelyAsync(arg1, {});
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_listFilesRecursivelyAsync", "gx.FileUtils:listFilesRecursivelyAsync", "string,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:listFilesRecursivelyAsync", argc, 2);
}

static int lua_gx_FileUtils_isAbsolutePath(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_isAbsolutePath", "gx.FileUtils:isAbsolutePath", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:isAbsolutePath") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->isAbsolutePath(arg1)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_isAbsolutePath", "gx.FileUtils:isAbsolutePath", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:isAbsolutePath", argc, 1);
}

static int lua_gx_FileUtils_renameFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_renameFile", "gx.FileUtils:renameFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:renameFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:renameFile")) {
      tolua_pushboolean(L, (cobj->renameFile(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:renameFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:renameFile") && luaconv_read_std_string(L, 4, &arg3, "gx.FileUtils:renameFile")) {
      tolua_pushboolean(L, (cobj->renameFile(arg1, arg2, arg3)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:renameFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:renameFile")) {
      cobj->renameFile(arg1,arg2,std::function<void(bool)>());
      lua_settop(L, 1);
      return 1;
    }
  }
  if (argc == 4) {
    std::string arg1{};
    std::string arg2{};
    std::string arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:renameFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:renameFile") && luaconv_read_std_string(L, 4, &arg3, "gx.FileUtils:renameFile")) {
      cobj->renameFile(arg1, arg2, arg3, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:renameFile", argc, 3, "string,string|string,string,string|string,string,callback|string,string,string,callback");
}

static int lua_gx_FileUtils_getDefaultResourceRootPath(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getDefaultResourceRootPath", "gx.FileUtils:getDefaultResourceRootPath", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getDefaultResourceRootPath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getDefaultResourceRootPath", argc, 0);
}

static int lua_gx_FileUtils_setLanguage(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setLanguage", "gx.FileUtils:setLanguage", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:setLanguage") && ok;
      if (ok) {
        cobj->setLanguage(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setLanguage", "gx.FileUtils:setLanguage", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setLanguage", argc, 1);
}

static int lua_gx_FileUtils_loadFilenameLookupDictionaryFromFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_loadFilenameLookupDictionaryFromFile", "gx.FileUtils:loadFilenameLookup", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:loadFilenameLookupDictionaryFromFile") && ok;
      if (ok) {
        cobj->loadFilenameLookupDictionaryFromFile(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_loadFilenameLookupDictionaryFromFile", "gx.FileUtils:loadFilenameLookup", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:loadFilenameLookupDictionaryFromFile", argc, 1);
}

static int lua_gx_FileUtils_isPopupNotify(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_isPopupNotify", "gx.FileUtils:isPopupNotify", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (cobj->isPopupNotify()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:isPopupNotify", argc, 0);
}

static int lua_gx_FileUtils_getValueVectorFromFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getValueVectorFromFile", "gx.FileUtils:getValueVectorFromFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getValueVectorFromFile") && ok;
      if (ok) {
        luaconv_push_valuevector(L, cobj->getValueVectorFromFile(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_getValueVectorFromFile", "gx.FileUtils:getValueVectorFromFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getValueVectorFromFile", argc, 1);
}

static int lua_gx_FileUtils_getSearchPaths(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getSearchPaths", "gx.FileUtils:getSearchPaths", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_string(L, cobj->getSearchPaths());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getSearchPaths", argc, 0);
}

static int lua_gx_FileUtils_writeToFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_writeToFile", "gx.FileUtils:writeToFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::ValueMap arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_valuemap(L, 2, &arg1, "gx.FileUtils:writeToFile") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeToFile") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->writeToFile(arg1, arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_writeToFile", "gx.FileUtils:writeToFile", "ValueMap,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:writeToFile", argc, 2);
}

static int lua_gx_FileUtils_getOriginalSearchPaths(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getOriginalSearchPaths", "gx.FileUtils:getOriginalSearchPaths", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_string(L, cobj->getOriginalSearchPaths());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getOriginalSearchPaths", argc, 0);
}

static int lua_gx_FileUtils_getNewFilename(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getNewFilename", "gx.FileUtils:getNewFilename", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getNewFilename") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getNewFilename(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_getNewFilename", "gx.FileUtils:getNewFilename", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getNewFilename", argc, 1);
}

static int lua_gx_FileUtils_listFiles(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_listFiles", "gx.FileUtils:listFiles", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:listFiles") && ok;
      if (ok) {
        luaconv_push_std_vector_string(L, cobj->listFiles(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_listFiles", "gx.FileUtils:listFiles", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:listFiles", argc, 1);
}

static int lua_gx_FileUtils_getValueMapFromFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getValueMapFromFile", "gx.FileUtils:getValueMapFromFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getValueMapFromFile") && ok;
      if (ok) {
        luaconv_push_valuemap(L, cobj->getValueMapFromFile(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_getValueMapFromFile", "gx.FileUtils:getValueMapFromFile", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getValueMapFromFile", argc, 1);
}

static int lua_gx_FileUtils_getFileSize(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getFileSize", "gx.FileUtils:getFileSize", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getFileSize")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFileSize(arg1)));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getFileSize")) {
      cobj->getFileSize(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getFileSize", argc, 1, "string|string,callback");
}

static int lua_gx_FileUtils_getValueMapFromData(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getValueMapFromData", "gx.FileUtils:getValueMapFromData", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getValueMapFromData") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.FileUtils:getValueMapFromData") && ok;
      if (ok) {
        luaconv_push_valuemap(L, cobj->getValueMapFromData(arg1.data(),std::min<int64_t>(std::max<int64_t>(arg2,0),static_cast<int64_t>(arg1.size()))));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_getValueMapFromData", "gx.FileUtils:getValueMapFromData", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getValueMapFromData", argc, 2);
}

static int lua_gx_FileUtils_removeDirectory(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_removeDirectory", "gx.FileUtils:removeDirectory", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:removeDirectory")) {
      tolua_pushboolean(L, (cobj->removeDirectory(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:removeDirectory")) {
      cobj->removeDirectory(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:removeDirectory", argc, 1, "string|string,callback");
}

static int lua_gx_FileUtils_setSearchPaths(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setSearchPaths", "gx.FileUtils:setSearchPaths", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::vector<std::string> arg1{};
      bool ok = true;
      ok = luaconv_read_std_vector_string(L, 2, &arg1, "gx.FileUtils:setSearchPaths") && ok;
      if (ok) {
        cobj->setSearchPaths(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setSearchPaths", "gx.FileUtils:setSearchPaths", "string array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setSearchPaths", argc, 1);
}

static int lua_gx_FileUtils_writeStringToFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_writeStringToFile", "gx.FileUtils:writeStringToFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:writeStringToFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeStringToFile")) {
      tolua_pushboolean(L, (cobj->writeStringToFile(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:writeStringToFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeStringToFile")) {
      cobj->writeStringToFile(arg1, arg2, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:writeStringToFile", argc, 2, "string,string|string,string,callback");
}

static int lua_gx_FileUtils_setSearchResolutionsOrder(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setSearchResolutionsOrder", "gx.FileUtils:setSearchResolutionsOrder", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::vector<std::string> arg1{};
      bool ok = true;
      ok = luaconv_read_std_vector_string(L, 2, &arg1, "gx.FileUtils:setSearchResolutionsOrder") && ok;
      if (ok) {
        cobj->setSearchResolutionsOrder(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setSearchResolutionsOrder", "gx.FileUtils:setSearchResolutionsOrder", "string array");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setSearchResolutionsOrder", argc, 1);
}

static int lua_gx_FileUtils_addSearchResolutionsOrder(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_addSearchResolutionsOrder", "gx.FileUtils:addSearchResolutionsOrder", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:addSearchResolutionsOrder") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.FileUtils:addSearchResolutionsOrder")) && ok;
      if (ok) {
        cobj->addSearchResolutionsOrder(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_addSearchResolutionsOrder", "gx.FileUtils:addSearchResolutionsOrder", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:addSearchResolutionsOrder", argc, 1);
}

static int lua_gx_FileUtils_removeFullPathCache(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_removeFullPathCache", "gx.FileUtils:removeFullPathCache", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:removeFullPathCache") && ok;
      if (ok) {
        cobj->removeFullPathCache(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_removeFullPathCache", "gx.FileUtils:removeFullPathCache", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:removeFullPathCache", argc, 1);
}

static int lua_gx_FileUtils_addSearchPath(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_addSearchPath", "gx.FileUtils:addSearchPath", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:addSearchPath") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.FileUtils:addSearchPath")) && ok;
      if (ok) {
        cobj->addSearchPath(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_addSearchPath", "gx.FileUtils:addSearchPath", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:addSearchPath", argc, 1);
}

static int lua_gx_FileUtils_writeValueVectorToFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_writeValueVectorToFile", "gx.FileUtils:writeValueVectorToFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::ValueVector arg1{};
    std::string arg2{};
    if (luaconv_read_valuevector(L, 2, &arg1, "gx.FileUtils:writeValueVectorToFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeValueVectorToFile")) {
      tolua_pushboolean(L, (cobj->writeValueVectorToFile(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::ValueVector arg1{};
    std::string arg2{};
    if (luaconv_read_valuevector(L, 2, &arg1, "gx.FileUtils:writeValueVectorToFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeValueVectorToFile")) {
      cobj->writeValueVectorToFile(arg1, arg2, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:writeValueVectorToFile", argc, 2, "ValueVector,string|ValueVector,string,callback");
}

static int lua_gx_FileUtils_isFileExist(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_isFileExist", "gx.FileUtils:isFileExist", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:isFileExist")) {
      tolua_pushboolean(L, (cobj->isFileExist(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:isFileExist")) {
      cobj->isFileExist(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:isFileExist", argc, 1, "string|string,callback");
}

static int lua_gx_FileUtils_getAvailableSize(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getAvailableSize", "gx.FileUtils:getAvailableSize", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushnumber(L, static_cast<lua_Number>(cobj->getAvailableSize()));
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getAvailableSize", argc, 0);
}

static int lua_gx_FileUtils_purgeCachedEntries(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_purgeCachedEntries", "gx.FileUtils:purgeCachedEntries", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->purgeCachedEntries();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:purgeCachedEntries", argc, 0);
}

static int lua_gx_FileUtils_fullPathFromRelativeFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_fullPathFromRelativeFile", "gx.FileUtils:fullPathFromRelativeFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:fullPathFromRelativeFile") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:fullPathFromRelativeFile") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->fullPathFromRelativeFile(arg1, arg2));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_fullPathFromRelativeFile", "gx.FileUtils:fullPathFromRelativeFile", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:fullPathFromRelativeFile", argc, 2);
}

static int lua_gx_FileUtils_getSuitableFOpen(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getSuitableFOpen", "gx.FileUtils:getSuitableFOpen", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getSuitableFOpen") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getSuitableFOpen(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_getSuitableFOpen", "gx.FileUtils:getSuitableFOpen", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getSuitableFOpen", argc, 1);
}

static int lua_gx_FileUtils_writeValueMapToFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_writeValueMapToFile", "gx.FileUtils:writeValueMapToFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    gx::ValueMap arg1{};
    std::string arg2{};
    if (luaconv_read_valuemap(L, 2, &arg1, "gx.FileUtils:writeValueMapToFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeValueMapToFile")) {
      tolua_pushboolean(L, (cobj->writeValueMapToFile(arg1, arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 3) {
    gx::ValueMap arg1{};
    std::string arg2{};
    if (luaconv_read_valuemap(L, 2, &arg1, "gx.FileUtils:writeValueMapToFile") && luaconv_read_std_string(L, 3, &arg2, "gx.FileUtils:writeValueMapToFile")) {
      cobj->writeValueMapToFile(arg1, arg2, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:writeValueMapToFile", argc, 2, "ValueMap,string|ValueMap,string,callback");
}

static int lua_gx_FileUtils_getFileExtension(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getFileExtension", "gx.FileUtils:getFileExtension", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getFileExtension") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getFileExtension(arg1));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_getFileExtension", "gx.FileUtils:getFileExtension", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getFileExtension", argc, 1);
}

static int lua_gx_FileUtils_setWritablePath(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setWritablePath", "gx.FileUtils:setWritablePath", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:setWritablePath") && ok;
      if (ok) {
        cobj->setWritablePath(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setWritablePath", "gx.FileUtils:setWritablePath", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setWritablePath", argc, 1);
}

static int lua_gx_FileUtils_setPopupNotify(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setPopupNotify", "gx.FileUtils:setPopupNotify", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      bool arg1{};
      bool ok = true;
      ok = luaconv_read_boolean(L, 2, &arg1, "gx.FileUtils:setPopupNotify") && ok;
      if (ok) {
        cobj->setPopupNotify(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setPopupNotify", "gx.FileUtils:setPopupNotify", "boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setPopupNotify", argc, 1);
}

static int lua_gx_FileUtils_isDirectoryExist(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_isDirectoryExist", "gx.FileUtils:isDirectoryExist", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:isDirectoryExist")) {
      tolua_pushboolean(L, (cobj->isDirectoryExist(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:isDirectoryExist")) {
      cobj->isDirectoryExist(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:isDirectoryExist", argc, 1, "string|string,callback");
}

static int lua_gx_FileUtils_setDefaultResourceRootPath(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_setDefaultResourceRootPath", "gx.FileUtils:setDefaultResourceRootPath", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:setDefaultResourceRootPath") && ok;
      if (ok) {
        cobj->setDefaultResourceRootPath(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_setDefaultResourceRootPath", "gx.FileUtils:setDefaultResourceRootPath", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:setDefaultResourceRootPath", argc, 1);
}

static int lua_gx_FileUtils_getSearchResolutionsOrder(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getSearchResolutionsOrder", "gx.FileUtils:getSearchResolutionsOrder", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_std_vector_string(L, cobj->getSearchResolutionsOrder());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getSearchResolutionsOrder", argc, 0);
}

static int lua_gx_FileUtils_getLanguage(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getLanguage", "gx.FileUtils:getLanguage", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getLanguage());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getLanguage", argc, 0);
}

static int lua_gx_FileUtils_createDirectory(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_createDirectory", "gx.FileUtils:createDirectory", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:createDirectory")) {
      tolua_pushboolean(L, (cobj->createDirectory(arg1)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:createDirectory")) {
      cobj->createDirectory(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:createDirectory", argc, 1, "string|string,callback");
}

static int lua_gx_FileUtils_listFilesAsync(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_listFilesAsync", "gx.FileUtils:listFilesAsync", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:listFilesAsync") && ok;
      if (ok) {
        cobj->listFilesAsync(arg1, {});
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_listFilesAsync", "gx.FileUtils:listFilesAsync", "string,callback");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:listFilesAsync", argc, 2);
}

static int lua_gx_FileUtils_getWritablePath(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getWritablePath", "gx.FileUtils:getWritablePath", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getWritablePath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getWritablePath", argc, 0);
}

static int lua_gx_FileUtils_listFilesRecursively(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_listFilesRecursively", "gx.FileUtils:listFilesRecursively", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::vector<std::string>* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:listFilesRecursively") && ok;
      ok = (luaconv_read_object(L, 3, "std::vector<std::string>", &arg2, "gx.FileUtils:listFilesRecursively") && arg2 != nullptr) && ok;
      if (ok) {
        cobj->listFilesRecursively(arg1, arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_FileUtils_listFilesRecursively", "gx.FileUtils:listFilesRecursively", "string,std::vector<std::string>!");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:listFilesRecursively", argc, 2);
}

static int lua_gx_FileUtils_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::FileUtils::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FileUtils:destroyInstance", argc, 0);
}

static int lua_gx_FileUtils_getInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.FileUtils", gx::FileUtils::getInstance());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.FileUtils:getInstance", argc, 0);
}

static int lua_gx_FileUtils_getStringFromFile(lua_State* L) {
  auto* cobj = static_cast<gx::FileUtils*>(gx::luaSelfOfType(L, "gx.FileUtils"));
  if (cobj && cobj != gx::FileUtils::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_FileUtils_getStringFromFile", "gx.FileUtils:getStringFromFile", "gx.FileUtils");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getStringFromFile")) {
      gx::luaPushBindingString(L, cobj->getStringFromFile(arg1));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.FileUtils:getStringFromFile")) {
      cobj->getStringFromFile(arg1, {});
      lua_settop(L, 1);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.FileUtils:getStringFromFile", argc, 1, "string|string,callback");
}

int register_cc_FileUtils(lua_State* L) {
  tolua_usertype(L, "gx.FileUtils");
  gx::luaDeclareClass(L, "FileUtils", "gx.FileUtils", "", nullptr);
  tolua_beginmodule(L, "FileUtils");
  gx::luaClassFunction(L, "setLanguageBase", gx::luaGuarded<lua_gx_FileUtils_setLanguageBase>);
  gx::luaClassFunction(L, "getResExInfo", gx::luaGuarded<lua_gx_FileUtils_getResExInfo>);
  gx::luaClassFunction(L, "getLanguageBase", gx::luaGuarded<lua_gx_FileUtils_getLanguageBase>);
  gx::luaClassFunction(L, "fullPathForFilename", gx::luaGuarded<lua_gx_FileUtils_fullPathForFilename>);
  gx::luaClassFunction(L, "removeAllFullPathCache", gx::luaGuarded<lua_gx_FileUtils_removeAllFullPathCache>);
  gx::luaClassFunction(L, "setFilenameLookupDictionary", gx::luaGuarded<lua_gx_FileUtils_setFilenameLookupDictionary>);
  gx::luaClassFunction(L, "removeFile", gx::luaGuarded<lua_gx_FileUtils_removeFile>);
  gx::luaClassFunction(L, "listFilesRecursivelyAsync", gx::luaGuarded<lua_gx_FileUtils_listFilesRecursivelyAsync>);
  gx::luaClassFunction(L, "isAbsolutePath", gx::luaGuarded<lua_gx_FileUtils_isAbsolutePath>);
  gx::luaClassFunction(L, "renameFile", gx::luaGuarded<lua_gx_FileUtils_renameFile>);
  gx::luaClassFunction(L, "getDefaultResourceRootPath", gx::luaGuarded<lua_gx_FileUtils_getDefaultResourceRootPath>);
  gx::luaClassFunction(L, "setLanguage", gx::luaGuarded<lua_gx_FileUtils_setLanguage>);
  gx::luaClassFunction(L, "loadFilenameLookup", gx::luaGuarded<lua_gx_FileUtils_loadFilenameLookupDictionaryFromFile>);
  gx::luaClassFunction(L, "isPopupNotify", gx::luaGuarded<lua_gx_FileUtils_isPopupNotify>);
  gx::luaClassFunction(L, "getValueVectorFromFile", gx::luaGuarded<lua_gx_FileUtils_getValueVectorFromFile>);
  gx::luaClassFunction(L, "getSearchPaths", gx::luaGuarded<lua_gx_FileUtils_getSearchPaths>);
  gx::luaClassFunction(L, "writeToFile", gx::luaGuarded<lua_gx_FileUtils_writeToFile>);
  gx::luaClassFunction(L, "getOriginalSearchPaths", gx::luaGuarded<lua_gx_FileUtils_getOriginalSearchPaths>);
  gx::luaClassFunction(L, "getNewFilename", gx::luaGuarded<lua_gx_FileUtils_getNewFilename>);
  gx::luaClassFunction(L, "listFiles", gx::luaGuarded<lua_gx_FileUtils_listFiles>);
  gx::luaClassFunction(L, "getValueMapFromFile", gx::luaGuarded<lua_gx_FileUtils_getValueMapFromFile>);
  gx::luaClassFunction(L, "getFileSize", gx::luaGuarded<lua_gx_FileUtils_getFileSize>);
  gx::luaClassFunction(L, "getValueMapFromData", gx::luaGuarded<lua_gx_FileUtils_getValueMapFromData>);
  gx::luaClassFunction(L, "removeDirectory", gx::luaGuarded<lua_gx_FileUtils_removeDirectory>);
  gx::luaClassFunction(L, "setSearchPaths", gx::luaGuarded<lua_gx_FileUtils_setSearchPaths>);
  gx::luaClassFunction(L, "writeStringToFile", gx::luaGuarded<lua_gx_FileUtils_writeStringToFile>);
  gx::luaClassFunction(L, "setSearchResolutionsOrder", gx::luaGuarded<lua_gx_FileUtils_setSearchResolutionsOrder>);
  gx::luaClassFunction(L, "addSearchResolutionsOrder", gx::luaGuarded<lua_gx_FileUtils_addSearchResolutionsOrder>);
  gx::luaClassFunction(L, "removeFullPathCache", gx::luaGuarded<lua_gx_FileUtils_removeFullPathCache>);
  gx::luaClassFunction(L, "addSearchPath", gx::luaGuarded<lua_gx_FileUtils_addSearchPath>);
  gx::luaClassFunction(L, "writeValueVectorToFile", gx::luaGuarded<lua_gx_FileUtils_writeValueVectorToFile>);
  gx::luaClassFunction(L, "isFileExist", gx::luaGuarded<lua_gx_FileUtils_isFileExist>);
  gx::luaClassFunction(L, "getAvailableSize", gx::luaGuarded<lua_gx_FileUtils_getAvailableSize>);
  gx::luaClassFunction(L, "purgeCachedEntries", gx::luaGuarded<lua_gx_FileUtils_purgeCachedEntries>);
  gx::luaClassFunction(L, "fullPathFromRelativeFile", gx::luaGuarded<lua_gx_FileUtils_fullPathFromRelativeFile>);
  gx::luaClassFunction(L, "getSuitableFOpen", gx::luaGuarded<lua_gx_FileUtils_getSuitableFOpen>);
  gx::luaClassFunction(L, "writeValueMapToFile", gx::luaGuarded<lua_gx_FileUtils_writeValueMapToFile>);
  gx::luaClassFunction(L, "getFileExtension", gx::luaGuarded<lua_gx_FileUtils_getFileExtension>);
  gx::luaClassFunction(L, "setWritablePath", gx::luaGuarded<lua_gx_FileUtils_setWritablePath>);
  gx::luaClassFunction(L, "setPopupNotify", gx::luaGuarded<lua_gx_FileUtils_setPopupNotify>);
  gx::luaClassFunction(L, "isDirectoryExist", gx::luaGuarded<lua_gx_FileUtils_isDirectoryExist>);
  gx::luaClassFunction(L, "setDefaultResourceRootPath", gx::luaGuarded<lua_gx_FileUtils_setDefaultResourceRootPath>);
  gx::luaClassFunction(L, "getSearchResolutionsOrder", gx::luaGuarded<lua_gx_FileUtils_getSearchResolutionsOrder>);
  gx::luaClassFunction(L, "getLanguage", gx::luaGuarded<lua_gx_FileUtils_getLanguage>);
  gx::luaClassFunction(L, "createDirectory", gx::luaGuarded<lua_gx_FileUtils_createDirectory>);
  gx::luaClassFunction(L, "listFilesAsync", gx::luaGuarded<lua_gx_FileUtils_listFilesAsync>);
  gx::luaClassFunction(L, "getWritablePath", gx::luaGuarded<lua_gx_FileUtils_getWritablePath>);
  gx::luaClassFunction(L, "listFilesRecursively", gx::luaGuarded<lua_gx_FileUtils_listFilesRecursively>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_FileUtils_destroyInstance>);
  gx::luaClassFunction(L, "getInstance", gx::luaGuarded<lua_gx_FileUtils_getInstance>);
  gx::luaClassFunction(L, "getStringFromFile", gx::luaGuarded<lua_gx_FileUtils_getStringFromFile>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::FileUtils>("FileUtils", "gx.FileUtils");
  return 1;
}

static int lua_gx_UserDefault_setIntegerForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_setIntegerForKey", "gx.UserDefault:setIntegerForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:setIntegerForKey") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "gx.UserDefault:setIntegerForKey") && ok;
      if (ok) {
        cobj->setIntegerForKey(gx::UserDefault::scriptKey(arg1,"set"),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_UserDefault_setIntegerForKey", "gx.UserDefault:setIntegerForKey", "string,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:setIntegerForKey", argc, 2);
}

static int lua_gx_UserDefault_deleteValueForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_deleteValueForKey", "gx.UserDefault:deleteValueForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:deleteValueForKey") && ok;
      if (ok) {
        cobj->deleteValueForKey(gx::UserDefault::scriptKey(arg1,"removed"));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_UserDefault_deleteValueForKey", "gx.UserDefault:deleteValueForKey", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:deleteValueForKey", argc, 1);
}

static int lua_gx_UserDefault_getFloatForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_getFloatForKey", "gx.UserDefault:getFloatForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getFloatForKey")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFloatForKey(gx::UserDefault::scriptKey(arg1))));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    double arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getFloatForKey") && luaconv_read_number(L, 3, &arg2, "gx.UserDefault:getFloatForKey")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFloatForKey(gx::UserDefault::scriptKey(arg1),static_cast<float>(arg2))));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:getFloatForKey", argc, 1, "string|string,number");
}

static int lua_gx_UserDefault_getBoolForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_getBoolForKey", "gx.UserDefault:getBoolForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getBoolForKey")) {
      tolua_pushboolean(L, (cobj->getBoolForKey(gx::UserDefault::scriptKey(arg1))) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    bool arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getBoolForKey") && luaconv_read_boolean(L, 3, &arg2, "gx.UserDefault:getBoolForKey")) {
      tolua_pushboolean(L, (cobj->getBoolForKey(gx::UserDefault::scriptKey(arg1),arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:getBoolForKey", argc, 1, "string|string,boolean");
}

static int lua_gx_UserDefault_setDoubleForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_setDoubleForKey", "gx.UserDefault:setDoubleForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:setDoubleForKey") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.UserDefault:setDoubleForKey") && ok;
      if (ok) {
        cobj->setDoubleForKey(gx::UserDefault::scriptKey(arg1,"set"),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_UserDefault_setDoubleForKey", "gx.UserDefault:setDoubleForKey", "string,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:setDoubleForKey", argc, 2);
}

static int lua_gx_UserDefault_setFloatForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_setFloatForKey", "gx.UserDefault:setFloatForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      double arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:setFloatForKey") && ok;
      ok = luaconv_read_number(L, 3, &arg2, "gx.UserDefault:setFloatForKey") && ok;
      if (ok) {
        cobj->setFloatForKey(gx::UserDefault::scriptKey(arg1,"set"),static_cast<float>(arg2));
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_UserDefault_setFloatForKey", "gx.UserDefault:setFloatForKey", "string,number");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:setFloatForKey", argc, 2);
}

static int lua_gx_UserDefault_getStringForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_getStringForKey", "gx.UserDefault:getStringForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getStringForKey")) {
      gx::luaPushBindingString(L, cobj->getStringForKey(gx::UserDefault::scriptKey(arg1)));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    std::string arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getStringForKey") && luaconv_read_std_string(L, 3, &arg2, "gx.UserDefault:getStringForKey")) {
      gx::luaPushBindingString(L, cobj->getStringForKey(gx::UserDefault::scriptKey(arg1),arg2));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:getStringForKey", argc, 1, "string|string,string");
}

static int lua_gx_UserDefault_setStringForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_setStringForKey", "gx.UserDefault:setStringForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:setStringForKey") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.UserDefault:setStringForKey") && ok;
      if (ok) {
        cobj->setStringForKey(gx::UserDefault::scriptKey(arg1,"set"),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_UserDefault_setStringForKey", "gx.UserDefault:setStringForKey", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:setStringForKey", argc, 2);
}

static int lua_gx_UserDefault_flush(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_flush", "gx.UserDefault:flush", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->flush();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:flush", argc, 0);
}

static int lua_gx_UserDefault_getIntegerForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_getIntegerForKey", "gx.UserDefault:getIntegerForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getIntegerForKey")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getIntegerForKey(gx::UserDefault::scriptKey(arg1))));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    int32_t arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getIntegerForKey") && luaconv_read_int32(L, 3, &arg2, "gx.UserDefault:getIntegerForKey")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getIntegerForKey(gx::UserDefault::scriptKey(arg1),arg2)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:getIntegerForKey", argc, 1, "string|string,int");
}

static int lua_gx_UserDefault_getDoubleForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_getDoubleForKey", "gx.UserDefault:getDoubleForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getDoubleForKey")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDoubleForKey(gx::UserDefault::scriptKey(arg1))));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    double arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:getDoubleForKey") && luaconv_read_number(L, 3, &arg2, "gx.UserDefault:getDoubleForKey")) {
      tolua_pushnumber(L, static_cast<lua_Number>(cobj->getDoubleForKey(gx::UserDefault::scriptKey(arg1),arg2)));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:getDoubleForKey", argc, 1, "string|string,number");
}

static int lua_gx_UserDefault_setBoolForKey(lua_State* L) {
  auto* cobj = static_cast<gx::UserDefault*>(gx::luaSelfOfType(L, "gx.UserDefault"));
  if (cobj && cobj != gx::UserDefault::peekInstance() && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_UserDefault_setBoolForKey", "gx.UserDefault:setBoolForKey", "gx.UserDefault");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      bool arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.UserDefault:setBoolForKey") && ok;
      ok = luaconv_read_boolean(L, 3, &arg2, "gx.UserDefault:setBoolForKey") && ok;
      if (ok) {
        cobj->setBoolForKey(gx::UserDefault::scriptKey(arg1,"set"),arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_UserDefault_setBoolForKey", "gx.UserDefault:setBoolForKey", "string,boolean");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.UserDefault:setBoolForKey", argc, 2);
}

static int lua_gx_UserDefault_destroyInstance(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::UserDefault::destroyInstance();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.UserDefault:destroyInstance", argc, 0);
}

static int lua_gx_UserDefault_getXMLFilePath(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, gx::UserDefault::getXMLFilePath());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.UserDefault:getXMLFilePath", argc, 0);
}

static int lua_gx_UserDefault_isXMLFileExist(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    tolua_pushboolean(L, (gx::UserDefault::isXMLFileExist()) ? 1 : 0);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.UserDefault:isXMLFileExist", argc, 0);
}

int register_cc_UserDefault(lua_State* L) {
  tolua_usertype(L, "gx.UserDefault");
  gx::luaDeclareClass(L, "UserDefault", "gx.UserDefault", "", nullptr);
  tolua_beginmodule(L, "UserDefault");
  gx::luaClassFunction(L, "setIntegerForKey", gx::luaGuarded<lua_gx_UserDefault_setIntegerForKey>);
  gx::luaClassFunction(L, "deleteValueForKey", gx::luaGuarded<lua_gx_UserDefault_deleteValueForKey>);
  gx::luaClassFunction(L, "getFloatForKey", gx::luaGuarded<lua_gx_UserDefault_getFloatForKey>);
  gx::luaClassFunction(L, "getBoolForKey", gx::luaGuarded<lua_gx_UserDefault_getBoolForKey>);
  gx::luaClassFunction(L, "setDoubleForKey", gx::luaGuarded<lua_gx_UserDefault_setDoubleForKey>);
  gx::luaClassFunction(L, "setFloatForKey", gx::luaGuarded<lua_gx_UserDefault_setFloatForKey>);
  gx::luaClassFunction(L, "getStringForKey", gx::luaGuarded<lua_gx_UserDefault_getStringForKey>);
  gx::luaClassFunction(L, "setStringForKey", gx::luaGuarded<lua_gx_UserDefault_setStringForKey>);
  gx::luaClassFunction(L, "flush", gx::luaGuarded<lua_gx_UserDefault_flush>);
  gx::luaClassFunction(L, "getIntegerForKey", gx::luaGuarded<lua_gx_UserDefault_getIntegerForKey>);
  gx::luaClassFunction(L, "getDoubleForKey", gx::luaGuarded<lua_gx_UserDefault_getDoubleForKey>);
  gx::luaClassFunction(L, "setBoolForKey", gx::luaGuarded<lua_gx_UserDefault_setBoolForKey>);
  gx::luaClassFunction(L, "destroyInstance", gx::luaGuarded<lua_gx_UserDefault_destroyInstance>);
  gx::luaClassFunction(L, "getXMLFilePath", gx::luaGuarded<lua_gx_UserDefault_getXMLFilePath>);
  gx::luaClassFunction(L, "isXMLFileExist", gx::luaGuarded<lua_gx_UserDefault_isXMLFileExist>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::UserDefault>("UserDefault", "gx.UserDefault");
  return 1;
}

static int lua_gx_Properties_getVariable(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getVariable", "gx.Properties:getVariable", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getVariable") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Properties:getVariable") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getVariable(arg1.c_str(),arg2.c_str()));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getVariable", "gx.Properties:getVariable", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getVariable", argc, 2);
}

static int lua_gx_Properties_getString(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getString", "gx.Properties:getString", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getString") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Properties:getString") && ok;
      if (ok) {
        gx::luaPushBindingString(L, cobj->getString(arg1.c_str(),arg2.c_str()));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getString", "gx.Properties:getString", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getString", argc, 2);
}

static int lua_gx_Properties_getLong(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getLong", "gx.Properties:getLong", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getLong") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getLong(arg1.c_str())));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getLong", "gx.Properties:getLong", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getLong", argc, 1);
}

static int lua_gx_Properties_getNamespace(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getNamespace", "gx.Properties:getNamespace", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    if (true) {
      gx::luaPushBindingString(L, cobj->getNamespace());
      return 1;
    }
  }
  if (argc == 1) {
    std::string arg1{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getNamespace")) {
      luaconv_push_object(L, "gx.Properties", cobj->getNamespace(arg1.c_str()));
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    bool arg2{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getNamespace") && luaconv_read_boolean(L, 3, &arg2, "gx.Properties:getNamespace")) {
      luaconv_push_object(L, "gx.Properties", cobj->getNamespace(arg1.c_str(),arg2));
      return 1;
    }
  }
  if (argc == 3) {
    std::string arg1{};
    bool arg2{};
    bool arg3{};
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getNamespace") && luaconv_read_boolean(L, 3, &arg2, "gx.Properties:getNamespace") && luaconv_read_boolean(L, 4, &arg3, "gx.Properties:getNamespace")) {
      luaconv_push_object(L, "gx.Properties", cobj->getNamespace(arg1.c_str(),arg2,arg3));
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getNamespace", argc, 1, "|string|string,boolean|string,boolean,boolean");
}

static int lua_gx_Properties_getMat4(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getMat4", "gx.Properties:getMat4", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Mat4* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getMat4") && ok;
      ok = luaconv_read_object(L, 3, "gx.Mat4", &arg2, "gx.Properties:getMat4") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getMat4(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getMat4", "gx.Properties:getMat4", "string,gx.Mat4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getMat4", argc, 2);
}

static int lua_gx_Properties_exists(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_exists", "gx.Properties:exists", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:exists") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->exists(arg1.c_str())) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_exists", "gx.Properties:exists", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:exists", argc, 1);
}

static int lua_gx_Properties_setString(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_setString", "gx.Properties:setString", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:setString") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Properties:setString") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->setString(arg1.c_str(),arg2.c_str())) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_setString", "gx.Properties:setString", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:setString", argc, 2);
}

static int lua_gx_Properties_getId(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getId", "gx.Properties:getId", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getId());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getId", argc, 0);
}

static int lua_gx_Properties_rewind(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_rewind", "gx.Properties:rewind", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->rewind();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:rewind", argc, 0);
}

static int lua_gx_Properties_setVariable(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_setVariable", "gx.Properties:setVariable", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      std::string arg2{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:setVariable") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "gx.Properties:setVariable") && ok;
      if (ok) {
        cobj->setVariable(arg1.c_str(),arg2.c_str());
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_setVariable", "gx.Properties:setVariable", "string,string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:setVariable", argc, 2);
}

static int lua_gx_Properties_getBool(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getBool", "gx.Properties:getBool", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc >= 1 && argc <= 2) {
    {
      std::string arg1{};
      bool arg2 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getBool") && ok;
      ok = (argc < 2 || luaconv_read_boolean(L, 3, &arg2, "gx.Properties:getBool")) && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getBool(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getBool", "gx.Properties:getBool", "string,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getBool", argc, 1);
}

static int lua_gx_Properties_getColor(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getColor", "gx.Properties:getColor", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    gx::Vec4* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getColor") && luaconv_read_object(L, 3, "gx.Vec4", &arg2, "gx.Properties:getColor")) {
      tolua_pushboolean(L, (cobj->getColor(arg1.c_str(),arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Vec3* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getColor") && luaconv_read_object(L, 3, "gx.Vec3", &arg2, "gx.Properties:getColor")) {
      tolua_pushboolean(L, (cobj->getColor(arg1.c_str(),arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getColor", argc, 2, "string,gx.Vec4|string,gx.Vec3");
}

static int lua_gx_Properties_getType(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getType", "gx.Properties:getType", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getType") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(static_cast<int>(cobj->getType(arg1.c_str()))));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getType", "gx.Properties:getType", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getType", argc, 1);
}

static int lua_gx_Properties_getNextNamespace(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getNextNamespace", "gx.Properties:getNextNamespace", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "gx.Properties", cobj->getNextNamespace());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getNextNamespace", argc, 0);
}

static int lua_gx_Properties_getInt(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getInt", "gx.Properties:getInt", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getInt") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getInt(arg1.c_str())));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getInt", "gx.Properties:getInt", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getInt", argc, 1);
}

static int lua_gx_Properties_getVec3(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getVec3", "gx.Properties:getVec3", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec3* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getVec3") && ok;
      ok = luaconv_read_object(L, 3, "gx.Vec3", &arg2, "gx.Properties:getVec3") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getVec3(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getVec3", "gx.Properties:getVec3", "string,gx.Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getVec3", argc, 2);
}

static int lua_gx_Properties_getVec2(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getVec2", "gx.Properties:getVec2", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec2* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getVec2") && ok;
      ok = luaconv_read_object(L, 3, "gx.Vec2", &arg2, "gx.Properties:getVec2") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getVec2(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getVec2", "gx.Properties:getVec2", "string,gx.Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getVec2", argc, 2);
}

static int lua_gx_Properties_getVec4(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getVec4", "gx.Properties:getVec4", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec4* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getVec4") && ok;
      ok = luaconv_read_object(L, 3, "gx.Vec4", &arg2, "gx.Properties:getVec4") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getVec4(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getVec4", "gx.Properties:getVec4", "string,gx.Vec4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getVec4", argc, 2);
}

static int lua_gx_Properties_getNextProperty(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getNextProperty", "gx.Properties:getNextProperty", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    gx::luaPushBindingString(L, cobj->getNextProperty());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getNextProperty", argc, 0);
}

static int lua_gx_Properties_getFloat(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getFloat", "gx.Properties:getFloat", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      std::string arg1{};
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getFloat") && ok;
      if (ok) {
        tolua_pushnumber(L, static_cast<lua_Number>(cobj->getFloat(arg1.c_str())));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getFloat", "gx.Properties:getFloat", "string");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getFloat", argc, 1);
}

static int lua_gx_Properties_getQuaternionFromAxisAngle(lua_State* L) {
  auto* cobj = static_cast<gx::Properties*>(gx::luaSelfOfType(L, "gx.Properties"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_gx_Properties_getQuaternionFromAxisAngle", "gx.Properties:getQuaternionFromAxisAngle", "gx.Properties");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Quaternion* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:getQuaternionFromAxisAngle") && ok;
      ok = luaconv_read_object(L, 3, "gx.Quaternion", &arg2, "gx.Properties:getQuaternionFromAxisAngle") && ok;
      if (ok) {
        tolua_pushboolean(L, (cobj->getQuaternionFromAxisAngle(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_getQuaternionFromAxisAngle", "gx.Properties:getQuaternionFromAxisAngle", "string,gx.Quaternion");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "gx.Properties:getQuaternionFromAxisAngle", argc, 2);
}

static int lua_gx_Properties_parseColor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    std::string arg1{};
    gx::Vec4* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:parseColor") && luaconv_read_object(L, 3, "gx.Vec4", &arg2, "gx.Properties:parseColor")) {
      tolua_pushboolean(L, (gx::Properties::parseColor(arg1.c_str(),arg2)) ? 1 : 0);
      return 1;
    }
  }
  if (argc == 2) {
    std::string arg1{};
    gx::Vec3* arg2 = nullptr;
    if (luaconv_read_std_string(L, 2, &arg1, "gx.Properties:parseColor") && luaconv_read_object(L, 3, "gx.Vec3", &arg2, "gx.Properties:parseColor")) {
      tolua_pushboolean(L, (gx::Properties::parseColor(arg1.c_str(),arg2)) ? 1 : 0);
      return 1;
    }
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat4, "gx.Properties:parseColor", argc, 2, "string,gx.Vec4|string,gx.Vec3");
}

static int lua_gx_Properties_parseVec3(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec3* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:parseVec3") && ok;
      ok = luaconv_read_object(L, 3, "gx.Vec3", &arg2, "gx.Properties:parseVec3") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::Properties::parseVec3(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_parseVec3", "gx.Properties:parseVec3", "string,gx.Vec3");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Properties:parseVec3", argc, 2);
}

static int lua_gx_Properties_parseAxisAngle(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Quaternion* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:parseAxisAngle") && ok;
      ok = luaconv_read_object(L, 3, "gx.Quaternion", &arg2, "gx.Properties:parseAxisAngle") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::Properties::parseAxisAngle(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_parseAxisAngle", "gx.Properties:parseAxisAngle", "string,gx.Quaternion");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Properties:parseAxisAngle", argc, 2);
}

static int lua_gx_Properties_parseVec2(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec2* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:parseVec2") && ok;
      ok = luaconv_read_object(L, 3, "gx.Vec2", &arg2, "gx.Properties:parseVec2") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::Properties::parseVec2(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_parseVec2", "gx.Properties:parseVec2", "string,gx.Vec2");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Properties:parseVec2", argc, 2);
}

static int lua_gx_Properties_parseVec4(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      std::string arg1{};
      gx::Vec4* arg2 = nullptr;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "gx.Properties:parseVec4") && ok;
      ok = luaconv_read_object(L, 3, "gx.Vec4", &arg2, "gx.Properties:parseVec4") && ok;
      if (ok) {
        tolua_pushboolean(L, (gx::Properties::parseVec4(arg1.c_str(),arg2)) ? 1 : 0);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_gx_Properties_parseVec4", "gx.Properties:parseVec4", "string,gx.Vec4");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "gx.Properties:parseVec4", argc, 2);
}

int register_cc_Properties(lua_State* L) {
  tolua_usertype(L, "gx.Properties");
  gx::luaDeclareClass(L, "Properties", "gx.Properties", "", nullptr);
  tolua_beginmodule(L, "Properties");
  gx::luaClassFunction(L, "getVariable", gx::luaGuarded<lua_gx_Properties_getVariable>);
  gx::luaClassFunction(L, "getString", gx::luaGuarded<lua_gx_Properties_getString>);
  gx::luaClassFunction(L, "getLong", gx::luaGuarded<lua_gx_Properties_getLong>);
  gx::luaClassFunction(L, "getNamespace", gx::luaGuarded<lua_gx_Properties_getNamespace>);
  gx::luaClassFunction(L, "getMat4", gx::luaGuarded<lua_gx_Properties_getMat4>);
  gx::luaClassFunction(L, "exists", gx::luaGuarded<lua_gx_Properties_exists>);
  gx::luaClassFunction(L, "setString", gx::luaGuarded<lua_gx_Properties_setString>);
  gx::luaClassFunction(L, "getId", gx::luaGuarded<lua_gx_Properties_getId>);
  gx::luaClassFunction(L, "rewind", gx::luaGuarded<lua_gx_Properties_rewind>);
  gx::luaClassFunction(L, "setVariable", gx::luaGuarded<lua_gx_Properties_setVariable>);
  gx::luaClassFunction(L, "getBool", gx::luaGuarded<lua_gx_Properties_getBool>);
  gx::luaClassFunction(L, "getColor", gx::luaGuarded<lua_gx_Properties_getColor>);
  gx::luaClassFunction(L, "getType", gx::luaGuarded<lua_gx_Properties_getType>);
  gx::luaClassFunction(L, "getNextNamespace", gx::luaGuarded<lua_gx_Properties_getNextNamespace>);
  gx::luaClassFunction(L, "getInt", gx::luaGuarded<lua_gx_Properties_getInt>);
  gx::luaClassFunction(L, "getVec3", gx::luaGuarded<lua_gx_Properties_getVec3>);
  gx::luaClassFunction(L, "getVec2", gx::luaGuarded<lua_gx_Properties_getVec2>);
  gx::luaClassFunction(L, "getVec4", gx::luaGuarded<lua_gx_Properties_getVec4>);
  gx::luaClassFunction(L, "getNextProperty", gx::luaGuarded<lua_gx_Properties_getNextProperty>);
  gx::luaClassFunction(L, "getFloat", gx::luaGuarded<lua_gx_Properties_getFloat>);
  gx::luaClassFunction(L, "getQuaternionFromAxisAngle", gx::luaGuarded<lua_gx_Properties_getQuaternionFromAxisAngle>);
  gx::luaClassFunction(L, "parseColor", gx::luaGuarded<lua_gx_Properties_parseColor>);
  gx::luaClassFunction(L, "parseVec3", gx::luaGuarded<lua_gx_Properties_parseVec3>);
  gx::luaClassFunction(L, "parseAxisAngle", gx::luaGuarded<lua_gx_Properties_parseAxisAngle>);
  gx::luaClassFunction(L, "parseVec2", gx::luaGuarded<lua_gx_Properties_parseVec2>);
  gx::luaClassFunction(L, "parseVec4", gx::luaGuarded<lua_gx_Properties_parseVec4>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<gx::Properties>("Properties", "gx.Properties");
  return 1;
}

// generated from bindings/tqrnvbmkds/http.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/KXHttpClient.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_YourKXHttpClientKO_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new KXHttpClient();
    made->autorelease();
    luaconv_push_object(L, "YourKXHttpClientKO", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "YourKXHttpClientKO:YourKXHttpClientKO", argc, 0);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_stop(lua_State* L) {
  auto* cobj = static_cast<KXHttpClient*>(gx::luaSelfOfType(L, "YourKXHttpClientKO"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_YourKXHttpClientKO_stop", "YourKXHttpClientKO:stop", "YourKXHttpClientKO");
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    cobj->stop();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "YourKXHttpClientKO:stop", argc, 0);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_sDowDescBBCNumParent(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 1) {
    {
      int32_t arg1{};
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "YourKXHttpClientKO:sDowDescBBCNumParent") && ok;
      if (ok) {
        KXHttpClient::setMaxDownloadCount(arg1);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_YourKXHttpClientKO_sDowDescBBCNumParent", "YourKXHttpClientKO:sDowDescBBCNumParent", "int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:sDowDescBBCNumParent", argc, 1);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_purShiftTargetDowChildren(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    KXHttpClient::purgeDownloader();
    lua_settop(L, 1);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:purShiftTargetDowChildren", argc, 0);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_sCongLookupPNet(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 3 && argc <= 7) {
    {
      std::string arg1{};
      std::string arg2{};
      int32_t arg3{};
      bool arg4 = true;
      int32_t arg5 = 30;
      int32_t arg6 = 60;
      bool arg7 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "YourKXHttpClientKO:sCongLookupPNet") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "YourKXHttpClientKO:sCongLookupPNet") && ok;
      ok = luaconv_read_int32(L, 4, &arg3, "YourKXHttpClientKO:sCongLookupPNet") && ok;
      ok = (argc < 4 || luaconv_read_boolean(L, 5, &arg4, "YourKXHttpClientKO:sCongLookupPNet")) && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "YourKXHttpClientKO:sCongLookupPNet")) && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "YourKXHttpClientKO:sCongLookupPNet")) && ok;
      ok = (argc < 7 || luaconv_read_boolean(L, 8, &arg7, "YourKXHttpClientKO:sCongLookupPNet")) && ok;
      if (ok) {
        luaconv_push_object(L, "YourKXHttpClientKO", KXHttpClient::sendPost(arg1,arg2,arg3,arg4,arg5,arg6,arg7));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_YourKXHttpClientKO_sCongLookupPNet", "YourKXHttpClientKO:sCongLookupPNet", "string,string,int,boolean=,int=,int=,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:sCongLookupPNet", argc, 3);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_senDDACtrlParentGet(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 2 && argc <= 6) {
    {
      std::string arg1{};
      int32_t arg2{};
      bool arg3 = true;
      int32_t arg4 = 30;
      int32_t arg5 = 60;
      bool arg6 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "YourKXHttpClientKO:senDDACtrlParentGet") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "YourKXHttpClientKO:senDDACtrlParentGet") && ok;
      ok = (argc < 3 || luaconv_read_boolean(L, 4, &arg3, "YourKXHttpClientKO:senDDACtrlParentGet")) && ok;
      ok = (argc < 4 || luaconv_read_int32(L, 5, &arg4, "YourKXHttpClientKO:senDDACtrlParentGet")) && ok;
      ok = (argc < 5 || luaconv_read_int32(L, 6, &arg5, "YourKXHttpClientKO:senDDACtrlParentGet")) && ok;
      ok = (argc < 6 || luaconv_read_boolean(L, 7, &arg6, "YourKXHttpClientKO:senDDACtrlParentGet")) && ok;
      if (ok) {
        luaconv_push_object(L, "YourKXHttpClientKO", KXHttpClient::sendGet(arg1,arg2,arg3,arg4,arg5,arg6));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_YourKXHttpClientKO_senDDACtrlParentGet", "YourKXHttpClientKO:senDDACtrlParentGet", "string,int,boolean=,int=,int=,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:senDDACtrlParentGet", argc, 2);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_toBeingSegisteringPYourFi(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 4 && argc <= 7) {
    {
      int32_t arg1{};
      int32_t arg2{};
      std::string arg3{};
      std::string arg4{};
      bool arg5 = true;
      int32_t arg6 = 30;
      int32_t arg7 = 60;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "YourKXHttpClientKO:toBeingSegisteringPYourFi") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "YourKXHttpClientKO:toBeingSegisteringPYourFi") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "YourKXHttpClientKO:toBeingSegisteringPYourFi") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "YourKXHttpClientKO:toBeingSegisteringPYourFi") && ok;
      ok = (argc < 5 || luaconv_read_boolean(L, 6, &arg5, "YourKXHttpClientKO:toBeingSegisteringPYourFi")) && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "YourKXHttpClientKO:toBeingSegisteringPYourFi")) && ok;
      ok = (argc < 7 || luaconv_read_int32(L, 8, &arg7, "YourKXHttpClientKO:toBeingSegisteringPYourFi")) && ok;
      if (ok) {
        luaconv_push_object(L, "YourKXHttpClientKO", KXHttpClient::postFile(arg1,arg2,arg3.c_str(),arg4.c_str(),arg5,arg6,arg7));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_YourKXHttpClientKO_toBeingSegisteringPYourFi", "YourKXHttpClientKO:toBeingSegisteringPYourFi", "int,int,string,string,boolean=,int=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:toBeingSegisteringPYourFi", argc, 4);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_toGetBBCFDNARemove(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 5 && argc <= 7) {
    {
      int32_t arg1{};
      int32_t arg2{};
      std::string arg3{};
      std::string arg4{};
      std::string arg5{};
      int32_t arg6 = 30;
      int32_t arg7 = 60;
      bool ok = true;
      ok = luaconv_read_int32(L, 2, &arg1, "YourKXHttpClientKO:toGetBBCFDNARemove") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "YourKXHttpClientKO:toGetBBCFDNARemove") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "YourKXHttpClientKO:toGetBBCFDNARemove") && ok;
      ok = luaconv_read_std_string(L, 5, &arg4, "YourKXHttpClientKO:toGetBBCFDNARemove") && ok;
      ok = luaconv_read_std_string(L, 6, &arg5, "YourKXHttpClientKO:toGetBBCFDNARemove") && ok;
      ok = (argc < 6 || luaconv_read_int32(L, 7, &arg6, "YourKXHttpClientKO:toGetBBCFDNARemove")) && ok;
      ok = (argc < 7 || luaconv_read_int32(L, 8, &arg7, "YourKXHttpClientKO:toGetBBCFDNARemove")) && ok;
      if (ok) {
        luaconv_push_object(L, "YourKXHttpClientKO", KXHttpClient::getFileToFolder(arg1,arg2,arg3.c_str(),arg4.c_str(),arg5.c_str(),arg6,arg7));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_YourKXHttpClientKO_toGetBBCFDNARemove", "YourKXHttpClientKO:toGetBBCFDNARemove", "int,int,string,string,string,int=,int=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:toGetBBCFDNARemove", argc, 5);
}

static int lua_tqrnvbmkds_YourKXHttpClientKO_dMarkSomethingInfo(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc >= 5 && argc <= 11) {
    {
      std::string arg1{};
      std::string arg2{};
      std::string arg3{};
      int32_t arg4{};
      int32_t arg5{};
      bool arg6 = true;
      int32_t arg7 = 60;
      int32_t arg8 = 0;
      int32_t arg9 = 1;
      std::string arg10 = std::string();
      bool arg11 = false;
      bool ok = true;
      ok = luaconv_read_std_string(L, 2, &arg1, "YourKXHttpClientKO:dMarkSomethingInfo") && ok;
      ok = luaconv_read_std_string(L, 3, &arg2, "YourKXHttpClientKO:dMarkSomethingInfo") && ok;
      ok = luaconv_read_std_string(L, 4, &arg3, "YourKXHttpClientKO:dMarkSomethingInfo") && ok;
      ok = luaconv_read_int32(L, 5, &arg4, "YourKXHttpClientKO:dMarkSomethingInfo") && ok;
      ok = luaconv_read_int32(L, 6, &arg5, "YourKXHttpClientKO:dMarkSomethingInfo") && ok;
      ok = (argc < 6 || luaconv_read_boolean(L, 7, &arg6, "YourKXHttpClientKO:dMarkSomethingInfo")) && ok;
      ok = (argc < 7 || luaconv_read_int32(L, 8, &arg7, "YourKXHttpClientKO:dMarkSomethingInfo")) && ok;
      ok = (argc < 8 || luaconv_read_int32(L, 9, &arg8, "YourKXHttpClientKO:dMarkSomethingInfo")) && ok;
      ok = (argc < 9 || luaconv_read_int32(L, 10, &arg9, "YourKXHttpClientKO:dMarkSomethingInfo")) && ok;
      ok = (argc < 10 || luaconv_read_std_string(L, 11, &arg10, "YourKXHttpClientKO:dMarkSomethingInfo")) && ok;
      ok = (argc < 11 || luaconv_read_boolean(L, 12, &arg11, "YourKXHttpClientKO:dMarkSomethingInfo")) && ok;
      if (ok) {
        luaconv_push_object(L, "YourKXHttpClientKO", KXHttpClient::downloadFile(arg1,arg2,arg3,arg4,arg5,arg6,arg7,arg8,arg9,arg10,arg11));
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_YourKXHttpClientKO_dMarkSomethingInfo", "YourKXHttpClientKO:dMarkSomethingInfo", "string,string,string,int,int,boolean=,int=,int=,int=,string=,boolean=");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "YourKXHttpClientKO:dMarkSomethingInfo", argc, 5);
}

int register_tqrnvbmkds_YourKXHttpClientKO(lua_State* L) {
  tolua_usertype(L, "YourKXHttpClientKO");
  gx::luaDeclareClass(L, "YourKXHttpClientKO", "YourKXHttpClientKO", "gx.Ref", nullptr);
  tolua_beginmodule(L, "YourKXHttpClientKO");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_constructor>);
  gx::luaClassFunction(L, "stop", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_stop>);
  gx::luaClassFunction(L, "sDowDescBBCNumParent", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_sDowDescBBCNumParent>);
  gx::luaClassFunction(L, "purShiftTargetDowChildren", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_purShiftTargetDowChildren>);
  gx::luaClassFunction(L, "sCongLookupPNet", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_sCongLookupPNet>);
  gx::luaClassFunction(L, "senDDACtrlParentGet", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_senDDACtrlParentGet>);
  gx::luaClassFunction(L, "toBeingSegisteringPYourFi", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_toBeingSegisteringPYourFi>);
  gx::luaClassFunction(L, "toGetBBCFDNARemove", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_toGetBBCFDNARemove>);
  gx::luaClassFunction(L, "dMarkSomethingInfo", gx::luaGuarded<lua_tqrnvbmkds_YourKXHttpClientKO_dMarkSomethingInfo>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<KXHttpClient>("YourKXHttpClientKO", "YourKXHttpClientKO");
  return 1;
}

// generated from bindings/tqrnvbmkds/md5task.bind; do not edit
#include "tqrnvbmkds_bindings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/LegacyArray.h"
#include "game/MD5Task.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

static int lua_tqrnvbmkds_NetMD5TaskMark_constructor(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    auto* made = new MD5Task();
    made->autorelease();
    luaconv_push_object(L, "NetMD5TaskMark", made);
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "NetMD5TaskMark:NetMD5TaskMark", argc, 0);
}

static int lua_tqrnvbmkds_NetMD5TaskMark_create(lua_State* L) {
  const int argc = lua_gettop(L) - 1;
  if (argc == 0) {
    luaconv_push_object(L, "NetMD5TaskMark", MD5Task::create());
    return 1;
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat3, "NetMD5TaskMark:create", argc, 0);
}

static int lua_tqrnvbmkds_NetMD5TaskMark_fInfoMDRemove5AsAction(lua_State* L) {
  auto* cobj = static_cast<MD5Task*>(gx::luaSelfOfType(L, "NetMD5TaskMark"));
  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_tqrnvbmkds_NetMD5TaskMark_fInfoMDRemove5AsAction", "NetMD5TaskMark:fInfoMDRemove5AsAction", "NetMD5TaskMark");
  const int argc = lua_gettop(L) - 1;
  if (argc == 2) {
    {
      gx::__Array* arg1 = nullptr;
      int32_t arg2{};
      bool ok = true;
      ok = luaconv_read_object(L, 2, "gx.__Array", &arg1, "NetMD5TaskMark:fInfoMDRemove5AsAction") && ok;
      ok = luaconv_read_int32(L, 3, &arg2, "NetMD5TaskMark:fInfoMDRemove5AsAction") && ok;
      if (ok) {
        cobj->fileMD5Asyn(arg1,arg2);
        lua_settop(L, 1);
        return 1;
      }
    }
    return gx::luaRaiseBadArguments(L, "lua_tqrnvbmkds_NetMD5TaskMark_fInfoMDRemove5AsAction", "NetMD5TaskMark:fInfoMDRemove5AsAction", "gx.__Array,int");
  }
  return gx::luaRaiseCount(L, gx::kLuaCountFormat2, "NetMD5TaskMark:fInfoMDRemove5AsAction", argc, 2);
}

int register_tqrnvbmkds_NetMD5TaskMark(lua_State* L) {
  tolua_usertype(L, "NetMD5TaskMark");
  gx::luaDeclareClass(L, "NetMD5TaskMark", "NetMD5TaskMark", "gx.Ref", nullptr);
  tolua_beginmodule(L, "NetMD5TaskMark");
  gx::luaClassFunction(L, "new", gx::luaGuarded<lua_tqrnvbmkds_NetMD5TaskMark_constructor>);
  gx::luaClassFunction(L, "create", gx::luaGuarded<lua_tqrnvbmkds_NetMD5TaskMark_create>);
  gx::luaClassFunction(L, "fInfoMDRemove5AsAction", gx::luaGuarded<lua_tqrnvbmkds_NetMD5TaskMark_fInfoMDRemove5AsAction>);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<MD5Task>("NetMD5TaskMark", "NetMD5TaskMark");
  return 1;
}
